#include "red.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <array>
#include <deque>
#include <functional>
#include <utility>

#include "botonera_state.h"
#include "codes.h"
#include "controls_state.h"
#include "events.h"
#include "fin_mano.h"
#include "game_state.h"
#include "handler_wait.h"
#include "header_record.h"
#include "hook.h"
#include "hooks.h"
#include "identidad_red.h"
#include "kit_state.h"
#include "layout_state.h"
#include "mensajes.h"
#include "mensared.h"
#include "network_records.h"
#include "partida.h"
#include "records_state.h"
#include "red_state.h"
#include "reparto_state.h"
#include "settings.h"
#include "tramas.h"

int PuertoAdministrador = 49924;
int PuertoBaseCliente = 49920;

namespace {

constexpr vb::Integer kAyudaRed = 5100;
// Messages one connection may have waiting in the queue: an honest Cliente
// has one or two there at a time; an Administrador, whatever it sent while
// its Cliente's user held a window open: a hand's plays or two at most.
constexpr int kMaximoDeUnCliente = 64;
constexpr int kMaximoDelAdministrador = 256;
const QString kSalto = QStringLiteral("\r\n");
// In ColaRed, a Cliente's connection closed by its Administrador, behind the
// last message that came by it: no frame has this code.
const QString kCierre = QStringLiteral("--");

// What arrived by one connection: index 0 a Cliente's connection to its
// Administrador, 1..3 the Administrador's connections to its Clientes.
struct Conexion {
  explicit Conexion(red::Lado L) : lector(L) {}
  red::LectorTramas lector;
  // A posted call to take the next frame is on its way.
  bool programada = false;
  // A new match (08) waits for the frames that came with it.
  bool nuevaPartida = false;
  // A new match was announced (08, or the set-up's start signal): the next
  // header is its own, which it takes as it begins (TomaCabeceraNuevaPartida)
  // and nothing applies before, so that it is dealt under that header's rules
  // and kept under its code, not under what this computer held before.
  bool cabeceraPendiente = false;
  // Bytes that came by it, counted; and their count at the last look of a
  // leave's wait for the close (VigilaElCierre).
  qint64 recibidos = 0;
  qint64 recibidosAlSalir = 0;
  // A Cliente's Administrador closed the connection: its close goes into the
  // queue once every frame that came before it is handled, and is there.
  bool cerrada = false;
  bool cierreEnCola = false;
  // The Cliente's own user is leaving (SalidaDelCliente): nothing more is
  // sent, what comes is taken until the Administrador's close answers it, and
  // it is acted on as soon as nothing before that close can decide the match.
  bool salida = false;
  // The Administrador lost this seat's Cliente: what it asks for, once the
  // frames it sent before are taken (PerdidaDelCliente), kept while the seat
  // reads EstadoPuesto::PerdidaEnEspera. It belongs to this connection: a new
  // one, or none, drops it with the seat's state.
  std::function<void()> perdida;
  // A Cliente: the last header (11) its Administrador sent, as it came.
  QString cabeceraRecibida;
  // The identity (04) came already, and what it said.
  bool identidad = false;
  QString identidadRecibida;
  // Counts the connections on this index: a call posted for an earlier one does nothing.
  unsigned generacion = 0;
};

std::array<Conexion, 4>& Conexiones() {
  static std::array<Conexion, 4> c{Conexion(red::Lado::Cliente), Conexion(red::Lado::Administrador),
                                   Conexion(red::Lado::Administrador), Conexion(red::Lado::Administrador)};
  return c;
}

std::array<platform::Socket*, 4>& Servidores() {
  static std::array<platform::Socket*, 4> s{};
  return s;
}

platform::Socket*& Cliente() {
  static platform::Socket* s = nullptr;
  return s;
}

QObject* Contexto() {
  static QObject* o = new QObject;
  return o;
}

platform::Socket& SocketDe(vb::Integer Origen) { return Origen == 0 ? WSCliente() : WSServidor(Origen); }

unsigned GeneracionDe(vb::Integer Origen) { return Conexiones()[static_cast<std::size_t>(Origen)].generacion; }

// Haz, from the event loop (Ms later, or posted), for the connection on
// Origen as it was at Generacion: a call left for a connection goes with it
// when a new one, or none, takes its place meanwhile.
void MasTarde(vb::Integer Origen, unsigned Generacion, std::function<void()> Haz, int Ms = 0) {
  auto vigente = [Origen, Generacion, Haz = std::move(Haz)] {
    if (GeneracionDe(Origen) == Generacion) Haz();
  };
  if (Ms > 0) {
    QTimer::singleShot(Ms, Contexto(), std::move(vigente));
  } else {
    QMetaObject::invokeMethod(Contexto(), std::move(vigente), Qt::QueuedConnection);
  }
}

void Olvida(vb::Integer Origen) {
  Conexion& c = Conexiones()[static_cast<std::size_t>(Origen)];
  c.lector.Vacia();
  c.programada = false;
  c.nuevaPartida = false;
  c.cabeceraPendiente = false;
  c.recibidos = c.recibidosAlSalir = 0;
  c.cerrada = false;
  c.cierreEnCola = false;
  c.salida = false;
  c.identidad = false;
  c.identidadRecibida.clear();
  c.cabeceraRecibida.clear();
  ++c.generacion;
  // A Cliente's leave is over with its connection.
  if (Origen == 0) SinAnimaciones = vb::False;
  // What it sent and no wait took goes with it: no later match reads it.
  ColaRed.QuitaDe(Origen);
}

void Despacha(vb::Integer Origen);

// Set-ups on the stack (ConexionEnCurso).
int& ConexionesEnCurso() {
  static int n = 0;
  return n;
}

// The match whose steps and waits say where a loss, a close or a leave may
// act: one running here with no set-up over it. A set-up takes the place of
// the match below it, and its own waits are those places.
bool PartidaQueManda() { return PartidaEnMarcha() && ConexionesEnCurso() == 0; }

// The header of the last new match announced to this Cliente was refused.
bool& CabeceraRehusada() {
  static bool rehusada = false;
  return rehusada;
}

// The match loop stands at the end of a hand that decided the network match:
// the Administrador's new match or close waits until that match has ended
// here. A local match a set-up runs over holds nothing back.
bool FinDePartidaPendiente() {
  return PartidaQueManda() && BuclesDePartida() > 0 && PartidaPorTerminar() &&
         platform::ask(Hooks.PartidaDeRedEnJuego, true);
}

// Between two steps of the match, where nothing that ends a connection or
// leaves the match may act: between the steps of a turn, whose passes still
// follow here as they did on the other computers and no frame tells (a
// window opened there too), or between a hand's last tile and its counted
// end, which may decide the match.
bool EntreDosPasos() { return PartidaQueManda() && (EntrePasosDeTurno() || FinDeManoPorContar()); }

// Where such an event acts at once: no match runs (a set-up's waits), or it
// stands at a wait (whatever window is open over it), not between two steps;
// and no message box is up, whose user answers it first.
bool EnSuSitioDeEspera() {
  return !CajaEnPantalla() && (!PartidaQueManda() || (EnEsperaDePartida() && !EntreDosPasos()));
}

// The close waits between two steps, and for the answer to a box that is up.
// The Administrador's close also waits for a decided match to end here; the
// Cliente's own user leaving ends that match as it goes.
bool CierreAplazado() {
  return CajaEnPantalla() || EntreDosPasos() || (FinDePartidaPendiente() && !Conexiones()[0].salida);
}

// With nothing of the Administrador's before it, the close is acted on at
// once where the match stands at a wait or none runs, unless it waits as above.
bool CierreEnSuSitio() {
  if (CierreAplazado()) return false;
  return !PartidaQueManda() || EnEsperaDePartida();
}

// Where this computer's user leaving needs nothing more of what the other
// computers sent: the hand has ended (a decided match ends as the user
// leaves), or this computer's seat is to play (nothing of the hand comes
// before that seat's play).
bool NadaRecibidoDecideYa() { return ManoFinalizada || (EsperaJugadorLocal && JugadorEnTurno == 4); }

// The Cliente's own user leaves with messages of its Administrador still queued.
bool SalidaEnSuSitio() {
  const Conexion& c = Conexiones()[0];
  return c.salida && c.cierreEnCola && !EntreDosPasos() && NadaRecibidoDecideYa();
}

// What the Administrador's own user asked for on leaving its network match
// (SalidaDelAdministrador), in the order asked, each until it is carried out:
// the leave itself, then what it goes on to (a set-up, a restore), a request
// of its own begun once the leave has returned.
struct SalidaPedida {
  std::function<void()> actua;
  std::function<void()> despues;
};
std::deque<SalidaPedida>& SalidasAdministrador() {
  static std::deque<SalidaPedida> f;
  return f;
}

// Nothing the Cliente of seat k (0: any) sent that this computer has not
// taken (queued, or come and not handled; a frame still partial counts for
// nothing) can decide the match any more: none is left, or no match runs
// here to take it (a set-up's, or none), or the hand needs none of it now.
bool NadaPendienteDecide(vb::Integer k) {
  if (!PartidaQueManda() || NadaRecibidoDecideYa()) return true;
  for (vb::Integer s = 1; s <= 3; ++s)
    if ((k == 0 || s == k) && (Conexiones()[static_cast<std::size_t>(s)].programada || ColaRed.Cuenta(s) > 0))
      return false;
  return true;
}

// The rules dialog is open over the match: what its user accepts there is
// the match's, so the leave, which carries on from the match's settings,
// waits for it to close.
bool ReglasAbiertas() { return DialogoAbierto && !PersonalAbierto; }

// The Administrador's own user leaves: with no match running, at once; else
// where it may act, once nothing a Cliente sent is left to take or nothing
// of it can decide the match any more; never under the rules dialog.
bool SalidaAdministradorEnSuSitio() { return EnSuSitioDeEspera() && !ReglasAbiertas() && NadaPendienteDecide(0); }

void EsperaLaCaja();
void ProgramaSalidaAdministrador();

// Carries out the leaves that wait, each once, one after another in the
// order asked, while the place holds: none inside another, and a match each
// asks for begins once it has returned (EjecutaPartida puts it off past this
// wait; the last one asked for stands). What a leave goes on to (Despues: a
// set-up, a restore) runs after it, the rest handed to the event loop first:
// a set-up's waits carry them out as they come, and nothing it runs holds
// them; when it runs no wait, they follow here.
void CumpleSalidas() {
  while (!SalidasAdministrador().empty()) {
    if (!SalidaAdministradorEnSuSitio()) {
      EsperaLaCaja();
      return;
    }
    SalidaPedida salida = std::move(SalidasAdministrador().front());
    SalidasAdministrador().pop_front();
    {
      const platform::HandlerWait espera;
      platform::fire(salida.actua);
    }
    if (!salida.despues) continue;
    if (!SalidasAdministrador().empty()) ProgramaSalidaAdministrador();
    platform::fire(salida.despues);
  }
}

// Acted on from a posted call, as the loss of a connection is: one that
// finds its place gone by then (a dialog opened by a click that came first,
// a box) waits for the next.
void ProgramaSalidaAdministrador() {
  QMetaObject::invokeMethod(Contexto(), [] { CumpleSalidas(); }, Qt::QueuedConnection);
}

// Seat k's loss waits for a place to act.
bool PerdidaPorActuar(vb::Integer k) { return EstadoDelPuesto(k) == EstadoPuesto::PerdidaEnEspera; }

// Acts on seat k's loss where it waits and may act now, once: at a wait,
// not between two steps, with no message box up (its user answers it
// first), once nothing its Cliente sent is left to take or nothing of it
// can decide the match.
void ActuaPerdida(vb::Integer k) {
  if (!PerdidaPorActuar(k)) return;
  if (!EnSuSitioDeEspera() || !NadaPendienteDecide(k)) {
    EsperaLaCaja();
    return;
  }
  Conexion& c = Conexiones()[static_cast<std::size_t>(k)];
  // The seat stays its Cliente's until the action frees it.
  platform::fire(std::exchange(c.perdida, nullptr));
}

// The losses that can act at this wait, each from a posted call and once, as
// the socket's own close is handled; one that finds its place gone by then
// waits for the next.
void ProgramaPerdidas() {
  for (vb::Integer k = 1; k <= 3; ++k) {
    if (!PerdidaPorActuar(k) || !EnSuSitioDeEspera() || !NadaPendienteDecide(k)) continue;
    MasTarde(k, GeneracionDe(k), [k] { ActuaPerdida(k); });
  }
}

// A box is up over what waits to act (a loss, a leave, the Administrador's
// close): once it is answered, it acts where it may then. At a wait of the
// match its next pass looks again anyway; with none (a set-up's), nothing
// else would.
void EsperaLaCaja() {
  static bool pedido = false;
  if (pedido || !CajaEnPantalla()) return;
  pedido = true;
  TrasLaCaja(Contexto(), [] {
    pedido = false;
    if (!PartidaQueManda()) {
      AtiendeColaRed();
    } else if (EnSuSitioDeEspera()) {
      if (!SalidasAdministrador().empty() && SalidaAdministradorEnSuSitio()) ProgramaSalidaAdministrador();
      ProgramaPerdidas();
    }
  });
}

void Programa(vb::Integer Origen) {
  Conexion& c = Conexiones()[static_cast<std::size_t>(Origen)];
  if (c.programada) return;
  c.programada = true;
  MasTarde(Origen, c.generacion, [Origen] { Despacha(Origen); });
}

// Closes connection Origen and forgets what it sent. Answers whether it was open.
bool Cierra(vb::Integer Origen) {
  platform::Socket& s = SocketDe(Origen);
  const bool abierta = s.state() != platform::Socket::Closed;
  vb::step([&] { s.close(); });
  Olvida(Origen);
  return abierta;
}

// A connection closed here is then lost as one whose peer closed it: the
// socket's close handler runs from a posted call (the seat is freed and the
// user asked what to do), unless network play has moved on by then.
// Generacion: the connection's count when it was closed.
void PierdeConexion(vb::Integer Origen, unsigned Generacion) {
  MasTarde(Origen, Generacion, [Origen] {
    platform::Socket& s = SocketDe(Origen);
    if (s.state() == platform::Socket::Closed) platform::fire(s.onClose);
  });
}

void Encola(vb::Integer Origen, const red::Trama& t) {
  if (ColaRed.Cuenta(Origen) >= (Origen == 0 ? kMaximoDelAdministrador : kMaximoDeUnCliente)) {
    RechazaMensajeRed(Origen, QStringLiteral("Ha enviado más mensajes de los que se pueden atender."));
    return;
  }
  ColaRed.Anade(QStringLiteral("%1").arg(t.Codigo, 2, 10, QLatin1Char('0')), t.Datos, Origen);
}

// Not for a Cliente whose user is leaving: nobody would close it, and the
// leave would wait behind it. The line is in the log all the same.
void MuestraChat() {
  if (Conexiones()[0].salida) return;
  if (!MensaredVisible()) MuestraMensared();
}

// What a header sets of the deal of a hand: the tiles of each seat, those left
// in the boneyard, and who takes part.
using CuentasDelReparto = std::array<vb::Integer, 6>;
CuentasDelReparto Cuentas() {
  return {FichasPorJugador,    RemanentesEnMonton,  EstadoDelJugador(1),
          EstadoDelJugador(2), EstadoDelJugador(3), EstadoDelJugador(4)};
}

// A header (11) on a Cliente, at its turn in the queue. Answers false when it
// was refused and the connection closed.
bool AplicaCabecera(const QString& Datos) {
  const CuentasDelReparto antes = Cuentas();
  RegistroGeneral = Datos;
  const bool bueno = CargaDatosGeneralesRed();
  RegistroGeneral = QString(red::kLargoRegistro, QLatin1Char(' '));
  // The records have told the user why; nothing more can be trusted from there.
  if (!bueno) {
    if (Cierra(0)) PierdeConexion(0, GeneracionDe(0));
    return false;
  }
  // Other counts of the deal come with a new match (08): the hand in play is not kept under them.
  if (Cuentas() == antes) GuardaReglasRed();
  return true;
}

// A new match (08) on a Cliente, at its turn in the queue: it begins once the
// frames that came with it are handled (Despacha), and until then the rest of
// the queue is its own, for no wait of the match it replaces.
void AplicaNuevaPartida() {
  ManoRecibida.clear();
  Conexiones()[0].nuevaPartida = true;
  NuevaPartidaAnunciadaRed();
  Programa(0);
}

// A Cliente: everything comes from its Administrador. The deal, the lead, a
// decision and the plays wait in the queue for the waits that take them; a
// header and a new match wait there too, behind what was sent before them,
// and apply once it is taken (AtiendeColaRed), so that every computer counts
// every hand under the same rules. A chat line is no part of the match.
void ManejaEnCliente(const red::Trama& t) {
  if (t.Codigo == 20) {
    AnadeMensajeRed(t.Datos);
    MuestraChat();
    return;
  }
  if (t.Codigo == 12 && !RepartoRedAceptable(t.Datos)) {
    RechazaMensajeRed(0, QStringLiteral("El reparto recibido no es válido."));
    return;
  }
  // With no match running here nothing will take what came before a new
  // match: it is the new match's queue from the start. A set-up takes what
  // came before it in order (AtiendeColaRed): its seat, its start signal.
  const bool enMarcha = PartidaEnMarcha();
  if (t.Codigo == 8 && !enMarcha && ConexionesEnCurso() == 0) ColaRed.QuitaDe(0);
  // A header right behind another one it replaces: each holds all of them.
  if (t.Codigo == 11 && ColaRed.UltimoEs(QStringLiteral("11"), 0)) ColaRed.QuitaUltimo();
  if (t.Codigo == 11) Conexiones()[0].cabeceraRecibida = t.Datos;
  Encola(0, t);
  // A match running takes them at its waits; with none, they apply now.
  if (!enMarcha) AtiendeColaRed();
}

// The Administrador: Index is the seat of the Cliente that sent it.
void ManejaEnAdministrador(vb::Integer Index, const red::Trama& t) {
  Conexion& c = Conexiones()[static_cast<std::size_t>(Index)];
  switch (t.Codigo) {
    case 4:
      // One identity per connection, or a Cliente could answer for the others.
      if (c.identidad) {
        RechazaMensajeRed(Index, QStringLiteral("Ha enviado su identidad más de una vez."));
        return;
      }
      c.identidad = true;
      c.identidadRecibida = t.Datos;
      // A code that is no match code stands for no match at all.
      if (!IdentidadDePartida(t.Datos)) PartidaRedRecuperable = vb::False;
      if (t.Datos.left(17).compare(IdentidadPartida.left(17), Qt::CaseInsensitive) != 0)
        PartidaRedRecuperable = vb::False;
      if (t.Datos.at(17) != QChar(u'0' + Index)) PartidaRedRecuperable = vb::False;
      ++RespuestasRed;
      break;
    case 20: {
      // The sender is the seat whose socket it came by, whatever the line says.
      QString linea = t.Datos;
      linea.replace(0, kLargoNombreMensaje,
                    NombresJugadores(Index).left(kLargoNombreMensaje).leftJustified(kLargoNombreMensaje, u' '));
      TextoTrabajo = linea;
      EnviaATodos(QStringLiteral("VRT3520") + linea);
      AnadeMensajeRed(linea);
      MuestraChat();
      break;
    }
    default:
      Encola(Index, t);
      break;
  }
}

void Despacha(vb::Integer Origen) {
  Conexion& c = Conexiones()[static_cast<std::size_t>(Origen)];
  c.programada = false;
  red::Trama t;
  QString fallo;
  switch (c.lector.Siguiente(t, fallo)) {
    case red::LectorTramas::Resultado::Error:
      RechazaMensajeRed(Origen, fallo);
      return;
    case red::LectorTramas::Resultado::Falta:
      // Every frame that came is handled (a part of one that the close cut
      // will never be whole).
      if (Origen != 0) {
        if (PerdidaPorActuar(Origen)) ProgramaPerdidas();
        return;
      }
      if (!(c.lector.Vacio() || c.cerrada)) return;
      if (c.cerrada && !c.cierreEnCola) {
        c.cierreEnCola = true;
        ColaRed.Anade(kCierre, QString(), 0);
        if (ColaRed.Frente()->Codigo == kCierre ? CierreEnSuSitio() : !PartidaEnMarcha()) AtiendeColaRed();
        EsperaLaCaja();
      }
      // A new match starts once the frames that came with it are handled;
      // it takes its header as it begins.
      if (c.nuevaPartida) {
        c.nuevaPartida = false;
        EjecutaPartida(IniciaPartida);
      }
      return;
    case red::LectorTramas::Resultado::Trama:
      break;
  }
  // The next frame is taken in a call of its own, so that one whose handling
  // waits (the chat window, a new match) does not hold the others back.
  Programa(Origen);
  if (Origen == 0) {
    ManejaEnCliente(t);
  } else {
    ManejaEnAdministrador(Origen, t);
  }
}

std::function<void()>& AlPerderAdministrador() {
  static std::function<void()> f;
  return f;
}

// The close of the Administrador's connection, at its turn: acted on from a
// posted call, as the socket's own close would be, unless a new connection
// has been made by then.
void PierdeAdministrador() {
  MasTarde(0, GeneracionDe(0), [] {
    // Acted on once, however often it was found at its turn.
    const std::function<void()> actua = std::exchange(AlPerderAdministrador(), nullptr);
    platform::fire(actua);
  });
}

// The Cliente's leave waits for its Administrador's close while bytes still
// move on the connection, either way, looking again after each stretch this
// long with nothing moved; and this long at most in all: a computer that no
// longer answers, or never stops sending, cannot hold it for ever.
constexpr int kPlazoDelCierreMs = 5000;
constexpr int kPlazoMaximoDelCierreMs = 60000;

// The Administrador's close came (or stands for one): it goes into ColaRed
// behind every frame that came before it.
void LlegaElCierre() {
  Conexion& c = Conexiones()[0];
  c.lector.Anade(WSCliente().getData());
  c.cerrada = true;
  Programa(0);
  EsperaLaCaja();
}

// The leave's wait for the Administrador's close, looked at again after a
// stretch: it goes on while what this computer sent is still being taken
// there (PorEnviar: what was not acknowledged at the last look) or bytes have
// come since, up to the bound in all. At the bound what has come is read
// first: the close is then an end in order, and what is still to go out goes.
void VigilaElCierre(qint64 PorEnviar, int Transcurrido) {
  MasTarde(
      0, GeneracionDe(0),
      [PorEnviar, Transcurrido] {
        Conexion& c = Conexiones()[0];
        if (!c.salida || c.cerrada) return;
        platform::Socket& s = WSCliente();
        const qint64 porEnviar = s.bytesNotAcknowledged();
        const bool semueve = c.recibidos != c.recibidosAlSalir || (porEnviar > 0 && porEnviar < PorEnviar);
        c.recibidosAlSalir = c.recibidos;
        const int transcurrido = Transcurrido + kPlazoDelCierreMs;
        if (semueve && transcurrido < kPlazoMaximoDelCierreMs && s.state() == platform::Socket::Connected) {
          VigilaElCierre(porEnviar, transcurrido);
          return;
        }
        c.lector.Anade(s.getData());
        s.close();
        LlegaElCierre();
      },
      kPlazoDelCierreMs);
}

// The Cliente's user leaves: this computer sends nothing more and tells its
// Administrador at once by the end of what it sends; it goes on taking what
// comes until the Administrador, having learnt of it, closes, so that both
// hold the same plays. Bounded: past the limit the connection is closed here.
void TerminaEnvio() {
  platform::Socket& s = WSCliente();
  if (s.state() != platform::Socket::Connected) {
    LlegaElCierre();
    return;
  }
  s.endSending();
  Conexiones()[0].recibidosAlSalir = Conexiones()[0].recibidos;
  VigilaElCierre(s.bytesNotAcknowledged(), 0);
}

// The close of the Administrador's connection, or the Cliente's own user
// leaving (Salida), goes into ColaRed behind every frame that came before it.
// With nothing before it where the match stands at a wait, or none runs,
// Actua runs at once.
void CierraTrasLoRecibido(std::function<void()> Actua, bool Salida) {
  Conexion& c = Conexiones()[0];
  // The user's leave under way stands: a later leave changes only what is
  // done, and the close it waits for comes in behind what came before it.
  if (c.salida) {
    if (Salida) {
      AlPerderAdministrador() = std::move(Actua);
    } else if (!c.cerrada) {
      LlegaElCierre();
    }
    return;
  }
  if (Salida && !c.cerrada) {
    c.salida = true;
    // What still comes before the close is laid at once: the user is going.
    SinAnimaciones = vb::True;
    AlPerderAdministrador() = std::move(Actua);
    TerminaEnvio();
    return;
  }
  c.salida = Salida;
  if (Salida) SinAnimaciones = vb::True;
  // The close may be told before the last bytes that came ahead of it.
  c.lector.Anade(WSCliente().getData());
  if (c.lector.Vacio() && ColaRed.Cuenta(0) == 0 && !c.nuevaPartida && CierreEnSuSitio()) {
    platform::fire(Actua);
    return;
  }
  AlPerderAdministrador() = std::move(Actua);
  LlegaElCierre();
}

platform::Socket* NuevoSocket() { return new platform::Socket; }

}  // namespace

