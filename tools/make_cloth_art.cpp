// Draws the twelve table-cloth materials and the splash picture.
//
//   make_cloth_art <output-dir> [--review <contact-sheet.png>]
//
// The table repeats a material tile right and down by plain copies, so every
// pattern here lives on a torus: lattice noise wraps at whole periods, cell
// noise measures distances across the edges and strokes that cross an edge are
// drawn again one tile over. Output is deterministic: no clock, fixed seeds,
// fixed fonts.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kW = 640, kH = 512;  // material tile
constexpr int kSplashW = 404, kSplashH = 188;
constexpr double kPi = 3.14159265358979323846;

// ------------------------------------------------------------------ basics

struct C3 {
  double r = 0, g = 0, b = 0;
};
C3 operator+(C3 a, C3 b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
C3 operator-(C3 a, C3 b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
C3 operator*(C3 a, double k) { return {a.r * k, a.g * k, a.b * k}; }
C3 lerp(C3 a, C3 b, double t) { return a + (b - a) * t; }

double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }
double smoothstep(double e0, double e1, double x) {
  const double t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}
double fract(double x) { return x - std::floor(x); }
int wrap(int i, int n) {
  const int r = i % n;
  return r < 0 ? r + n : r;
}

QRgb toRgb(C3 c) {
  auto ch = [](double v) { return int(std::lround(std::clamp(v, 0.0, 255.0))); };
  return qRgb(ch(c.r), ch(c.g), ch(c.b));
}
QColor qcolor(C3 c, int alpha = 255) {
  const QRgb v = toRgb(c);
  return QColor(qRed(v), qGreen(v), qBlue(v), alpha);
}

uint32_t mix32(uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return h;
}
uint32_t hash(uint32_t a, uint32_t b, uint32_t c) {
  return mix32(a * 0x9e3779b1u ^ mix32(b * 0x85ebca77u ^ mix32(c + 0x27d4eb2fu)));
}
double unit(uint32_t h) { return (h >> 8) * (1.0 / 16777216.0); }  // [0, 1)
double signedUnit(uint32_t h) { return 2 * unit(h) - 1; }

// A stream of fixed pseudo-random numbers.
class Dice {
 public:
  explicit Dice(uint32_t seed) : seed_(seed) {}
  double next() { return unit(hash(n_++, seed_, 0x5eedu)); }
  double range(double lo, double hi) { return lo + (hi - lo) * next(); }

 private:
  uint32_t seed_, n_ = 0;
};

// ------------------------------------------------------------------ noise

// Gradient noise on a torus of px x py lattice cells; coordinates in cells.
class Lattice {
 public:
  Lattice(int px, int py, uint32_t seed) : px_(px), py_(py), g_(size_t(px) * size_t(py)) {
    for (int j = 0; j < py; ++j) {
      for (int i = 0; i < px; ++i) {
        const double a = 2 * kPi * unit(hash(uint32_t(i), uint32_t(j), seed));
        g_[size_t(j) * size_t(px) + size_t(i)] = {std::cos(a), std::sin(a)};
      }
    }
  }
  double at(double u, double v) const {
    const double fu = std::floor(u), fv = std::floor(v);
    const double du = u - fu, dv = v - fv;
    const int i0 = wrap(int(fu), px_), j0 = wrap(int(fv), py_);
    const int i1 = i0 + 1 == px_ ? 0 : i0 + 1, j1 = j0 + 1 == py_ ? 0 : j0 + 1;
    auto dot = [&](int i, int j, double x, double y) {
      const auto& g = g_[size_t(j) * size_t(px_) + size_t(i)];
      return g[0] * x + g[1] * y;
    };
    auto fade = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    const double su = fade(du), sv = fade(dv);
    const double a = dot(i0, j0, du, dv) + su * (dot(i1, j0, du - 1, dv) - dot(i0, j0, du, dv));
    const double b = dot(i0, j1, du, dv - 1) + su * (dot(i1, j1, du - 1, dv - 1) - dot(i0, j1, du, dv - 1));
    return 1.41421356 * (a + sv * (b - a));
  }

 private:
  int px_, py_;
  std::vector<std::array<double, 2>> g_;
};

// Fractal sum on the unit torus: octave k has (px << k) x (py << k) cells.
// Ridged folds each octave to 1 - |n| (creases); turbulent sums |n| (marble).
enum class Fold { None, Ridged, Turbulent };
class Fbm {
 public:
  Fbm(int px, int py, int octaves, double gain, uint32_t seed, Fold fold = Fold::None) : fold_(fold) {
    double amp = 1;
    for (int k = 0; k < octaves; ++k) {
      layers_.push_back({Lattice(px << k, py << k, seed + 7919u * uint32_t(k)), double(px << k), double(py << k), amp});
      norm_ += amp;
      amp *= gain;
    }
  }
  // s, t in tile units: the pattern repeats at whole numbers.
  double at(double s, double t) const {
    double sum = 0;
    for (const Layer& l : layers_) {
      const double n = l.lattice.at(s * l.fx, t * l.fy);
      sum += l.amp * (fold_ == Fold::Ridged ? 1 - std::abs(n) : fold_ == Fold::Turbulent ? std::abs(n) : n);
    }
    return sum / norm_;
  }

 private:
  struct Layer {
    Lattice lattice;
    double fx, fy, amp;
  };
  std::vector<Layer> layers_;
  double norm_ = 0;
  Fold fold_;
};

// Cell noise on the tile torus: one jittered point per cell; distances in pixels.
struct CellHit {
  double f1, f2;
  uint32_t id;
};
class Cells {
 public:
  Cells(int nx, int ny, double jitter, uint32_t seed) : nx_(nx), ny_(ny), jitter_(jitter), seed_(seed) {}
  CellHit at(double x, double y) const {
    const double cw = double(kW) / nx_, chh = double(kH) / ny_;
    const int ci = int(std::floor(x / cw)), cj = int(std::floor(y / chh));
    CellHit best{1e9, 1e9, 0};
    for (int dj = -2; dj <= 2; ++dj) {
      for (int di = -2; di <= 2; ++di) {
        const int i = ci + di, j = cj + dj;
        const uint32_t wi = uint32_t(wrap(i, nx_)), wj = uint32_t(wrap(j, ny_));
        const double fx = (i + 0.5 + jitter_ * (unit(hash(wi, wj, seed_)) - 0.5)) * cw;
        const double fy = (j + 0.5 + jitter_ * (unit(hash(wi, wj, seed_ + 1)) - 0.5)) * chh;
        const double d = std::hypot(x - fx, y - fy);
        if (d < best.f1) {
          best.f2 = best.f1;
          best.f1 = d;
          best.id = wj * uint32_t(nx_) + wi;
        } else if (d < best.f2) {
          best.f2 = d;
        }
      }
    }
    return best;
  }

 private:
  int nx_, ny_;
  double jitter_;
  uint32_t seed_;
};

// A scalar field the size of the tile, read with wrap-around.
class Field {
 public:
  Field() : v_(size_t(kW) * kH) {}
  double& operator()(int x, int y) { return v_[size_t(wrap(y, kH)) * kW + size_t(wrap(x, kW))]; }
  double operator()(int x, int y) const { return v_[size_t(wrap(y, kH)) * kW + size_t(wrap(x, kW))]; }
  // Lambert shading of the field as a height map lit from the upper left.
  double light(int x, int y, double depth) const {
    const double dx = ((*this)(x + 1, y) - (*this)(x - 1, y)) * depth;
    const double dy = ((*this)(x, y + 1) - (*this)(x, y - 1)) * depth;
    const double nz = 1 / std::sqrt(dx * dx + dy * dy + 1);
    const double lx = -0.5, ly = -0.6, lz = 0.62;  // towards the light
    return (-dx * lx - dy * ly + lz) * nz / lz;   // 1 on flat ground
  }

 private:
  std::vector<double> v_;
};

template <typename F>
QImage paint(F&& colourAt) {
  QImage img(kW, kH, QImage::Format_RGB32);
  for (int y = 0; y < kH; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < kW; ++x) line[x] = toRgb(colourAt(x, y));
  }
  return img;
}

