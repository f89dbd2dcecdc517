#pragma once
// Turning a tile about to be laid so that it can be recorded.

#include "types.h"

// The lead goes with the lower face towards end 2 for seats 1 and 2 and the
// higher for seats 3 and 4; a tile on two equal ends takes the side the rules
// give; any other tile is turned so that face A meets its end. A tile the local
// user clicked takes the computer player's candidate of the same faces. Each
// step that fails is passed over.
void OrientaJugada(Movimiento& M);
