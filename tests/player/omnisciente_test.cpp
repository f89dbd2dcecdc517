// The strength bench's omniscient player chooses, on random small positions,
// the first candidate of greatest value by a plain minimax of the same rules.

#include "omnisciente.h"

#include "game_state.h"
#include "player_state.h"
#include "tiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <utility>
#include <vector>

namespace {

using Ficha = std::pair<int, int>;

// Searches every line of play over fully known hands, kept by seat 1 to 4 with entry 0 unused;
// nosotros is the pair whose gain counts as positive.
struct Minimax {
  std::array<std::vector<Ficha>, 5> manos;
  int nosotros = 0;

  // Even seats form pair 1 and odd seats pair 2: seat 2 gives 1, seat 3 gives 2.
  static int Pareja(int p) { return p % 2 == 0 ? 1 : 2; }
  // Seats go round 1, 2, 3, 4 and back to 1, since 4 % 4 + 1 is 1.
  static int Siguiente(int p) { return p % 4 + 1; }
  static bool Encaja(const Ficha& f, int e) { return f.first == e || f.second == e; }

  int Pips(int p) const {
    int n = 0;
    for (const auto& [a, b] : manos[p]) n += a + b;
    return n;
  }

  bool Puede(int p, int e1, int e2) const {
    return std::any_of(manos[p].begin(), manos[p].end(), [&](const Ficha& f) { return Encaja(f, e1) || Encaja(f, e2); });
  }

  // Seat s has laid its tile t, leaving ends e1 and e2.
  int Tras(int s, std::size_t t, int e1, int e2) {
    const Ficha f = manos[s][t];
    // The tile goes back at the same place before returning, so the caller's loop over indices
    // still sees the hand it started with.
    manos[s].erase(manos[s].begin() + static_cast<long>(t));
    int v = 0;
    // This is counted after the tile is gone, so the points at stake are every pip still held.
    const int todos = Pips(1) + Pips(2) + Pips(3) + Pips(4);
    if (manos[s].empty()) {
      v = Pareja(s) == nosotros ? todos : -todos;
    } else if (!Puede(1, e1, e2) && !Puede(2, e1, e2) && !Puede(3, e1, e2) && !Puede(4, e1, e2)) {
      // Blocked: the odd seats hold pair 2's pips and the even seats pair 1's, and the smaller
      // total wins. For example, impares 10 against pares 7 gives pair 1 the points; a tie scores
      // 0.
      const int impares = Pips(1) + Pips(3), pares = Pips(2) + Pips(4);
      if (impares != pares) v = (impares > pares ? 1 : 2) == nosotros ? todos : -todos;
    } else {
      // Seats that cannot play are skipped. The blocked case was ruled out above, so some seat can
      // play and the loop ends.
      int p = Siguiente(s);
      while (!Puede(p, e1, e2)) p = Siguiente(p);
      v = Valor(p, e1, e2);
    }
    manos[s].insert(manos[s].begin() + static_cast<long>(t), f);
    return v;
  }

