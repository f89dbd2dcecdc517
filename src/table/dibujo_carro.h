#pragma once
// The play area of the table: wiped back to the cloth, the boneyard when
// fewer than four seats take part, and every tile laid so far at the place the
// layout of the line gave it, tinted with its seat's colour while tile
// colouring is on.

#include "vb.h"

// Draws the tiles of plays 1..HastaJugada (laid out beforehand by
// CalculaPosicionesCarro) and refreshes the table. A failing play is passed
// over and the drawing goes on.
void DibujaFichasMesa(vb::Integer HastaJugada);
