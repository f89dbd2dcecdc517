#include "botonera.h"
#include "identificadores.h"

#include <QMetaObject>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "ayuda.h"
#include "botonera_state.h"
#include "codes.h"
#include "conexion_red.h"
#include "cursores.h"
#include "data_files.h"
#include "dibujo_carro.h"
#include "dibujo_manos.h"
#include "drawing_state.h"
#include "eleccion_extremo.h"
#include "espera.h"
#include "events.h"
#include "etiquetas.h"
#include "game_state.h"
#include "hooks.h"
#include "kit_state.h"
#include "layout_state.h"
#include "match_files.h"
#include "mensajes.h"
#include "mensared.h"
#include "mesa.h"
#include "partida.h"
#include "player_state.h"
#include "puntero_state.h"
#include "records_state.h"
#include "red_state.h"
#include "settings.h"
#include "settings_file.h"
#include "sonidos.h"
#include "table_state.h"
#include "tiles.h"
#include "ventana_analisis.h"

VR_HOOKS(HooksBotoneraMesa, HooksBotonera);

void ReiniciaHooksBotonera() { HooksBotonera = {}; }

namespace {

constexpr int kPunteroProhibido = 12;
constexpr vb::Integer kAyudaPartidaRed = 5100;
constexpr vb::Integer kAyudaGuardarPartida = 2170;
constexpr int kTemaAyudaAplicacion = 2000;

// Calls a hook as a step of its own; an empty hook does nothing.
void Llama(const std::function<void()>& f) {
  vb::step([&] { platform::fire(f); });
}

void Repinta() { Mesa().refresh(); }

void Pregunta(const QString& titulo, const QString& texto, vb::Integer lineas, vb::Integer botones,
              vb::Integer ayuda = 0) {
  vb::step([&] { MuestraMensaje(titulo, texto, lineas, botones, ayuda); });
}

// The analysis window under a dialog shows the turn on the table: a press
// the loop takes in the pass of events that begins a turn comes before that
// turn's analysis, with the turn just played still in the window.
void AnalisisBajoDialogo() { vb::step(ActualizaVentanaAnalisis); }

// ---- 1, a new match ----

// Returns false when the press stops here (the tail is skipped).
bool NuevaPartida() {
  if (JugarEnRed && ModoDeJuegoEnRed == 2) {
    Pregunta(QStringLiteral("Partida en red"),
             QStringLiteral("Cuando se juega una partida en red en modo Cliente  no  se  puede  comenzar una nueva "
                            "partida,  ya  que esta posibilidad sólo la tiene el Administrador de la misma."),
             4, kBotonesSalir, kAyudaPartidaRed);
    return false;
  }
  // A network match already decided is not abandoned: it ends first.
  TerminaPartidaDecididaEnRed();
  RespuestaMensaje = vb::True;
  if (PartidaEnCurso) {
    Pregunta(QStringLiteral("Abandonar la partida actual"),
             QStringLiteral("¿Desea abandonar la partida que está jugando para comenzar una nueva partida?"), 2,
             kBotonesAceptarCancelar);
  }
  if (!RespuestaMensaje) return true;
  vb::step([] { Mesa().Pic_Analisis.setVisible(false); });
  if (JugarEnRed) {
    // Every play the Clientes sent is taken first: a match they decide ends
    // here, as there, before the new one is announced.
    DejaLaRedTrasLoRecibido([] {
      TerminaPartidaDecididaEnRed();
      const unsigned partida = PartidaEnMemoria();
      vb::step([] { platform::fire(Hooks.EnviaATodos, QStringLiteral("VRT3508")); });
      // The send handles events: what a press among them asked for (a key
      // opened the personalisation and its restore) is later than this one and stands.
      if (!PartidaSustituida(partida)) EjecutaPartida(IniciaPartida);
    });
    return false;
  }
  if (ModificandoPartida) {
    vb::step([] { GuardaPartidaModificada(); });
  } else if (PartidaEnCurso && !PartidaRedPerdida) {
    // Only this computer's own match: not a network match a lost connection left here.
    QString fecha(17, QLatin1Char(' ')), titulo;
    vb::step([&] { fecha = FormateaFecha(CodigoPartida); });
    vb::step([&] { titulo = CentraTitulo(TituloPartida); });
    QString texto = QStringLiteral(
                        "Va  a  abandonar la  partida que está jugando para comenzar una nueva.  Si pulsa  el  botón "
                        "Guardar se archivarán los datos de la partida actual con el código:") +
                    SaltoLinea + SaltoLinea + QString(14, QLatin1Char(' ')) + fecha;
    if (!titulo.isEmpty()) texto += SaltoLinea + titulo;
    texto += SaltoLinea + SaltoLinea +
             QStringLiteral(" y podrá continuarla posteriormente.  Si pulsa el botón Borrar,  se borrarán "
                            "definitivamente todos los datos de esta partida.");
    Pregunta(QStringLiteral("Guardar los datos de la partida"), texto, 11, kBotonesGuardarBorrar,
             kAyudaGuardarPartida);
    if (RespuestaMensaje) {
      vb::step([] { GrabaPartida(CodigoPartida); });
    } else {
      // Each file operation closes the match file behind it; only the file is left to go.
      vb::step([] { BorraPartida(CodigoPartida); });
    }
  }
  // From inside a waiting match the loop below is abandoned, and the new one
  // starts when it has gone: one match loop, however many new matches.
  EjecutaPartida(IniciaPartida);
  return true;
}

// ---- 7, the history ----

bool Historico() {
  if (GrabadoraEncendida && !(ModificandoPartida && !PartidaModificada)) {
    Pregunta(QStringLiteral("Abrir el Histórico de Partidas"),
             QStringLiteral("Tiene que apagar la Grabadora de jugadas antes de abrir el Histórico de Partidas."), 2,
             kBotonesSalir);
    return true;
  }
  AnalisisBajoDialogo();
  Llama(HooksBotonera.MuestraHistorico);
  if (ReanudacionPendiente) {
    EjecutaPartida(ReanudaJuego);
    return false;
  }
  return true;
}

// ---- 9, leaving the program ----

void TerminaProceso() {
  std::fflush(nullptr);
  registros::LiberaCarpetaDatos();
  // The files are closed after every operation; nothing is left to flush or
  // tear down, and the match loop may still be waiting below this press.
  std::_Exit(0);
}

void FinDelPrograma() {
  if (HooksBotonera.TerminaPrograma) {
    Llama(HooksBotonera.TerminaPrograma);
  } else {
    TerminaProceso();
  }
}

// The end of the exit, once what is to be kept has been saved.
void Termina() {
  Llama(HooksBotonera.CierraConexiones);
  vb::step([] { Mesa().unload(); });
  FinDelPrograma();
}

void Salir() {
  const QString titulo = QStringLiteral("Salir del programa");
  if (EsperaEleccionSalida) {
    Pregunta(titulo,
             QStringLiteral("Elija el jugador que va a salir este juego antes de poder abandonar el programa."), 2,
             kBotonesSalir);
    return;
  }
  if (GrabadoraEncendida) {
    Pregunta(titulo,
             QStringLiteral("Tiene que apagar la Grabadora de jugadas antes de poder abandonar el programa."), 2,
             kBotonesSalir);
    return;
  }
  RespuestaMensaje = vb::True;
  if (PartidaEnCurso) {
    // Where nothing can be written, the match cannot be kept to go on with later.
    if (JugarEnRed) {
      Pregunta(titulo, QStringLiteral("¿Desea salir del programa y abandonar la partida en red?"), 2,
               kBotonesAceptarCancelar);
    } else if (DatosSinEscritura) {
      Pregunta(titulo,
               QStringLiteral("¿Desea abandonar el programa? Como no se puede escribir en la carpeta de datos, lo "
                              "jugado en esta sesión no se guardará."),
               3, kBotonesAceptarCancelar);
    } else {
      Pregunta(titulo, QStringLiteral("¿Desea abandonar el programa para continuar en otro momento?"), 2,
               kBotonesAceptarCancelar);
    }
  }
  if (!RespuestaMensaje) return;
  if (RepartiendoManual) {
    // A manual deal cut short is not taken up at the next start.
    RepartiendoManual = vb::False;
    PartidaEnCurso = vb::False;
  }
  // A network match a lost connection left here is not kept as this computer's match.
  if (!JugarEnRed && !PartidaRedPerdida) vb::step([] { GuardaDatosAlSalir(); });
  // A Cliente goes at once: what its Administrador sent before learning of
  // it is still laid and counted, and a match it decides ended, but nobody
  // is left to answer a box there.
  if (JugarEnRed && ModoDeJuegoEnRed == 2) MensajesSinRespuesta = vb::True;
  DejaLaRedTrasLoRecibido(Termina);
}

// ---- 11, the tile colouring ----

void ColoreaFichas() {
  ColorearFichas = ColorearFichas ? vb::False : vb::True;
  vb::step([] { DibujaFichasMesa(vb::fit16(NumeroJugada - 1)); });
  if (NumeroJugada > 0 && ManoEnCurso) vb::step(DibujaRotulosJugadores);
  vb::step([] {
    platform::PictureBox& boton = Mesa().Pic_Boton(11);
    platform::bitBlt(boton.surface(), 0, 0, 40, 40, Mesa().Pic_BmpBoton, ColorearFichas ? 446 : 397, 54,
                     platform::RasterOp::SrcCopy);
    boton.refresh();
  });
}

// ---- the tail: what the option dialogs left to do ----

// Each flag is taken as it is acted on: a press made inside a match that
// another press started must not leave its dialog's request behind for the
// tail of that earlier press, which runs once the match has ended.
void Cola() {
  // Out of a network match, this computer takes first every play it was sent.
  // What it decided (a set-up, the restore, a new match) follows the leave,
  // as a request of its own.
  if (SalidaDeLaRed) {
    DejaLaRedTrasLoRecibido(std::exchange(SalidaDeLaRed, nullptr), Cola);
    return;
  }
  if (RecargarPartida) {
    RecargarPartida = vb::False;
    RestauraSituacionAnterior();
    return;
  }
  if (ConectarRed) {
    Llama(HooksBotonera.ConectaJuegoRed);
    ConectarRed = vb::False;
  }
  // The rules dialog asks for a new match without network set-up.
  if (ComenzarNuevaPartida) {
    ComenzarNuevaPartida = vb::False;
    EjecutaPartida(IniciaPartida);
  }
}

// ---- 5, the statistics ----

// Why the statistics of the hand cannot open now; empty when they can. While
// a hand is played they would show the tiles of the seat in turn, so that
// seat's hand must be face up; a finished hand lies face up whoever won it.
QString MotivoSinEstadisticas() {
  if (GrabadoraEncendida)
    return QStringLiteral("Tiene que apagar la Grabadora de jugadas antes de abrir las Estadísticas.");
  if (NumeroJugada == 0)
    return PartidaEnCurso ? QStringLiteral("Las Estadísticas se pueden abrir en cuanto se han repartido las fichas.")
                          : QStringLiteral("Las Estadísticas se pueden abrir mientras se juega una partida.");
  const bool terminada = ManoFinalizada && !ManoEnCurso;
  bool ocultas = false;
  vb::step([&] { ocultas = FichasDelJugador(JugadorEnTurno) == 1; });
  if (ocultas && !terminada)
    return QStringLiteral("Las Estadísticas no se pueden abrir mientras tiene el turno un jugador con las fichas "
                          "ocultas. Se pueden abrir en el turno de un jugador con las fichas visibles y al "
                          "terminar el juego.");
  return {};
}

// The icon's place beside slot `hueco` of the seat in turn.
void PosicionConsejo(vb::Integer hueco) {
  const vb::Integer j = JugadorEnTurno;
  switch (j) {
    case 1:
      OrigenX = 7;
      OrigenY = vb::fit16(ManoOesteInicio + (hueco - 1) * PasoMano(1) - 5);
      break;
    case 2:
      OrigenX = vb::fit16(ManoNorteInicio + (hueco - 1) * PasoMano(2) - 3);
      OrigenY = 7;
      break;
    case 3:
      OrigenX = vb::fit16(AnchoMesa - 39);
      OrigenY = vb::fit16(ManoEsteInicio + (hueco - 1) * PasoMano(3) - 5);
      break;
    default:
      if (ManoDePie(4)) {
        OrigenX = vb::fit16(ManoSurInicio + (hueco - 1) * 54 + 11);
        OrigenY = vb::fit16(ManoSurBorde + 32);
      } else {
        OrigenX = vb::fit16(ManoSurInicio + (hueco - 1) * PasoMano(4) - 3);
        OrigenY = vb::fit16(AltoMesa - 39);
      }
      break;
  }
}

}  // namespace

