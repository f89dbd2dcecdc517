#pragma once
// The writer of the antecedents: one code about the play IndiceJugada, as
// sentences appended to the analysis text. Reached through RedactaAnalisis
// (redacta_analisis.h) when the antecedents box is ticked.

#include <QString>

#include "redaccion.h"
#include "vb.h"

// The placeholders every code but the header starts from, computed afresh
// for the play IndiceJugada; ContadorSujeto must already count this sentence.
redaccion::Valores ValoresAntecedente();
