#include "salida.h"
#include "turno.h"

#include <string>

namespace {

class SalidaTest : public TurnoTest {
 protected:
  // Seat 2 opens hand 2 (or the first hand) holding `mano`; the others hold seven each.
  void Abre(const std::vector<Cara>& mano, int numeroMano = 2) {
    ReiniciaPasosJugador();
    Turno(2, 1, mano, 9, 9);
    for (int p : {1, 3, 4}) FichasEnMano(p) = 7;
    NumeroMano = static_cast<vb::Integer>(numeroMano);
    JugadorSalida = 2;
    JugadaElegida = 77;
    AnalizaJugada();
  }
  int UnicoCodigo() const {
    EXPECT_EQ(codigos.size(), 1u);
    return codigos.empty() ? 0 : codigos[0][0];
  }
  static int Ficha(int a, int b) { return HallaIndiceFicha(static_cast<vb::Integer>(a), static_cast<vb::Integer>(b)); }
};

// The first lead of a match under the double-six rule is the tile the deal
// named, taken without thought; with the leader chosen otherwise the seat picks.
TEST_F(SalidaTest, FirstHandUnderTheDoubleSixRuleLeadsTheImposedTile) {
  PrimeraManoDeLaPartida = 1;
  TurnoDeSalida = 1;
  SalidaCaraA = SalidaCaraB = 6;
  Abre({{0, 1}, {6, 6}, {0, 2}, {1, 2}, {3, 4}, {3, 5}, {4, 5}}, 1);
  EXPECT_EQ(UnicoCodigo(), 900);
  EXPECT_EQ(MovimientoElegido.A, 6);
  EXPECT_EQ(MovimientoElegido.B, 6);
  EXPECT_EQ(MovimientoElegido.Lado, 1);
  EXPECT_EQ(NumeroJugadasPosibles, 1);
  EXPECT_EQ(JugadaElegida, 77);
  EXPECT_EQ(indicador, 0);

  codigos.clear();
  TurnoDeSalida = 2;
  Abre({{0, 1}, {6, 6}, {0, 2}, {1, 2}, {3, 4}, {3, 5}, {4, 5}}, 1);
  EXPECT_NE(UnicoCodigo(), 900);
  EXPECT_EQ(NumeroJugadasPosibles, 99);
  EXPECT_EQ(indicador, 1);
}

// Each way of choosing a lead: the code handed to the prose and the tile led,
// which must be the one in the slot given as the choice.
TEST_F(SalidaTest, TheLeadFollowsTheDoublesTheSuitCountsAndTheCharacter) {
  struct Caso {
    std::string nombre;
    std::vector<Cara> mano;
    int caracter, codigo;
    Cara ficha;
  };
  const std::vector<Caso> casos = {
      {"one double, long suit, all suits held", {{3, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 4}, {5, 6}, {0, 5}}, 2, 905, {3, 3}},
      {"one double alone", {{6, 6}, {0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {4, 5}}, 2, 901, {0, 1}},
      {"one double, three of its suit", {{4, 4}, {4, 1}, {4, 2}, {0, 1}, {0, 2}, {3, 5}, {3, 6}}, 2, 902, {4, 4}},
      {"one double, long suit, a void, aggressive", {{6, 6}, {6, 0}, {6, 1}, {6, 2}, {6, 3}, {0, 1}, {1, 2}}, 3, 903, {6, 1}},
      {"one double, long suit, a void, cautious", {{6, 6}, {6, 0}, {6, 1}, {6, 2}, {6, 3}, {0, 1}, {1, 2}}, 1, 904, {6, 6}},
      {"one double, long suit, strong second suit", {{3, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 4}, {0, 5}, {0, 6}}, 2, 906, {3, 0}},
      {"two doubles, the first alone", {{6, 6}, {5, 5}, {0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}}, 2, 907, {0, 1}},
      {"two doubles, the first long, the second not alone", {{6, 6}, {6, 0}, {6, 1}, {6, 2}, {6, 3}, {2, 2}, {0, 1}}, 2, 908, {2, 2}},
      {"two doubles, the first long, the second alone", {{6, 6}, {6, 0}, {6, 1}, {6, 2}, {6, 3}, {5, 5}, {0, 1}}, 2, 909, {6, 1}},
      {"two doubles with equal counts", {{2, 2}, {2, 0}, {2, 1}, {5, 5}, {5, 0}, {5, 1}, {3, 4}}, 2, 911, {5, 5}},
      {"two doubles with different counts", {{5, 5}, {5, 0}, {5, 1}, {2, 2}, {2, 0}, {3, 4}, {3, 6}}, 2, 912, {5, 5}},
      {"all seven doubles", {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}, 2, 913, {6, 6}},
      {"no double", {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {4, 5}, {4, 6}, {3, 5}}, 2, 914, {0, 3}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    codigos.clear();
    CaracterDelJugador(2) = static_cast<vb::Integer>(caso.caracter);
    Abre(caso.mano);
    EXPECT_EQ(UnicoCodigo(), caso.codigo);
    EXPECT_EQ(Ficha(MovimientoElegido.A, MovimientoElegido.B), Ficha(caso.ficha.first, caso.ficha.second));
    ASSERT_GE(JugadaElegida, 1);
    EXPECT_EQ(Manos(2, JugadaElegida, 1), MovimientoElegido.A);
    EXPECT_EQ(Manos(2, JugadaElegida, 2), MovimientoElegido.B);
    EXPECT_EQ(MovimientoElegido.Lado, 1);
    EXPECT_EQ(NumeroJugadasPosibles, 99);
  }
}

// The prose is told the suits of the doubles held, in the seat's ranking.
TEST_F(SalidaTest, TheDoublesSuitsAreKeptForTheProse) {
  Abre({{6, 6}, {0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {4, 5}});
  EXPECT_EQ(OrdenPalosSalida(1), 6);

  Abre({{1, 1}, {1, 0}, {1, 2}, {5, 5}, {5, 0}, {4, 4}, {3, 6}});
  EXPECT_EQ(OrdenPalosSalida(1), 1);
  EXPECT_EQ(OrdenPalosSalida(2), 5);
  EXPECT_EQ(OrdenPalosSalida(3), 4);
}

// A long hand (fewer seats) may lack the tile of the double's suit and the
// second-ranked suit: the suit goes out with the best-ranked suit it does
// hold, a tile the seat has.
TEST_F(SalidaTest, ALongHandWithoutTheTileOfBothBestSuitsLeadsOneItHolds) {
  Abre({{3, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 6}, {4, 5}, {4, 0}, {4, 1}});
  EXPECT_EQ(OrdenPalos(2), 4);
  EXPECT_EQ(UnicoCodigo(), 906);
  EXPECT_EQ(Ficha(MovimientoElegido.A, MovimientoElegido.B), Ficha(3, 1));
  EXPECT_EQ(Manos(2, JugadaElegida, 1), 3);
  EXPECT_EQ(Manos(2, JugadaElegida, 2), 1);
}

}  // namespace
