/*
 * Tests the Surface pixel buffer and the font helpers against exact pixel values: colour
 * conversion between &HBBGGRR values and the Qt image, raster-op blits with clipping and
 * self-overlap, nearest-pixel stretching, four-connected flood fill, line, box and circle drawing,
 * picture and background restore, and text pen advance. Most tests snapshot a surface before an
 * operation and then compare every pixel, so a write outside the intended area fails. The font
 * tests check face-name substitution, point-to-pixel sizes and whole-pixel text widths.
 */
#include <QDir>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

#include "fonts.h"
#include "surface.h"

using namespace platform;

namespace {

// A background where every pixel differs from its neighbours, so a stray write shows.
Surface patterned(int w, int h) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.pset(x, y, rgb(x * 7 + 3, y * 11 + 5, (x * 13) ^ (y * 3)));
  return s;
}

// Pixels of a surface as &HBBGGRR values, row by row.
std::vector<Color> pixels(const Surface& s) {
  // Row-major order, so pixel (x, y) sits at index y * width + x; the expected vectors built later
  // index it the same way.
  std::vector<Color> v;
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) v.push_back(s.point(x, y));
  return v;
}

}  // namespace

TEST(SurfaceColour, ConversionIsExactBothWays) {
  Surface s(4, 1);
  // Only values[2] to values[5] are written, one per pixel of the 4 x 1 surface.
  const Color values[] = {0x000000, 0xFFFFFF, 0x0000FF, 0xFF0000, 0x123456, 0xFEDCBA};
  for (int i = 0; i < 4; ++i) {
    s.pset(i, 0, values[i + 2]);
    EXPECT_EQ(s.point(i, 0), values[i + 2]);
  }
  // In &HBBGGRR the low byte is red, so 0x0000FF reads back as Qt red and 0x123456 splits into R
  // 0x56, G 0x34, B 0x12.
  EXPECT_EQ(s.image().pixel(0, 0), qRgb(0xFF, 0, 0));  // &HFF is red
  EXPECT_EQ(s.image().pixel(1, 0), qRgb(0, 0, 0xFF));  // &HFF0000 is blue
  EXPECT_EQ(s.image().pixel(2, 0), qRgb(0x56, 0x34, 0x12));
  EXPECT_EQ(s.image().format(), QImage::Format_RGB32);
  // Any coordinate off the surface reads as -1, which later tests use to tell off-surface pixels
  // apart.
  EXPECT_EQ(s.point(-1, 0), -1);
  EXPECT_EQ(s.point(4, 0), -1);
  EXPECT_EQ(s.point(0, 1), -1);
}

TEST(SurfaceBlit, RasterOpsAreBitExact) {
  struct Case {
    RasterOp op;
    Color dst, src, expected;
  } cases[] = {
      {RasterOp::SrcCopy, 0x123456, 0xABCDEF, 0xABCDEF},
      {RasterOp::SrcAnd, 0xF0F0F0, 0x3C3C3C, 0x303030},
      {RasterOp::SrcAnd, 0x123456, 0xFFFFFF, 0x123456},
      {RasterOp::SrcInvert, 0xF0F0F0, 0x3C3C3C, 0xCCCCCC},
      {RasterOp::SrcInvert, 0x123456, 0x123456, 0x000000},
      {RasterOp::SrcPaint, 0xF0000F, 0x0F00F0, 0xFF00FF},
      {RasterOp::DstInvert, 0x123456, 0x000000, 0xEDCBA9},
  };
  for (const Case& c : cases) {
    Surface dst(3, 3, c.dst);
    Surface src(3, 3, c.src);
    // A 1 x 1 blit at (1, 1): only the centre may change, which the check of (0, 0) confirms.
    bitBlt(dst, 1, 1, 1, 1, src, 0, 0, c.op);
    EXPECT_EQ(dst.point(1, 1), c.expected) << static_cast<int>(c.op);
    EXPECT_EQ(dst.point(0, 0), c.dst);
    // The alpha byte is read straight from the scan line; an operation applied to the whole 32-bit
    // word, such as a NOT, would turn alpha 0xFF into 0x00.
    const QRgb raw = reinterpret_cast<const QRgb*>(dst.image().constScanLine(1))[1];
    EXPECT_EQ(raw >> 24, 0xFFu);  // pixel() would hide a lost alpha
  }
}

