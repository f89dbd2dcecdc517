/*
 * Connects the engine's hook table (Hooks), the computer player's (HooksJugador) and the analysis
 * hooks (HooksAnalisis) to the procedures of the table window, its sounds, messages, records and
 * network play. ConectaHooksMesa assigns the members one after another. Most are plain function
 * references. Small lambdas are used where a hook's signature differs: turning vb::Boolean into
 * bool, choosing between overload forms, or reaching the table window through Mesa(). ControlDe
 * lets the engine show or hide window controls by a ControlMesa value without knowing the window's
 * members. The network hooks are filled partly here and partly by ConectaHooksRed.
 */
#include "conexiones.h"

#include "analysis_hooks.h"
#include "animaciones.h"
#include "avisos.h"
#include "ayuda.h"
#include "boton_continuar.h"
#include "botonera.h"
#include "codes.h"
#include "conexion_red.h"
#include "dibujo_manos.h"
#include "disposicion_manos.h"
#include "eleccion_extremo.h"
#include "eleccion_salida.h"
#include "escribe_antecedentes.h"
#include "espera.h"
#include "etiquetas.h"
#include "events.h"
#include "grabadora.h"
#include "hand_record.h"
#include "game_state.h"
#include "hooks.h"
#include "kit_state.h"
#include "identidad_red.h"
#include "knowledge.h"
#include "layout_state.h"
#include "match_files.h"
#include "mensajes.h"
#include "mesa.h"
#include "muestra_jugada.h"
#include "monton.h"
#include "palos_salida.h"
#include "poseedor.h"
#include "network_records.h"
#include "panel_datos.h"
#include "partida.h"
#include "player_hooks.h"
#include "raton_mesa.h"
#include "redacta_analisis.h"
#include "red.h"
#include "refresca_mesa.h"
#include "rejilla_reparto.h"
#include "respuesta.h"
#include "settings_file.h"
#include "sonidos.h"
#include "tanteo.h"
#include "texto_ana.h"
#include "texto_analisis.h"
#include "turno.h"
#include "ventana_analisis.h"
#include "ventana_mesa.h"

namespace {

// Maps each ControlMesa value to its widget in the table window. A value outside the switch falls
// through to nullptr, and MuestraControlMesa then does nothing.
QWidget* ControlDe(ControlMesa c) {
  VentanaMesa& m = Mesa();
  switch (c) {
    case ControlMesa::Pic_Grabadora: return &m.Pic_Grabadora;
    case ControlMesa::Pic_BotoneraTutor: return &m.Pic_BotoneraTutor;
    case ControlMesa::Pic_Analisis: return &m.Pic_Analisis;
    case ControlMesa::Pic_BotoneraColorear: return &m.Pic_BotoneraColorear;
    case ControlMesa::Pic_Pulsador74: return &m.Pic_Pulsador(74);
    case ControlMesa::Pic_Info: return &m.Pic_Info;
    case ControlMesa::Pic_TexTurno: return &m.Pic_TexTurno;
    case ControlMesa::Ima_FlechaIzq: return &m.Ima_FlechaIzq;
    case ControlMesa::Ima_FlechaDer: return &m.Ima_FlechaDer;
  }
  return nullptr;
}

// The 32 x 32 victory sign beside the hand of Jugador, drawn with its mask.
void DibujaMarcaVictoria(vb::Integer Jugador) {
  VentanaMesa& m = Mesa();
  // HallaPosicionMarca leaves the sign's corner in the shared OrigenX and OrigenY, which both
  // blits read, so it must run first.
  HallaPosicionMarca(Jugador);
  // The mask is ANDed from (128, 32) of Pic_BmpVario, clearing the sign's pixels on the table. The
  // image from (128, 0) is then XORed into that hole, so the cloth around the sign stays visible.
  platform::bitBlt(m.surface(), OrigenX, OrigenY, 32, 32, m.Pic_BmpVario, 128, 32, platform::RasterOp::SrcAnd);
  platform::bitBlt(m.surface(), OrigenX, OrigenY, 32, 32, m.Pic_BmpVario, 128, 0, platform::RasterOp::SrcInvert);
  m.refresh();
}

}  // namespace

