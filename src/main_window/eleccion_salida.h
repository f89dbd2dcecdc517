#pragma once
// The prompt on the table by which the user picks the seat that leads a
// hand: a green box in the middle of the table, the pointing hand over the
// hands of the seats that may lead (PuedeSalir), and a left click.

#include "vb.h"

// Shows the prompt for TurnoDeSalida Regla (2, 4 or 5), waits for the click
// and takes the prompt away. The seat clicked is left in JugadorBajoRaton (0
// for none); the deal decides from it. The analysis window is hidden
// meanwhile and shown again afterwards if it was showing.
void PreguntaJugadorSalida(vb::Integer Regla);

// The seat whose hand area holds the table point (X, Y), into
// JugadorBajoRaton: 0 for none and for a seat that takes no part.
void HallaJugadorBajoRaton(vb::Integer X, vb::Integer Y);
