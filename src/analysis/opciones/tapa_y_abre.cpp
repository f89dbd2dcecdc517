// The comment on the suits a candidate covers and opens.

#include "cuerpos_opcion.h"

std::span<const CuerpoDeOpcion> CuerposOpcionesTapaYAbre() { return {}; }
