#include "salida.h"

#include <QString>

#include <algorithm>

#include "game_state.h"
#include "kit_state.h"
#include "reglas_modo.h"
#include "reparto_interno.h"
#include "reparto_state.h"
#include "tiles.h"

using namespace reparto;

namespace {

constexpr vb::Integer kAyudaComienzo = 2145;

// The user's pick of the leader among the seats of PuedeSalir; a click away
// from them leaves JugadorSalida as it was.
void PreguntaAlUsuario(vb::Integer Regla) {
  Llama(Hooks.PreguntaJugadorSalida, Regla);
  vb::step([] {
    if (PuedeSalir(JugadorBajoRaton)) JugadorSalida = JugadorBajoRaton;
  });
}

// Tiles of the seat's hand that carry the suit of which it holds most, a
// double counted once.
int PaloMasLargo(vb::Integer Jugador) {
  int largo = 0;
  for (int palo = 0; palo <= 6; ++palo) {
    int n = 0;
    for (int h = 1; h <= HuecosMano(Jugador); ++h)
      if (Manos(Jugador, h, 3) == 0 && (Manos(Jugador, h, 1) == palo || Manos(Jugador, h, 2) == palo)) ++n;
    largo = std::max(largo, n);
  }
  return largo;
}

void EligeEnPareja(const DoblesPorJugador& Dobles) {
  // Candidates of the winning or the losing pair of the previous hand.
  vb::Integer a = 0, b = 0;
  const bool ganadora = TurnoDeSalida == 4;
  if (ParejaGanadoraMano == 1) {
    a = ganadora ? 2 : 3;
    b = ganadora ? 4 : 1;
  } else if (ParejaGanadoraMano == 2) {
    a = ganadora ? 3 : 2;
    b = ganadora ? 1 : 4;
  } else {
    // No pair won the previous hand (a blocked hand nobody scores): there are
    // no candidates, so the previous leader leads again.
    return;
  }
  JugadorSalida = 0;
  if (ControlDelJuego(a) == 1 || ControlDelJuego(b) == 1) {
    PuedeSalir(a) = PuedeSalir(b) = vb::True;
    PreguntaAlUsuario(TurnoDeSalida);
  }
  if (JugadorSalida == 0) {
    const int la = PaloMasLargo(a), lb = PaloMasLargo(b);
    if (la != lb) {
      JugadorSalida = la > lb ? a : b;
    } else {
      JugadorSalida = Dobles[a] < Dobles[b] ? a : b;
    }
  }
}

void AplicaTurnoDeSalida(const DoblesPorJugador& Dobles) {
  PuedeSalir.fill(vb::False);
  switch (ReglaDelModo(TurnoDeSalida)) {
    case 1:  // "Turno rotatorio"
      HallaJugadorSiguiente(JugadorSalida);
      break;
    case 2:  // "Elegir en cada juego"
      for (int p = 1; p <= 4; ++p) PuedeSalir(p) = vb::True;
      PreguntaAlUsuario(2);
      break;
    case 3:  // "Jugador ganador"
      if (GanadorMano >= 1 && GanadorMano <= 4 && EstadoDelJugador(GanadorMano) == 1) JugadorSalida = GanadorMano;
      break;
    case 4:  // "Pareja ganadora"
    case 5:  // "Pareja perdedora"
      EligeEnPareja(Dobles);
      break;
    default:
      break;
  }
}

void RecibeSalida() {
  JugadorSalida = 0;
  do {
    vb::step([] {
      // Whatever comes before the lead is dropped, or it would hold the lead
      // behind it for ever: a play there belongs to the hand before, a late
      // copy, and nothing else is sent before the lead. This wait is a
      // Cliente's: each one dropped lets the next one in at once.
      const MensajeCola* m = FrenteRed();
      for (; m && m->Codigo != QStringLiteral("01"); m = FrenteRed())
        if (!DescartaFrenteInesperado(false)) return;
      if (!m) return;
      const int d = Digito(m->Datos, '1', '4');
      const vb::Integer delAdministrador = static_cast<vb::Integer>(d);
      const vb::Integer local = d < 0 ? vb::Integer{0} : Pregunta(Hooks.HallaPuesto, delAdministrador, delAdministrador);
      // Only an active seat leads.
      if (local < 1 || local > 4 || EstadoDelJugador(local) != 1) {
        RechazaFrente(QStringLiteral("El jugador que sale no es un puesto activo de la mesa."));
        return;
      }
      JugadorSalida = local;
      ColaRed.QuitaFrente();
    });
    // Taken: what came after it applies at the leader's turn, as it was sent.
    if (JugadorSalida != 0) break;
    ProcesaEventos();
    if (JugadorSalida == 0 && !EsperaRedViva(0)) {
      AbandonaPartida();
      return;
    }
  } while (JugadorSalida == 0);
  Llama(Hooks.MuestraControlMesa, ControlMesa::Pic_Info, vb::False);
}

QString SinBlancos(const QString& s) {
  int i = 0, j = static_cast<int>(s.size());
  while (i < j && s.at(i) == QLatin1Char(' ')) ++i;
  while (j > i && s.at(j - 1) == QLatin1Char(' ')) --j;
  return s.mid(i, j - i);
}

// Whether the non-double a-b opens before A-B when no double is dealt: more
// pips, and among equal pips the higher face. The order the deal stored the
// faces in never decides, so every computer of a match names the same tile.
bool AbreAntes(vb::Integer a, vb::Integer b, vb::Integer A, vb::Integer B) {
  if (a + b != A + B) return a + b > A + B;
  return std::max(a, b) > std::max(A, B);
}

void AnunciaSalida() {
  const QString titulo = QStringLiteral("Comienza la Partida");
  const QString nombre = SinBlancos(NombresJugadores(JugadorSalida));
  if (PrimeraManoDeLaPartida == 1 || PrimeraManoDeLaPartida == 3) {
    QString t;
    if (SalidaCaraA == 6 && SalidaCaraB == 6) {
      t = QStringLiteral("Sale el jugador que tiene el seis doble");
    } else {
      t = QStringLiteral("Sale el jugador que tiene la ") +
          (SalidaCaraA == SalidaCaraB ? QStringLiteral("doble") : QStringLiteral("ficha")) +
          QStringLiteral(" más alta");
    }
    if (PrimeraManoDeLaPartida == 3) {
      t += QStringLiteral(". Puede elegir la ficha con la que va a salir.");
    } else {
      t += QStringLiteral(".") + kSaltoLinea;
    }
    Llama(Hooks.MuestraMensaje, titulo, t + kSaltoLinea + QStringLiteral("Sale ") + nombre + QStringLiteral("."),
          vb::Integer{3}, vb::Integer{1}, kAyudaComienzo);
  } else if (PrimeraManoDeLaPartida == 2) {
    Llama(Hooks.MuestraMensaje, titulo,
          QStringLiteral("Se ha sorteado el jugador que comienza la partida. Sale ") + nombre + QStringLiteral("."),
          vb::Integer{2}, vb::Integer{1}, kAyudaComienzo);
  }
}

}  // namespace

