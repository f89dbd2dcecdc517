#pragma once
// The endgame search: with few tiles left, the rest of the hand is played out
// in every order the rules allow, with every seat's real tiles and nobody
// drawing. Each ending (a domino or a blocked line) is scored as the match
// would score it, and the tallies of each candidate of the seat in turn give
// the share of endings its side wins and the mean points won and lost.
//
// Writes, for the candidates numbered as in JugadasPosibles, PuntosJugada,
// TantosMediosPropios, TantosMediosContrarios and DiferenciaTantosMedios, and
// over the whole search TotalFinales, FinalesPorJugador and
// HayCierreEnFinales. Writes nothing in the individual mode while tiles can
// still be drawn, nor when the seat in turn holds a single tile.
//
// A tie that the rules give to the seat that closed (or to the other pair)
// names the seat of the latest non-double tile, in the searched line or
// before it, as the end of a hand does. A line is blocked only when no seat
// can play on either end. Nothing is allocated while the search runs.
void SimulaFinalMano();