void RestauraSituacionAnterior() {
  // A new match nobody had played yet (its first deal under way) is kept
  // nowhere: it begins again, with the settings in force, as it was about to.
  const bool sinGuardar = EsCodigoFecha(CodigoRestauracion) &&
                          !registros::ExisteEnDatos(CodigoRestauracion + QStringLiteral(".ddt")) &&
                          CabeceraGuardada(CodigoRestauracion).isEmpty();
  // Nor is there anything to go on with in a match that has ended since
  // (taken up in network play and played to its end there): its end is
  // neither shown nor kept again, and a new match begins in the same way.
  const bool terminada = EsCodigoFecha(CodigoRestauracion) &&
                         EnCursoEnFichero(RutaFicheroPartida(CodigoRestauracion)) == std::optional<bool>(false);
  if (sinGuardar || terminada) {
    EjecutaPartida(IniciaPartida);
    return;
  }
  vb::step([] { AbrePartida(CodigoRestauracion); });
  // The situation before was no match: none is taken up, the rules of the last one stay.
  // A loop still waiting below is ended first, so nothing of its turn is drawn again.
  if (CodigoPartida == CodigoSinPartida) {
    EjecutaPartida([] { vb::step(CierraPartida); });
    return;
  }
  EjecutaPartida(ReanudaJuego);
}

