// make_kit_art: draws the interface kit's mouse pointers and icon-button sheet and
// synthesises its sound effects, into <output-dir>/cursors, /sounds and /sheets.
//
//   make_kit_art <output-dir>        writes the resource files
//   make_kit_art --review <png>      writes one enlarged contact sheet of everything
//
// Everything is computed from fixed data and fixed seeds, so every run writes the
// same bytes.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Used for every angle in the drawing code and every oscillator phase in the sound synthesisers.
constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------
// Pointers: 32 x 32 pixel art, one character a pixel.

using Grid = std::vector<std::string>;
using Palette = std::map<char, QRgb>;

// The 'K' colour of every palette below; stampTurnArrows also paints it as the rim it draws around
// its arrows.
const QRgb kOutline = qRgb(38, 26, 22);

// Maps grid characters to colours: H, S and D are the light, mid and dark shades of the skin, L, C
// and c the cuff. stamp looks colours up with at(), so every character other than '.' that a grid
// uses must be a key here, or at() throws std::out_of_range.
Palette skinPalette() {
  return {{'K', kOutline},
          {'H', qRgb(255, 231, 206)},
          {'S', qRgb(247, 203, 160)},
          {'D', qRgb(213, 150, 104)},
          {'L', qRgb(140, 188, 255)},
          {'C', qRgb(46, 106, 222)},
          {'c', qRgb(24, 58, 152)}};
}

// Keeps the outline and the cuff of the skin palette and swaps only the three hand shades, so the
// green and red hands have the same cuff and outline as the plain one.
Palette tinted(QRgb light, QRgb mid, QRgb dark) {
  Palette p = skinPalette();
  p['H'] = light;
  p['S'] = mid;
  p['D'] = dark;
  return p;
}

// Index finger up; the tip's centre is at (13, 1).
const Grid kPointingHand = {
    "................................",
    "............KKK.................",
    "...........KHSDK................",
    "...........KHSDK................",
    "...........KHSDK................",
    "...........KHSDK................",
    "...........KHSDK................",
    "...........KHSDK................",
    "...........KHSDK................",
    "...........KHSDKKKK.............",
    "...........KHSDKHSDKKKK.........",
    "...........KHSDKHSDKHSDK........",
    "...........KHSDKHSDKHSDKKK......",
    ".......KKKKKHSDKHSDKHSDKHDK.....",
    "......KHSSSKHSDKHSDKHSDKHDK.....",
    "......KHSSSKHSDDHSDDHSDDHDK.....",
    "......KHSSSDSSSSSSSSSSSSDDK.....",
    ".......KKKKHSSSSSSSSSSSSDDK.....",
    "..........KHSSSSSSSSSSSSDDK.....",
    "..........KHSSSSSSSSSSSDDK......",
    "..........KHSSSSSSSSSSSDDK......",
    "..........KHSSSSSSSSSSDDDK......",
    ".........KKKKKKKKKKKKKKKKKK.....",
    ".........KLLLLLLLLLLLLLLLLK.....",
    ".........KLCCCCCCCCCCCCCccK.....",
    ".........KLCCCCCCCCCCCCCccK.....",
    ".........KLCCCCCCCCCCCCCccK.....",
    ".........KccccccccccccccccK.....",
    ".........KKKKKKKKKKKKKKKKKK.....",
    "................................",
    "................................",
    "................................",
};

// Fingers up and apart; the middle finger's tip is at (15, 1).
const Grid kOpenHand = {
    "................................",
    "..............KKK...............",
    ".............KHSDK..............",
    "..........KK.KHSDK.KK...........",
    ".........KHDKKHSDKKHDK..........",
    ".........KHDKKHSDKKHDK..........",
    ".........KHDKKHSDKKHDK.KK.......",
    ".........KHDKKHSDKKHDKKHDK......",
    ".........KHDKKHSDKKHDKKHDK......",
    "....KK...KHDKKHSDKKHDKKHDK......",
    "...KHDK..KHDKKHSDKKHDKKHDK......",
    "...KHSDK.KHDKKHSDKKHDKKHDK......",
    "....KHSDKKHDDKHSDDKHDDKHDK......",
    "....KHSSSDSSSSSSSSSSSSSSDK......",
    ".....KHSSSSSSSSSSSSSSSSSDK......",
    "......KHSSSSSSSSSSSSSSSSDK......",
    ".......KHSSSSSSSSSSSSSSSDK......",
    "........KHSSSSSSSSSSSSSSDK......",
    ".........KHSSSSSSSSSSSSSDK......",
    ".........KHSSSSSSSSSSSSDDK......",
    "..........KHSSSSSSSSSSSDK.......",
    ".........KKKKKKKKKKKKKKKKK......",
    ".........KLLLLLLLLLLLLLLLK......",
    ".........KLCCCCCCCCCCCCccK......",
    ".........KLCCCCCCCCCCCCccK......",
    ".........KLCCCCCCCCCCCCccK......",
    ".........KcccccccccccccccK......",
    ".........KKKKKKKKKKKKKKKKK......",
    "................................",
    "................................",
    "................................",
    "................................",
};

// A fist seen from the back, knuckles on top; the middle knuckle is at (15, 6).
const Grid kClosedHand = {
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "..............KKK...............",
    "..........KKKKHSDKKKK...........",
    ".........KHSDKHSDKHSDK..........",
    ".........KHSDKHSDKHSDKKK........",
    ".........KHSDKHSDKHSDKHDK.......",
    ".........KHSDKHSDKHSDKHDK.......",
    ".........KDDDKDDDKDDDKDDK.......",
    ".........KHSDKHSDKHSDKHDK.......",
    ".........KHSDKHSDKHSDKHDK.......",
    "........KKKKKKKKDKHSDKHDK.......",
    "........KHHSSSSKDKHSDKHDK.......",
    "........KDDDDDDKSSSSSSSDK.......",
    ".........KKKKKKHSSSSSSSDK.......",
    ".........KHSSSSSSSSSSSDK........",
    ".........KHSSSSSSSSSSSDK........",
    ".........KKKKKKKKKKKKKKKK.......",
    ".........KLLLLLLLLLLLLLLK.......",
    ".........KLCCCCCCCCCCCccK.......",
    ".........KLCCCCCCCCCCCccK.......",
    ".........KLCCCCCCCCCCCccK.......",
    ".........KccccccccccccccK.......",
    ".........KKKKKKKKKKKKKKKK.......",
    "................................",
    "................................",
    "................................",
    "................................",
};

// A 9 x 11 arrow in the four-key palettes (K, L, G, D) that makeCursors defines; stamped as is for
// the up arrow and flipped for the down arrow of the exchange pointers.
const Grid kArrowUp = {
    "....K....",
    "...KLK...",
    "..KLGGK..",
    ".KLGGGDK.",
    "KLGGGGGDK",
    "KKKLGDKKK",
    "..KLGDK..",
    "..KLGDK..",
    "..KLGDK..",
    "..KLGDK..",
    "..KKKKK..",
};

// An 8 x 13 left-pointing triangle, stamped in the brown palette at the right of the IrDirecto
// pointer.
const Grid kTriangleLeft = {
    ".......K",
    "......KK",
    ".....KLK",
    "....KLGK",
    "...KLGGK",
    "..KLGGGK",
    ".KLGGGGK",
    "..KDGGGK",
    "...KDGGK",
    "....KDGK",
    ".....KDK",
    "......KK",
    ".......K",
};

// Takes the grid by value, so the constant is not touched; reversing the row order turns the up
// arrow into a down arrow, with its light L edge now along the bottom.
Grid flippedVertically(Grid g) {
  std::reverse(g.begin(), g.end());
  return g;
}

// Copies a grid onto the image with its top-left at (dx, dy). '.' leaves the pixel untouched, so
// earlier stamps show through. Pixels that land outside the image are dropped, which is what lets
// a negative offset slide a hand up and left: (-5, -1) moves the pointing tip from (13, 1) to (8,
// 0).
void stamp(QImage& img, const Grid& g, int dx, int dy, const Palette& pal) {
  for (int y = 0; y < int(g.size()); ++y)
    for (int x = 0; x < int(g[y].size()); ++x) {
      const char c = g[y][x];
      if (c == '.') continue;
      const int px = x + dx, py = y + dy;
      if (px < 0 || py < 0 || px >= img.width() || py >= img.height()) continue;
      // qRgb colours carry alpha 255, so every stamped pixel of the ARGB32 cursor becomes fully
      // opaque, which is the test withShadow uses to decide what casts a shadow.
      img.setPixel(px, py, pal.at(c));
    }
}

// All 32 x 32 pixels start at alpha 0; withShadow treats those as the background that may take a
// shadow.
QImage emptyCursor() {
  QImage img(32, 32, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  return img;
}

// The red and green arrows chasing each other round a circle, 16 x 16 with its
// corner at (ox, oy), with their own outline so they stand apart from the hand.
void stampTurnArrows(QImage& img, int ox, int oy) {
  // The arrows fill an N x N box whose centre is c = 8; the ring has radius mid = 5 and reaches
  // half = 1.35 either side of it, so a sample counts as on the ring when its distance from the
  // centre is between 3.65 and 6.35.
  constexpr int N = 16;
  const double c = N / 2.0, mid = 5.0, half = 1.35;
  auto deg = [](double d) { return d * kPi / 180.0; };
  // on screen (y down), clockwise at math angle a runs along (sin a, cos a)
  auto onRing = [&](double a, double r) { return QPointF(c + r * std::cos(a), c - r * std::sin(a)); };
  // Builds the arrowhead at math angle a: two corners 3.2 out and 3.2 in along the radius from the
  // ring point, and the tip 4.2 along the clockwise tangent, so every head points clockwise.
  auto head = [&](double a) {
    const QPointF base = onRing(a, mid), out(std::cos(a), -std::sin(a)), along(std::sin(a), std::cos(a));
    return std::array<QPointF, 3>{base + out * 3.2, base - out * 3.2, base + along * 4.2};
  };
  // A point is inside when the three edge cross products don't have mixed signs; this holds for
  // either winding of the triangle, and a point on an edge (a zero product) counts as inside.
  auto inTri = [](QPointF p, const std::array<QPointF, 3>& t) {
    auto side = [](QPointF a, QPointF b, QPointF q) {
      return (b.x() - a.x()) * (q.y() - a.y()) - (b.y() - a.y()) * (q.x() - a.x());
    };
    const double d1 = side(t[0], t[1], p), d2 = side(t[1], t[2], p), d3 = side(t[2], t[0], p);
    return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
  };
  // The angle is measured with y flipped, so it grows anticlockwise on screen, and wrapped into
  // [0, 2π); there is no wrap-around test, so a from..to range must not cross 0 degrees, which
  // both ranges below respect.
  auto inArc = [&](QPointF p, double from, double to) {
    const double r = std::hypot(p.x() - c, p.y() - c);
    if (std::abs(r - mid) > half) return false;
    double a = std::atan2(-(p.y() - c), p.x() - c);
    if (a < 0) a += 2 * kPi;
    return a >= deg(from) && a <= deg(to);
  };
  // Each head sits at the low-angle end of its arc (15 and 195 degrees) and points clockwise, past
  // that end, so red runs from 130 round to 15 and green from 315 round to 195.
  const auto redHead = head(deg(15)), greenHead = head(deg(195));
  // 0 none, 1 red, 2 green; decided by 4 x 4 samples a pixel
  int fill[N + 2][N + 2] = {};
  // Each pixel is tested at a 4 x 4 grid of sample points at (i + 0.5) / 4. It turns red when at
  // least 7 of the 16 samples hit red and red is not outnumbered by green (a tie goes to red),
  // otherwise green when green reaches 7; below 7 it stays empty.
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      int red = 0, green = 0;
      for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
          const QPointF p(x + (i + 0.5) / 4, y + (j + 0.5) / 4);
          if (inArc(p, 15, 130) || inTri(p, redHead)) ++red;
          if (inArc(p, 195, 315) || inTri(p, greenHead)) ++green;
        }
      if (red >= 7 && red >= green) fill[y + 1][x + 1] = 1;
      else if (green >= 7) fill[y + 1][x + 1] = 2;
    }
  // Indexed [colour - 1][shade]: shade 0 is the light top edge, 1 the body, 2 the dark lower rim.
  const QRgb shades[2][3] = {{qRgb(255, 160, 150), qRgb(228, 44, 34), qRgb(150, 16, 12)},
                             {qRgb(176, 255, 150), qRgb(44, 186, 50), qRgb(16, 112, 24)}};
  // Walks the padded 18 x 18 array; px = ox + x - 1 puts padding index 0 one pixel left of and
  // above ox, so the outline can fall just outside the 16 x 16 box. Anything past the 32 x 32
  // cursor is skipped.
  for (int y = 0; y < N + 2; ++y)
    for (int x = 0; x < N + 2; ++x) {
      const int px = ox + x - 1, py = oy + y - 1;
      if (px < 0 || py < 0 || px >= 32 || py >= 32) continue;
      // Treats anything outside the padded array as empty, so the 3 x 3 neighbourhood test below
      // never reads out of bounds.
      auto at = [&](int i, int j) {
        return (i < 0 || j < 0 || i >= N + 2 || j >= N + 2) ? 0 : fill[j][i];
      };
      if (const int v = at(x, y)) {
        // lit from above: a light top edge, a dark lower rim
        const int shade = at(x, y - 1) != v ? 0 : (at(x, y + 1) != v && y > N / 2 ? 2 : 1);
        img.setPixel(px, py, shades[v - 1][shade]);
        continue;
      }
      // An empty pixel touching any coloured one among its eight neighbours becomes outline,
      // painting over the hand underneath; empty pixels away from the arrows leave the hand as it
      // was.
      bool edge = false;
      for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) edge = edge || at(x + i, y + j);
      if (edge) img.setPixel(px, py, kOutline);
    }
}

