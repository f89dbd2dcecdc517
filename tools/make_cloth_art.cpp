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
C3 fromRgb(QRgb c) { return {double(qRed(c)), double(qGreen(c)), double(qBlue(c))}; }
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
// `ridged` folds each octave (1 - |n|) for crease-like features.
class Fbm {
 public:
  Fbm(int px, int py, int octaves, double gain, uint32_t seed, bool ridged = false) : ridged_(ridged) {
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
      sum += l.amp * (ridged_ ? 1 - std::abs(n) : n);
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
  bool ridged_;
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
  for (int n = 0; n < 26000; ++n) {
    const bool light = n % 5 < 3;
    const double x = dice.range(0, kW), y = dice.range(0, kH);
    const double a = dice.range(0, 2 * kPi), len = dice.range(4, 13), bend = dice.range(-0.9, 0.9);
    const QPointF p0(x, y), p2(x + len * std::cos(a), y + len * std::sin(a));
    const QPointF mid = (p0 + p2) / 2 + QPointF(-std::sin(a), std::cos(a)) * (bend * len * 0.5);
    QPainterPath path(p0);
    path.quadTo(mid, p2);
    const C3 c = light ? lerp(base, C3{255, 255, 255}, 0.18) * 1.08 : base * 0.62;
    p.setPen(QPen(qcolor(c, int(dice.range(28, 70))), dice.range(0.6, 1.1), Qt::SolidLine, Qt::RoundCap));
    strokeWrapped(p, path);
  }
  return img;
}

// ------------------------------------------------------------------ wood

// Planks 128 pixels wide run across the tile; their grooves sit at y 64 + 128 k
// so the tile's own edge falls inside a plank, and each row of planks has one
// butt joint, staggered from row to row.
struct WoodTone {
  C3 early, late, pore;
};

QImage wood(const WoodTone& tone, uint32_t seed) {
  constexpr int kPlank = 128;
  const int joints[4] = {90, 410, 250, 560};
  const Lattice sway(32, 32, seed), wobble(64, 64, seed + 1), spacing(64, 64, seed + 2);
  const Lattice pores(256, 256, seed + 3), flame(64, 64, seed + 4);
  return paint([&](int x, int y) {
    const int yy = wrap(y + 64, kH);
    const int row = yy / kPlank;
    const double v = yy % kPlank + 0.5;
    const double u = wrap(x - joints[row], kW) + 0.5;  // 0 at the joint
    const uint32_t piece = uint32_t(row);
    const double ou = 7.3 * piece, ov = 11.1 * piece;    // each plank its own stretch of grain
    // Growth lines bent by slow sways, spaced unevenly.
    const double bendy = 22 * sway.at(u / 260 + ou, v / 180 + ov) + 5 * wobble.at(u / 70 + ou, v / 40 + ov);
    const double gap = 9 + 4 * spacing.at(u / 400 + ou, v / 50 + ov);
    const double ring = fract((v + bendy) / gap + 0.37 * piece);
    const double late = smoothstep(0.55, 0.9, ring) * (1 - smoothstep(0.9, 1.0, ring));
    C3 c = lerp(tone.early, tone.late, 0.75 * late);
    // Fine pores drawn out along the grain.
    const double pore = pores.at(u / 24 + ou * 3, v / 1.3 + ov * 3);
    c = lerp(c, tone.pore, 0.22 * smoothstep(0.25, 0.8, pore));
    // Broad figure and a shade of its own for every plank.
    c = c * (1 + 0.07 * flame.at(u / 150 + ou, v / 60 + ov) + 0.05 * signedUnit(hash(piece, seed, 9)));
    // Grooves between planks and at the joint: a dark slot, a lit lower lip.
    const double du = std::min(u, kW - u), dv = std::min(v, kPlank - v);
    const double groove = std::min(du, dv);
    if (groove < 1.0) c = c * 0.45;
    else if (groove < 2.0) c = c * 0.78;
    else if (v < 3.0 || u < 3.0) c = c * 1.06;
    return c;
  });
}

// ------------------------------------------------------------------ marble

struct MarbleTone {
  C3 dark, mid, light;  // body from dark to light
  C3 vein;              // colour of the veins
  double veins;         // their strength
  double fine;          // strength of the hair-thin veins
};

QImage marble(const MarbleTone& tone, uint32_t seed) {
  const Fbm warpX(3, 2, 5, 0.5, seed), warpY(3, 2, 5, 0.5, seed + 1);
  const Fbm body(5, 4, 6, 0.55, seed + 2);
  const Fbm bold(2, 2, 5, 0.55, seed + 3), hair(5, 4, 5, 0.6, seed + 4);
  const Fbm width(3, 2, 3, 0.5, seed + 5);
  return paint([&](int x, int y) {
    const double s = (x + 0.5) / kW, t = (y + 0.5) / kH;
    const double s2 = s + 0.12 * warpX.at(s, t), t2 = t + 0.12 * warpY.at(s, t);
    const double b = 0.5 + 0.9 * body.at(s2, t2);
    C3 c = b < 0.5 ? lerp(tone.dark, tone.mid, clamp01(b * 2)) : lerp(tone.mid, tone.light, clamp01(b * 2 - 1));
    // Veins follow the zero lines of a warped noise: a bold network and hair-thin strays.
    const double w = 0.018 + 0.014 * width.at(s, t);
    const double v1 = 1 - smoothstep(0, w, std::abs(bold.at(s2, t2)));
    const double v2 = 1 - smoothstep(0, 0.012, std::abs(hair.at(s2 + 0.3, t2 + 0.7)));
    const double halo = 1 - smoothstep(0, w * 4, std::abs(bold.at(s2, t2)));
    c = lerp(c, tone.vein, tone.veins * (0.8 * v1 + 0.2 * halo));
    c = lerp(c, tone.vein, tone.fine * v2);
    return c * (1 + 0.02 * signedUnit(hash(uint32_t(x), uint32_t(y), seed + 6)));
  });
}

// ------------------------------------------------------------------ leather

QImage leather(uint32_t seed) {
  const Cells pebbles(80, 64, 0.9, seed), big(16, 13, 0.9, seed + 1);
  const Fbm mottle(5, 4, 5, 0.55, seed + 2), wrinkle(10, 8, 4, 0.5, seed + 3, true);
  Field h;
  Field crease;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const CellHit c = pebbles.at(x + 0.5, y + 0.5);
      const double edge = c.f2 - c.f1;
      const double s = (x + 0.5) / kW, t = (y + 0.5) / kH;
      const double w = std::pow(wrinkle.at(s, t), 6);
      crease(x, y) = 1 - smoothstep(0.2, 1.6, edge);
      h(x, y) = 1.8 * smoothstep(0, 3.5, edge) - 2.0 * w;
    }
  }
  const C3 base{112, 66, 38};
  return paint([&](int x, int y) {
    const double s = (x + 0.5) / kW, t = (y + 0.5) / kH;
    C3 c = base * (1 + 0.12 * mottle.at(s, t));
    c = lerp(c, C3{58, 32, 18}, 0.45 * crease(x, y));
    c = c * (0.78 + 0.22 * h.light(x, y, 0.7));
    const CellHit b = big.at(x + 0.5, y + 0.5);
    c = c * (1 + 0.04 * signedUnit(b.id * 2654435761u));
    return c * (1 + 0.02 * signedUnit(hash(uint32_t(x), uint32_t(y), seed + 4)));
  });
}

