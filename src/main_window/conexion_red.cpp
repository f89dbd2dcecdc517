#include "conexion_red.h"

#include <QDateTime>

#include <array>
#include <cmath>
#include <initializer_list>

#include "avisos.h"
#include "boton_continuar.h"
#include "botonera.h"
#include "botonera_state.h"
#include "clock.h"
#include "codes.h"
#include "cola_red.h"
#include "controles.h"
#include "cursores.h"
#include "data_files.h"
#include "espera.h"
#include "fin_mano.h"
#include "events.h"
#include "files_state.h"
#include "game_state.h"
#include "handler_wait.h"
#include "hooks.h"
#include "identidad_red.h"
#include "kit_state.h"
#include "layout_state.h"
#include "marcos.h"
#include "match_files.h"
#include "mensajes.h"
#include "mesa.h"
#include "network_records.h"
#include "opciones.h"
#include "panel_datos.h"
#include "partida.h"
#include "records_state.h"
#include "red.h"
#include "red_state.h"
#include "reparto_state.h"
#include "settings.h"
#include "settings_file.h"

namespace {

constexpr vb::Integer kAyudaRed = 5100;
constexpr vb::Integer kSelectorPuesto = 36;
constexpr vb::Integer kRemoto = 3;
constexpr vb::Integer kCursorMano = 21;
constexpr platform::Color kGrisPanel = 0xC0C0C0;
// The seat selector of the prompt, wide enough for a seat and a player's name.
constexpr int kAnchoSelector = 178;
constexpr int kAltoSelector = 38;
// A refused or unreachable Administrador is tried again at this pace.
constexpr qint64 kPausaReintentoMs = 1000;

const QString kCodigoRed = QStringLiteral("888888888888");
const QString kSalto = QStringLiteral("\r\n");

// What a lost connection asks for when it comes during the set-up: done once
// the set-up has returned, so that nothing runs nested inside its waits.
enum class Pendiente { Nada, RestauraPartida, NuevaPartidaLocal, AbrePersonal };

bool enConexion = false;
// "Jugador desconectado" boxes up (WSServidor_Close): until each is answered
// no request for a seat is taken.
int cajasDePerdida = 0;
// The set-up runs and no match of it has begun yet: none is agreed on, nor
// taken up from the work file.
bool antesDeLaPartida = false;
Pendiente pendiente = Pendiente::Nada;
// The set-up began with a network match in play in memory (asked for from
// the personalisation dialog during it): that match is no local one, and a
// loss during the set-up leaves it lost as one lost while it was played.
bool redEnMemoria = false;
// The seat rotation this computer had when its set-up as a Cliente began:
// the seat it is given belongs to the network match, and a set-up cut before
// its start signal gives it back, so that it is never saved as a local match's.
// What it gives back is the rotation of the match in memory: 0 for one begun
// here (IniciaPartida), a loaded file's as its header keeps it, or the seat
// of a network match left here by a loss.
vb::Integer giroLocal = 0;
// The Administrador's set-up began to end the network match in play for a
// new one, as its user accepted: that match's code. Its work copy and the
// Clientes' copies of it are no unfinished match this set-up offers or asks about.
QString codigoDejado;
// The code under which the Administrador's set-up has announced its new
// match to the Clientes; empty while it has sent them no header.
QString codigoAnunciado;
// The four agreed to take up the match of the work file: it runs once the
// set-up has ended, as any other match, not inside the set-up's waits.
bool reanudar = false;
// The listening socket could not take its port: another program holds it.
bool puertoOcupado = false;
// When the Cliente's last attempt to connect was made (ms since the epoch).
qint64 ultimoIntento = 0;
// This computer's work file is there and its reader refuses it (cut short,
// its header or the hand it stands at): taking it up would deal that hand
// again here while the others play it on, so it is a copy that differs.
bool copiaRechazada = false;
// What the running set-up is for: the role, and a Cliente's Administrador
// and port; an Administrador's seats in play. A set-up asked for with any of
// them changed (the personalisation dialog, opened from its wait) is another.
// Who plays a seat in play is not: the running set-up takes that in as it
// waits (TomaPuestos), keeping the Clientes that still have their seats.
struct DatosConexion {
  vb::Integer modo = 0;
  QString direccion;
  vb::Integer puerto = 0;
  std::array<vb::Integer, 4> estados{};
  bool operator==(const DatosConexion&) const = default;
};
DatosConexion DatosActuales() {
  DatosConexion d;
  d.modo = ModoDeJuegoEnRed;
  if (d.modo == 2) {
    // As the personalisation dialog tells a change: the address as typed.
    d.direccion = IPAdministrador.trimmed();
    d.puerto = MiPuerto;
  } else {
    for (vb::Integer p = 1; p <= 4; ++p) d.estados[static_cast<std::size_t>(p - 1)] = EstadoDelJugador(p);
  }
  return d;
}
DatosConexion datosConexion;
// Another set-up was asked for from inside this one's wait: this one ends,
// as its panel's cancel ends it, and that one begins once it has returned,
// followed by the new match it was asked with (ComenzarNuevaPartida then).
bool otraConexion = false;
vb::Boolean comenzarTrasOtra = vb::False;

// The running set-up goes on waiting: network play on, and no other asked for.
bool SigueLaConexion() { return JugarEnRed && !otraConexion; }

void CierraSocketsYEsperas();

// The message box, through the engine's hook as every box of a match, so that
// a box shown inside a wait of the match loop is the same box.
void Caja(const QString& Titulo, const QString& Texto, vb::Integer Lineas, vb::Integer Botones, vb::Integer Ayuda) {
  vb::step([&] { platform::fire(Hooks.MuestraMensaje, Titulo, Texto, Lineas, Botones, Ayuda); });
}

void Muestra(platform::Control& c, bool v) {
  vb::step([&] { c.setVisible(v); });
}

// One pass of a wait: the events, sleeping until one comes. A wait that shows
// the time waited is also woken for its next second by MuestraAviso.
void Pasa() { platform::waitForEvents(); }

void PreparaEspera() {
  SegundosEspera = -1;
  InicioEspera = platform::secondsSinceMidnight();
}

// The clocks of the set-up stand still while a box is up: the time waited
// that its panel shows and the pace of the Cliente's attempts leave out the
// Segundos the box was up.
void DescuentaCaja(double Segundos) {
  if (Segundos <= 0) return;
  InicioEspera = static_cast<float>(std::fmod(InicioEspera + Segundos, 86400.0));
  SegundosEspera = -1;  // the time shown may go back: drawn again at once
  ultimoIntento += static_cast<qint64>(Segundos * 1000.0);
}

// The boxes the set-up has shown: one shown while another is up takes its
// place, and the one it replaced was never answered.
int cajasMostradas = 0;

// Every box shown while the set-up runs, whoever shows it, passes here.
class CajasDeLaConexion {
 public:
  CajasDeLaConexion() : caja_(Hooks.MuestraMensaje) {
    Hooks.MuestraMensaje = [caja = caja_](const QString& Titulo, const QString& Texto, vb::Integer Lineas,
                                          vb::Integer Botones, vb::Integer Ayuda) {
      ++cajasMostradas;
      const float antes = platform::secondsSinceMidnight();
      platform::fire(caja, Titulo, Texto, Lineas, Botones, Ayuda);
      double arriba = platform::secondsSinceMidnight() - antes;
      if (arriba < 0) arriba += 86400.0;  // past midnight
      DescuentaCaja(arriba);
    };
  }
  ~CajasDeLaConexion() { Hooks.MuestraMensaje = caja_; }
  CajasDeLaConexion(const CajasDeLaConexion&) = delete;
  CajasDeLaConexion& operator=(const CajasDeLaConexion&) = delete;

