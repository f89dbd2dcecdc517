/*
 * Implements Surface, a drawn layer image_ kept over a background picture_ that sits on backColor,
 * with every pixel held as opaque Format_RGB32. compose() rebuilds the picture-on-background
 * state, and clear, setPicture, clearPicture, setBackColor and resize go through it. Lines, boxes
 * and circles reach the pixels through stroke, plot and fillRect, which clip to the surface and
 * honour drawWidth, dotted and fillSolid; the public call then runs changed(), which invokes the
 * onChanged_ handler. print draws with QPainter using a cached QFont. bitBlt and stretchBlt are
 * friends that write into image_ directly and read from a copy when source and destination are the
 * same surface.
 */
#include "surface.h"
#include "text_fit.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "fonts.h"
#include "vb.h"

namespace platform {

namespace {

// The alpha byte. The raster operations OR it back in, so a result stays opaque whatever the
// colour bits combine to.
constexpr QRgb kOpaque = 0xFF000000u;
// The 24 colour bits. Flood fill compares pixels on these alone, and DstInvert flips only these.
constexpr QRgb kColourBits = 0x00FFFFFFu;

// Returns an image already in RGB32 unchanged and leaves a null image null, so the row code can
// always assume 4 bytes per pixel.
QImage toRgb32(const QImage& img) {
  if (img.isNull()) return QImage();
  if (img.format() == QImage::Format_RGB32) return img;
  return img.convertToFormat(QImage::Format_RGB32);
}

QImage blank(int w, int h, Color back) {
  // Negative sizes are clamped to 0, giving an empty image rather than a failed one.
  QImage img(std::max(w, 0), std::max(h, 0), QImage::Format_RGB32);
  img.fill(toQRgb(back));
  return img;
}

// Treats a scan line as pixels; this holds because every image here is RGB32.
inline QRgb* row(QImage& img, int y) { return reinterpret_cast<QRgb*>(img.scanLine(y)); }
inline const QRgb* row(const QImage& img, int y) { return reinterpret_cast<const QRgb*>(img.constScanLine(y)); }

// Whole pixels for text placement: positions may be fractional (centred text), the raster is not.
int toPixel(double v) {
  const double r = vb::roundHalfEven(v);
  // Values beyond ±1e9 are clamped so the int cast cannot overflow. NaN fails both comparisons,
  // reaches here and becomes +1e9.
  if (!(r > -1e9 && r < 1e9)) return r < 0 ? -1000000000 : 1000000000;
  return static_cast<int>(r);
}

}  // namespace

Surface::Surface() : image_(blank(0, 0, 0xFFFFFF)) {}

Surface::Surface(int width, int height, Color back) : backColor(back), image_(blank(width, height, back)) {}

int Surface::width() const { return image_.width(); }
int Surface::height() const { return image_.height(); }

// Fills with backColor, then copies the picture rows over the part both images share; a picture
// larger than the target is cropped, and a null picture copies nothing.
void Surface::compose(QImage& target) const {
  target.fill(toQRgb(backColor));
  const int w = std::min(target.width(), picture_.width());
  const int h = std::min(target.height(), picture_.height());
  for (int y = 0; y < h; ++y) std::memcpy(row(target, y), row(picture_, y), static_cast<std::size_t>(w) * 4);
}

void Surface::resize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  // An unchanged size returns early, keeping the drawing and firing no changed().
  if (width == image_.width() && height == image_.height()) return;
  QImage next = blank(width, height, backColor);
  // The new image is composed first, then the old pixels are copied over the overlap. Growing
  // 100x50 to 120x60 takes columns 100-119 and rows 50-59 from the picture or backColor.
  compose(next);
  const int w = std::min(width, image_.width());
  const int h = std::min(height, image_.height());
  // The const overload reads through constScanLine, so image_ is not detached just to be read.
  for (int y = 0; y < h; ++y) std::memcpy(row(next, y), row(std::as_const(image_), y), static_cast<std::size_t>(w) * 4);
  image_ = std::move(next);
  changed();
}

void Surface::setPicture(const QImage& picture) {
  picture_ = toRgb32(picture);
  clear();
}

