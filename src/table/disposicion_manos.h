#pragma once
// The four hands lie in strips along the edges of the table: seat 1 at the
// left, 2 at the top, 3 at the right, 4 at the bottom. The layout decides per
// seat whether the hand stands or lies and the step between its slots, and
// centres each hand along its edge. The position procedures leave their
// results in the shared values of layout_state.h.

#include "vb.h"

// ManoDePie, PasoMano, LargoMano and the twelve strip values, from the table
// size and the slots of each hand.
void CalculaDisposicionManos();

// OrigenX, OrigenY, AnchoArea, AltoArea: the area the hand of Jugador takes.
void HallaZonaMano(vb::Integer Jugador);
// PuntoX, PuntoY: top-left corner of slot Casilla (1..21) of Jugador.
void HallaPosicionFicha(vb::Integer Jugador, vb::Integer Casilla);
// PosicionIndicadorX, -Y: the 32 x 32 pointing hand at slot Casilla of the seat in turn.
void HallaPosicionIndicador(vb::Integer Casilla);
// OrigenX, OrigenY: the 32 x 32 signal icon of Jugador; other values leave them as they were.
void HallaPosicionMarca(vb::Integer Jugador);
