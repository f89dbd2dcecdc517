#include "grabadora.h"

#include "animacion_state.h"
#include "animaciones.h"
#include "boton_continuar.h"
#include "carro.h"
#include "cursores.h"
#include "dibujo_manos.h"
#include "disposicion_manos.h"
#include "drawing_state.h"
#include "espera.h"
#include "events.h"
#include "game_state.h"
#include "handler_wait.h"
#include "hook.h"
#include "hooks.h"
#include "identificadores.h"
#include "layout_state.h"
#include "mesa.h"
#include "monton.h"
#include "partida.h"
#include "plays.h"
#include "puntero_state.h"
#include "sonidos.h"
#include "tiles.h"

namespace {

constexpr vb::Integer kRoba = 8;
constexpr vb::Integer kAutomatico = 2;
constexpr vb::Integer kPausaContinua = 80;
constexpr vb::Integer kSinExtremo = 9;  // the ends of a line with no tile yet

bool EsFicha(const Jugada& J) { return J.Lado == 1 || J.Lado == 2; }

// A continuous run: one step at a time while its flag stays on and there is
// a play to go to; events are processed between steps, so a second press on
// its button (which clears the flag), a hover or power reach the panel. A
// match loaded meanwhile (the history opened there) ends the run: its plays
// are not this run's to step.
void RecorridoContinuo(vb::Boolean& Activo, bool Adelante) {
  if (Activo) {
    Activo = vb::False;
    DibujaGrabadora();
    return;
  }
  ReproduceSonido(0, SonidoPulsar);
  Activo = vb::True;
  DibujaGrabadora();
  // A handler's wait: an entry asked for in its events runs once the run has
  // stopped (it stops as the match is replaced) and its press has returned.
  const platform::HandlerWait espera;
  while (Activo && (Adelante ? NumeroJugada <= UltimaJugada : NumeroJugada > 1)) {
    if (Adelante) {
      AvanzaJugada();
    } else {
      RetrocedeJugada();
    }
    DibujaGrabadora();
    Espera(kPausaContinua);
    const unsigned partida = PartidaEnMemoria();
    platform::doEvents();
    if (PartidaSustituida(partida)) break;
  }
  ReproduceSonido(0, SonidoSoltar);
  Activo = vb::False;
}

// A one-step button: drawn pressed while its step runs.
void PasoUnico(vb::Boolean& Pulsado, void (*Paso)()) {
  ReproduceSonido(0, SonidoPulsar);
  Pulsado = vb::True;
  DibujaGrabadora();
  Paso();
  ReproduceSonido(0, SonidoSoltar);
  Pulsado = vb::False;
}

void Encendido() {
  VentanaMesa& mesa = Mesa();
  if (GrabadoraEncendida) {
    AvanzaHastaFinal();
    // At the end of a hand this releases the match loop, which scores it again.
    if (ManoFinalizada) EsperaJugadorLocal = vb::False;
  } else if (NumeroJugada > 1 && EsperaJugadorLocal) {
    OrdenandoFichas = GirandoFichas = IntercambiandoFichas = vb::False;
    mesa.Pic_BotoneraTutor.setVisible(false);
    mesa.Pic_Analisis.setVisible(false);
    if (ManoFinalizada) {
      // The match loop, released, reopens the hand and switches the recorder on itself.
      DibujaBotonContinuar(1);
      GrabadoraEncendida = vb::True;
      EsperaJugadorLocal = vb::False;
    } else {
      ActivaGrabadora();
    }
  }
  mesa.refresh();
}

void Restaura() {
  ReproduceSonido(0, SonidoPulsar);
  RestaurandoPartida = vb::True;
  DibujaGrabadora();
  Espera(kPausaContinua);
  // The seat that was drawing completes its draws.
  while (NumeroJugada <= UltimaJugada && Jugadas(NumeroJugada).Lado == kRoba) AvanzaJugada();
  UltimaJugada = vb::fit16(NumeroJugada - 1);
  AvanzaHastaFinal();
  ManoFinalizada = vb::False;
  if (ControlDelJuego(JugadorEnTurno) == kAutomatico && !PausaEntreJugadas) OcultaBotonContinuar();
  RestaurandoPartida = vb::False;
}

}  // namespace

void ActivaGrabadora() {
  ReproduceSonido(0, SonidoPulsar);
  if (ModoGrabadora == 1) ModoGrabadora = 2;
  if (PausaEntreJugadas) DibujaBotonContinuar(1);
  UltimaJugada = ManoEnCurso ? vb::fit16(NumeroJugada - 1) : NumeroJugada;
  ReproduceSonido(0, SonidoSoltar);
  GrabadoraEncendida = vb::True;
  DibujaGrabadora();
}

