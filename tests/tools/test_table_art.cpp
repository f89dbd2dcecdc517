// The table's committed sprite sheets keep the cell geometry that the table
// drawing relies on: sizes, masks, tile faces that a flood fill can tint, the
// sides that carry a tile's border and shadow, and the pip layouts.

#include <QImage>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Every sheet is looked up in this folder by its bare file name.
const QString kSheets = QStringLiteral(VR_RESOURCES_DIR "/sheets/");

// Converts to RGB32 so that pixel() reads every sheet the same way whatever depth it was stored
// in; a null image is returned unconverted so that each test's isNull assertion reports a missing
// file.
QImage sheet(const char* name) {
  const QImage img(kSheets + name);
  return img.isNull() ? img : img.convertToFormat(QImage::Format_RGB32);
}

// Drops the alpha byte, so the colour tests below compare only red, green and blue.
QRgb rgb(QRgb c) { return c & 0xffffffu; }
bool isWhite(QRgb c) { return rgb(c) == 0xffffffu; }
bool isBlack(QRgb c) { return rgb(c) == 0u; }
// Every channel must be at least 200; this flags paper a fill failed to reach, and the dividing
// line must not pass it.
bool isNearWhite(QRgb c) { return std::min({qRed(c), qGreen(c), qBlue(c)}) >= 200; }

// 'W' pure white, 'B' pure black, 'G' a neutral grey, '.' anything else.
char kind(QRgb c) {
  if (isWhite(c)) return 'W';
  if (isBlack(c)) return 'B';
  // Equal channels strictly between 40 and 230 make a shadow grey, so (128,128,128) gives 'G'
  // while (240,240,240) gives '.'.
  if (qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) > 40 && qRed(c) < 230) return 'G';
  return '.';
}

// One kind letter per pixel, reading n pixels rightwards from `from`, so a strip can be compared
// with a pattern such as "WWWGGBB".
std::string rowKinds(const QImage& img, QPoint from, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += kind(img.pixel(from.x() + i, from.y()));
  return s;
}

std::string columnKinds(const QImage& img, QPoint from, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += kind(img.pixel(from.x(), from.y() + i));
  return s;
}

std::string repeat(char c, int n) { return std::string(size_t(n), c); }

TEST(TableSheets, SizesAndColourDepth) {
  struct Case { const char* file; int w, h; };
  for (const Case c : {Case{"Fichas.png", 682, 198}, {"PunNeg.png", 228, 76}, {"Puntitos.png", 141, 100},
                       {"BmpVario.png", 329, 103}, {"BmpContr.png", 138, 200}}) {
    // Loaded without sheet() so that hasAlphaChannel reports the stored file and not the converted
    // copy.
    const QImage img(kSheets + c.file);
    ASSERT_FALSE(img.isNull()) << c.file;
    EXPECT_EQ(img.size(), QSize(c.w, c.h)) << c.file;
    EXPECT_FALSE(img.hasAlphaChannel()) << c.file;
  }
}

// A picture cell and the top-left corner of its mask, which has the same size; a pixel at offset
// (x, y) in one pairs with the same offset in the other.
struct Masked {
  const char* file;
  QRect image;
  QPoint mask;
};

