#pragma once
// Small readings that every reasoning step of the player makes.

#include "game_state.h"
#include "player_state.h"
#include "tiles.h"
#include "vb.h"

namespace caras {

inline bool cierto(vb::Integer b) { return b != 0; }

// The tile of two faces; a face outside 0..6 (an emptied slot) fails the statement.
inline vb::Integer ficha(vb::Integer a, vb::Integer b) {
  if (a < 0 || a > 6 || b < 0 || b > 6) throw vb::Error(vb::kSubscriptOutOfRange);
  return HallaIndiceFicha(a, b);
}

// Tile t (0 none) carries the face.
inline bool lleva(vb::Integer t, vb::Integer cara) {
  return t != 0 && (HallaCaraMayor(t) == cara || HallaCaraMenor(t) == cara);
}

// The seat's known last tile carries the face.
inline bool ultimaLleva(vb::Integer p, vb::Integer cara) { return lleva(UltimaFichaConocida(p), cara); }

inline bool parejas() { return ModoDeJuego == 1; }

}  // namespace caras
