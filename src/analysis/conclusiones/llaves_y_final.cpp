// The double-key advice and the final recommendation.

#include "cuerpos_conclusion.h"

std::span<const CuerpoDeConclusion> CuerposConclusionesLlavesYFinal() { return {}; }
