#include "devolucion.h"

#include <QString>

#include <algorithm>

#include "game_state.h"
#include "kit_state.h"
#include "reparto.h"
#include "reparto_interno.h"
#include "reparto_state.h"

using namespace reparto;

namespace {

const QString kTitulo = QStringLiteral("Opción de devolver fichas");
constexpr vb::Integer kAyudaDevolucion = 2144;

QString Numero(vb::Integer n) { return QString::number(n); }

// Both questions keep the tiles with "Aceptar", the answer Escape takes: a key never throws a deal away.

// The seat's own user at this computer, asked without naming the seat.
vb::Boolean PreguntaPropia(vb::Integer n) {
  Llama(Hooks.MuestraMensaje, kTitulo,
        QStringLiteral("Tiene ") + Numero(n) +
            QStringLiteral(" dobles  entre sus fichas iniciales. ¿Desea seguir jugando con ellas (Aceptar) o "
                           "rechazarlas y repetir la mano (Cancelar)?"),
        vb::Integer{3}, kBotonesAceptarConserva, kAyudaDevolucion);
  return vb::toBool(RespuestaMensaje == vb::False);
}

// A user at this computer who plays the seat by hand.
vb::Boolean PreguntaJugador(vb::Integer p, vb::Integer n) {
  Llama(Hooks.MuestraMensaje, kTitulo,
        QStringLiteral("El jugador ") + NombresJugadores(p) + QStringLiteral(" tiene ") + Numero(n) +
            QStringLiteral(" dobles entre sus fichas  iniciales.  ¿Desea seguir jugando con ellas (botón Aceptar) o "
                           "rechazarlas y repetir la mano (botón Cancelar)?"),
        vb::Integer{4}, kBotonesAceptarConserva, kAyudaDevolucion);
  return vb::toBool(RespuestaMensaje == vb::False);
}

void AvisaRechazo(vb::Integer p, vb::Integer n) {
  Llama(Hooks.MuestraMensaje, kTitulo,
        QStringLiteral("El jugador ") + NombresJugadores(p) + QStringLiteral(" tiene ") + Numero(n) +
            QStringLiteral(" dobles entre sus fichas iniciales y ha optado por rechazarlas y repetir el juego."),
        vb::Integer{3}, kBotonesSalir, kAyudaDevolucion);
}

// The computer's choice for a seat it plays: the hand goes back, told in a
// box, wherever a new deal can help.
vb::Boolean DecideComputadora(vb::Integer p, vb::Integer n) {
  if (!RepartoEvitaDobles(NumeroJugadores, FichasPorJugador, JugadorConNDobles + 2)) return vb::False;
  AvisaRechazo(p, n);
  return vb::True;
}

QString Decision(vb::Boolean Rechaza) {
  return Trama(QStringLiteral("05"), Rechaza ? QStringLiteral("1") : QStringLiteral("0"));
}

// The decision of another computer, read from the front of the inbound queue.
vb::Boolean EsperaDecision(vb::Integer p, vb::Integer n) {
  vb::Boolean rechaza = vb::False;
  EsperaJugadaRemota = vb::True;
  SegundosEspera = -1;
  InicioEspera = platform::secondsSinceMidnight();
  do {
    QString aviso = QStringLiteral("El jugador ") + NombresJugadores(p) + QStringLiteral(" tiene ") + Numero(n) +
                    QStringLiteral(" dobles entre sus fichas iniciales y debe decidir si las acepta o las rechaza. "
                                   "Permanezca a la espera.") +
                    kSaltoLinea;
    Llama(Hooks.MuestraAviso, kTitulo, aviso, vb::Integer{5});
    vb::step([&] {
      const bool administrador = ModoDeJuegoEnRed == 1;
      // A message dropped without closing anyone lets the next one in at once.
      for (const MensajeCola* m = FrenteRed(); m; m = FrenteRed()) {
        // The Administrador takes a decision only from the socket of the seat
        // that decides, and nothing else can come before it; a Cliente hears
        // only its Administrador, and drops whatever else comes first.
        // A play before the decision belongs to the hand before: a late copy, dropped.
        if (m->Codigo == QStringLiteral("06")) {
          ColaRed.QuitaFrente();
          continue;
        }
        if (m->Codigo != QStringLiteral("05")) {
          if (!DescartaFrenteInesperado(administrador)) return;
          continue;
        }
        const int d = Digito(m->Datos, '0', '1');
        if (administrador && m->Origen != p) {
          RechazaFrente(QStringLiteral("Ha enviado la decisión de otro jugador."));
          return;
        }
        if (d < 0) {
          RechazaFrente(QStringLiteral("La decisión recibida no es válida."));
          return;
        }
        rechaza = vb::toBool(d != 0);
        EsperaJugadaRemota = vb::False;
        ColaRed.QuitaFrente();
        return;
      }
    });
    // Taken: nothing after it is applied before the decision is acted on.
    if (EsperaJugadaRemota == vb::False) break;
    ProcesaEventos();
    if (EsperaJugadaRemota != vb::False && !EsperaRedViva(ModoDeJuegoEnRed == 1 ? p : vb::Integer{0})) {
      EsperaJugadaRemota = vb::False;
      // Lost as the last remote seat, it ended network play: the match goes on here.
      const bool cedido = ModoDeJuegoEnRed == 1 && ControlDelJuego(p) != 3;
      if (JugarEnRed == vb::False && !cedido) {
        AbandonaPartida();
        rechaza = vb::False;
      } else {
        // The seat's computer is lost and the seat plays on as "Automático".
        rechaza = DecideComputadora(p, n);
      }
    }
  } while (EsperaJugadaRemota != vb::False);
  Llama(Hooks.MuestraControlMesa, ControlMesa::Pic_Info, vb::False);
  return rechaza;
}

// The Administrador passes the decision to every Cliente but the one whose seat made it.
void Reenvia(vb::Integer p, vb::Boolean Rechaza) {
  for (vb::Integer s = 1; s <= 3; ++s)
    if (s != p && ClienteDentro(s))
      Llama(Hooks.EnviaWSServidor, s, Decision(Rechaza));
}

}  // namespace