// Strokes a path on the tile and again one tile over wherever it crosses an edge.
void strokeWrapped(QPainter& p, const QPainterPath& path) {
  const QRectF box = path.controlPointRect().adjusted(-3, -3, 3, 3);
  for (int oy = -1; oy <= 1; ++oy) {
    for (int ox = -1; ox <= 1; ++ox) {
      if (!box.translated(ox * kW, oy * kH).intersects(QRectF(0, 0, kW, kH))) continue;
      p.drawPath(path.translated(ox * kW, oy * kH));
    }
  }
}

// ------------------------------------------------------------------ felt

// Wool felt: a soft mottle, a fine grain and many short curled fibres.
QImage felt(C3 base, uint32_t seed) {
  const Fbm mottle(5, 4, 5, 0.55, seed), grain(40, 32, 2, 0.5, seed + 10);
  QImage img = paint([&](int x, int y) {
    const double s = (x + 0.5) / kW, t = (y + 0.5) / kH;
    const double k = 1 + 0.06 * mottle.at(s, t) + 0.05 * grain.at(s, t) +
                     0.03 * signedUnit(hash(uint32_t(x), uint32_t(y), seed + 20));
    return base * k;
  });
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  Dice dice(seed + 30);
  for (int n = 0; n < 40000; ++n) {
    const bool light = n % 5 < 3;
    const double x = dice.range(0, kW), y = dice.range(0, kH);
    const double a = dice.range(0, 2 * kPi), len = dice.range(3, 9), bend = dice.range(-0.9, 0.9);
    const QPointF p0(x, y), p2(x + len * std::cos(a), y + len * std::sin(a));
    const QPointF mid = (p0 + p2) / 2 + QPointF(-std::sin(a), std::cos(a)) * (bend * len * 0.5);
    QPainterPath path(p0);
    path.quadTo(mid, p2);
    const C3 c = light ? lerp(base, C3{255, 255, 255}, 0.18) * 1.08 : base * 0.62;
    p.setPen(QPen(qcolor(c, int(dice.range(25, 60))), dice.range(0.5, 0.9), Qt::SolidLine, Qt::RoundCap));
    strokeWrapped(p, path);
  }
  return img;
}

// ------------------------------------------------------------------ wood

// Planks 128 pixels wide run across the tile; their grooves sit at y 64 + 128 k
// so the tile's own edge falls inside a plank, and each row of planks has one
// butt joint, staggered from row to row. A plank is a flat cut through a log:
// the growth rings are circles round a pith outside the board whose distance
// to the cut drifts along the board, which draws the arches of flat-sawn wood.
struct WoodTone {
  C3 early, late, pore;
};

