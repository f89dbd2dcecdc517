// The table-cloth designer driven with real mouse events: what each design
// type shows, the palette's colours and picks, the material thumbnails, the
// tinted sample, the sound of a choice and when leaving repaints the table.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <functional>
#include <memory>
#include <vector>

#include "codes.h"
#include "conexiones.h"
#include "dialogo_prueba.h"
#include "personal_prueba.h"
#include "drawing_state.h"
#include "files_state.h"
#include "game_state.h"
#include "hooks.h"
#include "mesa.h"
#include "mesa_prueba.h"
#include "opciones.h"
#include "partida.h"
#include "reparto.h"
#include "personal.h"
#include "records_state.h"
#include "reglas_partida.h"
#include "settings.h"
#include "sonidos.h"
#include "textos.h"

namespace {

using prueba::Clic;

constexpr platform::Color kMagenta = 0xFF00FF;

// Counts the times a widget is shown.
class CuentaVisto : public QObject {
 public:
  explicit CuentaVisto(QWidget& w) { w.installEventFilter(this); }
  int vistas = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Show) ++vistas;
    return false;
  }
};

class Oido final : public SalidaAudio {
 public:
  explicit Oido(int& n) : n_(n) {}
  void detiene() override {}
  void reproduce(const QByteArray&) override { ++n_; }

 private:
  int& n_;
};

int Canal(platform::Color c, int k) { return (c >> (8 * k)) & 0xFF; }
// A channel tinted at s percent, as the cloth's tint rounds it (half to even).
int Matiza(int m, int t, int s) {
  const int n = m * (100 - s) + t * s;
  int q = n / 100;
  const int r = n % 100;
  if (r > 50 || (r == 50 && q % 2 != 0)) ++q;
  return q;
}

class Disenador : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    prueba::PreparaPersonal(dir.path());
    ColorTapiz = platform::rgb(200, 40, 90);
    SaturacionDeColor = 50;
  }

  void TearDown() override {
    FijaSalidaAudio(nullptr);
    if (dialogo && dialogo->isLoaded()) dialogo->unload();
    dialogo.reset();
    ReiniciaHooks();
    ReiniciaEstado();
  }

  // The dialog opened with the cloth as the table shows it, then push button 75.
  personal& AbrePanel() {
    DibujaTapizMesa();
    dialogo = std::make_unique<personal>();
    dialogo->show();
    EXPECT_TRUE(prueba::Hasta([this] { return dialogo->isActiveWindow(); }));
    Clic(dialogo->Pic_Pulsador(75));
    EXPECT_TRUE(dialogo->Pic_PanelTapiz.isVisible());
    return *dialogo;
  }
  void Sal() { Clic(dialogo->Pic_BotSalirPanelTapiz); }
  // A press and release on the palette at (x, y) of its inner area.
  void PulsaPaleta(int x, int y) { Clic(dialogo->Pic_TapColSel.Interior, QPoint(x, y)); }
  static QImage Material(int k) { return Mesa().Ima_TexturaMesa(k).picture(); }
  static platform::Color PixelMaterial(int k, int x, int y) { return platform::fromQRgb(Material(k).pixel(x, y)); }
  platform::Color Muestra(int x, int y) const { return dialogo->Pic_TapMuestra.surface().point(x, y); }

  QTemporaryDir dir;
  std::unique_ptr<personal> dialogo;
};

struct Tipo {
  vb::Integer tipo;
  bool materiales, colores, matiz;
  int arribaMuestra, arribaMateriales, arribaColores;
};

