// The hand strips: standing or lying, the step between slots, the centring
// along each edge, and every position the drawing and the mouse ask for.

#include <gtest/gtest.h>

#include "disposicion_manos.h"
#include "game_state.h"
#include "kit_state.h"
#include "layout_state.h"
#include "table_state.h"

namespace {

constexpr int kOcultas = 1;
constexpr int kVisibles = 2;

void mesa(int ancho, int alto) {
  AnchoMesa = static_cast<vb::Integer>(ancho);
  AltoMesa = static_cast<vb::Integer>(alto);
  CentroMesaX = vb::cint(ancho / 2.0);
  CentroMesaY = vb::cint(alto / 2.0);
}

void mano(int p, int huecos, int fichas) {
  HuecosMano(p) = static_cast<vb::Integer>(huecos);
  FichasDelJugador(p) = static_cast<vb::Integer>(fichas);
}

struct Tira {
  int inicio, fin, borde;
};

Tira tira(int p) {
  switch (p) {
    case 1: return {ManoOesteInicio, ManoOesteFin, ManoOesteBorde};
    case 2: return {ManoNorteInicio, ManoNorteFin, ManoNorteBorde};
    case 3: return {ManoEsteInicio, ManoEsteFin, ManoEsteBorde};
    default: return {ManoSurInicio, ManoSurFin, ManoSurBorde};
  }
}

class DisposicionManos : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstado();
    mesa(710, 600);  // an 800 x 600 screen
  }
};

TEST_F(DisposicionManos, StandsLiesOrCompressesByTheRoomAlongItsEdge) {
  struct Caso {
    const char* que;
    int ancho, jugadores, p, huecos, fichas;
    bool repartiendo;
    bool dePie;
    int paso, largo;
    Tira tira;
  };
  const Caso casos[] = {
      // 600 high: the side seats have 406 px; 7 hidden slots stand, 8 lie compressed.
      {"seat 1, 7 hidden", 710, 4, 1, 7, kOcultas, false, true, 54, 378, {111, 488, 48}},
      {"seat 1, 8 hidden", 710, 4, 1, 8, kOcultas, false, false, 50, 400, {100, 499, 48}},
      {"seat 3, 7 face up", 710, 4, 3, 7, kVisibles, false, false, 54, 378, {111, 488, 661}},
      {"seat 2, 10 hidden, 1190 wide", 1190, 4, 2, 10, kOcultas, false, true, 54, 540, {325, 864, 48}},
      // Seat 2 keeps clear of the game-data panel, open 221 px left of the bar
      // (489 on 710): moved left just enough, its label in front of the panel,
      // or lying compressed when it cannot stand there.
      {"seat 2, 7 face up", 710, 4, 2, 7, kVisibles, false, false, 54, 378, {61, 438, 48}},
      {"seat 2, 10 hidden", 710, 4, 2, 10, kOcultas, false, false, 38, 380, {59, 438, 48}},
      {"seat 2, 12 face up", 710, 4, 2, 12, kVisibles, false, false, 31, 372, {67, 438, 48}},
      {"seat 2, 6 hidden", 710, 4, 2, 6, kOcultas, false, true, 54, 324, {164, 487, 48}},
      // Four seats: seat 4 always stands, never compressed, face up or down.
      {"seat 4 of four, 8 face up", 710, 4, 4, 8, kVisibles, false, true, 54, 432, {139, 570, 503}},
      {"seat 4 of four, 3 hidden", 710, 4, 4, 3, kOcultas, false, true, 54, 162, {274, 435, 503}},
      // Fewer seats: seat 4 face up lies in a 49-px strip; hidden it stands only while short.
      {"seat 4 of three, 7 face up", 710, 3, 4, 7, kVisibles, false, false, 54, 378, {166, 543, 551}},
      {"seat 4 of three, 9 face up", 710, 3, 4, 9, kVisibles, false, false, 42, 378, {166, 543, 551}},
      {"seat 4 of three, 6 hidden", 710, 3, 4, 6, kOcultas, false, true, 54, 324, {193, 516, 503}},
      {"seat 4 of three, 7 hidden", 710, 3, 4, 7, kOcultas, false, false, 54, 378, {166, 543, 551}},
      // No hand stands during a manual deal.
      {"manual deal, seat 1", 710, 4, 1, 3, kOcultas, true, false, 54, 162, {219, 380, 48}},
      {"manual deal, seat 4 of four", 710, 4, 4, 7, kVisibles, true, false, 54, 378, {166, 543, 551}},
      // An empty hand is centred on the middle of its edge.
      {"seat 2, no slots", 710, 4, 2, 0, kVisibles, false, false, 54, 0, {355, 354, 48}},
      // A half pixel goes to the even side: 353 / 2 gives 176, 355 / 2 gives 178.
      {"odd difference 353", 731, 4, 4, 7, kVisibles, false, true, 54, 378, {176, 553, 503}},
      {"odd difference 355", 733, 4, 4, 7, kVisibles, false, true, 54, 378, {178, 555, 503}},
  };
  for (const Caso& c : casos) {
    ReiniciaEstado();
    mesa(c.ancho, 600);
    NumeroJugadores = static_cast<vb::Integer>(c.jugadores);
    RepartiendoManual = vb::toBool(c.repartiendo);
    mano(c.p, c.huecos, c.fichas);
    CalculaDisposicionManos();
    EXPECT_EQ(ManoDePie(c.p), vb::toBool(c.dePie)) << c.que;
    EXPECT_EQ(PasoMano(c.p), c.paso) << c.que;
    EXPECT_EQ(LargoMano(c.p), c.largo) << c.que;
    EXPECT_EQ(tira(c.p).inicio, c.tira.inicio) << c.que;
    EXPECT_EQ(tira(c.p).fin, c.tira.fin) << c.que;
    EXPECT_EQ(tira(c.p).borde, c.tira.borde) << c.que;
  }
}

