#pragma once
// State of network play kept by the receivers of the messages: the resume
// check of the set-up and the chat log.

#include <QString>

#include "vb.h"

// The identity of this computer's unfinished network match (18 characters;
// eighteen "9" when there is none).
extern QString IdentidadPartida;
// The Administrador may offer to continue the unfinished match: every
// Cliente's identity matched its own so far. The set-up's end decides it
// again from the Clientes connected then.
extern vb::Boolean PartidaRedRecuperable;
// Identities (message 04) the Administrador has received in this set-up.
extern vb::Integer RespuestasRed;

// The code of the last header a Cliente took from its Administrador, and the
// code it keeps that match under here (another when the Administrador's names
// a match already kept on this computer).
extern QString CodigoRedRecibido;
extern QString CodigoRedLocal;

// ---- Connection set-up ----
// A Cliente has received its seat (message 03): a later close is a cut, not a refusal.
extern vb::Boolean ConexionAceptada;
// ---- The seats of the Administrador's network match ----
// Where a seat (1..3) stands with its Cliente. Every wait for the seat's
// play, every send to it and every check of the set-up reads this, never the
// socket: a connection's end is told to the seat only once what its Cliente
// sent before it is taken, so nothing reads the seat as gone before its loss.
enum class EstadoPuesto {
  // No Cliente on it: none yet, handed to the computer, or played here.
  Libre,
  // Its Cliente's connection is up.
  Conectado,
  // That connection has ended, and its loss waits behind what the Cliente
  // sent before it: its plays are still taken, and it is still its Cliente's.
  PerdidaEnEspera,
  // Its loss is acted on: the user is asked, or the leave the answer asked
  // for waits. Nobody plays it meanwhile; "Cancelar" hands it to the
  // computer (Libre, "Automático"), the leave ends network play.
  Perdido,
};
EstadoPuesto EstadoDelPuesto(vb::Integer Puesto);

// The seat's moves, the only writers of its state, each allowed only from
// the states its row of the table in red_state.cpp names: any other is a
// fault of the caller's, which stops a debug build there (Q_ASSERT) and
// otherwise changes nothing.
// Admitted at the prompt (Libre): its Cliente's connection is up.
void PuestoAdmitido(vb::Integer Puesto);
// That connection has ended: its loss waits (PerdidaEnEspera). False, and
// nothing changes, when its loss already waits: that one stands.
bool PuestoCortado(vb::Integer Puesto);
// Its loss is acted on (PerdidaEnEspera to Perdido): its box shows, then
// the leave its "Aceptar" asked for waits.
void PuestoPerdido(vb::Integer Puesto);
// Perdido's ways out, once its loss is answered: the leave "Aceptar" asked
// for frees it as it is carried out (PerdidaResuelta); "Cancelar", or the
// user's own hand-back of a seat, gives it to the computer: Libre, played
// "Automático" (PuestoAlOrdenador). Nothing for a seat already Libre
// (network play ended meanwhile).
void PerdidaResuelta(vb::Integer Puesto);
void PuestoAlOrdenador(vb::Integer Puesto);
// A new connection on the seat, or none (network play ends): nothing of the
// one before stays, from any state.
void PuestoLiberado(vb::Integer Puesto);
// Tests stand a seat in a state directly.
void FijaEstadoPuesto(vb::Integer Puesto, EstadoPuesto Estado);

// What each reader asks of the seat's state:
// Its Cliente is in: counted and compared by the set-up, shown connected,
// sent every message.
bool ClienteDentro(vb::Integer Puesto);
// No Cliente holds it, nor is a loss of one pending: the prompt may give it.
bool PuestoLibre(vb::Integer Puesto);
// It holds a connection whose loss has not been acted on: up, or ended with
// its loss still waiting. A match with such a seat is still in play with
// that Cliente, and a seat taken back from it has that connection to close.
bool PuestoConConexion(vb::Integer Puesto);
// Whether a wait for the seat's play or decision can still get it from its
// Cliente: played as "Remoto" and not freed. A seat whose loss waits or is
// under way is still waited for; handed to the computer it is not.
bool PuestoEsperaASuCliente(vb::Integer Puesto);
// Seats 1..3 whose Cliente is in (ClienteDentro), recounted on every accept and close.
extern vb::Integer PuestosConectados;
// Active seats 1..3 played from another computer ("Remoto").
extern vb::Integer PuestosRemotos;
// The prompt for an incoming connection is open.
extern vb::Boolean AtendiendoConexion;
// Set while the personalisation dialog drops the Clientes of seats taken back
// from "Remoto": the close of their sockets then asks nothing.
extern vb::Boolean DesconexionVoluntaria;
// The match in memory is a network match whose connection was lost here and
// that network play left behind: it is not this computer's local match, so
// no save or exit keeps it as one, and the restore point stays the match
// from before network play. Cleared when another match, or none, is put in
// memory.
extern vb::Boolean PartidaRedPerdida;

void ReiniciaEstadoRed();
