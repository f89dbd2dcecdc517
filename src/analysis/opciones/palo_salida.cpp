// The options on the leader's lead suit.

#include "cuerpos_opcion.h"

std::span<const CuerpoDeOpcion> CuerposOpcionesPaloSalida() { return {}; }