void ConectaHooksMesa() {
  EngineHooks& h = Hooks;
  h.SenalaPase = SenalaPase;
  h.ProcesaEventos = [] { platform::waitForEvents(); };
  h.ProcesaEventosPendientes = platform::doEvents;
  h.ReproduceSonido = ReproduceSonido;
  h.Espera = Espera;
  // The one message box, for the engine and the records alike.
  h.MuestraMensaje = [](const QString& t, const QString& m, vb::Integer l, vb::Integer b, vb::Integer a) {
    MuestraMensaje(t, m, l, b, a);
  };
  h.BorraDibujoMesa = [] { Mesa().surface().clear(); };
  h.RefrescaVentanaMesa = [] { Mesa().refresh(); };
  h.MuestraControlMesa = [](ControlMesa c, vb::Boolean v) {
    // Any nonzero vb::Boolean shows the control, not only vb::True.
    if (QWidget* w = ControlDe(c)) w->setVisible(v != 0);
  };
  h.PunteroMesa = [](vb::Integer id) { Mesa().setPointer(id); };
  h.OcultaBotonContinuar = OcultaBotonContinuar;
  h.DibujaTanteo = DibujaTanteo;
  h.CalculaDisposicionManos = CalculaDisposicionManos;
  h.DibujaFichasReparto = DibujaFichasReparto;
  h.DibujaMano = DibujaMano;
  h.DibujaRotulosJugadores = DibujaRotulosJugadores;
  h.DibujaMonton = DibujaMonton;
  h.MuestraAviso = MuestraAviso;
  h.PreguntaJugadorSalida = PreguntaJugadorSalida;
  h.AnalizaSituacion = AnalizaSituacion;
  h.CodificaDatosMano = [] { CodificaDatosMano(); };
  h.CargaDatosManoRed = [] { CargaDatosManoRed(); };
  h.HallaPuesto = HallaPuesto;

  // The analysis box shows the text once the analysis has written it.
  h.AnalizaJugada = AnalizaJugadaMesa;
  h.ParpadeaMano = ParpadeaMano;
  h.AnimaRobo = [] {
    // SinAnimaciones decides between the animated draw and an immediate redraw of the pile and of
    // the hand of the player of play NumeroJugada.
    if (!SinAnimaciones) {
      AnimaRobo();
      return;
    }
    // The tile drawn goes to its hand at once.
    DibujaMonton(vb::False);
    DibujaMano(Jugadas(NumeroJugada).Jugador);
  };
  h.SenalaJugada = SenalaJugada;
  h.MuestraJugada = MuestraJugada;
  h.EsperaEleccionExtremo = EsperaEleccionExtremo;
  h.DibujaBotonContinuar = DibujaBotonContinuar;
  h.PunteroBotonContinuar = [](vb::Integer id) { Mesa().Pic_BotContinuar.setPointer(id); };
  h.DibujaTurno = DibujaTurno;
  h.RefrescaMesa = RefrescaMesa;
  h.DibujaGrabadora = DibujaGrabadora;
  h.ActivaGrabadora = ActivaGrabadora;
  h.DibujaDatosPartida = DibujaDatosPartida;
  h.DibujaMarcaVictoria = DibujaMarcaVictoria;
  h.GrabaPartida = [](const QString& c, vb::Boolean soloCabecera) {
    // A nonzero soloCabecera saves only the header. Otherwise the one-argument form is called, so
    // GrabaPartida's own default for the second argument applies.
    if (soloCabecera) {
      GrabaPartida(c, vb::True);
    } else {
      GrabaPartida(c);
    }
  };
  h.BorraPartida = BorraPartida;
  h.CierraPartida = CierraPartida;
  h.TrabajoRedDeLaPartida = TrabajoRedDeLaPartida;
  h.TrabajoRedEnLaJugada = TrabajoRedEnLaJugada;
  // Any value other than vb::False counts as saving with the hand.
  h.GuardaPartidaEnCurso = [](vb::Boolean conMano) { GuardaPartidaEnCurso(conMano != vb::False); };
  h.GuardaPartidaModificada = GuardaPartidaModificada;
  h.HallaCodigoPartida = [] { return HallaCodigoPartida(); };
  h.FicheroDeOtraPartida = FicheroDeOtraPartida;
  h.TomaCodigoPropio = TomaCodigoPropio;
  h.FormateaFecha = FormateaFecha;
  h.CentraTitulo = CentraTitulo;
  // The bar shows the hint frame after an analysis.
  HooksJugador.DibujaIndicadorPensada = DibujaIndicadorPensada;
  HooksJugador.MuestraBotoneraTutor = [](bool visible) { Mesa().Pic_BotoneraTutor.setVisible(visible); };
  // The tutor's prose: its gate, its dispatcher and the text it writes.
  HooksJugador.PuedeAconsejar = PuedeAconsejar;
  HooksJugador.RedactaAnalisis = RedactaAnalisis;
  HooksJugador.EscribeAntecedentes = EscribeAntecedentes;
  HooksJugador.AnadeTextoAna = [](const QString& t) { AnadeTextoAna(t); };
  HooksAnalisis.ValorSeccionAnalisis = [](int i) { return Mesa().Chk_AnaActivar(i).value(); };
  HooksAnalisis.PuedeResponderJugador = PuedeResponderJugador;
  // Network play: the sockets, the broadcast, the header and the chat.
  h.EnviaATodos = EnviaATodos;
  h.EnviaWSCliente = EnviaWSCliente;
  h.EnvioAbiertoAlAdministrador = EnvioAbiertoAlAdministrador;
  h.EnviaWSServidor = [](vb::Integer p, const QString& m) {
    // Only seats 1 to 3 have a server socket. Any other seat is dropped silently, with no error
    // raised.
    if (p >= 1 && p <= 3) WSServidor(p).sendData(m);
  };
  h.EnviaDatosGeneralesRed = AnunciaDatosGeneralesRed;
  h.RechazaMensajeRed = RechazaMensajeRed;
  h.AtiendeColaRed = AtiendeColaRed;
  h.TomaCabeceraNuevaPartida = TomaCabeceraNuevaPartida;
  h.PartidaDeRedEnJuego = PartidaDeRedEnJuego;
  h.SalidaDeRedEnEspera = SalidaDeRedEnEspera;
  // The set-up of network play, its end, and the sockets' close, error and request events.
  ConectaHooksRed();
  // F1 on a window or control with a help topic: the help, owned by the table window.
  platform::onHelpKey = [](QWidget* ventana, int Tema) { AbreAyuda(FormMesa ? FormMesa : ventana, Tema); };
  // The analysis window: whether it shows.
  h.DecideVentanaAnalisis = DecideVentanaAnalisis;
}
