#pragma once
// How the table shows a tile being laid; RealizaMovimiento (engine) lays it
// and calls these through Hooks.SenalaJugada and Hooks.MuestraJugada.

#include "types.h"

// Before the tile M is laid: when the thinking indicator is on and the user
// did not click it, the seat's pointing hand shows it in the hand three times.
void SenalaJugada(const Movimiento& M);

// After the tile M (turned to its end) was recorded and applied: its place on
// the line is worked out, it moves from the hand to the line, and outside a
// network match the recorder panel shows. A step that fails is passed over
// and the next one runs.
void MuestraJugada(const Movimiento& M);
