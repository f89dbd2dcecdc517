#pragma once
// A seat's hand in its strip at the edge of the table, and the three short
// signals drawn over a hand and then wiped by redrawing it: the blink of the
// hand in turn, the pass face and the thinking indicator.

#include "vb.h"

// Wipes the seat's strip back to the cloth and draws its hand as the layout
// and the seat's settings say: face up, face down (lying backs or tiles seen
// edge-on), played tiles gone or in negative; a seat that takes no part
// shows the boneyard instead when it lies on its side. Refreshes the table.
// A failing step is passed over and the drawing goes on.
void DibujaMano(vb::Integer Jugador);
// The same without the players' labels, which DibujaMano draws for every seat
// each time: a redraw of several hands draws them with the last hand only.
void DibujaManoSinRotulos(vb::Integer Jugador);

// Blinks the hand of JugadorEnTurno twice.
void ParpadeaMano();

// The sad face at the edge of JugadorEnTurno, twice, with the pass sound.
void SenalaPase();

// The pointing hand of a computer seat in turn sweeps over its tiles in hand:
// first to last, back to the first and forward again. Only with the thinking
// indicator on and no hint, click, first analysis or recorder under way.
void DibujaIndicadorPensada();