vb::Boolean OfreceDevolucion(const DoblesPorJugador& Dobles) {
  const int umbral = JugadorConNDobles + 2;
  vb::Boolean rechaza = vb::False;

  if (JugarEnRed == vb::False) {
    for (vb::Integer p = 1; p <= 4; ++p) {
      const vb::Integer n = Dobles[static_cast<std::size_t>(p)];
      if (n < umbral) continue;
      rechaza = ControlDelJuego(p) == 1 ? PreguntaJugador(p, n) : DecideComputadora(p, n);
    }
    return rechaza;
  }

  vb::Integer p = 1;
  while (p <= 4 && Dobles[static_cast<std::size_t>(p)] < umbral) ++p;
  if (p > 4) return vb::False;
  const vb::Integer n = Dobles[static_cast<std::size_t>(p)];
  const bool administrador = ModoDeJuegoEnRed == 1;

  if (p == 4) {
    rechaza = PreguntaPropia(n);
    if (!administrador) {
      Llama(Hooks.EnviaWSCliente, Decision(rechaza));
      return rechaza;
    }
  } else if (administrador && ControlDelJuego(p) == 2) {
    rechaza = DecideComputadora(p, n);
  } else if (administrador && ControlDelJuego(p) == 1) {
    // A seat played by hand at the Administrador: no other computer would
    // ever send its decision, so its user here is asked, as in a local match.
    rechaza = PreguntaJugador(p, n);
  } else {
    rechaza = EsperaDecision(p, n);
    if (!administrador) {
      if (rechaza) AvisaRechazo(p, n);
      return rechaza;
    }
  }
  Reenvia(p, rechaza);
  return rechaza;
}

bool RepartoEvitaDobles(int Jugadores, int Fichas, int Umbral) {
  // The doubles the boneyard cannot take go to the hands, and a seat below
  // the threshold holds at most Umbral - 1 of them.
  const int enManos = std::max(0, 7 - (28 - Jugadores * Fichas));
  const int porJugador = std::max(0, std::min(Umbral - 1, Fichas));
  return enManos <= Jugadores * porJugador;
}
