// Draws the table's sprite sheets: tile blanks and edges, pip faces, small
// tiles, signal icons, glyphs and the owner-drawn controls' parts.
//
//   make_table_art <output-dir> [--review <contact-sheet.png>]
//
// Output is deterministic: no clock, no randomness, fixed fonts.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kClear = 0x00000000;
constexpr QRgb kControlGrey = 0xffc0c0c0;  // background of the owner-drawn controls

QRgb grey(int v) { return qRgb(v, v, v); }

QRgb mix(QRgb a, QRgb b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto ch = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
  return qRgb(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)));
}

// Cells are drawn on ARGB images whose alpha is either 0 (transparent, white in the
// mask) or 255 (opaque, black in the mask); opaque cells simply have no alpha-0 pixel.
QImage canvas(int w, int h, QRgb fill = kClear) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(fill);
  return img;
}

void setPx(QImage& img, int x, int y, QRgb c) {
  if (img.rect().contains(x, y)) img.setPixel(x, y, c);
}

// Rectangle with each corner cut by a diagonal of `cut` pixels.
void fillChamfered(QImage& img, const QRect& r, int cut, QRgb c) {
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      const int dx = std::min(x - r.left(), r.right() - x);
      const int dy = std::min(y - r.top(), r.bottom() - y);
      if (dx + dy >= cut) setPx(img, x, y, c);
    }
  }
}

void fillRect(QImage& img, const QRect& r, QRgb c) { fillChamfered(img, r, 0, c); }

// Per-pixel disc: `shade` gets the pixel centre relative to the disc centre in radii,
// and the pixel's coverage; pixels under `minCoverage` are left alone, so the disc
// has a hard edge and never blends into what lies around it.
void shadeDisc(QImage& img, double cx, double cy, double r, double minCoverage,
               const std::function<QRgb(double, double, double)>& shade) {
  const int x0 = int(std::floor(cx - r - 1)), x1 = int(std::ceil(cx + r + 1));
  const int y0 = int(std::floor(cy - r - 1)), y1 = int(std::ceil(cy + r + 1));
  constexpr int kSub = 8;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      int inside = 0;
      for (int j = 0; j < kSub; ++j) {
        for (int i = 0; i < kSub; ++i) {
          const double sx = x + (i + 0.5) / kSub - cx, sy = y + (j + 0.5) / kSub - cy;
          if (sx * sx + sy * sy <= r * r) ++inside;
        }
      }
      const double cov = double(inside) / (kSub * kSub);
      if (cov < minCoverage) continue;
      setPx(img, x, y, shade((x + 0.5 - cx) / r, (y + 0.5 - cy) / r, cov));
    }
  }
}

// ---------------------------------------------------------------- pips and pins

// A dark glossy pip. Its rim fades only to a mid grey, never towards white, so a
// flood fill of the white around it tints right up to the pip.
void drawPip(QImage& img, double cx, double cy, double r) {
  shadeDisc(img, cx, cy, r, 0.3, [r](double dx, double dy, double cov) {
    const double d = std::hypot(dx + 0.38, dy + 0.38);
    const double hi = std::max(0.0, 1.0 - d / (r > 3 ? 0.62 : 0.9));
    QRgb c = mix(qRgb(22, 22, 30), qRgb(150, 152, 168), hi * hi);
    if (std::hypot(dx, dy) > 0.75) c = mix(c, qRgb(8, 8, 12), 0.5);
    if (cov < 0.9) c = mix(qRgb(140, 140, 146), c, (cov - 0.3) / 0.6);
    return c;
  });
}

// The brass pin at the centre of a tile's dividing line.
void drawPin(QImage& img, double cx, double cy, double r) {
  shadeDisc(img, cx, cy, r, 0.45, [](double dx, double dy, double) {
    const double d = std::hypot(dx + 0.35, dy + 0.35);
    QRgb c = mix(qRgb(252, 228, 140), qRgb(196, 148, 52), std::min(1.0, d / 0.9));
    c = mix(c, qRgb(122, 84, 22), std::max(0.0, (d - 0.9) / 0.6));
    if (std::hypot(dx, dy) > 0.78) c = mix(c, qRgb(84, 56, 14), 0.6);
    return c;
  });
}

// Pip centres of faces 1..6 in a unit square, for a lying tile (the two and the
// three on the diagonal from top left to bottom right, the six as two rows of three).
std::vector<QPointF> pipLayout(int n, bool standing) {
  const double a = 0.0, b = 0.5, c = 1.0;
  std::vector<QPointF> p;
  switch (n) {
    case 1: p = {{b, b}}; break;
    case 2: p = {{a, a}, {c, c}}; break;
    case 3: p = {{a, a}, {b, b}, {c, c}}; break;
    case 4: p = {{a, a}, {c, a}, {a, c}, {c, c}}; break;
    case 5: p = {{a, a}, {c, a}, {b, b}, {a, c}, {c, c}}; break;
    default: p = {{a, a}, {b, a}, {c, a}, {a, c}, {b, c}, {c, c}}; break;
  }
  if (standing) {  // a quarter turn clockwise: (x, y) -> (1 - y, x)
    for (QPointF& q : p) q = QPointF(1.0 - q.y(), q.x());
  }
  return p;
}

// A pip of a small face: three pixels across, corners softened so it reads round,
// lit from the top left.
void drawSmallPip(QImage& img, int cx, int cy) {
  static const int shade[3][3] = {{128, 70, 96}, {70, 44, 28}, {96, 28, 80}};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      const int v = shade[j][i];
      setPx(img, cx - 1 + i, cy - 1 + j, qRgb(v * 9 / 10, v * 9 / 10, v));
    }
  }
}

// One pip face on a pure white square; `lo`..`hi` is the span of pip centres.
QImage pipFace(int size, int n, bool standing, double lo, double hi, double r) {
  QImage img = canvas(size, size, kWhite);
  for (const QPointF& q : pipLayout(n, standing)) {
    const double x = lo + q.x() * (hi - lo), y = lo + q.y() * (hi - lo);
    if (r < 2) drawSmallPip(img, int(x), int(y)); else drawPip(img, x, y, r);
  }
  return img;
}

// ---------------------------------------------------------------- tile blanks

// The dividing line: a dark groove one pixel wide between two softer ones, centred
// on `at` (a row when `horizontal`), across [from, to].
void drawDivider(QImage& img, bool horizontal, int at, int from, int to, bool narrow) {
  for (int i = from; i <= to; ++i) {
    auto put = [&](int off, QRgb c) {
      if (horizontal) setPx(img, i, at + off, c); else setPx(img, at + off, i, c);
    };
    if (narrow) {
      put(0, grey(104));
    } else {
      put(-1, grey(158));
      put(0, grey(62));
      put(1, grey(158));
    }
  }
}

// A tile seen from above with its thickness towards (ex, +1): the face, then the
// grey side (two steps) and the black edge (two steps), as tiles on the line show.
QImage extrudedTile(QSize cell, const QRect& face, int ex, const std::vector<QRgb>& sides, int cut) {
  QImage t = canvas(cell.width(), cell.height());
  for (int s = int(sides.size()); s >= 1; --s) {
    fillChamfered(t, face.translated(ex * s, s), cut, sides[s - 1]);
  }
  fillChamfered(t, face, cut, kWhite);
  return t;
}

const std::vector<QRgb> kLineSides = {grey(188), grey(134), kBlack, kBlack};

QImage lineTile(bool standing, bool rightOfCentre) {
  const int off = rightOfCentre ? 4 : 0;
  const QRect face = standing ? QRect(off, 0, 46, 93) : QRect(off, 0, 93, 46);
  QImage t = extrudedTile(standing ? QSize(50, 97) : QSize(97, 50), face, rightOfCentre ? -1 : 1,
                          kLineSides, 2);
  if (standing) {
    drawDivider(t, true, 46, face.left(), face.right(), false);
    drawPin(t, face.left() + 23.0, 46.5, 3.6);
  } else {
    const int at = off + 46;
    drawDivider(t, false, at, 0, 45, false);
    drawPin(t, at + 0.5, 23.0, 3.6);
  }
  return t;
}

