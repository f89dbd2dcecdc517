#pragma once
// A scripted turn for the computer player: a fresh four-seat table in the
// pairs mode, the seat in turn with the tiles given (faces as its slots hold
// them), the open ends, and fakes in every hook that record what the
// analysis hands to the subsystems around it. Every reasoning place starts
// empty; a test puts criteria in through a step of its own.

#include "decision.h"
#include "game_state.h"
#include "hooks.h"
#include "player_hooks.h"
#include "player_state.h"
#include "reasoning.h"
#include "settings.h"
#include "tiles.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <utility>
#include <vector>

using Cara = std::pair<int, int>;
using Codigo = std::array<int, 5>;
// Criteria to give each candidate: candidate -> {criterion -> value}.
using Criterios = std::map<int, std::map<int, int>>;

class TurnoTest : public ::testing::Test {
 protected:
  std::vector<Codigo> codigos;
  std::vector<bool> botonera;
  int indicador = 0;

  void SetUp() override {
    codigos.clear();
    botonera.clear();
    indicador = 0;
    ReiniciaEstado();
    ReiniciaHooks();
    ReiniciaHooksJugador();
    PasosJugador = PlayerSteps{};
    HooksJugador.RedactaAnalisis = [this](vb::Integer c, vb::Integer a, vb::Integer b, vb::Integer d, vb::Integer e) {
      codigos.push_back({c, a, b, d, e});
    };
    HooksJugador.DibujaIndicadorPensada = [this] { ++indicador; };
    HooksJugador.MuestraBotoneraTutor = [this](bool v) { botonera.push_back(v); };

    AsignaParejas();
    IncrementoTurno = 1;
    ModoDeJuego = 1;
    NumeroJugadores = 4;
    for (int p = 1; p <= 4; ++p) {
      EstadoDelJugador(p) = 1;
      ControlDelJuego(p) = 2;
      NivelDelJuego(p) = 50;
      CaracterDelJugador(p) = 2;
      FichasEnMano(p) = HuecosMano(p) = 2;
      for (int h = 1; h <= kHuecosPorMano; ++h)
        for (int k = 1; k <= 3; ++k) Manos(p, h, k) = 9;
    }
    CreaListasJugadas(kMargenJugadas);
    ManoEnCurso = vb::True;
    NumeroMano = 1;
  }

  void TearDown() override {
    ReiniciaEstado();
    ReiniciaHooks();
    ReiniciaHooksJugador();
    ReiniciaPasosJugador();
  }

  // Seat `jugador` moves at play `jugada` holding `mano`, with ends e1 and e2.
  void Turno(int jugador, int jugada, const std::vector<Cara>& mano, int e1, int e2) {
    JugadorEnTurno = static_cast<vb::Integer>(jugador);
    NumeroJugada = static_cast<vb::Integer>(jugada);
    int h = 0;
    for (const auto& [a, b] : mano) {
      ++h;
      Manos(jugador, h, 1) = static_cast<vb::Integer>(a);
      Manos(jugador, h, 2) = static_cast<vb::Integer>(b);
      Manos(jugador, h, 3) = 0;
    }
    HuecosMano(jugador) = FichasEnMano(jugador) = static_cast<vb::Integer>(h);
    ExtremosCarro(1) = static_cast<vb::Integer>(e1);
    ExtremosCarro(2) = static_cast<vb::Integer>(e2);
    MovimientoElegido = Movimiento{JugadorEnTurno};
  }

  // The candidates get these criteria from the common step.
  static void DaCriterios(const Criterios& criterios) {
    PasosJugador.CriteriosComunes = [criterios](vb::Integer c) {
      const auto it = criterios.find(c);
      if (it == criterios.end()) return;
      for (const auto& [k, v] : it->second) CriteriosJugada(c, k) = static_cast<vb::Integer>(v);
    };
  }

  static std::vector<Cara> Candidatos() {
    std::vector<Cara> lista;
    for (int c = 1; c <= NumeroJugadasPosibles; ++c) lista.emplace_back(JugadasPosibles(c, 1), JugadasPosibles(c, 2));
    return lista;
  }
};
