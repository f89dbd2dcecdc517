#pragma once
// The wire of a network match: the sockets of the table window (the
// Administrador's WSServidor 0..3, element k the Cliente at seat k, element 0
// listening; a Cliente's WSCliente), the broadcast to every Cliente, and the
// receivers. Bytes that arrive are kept per connection and handled one whole
// frame at a time from posted calls, in order of arrival, so that a frame
// whose handling waits (the chat window, a new match) still lets the later
// ones in. A connection that sends what its side may not take is closed and
// the user told why.

#include <QByteArray>
#include <QString>

#include <functional>

#include "socket.h"
#include "vb.h"

// The ports of the game; tests move them so that runs side by side never meet.
extern int PuertoAdministrador;  // 49924
extern int PuertoBaseCliente;    // 49920: a Cliente's local port is this + MiPuerto

platform::Socket& WSServidor(vb::Integer Index);
platform::Socket& WSCliente();

// Administrador: Mensaje (a whole frame) to every Cliente whose seat reads it
// connected (EstadoDelPuesto); a failure on one does not stop the others. Then the pending
// window events, once, as a handler's wait (handler_wait.h): an entry asked
// for in them runs once the send has returned, and advances PartidaEnMemoria,
// by which a caller that asks for an entry itself after the send can tell.
void EnviaATodos(const QString& Mensaje);
// Cliente: Mensaje to the Administrador when the connection is not closed.
void EnviaWSCliente(const QString& Mensaje);
// Cliente: its connection still takes what it sends: connected, its user not
// leaving, and no close of its Administrador come.
bool EnvioAbiertoAlAdministrador();
// Administrador: the header of the match (message 11) to every Cliente.
// With no match in memory nothing is sent: a Cliente refuses a header whose
// code names no match, and the next match's header tells it everything.
void EnviaDatosGeneralesRed();
// The same header under the code Codigo instead of the match's own (the
// set-up announces a new match under a code of its own).
void EnviaDatosGeneralesBajoCodigo(const QString& Codigo);

// Rules taken between two plays of a network match (the Administrador's
// accepted in the rules dialog, or what its personalisation dialog tells the
// Clientes in the header; a Cliente's as they come from it) go to the
// work file's header at once, so that a session ended before the next play
// keeps them; the hand stays at the turn every computer saved alike. Only
// while the work file holds the match in memory at its hand: never in the
// set-up or a deal, nor for a match that a lost connection left here.
void GuardaReglasRed();

// The DataArrival events of the sockets.
void WSServidor_DataArrival(vb::Integer Index, int BytesTotal);
void WSCliente_DataArrival(int BytesTotal);

// Bytes that arrived by connection Origen: kept, and their frames handled
// from posted calls. The DataArrival events come here.
void RecibeDatosRed(vb::Integer Origen, const QByteArray& Bytes);

// A Cliente: applies the header (11) and the new match (08) that stand at the
// front of ColaRed. Each waits there behind the messages its Administrador
// sent before it, and applies once they are taken, at a wait of the match
// (cola_red.h) or, with no match running, as it comes: every computer then
// counts each hand, adds each total and ends the match under the same rules.
// A new match begins once the frames that came with it are handled, and
// until then this answers false: the rest of the queue is that match's. So
// it does for a header refused, whose connection is closed with its queue.
// A new match, or the Administrador's close, that finds the match here at
// the end of a hand that decided it waits there (false) until that match
// has ended: the Administrador sent it from past that end.
// In a set-up a new match is no match yet: before the start signal the
// set-up takes it (the signal says what begins); behind the signal it waits
// (false) for the match the signal began, which takes it at a wait.
bool AtiendeColaRed();

// A Cliente: a new match was announced to it (08, or the set-up's start
// signal). The next header its Administrador sends is that match's: it
// waits in ColaRed, applied by nothing else, until the match takes it as it
// begins (TomaCabeceraNuevaPartida), before anything is dealt or counted.
void NuevaPartidaAnunciadaRed();
// A Cliente's new match, as it begins: applies the header its Administrador
// began it with, dropping anything else that stands before it. False while
// it has not come (a close or a later new match before it are acted on at
// the wait), or when it was refused; true with no new match announced.
bool TomaCabeceraNuevaPartida();
// A Cliente's set-up takes the unfinished match up from its work file: the
// last header its Administrador sent on this connection (the match as the
// Administrador takes it up, sent before the start signal) is applied over
// the copy just read, as it was applied on its way (or dropped with what
// came before the start signal). False when it was refused: the connection
// is then closed; true when none came.
bool AplicaCabeceraRecibidaRed();

