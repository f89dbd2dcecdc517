// The conclusions on the plays after the lead.

#include "cuerpos_conclusion.h"

std::span<const CuerpoDeConclusion> CuerposConclusionesTrasSalida() { return {}; }
