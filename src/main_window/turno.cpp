#include "turno.h"

#include <cmath>

#include "blancos.h"
#include "clock.h"
#include "events.h"
#include "game_state.h"
#include "mesa.h"
#include "table_state.h"

namespace {

constexpr platform::Color kAmarillo = 0x00FFFF;
constexpr platform::Color kNegro = 0x000000;

}  // namespace

void DibujaTurno() {
  if (!PartidaEnCurso) return;
  VentanaMesa& mesa = Mesa();
  const bool local = JugadorEnTurno == 4;
  const QString nombre = QuitaBlancos(NombresJugadores(JugadorEnTurno));

  AnchoArea = 79;
  AltoArea = 66;
  platform::PictureBox& panel = mesa.Pic_TexTurno;
  panel.move(6, mesa.Pic_BotContinuar.top() - 15, AnchoArea, AltoArea);

  platform::Surface& s = panel.surface();
  s.font = platform::FontSpec{QStringLiteral("Arial"), 9.0, true};  // the window's font; the panel has none of its own
  s.box(0, 0, AnchoArea, AltoArea, local ? 0x008000 : 0x800000, true);
  s.box(0, 0, AnchoArea - 1, AltoArea - 1, local ? 0x00FF00 : 0xFFFF00, false);
  s.line(0, 0, AnchoArea, 0, kNegro);
  s.line(0, 0, 0, AltoArea, kNegro);

  const float reloj = platform::secondsSinceMidnight();
  // The local user's texts vanish for the first fifth of every second.
  if (!local || reloj - std::floor(reloj) > 0.2f) {
    // Past midnight the elapsed time is negative and shows as nothing waited.
    const long long e = std::max(0LL, static_cast<long long>(std::floor(reloj - InicioEspera)));
    const long long m = e / 60;
    const QString espera = vb::format(static_cast<double>(m), QStringLiteral("##0")) + QLatin1Char(':') +
                           vb::format(static_cast<double>(e - 60 * m), QStringLiteral("00"));
    auto escribe = [&s](double x, double y, const QString& texto) {
      s.currentX = x;
      s.currentY = y;
      s.print(texto);
    };
    s.foreColor = kAmarillo;
    escribe(10, 2, QStringLiteral("Esperando"));
    escribe(12, 17, QStringLiteral("jugada  de"));
    escribe((AnchoArea - s.textWidth(nombre)) / 2, 32, nombre);
    escribe((AnchoArea - s.textWidth(espera)) / 2, 47, espera);
  }
  panel.setVisible(true);
  // The clock and the blink change with time alone: the wait drawing this must wake for them.
  platform::wakeWaitWithin(100);
}