TEST_F(Disenador, CadaTipoMuestraSusMarcosYSuMando) {
  const Tipo casos[] = {
      {1, false, true, false, 174, -1, 230},
      {2, true, false, false, 174, 225, -1},
      {3, true, true, true, 152, 147, 318},
  };
  for (const Tipo& c : casos) {
    SCOPED_TRACE(c.tipo);
    TipoDeDiseno = c.tipo;
    personal& d = AbrePanel();
    EXPECT_EQ(d.Pic_PanelTapiz.geometry(), QRect(0, 0, 799, 589));
    EXPECT_EQ(d.Pic_Selector(29).geometry(), QRect(275, 70, 250, 38));
    EXPECT_EQ(d.Pic_TapMuestra.geometry(), QRect(465, c.arribaMuestra, 240, 240));
    EXPECT_EQ(d.Pic_TapTextura.isVisible(), c.materiales);
    EXPECT_EQ(d.Pic_TapColor.isVisible(), c.colores);
    EXPECT_EQ(d.Pic_Potenciometro(95).isVisible(), c.matiz);
    EXPECT_EQ(d.Lab_Original.isVisible(), c.matiz);
    EXPECT_EQ(d.Lab_Matizada.isVisible(), c.matiz);
    if (c.materiales) {
      EXPECT_EQ(d.Pic_TapTextura.geometry(), QRect(95, c.arribaMateriales, 311, 131));
    }
    if (c.colores) {
      EXPECT_EQ(d.Pic_TapColor.geometry(), QRect(95, c.arribaColores, 311, 119));
    }
    if (c.matiz) {
      EXPECT_EQ(d.Pic_Potenciometro(95).geometry(), QRect(519, 420, 131, 43));
      EXPECT_EQ(d.Lab_Original.caption(), QStringLiteral("Material original"));
      EXPECT_EQ(d.Lab_Matizada.caption(), QStringLiteral("Material matizado"));
    }
    EXPECT_FALSE(d.Pic_Progreso.isVisible());
    // The titled frame: white outline with the grey one a pixel in, the title across its top.
    const platform::Surface& s = d.Pic_PanelTapiz.surface();
    EXPECT_EQ(s.point(35, 300), 0xFFFFFF);
    EXPECT_EQ(s.point(36, 300), 0x808080);
    EXPECT_EQ(s.point(764, 300), 0xFFFFFF);
    int purpura = 0;
    for (int x = 200; x < 600; ++x)
      for (int y = 27; y < 45; ++y) {
        const platform::Color v = s.point(x, y);  // the text's edges are smoothed
        purpura += Canal(v, 0) > 90 && Canal(v, 1) < 60 && Canal(v, 2) > 90;
      }
    EXPECT_GT(purpura, 50);
    Sal();
    dialogo.reset();
  }
}

TEST_F(Disenador, ElSelectorCambiaElTipoYElPanel) {
  TipoDeDiseno = 1;
  personal& d = AbrePanel();
  Clic(d.Pic_Selector(29), QPoint(15, 20));
  EXPECT_EQ(TipoDeDiseno, 2);
  EXPECT_TRUE(d.Pic_TapTextura.isVisible());
  EXPECT_FALSE(d.Pic_TapColor.isVisible());
  Clic(d.Pic_Selector(29), QPoint(15, 20));
  EXPECT_EQ(TipoDeDiseno, 3);
  EXPECT_TRUE(d.Pic_Potenciometro(95).isVisible());
  EXPECT_EQ(d.Pic_TapMuestra.y(), 152);
}

TEST_F(Disenador, LaPaletaVaPorColumnasYFilas) {
  TipoDeDiseno = 1;
  personal& d = AbrePanel();
  const platform::Surface& p = d.Pic_TapColSel.Interior.surface();
  EXPECT_EQ(p.width(), 288);
  EXPECT_EQ(p.height(), 48);
  struct Cuadro {
    int columna, fila;
    platform::Color color;
  };
  const Cuadro casos[] = {
      {0, 0, platform::rgb(255, 255, 255)}, {30, 0, platform::rgb(255, 255, 0)},
      {35, 0, platform::rgb(0, 255, 0)},    {0, 5, platform::rgb(255, 0, 255)},
      {35, 5, platform::rgb(0, 0, 0)},      {7, 2, platform::rgb(204, 153, 204)},
  };
  for (const Cuadro& c : casos) {
    EXPECT_EQ(p.point(c.columna * 8, c.fila * 8), c.color) << c.columna << "," << c.fila;
    EXPECT_EQ(p.point(c.columna * 8 + 7, c.fila * 8 + 7), c.color) << c.columna << "," << c.fila;
  }
}

