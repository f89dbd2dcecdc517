#include "reasoning.h"

PlayerSteps PasosJugador;

void ReiniciaPasosJugador() { PasosJugador = PlayerSteps{}; }

namespace {
// The program starts with every written step in its place.
const bool kPasosIniciales = (ReiniciaPasosJugador(), true);
}  // namespace
