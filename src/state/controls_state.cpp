/*
 * Defines the controls' shared state; the reset stops spin auto-repeat, zeroes the drag x and
 * empties the scratch text.
 */
#include "controls_state.h"

vb::Boolean RepeticionSpin;
vb::Integer ArrastreInicioX;
QString TextoTrabajo;

void ReiniciaEstadoControles() {
  RepeticionSpin = vb::False;
  ArrastreInicioX = 0;
  TextoTrabajo.clear();
}