QImage wood(const WoodTone& tone, uint32_t seed) {
  constexpr int kPlank = 128;
  const int shift = int(seed % 5) * 37;  // each wood its own joints
  const int joints[4] = {wrap(90 + shift, kW), wrap(410 + shift, kW), wrap(250 + shift, kW), wrap(560 + shift, kW)};
  const Lattice drift(64, 64, seed), wobble(64, 64, seed + 1), gapNoise(64, 64, seed + 2);
  const Lattice pores(256, 256, seed + 3), figure(64, 64, seed + 4);
  return paint([&](int x, int y) {
    const int yy = wrap(y + 64, kH);
    const int row = yy / kPlank;
    const double v = yy % kPlank + 0.5;
    const double u = wrap(x - joints[row], kW) + 0.5;  // 0 at the joint
    const uint32_t piece = uint32_t(row);
    const double ou = 7.3 * piece + 0.31, ov = 11.1 * piece + 0.57;  // each plank its own log
    const double side = hash(piece, seed, 2) % 2 ? 1 : -1;  // the pith lies beyond one edge
    const double pith = 64 + side * (75 + 40 * unit(hash(piece, seed, 1)));
    const double depth = 45 + 90 * drift.at(u / 330 + ou, ov) + 12 * drift.at(u / 110 + ou, ov + 5);
    const double dv = v - pith + 6 * wobble.at(u / 90 + ou, v / 40 + ov);
    const double radius = std::sqrt(dv * dv + depth * depth);
    const double gap = 8.5 + 2.5 * gapNoise.at(radius / 60 + ou, ov);
    const double ring = fract(radius / gap);
    const double year = 0.55 + 0.45 * unit(hash(uint32_t(int(std::floor(radius / gap))), piece, seed));
    // Earlywood darkens slowly into the latewood, which ends sharply.
    const double late = smoothstep(0.35, 0.92, ring) * (1 - smoothstep(0.92, 1.0, ring));
    C3 c = lerp(tone.early, tone.late, 0.7 * late * year);
    // Fine pores drawn out along the grain.
    const double pore = pores.at(u / 16 + ou * 3, v / 1.1 + ov * 3);
    c = lerp(c, tone.pore, 0.4 * smoothstep(0.3, 0.8, pore) * (0.4 + late));
    // Broad figure and a shade of its own for every plank.
    c = c * (1 + 0.06 * figure.at(u / 160 + ou, v / 50 + ov) + 0.05 * signedUnit(hash(piece, seed, 9)));
    // Grooves between planks and at the joint: a dark slot, then a lit edge.
    const double groove = std::min(std::min(u, kW - u), std::min(v, kPlank - v));
    if (groove < 1.0) c = c * 0.42;
    else if (groove < 2.0) c = c * 0.8;
    else if (groove < 3.0) c = c * 1.05;
    return c * (1 + 0.015 * signedUnit(hash(uint32_t(x), uint32_t(y), seed + 5)));
  });
}

// ------------------------------------------------------------------ marble

// Veins are the zero lines of noise stretched along a slant, so they run long
// and mostly one way, branch now and then and seldom close into rings. The
// slant mixes the tile's coordinates by whole numbers, so the noise still
// repeats at the edges. Each line is drawn at a width in pixels (the noise
// divided by its slope), thickening, thinning and fading along its length;
// a finer set crosses the first. The body is a soft cloud between three tones.
struct MarbleTone {
  C3 dark, mid, light;  // body from dark to light
  C3 vein;              // colour of the veins
  double veins;         // strength of the main veins
  double fine;          // strength of the finer set
  int ax, ay;           // the main veins run across the direction (ax, ay)
  int across, along;    // noise cells across and along the slant: how close and how straight
  int bx, by;           // the finer set runs across (bx, by)
  double width;         // greatest half width of a main vein, in pixels
  double halo;          // soft glow round the veins
};

QImage marble(const MarbleTone& tone, uint32_t seed) {
  const Fbm warpX(3, 2, 4, 0.5, seed), warpY(3, 2, 4, 0.5, seed + 1);
  const Fbm body(5, 4, 6, 0.55, seed + 2);
  const Fbm main(tone.across, tone.along, 5, 0.5, seed + 3), fine(2 * tone.across, 1, 4, 0.5, seed + 4);
  const Fbm width(3, 2, 3, 0.5, seed + 6), fade(3, 2, 3, 0.5, seed + 7);
  Field f1, f2;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const double s = (x + 0.5) / kW, t = (y + 0.5) / kH;
      const double s2 = s + 0.06 * warpX.at(s, t), t2 = t + 0.06 * warpY.at(s, t);
      f1(x, y) = main.at(tone.ax * s2 + tone.ay * t2, -tone.ay * s2 + tone.ax * t2);
      f2(x, y) = fine.at(tone.bx * s2 + tone.by * t2, -tone.by * s2 + tone.bx * t2);
    }
  }
  // Distance in pixels to the zero line through a pixel.
  auto distance = [](const Field& f, int x, int y) {
    const double gx = (f(x + 1, y) - f(x - 1, y)) / 2, gy = (f(x, y + 1) - f(x, y - 1)) / 2;
    return std::abs(f(x, y)) / std::max(std::hypot(gx, gy), 1e-6);
  };
  return paint([&](int x, int y) {
    const double s = (x + 0.5) / kW, t = (y + 0.5) / kH;
    const double b = 0.5 + 0.9 * body.at(s + 0.06 * warpX.at(s, t), t + 0.06 * warpY.at(s, t));
    C3 c = b < 0.5 ? lerp(tone.dark, tone.mid, clamp01(b * 2)) : lerp(tone.mid, tone.light, clamp01(b * 2 - 1));
    const double d1 = distance(f1, x, y), d2 = distance(f2, x, y);
    const double half = 0.3 + tone.width * clamp01(0.5 + 1.5 * width.at(s, t));
    const double fd = fade.at(s, t);
    const double shown = 0.15 + 0.85 * smoothstep(-0.2, 0.25, fd);
    // Where the noise lingers near zero the vein widens into a patch rather than
    // outlining it.
    const double core = std::max(1 - smoothstep(half - 0.5, half + 0.5, d1), 1 - smoothstep(0.004, 0.012, std::abs(f1(x, y))));
    const double glow = std::exp(-std::abs(f1(x, y)) / (0.01 * tone.halo));
    c = lerp(c, tone.vein, tone.veins * shown * std::min(1.0, 0.9 * core + 0.4 * glow));
    const double shown2 = smoothstep(0.0, 0.35, -fd);
    const double core2 = std::max(1 - smoothstep(0.0, 0.9, d2), 1 - smoothstep(0.003, 0.008, std::abs(f2(x, y))));
    c = lerp(c, tone.vein, tone.fine * shown2 * (0.8 * core2 + 0.2 * std::exp(-std::abs(f2(x, y)) / (0.01 * tone.halo))));
    return c * (1 + 0.015 * signedUnit(hash(uint32_t(x), uint32_t(y), seed + 8)));
  });
}

// ------------------------------------------------------------------ leather