std::vector<Masked> maskedCells() {
  std::vector<Masked> m;
  // The seven hand tiles, 54 columns wide from x 0, each with its mask 100 rows lower.
  for (int k = 0; k < 7; ++k) m.push_back({"Fichas.png", QRect(k * 54, 0, 54, 97), QPoint(k * 54, 100)});
  for (const int x : {380, 432}) m.push_back({"Fichas.png", QRect(x, 0, 50, 97), QPoint(x, 100)});
  for (const int x : {485, 584}) m.push_back({"Fichas.png", QRect(x, 0, 97, 50), QPoint(x, 100)});
  // These small cells keep their masks 91 columns to the right on the same rows rather than below.
  m.push_back({"Fichas.png", QRect(485, 51, 17, 48), QPoint(576, 51)});
  m.push_back({"Fichas.png", QRect(504, 51, 46, 17), QPoint(595, 51)});
  m.push_back({"Fichas.png", QRect(552, 51, 17, 48), QPoint(643, 51)});
  m.push_back({"Fichas.png", QRect(504, 72, 46, 17), QPoint(595, 72)});
  m.push_back({"Puntitos.png", QRect(0, 40, 49, 25), QPoint(0, 66)});
  m.push_back({"Puntitos.png", QRect(50, 40, 49, 25), QPoint(50, 66)});
  m.push_back({"Puntitos.png", QRect(115, 0, 25, 49), QPoint(115, 50)});
  // The icons step by 32 up to 128, then by 33.
  for (const int x : {0, 32, 64, 96, 128, 161, 194}) {
    m.push_back({"BmpVario.png", QRect(x, 0, 32, 32), QPoint(x, 32)});
  }
  return m;
}

TEST(TableSheets, MaskedCellsAreBlackWhereverTheMaskIsWhite) {
  for (const Masked& m : maskedCells()) {
    const QImage img = sheet(m.file);
    ASSERT_FALSE(img.isNull()) << m.file;
    int opaque = 0, bad = 0;
    for (int y = 0; y < m.image.height(); ++y) {
      for (int x = 0; x < m.image.width(); ++x) {
        const QRgb mask = img.pixel(m.mask.x() + x, m.mask.y() + y);
        const QRgb pic = img.pixel(m.image.x() + x, m.image.y() + y);
        // A black mask pixel lets the picture show; any other mask pixel must be pure white over a
        // black picture pixel, so that the AND-then-XOR drawing leaves the table untouched there.
        if (isBlack(mask)) ++opaque;
        else if (!isWhite(mask) || !isBlack(pic)) ++bad;
      }
    }
    EXPECT_EQ(bad, 0) << m.file << " cell at " << m.image.x() << "," << m.image.y();
    // At least a quarter of the cell must be opaque, which rejects a mask that is wholly or mostly
    // white.
    EXPECT_GT(opaque, m.image.width() * m.image.height() / 4) << m.file << " cell at " << m.image.x();
  }
}

// Pixels of `face` are pure white, except the band [bandFrom, bandTo] across the
// dividing line (rows when `rows`, else columns) and the rounded-off corners.
int nonWhiteOnFace(const QImage& img, QRect face, bool rows, int bandFrom, int bandTo) {
  int n = 0;
  for (int y = face.top(); y <= face.bottom(); ++y) {
    for (int x = face.left(); x <= face.right(); ++x) {
      // The band bounds are absolute sheet coordinates along y for row bands or along x for column
      // bands, which is why the lying cases add the cell's left edge.
      const int along = rows ? y : x;
      if (along >= bandFrom && along <= bandTo) continue;
      // dx and dy are the distances to the nearest vertical and horizontal edges; dx + dy < 2
      // skips the corner pixel and its two edge neighbours, three pixels per corner.
      const int dx = std::min(x - face.left(), face.right() - x), dy = std::min(y - face.top(), face.bottom() - y);
      if (dx + dy < 2) continue;
      if (!isWhite(img.pixel(x, y))) ++n;
    }
  }
  return n;
}

