// The table window laid out for the screen: metrics, the bar and its
// buttons, the frames on the table, the analysis window's start state and
// the load handler. The Pantalla tests run once on each screen size listed
// in CMakeLists.txt.

#include <QString>

#include <gtest/gtest.h>

#include "controles.h"
#include "dispone_mesa.h"
#include "events.h"
#include "game_state.h"
#include "hojas.h"
#include "hooks.h"
#include "kit_state.h"
#include "layout_state.h"
#include "mesa.h"
#include "player_state.h"
#include "settings.h"
#include "textos.h"
#include "ventana_analisis.h"
#include "ventana_mesa.h"

namespace {

using platform::Surface;

// Pixels of the w x h block at (x, y) of `a` that differ from the block at (sx, sy) of `b`.
int diferencias(const Surface& a, int x, int y, int w, int h, const Surface& b, int sx, int sy) {
  // Compares pixel by pixel over the whole block and counts mismatches, so 0 means the two blocks
  // are identical.
  int n = 0;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (a.point(x + i, y + j) != b.point(sx + i, sy + j)) ++n;
  return n;
}

// The table window is built once for the suite, after the texts it needs. Each test starts from
// reset state and hooks, and TearDown clears the hooks again so that a hook lambda holding a
// test's locals by reference is not left behind.
class Ventana : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InicializaTextos();
    Mesa();
  }
  void SetUp() override {
    ReiniciaEstado();
    ReiniciaHooks();
  }
  void TearDown() override { ReiniciaHooks(); }
};

using Pantalla = Ventana;

// Picks the expectation row for the screen the test runs on. The 801 x 601 row checks odd sizes:
// the table is 711 wide and its centre X is 356.
TEST_F(Pantalla, MetricsAndPlacesForThisScreen) {
  struct Caso {
    int pantallaAncho, pantallaAlto;
    int anchoVentana, altoMesa, anchoMesa, centroX, centroY, origenX, origenY;
    int boton10, continuar, pulsadorX, pulsadorY;
  };
  const Caso casos[] = {
      {800, 600, 800, 600, 710, 355, 300, 226, 84, 559, 499, 467, 501},
      {800, 480, 800, 600, 710, 355, 300, 226, 84, 559, 499, 467, 501},  // raised to 600: 120 px below the screen
      {800, 800, 800, 800, 710, 355, 400, 226, 184, 759, 599, 467, 651},
      {801, 601, 801, 601, 711, 356, 300, 226, 85, 560, 499, 468, 502},
      {1024, 768, 1024, 768, 934, 467, 384, 338, 168, 727, 583, 635, 627},
      {1280, 1024, 1280, 1024, 1190, 595, 512, 466, 296, 983, 711, 827, 819},
      {1920, 1080, 1920, 1080, 1830, 915, 540, 786, 324, 1039, 739, 1307, 861},
  };
  const int w = platform::screenWidth(), h = platform::screenHeight();
  const Caso* c = nullptr;
  for (const Caso& k : casos)
    if (k.pantallaAncho == w && k.pantallaAlto == h) c = &k;
  // With no row for this screen size, the test stops here instead of reading through a null
  // pointer.
  ASSERT_NE(c, nullptr) << "no expectations for a screen of " << w << " x " << h;

  DisponeMesa();
  VentanaMesa& mesa = Mesa();
  EXPECT_EQ(AnchoVentana, c->anchoVentana);
  EXPECT_EQ(AltoMesa, c->altoMesa);
  EXPECT_EQ(AnchoMesa, c->anchoMesa);
  EXPECT_EQ(CentroMesaX, c->centroX);
  EXPECT_EQ(CentroMesaY, c->centroY);
  EXPECT_EQ(OrigenRepartoX, c->origenX);
  EXPECT_EQ(OrigenRepartoY, c->origenY);

  // The bar is 90 pixels wide, flush with the window's right edge and as tall as the table; for
  // 800 x 600 that is QRect(710, 0, 90, 600), so anchoMesa is anchoVentana minus 90 in every row.
  const QRect barra(c->anchoVentana - 90, 0, 90, c->altoMesa);
  EXPECT_EQ(mesa.Pic_Botonera.geometry(), barra);
  EXPECT_EQ(mesa.Pic_BotoneraTutor.geometry(), QRect(c->anchoVentana - 170, c->altoMesa - 68, 54, 54));
  EXPECT_EQ(mesa.Pic_BotoneraColorear.geometry(), QRect(5, 5, 44, 44));
  EXPECT_EQ(mesa.Pic_Boton(10).geometry(), QRect(20, c->boton10, 48, 36));
  EXPECT_EQ(mesa.Pic_BotContinuar.geometry(), QRect(3, c->continuar, 86, 36));
  EXPECT_EQ(mesa.Pic_Pulsador(74).geometry(), QRect(c->pulsadorX, c->pulsadorY, 130, 23));
  // The marble background reaches 9 pixels past the window's width and 2 past the table's height.
  EXPECT_EQ(mesa.Pic_Marmol.geometry(), QRect(0, 0, c->anchoVentana + 9, c->altoMesa + 2));
  // The analysis window's minimum corner is kept at a fixed offset from the window's bottom right:
  // 195 from the right and 111 from the bottom, giving 605 and 489 on 800 x 600.
  EXPECT_EQ(AnalisisMinIzquierda, c->anchoVentana - 195);
  EXPECT_EQ(AnalisisMinArriba, c->altoMesa - 111);
  // The hands are laid out on the new table.
  EXPECT_EQ(ManoEsteBorde, c->anchoMesa - 49);
  EXPECT_EQ(ManoSurBorde, c->altoMesa - 49);
}

