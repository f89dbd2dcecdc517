/*
 * Fills the places of PasosJugador with the written reasoning functions. ReiniciaPasosJugador
 * first empties every place, then assigns each one by name. The flag below runs it once when the
 * program starts, and calling it again puts the written steps back after a test has swapped in its
 * own.
 */
#include "reasoning.h"

#include "comunes.h"
#include "conclusiones.h"
#include "contexto.h"
#include "final_mano.h"
#include "pasos_rivales.h"
#include "respuestas_salida.h"
#include "quinta_jugada.h"
#include "salida.h"
#include "situacion.h"
#include "ultimos_pasos.h"

VR_HOOKS(PlayerSteps, PasosJugador);

void ReiniciaPasosJugador() {
  // Emptying first means a place left unassigned below stays empty and does nothing during the
  // analysis.
  PasosJugador = PlayerSteps{};
  // Situacion is the only place filled from a function with a different name.
  PasosJugador.Situacion = RehaceSituacion;
  PasosJugador.EligeSalida = ::EligeSalida;
  PasosJugador.ContextoCandidato = ::ContextoCandidato;
  PasosJugador.CriteriosComunes = ::CriteriosComunes;
  PasosJugador.SegundaJugada = ::SegundaJugada;
  PasosJugador.TerceraJugada = ::TerceraJugada;
  PasosJugador.CuartaJugadaDobles = ::CuartaJugadaDobles;
  PasosJugador.CuartaJugadaOtras = ::CuartaJugadaOtras;
  PasosJugador.CaraLibre = ::CaraLibre;
  PasosJugador.EntradaLlaveDoble = ::EntradaLlaveDoble;
  PasosJugador.DejaUltimaFicha = ::DejaUltimaFicha;
  PasosJugador.CortaUltimaFicha = ::CortaUltimaFicha;
  PasosJugador.EntradaCompanero = ::EntradaCompanero;
  PasosJugador.FirmePaloLibre = ::FirmePaloLibre;
  PasosJugador.HacePasarLider = ::HacePasarLider;
  PasosJugador.FallosRivales = ::FallosRivales;
  PasosJugador.AhorcaDobleCubierto = ::AhorcaDobleCubierto;
  PasosJugador.SimulaFinalMano = ::SimulaFinalMano;
  PasosJugador.UltimasPaloLibre = ::UltimasPaloLibre;
  PasosJugador.DoblesEnRiesgo = ::DoblesEnRiesgo;
  PasosJugador.CierreAjeno = ::CierreAjeno;
  PasosJugador.AgotaPaloLibre = ::AgotaPaloLibre;
  PasosJugador.EscribeConclusiones = ::EscribeConclusiones;
}

namespace {
// The program starts with every written step in its place.
const bool kPasosIniciales = (ReiniciaPasosJugador(), true);
}  // namespace