platform::Socket& WSServidor(vb::Integer Index) {
  if (Index < 0 || Index > 3) throw vb::Error(340);
  platform::Socket*& s = Servidores()[static_cast<std::size_t>(Index)];
  if (!s) {
    s = NuevoSocket();
    if (Index > 0) s->onDataArrival = [Index](int n) { WSServidor_DataArrival(Index, n); };
    // A Cliente not yet admitted has nothing to say; an identity's worth is
    // the most it may have sent by the time it is.
    if (Index == 0) s->RequestBufferBytes = red::kLargoEtiqueta + red::kLargoIdentidad;
  }
  return *s;
}

platform::Socket& WSCliente() {
  platform::Socket*& s = Cliente();
  if (!s) {
    s = NuevoSocket();
    s->onDataArrival = [](int n) { WSCliente_DataArrival(n); };
  }
  return *s;
}

void EnviaATodos(const QString& Mensaje) {
  for (vb::Integer k = 1; k <= 3; ++k) {
    platform::Socket* s = Servidores()[static_cast<std::size_t>(k)];
    if (s && ClienteDentro(k)) vb::step([&] { s->sendData(Mensaje); });
  }
  // A handler's wait: what a press handled here asks for (a key opens the
  // personalisation) runs once the send has returned, never inside it.
  const platform::HandlerWait espera;
  platform::doEvents();
}

