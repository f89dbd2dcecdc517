#pragma once
// The knowledge tables of the computer player (declared in player_state.h and
// game_state.h): what each analysis clears, what it keeps from the analysis
// before, and the notes that it leaves for the antecedents prose.

#include "vb.h"

// Rebuilds the knowledge of the seat in turn: clears the tables and runs the
// situation step. Called by AnalizaJugada, by the deal once the leader is
// known, and before a hand is sorted by suits.
void AnalizaSituacion();

// Clears what every analysis starts without: the real suit counts and
// doubles, the tallies of the plays, the suit scores and the notes (ten free
// records); both ends' last seat becomes the seat of the hand's first play.
// Conocimiento, the rankings, the derived seats and the counts of known and
// possible tiles are left for the situation step to rewrite; OrdenPalos and
// PuntosOrdenPalo keep whatever places that step does not rewrite.
void BorraConocimiento();

// Writes a note for play IndiceJugada into the first free record of
// NotasAntecedentes, growing the list by five free records first when that
// record is the last one.
void AnotaAntecedente(vb::Integer Codigo, vb::Integer Param1, vb::Integer Param2);
