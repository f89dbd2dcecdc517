#include "turno.h"

#include <QPointer>
#include <QRect>

#include <algorithm>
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
// The local user's texts vanish for this first part of every second.
constexpr float kParpadeo = 0.2f;

// What the panel shows. The waiting loop calls DibujaTurno at every pass, and
// a panel drawn again is a paint that wakes the loop at once: it is drawn only
// when this changes.
struct Vista {
  QPointer<QWidget> panel;
  QRect lugar;
  bool local = false;
  bool textos = false;
  QString nombre;
  QString espera;
  bool operator==(const Vista&) const = default;
};

Vista& Mostrada() {
  static Vista v;
  return v;
}

// The milliseconds until what the panel shows next changes with the clock alone.
int HastaElCambio(bool local, float reloj) {
  const float e = reloj - InicioEspera;
  int ms = platform::msToNextWholeSecond(std::max(e, 0.0f));
  if (local) {
    const float f = reloj - std::floor(reloj);
    const float borde = f <= kParpadeo ? kParpadeo : 1.0f;
    ms = std::min(ms, std::max(1, static_cast<int>(std::ceil((borde - f) * 1000.0f))));
  }
  return ms;
}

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

  const float reloj = platform::secondsSinceMidnight();
  // Past midnight the elapsed time is negative and shows as nothing waited.
  const long long e = std::max(0LL, static_cast<long long>(std::floor(reloj - InicioEspera)));
  const long long m = e / 60;
  Vista ahora;
  ahora.panel = &panel;
  ahora.lugar = QRect(panel.left(), panel.top(), panel.width(), panel.height());
  ahora.local = local;
  ahora.textos = !local || reloj - std::floor(reloj) > kParpadeo;
  ahora.nombre = nombre;
  ahora.espera = vb::format(static_cast<double>(m), QStringLiteral("##0")) + QLatin1Char(':') +
                 vb::format(static_cast<double>(e - 60 * m), QStringLiteral("00"));
  // The clock and the blink change with time alone: the wait drawing this must wake for them.
  platform::wakeWaitWithin(HastaElCambio(local, reloj));
  if (panel.visible() && ahora == Mostrada()) return;
  Mostrada() = ahora;

  platform::Surface& s = panel.surface();
  s.font = platform::FontSpec{QStringLiteral("Arial"), 9.0, true};  // the window's font; the panel has none of its own
  s.box(0, 0, AnchoArea, AltoArea, local ? 0x008000 : 0x800000, true);
  s.box(0, 0, AnchoArea - 1, AltoArea - 1, local ? 0x00FF00 : 0xFFFF00, false);
  s.line(0, 0, AnchoArea, 0, kNegro);
  s.line(0, 0, 0, AltoArea, kNegro);

  if (ahora.textos) {
    auto escribe = [&s](double x, double y, const QString& texto) {
      s.currentX = x;
      s.currentY = y;
      s.print(texto);
    };
    s.foreColor = kAmarillo;
    escribe(10, 2, QStringLiteral("Esperando"));
    escribe(12, 17, QStringLiteral("jugada  de"));
    escribe((AnchoArea - s.textWidth(nombre)) / 2, 32, nombre);
    escribe((AnchoArea - s.textWidth(ahora.espera)) / 2, 47, ahora.espera);
  }
  panel.setVisible(true);
}