// A soft shadow one pixel down and right, as pointers cast on the desktop.
QImage withShadow(const QImage& src) {
  // Reads from src and writes into a copy, so a freshly written shadow pixel never casts a shadow
  // of its own. A pixel gets black at alpha 72 only when it is fully transparent and the pixel one
  // up and left is fully opaque; the loop is fixed at 32 x 32.
  QImage out = src;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      if (qAlpha(src.pixel(x, y)) != 0) continue;
      if (x >= 1 && y >= 1 && qAlpha(src.pixel(x - 1, y - 1)) == 255)
        out.setPixel(x, y, qRgba(0, 0, 0, 72));
    }
  return out;
}

// One pointer: name gives the file cursors/<name>.png and the line in hotspots.txt, and (hotX,
// hotY) is the hot spot in pixels of the 32 x 32 image.
struct CursorArt {
  const char* name;
  int hotX, hotY;
  QImage image;
};

// Builds the ten pointers in a fixed order, which is both the order of hotspots.txt and the order
// of the review grid.
std::vector<CursorArt> makeCursors() {
  const Palette skin = skinPalette();
  const Palette green = tinted(qRgb(200, 255, 176), qRgb(98, 212, 76), qRgb(36, 140, 40));
  const Palette red = tinted(qRgb(255, 196, 184), qRgb(238, 78, 62), qRgb(166, 28, 24));
  const Palette upArrow = {{'K', kOutline},
                           {'L', qRgb(180, 255, 160)},
                           {'G', qRgb(52, 196, 56)},
                           {'D', qRgb(20, 120, 28)}};
  const Palette downArrow = {{'K', kOutline},
                             {'L', qRgb(255, 214, 150)},
                             {'G', qRgb(250, 140, 24)},
                             {'D', qRgb(176, 84, 8)}};
  const Palette brown = {{'K', kOutline},
                         {'L', qRgb(214, 160, 96)},
                         {'G', qRgb(160, 100, 44)},
                         {'D', qRgb(104, 60, 24)}};

  // A pointer with one grid stamped on a fresh transparent image, shifted by (dx, dy).
  auto hand = [](const Grid& g, const Palette& p, int dx, int dy) {
    QImage img = emptyCursor();
    stamp(img, g, dx, dy, p);
    return img;
  };
  // The exchange pointers: the hand moved so its point is at (8, 0), with an up
  // arrow over a down arrow at its right.
  auto exchange = [&](const Grid& g, const Palette& p, int dx, int dy) {
    QImage img = hand(g, p, dx, dy);
    // The 9-pixel-wide arrows start at x = 23, so they end exactly on the last column; the up
    // arrow takes rows 1 to 11 and the flipped one rows 15 to 25.
    stamp(img, kArrowUp, 23, 1, upArrow);
    stamp(img, flippedVertically(kArrowUp), 23, 15, downArrow);
    return img;
  };

  std::vector<CursorArt> out;
  // (13, 1) is the tip of the index finger as the grid is drawn, so it is the hot spot of each
  // pointing hand that is not shifted.
  out.push_back({"ManoIndice", 13, 1, hand(kPointingHand, skin, 0, 0)});
  out.push_back({"ManoVerde", 13, 1, hand(kPointingHand, green, 0, 0)});
  out.push_back({"ManoRoja", 13, 1, hand(kPointingHand, red, 0, 0)});
  {
    QImage img = hand(kPointingHand, skin, 0, 0);
    // The turn arrows cover x and y from 16 and 15 to the edge, with their outline one pixel
    // outside, painting over the lower right of the hand.
    stampTurnArrows(img, 16, 15);
    out.push_back({"Girar", 13, 1, img});
  }
  // The fist's hot spot is its middle knuckle at (15, 6); the open hand's is the middle fingertip
  // at (15, 1).
  out.push_back({"ManoCerrada", 15, 6, hand(kClosedHand, skin, 0, 0)});
  out.push_back({"ManoAbierta", 15, 1, hand(kOpenHand, skin, 0, 0)});
  // Shifting the fist by (-7, -6) moves its knuckle from (15, 6) to (8, 0), so this pointer shares
  // the hot spot of the other exchange pointers.
  out.push_back({"ManCerCa", 8, 0, exchange(kClosedHand, skin, -7, -6)});
  // Shifting the pointing hand by (-5, -1) moves its tip from (13, 1) to (8, 0), matching the hot
  // spot given here.
  out.push_back({"ManRojCa", 8, 0, exchange(kPointingHand, red, -5, -1)});
  out.push_back({"ManVerCa", 8, 0, exchange(kPointingHand, green, -5, -1)});
  {
    QImage img = hand(kPointingHand, skin, -5, -1);
    // The triangle spans x 23 to 30 and y 8 to 20, to the right of the shifted hand.
    stamp(img, kTriangleLeft, 23, 8, brown);
    out.push_back({"IrDirecto", 8, 0, img});
  }
  // The shadow is added last, so it also falls under the arrows and triangles stamped on top of
  // the hands.
  for (CursorArt& c : out) c.image = withShadow(c.image);
  return out;
}

// ---------------------------------------------------------------------------
// The icon-button sheet: 491 x 98, 48 x 48 buttons in 49-pixel cells.

constexpr int kSheetW = 491, kSheetH = 98;
// The sheet is saved without alpha, so this grey is what shows in the one-pixel gaps between the
// 49-pixel cells and around the smaller buttons.
const QColor kSheetBack(192, 192, 192);

// A raised square button filling the whole cell: dark rim, light top-left
// bevel, shaded bottom-right bevel and a softly graded face.
void drawButton(QPainter& p, int w, int h, const QColor& faceTop, const QColor& faceBottom) {
  // The rectangles are filled from the outside in and each covers part of the one before, so the
  // order matters. For w = 48: the dark rim stays at column and row 0 and 47, the white bevel at
  // 1, the shaded bevel at 46, the pale inner bevel at 2 and 45, and the face fills 3 to 44.
  // Antialiasing is off so every layer lands on whole pixels, and save/restore hands the painter
  // back as it came.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::NoPen);
  p.fillRect(0, 0, w, h, QColor(58, 60, 70));
  p.fillRect(1, 1, w - 2, h - 2, QColor(250, 251, 255));
  p.fillRect(2, 2, w - 3, h - 3, QColor(118, 122, 136));
  p.fillRect(2, 2, w - 4, h - 4, QColor(232, 234, 242));
  // The gradient runs from the top of the face to its bottom, so faceTop and faceBottom are the
  // face's first and last rows.
  QLinearGradient g(0, 3, 0, h - 3);
  g.setColorAt(0, faceTop);
  g.setColorAt(1, faceBottom);
  p.fillRect(3, 3, w - 6, h - 6, g);
  p.restore();
}

// The face colours of every cell marked as a plain button in makeSheet.
void drawStandardButton(QPainter& p, int w, int h) {
  drawButton(p, w, h, QColor(238, 240, 246), QColor(196, 200, 212));
}

// Fill with a drop shadow and a dark outline: the house style of the glyphs.
void glyph(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& edge,
           double edgeWidth = 1.3, double shadow = 1.6) {
  // Draws the path three times over: a translucent dark copy offset down and right by shadow
  // pixels, then the fill, then a round-joined outline. An edgeWidth of 0 drops the outline and a
  // shadow of 0 drops the shadow; save/restore keeps pen, brush and hints from leaking into the
  // caller.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  if (shadow > 0) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 20, 70));
    p.drawPath(path.translated(shadow, shadow));
  }
  p.setBrush(fill);
  p.setPen(edgeWidth > 0 ? QPen(edge, edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                         : QPen(Qt::NoPen));
  p.drawPath(path);
  p.restore();
}

// The gradient lives in the painter's current coordinates, so y0 and y1 are in the same units as
// the path it fills; outside that span the end colours continue unchanged.
QLinearGradient vgrad(double y0, double y1, const QColor& a, const QColor& b) {
  QLinearGradient g(0, y0, 0, y1);
  g.setColorAt(0, a);
  g.setColorAt(1, b);
  return g;
}

// Like vgrad but along the line from a to b, for diagonal and horizontal shading.
QLinearGradient dgrad(QPointF a, QPointF b, const QColor& ca, const QColor& cb) {
  QLinearGradient g(a, b);
  g.setColorAt(0, ca);
  g.setColorAt(1, cb);
  return g;
}

// Closing the subpath makes the outline drawn by glyph join the last point back to the first.
QPainterPath polygonPath(const std::vector<QPointF>& pts) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(pts.begin(), pts.end())));
  path.closeSubpath();
  return path;
}

// A gloss highlight over the upper part of a round shape.
void gloss(QPainter& p, const QRectF& r, int alpha = 150) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  QRectF hl(r.left() + r.width() * 0.18, r.top() + r.height() * 0.06, r.width() * 0.64,
            r.height() * 0.46);
  QLinearGradient g(0, hl.top(), 0, hl.bottom());
  g.setColorAt(0, QColor(255, 255, 255, alpha));
  g.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(hl);
  p.restore();
}

// The text is laid out at the origin and then moved so the centre of its drawn outline, not of the
// font's line box, lands on centre.
QPainterPath textPath(const QString& s, const QFont& f, const QPointF& centre) {
  QPainterPath t;
  t.addText(0, 0, f, s);
  const QRectF b = t.boundingRect();
  return t.translated(centre - b.center());
}

// A pixel size, rather than a point size, keeps the glyph's size independent of the screen's
// resolution.
QFont boldFont(int px) {
  QFont f("Liberation Sans");
  f.setPixelSize(px);
  f.setBold(true);
  return f;
}

