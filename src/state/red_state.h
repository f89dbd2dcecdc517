#pragma once
// State of network play kept by the receivers of the messages: the resume
// check of the set-up and the chat log.

#include <QString>

#include "vb.h"

// The identity of this computer's unfinished network match (18 characters;
// eighteen "9" when there is none).
extern QString IdentidadPartida;
// The Administrador may offer to continue the unfinished match: every
// Cliente's identity matched its own so far.
extern vb::Boolean PartidaRedRecuperable;
// Identities (message 04) the Administrador has received in this set-up.
extern vb::Integer RespuestasRed;

// The code of the last header a Cliente took from its Administrador, and the
// code it keeps that match under here (another when the Administrador's names
// a match already kept on this computer).
extern QString CodigoRedRecibido;
extern QString CodigoRedLocal;

void ReiniciaEstadoRed();
