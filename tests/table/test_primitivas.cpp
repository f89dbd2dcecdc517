// The sheets as the table loads them, the masked drawing rule and the tile
// primitives, checked pixel by pixel against the sheets.

#include <QRect>

#include <gtest/gtest.h>

#include <vector>

#include "controles.h"
#include "controls.h"
#include "game_state.h"
#include "hojas.h"
#include "primitivas.h"
#include "table_state.h"

namespace {

using platform::Color;
using platform::Surface;

// A background where neighbouring pixels differ in every channel, so that any
// stray write shows.
Surface ruido(int w, int h) {
  // Coordinates are mixed by multiplying and xoring, and only the low 24 bits are kept, so each
  // pixel is a valid Color.
  Surface s(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const unsigned n = (unsigned(x) * 73856093u) ^ (unsigned(y) * 19349663u);
      s.pset(x, y, static_cast<Color>((n * 2654435761u) >> 8) & 0xFFFFFF);
    }
  }
  return s;
}

// Pixels of `a` inside `r` that differ from `b` at the same place shifted by `desde`.
int diferencias(const Surface& a, QRect r, const Surface& b, QPoint desde) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      if (a.point(x, y) != b.point(x - r.left() + desde.x(), y - r.top() + desde.y())) ++n;
    }
  }
  return n;
}

// Pixels that differ between two surfaces of the same size, outside `salvo`.
int cambiosFuera(const Surface& a, const Surface& b, QRect salvo) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (!salvo.contains(x, y) && a.point(x, y) != b.point(x, y)) ++n;
    }
  }
  return n;
}

// The sheets are loaded once for the suite. TearDown clears Pic_Mover so no pointer to a test's
// local PictureBox is left behind.
class Primitivas : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(CargaHojasMesa()); }
  void SetUp() override { ReiniciaEstado(); }
  void TearDown() override { Pic_Mover = nullptr; }
};

TEST_F(Primitivas, SheetsLoadFromTheProgramResourcesAtTheirSizes) {
  struct Caso { const Surface* hoja; int w, h; };
  for (const Caso c : {Caso{&Pic_Fichas, 682, 198}, {&Pic_PunNeg, 228, 76}, {&Pic_Puntitos, 141, 100},
                       {&Pic_BmpVario, 329, 103}, {&Pic_BmpContr, 138, 200}}) {
    EXPECT_EQ(c.hoja->width(), c.w);
    EXPECT_EQ(c.hoja->height(), c.h);
  }
}

