#pragma once
// The computer's play pinned: twenty hands from seed 1 under the runner's
// rules. The Debug test build and the optimised benchmark build must both
// give this signature, so one position gives one play whatever the build.
// A change to the player that alters its play updates it here, with the
// thousand-hand signature in its commit.

#include "corredor.h"

#include <cstdint>

namespace prueba {

inline OpcionesCorredor OpcionesFirmaFijada() {
  OpcionesCorredor o;
  o.Semilla = 1;
  o.Manos = 20;
  return o;
}

inline constexpr std::uint64_t kFirmaFijada = 0x9abe487e6cb7680bull;

}  // namespace prueba
