#include "partida.h"

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <optional>
#include <utility>

#include "drawing_state.h"
#include "fin_mano.h"
#include "game_state.h"
#include "handler_wait.h"
#include "hooks.h"
#include "kit_state.h"
#include "movimiento.h"
#include "player_state.h"
#include "plays.h"
#include "puntero_state.h"
#include "records_state.h"
#include "red_state.h"
#include "reparto.h"
#include "reparto_interno.h"
#include "reparto_state.h"
#include "table_state.h"
#include "tiles.h"

using reparto::Llama;
using reparto::Pregunta;

namespace {

// Unwinds an abandoned match loop from its wait to EjecutaPartida, which alone catches it.
struct BucleAbandonado {};

int ejecuciones = 0;    // EjecutaPartida running an entry (0 or 1)
int bucles = 0;         // JuegaPartida on the stack
int nivelEventos = 0;   // waits processing events, one inside a handler of another
int nivelDelBucle = 0;  // the level of the running entry's own waits
bool abandonado = false;
std::function<void()> siguiente;
unsigned partidaEnMemoria = 0;
// An entry asked for inside a handler's wait with no loop running, put off
// until the wait has returned (EjecutaPartida).
std::function<void()> aplazada;
bool aplazadaEnCola = false;
// The hand's end was shown to the player before the recorder reopened it:
// switched off there, the recorder comes back to that same end.
bool finMostrado = false;
// The loop has left one wait for the local user and not yet begun the next:
// the step between them (a turn advanced, a hand reopened) is half done.
bool entreEsperas = false;
// The Administrador pauses at a seat that must pass ("Pausa entre jugadas"):
// every other computer has made that pass on its own, so nothing that ends
// the connections acts before it is made here too.
bool pausaDePaso = false;

struct Cuenta {
  explicit Cuenta(int& n) : n_(n) { ++n_; }
  ~Cuenta() { --n_; }
  Cuenta(const Cuenta&) = delete;
  Cuenta& operator=(const Cuenta&) = delete;
  int& n_;
};

// A value set for a scope and given back as it was, also when the loop unwinds.
template <typename T>
struct Conserva {
  Conserva(T& f, T v) : f_(f), antes_(f) { f_ = v; }
  ~Conserva() { f_ = antes_; }
  Conserva(const Conserva&) = delete;
  Conserva& operator=(const Conserva&) = delete;
  T& f_;
  T antes_;
};

constexpr vb::Integer kPunteroNormal = 0;
constexpr vb::Integer kPunteroEspera = 11;

void MuestraControl(ControlMesa c, vb::Boolean visible) { Llama(Hooks.MuestraControlMesa, c, visible); }

// What an abandoned loop leaves behind: no wait of it is under way any more,
// and neither "Continuar" nor the hint's frame offers anything.
void AcabaEsperas() {
  Llama(Hooks.OcultaBotonContinuar);
  MuestraControl(ControlMesa::Pic_BotoneraTutor, vb::False);
  // Nor is another computer's turn awaited: no turn box is left of it.
  MuestraControl(ControlMesa::Pic_TexTurno, vb::False);
  EsperaJugadorLocal = vb::False;
  EsperaJugadaRemota = vb::False;
  EsperaEleccionSalida = vb::False;
  EsperaExtremo = vb::False;
  // The deal by hand goes with its button, whichever path left the deal.
  RepartiendoManual = vb::False;
  MuestraControl(ControlMesa::Pic_Pulsador74, vb::False);
  ArrastrandoReparto = vb::False;
  PausaTurno = vb::False;
}

void MuestraAnalisis() {
  MuestraControl(ControlMesa::Pic_Analisis, Pregunta(Hooks.DecideVentanaAnalisis, vb::False));
}

// Tiles of each suit laid on the line so far, a double counted once; unlike
// the player's count this one already holds the tile of this turn.
vb::Integer JugadasDelPalo(vb::Integer Palo) {
  vb::Integer n = 0;
  for (vb::Integer j = 1; j <= NumeroJugada && j <= Jugadas.ubound(); ++j) {
    const Jugada& r = Jugadas(j);
    if (r.Lado != 1 && r.Lado != 2) continue;
    if (r.ValorA == Palo || r.ValorB == Palo) ++n;
  }
  return n;
}

// A tile the local user clicked: its faces, and the end it goes to.
Movimiento TomaFichaPulsada() {
  const vb::Integer j = JugadorEnTurno;
  Movimiento m{j, Manos(j, FichaElegida, 1), Manos(j, FichaElegida, 2), 1};
  const vb::Integer e1 = ExtremosCarro(1), e2 = ExtremosCarro(2);
  if (e1 == e2) {
    if (m.A != e1) std::swap(m.A, m.B);
    return m;
  }
  const bool ambos = (m.A == e1 && m.B == e2) || (m.A == e2 && m.B == e1);
  const bool agotados = JugadasPorPalo(m.A) >= 6 && JugadasPorPalo(m.B) >= 6;
  if (ambos && FichasEnMano(j) > 1 && !agotados) {
    m.Lado = Pregunta(Hooks.EsperaEleccionExtremo, m.Lado);
  } else if (m.A == e2 || m.B == e2) {
    m.Lado = 2;
  }
  return m;
}

bool EsperaJugadaDeOtro() {
  if (!JugarEnRed || NumeroJugadasPosibles <= 0) return false;
  const vb::Integer j = JugadorEnTurno;
  if (ModoDeJuegoEnRed == 1) return ControlDelJuego(j) == 3;
  return j != 4;
}

// Whether A-B at end Lado is a play a click on the table would allow Jugador
// now (EsHuecoJugable), with face A on the open value of that end after the
// two ends' numbering is matched (Lado may change to the other end).
bool EsJugadaRemotaLegal(vb::Integer Jugador, int A, int B, int& Lado) {
  vb::Integer hueco = 0;
  for (int h = 1; h <= HuecosMano(Jugador) && h <= 21 && hueco == 0; ++h) {
    if (Manos(Jugador, h, 3) != 0) continue;
    const int x = Manos(Jugador, h, 1), y = Manos(Jugador, h, 2);
    if ((x == A && y == B) || (x == B && y == A)) hueco = static_cast<vb::Integer>(h);
  }
  if (hueco == 0) return false;
  if (NumeroJugada != 1) {
    if (A != ExtremosCarro(Lado)) Lado = 3 - Lado;
    if (A != ExtremosCarro(Lado)) return false;
  }
  return EsHuecoJugable(Jugador, hueco) != vb::False;
}

// A play from another computer. A message for another play number is taken
// off the queue, whoever sent it, and the wait goes on: this computer never
// plays for a seat that another computer plays. The play is taken only from
// the seat in turn and as a play the table would allow it: anything else at
// the front is dropped and its sender closed, except that a Cliente, which
// hears only its Administrador, just drops a message that is no play. The
// next message is looked at as soon as one is dropped without closing anyone.
// The play taken is left in M; a seat whose computer was lost keeps the
// play M already holds. Returns false when network play ended during the
// wait, unless the Administrador goes on alone with the lost seat as a
// computer seat.
bool RecibeJugada(Movimiento& M) {
  EsperaJugadaRemota = vb::True;
  while (EsperaJugadaRemota) {
    vb::step([&] {
      const bool administrador = ModoDeJuegoEnRed == 1;
      const vb::Integer j = JugadorEnTurno;
      for (const MensajeCola* m = FrenteRed(); m; m = FrenteRed()) {
        if (m->Codigo != QStringLiteral("06")) {
          if (!DescartaFrenteInesperado(administrador)) return;
          continue;
        }
        vb::Integer numero = 0;
        std::optional<Movimiento> recibido = MovimientoDeTrama(m->Datos, j, numero);
        if (!recibido) {
          RechazaFrente(QStringLiteral("La jugada recibida no es válida."));
          return;
        }
        // A play of another turn, a late copy most likely, whoever sent it.
        if (numero != NumeroJugada) {
          ColaRed.QuitaFrente();
          continue;
        }
        if (administrador && m->Origen != j) {
          RechazaFrente(QStringLiteral("Ha enviado la jugada de otro jugador."));
          return;
        }
        int lado = recibido->Lado;
        if (!EsJugadaRemotaLegal(j, recibido->A, recibido->B, lado)) {
          RechazaFrente(QStringLiteral("La jugada recibida no es una jugada legal del jugador en turno."));
          return;
        }
        ColaRed.QuitaFrente();
        recibido->Lado = static_cast<vb::Integer>(lado);
        M = *recibido;
        EsperaJugadaRemota = vb::False;
        return;
      }
    });
    if (!EsperaJugadaRemota) break;
    ProcesaEventosDeEspera(Hooks.ProcesaEventos);
    if (TipoEspera == 2) Llama(Hooks.DibujaTurno);
    if (EsperaJugadaRemota && !reparto::EsperaRedViva(ModoDeJuegoEnRed == 1 ? JugadorEnTurno : vb::Integer{0})) {
      // A seat whose computer was lost is played here from now on, with the
      // play the computer chose when it analysed the turn. When it was the
      // last remote seat the match goes on locally, once the user presses
      // "Continuar"; any other end of network play ends the match.
      const bool sinRed = !JugarEnRed;
      const bool local = sinRed && ModoDeJuegoEnRed == 1 && ControlDelJuego(JugadorEnTurno) != 3;
      if (!local || !EsperaJugadorLocal) EsperaJugadaRemota = vb::False;
      if (sinRed && !local) {
        AbandonaPartida();
        return false;
      }
    }
  }
  return true;
}

// The play just laid (M, as turned) to the other computers.
void EnviaJugada(const Movimiento& M) {
  if (!JugarEnRed || NumeroJugadasPosibles <= 0) return;
  const QString trama = reparto::Trama(QStringLiteral("06"), TramaDeMovimiento(NumeroJugada, M));
  const vb::Integer j = JugadorEnTurno;
  if (ModoDeJuegoEnRed == 1) {
    for (vb::Integer s = 1; s <= 3; ++s) {
      if (s == j && ControlDelJuego(j) == 3) continue;
      if (ClienteDentro(s)) Llama(Hooks.EnviaWSServidor, s, trama);
    }
  } else if (j == 4) {
    Llama(Hooks.EnviaWSCliente, trama);
  }
}

// The match as it stands at a turn, the play before it laid: the state the
// exit writes and the start takes up at this turn, so a kill or a power cut
// loses at most the play being written. Under the recorder the position is
// the one shown, not the match's, which its file already holds.
void GuardaJugadaHecha() {
  if (JugarEnRed || !GrabadoraEncendida) GuardaPartidaHastaAqui(true);
}

// FinMano: an end just reached; FinManoContada and FinManoMostrada: an end
// counted before and passed again, its boxes shown again or not.
enum class Paso { Turno, FinMano, FinManoContada, FinManoMostrada, RamaGrabadora, Retorna };

Paso UnTurno() {
  if (!PartidaEnCurso) {
    CierraPartidaYTrabajoRed();
    return Paso::Retorna;
  }
  if (PartidaPerdidaEnRed()) return Paso::Retorna;
  UltimaJugada = NumeroJugada;
  if (ReanudacionPendiente && ManoFinalizada) {
    finMostrado = false;
    ReanudacionPendiente = vb::False;
    if (ModificandoPartida) {
      GrabadoraEncendida = vb::True;
      return Paso::RamaGrabadora;
    }
    ManoEnCurso = vb::True;
    vb::step([] { AvanzaTurno(); });
    Llama(Hooks.RefrescaMesa);
    vb::step([] { RetrocedeTurno(); });
    return Paso::FinManoContada;
  }
  vb::step([] { AvanzaTurno(); });
  MovimientoElegido = Movimiento{JugadorEnTurno};
  GuardaJugadaHecha();
  {
    const Conserva entre(entreEsperas, true);
    ProcesaEventosDeEspera(Hooks.ProcesaEventosPendientes);
  }
  OrdenandoFichas = GirandoFichas = IntercambiandoFichas = vb::False;
  FichaPulsada = vb::False;
  if (!ManoFinalizada) Llama(Hooks.ParpadeaMano);
  AnalisisPrevio = vb::True;
  Llama(Hooks.AnalizaJugada);
  MuestraAnalisis();
  Llama(Hooks.PunteroMesa, kPunteroNormal);

  // Draws: one play per tile, the seat staying the same.
  while (NumeroJugadasPosibles == 0 && FichasEnMonton > RemanentesEnMonton && !ManoFinalizada) {
    Llama(Hooks.OcultaBotonContinuar);
    const bool hecho = RealizaMovimiento({JugadorEnTurno, Movimiento::Pasa, Movimiento::Pasa, Movimiento::Roba});
    if (!hecho) break;  // a draw that cannot be made would be tried for ever
    Llama(Hooks.AnimaRobo);
    UltimaJugada = NumeroJugada;
    Llama(Hooks.DibujaGrabadora);
    Llama(Hooks.AnalizaJugada);
    NumeroJugada = vb::fit16(NumeroJugada + 1);
    // The tile drawn is kept as the play it is; the seat keeps the turn.
    if (!JugarEnRed) GuardaJugadaHecha();
  }

  AnalisisPrevio = vb::False;
  PausaTurno = vb::False;
  TipoEspera = 0;
  const vb::Integer j = JugadorEnTurno;
  const bool puede = NumeroJugadasPosibles != 0;
  if (JugarEnRed) {
    if (puede) TipoEspera = 2;
    if (j == 4 && puede) PausaTurno = vb::True;
    if (ModoDeJuegoEnRed == 1 && ControlDelJuego(j) == 2 && PausaEntreJugadas) {
      TipoEspera = 1;
      PausaTurno = vb::True;
    }
  } else if (((ControlDelJuego(j) == 1 || PausaEntreJugadas) && (puede || PararTambienSiPasa)) || ManoFinalizada) {
    TipoEspera = 1;
    PausaTurno = vb::True;
  }
  if (TipoEspera == 1) {
    Llama(Hooks.DibujaBotonContinuar, vb::Integer{1});
  } else if (TipoEspera == 2) {
    Llama(Hooks.OcultaBotonContinuar);
    InicioEspera = platform::secondsSinceMidnight();
    Llama(Hooks.DibujaTurno);
  }
  if (PausaTurno) {
    const Conserva paso(pausaDePaso, JugarEnRed && ModoDeJuegoEnRed == 1 && !puede && !ManoFinalizada);
    EsperaJugadorLocal = vb::True;
    while (EsperaJugadorLocal) {
      // A loss or a leave waits for that pass: it is made at once.
      if (pausaDePaso && Pregunta(Hooks.SalidaDeRedEnEspera, false)) {
        Llama(Hooks.OcultaBotonContinuar);
        EsperaJugadorLocal = vb::False;
        break;
      }
      if (TipoEspera == 2) Llama(Hooks.DibujaTurno);
      ProcesaEventosDeEspera(Hooks.ProcesaEventos);
    }
  } else {
    Llama(Hooks.Espera, vb::Integer{500});
    // The Administrador's computer plays a seat with no wait: a loss or a
    // leave that came during the turn's steps acts here, before this seat
    // plays, so that no seat plays on past a Cliente gone.
    if (JugarEnRed && ModoDeJuegoEnRed == 1 && puede && !EsperaJugadaDeOtro())
      ProcesaEventosDeEspera(Hooks.ProcesaEventosPendientes);
  }
  Llama(Hooks.PunteroBotonContinuar, kPunteroNormal);
  if (!PartidaEnCurso || PartidaPerdidaEnRed()) return Paso::Retorna;
  if (ManoFinalizada) {
    vb::step([] { RetrocedeTurno(); });
    return finMostrado ? Paso::FinManoMostrada : Paso::FinManoContada;
  }
  // Taken over before its end, the hand goes on to an end of its own.
  finMostrado = false;
  if (ModificandoPartida) PartidaModificada = vb::True;
  UltimaJugada = NumeroJugada;
  Llama(Hooks.PunteroMesa, kPunteroEspera);
  if (NumeroJugada > 0) Llama(Hooks.AnalizaJugada);
  MuestraControl(ControlMesa::Pic_BotoneraTutor, vb::False);
  // The computer player's choice, unless a click or another computer settles the turn.
  Movimiento jugada = MovimientoElegido;
  jugada.Jugador = JugadorEnTurno;
  if (FichaPulsada) vb::step([&] { jugada = TomaFichaPulsada(); });
  if (EsperaJugadaDeOtro()) {
    if (!RecibeJugada(jugada)) return Paso::Retorna;
    if (!PartidaEnCurso) return Paso::Retorna;
  }
  MuestraControl(ControlMesa::Pic_TexTurno, vb::False);
  // Only a tile opens the line: a lead left with none is taken again.
  if (!jugada.EsFicha() && !HayFichaEnLinea()) {
    vb::step([] { RetrocedeTurno(); });
    return Paso::Turno;
  }
  // A Cliente's own play goes to its Administrador, or it is laid on neither:
  // one chosen once this computer's user is leaving, or its Administrador's
  // close has come, is taken again at the wait where that leave or close acts.
  if (JugarEnRed && ModoDeJuegoEnRed == 2 && JugadorEnTurno == 4 && jugada.EsFicha() &&
      !Pregunta(Hooks.EnvioAbiertoAlAdministrador, true)) {
    vb::step([] { RetrocedeTurno(); });
    return Paso::Turno;
  }
  // Sent as it is chosen, before it is shown: a leave that comes meanwhile
  // finds it on the other computers too.
  vb::step([&] { RealizaMovimiento(jugada, [](const Movimiento& M) { EnviaJugada(M); }); });
  Llama(Hooks.DibujaGrabadora);
  MuestraAnalisis();
  bool fin = false;
  vb::step([&] { fin = FichasEnMano(JugadorEnTurno) == 0 || ManoCerrada(); });
  return fin ? Paso::FinMano : Paso::Turno;
}

}  // namespace

