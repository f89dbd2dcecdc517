#pragma once
// The wordings of the antecedents of the third play after a double lead
// (codes 30 to 33): how the leader's partner treated the suit of the lead.
// They name the mover by {Nombre}, never by the alternating subject; the
// lead's suit is {PaloSalidaB} for a pass at play 2 (30) and {PaloSalidaA}
// for a mixed tile on play 2's tile (33).

#include <span>

#include "redaccion.h"

std::span<const redaccion::Redaccion> CatalogoTerceraTrasDoble();
