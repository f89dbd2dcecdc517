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
// JugadorConectado(0..4): on the Administrador, a Cliente is connected on that seat's socket.
extern vb::Array<vb::Boolean> JugadorConectado;
// Seats 1..3 with JugadorConectado set, recounted on every accept and close.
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