// Pebbled hide: small domes between creases, lit from the upper left, with a
// few long folds and the hide's uneven colour.
QImage leather(uint32_t seed) {
  const Fbm wx(20, 16, 2, 0.5, seed + 5), wy(20, 16, 2, 0.5, seed + 6);
  const Cells pebbles(128, 102, 1.0, seed);
  const Fbm mottle(5, 4, 5, 0.55, seed + 2), wrinkle(5, 4, 4, 0.5, seed + 3, Fold::Ridged);
  Field h, crease;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const double s = (x + 0.5) / kW, t = (y + 0.5) / kH;
      const CellHit c = pebbles.at(x + 0.5 + 2.5 * wx.at(s, t), y + 0.5 + 2.5 * wy.at(s, t));
      const double edge = c.f2 - c.f1;
      const double fold = std::pow(clamp01(wrinkle.at(s, t)), 8);
      crease(x, y) = (1 - smoothstep(0.0, 1.2, edge)) + 0.8 * fold;
      h(x, y) = 1.2 * smoothstep(0, 2.5, edge) - 2.5 * fold;
    }
  }
  const C3 base{108, 62, 36};
  return paint([&](int x, int y) {
    const double s = (x + 0.5) / kW, t = (y + 0.5) / kH;
    C3 c = base * (1 + 0.12 * mottle.at(s, t));
    c = lerp(c, C3{62, 34, 20}, 0.4 * clamp01(crease(x, y)));
    c = c * (0.8 + 0.2 * h.light(x, y, 0.8));
    return c * (1 + 0.02 * signedUnit(hash(uint32_t(x), uint32_t(y), seed + 4)));
  });
}

// ------------------------------------------------------------------ cork

// Agglomerated cork: chips of three sizes in many shades of tan, a dark chip
// or a pale one here and there, slight relief and dark pores.
QImage cork(uint32_t seed) {
  const Fbm wx(32, 26, 2, 0.5, seed + 5), wy(32, 26, 2, 0.5, seed + 6);
  const Cells big(80, 64, 1.0, seed), mid(128, 102, 1.0, seed + 1), small(213, 170, 1.0, seed + 2);
  const Fbm mottle(5, 4, 4, 0.5, seed + 3);
  auto tone = [&](uint32_t id, uint32_t salt) {
    const uint32_t k = mix32(id * 2654435761u + salt + seed);
    if (k % 13 == 0) return C3{104, 64, 36};   // dark chip
    if (k % 13 == 1) return C3{210, 166, 116};  // pale chip
    return lerp(C3{150, 102, 60}, C3{192, 146, 98}, unit(k));
  };
  Field h;
  std::vector<C3> colour(size_t(kW) * kH);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const double s = (x + 0.5) / kW, t = (y + 0.5) / kH;
      const double qx = x + 0.5 + 2 * wx.at(s, t), qy = y + 0.5 + 2 * wy.at(s, t);
      const CellHit a = big.at(qx, qy), b = mid.at(qx, qy), c = small.at(qx, qy);
      colour[size_t(y) * kW + size_t(x)] = lerp(lerp(tone(a.id, 1), tone(b.id, 2), 0.5), tone(c.id, 3), 0.35);
      h(x, y) = 0.5 * smoothstep(0, 2, b.f2 - b.f1) + 0.5 * smoothstep(0, 1.2, c.f2 - c.f1);
    }
  }
  return paint([&](int x, int y) {
    const double s = (x + 0.5) / kW, t = (y + 0.5) / kH;
    C3 c = colour[size_t(y) * kW + size_t(x)];
    c = c * (0.9 + 0.1 * h.light(x, y, 1.2)) * (0.9 + 0.1 * h(x, y));
    if (unit(hash(uint32_t(x), uint32_t(y), seed + 7)) > 0.985) c = c * 0.72;
    c = c * (1 + 0.05 * mottle.at(s, t));
    return c * (1 + 0.03 * signedUnit(hash(uint32_t(x), uint32_t(y), seed + 4)));
  });
}

// ------------------------------------------------------------------ slate

// Riven slate: broad flat plates parted by low steps that catch the light,
// each plate a shade of its own, a fine grain and faint cleavage streaks.
QImage slate(uint32_t seed) {
  const Fbm plates(3, 2, 5, 0.5, seed), wx(3, 2, 3, 0.5, seed + 1), wy(3, 2, 3, 0.5, seed + 5);
  const Fbm mottle(5, 4, 5, 0.55, seed + 2), grain(80, 64, 2, 0.5, seed + 3);
  const Fbm streak(2, 24, 3, 0.5, seed + 6);
  Field h, level;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const double s = (x + 0.5) / kW, t = (y + 0.5) / kH;
      const double l = 3.5 * plates.at(s + 0.1 * wx.at(s, t), t + 0.1 * wy.at(s, t));
      level(x, y) = std::floor(l);
      h(x, y) = std::floor(l) + smoothstep(0.8, 1.0, fract(l));
    }
  }
  const C3 base{64, 70, 78};
  return paint([&](int x, int y) {
    const double s = (x + 0.5) / kW, t = (y + 0.5) / kH;
    C3 c = base * (1 + 0.06 * mottle.at(s, t) + 0.04 * grain.at(s, t) + 0.02 * streak.at(s, t));
    c = c * (1 + 0.05 * signedUnit(hash(uint32_t(int(level(x, y)) + 100), seed, 7)));
    c = lerp(c, C3{80, 78, 72}, 0.35 * clamp01(mottle.at(s + 0.5, t + 0.5) * 2));
    c = c * (0.8 + 0.2 * h.light(x, y, 3.0));
    return c * (1 + 0.03 * signedUnit(hash(uint32_t(x), uint32_t(y), seed + 4)));
  });
}

// ------------------------------------------------------------------ linen