// ------------------------------------------------------------------ cork

QImage cork(uint32_t seed) {
  const Cells coarse(64, 51, 1.0, seed), fine(128, 102, 1.0, seed + 1);
  const Fbm mottle(5, 4, 4, 0.5, seed + 2);
  const C3 tones[] = {{186, 136, 86}, {168, 118, 72}, {150, 102, 60}, {198, 150, 100}, {132, 88, 52}, {176, 130, 84}};
  return paint([&](int x, int y) {
    const double s = (x + 0.5) / kW, t = (y + 0.5) / kH;
    const CellHit a = coarse.at(x + 0.5, y + 0.5), b = fine.at(x + 0.5, y + 0.5);
    C3 c = tones[mix32(a.id + seed) % 6];
    c = lerp(c, tones[mix32(b.id + seed * 3) % 6], 0.4);
    // Gaps between granules and a dark pore here and there.
    c = lerp(c, C3{92, 58, 32}, 0.55 * (1 - smoothstep(0.3, 1.4, a.f2 - a.f1)));
    c = lerp(c, C3{110, 72, 42}, 0.3 * (1 - smoothstep(0.2, 1.0, b.f2 - b.f1)));
    const double pore = unit(hash(uint32_t(x), uint32_t(y), seed + 3));
    if (pore > 0.985) c = c * 0.7;
    c = c * (1 + 0.06 * mottle.at(s, t) + 0.05 * (0.5 - std::min(a.f1 / 6, 1.0)));
    return c;
  });
}

// ------------------------------------------------------------------ slate

QImage slate(uint32_t seed) {
  const Fbm layers(2, 16, 5, 0.55, seed), sway(3, 2, 4, 0.5, seed + 1);
  const Fbm mottle(5, 4, 5, 0.55, seed + 2), grain(80, 64, 2, 0.5, seed + 3);
  Field h;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const double s = (x + 0.5) / kW, t = (y + 0.5) / kH;
      const double l = layers.at(s, t + 0.05 * sway.at(s, t));
      // Cleft terraces: the layer height rounded to steps with soft risers.
      const double steps = l * 7;
      h(x, y) = std::floor(steps) + smoothstep(0.75, 1.0, fract(steps));
    }
  }
  const C3 base{66, 72, 80};
  return paint([&](int x, int y) {
    const double s = (x + 0.5) / kW, t = (y + 0.5) / kH;
    C3 c = base * (1 + 0.08 * mottle.at(s, t) + 0.05 * grain.at(s, t));
    c = lerp(c, C3{78, 80, 76}, 0.4 * clamp01(mottle.at(s + 0.5, t + 0.5) * 2));
    c = c * (0.85 + 0.15 * h.light(x, y, 1.2));
    return c * (1 + 0.025 * signedUnit(hash(uint32_t(x), uint32_t(y), seed + 4)));
  });
}

