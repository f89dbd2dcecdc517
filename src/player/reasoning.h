#pragma once
// The places where AnalizaJugada runs the reasoning of the computer player:
// the rest of the situation analysis, the opening lead, the criteria of each
// candidate, the endgame search and the conclusions. Each place is filled by
// ReiniciaPasosJugador once its reasoning is written; an empty place does
// nothing, and the choice then weighs whatever criteria the filled places set.
// Tests put their own steps in the places to script a position.
//
// A step that raises a run-time fault loses the rest of that step only; the
// analysis goes on with the next one.

#include "hook.h"
#include "vb.h"

#include <functional>

struct PlayerSteps {
  // Runs after the knowledge tables are cleared: rebuilds the knowledge of
  // the seat in turn, its suit counts, rankings and derived seats.
  std::function<void()> Situacion;

  // First play of a hand, instead of the candidate list: leaves the opening
  // tile in FichaEnJuegoA/B with LadoEnJuego 1, its hand slot in
  // JugadaElegida and NumeroJugadasPosibles (1 forced, 99 chosen).
  std::function<void()> EligeSalida;

  // Per candidate c, in this order. The context describes the candidate for
  // every later step (and sets CondicionAnalisis2); the common criteria come
  // next; then one branch by NumeroJugada.
  std::function<void(vb::Integer c)> ContextoCandidato;
  std::function<void(vb::Integer c)> CriteriosComunes;
  std::function<void(vb::Integer c)> SegundaJugada;       // play 2
  std::function<void(vb::Integer c)> TerceraJugada;       // play 3
  std::function<void(vb::Integer c)> CuartaJugadaDobles;  // play 4, then CuartaJugadaOtras
  std::function<void(vb::Integer c)> CuartaJugadaOtras;

  // From play 5, in this order, while the candidate does not spend the suit it leaves open.
  std::function<void(vb::Integer c)> CaraLibre;            // open-face steps
  std::function<void(vb::Integer c)> EntradaLlaveDoble;    // giving entry to a double key
  std::function<void(vb::Integer c)> DejaUltimaFicha;      // letting a seat lay its last tile
  std::function<void(vb::Integer c)> CortaUltimaFicha;     // cutting the way of a seat's last tile
  std::function<void(vb::Integer c)> EntradaCompanero;     // entry for the partner's last tile
  std::function<void(vb::Integer c)> FirmePaloLibre;       // who keeps the firm tile of the open suit
  std::function<void(vb::Integer c)> HacePasarLider;       // making a leader pass
  std::function<void(vb::Integer c)> FallosRivales;        // void and reference suits of the others
  std::function<void(vb::Integer c)> AhorcaDobleCubierto;  // hanging the double of the covered suit
  std::function<void(vb::Integer c)> UltimasPaloLibre;     // the last tiles of the open suit
  std::function<void(vb::Integer c)> DoblesEnRiesgo;       // doubles at risk and doubles kept
  std::function<void(vb::Integer c)> CierreAjeno;          // a closing tile left to another seat
  // From play 5, instead of the above, when the candidate spends its open suit.
  std::function<void(vb::Integer c)> AgotaPaloLibre;

  // The endgame search: fills PuntosJugada, TantosMediosPropios,
  // TantosMediosContrarios, DiferenciaTantosMedios, FinalesPorJugador,
  // TotalFinales and HayCierreEnFinales.
  std::function<void()> SimulaFinalMano;
  // The conclusions prose of the chosen play.
  std::function<void()> EscribeConclusiones;
};

#define VR_PLAYER_STEPS(X)                                                                                     \
  X(Situacion) X(EligeSalida) X(ContextoCandidato) X(CriteriosComunes) X(SegundaJugada) X(TerceraJugada)         \
  X(CuartaJugadaDobles) X(CuartaJugadaOtras) X(CaraLibre) X(EntradaLlaveDoble) X(DejaUltimaFicha)               \
  X(CortaUltimaFicha) X(EntradaCompanero) X(FirmePaloLibre) X(HacePasarLider) X(FallosRivales)                  \
  X(AhorcaDobleCubierto) X(UltimasPaloLibre) X(DoblesEnRiesgo) X(CierreAjeno) X(AgotaPaloLibre)                 \
  X(SimulaFinalMano) X(EscribeConclusiones)
VR_HOOK_LIST(PlayerSteps, VR_PLAYER_STEPS);
#undef VR_PLAYER_STEPS

extern PlayerSteps PasosJugador;

// Fills every place whose reasoning exists and empties the others.
void ReiniciaPasosJugador();
