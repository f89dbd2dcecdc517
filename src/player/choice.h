#pragma once
// The choice among the candidates of the seat in turn, once each has its
// criteria, and the end of every analysis.

// Marks the better of two closing candidates, totals the criteria, takes the
// greatest total (the heavier tile on equal totals), may hand the choice to
// the endgame search (MotivoEleccion says why), and leaves the play in
// FichaEnJuegoA/FichaEnJuegoB/LadoEnJuego. Needs NumeroJugadasPosibles >= 1.
void EligeJugada();

// Whether the hint button bar is for the turn analysed last: the seat in turn
// is played by hand, the bar is wanted, the seat has a choice to make, and
// neither a network match nor the recorder is on.
bool BotoneraTutorVisible();

// Shows or hides the hint button bar as BotoneraTutorVisible says.
void AjustaBotoneraTutor();