// Where the mask pixel is 0 the sprite pixel must be copied; everywhere else, including a 5 px
// margin, the noise must be untouched.
TEST_F(Primitivas, MaskedSpriteChangesOnlyWhatItsMaskCovers) {
  struct Celda { const Surface* hoja; QRect imagen; QPoint mascara; };
  std::vector<Celda> celdas;
  for (int k = 0; k < 7; ++k) celdas.push_back({&Pic_Fichas, QRect(k * 54, 0, 54, 97), {k * 54, 100}});
  for (const int x : {380, 432}) celdas.push_back({&Pic_Fichas, QRect(x, 0, 50, 97), {x, 100}});
  for (const int x : {485, 584}) celdas.push_back({&Pic_Fichas, QRect(x, 0, 97, 50), {x, 100}});
  celdas.push_back({&Pic_Fichas, QRect(485, 51, 17, 48), {576, 51}});
  celdas.push_back({&Pic_Fichas, QRect(504, 51, 46, 17), {595, 51}});
  celdas.push_back({&Pic_Fichas, QRect(552, 51, 17, 48), {643, 51}});
  celdas.push_back({&Pic_Fichas, QRect(504, 72, 46, 17), {595, 72}});
  celdas.push_back({&Pic_Puntitos, QRect(0, 40, 49, 25), {0, 66}});
  celdas.push_back({&Pic_Puntitos, QRect(50, 40, 49, 25), {50, 66}});
  celdas.push_back({&Pic_Puntitos, QRect(115, 0, 25, 49), {115, 50}});
  for (const int x : {0, 32, 64, 96, 128, 161, 194}) celdas.push_back({&Pic_BmpVario, QRect(x, 0, 32, 32), {x, 32}});

  for (const Celda& c : celdas) {
    // The background is 10 px larger than the cell, so any write past the cell's edges shows up as
    // a pixel in the margin.
    const Surface fondo = ruido(c.imagen.width() + 10, c.imagen.height() + 10);
    Surface s = fondo;
    DibujaEnmascarado(s, 5, 5, c.imagen.width(), c.imagen.height(), *c.hoja, c.imagen.x(), c.imagen.y(),
                      c.mascara.x(), c.mascara.y());
    int fuera = 0, dentro = 0, opacos = 0;
    for (int y = 0; y < s.height(); ++y) {
      for (int x = 0; x < s.width(); ++x) {
        const QPoint p(x - 5, y - 5);
        const bool enCelda = QRect(QPoint(0, 0), c.imagen.size()).contains(p);
        if (enCelda && c.hoja->point(c.mascara.x() + p.x(), c.mascara.y() + p.y()) == 0) {
          ++opacos;
          if (s.point(x, y) != c.hoja->point(c.imagen.x() + p.x(), c.imagen.y() + p.y())) ++dentro;
        } else if (s.point(x, y) != fondo.point(x, y)) {
          ++fuera;
        }
      }
    }
    EXPECT_EQ(fuera, 0) << "cell at " << c.imagen.x() << "," << c.imagen.y();
    EXPECT_EQ(dentro, 0) << "cell at " << c.imagen.x() << "," << c.imagen.y();
    // At least one opaque mask pixel is required, so a mask cell that is blank cannot pass by
    // drawing nothing.
    EXPECT_GT(opacos, 0) << "cell at " << c.imagen.x() << "," << c.imagen.y();
  }
}

TEST_F(Primitivas, CaraCopiesTheFaceCellFourPixelsInsideItsAnchor) {
  for (int fila = 0; fila <= 1; ++fila) {
    for (int n = 1; n <= 6; ++n) {
      const Surface fondo = ruido(60, 60);
      Surface s = fondo;
      // Face n comes from column (n - 1) × 38 and row fila × 38 of Pic_PunNeg. It lands 4 px right
      // of and below the anchor (7, 3), at (11, 7).
      DibujaCara(s, n, 7, 3, fila);
      EXPECT_EQ(diferencias(s, QRect(11, 7, 38, 38), Pic_PunNeg, {(n - 1) * 38, fila * 38}), 0) << n << "/" << fila;
      EXPECT_EQ(cambiosFuera(s, fondo, QRect(11, 7, 38, 38)), 0) << n << "/" << fila;
    }
  }
}

TEST_F(Primitivas, ABlankFaceDrawsNothing) {
  const Surface fondo = ruido(60, 60);
  Surface s = fondo;
  // Zero and negative pip counts leave the surface unchanged in both rows.
  for (const int puntos : {0, -1}) {
    DibujaCara(s, puntos, 7, 3, 0);
    DibujaCara(s, puntos, 7, 3, 1);
  }
  EXPECT_EQ(cambiosFuera(s, fondo, QRect()), 0);

  // A small 0-0 tile is the bare blank, with its dividing line and pin.
  for (const int lado : {1, 2, 3, 4}) {
    Surface ficha = fondo, blanco = fondo;
    DibujaFichaPequena(ficha, 0, 0, 4, 6, lado, vb::False);
    // A standing tile (sides 2 and 4) uses the blank at row 0 with its mask at row 50. A lying
    // tile uses row 40 with its mask at row 66.
    DibujaEnmascarado(blanco, 4, 6, FichaDibujoAncho, FichaDibujoAlto, Pic_Puntitos, FichaDibujoOrigenX,
                      lado == 2 || lado == 4 ? 0 : 40, FichaDibujoOrigenX, lado == 2 || lado == 4 ? 50 : 66);
    EXPECT_EQ(cambiosFuera(ficha, blanco, QRect()), 0) << "side " << lado;
  }
}

