// The comments on last tiles and double keys.

#include "cuerpos_opcion.h"

std::span<const CuerpoDeOpcion> CuerposOpcionesUltimasYLlaves() { return {}; }
