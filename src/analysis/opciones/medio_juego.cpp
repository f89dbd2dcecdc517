// The options of the middle game: last tiles, forced passes, strong suits, hanging doubles.

#include "cuerpos_opcion.h"

std::span<const CuerpoDeOpcion> CuerposOpcionesMedioJuego() { return {}; }