 private:
  decltype(Hooks.MuestraMensaje) caja_;
};

// How many of the requests of a lost connection have been carried out (Pide).
int pedidosHechos = 0;

void OfreceVolverALocal(bool EnRed);

// The personalisation dialog the user could connect again from after a lost
// connection has closed. Unless the user joined again there (or a set-up run
// from it asked for something itself: pedidosHechos has passed Hechos), what
// a cancelled set-up offers follows: the situation from before network play
// or a new local match. The match the loss left in memory is never played on
// as this computer's.
void OfreceSiNoSeUne(int Hechos) {
  if (JugarEnRed || pedidosHechos != Hechos) return;
  // The dialog's exit may have shown the lost match's analysis window again.
  Muestra(Mesa().Pic_Analisis, false);
  OfreceVolverALocal(PartidaRedPerdida != vb::False);
}

// The personalisation dialog, as its button opens it, after "Aceptar" for a
// lost connection.
void AbrePersonalizacion() {
  const int hechos = pedidosHechos;
  Pic_Boton_MouseDown(2, 0, 0, 0, 0);
  OfreceSiNoSeUne(hechos);
}

// The connection was lost while the personalisation dialog was open: that
// dialog is the one the user connects again from, and once its press is done
// (TrasPersonal) the way back is offered as after the one opened for the loss.
bool conPersonalAbierto = false;
int hechosAlPerder = 0;

// What a lost connection changed is no change of the user's in a
// personalisation dialog open meanwhile.
void AvisaPersonal() { vb::step([] { platform::fire(HooksBotonera.PerdidaEnPersonal); }); }

// A lost connection ends network play with a match of it in memory (the
// set-up has returned, has taken the match up from the work file, or began
// with one in play): that match is abandoned here, not taken as local.
// The match in memory is a network one: not a match a set-up runs over
// before its own match is agreed on, nor one that has ended.
bool PartidaDeRedEnMemoria() { return PartidaEnCurso && (!antesDeLaPartida || redEnMemoria); }

void DejaPartidaDeRed() {
  // A match that ended here first is lost to nothing.
  if (PartidaDeRedEnMemoria()) PartidaRedPerdida = vb::True;
}

}  // namespace

// A network match is in play in memory: begun or taken up with the other
// computers, still connected, and not left by a loss.
bool PartidaDeRedEnJuego() {
  if (!PartidaDeRedEnMemoria() || PartidaRedPerdida) return false;
  if (ConexionAceptada) return true;
  for (vb::Integer k = 1; k <= 3; ++k)
    if (PuestoConConexion(k)) return true;
  return false;
}

