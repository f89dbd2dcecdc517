// The options of the third and fourth plays on strong suits, doubles and cut suits.

#include "cuerpos_opcion.h"

std::span<const CuerpoDeOpcion> CuerposOpcionesPalosFuertes() { return {}; }
