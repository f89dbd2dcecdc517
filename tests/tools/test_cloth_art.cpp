// The committed table cloths and splash picture keep the sizes the table and
// the start-up window are laid out for, and every cloth repeats without a seam.

#include <QImage>
#include <QImageReader>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

const QString kResources = QStringLiteral(VR_RESOURCES_DIR);

QString texturePath(int k) { return kResources + QString("/textures/%1.jpg").arg(k, 2, 10, QChar('0')); }

// Mean absolute channel difference between two columns (or two rows).
double lineDifference(const QImage& img, bool columns, int a, int b) {
  const int n = columns ? img.height() : img.width();
  long sum = 0;
  for (int i = 0; i < n; ++i) {
    const QRgb p = columns ? img.pixel(a, i) : img.pixel(i, a);
    const QRgb q = columns ? img.pixel(b, i) : img.pixel(i, b);
    sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
  }
  return double(sum) / (3.0 * n);
}

// The difference across the wrap (last line against the first) and the
// largest one between neighbouring inner lines. JPEG codes 8 x 8 blocks and
// the tile's edges are block edges, so only inner pairs that straddle a block
// edge are fair company for the wrap.
struct Seam {
  double wrap, worstInner;
};
Seam seam(const QImage& img, bool columns) {
  const int n = columns ? img.width() : img.height();
  double worst = 0;
  for (int i = 8; i < n; i += 8) worst = std::max(worst, lineDifference(img, columns, i - 1, i));
  return {lineDifference(img, columns, n - 1, 0), worst};
}

TEST(ClothArt, TwelveJpegTexturesOf640By512) {
  for (int k = 1; k <= 12; ++k) {
    SCOPED_TRACE(k);
    QImageReader reader(texturePath(k));
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(640, 512));
  }
}

TEST(ClothArt, TexturesRepeatRightAndDownWithoutASeam) {
  for (int k = 1; k <= 12; ++k) {
    SCOPED_TRACE(k);
    const QImage img = QImage(texturePath(k)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(img.isNull());
    for (const bool columns : {true, false}) {
      const Seam s = seam(img, columns);
      EXPECT_LE(s.wrap, 1.1 * s.worstInner) << (columns ? "left/right" : "top/bottom");
      EXPECT_GT(s.worstInner, 1.0) << "a material, not a flat colour";
    }
  }
}

TEST(ClothArt, SplashIsAJpegOf404By188) {
  QImageReader reader(kResources + "/splash/careta.jpg");
  EXPECT_EQ(reader.format(), "jpeg");
  EXPECT_EQ(reader.size(), QSize(404, 188));
}

}  // namespace