TEST(TableSheets, BlankFacesArePureWhiteBesideTheDividingLine) {
  const QImage fichas = sheet("Fichas.png"), puntitos = sheet("Puntitos.png");
  ASSERT_FALSE(fichas.isNull());
  ASSERT_FALSE(puntitos.isNull());
  struct Case { const QImage* img; QRect face; bool rows; int from, to; };
  std::vector<Case> cases = {
      {&fichas, QRect(380, 0, 46, 93), true, 42, 50},     {&fichas, QRect(436, 0, 46, 93), true, 42, 50},
      {&fichas, QRect(485, 0, 93, 46), false, 485 + 42, 485 + 50},
      {&fichas, QRect(588, 0, 93, 46), false, 584 + 46, 584 + 54},
      {&puntitos, QRect(0, 40, 47, 23), false, 21, 25},   {&puntitos, QRect(52, 40, 47, 23), false, 73, 77},
      {&puntitos, QRect(116, 0, 23, 47), true, 21, 25},
  };
  // Hand tile faces start 4 pixels in from the cell corner and carry their line across rows 46 to
  // 54.
  for (int k = 0; k < 7; ++k) cases.push_back({&fichas, QRect(k * 54 + 4, 4, 46, 93), true, 46, 54});
  for (const Case& c : cases) {
    EXPECT_EQ(nonWhiteOnFace(*c.img, c.face, c.rows, c.from, c.to), 0) << c.face.x() << "," << c.face.y();
    // the dividing line crosses the whole face
    const int mid = (c.from + c.to) / 2;
    const int across = c.rows ? c.face.width() : c.face.height();
    for (int i = 0; i < across; ++i) {
      const QPoint p = c.rows ? QPoint(c.face.left() + i, mid) : QPoint(mid, c.face.top() + i);
      EXPECT_FALSE(isNearWhite(c.img->pixel(p))) << "line at " << p.x() << "," << p.y();
    }
  }
}

TEST(TableSheets, LineTilesCarryShadowAndBorderOnTheirFixedSides) {
  const QImage img = sheet("Fichas.png");
  ASSERT_FALSE(img.isNull());
  // 45 + 3 + 45 = 93, the length of a line tile's face with its three grey line pixels.
  const std::string face45 = repeat('W', 45) + "GGG" + repeat('W', 45);  // a face with its line
  // standing, left of centre: face 0..45, shadow 46-47, black 48-49; bottom rows likewise
  EXPECT_EQ(rowKinds(img, {380, 20}, 50), repeat('W', 46) + "GGBB");
  EXPECT_EQ(columnKinds(img, {380 + 10, 0}, 97), face45 + "GGBB");
  // standing, right of centre: the mirror image, same bottom rows
  EXPECT_EQ(rowKinds(img, {432, 20}, 50), "BBGG" + repeat('W', 46));
  EXPECT_EQ(columnKinds(img, {432 + 40, 0}, 97), face45 + "GGBB");
  // lying, left of centre: shadow and black at the right and the bottom
  EXPECT_EQ(rowKinds(img, {485, 10}, 97), face45 + "GGBB");
  EXPECT_EQ(columnKinds(img, {485 + 10, 0}, 50), repeat('W', 46) + "GGBB");
  // lying, right of centre: black and shadow at the left, the face from column 4
  EXPECT_EQ(rowKinds(img, {584, 10}, 97), "BBGG" + face45);
  EXPECT_EQ(columnKinds(img, {584 + 90, 0}, 50), repeat('W', 46) + "GGBB");
}

TEST(TableSheets, HandTilesShowTheirSideOnlyTowardsTheEndsOfTheHand) {
  const QImage img = sheet("Fichas.png");
  ASSERT_FALSE(img.isNull());
  // right[k] counts grey columns from column 50 onwards and left[k] counts those ending at column
  // 3, so cell 1 shows two side columns on its right and cell 7 two on its left.
  const int right[7] = {2, 1, 0, 0, 0, 0, 0}, left[7] = {0, 0, 0, 0, 0, 1, 2};
  for (int k = 0; k < 7; ++k) {
    const std::string row = rowKinds(img, {k * 54, 70}, 54);
    // Columns 4 to 49 of row 70 are face on every hand tile.
    EXPECT_EQ(row.substr(4, 46), repeat('W', 46)) << "cell " << k + 1;
    const size_t r = row.find_first_not_of('G', 50);
    const size_t l = row.find_last_not_of('G', 3);
    EXPECT_EQ(int(r - 50), right[k]) << "cell " << k + 1 << ": " << row;
    EXPECT_EQ(int(3 - l), left[k]) << "cell " << k + 1 << ": " << row;
  }
}

