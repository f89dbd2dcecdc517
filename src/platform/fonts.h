#pragma once
// The Windows faces the game names map to metric-compatible free fonts,
// sized in pixels as on a 96-DPI screen, with full hinting so that text
// measures in whole pixels as the layouts expect.

#include <QFont>

#include "surface.h"

namespace platform {

// "Arial" and "MS Sans Serif" -> Liberation Sans, "Courier New" -> Liberation Mono.
QString familyFor(const QString& windowsName);
// Points -> pixels at 96 DPI (8.25 pt -> 11 px, 9 pt -> 12 px).
int pixelsForPoints(double points);
QFont qtFont(const FontSpec& spec);
// The width of text from the font's design advances, before any hinting: where
// the free fonts keep the Windows faces' metrics exactly. At small sizes their
// own hinting may widen a glyph by a pixel (Liberation Sans's "J" at 11 px).
double designWidth(const FontSpec& font, const QString& text);
// Registers the substitutions once, before the first window is made.
void installFontSubstitutions();

}  // namespace platform
