#pragma once
// The player's choice of the opening tile is a place that tests and
// benchmarks fill: the tile the rules name for the first lead, else the
// heaviest tile held.

#include "game_state.h"
#include "player_state.h"
#include "tiles.h"

inline void EligeSalidaSimple() {
  const vb::Integer j = JugadorEnTurno;
  int mejor = 0, peso = -1;
  for (int h = 1; h <= HuecosMano(j); ++h) {
    if (Manos(j, h, 3) != 0) continue;
    const int a = Manos(j, h, 1), b = Manos(j, h, 2);
    const bool obligada = NumeroMano == 1 && HallaIndiceFicha(a, b) == HallaIndiceFicha(SalidaCaraA, SalidaCaraB);
    const int p = obligada ? 100 : a + b;
    if (p > peso) peso = p, mejor = h;
  }
  FichaEnJuegoA = Manos(j, mejor, 1);
  FichaEnJuegoB = Manos(j, mejor, 2);
  LadoEnJuego = 1;
  JugadaElegida = static_cast<vb::Integer>(mejor);
  NumeroJugadasPosibles = 1;
}
