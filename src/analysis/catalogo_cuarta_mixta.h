#pragma once
// The wordings of the antecedents of a mixed tile at the fourth play: eight
// bodies, each shared by several codes of the play-4 trees (62 to 128) and
// chosen by the die, and the sentence that three of them add, as a fragment
// of its own, when the partner passed at play 2.

#include <span>

#include "redaccion.h"

// Every code of these bodies with its wordings: codes that share a body get
// the very same rows.
std::span<const redaccion::Redaccion> CatalogoCuartaMixta();

// The closing sentences, one per code that has one; each starts with a blank
// and is written, as a fragment of its own, when play 2 was a pass.
std::span<const redaccion::Redaccion> CatalogoCierreCuartaMixta();

// The placeholders these bodies read beyond those of every code: the seats
// and open suits of plays 1 to 4, the lead suits, the agreeing number words.
void AnotaCuartaMixta(redaccion::Valores& v);