// Every square, pressed at a point of its own that moves about inside it, gives its colour.
TEST_F(Disenador, UnaPulsacionEnLaPaletaEligeElCuadroDebajo) {
  TipoDeDiseno = 1;
  personal& d = AbrePanel();
  for (int columna = 0; columna < 36; ++columna)
    for (int fila = 0; fila < 6; ++fila) {
      const int azul = 255 - 51 * (columna / 6), rojo = 255 - 51 * (columna % 6), verde = 255 - 51 * fila;
      const int x = columna * 8 + (columna + fila) % 8, y = fila * 8 + (columna * 3 + fila) % 8;
      PulsaPaleta(x, y);
      ASSERT_EQ(ColorTapiz, platform::rgb(rojo, verde, azul)) << x << "," << y;
    }
  PulsaPaleta(30 * 8 + 4, 4);
  const platform::Color amarillo = platform::rgb(255, 255, 0);
  EXPECT_EQ(ColorTapiz, amarillo);
  EXPECT_EQ(d.Pic_TapColMue.Interior.surface().point(100, 10), amarillo);
  EXPECT_EQ(Muestra(30, 30), amarillo);  // design 1: the sample is the plain colour
}

TEST_F(Disenador, LaPrimeraYLaUltimaMiniatura) {
  TipoDeDiseno = 2;
  TexturaTapiz = 4;
  personal& d = AbrePanel();
  EXPECT_EQ(d.Rec_MarcaTip.geometry(), QRect(4 * 47 + 3, 3, 46, 46));
  for (int k : {11, 0}) {
    SCOPED_TRACE(k);
    platform::PictureBox& t = d.Pic_TapTex(k);
    EXPECT_EQ(t.geometry(), QRect((k % 6) * 47 + 5, (k / 6) * 47 + 5, 42, 42));
    EXPECT_EQ(t.surface().point(20, 30), PixelMaterial(k, 20, 30));
    Clic(t, QPoint(20, 20));
    EXPECT_EQ(TexturaTapiz, k);
    EXPECT_EQ(d.Rec_MarcaTip.geometry(), QRect(t.x() - 2, t.y() - 2, 46, 46));
    EXPECT_EQ(t.pointer(), 0);
    EXPECT_EQ(Muestra(30, 200), PixelMaterial(k, 30, 200));
  }
  // The thumbnail left behind takes the pointing hand as the pointer comes over it.
  prueba::Pasa(d.Pic_TapTex(11), QPoint(10, 10));
  EXPECT_EQ(d.Pic_TapTex(11).pointer(), 21);
  prueba::Pasa(d.Pic_TapTex(0), QPoint(10, 10));
  EXPECT_EQ(d.Pic_TapTex(0).pointer(), 0);
}

TEST_F(Disenador, ElegirElMaterialYaElegidoNoSuena) {
  TipoDeDiseno = 2;
  TexturaTapiz = 3;
  personal& d = AbrePanel();
  int sonidos = 0;
  FijaSalidaAudio(std::make_unique<Oido>(sonidos));
  Sonido = vb::True;
  Clic(d.Pic_TapTex(3), QPoint(20, 20));
  EXPECT_EQ(sonidos, 0);
  Clic(d.Pic_TapTex(5), QPoint(20, 20));
  EXPECT_EQ(sonidos, 1);
  Clic(d.Pic_TapTex(5), QPoint(20, 20));
  EXPECT_EQ(sonidos, 1);
}