// Bar buttons 1 to 9 sit 60 pixels apart from a top of 5, except button 4. The loop skips 4, which
// lives in the tutor frame, so tops[4] is never read.
TEST_F(Ventana, BarButtonsFromTheTop) {
  DisponeMesa();
  VentanaMesa& mesa = Mesa();
  const int tops[] = {0, 5, 65, 125, 0, 185, 245, 305, 365, 425};
  for (int i : {1, 2, 3, 5, 6, 7, 8, 9}) {
    EXPECT_EQ(PosicionBotones(i), tops[i]) << i;
    EXPECT_EQ(mesa.Pic_Boton(i).geometry(), QRect(20, tops[i], 48, 48)) << i;
    EXPECT_EQ(mesa.Pic_Boton(i).parentWidget(), &mesa.Pic_Botonera) << i;
  }
  EXPECT_EQ(mesa.Pic_Boton(4).geometry(), QRect(3, 3, 48, 48));
  EXPECT_EQ(mesa.Pic_Boton(4).parentWidget(), &mesa.Pic_BotoneraTutor);
  EXPECT_EQ(mesa.Pic_Boton(11).geometry(), QRect(3, 3, 40, 40));
  EXPECT_EQ(mesa.Pic_Boton(11).parentWidget(), &mesa.Pic_BotoneraColorear);
  // Any index past 11 is rejected with vb::Error.
  EXPECT_THROW(mesa.Pic_Boton(12), vb::Error);
}

TEST_F(Ventana, IconsTipsAndPointers) {
  const char* const consejos[] = {"",
                                  " Comenzar una partida ",
                                  " Personalizar ",
                                  " Normas de juego ",
                                  " Tutor de juego ",
                                  " Estadísticas ",
                                  " Marcador ",
                                  " Histórico de partidas ",
                                  " Ayuda de la aplicación ",
                                  " Salir de la aplicación ",
                                  " Mensajes en red ",
                                  " Colorear fichas "};
  // Runs once with colouring on and once with it off. Only button 11's icon depends on it: the
  // cell at x 446 when on and 397 when off, in row 54 of the sheet.
  for (const bool colorear : {true, false}) {
    ColorearFichas = vb::toBool(colorear);
    DisponeMesa();
    VentanaMesa& mesa = Mesa();
    for (int i = 1; i <= 9; ++i) {
      // Button icons come from the sheet in 49-pixel columns, so button 3 is copied from x = 98.
      EXPECT_EQ(diferencias(mesa.Pic_Boton(i).surface(), 0, 0, 48, 48, mesa.Pic_BmpBoton, (i - 1) * 49, 0), 0) << i;
    }
    EXPECT_EQ(diferencias(mesa.Pic_Boton(10).surface(), 0, 0, 48, 36, mesa.Pic_BmpBoton, 441, 6), 0);
    EXPECT_EQ(diferencias(mesa.Pic_Boton(11).surface(), 0, 0, 40, 40, mesa.Pic_BmpBoton, colorear ? 446 : 397, 54), 0)
        << "colouring " << colorear;
    // The tips array is indexed from 1 to match the buttons, so entry 0 is never compared.
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(mesa.Pic_Boton(i).toolTip(), QString::fromUtf8(consejos[i])) << i;
    // Only buttons 1 to 10 are checked for pointer 21; button 11 is not.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(mesa.Pic_Boton(i).pointer(), 21) << i;
    EXPECT_EQ(mesa.Ima_FlechaIzq.pointer(), 21);
    EXPECT_EQ(mesa.Ima_FlechaDer.pointer(), 21);
  }
}

