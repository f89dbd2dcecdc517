#pragma once
// The name label of every seat that takes part, drawn on the table over the
// cloth: a long strip along the edge, centred on the table's middle line and
// spelt one letter per cell, where the seat's hand stands upright; otherwise
// a compact box beside the hand. Filled with the seat's colour while tile
// colouring is on. Drawn anew over what is there; nothing is erased first.

void DibujaRotulosJugadores();
