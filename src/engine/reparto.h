#pragma once
// The deal of a new hand: the state of the hand reset, the tiles dealt (at
// random, by hand on the manual-deal grid, or on a network Cliente taken from
// the Administrador's deal), the new hands drawn, the offer of a hand with
// many doubles, the leader chosen, and the turn left on the seat before the
// leader so that the match loop's first step lands on it.

#include <functional>

#include "vb.h"

// Deals the next hand; NumeroMano goes up by one. A refused hand, or a
// manual deal whose rules turn to dealing at random meanwhile, deals again
// under the same hand number. The waits inside process window events
// through Hooks.ProcesaEventos.
void ReparteFichas();

// A network Cliente's new match, as it begins: the header its Administrador
// began it with applies before anything is dealt or counted, so that the
// match is dealt under its rules and kept under its code, whatever rules this
// computer held before. False when network play ended first.
bool TomaCabeceraDeLaNuevaPartida();

// Each deal reseeds the generator with a fresh seed; a test puts a fixed
// seed in its place. An empty function goes back to the fresh seeds.
void FijaSiembraRepartoParaPruebas(std::function<void()> Siembra);