// Plain weave of 4-pixel threads: 160 warp threads down, 128 weft threads across.
QImage linen(uint32_t seed) {
  constexpr int kThread = 4;
  const Lattice slubWarp(160, 8, seed), slubWeft(128, 10, seed + 1);
  const Fbm mottle(5, 4, 4, 0.5, seed + 2);
  const C3 base{186, 170, 138};
  return paint([&](int x, int y) {
    const int i = x / kThread, j = y / kThread;
    const double lx = (x % kThread + 0.5) / kThread, ly = (y % kThread + 0.5) / kThread;
    const bool warpOver = (i + j) % 2 == 0;
    const double s = (x + 0.5) / kW, t = (y + 0.5) / kH;
    // Each thread has its own shade and thick and thin stretches along its length.
    double shade, across, along;
    if (warpOver) {
      shade = 0.07 * signedUnit(hash(uint32_t(i), 1, seed)) + 0.09 * slubWarp.at(i + 0.5, t * 8);
      across = lx;
      along = ly;
    } else {
      shade = 0.07 * signedUnit(hash(uint32_t(j), 2, seed)) + 0.09 * slubWeft.at(s * 10, j + 0.5);
      across = ly;
      along = lx;
    }
    const double round = 0.7 + 0.3 * std::sin(kPi * across);
    const double dip = 0.88 + 0.12 * std::sin(kPi * along);
    C3 c = base * ((1 + shade) * round * dip * (1 + 0.05 * mottle.at(s, t)));
    if (!warpOver) c = c * 0.97;
    return c;
  });
}

// ------------------------------------------------------------------ the set

struct Material {
  const char* name;
  std::function<QImage()> make;
  QPoint show = {};  // brought to the top-left corner, which the material picker shows
};

// The same tile started at another point: still repeats without a seam.
QImage rolled(const QImage& img, QPoint from) {
  if (from.isNull()) return img;
  QImage out(img.size(), img.format());
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      out.setPixel(x, y, img.pixel((x + from.x()) % img.width(), (y + from.y()) % img.height()));
  return out;
}

std::vector<Material> materials() {
  return {
      {"fieltro verde", [] { return felt({34, 104, 58}, 101); }},
      {"fieltro azul", [] { return felt({34, 66, 118}, 202); }},
      {"fieltro rojo", [] { return felt({122, 30, 34}, 303); }},
      {"madera clara", [] { return wood({{206, 160, 106}, {168, 118, 70}, {150, 102, 60}}, 404); }},
      {"madera oscura", [] { return wood({{104, 64, 40}, {66, 38, 24}, {54, 30, 18}}, 505); }},
      {"mármol verde", [] { return marble({{16, 42, 30}, {34, 76, 56}, {64, 112, 86}, {190, 214, 198}, 0.8, 0.45, 1, 0, 3, 2, 1, 1, 1.2, 1.0}, 606); }},
      {"mármol blanco", [] { return marble({{200, 200, 198}, {215, 215, 213}, {229, 228, 225}, {128, 132, 140}, 0.55, 0.3, 1, 2, 3, 1, 1, 3, 1.6, 3.0}, 707); }, {175, 305}},
      {"mármol negro", [] { return marble({{14, 14, 16}, {26, 26, 29}, {40, 40, 44}, {214, 212, 206}, 0.85, 0.35, 2, -1, 3, 1, 3, -1, 1.6, 1.5}, 808); }},
      {"cuero", [] { return leather(909); }},
      {"corcho", [] { return cork(1010); }},
      {"pizarra", [] { return slate(1111); }, {270, 5}},
      {"lino", [] { return linen(1212); }},
  };
}

// ------------------------------------------------------------------ dominoes

// Pip centres of a face showing n (0..6) on a 3 x 3 grid of `step` spacing.
void pipCentres(int n, QPointF centre, double step, std::vector<QPointF>& out) {
  static const int kLayouts[7][9] = {
      {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 1},
      {1, 0, 0, 0, 1, 0, 0, 0, 1}, {1, 0, 1, 0, 0, 0, 1, 0, 1}, {1, 0, 1, 0, 1, 0, 1, 0, 1},
      {1, 0, 1, 1, 0, 1, 1, 0, 1}};
  for (int k = 0; k < 9; ++k) {
    if (kLayouts[n][k]) out.push_back(centre + QPointF((k % 3 - 1) * step, (k / 3 - 1) * step));
  }
}

// A domino seen from above, drawn in 2-D for the review: white face, grey rim,
// a line across the middle with a brass pin, black pips.
void flatDomino(QPainter& p, QPointF at, bool standing, int a, int b) {
  const double w = standing ? 54 : 97, h = standing ? 97 : 54;
  const QRectF r(at, QSizeF(w, h));
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  for (int k = 4; k >= 1; --k) {
    p.setBrush(QColor(0, 0, 0, 22));
    p.drawRoundedRect(r.translated(k * 0.8 + 1, k * 0.8 + 1), 7, 7);
  }
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, QColor(255, 255, 255));
  g.setColorAt(1, QColor(226, 226, 222));
  p.setBrush(g);
  p.setPen(QPen(QColor(150, 150, 146), 1));
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
  p.setPen(QPen(QColor(140, 140, 140), 1.2));
  const QPointF c = r.center();
  if (standing) p.drawLine(QPointF(r.left() + 6, c.y()), QPointF(r.right() - 6, c.y()));
  else p.drawLine(QPointF(c.x(), r.top() + 6), QPointF(c.x(), r.bottom() - 6));
  std::vector<QPointF> pips;
  const QPointF ha = standing ? QPointF(c.x(), r.top() + h / 4) : QPointF(r.left() + w / 4, c.y());
  const QPointF hb = standing ? QPointF(c.x(), r.bottom() - h / 4) : QPointF(r.right() - w / 4, c.y());
  pipCentres(a, ha, 13, pips);
  pipCentres(b, hb, 13, pips);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 20, 20));
  for (const QPointF& q : pips) p.drawEllipse(q, 4.6, 4.6);
  QRadialGradient pin(c - QPointF(1, 1), 4);
  pin.setColorAt(0, QColor(250, 220, 140));
  pin.setColorAt(1, QColor(160, 110, 30));
  p.setBrush(pin);
  p.drawEllipse(c, 3.2, 3.2);
  p.restore();
}

// ------------------------------------------------------------------ splash