// A domino tile standing, in its own frame: ivory face, rounded corners, a
// dividing line with a brass pin and dark pips.
void drawTile(QPainter& p, const QRectF& r, int top, int bottom, const QColor& topTint,
              const QColor& bottomTint, const QColor& pipColour) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  QPainterPath body;
  body.addRoundedRect(r, r.width() * 0.16, r.width() * 0.16);
  glyph(p, body, vgrad(r.top(), r.bottom(), QColor(255, 255, 252), QColor(226, 222, 206)),
        QColor(40, 36, 32), 1.2, 1.4);
  // The tile is split at half its height: top's pips go in the upper half, bottom's in the lower.
  const double half = r.height() / 2;
  // A default-constructed colour, as the callers pass with {}, is invalid and means no tint. The
  // tint is clipped to a rounded rectangle inset 1.2 from the body, so it stays inside the outline
  // that glyph drew.
  auto tintHalf = [&](const QRectF& hr, const QColor& c) {
    if (!c.isValid()) return;
    QPainterPath clip;
    clip.addRoundedRect(r.adjusted(1.2, 1.2, -1.2, -1.2), r.width() * 0.12, r.width() * 0.12);
    QPainterPath part;
    part.addRect(hr);
    p.setPen(Qt::NoPen);
    p.setBrush(vgrad(hr.top(), hr.bottom(), c.lighter(115), c));
    p.drawPath(clip.intersected(part));
  };
  tintHalf(QRectF(r.left(), r.top(), r.width(), half), topTint);
  tintHalf(QRectF(r.left(), r.top() + half, r.width(), half), bottomTint);
  p.setPen(QPen(QColor(60, 54, 48), 1.0));
  // The dividing line covers the middle 64% of the width, leaving a margin at each side.
  p.drawLine(QPointF(r.left() + r.width() * 0.18, r.top() + half),
             QPointF(r.right() - r.width() * 0.18, r.top() + half));
  p.setPen(QPen(QColor(120, 80, 20), 0.6));
  p.setBrush(QColor(222, 176, 60));
  p.drawEllipse(QPointF(r.center().x(), r.top() + half), 1.3, 1.3);
  // Lays out n from 0 to 6: an odd n puts one pip in the centre, 2 and up add the top-right and
  // bottom-left corners, 4 and up the other two corners, and 6 the middle left and right. Spacing
  // and size follow the shorter side of the half: for a 15 x 15 half, d = 4.05 and the radius is
  // 1.85.
  auto pips = [&](int n, const QRectF& hr) {
    const double s = std::min(hr.width(), hr.height());
    const double d = s * 0.27, rad = s * 0.10 + 0.35;
    const QPointF c = hr.center();
    std::vector<QPointF> at;
    const QPointF tl(-d, -d), tr(d, -d), bl(-d, d), br(d, d), ml(-d, 0), mr(d, 0);
    if (n % 2) at.push_back({0, 0});
    if (n >= 2) at.insert(at.end(), {tr, bl});
    if (n >= 4) at.insert(at.end(), {tl, br});
    if (n == 6) at.insert(at.end(), {ml, mr});
    for (const QPointF& o : at) {
      // The light centre of the gradient sits up and left of the pip's centre, so each pip reads
      // as domed.
      QRadialGradient g(c + o + QPointF(-rad * 0.4, -rad * 0.4), rad * 1.6);
      g.setColorAt(0, pipColour.lighter(200));
      g.setColorAt(0.5, pipColour);
      g.setColorAt(1, pipColour.darker(160));
      p.setPen(Qt::NoPen);
      p.setBrush(g);
      p.drawEllipse(c + o, rad, rad);
    }
  };
  pips(top, QRectF(r.left(), r.top(), r.width(), half));
  pips(bottom, QRectF(r.left(), r.top() + half, r.width(), half));
  p.restore();
}

// Ten points 36 degrees apart, starting straight up, alternate between the outer and inner radius
// to make a five-pointed star.
void drawStar(QPainter& p, QPointF c, double outer, double inner, const QColor& fill) {
  std::vector<QPointF> pts;
  for (int i = 0; i < 10; ++i) {
    const double a = -kPi / 2 + i * kPi / 5;
    const double r = (i % 2) ? inner : outer;
    pts.push_back(c + QPointF(std::cos(a) * r, std::sin(a) * r));
  }
  QRadialGradient g(c + QPointF(-outer * 0.3, -outer * 0.3), outer * 1.4);
  g.setColorAt(0, fill.lighter(150));
  g.setColorAt(1, fill);
  glyph(p, polygonPath(pts), g, QColor(130, 80, 0), 1.0, 1.2);
}

// Both tiles turn about (22, 26): the second rotate adds to the first, so the tiles lean -18 and
// +12 degrees. The star is drawn after restore, in the cell's own upright coordinates.
void iconNewMatch(QPainter& p) {
  p.save();
  p.translate(22, 26);
  p.rotate(-18);
  drawTile(p, QRectF(-13, -16, 15, 30), 5, 2, {}, {}, QColor(30, 30, 36));
  p.rotate(30);
  drawTile(p, QRectF(-2, -14, 15, 30), 6, 3, {}, {}, QColor(30, 30, 36));
  p.restore();
  drawStar(p, QPointF(36.5, 11.5), 8.5, 3.6, QColor(255, 196, 0));
}

QPainterPath gearPath(QPointF c, double outer, double inner, int teeth, double hole) {
  std::vector<QPointF> pts;
  for (int i = 0; i < teeth; ++i) {
    const double a0 = 2 * kPi * i / teeth;
    const double step = 2 * kPi / teeth;
    const double parts[4] = {0.0, 0.18, 0.5, 0.68};
    const double radii[4] = {inner, outer, outer, inner};
    for (int k = 0; k < 4; ++k) {
      const double a = a0 + step * parts[k];
      pts.push_back(c + QPointF(std::cos(a) * radii[k], std::sin(a) * radii[k]));
    }
  }
  QPainterPath path = polygonPath(pts);
  QPainterPath h;
  h.addEllipse(c, hole, hole);
  return path.subtracted(h);
}

// Drawn back to front: bust, head, hair without a shadow, and the gear last so it lies over the
// lower right of the bust.
void iconPersonalise(QPainter& p) {
  // a player's bust
  QPainterPath body;
  body.moveTo(7, 41);
  body.cubicTo(7, 29, 13, 25.5, 21, 25.5);
  body.cubicTo(29, 25.5, 35, 29, 35, 41);
  body.closeSubpath();
  glyph(p, body, vgrad(25, 41, QColor(90, 150, 255), QColor(24, 64, 170)), QColor(16, 30, 80));
  QPainterPath head;
  head.addEllipse(QPointF(21, 16.5), 7.5, 8.2);
  QRadialGradient skin(QPointF(18.5, 13.5), 10);
  skin.setColorAt(0, QColor(255, 226, 196));
  skin.setColorAt(1, QColor(222, 160, 112));
  glyph(p, head, skin, QColor(90, 50, 30));
  QPainterPath hair;
  hair.moveTo(13.6, 15.5);
  hair.cubicTo(13, 7, 28, 5.5, 28.6, 14.5);
  hair.cubicTo(25, 11, 19, 10.5, 13.6, 15.5);
  glyph(p, hair, QColor(96, 58, 30), QColor(60, 34, 16), 0.8, 0);
  // and the gear of the settings
  QRadialGradient metal(QPointF(33, 29), 13);
  metal.setColorAt(0, QColor(255, 210, 120));
  metal.setColorAt(1, QColor(226, 120, 16));
  glyph(p, gearPath(QPointF(35, 33), 10.5, 7.8, 9, 3.2), metal, QColor(110, 52, 0));
}

// Drawn back to front: the red cover, which reaches past the pages, then the two pages, then the
// small tile on the right page and the ribbon hanging off the bottom edge.
void iconRules(QPainter& p) {
  // an open book seen from the reader
  QPainterPath cover;
  cover.moveTo(4, 14);
  cover.lineTo(24, 17);
  cover.lineTo(44, 14);
  cover.lineTo(44, 40);
  cover.lineTo(24, 43);
  cover.lineTo(4, 40);
  cover.closeSubpath();
  glyph(p, cover, vgrad(14, 43, QColor(200, 40, 40), QColor(120, 10, 16)), QColor(70, 0, 0));
  // s is -1 for the left page and +1 for the right, so one set of coordinates mirrors each page
  // about x = 24, the spine.
  auto page = [&](bool left) {
    QPainterPath pg;
    const double s = left ? -1 : 1;
    pg.moveTo(24, 16);
    pg.cubicTo(24 + s * 6, 10.5, 24 + s * 14, 10.5, 24 + s * 19, 12.5);
    pg.lineTo(24 + s * 19, 37.5);
    pg.cubicTo(24 + s * 14, 35.5, 24 + s * 6, 35.5, 24, 40.5);
    pg.closeSubpath();
    glyph(p, pg, dgrad({24, 20}, {24 + s * 19, 20}, QColor(222, 214, 192), QColor(255, 253, 244)),
          QColor(110, 96, 80), 0.9, 0);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(120, 120, 140), 1.0));
    for (int i = 0; i < 5; ++i) {
      const double y = 17.5 + i * 4.0;
      // Each page gets five lines of text; the fifth stops at 11 from the spine instead of 16,
      // ending a paragraph.
      const double x0 = 24 + s * 4, x1 = 24 + s * (i == 4 ? 11 : 16);
      QPainterPath line;
      line.moveTo(x0, y + 1.6 - (i * 0.05));
      line.cubicTo(x0 + s * 3, y - 0.6, x1 - s * 3, y - 0.8, x1, y - 0.3);
      p.setBrush(Qt::NoBrush);
      p.drawPath(line);
    }
    p.restore();
  };
  page(true);
  page(false);
  // a small domino on the right page as the game's emblem
  p.save();
  // Rotating by 90 degrees lays the 7 x 13 tile on its side on the right page.
  p.translate(34.5, 28.5);
  p.rotate(90);
  drawTile(p, QRectF(-3.5, -6.5, 7, 13), 1, 2, {}, {}, QColor(30, 30, 36));
  p.restore();
  // ribbon
  QPainterPath rib = polygonPath({{28, 37}, {32, 37.5}, {32, 46}, {30, 44}, {28, 46}});
  glyph(p, rib, QColor(255, 200, 0), QColor(140, 90, 0), 0.8, 0.8);
}