// Whatever its length, seat 2's hand and the label beside it stay left of the
// game-data panel open over the top right of the table, and right of the
// tile-colouring switch at the top left.
TEST_F(DisposicionManos, SeatTwoKeepsClearOfThePanelsAtTheTop) {
  for (int ancho : {710, 934, 1190}) {
    for (int huecos = 0; huecos <= 21; ++huecos) {
      for (int fichas : {kOcultas, kVisibles}) {
        ReiniciaEstado();
        mesa(ancho, 600);
        NumeroJugadores = 4;
        mano(2, huecos, fichas);
        CalculaDisposicionManos();
        const int derecha = ManoNorteFin + (ManoDePie(2) ? 0 : 49);  // the label's box ends 49 px on
        EXPECT_LT(derecha, ancho - 221) << ancho << " wide, " << huecos << " slots, " << fichas;
        if (huecos > 0) EXPECT_GE(ManoNorteInicio, 49) << ancho << " wide, " << huecos << " slots, " << fichas;
      }
    }
  }
}

// Four seats on 710 x 600: seat 1 hidden and standing, seat 2 face up and
// compressed (into the room short of the game-data panel: 31 px a slot from
// 67), seat 3 hidden and compressed, seat 4 face up and standing.
class Posiciones : public DisposicionManos {
 protected:
  void SetUp() override {
    DisposicionManos::SetUp();
    NumeroJugadores = 4;
    mano(1, 7, kOcultas);
    mano(2, 12, kVisibles);
    mano(3, 9, kOcultas);
    mano(4, 8, kVisibles);
    CalculaDisposicionManos();
    ASSERT_EQ(PasoMano(3), 45);
    ASSERT_EQ(ManoEsteInicio, 98);  // 195 / 2 goes to the even side
  }
};

TEST_F(Posiciones, SlotsOfEverySeat) {
  struct Caso {
    int p, casilla, x, y;
  };
  const Caso casos[] = {
      {1, 1, 23, 111}, {1, 7, 23, 435},   {2, 1, 67, 0},    {2, 12, 408, 0},
      {3, 1, 661, 98}, {3, 9, 661, 458},  {4, 1, 139, 503}, {4, 8, 517, 503},
  };
  for (const Caso& c : casos) {
    HallaPosicionFicha(static_cast<vb::Integer>(c.p), static_cast<vb::Integer>(c.casilla));
    EXPECT_EQ(PuntoX, c.x) << "seat " << c.p << " slot " << c.casilla;
    EXPECT_EQ(PuntoY, c.y) << "seat " << c.p << " slot " << c.casilla;
  }
}

TEST_F(Posiciones, LyingAndFaceUpSlots) {
  // Seat 1 face up lies at the very edge; seat 2 hidden sits 23 px in.
  mano(1, 9, kVisibles);
  mano(2, 5, kOcultas);
  NumeroJugadores = 3;  // seat 4 face up now lies, compressed: 9 slots in 378 px
  mano(4, 9, kVisibles);
  CalculaDisposicionManos();
  ASSERT_FALSE(ManoDePie(4));
  ASSERT_EQ(PasoMano(4), 42);
  HallaPosicionFicha(1, 2);
  EXPECT_EQ(PuntoX, 0);
  EXPECT_EQ(PuntoY, ManoOesteInicio + 45);
  HallaPosicionFicha(2, 2);
  EXPECT_EQ(PuntoX, ManoNorteInicio + 54);
  EXPECT_EQ(PuntoY, 23);
  HallaPosicionFicha(4, 9);
  EXPECT_EQ(PuntoX, 166 + 8 * 42);
  EXPECT_EQ(PuntoY, 551);
}