void Surface::clearPicture() {
  picture_ = QImage();
  clear();
}

const QImage& Surface::picture() const { return picture_; }
const QImage& Surface::image() const { return image_; }

QImage& Surface::imageForWriting() {
  changed();
  return image_;
}

void Surface::clear() {
  compose(image_);
  changed();
}

void Surface::setBackColor(Color c) {
  backColor = c;
  clear();
}

Color Surface::point(int x, int y) const {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return -1;
  return fromQRgb(row(image_, y)[x]);
}

void Surface::pset(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
  row(image_, y)[x] = toQRgb(c);
  changed();
}

// Corners may come in any order and are inclusive. (5,5)-(-3,2) becomes x -3..5, y 2..5 and is
// clipped to x 0..5. The caller fires changed().
void Surface::fillRect(int x1, int y1, int x2, int y2, QRgb p) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, image_.width() - 1);
  y2 = std::min(y2, image_.height() - 1);
  if (x1 > x2 || y1 > y2) return;
  for (int y = y1; y <= y2; ++y) std::fill_n(row(image_, y) + x1, x2 - x1 + 1, p);
}

void Surface::plot(int x, int y, QRgb p) {
  if (drawWidth <= 1) {
    if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height()) row(image_, y)[x] = p;
    return;
  }
  // A wide pen is centred on the point between pixels, as Qt places a 2-px stroke.
  const int w = std::min(drawWidth, 64);
  // The block starts w/2 up and left. For w = 2 at (10,10) it covers 9..10 on each axis; for w = 3
  // it covers 9..11, centred.
  const int x0 = x - w / 2;
  const int y0 = y - w / 2;
  fillRect(x0, y0, x0 + w - 1, y0 + w - 1, p);
}

void Surface::stroke(int x1, int y1, int x2, int y2, QRgb p, bool lastPoint) {
  // Bresenham, in 64 bits so that far-off end points cannot overflow.
  long long x = x1, y = y1;
  const long long dx = std::llabs(static_cast<long long>(x2) - x1);
  const long long dy = -std::llabs(static_cast<long long>(y2) - y1);
  const int stepX = x1 < x2 ? 1 : -1;
  const int stepY = y1 < y2 ? 1 : -1;
  // The number of points is the longer axis length, plus one when lastPoint is set. line() leaves
  // its end point unpainted, while box sides include theirs.
  const long long n = std::max(dx, -dy) + (lastPoint ? 1 : 0);
  long long err = dx + dy;
  const bool dots = dotted && drawWidth <= 1;
  for (long long i = 0; i < n; ++i) {
    // Points more than 64 px outside are still stepped through but not plotted. The margin matches
    // the pen cap, so a wide pen centred just outside can still reach in.
    const bool near = x >= -64 && y >= -64 && x < image_.width() + 64 && y < image_.height() + 64;
    // Dots count from the start of the line: points 0-2 are on and 3-5 off, repeating.
    if (near && (!dots || i % 6 < 3)) plot(static_cast<int>(x), static_cast<int>(y), p);
    const long long e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += stepX;
    }
    if (e2 <= dx) {
      err += dx;
      y += stepY;
    }
  }
}

void Surface::line(int x1, int y1, int x2, int y2, Color c) {
  stroke(x1, y1, x2, y2, toQRgb(c), false);
  currentX = x2;
  currentY = y2;
  changed();
}

void Surface::box(int x1, int y1, int x2, int y2, Color c, bool filled) {
  const QRgb p = toQRgb(c);
  if (filled) {
    fillRect(x1, y1, x2, y2, p);
  } else {
    // The fill is painted first so the outline lands over its edge.
    if (fillSolid) fillRect(x1, y1, x2, y2, toQRgb(fillColor));
    stroke(x1, y1, x2, y1, p, true);
    stroke(x2, y1, x2, y2, p, true);
    stroke(x2, y2, x1, y2, p, true);
    stroke(x1, y2, x1, y1, p, true);
  }
  currentX = x2;
  currentY = y2;
  changed();
}

