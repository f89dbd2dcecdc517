#pragma once
// The conclusions on the chosen play: which conclusion codes reach the
// prose, in which order and with which parameters, by the play number, the
// chosen candidate's criteria and the reason the endgame search gave; then
// the section's tail and the order of preference of the candidates.

// Runs after JugadaElegida is final, only while the prose may be written
// (PuedeAconsejar). Writes no prose itself: codes go through RedactaAnalisis,
// the tail through AnadeTextoAna. ContadorFrases, counted by the writer of
// the conclusions, tells it whether anything was written.
void EscribeConclusiones();