void iconHint(QPainter& p) {
  // Left in place on purpose: every part of the bulb drawn after it sits one pixel lower.
  // makeSheet gives each cell its own painter, so the shift ends with this cell.
  p.translate(0, 1);
  const QPointF c(24, 19);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  // glow and rays
  QRadialGradient glow(c, 20);
  glow.setColorAt(0, QColor(255, 250, 180, 200));
  glow.setColorAt(1, QColor(255, 240, 120, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(c, 20, 20);
  p.setPen(QPen(QColor(255, 176, 0), 2.2, Qt::SolidLine, Qt::RoundCap));
  // Seven rays 30 degrees apart from angle π to 2π; with y pointing down these fan over the top
  // half of the bulb, from left through top to right, running from radius 14 to 17.
  for (int i = 0; i < 7; ++i) {
    const double a = kPi + i * kPi / 6.0;
    p.drawLine(c + QPointF(std::cos(a) * 14, std::sin(a) * 14),
               c + QPointF(std::cos(a) * 17, std::sin(a) * 17));
  }
  p.restore();
  QPainterPath bulb;
  bulb.addEllipse(c, 11, 11);
  QPainterPath neck = polygonPath({{18, 26}, {30, 26}, {28.5, 33}, {19.5, 33}});
  // Uniting the glass with the neck gives one outline round both, so glyph draws no seam where
  // they meet.
  bulb = bulb.united(neck);
  QRadialGradient glass(c + QPointF(-3, -4), 15);
  glass.setColorAt(0, QColor(255, 255, 236));
  glass.setColorAt(0.45, QColor(255, 236, 90));
  glass.setColorAt(1, QColor(240, 170, 0));
  glyph(p, bulb, glass, QColor(150, 90, 0));
  // filament
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(210, 100, 0), 1.2));
  p.setBrush(Qt::NoBrush);
  QPainterPath fil;
  fil.moveTo(21, 31);
  fil.lineTo(21, 22);
  fil.cubicTo(21.5, 19, 23, 19, 24, 21);
  fil.cubicTo(25, 19, 26.5, 19, 27, 22);
  fil.lineTo(27, 31);
  p.drawPath(fil);
  p.restore();
  // The gloss comes after the filament so the highlight lies over it too.
  gloss(p, QRectF(13, 8, 22, 22), 170);
  // screw base
  QPainterPath base;
  base.addRoundedRect(QRectF(19, 33, 10, 8), 1.5, 1.5);
  glyph(p, base, dgrad({19, 0}, {29, 0}, QColor(230, 232, 240), QColor(110, 114, 130)),
        QColor(50, 52, 62));
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(80, 82, 96), 1.0));
  p.drawLine(QPointF(19.5, 35.7), QPointF(28.5, 35.7));
  p.drawLine(QPointF(19.5, 38.3), QPointF(28.5, 38.3));
  p.restore();
  QPainterPath tip;
  tip.addEllipse(QPointF(24, 42), 2.6, 1.8);
  glyph(p, tip, QColor(60, 62, 72), QColor(30, 30, 36), 0.6, 0);
}

// The grid lines of the plot paper fall at y 12, 18, 24, 30 and 36. Every bar stands on y = 39,
// and the axes are drawn last so they cover the bars' bases.
void iconStatistics(QPainter& p) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  // plot paper
  p.fillRect(8, 8, 32, 32, QColor(255, 255, 255, 120));
  p.setPen(QColor(150, 170, 210, 140));
  for (int i = 12; i < 40; i += 6) {
    p.drawLine(8, i, 39, i);
  }
  p.restore();
  // x is a bar's left edge and h its height upwards from y = 39; each bar is 6 wide.
  const struct {
    double x, h;
    QColor c;
  } bars[] = {{11, 11, QColor(230, 50, 40)},
              {18.5, 19, QColor(250, 190, 0)},
              {26, 15, QColor(40, 180, 60)},
              {33.5, 27, QColor(40, 110, 230)}};
  for (const auto& b : bars) {
    QPainterPath bar;
    bar.addRect(QRectF(b.x, 39 - b.h, 6, b.h));
    glyph(p, bar, dgrad({b.x, 0}, {b.x + 6, 0}, b.c.lighter(145), b.c.darker(115)),
          b.c.darker(220), 1.0, 1.4);
  }
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(40, 44, 60), 2.0, Qt::SolidLine, Qt::SquareCap));
  p.drawLine(QPointF(8, 7), QPointF(8, 40));
  p.drawLine(QPointF(8, 40), QPointF(41, 40));
  p.restore();
}

// The scoreboard writes its totals on this face, so it stays a plain light slate.
void iconScoreFace(QPainter& p) {
  // The 1-pixel frame runs from 3 to 44; its bottom and right sides are then overdrawn in white,
  // so the face looks set into the button, dark at top left and light at bottom right. writeReview
  // writes sample totals on this face at the same cell position.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QColor(128, 122, 104));
  p.setBrush(Qt::NoBrush);
  p.drawRect(3, 3, 41, 41);
  p.fillRect(4, 4, 40, 40, QColor(255, 253, 238));
  p.setPen(QColor(255, 255, 255));
  p.drawLine(4, 44, 44, 44);
  p.drawLine(44, 4, 44, 44);
  p.restore();
}

// Back of the folder, the paper, its lines and the front are stacked in that order so the paper
// shows between back and front; the clock is drawn last over the lower right corner.
void iconHistory(QPainter& p) {
  // a folder of archived matches
  QPainterPath back = polygonPath({{5, 12}, {16, 12}, {19, 15}, {38, 15}, {38, 38}, {5, 38}});
  glyph(p, back, vgrad(12, 38, QColor(226, 176, 92), QColor(176, 122, 44)), QColor(96, 60, 16));
  QPainterPath paper;
  paper.addRect(QRectF(9, 10, 24, 20));
  glyph(p, paper, QColor(255, 255, 250), QColor(120, 120, 130), 0.8, 0);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QColor(150, 160, 190));
  for (int y = 14; y <= 26; y += 3) p.drawLine(12, y, 29, y);
  p.restore();
  QPainterPath front = polygonPath({{5, 20}, {38, 20}, {38, 38}, {5, 38}});
  glyph(p, front, vgrad(20, 38, QColor(250, 206, 118), QColor(214, 150, 56)), QColor(96, 60, 16),
        1.2, 0);
  // and the clock of its dates
  const QPointF c(33, 33);
  QPainterPath rim;
  rim.addEllipse(c, 10.5, 10.5);
  glyph(p, rim, vgrad(22, 44, QColor(90, 150, 255), QColor(20, 60, 170)), QColor(10, 26, 80));
  QPainterPath face;
  face.addEllipse(c, 8, 8);
  QRadialGradient fg(c + QPointF(-2, -2), 10);
  fg.setColorAt(0, Qt::white);
  fg.setColorAt(1, QColor(220, 226, 240));
  glyph(p, face, fg, QColor(40, 50, 90), 0.7, 0);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(60, 60, 70), 1.0));
  // Ticks only at i = 0, 3, 6 and 9, the quarter hours.
  for (int i = 0; i < 12; i += 3) {
    const double a = i * kPi / 6;
    p.drawLine(c + QPointF(std::cos(a) * 6.2, std::sin(a) * 6.2),
               c + QPointF(std::cos(a) * 7.4, std::sin(a) * 7.4));
  }
  p.setPen(QPen(QColor(20, 20, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
  // The minute hand points straight up; the hour hand points right and slightly down.
  p.drawLine(c, c + QPointF(0, -5.5));
  p.drawLine(c, c + QPointF(4, 1.5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(220, 30, 30));
  p.drawEllipse(c, 1.2, 1.2);
  p.restore();
}

// The pages sit right of the cover and reach past it, so their edge shows; the dark band at x 11
// to 12 marks the spine, and the question mark is centred on the cover.
void iconProgramHelp(QPainter& p) {
  // a closed manual with a question mark on its cover
  QPainterPath pages = polygonPath({{12, 8}, {39, 8}, {39, 42}, {12, 42}});
  glyph(p, pages, QColor(246, 244, 236), QColor(80, 80, 90), 1.0, 1.6);
  QPainterPath cover;
  cover.addRoundedRect(QRectF(9, 6, 27, 35), 2, 2);
  glyph(p, cover, dgrad({9, 6}, {36, 41}, QColor(70, 130, 240), QColor(16, 50, 150)),
        QColor(8, 24, 80), 1.2, 0);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(11, 6, 2, 35, QColor(10, 30, 100, 160));
  p.restore();
  QPainterPath q = textPath("?", boldFont(27), QPointF(24, 23.5));
  glyph(p, q, vgrad(10, 36, QColor(255, 240, 140), QColor(255, 190, 0)), QColor(110, 60, 0), 1.0,
        1.4);
}

void iconLeaveProgram(QPainter& p) {
  const QPointF c(24, 24);
  QPainterPath disc;
  disc.addEllipse(c, 17, 17);
  QRadialGradient g(c + QPointF(-5, -6), 24);
  g.setColorAt(0, QColor(255, 120, 100));
  g.setColorAt(0.55, QColor(220, 30, 24));
  g.setColorAt(1, QColor(130, 8, 8));
  glyph(p, disc, g, QColor(80, 0, 0), 1.4, 1.8);
  gloss(p, QRectF(7, 7, 34, 34), 130);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setBrush(Qt::NoBrush);
  // Pass 0 is a wider, translucent dark copy offset by (0.6, 0.8) as a shadow; pass 1 is the white
  // symbol on top.
  for (int pass = 0; pass < 2; ++pass) {
    p.setPen(QPen(pass ? QColor(255, 255, 255) : QColor(90, 0, 0, 140), pass ? 3.2 : 5.2,
                  Qt::SolidLine, Qt::RoundCap));
    const QPointF o = pass ? QPointF(0, 0) : QPointF(0.6, 0.8);
    // Arc angles are in sixteenths of a degree: starting at 60 degrees and sweeping -300
    // (clockwise) leaves a 60-degree gap centred on the top, where the vertical bar goes.
    p.drawArc(QRectF(15, 16, 18, 18).translated(o), 60 * 16, -300 * 16);
    p.drawLine(QPointF(24, 11.5) + o, QPointF(24, 24) + o);
  }
  p.restore();
}

void iconChat(QPainter& p) {
  // two speech bubbles talking across the network
  QPainterPath a;
  a.addRoundedRect(QRectF(5, 5, 25, 16), 7, 7);
  // Uniting each bubble with its tail triangle gives one outline round both.
  a = a.united(polygonPath({{10, 19}, {16, 19}, {9, 26}}));
  glyph(p, a, vgrad(5, 26, QColor(120, 180, 255), QColor(30, 90, 220)), QColor(10, 30, 100));
  QPainterPath b;
  b.addRoundedRect(QRectF(18, 12, 25, 16), 7, 7);
  b = b.united(polygonPath({{32, 26}, {38, 26}, {39, 33}}));
  glyph(p, b, vgrad(12, 33, QColor(255, 240, 140), QColor(250, 180, 10)), QColor(120, 70, 0));
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(110, 60, 0));
  for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(25 + i * 5.5, 20), 1.6, 1.6);
  p.restore();
}

void iconAccept(QPainter& p) {
  QPainterPath tick = polygonPath(
      {{7, 25}, {13, 19}, {20, 26}, {36, 8}, {42, 14}, {20, 39}});
  glyph(p, tick, dgrad({7, 8}, {40, 40}, QColor(130, 240, 110), QColor(16, 140, 30)),
        QColor(0, 70, 10), 1.5, 2.0);
  // A thinner copy of the tick, drawn in translucent white over its upper left part as a
  // highlight.
  QPainterPath hl = polygonPath({{10, 24.5}, {13, 21.5}, {20, 28.5}, {36.5, 10.5}, {38, 12}, {20, 32}});
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 90));
  p.drawPath(hl);
  p.restore();
}

// Two rounded bars, one across and one upright, each 2 * arm long and thick wide with corners of
// 30% of the thickness, are both turned 45 degrees about c and united, so a single outline traces
// the X.
QPainterPath crossPath(QPointF c, double arm, double thick) {
  QPainterPath bar1, bar2;
  QTransform t;
  t.translate(c.x(), c.y());
  t.rotate(45);
  QPainterPath r1;
  r1.addRoundedRect(QRectF(-arm, -thick / 2, 2 * arm, thick), thick * 0.3, thick * 0.3);
  QPainterPath r2;
  r2.addRoundedRect(QRectF(-thick / 2, -arm, thick, 2 * arm), thick * 0.3, thick * 0.3);
  return t.map(r1).united(t.map(r2));
}

void iconCancel(QPainter& p) {
  glyph(p, crossPath(QPointF(24, 24), 19, 8.5),
        dgrad({8, 8}, {40, 40}, QColor(255, 120, 100), QColor(180, 10, 10)), QColor(90, 0, 0),
        1.5, 2.0);
}