namespace {

// "Aceptar" after a lost connection: the personalisation dialog, where the
// user connects again. The network match is abandoned first, whatever wait
// of it was under way (the lead, its choice, a box), so that nothing of it is
// played on here; during the set-up the dialog waits for the set-up's end.
void ConectaNuevamente() {
  // A dialog open now serves (a set-up below it ends only once it has
  // closed). The lost match's loop, below it too, is replaced by whatever
  // its press then asks for: a set-up's match, or the offer's answer.
  if (PersonalAbierto) {
    if (!conPersonalAbierto) hechosAlPerder = pedidosHechos;
    conPersonalAbierto = true;
    return;
  }
  if (enConexion) {
    pendiente = Pendiente::AbrePersonal;
    return;
  }
  EjecutaPartida(AbrePersonalizacion);
}

// Carries out (or, during the set-up, leaves for its end) what a lost connection asked for.
void Pide(Pendiente p) {
  if (enConexion) {
    pendiente = p;
    return;
  }
  if (p != Pendiente::Nada) ++pedidosHechos;
  switch (p) {
    case Pendiente::RestauraPartida:
      RestauraSituacionAnterior();
      break;
    case Pendiente::NuevaPartidaLocal:
      EjecutaPartida(IniciaPartida);
      break;
    case Pendiente::AbrePersonal:
      AbrePersonalizacion();
      break;
    case Pendiente::Nada:
      break;
  }
}

// Network play is over on this computer, or (EnRed false) it never began:
// the user takes up the match from before it, or starts a new local one.
// Escape takes up the match from before.
void OfreceVolverALocal(bool EnRed = true) {
  Caja(QStringLiteral("Restaurar situación anterior"),
       EnRed ? QStringLiteral("Ha terminado  de  jugar  en  red.  Si  desea restaurar  la  situación  que había "
                              "antes de entrar en red, pulse el botón Aceptar. Pulse el botón  Cancelar  para "
                              "iniciar  una  nueva partida con los valores actuales.")
             : QStringLiteral("Jugará en modo local. Si desea restaurar la situación que había antes de intentar "
                              "el juego en red, pulse el botón Aceptar. Pulse el botón Cancelar para iniciar una "
                              "nueva partida con los valores actuales."),
       5, kBotonesAceptarConserva, kAyudaRed);
  Pide(RespuestaMensaje ? Pendiente::RestauraPartida : Pendiente::NuevaPartidaLocal);
}

// Listens on the Administrador's port. When another program holds it the
// user is told so and may free it and try again, or play locally; false
// when nothing listens.
bool Escucha() {
  platform::Socket& escucha = WSServidor(0);
  for (;;) {
    escucha.close();
    escucha.LocalPort = PuertoAdministrador;
    puertoOcupado = false;
    escucha.listen();
    if (escucha.state() == platform::Socket::Listening) return true;
    // Any other failure was reported by the error handler.
    if (!puertoOcupado || !JugarEnRed) break;
    Caja(QStringLiteral("Juego en red"),
         QStringLiteral("No se puede recibir a los jugadores en red: el puerto ") +
             QString::number(PuertoAdministrador) +
             QStringLiteral(" de este ordenador, por el que se conectan, lo está usando otro programa, quizá otra "
                            "copia de este juego. Cierre ese programa y pulse el botón Aceptar para intentarlo de "
                            "nuevo. Si pulsa el botón Cancelar jugará en modo local."),
         6, kBotonesAceptarCancelar, kAyudaRed);
    if (!RespuestaMensaje || !JugarEnRed) {
      CierraConexiones();
      OfreceVolverALocal(false);  // nobody was ever received
      return false;
    }
  }
  CierraConexiones();
  return false;
}

// The counts of the set-up: the seats whose Cliente is in. A seat whose
// connection has ended is neither offered again (PuestoLibre) nor counted
// till its loss is acted on, which a set-up's wait lets it be.
void RecuentaPuestos() {
  PuestosConectados = 0;
  vb::Integer respuestas = 0;
  for (vb::Integer k = 1; k <= 3; ++k) {
    if (!ClienteDentro(k)) continue;
    ++PuestosConectados;
    if (IdentidadRecibidaRed(k)) ++respuestas;
  }
  RespuestasRed = respuestas;
}

// Seat p (1..3) is in play and played from another computer.
bool EsRemoto(vb::Integer p) { return EstadoDelJugador(p) == 1 && ControlDelJuego(p) == kRemoto; }

void RecuentaRemotos() {
  PuestosRemotos = 0;
  for (vb::Integer p = 1; p <= 3; ++p)
    if (EsRemoto(p)) ++PuestosRemotos;
}

// Who plays each seat as it stands now, which the personalisation dialog may
// have changed over the set-up's wait: a seat no longer played from another
// computer keeps no connection (closed as the dialog closes it, without a
// question; its Cliente is told it was cut), and the counts follow.
void TomaPuestos() {
  for (vb::Integer p = 1; p <= 3; ++p) {
    if (!PuestoConConexion(p) || ControlDelJuego(p) == kRemoto) continue;
    DesconectaPuesto(p);
  }
  RecuentaRemotos();
  RecuentaPuestos();
}

// Every remote seat in play has its Cliente connected and identified: the
// Administrador's set-up waits for nothing more (as TomaPuestos left them).
bool RemotosDentro() {
  bool alguno = false;
  for (vb::Integer p = 1; p <= 3; ++p) {
    if (!EsRemoto(p)) continue;
    alguno = true;
    if (!ClienteDentro(p) || !IdentidadRecibidaRed(p)) return false;
  }
  return alguno;
}

void EnlazaServidor(vb::Integer k) {
  platform::Socket& s = WSServidor(k);
  if (k == 0) {
    s.onConnectionRequest = [](int id) { WSServidor_ConnectionRequest(0, id); };
  } else {
    s.onClose = [k] { WSServidor_Close(k); };
  }
  s.onError = [k](int n, const QString& d) { WSServidor_Error(k, n, d); };
}

void EnlazaCliente() {
  platform::Socket& s = WSCliente();
  s.onClose = [] { WSCliente_Close(); };
  s.onError = [](int n, const QString& d) { WSCliente_Error(n, d); };
}

// The first message of code Codigo in ColaRed: its one digit, cut off the
// queue; -1 when there is none. The Administrador sends nothing else before
// it, so whatever comes first is dropped rather than left to hold it up, as
// a Cliente's wait drops what it does not expect.
int TomaDigito(const QString& Codigo) {
  const MensajeCola* m = FrenteRed();
  for (; m && m->Codigo != Codigo; m = FrenteRed())
    if (!DescartaFrenteInesperado(false)) return -1;
  if (!m) return -1;
  const QString datos = m->Datos;
  ColaRed.QuitaFrente();
  if (datos.size() != 1 || datos.at(0) < QLatin1Char('0') || datos.at(0) > QLatin1Char('9')) return -1;
  return datos.at(0).unicode() - u'0';
}

// Every computer takes up its own copy of the work file; the match is played
// once the set-up has ended.
void Reanuda() {
  const QString ip = IPAdministrador;
  // Who plays each seat is the set-up's: the copies compared alike by their
  // play, but this computer's header may name a seat as it was played here
  // after its Cliente went, or as it was handed to the computer.
  std::array<vb::Integer, 5> control{};
  for (vb::Integer p = 1; p <= 4; ++p) control[static_cast<std::size_t>(p)] = ControlDelJuego(p);
  vb::step([] { AbrePartida(kCodigoRed); });
  IPAdministrador = ip;
  if (ModoDeJuegoEnRed == 1)
    for (vb::Integer p = 1; p <= 4; ++p) ControlDelJuego(p) = control[static_cast<std::size_t>(p)];
  // The network match is in memory from here: a loss from now on (its code's
  // box below included) leaves it as a lost network match, never a local one.
  antesDeLaPartida = false;
  // The identities matched: a Cliente goes on under the code it keeps the
  // match under, and a later header of it must not give the match a fresh one.
  if (ModoDeJuegoEnRed == 2) {
    vb::step(CodigoAlReanudar);
    // The identities compare plays only: what the match changed on the
    // Administrador while this computer was away (a rule, the target, a
    // name, who plays a seat, the pauses) came with the header sent before
    // its start signal, and is this copy's before anything is played.
    if (SigueLaConexion()) AplicaCabeceraRecibidaRed();
  }
  // The match is held in its work file from here. The copy kept of it while
  // it was played on here with no Cliente (its own file, which the settings
  // and the way back from network play name) falls behind as it goes on:
  // neither a start nor the way back takes that copy up for it any more.
  vb::step([] { OlvidaPartidaEnAjustes(CodigoPartida); });
  if (CodigoRestauracion == CodigoPartida) CodigoRestauracion = CodigoSinPartida;
  ComenzarNuevaPartida = vb::False;
  reanudar = true;
  // Told once the match is taken up here: a loss let in while this goes out is a loss of that match.
  if (ModoDeJuegoEnRed == 1) {
    const unsigned partida = PartidaEnMemoria();
    // The match as this computer takes it up goes before the start signal,
    // as a new match's header does: a Cliente's copy kept from before a
    // change made here is played under the same rules, names and seats.
    EnviaDatosGeneralesRed();
    EnviaATodos(QStringLiteral("VRT35022"));
    // Another entry asked for in the sends' events is later and stands.
    if (PartidaSustituida(partida)) reanudar = false;
  }
}

// The user's click on the progress panel ends the wait once they confirm it.
void CancelaEspera(int, int, int, int) {
  static bool preguntando = false;
  if (!enConexion || !EsperaConexiones || preguntando) return;
  preguntando = true;
  Caja(QStringLiteral("Juego en red"),
       ModoDeJuegoEnRed == 1 ? QStringLiteral("¿Desea cancelar la conexión con los jugadores en red?")
                             : QStringLiteral("¿Desea cancelar la conexión con el Administrador de la partida?"),
       2, kBotonesAceptarCancelar, kAyudaRed);
  preguntando = false;
  // The set-up may have ended or finished while the question showed.
  if (!RespuestaMensaje || !enConexion || !EsperaConexiones) return;
  CierraConexiones();
  // No network match has begun, and the table shows none: as when the port
  // cannot be had, the user takes up the situation from before or a new local match.
  OfreceVolverALocal(false);
}

void Prepara() {
  VentanaMesa& mesa = Mesa();
  // The progress panel of the set-up offers to cancel it when clicked.
  for (platform::Control* c : std::initializer_list<platform::Control*>{&mesa.Pic_Info, &mesa.Tex_Titulo, &mesa.Tex_Mensaje}) {
    c->onMouseDown = CancelaEspera;
    c->setToolTip(QStringLiteral(" Pulse aquí para cancelar la conexión "));
  }
  vb::step([&] { mesa.surface().clear(); });
  Muestra(mesa.Pic_TexTurno, false);
  Muestra(mesa.Pic_Grabadora, false);
  Muestra(mesa.Pic_BotoneraTutor, false);
  // Nor is a deal by hand under way on a table the set-up has taken.
  Muestra(mesa.Pic_Pulsador(74), false);
  vb::step([] { OcultaBotonContinuar(); });
  EsperaConexiones = vb::True;
  ColaRed.clear();
  ManoRecibida.clear();
  PreparaEspera();
  IdentidadPartida = LeeIdentidadPartida();
  if (!codigoDejado.isEmpty() && IdentidadPartida.left(12) == codigoDejado)
    IdentidadPartida = QString(18, QLatin1Char('9'));
  // A work file that is there and that its reader refuses is never no match,
  // whatever identity it gives (none, when it is cut short or its counts are
  // no digits): it is kept aside as a local open keeps it, and differs.
  copiaRechazada =
      registros::ExisteEnDatos(kCodigoRed + QStringLiteral(".ddt")) && !PartidaSeLeeEntera(kCodigoRed, true);
  // A Cliente's refused copy is no match to take up: the Administrador names it as one that differs.
  if (copiaRechazada && ModoDeJuegoEnRed == 2) IdentidadPartida = QString(18, QLatin1Char('9'));
  PartidaRedRecuperable = IdentidadDePartida(IdentidadPartida) && !copiaRechazada ? vb::True : vb::False;
}

// Why the copy of the unfinished match on the computer that plays seat
// Puesto now (its seat rotation: a Cliente's seat, 0 for the Administrador),
// its identity Identidad, cannot be taken up with this one.
QString MotivoCopiaDistinta(vb::Integer Puesto, const QString& Identidad) {
  if (!IdentidadDePartida(Identidad)) return QStringLiteral("no tiene guardada ninguna partida en red.");
  if (Identidad.left(12) != IdentidadPartida.left(12)) return QStringLiteral("tiene guardada otra partida en red.");
  const int avance = AvanceDeIdentidad(Identidad, IdentidadPartida);
  if (avance < 0) return QStringLiteral("la tiene guardada en una jugada anterior.");
  if (avance > 0) return QStringLiteral("la tiene guardada en una jugada posterior.");
  if (Identidad.at(17) != QChar(u'0' + Puesto)) return QStringLiteral("la jugó desde otro lugar de la mesa.");
  return {};
}

// One line for each connected computer whose copy of this computer's
// unfinished match differs from it, and one for this computer when its own
// copy was refused, was kept from a Cliente's seat (its rotation is not the
// Administrador's 0), or it has none while a Cliente has one; empty when no
// computer has such a match (nor a refused copy) or every copy is the same.
// A Cliente lost during the set-up has no say.
QString CopiasDistintas() {
  const bool propia = IdentidadDePartida(IdentidadPartida);
  // With no copy here, a Cliente's copy of an unfinished match would be
  // written over by the new match unasked: this computer's line names it.
  bool enCliente = false;
  for (vb::Integer s = 1; s <= 3 && !propia; ++s)
    enCliente = enCliente || (ClienteDentro(s) && IdentidadRecibidaRed(s) &&
                              IdentidadDePartida(IdentidadRedRecibida(s)) &&
                              (codigoDejado.isEmpty() || IdentidadRedRecibida(s).left(12) != codigoDejado));
  if (!propia && !copiaRechazada && !enCliente) return {};
  const auto linea = [](vb::Integer Puesto, const QString& Direccion, const QString& Motivo) {
    return QStringLiteral("El ordenador del jugador ") + NombresJugadores(Puesto).trimmed() + QStringLiteral(" (") +
           Direccion + QStringLiteral(") ") + Motivo + kSalto;
  };
  // This computer's own copy refused by its reader, or none: the others' are
  // measured against its identity, if it gives one, but it holds no match
  // that could be taken up.
  QString lineas;
  if (copiaRechazada || !propia) {
    lineas = linea(4, platform::Socket::localIP(), MotivoCopiaDistinta(4, QString()));
  } else if (const QString motivo = MotivoCopiaDistinta(0, IdentidadPartida); !motivo.isEmpty()) {
    // This computer played that match as a Cliente: taken up here, its seats
    // would not be the others' (the rotation is 0 on the Administrador).
    lineas = linea(4, platform::Socket::localIP(), motivo);
  }
  // With no identity of its own there is nothing to measure them against: its line says it all.
  if (!propia) return lineas;
  for (vb::Integer s = 1; s <= 3; ++s) {
    if (!ClienteDentro(s) || !IdentidadRecibidaRed(s)) continue;
    const QString motivo = MotivoCopiaDistinta(s, IdentidadRedRecibida(s));
    if (!motivo.isEmpty()) lineas += linea(s, WSServidor(s).remoteHostIP(), motivo);
  }
  return lineas;
}

enum class Decision { Nueva, Local, SinRespuesta };

// "Aceptar" to the copies that differ: the unfinished match is lost, as the
// box says. The new match is saved over its work copy, which keeps its code
// from being taken by the new one till then; nothing else here names it for
// later: the settings a start takes up stop naming it, and where this
// computer played it on after its last Cliente went (it is the match in
// memory, its work copy moving with it), the file it was kept in goes, so
// that neither the history nor the way back from network play offers it.
void PierdeLaInacabada() {
  if (!IdentidadDePartida(IdentidadPartida)) return;
  const QString codigo = IdentidadPartida.left(12);
  bool enMemoria = false;
  vb::step([&] { enMemoria = CodigoPartida == codigo && TrabajoRedDeLaPartida(); });
  if (enMemoria) vb::step([&] { BorraPartida(codigo); });
  vb::step([&] { OlvidaPartidaEnAjustes(codigo); });
}

// The unfinished match cannot be taken up: the user says whether a new
// network match takes its place (Nueva). Otherwise network play ends here and
// the work file is left as it is (Local). SinRespuesta: a box shown meanwhile
// (a Cliente lost) took this one's place before its user answered it.
Decision NuevaPartidaSobreLaInacabada(const QString& Distintas) {
  const int antes = cajasMostradas;
  // A Cliente lost while it is up changes what it names: its loss takes its
  // place, and the copies are looked at again.
  {
    const CajaQueCede cede;
    Caja(QStringLiteral("Juego en red"),
         QStringLiteral("No se puede continuar la última partida en red que no finalizó, porque no está guardada "
                        "igual en todos los ordenadores:") +
             kSalto + Distintas +
             QStringLiteral("Pulse el botón Aceptar para comenzar una nueva partida en red; la partida inacabada se "
                            "perderá. Si pulsa el botón Cancelar jugará en modo local y se conservará la partida "
                            "inacabada."),
         vb::fit16(Distintas.count(kSalto) + 6), kBotonesAceptarCancelar, kAyudaRed);
  }
  if (!JugarEnRed) return Decision::Local;
  if (cajasMostradas != antes + 1) return Decision::SinRespuesta;
  if (RespuestaMensaje) {
    PierdeLaInacabada();
    return Decision::Nueva;
  }
  CierraConexiones();
  OfreceVolverALocal(false);  // no network match was played
  return Decision::Local;
}

// A set-up serves one role: the sockets of the other are closed before it
// begins, so that their peers are told as of a computer that left, and
// nothing of them reaches this set-up.
void CierraElOtroPapel() {
  if (ModoDeJuegoEnRed == 1) {
    vb::step([] { WSCliente().close(); });
    NuevaConexionRed(0);
    ConexionAceptada = vb::False;
    return;
  }
  for (vb::Integer k = 0; k <= 3; ++k) {
    vb::step([k] { WSServidor(k).close(); });
    NuevaConexionRed(k);
  }
  PuestosConectados = 0;
}

void ConectaAdministrador() {
  for (vb::Integer k = 1; k <= 3; ++k) {
    WSServidor(k).close();
    NuevaConexionRed(k);
    EnlazaServidor(k);
  }
  RespuestasRed = 0;
  PuestosConectados = 0;
  codigoAnunciado.clear();
  RecuentaRemotos();
  EnlazaServidor(0);
  if (!Escucha()) return;
  // Until the copies of the unfinished match agree or the user has answered
  // for them: a Cliente lost meanwhile has no say in them.
  for (;;) {
    // Asked again at every pass: whatever changed in its events (a seat
    // given at the prompt, a Cliente lost, who plays a seat) is taken in.
    for (;;) {
      TomaPuestos();
      if (!SigueLaConexion() || RemotosDentro()) break;
      EsperaConexiones = vb::True;
      MuestraConexionRed();
      Pasa();
    }
    EsperaConexiones = vb::False;
    if (otraConexion) return;
    Espera(2000);
    TomaPuestos();
    if (!JugarEnRed || !RemotosDentro()) {
      JugarEnRed = vb::False;
      Muestra(Mesa().Pic_Info, false);
      return;
    }
    Muestra(Mesa().Pic_Info, false);
    Muestra(Mesa().Pic_Boton(10), true);
    const QString distintas = CopiasDistintas();
    PartidaRedRecuperable = IdentidadDePartida(IdentidadPartida) && distintas.isEmpty() ? vb::True : vb::False;
    if (distintas.isEmpty()) break;
    const Decision d = NuevaPartidaSobreLaInacabada(distintas);
    if (d == Decision::Local) return;
    if (d == Decision::Nueva) break;
  }
  if (PartidaRedRecuperable) {
    Caja(QStringLiteral("Continuar partida anterior"),
                   QStringLiteral("Si lo desea, puede restaurar la situación de la última partida en red  que  no  "
                                  "finalizó. Pulse  el  botón  Aceptar  para que continúe la  partida inacabada.  Si  "
                                  "pulsa  el  botón Cancelar comenzará una nueva partida en red."),
                   5, kBotonesAceptarConserva, kAyudaRed);
    if (RespuestaMensaje && JugarEnRed) {
      Reanuda();
      return;
    }
  }
  if (!JugarEnRed) return;
  // The header announces the new match under a code of its own: the Clientes
  // take no header whose code is not a date (none, while no match is kept).
  const unsigned partida = PartidaEnMemoria();
  vb::step([] { codigoAnunciado = HallaCodigoPartida(); });
  EnviaDatosGeneralesBajoCodigo(codigoAnunciado);
  EnviaATodos(QStringLiteral("VRT35021"));
  // The sends handle events: a press among them clears the bar's flags, and
  // what one asked for there (another set-up, the restore) is later and stands.
  if (SigueLaConexion() && !PartidaSustituida(partida)) ComenzarNuevaPartida = vb::True;
}

void ConectaCliente() {
  ConexionAceptada = vb::False;
  giroLocal = GiroPuestos;
  platform::Socket& s = WSCliente();
  EnlazaCliente();
  s.close();
  s.RemoteHost = DireccionDecimal(IPAdministrador);
  s.RemotePort = PuertoAdministrador;
  s.LocalPort = PuertoBaseCliente > 0 ? PuertoBaseCliente + MiPuerto : 0;
  if (s.RemoteHost.isEmpty()) {
    // The dialog refuses such an address; a settings file written by hand
    // may still hold one. Nobody was reached: the user is told why, and
    // chooses between the situation from before and a new local match.
    CierraConexiones();
    const AvisoDireccion a = AvisoDireccionIlegible();
    Caja(a.titulo, a.texto, vb::fit16(a.lineas), kBotonesSalir, vb::fit16(a.ayuda));
    OfreceVolverALocal(false);
    return;
  }
  NuevaConexionRed(0);
  s.connectToHost();
  ultimoIntento = QDateTime::currentMSecsSinceEpoch();
  while (SigueLaConexion() && s.state() != platform::Socket::Connected) {
    if (s.state() == platform::Socket::Error || s.state() == platform::Socket::Closed) {
      const qint64 falta = ultimoIntento + kPausaReintentoMs - QDateTime::currentMSecsSinceEpoch();
      if (falta <= 0) {
        s.close();
        NuevaConexionRed(0);
        s.connectToHost();
        ultimoIntento = QDateTime::currentMSecsSinceEpoch();
      } else {
        platform::wakeWaitWithin(static_cast<int>(falta));
      }
    }
    MuestraConexionRed();
    Pasa();
  }
  if (!SigueLaConexion()) return;
  Espera(700);
  Muestra(Mesa().Pic_Info, false);
  // Connected, the user waits for the Administrador's user to give a seat at the prompt.
  PreparaEspera();
  for (;;) {
    const int puesto = TomaDigito(QStringLiteral("03"));
    if (puesto == 0) return;  // refused: the close handler has said so
    if (puesto > 0 && puesto <= 3) {
      GiroPuestos = static_cast<vb::Integer>(puesto);
      ConexionAceptada = vb::True;
      break;
    }
    if (!SigueLaConexion()) return;
    QString texto = QStringLiteral(
                        "Se ha establecido la conexión con el Administrador de la partida. Permanezca a la espera "
                        "hasta que le asigne un lugar en la mesa de juego.") +
                    kSalto;
    MuestraAviso(QStringLiteral("Juego en red"), texto, 5);
    Pasa();
  }
  // The next wait lays out a panel of its own.
  Muestra(Mesa().Pic_Info, false);
  EnviaWSCliente(QStringLiteral("VRT3504") + IdentidadPartida);
  PreparaEspera();
  while (SigueLaConexion() && EsperaConexiones) {
    QString texto = QStringLiteral(
                        "Se ha completado su conexión con el Administrador de la partida. Cuando finalice el proceso "
                        "de conexiones comenzará el juego. Permanezca a la espera.") +
                    kSalto;
    MuestraAviso(QStringLiteral("Juego en red"), texto, 6);
    const int inicio = TomaDigito(QStringLiteral("02"));
    if (inicio == 1 || inicio == 2) {
      ComenzarNuevaPartida = inicio == 1 ? vb::True : vb::False;
      // The new match's own header follows: it is taken as that match begins.
      if (inicio == 1) NuevaPartidaAnunciadaRed();
      EsperaConexiones = vb::False;
      break;
    }
    Pasa();
  }
  if (!SigueLaConexion()) return;
  Espera(500);
  Muestra(Mesa().Pic_Info, false);
  Muestra(Mesa().Pic_Boton(10), true);
  if (!ComenzarNuevaPartida) Reanuda();
}


// The icon button of the prompt: its 48 x 48 cell of the bar's sheet, the pointing hand, its tooltip.
void PreparaBotonPeticion(platform::PictureBox& b, int Izquierda, int Icono, const QString& Consejo) {
  VentanaMesa& mesa = Mesa();
  b.move(Izquierda, 192, 48, 48);
  platform::bitBlt(b.surface(), 0, 0, 48, 48, mesa.Pic_BmpBoton, Icono, 49, platform::RasterOp::SrcCopy);
  PoneCursor(b, kCursorMano);
  b.setToolTip(Consejo);
  b.setVisible(true);
  b.refresh();
}

QString NombrePuesto(vb::Integer s) {
  static const std::array<const char16_t*, 4> kNombres{u"", u"Oeste", u"Norte", u"Este"};
  return QString::fromUtf16(kNombres[static_cast<std::size_t>(s)]);
}

// A request that can no longer be accepted: nobody has been given a seat.
void InformaPeticionPerdida(const QString& Origen, int RequestId) {
  const QString por = platform::Socket::requestOverflowed(RequestId)
                          ? QStringLiteral(" ha enviado datos antes de ser admitida y se ha cerrado.")
                          : QStringLiteral(" se ha cerrado antes de ser admitida.");
  Caja(QStringLiteral("Juego en red"), Origen + por + kSalto + QStringLiteral("No se ha asignado a ningún jugador."), 3,
       kBotonesSalir, kAyudaRed);
}

// The box for a lost Cliente says what "Cancelar" does at this moment:
// before the match has begun there is none to go on with, and with no other
// remote seat left the set-up ends.
QString TextoJugadorDesconectado(vb::Integer Index) {
  const QString texto = QStringLiteral("Se ha cortado la comunicación con  el jugador ") +
                        NombresJugadores(Index).trimmed() + QStringLiteral(".") + kSalto +
                        QStringLiteral("Pulse el botón Aceptar para intentar conectar nuevamente. Si pulsa  Cancelar  ");
  if (!antesDeLaPartida) return texto + QStringLiteral("continuará la partida con ese jugador en modo Automático.");
  bool otros = false;
  for (vb::Integer s = 1; s <= 3; ++s)
    if (s != Index && EsRemoto(s)) otros = true;
  return texto + (otros ? QStringLiteral("ese jugador pasará a modo Automático y continuará la conexión con los "
                                         "demás jugadores en red.")
                        : QStringLiteral("ese jugador pasará a modo Automático y se cancelará la conexión con los "
                                         "jugadores en red."));
}

}  // namespace

