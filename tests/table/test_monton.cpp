// The boneyard block: its ranks and area for each deal, the side it takes,
// the place of every tile, and what is drawn there.

#include <gtest/gtest.h>

#include "controls.h"
#include "form.h"
#include "game_state.h"
#include "hojas.h"
#include "kit_state.h"
#include "layout_state.h"
#include "monton.h"
#include "primitivas.h"
#include "table_state.h"
#include "ventana_mesa.h"

namespace {

class Monton_ : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstado();
    AnchoMesa = 934;  // a 1024 x 768 screen
    AltoMesa = 768;
  }
  // Seats that take no part are 2; the others 1.
  static void asientos(std::initializer_list<int> fuera) {
    for (int p = 1; p <= 4; ++p) EstadoDelJugador(p) = 1;
    for (int p : fuera) EstadoDelJugador(p) = 2;
  }
};

TEST_F(Monton_, BlockForEveryDealSize) {
  struct Caso {
    int fichas, jugadores, lado;
    int filas, x, y, ancho, alto;
  };
  const Caso casos[] = {
      // three seats of 7 leave 7: four ranks, 211 px long
      {7, 3, 1, 4, 1, 278, 56, 212},
      {7, 3, 2, 4, 362, 1, 212, 56},
      {7, 3, 3, 4, 878, 278, 56, 212},
      {7, 3, 4, 4, 362, 711, 212, 56},
      {8, 3, 1, 2, 1, 332, 56, 104},
      {9, 3, 2, 1, 442, 1, 50, 56},
      // two seats
      {7, 2, 3, 7, 878, 198, 56, 374},
      {8, 2, 3, 6, 878, 224, 56, 320},
      {9, 2, 3, 5, 878, 252, 56, 266},
      {10, 2, 3, 4, 878, 278, 56, 212},
      {11, 2, 3, 3, 878, 306, 56, 158},
      {12, 2, 3, 2, 878, 332, 56, 104},
      {13, 2, 3, 1, 878, 360, 56, 50},
  };
  for (const Caso& c : casos) {
    FichasPorJugador = static_cast<vb::Integer>(c.fichas);
    NumeroJugadores = static_cast<vb::Integer>(c.jugadores);
    LadoMonton = static_cast<vb::Integer>(c.lado);
    CalculaDisposicionMonton();
    const std::string que = std::to_string(c.jugadores) + " x " + std::to_string(c.fichas) + ", side " +
                            std::to_string(c.lado);
    EXPECT_EQ(FilasMonton(0), c.filas) << que;
    EXPECT_EQ(OrigenX, c.x) << que;
    EXPECT_EQ(OrigenY, c.y) << que;
    EXPECT_EQ(AnchoArea, c.ancho) << que;
    EXPECT_EQ(AltoArea, c.alto) << que;
  }
}

TEST_F(Monton_, SideAmongTheSeatsThatTakeNoPart) {
  struct Caso {
    std::initializer_list<int> fuera;
    int lado;
  };
  const Caso casos[] = {{{3}, 3}, {{1}, 1}, {{2}, 2}, {{4}, 4}, {{1, 3}, 3}, {{1, 2}, 1}, {{2, 4}, 2}};
  FichasPorJugador = 7;
  for (const Caso& c : casos) {
    asientos(c.fuera);
    NumeroJugadores = static_cast<vb::Integer>(4 - c.fuera.size());
    DibujaMonton(vb::False);
    EXPECT_EQ(LadoMonton, c.lado) << "first seat out " << *c.fuera.begin();
  }

  // While the personalisation dialog is open the block keeps its side.
  PersonalAbierto = vb::True;
  asientos({3});
  NumeroJugadores = 3;
  DibujaMonton(vb::False);
  EXPECT_EQ(LadoMonton, 2);
}

