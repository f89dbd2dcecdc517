#pragma once
// The offer to return a hand with many doubles: under JugadorConNDobles a
// seat dealt JugadorConNDobles + 2 doubles or more may refuse its hand, and
// the whole deal is then made again. The decision is the user's, the
// computer's (it refuses wherever a new deal can help) or, in a network
// match, the other computer's, passed on as message 05.

#include "salida.h"
#include "vb.h"

// True when the hand is refused. Called once the new hands are drawn, only
// when JugadorConNDobles is not 1.
vb::Boolean OfreceDevolucion(const DoblesPorJugador& Dobles);

// Whether some deal of Fichas tiles to each of Jugadores seats leaves every
// seat below Umbral doubles. Where none can (two seats holding all 28 tiles
// against a threshold of 4), a returned hand would be dealt again for ever,
// so the computer keeps it.
bool RepartoEvitaDobles(int Jugadores, int Fichas, int Umbral);
