#pragma once
// Layout of the line of play. The line grows from one tile near the centre of
// the table in two arms, one per end; each arm runs straight until its next
// tile would pass a limit near the edge of the play area, then turns a quarter
// turn to its left and runs on. Doubles lie across their arm.
//
// On a table 600 px high or less that spiral comes back over its own tiles
// long before a hand ends, so there each arm lays its line in rows: the
// centre row (or column) as above, then at its end the same corner, and back
// along the next row, and so on outwards, a row clear of the last; doubles
// lie along those rows. An arm that runs out of rows goes where most room is
// left. When a tile would still come to lie over another, under a panel (the
// recorder, the hint frame, the boneyard) or off the play area, the whole
// line is laid again along one snake of rows over the play area instead, its
// lead placed so that neither end can run off the snake whatever tiles come:
// so no tile ever lies over another or under a panel. A line moves to the
// snake at that play only; the lines the rows hold keep the rows' layout.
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
