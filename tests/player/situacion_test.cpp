#include "estadisticas_palos.h"
#include "knowledge.h"
#include "plays.h"
#include "situacion.h"
#include "turno.h"

#include <algorithm>
#include <string>

namespace {

int Ficha(int a, int b) { return HallaIndiceFicha(static_cast<vb::Integer>(a), static_cast<vb::Integer>(b)); }

class SituacionTest : public TurnoTest {
 protected:
  void SetUp() override {
    TurnoTest::SetUp();
    ReiniciaPasosJugador();
    for (int p = 1; p <= 4; ++p) FichasEnMano(p) = 7;
  }

  // Play i: seat, faces, end (8 draw, 9 pass), whether it had a choice, the ends before it.
  static void Registra(int i, int jugador, int a, int b, int lado, bool pensada, int e1, int e2, int menos = 0) {
    Jugada& r = Jugadas(i);
    r = Jugada{};
    r.Jugador = static_cast<vb::Integer>(jugador);
    r.ValorA = static_cast<vb::Integer>(a);
    r.ValorB = static_cast<vb::Integer>(b);
    r.Lado = static_cast<vb::Integer>(lado);
    r.Pensada = vb::toBool(pensada);
    r.Extremos(1) = static_cast<vb::Integer>(e1);
    r.Extremos(2) = static_cast<vb::Integer>(e2);
    r.Doble = vb::toBool(lado <= 2 && a == b);
    r.NoDoble = vb::toBool(lado <= 2 && a != b);
    r.JugadorMenosFichas = static_cast<vb::Integer>(menos);
  }