// Above the diagonal the material as it is, on and below it tinted; the
// slider's release redraws the sample.
TEST_F(Disenador, LasDosMitadesDeLaMuestra) {
  TipoDeDiseno = 3;
  TexturaTapiz = 2;
  SaturacionDeColor = 0;
  personal& d = AbrePanel();
  for (vb::Integer s : {0, 50, 100}) {
    SCOPED_TRACE(s);
    SaturacionDeColor = s;
    Clic(d.Pic_Potenciometro(95), QPoint(2, 2));  // a release anywhere on the slider
    for (const QPoint p : {QPoint(30, 30), QPoint(200, 20), QPoint(20, 200), QPoint(180, 58)}) {
      EXPECT_EQ(Muestra(p.x(), p.y()), PixelMaterial(2, p.x(), p.y())) << p.x() << "," << p.y();
    }
    for (const QPoint p : {QPoint(200, 200), QPoint(230, 30), QPoint(30, 230), QPoint(180, 59)}) {
      const platform::Color m = PixelMaterial(2, p.x(), p.y());
      const platform::Color esperado = platform::rgb(Matiza(Canal(m, 0), 200, s), Matiza(Canal(m, 1), 40, s),
                                                     Matiza(Canal(m, 2), 90, s));
      EXPECT_EQ(Muestra(p.x(), p.y()), esperado) << p.x() << "," << p.y();
    }
  }
  EXPECT_EQ(Muestra(200, 200), ColorTapiz);
  // The tile lies on the sample whatever the design.
  EXPECT_NE(Muestra(118, 120), PixelMaterial(2, 118, 120));
}

struct Salida {
  const char* caso;
  vb::Integer tipo;
  std::function<void(personal&)> cambia;
  bool repinta;
};

TEST_F(Disenador, SalirRepintaLaMesaSoloSiCambia) {
  auto colorEn = [](personal& d, int columna, int fila) {
    Clic(d.Pic_TapColSel.Interior, QPoint(columna * 8 + 3, fila * 8 + 3));
  };
  const Salida casos[] = {
      {"nada", 3, [](personal&) {}, false},
      {"color y vuelta", 3,
       [&](personal& d) {
         colorEn(d, 0, 0);
         colorEn(d, 30, 0);
       },
       false},
      {"el mismo material", 2, [](personal& d) { Clic(d.Pic_TapTex(0), QPoint(9, 9)); }, false},
      {"material", 2, [](personal& d) { Clic(d.Pic_TapTex(7), QPoint(9, 9)); }, true},
      {"color plano", 1, [&](personal& d) { colorEn(d, 0, 0); }, true},
      {"tipo", 2, [](personal& d) { Clic(d.Pic_Selector(29), QPoint(15, 20)); }, true},
      {"matiz", 3, [](personal& d) {
         SaturacionDeColor = 90;
         Clic(d.Pic_Potenciometro(95), QPoint(2, 2));
       },
       true},
  };
  for (const Salida& c : casos) {
    SCOPED_TRACE(c.caso);
    TipoDeDiseno = c.tipo;
    TexturaTapiz = 0;
    SaturacionDeColor = 50;
    ColorTapiz = platform::rgb(255, 255, 0);  // column 30, row 0 of the palette
    personal& d = AbrePanel();
    c.cambia(d);
    // A mark on the clean cloth: rebuilding the cloth removes it.
    Pic_Marmol->surface().pset(3, 3, kMagenta);
    CuentaVisto progreso(d.Pic_Progreso);
    Sal();
    EXPECT_FALSE(d.Pic_PanelTapiz.isVisible());
    EXPECT_FALSE(d.Pic_Progreso.isVisible());
    EXPECT_EQ(Pic_Marmol->surface().point(3, 3) != kMagenta, c.repinta);
    EXPECT_EQ(progreso.vistas, c.repinta ? 1 : 0);
    dialogo.reset();
  }
}

TEST_F(Disenador, ElTapizNuevoSeVeEnLaMesaConSuProgreso) {
  TipoDeDiseno = 2;
  TexturaTapiz = 0;
  personal& d = AbrePanel();
  Clic(d.Pic_Selector(29), QPoint(15, 20));
  ASSERT_EQ(TipoDeDiseno, 3);
  Clic(d.Pic_TapTex(11), QPoint(9, 9));
  SaturacionDeColor = 100;
  Clic(d.Pic_Potenciometro(95), QPoint(2, 2));
  Clic(d.Pic_TapColSel.Interior, QPoint(35 * 8 + 3, 3));  // pure green
  Sal();
  const platform::Color verde = platform::rgb(0, 255, 0);
  EXPECT_EQ(prueba::Tapiz().point(100, 100), verde);
  EXPECT_EQ(prueba::Tabla().point(100, 100), verde);
  // The tint drew its bar and percentage into the progress panel.
  const platform::Surface& p = d.Pic_Progreso.surface();
  EXPECT_EQ(p.point(300, 30), 0xFF0000);
  // Leaving again after the type change repaints again.
  Clic(d.Pic_Pulsador(75));
  Pic_Marmol->surface().pset(3, 3, kMagenta);
  Sal();
  EXPECT_NE(Pic_Marmol->surface().point(3, 3), kMagenta);
}

