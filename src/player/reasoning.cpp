#include "reasoning.h"

#include "contexto.h"
#include "salida.h"
#include "situacion.h"

PlayerSteps PasosJugador;

void ReiniciaPasosJugador() {
  PasosJugador = PlayerSteps{};
  PasosJugador.Situacion = RehaceSituacion;
  PasosJugador.EligeSalida = ::EligeSalida;
  PasosJugador.ContextoCandidato = ::ContextoCandidato;
}

namespace {
// The program starts with every written step in its place.
const bool kPasosIniciales = (ReiniciaPasosJugador(), true);
}  // namespace
