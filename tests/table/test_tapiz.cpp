// The table cloth: the tint of a material towards the plain colour, with its
// rounding, the sample's two halves and the progress bar, and the cloth made
// at table size from a colour, a material or a tinted material.

#include <gtest/gtest.h>

#include "controls.h"
#include "mesa_prueba.h"
#include "tapiz.h"

namespace {

using platform::Surface;

class Matiz : public ::testing::Test {
 protected:
  void SetUp() override { prueba::PreparaMesa(); }
  void TearDown() override { Pic_Progreso = nullptr; }
};

TEST_F(Matiz, EachChannelRoundsHalvesToEven) {
  struct Caso {
    int saturacion;
    platform::Color tinte, pixel, esperado;
  };
  const Caso casos[] = {
      {50, platform::rgb(0, 0, 0), platform::rgb(1, 3, 5), platform::rgb(0, 2, 2)},  // 0.5, 1.5, 2.5
      {50, platform::rgb(255, 255, 255), platform::rgb(0, 2, 254), platform::rgb(128, 128, 254)},
      {0, platform::rgb(200, 10, 90), platform::rgb(17, 99, 250), platform::rgb(17, 99, 250)},
      {100, platform::rgb(200, 10, 90), platform::rgb(17, 99, 250), platform::rgb(200, 10, 90)},
      {30, platform::rgb(100, 0, 250), platform::rgb(0, 100, 50), platform::rgb(30, 70, 110)},
  };
  for (const Caso& c : casos) {
    ColorTapiz = c.tinte;
    SaturacionDeColor = static_cast<vb::Integer>(c.saturacion);
    Surface s(3, 2, c.pixel);
    MatizaTextura(s, 3, 2, false);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x)
        EXPECT_EQ(s.point(x, y), c.esperado) << "S " << c.saturacion << " at " << x << "," << y;
  }
}

TEST_F(Matiz, OnlyTheAreaGivenIsTinted) {
  ColorTapiz = 0;
  SaturacionDeColor = 100;
  Surface s(10, 8, 0xFFFFFF);
  MatizaTextura(s, 4, 3, false);
  EXPECT_EQ(prueba::Caja(s, QRect(0, 0, 10, 8), 0), QRect(0, 0, 4, 3));
  // An area larger than the picture tints the picture and passes over the rest.
  MatizaTextura(s, 40, 30, false);
  EXPECT_EQ(prueba::Caja(s, QRect(0, 0, 10, 8), 0), QRect(0, 0, 10, 8));
}

TEST_F(Matiz, ASampleIsTintedBelowItsDiagonalWithoutProgress) {
  platform::PictureBox progreso(&Mesa());
  progreso.resize(340, 60);
  progreso.surface().setBackColor(0xFFFFFF);
  Pic_Progreso = &progreso;
  Mesa().show();

  ColorTapiz = 0;
  SaturacionDeColor = 100;
  Surface s(6, 4, 0xFFFFFF);
  MatizaTextura(s, 6, 4, true);
  for (int x = 0; x < 6; ++x)
    for (int y = 0; y < 4; ++y) EXPECT_EQ(s.point(x, y), y >= 3 - x ? 0 : 0xFFFFFF) << x << "," << y;
  EXPECT_EQ(prueba::Caja(progreso.surface(), QRect(0, 0, 340, 60), 0xFF0000), QRect());
}