vb::Boolean ManoCerrada() {
  // Every tile dealt and none laid yet is no block: the lead is still to come.
  if (!HayFichaEnLinea()) return vb::False;
  const vb::Integer e1 = ExtremosCarro(1), e2 = ExtremosCarro(2);
  for (vb::Integer p = 1; p <= 4; ++p) {
    if (EstadoDelJugador(p) != 1) continue;
    for (vb::Integer h = 1; h <= HuecosMano(p); ++h) {
      if (Manos(p, h, 3) != 0) continue;
      const vb::Integer a = Manos(p, h, 1), b = Manos(p, h, 2);
      if (a == e1 || a == e2 || b == e1 || b == e2) return vb::False;
    }
  }
  const bool agotados = JugadasDelPalo(e1) >= 7 && JugadasDelPalo(e2) >= 7;
  if (FichasEnMonton > RemanentesEnMonton && !agotados) return vb::False;
  return vb::True;
}

void JuegaPartida() {
  const Cuenta enMarcha(bucles);
  const Conserva propio(entreEsperas, false);
  finMostrado = false;
  Paso paso = Paso::Turno;
  for (;;) {
    switch (paso) {
      case Paso::Turno:
        paso = UnTurno();
        break;
      case Paso::FinMano:
      case Paso::FinManoContada:
      case Paso::FinManoMostrada: {
        const bool sigue = FinDeMano(false, paso == Paso::FinManoMostrada, paso != Paso::FinMano);
        // Reopened under the recorder, the hand keeps the end it was shown.
        finMostrado = sigue && GrabadoraEncendida && ManoFinalizada;
        paso = sigue ? Paso::Turno : Paso::Retorna;
        break;
      }
      case Paso::RamaGrabadora:
        finMostrado = false;
        paso = FinDeMano(true) ? Paso::Turno : Paso::Retorna;
        break;
      case Paso::Retorna:
        return;
    }
  }
}

