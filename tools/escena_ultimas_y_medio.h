#pragma once
// The sample table of the estimate of a closing, for its test and the
// read-through. It is laid on the table the caller has just set: seat 1
// (Lucía) by hand, Ana (3) her partner.

#include "analisis_state.h"
#include "game_state.h"
#include "player_state.h"
#include "tiles.h"

namespace escena {

// Lucía (pair 2 with Ana) chose 3/5: 5 open, 2 at the other end; the
// candidate's estimate of the closing is e1 for her pair, e2 for the other.
// Hands 1 and 2 are finished: pair 2 scored p in the first, pair 1 c in the
// second, in a match to t under scoring system `sistema`; hand 3 is under way.
inline void MesaEstimacionCierre(int e1, int e2, int p, int c, int t, int sistema) {
  JugadaElegida = 1;
  FichaAnalizadaA = 3;
  FichaAnalizadaB = 5;
  ValorOtroExtremo = 2;
  ParejaQueSeAnotaLosTantos = 1;
  SistemaDeAnotacion = static_cast<vb::Integer>(sistema);
  TantosDeLaPartida = static_cast<vb::Integer>(t);
  ResumenesManos(1) = ResumenMano{1, 1, 2, static_cast<vb::Integer>(p)};
  ResumenesManos(2) = ResumenMano{2, 2, 1, static_cast<vb::Integer>(c)};
  NumeroMano = 3;
  EstimacionCandidato(1, 1) = static_cast<vb::Integer>(e1);
  EstimacionCandidato(1, 2) = static_cast<vb::Integer>(e2);
}

}  // namespace escena