TEST_F(Matiz, ProgressEverySixthColumnWhileTheTableShows) {
  platform::PictureBox progreso(&Mesa());
  progreso.resize(340, 60);
  Pic_Progreso = &progreso;
  ColorTapiz = platform::rgb(10, 20, 30);
  SaturacionDeColor = 40;
  Surface tela(640, 512, 0x336699);

  // Hidden table: nothing is drawn.
  Mesa().setVisible(false);
  progreso.surface().setBackColor(0xFFFFFF);
  MatizaTextura(tela, 640, 512, false);
  EXPECT_EQ(prueba::Caja(progreso.surface(), QRect(0, 0, 340, 60), 0x808080), QRect());

  Mesa().show();
  struct Caso {
    int ancho;
    int finBarra;  // last blue column
  };
  // Only column 0: 0 %, a bar one pixel wide. The whole tile: last shown column 636, 99 %.
  for (const Caso& c : {Caso{1, 21}, Caso{640, 21 + 3 * 99}}) {
    progreso.surface().setBackColor(0xFFFFFF);
    MatizaTextura(tela, static_cast<vb::Integer>(c.ancho), 512, false);
    const Surface& p = progreso.surface();
    EXPECT_EQ(prueba::Caja(p, QRect(0, 0, 340, 60), 0xFF0000), QRect(QPoint(21, 21), QPoint(c.finBarra, 39)));
    EXPECT_EQ(p.point(c.finBarra + 1, 30), 0x808080);
    EXPECT_EQ(p.point(20, 20), 0x000000);   // the outline
    EXPECT_EQ(p.point(320, 30), 0xEAEAEA);  // light right edge
    EXPECT_EQ(p.point(100, 40), 0xEAEAEA);  // light bottom edge
    int amarillos = 0;                      // the percentage, antialiased over grey or blue
    for (int y = 21; y < 40; ++y)
      for (int x = 160; x < 220; ++x) {
        const platform::Color c = p.point(x, y);
        if ((c & 0xFF) > 150 && ((c >> 8) & 0xFF) > 150 && ((c >> 16) & 0xFF) < 100) ++amarillos;
      }
    EXPECT_GT(amarillos, 5);
  }
}

class Tapiz : public ::testing::Test {
 protected:
  void SetUp() override { prueba::PreparaMesa(); }

  // The cloth copy and the table's picture agree with f(x, y) over the table.
  static void compruebaTela(const std::function<platform::Color(int, int)>& f, const char* que) {
    const Surface& marmol = Pic_Marmol->surface();
    Surface ventana(1, 1);
    ventana.setPicture(Mesa().surface().picture());
    int malos = 0;
    for (int y = 0; y < AltoMesa; y += 7)
      for (int x = 0; x < AnchoMesa; x += 5) {
        const platform::Color c = f(x, y);
        if (marmol.point(x, y) != c || platform::fromQRgb(ventana.picture().pixel(x, y)) != c) ++malos;
      }
    EXPECT_EQ(malos, 0) << que;
  }
  static platform::Color textura(int indice, int x, int y) {
    return platform::fromQRgb(Mesa().Ima_TexturaMesa(indice).picture().pixel(x % 640, y % 512));
  }
};

TEST_F(Tapiz, PlainColourMaterialAndTintedMaterial) {
  ASSERT_GT(AnchoMesa, 640);
  ASSERT_GT(AltoMesa, 512);

  TipoDeDiseno = 1;
  ColorTapiz = platform::rgb(20, 90, 60);
  DibujaTapizMesa();
  compruebaTela([](int, int) { return platform::rgb(20, 90, 60); }, "plain colour");

  // The tile repeats right at 640 and the band down at 512.
  TipoDeDiseno = 2;
  for (int t : {0, 7, 11}) {
    TexturaTapiz = static_cast<vb::Integer>(t);
    DibujaTapizMesa();
    compruebaTela([t](int x, int y) { return textura(t, x, y); }, "material");
  }

  TipoDeDiseno = 3;
  TexturaTapiz = 4;
  ColorTapiz = 0;
  SaturacionDeColor = 100;
  DibujaTapizMesa();
  compruebaTela([](int, int) { return platform::Color{0}; }, "tinted all the way");
}

TEST_F(Tapiz, TheDrawingOnTheTableGoesAndAnIndexWithoutPictureTakesTheSecond) {
  Mesa().surface().box(100, 100, 200, 200, 0xFF00FF, true);
  TipoDeDiseno = 2;
  TexturaTapiz = 12;
  DibujaTapizMesa();
  compruebaTela([](int x, int y) { return textura(1, x, y); }, "index 12");
  EXPECT_TRUE(prueba::ComoTapiz(QRect(100, 100, 101, 101)));
}

}  // namespace