TEST(SurfaceBlit, MaskedSpriteLeavesBackgroundOutsideMask) {
  // Sprite: a diamond, opaque inside |dx| + |dy| <= 4 around (5, 5) of an 11 x 11 cell.
  Surface mask(11, 11, 0xFFFFFF), image(11, 11, 0x000000);
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 11; ++x)
      if (std::abs(x - 5) + std::abs(y - 5) <= 4) {
        mask.pset(x, y, 0x000000);
        image.pset(x, y, rgb(200 + x, 100 + y, 255));
      }
  Surface table = patterned(20, 20);
  const Surface before = table;
  // The AND pass keeps the background where the mask is white and clears it to 0 inside the
  // diamond; the XOR pass then leaves the outside unchanged, since the image is black there, and
  // writes 0 ^ colour, the sprite colour, inside.
  bitBlt(table, 6, 3, 11, 11, mask, 0, 0, RasterOp::SrcAnd);
  bitBlt(table, 6, 3, 11, 11, image, 0, 0, RasterOp::SrcInvert);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      const int cx = x - 6, cy = y - 3;
      // Mirrors the diamond test in cell coordinates; pixels outside the 11 x 11 cell count as
      // outside.
      const bool inside = cx >= 0 && cy >= 0 && cx < 11 && cy < 11 && std::abs(cx - 5) + std::abs(cy - 5) <= 4;
      EXPECT_EQ(table.point(x, y), inside ? image.point(cx, cy) : before.point(x, y)) << x << "," << y;
    }
}

TEST(SurfaceBlit, DstInvertTwiceRestores) {
  Surface s = patterned(16, 9);
  const auto before = pixels(s);
  // Source and destination are the same surface, but DstInvert never reads the source.
  bitBlt(s, 2, 1, 10, 6, s, 0, 0, RasterOp::DstInvert);
  EXPECT_NE(pixels(s), before);
  // Index 1 * 16 + 2 is pixel (2, 1) of the 16-wide surface, the blit's top-left corner.
  EXPECT_EQ(s.point(2, 1), before[1 * 16 + 2] ^ 0xFFFFFF);
  bitBlt(s, 2, 1, 10, 6, s, 0, 0, RasterOp::DstInvert);
  EXPECT_EQ(pixels(s), before);
}

// Each destination pixel inside both surfaces takes its source pixel; everything else stays.
TEST(SurfaceBlit, ClipsAndOverlapsLikeAPixelByPixelCopy) {
  struct Case {
    bool sameSurface;
    int x, y, w, h, sx, sy;
  } cases[] = {
      {false, -3, -2, 8, 7, 0, 0},    // past the top-left of the destination
      {false, 10, 7, 9, 9, 1, 1},     // past the bottom-right of the destination
      {false, 2, 2, 6, 6, -4, -1},    // source starting left of and above its surface
      {false, 1, 1, 12, 12, 5, 6},    // source running past its right and bottom edges
      {true, 3, 2, 9, 6, 0, 0},       // within one surface, moving right and down over itself
      {true, 0, 0, 9, 6, 3, 2},       // moving left and up over itself
      {true, 0, 1, 14, 7, 0, 0},      // a row down, full width
      {true, -2, 0, 10, 10, -5, 3},   // overlap and clipping together
  };
  for (const Case& c : cases) {
    Surface dst = patterned(14, 10);
    Surface other(9, 8);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 9; ++x) other.pset(x, y, rgb(x * 20, y * 30, 99));
    // When sameSurface is set the source aliases the destination, so the blit reads pixels it may
    // already have overwritten.
    const Surface& src = c.sameSurface ? dst : other;
    const Surface srcBefore = src;
    const Surface dstBefore = dst;
    // The expectation copies from snapshots, so an overlapping blit must act as if it read the
    // whole source before writing anything.
    std::vector<Color> expected = pixels(dst);
    for (int j = 0; j < c.h; ++j)
      for (int i = 0; i < c.w; ++i) {
        // Off-surface reads give -1, so a pixel is copied only when both its source and its
        // destination lie on their surfaces.
        const Color s = srcBefore.point(c.sx + i, c.sy + j);
        const int dx = c.x + i, dy = c.y + j;
        // 14 is the destination width, matching the row-major layout of pixels().
        if (s >= 0 && dstBefore.point(dx, dy) >= 0) expected[static_cast<std::size_t>(dy * 14 + dx)] = s;
      }
    bitBlt(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy, RasterOp::SrcCopy);
    EXPECT_EQ(pixels(dst), expected) << c.x << "," << c.y << " from " << c.sx << "," << c.sy;
  }
}

