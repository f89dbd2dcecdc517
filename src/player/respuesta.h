#pragma once
// The reply test of the candidate under study (FichaAnalizadaA-B laid on
// ExtremoJugada, leaving B open): can a seat answer B with the tile B-Valor
// before an earlier seat is forced to cover B itself? Reads only the
// knowledge of the seat in turn and the ends; changes nothing.

#include "vb.h"

// Visits the seats in playing order from the one after the seat in turn (the
// seat in turn last). Jugador answers when it may hold or holds B-Valor; a
// seat before it stops the reply when it has nothing for the other end, may
// have to cover B and cannot hold B-Valor. False for Valor = B, for the
// candidate's own tile, and for a seat that takes no part (never reached).
// A seat or face outside its range fails the caller's statement.
bool PuedeResponderJugador(vb::Integer Jugador, vb::Integer Valor);
