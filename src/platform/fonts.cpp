/*
 * Maps the Windows face names the game uses to substitute families and builds QFonts sized in
 * whole pixels as on a 96-DPI screen. qtFont combines familyFor and pixelsForPoints with full
 * hinting. designWidth measures the same font unhinted. installFontSubstitutions registers the
 * same three names in Qt's substitution table, so widgets that name those faces directly get the
 * substitutes too.
 */
#include "fonts.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

const QString kSans = QStringLiteral("Liberation Sans");
const QString kMono = QStringLiteral("Liberation Mono");

}  // namespace

QString familyFor(const QString& windowsName) {
  const QString name = windowsName.trimmed();
  if (name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ||
      name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
    return kSans;
  if (name.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0) return kMono;
  // Any other name is returned as given, untrimmed.
  return windowsName;
}

int pixelsForPoints(double points) {
  // As Windows sizes a font on a 96-DPI screen: points * 96 / 72, rounded.
  const long px = std::lround(points * 4.0 / 3.0);
  // Example: 8.25 pt gives 11.0, so 11 px. A zero or negative size is raised to 1 px, and anything
  // larger is capped at 1000 px.
  return static_cast<int>(std::clamp(px, 1L, 1000L));
}

QFont qtFont(const FontSpec& spec) {
  QFont f(familyFor(spec.name));
  f.setPixelSize(pixelsForPoints(spec.points));
  f.setBold(spec.bold);
  f.setItalic(spec.italic);
  // Whole-pixel advances: layouts written for the Windows faces count in pixels.
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

double designWidth(const FontSpec& font, const QString& text) {
  QFont f = qtFont(font);
  f.setHintingPreference(QFont::PreferNoHinting);
  return QFontMetricsF(f).horizontalAdvance(text);
}

void installFontSubstitutions() {
  QFont::insertSubstitution(QStringLiteral("Arial"), kSans);
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), kSans);
  QFont::insertSubstitution(QStringLiteral("Courier New"), kMono);
}

}  // namespace platform
