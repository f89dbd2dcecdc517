/*
 * Defines the animation state; ReiniciaEstadoAnimacion sets each coordinate, step and the
 * random-deal flag back to zero or false.
 */
#include "animacion_state.h"

vb::Integer MovimientoDesdeX;
vb::Integer MovimientoDesdeY;
vb::Integer MovimientoHastaX;
vb::Integer MovimientoHastaY;
float IncrementoX;
float IncrementoY;
vb::Boolean RepartiendoAlAzar;

void ReiniciaEstadoAnimacion() {
  MovimientoDesdeX = 0;
  MovimientoDesdeY = 0;
  MovimientoHastaX = 0;
  MovimientoHastaY = 0;
  IncrementoX = 0;
  IncrementoY = 0;
  RepartiendoAlAzar = vb::False;
}
