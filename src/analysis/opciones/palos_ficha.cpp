// The comment on the suits of the tile: how many the seat holds of each, and the voids.

#include "cuerpos_opcion.h"

std::span<const CuerpoDeOpcion> CuerposOpcionesPalosFicha() { return {}; }