void MuestraConexionRed() {
  QString titulo, texto;
  vb::Integer lineas;
  if (ModoDeJuegoEnRed == 1) {
    titulo = PuestosRemotos == 1 ? QStringLiteral("Conectando con jugador en red")
                                 : QStringLiteral("Conectando con jugadores en red");
    for (vb::Integer s = 1; s <= 3; ++s) {
      if (!EsRemoto(s)) continue;
      texto += QStringLiteral("Jugador ") + NombresJugadores(s).left(9).leftJustified(9, u' ');
      if (ClienteDentro(s)) {
        texto += QStringLiteral(": CONECTADO (") + WSServidor(s).remoteHostIP() + QLatin1Char(':') +
                 QString::number(WSServidor(s).remotePort()) + QLatin1Char(')');
      } else {
        texto += QStringLiteral(": Pendiente de conexión");
      }
      texto += kSalto;
    }
    lineas = vb::fit16(PuestosRemotos + 3);
  } else {
    titulo = QStringLiteral("Conectando con Administrador");
    texto = QStringLiteral("Se está realizando la conexión con el Administrador de la partida. Permanezca a la espera.") +
            kSalto;
    lineas = 5;
  }
  vb::step([&] { MuestraAviso(titulo, texto, lineas); });
}

void ConectaJuegoRed() {
  if (!JugarEnRed) return;
  if (enConexion) {
    // Asked for from inside the running set-up's wait: the personalisation
    // dialog's outcome. A set-up for the same role, Administrador and port
    // goes on, waiting for the remote seats as they now stand; for another,
    // the running one ends and the one asked for begins once it has
    // returned. The set-up's own match is asked for at its end, as ever.
    if (DatosActuales() != datosConexion) {
      otraConexion = true;
      comenzarTrasOtra = ComenzarNuevaPartida;
      CierraSocketsYEsperas();
    }
    ComenzarNuevaPartida = vb::False;
    return;
  }
  // Another set-up closes the Clientes' connections.
  TerminaPartidaDecididaEnRed();
  enConexion = true;
  redEnMemoria = PartidaDeRedEnJuego();
  codigoDejado = redEnMemoria && ComenzarNuevaPartida && ModoDeJuegoEnRed == 1 ? LeeIdentidadPartida().left(12) : QString();
  {
    // However the set-up ends, network play can be set up again.
    struct FinDeConexion {
      ~FinDeConexion() {
        enConexion = false;
        antesDeLaPartida = false;
        redEnMemoria = false;
        codigoDejado.clear();
        otraConexion = false;
      }
    } fin;
    // A match asked for over the set-up's waits begins once it has returned.
    const platform::HandlerWait espera;
    const CajasDeLaConexion cajas;
    // A loss or a leave acts at the set-up's own waits, whatever match lies below.
    const ConexionEnCurso conexion;
    for (;;) {
      otraConexion = false;
      antesDeLaPartida = true;
      pendiente = Pendiente::Nada;
      reanudar = false;
      datosConexion = DatosActuales();
      CierraElOtroPapel();
      Prepara();
      if (ModoDeJuegoEnRed == 1) {
        ConectaAdministrador();
      } else {
        ConectaCliente();
      }
      // Network play switched off after the other set-up was asked for: that is the later request.
      if (!otraConexion || !JugarEnRed) break;
      // A match the set-up before took up from the work file is still in memory: a network one.
      if (!antesDeLaPartida) redEnMemoria = true;
      ComenzarNuevaPartida = comenzarTrasOtra;
    }
  }
  EsperaConexiones = vb::False;
  VentanaMesa& mesa = Mesa();
  Muestra(mesa.Pic_Info, false);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&mesa.Pic_Info, &mesa.Tex_Titulo, &mesa.Tex_Mensaje}) {
    c->onMouseDown = nullptr;
    c->setToolTip(QString());
  }
  const Pendiente p = pendiente;
  pendiente = Pendiente::Nada;
  const bool reanuda = reanudar;
  reanudar = false;
  if (p != Pendiente::Nada) {
    // What the lost connection asked for replaces the match the set-up was for.
    ComenzarNuevaPartida = vb::False;
    Pide(p);
    return;
  }
  // Out of the set-up, a connection lost from now on ends the match as it
  // ends a match begun by the set-up: its loop is abandoned at once.
  if (reanuda) EjecutaPartida(ReanudaJuego);
}

