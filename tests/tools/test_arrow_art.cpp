// The committed end-choice arrows: four 32 x 32 cells on a transparent
// ground, in the order right, down, left, up, each pointing its own way.

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The opaque pixels of cell k seen along direction (dx, dy): how many lie
// within 1.5 px of the farthest point ahead (the tip) and of the farthest
// behind (the tail's flat end), and whether the cell's edges stay clear.
struct Perfil {
  int pixeles = 0, punta = 0, cola = 0;
  bool bordesLibres = true;
};

Perfil perfil(const QImage& img, int k, int dx, int dy) {
  Perfil p;
  double maximo = -100, minimo = 100;
  std::vector<double> t;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      if (qAlpha(img.pixel(k * 32 + x, y)) < 128) continue;
      ++p.pixeles;
      if (x == 0 || y == 0 || x == 31 || y == 31) p.bordesLibres = false;
      const double v = dx * (x - 15.5) + dy * (y - 15.5);
      t.push_back(v);
      maximo = std::max(maximo, v);
      minimo = std::min(minimo, v);
    }
  for (double v : t) {
    if (v >= maximo - 1.5) ++p.punta;
    if (v <= minimo + 1.5) ++p.cola;
  }
  return p;
}

TEST(ArrowArt, FourArrowsOnAClearGroundPointingRightDownLeftUp) {
  const QImage img = QImage(QStringLiteral(VR_RESOURCES_DIR "/sheets/Flechas.png")).convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(img.isNull());
  ASSERT_EQ(img.size(), QSize(128, 32));
  const int sentido[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k + 1);
    const Perfil p = perfil(img, k, sentido[k][0], sentido[k][1]);
    EXPECT_GT(p.pixeles, 200) << "a solid arrow";
    EXPECT_LT(p.pixeles, 600) << "on a clear ground";
    EXPECT_TRUE(p.bordesLibres) << "clear of the cell's edges";
    EXPECT_LT(2 * p.punta, p.cola) << "a point ahead, a flat end behind";
  }
}

}  // namespace
