#pragma once
// The opening lead of a hand: the tile the seat in turn opens with, chosen
// from its doubles, its suit counts and its ranking of the suits, or the tile
// the rules impose on the first hand of a match.

// Leaves the tile in FichaEnJuegoA/B (as its hand slot holds it) with
// LadoEnJuego 1. A chosen tile puts its slot in JugadaElegida and 99 in
// NumeroJugadasPosibles; the imposed one puts 1 there and leaves
// JugadaElegida alone. Hands one opening-lead code (900..914) to the prose.
void EligeSalida();
