#pragma once
// The computer player's analysis of a turn: what the seat in turn knows, its
// legal plays, the criteria of each, and the play it chooses. The same call
// serves a computer seat, the hint button and the analysis window.

#include "vb.h"

// Analyses the position of JugadorEnTurno at play NumeroJugada and leaves:
// NumeroJugadasPosibles and JugadasPosibles (0 candidates: the seat cannot
// play), JugadaPensada, JugadaElegida with the criteria in CriteriosJugada,
// and the play in FichaEnJuegoA/FichaEnJuegoB/LadoEnJuego (LadoEnJuego 9 a
// pass, the faces then untouched). Changes no hand, play or counter; while
// ConsejoTutor is set the seat plays at level 100 and gets its level back.
// Never fails: a fault loses only the statement it happens in.
void AnalizaJugada();

// Stands in for the analysis a turn runs before its wait, where the analysis
// after the wait follows on the same position: that one rebuilds all it reads
// but one value, the free face's firm tile (FichaCaraLibre), which a
// candidate that finds none carries over from the candidates before it, so
// from the analysis before. This one leaves the situation, the candidates,
// JugadaPensada and each candidate's context, FichaCaraLibre as the whole
// analysis leaves it; not the criteria, the endgame search nor the choice,
// and it shows no thinking indicator (it serves the headless runner).
// Returns false, doing nothing, where no analysis need follow (the hand is
// over), at the lead, for the hint and where prose is written: run
// AnalizaJugada then.
bool AnalizaAntesDeEsperar();

// The analysis after the wait, where AnalizaAntesDeEsperar ran before it on
// the same position: the situation it left is kept, a rebuild giving it again.
void AnalizaTrasEsperar();

// The legal plays of the seat in turn into JugadasPosibles(1..N): every held
// tile in slot order, first joined by face A then by face B, a double once.
// With a single tile left only its first orientation counts.
void ListaJugadasPosibles();
