/*
 * Checks how the player in seat 4 picks among candidate plays on turns built by Turno, with
 * criteria given by DaCriterios. Lambdas assigned to PasosJugador members let a case set closing
 * estimates, the situation and the endgame search's results. Table tests call SetUp and TearDown
 * around each case so every case starts from a fresh fixture. AnalizaJugada is run once per case,
 * and the results are read from JugadaElegida, JugadaPorCriterios, JugadaPorSimulacion,
 * MotivoEleccion and CriteriosJugada.
 */
#include "turno.h"

#include <functional>

namespace {

using ChoiceTest = TurnoTest;

// Short form for reading one criterion of one candidate; criterion 0 holds the candidate's total,
// as the first test checks against the expected total.
int C(int c, int k) { return CriteriosJugada(c, k); }

// One hand with open ends e1 and e2, criteria per candidate, and the expected chosen candidate
// with its total.
struct CasoTotal {
  const char* nombre;
  std::vector<Cara> mano;
  int e1, e2;
  Criterios criterios;
  int elegida, total;
};

TEST_F(ChoiceTest, GreatestTotalThenHeavierTileThenEarlier) {
  // Ties on total go to the heavier tile: (4,2) has 6 pips against 4 for (3,1), whichever comes
  // first. Ties on pips go to the earlier candidate. Criteria 201 and 240 are not added into the
  // total. In the overflow case, 30000 + 30000 would pass 32767, so that addend is skipped and
  // 30000 - 5 = 29995 still beats 29990. With ends 0 and 6 only (0,0) joins, so it is chosen at
  // -9999.
  const std::vector<CasoTotal> casos = {
      {"equal totals, heavier first", {{4, 2}, {3, 1}}, 4, 3, {{1, {{7, 10}}}, {2, {{7, 10}}}}, 1, 10},
      {"equal totals, heavier second", {{3, 1}, {4, 2}}, 4, 3, {{1, {{7, 10}}}, {2, {{7, 10}}}}, 2, 10},
      {"equal totals and pips", {{5, 1}, {4, 2}}, 4, 5, {}, 1, 0},
      {"greater total over pips", {{4, 2}, {3, 1}}, 4, 3, {{2, {{7, 1}}}}, 2, 1},
      {"facts are not summed", {{4, 2}, {3, 1}}, 4, 3, {{2, {{201, -1}, {240, 90}}}}, 1, 0},
      {"overflowing addition left out", {{4, 2}, {3, 1}}, 4, 3,
       {{1, {{1, 30000}, {2, 30000}, {3, -5}}}, {2, {{1, 29990}}}}, 1, 29995},
      // Totals that never reach the starting best still choose a legal play.
      {"every total below the floor", {{4, 2}, {3, 1}}, 4, 3, {{1, {{1, -12000}}}, {2, {{1, -11000}}}}, 2, -11000},
      {"blank double at the floor", {{0, 0}, {1, 1}}, 0, 6, {{1, {{1, -9999}}}}, 1, -9999},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // Re-run per case so one case's globals never leak into the next.
    SetUp();
    Turno(4, 6, caso.mano, caso.e1, caso.e2);
    // Criteria must be in place before AnalizaJugada reads them.
    DaCriterios(caso.criterios);
    AnalizaJugada();
    EXPECT_EQ(JugadaElegida, caso.elegida);
    // No search runs here, so the criteria choice is the final one.
    EXPECT_EQ(JugadaPorCriterios, caso.elegida);
    EXPECT_EQ(C(JugadaElegida, 0), caso.total);
    // MovimientoElegido copies both columns of the chosen row of JugadasPosibles.
    EXPECT_EQ(MovimientoElegido.A, JugadasPosibles(caso.elegida, 1));
    EXPECT_EQ(MovimientoElegido.B, JugadasPosibles(caso.elegida, 2));
    TearDown();
  }
}

// Estimates map a candidate to the pair written into EstimacionCandidato by the CierreAjeno hook;
// expected values are keyed by candidate and criterion.
struct CasoCierre {
  const char* nombre;
  int nivel;
  Criterios criterios;
  std::map<int, std::pair<int, int>> estimaciones;
  bool dobleCuatroJugado;
  std::map<std::pair<int, int>, int> esperados;  // (candidate, criterion) -> value
};

// Candidates (4,2), (3,1) and (4,0); those with criterion 204 close the hand.
TEST_F(ChoiceTest, FirstTwoClosingCandidatesCompared) {
  // Only the first two closing candidates are ranked on 205 (2 and 1); a third gets 0. Criterion
  // 215 records the rule used (1, 2 or 3). The winner's 190 becomes 600, and the other gets -600
  // on 190 and -950 on 195. With one closing candidate at level 91, row 0 takes the loss. At level
  // 90 nothing is compared and 190 keeps its given 5.
  const std::vector<CasoCierre> casos = {
      {"rule 1 beats the double's points", 95,
       {{1, {{204, 1}, {190, 10}, {191, 9}}}, {2, {{204, 1}}}, {3, {{204, 1}}}},
       {{1, {3, 4}}, {2, {1, 1}}, {3, {9, 9}}}, false,
       {{{1, 205}, 2}, {{2, 205}, 1}, {{3, 205}, 0}, {{1, 215}, 1}, {{1, 190}, 600},
        {{2, 190}, -600}, {{2, 195}, -950}, {{3, 190}, 0}}},
      {"rule 2 when the double is out", 95,
       {{1, {{204, 1}, {190, 10}, {191, 8}}}, {2, {{204, 1}}}},
       {{1, {3, 4}}, {2, {1, 1}}}, false,
       {{{1, 215}, 2}, {{1, 190}, 600}, {{2, 190}, -600}, {{2, 195}, -950}}},
      {"rule 1 when the double is played", 95,
       {{1, {{204, 1}, {190, 10}, {191, 8}}}, {2, {{204, 1}}}},
       {{1, {3, 4}}, {2, {1, 1}}}, true,
       {{{1, 215}, 1}}},
      {"rule 3 for the smaller loss", 95,
       {{1, {{204, 1}, {190, -5}}}, {2, {{204, 1}, {190, -5}}}},
       {{1, {2, 1}}, {2, {3, 4}}}, false,
       {{{1, 215}, 3}, {{1, 190}, 600}, {{2, 190}, -600}, {{2, 195}, -950}}},
      {"single closing candidate: row 0 takes the loss", 91,
       {{2, {{204, 1}, {190, 5}}}},
       {{2, {1, 1}}}, false,
       {{{2, 215}, 2}, {{2, 190}, 600}, {{0, 190}, -600}, {{0, 195}, -950}, {{2, 205}, 0}, {{0, 205}, 2}}},
      {"no comparison at level 90", 90,
       {{2, {{204, 1}, {190, 5}}}},
       {{2, {1, 1}}}, false,
       {{{2, 215}, 0}, {{2, 190}, 5}, {{0, 190}, 0}, {{0, 205}, 2}}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    SetUp();
    Turno(4, 9, {{4, 2}, {3, 1}, {4, 0}}, 4, 3);
    NivelDelJuego(4) = static_cast<vb::Integer>(caso.nivel);
    // Marking that tile as played changes the expected rule from 2 to 1 for the same estimates.
    if (caso.dobleCuatroJugado) PasosJugador.Situacion = [] { FichaJugada(HallaIndiceFicha(4)) = vb::True; };
    DaCriterios(caso.criterios);
    // Copied so the hook owns its map rather than referring into the case.
    const auto estimaciones = caso.estimaciones;
    PasosJugador.CierreAjeno = [estimaciones](vb::Integer c) {
      const auto it = estimaciones.find(c);
      // Candidates without an estimate keep whatever EstimacionCandidato already holds.
      if (it == estimaciones.end()) return;
      EstimacionCandidato(c, 1) = static_cast<vb::Integer>(it->second.first);
      EstimacionCandidato(c, 2) = static_cast<vb::Integer>(it->second.second);
    };
    AnalizaJugada();
    for (const auto& [donde, valor] : caso.esperados)
      EXPECT_EQ(C(donde.first, donde.second), valor) << "candidate " << donde.first << " criterion " << donde.second;
    TearDown();
  }
}

// The doubles (candidates 1 and 3) get 2 on criterion 214 when candidate 2 carries 206 = 4; the
// candidate with 206 itself gets 0.
TEST_F(ChoiceTest, DoublesMarkedBesideAClosingOfKindFour) {
  Turno(4, 9, {{4, 4}, {3, 1}, {3, 3}}, 4, 3);
  DaCriterios({{2, {{206, 4}}}});
  AnalizaJugada();
  EXPECT_EQ(C(1, 214), 2);
  EXPECT_EQ(C(2, 214), 0);
  EXPECT_EQ(C(3, 214), 2);
}

// The leader's only candidate that does not join on its own opening suit, early in the hand.
TEST_F(ChoiceTest, OnlyPlayOffTheOwnOpeningSuitMarked) {
  // salida sets JugadorSalida, jugada is the play number, preferida gets criterion 7 = 10 so it
  // becomes the choice, and marca is the expected 234.
  struct Caso {
    const char* nombre;
    int salida, jugada, preferida, marca;
  };
  // Only (4,2) lacks a three, so 234 is 1 only for seat 4 as leader, at play 9, when (4,2) is
  // chosen.
  for (const Caso caso : {Caso{"leader, play 9", 4, 9, 1, 1}, Caso{"play 10", 4, 10, 1, 0},
                          Caso{"not the leader", 1, 9, 1, 0}, Caso{"chosen joins the suit", 4, 9, 2, 0}}) {
    SCOPED_TRACE(caso.nombre);
    SetUp();
    Turno(4, caso.jugada, {{4, 2}, {3, 1}, {3, 5}}, 4, 3);
    JugadorSalida = static_cast<vb::Integer>(caso.salida);
    // The hand opened with the double three.
    Jugadas(1).Jugador = JugadorSalida;
    Jugadas(1).ValorA = Jugadas(1).ValorB = 3;
    Jugadas(1).Lado = 1;
    DaCriterios({{caso.preferida, {{7, 10}}}});
    AnalizaJugada();
    EXPECT_EQ(C(JugadaElegida, 234), caso.marca);
    TearDown();
  }
}

// prepara runs after Turno and before AnalizaJugada; fichas takes that many tiles from the front
// of the fill list; corre says whether the search hook must run.
struct CasoBusqueda {
  const char* nombre;
  std::function<void()> prepara;
  int fichas;
  bool corre;
};

TEST_F(ChoiceTest, EndgameSearchRunsOnlyWhereItsLimitsAllow) {
  const auto nivel = [](int n) { return [n] { NivelDelJuego(4) = static_cast<vb::Integer>(n); }; };
  // Two tiles need level 60 and three need level 80. At level 100 four tiles still search and five
  // do not. In singles the search runs only once FichasEnMonton has fallen to RemanentesEnMonton.
  // With three seats, nine tiles in seat 1's hand block it, where four seats allow nine. A
  // criteria choice carrying 204 or 110 blocks it too.
  const std::vector<CasoBusqueda> casos = {
      {"level 59, two tiles", nivel(59), 2, false},
      {"level 60, two tiles", nivel(60), 2, true},
      {"level 79, three tiles", nivel(79), 3, false},
      {"level 80, three tiles", nivel(80), 3, true},
      {"level 100, four tiles", nivel(100), 4, true},
      {"level 100, five tiles", nivel(100), 5, false},
      {"one candidate", [] { NivelDelJuego(4) = 100; Manos(4, 2, 1) = Manos(4, 2, 2) = 1; }, 2, false},
      {"singles with tiles to draw",
       [] { NivelDelJuego(4) = 100; ModoDeJuego = 2; FichasEnMonton = 3; RemanentesEnMonton = 2; }, 2, false},
      {"singles with the reserve only",
       [] { NivelDelJuego(4) = 100; ModoDeJuego = 2; FichasEnMonton = 2; RemanentesEnMonton = 2; }, 2, true},
      {"three seats, one of nine tiles",
       [] { NivelDelJuego(4) = 100; NumeroJugadores = 3; EstadoDelJugador(2) = 2; FichasEnMano(1) = 9; }, 2, false},
      {"three seats, eight tiles",
       [] { NivelDelJuego(4) = 100; NumeroJugadores = 3; EstadoDelJugador(2) = 2; FichasEnMano(1) = 8; }, 2, true},
      {"four seats, nine tiles", [] { NivelDelJuego(4) = 100; FichasEnMano(1) = 9; }, 2, true},
      {"criteria choice closes", [] { NivelDelJuego(4) = 100; DaCriterios({{1, {{204, 1}}}}); }, 2, false},
      {"criteria choice opens a double key", [] { NivelDelJuego(4) = 100; DaCriterios({{1, {{110, 5}}}}); }, 2, false},
  };
  const std::vector<Cara> relleno = {{4, 2}, {3, 1}, {5, 5}, {6, 6}, {0, 0}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    SetUp();
    Turno(4, 9, std::vector<Cara>(relleno.begin(), relleno.begin() + caso.fichas), 4, 3);
    bool corrio = false;
    // The hook only records that it ran; it writes no results.
    PasosJugador.SimulaFinalMano = [&] { corrio = true; };
    caso.prepara();
    AnalizaJugada();
    EXPECT_EQ(corrio, caso.corre);
    // A search that writes nothing leaves the criteria choice as its own; no search leaves 0.
    EXPECT_EQ(JugadaPorSimulacion, caso.corre ? JugadaPorCriterios : 0);
    TearDown();
  }
}

// p1 and p2 go to PuntosJugada, m1 and m2 to DiferenciaTantosMedios; conocidas marks every tile
// known.
struct CasoMotivo {
  const char* nombre;
  int nivel, caracter;
  bool conocidas;
  float p1, p2, m1, m2;
  Criterios criterios;
  int motivo, elegida;
};

// Level 100 unless said, "Medio", pairs, two tiles: candidate 1 (4,2) is the
// criteria choice, candidate 2 (3,1) the search's; the search leaves the shares
// and margins given and no seat winning every ending.
TEST_F(ChoiceTest, ReasonTheSearchReplacesTheCriteriaChoice) {
  const Criterios base = {{1, {{7, 60}}}, {2, {{7, 20}}}};
  // Overlays extra criteria on the base set, keyed by candidate and criterion.
  const auto con = [&base](std::map<int, std::map<int, int>> extra) {
    Criterios c = base;
    for (const auto& [cand, ks] : extra)
      for (const auto& [k, v] : ks) c[cand][k] = v;
    return c;
  };
  // Reason 0 means the criteria choice stays. At level 100 with unknown tiles, 80 against 100
  // switches (reason 4), but 90 against 100 does not, and level 99 never switches. Totals 60 and
  // 40, 20 apart, switch (reason 8), while 60 and 34 do not. A margin of 3 against 2 switches at
  // level 96 but not 95. Criterion 180 = -1 on the search choice blocks the switch.
  const std::vector<CasoMotivo> casos = {
      {"all known, wins more", 100, 2, true, 50, 100, 0, 0, base, 1, 2},
      {"all known, same share, greater margin", 100, 2, true, 50, 50, 1, 3, base, 2, 2},
      {"all known, no wins, smaller loss", 100, 2, true, 0, 0, -5, -2, base, 3, 2},
      {"level 100, 80 against 100", 100, 2, false, 80, 100, 0, 0, base, 4, 2},
      {"level 100, 90 against 100", 100, 2, false, 90, 100, 0, 0, base, 0, 1},
      {"level 99, 80 against 100", 99, 2, false, 80, 100, 0, 0, base, 0, 1},
      {"aggressive, no closing score", 100, 3, false, 0, 50, 0, 0, base, 5, 2},
      {"aggressive, closing not above 0", 100, 3, false, 0, 50, 0, 0, con({{1, {{190, 10}}}}), 6, 2},
      {"aggressive, small closing, sure win", 100, 3, false, 0, 100, 0, 0, con({{1, {{190, 10}, {191, 3}}}}), 7, 2},
      {"aggressive, search choice flagged", 100, 3, false, 0, 50, 0, 0, con({{2, {{180, -1}}}}), 0, 1},
      {"medium, totals 20 apart", 100, 2, false, 50, 60, 0, 0, con({{2, {{7, 40}}}}), 8, 2},
      {"medium, totals 26 apart", 100, 2, false, 50, 60, 0, 0, con({{2, {{7, 34}}}}), 0, 1},
      {"level 96, margin 1.5 times", 96, 2, false, 50, 50, 2, 3, base, 9, 2},
      {"level 95, margin 1.5 times", 95, 2, false, 50, 50, 2, 3, base, 0, 1},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    SetUp();
    Turno(4, 9, {{4, 2}, {3, 1}}, 4, 3);
    NivelDelJuego(4) = static_cast<vb::Integer>(caso.nivel);
    CaracterDelJugador(4) = static_cast<vb::Integer>(caso.caracter);
    // t numbers the tiles of all seats in a row, so every seat's tiles are marked known.
    if (caso.conocidas)
      for (int p = 1, t = 1; p <= 4; ++p)
        for (int n = 0; n < FichasEnMano(p); ++n, ++t) Conocimiento(p, t) = 3;
    DaCriterios(caso.criterios);
    PasosJugador.SimulaFinalMano = [&caso] {
      PuntosJugada(1) = caso.p1;
      PuntosJugada(2) = caso.p2;
      DiferenciaTantosMedios(1) = caso.m1;
      DiferenciaTantosMedios(2) = caso.m2;
      // Ten endings with five for seat 4 keep any seat from winning every ending.
      TotalFinales = 10;
      // Cleared first so only seat 4 has a count.
      FinalesPorJugador.fill(0);
      FinalesPorJugador(4) = 5;
    };
    AnalizaJugada();
    EXPECT_EQ(JugadaPorCriterios, 1);
    EXPECT_EQ(JugadaPorSimulacion, 2);
    EXPECT_EQ(MotivoEleccion, caso.motivo);
    EXPECT_EQ(JugadaElegida, caso.elegida);
    EXPECT_EQ(MovimientoElegido.A, JugadasPosibles(caso.elegida, 1));
    TearDown();
  }
}

// Margins compare with the rounded best so far: 3.4 keeps candidate 1 at 3, then 3.2 > 3.
TEST_F(ChoiceTest, SearchMarginsCompareWithTheRoundedBest) {
  // 3.4 rounds to 3, and 3.2 > 3 makes candidate 2 the search choice, yet reason 0 keeps candidate
  // 1.
  Turno(4, 9, {{4, 2}, {3, 1}}, 4, 3);
  NivelDelJuego(4) = 100;
  DaCriterios({{1, {{7, 60}}}, {2, {{7, 20}}}});
  PasosJugador.SimulaFinalMano = [] {
    PuntosJugada(1) = PuntosJugada(2) = 50;
    DiferenciaTantosMedios(1) = 3.4f;
    DiferenciaTantosMedios(2) = 3.2f;
    TotalFinales = 10;
  };
  AnalizaJugada();
  EXPECT_EQ(JugadaPorSimulacion, 2);
  EXPECT_EQ(MotivoEleccion, 0);
  EXPECT_EQ(JugadaElegida, 1);
}

struct CasoGanador {
  const char* nombre;
  float m2;
  int finalesPropios, finalesSiguiente, ultimaSiguiente;
  // Values of 231 and 232 are read on the final choice; 233 on candidate 1.
  int elegida, c231, c232, c233;  // criteria read on the final choice; 233 on candidate 1
};

// A seat that wins every scored ending of the search: the seat in turn or a seat whose last tile is known.
TEST_F(ChoiceTest, DecidedHandMarksTheWinner) {
  // Seat 4 winning all four endings puts 4 on 231 with equal margins; a margin of 5.5 moves the
  // choice to 2 and the 4 to 232. Seat 1 winning all four with known last tile 7 gives 231 = 1 and
  // 233 = 1; with 0 as its last tile nothing is marked.
  const std::vector<CasoGanador> casos = {
      {"seat in turn, equal margins", 5, 4, 0, 0, 1, 4, 0, 1},
      {"seat in turn, greater margin elsewhere", 5.5f, 4, 0, 0, 2, 0, 4, 1},
      {"next seat with a known last tile", 5, 2, 4, 7, 1, 1, 0, 1},
      {"next seat with an unknown last tile", 5, 2, 4, 0, 1, 0, 0, 0},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    SetUp();
    Turno(4, 9, {{4, 2}, {3, 1}}, 4, 3);
    NivelDelJuego(4) = 100;
    // Set before AnalizaJugada so the search results can be checked against seat 1's known last
    // tile.
    UltimaFichaConocida(1) = static_cast<vb::Integer>(caso.ultimaSiguiente);
    DaCriterios({{1, {{7, 60}}}, {2, {{7, 20}}}});
    PasosJugador.SimulaFinalMano = [&caso] {
      PuntosJugada(1) = PuntosJugada(2) = 100;
      DiferenciaTantosMedios(1) = 5;
      DiferenciaTantosMedios(2) = caso.m2;
      TotalFinales = 4;
      FinalesPorJugador(4) = static_cast<vb::Long>(caso.finalesPropios);
      FinalesPorJugador(1) = static_cast<vb::Long>(caso.finalesSiguiente);
      HayCierreEnFinales = vb::True;
    };
    AnalizaJugada();
    EXPECT_EQ(JugadaElegida, caso.elegida);
    EXPECT_EQ(C(JugadaElegida, 231), caso.c231);
    EXPECT_EQ(C(JugadaElegida, 232), caso.c232);
    EXPECT_EQ(C(1, 233), caso.c233);
    TearDown();
  }
}

}  // namespace
