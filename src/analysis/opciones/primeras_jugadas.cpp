// The options at the second and third plays.

#include "cuerpos_opcion.h"

std::span<const CuerpoDeOpcion> CuerposOpcionesPrimerasJugadas() { return {}; }
