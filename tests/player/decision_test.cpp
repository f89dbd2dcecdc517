/*
 * Exercises AnalizaJugada, the choice of a play for the seat in turn, through the TurnoTest
 * fixture. Turno seats a hand with a seat, a play number and the two ends. The steps in
 * PasosJugador and HooksJugador are swapped for lambdas that record what ran and in what order.
 * Each test then reads back the candidate list, the chosen play in JugadaElegida and
 * MovimientoElegido, and what the fixture collects in indicador, botonera and codigos. Tests that
 * loop over cases call SetUp and TearDown themselves, so every case starts from a fresh state.
 */
#include "turno.h"

#include <string>

namespace {

using DecisionTest = TurnoTest;

// One hand and its two ends, with the candidates it must produce, in order.
struct CasoLista {
  const char* nombre;
  std::vector<Cara> mano;
  int e1, e2;
  std::vector<Cara> candidatos;
  int lado;  // end of the play chosen with no criteria
};

// Candidates in slot order, face A first; a double once; a last tile once.
// With no criteria the heavier tile, then the earlier candidate, is played.
TEST_F(DecisionTest, CandidatesInSlotOrderBothOrientations) {
  // In "one end", 1-2 fits nothing, 5-3 joins end 3 as 3-5, and 6-4 joins end 6. The 6-4 weighs 10
  // against 8, so it is played on end 2. In "both ends", 3-5 is listed once for each end, and the
  // earlier one, on end 1, wins the tie. With equal ends the tile is listed once and goes on end
  // 2.
  const std::vector<CasoLista> casos = {
      {"one end", {{1, 2}, {5, 3}, {6, 4}}, 3, 6, {{3, 5}, {6, 4}}, 2},
      {"both ends", {{3, 5}, {2, 4}}, 3, 5, {{3, 5}, {5, 3}}, 1},
      {"equal ends", {{3, 5}, {2, 4}}, 3, 3, {{3, 5}}, 2},
      {"double", {{3, 3}, {1, 2}}, 3, 6, {{3, 3}}, 1},
      {"last tile", {{3, 5}}, 3, 5, {{3, 5}}, 1},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    SetUp();
    Turno(4, 6, caso.mano, caso.e1, caso.e2);
    AnalizaJugada();
    EXPECT_EQ(Candidatos(), caso.candidatos);
    // The seat counts as having thought, and the indicator shows once, only when there is more
    // than one candidate to weigh.
    const bool varias = caso.candidatos.size() > 1;
    EXPECT_EQ(JugadaPensada, vb::toBool(varias));
    EXPECT_EQ(indicador, varias ? 1 : 0);
    const Cara jugada{MovimientoElegido.A, MovimientoElegido.B};
    // JugadaElegida counts candidates from 1.
    EXPECT_EQ(jugada, caso.candidatos[JugadaElegida - 1]);
    EXPECT_EQ(MovimientoElegido.Lado, caso.lado);
    TearDown();
  }
}

// The third field of each slot is set by hand: 1 in slot 1 and 9 in slot 2, so of the three tiles
// only 6-3 is listed, turned so its 3 joins end 1.
TEST_F(DecisionTest, PlayedAndEmptiedSlotsAreNotCandidates) {
  Turno(4, 6, {{3, 5}, {9, 9}, {6, 3}}, 3, 1);
  Manos(4, 1, 3) = 1;
  Manos(4, 2, 3) = 9;
  FichasEnMano(4) = 1;
  AnalizaJugada();
  EXPECT_EQ(Candidatos(), (std::vector<Cara>{{3, 6}}));
}

// No tile fits 6 or 0, so the seat passes. The values preset here show which outputs the pass
// rewrites (the end becomes 9 and OpcionExplicada becomes 0) and which it leaves alone (the tile
// and MotivoEleccion). No per-candidate step and no indicator runs, even with advice allowed.
TEST_F(DecisionTest, NoPlayPassesWithoutChoosing) {
  Turno(4, 6, {{1, 2}, {5, 5}}, 6, 0);
  MovimientoElegido.A = 4;
  MovimientoElegido.B = 2;
  OpcionExplicada = 7;
  MotivoEleccion = 3;
  int pasos = 0;
  PasosJugador.ContextoCandidato = [&](vb::Integer) { ++pasos; };
  PasosJugador.EscribeConclusiones = [&] { ++pasos; };
  HooksJugador.PuedeAconsejar = [] { return true; };

  AnalizaJugada();

  EXPECT_EQ(NumeroJugadasPosibles, 0);
  EXPECT_EQ(MovimientoElegido.Lado, 9);
  EXPECT_EQ(MovimientoElegido.A, 4);
  EXPECT_EQ(MovimientoElegido.B, 2);
  EXPECT_EQ(OpcionExplicada, 0);
  // The pass writes exactly these two codes, in this order.
  EXPECT_EQ(codigos, (std::vector<Codigo>{{300, 0, 0, 0, 0}, {499, 0, 0, 0, 0}}));
  EXPECT_EQ(pasos, 0);
  EXPECT_EQ(MotivoEleccion, 3);
  EXPECT_EQ(indicador, 0);
}

// On play 1 there is no line yet (ends 9 and 9), and only the lead is chosen. Situacion,
// EscribeAntecedentes and EligeSalida run in that order, and no later step runs. The check inside
// EligeSalida shows that the criteria are cleared before it runs.
TEST_F(DecisionTest, FirstPlayOnlyLeadsAndEndsTheAnalysis) {
  Turno(4, 1, {{6, 6}, {3, 1}, {2, 2}}, 9, 9);
  ControlDelJuego(4) = 1;
  MostrarBotonTutorDeJuego = vb::True;
  CriteriosJugada(5, 10) = 7;
  std::vector<std::string> orden;
  HooksJugador.PuedeAconsejar = [] { return true; };
  HooksJugador.EscribeAntecedentes = [&] { orden.push_back("antecedentes"); };
  PasosJugador.Situacion = [&] { orden.push_back("situacion"); };
  PasosJugador.EligeSalida = [&] {
    orden.push_back("salida");
    EXPECT_EQ(CriteriosJugada(5, 10), 0);
    MovimientoElegido.A = MovimientoElegido.B = 6;
    MovimientoElegido.Lado = 1;
    JugadaElegida = 1;
    NumeroJugadasPosibles = 99;
  };
  PasosJugador.ContextoCandidato = [&](vb::Integer) { orden.push_back("candidato"); };
  PasosJugador.SimulaFinalMano = [&] { orden.push_back("busqueda"); };
  PasosJugador.EscribeConclusiones = [&] { orden.push_back("conclusiones"); };

  AnalizaJugada();

  EXPECT_EQ(orden, (std::vector<std::string>{"situacion", "antecedentes", "salida"}));
  EXPECT_EQ(JugadaElegida, 1);
  EXPECT_EQ(MovimientoElegido.A, 6);
  EXPECT_EQ(MovimientoElegido.Lado, 1);
  EXPECT_TRUE(codigos.empty());
  // The hint bar is still offered once to this seat played by hand, even on a lead.
  EXPECT_EQ(botonera, std::vector<bool>{true});
}

// The thinking indicator shows for a real choice unless the recorder, a
// repeated analysis or the end of the hand is under way; the seat has thought either way.
TEST_F(DecisionTest, ThinkingIndicatorOnlyForAFreshChoice) {
  // bandera names the flag a case raises, or nullptr for none; veces is how often the indicator
  // must show.
  struct Caso {
    const char* nombre;
    vb::Boolean* bandera;
    int veces;
  };
  for (const Caso caso : {Caso{"free", nullptr, 1}, Caso{"recorder", &GrabadoraEncendida, 0},
                          Caso{"repeated", &RepitiendoAnalisis, 0}, Caso{"hand over", &ManoFinalizada, 0}}) {
    SCOPED_TRACE(caso.nombre);
    SetUp();
    Turno(4, 6, {{4, 2}, {3, 1}}, 4, 3);
    if (caso.bandera) *caso.bandera = vb::True;
    AnalizaJugada();
    EXPECT_EQ(indicador, caso.veces);
    EXPECT_EQ(JugadaPensada, vb::True);
    TearDown();
  }
}

// Each candidate gets its context, the common criteria, then one branch by play number.
TEST_F(DecisionTest, EachCandidateRunsOneBranchByPlayNumber) {
  std::vector<std::string> orden;
  // anota builds a step that records its name with the candidate number, for example "com2" for
  // the common criteria of candidate 2.
  const auto anota = [&](const char* nombre) {
    return [&orden, nombre](vb::Integer c) { orden.push_back(nombre + std::to_string(c)); };
  };
  struct Caso {
    int jugada;
    bool agota;
    std::vector<std::string> esperado;
  };
  // A hand of 4-2 and 3-1 on ends 4 and 3 gives two candidates. Plays 2 and 3 run one step each,
  // and play 4 runs the doubles step, then the others. Later plays run CaraLibre and CierreAjeno,
  // unless the context step set CondicionAnalisis2; then AgotaPaloLibre runs alone.
  const std::vector<Caso> casos = {
      {2, false, {"ctx1", "com1", "2a1", "ctx2", "com2", "2a2"}},
      {3, false, {"ctx1", "com1", "3a1", "ctx2", "com2", "3a2"}},
      {4, false, {"ctx1", "com1", "4d1", "4o1", "ctx2", "com2", "4d2", "4o2"}},
      {9, false, {"ctx1", "com1", "libre1", "cierre1", "ctx2", "com2", "libre2", "cierre2"}},
      {9, true, {"ctx1", "com1", "agota1", "ctx2", "com2", "agota2"}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.jugada);
    SetUp();
    orden.clear();
    Turno(4, caso.jugada, {{4, 2}, {3, 1}}, 4, 3);
    // The context step raises or clears CondicionAnalisis2, as the case asks, before the branch
    // for that candidate is chosen.
    PasosJugador.ContextoCandidato = [&, agota = caso.agota](vb::Integer c) {
      orden.push_back("ctx" + std::to_string(c));
      CondicionAnalisis2 = vb::toBool(agota);
    };
    PasosJugador.CriteriosComunes = anota("com");
    PasosJugador.SegundaJugada = anota("2a");
    PasosJugador.TerceraJugada = anota("3a");
    PasosJugador.CuartaJugadaDobles = anota("4d");
    PasosJugador.CuartaJugadaOtras = anota("4o");
    PasosJugador.CaraLibre = anota("libre");
    PasosJugador.CierreAjeno = anota("cierre");
    PasosJugador.AgotaPaloLibre = anota("agota");
    AnalizaJugada();
    EXPECT_EQ(orden, caso.esperado);
    TearDown();
  }
}

// A step that faults loses only itself; the analysis still plays.
TEST_F(DecisionTest, AFaultingStepDoesNotStopTheAnalysis) {
  Turno(4, 6, {{4, 2}, {3, 1}}, 4, 3);
  // The write to column 7 comes first. Candidate 2 is still chosen, which shows that what the step
  // wrote is kept although the step faults. Without it the heavier 4-2, candidate 1, would be
  // played.
  PasosJugador.CriteriosComunes = [](vb::Integer c) {
    CriteriosJugada(c, 7) = static_cast<vb::Integer>(c == 2 ? 50 : 0);
    CriteriosJugada(c, 241) = 1;
  };
  AnalizaJugada();
  EXPECT_EQ(JugadaElegida, 2);
  EXPECT_EQ(MovimientoElegido.A, 3);
}

// The hint plays at level 100 on every path and gives the seat its level back.
TEST_F(DecisionTest, HintPlaysAtTopLevelAndRestoresTheSeatLevel) {
  // Three paths reach the hint: a lead, a pass, and a hand of four tiles.
  struct Caso {
    const char* nombre;
    int jugada;
    std::vector<Cara> mano;
  };
  const std::vector<Caso> casos = {
      {"lead", 1, {{6, 6}, {3, 1}}},
      {"no play", 6, {{1, 2}, {5, 5}}},
      {"four tiles, search", 6, {{4, 2}, {3, 1}, {5, 5}, {6, 6}}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    SetUp();
    Turno(4, caso.jugada, caso.mano, 4, 3);
    ControlDelJuego(4) = 1;
    NivelDelJuego(4) = 40;
    ConsejoTutor = vb::True;
    std::vector<int> niveles;
    // mira notes the seat's level each time a watched step runs.
    const auto mira = [&niveles] { niveles.push_back(NivelDelJuego(4)); };
    PasosJugador.Situacion = mira;
    PasosJugador.EligeSalida = mira;
    PasosJugador.SimulaFinalMano = mira;
    HooksJugador.MuestraBotoneraTutor = [&](bool) { mira(); };
    AnalizaJugada();
    // The last watched step ran at level 100, and the seat is back at 40 afterwards.
    EXPECT_EQ(niveles.back(), 100);
    EXPECT_EQ(NivelDelJuego(4), 40);
    if (caso.mano.size() == 4) {
      // With four tiles, three of the watched steps run.
      EXPECT_EQ(niveles.size(), 3u);
    }
    TearDown();
  }
}

// Without the hint the same seat of level 40 searches nothing and keeps its level.
TEST_F(DecisionTest, SeatLevelStandsWithoutHint) {
  // This is the same four-tile hand and level as the hint case; with no hint, the endgame search
  // is never reached.
  Turno(4, 6, {{4, 2}, {3, 1}, {5, 5}, {6, 6}}, 4, 3);
  NivelDelJuego(4) = 40;
  bool busca = false;
  PasosJugador.SimulaFinalMano = [&] { busca = true; };
  AnalizaJugada();
  EXPECT_FALSE(busca);
  EXPECT_EQ(NivelDelJuego(4), 40);
}

// The hint bar is offered once per analysis and shown only when every condition of "all hold"
// stands. Those conditions are a seat played by hand, the bar wanted, no network match, the
// recorder off and more than one candidate. Each other case breaks one condition.
TEST_F(DecisionTest, HintBarShownExactlyForAManualSeatWithAChoice) {
  struct Caso {
    const char* nombre;
    void (*cambia)();
    std::vector<Cara> mano;
    bool visible;
  };
  const std::vector<Cara> dos = {{4, 2}, {3, 1}};
  const std::vector<Caso> casos = {
      {"all hold", [] {}, dos, true},
      {"computer seat", [] { ControlDelJuego(4) = 2; }, dos, false},
      {"remote seat", [] { ControlDelJuego(4) = 3; }, dos, false},
      {"bar not wanted", [] { MostrarBotonTutorDeJuego = vb::False; }, dos, false},
      {"network match", [] { JugarEnRed = vb::True; }, dos, false},
      {"recorder on", [] { GrabadoraEncendida = vb::True; }, dos, false},
      {"one candidate", [] {}, {{4, 2}, {1, 1}}, false},
      {"no candidate", [] {}, {{1, 2}, {1, 1}}, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    SetUp();
    Turno(4, 6, caso.mano, 4, 3);
    ControlDelJuego(4) = 1;
    MostrarBotonTutorDeJuego = vb::True;
    // cambia runs after the defaults, so it overrides exactly one of them.
    caso.cambia();
    AnalizaJugada();
    EXPECT_EQ(botonera, std::vector<bool>{caso.visible});
    TearDown();
  }
}

// Candidates 1 and 3 get the same criteria entries. A second analysis of the same state must
// choose the same candidate, tile and end.
TEST_F(DecisionTest, SameStateGivesSamePlay) {
  Turno(4, 6, {{1, 4}, {4, 2}, {3, 1}, {3, 6}}, 4, 3);
  DaCriterios({{1, {{3, 5}}}, {3, {{3, 5}}}});
  AnalizaJugada();
  const std::array<int, 4> primera{JugadaElegida, MovimientoElegido.A, MovimientoElegido.B, MovimientoElegido.Lado};
  AnalizaJugada();
  EXPECT_EQ(primera,
            (std::array<int, 4>{JugadaElegida, MovimientoElegido.A, MovimientoElegido.B, MovimientoElegido.Lado}));
}

}  // namespace
