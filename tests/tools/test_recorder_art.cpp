// The committed sheet of the recorder panel: its size and depth, the masks of
// the cap and the bar, the hit map of pure red discs, and the joins the
// panel relies on: the list rows and the button row laid over the bar show
// no seam, and a lit or pressed button differs from the released one only
// inside its disc.

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace {

constexpr int kDisco[6] = {8, 39, 62, 85, 108, 137};

QImage Hoja() {
  return QImage(QStringLiteral(VR_RESOURCES_DIR "/sheets/BmpGraba.png"));
}

bool EnDisco(int x, int y, int cx, int cy) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= 110; }
// The disc with its smoothed rim, one pixel wider.
bool EnDiscoPintado(int x, int y, int cx, int cy) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= 132; }

TEST(RecorderArt, SizeDepthAndMasks) {
  const QImage hoja = Hoja();
  ASSERT_FALSE(hoja.isNull());
  EXPECT_EQ(hoja.size(), QSize(166, 223));
  EXPECT_FALSE(hoja.hasAlphaChannel());
  // Cap (image y 0, mask y 56, 6 rows) and bar (image y 18, mask y 74, 37 rows).
  for (auto [imagen, mascara, filas] : {std::tuple{0, 56, 6}, std::tuple{18, 74, 37}}) {
    int opacos = 0;
    for (int y = 0; y < filas; ++y)
      for (int x = 0; x < 166; ++x) {
        const QRgb m = hoja.pixel(x, mascara + y) & 0xFFFFFF;
        ASSERT_TRUE(m == 0 || m == 0xFFFFFF) << x << "," << y;
        if (m == 0xFFFFFF) {
          EXPECT_EQ(hoja.pixel(x, imagen + y) & 0xFFFFFF, 0u) << "black where the mask is white";
        } else {
          ++opacos;
        }
      }
    // Rounded corners: a few pixels at each corner are clear, the rest is opaque.
    EXPECT_EQ(hoja.pixel(0, mascara) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(hoja.pixel(165, mascara) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(hoja.pixel(83, mascara) & 0xFFFFFF, 0u);
    EXPECT_GT(opacos, 166 * filas - 60);
  }
  // The bar's bottom corners are rounded too, its sides straight in the middle.
  EXPECT_EQ(hoja.pixel(0, 74 + 36) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(hoja.pixel(0, 74 + 18) & 0xFFFFFF, 0u);
}

TEST(RecorderArt, HitMapIsSixPureRedDiscsOnBlack) {
  const QImage hoja = Hoja();
  const int centros[6] = {18, 49, 72, 95, 118, 147};
  for (int y = 184; y <= 204; ++y)
    for (int x = 8; x <= 157; ++x) {
      bool dentro = false;
      for (int c : centros) dentro = dentro || EnDisco(x, y, c, 194);
      ASSERT_EQ(hoja.pixel(x, y) & 0xFFFFFF, dentro ? 0xFF0000u : 0u) << x << "," << y;
    }
  // Each disc spans its 21 columns: x .. x + 20.
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(hoja.pixel(kDisco[k], 194) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(hoja.pixel(kDisco[k] + 20, 194) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(hoja.pixel(kDisco[k], 184) & 0xFFFFFF, 0u);
  }
}

TEST(RecorderArt, ListRowsAndButtonRowJoinTheBarWithoutASeam) {
  const QImage hoja = Hoja();
  // The straight section is the same on every row, and matches the bar's
  // sides where the list rows lie over the bar (its rows 1 to 22).
  for (int y = 7; y <= 16; ++y)
    for (int x = 0; x < 166; ++x) ASSERT_EQ(hoja.pixel(x, y), hoja.pixel(x, 6)) << x << "," << y;
  for (int y = 12; y <= 23; ++y)
    for (int x : {0, 1, 2, 3, 4, 5, 6, 7, 158, 159, 160, 161, 162, 163, 164, 165})
      EXPECT_EQ(hoja.pixel(x, 18 + y), hoja.pixel(x, 6)) << x << "," << y;
  // Around the discs, the button row is the bar at its rows 8 to 28.
  for (int y = 0; y < 21; ++y)
    for (int x = 8; x <= 157; ++x) {
      bool enDisco = false;
      for (int d : kDisco) enDisco = enDisco || EnDiscoPintado(x, y, d + 10, 10);
      if (!enDisco) ASSERT_EQ(hoja.pixel(x, 112 + y), hoja.pixel(x, 18 + 8 + y)) << x << "," << y;
    }
}

TEST(RecorderArt, LitAndPressedFacesDifferOnlyInsideTheirDisc) {
  const QImage hoja = Hoja();
  for (int d : kDisco) {
    int distintos = 0;
    for (int y = 0; y < 21; ++y)
      for (int x = 0; x < 21; ++x) {
        const bool distinto = hoja.pixel(d + x, 134 + y) != hoja.pixel(d + x, 112 + y);
        if (!EnDiscoPintado(x, y, 10, 10)) {
          ASSERT_FALSE(distinto) << d << ": " << x << "," << y;
        }
        distintos += distinto;
      }
    EXPECT_GT(distintos, 60) << d;
  }
  // Arrows and keys: the pressed arrows differ from the released ones.
  for (int x0 : {8, 24}) {
    int distintos = 0;
    for (int y = 0; y < 13; ++y)
      for (int x = 0; x < 15; ++x) distintos += hoja.pixel(x0 + x, 156 + y) != hoja.pixel(x0 + x, 170 + y);
    EXPECT_GT(distintos, 40) << x0;
  }
}

}  // namespace