void EnviaWSCliente(const QString& Mensaje) {
  platform::Socket& s = WSCliente();
  if (s.state() != platform::Socket::Closed) s.sendData(Mensaje);
}

bool EnvioAbiertoAlAdministrador() {
  const Conexion& c = Conexiones()[0];
  // Its user leaving has ended the sending side already (TerminaEnvio).
  return WSCliente().state() == platform::Socket::Connected && !c.salida && !c.cerrada;
}

void EnviaDatosGeneralesRed() { EnviaDatosGeneralesBajoCodigo(CodigoPartida); }

void EnviaDatosGeneralesBajoCodigo(const QString& Codigo) {
  if (!EsCodigoFecha(Codigo)) return;
  // The code goes back before anything else runs: the send handles events.
  const QString propio = CodigoPartida;
  CodigoPartida = Codigo;
  try {
    CodificaDatosGenerales();
  } catch (...) {
    CodigoPartida = propio;
    throw;
  }
  CodigoPartida = propio;
  EnviaATodos(QStringLiteral("VRT3511") + RegistroGeneral);
}

bool AtiendeColaRed() {
  if (!SalidasAdministrador().empty() && SalidaAdministradorEnSuSitio()) ProgramaSalidaAdministrador();
  ProgramaPerdidas();
  if (Conexiones()[0].nuevaPartida) return false;
  if (SalidaEnSuSitio()) {
    PierdeAdministrador();
    return false;
  }
  for (const MensajeCola* m = ColaRed.Frente(); m && m->Origen == 0; m = ColaRed.Frente()) {
    const QString codigo = m->Codigo;
    const QString datos = m->Datos;
    if (codigo == QStringLiteral("11")) {
      // The header of a new match announced is that match's, as it begins.
      if (Conexiones()[0].cabeceraPendiente) return false;
      ColaRed.QuitaFrente();
      // Refused: the connection is closed and its queue gone, a new match it came with too.
      if (!AplicaCabecera(datos)) return false;
      continue;
    }
    if (codigo != QStringLiteral("08") && codigo != kCierre) break;
    // The Administrador went on from the end of a match that the hands
    // before it decided: that match ends here first, boxes and all, at its
    // user's "Continuar", and what follows applies once it has. A close
    // waits for the next wait (CierreAplazado).
    if (codigo == kCierre ? CierreAplazado() : FinDePartidaPendiente()) return false;
    // Leaving, the user takes no new match.
    if (Conexiones()[0].salida && Conexiones()[0].cierreEnCola) {
      PierdeAdministrador();
      return false;
    }
    if (codigo == QStringLiteral("08") && ConexionesEnCurso() > 0) {
      // Behind the set-up's start signal, a new match is the next one: the
      // match the signal began takes it at a wait, as any match does.
      if (!EsperaConexiones) return false;
      // Before it, what begins is the signal's to say: the set-up takes it.
      ColaRed.QuitaFrente();
      continue;
    }
    ColaRed.QuitaFrente();
    if (codigo == kCierre) {
      PierdeAdministrador();
    } else {
      AplicaNuevaPartida();
    }
    return false;
  }
  return true;
}