  static int Filas(int jugador, int valor) {
    int n = 0;
    for (int t = 1; t <= 28; ++t)
      if (Conocimiento(jugador, t) == valor) ++n;
    return n;
  }
};

const std::vector<Cara> kManoSur = {{0, 0}, {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}};

// Before the first play the seat knows its own hand and nothing else; a seat
// left out of the hand holds nothing and lacks every suit.
TEST_F(SituacionTest, AtTheLeadOnlyTheOwnHandIsKnown) {
  for (const bool fuera : {false, true}) {
    SCOPED_TRACE(fuera ? "seat 3 out" : "four seats");
    EstadoDelJugador(3) = fuera ? 2 : 1;
    Turno(4, 1, kManoSur, 9, 9);
    AnalizaSituacion();
    for (int t = 1; t <= 28; ++t) {
      const bool propia = std::find_if(kManoSur.begin(), kManoSur.end(), [&](const Cara& c) {
                            return Ficha(c.first, c.second) == t;
                          }) != kManoSur.end();
      EXPECT_EQ(Conocimiento(4, t), propia ? 3 : 0) << t;
      for (int p = 1; p <= 3; ++p) EXPECT_EQ(Conocimiento(p, t), propia || (fuera && p == 3) ? 0 : 2) << p << " " << t;
    }
    for (int s = 0; s <= 6; ++s) EXPECT_EQ(PalosSinFichas(3, s), vb::toBool(fuera)) << s;
    for (int p = 1; p <= 4; ++p)
      for (int s = 0; s <= 6; ++s) EXPECT_EQ(PuntosPalo(p, s), 0);
  }
}

// With two seats every tile the other may hold is its alone: the tiles
// become its own from the lowest number up to its count, and the rest
// (the boneyard) are then none of its.
TEST_F(SituacionTest, WithTwoSeatsTheOtherSeatIsGivenTheLowestTilesUpToItsCount) {
  ModoDeJuego = 2;
  NumeroJugadores = 2;
  EstadoDelJugador(2) = EstadoDelJugador(3) = 2;
  FichasEnMano(2) = FichasEnMano(3) = 0;
  Turno(4, 1, kManoSur, 9, 9);
  AnalizaSituacion();
  int suyas = 0;
  for (int t = 1; t <= 28; ++t) {
    if (Conocimiento(4, t) == 3) continue;
    EXPECT_EQ(Conocimiento(1, t), suyas < 7 ? 3 : 0) << t;
    if (Conocimiento(1, t) == 3) ++suyas;
  }
  EXPECT_EQ(suyas, 7);
  EXPECT_EQ(OrdenRivales(1), 1);
  EXPECT_EQ(OrdenRivales(2), 0);
  EXPECT_EQ(LiderPareja, 4);
}

// What the plays tell of the suit preferences: the lead adds to both its
// faces (less under the double-six rule of the first hand), a forced play and
// a pass or draw take from the numbers showing (once when they are equal),
// and the draws and pass that follow a draw tell nothing more.
TEST_F(SituacionTest, PlaysScoreTheSuitsOfTheSeatThatMadeThem) {
  struct Caso {
    std::string nombre;
    int mano;
    std::vector<std::array<int, 7>> jugadas;  // seat, A, B, end, choice, e1, e2
    int jugador, palo, puntos;
  };
  const std::vector<Caso> casos = {
      {"double six leads the first hand", 1, {{1, 6, 6, 1, 0, 9, 9}}, 1, 6, 2},
      {"double six leads a later hand", 2, {{1, 6, 6, 1, 0, 9, 9}}, 1, 6, 10},
      {"a mixed lead", 2, {{1, 5, 3, 1, 0, 9, 9}}, 1, 3, 5},
      {"forced play, equal ends", 2, {{1, 6, 6, 1, 0, 9, 9}, {2, 6, 4, 1, 0, 6, 6}}, 2, 6, -4},
      {"forced play, different ends", 2, {{1, 5, 3, 1, 0, 9, 9}, {2, 3, 4, 2, 0, 5, 3}}, 2, 5, -4},
      {"a play with a choice after a double lead", 2, {{1, 6, 6, 1, 0, 9, 9}, {2, 6, 4, 1, 1, 6, 6}}, 2, 4, 2},
      {"draw, draw, pass",
       2,
       {{1, 5, 3, 1, 0, 9, 9}, {2, 0, 1, 8, 0, 5, 3}, {2, 0, 2, 8, 0, 5, 3}, {2, 9, 9, 9, 0, 5, 3}},
       2,
       3,
       -4},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    SetUp();
    NumeroMano = static_cast<vb::Integer>(caso.mano);
    PrimeraManoDeLaPartida = 1;
    TurnoDeSalida = 1;
    SalidaCaraA = SalidaCaraB = 6;
    int i = 0;
    for (const auto& j : caso.jugadas) Registra(++i, j[0], j[1], j[2], j[3], j[4] != 0, j[5], j[6]);
    AnotaSalidaObligada();
    Turno(4, i + 1, kManoSur, 0, 0);
    AnalizaSituacion();
    EXPECT_EQ(PuntosPalo(caso.jugador, caso.palo), caso.puntos);
    TearDown();
  }
}

// The lead weighs less only where the rules imposed it, as recorded with
// play 1: under "Se sale con el Seis Doble" (first-hand rule 1) at hand 1,
// with any "Turno de salida" but "Elegir en cada juego" (2), and only the
// tile imposed.
TEST_F(SituacionTest, TheLeadWeighsLessOnlyWhereTheRulesImposedIt) {
  struct Caso {
    int regla, turno, a, b, palo;
  };
  std::vector<Caso> casos;
  for (int regla = 1; regla <= 3; ++regla)
    for (int turno = 1; turno <= 5; ++turno) casos.push_back({regla, turno, 6, 6, 6});
  // A leader that does not hold the double six leads what it chooses.
  casos.push_back({1, 1, 5, 3, 3});
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.regla) + "/" + std::to_string(c.turno) + " " + std::to_string(c.a) +
                 std::to_string(c.b));
    SetUp();
    PrimeraManoDeLaPartida = static_cast<vb::Integer>(c.regla);
    TurnoDeSalida = static_cast<vb::Integer>(c.turno);
    SalidaCaraA = SalidaCaraB = 6;
    Registra(1, 1, c.a, c.b, 1, false, 9, 9);
    AnotaSalidaObligada();
    Turno(4, 2, kManoSur, c.a, c.b);
    AnalizaSituacion();
    const bool impuesta = c.regla == 1 && c.turno != 2 && c.a == 6 && c.b == 6;
    const int porCara = impuesta ? 1 : 5;
    EXPECT_EQ(PuntosPalo(1, c.palo), c.a == c.b ? 2 * porCara : porCara);
    TearDown();
  }
}

