#pragma once
// The answers to the lead, plays 2 to 4 of a hand: what each candidate's
// criteria say once the common ones are set, with the options prose of each
// judgement. Each takes the candidate under study (its context already made)
// and writes that candidate's criteria only; a statement that faults keeps
// what it held and the step goes on.

#include "vb.h"

// Play 2: the suit the candidate opens and whether the next seat can square
// the ends. Criteria 15 to 27, codes 315 to 324.
void SegundaJugada(vb::Integer c);

// Play 3: the end the candidate covers (the previous seat's answer or the
// leader's number) and whether the partner can return to the suits of his
// lead. Criteria 10, 36 to 56, 226, 227 and 230, codes 340 to 359; leaves
// those lead suits in PalosReferencia when it judges them.
void TerceraJugada(vb::Integer c);

// Play 4, first for every candidate: whether plays 2 and 3 went on different
// ends (TerceraCruzada); then, for a double, its risk, its end and the other
// end. Criteria 60 to 76, codes 362, 367 and 376.
void CuartaJugadaDobles(vb::Integer c);

// Play 4, after CuartaJugadaDobles: a mixed tile by the end it covers and
// whether it squares the ends; then, for every candidate, whether the leader
// can return to the suits of his lead. Criteria 80 to 97, codes 380, 388,
// 392, 356 and 357; leaves those lead suits in PalosReferencia when it judges them.
void CuartaJugadaOtras(vb::Integer c);