void TrasPersonal() {
  if (!conPersonalAbierto) return;
  conPersonalAbierto = false;
  OfreceSiNoSeUne(hechosAlPerder);
}

void WSServidor_ConnectionRequest(vb::Integer Index, int RequestId) {
  if (Index != 0) return;
  // Not taken by the end of this handler, a request is refused: the Cliente
  // sees the close. So is one while a lost Cliente's box is up: the prompt's
  // boxes would take that box's place, and its seat is not free till it is answered.
  if (AtendiendoConexion || !EsAdministrador() || cajasDePerdida > 0) return;
  // A seat is given in the set-up only: in the middle of a network match a
  // remote seat with no connection is one whose loss is still to be taken.
  if (PartidaDeRedEnJuego() && !EsperaConexiones) return;
  std::array<vb::Integer, 4> asiento{};
  vb::Integer k = 0;
  for (vb::Integer o = 1; o <= 3; ++o) TextosOpciones(kSelectorPuesto, o) = QString();
  for (vb::Integer s = 1; s <= 3; ++s) {
    if (!EsRemoto(s) || !PuestoLibre(s)) continue;
    ++k;
    TextosOpciones(kSelectorPuesto, k) = NombrePuesto(s) + QStringLiteral(" (") + NombresJugadores(s).trimmed() + QLatin1Char(')');
    asiento[static_cast<std::size_t>(k)] = s;
  }
  // No free seat: nothing to offer, and nobody is ever put on seat 0.
  if (k == 0) return;

  // The requester as the listening socket announced it.
  const QString direccion = platform::Socket::requestHostIP(RequestId);
  const QString puerto = QString::number(platform::Socket::requestPort(RequestId));
  const QString origen = QStringLiteral("La conexión desde ") + direccion + QLatin1Char(':') + puerto;
  // Gone before it was shown: only a peer that sent too much is worth a word.
  if (!platform::Socket::requestPending(RequestId)) {
    if (platform::Socket::requestOverflowed(RequestId)) InformaPeticionPerdida(origen, RequestId);
    return;
  }
  AtendiendoConexion = vb::True;

  VentanaMesa& mesa = Mesa();
  vb::step([&] {
    mesa.Pic_Entrante.move((AnchoVentana - 418) / 2, (AltoMesa - 254) / 2, 418, 254);
    platform::Surface& panel = mesa.Pic_Entrante.surface();
    panel.setBackColor(kGrisPanel);
    panel.clear();
    DibujaBordePanel(panel);
    mesa.Lab_Entrante.move(20, 18, 379, 17);
    mesa.Lab_Entrante.setCaption(QStringLiteral("Conexión entrante"));
    mesa.Tex_Entrante.move(20, 45, 379, 68);
    mesa.Tex_Entrante.setReadOnly(true);
    mesa.Tex_Entrante.setText(QStringLiteral("Hay una petición de conexión desde la dirección IP  ") + direccion +
                              QStringLiteral("  y  el puerto  ") + puerto + QStringLiteral(".") + kSalto +
                              QStringLiteral("Seleccione el lugar que desea asignarle  en  la mesa de juego o rechace "
                                             "la conexión."));
    DibujaBordeControl(panel, mesa.Lab_Entrante);
    DibujaBordeControl(panel, mesa.Tex_Entrante);
    PuestoEnLaMesa = 1;
    platform::PictureBox& selector = mesa.Pic_Selector(kSelectorPuesto);
    selector.move(135, 132, kAnchoSelector, kAltoSelector);
    DibujaSelector(selector, kSelectorPuesto, PuestoEnLaMesa);
    selector.setVisible(true);
    PreparaBotonPeticion(mesa.Pic_BotAyuda, 17, 294, QStringLiteral("Ayuda"));
    PreparaBotonPeticion(mesa.Pic_Si, 180, 0, QStringLiteral("Aceptar la conexión"));
    PreparaBotonPeticion(mesa.Pic_No, 350, 49, QStringLiteral("Rechazar la conexión"));
    mesa.Pic_Entrante.setVisible(true);
    mesa.Pic_Entrante.zOrder(0);
  });
  RespuestaEntrante = vb::False;
  EsperaRespuestaEntrante = vb::True;
  // A match asked for over the prompt, or its boxes, begins once it has returned.
  const platform::HandlerWait espera;
  // The prompt also closes when its request does: its peer went, or sent too much.
  while (EsperaRespuestaEntrante && EsAdministrador() && platform::Socket::requestPending(RequestId))
    platform::waitForEvents();
  EsperaRespuestaEntrante = vb::False;
  Muestra(mesa.Pic_Entrante, false);

  const vb::Integer opcion = PuestoEnLaMesa >= 1 && PuestoEnLaMesa <= k ? PuestoEnLaMesa : vb::Integer{1};
  const vb::Integer seat = asiento[static_cast<std::size_t>(opcion)];
  // Network play ended, or another set-up takes the place of this one: the request goes unanswered.
  if (!EsAdministrador() || otraConexion) {
    AtendiendoConexion = vb::False;
    return;
  }
  if (!platform::Socket::requestPending(RequestId)) {
    InformaPeticionPerdida(origen, RequestId);
    AtendiendoConexion = vb::False;
    return;
  }
  if (!RespuestaEntrante) {
    Caja(QStringLiteral("Juego en red"), origen + QStringLiteral(" ha sido rechazada."), 2, kBotonesSalir,
                   kAyudaRed);
    AtendiendoConexion = vb::False;
    return;
  }
  // The seat may have been taken or given to the computer while the prompt showed.
  if (!PuestoLibre(seat) || !EsRemoto(seat)) {
    Caja(QStringLiteral("Juego en red"),
         origen + QStringLiteral(" no se ha asignado: el puesto ") + NombrePuesto(seat) +
             QStringLiteral(" ya no está libre."),
         2, kBotonesSalir, kAyudaRed);
    AtendiendoConexion = vb::False;
    return;
  }
  Caja(QStringLiteral("Juego en red"),
                 origen + QStringLiteral(" se ha asignado al jugador ") + TextosOpciones(kSelectorPuesto, opcion), 2,
                 kBotonesSalir, kAyudaRed);
  // The seat may have been taken meanwhile, or network play ended while the box showed.
  if (EsAdministrador() && !platform::Socket::requestPending(RequestId)) {
    // Its peer went while the box showed.
    InformaPeticionPerdida(origen, RequestId);
  } else if (EsAdministrador() && PuestoLibre(seat) && EsRemoto(seat)) {
    platform::Socket& s = WSServidor(seat);
    s.close();
    s.accept(RequestId);
    NuevaConexionRed(seat);
    EnlazaServidor(seat);
    if (s.state() == platform::Socket::Connected) {
      PuestoAdmitido(seat);
      s.sendData(QStringLiteral("VRT3503") + QString::number(seat));
    }
  }
  AtendiendoConexion = vb::False;
}

