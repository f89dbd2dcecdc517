// The options of the middle game: doubles, closing threats, a suit's last tile.

#include "cuerpos_opcion.h"

std::span<const CuerpoDeOpcion> CuerposOpcionesDoblesYCierres() { return {}; }
