#pragma once
// The wordings of the notes the situation analysis queues for an earlier play
// (codes 152 to 162): what it infers about the mover's tiles. 152 and 154
// choose their wording by the hand's die; the others by a face of the tile,
// so the bound of such a wording is the face plus one, the last one 100.
// 156 and 158 write one sentence in two fragments, each chosen by one face;
// a later 160 note of the same play says only that the same holds.

#include <QString>
#include <span>

#include "redaccion.h"

// Every wording of 152, 154, 160 (a first note) and 162.
std::span<const redaccion::Redaccion> CatalogoNotas();

// The two fragments of 156 and 158: the first ends with ",", the second
// starts with a blank and ends the sentence. 156 has one pair of tables for
// the mover as the seat with the fewest tiles (first by face A, second by
// face B) and one for his partner (first by face B, second by face A); 158
// chooses its first fragment by face A and its second by face B.
std::span<const redaccion::Redaccion> CatalogoNotaManoPropiaPrimera();
std::span<const redaccion::Redaccion> CatalogoNotaManoPropiaSegunda();
std::span<const redaccion::Redaccion> CatalogoNotaManoCompaneroPrimera();
std::span<const redaccion::Redaccion> CatalogoNotaManoCompaneroSegunda();
std::span<const redaccion::Redaccion> CatalogoNotaManoRivalPrimera();
std::span<const redaccion::Redaccion> CatalogoNotaManoRivalSegunda();

// What fits two different ends in 154: the last tile of each suit.
inline constexpr const char* kLlavesDeLosExtremos = "las respectivas llaves de esos palos";

// A later 160 note of a play.
inline constexpr const char* kNotaRepetida =
    "Lo mismo pasa con el {FichaNota}, por lo cual, también debemos pensar que no la tiene.";

// Writes the body of a note code for the play IndiceJugada, P1 and P2 being
// the note's parameters, from the placeholders every code shares; false when
// Codigo is not one of these notes. A sentence is appended whole or not at all.
bool RedactaNotaSituacion(int Codigo, int P1, int P2, const redaccion::Valores& v);