namespace {

// Every socket closed and every wait of network play ended; whether network
// play goes on is for the caller to say.
void CierraSocketsYEsperas() {
  for (vb::Integer k = 0; k <= 3; ++k) {
    vb::step([k] {
      platform::Socket& s = WSServidor(k);
      if (s.state() != platform::Socket::Closed) s.close();
    });
    NuevaConexionRed(k);
  }
  vb::step([] {
    if (WSCliente().state() != platform::Socket::Closed) WSCliente().close();
  });
  OlvidaSalidaDeLaRed();
  PuestosConectados = 0;
  // Cut before the start signal: no network match has been taken up or begun.
  if (enConexion && antesDeLaPartida && EsperaConexiones && datosConexion.modo == 2) GiroPuestos = giroLocal;
  ConexionAceptada = vb::False;
  EsperaConexiones = vb::False;
  EsperaRespuestaEntrante = vb::False;
  VentanaMesa& mesa = Mesa();
  Muestra(mesa.Pic_Info, false);
  Muestra(mesa.Pic_TexTurno, false);
  Muestra(mesa.Pic_Boton(10), false);
}

}  // namespace

void CierraConexiones() {
  CierraSocketsYEsperas();
  JugarEnRed = vb::False;
}

namespace {

// The Administrador's close, acted on once what it sent before is applied.
void PierdeAlAdministrador() {
  if (!ConexionAceptada) return;
  CierraConexiones();
  DejaPartidaDeRed();
  AvisaPersonal();
  // Escape connects again: the match cut off may be taken up with the
  // Administrador; "Cancelar" leaves network play.
  Caja(QStringLiteral("Juego en red"),
       QStringLiteral("Se  ha  cortado  la   comunicación   con   el Administrador de la partida.  Pulse "
                      "el  botón Aceptar para intentar conectar nuevamente. Si pulsa el botón  Cancelar  "
                      "podrá  restaurar la situación   anterior  o  comenzar  una  nueva partida en modo "
                      "local."),
       6, kBotonesAceptarConserva, kAyudaRed);
  // With the personalisation dialog open, either answer waits for it: the
  // way back is offered once it has closed without joining again.
  if (RespuestaMensaje || PersonalAbierto) {
    ConectaNuevamente();
    return;
  }
  // Cut off while waiting for its seat: no network match was played.
  OfreceVolverALocal(!antesDeLaPartida);
}

}  // namespace