TEST_F(Monton_, PlacesRankByRankOuterRowFirst) {
  FichasPorJugador = 7;
  NumeroJugadores = 3;
  FichasEnMonton = 7;
  struct Caso {
    int fuera;
    PosicionMonton t1, t2, t3, t8;
  };
  // Side 3: outer row at the right. Side 1: at the left. Side 2: at the top. Side 4: at the bottom.
  const Caso casos[] = {
      {3, {908, 278}, {878, 278}, {908, 332}, {878, 440}},
      {1, {1, 278}, {31, 278}, {1, 332}, {31, 440}},
      {2, {362, 1}, {362, 31}, {416, 1}, {524, 31}},
      {4, {362, 741}, {362, 711}, {416, 741}, {524, 711}},
  };
  for (const Caso& c : casos) {
    PosicionesMonton.fill({});
    asientos({c.fuera});
    DibujaMonton(vb::False);
    EXPECT_EQ(PosicionesMonton(1), c.t1) << "side " << c.fuera;
    EXPECT_EQ(PosicionesMonton(2), c.t2) << "side " << c.fuera;
    EXPECT_EQ(PosicionesMonton(3), c.t3) << "side " << c.fuera;
    EXPECT_EQ(PosicionesMonton(8), c.t8) << "side " << c.fuera;  // the odd boneyard's empty place
    EXPECT_EQ(PosicionesMonton(9), PosicionMonton{}) << "side " << c.fuera;
  }

  // Two seats of 7: seven ranks, places 1 to 14.
  NumeroJugadores = 2;
  asientos({1, 3});
  DibujaMonton(vb::False);
  EXPECT_EQ(PosicionesMonton(13), (PosicionMonton{908, 198 + 6 * 54}));
  EXPECT_EQ(PosicionesMonton(14), (PosicionMonton{878, 198 + 6 * 54}));

  // Two seats of 14: no boneyard, no rank, no place.
  PosicionesMonton.fill({});
  FichasPorJugador = 14;
  FichasEnMonton = 0;
  DibujaMonton(vb::False);
  EXPECT_EQ(FilasMonton(0), 0);
  EXPECT_EQ(PosicionesMonton(1), PosicionMonton{});
}

// Drawn on a real window: the block is wiped to the cloth and the tiles still
// in the boneyard are drawn at their places, the others left empty.
class MontonDibujado : public Monton_ {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(CargaHojasMesa()); }
  void SetUp() override {
    Monton_::SetUp();
    ventana.setClientSize(934, 768);
    marmol.resize(934, 768);
    marmol.surface().setBackColor(kPano);
    ventana.surface().setBackColor(kSucio);
    FormMesa = &ventana;
    Pic_Marmol = &marmol;
    FichasPorJugador = 7;
    NumeroJugadores = 3;
    asientos({3});
    for (int t = 1; t <= 7; ++t) {
      Monton(t, 1) = static_cast<vb::Integer>(t - 1);
      Monton(t, 2) = static_cast<vb::Integer>(7 - t);
    }
  }
  void TearDown() override {
    FormMesa = nullptr;
    Pic_Marmol = nullptr;
  }

  // The block as it should look: the cloth with the tiles 1..n drawn by the primitives.
  platform::Surface esperado(int n, bool bocaArriba) {
    platform::Surface s(934, 768, kSucio);
    platform::bitBlt(s, 878, 278, 56, 212, marmol.surface(), 878, 278, platform::RasterOp::SrcCopy);
    for (int t = 1; t <= n; ++t) {
      const PosicionMonton p = PosicionesMonton(t);
      if (bocaArriba) {
        DibujaFichaPequena(s, Monton(t, 1), Monton(t, 2), p.X, p.Y, 2, vb::False);
      } else {
        DibujaContornoFicha(s, 3, p.X, p.Y, 1);
      }
    }
    return s;
  }

  static int diferencias(const platform::Surface& a, const platform::Surface& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.point(x, y) != b.point(x, y)) ++n;
    return n;
  }

  static constexpr platform::Color kPano = platform::rgb(0, 120, 60);
  static constexpr platform::Color kSucio = platform::rgb(200, 0, 0);
  platform::Form ventana;
  platform::PictureBox marmol{nullptr};
};

TEST_F(MontonDibujado, DrawnTileLeavesItsPlaceEmpty) {
  FichasEnMonton = 7;
  DibujaMonton(vb::False);
  EXPECT_EQ(diferencias(ventana.surface(), esperado(7, false)), 0);
  // The top of the first back is black; the eighth place is bare cloth.
  EXPECT_EQ(ventana.surface().point(908 + 5, 278 + 5), 0);
  EXPECT_EQ(ventana.surface().point(878 + 5, 440 + 5), kPano);

  FichasEnMonton = 6;  // a draw takes the last tile
  ventana.surface().clear();
  DibujaMonton(vb::False);
  EXPECT_EQ(diferencias(ventana.surface(), esperado(6, false)), 0);
  EXPECT_EQ(ventana.surface().point(908 + 5, 278 + 3 * 54 + 5), kPano);
}

TEST_F(MontonDibujado, FaceUpAtTheEndOfTheHand) {
  FichasEnMonton = 7;
  DibujaMonton(vb::True);
  EXPECT_EQ(diferencias(ventana.surface(), esperado(7, true)), 0);
}

}  // namespace
