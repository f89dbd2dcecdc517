#pragma once
// The rules the match tests and benchmarks play under unless they say
// otherwise: those of the headless runner (four seats in pairs, seven tiles
// each and no boneyard, the first hand led with the double six, to 100
// points; every seat a computer player at level 100 with its tiles hidden),
// and the variations the whole-match tests go through.

#include "corredor.h"
#include "game_state.h"
#include "settings.h"

namespace prueba {

inline void ReglasParejas() { ReglasCorredor(OpcionesCorredor{}); }

// Mode, seats, scoring (1 tens), points added (2 the losers' pips), tie rule, target.
struct Reglas {
  int modo, jugadores, anotacion, puntosSuman, empate, tantos;
};

inline void PoneReglas(const Reglas& r) {
  ReglasParejas();
  ModoDeJuego = static_cast<vb::Integer>(r.modo);
  SistemaDeAnotacion = static_cast<vb::Integer>(r.anotacion);
  PuntosQueSeSuman = static_cast<vb::Integer>(r.puntosSuman);
  GanadorSiHayEmpate = static_cast<vb::Integer>(r.empate);
  TantosDeLaPartida = static_cast<vb::Integer>(r.tantos);
  if (r.modo == 2 && r.jugadores < 4) {
    // Seat 4 always takes part; the absent seats are the highest others.
    for (int p = 1; p <= 4; ++p) EstadoDelJugador(p) = 2;
    EstadoDelJugador(4) = 1;
    for (int p = 1; p < r.jugadores; ++p) EstadoDelJugador(p) = 1;
  }
}

}  // namespace prueba