TEST(SurfaceBlit, StretchTakesNearestPixel) {
  Surface src(3, 1);
  src.pset(0, 0, 1), src.pset(1, 0, 2), src.pset(2, 0, 3);
  Surface dst(8, 2, 0);
  // Three source pixels stretched to six: each covers two destination columns, so x 1..6 get 1, 1,
  // 2, 2, 3, 3 while x 0, x 7 and row 1 stay 0.
  stretchBlt(dst, 1, 0, 6, 1, src, 0, 0, 3, 1);
  const Color row[] = {0, 1, 1, 2, 2, 3, 3, 0};
  for (int x = 0; x < 8; ++x) EXPECT_EQ(dst.point(x, 0), row[x]) << x;
  EXPECT_EQ(dst.point(3, 1), 0);
}

TEST(SurfaceFill, StaysInsideItsFourConnectedRegion) {
  // W = white, B = black wall, N = near-white, D = white touching the region only diagonally.
  const char* map[] = {
      "WWWWBDD",
      "WWWWBDD",
      "WWWBDDD",
      "BBBDDDD",
      "WNNWWWW",
  };
  Surface s(7, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x)
      s.pset(x, y, map[y][x] == 'B' ? 0 : map[y][x] == 'N' ? 0xFEFFFF : 0xFFFFFF);
  s.fillColor = 0x0000FF;
  // The third argument is the colour the seed must have; only pixels exactly that colour are
  // replaced.
  s.floodFill(1, 1, 0xFFFFFF);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) {
      // Only the top-left white block is filled: the D cells are white but touch it only at (2,
      // 2)-(3, 3), and the row 4 whites are reached only through D or the near-white N cells.
      const bool filled = map[y][x] == 'W' && y < 3;
      EXPECT_EQ(s.point(x, y) == 0x0000FF, filled) << x << "," << y;
    }
  EXPECT_EQ(s.point(1, 4), 0xFEFFFF);
  EXPECT_EQ(s.point(6, 0), 0xFFFFFF);  // the region at the diagonal stays white
  EXPECT_EQ(s.point(0, 4), 0xFFFFFF);
}

TEST(SurfaceFill, SeedOfAnotherColourDoesNothingAndScreenSizeWorks) {
  Surface s(1024, 768, 0xFFFFFF);
  s.fillColor = 0x00FF00;
  s.floodFill(5, 5, 0x000000);
  EXPECT_EQ(s.point(5, 5), 0xFFFFFF);
  // A comb of walls makes a long winding region.
  for (int x = 2; x < 1024; x += 2) s.line(x, x % 4 == 2 ? 0 : 1, x, x % 4 == 2 ? 767 : 768, 0);
  s.floodFill(0, 0, 0xFFFFFF);
  // (1023, 767) is reached only after winding through every gap in the comb.
  EXPECT_EQ(s.point(1023, 767), 0x00FF00);
  EXPECT_EQ(s.point(1, 400), 0x00FF00);
  EXPECT_EQ(s.point(2, 400), 0x000000);
}