void MuestraConsejoTutor() {
  if (!ManoEnCurso || !EsperaLocalAbierta() || GrabadoraEncendida) return;
  VentanaMesa& mesa = Mesa();
  ConsejoTutor = vb::True;
  Llama(Hooks.AnalizaJugada);
  const Movimiento consejo = MovimientoElegido;
  if (consejo.Lado == Movimiento::Pasa) {
    vb::step(SenalaPase);
    ConsejoTutor = vb::False;
    return;
  }
  vb::Integer hueco = 0;
  vb::step([&] { hueco = BuscaFichaMano(consejo.A, consejo.B, JugadorEnTurno); });
  vb::Integer extremo = 0;
  vb::step([&] {
    const vb::Integer e1 = ExtremosCarro(1), e2 = ExtremosCarro(2);
    const bool ambos = (consejo.A == e1 && consejo.B == e2) || (consejo.A == e2 && consejo.B == e1);
    if (ambos && consejo.A != consejo.B) {
      extremo = consejo.Lado;
      ColocaFlechasExtremos();
    }
  });
  vb::step([&] { PosicionConsejo(hueco); });
  platform::ImageBox* flecha = extremo == 1 ? &mesa.Ima_FlechaDer : extremo == 2 ? &mesa.Ima_FlechaIzq : nullptr;

  Espera(180);
  platform::Surface& tabla = mesa.surface();
  vb::step([&] {
    mesa.Pic_Mover.resize(32, 32);
    platform::bitBlt(mesa.Pic_Mover.surface(), 0, 0, 32, 32, tabla, OrigenX, OrigenY, platform::RasterOp::SrcCopy);
  });
  for (int vez = 1; vez <= 3; ++vez) {
    platform::bitBlt(tabla, OrigenX, OrigenY, 32, 32, mesa.Pic_BmpVario, 194, 32, platform::RasterOp::SrcAnd);
    platform::bitBlt(tabla, OrigenX, OrigenY, 32, 32, mesa.Pic_BmpVario, 194, 0, platform::RasterOp::SrcInvert);
    if (flecha) flecha->setVisible(true);
    vb::step([&] { mesa.Pic_Analisis.setVisible(platform::ask(Hooks.DecideVentanaAnalisis, vb::False) != 0); });
    Repinta();
    if (Sonido) {
      ReproduceSonido(0, SonidoJugada);
    } else {
      Espera(500);
    }
    platform::bitBlt(tabla, OrigenX, OrigenY, 32, 32, mesa.Pic_Mover.surface(), 0, 0, platform::RasterOp::SrcCopy);
    if (flecha) flecha->setVisible(false);
    Repinta();
    Espera(120);
  }
  ConsejoTutor = vb::False;
}