void IniciaPartida() {
  SustituyePartida();
  vb::step([] {
    CodigoPartida = platform::ask(Hooks.HallaCodigoPartida, QStringLiteral("000000000000"));
  });
  PartidaEnCurso = vb::True;
  PartidaRedPerdida = vb::False;
  PartidaImportada = vb::False;
  // The seat rotation is the role's: a Cliente's network match is seen from
  // the seat its Administrador gave it, any other from this computer's own,
  // whatever role the computer played before.
  if (!(JugarEnRed && ModoDeJuegoEnRed == 2)) GiroPuestos = 0;
  ModificandoPartida = vb::False;
  CodigoOriginal = CodigoNuevo = QString(12, QLatin1Char(' '));
  Llama(Hooks.BorraDibujoMesa);
  MuestraControl(ControlMesa::Ima_FlechaIzq, vb::False);
  MuestraControl(ControlMesa::Ima_FlechaDer, vb::False);
  MuestraControl(ControlMesa::Pic_Grabadora, vb::False);
  MuestraControl(ControlMesa::Pic_TexTurno, vb::False);
  Llama(Hooks.OcultaBotonContinuar);
  NumeroMano = 0;
  JugadorSalida = 0;
  JugadorEnTurno = 0;
  FechaFinPartida = QString(12, QLatin1Char(' '));
  TituloPartida = QString(30, QLatin1Char(' '));
  NumeroPartida = 0;
  NumeroMesa = 0;
  for (int i = 1; i <= 2; ++i) NombresParejas(i) = QString(30, QLatin1Char(' '));
  for (int p = 1; p <= 4; ++p) {
    DescripcionJugador(p) = QString(40, QLatin1Char(' '));
    NumeroJugador(p) = 0;
  }
  ParejaGanadoraPartida = 0;
  if (JugarEnRed && ModoDeJuegoEnRed == 1) reparto::LlamaEnvio(Hooks.EnviaDatosGeneralesRed);
  if (JugarEnRed && ModoDeJuegoEnRed == 2 && !TomaCabeceraDeLaNuevaPartida()) return;
  ManoEnCurso = vb::False;
  for (int h = ResumenesManos.lbound(); h <= ResumenesManos.ubound(); ++h) ResumenesManos(h) = ResumenMano{};
  ManoReabierta = 0;
  OrdenandoFichas = GirandoFichas = IntercambiandoFichas = vb::False;
  Llama(Hooks.CalculaDisposicionManos);
  Llama(Hooks.DibujaDatosPartida);
  vb::step([] { ReparteFichas(); });
  JuegaPartida();
}

