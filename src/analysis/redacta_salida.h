#pragma once
// The advice on the opening lead: the section title and one paragraph that
// explains the tile the computer player chose for the seat in turn. Reached
// through RedactaAnalisis (redacta_analisis.h) for codes 900 to 999.

#include "redaccion.h"

// The placeholders of the paragraph, computed from the seat in turn's hand,
// the tile chosen and the suits of its doubles. A value the hand cannot give
// (a list of void suits with no void suit, a list of doubles with fewer than
// two) is left out, so that a code that does not fit the hand writes no
// paragraph at all.
redaccion::Valores ValoresSalida();

// The wording of Codigo for the hand and the die: the table of the hand's
// case when one holds, else the common one; nullptr for a code without one.
const redaccion::Redaccion* RedaccionSalida(int Codigo, int Dado);
