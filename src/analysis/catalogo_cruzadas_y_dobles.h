#pragma once
// The wordings of two groups of antecedents of the fourth play, by the die:
// plays 2 and 3 laid on different ends and the fourth seat judged by how it
// treated its partner's suit and the opponent's (codes 58 to 61, 116 to 119);
// and a double at the fourth play (67, 80, 82, 85, 86, 92, 96, 97, 102, 103,
// 108, 122, 124, 125). The codes of one body share its wordings.

#include <span>

#include "redaccion.h"

std::span<const redaccion::Redaccion> CatalogoCuartaCruzada();
std::span<const redaccion::Redaccion> CatalogoCuartaDoble();

// The sentence some doubles add, in an append of its own that begins with a
// blank, when the seat's partner passed at play 2 (see PasoLaSegunda).
std::span<const redaccion::Redaccion> CatalogoCuartaDobleTrasPase();

// Play 2 of the hand was a pass: what decides the sentence above, read from
// the record, never from the code.
bool PasoLaSegunda();

// The placeholders of these bodies, added to v; each one that cannot be
// computed (a pass where a tile is needed, a play not yet made) is left out.
// Plays are read by their number in the hand: these codes explain play 4.
void AnotaValoresCuarta(redaccion::Valores& v);
