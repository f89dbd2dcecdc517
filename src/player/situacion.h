#pragma once
// The situation of the seat in turn, rebuilt from what it may know: its own
// hand, the records of the earlier plays, the tile counts and the ends. It
// fills the knowledge tables after AnalizaSituacion has cleared them.

#include "vb.h"

// Rebuilds the whole knowledge of the seat in turn (the work that runs after
// the tables are cleared). Leaves IndiceJugada at NumeroJugada, at least 1.
void RehaceSituacion();

// Whether the seat of play i laid or drew a tile carrying the suit in a
// later earlier play.
bool JugoPaloDespues(vb::Integer i, vb::Integer Palo);

// Whether the tile shows up in an earlier play after play i (drawn or laid).
bool FichaJugadaDespues(vb::Integer i, vb::Integer Ficha);

// PalosSinFichas anew: a seat lacks a suit when no tile of it may be or is in its hand.
void CalculaPalosSinFichas();