// A standing tile of the local user's hand, seen from the front and a little above:
// the top of the tile shows as a narrow band, and tiles near the ends of the hand
// show a strip of their side so that the hand looks fanned.
QImage handTile(int k) {
  QImage t = canvas(54, 97);
  const int sideRight = k == 1 ? 2 : k == 2 ? 1 : 0;
  const int sideLeft = k == 7 ? 2 : k == 6 ? 1 : 0;
  const int left = 3 - sideLeft, right = 50 + sideRight;
  const QRgb outline = qRgb(38, 36, 34);
  fillChamfered(t, QRect(left, 0, right - left + 1, 100), 3, outline);  // bottom runs off the cell
  const QRgb top[3] = {grey(176), grey(222), grey(160)};
  for (int row = 1; row <= 3; ++row) {
    for (int x = left + 1; x <= right - 1; ++x) {
      const int dx = std::min(x - left, right - x);
      if (dx + row >= 3) setPx(t, x, row, top[row - 1]);
    }
  }
  const QRgb side[2] = {grey(186), grey(136)};  // next to the face, then further out
  for (int y = 3; y < 97; ++y) {
    for (int i = 0; i < sideRight; ++i) setPx(t, 50 + i, y, side[i]);
    for (int i = 0; i < sideLeft; ++i) setPx(t, 3 - i, y, side[i]);
  }
  fillRect(t, QRect(4, 4, 46, 93), kWhite);
  drawDivider(t, true, 50, 4, 49, false);
  drawPin(t, 27.0, 50.5, 3.6);
  return t;
}

// A hidden tile standing on its long edge, seen from above: its white face layer
// and its black back. `u` runs across the thickness from the face side (0) to the
// back (16); `v` along the tile.
QImage edgeView(int seat) {
  const bool vertical = seat == 1 || seat == 3;
  const int w = vertical ? 17 : 46, h = vertical ? 48 : 17;
  const int len = vertical ? h : w;
  QImage t = canvas(w, h);
  auto shadeAt = [&](int u, int v) -> QRgb {
    const int du = std::min(u, 16 - u), dv = std::min(v, len - 1 - v);
    if (du + dv < 3) return kClear;
    if (u == 0 || u == 16 || v == 0 || v == len - 1 || du + dv == 3) return qRgb(30, 30, 30);
    if (u <= 7) {  // the face layer, rounded off towards its edge
      static const int face[8] = {0, 196, 232, 250, 255, 255, 246, 226};
      return grey(face[u]);
    }
    if (u == 8) return grey(96);
    static const int back[17] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 22, 58, 86, 64, 40, 26, 16, 0};
    return qRgb(back[u], back[u], back[u] + 4);
  };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int u = 0, v = 0;
      switch (seat) {
        case 1: u = x; v = y; break;
        case 3: u = 16 - x; v = y; break;
        case 2: u = y; v = x; break;
        default: u = 16 - y; v = x; break;
      }
      t.setPixel(x, y, shadeAt(u, v));
    }
  }
  return t;
}

// ---------------------------------------------------------------- small tiles

QImage smallTileLying(bool shadowRight) {
  const QRect face(shadowRight ? 0 : 2, 0, 47, 23);
  QImage t = extrudedTile(QSize(49, 25), face, shadowRight ? 1 : -1, {grey(150), kBlack}, 2);
  const int at = face.left() + 23;
  drawDivider(t, false, at, 0, 22, true);
  drawPin(t, at + 0.5, 11.5, 1.7);
  return t;
}

QImage smallTileStanding() {
  QImage t = canvas(25, 49);
  fillChamfered(t, QRect(0, 0, 25, 49), 3, grey(88));       // side edges, seen edge-on
  fillChamfered(t, QRect(1, 1, 23, 48), 2, kBlack);         // bottom edge
  fillChamfered(t, QRect(1, 0, 23, 48), 2, grey(150));      // thickness below the face
  fillChamfered(t, QRect(1, 0, 23, 47), 2, kWhite);         // the face
  drawDivider(t, true, 23, 1, 23, true);
  drawPin(t, 12.5, 23.5, 1.7);
  return t;
}

// ---------------------------------------------------------------- vector icons

QImage paintCell(int w, int h, QRgb background, const std::function<void(QPainter&)>& draw) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(background);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
  }
  return img.convertToFormat(QImage::Format_ARGB32);
}

// A masked icon keeps a hard one-bit edge: a pixel is opaque when the drawing
// covers at least half of it, and then takes the drawing's own colour.
QImage hardenAlpha(const QImage& img) {
  QImage out = img.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      const QRgb c = out.pixel(x, y);
      out.setPixel(x, y, qAlpha(c) >= 128 ? (c | 0xff000000u) : kClear);
    }
  }
  return out;
}

QImage maskedIcon(int w, int h, const std::function<void(QPainter&)>& draw) {
  return hardenAlpha(paintCell(w, h, kClear, draw));
}

const QColor kSkinOutline(92, 46, 18);

QBrush skin(const QRectF& r) {
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, QColor(255, 226, 190));
  g.setColorAt(1, QColor(230, 162, 112));
  return g;
}

QPainterPath roundRect(const QRectF& r, double radius) {
  QPainterPath p;
  p.addRoundedRect(r, radius, radius);
  return p;
}

// The pointing hand drawn pointing right; the other seats get it turned or mirrored.
void drawPointingHand(QPainter& p) {
  const QPen pen(kSkinOutline, 1.1);
  p.setPen(pen);
  // folded fingers, whose tips show in front of the fist
  p.setBrush(skin(QRectF(14, 17, 10, 10)));
  p.drawPath(roundRect(QRectF(16.5, 18.6, 7.0, 2.9), 1.4));
  p.drawPath(roundRect(QRectF(16.5, 21.5, 6.4, 2.8), 1.4));
  p.drawPath(roundRect(QRectF(16.0, 24.3, 5.6, 2.6), 1.3));
  // back of the hand and the index finger, one outline
  const QPainterPath fist = roundRect(QRectF(7.5, 10.5, 12.5, 16.0), 3.6);
  const QPainterPath finger = roundRect(QRectF(14.0, 10.5, 16.5, 5.4), 2.7);
  p.setBrush(skin(QRectF(7, 10, 20, 17)));
  p.drawPath(fist.united(finger));
  // nail
  p.setPen(QPen(QColor(200, 130, 90), 0.9));
  p.setBrush(QColor(255, 236, 220));
  p.drawPath(roundRect(QRectF(26.2, 11.6, 3.2, 2.4), 1.1));
  // thumb lying along the fist below the index finger
  p.setPen(pen);
  p.setBrush(skin(QRectF(9, 15, 12, 5)));
  p.drawPath(roundRect(QRectF(9.5, 15.3, 11.5, 4.0), 2.0));
  // cuff
  QLinearGradient cuff(0, 9, 0, 27);
  cuff.setColorAt(0, QColor(120, 170, 255));
  cuff.setColorAt(1, QColor(30, 70, 190));
  p.setPen(QPen(QColor(16, 30, 90), 1.1));
  p.setBrush(cuff);
  p.drawPath(roundRect(QRectF(1.5, 8.5, 7.0, 19.0), 1.8));
  p.setPen(QPen(QColor(200, 225, 255), 1.0));
  p.drawLine(QPointF(3.5, 10.5), QPointF(3.5, 25.5));
}

QImage pointingHand(int seat) {
  return maskedIcon(32, 32, [seat](QPainter& p) {
    QTransform t;
    switch (seat) {
      case 2: t = QTransform(0, 1, -1, 0, 32, 0); break;   // pointing down
      case 3: t = QTransform(-1, 0, 0, 1, 32, 0); break;   // pointing left
      case 4: t = QTransform(0, -1, 1, 0, 0, 32); break;   // pointing up
      default: break;
    }
    p.setTransform(t);
    drawPointingHand(p);
  });
}

