#pragma once
// A hand's result checked against the hand itself: what the plays left in
// the seats' hands, and the leader and winner the hand's record holds.

#include "types.h"

// The pips seat p holds, from the tiles still in its slots.
int PipsQueQuedan(int p);

// Whether a result counted for the finished hand in memory agrees with it:
// the leader and winner its record holds (JugadorSalida, ParejaGanadoraMano,
// GanadorMano) and points the plays leave to that winner (none when nobody
// scored; every seat's pips, or the losing pair's). An imported hand keeps
// the points its file gave it.
bool ResultadoDeAcuerdoConLaMano(const ResumenMano& Resultado);
