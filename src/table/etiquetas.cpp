/*
 * Draws the name label of each seat in play. Where the hand stands, the label is a strip spelt one
 * letter per cell; otherwise it is a compact box beside the hand. Both kinds of box come from
 * dibujaCaja, and text is placed by setting the surface's print position before printing. The font
 * each style sets is put back to 9 pt bold at the end.
 */
#include "etiquetas.h"

#include <cmath>

#include "blancos.h"
#include "fonts.h"
#include "form.h"
#include "game_state.h"
#include "kit_state.h"
#include "layout_state.h"
#include "textos.h"
#include "ventana_mesa.h"

namespace {

constexpr platform::Color kMarron = 0x4060C0;
constexpr platform::Color kSalmon = 0x7C9CFC;
constexpr platform::Color kMarronOscuro = 0x042484;
constexpr int kCelda = 13;          // letters of a strip, one per cell
constexpr int kLetrasTira = 9;      // a stored name has at most nine
constexpr double kAnchoNombre = 45; // widest name in a compact box

// Draws a filled brown box with a salmon outline, then dark top and left edges. With colouring on,
// the inside is refilled with the seat's colour, leaving the one-pixel frame.
void dibujaCaja(platform::Surface& mesa, int p, int x0, int y0, int w, int h) {
  mesa.box(x0, y0, x0 + w, y0 + h, kMarron, true);
  mesa.box(x0, y0, x0 + w, y0 + h, kSalmon, false);
  mesa.line(x0, y0, x0 + w, y0, kMarronOscuro);
  mesa.line(x0, y0, x0, y0 + h, kMarronOscuro);
  if (ColorearFichas) {
    mesa.box(x0 + 1, y0 + 1, x0 + w - 1, y0 + h - 1, static_cast<platform::Color>(ColoresJugadores(p)), true);
  }
}

void escribe(platform::Surface& mesa, double x, double y, const QString& texto) {
  mesa.currentX = x;
  mesa.currentY = y;
  mesa.print(texto);
}

void rotuloCompacto(platform::Surface& mesa, int p) {
  int x0 = 0, y0 = 0;
  switch (p) {
    case 1: x0 = 0; y0 = ManoOesteInicio - 28; break;
    case 2: x0 = ManoNorteFin + 1; y0 = 13; break;
    case 3: x0 = ManoEsteBorde; y0 = ManoEsteInicio - 28; break;
    default: x0 = ManoSurFin + 8; y0 = AltoMesa - 28; break;
  }
  mesa.font.points = 8.25;
  mesa.font.bold = false;
  dibujaCaja(mesa, p, x0, y0, 48, 14);
  QString nombre = QuitaBlancos(NombresJugadores(p));
  // The name is measured as the Windows face measures it, in the whole pixels
  // of its design widths: the default names ("Jugador4", 45.8 px) fit, as they
  // were made to, though the free font's hinting draws them a pixel wider.
  while (!nombre.isEmpty() && std::floor(platform::designWidth(mesa.font, nombre)) > kAnchoNombre) nombre.chop(1);
  // Centres the name in the 49 px box: a 40 px name starts (49 - 40) / 2 = 4.5 px in.
  escribe(mesa, x0 + (49 - mesa.textWidth(nombre)) / 2, y0, nombre);
}

void rotuloTira(platform::Surface& mesa, int p) {
  const bool vertical = p == 1 || p == 3;
  int x0 = 0, y0 = 0;
  switch (p) {
    case 1: x0 = 2; y0 = CentroMesaY - 62; break;
    case 2: x0 = CentroMesaX - 62; y0 = 2; break;
    case 3: x0 = AnchoMesa - 20; y0 = CentroMesaY - 62; break;
    default: x0 = CentroMesaX - 62; y0 = AltoMesa - 19; break;
  }
  mesa.font.points = 9;
  mesa.font.bold = true;
  dibujaCaja(mesa, p, x0, y0, vertical ? 17 : 123, vertical ? 123 : 17);

  const QString& guardado = NombresJugadores(p);
  const int n = static_cast<int>(QuitaBlancos(guardado).size());
  // The letters are centred on the table's middle line, counting only the name without blanks. A
  // 6-letter name spans 13 * 6 = 78 px, so it starts 39 + 2 px before the centre.
  const int mitad = vb::cint(kCelda * n / 2.0);
  const int inicio = (vertical ? CentroMesaY : CentroMesaX) - mitad - 2;
  for (int k = 1; k <= kLetrasTira; ++k) {
    const QString letra = guardado.mid(k - 1, 1);
    const double lw = mesa.textWidth(letra);
    const int paso = inicio + kCelda * (k - 1);
    if (vertical) {
      // A vertical letter is centred in about 10 px. A 7 px letter gives r = 3 and starts at x0 +
      // 5 + 1, while a letter wider than 10 px starts at x0 + 4.
      const int r = vb::cint(10 - lw);
      escribe(mesa, lw > 10 ? x0 + 4 : x0 + 5 + r / 2, paso, letra);
    } else {
      const int r = vb::cint(lw);
      escribe(mesa, paso + 10 - r / 2, y0 + 1, letra);
    }
  }
}

}  // namespace

void DibujaRotulosJugadores() {
  if (FormMesa == nullptr) return;
  platform::Surface& mesa = FormMesa->surface();
  for (int p = 1; p <= 4; ++p) {
    if (EstadoDelJugador(p) != 1) continue;
    // Seat 4 gets a strip only when its hand both stands and is hidden; for the other seats, a
    // standing hand is enough.
    const bool tira = p == 4 ? ManoDePie(4) && FichasDelJugador(4) == 1 : ManoDePie(p) != 0;
    mesa.foreColor = ColorearFichas ? 0x000000 : 0x00FFFF;
    if (tira) {
      rotuloTira(mesa, p);
    } else {
      rotuloCompacto(mesa, p);
    }
  }
  // Leaves the font at 9 pt bold, whichever style drew last.
  mesa.font.points = 9;
  mesa.font.bold = true;
}
