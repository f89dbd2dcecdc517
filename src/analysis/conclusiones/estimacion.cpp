// The score forecast for a close.

#include "cuerpos_conclusion.h"

std::span<const CuerpoDeConclusion> CuerposConclusionesEstimacion() { return {}; }
