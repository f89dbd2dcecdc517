#pragma once
// The first steps of a candidate from the fifth play of the hand, while it
// does not spend the suit it leaves open: what its open face B is worth, the
// double key it may leave, and the seat it may let lay its last tile.

#include "vb.h"

// Criteria 101 to 105 and code 401 for a tile that is not a double (with the
// seat's reference suits left in PalosReferencia); criterion 106 and code 406
// for a double that keeps both ends for the partner's known last tile.
void CaraLibre(vb::Integer c);

// Above level 85, when the candidate leaves B-V as the last tile of both
// numbers: who lays it or goes out first (criteria 207 to 210), or, when the
// hand would be blocked, its estimated points (211); its value in 110; code 410.
void EntradaLlaveDoble(vb::Integer c);

// Above level 90, for a tile that is not a double and leaves no double key:
// the seat that could then lay its last tile on B (criteria 113, 218 to 220), code 413.
void DejaUltimaFicha(vb::Integer c);