void Surface::circle(int x, int y, int r, Color c) {
  if (r < 0) return;
  // The cap keeps half to about 4 MB of ints.
  r = std::min(r, 1 << 20);
  // Midpoint circle: half[k] is the widest |dx| of the outline on the rows y +- k.
  std::vector<int> half(static_cast<std::size_t>(r) + 1, 0);
  std::vector<std::pair<int, int>> octant;
  // Walks the first octant from (0, r) while a ≤ b. Each point is recorded as width a on row b and
  // as width b on row a. For r = 2 this gives (0,2) and (1,2), so half = [2,2,1].
  int a = 0, b = r, d = 1 - r;
  while (a <= b) {
    octant.emplace_back(a, b);
    half[static_cast<std::size_t>(b)] = std::max(half[static_cast<std::size_t>(b)], a);
    half[static_cast<std::size_t>(a)] = std::max(half[static_cast<std::size_t>(a)], b);
    ++a;
    if (d < 0) {
      d += 2 * a + 1;
    } else {
      --b;
      d += 2 * (a - b) + 1;
    }
  }
  if (fillSolid) {
    const QRgb f = toQRgb(fillColor);
    // Each row ±k is filled across ±half[k]. Row 0 is filled twice, which changes nothing.
    for (int k = 0; k <= r; ++k) {
      fillRect(x - half[static_cast<std::size_t>(k)], y - k, x + half[static_cast<std::size_t>(k)], y - k, f);
      fillRect(x - half[static_cast<std::size_t>(k)], y + k, x + half[static_cast<std::size_t>(k)], y + k, f);
    }
  }
  const QRgb p = toQRgb(c);
  // The outline is plotted after the fill, as eight mirrored points for each octant point.
  for (auto [u, v] : octant) {
    plot(x + u, y + v, p), plot(x - u, y + v, p), plot(x + u, y - v, p), plot(x - u, y - v, p);
    plot(x + v, y + u, p), plot(x - v, y + u, p), plot(x + v, y - u, p), plot(x - v, y - u, p);
  }
  currentX = x;
  currentY = y;
  changed();
}

QFont Surface::qfont() const {
  // The font is rebuilt only when the spec differs from the cached one. The mutable members let
  // this const method keep the cache.
  if (!fontCached_ || !(cachedSpec_ == font)) {
    cachedFont_ = qtFont(font);
    cachedSpec_ = font;
    fontCached_ = true;
  }
  return cachedFont_;
}

double Surface::textWidth(const QString& text) const { return QFontMetricsF(qfont()).horizontalAdvance(text); }

// The text is ignored; the result is the font's line height.
double Surface::textHeight(const QString& /*text*/) const { return QFontMetricsF(qfont()).height(); }

namespace {
// A test hook. Each toggle through watchTextsPastEdges also empties the list of recorded texts.
bool watchingEdges = false;
QStringList& pastEdges() {
  static QStringList seen;
  return seen;
}
}  // namespace

void watchTextsPastEdges(bool on) {
  watchingEdges = on;
  pastEdges().clear();
}

QStringList textsPastEdges() { return pastEdges(); }

void Surface::print(const QString& text) {
  const QFont f = qfont();
  const QFontMetrics fm(f);
  const double w = textWidth(text);
  const int x = toPixel(currentX);
  const int y = toPixel(currentY);
  // A non-empty trimmed text holds a non-space character, so both scans below stop inside the
  // string.
  if (watchingEdges && !text.trimmed().isEmpty() && !image_.isNull()) {
    // Blanks at either end may fall outside: only ink counts.
    qsizetype a = 0, b = text.size();
    while (text[a].isSpace()) ++a;
    while (text[b - 1].isSpace()) --b;
    // Only the span from the first to the last non-blank character is checked, with half a pixel
    // of tolerance on either side.
    const double inkLeft = currentX + textWidth(text.left(a));
    const double inkRight = currentX + textWidth(text.left(b));
    if (inkLeft < -0.5 || inkRight > image_.width() + 0.5)
      pastEdges() << QStringLiteral("\"%1\" from x %2 to %3 on a surface %4 wide")
                         .arg(text)
                         .arg(inkLeft)
                         .arg(inkRight)
                         .arg(image_.width());
  }
  if (!fontTransparent && w > 0)
    fillRect(x, y, x + static_cast<int>(std::ceil(w)) - 1, y + fm.height() - 1, toQRgb(backColor));
  if (!image_.isNull() && !text.isEmpty()) {
    QPainter painter(&image_);
    painter.setFont(f);
    painter.setPen(QColor::fromRgb(toQRgb(foreColor)));
    // drawText places the baseline, so the ascent is added to put the top of the text at the pen.
    painter.drawText(QPoint(x, y + fm.ascent()), text);
  }
  // The pen advances by the unrounded width, so consecutive prints keep their fractional
  // positions.
  currentX += w;
  changed();
}