DoblesPorJugador SalidaPrimeraEtapa() {
  DoblesPorJugador dobles{};
  SalidaCaraA = SalidaCaraB = -1;
  vb::Integer mejorDoble = -1;
  for (int p = 1; p <= 4; ++p) {
    vb::step([&] {
      if (EstadoDelJugador(p) != 1) {
        HuecosMano(p) = 0;
        return;
      }
      for (int h = 1; h <= FichasPorJugador; ++h) {
        const vb::Integer a = Manos(p, h, 1), b = Manos(p, h, 2);
        if (a == b) ++dobles[static_cast<std::size_t>(p)];
        if (NumeroMano != 1) continue;
        if (a == b) {
          if (a > mejorDoble) mejorDoble = a;
        } else if (AbreAntes(a, b, SalidaCaraA, SalidaCaraB)) {
          // Kept higher face first, however the hand holds it.
          SalidaCaraA = std::max(a, b);
          SalidaCaraB = std::min(a, b);
        }
      }
    });
  }
  if (NumeroMano == 1) {
    vb::step([&] {
      // The highest double dealt opens the match; only without doubles does
      // the non-double of most pips.
      if (mejorDoble >= 0) SalidaCaraA = SalidaCaraB = mejorDoble;
      if (PrimeraManoDeLaPartida == 1 || PrimeraManoDeLaPartida == 3) {
        JugadorSalida = HallaPoseedorFicha(SalidaCaraA, SalidaCaraB);
      } else if (PrimeraManoDeLaPartida == 2) {
        do {
          JugadorSalida = static_cast<vb::Integer>(Azar(4));
        } while (EstadoDelJugador(JugadorSalida) != 1);
      }
      SalidaPrimeraMano = JugadorSalida;
    });
  }
  return dobles;
}

void SalidaSegundaEtapa(const DoblesPorJugador& Dobles) {
  const bool enRed = JugarEnRed != vb::False;
  const bool cliente = enRed && ModoDeJuegoEnRed != 1;
  if (!cliente && (NumeroMano != 1 || TurnoDeSalida == 2)) vb::step([&] { AplicaTurnoDeSalida(Dobles); });
  if (enRed) {
    if (cliente) {
      RecibeSalida();
    } else {
      LlamaEnvio(Hooks.EnviaATodos, Trama(QStringLiteral("01"), QString::number(JugadorSalida)));
    }
  }
  if (NumeroMano == 1 && TurnoDeSalida != 2) vb::step(AnunciaSalida);
}