void AvanzaJugada() {
  const vb::Integer n = NumeroJugada;
  const Jugada J = Jugadas(n);
  // The lead's face A looks towards end 2, as when it was first laid.
  if (n == 1 && EsFicha(J)) ExtremosCarro(2) = J.ValorA;
  AplicaJugada(1);
  if (EsFicha(J)) AnimaJugadaAdelante();
  if (J.Lado == kRoba) {
    AnimaRobo();
    NumeroJugada = vb::fit16(n + 1);  // the seat keeps the turn
  } else {
    AvanzaTurno();
    DibujaBotonContinuar(1);
  }
}

void RetrocedeJugada() {
  if (Jugadas(NumeroJugada - 1).Lado == kRoba) {
    NumeroJugada = vb::fit16(NumeroJugada - 1);  // the seat keeps the turn
  } else {
    RetrocedeTurno();
  }
  AplicaJugada(2);
  // Taking the lead back leaves its face A at both ends; before the lead the
  // line has no ends, as the deal left it, so a match taken over here leads afresh.
  if (NumeroJugada == 1) ExtremosCarro(1) = ExtremosCarro(2) = kSinExtremo;
  if (JugadaDestino != 0) return;
  const Jugada J = Jugadas(NumeroJugada);
  if (EsFicha(J)) AnimaJugadaAtras();
  if (J.Lado == kRoba) {
    // The drawn tile goes back face down from its slot to its old place in the boneyard.
    HallaPosicionFicha(J.Jugador, HuecoRobado);
    MovimientoDesdeX = PuntoX;
    MovimientoDesdeY = PuntoY;
    const PosicionMonton hasta = PosicionesMonton(J.FichasEnMonton);
    MovimientoHastaX = hasta.X;
    MovimientoHastaY = hasta.Y;
    MueveFichaMovil(2, 0);
    if (Ima_Mover != nullptr) Ima_Mover->setVisible(false);
    DibujaMonton(vb::False);
    ReproduceSonido(0, SonidoMoverFicha);
    return;
  }
  DibujaBotonContinuar(1);
}

void AnimaJugadaAtras() {
  const vb::Integer n = NumeroJugada;
  const Jugada J = Jugadas(n);
  HallaPosicionFicha(J.Jugador, BuscaFichaMano(J.ValorA, J.ValorB, J.Jugador));
  MovimientoHastaX = PuntoX;
  MovimientoHastaY = PuntoY;
  const RectanguloCarro r = RectangulosCarro(n);
  MovimientoDesdeX = r.X;
  MovimientoDesdeY = r.Y;
  AnimaFicha(2);
  if (Ima_Mover != nullptr) Ima_Mover->setVisible(false);
  DibujaMano(J.Jugador);
  ReproduceSonido(1, SonidoMoverFicha);
}

void AvanzaHastaFinal() {
  VentanaMesa& mesa = Mesa();
  ReproduceSonido(0, SonidoPulsar);
  // Power pressed during a continuous run ends the run: it would otherwise
  // go on stepping the real state with the recorder off.
  RetrocesoContinuo = vb::False;
  AvanceContinuo = vb::False;
  while (NumeroJugada <= UltimaJugada) {
    AvanzaJugada();
    DibujaGrabadora();
  }
  mesa.Pic_Grabadora.setVisible(NumeroJugada > 1);
  ReproduceSonido(0, SonidoSoltar);
  PoneCursor(mesa.Pic_BotContinuar, CursorManoIndice);
  mesa.Pic_Grabadora.setPointer(0);
  GrabadoraEncendida = vb::False;
  vb::step([] { platform::fire(Hooks.AnalizaJugada); });
  vb::step([] { CalculaPosicionesCarro(UltimaJugada); });
  mesa.Pic_Analisis.setVisible(platform::ask(Hooks.DecideVentanaAnalisis, vb::False) != 0);
  DibujaGrabadora();
}

void PulsaBotonGrabadora(BotonGrabadora Boton) {
  // The steps act on the live match: never with the recorder off. Nor
  // between two waits of the match loop: a second press of a quick double
  // click would act on a step half done, such as a finished hand the loop
  // is reopening under the recorder.
  if (!BotonGrabadoraActivo(Boton) || !EsperaLocalAbierta()) return;
  switch (Boton) {
    case BotonGrabadora::Encender: Encendido(); break;
    case BotonGrabadora::RetrocesoContinuo: RecorridoContinuo(RetrocesoContinuo, false); break;
    case BotonGrabadora::Retroceder: PasoUnico(RetrocediendoJugada, RetrocedeJugada); break;
    case BotonGrabadora::Avanzar: PasoUnico(AvanzandoJugada, AvanzaJugada); break;
    case BotonGrabadora::AvanceContinuo: RecorridoContinuo(AvanceContinuo, true); break;
    case BotonGrabadora::Restaurar: Restaura(); break;
  }
  DibujaGrabadora();
}