void Surface::floodFill(int x, int y, Color surfaceColor) {
  const int w = image_.width();
  const int h = image_.height();
  if (x < 0 || y < 0 || x >= w || y >= h) return;
  const QRgb target = toQRgb(surfaceColor) & kColourBits;
  const QRgb fill = toQRgb(fillColor);
  if ((row(std::as_const(image_), y)[x] & kColourBits) != target) return;
  // Filling with the target colour would leave filled pixels still matching, and the scan would
  // never end.
  if ((fill & kColourBits) == target) return;  // already that colour: nothing would change

  // Span fill: each span taken from the stack was filled on the row it came
  // from, so only the new row is scanned, and beyond the span's ends only
  // where the region turns back. Every pixel is read about once.
  QRgb* const base = reinterpret_cast<QRgb*>(image_.bits());
  // The stride is in pixels rather than bytes.
  const qsizetype stride = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  const auto isTarget = [&](const QRgb* line, int i) { return (line[i] & kColourBits) == target; };
  struct Span {
    int y, x1, x2, dy;  // row y - dy was filled from x1 to x2; row y is to look at
  };
  // Thread-local and static so its allocation is reused across calls; it is cleared first.
  static thread_local std::vector<Span> stack;
  stack.clear();
  const auto push = [&](int yy, int x1, int x2, int dy) {
    if (yy + dy >= 0 && yy + dy < h) stack.push_back({yy + dy, x1, x2, dy});
  };
  // There are two seeds: row y+1 scanned downward and row y scanned upward. push skips rows off
  // the surface.
  push(y, x, x, 1);
  push(y + 1, x, x, -1);
  while (!stack.empty()) {
    const Span s = stack.back();
    stack.pop_back();
    QRgb* line = base + s.y * stride;
    int i = s.x1;
    while (i >= 0 && isTarget(line, i)) line[i--] = fill;
    int left;
    // The pixel at x1 did not match, so the search moves right within the span for the first run.
    if (i >= s.x1) {
      // Nothing at x1 itself: the first run starts further right.
      for (++i; i <= s.x2 && !isTarget(line, i); ++i) {
      }
      left = i;
      if (i > s.x2) continue;
    } else {
      left = i + 1;
      // A run reaching left of the parent span is sent back the opposite way.
      if (left < s.x1) push(s.y, left, s.x1 - 1, -s.dy);  // the region turns back on the left
      i = s.x1 + 1;
    }
    // For each run inside the span, it fills rightward and pushes the next row in the same
    // direction. Any overhang past x2 is pushed back, then it skips to the next matching run.
    do {
      while (i < w && isTarget(line, i)) line[i++] = fill;
      push(s.y, left, i - 1, s.dy);
      if (i > s.x2 + 1) push(s.y, s.x2 + 1, i - 1, -s.dy);  // and on the right
      for (++i; i <= s.x2 && !isTarget(line, i); ++i) {
      }
      left = i;
    } while (i <= s.x2);
  }
  changed();
}

void Surface::setOnChanged(std::function<void()> f) { onChanged_ = std::move(f); }

void Surface::changed() {
  if (onChanged_) onChanged_();
}

void bitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, RasterOp op) {
  // Uses 64-bit values so that clipping and sizes near the int limits cannot overflow.
  long long dx = x, dy = y, cx = sx, cy = sy, cw = w, ch = h;
  if (cw <= 0 || ch <= 0) return;
  const bool readsSource = op != RasterOp::DstInvert;
  // A negative start shifts both coordinates and shortens the length. For x = -3, sx = 10, w = 8
  // the result is x 0, sx 13, w 5.
  auto clipStart = [](long long& a, long long& b, long long& len) {
    if (a < 0) {
      b -= a;
      len += a;
      a = 0;
    }
  };
  clipStart(dx, cx, cw);
  clipStart(dy, cy, ch);
  // DstInvert reads no source, so the source edges are not applied to it.
  if (readsSource) {
    clipStart(cx, dx, cw);
    clipStart(cy, dy, ch);
    cw = std::min(cw, src.width() - cx);
    ch = std::min(ch, src.height() - cy);
  }
  cw = std::min(cw, dst.width() - dx);
  ch = std::min(ch, dst.height() - dy);
  if (cw <= 0 || ch <= 0) return;

  const int X = static_cast<int>(dx), Y = static_cast<int>(dy), W = static_cast<int>(cw), H = static_cast<int>(ch);
  int SX = static_cast<int>(cx), SY = static_cast<int>(cy);

  // Within one surface an overlapping source is read from a copy, so no pixel is read after it was written.
  QImage copy;
  const QImage* source = &src.image_;
  // Only an overlapping rectangle on the same surface is copied; the copy is then read from (0,
  // 0).
  if (readsSource && &dst == &src && SX < X + W && X < SX + W && SY < Y + H && Y < SY + H) {
    copy = src.image_.copy(SX, SY, W, H);
    source = &copy;
    SX = SY = 0;
  }

  QImage& target = dst.image_;
  for (int j = 0; j < H; ++j) {
    QRgb* d = row(target, Y + j) + X;
    // For DstInvert the source pointer is null and is never used.
    const QRgb* s = readsSource ? row(*source, SY + j) + SX : nullptr;
    switch (op) {
      case RasterOp::SrcCopy:
        std::memcpy(d, s, static_cast<std::size_t>(W) * 4);
        break;
      case RasterOp::SrcAnd:
        for (int i = 0; i < W; ++i) d[i] = (d[i] & s[i]) | kOpaque;
        break;
      case RasterOp::SrcInvert:
        for (int i = 0; i < W; ++i) d[i] = (d[i] ^ s[i]) | kOpaque;
        break;
      case RasterOp::SrcPaint:
        for (int i = 0; i < W; ++i) d[i] = d[i] | s[i] | kOpaque;
        break;
      case RasterOp::DstInvert:
        for (int i = 0; i < W; ++i) d[i] = (d[i] ^ kColourBits) | kOpaque;
        break;
    }
  }
  dst.changed();
}

void stretchBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, int sw, int sh) {
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  // The same surface is deep-copied, so every read sees the pixels from before the stretch.
  const QImage source = &dst == &src ? src.image_.copy() : src.image_;  // a shallow copy when distinct
  QImage& target = dst.image_;
  // The loops cover only destination columns and rows that fall inside the target.
  const long long i0 = std::max(0LL, -static_cast<long long>(x));
  const long long i1 = std::min(static_cast<long long>(w), static_cast<long long>(target.width()) - x);
  const long long j0 = std::max(0LL, -static_cast<long long>(y));
  const long long j1 = std::min(static_cast<long long>(h), static_cast<long long>(target.height()) - y);
  bool any = false;
  for (long long j = j0; j < j1; ++j) {
    // Nearest pixel: the source pixel under the centre of each destination pixel.
    const long long srcY = sy + ((2 * j + 1) * sh) / (2LL * h);
    if (srcY < 0 || srcY >= source.height()) continue;
    const QRgb* s = row(source, static_cast<int>(srcY));
    QRgb* d = row(target, static_cast<int>(y + j));
    for (long long i = i0; i < i1; ++i) {
      const long long srcX = sx + ((2 * i + 1) * sw) / (2LL * w);
      if (srcX < 0 || srcX >= source.width()) continue;
      d[x + i] = s[srcX];
      any = true;
    }
  }
  // changed() fires only when at least one pixel was written.
  if (any) dst.changed();
}

QImage loadPicture(const QString& resourcePath) {
  // A missing path gives a null image, which stays null through toRgb32.
  QImage img(resourcePath);
  return toRgb32(img);
}

}  // namespace platform