// The fill takes exactly the 4-connected region of the seed's colour: on
// surfaces of random blobs and walls of three colours, against a plain
// pixel-by-pixel search of the region.
TEST(SurfaceFill, SameRegionAsAPlainSearchOnRandomSurfaces) {
  // A fixed seed keeps the 60 cases the same on every run.
  std::mt19937 azar(20240611);
  const Color colores[] = {0xFFFFFF, 0x000000, 0x336699};
  for (int caso = 0; caso < 60; ++caso) {
    const int w = 5 + static_cast<int>(azar() % 60), h = 5 + static_cast<int>(azar() % 40);
    Surface s(w, h, 0xFFFFFF);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (static_cast<int>(azar() % 100) < 35 + caso % 30) s.pset(x, y, colores[1 + azar() % 2]);
    const int sx = static_cast<int>(azar() % w), sy = static_cast<int>(azar() % h);
    // The seed may land on any of the three colours, and the fill targets whichever one it is.
    const Color objetivo = s.point(sx, sy);
    std::vector<std::vector<bool>> region(h, std::vector<bool>(w, false));
    // Reference search with an explicit stack; marking a cell when it is pushed means it is never
    // pushed twice.
    std::vector<std::pair<int, int>> pendientes{{sx, sy}};
    region[sy][sx] = true;
    while (!pendientes.empty()) {
      const auto [x, y] = pendientes.back();
      pendientes.pop_back();
      const int vecinos[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      for (const auto& v : vecinos) {
        const int nx = v[0], ny = v[1];
        if (nx < 0 || ny < 0 || nx >= w || ny >= h || region[ny][nx] || s.point(nx, ny) != objetivo) continue;
        region[ny][nx] = true;
        pendientes.emplace_back(nx, ny);
      }
    }
    const Surface antes = s;
    s.fillColor = 0x00FF00;
    s.floodFill(sx, sy, objetivo);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        ASSERT_EQ(s.point(x, y), region[y][x] ? 0x00FF00 : antes.point(x, y)) << "case " << caso << " at " << x << "," << y;
  }
}

TEST(SurfaceDraw, LinesOmitLastPointBoxesIncludeBothCorners) {
  struct Case {
    int x1, y1, x2, y2;
    std::vector<std::pair<int, int>> painted;
  } cases[] = {
      {1, 1, 4, 1, {{1, 1}, {2, 1}, {3, 1}}},
      {4, 1, 1, 1, {{4, 1}, {3, 1}, {2, 1}}},
      {2, 4, 2, 1, {{2, 4}, {2, 3}, {2, 2}}},
      {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
      {3, 3, 3, 3, {}},
  };
  for (const Case& c : cases) {
    Surface s(6, 6, 0xFFFFFF);
    // Each line is drawn from (x1, y1) up to, but not including, (x2, y2); a zero-length line
    // paints nothing, yet the pen position still moves to (x2, y2).
    s.line(c.x1, c.y1, c.x2, c.y2, 0);
    int black = 0;
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 6; ++x) black += s.point(x, y) == 0;
    EXPECT_EQ(black, static_cast<int>(c.painted.size()));
    for (auto [x, y] : c.painted) EXPECT_EQ(s.point(x, y), 0) << x << "," << y;
    EXPECT_EQ(s.currentX, c.x2);
    EXPECT_EQ(s.currentY, c.y2);
  }

  Surface s(8, 8, 0xFFFFFF);
  // Corners given in reverse order still frame (1, 2) to (5, 5).
  s.box(5, 5, 1, 2, 0x0000FF, false);  // corners in any order
  EXPECT_EQ(s.point(1, 2), 0x0000FF);
  EXPECT_EQ(s.point(5, 5), 0x0000FF);
  EXPECT_EQ(s.point(5, 2), 0x0000FF);
  EXPECT_EQ(s.point(3, 3), 0xFFFFFF);
  EXPECT_EQ(s.point(6, 5), 0xFFFFFF);
  s.fillSolid = true;
  s.fillColor = 0x00FF00;
  // With fillSolid the inside takes fillColor while the outline keeps the pen colour, as (1, 3)
  // shows.
  s.box(1, 2, 5, 5, 0, false);
  EXPECT_EQ(s.point(3, 3), 0x00FF00);
  EXPECT_EQ(s.point(1, 3), 0);
  // A final true argument fills the box in its own colour instead of fillColor.
  s.box(2, 3, 3, 4, 0xFF0000, true);
  EXPECT_EQ(s.point(2, 3), 0xFF0000);
  EXPECT_EQ(s.point(3, 4), 0xFF0000);
  EXPECT_EQ(s.point(4, 4), 0x00FF00);
}

TEST(SurfaceDraw, WidePenFramesTheWholeEdgeAndDotsSkip) {
  // A 2-px frame with corners (1, 1) and (W - 1, H - 1) covers the two outer rings exactly.
  Surface s(10, 8, 0x808080);
  s.drawWidth = 2;
  // With a 2-pixel pen, an edge at coordinate c covers c - 1 and c: x = 1 covers columns 0 and 1,
  // x = 9 covers 8 and 9, y = 7 covers 6 and 7.
  s.box(1, 1, 9, 7, 0xFFFFFF, false);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x) {
      const bool ring = x < 2 || y < 2 || x > 7 || y > 5;
      EXPECT_EQ(s.point(x, y), ring ? 0xFFFFFF : 0x808080) << x << "," << y;
    }
  Surface d(12, 1, 0xFFFFFF);
  d.dotted = true;
  // The dotted pattern is three pixels on and three off; the end at 12 is omitted, so x 0..11 are
  // drawn.
  d.line(0, 0, 12, 0, 0);
  for (int x = 0; x < 12; ++x) EXPECT_EQ(d.point(x, 0), x % 6 < 3 ? 0 : 0xFFFFFF) << x;
}