// A forced play rules the seat out of every other tile of both numbers that
// showed, where more than one seat might hold it; a pass after a draw adds nothing.
TEST_F(SituacionTest, AForcedPlayRulesTheSeatOutOfBothNumbersShowing) {
  Registra(1, 1, 5, 3, 1, false, 9, 9);
  Registra(2, 2, 3, 1, 2, false, 5, 3);
  Turno(4, 3, kManoSur, 5, 1);
  AnalizaSituacion();
  for (int s = 0; s <= 6; ++s)
    for (int palo : {5, 3}) {
      const int t = Ficha(palo, s);
      if (Conocimiento(4, t) == 3 || t == Ficha(5, 3) || t == Ficha(3, 1)) continue;
      EXPECT_EQ(Conocimiento(2, t), 0) << palo << "-" << s;
      EXPECT_EQ(Conocimiento(1, t), 2) << palo << "-" << s;
    }
  EXPECT_EQ(Conocimiento(2, Ficha(6, 6)), 2);
  EXPECT_EQ(PalosSinFichas(2, 5), vb::True);
}

// The ranking of the seat in turn: its known tiles and the share of the
// unknown ones its partner may hold, over the tiles of the suit still out,
// rounded half to even.
TEST_F(SituacionTest, ControlScoresRoundHalvesToEven) {
  struct Caso {
    int conocidas, posiblesCompanero, posiblesOtros, jugadas, puntos;
  };
  for (const Caso caso : {Caso{0, 1, 1, 3, 12}, Caso{1, 1, 1, 3, 38}, Caso{2, 0, 0, 0, 29}, Caso{0, 0, 0, 0, 0},
                          Caso{1, 2, 0, 6, 200}}) {
    SCOPED_TRACE(caso.puntos);
    JugadorEnTurno = 4;
    SiguienteEnTurno = 1;
    CompaneroEnTurno = 3;
    FichasConocidasPorPalo.fill(0);
    FichasPosiblesPorPalo.fill(0);
    JugadasPorPalo.fill(0);
    FichasConocidasPorPalo(4, 2) = static_cast<vb::Integer>(caso.conocidas);
    FichasPosiblesPorPalo(2, 2) = static_cast<vb::Integer>(caso.posiblesCompanero);
    FichasPosiblesPorPalo(1, 2) = static_cast<vb::Integer>(caso.posiblesOtros);
    JugadasPorPalo(2) = static_cast<vb::Integer>(caso.jugadas);
    if (caso.jugadas == 6) FichaJugada(Ficha(2, 2)) = vb::True;
    OrdenaPalosControl();
    EXPECT_EQ(PuntosOrdenPalo(2), caso.puntos);
  }
}

