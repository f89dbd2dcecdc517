#pragma once
// The middle-game steps that follow the last-tile step for a candidate from
// the fifth play of the hand: cutting or opening the way of a known last
// tile, the partner's way out, the firm tile of the open suit, leaders left
// without a tile to lay, the suits the other seats lack or want, and the
// double the candidate hangs.

#include "vb.h"

// Above level 90, while the covered suit A still has tiles out: the seat
// whose known last tile carries A (criteria 118, 217), code 418.
void CortaUltimaFicha(vb::Integer c);

// Above level 95, the partner's known last tile: the next seat may (120) or
// surely can (121) turn the open face to one of its faces; criteria 221,
// 222, codes 420 and 421.
void EntradaCompanero(vb::Integer c);

// Above level 75, when the open suit is nearly spent: who holds its firm
// tile (criteria 123, 216), code 423 in pairs.
void FirmePaloLibre(vb::Integer c);

// Above level 75: the pair's own leader or the rival leader left without the
// open suit (criteria 125, 126, 212), codes 425 and 426.
void HacePasarLider(vb::Integer c);

// The covered suit the leaders lack (128), the seat's and the next rival's
// reference suits (133, 135, 226 to 229), the partner's answer to the seat's
// suits (140, 223 to 225) and the next rival's reopening (142); codes 435,
// 440, 442. PalosReferencia is left with the next rival's suits.
void FallosRivales(vb::Integer c);

// When the candidate is the last mixed tile of A with A-A still out: who
// holds the double it hangs (criteria 145 to 147, 213), codes 445 and 446 in pairs.
void AhorcaDobleCubierto(vb::Integer c);