void WSCliente_Close() {
  if (ConexionAceptada) {
    // The plays, the headers and a new match sent before the close are
    // applied first, where they would have been: the match goes as far
    // here as on the Administrador, and ends here when it ended there.
    CierreDelAdministrador(PierdeAlAdministrador);
    return;
  }
  CierraConexiones();
  AvisaPersonal();
  Caja(QStringLiteral("Juego en red"),
                 QStringLiteral("El Administrador de la partida ha rechazado su solicitud de conexión.  Puede  volver  "
                                "a intentarlo nuevamente."),
                 3, kBotonesSalir, kAyudaRed);
  ColaRed.Anade(QStringLiteral("03"), QStringLiteral("0"), 0);
  Pide(Pendiente::RestauraPartida);
}

namespace {

// The seat's Cliente is lost here (Voluntaria: the user handed the seat to
// the computer, with no question): the seat is freed and, unless the user
// connects again, played by the computer.
void PierdeAlCliente(vb::Integer Index, bool Voluntaria) {
  if (!PuestoConConexion(Index) && !Voluntaria) return;
  // A Cliente gone at the end of the hand that decided the match: the match
  // ends here first, boxes and all, as it ended there, and only then is the
  // seat lost, whatever its box is answered.
  if (PartidaDeRedEnJuego() && PartidaPorTerminar()) TerminaPartidaDecididaEnRed();
  // Network play ended over that end's boxes: the loss went with it.
  if (!Voluntaria && !PuestoConConexion(Index)) return;
  vb::step([Index] {
    platform::Socket& s = WSServidor(Index);
    if (s.state() != platform::Socket::Closed) s.close();
  });
  // Until the user's answer, and the leave that "Aceptar" asks for, nobody
  // plays the seat: a wait for it goes on, and no other wait takes it. The
  // seat goes straight from its loss waiting to Perdido; one handed back goes free.
  if (Voluntaria) {
    NuevaConexionRed(Index);
  } else {
    PuestoPerdido(Index);
    OlvidaConexionRed(Index);
  }
  RecuentaPuestos();
  RespuestaMensaje = vb::False;
  if (!Voluntaria) {
    struct CajaDePerdida {
      CajaDePerdida() { ++cajasDePerdida; }
      ~CajaDePerdida() { --cajasDePerdida; }
    } arriba;
    Caja(QStringLiteral("Jugador desconectado"), TextoJugadorDesconectado(Index), 5, kBotonesAceptarCancelar,
         kAyudaRed);
  }
  if (RespuestaMensaje) {
    // Every play the other Clientes sent before is taken first, so that
    // every computer holds the same plays when the connections close.
    DejaLaRedTrasLoRecibido([Index] {
      PerdidaResuelta(Index);
      CierraConexiones();
      DejaPartidaDeRed();
      AvisaPersonal();
      ConectaNuevamente();
    });
    return;
  }
  PuestoAlOrdenador(Index);
  RecuentaRemotos();
  if (PuestosRemotos > 0) {
    // The wait under way goes on as it was, its turn box shown: a wait for
    // the lost seat's play ends by itself, and the computer plays that seat.
    // The Clientes learn of the seat by the header.
    AnunciaDatosGeneralesRed();
    if (!Voluntaria) AvisaPersonal();
    return;
  }
  // The match goes on locally: a wait of the local user shows "Continuar".
  Muestra(Mesa().Pic_TexTurno, false);
  TipoEspera = 1;
  if (PartidaEnCurso && !enConexion) vb::step([] { DibujaBotonContinuar(1); });
  // Saved from now on at every play under its own code: not over another match's file.
  if (PartidaEnCurso && !antesDeLaPartida && FicheroDeOtraPartida(CodigoPartida)) {
    vb::step(TomaCodigoPropio);
    vb::step(DibujaDatosPartida);
  }
  CierraConexiones();
  if (!Voluntaria) AvisaPersonal();
  // Before the match began there is none to go on with: as when nobody could
  // be received, the user takes up the situation from before or a new local match.
  if (antesDeLaPartida) OfreceVolverALocal(false);
}

}  // namespace

