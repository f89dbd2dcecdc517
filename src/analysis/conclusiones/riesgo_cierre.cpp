// The closing-risk remarks on rejected options.

#include "cuerpos_conclusion.h"

std::span<const CuerpoDeConclusion> CuerposConclusionesRiesgoCierre() { return {}; }