// Tints one half of a laid tile the way the seat colouring does: a 4-connected
// fill of the pure white around the point.
void fill(QImage& img, QPoint start, QRgb colour) {
  // Depth-first with an explicit stack: each neighbour is pushed unchecked and tested when popped,
  // and only the white test stops a pixel being filled twice, so the colour must not be pure
  // white.
  std::vector<QPoint> todo{start};
  while (!todo.empty()) {
    const QPoint q = todo.back();
    todo.pop_back();
    if (!img.rect().contains(q) || !isWhite(img.pixel(q))) continue;
    img.setPixel(q, colour);
    todo.insert(todo.end(), {q + QPoint(1, 0), q - QPoint(1, 0), q + QPoint(0, 1), q - QPoint(0, 1)});
  }
}

TEST(TableSheets, SeatColouringTintsEachHalfRightUpToItsPips) {
  const QImage fichas = sheet("Fichas.png"), pips = sheet("PunNeg.png");
  ASSERT_FALSE(fichas.isNull());
  ASSERT_FALSE(pips.isNull());
  const QRgb cloth = qRgb(20, 110, 60), tintA = qRgb(250, 150, 150), tintB = qRgb(140, 190, 250);
  struct Tile { int blank; bool standing; };
  for (const Tile t : {Tile{380, true}, {432, true}, {485, false}, {584, false}}) {
    for (int n = 1; n <= 6; ++n) {
      const QSize size = t.standing ? QSize(50, 97) : QSize(97, 50);
      // A 20-pixel margin of cloth lets the fill's bounds check and any leak past the sprite show
      // up as cloth rather than as out-of-range reads.
      QImage table(size + QSize(20, 20), QImage::Format_RGB32);
      table.fill(cloth);
      const QPoint at(10, 10);
      for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
          const QRgb d = table.pixel(at.x() + x, at.y() + y);
          // The masked draw: the table pixel ANDed with the mask 100 rows down, then XORed with
          // the picture, with the alpha byte forced opaque; a white mask with a black picture
          // keeps the cloth.
          table.setPixel(at.x() + x, at.y() + y,
                         ((d & fichas.pixel(t.blank + x, 100 + y)) ^ fichas.pixel(t.blank + x, y)) | 0xff000000u);
        }
      }
      // both faces n, anchored as the layout of the line anchors them
      const int shift = t.blank == 432 || t.blank == 584 ? 4 : 0;
      // The second half begins 47 pixels further along the tile's length.
      const QPoint a = at + QPoint(shift, 0), b = a + (t.standing ? QPoint(0, 47) : QPoint(47, 0));
      // The large pip faces are 38 pixels square: column n - 1, with row 0 for lying tiles and row
      // 1 for standing ones; each is pasted 4 pixels inside its half.
      const QImage face = pips.copy((n - 1) * 38, t.standing ? 38 : 0, 38, 38);
      for (const QPoint anchor : {a, b}) {
        for (int y = 0; y < 38; ++y) {
          for (int x = 0; x < 38; ++x) table.setPixel(anchor + QPoint(4 + x, 4 + y), face.pixel(x, y));
        }
      }
      // Point (2,2) of a half lies on paper outside the pasted 38-pixel pips, which start at
      // offset 4.
      fill(table, a + QPoint(2, 2), tintA);
      fill(table, b + QPoint(2, 2), tintB);
      int nearWhite = 0, leakedA = 0, leakedB = 0;
      for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
          const QRgb c = table.pixel(at.x() + x, at.y() + y);
          // A tile's second half starts 47 rows down, or 47 columns plus the shift across,
          // matching where b was anchored.
          const bool inB = t.standing ? y >= 47 : x >= 47 + shift;
          if (isNearWhite(c) && rgb(c) != rgb(tintA)) ++nearWhite;
          if (rgb(c) == rgb(tintA) && inB) ++leakedA;
          if (rgb(c) == rgb(tintB) && !inB) ++leakedB;
        }
      }
      // No near-white paper may survive the two fills, and neither tint may cross into the other
      // half.
      EXPECT_EQ(nearWhite, 0) << "blank " << t.blank << ", face " << n;
      EXPECT_EQ(leakedA + leakedB, 0) << "blank " << t.blank << ", face " << n;
    }
  }
}

