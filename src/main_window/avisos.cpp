#include "avisos.h"

#include <cmath>

#include "clock.h"
#include "events.h"
#include "drawing_state.h"
#include "game_state.h"
#include "kit_state.h"
#include "mesa.h"
#include "reparto_state.h"

namespace {

constexpr platform::Color kBlanco = 0xFFFFFF;
constexpr platform::Color kGris = 0x808080;
constexpr int kAnchoPanel = 440;
constexpr double kSegundosDia = 86400;

// A grey frame sunk around a label of the panel.
void hundeMarco(platform::Surface& s, const platform::Control& c) {
  const int l = c.left(), t = c.top(), w = c.width(), h = c.height();
  s.box(l - 6, t - 1, l + w + 5, t + h + 1, kGris, false);
  s.line(l + w + 5, t + h + 1, l - 6, t + h + 1, kBlanco);
  s.line(l + w + 5, t + h + 1, l + w + 5, t - 1, kBlanco);
}

}  // namespace

void MuestraAviso(const QString& Titulo, QString& Mensaje, vb::Integer Lineas) {
  double segundos = platform::secondsSinceMidnight() - InicioEspera;
  // A wait that runs past midnight goes on counting from the day before.
  if (segundos < 0) segundos += kSegundosDia;
  // The time waited changes with the clock alone: the wait showing it must wake for the next second.
  platform::wakeWaitWithin(platform::msToNextWholeSecond(segundos));
  const double transcurrido = std::floor(segundos);
  if (transcurrido <= SegundosEspera) return;
  SegundosEspera = static_cast<float>(transcurrido);
  const long long e = static_cast<long long>(transcurrido);
  const long long m = e / 60;
  const long long s = e - 60 * m;

  Mensaje += SaltoLinea + QStringLiteral("            Tiempo de espera: ");
  if (m != 0) {
    Mensaje += vb::format(static_cast<double>(m), QStringLiteral("##0")) +
               (m == 1 ? QStringLiteral(" minuto y ") : QStringLiteral(" minutos y "));
  }
  Mensaje += vb::format(static_cast<double>(s), QStringLiteral("#0")) + QStringLiteral(" segundos.");

  // A failing step of the panel or its labels is passed over.
  VentanaMesa& mesa = Mesa();
  platform::PictureBox& panel = mesa.Pic_Info;
  if (!panel.visible()) {
    platform::Surface& dibujo = panel.surface();
    const int ancho = kAnchoPanel;
    const int alto = 16 * Lineas + 69;
    dibujo.clear();
    vb::step([&] { panel.move(vb::cint((AnchoMesa - ancho) / 2.0), vb::cint((AltoMesa - alto) / 2.0), ancho, alto); });
    dibujo.box(1, 1, ancho - 1, alto - 1, kBlanco, false);
    dibujo.line(ancho - 1, alto - 1, ancho - 1, 1, kGris);
    dibujo.line(ancho - 1, alto - 1, 1, alto - 1, kGris);
    vb::step([&] { mesa.Tex_Titulo.move(20, 15, 400, 22); });
    vb::step([&] { mesa.Tex_Mensaje.move(20, 50, 400, 16 * Lineas + 3); });
    hundeMarco(dibujo, mesa.Tex_Titulo);
    hundeMarco(dibujo, mesa.Tex_Mensaje);
    panel.setVisible(true);
  }
  mesa.Tex_Titulo.setCaption(Titulo);
  mesa.Tex_Mensaje.setCaption(Mensaje);
}