  int Valor(int s, int e1, int e2) {
    const bool maximiza = Pareja(s) == nosotros;
    // Valor is only reached for a seat that can play, so at least one destination replaces this
    // start value.
    int mejor = maximiza ? -100000 : 100000;
    for (std::size_t t = 0; t < manos[s].size(); ++t) {
      const auto [a, b] = manos[s][t];
      std::vector<std::pair<int, int>> destinos;
      // Laying a tile on end e1 leaves the tile's other value there. Tile (3,5) on ends 3 and 5
      // gives (5,5) when laid on e1 and (3,3) when laid on e2.
      if (a == e1 || b == e1) destinos.emplace_back(a == e1 ? b : a, e2);
      // With both ends equal, the second side would repeat the first, so it is left out.
      if (e1 != e2 && (a == e2 || b == e2)) destinos.emplace_back(e1, a == e2 ? b : a);
      for (const auto& [n1, n2] : destinos) {
        const int v = Tras(s, t, n1, n2);
        mejor = maximiza ? std::max(mejor, v) : std::min(mejor, v);
      }
    }
    return mejor;
  }
};

TEST(Omnisciente, ChoosesTheFirstCandidateOfGreatestValue) {
  std::mt19937 azar(7);
  omnisciente::Buscador buscador;
  int comparadas = 0;
  for (int vuelta = 0; vuelta < 200; ++vuelta) {
    std::vector<Ficha> fichas;
    for (int a = 0; a <= 6; ++a)
      for (int b = 0; b <= a; ++b) fichas.emplace_back(a, b);
    std::shuffle(fichas.begin(), fichas.end(), azar);
    ReiniciaEstado();
    AsignaParejas();
    IncrementoTurno = 1;
    // The seat in turn gets one tile more than its 1 to 3, and all hands come from one shuffled
    // set, so no tile repeats.
    const int turno = 1 + static_cast<int>(azar() % 4);
    JugadorEnTurno = static_cast<vb::Integer>(turno);
    Minimax m;
    std::size_t k = 0;
    for (int p = 1; p <= 4; ++p) {
      EstadoDelJugador(p) = 1;
      const int n = 1 + static_cast<int>(azar() % 3) + (p == turno ? 1 : 0);
      HuecosMano(p) = FichasEnMano(p) = static_cast<vb::Integer>(n);
      for (int h = 1; h <= n; ++h) {
        const Ficha f = fichas[k++];
        m.manos[p].push_back(f);
        Manos(p, h, 1) = static_cast<vb::Integer>(f.first);
        Manos(p, h, 2) = static_cast<vb::Integer>(f.second);
        // Column 3 at 0 marks the tile as still in hand.
        Manos(p, h, 3) = 0;
      }
    }
    // One end matches the first tile of the seat in turn, which gives it at least one candidate;
    // the other end comes from the next undealt tile.
    const int e1 = m.manos[turno][0].first, e2 = fichas[k].second;
    ExtremosCarro(1) = static_cast<vb::Integer>(e1);
    ExtremosCarro(2) = static_cast<vb::Integer>(e2);
    // The candidates as the player lists them.
    std::vector<std::pair<int, int>> candidatos;
    for (const auto& [a, b] : m.manos[turno])
      for (int giro = 0; giro < 2; ++giro) {
        // A double is listed once; any other tile is tried in both orientations, joined by its
        // first value.
        if (giro == 1 && a == b) continue;
        const int une = giro == 0 ? a : b, libre = giro == 0 ? b : a;
        if (une == e1 || une == e2) candidatos.emplace_back(une, libre);
      }
    // Rounds with a single candidate leave nothing to choose and are not counted.
    if (candidatos.size() < 2) continue;
    NumeroJugadasPosibles = static_cast<vb::Integer>(candidatos.size());
    m.nosotros = Minimax::Pareja(turno);
    int mejor = -100000, esperado = 0;
    for (std::size_t c = 0; c < candidatos.size(); ++c) {
      const int a = candidatos[c].first, b = candidatos[c].second;
      JugadasPosibles(static_cast<int>(c) + 1, 1) = static_cast<vb::Integer>(a);
      JugadasPosibles(static_cast<int>(c) + 1, 2) = static_cast<vb::Integer>(b);
      // Finds the tile in either orientation.
      const auto t = static_cast<std::size_t>(
          std::find_if(m.manos[turno].begin(), m.manos[turno].end(),
                       [&](const Ficha& f) { return f == Ficha{a, b} || f == Ficha{b, a}; }) -
          m.manos[turno].begin());
      // The joining value a goes on e1 when it equals e1, leaving (b, e2); otherwise it goes on
      // e2, leaving (e1, b).
      const int v = m.Tras(turno, t, a == e1 ? b : e1, a == e1 ? e2 : b);
      // The comparison is strictly greater, so among equal values the earliest candidate stays,
      // counted from 1 as MejorCandidato returns it.
      if (v > mejor) {
        mejor = v;
        esperado = static_cast<int>(c) + 1;
      }
    }
    SCOPED_TRACE(vuelta);
    EXPECT_EQ(buscador.MejorCandidato(), esperado);
    ++comparadas;
  }
  // Ensures that enough rounds had a real choice between candidates.
  EXPECT_GT(comparadas, 50);
}

}  // namespace
