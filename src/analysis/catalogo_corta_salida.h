#pragma once
// The wordings of the fourth play when it shows whether its seat cut the lead
// (bodies A to E of nineteen codes, mostly after a pass by one of the two
// seats before it), and the sentences bodies B and D append after a pass.

#include <span>

#include "redaccion.h"

// Body A (51), B (52, 55), C (53, 84, 88), D (54, 57, 66, 71, 90, 101, 107,
// 113, 129) and E (56, 65, 105, 111), each under every code of its body.
std::span<const redaccion::Redaccion> CatalogoCortaSalida();

// What bodies B and D append when play 2 passed, and what body D appends when
// play 3 passed: one sentence each, starting with a blank (whether play 2
// passed is PasoLaSegunda, catalogo_cruzadas_y_dobles.h).
std::span<const redaccion::Redaccion> CatalogoTrasPaseSegunda();
std::span<const redaccion::Redaccion> CatalogoTrasPaseTercera();
bool PasaLaTercera();

// Their placeholders ({NombreSalidor}, {NombreJugada4}, {NingunOtroExtremo},
// {FichaRepite}) are the frame's, shared with the other bodies.
