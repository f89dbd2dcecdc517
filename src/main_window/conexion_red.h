#pragma once
// Setting up a network match and ending it: the Administrador listens and
// admits each Cliente to a free remote seat through the prompt on the table;
// each Cliente connects, learns its seat and sends the identity of its own
// unfinished network match; the Administrador may offer to continue that
// match, and tells every Cliente whether a new match starts or the old one
// goes on. A lost connection or a socket error is reported here, and
// CierraConexiones ends network play.
//
// Every wait here processes window events and also ends when network play
// ends (CierraConexiones, from the user or a lost connection). The user ends
// a wait of the set-up by clicking the progress panel. A lost connection
// during the set-up is acted on (a new local match, the match before network
// play, the personalisation dialog) once the set-up has returned, never inside it.

#include <QString>

#include <functional>

#include "vb.h"

// Runs the set-up in the role of the settings. Leaves ComenzarNuevaPartida set
// when a new match is to start; clears JugarEnRed when the set-up failed or was
// cancelled; a match taken up from the work file is handed to EjecutaPartida
// once the set-up has ended, so that it runs as any other match. Asked for
// from inside its own wait (the personalisation dialog's outcome), it returns
// at once: with another role, or a Cliente's other Administrador or port, or
// an Administrador's other seats in play, the running set-up ends and the
// one asked for runs in its place; else the running one goes on, waiting for
// the remote seats as they now stand.
void ConectaJuegoRed();

// Whether this computer is the Administrador of network play.
bool EsAdministrador();

// The personalisation dialog's press is done, what its exit asked for
// carried out. A connection lost while it was open, the dialog having served
// to connect again from, is followed by the choice a dialog opened for the
// loss leads to: unless the user joined again, the match before network
// play or a new local match.
void TrasPersonal();

// The progress text of the set-up in the notice panel.
void MuestraConexionRed();

// The listening socket announces a request (Index 0): the prompt, then the
// seat chosen or the refusal. A request that arrives while the prompt is open,
// or when no remote seat is free, is refused at once.
void WSServidor_ConnectionRequest(vb::Integer Index, int RequestId);

// This computer leaves the network match in play (the Administrador: a new
// match, network play off, another set-up, the program's end; a Cliente:
// network play off, another set-up, the program's end): a match its last
// hand decided ends here first, boxes and all, as every Cliente ends it
// before it takes what the Administrador does next. A match not decided is
// left as it is, on every computer alike.
void TerminaPartidaDecididaEnRed();

// This computer's user leaves the network match in play (Accion: the
// program's end, a new match, or what an option dialog's exit decided,
// SalidaDeLaRed). Every play the other computers sent that it holds is
// taken first (a Cliente: SalidaDelCliente, as before a close; the
// Administrador: SalidaDelAdministrador): a match those plays decide is
// ended by Accion as on the other computers. With none in play Accion runs
// at once, unless a leave or a loss of the Administrador's still waits: it
// then comes after that one.
// Despues, what the leave goes on to (a set-up, a restore), is a request of
// its own: it runs once Accion has returned, never inside the Administrador's
// queue of leaves, so that a later leave is carried out as it comes.
void DejaLaRedTrasLoRecibido(std::function<void()> Accion, std::function<void()> Despues = {});

// A network match is in play in memory: begun or taken up with the other
// computers (not a match a set-up runs over before its own), still
// connected, and not left by a loss.
bool PartidaDeRedEnJuego();

// Closes every socket and switches network play off.
void CierraConexiones();

// A Cliente's connection closed: refused before its seat came, or cut later.
void WSCliente_Close();
// The Administrador lost the Cliente of seat Index (1..3): once what it sent
// before is taken (PerdidaDelCliente), "Jugador desconectado" is asked.
void WSServidor_Close(vb::Integer Index);
// The user handed seat Index to the computer (the personalisation dialog):
// its connection is closed, nothing is asked, and it plays on as "Automático".
void DesconectaPuesto(vb::Integer Index);
void WSCliente_Error(int Number, const QString& Description);
void WSServidor_Error(vb::Integer Index, int Number, const QString& Description);

// The header to the Clientes: of the match in play, or during the set-up of
// the new match it has announced to them; before that, none (never the
// header of a match this computer held before the set-up).
void AnunciaDatosGeneralesRed();

// Fills the bar's network hooks (set-up and closing) and gives the sockets
// their close, error and request handlers.
void ConectaHooksRed();
