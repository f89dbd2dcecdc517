#pragma once
// The sample table of the bodies of keys, last tiles and closing threats, for
// their sweep test and the read-through. It is laid on the table the caller
// has just set: seat 1 (Lucía) by hand, Íñigo (2) next, Ana (3) her partner.

#include "analisis_state.h"
#include "game_state.h"
#include "muestra_mesa.h"
#include "player_state.h"
#include "tiles.h"

namespace escena {

inline constexpr int kJugadaLlaves = 9;

// Lucía lays A/B on end 1 at play 9 with `otro` at end 2, José holding the
// turn by hand; Íñigo, next to play, laid six of the plays before and has one
// tile left.
inline void MesaLlavesYCierres(int A, int B, int otro, int dado) {
  for (int p = 1; p <= 4; ++p) EstadoDelJugador(p) = 1;
  ControlDelJuego(1) = 2;
  ControlDelJuego(4) = 1;
  JugadorEnTurno = 4;
  IncrementoTurno = 1;
  NumeroMano = 2;
  JugadorSalida = 1;
  const int antes[] = {2, 2, 2, 2, 2, 2, 3, 4};
  for (int k = 1; k < kJugadaLlaves; ++k) muestra::Pone(k, antes[k - 1], 6, 6, 1, 6, 6);
  muestra::Pone(kJugadaLlaves, 1, A, B, 1, A, otro);
  Jugadas(kJugadaLlaves).ExtremoOpuesto = static_cast<vb::Integer>(otro);
  NumeroJugada = kJugadaLlaves + 1;
  DadoMano = static_cast<vb::Integer>(dado);
}

}  // namespace escena
