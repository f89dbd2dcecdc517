/*
 * Checks how hand results become scores: rounding points up to tens, the totals rebuilt from the
 * hand summaries under each mode and scoring rule, the cap on the number of hands counted, and the
 * final ranking. Each case fills ResumenesManos from hand 1 onward and then asks for results up to
 * that hand. Totals go to Tanteo, indexed by pair in pairs mode and by seat in individual mode.
 */
#include "table_setup.h"
#include "tiles.h"
#include "totals.h"

#include <ostream>

namespace {

using TotalsTest = EngineTest;

// Points round up to the next ten: 11 gives 2, 168 gives 17, and 0 stays 0.
TEST_F(TotalsTest, TensRoundUp) {
  const std::pair<int, int> casos[] = {{0, 0}, {1, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}, {168, 17}};
  for (auto [puntos, decenas] : casos)
    EXPECT_EQ(CalculaDecenas(static_cast<vb::Integer>(puntos)), decenas) << puntos;
}

// A hand's winning seat, its winning pair (0 when none is recorded), and its points.
struct Mano {
  int ganador, pareja, puntos;
};

// `modo` 1 is pairs and 2 is individual. `sistema` 1 counts tens and 2 counts units. With
// `seAnota` 2 in pairs mode, a hand's points go to the losing pair.
struct CasoTotales {
  const char* nombre;
  int modo, sistema, seAnota;
  std::vector<Mano> manos;
  std::vector<int> tanteo;  // elements 0..4
};

std::ostream& operator<<(std::ostream& os, const CasoTotales& c) { return os << c.nombre; }

class Totals : public EngineTest, public ::testing::WithParamInterface<CasoTotales> {};

// A hand past `h` carrying 50 points checks that only hands 1..h are counted. The 77 checks that
// TotalesHastaMano only returns the totals, while CalculaTotales overwrites the whole scoreboard.
TEST_P(Totals, RecomputedFromTheHands) {
  const CasoTotales& c = GetParam();
  ModoDeJuego = static_cast<vb::Integer>(c.modo);
  SistemaDeAnotacion = static_cast<vb::Integer>(c.sistema);
  ParejaQueSeAnotaLosTantos = static_cast<vb::Integer>(c.seAnota);
  AsignaParejas();
  int h = 0;
  for (const Mano& m : c.manos) {
    ResumenMano& r = ResumenesManos(++h);
    r.Ganador = static_cast<vb::Integer>(m.ganador);
    r.ParejaGanadora = static_cast<vb::Integer>(m.pareja);
    r.Puntos = static_cast<vb::Integer>(m.puntos);
  }
  ResumenesManos(h + 1).Puntos = 50;  // a hand beyond the ones counted
  Tanteo(1) = 77;
  // The same totals without touching the scoreboard's.
  const auto totales = TotalesHastaMano(static_cast<vb::Integer>(h));
  EXPECT_EQ(std::vector<int>(totales.begin(), totales.end()), c.tanteo);
  EXPECT_EQ(Tanteo(1), 77);
  CalculaTotales(static_cast<vb::Integer>(h));
  std::vector<int> tanteo;
  for (int i = 0; i <= 4; ++i) tanteo.push_back(Tanteo(i));
  EXPECT_EQ(tanteo, c.tanteo);
}

// Tens are taken hand by hand: 30 gives 3 to pair 1 and 7 gives 1 to pair 2, and losers scoring
// swaps them. A hand with no pair goes to the pair of its seat, so seat 4 credits pair 1. Eight
// hands of 150 make 1200, which is capped at 999. In individual mode points go to the winning seat
// whatever `seAnota` says. Seat 3's 11 and 9 give 2 + 1 = 3 tens, not the 2 of their sum.
INSTANTIATE_TEST_SUITE_P(
    Cases, Totals,
    ::testing::Values(
        CasoTotales{"pairs_tens_winners_score", 1, 1, 1, {{2, 1, 30}, {1, 2, 7}}, {0, 3, 1, 0, 0}},
        CasoTotales{"pairs_tens_losers_score", 1, 1, 2, {{2, 1, 30}, {1, 2, 7}}, {0, 1, 3, 0, 0}},
        CasoTotales{"pairs_units_tie_credits_pair_2", 1, 2, 1, {{0, 0, 0}, {4, 1, 25}}, {0, 25, 0, 0, 0}},
        // Hand 1 won by seat 4 alone, counted before the mode became pairs: its pair's.
        CasoTotales{"pairs_a_seat_won_alone_for_its_pair", 1, 2, 1, {{4, 0, 27}, {3, 2, 2}}, {0, 27, 2, 0, 0}},
        CasoTotales{"pairs_a_seat_won_alone_losers_score", 1, 2, 2, {{4, 0, 27}, {3, 2, 2}}, {0, 2, 27, 0, 0}},
        CasoTotales{"pairs_units_capped",
                    1, 2, 1,
                    {{2, 1, 150}, {2, 1, 150}, {2, 1, 150}, {2, 1, 150}, {2, 1, 150}, {2, 1, 150}, {2, 1, 150},
                     {2, 1, 150}},
                    {0, 999, 0, 0, 0}},
        CasoTotales{"individual_to_the_winning_seat", 2, 2, 2, {{1, 0, 10}, {4, 0, 20}, {4, 0, 5}, {0, 0, 0}},
                    {0, 10, 0, 0, 25}},
        CasoTotales{"individual_tens", 2, 1, 1, {{3, 0, 11}, {3, 0, 9}}, {0, 0, 0, 3, 0}}));

// Each stored hand gives pair 2 one point. Asking for one hand beyond kMaximoManos must count only
// the stored hands and not read past them.
TEST_F(TotalsTest, CountsNoMoreHandsThanTheMatchCanHold) {
  ModoDeJuego = 1;
  SistemaDeAnotacion = 2;
  ParejaQueSeAnotaLosTantos = 1;
  for (int h = 1; h <= kMaximoManos; ++h) ResumenesManos(h) = {1, 2, 2, 1};
  CalculaTotales(kMaximoManos + 1);
  EXPECT_EQ(Tanteo(2), 700);
}

// `ganadoraPartida` names a pair in pairs mode and a seat in individual mode. `puestos` holds the
// seat at each position, and `puntos` holds the points shown at that position.
struct CasoClasificacion {
  const char* nombre;
  int modo, seAnota, ganadoraPartida;
  std::vector<int> activos;
  std::vector<Mano> manos;
  std::vector<int> puestos, puntos;  // positions 1..4
  bool enCurso = false;              // PartidaEnCurso
};

std::ostream& operator<<(std::ostream& os, const CasoClasificacion& c) { return os << c.nombre; }

class Ranking : public EngineTest, public ::testing::WithParamInterface<CasoClasificacion> {};

// HallaClasificacion fills ClasificacionFinal from hands 1..h.
TEST_P(Ranking, PositionsAndPoints) {
  const CasoClasificacion& c = GetParam();
  ModoDeJuego = static_cast<vb::Integer>(c.modo);
  SistemaDeAnotacion = 2;
  ParejaQueSeAnotaLosTantos = static_cast<vb::Integer>(c.seAnota);
  ParejaGanadoraPartida = static_cast<vb::Integer>(c.ganadoraPartida);
  PartidaEnCurso = vb::toBool(c.enCurso);
  for (int p = 1; p <= 4; ++p) EstadoDelJugador(p) = 2;
  for (int p : c.activos) EstadoDelJugador(p) = 1;
  NumeroJugadores = static_cast<vb::Integer>(c.activos.size());
  int h = 0;
  for (const Mano& m : c.manos) ResumenesManos(++h) = {0, static_cast<vb::Integer>(m.ganador),
                                                       static_cast<vb::Integer>(m.pareja),
                                                       static_cast<vb::Integer>(m.puntos)};
  HallaClasificacion(static_cast<vb::Integer>(h));
  std::vector<int> puestos, puntos;
  for (int k = 1; k <= 4; ++k) {
    puestos.push_back(ClasificacionFinal.Puesto(k));
    puntos.push_back(ClasificacionFinal.Puntos(k));
  }
  EXPECT_EQ(puestos, c.puestos);
  EXPECT_EQ(puntos, c.puntos);
}

// In individual play, seat 2 leads with 55 and seats 4 and 1 tie at 40. The unused fourth position
// holds seat 0 with -99. In pairs play, the positions list one pair's two seats and then the
// other's, with the pair totals at positions 1 and 2. Under losers scoring, pair 1 is named the
// winner and ranks first with 95 against 120.
INSTANTIATE_TEST_SUITE_P(
    Cases, Ranking,
    ::testing::Values(
        // Equal totals: the higher-numbered seat ranks first.
        CasoClasificacion{"individual_three_seats", 2, 1, 2, {1, 2, 4},
                          {{1, 0, 40}, {2, 0, 55}, {4, 0, 40}}, {2, 4, 1, 0}, {55, 40, 40, -99}},
        CasoClasificacion{"pairs_pair_2_won", 1, 1, 2, {1, 2, 3, 4},
                          {{2, 1, 95}, {1, 2, 120}}, {3, 1, 2, 4}, {120, 95, 0, 0}},
        CasoClasificacion{"pairs_pair_1_won_losers_score", 1, 2, 1, {1, 2, 3, 4},
                          {{1, 2, 95}, {2, 1, 120}}, {2, 4, 3, 1}, {95, 120, 0, 0}},
        CasoClasificacion{"pairs_unfinished", 1, 1, 0, {1, 2, 3, 4},
                          {{2, 1, 60}}, {3, 1, 2, 4}, {60, 0, 0, 0}, true},
        // The winner the file names ranks first among the seats level with it.
        CasoClasificacion{"individual_the_winner_first_at_a_shared_top", 2, 1, 1, {1, 2, 4},
                          {{1, 0, 55}, {2, 0, 40}, {4, 0, 55}}, {1, 4, 2, 0}, {55, 55, 40, -99}},
        // A winner below the top is none: the top shared, the seats rank as their totals.
        CasoClasificacion{"individual_a_winner_below_a_shared_top", 2, 1, 2, {1, 2, 4},
                          {{1, 0, 55}, {2, 0, 40}, {4, 0, 55}}, {4, 1, 2, 0}, {55, 55, 40, -99}},
        // Named where the other pair is ahead, pair 1 has not won.
        CasoClasificacion{"pairs_a_winner_below_the_top", 1, 1, 1, {1, 2, 3, 4},
                          {{2, 1, 50}, {1, 2, 60}}, {3, 1, 2, 4}, {60, 50, 0, 0}}));

}  // namespace