void NuevaPartidaAnunciadaRed() {
  Conexiones()[0].cabeceraPendiente = true;
  CabeceraRehusada() = false;
}

bool TomaCabeceraNuevaPartida() {
  Conexion& c = Conexiones()[0];
  // Refused, the connection was closed with everything it announced: no
  // match begins under the rules this computer had, and the wait ends with
  // network play.
  if (!c.cabeceraPendiente) return !CabeceraRehusada();
  for (const MensajeCola* m = ColaRed.Frente(); m && m->Origen == 0; m = ColaRed.Frente()) {
    if (m->Codigo == QStringLiteral("11")) {
      const QString datos = m->Datos;
      ColaRed.QuitaFrente();
      c.cabeceraPendiente = false;
      CabeceraRehusada() = !AplicaCabecera(datos);
      return !CabeceraRehusada();
    }
    // The Administrador's close, or a later new match: acted on at the wait.
    if (m->Codigo == QStringLiteral("08") || m->Codigo == kCierre) return false;
    // Nothing else has its place before the header.
    ColaRed.QuitaFrente();
  }
  return false;
}

bool AplicaCabeceraRecibidaRed() {
  const QString datos = Conexiones()[0].cabeceraRecibida;
  return datos.isEmpty() || AplicaCabecera(datos);
}