void WSServidor_Close(vb::Integer Index) {
  if (Index < 1 || Index > 3) return;
  // Every end of a seat's connection comes here (its peer's close, an error,
  // a frame refused): taken once, while the seat still holds it, and once
  // what its Cliente sent before it is taken; the seat keeps its ended
  // connection till then.
  if (!PuestoConConexion(Index)) return;
  PerdidaDelCliente(Index, [Index] { PierdeAlCliente(Index, false); });
}

void DesconectaPuesto(vb::Integer Index) {
  if (Index < 1 || Index > 3) return;
  PierdeAlCliente(Index, true);
}

void WSCliente_Error(int Number, const QString& Description) {
  if (Number == platform::Socket::ConnectionRefused) return;
  if (Number == platform::Socket::ConnectionAborted) {
    WSCliente_Close();
    return;
  }
  AvisoDeLaRed([Number, Description] {
    Caja(QStringLiteral("Error en Cliente de una partida en red"),
         QStringLiteral("Se ha producido el error ") + QString::number(Number) + QStringLiteral(" = ") + Description,
         3, kBotonesSalir, 0);
  });
  // Any other fault that ends the connection its seat came by is lost as by
  // its close (one while connecting is tried again by the set-up).
  const bool perdida = ConexionAceptada && WSCliente().state() != platform::Socket::Connected;
  if (Number == platform::Socket::AddressInUse || perdida) WSCliente_Close();
}

void WSServidor_Error(vb::Integer Index, int Number, const QString& Description) {
  const bool puesto = Index >= 1 && Index <= 3;
  if (Number == platform::Socket::ConnectionAborted && puesto) {
    WSServidor_Close(Index);
    return;
  }
  // The port to listen on is taken: the set-up tells the user in its own words.
  if (Index == 0 && Number == platform::Socket::AddressInUse) {
    puertoOcupado = true;
    return;
  }
  AvisoDeLaRed([Number, Description] {
    Caja(QStringLiteral("Error en Administrador de una partida en red"),
         QStringLiteral("Se ha producido el error ") + QString::number(Number) + QStringLiteral(" = ") + Description,
         3, kBotonesSalir, 0);
  });
  // Any other fault ends a seat's connection too: the seat is lost as by its close.
  if (puesto && WSServidor(Index).state() != platform::Socket::Connected) WSServidor_Close(Index);
}

namespace {

// What goes out to the other computers or ends a match while the rules
// dialog is open is the match's own: not what its user has not accepted yet.
void ConReglasDeLaPartida(const std::function<void()>& Accion) {
  if (HooksBotonera.ConReglasDeLaPartida) {
    HooksBotonera.ConReglasDeLaPartida(Accion);
  } else {
    vb::step(Accion);
  }
}

}  // namespace

void AnunciaDatosGeneralesRed() {
  ConReglasDeLaPartida([] {
    if (!antesDeLaPartida) {
      EnviaDatosGeneralesRed();
    } else if (!codigoAnunciado.isEmpty()) {
      EnviaDatosGeneralesBajoCodigo(codigoAnunciado);
    }
  });
}

void TerminaPartidaDecididaEnRed() {
  if (PartidaDeRedEnJuego()) ConReglasDeLaPartida(TerminaPartidaPorTerminar);
}

void DejaLaRedTrasLoRecibido(std::function<void()> Accion, std::function<void()> Despues) {
  const bool enJuego = JugarEnRed && PartidaDeRedEnJuego();
  if (enJuego && ModoDeJuegoEnRed == 2) {
    SalidaDelCliente([Accion = std::move(Accion), Despues = std::move(Despues)] {
      platform::fire(Accion);
      platform::fire(Despues);
    });
  } else if (enJuego || (ModoDeJuegoEnRed != 2 && SalidaDeRedEnEspera())) {
    // Behind a leave or a loss that waits, even once no Cliente is left: it comes first.
    SalidaDelAdministrador(std::move(Accion), std::move(Despues));
  } else {
    vb::step(Accion);
    if (Despues) vb::step(Despues);
  }
}

void ConectaHooksRed() {
  HooksBotonera.ConectaJuegoRed = ConectaJuegoRed;
  // The user leaves network play, or the program.
  HooksBotonera.CierraConexiones = [] {
    TerminaPartidaDecididaEnRed();
    CierraConexiones();
  };
  for (vb::Integer k = 0; k <= 3; ++k) EnlazaServidor(k);
  EnlazaCliente();
}

bool EsAdministrador() { return JugarEnRed && ModoDeJuegoEnRed == 1; }
