#pragma once
// Reads back text that a window printed one character every 7 px: each cell
// is told by the pixels its glyph covers more than half, in the text's colour
// over a light ground (white, a stripe), compared with each character drawn
// alone; the glyph's top rows (where frame lines and the tiles' bars pass)
// and its lowest (where the next line starts) are left out, and a pixel or
// two on the edge of the glyph may differ. Accents are not told apart.

#include <QString>

#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include "surface.h"

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace lectura {

// Rows 2..10 of a cell: the line 11 px below starts at row 11.
constexpr int kAncho = 7, kAlto = 11, kPrimeraFila = 2;

using Mascara = std::vector<bool>;
using Fuente = decltype(platform::Surface::font);

// Whether pixel p is colour c laid more than half over a light ground.
inline bool tinta(platform::Color p, platform::Color c) {
  if (p < 0) return false;
  const int pc[3] = {p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF};
  const int cc[3] = {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF};
  int k = 0;
  for (int i = 1; i < 3; ++i)
    if (255 - cc[i] > 255 - cc[k]) k = i;
  const double a = (255.0 - pc[k]) / (255.0 - cc[k]);
  if (a < 0.55) return false;
  for (int i = 0; i < 3; ++i)
    if (std::abs(pc[i] - (255.0 + a * (cc[i] - 255.0))) > 25) return false;
  return true;
}

inline Mascara mascara(const platform::Surface& s, int x, int y, platform::Color c) {
  Mascara m;
  for (int fy = kPrimeraFila; fy < kAlto; ++fy)
    for (int fx = 0; fx < kAncho; ++fx) m.push_back(tinta(s.point(x + fx, y + fy), c));
  return m;
}

// The characters the windows print, each as it is drawn alone.
inline const std::map<QChar, Mascara>& modelos(const Fuente& fuente) {
  static std::map<QString, std::map<QChar, Mascara>> porFuente;
  auto& m = porFuente[fuente.name + QString::number(fuente.points)];
  if (m.empty()) {
    const QString juego = QStringLiteral("0123456789,.-/XABCDEFGHIJKLMNOPQRSTUVWYZabcdefghijklmnopqrstuvwxyz");
    for (QChar ch : juego) {
      platform::Surface s(kAncho + 4, kAlto + 4, 0xFFFFFF);
      s.font = fuente;
      s.foreColor = 0;
      s.currentX = 0;
      s.currentY = 0;
      s.print(QString(ch));
      m[ch] = mascara(s, 0, 0, 0);
    }
  }
  return m;
}

// n characters from (x, y) in colour c: a blank where no pixel has the
// colour, '?' for a glyph that matches none.
inline QString Lee(const platform::Surface& s, int x, int y, int n, platform::Color c,
                   const Fuente& fuente = {QStringLiteral("Courier New"), 8.25, false, false}) {
  QString out;
  for (int i = 0; i < n; ++i) {
    const Mascara m = mascara(s, x + kAncho * i, y, c);
    bool vacia = true;
    for (bool b : m) vacia = vacia && !b;
    if (vacia) {
      out += QLatin1Char(' ');
      continue;
    }
    // The closest character, when it is close and no other is as close.
    QChar hallado = QLatin1Char('?');
    int mejor = 4, empates = 0;
    for (const auto& [ch, modelo] : modelos(fuente)) {
      int d = 0;
      for (std::size_t k = 0; k < m.size(); ++k) d += m[k] != modelo[k];
      if (d < mejor) {
        mejor = d;
        hallado = ch;
        empates = 0;
      } else if (d == mejor) {
        ++empates;
      }
    }
    out += empates == 0 ? hallado : QLatin1Char('?');
  }
  return out;
}

// Pixels of text in colour c in the rectangle (x1, y1)-(x2, y2), both included.
inline int CuentaTinta(const platform::Surface& s, int x1, int y1, int x2, int y2, platform::Color c) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += tinta(s.point(x, y), c);
  return n;
}

// Pixels of colour c in the rectangle (x1, y1)-(x2, y2), both included.
inline int Cuenta(const platform::Surface& s, int x1, int y1, int x2, int y2, platform::Color c) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += s.point(x, y) == c;
  return n;
}

}  // namespace lectura