struct V3 {
  double x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
V3 normalised(V3 a) { return a * (1 / std::sqrt(dot(a, a))); }

// A pinhole camera over the table (z up); `centre` is where it looks on the picture.
class Camera {
 public:
  Camera(V3 eye, V3 target, double focal, QPointF centre) : eye_(eye), focal_(focal), centre_(centre) {
    f_ = normalised(target - eye);
    r_ = normalised(cross(f_, {0, 0, 1}));
    u_ = cross(r_, f_);
  }
  QPointF project(V3 p) const {
    const V3 d = p - eye_;
    const double z = dot(d, f_);
    return centre_ + QPointF(focal_ * dot(d, r_) / z, -focal_ * dot(d, u_) / z);
  }
  double distance(V3 p) const { return dot(p - eye_, f_); }
  V3 eye() const { return eye_; }

 private:
  V3 eye_, f_, r_, u_;
  double focal_;
  QPointF centre_;
};

// A domino lying face up: 1 wide, 2 long, kThick high, its centre at `at`
// (z = its underside) and its long side turned `yaw` radians from the y axis.
struct Domino3 {
  V3 at;
  double yaw;
  int a, b;  // pips on the half towards +y before the turn, and on the other
};
constexpr double kThick = 0.34, kBevel = 0.07, kCorner = 0.12;
const V3 kLight = normalised({-0.45, -0.55, 0.75});  // towards the light

V3 onDomino(const Domino3& d, double u, double v, double w) {
  const double c = std::cos(d.yaw), s = std::sin(d.yaw);
  return d.at + V3{u * c - v * s, u * s + v * c, w};
}

// Outline of the domino's face, inset by `in`, as points (u, v) going round.
std::vector<QPointF> faceOutline(double in) {
  std::vector<QPointF> pts;
  const double hu = 0.5 - in, hv = 1.0 - in, r = std::max(kCorner - in, 0.02);
  const QPointF corners[4] = {{hu - r, hv - r}, {-hu + r, hv - r}, {-hu + r, -hv + r}, {hu - r, -hv + r}};
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i <= 6; ++i) {
      const double a = kPi / 2 * (k + i / 6.0);
      pts.push_back(corners[k] + QPointF(r * std::cos(a), r * std::sin(a)));
    }
  }
  return pts;
}

QColor shaded(C3 base, V3 normal, double gloss) {
  const double lambert = std::max(0.0, dot(normal, kLight));
  C3 c = base * (0.5 + 0.52 * lambert);
  const V3 half = normalised(kLight + V3{0, -0.6, 0.8});
  c = c + C3{255, 255, 255} * (gloss * std::pow(std::max(0.0, dot(normal, half)), 40));
  return qcolor(c);
}

void drawDomino3(QPainter& p, const Camera& cam, const Domino3& d, double px) {
  const C3 ivory{244, 241, 232};
  auto poly = [&](const std::vector<V3>& pts) {
    QPolygonF q;
    for (const V3& v : pts) q << cam.project(v);
    return q;
  };
  auto facing = [&](V3 point, V3 normal) { return dot(normal, cam.eye() - point) > 0; };
  const std::vector<QPointF> body = faceOutline(0), top = faceOutline(kBevel);
  const size_t n = body.size();
  p.setPen(Qt::NoPen);
  // Walls, then the bevel band round the top, each quad shaded by its normal.
  for (int band = 0; band < 2; ++band) {
    for (size_t i = 0; i < n; ++i) {
      const QPointF a0 = body[i], a1 = body[(i + 1) % n];
      const QPointF b0 = band ? top[i] : a0, b1 = band ? top[(i + 1) % n] : a1;
      const double w0 = band ? kThick - kBevel : 0, w1 = band ? kThick : kThick - kBevel;
      const std::vector<V3> quad = {onDomino(d, a0.x(), a0.y(), w0), onDomino(d, a1.x(), a1.y(), w0),
                                    onDomino(d, b1.x(), b1.y(), w1), onDomino(d, b0.x(), b0.y(), w1)};
      const V3 mid = (quad[0] + quad[1]) * 0.5;
      const QPointF edge = a1 - a0;  // the outline runs anticlockwise: outwards is to its right
      V3 normal = normalised(onDomino(d, edge.y(), -edge.x(), 0) - onDomino(d, 0, 0, 0));
      if (band) normal = normalised(normal + V3{0, 0, 1});
      if (!facing(mid, normal)) continue;
      const QColor c = shaded(band ? ivory : ivory * 0.88, normal, band ? 0.35 : 0.1);
      p.setBrush(c);
      p.setPen(QPen(c, 0.6 * px));  // closes hairline gaps between quads
      p.drawPolygon(poly(quad));
    }
  }
  // The face.
  std::vector<V3> face;
  for (const QPointF& q : top) face.push_back(onDomino(d, q.x(), q.y(), kThick));
  const QPolygonF facePoly = poly(face);
  QLinearGradient g(cam.project(onDomino(d, 0, 1, kThick)), cam.project(onDomino(d, 0, -1, kThick)));
  g.setColorAt(0, shaded(ivory, {0, 0, 1}, 0.0));
  g.setColorAt(1, shaded(ivory * 1.03, {0, 0, 1}, 0.0).lighter(104));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPolygon(facePoly);
  // Engraved middle line, brass pin and pips, all lying in the face.
  auto flat = [&](std::initializer_list<QPointF> uv) {
    std::vector<V3> pts;
    for (const QPointF& q : uv) pts.push_back(onDomino(d, q.x(), q.y(), kThick));
    return poly(pts);
  };
  auto disc = [&](QPointF c, double r) {
    std::vector<V3> pts;
    for (int i = 0; i < 24; ++i) {
      const double a = 2 * kPi * i / 24;
      pts.push_back(onDomino(d, c.x() + r * std::cos(a), c.y() + r * std::sin(a), kThick));
    }
    return poly(pts);
  };
  p.setBrush(QColor(120, 118, 112));
  p.drawPolygon(flat({{-0.36, -0.018}, {0.36, -0.018}, {0.36, 0.018}, {-0.36, 0.018}}));
  p.setBrush(QColor(255, 255, 255, 160));
  p.drawPolygon(flat({{-0.36, -0.018}, {0.36, -0.018}, {0.36, -0.036}, {-0.36, -0.036}}));
  std::vector<QPointF> pips;
  pipCentres(d.a, {0, 0.5}, 0.25, pips);
  pipCentres(d.b, {0, -0.5}, 0.25, pips);
  for (const QPointF& c : pips) {
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawPolygon(disc(c + QPointF(0.008, -0.018), 0.085));  // lit lower lip of the hollow
    p.setBrush(QColor(22, 22, 24));
    p.drawPolygon(disc(c, 0.08));
  }
  const QPointF pinAt = cam.project(onDomino(d, 0, 0, kThick));
  const double pinRadius = QLineF(pinAt, cam.project(onDomino(d, 0.065, 0, kThick))).length();
  QRadialGradient pin(pinAt - QPointF(0.3, 0.3) * pinRadius, 1.4 * pinRadius);
  pin.setColorAt(0, QColor(255, 232, 160));
  pin.setColorAt(1, QColor(150, 100, 28));
  p.setBrush(pin);
  p.drawPolygon(disc({0, 0}, 0.065));
}