void ReanudaJuego() {
  SustituyePartida();
  Llama(Hooks.BorraDibujoMesa);
  PartidaEnCurso = vb::True;
  // Whatever match is taken up is the one played from now on, with the
  // results its file keeps, none the recorder set aside from another.
  PartidaRedPerdida = vb::False;
  ManoReabierta = 0;
  Llama(Hooks.DibujaDatosPartida);
  GrabadoraEncendida = vb::False;
  if (ManoEnCurso) {
    Llama(Hooks.RefrescaMesa);
    vb::step([] { RetrocedeTurno(); });
    ReanudacionPendiente = vb::False;
  } else if (NumeroJugada == 0) {
    // No deal on record for the last hand: nothing to show again, the next hand is dealt.
    ReanudacionPendiente = vb::False;
    if (!SigueSinRegistroDeMano()) return;
  } else {
    ReanudacionPendiente = vb::True;
  }
  JuegaPartida();
}

namespace {

QObject* Dueno() {
  static QObject* o = new QObject;
  return o;
}

// The last handler's wait has returned, still inside its handler: the entry
// put off runs once that handler has returned too, so that what the handler
// does after its wait (the set-up's own match) comes first.
void ProgramaAplazada() {
  QMetaObject::invokeMethod(
      Dueno(),
      [] {
        aplazadaEnCola = false;
        if (!aplazada) return;
        std::function<void()> entrada = std::move(aplazada);
        aplazada = nullptr;
        EjecutaPartida(std::move(entrada));
      },
      Qt::QueuedConnection);
}

}  // namespace

