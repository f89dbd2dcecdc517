#include "decision.h"

#include "choice.h"
#include "codigos_analisis.h"
#include "game_state.h"
#include "knowledge.h"
#include "player_hooks.h"
#include "player_state.h"
#include "reasoning.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

namespace {

constexpr vb::Integer kNivelConsejo = 100;

using PasoCandidato = std::function<void(vb::Integer)> PlayerSteps::*;

// A step of a candidate that faults loses the rest of that step only.
void corre(PasoCandidato paso, vb::Integer c) {
  vb::step([&] { platform::fire(PasosJugador.*paso, c); });
}

void correPaso(const std::function<void()>& f) {
  vb::step([&] { platform::fire(f); });
}

// The steps of one candidate: its context, the common criteria, then one branch by the play counter.
void EvaluaCandidato(vb::Integer c) {
  corre(&PlayerSteps::ContextoCandidato, c);
  corre(&PlayerSteps::CriteriosComunes, c);
  switch (NumeroJugada) {
    case 2:
      corre(&PlayerSteps::SegundaJugada, c);
      break;
    case 3:
      corre(&PlayerSteps::TerceraJugada, c);
      break;
    case 4:
      corre(&PlayerSteps::CuartaJugadaDobles, c);
      corre(&PlayerSteps::CuartaJugadaOtras, c);
      break;
    default:
      if (CondicionAnalisis2 == vb::False) {
        for (PasoCandidato paso :
             {&PlayerSteps::CaraLibre, &PlayerSteps::EntradaLlaveDoble, &PlayerSteps::DejaUltimaFicha,
              &PlayerSteps::CortaUltimaFicha, &PlayerSteps::EntradaCompanero, &PlayerSteps::FirmePaloLibre,
              &PlayerSteps::HacePasarLider, &PlayerSteps::FallosRivales, &PlayerSteps::AhorcaDobleCubierto,
              &PlayerSteps::UltimasPaloLibre, &PlayerSteps::DoblesEnRiesgo, &PlayerSteps::CierreAjeno})
          corre(paso, c);
      } else {
        corre(&PlayerSteps::AgotaPaloLibre, c);
      }
      break;
  }
}

// The analysis of a seat that has candidates: the thinking indicator, the
// criteria of every candidate, and the choice.
void AnalizaCandidatos() {
  const vb::Integer jugador = JugadorEnTurno;
  if (NumeroJugadasPosibles > 1) {
    if (GrabadoraEncendida == vb::False && RepitiendoAnalisis == vb::False && ManoFinalizada == vb::False)
      vb::step(vecino::DibujaIndicadorPensada);
    JugadaPensada = vb::True;
  }
  EstimacionCandidato.fill(0);
  vb::step([&] {
    const bool palo = FichasPorPalo(jugador, OrdenPalos(1)) >= 3;
    const int doblesPermitidos = CaracterDelJugador(jugador) == 1 ? 0 : 1;
    CondicionDobles = vb::toBool(palo && DoblesEnMano(jugador) <= doblesPermitidos);
  });
  for (vb::Integer c = 1; c <= NumeroJugadasPosibles; ++c) EvaluaCandidato(c);
  vb::step(EligeJugada);
}

}  // namespace

void ListaJugadasPosibles() {
  const vb::Integer jugador = JugadorEnTurno;
  NumeroJugadasPosibles = 0;
  for (int h = 1; h <= HuecosMano(jugador); ++h) {
    if (Manos(jugador, h, 3) != 0) continue;
    const vb::Integer caras[3] = {0, Manos(jugador, h, 1), Manos(jugador, h, 2)};
    for (int f = 1; f <= 2; ++f) {
      if (caras[f] != ExtremosCarro(1) && caras[f] != ExtremosCarro(2)) continue;
      if (f == 2 && caras[1] == caras[2]) continue;
      ++NumeroJugadasPosibles;
      JugadasPosibles(NumeroJugadasPosibles, 1) = caras[f];
      JugadasPosibles(NumeroJugadasPosibles, 2) = caras[3 - f];
    }
  }
  if (FichasEnMano(jugador) == 1 && NumeroJugadasPosibles == 2) NumeroJugadasPosibles = 1;
}

namespace {

// All of the analysis after the situation. Short: the candidates' contexts
// only, without their criteria, the endgame search or the choice.
void AnalizaTrasSituacion(bool breve) {
  vb::step([] {
    if (vecino::PuedeAconsejar()) vecino::EscribeAntecedentes();
  });

  JugadasPosibles.fill(0);
  CriteriosJugada.fillRows(0, FilasCriteriosEscritas, 0);
  // Until this analysis ends, any row may be written.
  FilasCriteriosEscritas = static_cast<vb::Integer>(CriteriosJugada.ubound(1));
  NumeroJugadasPosibles = 0;
  JugadaPensada = vb::False;

  // The hint plays at the top level; the seat's own level comes back on every path.
  bool nivelGuardado = false;
  vb::Integer nivelPropio = 0;
  if (ConsejoTutor != vb::False) {
    nivelGuardado = vb::step([&] {
      nivelPropio = NivelDelJuego(JugadorEnTurno);
      NivelDelJuego(JugadorEnTurno) = kNivelConsejo;
    });
  }

  if (NumeroJugada == 1) {
    correPaso(PasosJugador.EligeSalida);
  } else {
    vb::step(ListaJugadasPosibles);
    if (NumeroJugadasPosibles == 0) {
      MovimientoElegido.Jugador = JugadorEnTurno;
      MovimientoElegido.Lado = Movimiento::Pasa;
      OpcionExplicada = 0;
      vb::step([] { vecino::RedactaAnalisis(cod::OpcionCabecera); });
      vb::step([] { vecino::RedactaAnalisis(cod::OpcionSinJugada); });
    } else if (breve) {
      JugadaPensada = vb::toBool(NumeroJugadasPosibles > 1);
      for (vb::Integer c = 1; c <= NumeroJugadasPosibles; ++c) corre(&PlayerSteps::ContextoCandidato, c);
    } else {
      AnalizaCandidatos();
    }
  }

  FilasCriteriosEscritas = std::clamp<vb::Integer>(NumeroJugadasPosibles, 0, static_cast<vb::Integer>(CriteriosJugada.ubound(1)));
  vb::step(AjustaBotoneraTutor);
  if (nivelGuardado) vb::step([&] { NivelDelJuego(JugadorEnTurno) = nivelPropio; });
}

}  // namespace

void AnalizaJugada() {
  AnalizaSituacion();
  AnalizaTrasSituacion(false);
}

bool AnalizaAntesDeEsperar() {
  if (NumeroJugada <= 1 || ManoFinalizada != vb::False || ConsejoTutor != vb::False || vecino::PuedeAconsejar())
    return false;
  AnalizaSituacion();
  AnalizaTrasSituacion(true);
  return true;
}

void AnalizaTrasEsperar() { AnalizaTrasSituacion(false); }
