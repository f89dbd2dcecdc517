#pragma once
// Layout of the line of play. The line grows from one tile near the centre of
// the table in two arms, one per end; each arm runs straight until its next
// tile would pass a limit near the edge of the play area, then turns a quarter
// turn to its left and runs on. Doubles lie across their arm.
//
// Directions of an arm (SentidoRama): 1 left, 2 up, 3 right, 4 down.
// An end's attach point (ExtremoRamaX, ExtremoRamaY) is where its next tile
// goes: along the arm, the edge the next tile starts from; across it, the
// top (horizontal arm) or left (vertical arm) of a lengthwise tile.

#include "vb.h"

// Lays out the tiles of plays 1..HastaJugada from scratch: SentidoRama,
// ExtremoRamaX, ExtremoRamaY, GeometriaRama and RectangulosCarro(i) for every
// play i that laid a tile. Draws and passes are skipped and their records
// left as they were. Draws nothing.
void CalculaPosicionesCarro(vb::Integer HastaJugada);