QImage victorySign() {
  return maskedIcon(32, 32, [](QPainter& p) {
    const QPointF c(16, 16);
    const QColor rays[] = {QColor(255, 40, 40), QColor(255, 150, 0), QColor(255, 230, 0),
                           QColor(40, 200, 60), QColor(40, 140, 255), QColor(200, 60, 230)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
      const double a = (i * 30.0 + 15.0) * M_PI / 180.0, half = 7.5 * M_PI / 180.0;
      const double outer = 14.6;
      QPainterPath ray;
      ray.moveTo(c + QPointF(5.5 * std::cos(a), 5.5 * std::sin(a)));
      ray.lineTo(c + QPointF(outer * std::cos(a - half), outer * std::sin(a - half)));
      ray.lineTo(c + QPointF(outer * std::cos(a + half), outer * std::sin(a + half)));
      ray.closeSubpath();
      p.setBrush(rays[i % 6]);
      p.drawPath(ray);
    }
    const QPen pen(kSkinOutline, 1.1);
    p.setPen(pen);
    auto fingerPath = [](QPointF from, QPointF to, double width) {
      QPainterPath f;
      const QLineF l(from, to);
      QTransform t;
      t.translate(from.x(), from.y());
      t.rotate(-l.angle());
      f.addRoundedRect(QRectF(-width / 2, -width / 2, l.length() + width / 2, width), width / 2, width / 2);
      return t.map(f);
    };
    p.setBrush(skin(QRectF(8, 2, 16, 18)));
    QPainterPath hand = fingerPath(QPointF(13.8, 19), QPointF(9.2, 4.2), 4.8);
    hand = hand.united(fingerPath(QPointF(17.8, 19), QPointF(23.0, 4.0), 4.8));
    hand = hand.united(roundRect(QRectF(10.5, 15.5, 11.5, 13.0), 3.5));
    p.setBrush(skin(QRectF(8, 3, 16, 26)));
    p.drawPath(hand);
    p.setBrush(skin(QRectF(18, 14, 6, 8)));
    p.drawPath(roundRect(QRectF(18.6, 15.2, 4.6, 3.6), 1.6));   // folded ring finger
    p.drawPath(roundRect(QRectF(18.2, 18.2, 4.4, 3.4), 1.6));   // folded little finger
    p.drawPath(roundRect(QRectF(10.0, 20.0, 10.5, 3.8), 1.9));  // thumb across the palm
    QLinearGradient cuff(0, 27, 0, 32);
    cuff.setColorAt(0, QColor(255, 255, 255));
    cuff.setColorAt(1, QColor(170, 180, 200));
    p.setPen(QPen(QColor(40, 40, 60), 1.0));
    p.setBrush(cuff);
    p.drawRect(QRectF(11.0, 27.5, 10.5, 4.0));
  });
}

QImage passFace() {
  return maskedIcon(32, 32, [](QPainter& p) {
    QRadialGradient g(QPointF(12, 10), 18, QPointF(11, 9));
    g.setColorAt(0, QColor(255, 140, 120));
    g.setColorAt(0.45, QColor(228, 30, 24));
    g.setColorAt(1, QColor(150, 0, 0));
    p.setPen(QPen(QColor(80, 0, 0), 1.2));
    p.setBrush(g);
    p.drawEllipse(QPointF(16, 16), 14.6, 14.6);
    // eyebrows raised at the inner ends, eyes, and a frown
    p.setPen(QPen(QColor(60, 0, 0), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8.5, 10.5), QPointF(13.0, 8.8));
    p.drawLine(QPointF(23.5, 10.5), QPointF(19.0, 8.8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 0, 0));
    p.drawEllipse(QPointF(11.5, 13.5), 1.9, 2.5);
    p.drawEllipse(QPointF(20.5, 13.5), 1.9, 2.5);
    p.setBrush(QColor(255, 200, 200));
    p.drawEllipse(QPointF(11.0, 12.6), 0.7, 0.7);
    p.drawEllipse(QPointF(20.0, 12.6), 0.7, 0.7);
    QPainterPath mouth;
    mouth.moveTo(9.5, 24.0);
    mouth.cubicTo(12.0, 18.6, 20.0, 18.6, 22.5, 24.0);
    p.setPen(QPen(QColor(60, 0, 0), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
    // a tear under the left eye
    QPainterPath tear;
    tear.moveTo(8.6, 16.5);
    tear.cubicTo(10.2, 19.5, 10.0, 21.3, 8.6, 21.3);
    tear.cubicTo(7.2, 21.3, 7.0, 19.5, 8.6, 16.5);
    p.setPen(QPen(QColor(20, 70, 160), 0.8));
    p.setBrush(QColor(140, 210, 255));
    p.drawPath(tear);
    // gloss
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 190, 180));
    p.drawEllipse(QPointF(9.0, 7.5), 2.4, 1.4);
  });
}

