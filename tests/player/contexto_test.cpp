#include "guiones.h"
#include "criterios.h"

#include <string>

namespace {

using ContextoTest = ManoGuionada;

// Each candidate opens its options prose, then names its suits, while it is
// the candidate explained; the steps from play 5 follow (401 for a tile that
// is not a double; 5-0, the last mixed five, hangs 5-5: 446; after the
// second the next rival could open its suit again: 442).
TEST_F(ContextoTest, EachCandidateOpensItsProseThenNamesItsSuits) {
  ASSERT_NO_FATAL_FAILURE(Prepara(guion::kCincoYTres));
  Analiza();
  EXPECT_EQ(NumeroJugadasPosibles, 3);
  EXPECT_EQ(prosa, (std::vector<std::array<int, 2>>{{300, 1},
                                                    {301, 1},
                                                    {401, 1},
                                                    {446, 1},
                                                    {300, 2},
                                                    {301, 2},
                                                    {401, 2},
                                                    {442, 2},
                                                    {300, 3},
                                                    {301, 3},
                                                    {401, 3}}));
  EXPECT_EQ(OpcionExplicada, 3);
}

struct CasoContexto {
  std::string nombre;
  const Guion* guion;
  Cara ficha;
  int extremo, valorOtro;
  Nombres ciertos;
  int fichaCaraLibre;  // -1: left by an earlier analysis, not looked at
  int ahorca, une, dejaFirme;  // criteria 201, 203, 235
};

// What the candidate context says of each candidate, and the criteria it
// sets from it: in the positions of the scripts, as the seat in turn sees them.
TEST_F(ContextoTest, DescribesEachCandidate) {
  const std::vector<CasoContexto> casos = {
      {"5-0 covers the fives' last mixed tile, 5-5 out; two of the four blanks left are the seat's",
       &guion::kCincoYTres, {5, 0}, 2, 3,
       {"FichaNoDoble", "CondicionAnalisis1", "CondicionAnalisis4", "CondicionAnalisis6", "DominaPaloLibre",
        "DominaPaloUnido"},
       Ficha(3, 0), -1, 0, 0},
      {"3-4 leaves open the seat's only four; the other mixed four is elsewhere", &guion::kCincoYTres, {3, 4}, 1, 5,
       {"FichaNoDoble", "CondicionAnalisis5", "DominaPaloUnido"}, Ficha(4, 1), 0, 0, -1},
      {"3-0 leaves 5-0, the seat's own, as the last tile of blank and five", &guion::kCincoYTres, {3, 0}, 1, 5,
       {"FichaNoDoble", "CondicionAnalisis4", "DejaFichaCierre", "DominaPaloLibre", "DominaPaloUnido"},
       Ficha(5, 0), 0, 0, 0},
      {"on equal ends end 1; the blank's last mixed tile elsewhere; the seat's first suit, wanted by the pair",
       &guion::kTresIguales, {3, 0}, 1, 3,
       {"FichaNoDoble", "DobleCaraLibreJugado", "CondicionAnalisis5", "CondicionAnalisis7", "DominaPaloLibre",
        "DominaPaloUnido"},
       Ficha(4, 0), 0, 0, -1},
      {"a double: no suit spent, but both ends show three with two of the three left in hand",
       &guion::kTresIguales, {3, 3}, 1, 3, {"FichaDoble", "PuntasIguales", "DominaPaloLibre", "DominaPaloUnido"},
       Ficha(4, 0), 0, 0, 0},
      {"the last blank and the last three, on a lead of 4-3; every hand known", &guion::kUltimaFicha, {3, 0}, 2, 0,
       {"FichaNoDoble", "DobleCaraUnidaJugado", "DobleCaraLibreJugado", "DobleOtroExtremoJugado",
        "CondicionAnalisis2", "CondicionAnalisis3", "CondicionAnalisis6", "CondicionAnalisis8", "DominaPaloLibre",
        "DominaPaloUnido", "ManosConocidas"},
       -1, 0, -1, 0},
      {"the last mixed five, but the leader's one tile is known to be 5-5", &guion::kDobleUltimaConocida, {1, 5}, 2,
       5, {"FichaNoDoble", "DobleCaraUnidaJugado", "CondicionAnalisis6", "DominaPaloLibre", "DominaPaloUnido",
           "ManosConocidas"},
       -1, 0, 0, 0},
      {"the last mixed five while the leader holds 5-5 among two tiles", &guion::kDobleConocidaConOtra, {3, 5}, 1, 5,
       {"FichaNoDoble", "DobleCaraUnidaJugado", "CondicionAnalisis2", "CondicionAnalisis3", "CondicionAnalisis6",
        "DominaPaloLibre", "DominaPaloUnido"},
       -1, 0, 0, 0},
      {"5-3 spends the threes, hangs 5-5 and joins on a suit of the lead 5-0", &guion::kDobleConocidaConOtra, {5, 3}, 2, 3,
       {"FichaNoDoble", "DobleCaraLibreJugado", "DobleOtroExtremoJugado", "CondicionAnalisis1", "CondicionAnalisis2",
        "CondicionAnalisis3", "CondicionAnalisis6", "CondicionAnalisis8", "DominaPaloLibre", "DominaPaloUnido"},
       -1, -1, -1, 0},
  };
  for (const CasoContexto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    SetUp();
    ASSERT_NO_FATAL_FAILURE(Prepara(*caso.guion));
    const auto contextos = Analiza();
    const int c = Candidato(caso.ficha);
    ASSERT_GE(c, 1);
    const Contexto& x = contextos[static_cast<std::size_t>(c - 1)];
    EXPECT_EQ(x.ficha, caso.ficha);
    EXPECT_EQ(x.extremo, caso.extremo);
    EXPECT_EQ(x.valorOtro, caso.valorOtro);
    EXPECT_EQ(x.ciertos, caso.ciertos);
    if (caso.fichaCaraLibre >= 0) {
      EXPECT_EQ(x.fichaCaraLibre, caso.fichaCaraLibre);
      EXPECT_EQ(CriteriosJugada(c, crit::FirmePaloLibre), caso.fichaCaraLibre);
    }
    EXPECT_EQ(CriteriosJugada(c, crit::AhorcaDoble), caso.ahorca);
    EXPECT_EQ(CriteriosJugada(c, crit::UneConPaloSalida), caso.une);
    EXPECT_EQ(CriteriosJugada(c, crit::DejaFirme), caso.dejaFirme);
    TearDown();
  }
}

// A face outside 0..6 (the 9 of an emptied slot) fails only the statements
// that read it: they keep what they held, and the rest of the context, the
// prose and the other criteria go on.
TEST_F(ContextoTest, AFaceOutOfRangeFailsOnlyTheStatementsThatReadIt) {
  ASSERT_NO_FATAL_FAILURE(Prepara(guion::kCincoYTres));
  Analiza();
  ASSERT_EQ(Candidatos()[0], (Cara{5, 0}));
  JugadasPosibles(1, 2) = 9;
  DobleCaraLibreJugado = vb::True;
  CondicionAnalisis2 = vb::True;
  CriteriosJugada(1, crit::BalancePaloLibre) = 77;
  prosa.clear();

  ContextoCandidato(1);

  EXPECT_EQ(FichaAnalizadaB, 9);
  EXPECT_EQ(DobleCaraLibreJugado, vb::True);
  EXPECT_EQ(CondicionAnalisis2, vb::True);
  EXPECT_EQ(CriteriosJugada(1, crit::BalancePaloLibre), 77);
  EXPECT_EQ(ExtremoJugada, 2);
  EXPECT_EQ(CondicionAnalisis1, vb::True);
  EXPECT_EQ(DominaPaloUnido, vb::True);
  EXPECT_EQ(MargenEstimacion, 20);
  EXPECT_EQ(CriteriosJugada(1, crit::AhorcaDoble), -1);
  EXPECT_EQ(prosa, (std::vector<std::array<int, 2>>{{300, 1}, {301, 1}}));
}

// A candidate for which no tile qualifies keeps the firm tile named before
// it, by the candidate before or by the analysis before.
TEST_F(ContextoTest, TheFirmTileIsKeptWhenNoneQualifies) {
  ASSERT_NO_FATAL_FAILURE(Prepara(guion::kTresIguales));
  Analiza();
  ASSERT_EQ(Candidatos(), (std::vector<Cara>{{3, 0}, {3, 3}}));
  EXPECT_EQ(CriteriosJugada(1, crit::FirmePaloLibre), Ficha(4, 0));
  EXPECT_EQ(CriteriosJugada(2, crit::FirmePaloLibre), Ficha(4, 0));

  // The double first: it has only the analysis before to go by.
  IntercambiaFichas(3, 6, 7);
  Analiza();
  ASSERT_EQ(Candidatos(), (std::vector<Cara>{{3, 3}, {3, 0}}));
  EXPECT_EQ(CriteriosJugada(1, crit::FirmePaloLibre), Ficha(4, 0));
}

// The open suit's balance: the seat's tiles of it less those elsewhere, by
// the character, twice over for the leader of the pair.
TEST_F(ContextoTest, TheOpenSuitBalanceGrowsWithCharacterAndTheLeaderDoubles) {
  struct Caso {
    std::string nombre;
    const Guion* guion;
    Cara ficha;
    int caracter, balance;
  };
  const std::vector<Caso> casos = {
      {"two blanks held, one elsewhere, not the leader", &guion::kCincoYTres, {5, 0}, 3, 3},
      {"the same, Conservador", &guion::kCincoYTres, {5, 0}, 1, 1},
      {"one four held, two elsewhere", &guion::kCincoYTres, {3, 4}, 3, -3},
      {"two threes held, one elsewhere, the pair's leader", &guion::kTresIguales, {3, 3}, 2, 4},
      {"the same, Agresivo", &guion::kTresIguales, {3, 3}, 3, 6},
      {"one blank held and one elsewhere", &guion::kTresIguales, {3, 0}, 3, 0},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    SetUp();
    ASSERT_NO_FATAL_FAILURE(Prepara(*caso.guion));
    Analiza();
    CaracterDelJugador(JugadorEnTurno) = static_cast<vb::Integer>(caso.caracter);
    AnalizaDeNuevo();
    EXPECT_EQ(CriteriosJugada(Candidato(caso.ficha), crit::BalancePaloLibre), caso.balance);
    TearDown();
  }
}

// The margin of the closing estimate: a quarter of what the level lacks of
// 100, plus four per step of caution while a hand is unknown; halves go to
// the even number.
TEST_F(ContextoTest, TheEstimateMarginRoundsHalvesToEven) {
  struct Caso {
    const Guion* guion;
    int nivel, caracter, margen;
  };
  const std::vector<Caso> casos = {
      {&guion::kCincoYTres, 50, 2, 20},   // 12.5 + 8
      {&guion::kCincoYTres, 0, 1, 37},    // 25 + 12
      {&guion::kCincoYTres, 98, 2, 8},    // 0.5 + 8
      {&guion::kCincoYTres, 94, 2, 10},   // 1.5 + 8
      {&guion::kCincoYTres, 100, 3, 4},   // 0 + 4
      {&guion::kDosJugadores, 100, 1, 0},  // every hand known
      {&guion::kDosJugadores, 50, 1, 12},  // 12.5
      {&guion::kDosJugadores, 86, 2, 4},   // 3.5
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.nivel) + " " + std::to_string(caso.caracter));
    SetUp();
    ASSERT_NO_FATAL_FAILURE(Prepara(*caso.guion));
    Analiza();
    NivelDelJuego(JugadorEnTurno) = static_cast<vb::Integer>(caso.nivel);
    CaracterDelJugador(JugadorEnTurno) = static_cast<vb::Integer>(caso.caracter);
    for (const Contexto& x : AnalizaDeNuevo()) {
      EXPECT_EQ(x.margen, caso.margen);
      EXPECT_EQ(x.ciertos.count("ManosConocidas"), caso.guion == &guion::kDosJugadores ? 1u : 0u);
    }
    TearDown();
  }
}

// From play 5 a candidate that spends its open suit goes to the steps of a
// spent suit; one whose suit lives on in a known last double does not.
TEST_F(ContextoTest, ACandidateThatSpendsItsOpenSuitTakesItsOwnSteps) {
  struct Caso {
    const Guion* guion;
    std::vector<std::string> pasos;
  };
  const std::vector<Caso> casos = {
      {&guion::kDobleConocidaConOtra, {"agota", "agota"}},
      {&guion::kDobleUltimaConocida, {"general"}},
  };
  for (const Caso& caso : casos) {
    SetUp();
    ASSERT_NO_FATAL_FAILURE(Prepara(*caso.guion));
    std::vector<std::string> pasos;
    PasosJugador.CaraLibre = [&](vb::Integer) { pasos.push_back("general"); };
    PasosJugador.AgotaPaloLibre = [&](vb::Integer) { pasos.push_back("agota"); };
    Analiza();
    EXPECT_EQ(pasos, caso.pasos);
    TearDown();
  }
}

}  // namespace
