#pragma once
// "Ganador si hay empate" and "Turno de salida" offer five options in
// "Parejas"; options 4 and 5 speak of pairs, and "Individual" offers only the
// first three.

#include "vb.h"

// The value of either list as the mode ModoDeJuego plays it: a pair's option
// in an "Individual" match (ModoDeJuego 2), which an older or damaged file may
// hold, is the first option; any other value is itself.
vb::Integer ReglaDelModo(vb::Integer Valor);

// GanadorSiHayEmpate and TurnoDeSalida moved to options the mode offers: the
// same option where it has it, else the first.
void AjustaReglasAlModo();
