// The conclusions on last tiles, firm tiles and passes.

#include "cuerpos_conclusion.h"

std::span<const CuerpoDeConclusion> CuerposConclusionesUltimasFichas() { return {}; }
