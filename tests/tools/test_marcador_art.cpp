// The committed score pad: the regions the scoreboard copies and writes on.

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace {

QImage carga(const char* nombre) {
  return QImage(QStringLiteral(VR_RESOURCES_DIR "/sheets/") + QString::fromLatin1(nombre));
}

// Blue ink, as against the pale blue of the squares.
bool tinta(QRgb p) { return qBlue(p) - qRed(p) > 80; }

int tintaEn(const QImage& img, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += tinta(img.pixel(x, y));
  return n;
}

TEST(MarcadorArt, SizesAndFormats) {
  const QImage hoja = carga("Puntos.png"), numeros = carga("Numeros.png");
  ASSERT_EQ(hoja.size(), QSize(290, 107));
  ASSERT_EQ(numeros.size(), QSize(140, 14));
  EXPECT_FALSE(hoja.hasAlphaChannel());
  EXPECT_FALSE(numeros.hasAlphaChannel());
}

// Each digit lies inside its cell on the same plain paper as the slot's
// squares, so a copied digit shows no edge; the slot itself is blank.
TEST(MarcadorArt, DigitsFitTheSlotSquares) {
  const QImage hoja = carga("Puntos.png"), numeros = carga("Numeros.png");
  const QRgb papel = hoja.pixel(146, 38);
  for (int i = 0; i < 3; ++i)
    for (int y = 38; y <= 51; ++y)
      for (int x = 146 + 15 * i; x <= 159 + 15 * i; ++x) ASSERT_EQ(hoja.pixel(x, y), papel) << x << "," << y;
  for (int d = 0; d <= 9; ++d) {
    SCOPED_TRACE(d);
    for (int k = 0; k < 14; ++k) {
      EXPECT_EQ(numeros.pixel(14 * d + k, 0), papel);
      EXPECT_EQ(numeros.pixel(14 * d + k, 13), papel);
      EXPECT_EQ(numeros.pixel(14 * d, k), papel);
      EXPECT_EQ(numeros.pixel(14 * d + 13, k), papel);
    }
    EXPECT_GT(tintaEn(numeros, 14 * d, 0, 14 * d + 13, 13), 12);
    if (d > 0) EXPECT_NE(numeros.copy(14 * d, 0, 14, 14), numeros.copy(14 * (d - 1), 0, 14, 14));
  }
}

// "Partida a" before the slot, "puntos" in the part of its block that stays
// inked, and the rest of the block plain squares in step with the slot's, so
// that moving the block one or two squares left leaves squared paper behind.
TEST(MarcadorArt, HeadingWordsAndTheMovableBlock) {
  const QImage hoja = carga("Puntos.png");
  EXPECT_GT(tintaEn(hoja, 60, 36, 144, 54), 60) << "Partida a";
  EXPECT_GT(tintaEn(hoja, 191, 38, 250, 58), 60) << "puntos";
  EXPECT_EQ(hoja.copy(251, 38, 30, 21), hoja.copy(146, 38, 30, 21));
}

// The column titles over a blue rule at y 82, and one ruled row with the
// three separators and nothing else, whose last line is the ruling.
TEST(MarcadorArt, TitlesRuleAndTheRepeatedRow) {
  const QImage hoja = carga("Puntos.png");
  for (auto [x1, x2] : {std::pair{8, 54}, {56, 129}, {131, 204}, {206, 281}})
    EXPECT_GT(tintaEn(hoja, x1, 62, x2, 81), 40) << x1;
  EXPECT_EQ(tintaEn(hoja, 8, 82, 281, 82), 274);
  for (int y = 83; y <= 97; ++y)
    for (int x = 0; x < 290; ++x) {
      const bool separador = x == 55 || x == 130 || x == 205;
      ASSERT_EQ(tinta(hoja.pixel(x, y)), separador) << x << "," << y;
    }
  EXPECT_NE(hoja.pixel(100, 97), hoja.pixel(101, 96)) << "the row is ruled";
  EXPECT_EQ(hoja.pixel(100, 97), hoja.pixel(100, 82 - 15)) << "ruled like the sheet's squares";
  // The bottom edge ends on the window's grey.
  for (int x = 0; x < 290; ++x) EXPECT_EQ(hoja.pixel(x, 106), qRgb(192, 192, 192)) << x;
}

}  // namespace