// Equal scores rank the higher suit first; places after the last suit in
// play are empty, while the control ranking keeps what it had there.
TEST_F(SituacionTest, RankingsBreakTiesByTheHigherSuitAndLeaveTheRestEmpty) {
  JugadorEnTurno = 4;
  PuntosPalo(2, 1) = PuntosPalo(2, 4) = 3;
  OrdenaPalosJugadores();
  EXPECT_EQ(OrdenPalosJugador(2, 1), 4);
  EXPECT_EQ(OrdenPalosJugador(2, 2), 1);
  EXPECT_EQ(OrdenPalosJugador(2, 3), 6);

  for (int s = 0; s <= 6; ++s) JugadasPorPalo(s) = s == 3 ? 5 : 7;
  OrdenPalos.fill(5);
  OrdenaPalosJugadores();
  OrdenaPalosControl();
  EXPECT_EQ(OrdenPalosJugador(2, 1), 3);
  for (int k = 2; k <= 7; ++k) {
    EXPECT_EQ(OrdenPalosJugador(2, k), 0);
    EXPECT_EQ(OrdenPalos(k), 5);
  }
  EXPECT_EQ(OrdenPalos(1), 3);
}

// The seat with the fewest tiles: a tie goes to the seat in turn, then to the nearest after it.
TEST_F(SituacionTest, FewestTilesTiesGoToTheSeatInTurnThenTheNearest) {
  struct Caso {
    std::array<int, 5> fichas;
    int menos;
  };
  for (const Caso caso : {Caso{{0, 3, 5, 3, 3}, 4}, Caso{{0, 5, 2, 2, 3}, 2}, Caso{{0, 1, 5, 5, 3}, 1}}) {
    JugadorEnTurno = 4;
    for (int p = 1; p <= 4; ++p) FichasEnMano(p) = static_cast<vb::Integer>(caso.fichas[p]);
    HallaJugadorMenosFichas();
    EXPECT_EQ(JugadorMenosFichas, caso.menos);
  }
}