TEST(TableSheets, PipLayoutsFollowTheTileOrientation) {
  const QImage big = sheet("PunNeg.png"), small = sheet("Puntitos.png");
  ASSERT_FALSE(big.isNull());
  ASSERT_FALSE(small.isNull());
  // Grid places 0..2 across and down; row 0 lies, row 1 stands (a quarter turn).
  struct Case { int n, row; std::vector<QPoint> pips, blanks; };
  const std::vector<Case> cases = {
      {1, 0, {{1, 1}}, {{0, 0}, {2, 2}}},
      {2, 0, {{0, 0}, {2, 2}}, {{2, 0}, {0, 2}, {1, 1}}},
      {2, 1, {{2, 0}, {0, 2}}, {{0, 0}, {2, 2}}},
      {3, 0, {{0, 0}, {1, 1}, {2, 2}}, {{2, 0}, {0, 2}}},
      {3, 1, {{2, 0}, {1, 1}, {0, 2}}, {{0, 0}, {2, 2}}},
      {5, 1, {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}}, {{1, 0}, {0, 1}}},
      {6, 0, {{0, 0}, {1, 0}, {2, 0}, {0, 2}, {1, 2}, {2, 2}}, {{0, 1}, {1, 1}, {2, 1}}},
      {6, 1, {{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}}, {{1, 0}, {1, 1}, {1, 2}}},
  };
  // Sample offsets for grid places 0 to 2 inside a 38-pixel large cell and a 19-wide, 20-tall
  // small cell; for example the large 2 standing, place (2,0), is read at x 38 + 29 = 67, y 38 + 8
  // = 46.
  const int bigAt[3] = {8, 19, 29}, smallAt[3] = {4, 9, 14};
  for (const Case& c : cases) {
    for (const QPoint g : c.pips) {
      // A grey level below 80 counts as a pip.
      EXPECT_LT(qGray(big.pixel((c.n - 1) * 38 + bigAt[g.x()], c.row * 38 + bigAt[g.y()])), 80)
          << "large " << c.n << " row " << c.row;
      EXPECT_LT(qGray(small.pixel((c.n - 1) * 19 + smallAt[g.x()], c.row * 20 + smallAt[g.y()])), 80)
          << "small " << c.n << " row " << c.row;
    }
    for (const QPoint g : c.blanks) {
      EXPECT_TRUE(isWhite(big.pixel((c.n - 1) * 38 + bigAt[g.x()], c.row * 38 + bigAt[g.y()])))
          << "large " << c.n << " row " << c.row;
      EXPECT_TRUE(isWhite(small.pixel((c.n - 1) * 19 + smallAt[g.x()], c.row * 20 + smallAt[g.y()])))
          << "small " << c.n << " row " << c.row;
    }
  }
}

TEST(TableSheets, PushButtonBarStretchesByRepeatingItsColumn127) {
  const QImage img = sheet("BmpContr.png");
  ASSERT_FALSE(img.isNull());
  // Two 23-row bars at y 46 and 70; every column from 27 to 128 must equal column 127 so that
  // repeating it widens the bar without a visible change.
  for (const int top : {46, 70}) {
    for (int x = 27; x <= 128; ++x) {
      for (int y = 0; y < 23; ++y) ASSERT_EQ(img.pixel(x, top + y), img.pixel(127, top + y)) << x << "," << top + y;
    }
  }
}

}  // namespace
