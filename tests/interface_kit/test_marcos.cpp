/*
 * Draws panel borders, sunken control frames and titled frames onto surfaces, then checks them by
 * sampling single pixels. Lit edges must be white, shadowed edges grey, and the inside must keep
 * the background grey. Text is smoothed, so titles are checked by counting dark or purple pixels
 * over the span where the text should sit, which is found with textWidth. EnmarcaControl is also
 * checked for moving the control it frames and showing it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "controls.h"
#include "form.h"
#include "marcos.h"
#include "surface.h"

namespace {

// Colours hold red in the low byte, as the helpers below read them.
constexpr platform::Color kBlanco = 0xFFFFFF, kGris = 0x808080, kFondo = 0xC0C0C0;

// Text is smoothed, so its pixels are told by their hue, not exact colours.
int rojo(platform::Color c) { return c & 0xFF; }
int verde(platform::Color c) { return (c >> 8) & 0xFF; }
int azul(platform::Color c) { return (c >> 16) & 0xFF; }
// A pixel counts as dark when all three channels are under 0x50, which takes in the grey edges of
// smoothed black text.
bool oscuro(platform::Color c) { return rojo(c) < 0x50 && verde(c) < 0x50 && azul(c) < 0x50; }
// Purple means red and blue each exceed green by more than 0x30, so neither the greys nor white
// match.
bool purpureo(platform::Color c) { return rojo(c) > verde(c) + 0x30 && azul(c) > verde(c) + 0x30; }

TEST(DibujaBordePanel, BordeEnRelieveYPlumaDeUnPixel) {
  platform::Surface s(40, 30, kFondo);
  DibujaBordePanel(s);
  // The pen is left one pixel wide even though the edges are drawn two pixels thick.
  EXPECT_EQ(s.drawWidth, 1);
  // Lit top and left, two pixels thick; shadowed right and bottom.
  for (const auto& [x, y] : {std::pair{20, 0}, {20, 1}, {0, 15}, {1, 15}}) EXPECT_EQ(s.point(x, y), kBlanco) << x << "," << y;
  for (const auto& [x, y] : {std::pair{39, 15}, {38, 15}, {20, 29}, {20, 28}}) EXPECT_EQ(s.point(x, y), kGris) << x << "," << y;
  // The middle of the panel keeps the background it was created with.
  EXPECT_EQ(s.point(20, 15), kFondo);
}

TEST(DibujaFondoControl, SinTituloElMarcoEmpiezaArriba) {
  platform::Form f;
  platform::PictureBox pic(&f);
  pic.move(0, 0, 60, 30);
  pic.surface().setBackColor(0x0000FF);
  // A caption of blanks only is treated as no title, so the frame's lit edge runs along row 0.
  DibujaFondoControl(pic, QStringLiteral("   "));
  const platform::Surface& s = pic.surface();
  // The back colour set to blue beforehand is replaced by the frame grey.
  EXPECT_EQ(s.backColor, kFondo);
  for (const auto& [x, y] : {std::pair{0, 0}, {30, 0}, {0, 15}, {58, 5}}) EXPECT_EQ(s.point(x, y), kBlanco) << x << "," << y;
  for (const auto& [x, y] : {std::pair{1, 1}, {30, 1}, {59, 15}, {30, 29}}) EXPECT_EQ(s.point(x, y), kGris) << x << "," << y;
  EXPECT_EQ(s.point(30, 15), kFondo);
}

// The title, with one blank before and two after, is centred on the
// control's width; its opaque background cuts the frame's top edge.
TEST(DibujaFondoControl, ElTituloCortaElBordeSuperior) {
  platform::Form f;
  platform::PictureBox pic(&f);
  pic.move(0, 0, 120, 40);
  DibujaFondoControl(pic, QStringLiteral("Velocidad"));
  platform::Surface& s = pic.surface();
  const double ancho = s.textWidth(QStringLiteral(" Velocidad  "));
  // Where the padded title starts; for example, a 60-pixel measure gives floor((120 - 60) / 2) =
  // 30.
  const int x = static_cast<int>(std::floor((120 - ancho) / 2));
  EXPECT_EQ(s.point(x - 2, 6), kBlanco);                          // the frame, left of the title
  EXPECT_EQ(s.point(static_cast<int>(x + ancho) + 1, 6), kBlanco);  // and right of it
  EXPECT_EQ(s.point(x + 1, 6), kFondo);                           // under the leading blank
  EXPECT_EQ(s.point(0, 20), kBlanco);                              // the frame starts at y 6
  EXPECT_EQ(s.point(20, 0), kFondo);
  int negros = 0;
  // Dark pixels across the title's span in the top 14 rows; more than 20 shows the text was drawn
  // there.
  for (int px = x; px < x + ancho; ++px)
    for (int py = 0; py < 14; ++py) negros += oscuro(s.point(px, py));
  EXPECT_GT(negros, 20);
  // The surface is left with black text, a transparent font background and hollow fills after
  // drawing.
  EXPECT_EQ(s.foreColor, 0);
  EXPECT_TRUE(s.fontTransparent);
  EXPECT_FALSE(s.fillSolid);
}

TEST(DibujaBordeControl, MarcoHundidoConMargenes) {
  platform::Form f;
  platform::Label l(&f);
  l.move(30, 20, 50, 10);
  platform::Surface s(120, 50, kFondo);
  DibujaBordeControl(s, l);
  // Grey top and left, 6 pixels left and 1 above the control.
  for (const auto& [x, y] : {std::pair{24, 19}, {50, 19}, {24, 25}, {24, 31}, {85, 19}}) EXPECT_EQ(s.point(x, y), kGris) << x << "," << y;
  // White bottom and right, 1 below and 5 right of it.
  for (const auto& [x, y] : {std::pair{50, 31}, {85, 25}, {85, 31}}) EXPECT_EQ(s.point(x, y), kBlanco) << x << "," << y;
  // One pixel beyond each side of the frame the background is untouched, so the frame is 62 wide
  // for a 50-wide label.
  EXPECT_EQ(s.point(23, 25), kFondo);
  EXPECT_EQ(s.point(86, 25), kFondo);
}

TEST(EnmarcaControl, CentraElControlEnUnaCajaDe30) {
  platform::Form f;
  f.setClientSize(300, 100);
  platform::TextBox t(&f);
  t.move(0, 0, 121, 20);
  t.setVisible(false);
  EnmarcaControl(f, t, 10, 40, QStringLiteral(" Nombre del jugador  "), 146);
  EXPECT_EQ(t.left(), 24);  // (146 - 121) / 2 + 10 + 1 = 23.5
  EXPECT_EQ(t.top(), 48);
  EXPECT_TRUE(t.visible());
  const platform::Surface& s = f.surface();
  // The lit left edge is at x 10 and the white reaches x 156; x 157 is already the grey shadow,
  // and rows 70 and 71 pair white above grey the same way.
  EXPECT_EQ(s.point(10, 60), kBlanco);
  EXPECT_EQ(s.point(156, 60), kBlanco);
  EXPECT_EQ(s.point(157, 60), kGris);
  EXPECT_EQ(s.point(80, 71), kGris);
  EXPECT_EQ(s.point(80, 70), kBlanco);
}

TEST(DibujaMarcoTitulo, TituloBlancoYPurpuraSobreElBorde) {
  platform::Surface s(200, 100, kFondo);
  DibujaMarcoTitulo(s, 10, 20, 150, 60, QStringLiteral("Tantos"));
  EXPECT_EQ(s.point(10, 50), kBlanco);
  EXPECT_EQ(s.point(11, 50), kGris);
  EXPECT_EQ(s.point(161, 50), kGris);
  EXPECT_EQ(s.point(30, 20), kBlanco);
  EXPECT_EQ(s.point(30, 81), kGris);
  const double ancho = s.textWidth(QStringLiteral("Tantos"));
  // Expected title start, centred on the 150-wide frame and rounded to nearest; a 40-pixel title
  // begins at 10 + 75 - 20 = 65.
  const int xt = static_cast<int>(std::nearbyint(10 + 75 - ancho / 2));
  int purpura = 0, fueraDelTitulo = 0;
  for (int x = 0; x < 200; ++x)
    for (int y = 0; y < 40; ++y)
      if (purpureo(s.point(x, y))) {
        ++purpura;
        // A purple pixel outside the title's span, with one pixel of slack, would mean the text is
        // misplaced.
        if (x < xt + 1 || x > xt + ancho + 1) ++fueraDelTitulo;
      }
  EXPECT_GT(purpura, 20);
  EXPECT_EQ(fueraDelTitulo, 0);
}

}  // namespace