// A known last tile is blocked when one of its numbers shows at an end and
// five tiles of that number are out; a double never is.
TEST_F(SituacionTest, AKnownLastTileIsBlockedOnlyWhenItsNumberIsNearlyGone) {
  struct Caso {
    std::string nombre;
    Cara ficha;
    int extremo, jugadas;
    bool bloqueada;
  };
  const std::vector<Caso> casos = {
      {"five fives out, five showing", {5, 3}, 5, 5, true},
      {"four fives out", {5, 3}, 5, 4, false},
      {"five fives out, not showing", {5, 3}, 6, 5, false},
      {"a double", {5, 5}, 5, 5, false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Conocimiento.fill(0);
    UltimaFichaBloqueada.fill(vb::True);
    const int t = Ficha(caso.ficha.first, caso.ficha.second);
    Conocimiento(1, t) = 3;
    FichasEnMano(1) = 1;
    ExtremosCarro(1) = static_cast<vb::Integer>(caso.extremo);
    ExtremosCarro(2) = 0;
    JugadasPorPalo.fill(0);
    JugadasPorPalo(5) = static_cast<vb::Integer>(caso.jugadas);
    HallaUltimasFichas();
    EXPECT_EQ(UltimaFichaConocida(1), t);
    EXPECT_EQ(UltimaFichaBloqueada(1), vb::toBool(caso.bloqueada));
    EXPECT_EQ(UltimaFichaConocida(2), 0);
  }
}

// In a closing position a seat that chose is taken to keep the last tile of
// the other end's number, unless the seat in turn holds that tile itself.
TEST_F(SituacionTest, AClosingPlayNeverGivesAwayATileOfTheSeatInTurn) {
  // Fives at both ends with five fives out; seat 1 lays 5-2 with a choice.
  for (const bool propia : {false, true}) {
    SCOPED_TRACE(propia ? "seat in turn holds 5-6" : "5-6 is out of sight");
    SetUp();
    NivelDelJuego(3) = 100;
    int i = 0;
    Registra(++i, 2, 5, 0, 1, false, 9, 9);
    Registra(++i, 3, 0, 3, 1, true, 0, 5);
    Registra(++i, 4, 3, 5, 1, true, 3, 5);
    Registra(++i, 1, 5, 5, 1, true, 5, 5);
    Registra(++i, 2, 5, 1, 2, true, 5, 5);
    Registra(++i, 3, 1, 4, 2, true, 5, 1);
    Registra(++i, 4, 4, 5, 2, true, 5, 4);
    Registra(++i, 1, 5, 2, 1, true, 5, 5);
    std::vector<Cara> mano = {{1, 1}, {2, 2}, {6, 6}};
    if (propia) mano.push_back({5, 6});
    Turno(3, i + 1, mano, 2, 5);
    AnalizaSituacion();
    const int t = Ficha(5, 6);
    EXPECT_EQ(Conocimiento(3, t), propia ? 3 : 0);
    EXPECT_EQ(Conocimiento(1, t), propia ? 0 : 3);
    int notas = 0;
    for (int n = 1; n <= NotasAntecedentes.ubound(); ++n)
      if (NotasAntecedentes(n).Codigo == 154) {
        ++notas;
        EXPECT_EQ(NotasAntecedentes(n), (NotaAntecedente{8, 154, 5, 6}));
      }
    EXPECT_EQ(notas, propia ? 0 : 1);
    TearDown();
  }
}


// What the tile plays leave in the tallies: the numbers each seat left
// showing (both faces of the lead, nothing for a later double), the numbers
// it covered, the played tiles, who last laid on each end, and who squared
// the ends.
TEST_F(SituacionTest, TilePlaysAreTalliedBySeatAndSide) {
  Registra(1, 1, 5, 3, 1, true, 9, 9);
  Registra(2, 2, 3, 2, 2, true, 5, 3);
  Registra(3, 3, 2, 5, 2, false, 5, 2);
  Registra(4, 4, 5, 5, 1, true, 5, 5);
  Turno(1, 5, {{0, 0}, {6, 6}}, 5, 5);
  AnalizaSituacion();

  EXPECT_EQ(PalosAbiertos(1, 5), 1);
  EXPECT_EQ(PalosAbiertos(1, 3), 1);
  EXPECT_EQ(PalosAbiertos(2, 2), 1);
  EXPECT_EQ(PalosAbiertos(3, 5), 1);
  EXPECT_EQ(PalosAbiertos(4, 5), 0);
  EXPECT_EQ(PalosAbiertosPareja(1, 5), 2);
  EXPECT_EQ(PalosAbiertosPareja(1, 3), 1);
  EXPECT_EQ(PalosAbiertosPareja(2, 2), 1);
  EXPECT_EQ(PalosAbiertosPareja(2, 5), 0);
  EXPECT_EQ(PalosCubiertos(1, 5), 1);
  EXPECT_EQ(PalosCubiertos(2, 3), 1);
  EXPECT_EQ(PalosCubiertos(3, 2), 1);
  EXPECT_EQ(PalosCubiertos(4, 5), 0);
  EXPECT_EQ(JugadasPorPalo(5), 3);
  EXPECT_EQ(JugadasPorPalo(3), 2);
  EXPECT_EQ(JugadasPorPalo(2), 2);
  for (const Cara& c : std::vector<Cara>{{5, 3}, {3, 2}, {2, 5}, {5, 5}})
    EXPECT_EQ(FichaJugada(Ficha(c.first, c.second)), vb::True);
  EXPECT_EQ(FichaJugada(Ficha(6, 6)), vb::False);
  EXPECT_EQ(JugadorUltimoExtremo(1), 1);
  EXPECT_EQ(JugadorUltimoExtremo(2), 3);
  EXPECT_EQ(SinPensarExtremo(2), vb::True);
  EXPECT_EQ(SinPensarExtremo(1), vb::False);
  EXPECT_EQ(PalosAmbasPuntas(3, 5), vb::True);
  EXPECT_EQ(PalosAmbasPuntas(2, 3), vb::False);
  EXPECT_EQ(IndiceJugada, 5);
}

// The leader of each side: the member with fewer tiles (the seat in turn,
// or the opponent just before it, on a tie), unless it is known to hold the
// last tile of a suit and its partner is not; a weak seat always takes the
// opponent who plays just before it.
TEST_F(SituacionTest, EachSideIsLedByItsShorterHand) {
  struct Caso {
    std::string nombre;
    std::array<int, 5> fichas;
    int nivel;
    int ultima;  // seat known to hold a suit's last tile, 0 none
    int pareja, contrarios;
  };
  const std::vector<Caso> casos = {
      {"ties", {0, 3, 3, 3, 3}, 50, 0, 4, 1},
      {"partner shorter", {0, 4, 2, 3, 3}, 50, 0, 2, 3},
      {"shorter seat holds a last tile", {0, 3, 3, 3, 3}, 50, 4, 2, 1},
      {"weak seat", {0, 4, 3, 5, 3}, 20, 0, 4, 3},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    JugadorEnTurno = 4;
    SiguienteEnTurno = 1;
    NivelDelJuego(4) = static_cast<vb::Integer>(caso.nivel);
    for (int p = 1; p <= 4; ++p) FichasEnMano(p) = static_cast<vb::Integer>(caso.fichas[p]);
    TieneUltimaDelPalo.fill(vb::False);
    if (caso.ultima) TieneUltimaDelPalo(caso.ultima) = vb::True;
    HallaLideres();
    EXPECT_EQ(LiderPareja, caso.pareja);
    EXPECT_EQ(LiderContrarios, caso.contrarios);
  }
}

// The leader who has not played a number of its lead since is given the only
// tile of that number it may still hold.
TEST_F(SituacionTest, TheLeaderHoldsTheLastUnseenTileOfItsLeadNumber) {
  struct Caso {
    std::string nombre;
    std::vector<Cara> mano;
    int esperado;
  };
  const std::vector<Caso> casos = {
      {"one five unseen", {{5, 0}, {5, 1}, {5, 2}, {5, 4}, {5, 5}, {6, 6}, {0, 0}}, 3},
      {"two fives unseen", {{5, 0}, {5, 1}, {5, 2}, {5, 4}, {1, 1}, {6, 6}, {0, 0}}, 2},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    SetUp();
    JugadorSalida = 1;
    Registra(1, 1, 5, 3, 1, false, 9, 9);
    Turno(2, 2, caso.mano, 5, 3);
    AnalizaSituacion();
    const int t = Ficha(5, 6);
    EXPECT_EQ(Conocimiento(1, t), caso.esperado);
    EXPECT_EQ(Conocimiento(3, t), caso.esperado == 3 ? 0 : 2);
    EXPECT_EQ(Conocimiento(4, t), caso.esperado == 3 ? 0 : 2);
    TearDown();
  }
}

// The seat with the fewest tiles that plays away from a number of which only
// the double and one tile the seat cannot have are left is taken not to hold
// the double; the note is written only when the double does not show up later.
TEST_F(SituacionTest, TheShortestSeatPlayingAwayFromAHangingDoubleIsRuledOutOfIt) {
  for (const bool despues : {false, true}) {
    SCOPED_TRACE(despues ? "double laid later" : "double unseen");
    SetUp();
    int i = 0;
    Registra(++i, 1, 5, 0, 1, false, 9, 9);
    Registra(++i, 2, 0, 1, 2, true, 5, 0);
    Registra(++i, 3, 5, 2, 1, true, 5, 1);
    Registra(++i, 4, 1, 5, 2, true, 2, 1);
    Registra(++i, 1, 2, 3, 1, true, 2, 5);
    Registra(++i, 2, 5, 4, 2, true, 3, 5);
    Registra(++i, 3, 3, 5, 1, true, 3, 4);
    Registra(++i, 4, 4, 6, 2, true, 5, 4, 4);
    if (despues) Registra(++i, 1, 5, 5, 1, true, 5, 6);
    const int jugador = despues ? 2 : 1;
    NivelDelJuego(jugador) = 100;
    Turno(jugador, i + 1, {{5, 6}, {0, 0}, {1, 1}}, 5, 6);
    AnalizaSituacion();
    EXPECT_EQ(Conocimiento(4, Ficha(5, 5)), despues ? 0 : 1);
    EXPECT_EQ(NotasAntecedentes(1), despues ? NotaAntecedente{} : (NotaAntecedente{8, 162, 0, 0}));
    TearDown();
  }
}


// A leader with the fewest tiles that chose not to feed either number of its
// lead is taken not to hold the tiles that would have joined them to the
// numbers showing; a tile it really holds is never ruled out.
TEST_F(SituacionTest, TheShortLeaderNotFeedingItsSuitsIsRuledOutOfTheJoiningTiles) {
  for (const bool tieneTresSeis : {false, true}) {
    SCOPED_TRACE(tieneTresSeis ? "holds 3-6" : "holds none of them");
    SetUp();
    JugadorSalida = 1;
    int i = 0;
    Registra(++i, 1, 6, 5, 1, true, 9, 9);
    Registra(++i, 2, 5, 2, 2, true, 6, 5);
    Registra(++i, 3, 2, 3, 2, true, 6, 2);
    Registra(++i, 4, 6, 0, 1, true, 6, 3);
    Registra(++i, 1, 3, 1, 2, true, 0, 3, 1);
    if (tieneTresSeis) {
      Manos(1, 1, 1) = 3;
      Manos(1, 1, 2) = 6;
      Manos(1, 1, 3) = 0;
      HuecosMano(1) = 1;
    }
    NivelDelJuego(2) = 100;
    Turno(2, i + 1, {{0, 0}, {1, 1}, {4, 4}}, 0, 1);
    AnalizaSituacion();

    std::vector<NotaAntecedente> notas;
    for (int n = 1; NotasAntecedentes(n).Jugada != 0; ++n) notas.push_back(NotasAntecedentes(n));
    std::vector<NotaAntecedente> esperadas = {{5, 160, 3, 6}, {5, 160, 0, 5}, {5, 160, 3, 5}};
    if (tieneTresSeis) esperadas.erase(esperadas.begin());
    EXPECT_EQ(notas, esperadas);
    EXPECT_EQ(Conocimiento(1, Ficha(3, 6)), tieneTresSeis ? 2 : 1);
    EXPECT_EQ(Conocimiento(1, Ficha(0, 5)), 1);
    EXPECT_EQ(Conocimiento(1, Ficha(3, 5)), 1);
    TearDown();
  }
}


// A seat whose possible tiles are exactly as many as it holds is given them
// all, and nobody else may hold them; one tile more and nothing is concluded.
TEST_F(SituacionTest, ASeatWithAsManyPossibleTilesAsItHoldsHoldsThemAll) {
  for (const int fichas : {3, 4}) {
    SCOPED_TRACE(fichas);
    SetUp();
    JugadorSalida = 4;
    int i = 0;
    Registra(++i, 4, 0, 1, 1, true, 9, 9);
    Registra(++i, 1, 9, 9, 9, false, 0, 1);
    Registra(++i, 2, 0, 2, 1, true, 0, 1);
    Registra(++i, 3, 1, 3, 2, true, 2, 1);
    Registra(++i, 4, 3, 4, 2, true, 2, 3);
    Registra(++i, 1, 9, 9, 9, false, 2, 4);
    Turno(2, i + 1, {{3, 3}, {5, 5}, {6, 6}, {0, 0}}, 2, 4);
    FichasEnMano(1) = static_cast<vb::Integer>(fichas);
    AnalizaSituacion();
    for (const Cara& c : std::vector<Cara>{{3, 5}, {3, 6}, {5, 6}}) {
      const int t = Ficha(c.first, c.second);
      EXPECT_EQ(Conocimiento(1, t), fichas == 3 ? 3 : 2);
      EXPECT_EQ(Conocimiento(3, t), fichas == 3 ? 0 : 2);
      EXPECT_EQ(Conocimiento(4, t), fichas == 3 ? 0 : 2);
    }
    EXPECT_EQ(Filas(1, 3), fichas == 3 ? 3 : 0);
    EXPECT_EQ(PalosFallados(1, 2), vb::True);
    EXPECT_EQ(PalosFallados(1, 3), vb::False);
    TearDown();
  }
}


// A seat with the fewest tiles that chose to cover a number it has shown
// strength in, rather than the number at the other end, is taken to lack
// that other number; a lead worth too little shows no strength.
TEST_F(SituacionTest, CoveringItsOwnStrongSuitRulesTheShortSeatOutOfTheOtherEnd) {
  for (const int mano : {2, 1}) {
    SCOPED_TRACE(mano == 2 ? "lead worth 5" : "lead worth 1");
    SetUp();
    NumeroMano = static_cast<vb::Integer>(mano);
    PrimeraManoDeLaPartida = 1;
    JugadorSalida = 1;
    int i = 0;
    Registra(++i, 1, 6, 5, 1, true, 9, 9);
    Registra(++i, 2, 5, 3, 2, true, 6, 5);
    Registra(++i, 3, 3, 3, 2, true, 6, 3);
    Registra(++i, 4, 6, 6, 1, true, 6, 3);
    Registra(++i, 1, 6, 1, 1, true, 6, 3, 1);
    // At hand 1 the lead is on record as the one the rules imposed.
    SalidaObligadaMano = vb::toBool(mano == 1);
    NivelDelJuego(2) = 100;
    Turno(2, i + 1, {{0, 0}, {1, 1}, {4, 4}}, 1, 3);
    AnalizaSituacion();
    // Without the conclusion only 3-6, the tile joining the lead's six to
    // the three showing, is ruled out, as a suit of the lead not fed.
    const bool concluye = mano == 2;
    EXPECT_EQ(NotasAntecedentes(1), concluye ? (NotaAntecedente{5, 156, 0, 0}) : (NotaAntecedente{5, 160, 3, 6}));
    EXPECT_EQ(NotasAntecedentes(2), NotaAntecedente{});
    for (const int otra : {0, 2}) EXPECT_EQ(Conocimiento(1, Ficha(3, otra)), concluye ? 1 : 2) << otra;
    EXPECT_EQ(Conocimiento(1, Ficha(3, 6)), 1);
    EXPECT_EQ(Conocimiento(3, Ficha(3, 0)), 2);
    TearDown();
  }
}


// A third play laid by choice on the leader's end, turning from the number
// the second seat opened, tells strong seats that the third seat lacks that
// number and prefers the one it opened.
TEST_F(SituacionTest, AThirdPlayOnTheLeadersEndRulesOutTheNumberItTurnedFrom) {
  for (const int nivel : {81, 80}) {
    SCOPED_TRACE(nivel);
    SetUp();
    int i = 0;
    Registra(++i, 1, 6, 5, 1, true, 9, 9);
    Registra(++i, 2, 5, 2, 2, true, 6, 5);
    Registra(++i, 3, 6, 4, 1, true, 6, 2);
    Jugadas(3).TerceraSobreSalida = 1;
    NivelDelJuego(4) = static_cast<vb::Integer>(nivel);
    Turno(4, i + 1, {{0, 0}, {1, 1}, {2, 2}}, 4, 2);
    AnalizaSituacion();
    const bool fuerte = nivel > 80;
    for (const int otra : {0, 1, 3, 6}) EXPECT_EQ(Conocimiento(3, Ficha(2, otra)), fuerte ? 1 : 2) << otra;
    EXPECT_EQ(Conocimiento(1, Ficha(2, 0)), 2);
    EXPECT_EQ(PuntosPalo(3, 2), fuerte ? -2 : 0);
    EXPECT_EQ(PuntosPalo(3, 4), 3);
    TearDown();
  }
}

}  // namespace
