#pragma once
// Scripted hands whose last position the candidate tests study. Seat 1 leads
// each of them; the comment says what the seat next in turn finds.

#include "mano_guionada.h"

namespace guion {

// Seat 1 at play 21, holding 5-0 4-3 3-0, five and three at the ends. Five
// fives are out with 5-5 still in seat 2's hand; four blanks (0-0 unplayed,
// in seat 4's hand) and four fours (4-4 unplayed, seat 2) are out.
inline const Guion kCincoYTres = {
    {"62 53 50 43 30 22 10", "55 44 42 31 21 20 11", "66 65 63 51 41 40 32", "64 61 60 54 52 33 00"},
    1,
    "22 20 23 06 62 21 15 54 35 42 56 61 10 -- 04 46 -- -- 63 25"};

// Seat 3 at play 23 holding 3-0 and 3-3, threes at both ends. Four threes
// are out and five blanks with 0-0; seat 1, its partner, has two tiles too.
inline const Guion kTresIguales = {
    {"52 44 40 31 22 20 00", "64 62 60 54 53 21 11", "65 61 55 50 41 30 33", "66 63 51 43 42 32 10"},
    1,
    "22 21 14 42 20 06 61 15 52 26 65 23 31 11 55 10 00 54 05 43 -- 53"};

// Seat 4 at play 28 with its last tile, 3-0, blank and three at the ends:
// six blanks and six threes are out, their doubles among them. The lead was 4-3.
inline const Guion kUltimaFicha = {
    {"60 55 54 43 33 32 22", "65 53 52 50 44 20 00", "66 64 63 62 51 40 11", "61 42 41 31 30 21 10"},
    1,
    "43 44 36 42 22 20 66 01 60 05 51 12 23 35 11 14 55 56 40 61 -- 00 -- 13 33 -- --"};

// Seat 4 at play 28 with its last tile, 1-5, one and five at the ends; five
// fives are out and the leader, who led 6-5 and has laid no five since, is
// left with one tile: it can only be 5-5.
inline const Guion kDobleUltimaConocida = {
    {"65 64 63 61 60 55 10", "66 53 50 42 41 33 11", "54 44 31 30 22 21 00", "62 52 15 43 40 32 20"},
    1,
    "65 66 54 40 60 05 03 34 46 53 31 62 10 24 44 02 -- 41 22 23 36 11 12 25 61 -- --"};

// Seat 4 at play 20 holding 5-3 4-2 4-1, three and five at the ends; six
// threes are out, and five fives with 5-5 still in the leader's two tiles.
inline const Guion kDobleConocidaConOtra = {
    {"63 62 55 50 31 21 10", "65 61 51 44 43 11 00", "66 54 52 32 30 22 20", "64 60 53 42 41 40 33"},
    1,
    "50 00 52 06 63 34 20 40 01 15 03 33 31 16 54 46 62 65 23"};

// Two seats, 1 and 3: seat 1 at play 3 after 6-6 and 6-3, holding 6-5 6-4
// 6-2 5-0 4-1 3-0. With nobody else to hold them, seat 3 is taken to hold
// the six lowest tiles it may have (0-0 1-0 1-1 2-0 2-1 2-2): every hand is known.
inline const Guion kDosJugadores = {{"66 65 64 62 50 41 30", "", "63 61 54 52 40 33 11", ""}, 1, "66 63"};

// Seat 4 at play 12 holding 6-5 5-2 4-3 4-0 1-0, two and blank at the
// ends. Seat 1 passed at play 9 on six and two: it holds neither.
inline const Guion kPaseSeisDos = {
    {"62 54 51 50 44 41 33", "66 61 60 42 30 21 11", "64 55 53 32 31 22 00", "65 63 52 43 40 20 10"},
    1,
    "62 24 46 63 33 30 00 02 -- 60 22"};

}  // namespace guion
