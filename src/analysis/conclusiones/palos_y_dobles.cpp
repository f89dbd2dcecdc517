// The conclusions on the choice of suit, doubles and the partner's last tile.

#include "cuerpos_conclusion.h"

std::span<const CuerpoDeConclusion> CuerposConclusionesPalosYDobles() { return {}; }