TEST_F(Posiciones, AreasOfTheHands) {
  struct Caso {
    int p, x, y, ancho, alto;
  };
  // Standing hidden hands take a 17-px band at the inner side of their strip.
  const Caso casos[] = {
      {1, 28, 111, 17, 378}, {2, 67, 0, 372, 49}, {3, 661, 98, 49, 405}, {4, 139, 503, 432, 97},
  };
  for (const Caso& c : casos) {
    HallaZonaMano(static_cast<vb::Integer>(c.p));
    EXPECT_EQ(OrigenX, c.x) << "seat " << c.p;
    EXPECT_EQ(OrigenY, c.y) << "seat " << c.p;
    EXPECT_EQ(AnchoArea, c.ancho) << "seat " << c.p;
    EXPECT_EQ(AltoArea, c.alto) << "seat " << c.p;
  }

  mano(2, 5, kOcultas);
  mano(3, 5, kOcultas);
  mano(4, 5, kOcultas);
  CalculaDisposicionManos();
  HallaZonaMano(2);
  EXPECT_EQ(OrigenY, 28);
  EXPECT_EQ(AltoArea, 17);
  HallaZonaMano(3);
  EXPECT_EQ(OrigenX, 710 - 44);
  EXPECT_EQ(AnchoArea, 17);
  HallaZonaMano(4);  // standing face down: the first 17 rows of its 97-px strip
  EXPECT_EQ(OrigenY, 503);
  EXPECT_EQ(AltoArea, 17);
}

TEST_F(Posiciones, PointingHandOfTheSeatInTurn) {
  struct Caso {
    int turno, casilla, x, y;
  };
  const Caso casos[] = {
      {1, 2, 1, 111 + 54 + 6},  // hidden: 6 px down
      {2, 3, 67 + 2 * 31, 0},   // face up: no shift
      {3, 2, 678, 98 + 45 + 6},
      {4, 2, 139 + 54 + 7, 568},  // standing: 7 px right
  };
  for (const Caso& c : casos) {
    JugadorEnTurno = static_cast<vb::Integer>(c.turno);
    HallaPosicionIndicador(static_cast<vb::Integer>(c.casilla));
    EXPECT_EQ(PosicionIndicadorX, c.x) << "seat " << c.turno;
    EXPECT_EQ(PosicionIndicadorY, c.y) << "seat " << c.turno;
  }

  mano(1, 7, kVisibles);
  mano(2, 7, kOcultas);
  NumeroJugadores = 3;  // seat 4 lies: 7 px left
  CalculaDisposicionManos();
  JugadorEnTurno = 1;
  HallaPosicionIndicador(1);
  EXPECT_EQ(PosicionIndicadorY, ManoOesteInicio - 1);
  JugadorEnTurno = 2;
  HallaPosicionIndicador(1);
  EXPECT_EQ(PosicionIndicadorX, ManoNorteInicio + 7);
  JugadorEnTurno = 4;
  HallaPosicionIndicador(2);
  EXPECT_EQ(PosicionIndicadorX, ManoSurInicio + PasoMano(4) - 7);
}

TEST_F(Posiciones, SignalIconsAndUnknownSeats) {
  struct Caso {
    int p, x, y;
  };
  for (const Caso& c : {Caso{1, 3, 275}, {2, 339, 3}, {3, 674, 275}, {4, 339, 548}}) {
    HallaPosicionMarca(static_cast<vb::Integer>(c.p));
    EXPECT_EQ(OrigenX, c.x) << "seat " << c.p;
    EXPECT_EQ(OrigenY, c.y) << "seat " << c.p;
  }
  NumeroJugadores = 3;
  mano(4, 8, kVisibles);
  CalculaDisposicionManos();
  HallaPosicionMarca(4);
  EXPECT_EQ(OrigenY, 564);  // lying

  for (const vb::Integer fuera : {0, 5, -1}) {
    OrigenX = 1234;
    OrigenY = 4321;
    HallaPosicionMarca(fuera);
    EXPECT_EQ(OrigenX, 1234);
    EXPECT_EQ(OrigenY, 4321);
  }
}

}  // namespace