// dx is the first face's x offset from the tile corner, and filaCaras is the row of Pic_Puntitos
// the faces come from.
struct FormaPequena {
  int lado, ancho, alto, origenX, dx;
  QPoint segunda;  // second face relative to the tile's corner
  int filaCaras;
};
const FormaPequena kFormas[] = {
    {1, 49, 25, 0, 2, {26, 2}, 0},
    {2, 25, 49, 115, 3, {3, 26}, 20},
    {3, 49, 25, 50, 4, {28, 2}, 0},
    {4, 25, 49, 115, 3, {3, 26}, 20},
};

TEST_F(Primitivas, SmallTileTakesTheGeometryOfItsSeat) {
  for (const FormaPequena& f : kFormas) {
    Surface s = ruido(70, 70);
    const int x = 9, y = 5;
    DibujaFichaPequena(s, 5, 2, x, y, f.lado, vb::False);
    EXPECT_EQ(FichaDibujoAncho, f.ancho) << "side " << f.lado;
    EXPECT_EQ(FichaDibujoAlto, f.alto) << "side " << f.lado;
    EXPECT_EQ(FichaDibujoOrigenX, f.origenX) << "side " << f.lado;
    // With 5-2 the first face comes from column 4 × 19 and the second from column 19, so face n
    // sits at (n - 1) × 19. Side 3 sets its first face 4 px in, where side 1 uses 2.
    EXPECT_EQ(diferencias(s, QRect(x + f.dx, y + 2, 19, 19), Pic_Puntitos, {4 * 19, f.filaCaras}), 0)
        << "side " << f.lado;
    EXPECT_EQ(diferencias(s, QRect(QPoint(x, y) + f.segunda, QSize(19, 19)), Pic_Puntitos, {19, f.filaCaras}), 0)
        << "side " << f.lado;
  }
}

TEST_F(Primitivas, MarkedSmallTileIsInvertedExceptItsBottomRowsAndMargin) {
  // Columns of the tile left as they are: 2 on the right of side 1, 2 on the left
  // of side 3, one on each side of a standing tile.
  struct Caso { int lado; QRect invertido; };
  // The marked tile is the normal one XORed with 0xFFFFFF inside the given rectangle; the pixels
  // outside must stay unchanged.
  for (const Caso c : {Caso{1, QRect(0, 0, 47, 23)}, {2, QRect(1, 0, 23, 47)}, {3, QRect(2, 0, 47, 23)},
                       {4, QRect(1, 0, 23, 47)}}) {
    const Surface fondo = ruido(70, 70);
    Surface normal = fondo, marcada = fondo;
    DibujaFichaPequena(normal, 6, 1, 8, 4, c.lado, vb::False);
    DibujaFichaPequena(marcada, 6, 1, 8, 4, c.lado, vb::True);
    const QRect r = c.invertido.translated(8, 4);
    int malos = 0;
    for (int y = 0; y < 70; ++y) {
      for (int x = 0; x < 70; ++x) {
        const Color esperado = r.contains(x, y) ? normal.point(x, y) ^ 0xFFFFFF : normal.point(x, y);
        if (marcada.point(x, y) != esperado) ++malos;
      }
    }
    EXPECT_EQ(malos, 0) << "side " << c.lado;
  }
}