void GuardaReglasRed() {
  if (!JugarEnRed || PartidaRedPerdida || EsperaConexiones || !PartidaEnCurso || NumeroMano < 1) return;
  // A deal under way has no turn saved yet.
  if (!ManoEnCurso && !ManoFinalizada) return;
  const QString identidad = LeeIdentidadPartida();
  if (!IdentidadDePartida(identidad) || identidad.left(12) != CodigoDeLaPartidaEnRed() ||
      identidad.mid(12, 3).toInt() != NumeroMano)
    return;
  GuardaTrabajoRed(true);
}

void WSServidor_DataArrival(vb::Integer Index, int) {
  if (Index < 1 || Index > 3) return;
  RecibeDatosRed(Index, WSServidor(Index).getData());
}

void WSCliente_DataArrival(int) { RecibeDatosRed(0, WSCliente().getData()); }

void RecibeDatosRed(vb::Integer Origen, const QByteArray& Bytes) {
  if (Origen < 0 || Origen > 3) return;
  Conexion& c = Conexiones()[static_cast<std::size_t>(Origen)];
  c.recibidos += Bytes.size();
  c.lector.Anade(Bytes);
  Programa(Origen);
}

void CierreDelAdministrador(std::function<void()> Actua) { CierraTrasLoRecibido(std::move(Actua), false); }