// Blurs the alpha of a premultiplied black shadow layer (three box passes).
void blurShadow(QImage& img, int radius) {
  const int w = img.width(), h = img.height();
  std::vector<int> a(size_t(w) * h), tmp(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) a[size_t(y) * w + x] = qAlpha(img.pixel(x, y));
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        int sum = 0, cnt = 0;
        for (int k = -radius; k <= radius; ++k) {
          const int xx = x + k;
          if (xx < 0 || xx >= w) continue;
          sum += a[size_t(y) * w + xx];
          ++cnt;
        }
        tmp[size_t(y) * w + x] = sum / cnt;
      }
    }
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        int sum = 0, cnt = 0;
        for (int k = -radius; k <= radius; ++k) {
          const int yy = y + k;
          if (yy < 0 || yy >= h) continue;
          sum += tmp[size_t(yy) * w + x];
          ++cnt;
        }
        a[size_t(y) * w + x] = sum / cnt;
      }
    }
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgba(0, 0, 0, a[size_t(y) * w + x]));
}

// Convex hull (monotone chain) of points on the picture.
QPolygonF hull(std::vector<QPointF> pts) {
  std::sort(pts.begin(), pts.end(), [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
  auto turn = [](QPointF o, QPointF a, QPointF b) {
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
  };
  std::vector<QPointF> h(2 * pts.size());
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && turn(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
    h[k++] = pts[i];
  }
  for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && turn(h[k - 2], h[k - 1], pts[i - 1]) <= 0) --k;
    h[k++] = pts[i - 1];
  }
  h.resize(k > 0 ? k - 1 : 0);
  return QPolygonF(QList<QPointF>(h.begin(), h.end()));
}

QImage splash(const QImage& felt) {
  constexpr int kSs = 3;  // drawn three times as large, then shrunk
  const int w = kSplashW * kSs, h = kSplashH * kSs;
  // The visible client area is one pixel narrower and shorter than the picture,
  // so the layout is centred on that.
  const QRectF seen(0, 0, (kSplashW - 1) * kSs, (kSplashH - 1) * kSs);
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(0, 0, w, h), felt.copy(0, 0, kSplashW, kSplashH));
    // Pool of lamplight on the cloth.
    QRadialGradient lamp(QPointF(seen.width() * 0.3, seen.height() * 0.45), seen.width() * 0.75);
    lamp.setColorAt(0, QColor(255, 250, 220, 40));
    lamp.setColorAt(0.45, QColor(0, 0, 0, 30));
    lamp.setColorAt(1, QColor(0, 0, 0, 200));
    p.fillRect(img.rect(), lamp);
  }
  const Camera cam({-2.4, -8.0, 7.2}, {-0.9, -0.3, 0}, 292.0 * kSs, QPointF(seen.width() * 0.27, seen.height() * 0.52));
  // A short line of play with a double across it, and two tiles still in hand.
  const double along = kPi / 2;
  std::vector<Domino3> set = {
      {{-3.05, 0.3, 0}, along, 2, 4}, {{-1.55, 0.3, 0}, 0, 4, 4},     {{-0.05, 0.3, 0}, along, 4, 6},
      {{-2.7, -2.0, 0}, 0.3, 5, 3},   {{-1.0, -2.1, 0}, -0.25, 6, 0},
  };
  // Shadows: each tile's corners cast along the light onto the table, softened.
  QImage shadow(w, h, QImage::Format_ARGB32_Premultiplied);
  shadow.fill(Qt::transparent);
  {
    QPainter p(&shadow);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 170));
    for (const Domino3& d : set) {
      std::vector<QPointF> pts;
      for (const QPointF& q : faceOutline(0)) {
        for (const double z : {0.0, kThick}) {
          V3 v = onDomino(d, q.x(), q.y(), z);
          v = v - kLight * (v.z / kLight.z);
          pts.push_back(cam.project(v));
        }
      }
      p.drawPolygon(hull(pts));
    }
  }
  blurShadow(shadow, 3 * kSs);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(0, 0, shadow);
    // Farthest first.
    std::sort(set.begin(), set.end(),
              [&](const Domino3& a, const Domino3& b) { return cam.distance(a.at) > cam.distance(b.at); });
    for (const Domino3& d : set) drawDomino3(p, cam, d, kSs);
  }
  // Title.
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont title("Liberation Serif");
    title.setPixelSize(62 * kSs);
    title.setBold(true);
    title.setItalic(true);
    QPainterPath path;
    path.addText(0, 0, title, QString::fromUtf8("Dominó"));
    const QRectF box = path.boundingRect();
    const QPointF at(seen.width() * 0.715 - box.center().x(), seen.height() * 0.40 - box.center().y());
    path.translate(at);
    QImage glow(w, h, QImage::Format_ARGB32_Premultiplied);
    glow.fill(Qt::transparent);
    {
      QPainter q(&glow);
      q.setRenderHint(QPainter::Antialiasing);
      q.fillPath(path.translated(2 * kSs, 3 * kSs), QColor(0, 0, 0, 220));
    }
    blurShadow(glow, 2 * kSs);
    p.drawImage(0, 0, glow);
    QLinearGradient gold(0, path.boundingRect().top(), 0, path.boundingRect().bottom());
    gold.setColorAt(0, QColor(255, 246, 214));
    gold.setColorAt(0.45, QColor(242, 206, 120));
    gold.setColorAt(0.55, QColor(214, 164, 70));
    gold.setColorAt(1, QColor(250, 214, 130));
    p.setPen(QPen(QColor(70, 40, 10), 1.6 * kSs, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(path);
    QFont small("Liberation Sans");
    small.setPixelSize(13 * kSs);
    small.setBold(true);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 3 * kSs);
    p.setFont(small);
    p.setPen(QColor(236, 222, 180));
    const QRectF line(path.boundingRect().left(), path.boundingRect().bottom() + 6 * kSs, path.boundingRect().width(), 18 * kSs);
    p.drawText(line, Qt::AlignHCenter | Qt::AlignTop, QString::fromUtf8("POR PAREJAS"));
    // Frame: a fine gold line inside a dark edge.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 150), 2 * kSs));
    p.drawRect(seen.adjusted(kSs, kSs, -kSs, -kSs));
    p.setPen(QPen(QColor(214, 176, 96), 1 * kSs));
    p.drawRoundedRect(seen.adjusted(5 * kSs, 5 * kSs, -5 * kSs, -5 * kSs), 3 * kSs, 3 * kSs);
  }
  return img.scaled(kSplashW, kSplashH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
}

