#pragma once
// Working values of the table drawing: the results that the tile primitives
// leave for their callers to read right after the call.

#include "vb.h"

// Size and blank-cell x of the small tile last drawn (the line layout uses the same three).
extern vb::Integer FichaDibujoAncho;
extern vb::Integer FichaDibujoAlto;
extern vb::Integer FichaDibujoOrigenX;
// Size of the tile back last drawn; also general area scratch of the table drawing.
extern vb::Integer AnchoArea;
extern vb::Integer AltoArea;

// A manual deal on the deal grid is under way (set and cleared by the deal).
extern vb::Boolean RepartiendoManual;

void ReiniciaEstadoMesa();