// Each frame is drawn raised: the light colour on its left and top edges and the dark colour on
// its right and bottom edges, sampled at the middle of each edge.
TEST_F(Ventana, FramesInRelief) {
  DisponeMesa();
  VentanaMesa& mesa = Mesa();
  const platform::Color claro = platform::rgb(252, 156, 124), oscuro = platform::rgb(132, 36, 4);
  for (platform::PictureBox* marco : {&mesa.Pic_Botonera, &mesa.Pic_BotoneraTutor, &mesa.Pic_BotoneraColorear}) {
    const Surface& s = marco->surface();
    EXPECT_EQ(s.point(0, s.height() / 2), claro);
    EXPECT_EQ(s.point(s.width() / 2, 0), claro);
    EXPECT_EQ(s.point(s.width() - 1, s.height() / 2), oscuro);
    EXPECT_EQ(s.point(s.width() / 2, s.height() - 1), oscuro);
  }
}

TEST_F(Ventana, GameDataPanelOpenOrShowingItsStrip) {
  for (const bool abierto : {true, false}) {
    PanelDatosDesplegado = vb::toBool(abierto);
    DisponeMesa();
    const int barra = Mesa().Pic_Botonera.left();
    // The panel is 231 wide. Open, it starts 221 left of the bar; closed, only a 10-pixel strip
    // shows left of the bar. With the bar at 710, that is x 489 or 700.
    EXPECT_EQ(Mesa().Pic_DatosPartida.geometry(), QRect(barra - (abierto ? 221 : 10), 0, 231, 45));
  }
}

TEST_F(Ventana, AnalysisWindowAtStart) {
  VentanaMesa& mesa = Mesa();
  // Section 72 is left unticked, so its jump button must come out disabled below.
  mesa.Chk_AnaActivar(71).setValue(1);
  mesa.Chk_AnaActivar(72).setValue(0);
  mesa.Chk_AnaActivar(73).setValue(1);
  int llamadas = 0;
  Hooks.DecideVentanaAnalisis = [&] {
    ++llamadas;
    return vb::True;
  };
  // The height is read before the layout because DisponeMesa grows the panel by one pixel, which
  // must fire onResize exactly once.
  int alto = mesa.Pic_Analisis.height();
  int reordenado = 0;
  mesa.Pic_Analisis.onResize = [&] { ++reordenado; };
  DisponeMesa();
  EXPECT_EQ(llamadas, 1);
  EXPECT_TRUE(mesa.Pic_Analisis.visible());
  EXPECT_EQ(mesa.Pic_Analisis.height(), alto + 1);
  EXPECT_EQ(reordenado, 1);
  EXPECT_EQ(AnalisisMinAncho, 105);
  EXPECT_EQ(AnalisisMinAlto, 30);
  EXPECT_EQ(AnalisisMaximizada, vb::True);
  EXPECT_FALSE(mesa.Pic_AnaBotMaxi.visible());
  struct Icono {
    platform::PictureBox* boton;
    int x;
  };
  // The four title-bar icons are 19-pixel cells side by side at x 0, 19, 38 and 57 in row 75 of
  // Pic_BmpVario.
  for (const Icono& i : {Icono{&mesa.Pic_AnaBotCerrar, 0}, {&mesa.Pic_AnaBotMini, 19}, {&mesa.Pic_AnaBotMaxi, 38},
                         {&mesa.Pic_AnaBotSitu, 57}}) {
    EXPECT_EQ(diferencias(i.boton->surface(), 0, 0, 19, 19, Pic_BmpVario, i.x, 75), 0) << i.x;
    EXPECT_EQ(i.boton->pointer(), 21) << i.x;
  }
  // A jump button works only for a ticked section.
  for (int i = 71; i <= 73; ++i) {
    EXPECT_EQ(mesa.Pic_Pulsador(i).size(), QSize(88, 23)) << i;
    EXPECT_EQ(mesa.Pic_Pulsador(i).enabled(), i != 72) << i;
    EXPECT_EQ(mesa.Chk_AnaActivar(i).pointer(), 21) << i;
  }

  // Even with the window hidden, the layout still grows it by one pixel.
  Hooks.DecideVentanaAnalisis = nullptr;  // no analysis yet: the window stays hidden
  alto = mesa.Pic_Analisis.height();
  DisponeMesa();
  EXPECT_FALSE(mesa.Pic_Analisis.visible());
  EXPECT_EQ(mesa.Pic_Analisis.height(), alto + 1);
  // The resize handler captures the local reordenado by reference, so it is removed before the
  // test returns.
  mesa.Pic_Analisis.onResize = nullptr;
}