// Drawing on Pic_Mover's own surface resizes it to the tile, 49 x 25 lying or 25 x 49 standing,
// except during a manual deal.
TEST_F(Primitivas, SmallTileFitsTheMovingPictureOutsideAManualDeal) {
  platform::PictureBox mover(nullptr);
  mover.resize(80, 70);
  Pic_Mover = &mover;

  DibujaFichaPequena(mover.surface(), 3, 4, 0, 0, 1, vb::False);
  EXPECT_EQ(QSize(mover.width(), mover.height()), QSize(49, 25));
  EXPECT_EQ(QSize(mover.surface().width(), mover.surface().height()), QSize(49, 25));
  DibujaFichaPequena(mover.surface(), 3, 4, 0, 0, 4, vb::False);
  EXPECT_EQ(QSize(mover.width(), mover.height()), QSize(25, 49));

  // Another surface leaves it alone.
  Surface otra(60, 60);
  DibujaFichaPequena(otra, 3, 4, 0, 0, 1, vb::False);
  EXPECT_EQ(QSize(mover.width(), mover.height()), QSize(25, 49));

  RepartiendoManual = vb::True;
  DibujaFichaPequena(mover.surface(), 3, 4, 0, 0, 1, vb::False);
  EXPECT_EQ(QSize(mover.width(), mover.height()), QSize(25, 49));
}

TEST_F(Primitivas, TileBackPerSeatSide) {
  constexpr Color fondo = 0x336699, negro = 0, blanco = 0xFFFFFF;
  for (const int vertical : {0, 1}) {
    for (const int lado : {1, 2, 3, 4}) {
      Surface s(70, 70, fondo);
      const int x = 6, y = 4;
      DibujaContornoFicha(s, lado, x, y, vertical);
      // A lying back is 49 x 26 and a standing one 25 x 49, and DibujaContornoFicha leaves this
      // size in AnchoArea and AltoArea.
      const int w = vertical ? 25 : 49, h = vertical ? 49 : 26;
      const auto msg = [&] { return ::testing::Message() << "side " << lado << ", vertical " << vertical; };
      EXPECT_EQ(AnchoArea, w) << msg();
      EXPECT_EQ(AltoArea, h) << msg();
      // clipped corners
      for (const QPoint p : {QPoint(x, y), QPoint(x + w - 1, y), QPoint(x, y + h - 1), QPoint(x + w - 1, y + h - 1)}) {
        EXPECT_EQ(s.point(p.x(), p.y()), fondo) << msg() << " corner " << p.x() << "," << p.y();
      }
      // the back, the white lower edge, and a white side edge only for seats 1 and 3
      EXPECT_EQ(s.point(x + w / 2, y + h / 2), negro) << msg();
      EXPECT_EQ(s.point(x + 1, y + h - 1), blanco) << msg();
      EXPECT_EQ(s.point(x + w - 2, y + h - 1), blanco) << msg();
      // A white side edge appears only for seats 1 and 3, on the right for seat 1 and on the left
      // for seat 3.
      EXPECT_EQ(s.point(x + w - 1, y + h / 2), lado == 1 ? blanco : negro) << msg();
      EXPECT_EQ(s.point(x, y + h / 2), lado == 3 ? blanco : negro) << msg();
      EXPECT_EQ(s.point(x + w, y + h / 2), fondo) << msg();
      EXPECT_EQ(s.point(x + w / 2, y + h), fondo) << msg();
    }
  }
}

TEST_F(Primitivas, RaisedFrameIsLightAtTopLeftAndDarkAtBottomRight) {
  constexpr Color fondo = 0x123456;
  const Color oscuro = platform::rgb(132, 36, 4), claro = platform::rgb(252, 156, 124);
  Surface s(40, 20, fondo);
  DibujaMarcoRelieve(s);
  // The frame is one pixel wide. The top row and left column are light up to every corner except
  // bottom-right; the bottom row and right column are dark from index 1.
  for (int x = 0; x < 40; ++x) EXPECT_EQ(s.point(x, 0), claro) << x;
  for (int y = 0; y < 20; ++y) EXPECT_EQ(s.point(0, y), claro) << y;
  for (int x = 1; x < 40; ++x) EXPECT_EQ(s.point(x, 19), oscuro) << x;
  for (int y = 1; y < 20; ++y) EXPECT_EQ(s.point(39, y), oscuro) << y;
  EXPECT_EQ(s.point(20, 10), fondo);
  EXPECT_EQ(s.point(1, 1), fondo);
}

}  // namespace