void EjecutaPartida(std::function<void()> Entrada) {
  // Whatever is asked for later takes the place of what was put off.
  aplazada = nullptr;
  // The match in memory is given up, whenever the entry runs: a loop inside
  // a handler stops, and a handler that noted it before its events asks for
  // nothing more over this later request.
  SustituyePartida();
  if (ejecuciones > 0) {
    siguiente = std::move(Entrada);
    abandonado = true;
    return;
  }
  if (platform::handlerWaits() > 0) {
    // No loop to leave, but a handler's wait below (the network set-up, a
    // prompt, a modal window): a match begun here would hold that wait until
    // the match ended. It runs once the wait has returned, unless the handler
    // that ran the wait asks for another entry first.
    aplazada = std::move(Entrada);
    if (!aplazadaEnCola) {
      aplazadaEnCola = true;
      platform::afterHandlerWaits(ProgramaAplazada);
    }
    return;
  }
  const Cuenta enMarcha(ejecuciones);
  nivelDelBucle = nivelEventos;
  while (Entrada) {
    abandonado = false;
    siguiente = nullptr;
    try {
      vb::step([&] { Entrada(); });
    } catch (const BucleAbandonado&) {
      AcabaEsperas();
    }
    Entrada = abandonado ? std::move(siguiente) : nullptr;
  }
  abandonado = false;
  siguiente = nullptr;
  // A header or a new match that came while the match ended waits for no
  // wait of it any more: it applies now.
  AplicaFrenteRed();
}

