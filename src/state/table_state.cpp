/*
 * Defines the table drawing's working values; ReiniciaEstadoMesa zeroes them all and clears the
 * manual deal flag.
 */
#include "table_state.h"

vb::Integer FichaDibujoAncho;
vb::Integer FichaDibujoAlto;
vb::Integer FichaDibujoOrigenX;
vb::Integer AnchoArea;
vb::Integer AltoArea;
vb::Boolean RepartiendoManual;

void ReiniciaEstadoMesa() {
  FichaDibujoAncho = 0;
  FichaDibujoAlto = 0;
  FichaDibujoOrigenX = 0;
  AnchoArea = 0;
  AltoArea = 0;
  RepartiendoManual = vb::False;
}
