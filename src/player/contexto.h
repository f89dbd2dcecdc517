#pragma once
// The picture of one candidate that every later step of its evaluation reads
// (and the options prose and the closing estimate with them): its faces and
// ends, which doubles are out, how it leaves the suits it touches, who could
// close the hand on it, and how far the seat may trust a closing estimate.

#include "vb.h"

// Describes candidate c of the seat in turn in the variables of
// player_state.h, opens its options prose (the header code, then the code of
// its suits) and sets the criteria that every candidate carries: the balance
// of its open suit, whether it hangs the double of the suit it covers, the
// firm tile of its open suit, whether it joins a lead suit, and whether it
// leaves its open suit's last free tile elsewhere. A value that faults keeps
// what it held before; FichaCaraLibre also keeps its value when no tile qualifies.
void ContextoCandidato(vb::Integer c);

// Whether every seat that takes part has as many tiles known for sure as it holds.
bool TodasLasManosConocidas();
