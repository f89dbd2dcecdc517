// The advice on the chosen play.

#include "cuerpos_conclusion.h"

std::span<const CuerpoDeConclusion> CuerposConclusionesJugadaElegida() { return {}; }
