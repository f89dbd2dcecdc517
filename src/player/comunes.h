#pragma once
// What every candidate from the second play on is weighed by before the
// branch of its play: how the seats have favoured the suit it covers and the
// suit it leaves open, whether it is the seat's last tile of either, a
// double's own bonus, and the double of its open suit.

#include "vb.h"

// Criteria 2 to 10 of candidate c, from its context and the situation
// analysis. Writes criteria only; a statement that faults keeps what it held.
void CriteriosComunes(vb::Integer c);