void PideCierreMesa() {
  if (BotonRechazado(9)) return;
  vb::step([] { Mesa().Pic_SelOpciones.setVisible(false); });
  RecargarPartida = vb::False;
  ConectarRed = vb::False;
  ComenzarNuevaPartida = vb::False;
  Salir();
}

void SalidaSinPreguntas() {
  // A second request while the first one is being carried out changes nothing.
  if (MensajesSinRespuesta) return;
  MensajesSinRespuesta = vb::True;
  // Before the table is up nothing has been played, and start-up may be half-way through a load.
  if (!MesaCreada() || !Mesa().isLoaded()) {
    FinDelPrograma();
    return;
  }
  // Under the recorder the settings are kept and the match is not written
  // (its file holds it as played); a copy of an archived match not modified
  // goes, as with the exit button.
  const bool guarda = !JugarEnRed && !PartidaRedPerdida && !HistoricoAbierto && !DialogoAbierto &&
                      !EsperaEleccionSalida && !RepartiendoManual && !BotonRechazado(9);
  if (guarda) vb::step([] { GuardaDatosAlSalir(); });
  Termina();
}

bool BotonRechazado(vb::Integer Index) {
  switch (Index) {
    case 1:
    case 4:
      return GrabadoraEncendida;
    case 2:
      return GrabadoraEncendida || EsperaEleccionSalida;
    case 3:
      return GrabadoraEncendida || EsperaEleccionSalida || EsperaConexiones;
    case 5:
      return !MotivoSinEstadisticas().isEmpty();
    case 7:
      return EsperaEleccionSalida || EsperaConexiones || JugarEnRed;
    case 9:
      // Only while a deal is under way; a finished hand waiting for
      // "Continuar" is left as a hand in play is, and taken up at the next start.
      return PartidaEnCurso && !ManoEnCurso && !ManoFinalizada;
    case 11:
      return !PartidaEnCurso || NumeroJugada <= 1;
    default:
      return false;
  }
}