// ------------------------------------------------------------------ linen

// Plain weave of 4-pixel threads: 160 warp threads down, 128 weft threads across.
QImage linen(uint32_t seed) {
  constexpr int kThread = 4;
  const Lattice slubWarp(160, 8, seed), slubWeft(128, 10, seed + 1);
  const Fbm mottle(5, 4, 4, 0.5, seed + 2);
  const C3 base{176, 160, 128};
  return paint([&](int x, int y) {
    const int i = x / kThread, j = y / kThread;
    const double lx = (x % kThread + 0.5) / kThread, ly = (y % kThread + 0.5) / kThread;
    const bool warpOver = (i + j) % 2 == 0;
    const double s = (x + 0.5) / kW, t = (y + 0.5) / kH;
    // Each thread has its own shade and thick and thin stretches along its length.
    double shade, across, along;
    if (warpOver) {
      shade = 0.06 * signedUnit(hash(uint32_t(i), 1, seed)) + 0.07 * slubWarp.at(i + 0.5, t * 8);
      across = lx;
      along = ly;
    } else {
      shade = 0.06 * signedUnit(hash(uint32_t(j), 2, seed)) + 0.07 * slubWeft.at(s * 10, j + 0.5);
      across = ly;
      along = lx;
    }
    const double round = 0.8 + 0.2 * std::sin(kPi * across);
    const double dip = 0.9 + 0.1 * std::sin(kPi * along);
    C3 c = base * ((1 + shade) * round * dip * (1 + 0.05 * mottle.at(s, t)));
    if (!warpOver) c = c * 0.97;
    return c;
  });
}

// ------------------------------------------------------------------ the set

struct Material {
  const char* name;
  std::function<QImage()> make;
};

std::vector<Material> materials() {
  return {
      {"fieltro verde", [] { return felt({34, 104, 58}, 101); }},
      {"fieltro azul", [] { return felt({34, 66, 118}, 202); }},
      {"fieltro rojo", [] { return felt({122, 30, 34}, 303); }},
      {"madera clara", [] { return wood({{206, 160, 106}, {168, 118, 70}, {150, 102, 60}}, 404); }},
      {"madera oscura", [] { return wood({{104, 64, 40}, {66, 38, 24}, {54, 30, 18}}, 505); }},
      {"mármol verde", [] { return marble({{22, 52, 38}, {40, 84, 62}, {70, 118, 92}, {190, 214, 196}, 0.55, 0.25}, 606); }},
      {"mármol blanco", [] { return marble({{196, 196, 194}, {214, 214, 212}, {228, 227, 224}, {120, 124, 130}, 0.6, 0.3}, 707); }},
      {"mármol negro", [] { return marble({{16, 16, 18}, {28, 28, 31}, {44, 44, 48}, {214, 212, 206}, 0.7, 0.3}, 808); }},
      {"cuero", [] { return leather(909); }},
      {"corcho", [] { return cork(1010); }},
      {"pizarra", [] { return slate(1111); }},
      {"lino", [] { return linen(1212); }},
  };
}

// ------------------------------------------------------------------ dominoes

// A domino lying flat, drawn in 2-D for the review: white face, grey rim,
// a line across the middle with a brass pin, black pips.
void pipCentres(int n, QPointF centre, double step, std::vector<QPointF>& out) {
  static const int kLayouts[7][9] = {
      {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 1},
      {1, 0, 0, 0, 1, 0, 0, 0, 1}, {1, 0, 1, 0, 0, 0, 1, 0, 1}, {1, 0, 1, 0, 1, 0, 1, 0, 1},
      {1, 0, 1, 1, 0, 1, 1, 0, 1}};
  for (int k = 0; k < 9; ++k) {
    if (kLayouts[n][k]) out.push_back(centre + QPointF((k % 3 - 1) * step, (k / 3 - 1) * step));
  }
}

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

QImage splash(const QImage& cloth) {
  QImage img(kSplashW, kSplashH, QImage::Format_RGB32);
  QPainter p(&img);
  p.drawImage(0, 0, cloth);
  return img;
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
  const int height = 3 * (kThumbH + 22 + kGap) + 3 * (kCropH + 22 + kGap) + 2 * kSplashH + 22 + 2 * kGap;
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
  for (const Material& m : set) tiles.push_back(m.make());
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
