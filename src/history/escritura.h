#pragma once
// Printing on the history window's pictures: each view writes its lines with these.

#include <QString>

#include "surface.h"
#include "vb.h"

namespace historia {

// Prints texto at (x, y) in color.
inline void Escribe(platform::Surface& s, double x, double y, const QString& texto, platform::Color color) {
  s.foreColor = color;
  s.currentX = x;
  s.currentY = y;
  s.print(texto);
}

// Printed on from where the last print ended.
inline void Sigue(platform::Surface& s, const QString& texto, platform::Color color) {
  s.foreColor = color;
  s.print(texto);
}

// The width of texto in whole pixels, as the layouts measure it.
inline long long Ancho(const platform::Surface& s, const QString& texto) {
  return static_cast<long long>(vb::roundHalfEven(s.textWidth(texto)));
}

}  // namespace historia