void Pic_Boton_MouseDown(vb::Integer Index, int /*Button*/, int /*Shift*/, int /*X*/, int /*Y*/) {
  VentanaMesa& mesa = Mesa();
  vb::step([&] { mesa.Pic_SelOpciones.setVisible(false); });
  // The state at the press decides, not a pointer left by the last hover (a
  // hand may have ended, or the recorder gone on, since); the pointer is
  // brought up to date with it.
  vb::step([&] { Pic_Boton_MouseMove(Index, 0, 0, 0, 0); });
  if (BotonRechazado(Index)) {
    // The statistics say why they do not open.
    if (Index == 5) Pregunta(QStringLiteral("Abrir las Estadísticas"), MotivoSinEstadisticas(), 3, kBotonesSalir);
    return;
  }
  vb::step([] { ReproduceSonido(0, SonidoBoton); });
  RecargarPartida = vb::False;
  ConectarRed = vb::False;
  ComenzarNuevaPartida = vb::False;

  bool cola = true;
  switch (Index) {
    case 1:
      cola = NuevaPartida();
      break;
    case 2:
      AnalisisBajoDialogo();
      DialogoAbierto = vb::True;
      PersonalAbierto = vb::True;
      Llama(HooksBotonera.MuestraPersonal);
      PersonalAbierto = vb::False;
      DialogoAbierto = vb::False;
      break;
    case 3:
      AnalisisBajoDialogo();
      DialogoAbierto = vb::True;
      Llama(HooksBotonera.MuestraNormas);
      DialogoAbierto = vb::False;
      break;
    case 4:
      vb::step(MuestraConsejoTutor);
      ConsejoTutor = vb::False;
      break;
    case 5:
      Llama(HooksBotonera.MuestraEstadis);
      break;
    case 6:
      Llama(HooksBotonera.MuestraMarcador);
      break;
    case 7:
      cola = Historico();
      break;
    case 8:
      vb::step([&] { AbreAyuda(&mesa, kTemaAyudaAplicacion); });
      break;
    case 9:
      Salir();
      break;
    case 10:
      vb::step([] { MuestraMensared(); });
      break;
    case 11:
      ColoreaFichas();
      break;
    default:
      break;
  }
  if (cola) Cola();
  if (Index == 2) vb::step(TrasPersonal);
}