// ------------------------------------------------------------------ output

bool saveJpeg(const QImage& img, const QString& path) {
  QImageWriter w(path, "jpeg");
  w.setQuality(90);
  if (w.write(img.convertToFormat(QImage::Format_RGB32))) return true;
  std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(w.errorString()));
  return false;
}

QImage tiled(const QImage& tile, int nx, int ny) {
  QImage out(tile.width() * nx, tile.height() * ny, QImage::Format_RGB32);
  QPainter p(&out);
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) p.drawImage(i * tile.width(), j * tile.height(), tile);
  return out;
}

QImage buildReview(const std::vector<QImage>& tiles, const std::vector<Material>& set, const QImage& careta) {
  constexpr int kGap = 12, kThumbW = 320, kThumbH = 256, kCropW = 320, kCropH = 220;
  const int width = 4 * kThumbW + 5 * kGap;
  const int height = 3 * (kThumbH + 22 + kGap) + 3 * (kCropH + 22 + kGap) + (22 + 42 + 8 + 84 + kGap) + 2 * kSplashH + 22 + 2 * kGap;
  QImage out(width, height, QImage::Format_RGB32);
  out.fill(qRgb(236, 236, 232));
  QPainter p(&out);
  QFont font("Liberation Sans");
  font.setPixelSize(14);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::black);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  int y = kGap;
  // Each material tiled 2 x 2 at a quarter of its size: seams would show as lines.
  for (int k = 0; k < 12; ++k) {
    const int x = kGap + (k % 4) * (kThumbW + kGap), top = y + (k / 4) * (kThumbH + 22 + kGap);
    p.drawText(x, top + 15, QString("%1  %2").arg(k + 1, 2, 10, QChar('0')).arg(QString::fromUtf8(set[size_t(k)].name)));
    p.drawImage(QRect(x, top + 20, kThumbW, kThumbH), tiled(tiles[size_t(k)], 2, 2));
  }
  y += 3 * (kThumbH + 22 + kGap);
  // At 100 %, around the corner where four copies meet, with tiles lying on it.
  for (int k = 0; k < 12; ++k) {
    const int x = kGap + (k % 4) * (kCropW + kGap), top = y + (k / 4) * (kCropH + 22 + kGap);
    p.drawText(x, top + 15, QString("%1 al 100 %").arg(k + 1, 2, 10, QChar('0')));
    QImage crop = tiled(tiles[size_t(k)], 2, 2).copy(kW - kCropW / 2, kH - kCropH / 2, kCropW, kCropH);
    {
      QPainter q(&crop);
      flatDomino(q, {24, 30}, true, 6, 3);
      flatDomino(q, {84, 52}, false, 3, 5);
      flatDomino(q, {186, 52}, false, 5, 1);
      flatDomino(q, {196, 120}, false, 0, 4);
    }
    p.drawImage(x, top + 20, crop);
  }
  y += 3 * (kCropH + 22 + kGap);
  // The designer's thumbnails: the top-left 42 x 42 pixels, at 100 % and twice.
  p.drawText(kGap, y + 15, "miniaturas del selector (100 % y x2)");
  for (int k = 0; k < 12; ++k) {
    const QImage thumb = tiles[size_t(k)].copy(0, 0, 42, 42);
    p.drawImage(kGap + k * 47, y + 20, thumb);
    p.drawImage(QRect(kGap + k * 92, y + 20 + 42 + 8, 84, 84), thumb);
  }
  y += 22 + 42 + 8 + 84 + kGap;
  p.drawText(kGap, y + 15, "careta (x2)");
  p.drawImage(QRect(kGap, y + 20, 2 * kSplashW, 2 * kSplashH), careta);
  p.drawText(2 * kGap + 2 * kSplashW, y + 15, "careta (100 %)");
  p.drawImage(2 * kGap + 2 * kSplashW, y + 20, careta);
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
    std::fprintf(stderr, "usage: make_cloth_art <output-dir> [--review <contact-sheet.png>]\n");
    return 2;
  }
  const std::vector<Material> set = materials();
  std::vector<QImage> tiles;
  for (const Material& m : set) tiles.push_back(rolled(m.make(), m.show));
  const QImage careta = splash(tiles[0]);
  bool ok = true;
  if (!outDir.isEmpty()) {
    const QDir root(outDir);
    root.mkpath("textures");
    root.mkpath("splash");
    for (size_t k = 0; k < tiles.size(); ++k)
      ok = saveJpeg(tiles[k], root.filePath(QString("textures/%1.jpg").arg(k + 1, 2, 10, QChar('0')))) && ok;
    ok = saveJpeg(careta, root.filePath("splash/careta.jpg")) && ok;
  }
  if (!review.isEmpty()) {
    if (!buildReview(tiles, set, careta).save(review, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(review));
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
