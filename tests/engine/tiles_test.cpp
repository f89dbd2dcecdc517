/*
 * Checks the tile and seat helpers on a table set up by the support header: tile index to faces
 * and back, partners and pairs, turn steps among active seats, where a tile is held, and whether
 * the tile under the mouse may be played. Each test fixture starts and ends on a reset state, so a
 * test sets only the globals it reads. Parameterised suites keep each case's inputs and expected
 * result together in one struct and print the case name when a check fails.
 */
#include "table_setup.h"

#include <ostream>

namespace {

using TilesTest = EngineTest;

// Indices count faces from the higher face up, so 0-0 is 1, 1-0 is 2, 1-1 is 3 and 6-6 is 28. Face
// order does not matter: 3-5 is read as 5-3, which is 15 + 3 + 1 = 19.
TEST_F(TilesTest, NumbersAndFacesAgreeBothWaysForAll28Tiles) {
  int esperado = 0;
  for (int mayor = 0; mayor <= 6; ++mayor) {
    for (int menor = 0; menor <= mayor; ++menor) {
      ++esperado;
      const auto a = static_cast<vb::Integer>(mayor), b = static_cast<vb::Integer>(menor);
      EXPECT_EQ(HallaIndiceFicha(a, b), esperado) << mayor << "-" << menor;
      EXPECT_EQ(HallaIndiceFicha(b, a), esperado) << menor << "-" << mayor;
      EXPECT_EQ(HallaCaraMayor(static_cast<vb::Integer>(esperado)), mayor);
      EXPECT_EQ(HallaCaraMenor(static_cast<vb::Integer>(esperado)), menor);
    }
    // The one-argument form gives the double of that face.
    EXPECT_EQ(HallaIndiceFicha(static_cast<vb::Integer>(mayor)),
              HallaIndiceFicha(static_cast<vb::Integer>(mayor), static_cast<vb::Integer>(mayor)));
  }
  EXPECT_EQ(esperado, 28);
  EXPECT_EQ(HallaIndiceFicha(6), 28);
  EXPECT_EQ(HallaIndiceFicha(3, 5), 19);
  // No face: no tile.
  EXPECT_EQ(HallaIndiceFicha(9, 9), 0);
  EXPECT_EQ(HallaIndiceFicha(6, 9), 0);
  // A face outside 0..6 on either side also gives 0.
  EXPECT_EQ(HallaIndiceFicha(3, -1), 0);
  EXPECT_EQ(HallaCaraMayor(0), 0);
}

// Seats 1 and 3 are partners in pair 2, and seats 2 and 4 are partners in pair 1.
TEST_F(TilesTest, PartnersSitOppositeAndSeats2And4ArePair1) {
  AsignaParejas();
  const int companero[5] = {0, 3, 4, 1, 2}, pareja[5] = {0, 2, 1, 2, 1};
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(Companero(p), companero[p]);
    EXPECT_EQ(ParejaJugador(p), pareja[p]);
  }
}

// One step from `desde` in the direction `incremento`, over the active seats only, must land on
// `siguiente`.
struct PasoTurno {
  std::vector<int> activos;
  int incremento;
  int desde;
  int siguiente;
};

std::ostream& operator<<(std::ostream& os, const PasoTurno& c) {
  os << "seats";
  for (int p : c.activos) os << ' ' << p;
  return os << " step " << c.incremento << ": " << c.desde << " -> " << c.siguiente;
}

class TurnSteps : public EngineTest, public ::testing::WithParamInterface<PasoTurno> {};

// The two search calls change the seat they are given in place. AvanzaTurno moves the turn and the
// play count forward together, and RetrocedeTurno undoes both.
TEST_P(TurnSteps, NextAndPreviousActiveSeatInTheDirectionOfPlay) {
  const PasoTurno& c = GetParam();
  for (int p = 1; p <= 4; ++p) EstadoDelJugador(p) = 2;
  for (int p : c.activos) EstadoDelJugador(p) = 1;
  IncrementoTurno = static_cast<vb::Integer>(c.incremento);

  vb::Integer p = static_cast<vb::Integer>(c.desde);
  HallaJugadorSiguiente(p);
  EXPECT_EQ(p, c.siguiente);
  HallaJugadorAnterior(p);
  EXPECT_EQ(p, c.desde);

  JugadorEnTurno = static_cast<vb::Integer>(c.desde);
  NumeroJugada = 5;
  AvanzaTurno();
  EXPECT_EQ(JugadorEnTurno, c.siguiente);
  EXPECT_EQ(NumeroJugada, 6);
  RetrocedeTurno();
  EXPECT_EQ(JugadorEnTurno, c.desde);
  EXPECT_EQ(NumeroJugada, 5);
}

// With seats 1, 2 and 4 active, a step of +1 from 4 wraps to 1 and a step of -1 from 1 wraps to 4,
// skipping the inactive seat 3. A lone seat steps to itself.
INSTANTIATE_TEST_SUITE_P(
    Seats, TurnSteps,
    ::testing::Values(PasoTurno{{2, 4}, +1, 2, 4}, PasoTurno{{2, 4}, +1, 4, 2}, PasoTurno{{1, 3}, -1, 1, 3},
                      PasoTurno{{1, 2}, -1, 1, 2}, PasoTurno{{1, 2, 4}, +1, 2, 4}, PasoTurno{{1, 2, 4}, +1, 4, 1},
                      PasoTurno{{1, 2, 4}, -1, 1, 4}, PasoTurno{{1, 2, 4}, -1, 4, 2},
                      PasoTurno{{1, 2, 3, 4}, +1, 4, 1}, PasoTurno{{1, 2, 3, 4}, +1, 2, 3},
                      PasoTurno{{1, 2, 3, 4}, -1, 1, 4}, PasoTurno{{1, 2, 3, 4}, -1, 3, 2},
                      PasoTurno{{4}, +1, 4, 4}));