// Between two hands the table shows the hand just finished, face up, with its
// recorder panel. A new cloth goes under all of it; and back to the first
// cloth, the table is as it was to the pixel.
TEST_F(Disenador, UnTapizNuevoEntreDosManosDejaLaManoTerminadaComoEstaba) {
  ConectaHooksMesa();
  Hooks.MuestraMensaje = [](const QString&, const QString&, vb::Integer, vb::Integer, vb::Integer) {
    RespuestaMensaje = vb::True;
  };
  Hooks.GrabaPartida = [](const QString&, vb::Boolean) {};
  for (int p = 1; p <= 4; ++p) ControlDelJuego(p) = 2;  // four computer seats, to the end of the hand
  TipoDeDiseno = 2;
  TexturaTapiz = 0;
  DibujaTapizMesa();
  FijaSiembraRepartoParaPruebas([] { platform::seedRandom(static_cast<std::uint32_t>(31 + NumeroMano)); });
  const QRect mesa(0, 0, prueba::Tabla().width(), prueba::Tabla().height());
  bool visto = false;
  auto cambiaTapiz = [this](int textura) {
    dialogo = std::make_unique<personal>();
    dialogo->show();
    Clic(dialogo->Pic_Pulsador(75));
    EXPECT_TRUE(dialogo->Pic_PanelTapiz.isVisible());
    Clic(dialogo->Pic_TapTex(textura), QPoint(9, 9));
    Sal();
    Clic(dialogo->Pic_BotSalir);
    EXPECT_FALSE(dialogo->isVisible());
    dialogo.reset();
  };
  Hooks.ProcesaEventos = [&] {
    platform::doEvents();
    if (visto || !ManoFinalizada || ManoEnCurso || !EsperaJugadorLocal) return;
    visto = true;
    const QImage antes = prueba::Tabla().image().copy();
    const int dibujo = prueba::Diferencias(prueba::Tabla(), prueba::Tapiz(), mesa);
    EXPECT_TRUE(Mesa().Pic_Grabadora.isVisible());
    cambiaTapiz(7);
    ASSERT_EQ(TexturaTapiz, 7);
    // The same drawing over the new cloth, give or take where it matches it.
    EXPECT_GT(prueba::Diferencias(prueba::Tabla(), prueba::Tapiz(), mesa), dibujo * 9 / 10);
    EXPECT_TRUE(Mesa().Pic_Grabadora.isVisible());
    cambiaTapiz(0);
    EXPECT_TRUE(prueba::Tabla().image() == antes) << "the table as it stood";
    EXPECT_TRUE(Mesa().Pic_Grabadora.isVisible());
    EsperaJugadorLocal = vb::False;
    PartidaEnCurso = vb::False;
  };
  EjecutaPartida(IniciaPartida);
  FijaSiembraRepartoParaPruebas({});
  EXPECT_TRUE(visto);
}

TEST_F(Disenador, LaAyudaAbreSuPagina) {
  personal& d = AbrePanel();
  Clic(d.Pic_BotAyudaPanelTapiz);
  QWidget* ayuda = nullptr;
  for (QWidget* v : QApplication::topLevelWidgets())
    if (v->objectName() == QLatin1String("ayuda") && v->isVisible()) ayuda = v;
  ASSERT_NE(ayuda, nullptr);
  auto* texto = ayuda->findChild<QTextBrowser*>();
  ASSERT_NE(texto, nullptr);
  EXPECT_EQ(texto->documentTitle(), QStringLiteral("Diseño de fondo de la mesa de juego"));
  EXPECT_TRUE(d.Pic_PanelTapiz.isVisible());
  ayuda->close();
}

}  // namespace
