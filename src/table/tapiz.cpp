/*
 * Tints a cloth picture towards ColorTapiz. The colour is split into its three channels, and each
 * channel becomes a 256-entry lookup table once. Every pixel's channels are then read through
 * those tables. While the table window is visible, a progress bar in Pic_Progreso follows the
 * columns as they are done.
 */
#include "tapiz.h"

#include <algorithm>
#include <array>

#include "controls.h"
#include "files_state.h"
#include "form.h"
#include "settings.h"
#include "ventana_mesa.h"

platform::PictureBox* Pic_Progreso = nullptr;

namespace {

// Channel c tinted towards t at s percent, for every c: the division by 100
// rounds half to even.
std::array<std::uint8_t, 256> tablaCanal(int t, int s) {
  std::array<std::uint8_t, 256> tabla{};
  for (int c = 0; c < 256; ++c) {
    // Worked example: c = 200, t = 0, s = 25 gives n = 15000, so q = 150. With c = 1, t = 0, s =
    // 50, n = 50 and the remainder is exactly 50 with q = 0 even, so q stays 0.
    const int n = c * (100 - s) + t * s;
    int q = n / 100;
    const int r = n % 100;
    if (r > 50 || (r == 50 && q % 2 != 0)) ++q;
    tabla[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(std::clamp(q, 0, 255));
  }
  return tabla;
}

void dibujaProgreso(int x) {
  platform::Surface& p = Pic_Progreso->surface();
  // The percentage is taken against 640 columns, whatever Ancho is: x = 320 gives 50, which is
  // drawn as a red bar 150 pixels wide.
  const int porcentaje = vb::cint(x / 640.0 * 100.0);
  p.box(20, 20, 320, 40, 0x808080, true);
  p.box(20, 20, 320, 40, 0x000000, false);
  p.line(20, 40, 320, 40, 0xEAEAEA);
  p.line(320, 20, 320, 41, 0xEAEAEA);
  p.box(21, 21, 21 + 3 * porcentaje, 39, 0xFF0000, true);
  p.foreColor = 0x00FFFF;
  p.currentX = 165;
  p.currentY = 23;
  p.print(QString::number(porcentaje) + QStringLiteral(" %"));
  Pic_Progreso->refresh();
}

}  // namespace

void MatizaTextura(platform::Surface& Pic, vb::Integer Ancho, vb::Integer Alto, bool EsMuestra) {
  const long color = ColorTapiz;
  // ColorTapiz holds blue in its high byte and red in its low byte. For example, 0x204080 gives
  // blue 0x20, green 0x40 and red 0x80.
  const long azul = color / 65536;
  const long verde = (color - 65536 * azul) / 256;
  const long rojo = color - 65536 * azul - 256 * verde;
  const int s = SaturacionDeColor;
  const auto tr = tablaCanal(static_cast<int>(rojo), s);
  const auto tg = tablaCanal(static_cast<int>(verde), s);
  const auto tb = tablaCanal(static_cast<int>(azul), s);
  const bool conProgreso = !EsMuestra && Pic_Progreso != nullptr && FormMesa != nullptr && FormMesa->isVisible();

  // Pixels outside the picture cannot be read or set: they are passed over.
  QImage& img = Pic.imageForWriting();
  const int ancho = std::min<int>(Ancho, img.width());
  const int alto = std::min<int>(Alto, img.height());
  // Columns beyond the image are still walked, so the progress keeps advancing across the full
  // Ancho.
  for (int x = 0; x < Ancho; ++x) {
    if (x < ancho) {
      // With Alto = 100, column 0 tints only row 99 and column 99 tints every row.
      const int y0 = EsMuestra ? std::max(0, Alto - 1 - x) : 0;
      for (int y = y0; y < alto; ++y) {
        QRgb& p = reinterpret_cast<QRgb*>(img.scanLine(y))[x];
        p = qRgb(tr[qRed(p)], tg[qGreen(p)], tb[qBlue(p)]);
      }
    }
    if (conProgreso && x % 6 == 0) dibujaProgreso(x);
  }
  Pic.changed();
}