// A Cliente's Administrador closed the connection. What came before the
// close is handled first, in its order: the close goes into ColaRed behind
// it and is acted on (Actua, from a posted call) when it stands at the front
// as a new match does: at once with no match running, or with nothing
// before it and the match at a wait; else at a wait once what came before is
// taken, and only once the match has ended here when the hands before it
// decided it.
void CierreDelAdministrador(std::function<void()> Actua);

// A Cliente's own user leaves its network match: it sends nothing more, its
// Administrador learns of it at once by the end of what it sends, and what
// that Administrador sent before it learnt of it is taken first, as before a
// close: both computers then hold the same plays. Actua runs (from a posted
// call) once the Administrador's close has come behind those frames (or
// after a bound, from one that no longer answers) and nothing left can decide
// the match: at a wait with nothing of the Administrador's before it, at the
// end of the hand (one that decided the match is ended by Actua), at this
// computer's own turn, or where a new match would begin.
void SalidaDelCliente(std::function<void()> Actua);

// The Administrador's own user leaves its network match: every play its
// Clientes sent that it holds is taken first. Actua runs (at once, or from a
// posted call at a wait of the match) once nothing a Cliente sent is left to
// take, at the end of the hand (one that decided the match is ended by
// Actua), at this computer's own turn, or with no match running (a set-up's
// waits); never between the steps of a turn. Each leave asked for is carried
// out, in the order asked: a later one waits for those before it, which
// network play ending meanwhile does not drop (they then wait for no
// Cliente, only for their place).
// Leaves are carried out one after another, none inside another, and a
// match Actua asks for begins once it has returned. Despues (may be empty) is
// what the leave goes on to (the bar's tail: a set-up, a restore): run once
// Actua has returned, outside it, the leaves still waiting handed to the
// event loop first, so that nothing it runs (a set-up's waits, its boxes)
// holds a later leave.
void SalidaDelAdministrador(std::function<void()> Actua, std::function<void()> Despues = {});

// The Administrador lost the Cliente of seat Index (1..3): what that Cliente
// sent before is taken first, as a Cliente takes its Administrador's close.
// Actua runs (at once, or from a posted call at a wait) where the match
// stands at a wait or none runs, never between the steps of a turn nor
// between a hand's last tile and its counted end, nor while a message box is
// up (after its answer), once nothing that Cliente sent is left to take or
// nothing of it can decide the match. Meanwhile the seat reads
// EstadoPuesto::PerdidaEnEspera: every wait for its play still takes what it
// sent. A loss already waiting on that seat stands; a new connection on it,
// or none, drops it.
void PerdidaDelCliente(vb::Integer Index, std::function<void()> Actua);

// The Administrador: a seat's loss, or its own user's leave, waits for a
// place to act (a pause for a pass due gives way to it).
bool SalidaDeRedEnEspera();

// The network set-up runs while one stands (ConectaJuegoRed), over a match in
// memory or none. It takes that match's place: a loss, a close or a leave acts
// at the set-up's own waits, as with no match running, and reads nothing of
// a loop below it (a set-up begun inside one of its turns, whose hand may
// stand at its last tile with the seat in turn switched off).
class ConexionEnCurso {
 public:
  ConexionEnCurso();
  ~ConexionEnCurso();
  ConexionEnCurso(const ConexionEnCurso&) = delete;
  ConexionEnCurso& operator=(const ConexionEnCurso&) = delete;
};

// A notice of what ended or broke a connection (a frame refused, a socket's
// error): at once, or after the answer to a box its user is reading, whose
// place it never takes.
void AvisoDeLaRed(std::function<void()> Aviso);

// Network play has ended here: a Cliente's close of its Administrador still
// waiting belongs to that play and goes. The Administrador's own leaves stay,
// each carried out at its place (SalidaDelAdministrador).
void OlvidaSalidaDeLaRed();

// Whether a frame that arrived is still to be handled, on any connection.
bool TramasPendientesRed();

// Closes connection Origen (a seat 1..3 on the Administrador, 0 the
// Administrador on a Cliente) for a protocol fault, forgets what it sent and
// tells the user Motivo. Then the connection is lost as if its peer had
// closed it: the socket's close handler runs from a posted call.
void RechazaMensajeRed(vb::Integer Origen, const QString& Motivo);

// A new connection on Origen, or none: nothing kept from the one before, its
// messages in ColaRed neither, and the seat is free (PuestoLiberado).
void NuevaConexionRed(vb::Integer Origen);
// The connection on seat Origen is forgotten as above, the seat left in the
// state its own move gave it (a seat lost stays Perdido till its answer).
void OlvidaConexionRed(vb::Integer Origen);

// Whether the connection on seat Origen (1..3) has sent its identity (04).
bool IdentidadRecibidaRed(vb::Integer Origen);
// What that identity said, as it came; empty before it came.
QString IdentidadRedRecibida(vb::Integer Origen);

// Closes every socket and forgets what they sent (tests, leaving the program).
void CierraSocketsRed();