// With no active seat, the search throws instead of looping and leaves the seat unchanged. A zero
// step throws even when a seat is active.
TEST_F(TilesTest, TurnStepWithNoSeatToGoToFailsInsteadOfHanging) {
  for (int p = 1; p <= 4; ++p) EstadoDelJugador(p) = 2;
  IncrementoTurno = 1;
  vb::Integer p = 2;
  EXPECT_THROW(HallaJugadorSiguiente(p), vb::Error);
  EXPECT_EQ(p, 2);
  EstadoDelJugador(3) = 1;
  IncrementoTurno = 0;  // direction not loaded yet
  EXPECT_THROW(HallaJugadorAnterior(p), vb::Error);
}

// Reparte deals tiles in index order, so seat 1 gets 1..7 (0-0 to 3-0) and seat 3 gets 8..14. The
// one-argument form asks about a double: 1-1 is tile 3, held by seat 1.
TEST_F(TilesTest, FindsHolderAndSlotOfATile) {
  Reparte({1, 3}, 7);  // seat 3 holds 3-1 .. 4-3; 4-4 and up are in the boneyard
  EXPECT_EQ(HallaPoseedorFicha(2, 3), 3);
  EXPECT_EQ(HallaPoseedorFicha(3, 2), 3);
  EXPECT_EQ(HallaPoseedorFicha(1), 1);
  EXPECT_EQ(HallaPoseedorFicha(4), 0);  // in the boneyard
  EXPECT_EQ(BuscaFichaMano(2, 3, 3), 2);

  Manos(3, 2, 3) = 1;  // played: nobody holds it, but the hand still has it
  EXPECT_EQ(HallaPoseedorFicha(3, 2), 0);
  EXPECT_EQ(BuscaFichaMano(3, 2, 3), 2);
  EXPECT_EQ(BuscaFichaMano(6, 6, 3), 7);  // not in the hand: its last slot
}

// `hueco` is the slot under the mouse, and `jugada` marks that slot as already played before the
// check.
struct CasoJugable {
  const char* nombre;
  int numeroJugada;
  int numeroMano;
  int primeraMano;
  int turnoDeSalida;
  int hueco;
  bool jugada;
  bool esperado;
  int salida = 3;  // the imposed tile is salida-salida; seat 2 holds only the 3-3
};

std::ostream& operator<<(std::ostream& os, const CasoJugable& c) { return os << c.nombre; }

class Playable : public EngineTest, public ::testing::WithParamInterface<CasoJugable> {};

// Seat 2's slot 1 holds 3-1, which meets neither end 5 nor end 2. Slot 2 holds 3-2, which meets
// end 2. Slot 3 holds the 3-3.
TEST_P(Playable, TileUnderTheMouse) {
  const CasoJugable& c = GetParam();
  Reparte({1, 2, 3, 4}, 7);  // seat 2: 3-1 3-2 3-3 4-0 4-1 4-2 4-3
  JugadorEnTurno = 2;
  NumeroJugada = static_cast<vb::Integer>(c.numeroJugada);
  NumeroMano = static_cast<vb::Integer>(c.numeroMano);
  PrimeraManoDeLaPartida = static_cast<vb::Integer>(c.primeraMano);
  TurnoDeSalida = static_cast<vb::Integer>(c.turnoDeSalida);
  SalidaCaraA = SalidaCaraB = static_cast<vb::Integer>(c.salida);
  ExtremosCarro(1) = 5;
  ExtremosCarro(2) = 2;
  FichaBajoRaton = static_cast<vb::Integer>(c.hueco);
  if (c.jugada) Manos(2, c.hueco, 3) = 1;
  EXPECT_EQ(EsFichaJugable(), vb::toBool(c.esperado)) << c.nombre;
}

// The imposed lead applies only while the play, the hand, the first-hand flag and the lead turn
// are all 1. Changing any one of them lets slot 1 lead. In the last case the imposed 6-6 is tile
// 28, which was dealt to seat 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, Playable,
    ::testing::Values(CasoJugable{"fits end 2", 4, 1, 1, 1, 2, false, true},
                      CasoJugable{"fits no end", 4, 1, 1, 1, 1, false, false},
                      CasoJugable{"already played", 4, 1, 1, 1, 2, true, false},
                      CasoJugable{"any lead later in the match", 1, 2, 1, 1, 1, false, true},
                      CasoJugable{"imposed first lead", 1, 1, 1, 1, 3, false, true},
                      CasoJugable{"other tile on imposed first lead", 1, 1, 1, 1, 1, false, false},
                      CasoJugable{"first lead chosen by click", 1, 1, 1, 2, 1, false, true},
                      CasoJugable{"first lead without the rule", 1, 1, 2, 1, 1, false, true},
                      // A leader chosen before the rules came to impose a tile it lacks leads what it holds.
                      CasoJugable{"imposed tile held by another seat", 1, 1, 1, 1, 1, false, true, 6}));

}  // namespace
