#pragma once
// The turn box of a network match: a small panel in the button bar, just
// above the "Continuar" button, saying whose play is awaited and for how
// long. The waiting loop calls it at every pass, so the clock advances and
// the local user's panel blinks while the wait lasts; it paints only when
// what it shows has changed, and has the wait woken when that next changes.

// Paints and shows Pic_TexTurno from JugadorEnTurno, NombresJugadores and the
// waiting clock InicioEspera; does nothing with no match in progress. Sets
// AnchoArea and AltoArea to the panel's size.
void DibujaTurno();
