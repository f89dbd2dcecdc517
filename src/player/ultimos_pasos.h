#pragma once
// The last steps of a candidate from the fifth play of the hand: who is left
// with the rest of the suit it leaves open, the seat's doubles put at risk or
// better kept, a close another seat could make after it, and, instead of all
// the middle-game steps, the candidate that spends the suit it leaves open.

#include "vb.h"

// Above level 85, a non-double that is the seat's only tile of B: the seat
// surely left with the rest of B (criterion 150, code 450), or the rest of B
// all outside the partner's hand (151, code 451).
void UltimasPaloLibre(vb::Integer c);

// A double worth playing now (156, 157, 170; codes 456, 457), the seat's own
// double of B left exposed (163, 164; codes 463, 464), a double better kept
// (172, 214; codes 470, 471) and the covered suit spent (175).
void DoblesEnRiesgo(vb::Integer c);

// Above level 90, when another seat holds B-V: the close on V's suit (180,
// code 480) and on B's (183, code 483), weighed by the closing estimate.
void CierreAjeno(vb::Integer c);

// The candidate that spends B: laid before going out with B-B (187, 192,
// code 487), or the hand estimated as closed now (190, 191, 192), the doubles
// of both suits when it spends A too (195, 204, 206), code 490.
void AgotaPaloLibre(vb::Integer c);
