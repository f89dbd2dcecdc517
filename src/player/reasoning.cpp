#include "reasoning.h"

#include "contexto.h"
#include "quinta_jugada.h"
#include "salida.h"
#include "situacion.h"

PlayerSteps PasosJugador;

void ReiniciaPasosJugador() {
  PasosJugador = PlayerSteps{};
  PasosJugador.Situacion = RehaceSituacion;
  PasosJugador.EligeSalida = ::EligeSalida;
  PasosJugador.ContextoCandidato = ::ContextoCandidato;
  PasosJugador.CaraLibre = ::CaraLibre;
  PasosJugador.EntradaLlaveDoble = ::EntradaLlaveDoble;
  PasosJugador.DejaUltimaFicha = ::DejaUltimaFicha;
}

namespace {
// The program starts with every written step in its place.
const bool kPasosIniciales = (ReiniciaPasosJugador(), true);
}  // namespace