TEST(SurfaceDraw, FilledCircleHasOutlineInPenColour) {
  Surface s(20, 20, 0xFFFFFF);
  s.fillSolid = true;
  s.fillColor = rgb(192, 192, 192);
  // Radius 3: the points three pixels out along the axes are outline, while those four out and the
  // diagonal (13, 13) stay white.
  s.circle(10, 10, 3, 0);
  EXPECT_EQ(s.point(10, 10), rgb(192, 192, 192));
  for (auto [x, y] : {std::pair{13, 10}, {7, 10}, {10, 13}, {10, 7}}) EXPECT_EQ(s.point(x, y), 0) << x << "," << y;
  for (auto [x, y] : {std::pair{14, 10}, {6, 10}, {10, 14}, {10, 6}, {13, 13}}) EXPECT_EQ(s.point(x, y), 0xFFFFFF);
}

TEST(SurfacePicture, ClearRestoresPictureAndBackColourBeyondIt) {
  QImage pic(4, 3, QImage::Format_ARGB32);
  pic.fill(qRgb(10, 20, 30));
  Surface s(6, 5, 0x00FFFF);
  int calls = 0;
  s.setOnChanged([&] { ++calls; });
  // The picture is 4 x 3 on a 6 x 5 surface, so columns 4 and 5 and row 3 onward show the back
  // colour.
  s.setPicture(pic);
  EXPECT_GT(calls, 0);
  EXPECT_EQ(s.image().format(), QImage::Format_RGB32);
  EXPECT_EQ(s.point(3, 2), rgb(10, 20, 30));
  EXPECT_EQ(s.point(4, 2), 0x00FFFF);
  s.box(0, 0, 5, 4, 0xFF0000, true);
  calls = 0;
  s.pset(0, 0, 0);
  // Each pset raises exactly one change notification.
  EXPECT_EQ(calls, 1);
  // Clearing restores the picture rather than painting it over with the back colour.
  s.clear();
  EXPECT_EQ(s.point(0, 0), rgb(10, 20, 30));
  EXPECT_EQ(s.point(5, 4), 0x00FFFF);
  s.setBackColor(0x112233);
  EXPECT_EQ(s.point(5, 4), 0x112233);
  s.clearPicture();
  EXPECT_EQ(s.point(0, 0), 0x112233);
  // Growing keeps the drawing and shows the background colour in the new area.
  s.pset(1, 1, 0x445566);
  s.resize(8, 7);
  EXPECT_EQ(s.point(1, 1), 0x445566);
  EXPECT_EQ(s.point(7, 6), 0x112233);
}

