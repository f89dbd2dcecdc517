#pragma once
// The lead suits of the hand: the faces of the opening tile, as the seat
// that led it. The prose and the computer player ask the same question.

#include "vb.h"

// True when Jugador is JugadorSalida and Valor is a face of play 1 (one face
// for a double lead). Before the lead is recorded no face is a lead suit.
bool EsPaloSalida(vb::Integer Jugador, vb::Integer Valor);