void SalidaDelCliente(std::function<void()> Actua) { CierraTrasLoRecibido(std::move(Actua), true); }

void PerdidaDelCliente(vb::Integer Index, std::function<void()> Actua) {
  if (Index < 1 || Index > 3) return;
  Conexion& c = Conexiones()[static_cast<std::size_t>(Index)];
  // The loss already waiting stands.
  if (!PuestoCortado(Index)) return;
  // The close may be told before the last bytes that came ahead of it.
  const QByteArray resto = WSServidor(Index).getData();
  if (!resto.isEmpty()) {
    c.lector.Anade(resto);
    Programa(Index);
  }
  c.perdida = std::move(Actua);
  ActuaPerdida(Index);
}

void AvisoDeLaRed(std::function<void()> Aviso) {
  if (CajaEnPantalla()) {
    TrasLaCaja(Contexto(), std::move(Aviso));
  } else {
    Aviso();
  }
}

void OlvidaSalidaDeLaRed() {
  AlPerderAdministrador() = nullptr;
  SinAnimaciones = vb::False;
}

void SalidaDelAdministrador(std::function<void()> Actua, std::function<void()> Despues) {
  // A later leave waits for those before it: none takes another's place.
  SalidasAdministrador().push_back({std::move(Actua), std::move(Despues)});
  CumpleSalidas();
}