TEST(SurfacePicture, LoadsFilesAsRgb32AndMissingAsNull) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage png(2, 2, QImage::Format_ARGB32);
  png.fill(qRgb(1, 2, 3));
  const QString path = dir.filePath(QStringLiteral("p.png"));
  ASSERT_TRUE(png.save(path));
  // An ARGB32 file comes back as RGB32; a file that does not exist gives a null image.
  const QImage loaded = loadPicture(path);
  EXPECT_EQ(loaded.format(), QImage::Format_RGB32);
  EXPECT_EQ(loaded.pixel(1, 1), qRgb(1, 2, 3));
  EXPECT_TRUE(loadPicture(dir.filePath(QStringLiteral("missing.png"))).isNull());
}

TEST(SurfaceText, PenAdvancesByWidthAndOpaqueFillsTheBox) {
  for (bool opaque : {false, true}) {
    Surface s(120, 30, 0x00FF00);
    s.backColor = 0xFF0000;
    s.foreColor = 0x0000FF;
    s.font.bold = true;
    s.fontTransparent = !opaque;
    // A fractional start shows that the pen advances by exactly textWidth, with no rounding.
    s.currentX = 5.5;
    s.currentY = 4;
    const double w = s.textWidth(QStringLiteral("Hola"));
    s.print(QStringLiteral("Hola"));
    EXPECT_DOUBLE_EQ(s.currentX, 5.5 + w);
    EXPECT_EQ(s.currentY, 4);
    // Above the first glyph's top lies the box's margin: backColor when opaque.
    const Color corner = s.point(6, 4);
    EXPECT_EQ(corner, opaque ? 0xFF0000 : 0x00FF00);
    int ink = 0;
    // Counts foreColor pixels over the text box; more than ten shows glyphs were drawn.
    for (int y = 4; y < 4 + static_cast<int>(s.textHeight()); ++y)
      for (int x = 6; x < 6 + static_cast<int>(w); ++x) ink += s.point(x, y) == 0x0000FF;
    EXPECT_GT(ink, 10);
    EXPECT_EQ(s.point(3, 10), 0x00FF00);  // nothing left of the pen
  }
}

TEST(Fonts, MapWindowsFacesAndSizes) {
  EXPECT_EQ(familyFor(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(familyFor(QStringLiteral("MS Sans Serif")), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(familyFor(QStringLiteral("Courier New")), QStringLiteral("Liberation Mono"));
  // These pairs match points times 4/3 rounded to nearest: 8.25 gives 11, 14 gives 18.67, which
  // rounds to 19.
  const std::pair<double, int> sizes[] = {{8.25, 11}, {9, 12}, {8, 11}, {10, 13}, {12, 16}, {14, 19}};
  for (auto [pt, px] : sizes) EXPECT_EQ(pixelsForPoints(pt), px) << pt;
  EXPECT_EQ(QFontInfo(qtFont({QStringLiteral("MS Sans Serif"), 9, false, false})).family(),
            QStringLiteral("Liberation Sans"));
  // A plain QFont with the Windows name resolves too, so the substitution holds beyond qtFont().
  EXPECT_EQ(QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family(), QStringLiteral("Liberation Sans"));
}

TEST(Fonts, FullHintingGivesWholePixelAdvances) {
  Surface s;
  s.font = {QStringLiteral("Courier New"), 9, false, false};
  // Ten M's of the monospace face give 70, seven whole pixels each; at 8.25 points the i's advance
  // seven pixels as well.
  EXPECT_DOUBLE_EQ(s.textWidth(QStringLiteral("MMMMMMMMMM")), 70.0);
  s.font.points = 8.25;
  EXPECT_DOUBLE_EQ(s.textWidth(QStringLiteral("iiiiiiiiii")), 70.0);
  s.font = {QStringLiteral("Arial"), 9, true, false};
  EXPECT_DOUBLE_EQ(s.textWidth(QStringLiteral("Continuar")), 56.0);
}
