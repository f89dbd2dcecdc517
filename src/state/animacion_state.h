#pragma once
// State of the tile animations: where the moving picture starts and ends,
// set by the caller of an animation, and the step of each axis that the last
// travel used. Also the flag of the random completion of a manual deal,
// which changes the shape of the small moving tile. Booleans hold -1/0.

#include "vb.h"

// Top-left corners, in table pixels, of the moving picture at the start and at the end.
extern vb::Integer MovimientoDesdeX;
extern vb::Integer MovimientoDesdeY;
extern vb::Integer MovimientoHastaX;
extern vb::Integer MovimientoHastaY;

// Amounts subtracted from the picture's x and y at each step; they keep the
// values of the last travel (an axis that arrived is left at 0).
extern float IncrementoX;
extern float IncrementoY;

// The remaining tiles of a manual deal are being dealt at random.
extern vb::Boolean RepartiendoAlAzar;

// Everything above back to its program-start value: zero and false.
void ReiniciaEstadoAnimacion();