ConexionEnCurso::ConexionEnCurso() { ++ConexionesEnCurso(); }

ConexionEnCurso::~ConexionEnCurso() { --ConexionesEnCurso(); }

bool SalidaDeRedEnEspera() {
  if (!SalidasAdministrador().empty()) return true;
  for (vb::Integer k = 1; k <= 3; ++k)
    if (PerdidaPorActuar(k)) return true;
  return false;
}

bool TramasPendientesRed() {
  for (const Conexion& c : Conexiones())
    if (c.programada) return true;
  return false;
}

void RechazaMensajeRed(vb::Integer Origen, const QString& Motivo) {
  if (Origen < 0 || Origen > 3) return;
  // Closed before the box, so that nothing more is read from there while it
  // shows; lost after it, so that the question about the seat follows it.
  const bool abierta = Cierra(Origen);
  const unsigned generacion = GeneracionDe(Origen);
  AvisoDeLaRed([Origen, Motivo, abierta, generacion] {
    if (Origen == 0) {
      platform::fire(Hooks.MuestraMensaje, QStringLiteral("Error en Cliente de una partida en red"),
                     QStringLiteral("Se ha cerrado la conexión con el Administrador de la partida.") + kSalto + Motivo,
                     vb::Integer{4}, vb::Integer{1}, kAyudaRed);
    } else {
      platform::fire(Hooks.MuestraMensaje, QStringLiteral("Error en Administrador de una partida en red"),
                     QStringLiteral("Se ha cerrado la conexión con el jugador ") + NombresJugadores(Origen).trimmed() +
                         QStringLiteral(".") + kSalto + Motivo,
                     vb::Integer{4}, vb::Integer{1}, kAyudaRed);
    }
    if (abierta) PierdeConexion(Origen, generacion);
  });
}

void OlvidaConexionRed(vb::Integer Origen) {
  if (Origen < 0 || Origen > 3) return;
  Olvida(Origen);
  Conexiones()[static_cast<std::size_t>(Origen)].perdida = nullptr;
}

void NuevaConexionRed(vb::Integer Origen) {
  if (Origen < 0 || Origen > 3) return;
  OlvidaConexionRed(Origen);
  if (Origen > 0) PuestoLiberado(Origen);
}

bool IdentidadRecibidaRed(vb::Integer Origen) {
  if (Origen < 1 || Origen > 3) return false;
  return Conexiones()[static_cast<std::size_t>(Origen)].identidad;
}

QString IdentidadRedRecibida(vb::Integer Origen) {
  if (Origen < 1 || Origen > 3) return {};
  return Conexiones()[static_cast<std::size_t>(Origen)].identidadRecibida;
}

void CierraSocketsRed() {
  for (vb::Integer k = 0; k <= 3; ++k) {
    if (Servidores()[static_cast<std::size_t>(k)]) WSServidor(k).close();
    NuevaConexionRed(k);
  }
  OlvidaSalidaDeLaRed();
  SalidasAdministrador().clear();
  if (Cliente()) WSCliente().close();
}