QImage bulb() {
  return maskedIcon(32, 32, [](QPainter& p) {
    // short rays of light
    p.setPen(QPen(QColor(255, 210, 0), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (const double deg : {-150.0, -120.0, -90.0, -60.0, -30.0, 180.0, 0.0}) {
      const double a = deg * M_PI / 180.0;
      p.drawLine(QPointF(16 + 11.8 * std::cos(a), 12 + 11.8 * std::sin(a)),
                 QPointF(16 + 14.6 * std::cos(a), 12 + 14.6 * std::sin(a)));
    }
    QPainterPath glass;
    glass.addEllipse(QPointF(16, 12), 8.6, 8.6);
    glass = glass.united(roundRect(QRectF(12.0, 15.0, 8.0, 7.5), 2.0));
    QRadialGradient g(QPointF(13.5, 9.5), 12, QPointF(13, 8.5));
    g.setColorAt(0, QColor(255, 255, 235));
    g.setColorAt(0.35, QColor(255, 240, 120));
    g.setColorAt(1, QColor(236, 170, 0));
    p.setPen(QPen(QColor(120, 78, 0), 1.1));
    p.setBrush(g);
    p.drawPath(glass);
    // filament
    p.setPen(QPen(QColor(230, 90, 0), 1.0));
    p.setBrush(Qt::NoBrush);
    QPainterPath fil;
    fil.moveTo(14, 19.5);
    fil.lineTo(14, 13.5);
    fil.lineTo(15, 11.5);
    fil.lineTo(16, 13.5);
    fil.lineTo(17, 11.5);
    fil.lineTo(18, 13.5);
    fil.lineTo(18, 19.5);
    p.drawPath(fil);
    // screw base
    QLinearGradient metal(11, 0, 21, 0);
    metal.setColorAt(0, QColor(120, 120, 128));
    metal.setColorAt(0.4, QColor(236, 236, 240));
    metal.setColorAt(1, QColor(96, 96, 104));
    p.setPen(QPen(QColor(50, 50, 56), 1.0));
    p.setBrush(metal);
    p.drawPath(roundRect(QRectF(11.5, 21.5, 9.0, 6.5), 1.2));
    p.drawLine(QPointF(12, 23.7), QPointF(20, 23.7));
    p.drawLine(QPointF(12, 25.9), QPointF(20, 25.9));
    p.setBrush(QColor(50, 50, 56));
    p.drawPath(roundRect(QRectF(13.5, 28.0, 5.0, 2.5), 1.0));
    // gloss on the glass
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(QPointF(12.3, 8.6), 1.6, 2.4);
  });
}

// A manila folder on the white of the history list, with a badge.
enum class FolderBadge { Arrow, Plus, Cross };

QImage folder(FolderBadge badge) {
  return paintCell(29, 29, kWhite, [badge](QPainter& p) {
    const QColor edge(128, 88, 8);
    p.setPen(QPen(edge, 1.0));
    // back with its tab
    QPainterPath back;
    back.moveTo(2.5, 24.5);
    back.lineTo(2.5, 6.5);
    back.quadTo(2.5, 5.5, 3.5, 5.5);
    back.lineTo(9.5, 5.5);
    back.lineTo(11.5, 7.5);
    back.lineTo(23.5, 7.5);
    back.quadTo(24.5, 7.5, 24.5, 8.5);
    back.lineTo(24.5, 24.5);
    back.closeSubpath();
    p.setBrush(QColor(222, 168, 52));
    p.drawPath(back);
    // a sheet of paper peeking out
    p.setPen(QPen(QColor(150, 150, 150), 1.0));
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(5.5, 9.5, 16, 8));
    // front flap
    QLinearGradient g(0, 11, 0, 25);
    g.setColorAt(0, QColor(255, 226, 120));
    g.setColorAt(1, QColor(238, 182, 60));
    QPainterPath front;
    front.moveTo(2.5, 24.5);
    front.lineTo(4.5, 12.5);
    front.lineTo(26.5, 12.5);
    front.lineTo(24.5, 24.5);
    front.closeSubpath();
    p.setPen(QPen(edge, 1.0));
    p.setBrush(g);
    p.drawPath(front);
    p.setPen(QPen(QColor(255, 246, 200), 1.0));
    p.drawLine(QPointF(5.4, 13.6), QPointF(25.2, 13.6));
    // badge at the lower right
    const QPointF c(21.5, 21.0);
    switch (badge) {
      case FolderBadge::Arrow: {
        QPainterPath a;  // arrow pointing up
        a.moveTo(c + QPointF(0, -7.0));
        a.lineTo(c + QPointF(6.0, -0.5));
        a.lineTo(c + QPointF(2.4, -0.5));
        a.lineTo(c + QPointF(2.4, 6.5));
        a.lineTo(c + QPointF(-2.4, 6.5));
        a.lineTo(c + QPointF(-2.4, -0.5));
        a.lineTo(c + QPointF(-6.0, -0.5));
        a.closeSubpath();
        QLinearGradient ag(c.x() - 6, 0, c.x() + 6, 0);
        ag.setColorAt(0, QColor(90, 230, 90));
        ag.setColorAt(1, QColor(0, 140, 20));
        p.setPen(QPen(QColor(0, 70, 0), 1.0));
        p.setBrush(ag);
        p.drawPath(a);
        break;
      }
      case FolderBadge::Plus: {
        QPainterPath plus;
        plus.addRect(QRectF(c.x() - 2.2, c.y() - 6.0, 4.4, 12.0));
        plus.addRect(QRectF(c.x() - 6.0, c.y() - 2.2, 12.0, 4.4));
        plus.setFillRule(Qt::WindingFill);
        plus = plus.simplified();
        QLinearGradient pg(0, c.y() - 6, 0, c.y() + 6);
        pg.setColorAt(0, QColor(90, 230, 90));
        pg.setColorAt(1, QColor(0, 140, 20));
        p.setPen(QPen(QColor(0, 70, 0), 1.0));
        p.setBrush(pg);
        p.drawPath(plus);
        break;
      }
      case FolderBadge::Cross: {
        QPainterPath bar;
        bar.addRoundedRect(QRectF(-1.0, -7.2, 2.0, 14.4), 0.8, 0.8);
        QPainterPath cross = QTransform().translate(c.x(), c.y()).rotate(45).map(bar);
        cross = cross.united(QTransform().translate(c.x(), c.y()).rotate(-45).map(bar));
        p.setPen(QPen(QColor(110, 0, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(cross);
        p.setPen(QPen(QColor(236, 30, 20), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(c + QPointF(-4.6, -4.6), c + QPointF(4.6, 4.6));
        p.drawLine(c + QPointF(4.6, -4.6), c + QPointF(-4.6, 4.6));
        break;
      }
    }
  });
}

// The game-data panel's fold arrow, on the panel's brown: open points right (the
// panel folds back to the right), closed points left (it slides out to the left).
QImage foldArrow(bool open) {
  return paintCell(9, 27, qRgb(192, 96, 64), [open](QPainter& p) {
    if (!open) p.setTransform(QTransform(-1, 0, 0, 1, 9, 0));
    QPainterPath tri;
    tri.moveTo(1.5, 7.5);
    tri.lineTo(7.5, 13.5);
    tri.lineTo(1.5, 19.5);
    tri.closeSubpath();
    p.setPen(QPen(QColor(255, 236, 200), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tri.translated(-0.6, -0.6));
    p.setPen(QPen(QColor(90, 30, 10), 1.0));
    QLinearGradient g(0, 7, 0, 20);
    g.setColorAt(0, QColor(255, 240, 140));
    g.setColorAt(1, QColor(230, 170, 30));
    p.setBrush(g);
    p.drawPath(tri);
  });
}

// ---------------------------------------------------------------- bevelled boxes

// A classic raised box: white and light grey towards the top left, grey and black
// towards the bottom right; `pressed` swaps the lit and shaded edges.
void bevel(QImage& img, const QRect& r, bool pressed) {
  fillRect(img, r, kControlGrey);
  const QRgb outerLit = pressed ? kBlack : kWhite, outerShade = pressed ? kWhite : kBlack;
  const QRgb innerLit = pressed ? grey(128) : grey(223), innerShade = pressed ? grey(223) : grey(128);
  for (int x = r.left(); x <= r.right(); ++x) {
    setPx(img, x, r.top(), outerLit);
    setPx(img, x, r.bottom(), outerShade);
  }
  for (int y = r.top(); y <= r.bottom(); ++y) {
    setPx(img, r.left(), y, outerLit);
    setPx(img, r.right(), y, outerShade);
  }
  setPx(img, r.left(), r.bottom(), outerShade);
  setPx(img, r.right(), r.top(), outerShade);
  const QRect in = r.adjusted(1, 1, -1, -1);
  for (int x = in.left(); x <= in.right(); ++x) {
    setPx(img, x, in.top(), innerLit);
    setPx(img, x, in.bottom(), innerShade);
  }
  for (int y = in.top(); y <= in.bottom(); ++y) {
    setPx(img, in.left(), y, innerLit);
    setPx(img, in.right(), y, innerShade);
  }
  setPx(img, in.left(), in.bottom(), innerShade);
  setPx(img, in.right(), in.top(), innerShade);
}

// Glyphs of the analysis window's title buttons, as pixel rows ('#' black).
QImage titleButton(int which) {
  static const char* const glyphs[4][9] = {
      {"##....##", ".##..##.", "..####..", "...##...", "..####..", ".##..##.", "##....##", nullptr, nullptr},
      {"......", "......", "......", "......", "......", "......", "######", "######", nullptr},
      {"#########", "#########", "#.......#", "#.......#", "#.......#", "#.......#", "#.......#",
       "#########", nullptr},
      {"....#....", "...###...", "....#....", ".#..#..#.", "#########", ".#..#..#.", "....#....",
       "...###...", "....#...."},
  };
  QImage img = canvas(19, 19, kControlGrey);
  bevel(img, img.rect(), false);
  int rows = 0;
  while (rows < 9 && glyphs[which][rows]) ++rows;
  const int cols = int(std::strlen(glyphs[which][0]));
  const int x0 = (19 - cols) / 2 - 1 + (cols % 2 ? 1 : 0), y0 = (19 - rows) / 2 - 1 + (rows % 2 ? 1 : 0);
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < cols; ++i) {
      if (glyphs[which][j][i] == '#') setPx(img, x0 + i, y0 + j, kBlack);
    }
  }
  return img;
}

// A ring of the binder down the left of the history sheet, on the sheet's white.
QImage binderRing() {
  return paintCell(14, 23, kWhite, [](QPainter& p) {
    // the wire coming over the edge of the sheet into its hole, with its shadow
    QPainterPath wire;
    wire.moveTo(-2.0, 7.0);
    wire.cubicTo(2.0, 6.0, 6.5, 8.0, 9.0, 12.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(212, 212, 216), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wire.translated(0.6, 2.4));
    p.setPen(QPen(QColor(44, 44, 52), 4.2, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(wire);
    p.setPen(QPen(QColor(176, 178, 190), 2.4, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(wire);
    p.setPen(QPen(QColor(252, 252, 255), 0.9, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(wire.translated(0.3, -0.5));
    // the punched hole the wire goes into
    p.setPen(QPen(QColor(150, 150, 156), 1.0));
    p.setBrush(QColor(50, 50, 60));
    p.drawEllipse(QPointF(10.6, 13.4), 2.2, 2.2);
  });
}

// The big "continue" button of the table: blank faces; the game prints the
// caption (one or two lines that change with the situation) over them.
QImage continueButton(bool pressed) {
  QImage img = canvas(86, 36, kBlack);
  const QRgb top0 = pressed ? qRgb(16, 44, 118) : qRgb(84, 136, 226);
  const QRgb top1 = pressed ? qRgb(24, 58, 142) : qRgb(36, 84, 178);
  const QRgb bot0 = pressed ? qRgb(20, 52, 132) : qRgb(14, 50, 140);
  const QRgb bot1 = pressed ? qRgb(30, 70, 160) : qRgb(40, 92, 196);
  for (int y = 1; y < 35; ++y) {
    const double t = (y - 1) / 33.0;
    const QRgb c = t < 0.5 ? mix(top0, top1, t * 2) : mix(bot0, bot1, (t - 0.5) * 2);
    for (int x = 1; x < 85; ++x) setPx(img, x, y, c);
  }
  // bevel: lit edges top and left when up, shaded when pressed
  const QRgb lit = pressed ? qRgb(8, 22, 64) : qRgb(170, 200, 255);
  const QRgb lit2 = pressed ? qRgb(12, 34, 92) : qRgb(118, 160, 240);
  const QRgb shade = pressed ? qRgb(60, 100, 190) : qRgb(8, 24, 72);
  const QRgb shade2 = pressed ? qRgb(44, 82, 170) : qRgb(12, 36, 100);
  for (int x = 1; x < 85; ++x) {
    setPx(img, x, 1, lit);
    setPx(img, x, 34, shade);
    if (x > 1 && x < 84) {
      setPx(img, x, 2, lit2);
      setPx(img, x, 33, shade2);
    }
  }
  for (int y = 1; y < 35; ++y) {
    setPx(img, 1, y, lit);
    setPx(img, 84, y, shade);
    if (y > 1 && y < 34) {
      setPx(img, 2, y, lit2);
      setPx(img, 83, y, shade2);
    }
  }
  setPx(img, 1, 34, shade);
  setPx(img, 84, 1, shade);
  return img;
}

// ---------------------------------------------------------------- control parts

// 4 x 7 digits for the slider's scale.
void drawDigit(QImage& img, char d, int x, int y, QRgb c) {
  static const char* const zero[7] = {".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."};
  static const char* const one[7] = {".#..", "##..", ".#..", ".#..", ".#..", ".#..", "###."};
  static const char* const five[7] = {"####", "#...", "###.", "...#", "...#", "#..#", ".##."};
  const char* const* g = d == '0' ? zero : d == '1' ? one : five;
  for (int j = 0; j < 7; ++j) {
    for (int i = 0; i < 4; ++i) {
      if (g[j][i] == '#') setPx(img, x + i, y + j, c);
    }
  }
}

// The slider's scale; the thumb's needle stands on x = value + 9 of this cell.
QImage sliderScale() {
  QImage img = canvas(121, 23, kControlGrey);
  // etched track
  for (int x = 5; x <= 113; ++x) {
    setPx(img, x, 9, grey(128));
    setPx(img, x, 10, kWhite);
  }
  setPx(img, 4, 9, grey(128));
  setPx(img, 4, 10, grey(128));
  setPx(img, 114, 9, kWhite);
  for (int i = 0; i <= 10; ++i) {
    const int x = 9 + 10 * i;
    const bool major = i % 5 == 0;
    for (int y = major ? 2 : 5; y <= 8; ++y) {
      setPx(img, x, y, grey(64));
      setPx(img, x + 1, y, kWhite);
    }
  }
  auto label = [&](const char* text, int centre) {
    const int n = int(std::strlen(text));
    const int x0 = centre - (n * 5 - 1) / 2;
    for (int k = 0; k < n; ++k) {
      drawDigit(img, text[k], x0 + 5 * k + 1, 14, kWhite);
      drawDigit(img, text[k], x0 + 5 * k, 13, grey(48));
    }
  };
  label("0", 9);
  label("5", 59);
  label("10", 109);
  return img;
}

// Horizontal push-button bar; every column from 3 to 128 is the same, so the bar
// stretches by repeating one of them.
QImage pushButton(bool pressed) {
  QImage img = canvas(131, 23, kControlGrey);
  const QRect r(0, 0, 131, 23);
  fillChamfered(img, r, 2, kBlack);
  for (int y = 1; y <= 21; ++y) {
    const double t = (y - 1) / 20.0;
    QRgb c = pressed ? mix(grey(150), grey(196), t) : mix(grey(250), grey(196), t);
    if (y == 1) c = pressed ? grey(104) : kWhite;
    if (y == 21) c = pressed ? grey(206) : grey(136);
    for (int x = 1; x <= 129; ++x) setPx(img, x, y, c);
  }
  for (int y = 1; y <= 21; ++y) {
    setPx(img, 1, y, pressed ? grey(104) : kWhite);
    setPx(img, 129, y, pressed ? grey(206) : grey(136));
  }
  // round the inner corners off
  setPx(img, 1, 1, kBlack);
  setPx(img, 129, 1, kBlack);
  setPx(img, 1, 21, kBlack);
  setPx(img, 129, 21, kBlack);
  return img;
}

QImage selectorKey(bool pressed) {
  QImage img = canvas(29, 20, kControlGrey);
  fillChamfered(img, QRect(0, 0, 29, 20), 2, kBlack);
  for (int y = 1; y <= 18; ++y) {
    const double t = (y - 1) / 17.0;
    const QRgb c = pressed ? mix(grey(150), grey(190), t) : mix(grey(246), grey(192), t);
    for (int x = 1; x <= 27; ++x) setPx(img, x, y, c);
  }
  const QRgb lit = pressed ? grey(100) : kWhite, shade = pressed ? grey(210) : grey(128);
  for (int x = 2; x <= 26; ++x) {
    setPx(img, x, 1, lit);
    setPx(img, x, 18, shade);
  }
  for (int y = 2; y <= 17; ++y) {
    setPx(img, 1, y, lit);
    setPx(img, 27, y, shade);
  }
  // a small triangle: the key steps to the next value
  const int dx = pressed ? 1 : 0;
  for (int j = 0; j < 9; ++j) {
    const int len = 5 - std::abs(j - 4);
    for (int i = 0; i < len; ++i) setPx(img, 12 + dx + i, 5 + dx + j, qRgb(0, 0, 128));
  }
  return img;
}

// The left end of the selector's sunken display bar; its last column is the body.
QImage displayBarEnd() {
  QImage img = canvas(5, 20, kControlGrey);
  const QRgb face = qRgb(206, 222, 198);
  for (int x = 0; x < 5; ++x) {
    for (int y = 0; y < 20; ++y) {
      QRgb c = face;
      if (y == 0) c = grey(128);
      else if (y == 1) c = grey(64);
      else if (y == 18) c = grey(223);
      else if (y == 19) c = kWhite;
      setPx(img, x, y, c);
    }
  }
  // rounded left end: outer grey, inner dark, corners of the control's grey
  for (int y = 0; y < 20; ++y) {
    setPx(img, 0, y, y < 2 || y > 17 ? kControlGrey : grey(128));
    if (y >= 1 && y <= 18) setPx(img, 1, y, y == 18 ? grey(223) : grey(64));
  }
  setPx(img, 1, 0, kControlGrey);
  setPx(img, 1, 19, kControlGrey);
  setPx(img, 2, 0, grey(128));
  setPx(img, 1, 1, grey(128));
  setPx(img, 2, 19, kWhite);
  setPx(img, 1, 18, grey(223));
  setPx(img, 2, 1, grey(64));
  setPx(img, 2, 18, grey(223));
  return img;
}

// Spin arrows: up in rows 0..9, down in rows 10..19.
QImage spinArrows(bool lit) {
  QImage img = canvas(17, 21, kControlGrey);
  const QRgb body = lit ? qRgb(70, 240, 70) : qRgb(0, 100, 0);
  const QRgb hiC = lit ? qRgb(210, 255, 200) : qRgb(60, 150, 60);
  const QRgb dark = lit ? qRgb(0, 120, 0) : qRgb(0, 48, 0);
  for (int half = 0; half < 2; ++half) {
    for (int j = 0; j < 7; ++j) {
      const int len = 2 * j + 1;          // rows of an up triangle, 1 to 13 wide
      const int y = half == 0 ? 2 + j : 17 - j;
      const int x0 = 8 - j;
      for (int i = 0; i < len; ++i) {
        QRgb c = body;
        if (i == 0) c = half == 0 ? hiC : dark;
        if (i == len - 1) c = dark;
        setPx(img, x0 + i, y, c);
      }
    }
    // the base line
    const int yb = half == 0 ? 8 : 11;
    for (int x = 2; x <= 14; ++x) setPx(img, x, yb, half == 0 ? dark : hiC);
    setPx(img, 8, half == 0 ? 2 : 17, half == 0 ? hiC : dark);
  }
  return img;
}

QImage switchLight(bool on) {
  return paintCell(17, 17, kControlGrey, [on](QPainter& p) {
    // sunken socket
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 128, 128));
    p.drawEllipse(QPointF(8.0, 8.0), 8.0, 8.0);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(9.0, 9.0), 8.0, 8.0);
    p.setBrush(QColor(192, 192, 192));
    p.drawEllipse(QPointF(8.5, 8.5), 7.4, 7.4);
    QRadialGradient g(QPointF(7, 6.5), 8.5, QPointF(6.3, 5.8));
    if (on) {
      g.setColorAt(0, QColor(235, 255, 225));
      g.setColorAt(0.3, QColor(90, 255, 70));
      g.setColorAt(1, QColor(0, 140, 0));
    } else {
      g.setColorAt(0, QColor(90, 140, 90));
      g.setColorAt(0.35, QColor(20, 80, 20));
      g.setColorAt(1, QColor(0, 36, 0));
    }
    p.setPen(QPen(QColor(0, 40, 0), 1.0));
    p.setBrush(g);
    p.drawEllipse(QPointF(8.5, 8.5), 6.2, 6.2);
  });
}

// One round page button; `kind` 0 first, 1 previous, 2 next, 3 last.
QImage pageButton(int kind, bool pressed) {
  return paintCell(24, 24, qRgb(224, 224, 224), [kind, pressed](QPainter& p) {
    const QPointF c(12.0, 12.0);
    QRadialGradient g(pressed ? QPointF(14, 14) : QPointF(9, 8), 15);
    if (pressed) {
      g.setColorAt(0, QColor(150, 170, 200));
      g.setColorAt(1, QColor(80, 100, 140));
    } else {
      g.setColorAt(0, QColor(250, 252, 255));
      g.setColorAt(0.5, QColor(190, 204, 228));
      g.setColorAt(1, QColor(110, 130, 170));
    }
    p.setPen(QPen(QColor(40, 50, 80), 1.2));
    p.setBrush(g);
    p.drawEllipse(c, 10.8, 10.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 32, 96));
    const double d = pressed ? 1.0 : 0.0;
    const bool left = kind <= 1;
    QTransform t;
    t.translate(c.x() + d, c.y() + d);
    if (left) t.scale(-1, 1);
    QPainterPath glyph;
    if (kind == 0 || kind == 3) {
      glyph.moveTo(-4.0, -5.0);
      glyph.lineTo(3.0, 0.0);
      glyph.lineTo(-4.0, 5.0);
      glyph.closeSubpath();
      glyph.addRect(QRectF(3.0, -5.0, 2.2, 10.0));
    } else {
      glyph.moveTo(-3.0, -5.5);
      glyph.lineTo(4.5, 0.0);
      glyph.lineTo(-3.0, 5.5);
      glyph.closeSubpath();
    }
    p.drawPath(t.map(glyph));
  });
}

// ---------------------------------------------------------------- sheets

void blit(QImage& dst, QPoint at, const QImage& src) {
  for (int y = 0; y < src.height(); ++y) {
    for (int x = 0; x < src.width(); ++x) setPx(dst, at.x() + x, at.y() + y, src.pixel(x, y) | 0xff000000u);
  }
}

// Writes a masked sprite: the mask black where opaque and white elsewhere, the
// image black wherever the mask is white.
void blitMasked(QImage& dst, QPoint imageAt, QPoint maskAt, const QImage& sprite) {
  for (int y = 0; y < sprite.height(); ++y) {
    for (int x = 0; x < sprite.width(); ++x) {
      const QRgb c = sprite.pixel(x, y);
      const bool opaque = qAlpha(c) == 255;
      setPx(dst, imageAt.x() + x, imageAt.y() + y, opaque ? c : kBlack);
      setPx(dst, maskAt.x() + x, maskAt.y() + y, opaque ? kBlack : kWhite);
    }
  }
}

struct Sheets {
  QImage fichas, punNeg, puntitos, bmpVario, bmpContr;
};

Sheets buildSheets() {
  Sheets s;
  s.fichas = canvas(682, 198, kBlack);
  for (int k = 1; k <= 7; ++k) blitMasked(s.fichas, {(k - 1) * 54, 0}, {(k - 1) * 54, 100}, handTile(k));
  blitMasked(s.fichas, {380, 0}, {380, 100}, lineTile(true, false));
  blitMasked(s.fichas, {432, 0}, {432, 100}, lineTile(true, true));
  blitMasked(s.fichas, {485, 0}, {485, 100}, lineTile(false, false));
  blitMasked(s.fichas, {584, 0}, {584, 100}, lineTile(false, true));
  blitMasked(s.fichas, {485, 51}, {576, 51}, edgeView(1));
  blitMasked(s.fichas, {504, 51}, {595, 51}, edgeView(2));
  blitMasked(s.fichas, {552, 51}, {643, 51}, edgeView(3));
  blitMasked(s.fichas, {504, 72}, {595, 72}, edgeView(4));

  s.punNeg = canvas(228, 76, kWhite);
  s.puntitos = canvas(141, 100, kBlack);
  for (int row = 0; row < 2; ++row) {
    for (int n = 1; n <= 6; ++n) {
      blit(s.punNeg, {(n - 1) * 38, row * 38}, pipFace(38, n, row == 1, 8.0, 30.0, 3.9));
      blit(s.puntitos, {(n - 1) * 19, row * 20}, pipFace(19, n, row == 1, 4.5, 14.5, 1.5));
    }
  }
  blitMasked(s.puntitos, {0, 40}, {0, 66}, smallTileLying(true));
  blitMasked(s.puntitos, {50, 40}, {50, 66}, smallTileLying(false));
  blitMasked(s.puntitos, {115, 0}, {115, 50}, smallTileStanding());

  s.bmpVario = canvas(329, 103, kBlack);
  for (int seat = 1; seat <= 4; ++seat) {
    blitMasked(s.bmpVario, {(seat - 1) * 32, 0}, {(seat - 1) * 32, 32}, pointingHand(seat));
  }
  blitMasked(s.bmpVario, {128, 0}, {128, 32}, victorySign());
  blitMasked(s.bmpVario, {161, 0}, {161, 32}, passFace());
  blitMasked(s.bmpVario, {194, 0}, {194, 32}, bulb());
  blit(s.bmpVario, {257, 0}, folder(FolderBadge::Arrow));
  blit(s.bmpVario, {257, 30}, folder(FolderBadge::Plus));
  blit(s.bmpVario, {227, 30}, folder(FolderBadge::Cross));
  blit(s.bmpVario, {287, 0}, foldArrow(true));
  blit(s.bmpVario, {297, 0}, foldArrow(false));
  for (int i = 0; i < 4; ++i) blit(s.bmpVario, {19 * i, 75}, titleButton(i));
  blit(s.bmpVario, {77, 65}, binderRing());
  blit(s.bmpVario, {102, 65}, continueButton(false));
  blit(s.bmpVario, {189, 65}, continueButton(true));

  s.bmpContr = canvas(138, 200, kControlGrey);
  blit(s.bmpContr, {0, 0}, sliderScale());
  blit(s.bmpContr, {0, 24}, selectorKey(false));
  blit(s.bmpContr, {30, 24}, selectorKey(true));
  blit(s.bmpContr, {60, 24}, displayBarEnd());
  blit(s.bmpContr, {66, 24}, spinArrows(false));
  blit(s.bmpContr, {84, 24}, spinArrows(true));
  blit(s.bmpContr, {102, 24}, switchLight(false));
  blit(s.bmpContr, {120, 24}, switchLight(true));
  blit(s.bmpContr, {0, 46}, pushButton(false));
  blit(s.bmpContr, {0, 70}, pushButton(true));
  fillRect(s.bmpContr, QRect(0, 94, 113, 26), qRgb(224, 224, 224));
  for (int k = 0; k < 4; ++k) {
    blit(s.bmpContr, {1 + 29 * k, 95}, pageButton(k, false));
    blit(s.bmpContr, {1 + 29 * k, 121}, pageButton(k, true));
  }
  return s;
}

bool save(const QImage& img, const QString& path) {
  // 24-bit colour, no alpha channel.
  if (img.convertToFormat(QImage::Format_RGB888).save(path, "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

// ---------------------------------------------------------------- review sheet

// Draws a masked sprite the way the table does: AND with the mask, XOR the image.
void drawMasked(QImage& dst, QPoint at, const QImage& sheet, QRect image, QPoint mask) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!dst.rect().contains(at.x() + x, at.y() + y)) continue;
      const QRgb d = dst.pixel(at.x() + x, at.y() + y);
      const QRgb m = sheet.pixel(mask.x() + x, mask.y() + y);
      const QRgb i = sheet.pixel(image.x() + x, image.y() + y);
      dst.setPixel(at.x() + x, at.y() + y, (((d & m) ^ i) & 0xffffffu) | 0xff000000u);
    }
  }
}

void copyCell(QImage& dst, QPoint at, const QImage& sheet, QRect cell) {
  blit(dst, at, sheet.copy(cell));
}

void invert(QImage& dst, QRect r) {
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) dst.setPixel(x, y, dst.pixel(x, y) ^ 0x00ffffffu);
  }
}

void floodFill(QImage& img, QPoint start, QRgb colour) {
  if (img.pixel(start) != kWhite) return;
  std::vector<QPoint> stack{start};
  while (!stack.empty()) {
    const QPoint q = stack.back();
    stack.pop_back();
    if (!img.rect().contains(q) || img.pixel(q) != kWhite) continue;
    img.setPixel(q, colour);
    stack.insert(stack.end(), {q + QPoint(1, 0), q - QPoint(1, 0), q + QPoint(0, 1), q - QPoint(0, 1)});
  }
}

// A felt-like cloth for the previews.
QImage cloth(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const unsigned n = (unsigned(x) * 73856093u) ^ (unsigned(y) * 19349663u);
      const int v = int((n * 2654435761u) >> 28) - 8;
      img.setPixel(x, y, qRgb(24 + v / 2, 110 + v, 58 + v / 2));
    }
  }
  return img;
}

QImage buildReview(const Sheets& s) {
  QImage out(1420, 2360, QImage::Format_ARGB32);
  out.fill(qRgb(236, 236, 232));
  QPainter p(&out);
  QFont font("Liberation Sans");
  font.setPixelSize(15);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::black);
  int y = 10;
  auto sheetAt = [&](const char* title, const QImage& img, int x, int at, int scale) {
    p.drawText(x, at + 14, title);
    p.drawImage(QRect(x, at + 20, img.width() * scale, img.height() * scale), img);
  };
  sheetAt("Fichas (x2)", s.fichas, 10, y, 2);
  y += 20 + 198 * 2 + 12;
  sheetAt("PunNeg (x3)", s.punNeg, 10, y, 3);
  sheetAt("Puntitos (x3)", s.puntitos, 720, y, 3);
  y += 20 + 100 * 3 + 12;
  sheetAt("BmpVario (x3)", s.bmpVario, 10, y, 3);
  sheetAt("BmpContr (x2)", s.bmpContr, 1010, y, 2);
  y += 20 + 103 * 3 + 90;

  // In-game preview at 100 %, shown enlarged twice.
  QImage table = cloth(700, 420);
  auto face = [&](int n, int ax, int ay, int row) {
    if (n > 0) copyCell(table, {ax + 4, ay + 4}, s.punNeg, QRect((n - 1) * 38, row * 38, 38, 38));
  };
  // a short line of play crossing the centre (x 300)
  struct Laid { int x, y, blank, a, b; bool standing; QRgb tint; };
  const std::vector<Laid> line = {
      {106, 150, 485, 3, 5, false, 0}, {203, 150, 485, 5, 6, false, qRgb(250, 150, 150)},
      {252 + 48, 127, 380, 6, 6, true, 0}, {300 + 48, 150, 584, 6, 0, false, qRgb(140, 190, 255)},
      {445, 150, 584, 0, 0, false, 0}, {542, 150, 584, 1, 2, false, qRgb(255, 230, 120)},
      {542 + 47, 200, 432, 2, 4, true, 0}};
  for (const Laid& t : line) {
    const int w = t.standing ? 50 : 97, h = t.standing ? 97 : 50;
    drawMasked(table, {t.x, t.y}, s.fichas, QRect(t.blank, 0, w, h), {t.blank, 100});
    const int shift = t.blank == 584 || t.blank == 432 ? 4 : 0;
    const QPoint a(t.x + shift, t.y), b = t.standing ? a + QPoint(0, 47) : a + QPoint(47, 0);
    face(t.a, a.x(), a.y(), t.standing ? 1 : 0);
    face(t.b, b.x(), b.y(), t.standing ? 1 : 0);
    if (t.tint) {
      floodFill(table, a + QPoint(2, 2), t.tint);
      floodFill(table, b + QPoint(2, 2), t.tint);
    }
  }
  // the local user's standing hand, with one tile played (in negative)
  const int handFaces[7][2] = {{0, 1}, {2, 3}, {4, 4}, {5, 6}, {6, 6}, {1, 3}, {2, 5}};
  for (int k = 1; k <= 7; ++k) {
    const int x = 140 + (k - 1) * 54, yy = 420 - 97;
    drawMasked(table, {x, yy}, s.fichas, QRect((k - 1) * 54, 0, 54, 97), {(k - 1) * 54, 100});
    face(handFaces[k - 1][0], x + 4, yy + 4, 1);
    face(handFaces[k - 1][1], x + 4, yy + 51, 1);
    if (k == 4) invert(table, QRect(x + 4, yy + 4, 46, 93));
  }
  // hidden hands: edge views of seats 1, 2 and 3
  for (int k = 0; k < 7; ++k) {
    drawMasked(table, {8, 40 + k * 36}, s.fichas, QRect(485, 51, 17, 48), {576, 51});
    drawMasked(table, {180 + k * 50, 6}, s.fichas, QRect(504, 51, 46, 17), {595, 51});
    drawMasked(table, {675, 40 + k * 36}, s.fichas, QRect(552, 51, 17, 48), {643, 51});
  }
  for (int k = 0; k < 3; ++k) drawMasked(table, {560 + k * 48, 340}, s.fichas, QRect(504, 72, 46, 17), {595, 72});
  // small tiles of the three kinds, one in negative
  auto small = [&](int lado, int a, int b, int x, int yy, bool marked) {
    const bool lying = lado == 1 || lado == 3;
    const QRect blank = lado == 1 ? QRect(0, 40, 49, 25) : lado == 3 ? QRect(50, 40, 49, 25) : QRect(115, 0, 25, 49);
    const QPoint mask = lado == 1 ? QPoint(0, 66) : lado == 3 ? QPoint(50, 66) : QPoint(115, 50);
    const int dx = lado == 1 ? 2 : lado == 3 ? 4 : 3, row = lying ? 0 : 20;
    drawMasked(table, {x, yy}, s.puntitos, blank, mask);
    if (a > 0) copyCell(table, {x + dx, yy + 2}, s.puntitos, QRect((a - 1) * 19, row, 19, 19));
    const QPoint second = lying ? QPoint(x + dx + 24, yy + 2) : QPoint(x + dx, yy + 26);
    if (b > 0) copyCell(table, second, s.puntitos, QRect((b - 1) * 19, row, 19, 19));
    if (marked) invert(table, QRect(x + dx - 2, yy, blank.width() - 2, blank.height() - 2));
  };
  small(1, 6, 5, 40, 60, false);
  small(1, 3, 2, 40, 90, true);
  small(3, 4, 1, 620, 60, false);
  small(2, 6, 3, 60, 250, false);
  small(4, 2, 0, 90, 250, true);
  // signals
  for (int i = 0; i < 7; ++i) {
    const QPoint cell = i < 4 ? QPoint(i * 32, 0) : QPoint(i == 4 ? 128 : i == 5 ? 161 : 194, 0);
    drawMasked(table, {120 + i * 40, 80}, s.bmpVario, QRect(cell, QSize(32, 32)), cell + QPoint(0, 32));
  }
  // the continue button with its caption printed over it
  for (int k = 0; k < 2; ++k) {
    const QPoint at(560 + 0 * k, 240 + 44 * k);
    copyCell(table, at, s.bmpVario, QRect(k == 0 ? 102 : 189, 65, 86, 36));
    QPainter tp(&table);
    QFont f("Arial");
    f.setPixelSize(12);
    f.setBold(true);
    f.setHintingPreference(QFont::PreferFullHinting);
    tp.setFont(f);
    tp.setPen(QColor(255, 255, 0));
    const QString text = k == 0 ? "Continuar" : "Juega";
    const int w = tp.fontMetrics().horizontalAdvance(text);
    tp.drawText(at.x() + (86 - w) / 2, at.y() + (k == 0 ? 10 : 3) + tp.fontMetrics().ascent(), text);
    if (k == 1) {
      const QString second = "Norte";
      tp.drawText(at.x() + (86 - tp.fontMetrics().horizontalAdvance(second)) / 2,
                  at.y() + 18 + tp.fontMetrics().ascent(), second);
    }
  }
  p.drawText(10, y - 20, "Table preview (x2): line with seat colouring, standing hand, edge views, small tiles, signals");
  p.drawImage(QRect(10, y, 1400, 840), table);
  y += 850 + 20;

  // controls assembled on a dialog grey, at 100 % shown enlarged twice
  QImage panel(700, 150, QImage::Format_ARGB32);
  panel.fill(kControlGrey);
  copyCell(panel, {10, 10}, s.bmpContr, QRect(102, 24, 17, 17));
  copyCell(panel, {40, 10}, s.bmpContr, QRect(120, 24, 17, 17));
  // a push button stretched to 300 px
  {
    const int W = 300;
    const QPoint at(80, 8);
    copyCell(panel, at, s.bmpContr, QRect(0, 46, 129, 23));
    for (int x = 27; x <= W - 3; ++x) copyCell(panel, at + QPoint(x, 0), s.bmpContr, QRect(127, 46, 1, 23));
    copyCell(panel, at + QPoint(W - 2, 0), s.bmpContr, QRect(129, 46, 2, 23));
    copyCell(panel, at + QPoint(0, 30), s.bmpContr, QRect(0, 70, 131, 23));
  }
  // selector: key and display bar
  copyCell(panel, {400, 10}, s.bmpContr, QRect(0, 24, 29, 20));
  copyCell(panel, {400, 40}, s.bmpContr, QRect(30, 24, 29, 20));
  copyCell(panel, {431, 10}, s.bmpContr, QRect(60, 24, 5, 20));
  for (int x = 436; x < 560; ++x) copyCell(panel, {x, 10}, s.bmpContr, QRect(64, 24, 1, 20));
  // spin arrows, normal and with the upper half lit
  copyCell(panel, {580, 10}, s.bmpContr, QRect(66, 24, 17, 21));
  copyCell(panel, {610, 10}, s.bmpContr, QRect(66, 24, 17, 21));
  copyCell(panel, {610, 10}, s.bmpContr, QRect(84, 24, 17, 10));
  // slider at 50 with its thumb
  {
    const QPoint at(10, 80);
    copyCell(panel, at, s.bmpContr, QRect(0, 0, 121, 23));
    const int V = 50, X = at.x() - 5 + V + 8, Y = at.y() - 15 + 17;
    const QImage block = s.bmpContr.copy(V + 5, 2, 11, 19);  // (X - 3, 2) in the control's own x
    blit(panel, {X, Y}, block.scaled(13, 19));
    QPainter pp(&panel);
    pp.setPen(Qt::white);
    pp.drawRect(X, Y, 12, 18);
    pp.setPen(QColor(128, 128, 128));
    pp.drawLine(X + 12, Y, X + 12, Y + 18);
    pp.drawLine(X, Y + 18, X + 12, Y + 18);
    pp.setPen(Qt::red);
    pp.drawLine(X + 6, Y + 1, X + 6, Y + 17);
  }
  copyCell(panel, {200, 80}, s.bmpContr, QRect(0, 94, 113, 26));
  copyCell(panel, {200 + 30, 81}, s.bmpContr, QRect(30, 121, 24, 24));
  for (int i = 0; i < 4; ++i) copyCell(panel, {340 + 22 * i, 80}, s.bmpVario, QRect(19 * i, 75, 19, 19));
  copyCell(panel, {440, 70}, s.bmpVario, QRect(257, 0, 29, 29));
  copyCell(panel, {472, 70}, s.bmpVario, QRect(257, 30, 29, 29));
  copyCell(panel, {504, 70}, s.bmpVario, QRect(227, 30, 29, 29));
  for (int i = 0; i < 3; ++i) copyCell(panel, {540, 70 + 23 * i}, s.bmpVario, QRect(77, 65, 14, 23));
  copyCell(panel, {570, 70}, s.bmpVario, QRect(287, 0, 9, 27));
  copyCell(panel, {582, 70}, s.bmpVario, QRect(297, 0, 9, 27));
  p.drawText(10, y - 4, "Controls (x2)");
  p.drawImage(QRect(10, y + 4, 1400, 300), panel);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QString outDir, review;
  const QStringList args = app.arguments();
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == "--review" && i + 1 < args.size()) review = args[++i];
    else if (outDir.isEmpty()) outDir = args[i];
  }
  if (outDir.isEmpty() && review.isEmpty()) {
    std::fprintf(stderr, "usage: make_table_art <output-dir> [--review <contact-sheet.png>]\n");
    return 2;
  }
  const Sheets s = buildSheets();
  bool ok = true;
  if (!outDir.isEmpty()) {
    QDir().mkpath(outDir);
    const QDir d(outDir);
    ok = save(s.fichas, d.filePath("Fichas.png")) && ok;
    ok = save(s.punNeg, d.filePath("PunNeg.png")) && ok;
    ok = save(s.puntitos, d.filePath("Puntitos.png")) && ok;
    ok = save(s.bmpVario, d.filePath("BmpVario.png")) && ok;
    ok = save(s.bmpContr, d.filePath("BmpContr.png")) && ok;
  }
  if (!review.isEmpty()) ok = save(buildReview(s), review) && ok;
  return ok ? 0 : 1;
}
