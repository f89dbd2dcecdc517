#pragma once
// Who holds, has held or may hold a tile, as far as the seat in turn knows,
// and the phrase that names that seat or those seats ({Poseedor} in the
// prose). Reads only the shared state, so the prose and the computer player
// both call it.

#include "vb.h"

// Sets PoseedorFicha, NumeroPosiblesPoseedores and FrasePoseedor
// (analisis_state.h) for the tile Ficha (1..28), the phrase speaking of the
// seat Jugador (1..4) as "este mismo jugador". A tile or seat out of range
// leaves no holder and an empty phrase.
void NombraPoseedorFicha(vb::Integer Ficha, vb::Integer Jugador);