// A new table shows the place button only for manual placement: under
// automatic placement nothing would hide it before the first reduce.
TEST_F(Ventana, ThePlaceButtonStartsOnlyWithManualPlacement) {
  // Placement 1 is the manual case, the only one that shows the place button; placement 2 hides
  // it.
  for (const vb::Integer posicion : {1, 2}) {
    SCOPED_TRACE(posicion);
    // Freeing the table first gives each iteration a newly built window.
    LiberaMesa();
    VentanaMesa& mesa = Mesa();
    PosicionDeLaVentana = posicion;
    Hooks.DecideVentanaAnalisis = [] { return vb::True; };
    DisponeMesa();
    ColocaVentanaAnalisis(1);
    EXPECT_EQ(mesa.Pic_AnaBotSitu.visible(), posicion == 1);
    EXPECT_TRUE(mesa.Pic_AnaBotMini.visible());
    EXPECT_FALSE(mesa.Pic_AnaBotMaxi.visible());
  }
}

// Laying out the table clears the four wait flags. Reloading the window after a successful unload
// clears the continuous back and forward moves.
TEST_F(Ventana, LayoutClearsTheWaitsAndLoadStopsTheRecorder) {
  EsperaJugadorLocal = EsperaExtremo = EsperaEleccionSalida = ConsejoTutor = vb::True;
  DisponeMesa();
  EXPECT_EQ(EsperaJugadorLocal, vb::False);
  EXPECT_EQ(EsperaExtremo, vb::False);
  EXPECT_EQ(EsperaEleccionSalida, vb::False);
  EXPECT_EQ(ConsejoTutor, vb::False);

  RetrocesoContinuo = AvanceContinuo = vb::True;
  // The load is checked only after unload succeeds, so the flags are reset by load itself.
  ASSERT_TRUE(Mesa().unload());
  Mesa().load();
  EXPECT_EQ(RetrocesoContinuo, vb::False);
  EXPECT_EQ(AvanceContinuo, vb::False);
}

TEST_F(Ventana, HoldsTheTexturesAndIsMadeAgainAfterItIsDestroyed) {
  // Twelve textures, indices 0 to 11, each 640 x 512 and kept hidden.
  for (int i = 0; i <= 11; ++i) {
    EXPECT_EQ(Mesa().Ima_TexturaMesa(i).picture().size(), QSize(640, 512)) << i;
    EXPECT_FALSE(Mesa().Ima_TexturaMesa(i).visible()) << i;
  }
  // After the table is freed, both global pointers are null. The next Mesa() call builds and loads
  // a new window and points them at it again.
  LiberaMesa();
  EXPECT_FALSE(MesaCreada());
  EXPECT_EQ(FormMesa, nullptr);
  EXPECT_EQ(Pic_Marmol, nullptr);
  VentanaMesa& mesa = Mesa();
  EXPECT_TRUE(mesa.isLoaded());
  EXPECT_EQ(FormMesa, &mesa);
  EXPECT_EQ(Pic_Marmol, &mesa.Pic_Marmol);
  DisponeMesa();
  // Button 9 is again at top 425, as in BarButtonsFromTheTop, so the rebuilt window is laid out
  // like the first.
  EXPECT_EQ(mesa.Pic_Boton(9).geometry(), QRect(20, 425, 48, 48));
}

}  // namespace