// The sheet goes first so the printer body, from y 18, hides its lower part; the slot, the lamp
// and the printed page coming out of the front follow on top.
void iconPrint(QPainter& p) {
  QPainterPath sheet;
  sheet.addRect(QRectF(14, 5, 20, 18));
  glyph(p, sheet, QColor(255, 255, 255), QColor(90, 90, 100), 1.0, 0);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QColor(120, 140, 190));
  for (int y = 9; y <= 17; y += 3) p.drawLine(17, y, 30, y);
  p.restore();
  QPainterPath body;
  body.addRoundedRect(QRectF(5, 18, 38, 17), 3, 3);
  glyph(p, body, vgrad(18, 35, QColor(196, 200, 214), QColor(96, 100, 118)), QColor(36, 38, 48));
  QPainterPath slot;
  slot.addRect(QRectF(12, 21, 24, 3));
  glyph(p, slot, QColor(40, 40, 50), QColor(20, 20, 24), 0, 0);
  QPainterPath led;
  led.addEllipse(QPointF(37.5, 28.5), 2, 2);
  glyph(p, led, QColor(60, 230, 60), QColor(0, 80, 0), 0.6, 0);
  QPainterPath out = polygonPath({{11, 32}, {37, 32}, {40, 43}, {8, 43}});
  glyph(p, out, vgrad(32, 43, QColor(255, 255, 255), QColor(226, 230, 240)), QColor(80, 80, 96),
        1.0, 1.2);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(40, 90, 200), 1.0));
  p.drawLine(QPointF(14, 36), QPointF(34, 36));
  p.drawLine(QPointF(13.5, 39), QPointF(30, 39));
  p.restore();
}

// Shared by iconKeep and iconDelete, which draw their mark in the free space at the top right.
void openFolder(QPainter& p) {
  QPainterPath back = polygonPath({{5, 15}, {15, 15}, {18, 18}, {36, 18}, {36, 41}, {5, 41}});
  glyph(p, back, vgrad(15, 41, QColor(232, 170, 70), QColor(170, 104, 24)), QColor(96, 54, 8));
  QPainterPath paper = polygonPath({{9, 20}, {31, 20}, {31, 36}, {9, 36}});
  glyph(p, paper, QColor(255, 255, 250), QColor(140, 140, 150), 0.8, 0);
  QPainterPath front = polygonPath({{9, 26}, {44, 26}, {37, 41}, {5, 41}});
  glyph(p, front, vgrad(26, 41, QColor(255, 214, 120), QColor(222, 146, 40)), QColor(96, 54, 8),
        1.2, 0);
}

void iconKeep(QPainter& p) {
  openFolder(p);
  QPainterPath arrow =
      polygonPath({{28, 3}, {38, 3}, {38, 15}, {44, 15}, {33, 28}, {22, 15}, {28, 15}});
  glyph(p, arrow, dgrad({22, 3}, {44, 28}, QColor(255, 250, 150), QColor(255, 196, 0)),
        QColor(120, 70, 0), 1.3, 1.6);
}

void iconDelete(QPainter& p) {
  openFolder(p);
  // The same cross as the cancel button, scaled down to the spot where iconKeep puts its arrow.
  glyph(p, crossPath(QPointF(33, 14), 11, 5.5),
        dgrad({22, 3}, {44, 25}, QColor(255, 120, 100), QColor(190, 10, 10)), QColor(90, 0, 0),
        1.2, 1.6);
}

void iconTotals(QPainter& p) {
  // a ruled tally sheet with the sum sign
  QPainterPath sheet;
  sheet.addRect(QRectF(7, 5, 30, 37));
  glyph(p, sheet, QColor(255, 255, 252), QColor(90, 90, 100), 1.0, 1.6);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QColor(150, 176, 220));
  // Ruled lines every 4 pixels from y 10 to 38, and a red margin at x 13.
  for (int y = 10; y <= 38; y += 4) p.drawLine(8, y, 36, y);
  p.setPen(QColor(230, 120, 120));
  p.drawLine(13, 6, 13, 41);
  p.restore();
  // The whole sum sign is one polygon, so glyph draws it with a single outline and shadow.
  QPainterPath sigma = polygonPath({{19, 12}, {42, 12}, {42, 19}, {38.5, 16}, {27, 16},
                                    {34, 26}, {26, 36.5}, {38.5, 36.5}, {42, 33},
                                    {42, 41}, {19, 41}, {19, 39}, {28.5, 26}, {19, 14}});
  glyph(p, sigma, dgrad({19, 12}, {42, 41}, QColor(90, 150, 255), QColor(16, 50, 170)),
        QColor(6, 20, 80), 1.1, 1.6);
}

void iconHelp(QPainter& p) {
  const QPointF c(24, 24);
  QPainterPath disc;
  disc.addEllipse(c, 18, 18);
  QRadialGradient g(c + QPointF(-6, -7), 26);
  g.setColorAt(0, QColor(120, 180, 255));
  g.setColorAt(0.55, QColor(30, 90, 220));
  g.setColorAt(1, QColor(10, 36, 130));
  glyph(p, disc, g, QColor(4, 20, 80), 1.4, 1.8);
  QPainterPath q = textPath("?", boldFont(30), QPointF(24, 24.5));
  glyph(p, q, QColor(255, 255, 255), QColor(10, 30, 110), 0.8, 1.4);
  // The gloss is drawn after the question mark so the highlight also runs over it.
  gloss(p, QRectF(6, 6, 36, 36), 110);
}

void iconExit(QPainter& p) {
  // the door frame and the dark doorway
  QPainterPath frame;
  frame.addRect(QRectF(16, 5, 24, 38));
  glyph(p, frame, vgrad(5, 43, QColor(150, 96, 50), QColor(100, 60, 26)), QColor(50, 26, 6));
  QPainterPath way;
  way.addRect(QRectF(19, 8, 18, 35));
  glyph(p, way, vgrad(8, 43, QColor(40, 40, 60), QColor(12, 12, 20)), QColor(20, 10, 0), 0.6, 0);
  // a sliver of light through it
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 240, 170, 110));
  // A translucent wedge of light on the floor of the doorway, from the hinge side at x 37.
  p.drawPath(polygonPath({{37, 8}, {37, 43}, {30, 43}}));
  p.restore();
  // the door leaf swung open towards us
  QPainterPath leaf = polygonPath({{37, 8}, {45, 4}, {45, 46}, {37, 43}});
  glyph(p, leaf, dgrad({37, 0}, {45, 0}, QColor(214, 150, 80), QColor(160, 100, 44)),
        QColor(60, 30, 6), 1.0, 0);
  QPainterPath knob;
  knob.addEllipse(QPointF(43, 26), 1.2, 1.6);
  glyph(p, knob, QColor(255, 214, 80), QColor(110, 70, 0), 0.5, 0);
  // the arrow going out through the doorway
  QPainterPath arrow =
      polygonPath({{3, 20}, {19, 20}, {19, 13}, {33, 25}, {19, 37}, {19, 30}, {3, 30}});
  glyph(p, arrow, dgrad({3, 13}, {33, 37}, QColor(140, 250, 120), QColor(20, 150, 30)),
        QColor(0, 70, 10), 1.3, 1.8);
}