void AbandonaPartida() {
  if (ejecuciones == 0) return;
  if (!abandonado) {
    abandonado = true;
    siguiente = nullptr;
  }
  if (nivelEventos == nivelDelBucle) throw BucleAbandonado{};
}

bool PartidaPerdidaEnRed() {
  if (!PartidaRedPerdida) return false;
  AbandonaPartida();
  return true;
}

int BuclesDePartida() { return bucles; }

bool PartidaEnMarcha() { return ejecuciones > 0 || bucles > 0; }

unsigned PartidaEnMemoria() { return partidaEnMemoria; }

void SustituyePartida() { ++partidaEnMemoria; }

bool PartidaSustituida(unsigned Nota) { return Nota != partidaEnMemoria; }

bool EnEsperaDePartida() { return nivelEventos > 0; }

bool EsperaLocalAbierta() { return EsperaJugadorLocal && !entreEsperas; }

bool EntrePasosDeTurno() { return entreEsperas || pausaDePaso; }

void PulsacionesAntesDeLaCaja() {
  const Conserva entre(entreEsperas, true);
  ProcesaEventosDeEspera(Hooks.ProcesaEventosPendientes);
}

void ProcesaEventosDeEspera(const std::function<void()>& Procesa) {
  const unsigned partida = partidaEnMemoria;
  {
    const Cuenta enEspera(nivelEventos);
    // Every wait is a point where the Administrador may have sent a header
    // or a new match: what stands at the front of the queue applies now.
    AplicaFrenteRed();
    Llama(Procesa);
  }
  if (abandonado && ejecuciones > 0 && nivelEventos == nivelDelBucle) throw BucleAbandonado{};
  if (PartidaSustituida(partida)) AbandonaPartida();
}
