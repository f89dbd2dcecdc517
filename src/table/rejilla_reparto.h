#pragma once
// The grid of a manual deal: the 28 tiles face up in a lower triangle in the
// middle of the table, row = higher face, column = lower face, each in its
// fixed cell; a marked tile in negative; an empty cell where the tile has
// left the grid or is being carried.

#include "vb.h"

// Redraws every cell, tile by tile in tile order. With ConSonido each cell is
// shown as it is drawn and followed by the sound of a moving tile, so the grid
// builds up one cell at a time.
void DibujaFichasReparto(vb::Boolean ConSonido);