void Pic_Boton_MouseMove(vb::Integer Index, int /*Button*/, int /*Shift*/, int /*X*/, int /*Y*/) {
  platform::PictureBox& boton = Mesa().Pic_Boton(Index);
  const bool rechazado = BotonRechazado(Index);
  if (boton.pointer() == kPunteroProhibido && !rechazado) {
    PoneCursor(boton, CursorManoIndice);
  } else if (boton.pointer() != kPunteroProhibido && rechazado) {
    boton.setPointer(kPunteroProhibido);
  }
}

void Pic_Botonera_MouseMove(int /*Button*/, int /*Shift*/, int /*X*/, int /*Y*/) {
  VentanaMesa& mesa = Mesa();
  CursorActual = 0;
  mesa.setPointer(0);
  if (FichaAmpliada != 0) {
    mesa.Pic_Mover.setVisible(false);
    FichaAmpliada = 0;
  }
}

void PreparaBotonera(VentanaMesa& mesa) {
  for (vb::Integer i = 1; i <= 11; ++i) {
    platform::PictureBox& boton = mesa.Pic_Boton(i);
    boton.onMouseDown = [i](int b, int s, int x, int y) { Pic_Boton_MouseDown(i, b, s, x, y); };
    boton.onMouseMove = [i](int b, int s, int x, int y) { Pic_Boton_MouseMove(i, b, s, x, y); };
    // A click on a bar button leaves the keys where they were.
    boton.setFocusPolicy(Qt::NoFocus);
  }
  mesa.Pic_Botonera.onMouseMove = Pic_Botonera_MouseMove;
  // The window stays; the request is taken up once its close event has
  // returned, as a press of the exit button would be.
  mesa.onQueryUnload = [&mesa](int& cancel, int mode) {
    if (mode != platform::Form::kClosedByUser) return;
    cancel = 1;
    QMetaObject::invokeMethod(&mesa, [] { PideCierreMesa(); }, Qt::QueuedConnection);
  };
}