// The tile-colouring switch: a line tile, plain when off, its halves in the
// seats' colours when on, with a lamp that says which.
void iconColouring(QPainter& p, bool on) {
  p.save();
  // Turning 90 degrees about (20, 18) lays the 16 x 31 tile flat across the 40 x 40 cell, above
  // the lamp.
  p.translate(20, 18);
  p.rotate(90);
  if (on)
    drawTile(p, QRectF(-8, -15.5, 16, 31), 3, 5, QColor(120, 200, 255), QColor(255, 150, 150),
             QColor(20, 20, 28));
  else
    drawTile(p, QRectF(-8, -15.5, 16, 31), 3, 5, {}, {}, QColor(20, 20, 28));
  p.restore();
  QPainterPath lamp;
  lamp.addEllipse(QPointF(20, 32), 3.3, 3.3);
  // On, the lamp gets a green face and a soft green halo drawn first behind it; off, it is a plain
  // grey disc without a halo.
  if (on) {
    QRadialGradient g(QPointF(19, 31), 5);
    g.setColorAt(0, QColor(220, 255, 200));
    g.setColorAt(0.6, QColor(60, 230, 50));
    g.setColorAt(1, QColor(0, 140, 0));
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QRadialGradient halo(QPointF(20, 32), 7);
    halo.setColorAt(0, QColor(120, 255, 100, 140));
    halo.setColorAt(1, QColor(120, 255, 100, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(20, 32), 7, 7);
    p.restore();
    glyph(p, lamp, g, QColor(0, 60, 0), 0.8, 0);
  } else {
    QRadialGradient g(QPointF(19, 31), 5);
    g.setColorAt(0, QColor(150, 150, 150));
    g.setColorAt(1, QColor(70, 70, 76));
    glyph(p, lamp, g, QColor(30, 30, 34), 0.8, 0);
  }
}

QImage makeSheet() {
  // The sheet itself has no alpha; the background grey fills every pixel no cell covers.
  QImage sheet(kSheetW, kSheetH, QImage::Format_RGB32);
  sheet.fill(kSheetBack);
  QPainter sp(&sheet);
  struct Draw {
    // x, y, w and h place the button on the sheet; plainButton picks the standard face, and the
    // others are picked by x below.
    int x, y, w, h;
    std::function<void(QPainter&)> fn;
    bool plainButton;
  };
  // The buttons sit in 49-pixel steps; chat is 48 x 36, lowered 6 pixels to centre it in its row,
  // and the two colouring switches are 40 x 40, set in 5 pixels from their cells at 392 and 441.
  const std::vector<Draw> draws = {
      {0, 0, 48, 48, iconNewMatch, true},
      {49, 0, 48, 48, iconPersonalise, true},
      {98, 0, 48, 48, iconRules, true},
      {147, 0, 48, 48, iconHint, true},
      {196, 0, 48, 48, iconStatistics, true},
      {245, 0, 48, 48, iconScoreFace, true},
      {294, 0, 48, 48, iconHistory, true},
      {343, 0, 48, 48, iconProgramHelp, true},
      {392, 0, 48, 48, iconLeaveProgram, true},
      {441, 6, 48, 36, iconChat, true},
      {0, 49, 48, 48, iconAccept, true},
      {49, 49, 48, 48, iconCancel, true},
      {98, 49, 48, 48, iconPrint, true},
      {147, 49, 48, 48, iconKeep, true},
      {196, 49, 48, 48, iconDelete, true},
      {245, 49, 48, 48, iconTotals, true},
      {294, 49, 48, 48, iconHelp, true},
      {343, 49, 48, 48, iconExit, true},
      {397, 54, 40, 40, [](QPainter& p) { iconColouring(p, false); }, false},
      {446, 54, 40, 40, [](QPainter& p) { iconColouring(p, true); }, false},
  };
  for (const Draw& d : draws) {
    // Each button is painted on its own transparent cell with its own painter, so shadows,
    // transforms and clipping stay inside the cell before it is composited onto the sheet.
    QImage cell(d.w, d.h, QImage::Format_ARGB32_Premultiplied);
    cell.fill(Qt::transparent);
    QPainter p(&cell);
    // The one non-plain button at x == 446 is the switch turned on and gets a green face; moving
    // that entry means changing this test too.
    if (d.plainButton)
      drawStandardButton(p, d.w, d.h);
    else if (d.x == 446)
      drawButton(p, d.w, d.h, QColor(226, 244, 226), QColor(176, 214, 180));
    else
      drawButton(p, d.w, d.h, QColor(226, 228, 234), QColor(170, 174, 186));
    d.fn(p);
    p.end();
    sp.drawImage(d.x, d.y, cell);
  }
  sp.end();
  // Converting to RGB888 makes the saved PNG 24-bit, with no alpha channel.
  return sheet.convertToFormat(QImage::Format_RGB888);
}

// ---------------------------------------------------------------------------
// Sounds: mono PCM, synthesised.

// splitmix64: a small generator whose output is the same everywhere.
struct Rng {
  // Each sound builds its own Rng from a fixed seed, so its noise doesn't depend on which sounds
  // were made before it, and the review pass regenerates the same samples as the written files.
  uint64_t s;
  explicit Rng(uint64_t seed) : s(seed) {}
  // Adds a fixed odd increment to the state and mixes the result with shifts and multiplies; all
  // arithmetic wraps modulo 2^64.
  uint64_t next() {
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // The top 53 bits divided by 2^53 give every multiple of 2^-53 from 0 up to just under 1, each
  // exactly representable as a double.
  double uni() { return double(next() >> 11) / double(1ull << 53); }  // [0, 1)
  double sym() { return uni() * 2.0 - 1.0; }                           // [-1, 1)
};

// RBJ biquad, direct form I.
struct Biquad {
  // Coefficients are stored already divided by a0, so the difference equation uses an implied a0
  // of 1; the defaults pass input straight through.
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  // The last two inputs and the last two outputs; a filter starts from silence.
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  // A band-pass with 0 dB gain at its centre. w is the centre as a fraction of the sample rate in
  // radians: 1300 Hz at 22050 Hz gives w of about 0.370. f must stay below half the rate, and a
  // larger q narrows the band.
  static Biquad bandpass(double rate, double f, double q) {
    const double w = 2 * kPi * f / rate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    Biquad b;
    b.b0 = alpha / a0;
    b.b1 = 0;
    b.b2 = -alpha / a0;
    b.a1 = -2 * std::cos(w) / a0;
    b.a2 = (1 - alpha) / a0;
    return b;
  }
  // Low-pass of the same family: it passes DC and has a zero at half the sample rate.
  static Biquad lowpass(double rate, double f, double q) {
    const double w = 2 * kPi * f / rate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    const double c = std::cos(w);
    Biquad b;
    b.b0 = (1 - c) / 2 / a0;
    b.b1 = (1 - c) / a0;
    b.b2 = (1 - c) / 2 / a0;
    b.a1 = -2 * c / a0;
    b.a2 = (1 - alpha) / a0;
    return b;
  }
  // High-pass of the same family: it blocks DC and passes half the sample rate.
  static Biquad highpass(double rate, double f, double q) {
    const double w = 2 * kPi * f / rate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    const double c = std::cos(w);
    Biquad b;
    b.b0 = (1 + c) / 2 / a0;
    b.b1 = -(1 + c) / a0;
    b.b2 = (1 + c) / 2 / a0;
    b.a1 = -2 * c / a0;
    b.a2 = (1 - alpha) / a0;
    return b;
  }
  // Moves the centre of a band-pass without losing its state.
  void retuneBandpass(double rate, double f, double q) {
    const Biquad n = bandpass(rate, f, q);
    b0 = n.b0;
    b1 = n.b1;
    b2 = n.b2;
    a1 = n.a1;
    a2 = n.a2;
  }
  // y[n] = b0 x[n] + b1 x[n-1] + b2 x[n-2] - a1 y[n-1] - a2 y[n-2], then the history moves on one
  // sample.
  double operator()(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

using Signal = std::vector<double>;

struct Mode {
  // freq in Hz; decay is the time constant in seconds over which the mode falls by a factor of e;
  // amp scales it before normalising.
  double freq, decay, amp;
};

// A struck hard body: a noise transient and a few ringing modes, added at `at`.
void addStrike(Signal& s, double rate, double at, const std::vector<Mode>& modes,
               double clickAmp, double clickDecay, double clickHighpass, Rng& rng) {
  // The strike starts at the sample nearest to at seconds. The Rng gives one starting phase per
  // mode in order, then one noise value per sample, so adding or removing a mode changes every
  // later random value of that sound.
  const int start = int(std::lround(at * rate));
  Biquad hp = Biquad::highpass(rate, clickHighpass, 0.7);
  std::vector<double> phase;
  double longest = clickDecay;
  for (size_t k = 0; k < modes.size(); ++k) {
    phase.push_back(rng.uni() * 2 * kPi);
    longest = std::max(longest, modes[k].decay);
  }
  // past twelve time constants a strike is below the quantisation of the samples
  const int end = std::min(int(s.size()), start + int(12 * longest * rate) + 1);
  for (int i = start; i < end; ++i) {
    const double t = (i - start) / rate;
    double v = 0;
    for (size_t k = 0; k < modes.size(); ++k) {
      const Mode& m = modes[k];
      // Modes at or above half the sample rate are skipped, since they cannot be represented at
      // that rate.
      if (m.freq >= rate / 2) continue;
      v += m.amp * std::sin(2 * kPi * m.freq * t + phase[k]) * std::exp(-t / m.decay);
    }
    // A 0.4 ms ramp takes the edge off the ringing modes' onset (about 9 samples at 22050 Hz); the
    // noise click is added after it and has no ramp.
    const double attack = std::min(1.0, t / 0.0004);
    v *= attack;
    v += clickAmp * hp(rng.sym()) * std::exp(-t / clickDecay);
    s[i] += v;
  }
}

// Scales the whole sound so its largest absolute sample equals peak, so each sound's loudness is
// set here and the amps inside only set the balance within it. An all-zero signal is left as it
// is.
void normalise(Signal& s, double peak) {
  double m = 0;
  for (double v : s) m = std::max(m, std::abs(v));
  if (m > 0)
    for (double& v : s) v *= peak / m;
}

// Short fades at both ends so that no sound starts or stops with a click.
void fadeEnds(Signal& s, double rate, double inSec, double outSec) {
  const int n = int(s.size());
  const int fi = std::max(1, int(inSec * rate)), fo = std::max(1, int(outSec * rate));
  for (int i = 0; i < std::min(fi, n); ++i) s[i] *= double(i) / fi;
  for (int i = 0; i < std::min(fo, n); ++i) s[n - 1 - i] *= double(i) / fo;
}

// Rounds to the nearest sample: 0.098 s at 22050 Hz is 2160.9, so 2161 samples.
int sampleCount(double seconds, int rate) { return int(std::lround(seconds * rate)); }

Signal soundTileLands(int rate, int n) {
  Signal s(n, 0.0);
  Rng rng(101);
  // The tile strikes the table at t = 0.
  addStrike(s, rate, 0.0,
            {{2350, 0.016, 0.55}, {3720, 0.011, 0.42}, {5150, 0.007, 0.26}, {1180, 0.022, 0.30},
             {7400, 0.004, 0.15}},
            0.9, 0.0022, 1800, rng);
  // the soft thump of the table under it
  for (int i = 0; i < n; ++i) {
    const double t = i / double(rate);
    // With the phase written as (170 - 60 t / 0.098) t the thump's pitch falls as it dies away,
    // with a 10 ms time constant.
    s[i] += 0.35 * std::sin(2 * kPi * (170 - 60 * t / 0.098) * t) * std::exp(-t / 0.010);
  }
  // a tiny rebound
  addStrike(s, rate, 0.019, {{2480, 0.008, 0.12}, {3900, 0.006, 0.08}}, 0.12, 0.0015, 2000, rng);
  normalise(s, 0.92);
  fadeEnds(s, rate, 0.0002, 0.012);
  return s;
}

Signal soundTileSlides(int rate, int n) {
  Signal s(n, 0.0);
  Rng rng(202);
  // The band-pass is retuned every sample below, sweeping its centre from 1100 Hz to 2000 Hz
  // across the sound.
  Biquad bp = Biquad::bandpass(rate, 1300, 0.9);
  // A 60 Hz low-pass on white noise gives a slowly wandering value, used as the roughness of the
  // surface.
  Biquad grain = Biquad::lowpass(rate, 60, 0.7);
  const double len = n / double(rate);
  for (int i = 0; i < n; ++i) {
    const double t = i / double(rate);
    // Rises over the first 25 ms, holds until 0.088 s and falls to zero at 0.118 s; the buffer
    // runs on past that for the strike below.
    const double env = std::min(1.0, t / 0.025) * std::clamp((0.118 - t) / 0.03, 0.0, 1.0);
    const double rough = 0.65 + 3.0 * grain(rng.sym());
    bp.retuneBandpass(rate, 1100 + 900 * t / len, 0.9);
    // The roughness is scaled by 3, offset to 0.65 and held between 0.2 and 1.4, so the slide
    // never falls fully silent or jumps too loud.
    s[i] = 0.55 * bp(rng.sym()) * env * std::clamp(rough, 0.2, 1.4);
  }
  // The clack of the tile coming to rest, just before the slide's envelope reaches zero.
  addStrike(s, rate, 0.112, {{1900, 0.012, 0.30}, {3100, 0.008, 0.22}, {900, 0.015, 0.15}}, 0.25,
            0.002, 1500, rng);
  normalise(s, 0.78);
  fadeEnds(s, rate, 0.003, 0.01);
  return s;
}

Signal soundTileTravels(int rate, int n) {
  Signal s(n, 0.0);
  Rng rng(303);
  // Two identical band-passes in series, retuned together, narrow the band more steeply than one
  // would.
  Biquad bp = Biquad::bandpass(rate, 500, 1.6);
  Biquad bp2 = Biquad::bandpass(rate, 500, 1.6);
  for (int i = 0; i < n; ++i) {
    const double x = i / double(n);
    // The centre rises with the square of the progress, from 450 Hz at the start to 2750 Hz at the
    // end, so most of the rise comes late.
    const double f = 450 + 2300 * x * x;
    bp.retuneBandpass(rate, f, 1.4);
    bp2.retuneBandpass(rate, f, 1.4);
    // sin²(π x^0.75) is zero at both ends and peaks where x^0.75 = 0.5, about 40% of the way
    // through.
    const double env = std::pow(std::sin(kPi * std::pow(x, 0.75)), 2.0);
    s[i] = bp2(bp(rng.sym())) * env;
  }
  normalise(s, 0.62);
  fadeEnds(s, rate, 0.002, 0.02);
  return s;
}

Signal soundTick(int rate, int n) {
  Signal s(n, 0.0);
  Rng rng(404);
  // The only 16-bit sound in the table, at 24000 Hz.
  addStrike(s, rate, 0.0, {{2150, 0.020, 0.6}, {3420, 0.012, 0.35}, {5600, 0.005, 0.15},
                           {980, 0.010, 0.2}},
            0.5, 0.0012, 2500, rng);
  normalise(s, 0.72);
  fadeEnds(s, rate, 0.0002, 0.02);
  return s;
}

Signal soundPickUp(int rate, int n) {
  Signal s(n, 0.0);
  Rng rng(505);
  // Made at 11025 Hz, where half the rate is 5512.5 Hz, so every mode here stays below it.
  addStrike(s, rate, 0.0, {{920, 0.030, 0.55}, {1530, 0.020, 0.45}, {2640, 0.010, 0.25},
                           {3900, 0.006, 0.12}},
            0.45, 0.002, 700, rng);
  normalise(s, 0.82);
  fadeEnds(s, rate, 0.0003, 0.015);
  return s;
}

Signal soundPress(int rate, int n) {
  Signal s(n, 0.0);
  Rng rng(606);
  addStrike(s, rate, 0.0, {{1700, 0.006, 0.5}, {2900, 0.004, 0.3}, {330, 0.010, 0.45}}, 0.5,
            0.0015, 2000, rng);
  normalise(s, 0.7);
  fadeEnds(s, rate, 0.0002, 0.006);
  return s;
}

Signal soundRelease(int rate, int n) {
  Signal s(n, 0.0);
  Rng rng(707);
  addStrike(s, rate, 0.0, {{2650, 0.005, 0.5}, {4100, 0.003, 0.3}, {520, 0.008, 0.25}}, 0.35,
            0.0012, 2600, rng);
  normalise(s, 0.55);
  fadeEnds(s, rate, 0.0002, 0.008);
  return s;
}

Signal soundIconClick(int rate, int n) {
  Signal s(n, 0.0);
  Rng rng(909);
  addStrike(s, rate, 0.0, {{3000, 0.003, 0.55}, {1450, 0.0045, 0.45}, {620, 0.005, 0.25}}, 0.5,
            0.0009, 2200, rng);
  normalise(s, 0.7);
  fadeEnds(s, rate, 0.0002, 0.004);
  return s;
}

// Two knocks of the knuckles on the table: the player passes.
Signal soundPass(int rate, int n) {
  Signal s(n, 0.0);
  Rng rng(1111);
  // The filter and the Rng are shared by both knocks, so the second knock's noise filter carries
  // on from the state the first one left.
  Biquad lp = Biquad::lowpass(rate, 1200, 0.7);
  // Each knock runs to the end of the buffer and adds onto whatever is already there.
  auto knock = [&](double at, double amp) {
    const int start = int(at * rate);
    for (int i = start; i < n; ++i) {
      const double t = (i - start) / double(rate);
      // The body's pitch glides from 175 Hz down to 105 Hz with a 12 ms time constant.
      const double f = 105 + 70 * std::exp(-t / 0.012);
      double v = 0.9 * std::sin(2 * kPi * f * t) * std::exp(-t / 0.022);
      v += 0.35 * std::sin(2 * kPi * 430 * t) * std::exp(-t / 0.010);
      v += 0.25 * std::sin(2 * kPi * 780 * t) * std::exp(-t / 0.006);
      v += 0.6 * lp(rng.sym()) * std::exp(-t / 0.004);
      // A 0.8 ms ramp softens the onset of each knock.
      s[i] += amp * v * std::min(1.0, t / 0.0008);
    }
  };
  // The second knock comes 78 ms after the first, at 82% of its strength.
  knock(0.004, 1.0);
  knock(0.082, 0.82);
  normalise(s, 0.88);
  fadeEnds(s, rate, 0.0005, 0.02);
  return s;
}

// A bell-like note with slightly inharmonic partials.
void addBell(Signal& s, double rate, double at, double f, double amp, double decay) {
  // Each partial has a frequency ratio, a level and a decay given as a fraction of the bell's
  // decay; the 0.5 partial below the fundamental lasts longest, at 1.2 times.
  const int start = int(std::lround(at * rate));
  const struct {
    double ratio, amp, decay;
  } partials[] = {{1.0, 1.0, 1.0}, {2.0, 0.35, 0.55}, {2.76, 0.18, 0.35}, {4.07, 0.08, 0.2},
                  {0.5, 0.12, 1.2}};
  for (int i = start; i < int(s.size()); ++i) {
    const double t = (i - start) / rate;
    double v = 0;
    for (const auto& p : partials) {
      // Partials at or above half the sample rate are skipped.
      if (f * p.ratio >= rate / 2) continue;
      v += p.amp * std::sin(2 * kPi * f * p.ratio * t) * std::exp(-t / (decay * p.decay));
    }
    // A 2 ms ramp on the onset; the bell then rings to the end of the buffer.
    s[i] += amp * v * std::min(1.0, t / 0.002);
  }
}

Signal soundChime(int rate, int n) {
  Signal s(n, 0.0);
  addBell(s, rate, 0.0, 1046.5, 0.8, 0.16);   // C6
  // The second note enters 110 ms after the first.
  addBell(s, rate, 0.11, 1568.0, 0.9, 0.20);  // G6
  normalise(s, 0.8);
  fadeEnds(s, rate, 0.0005, 0.08);
  return s;
}

// Equal temperament with MIDI 69 at 440 Hz: 67 gives about 392 Hz and 79 about 784 Hz.
double noteFreq(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A brass-like voice: harmonics that brighten with the attack, and a gentle
// vibrato on long notes.
void addBrass(Signal& s, double rate, double at, double dur, int midi, double amp,
              double release = 0.06) {
  const double f = noteFreq(midi);
  const int start = int(std::lround(at * rate));
  // The note is cut at at + dur + release, or at the end of the buffer if that comes first.
  const int end = std::min(int(s.size()), int(std::lround((at + dur + release) * rate)));
  double phase = 0;
  for (int i = start; i < end; ++i) {
    const double t = (i - start) / rate;
    double env;
    // A 25 ms linear attack, then an overshoot that settles from 1.0 to 0.78 with an 80 ms time
    // constant, then after dur a fall with a time constant of release / 3; the default 0.06 s
    // release ends the note at about 5% of its held level.
    if (t < 0.025)
      env = t / 0.025;
    else if (t < dur)
      env = 0.78 + 0.22 * std::exp(-(t - 0.025) / 0.08);
    else
      env = 0.78 * std::exp(-(t - dur) / (release / 3));
    // The damping of the upper harmonics grows from 0.22 towards 0.47 with a 50 ms time constant,
    // so they are strongest at the onset and lose ground to the fundamental as the note goes on.
    const double bright = 0.22 + 0.25 * (1 - std::exp(-t / 0.05));
    // From 0.18 s on, a 5.3 Hz vibrato of plus or minus 0.4% in pitch, faded in over 0.2 s.
    const double vib = t > 0.18 ? 0.004 * std::sin(2 * kPi * 5.3 * t) * std::min(1.0, (t - 0.18) / 0.2)
                                : 0.0;
    // The phase is accumulated sample by sample rather than computed from t, so the vibrato
    // changes pitch without jumps in the waveform.
    phase += 2 * kPi * f * (1 + vib) / rate;
    double v = 0;
    for (int k = 1; k <= 14; ++k) {
      // Harmonics stop 500 Hz short of half the sample rate; at 22050 Hz the limit is 10525 Hz, so
      // for G4 (392 Hz) all 14 harmonics fit.
      if (f * k >= rate / 2 - 500) break;
      v += std::pow(k, -1.1) * std::exp(-(k - 1) * bright) * std::sin(k * phase);
    }
    s[i] += amp * env * v;
  }
}

Signal soundMatchWon(int rate, int n) {
  Signal s(n, 0.0);
  Rng rng(1414);
  // G4 C5 E5 G5 . E5 G5 ---, then the C major chord held to the end.
  const struct {
    // Start and held length of each note in seconds; midi is the note number for noteFreq.
    double at, dur;
    int midi;
  } tune[] = {{0.00, 0.11, 67}, {0.13, 0.11, 72}, {0.26, 0.11, 76}, {0.39, 0.30, 79},
              {0.72, 0.12, 76}, {0.87, 0.62, 79}};
  for (const auto& nt : tune) {
    addBrass(s, rate, nt.at, nt.dur, nt.midi, 0.5);
    // The last tune note ends, with its release, at 1.55 s, just before the chord starts at 1.56
    // s.
    addBrass(s, rate, nt.at, nt.dur, nt.midi - 12, 0.22);  // doubled an octave below
  }
  // the final chord swells and fades out to the very end
  const double chordAt = 1.56, chordEnd = n / double(rate);
  // The chord is built in its own buffer so the fade below scales only the chord, not the timpani,
  // cymbal or bells added later.
  Signal chord(n, 0.0);
  // C4, E4, G4, C5 and E5, held until the end of the sound; the release that would follow is cut
  // off by the buffer's end.
  for (int midi : {60, 64, 67, 72, 76}) addBrass(chord, rate, chordAt, chordEnd - chordAt, midi, 0.3);
  for (int i = 0; i < n; ++i) {
    const double t = i / double(rate);
    if (t < chordAt) continue;
    const double u = t - chordAt;
    // The chord holds at full level for 0.9 s, then fades with a 0.75 s time constant.
    const double fade = u < 0.9 ? 1.0 : std::exp(-(u - 0.9) / 0.75);
    s[i] += chord[i] * fade;
  }
  // timpani under the chord
  for (int i = int(chordAt * rate); i < n; ++i) {
    const double t = i / double(rate) - chordAt;
    // The drum's pitch drops from 85 Hz to 65 Hz with a 50 ms time constant and a 4 ms attack.
    const double f = 65 + 20 * std::exp(-t / 0.05);
    s[i] += 0.55 * std::sin(2 * kPi * f * t) * std::exp(-t / 0.35) * std::min(1.0, t / 0.004);
  }
  // cymbal shimmer
  Biquad hp = Biquad::highpass(rate, 5000, 0.7);
  for (int i = int(chordAt * rate); i < n; ++i) {
    const double t = i / double(rate) - chordAt;
    // High-passed noise above 5 kHz dying with a 0.5 s time constant.
    s[i] += 0.16 * hp(rng.sym()) * std::exp(-t / 0.5);
  }
  // and a sparkle of bells up the chord
  const int sparkle[] = {84, 88, 91, 96};
  // C6, E6, G6 and C7, one every 80 ms, starting 100 ms after the chord.
  for (int k = 0; k < 4; ++k) addBell(s, rate, chordAt + 0.10 + 0.08 * k, noteFreq(sparkle[k]), 0.14, 0.25);
  normalise(s, 0.9);
  fadeEnds(s, rate, 0.001, 0.05);
  return s;
}

// Tiles swirled face down on the table: a rustle with clacks all through it.
Signal soundShuffle(int rate, int n) {
  Signal s(n, 0.0);
  Rng rng(1515);
  const double len = n / double(rate);
  // Rises over 0.12 s and falls to zero over the last 0.4 s; it shapes both the rustle and how
  // loud each clack is.
  auto overall = [&](double t) {
    return std::min(1.0, t / 0.12) * std::clamp((len - t) / 0.4, 0.0, 1.0);
  };
  Biquad bp = Biquad::bandpass(rate, 1600, 0.6);
  for (int i = 0; i < n; ++i) {
    const double t = i / double(rate);
    // The product of two slow sines, at 2.6 and 0.9 Hz, keeps the rustle's level moving between
    // 0.2 and 1.0.
    const double swirl = 0.6 + 0.4 * std::sin(2 * kPi * 2.6 * t) * std::sin(2 * kPi * 0.9 * t + 1);
    s[i] += 0.22 * bp(rng.sym()) * swirl * overall(t);
  }
  double t = 0.02;
  // Clacks stop 80 ms before the end so the last ones have room to ring.
  while (t < len - 0.08) {
    const double amp = (0.25 + 0.6 * rng.uni()) * overall(t);
    const double f = 1700 + 2600 * rng.uni();
    // The random draws inside this braced list are sequenced left to right, so the clacks come out
    // the same whatever the compiler.
    addStrike(s, rate, t,
              {{f, 0.006 + 0.008 * rng.uni(), 0.5 * amp},
               {f * (1.45 + 0.2 * rng.uni()), 0.005, 0.3 * amp},
               {f * 0.55, 0.01, 0.2 * amp}},
              0.5 * amp, 0.0015, 1500, rng);
    // -ln(1 - u), with u in [0, 1), is an exponential draw; dividing by 26 gives gaps averaging
    // 1/26 s, so clacks arrive at random like a Poisson process.
    t += -std::log(1.0 - rng.uni()) / 26.0;  // about 26 clacks a second
  }
  normalise(s, 0.86);
  fadeEnds(s, rate, 0.002, 0.05);
  return s;
}

struct SoundDef {
  // The file number; writeAll writes it with two zero-padded digits.
  int id;
  // Shown only on the review sheet; the file name comes from id.
  const char* name;
  double seconds;
  int rate;
  // 8 or 16; wavFile encodes the two differently.
  int bits;
  // Called with the sample rate and the sample count that sampleCount derives from seconds and
  // rate.
  Signal (*make)(int, int);
};

// Built once, on the first call; writeAll and writeReview both walk the table in this order.
const std::vector<SoundDef>& soundDefs() {
  static const std::vector<SoundDef> defs = {
      {1, "SonidoFichaColocada", 0.098, 22050, 8, soundTileLands},
      {2, "SonidoMoverFicha", 0.153, 22050, 8, soundTileSlides},
      {3, "SonidoFinMovimiento", 0.255, 22050, 8, soundTileTravels},
      {4, "SonidoTic", 0.145, 24000, 16, soundTick},
      {5, "SonidoRepartoManual", 0.116, 11025, 8, soundPickUp},
      {6, "SonidoPulsar", 0.039, 22050, 8, soundPress},
      {7, "SonidoSoltar", 0.048, 22050, 8, soundRelease},
      {9, "SonidoBoton", 0.021, 22050, 8, soundIconClick},
      {11, "SonidoPasa", 0.168, 11025, 8, soundPass},
      {12, "SonidoJugada", 0.460, 22050, 8, soundChime},
      {14, "SonidoPartidaGanada", 3.743, 22050, 8, soundMatchWon},
      {15, "SonidoNuevaMano", 2.921, 22050, 8, soundShuffle},
  };
  return defs;
}

// Little-endian: the lowest byte first, as RIFF requires.
void putU32(QByteArray& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}
void putU16(QByteArray& b, uint16_t v) {
  b.append(char(v & 0xFF));
  b.append(char(v >> 8));
}

// A canonical RIFF/WAVE file: "fmt " (PCM) then "data"; 8-bit samples are
// unsigned, 16-bit signed little-endian. An odd data chunk gets its pad byte.
QByteArray wavFile(const Signal& s, int rate, int bits) {
  // Samples are clamped to [-1, 1] first. 8-bit maps v to round(127 v) + 128, so 0 becomes 128, 1
  // becomes 255 and -1 becomes 1; 16-bit maps v to round(32767 v) as a signed value.
  QByteArray data;
  for (double v : s) {
    v = std::clamp(v, -1.0, 1.0);
    if (bits == 8)
      data.append(char(std::clamp<long>(std::lround(v * 127.0) + 128, 0, 255)));
    else
      putU16(data, uint16_t(int16_t(std::clamp<long>(std::lround(v * 32767.0), -32768, 32767))));
  }
  const uint32_t dataSize = uint32_t(data.size());
  const bool pad = dataSize % 2;
  const int blockAlign = bits / 8;
  QByteArray b;
  b.append("RIFF");
  // The RIFF size counts everything after its own field: "WAVE" (4), the fmt chunk (8 + 16) and
  // the data chunk with its pad byte. For 2161 8-bit samples: 4 + 24 + 8 + 2162 = 2198.
  putU32(b, 4 + (8 + 16) + (8 + dataSize + (pad ? 1 : 0)));
  b.append("WAVE");
  b.append("fmt ");
  putU32(b, 16);
  // Format 1, integer PCM, followed by one channel.
  putU16(b, 1);
  putU16(b, 1);
  putU32(b, uint32_t(rate));
  // Bytes per second; with one channel a block is one sample, so it is rate times bytes per
  // sample.
  putU32(b, uint32_t(rate * blockAlign));
  putU16(b, uint16_t(blockAlign));
  putU16(b, uint16_t(bits));
  b.append("data");
  // The data chunk's size leaves out the pad byte that follows it.
  putU32(b, dataSize);
  b.append(data);
  if (pad) b.append(char(0));
  return b;
}

// ---------------------------------------------------------------------------
// Output and review.

bool writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  // Truncate, so writing over a longer file leaves no old bytes at its end.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  // Counts as success only when every byte was written.
  return f.write(bytes) == bytes.size();
}

bool writeAll(const QString& outDir) {
  QDir root(outDir);
  // A folder that cannot be created stops everything at once; the files below instead go on after
  // a failure and report it through ok.
  for (const char* sub : {"cursors", "sounds", "sheets"})
    if (!root.mkpath(sub)) return false;
  bool ok = true;
  QByteArray hot;
  for (const CursorArt& c : makeCursors()) {
    ok &= c.image.save(root.filePath(QString("cursors/%1.png").arg(c.name)), "PNG");
    // hotspots.txt gets one line per pointer: its name, then x and y separated by spaces.
    hot += QByteArray(c.name) + ' ' + QByteArray::number(c.hotX) + ' ' +
           QByteArray::number(c.hotY) + '\n';
  }
  ok &= writeBytes(root.filePath("cursors/hotspots.txt"), hot);
  for (const SoundDef& d : soundDefs()) {
    const int n = sampleCount(d.seconds, d.rate);
    // The file name is the id in two zero-padded digits: id 1 becomes sounds/01.wav.
    ok &= writeBytes(root.filePath(QString("sounds/%1.wav").arg(d.id, 2, 10, QChar('0'))),
                     wavFile(d.make(d.rate, n), d.rate, d.bits));
  }
  ok &= makeSheet().save(root.filePath("sheets/BmpBoton.png"), "PNG");
  return ok;
}

// Alternating light and dark squares of cell pixels, to show which parts of a pointer are
// transparent.
QImage checker(int w, int h, int cell) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.setPixel(x, y, ((x / cell + y / cell) % 2) ? qRgb(210, 210, 214) : qRgb(242, 242, 246));
  return img;
}

bool writeReview(const QString& png) {
  const int zoomC = 6, zoomS = 3;
  const auto cursors = makeCursors();
  const QImage sheet = makeSheet();
  // The wider of five pointer columns (5 x 208 + 16 = 1056) and the sheet at three times plus
  // margins (1473 + 32 = 1505), so 1505.
  const int width = std::max(5 * (32 * zoomC + 16) + 16, kSheetW * zoomS + 32);
  // Ten pointers in two rows of five; each row is the 192-pixel tile plus 40 for its caption.
  const int cursorRows = 2, cursorBlock = 32 * zoomC + 40;
  const int sheetTop = 16 + cursorRows * cursorBlock + 10;
  // Below the enlarged sheet (98 x 3) come a gap, the sheet at actual size (98) and another gap:
  // 490 + 294 + 60 + 98 + 30 = 972.
  const int wavesTop = sheetTop + kSheetH * zoomS + 60 + kSheetH + 30;
  // Four waveforms per row with 16-pixel gaps: (1505 - 80) / 4 = 356 in integer division.
  const int waveH = 70, waveW = (width - 16 * 5) / 4;
  // Three rows of waveforms, room for the twelve sounds in soundDefs.
  const int height = wavesTop + 3 * (waveH + 30) + 20;
  QImage out(width, height, QImage::Format_RGB32);
  out.fill(QColor(70, 74, 84));
  QPainter p(&out);
  QFont f("Liberation Sans");
  f.setPixelSize(13);
  p.setFont(f);
  for (size_t i = 0; i < cursors.size(); ++i) {
    const int x = 16 + int(i % 5) * (32 * zoomC + 16), y = 16 + int(i / 5) * cursorBlock;
    // Checker squares of 12 pixels, two enlarged cursor pixels each.
    QImage bg = checker(32 * zoomC, 32 * zoomC, zoomC * 2);
    {
      QPainter bp(&bg);
      bp.drawImage(QRect(0, 0, 32 * zoomC, 32 * zoomC), cursors[i].image);
      bp.setPen(QColor(255, 0, 255));
      // A magenta cross on the centre of the enlarged hot-spot pixel: for (13, 1) at 6 times that
      // is (81, 9).
      const int hx = cursors[i].hotX * zoomC + zoomC / 2, hy = cursors[i].hotY * zoomC + zoomC / 2;
      bp.drawLine(hx - 8, hy, hx + 8, hy);
      bp.drawLine(hx, hy - 8, hx, hy + 8);
      // The same pointer at actual size in the tile's bottom-right corner.
      bp.drawImage(32 * zoomC - 40, 32 * zoomC - 40, cursors[i].image);  // at 100 %
    }
    p.drawImage(x, y, bg);
    p.setPen(Qt::white);
    p.drawText(x, y + 32 * zoomC + 16,
               QString("%1  (%2, %3)").arg(cursors[i].name).arg(cursors[i].hotX).arg(cursors[i].hotY));
  }
  p.drawImage(QRect(16, sheetTop, kSheetW * zoomS, kSheetH * zoomS), sheet);
  p.drawImage(16, sheetTop + kSheetH * zoomS + 20, sheet);
  p.setPen(Qt::white);
  p.drawText(16 + kSheetW + 20, sheetTop + kSheetH * zoomS + 40, "BmpBoton.png at 100 %");
  {
    // the scoreboard face with totals written on it the way the game writes them
    QImage face = sheet.copy(245, 0, 48, 48).convertToFormat(QImage::Format_RGB32);
    QPainter fp(&face);
    QFont sf("Liberation Sans");
    sf.setPixelSize(12);
    sf.setBold(true);
    fp.setFont(sf);
    const int ascent = QFontMetrics(sf).ascent();
    fp.setPen(Qt::black);
    fp.drawText(9, 10 + ascent, "N   E");
    fp.drawText(5, 12 + ascent, "__ __");
    fp.setPen(QColor(0, 0, 255));
    const QFontMetricsF fm(sf);
    fp.drawText(QPointF(13 - fm.horizontalAdvance("57") / 2, 28 + ascent), "57");
    fp.drawText(QPointF(30 - fm.horizontalAdvance("84") / 2, 28 + ascent), "84");
    fp.end();
    // Shown at twice and at actual size, to the right of the sheet at 100%.
    p.drawImage(QRect(16 + kSheetW + 200, sheetTop + kSheetH * zoomS + 20, 96, 96), face);
    p.drawImage(16 + kSheetW + 310, sheetTop + kSheetH * zoomS + 20, face);
  }
  int k = 0;
  for (const SoundDef& d : soundDefs()) {
    const int n = sampleCount(d.seconds, d.rate);
    const Signal s = d.make(d.rate, n);
    // Waveforms are laid out four to a row, in soundDefs order.
    const int x = 16 + (k % 4) * (waveW + 16), y = wavesTop + (k / 4) * (waveH + 30);
    p.fillRect(x, y, waveW, waveH, QColor(24, 26, 32));
    p.setPen(QColor(120, 230, 140));
    for (int c = 0; c < waveW; ++c) {
      // Each column covers the samples from a to b, at least one; lo and hi start at 0, so every
      // column's line spans the centre, and a sample of ±1 reaches half the box height (35
      // pixels).
      const int a = int(double(c) / waveW * n), b = std::max(a + 1, int(double(c + 1) / waveW * n));
      double lo = 0, hi = 0;
      for (int i = a; i < std::min(b, n); ++i) lo = std::min(lo, s[i]), hi = std::max(hi, s[i]);
      p.drawLine(x + c, y + waveH / 2 - int(hi * waveH / 2), x + c, y + waveH / 2 - int(lo * waveH / 2));
    }
    p.setPen(Qt::white);
    p.drawText(x, y + waveH + 15,
               QString("%1 %2  %3 s  %4 Hz %5 bit").arg(d.id, 2, 10, QChar('0')).arg(d.name)
                   .arg(d.seconds).arg(d.rate).arg(d.bits));
    ++k;
  }
  p.end();
  return out.save(png, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  // Without a display the offscreen platform is used, unless the environment already names one;
  // this has to be set before QGuiApplication is constructed, which picks the platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  // --review followed by a file name writes only the contact sheet.
  if (args.size() == 3 && args[1] == "--review") return writeReview(args[2]) ? 0 : 1;
  // A single argument that does not start with "--" is the output folder.
  if (args.size() == 2 && !args[1].startsWith("--")) {
    if (writeAll(args[1])) return 0;
    std::fprintf(stderr, "make_kit_art: could not write into %s\n", qPrintable(args[1]));
    return 1;
  }
  std::fprintf(stderr, "usage: make_kit_art <output-dir>\n       make_kit_art --review <png>\n");
  // Exit codes: 0 on success, 1 when a file could not be written, 2 for a usage error.
  return 2;
}
