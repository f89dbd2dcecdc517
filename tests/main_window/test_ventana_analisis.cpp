// The analysis window driven with real mouse events on the table window: when
// it shows, its layout, its automatic place, the reduce and enlarge
// animations, the drag by the title bar, the size handles, the section boxes
// and the jump buttons.

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analisis_state.h"
#include "controles.h"
#include "dispone_mesa.h"
#include "game_state.h"
#include "hooks.h"
#include "kit_pruebas.h"
#include "kit_state.h"
#include "layout_state.h"
#include "mesa.h"
#include "player_state.h"
#include "records_state.h"
#include "settings.h"
#include "table_state.h"
#include "textos.h"
#include "ventana_analisis.h"

namespace {

// Pixels read back from the window's surface are compared against these two colours. Navy marks
// the title bar, and white marks the caption strokes in the reduced-window test.
constexpr platform::Color kNavy = platform::rgb(0, 0, 128);
constexpr platform::Color kBlanco = platform::rgb(255, 255, 255);

// Mouse input at point p of the table window, as the window system delivers it.
void raton(QEvent::Type tipo, QPoint p, Qt::MouseButton boton, Qt::MouseButtons pulsados) {
  // Builds one mouse event in table-window coordinates, so the local and window positions are both
  // q. It is sent to the table's native window handle, which lets Qt route it to whichever child
  // lies under the point, as with real input.
  VentanaMesa& mesa = Mesa();
  const QPointF q(p);
  QMouseEvent e(tipo, q, q, mesa.mapToGlobal(q), boton, pulsados, Qt::NoModifier);
  // sendEvent delivers synchronously, so every handler it triggers has run before raton returns.
  // The tests read geometry and the Registro counts immediately after a click.
  QCoreApplication::sendEvent(mesa.windowHandle(), &e);
}
// Maps a point in a child control to table coordinates, which is what raton expects.
QPoint enMesa(QWidget& c, QPoint p) { return c.mapTo(&Mesa(), p); }
// The left button appears in the button state only when pulsado is true. This is what turns a
// plain hover move into a drag move.
void mueve(QPoint p, bool pulsado = false) {
  raton(QEvent::MouseMove, p, Qt::NoButton, pulsado ? Qt::LeftButton : Qt::NoButton);
}
void pulsa(QPoint p) { raton(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
void suelta(QPoint p) { raton(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
// A complete click at one point: move, press and release, in the order real input arrives.
void hazClic(QWidget& c, QPoint p) {
  const QPoint m = enMesa(c, p);
  mueve(m);
  pulsa(m);
  suelta(m);
}

// Every size and place the window takes, and the table's repaints.
class Registro : public QObject {
 public:
  // Watches both the analysis picture box, for its geometry, and the table, for its repaints. Both
  // filters sit on the single table window, so each Registro should live only as long as the click
  // it records.
  Registro() {
    Mesa().Pic_Analisis.installEventFilter(this);
    Mesa().installEventFilter(this);
  }
  // Removing the filters stops the recording when the scoped block ends. The reduce and enlarge
  // test relies on this to count one click's steps at a time.
  ~Registro() override {
    Mesa().Pic_Analisis.removeEventFilter(this);
    Mesa().removeEventFilter(this);
  }
  // A single setGeometry that both moves and resizes raises a Move and a Resize carrying the same
  // final rectangle. The back() comparison records such a pair once, so each entry is one distinct
  // rectangle.
  std::vector<QRect> rectangulos;
  // Paint events of the table, which the animation test compares with its expected number of
  // steps.
  int repintados = 0;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    QWidget& v = Mesa().Pic_Analisis;
    if (o == &v && (e->type() == QEvent::Move || e->type() == QEvent::Resize)) {
      if (rectangulos.empty() || rectangulos.back() != v.geometry()) rectangulos.push_back(v.geometry());
    } else if (o == &Mesa() && e->type() == QEvent::Paint) {
      ++repintados;
    }
    // Returning false lets every event reach its target; the filter only observes.
    return false;
  }
};

// Both helpers read the stored full and reduced rectangles. The tests can then check the
// remembered place separately from the widget's current geometry.
QRect Completo() { return {AnalisisIzquierda, AnalisisArriba, AnalisisAncho, AnalisisAlto}; }
QRect Reducido() { return {AnalisisMinIzquierda, AnalisisMinArriba, AnalisisMinAncho, AnalisisMinAlto}; }

class VentanaAnalisis : public ::testing::Test {
 protected:
  // The texts are initialised before Mesa() first creates the table, and the table is built once
  // for the whole suite.
  static void SetUpTestSuite() {
    InicializaTextos();
    Mesa();
  }
  // Speed 100 and sound on are set for every test. The audio output is swapped for a SalidaEscucha
  // that appends each sound to notas, so tests can count sounds.
  void SetUp() override {
    ReiniciaEstado();
    Velocidad = 100;
    Sonido = vb::True;
    VentanaMesa& mesa = Mesa();
    if (!mesa.isLoaded()) mesa.load();
    DisponeMesaEnPantalla();
    mesa.show();
    QApplication::setActiveWindow(&mesa);
    // Three short event waits let the show and activation be processed before any test sends
    // input.
    for (int i = 0; i < 3; ++i) platform::waitForEvents(5);
    FijaSalidaAudio(std::make_unique<SalidaEscucha>(notas));
    PosicionDeLaVentana = 1;
    // All three section boxes, codes 71 to 73, start ticked.
    for (int i = 71; i <= 73; ++i) mesa.Chk_AnaActivar(i).setValue(1);
    // Full at 100, 100, 400 x 300, as the enlarge button leaves it.
    AnalisisIzquierda = 100;
    AnalisisArriba = 100;
    AnalisisAncho = 400;
    AnalisisAlto = 300;
    mesa.Pic_Analisis.setVisible(true);
    AnalisisMaximizada = vb::False;
    // Pressing the enlarge button with AnalisisMaximizada false takes the window to the stored
    // full rectangle. The assert guarantees every test starts from 100, 100, 400 x 300.
    Pic_AnaBotMaxi_MouseDown(1, 0, 0, 0);
    ASSERT_EQ(mesa.Pic_Analisis.geometry(), QRect(100, 100, 400, 300));
  }
  void TearDown() override {
    // The recording audio output is detached before the hooks and state are reset.
    FijaSalidaAudio(nullptr);
    ReiniciaHooks();
    ReiniciaEstado();
  }
  // Sound names as SalidaEscucha records them; the jump test counts entries such as "play 6".
  std::vector<std::string> notas;
};

// ---------------------------------------------------------------- show decision

TEST_F(VentanaAnalisis, EachConditionOfTheShowDecision) {
  VentanaMesa& mesa = Mesa();
  // Each case changes one condition from a baseline where all conditions hold, then states whether
  // the window must show.
  struct Caso {
    const char* que;
    void (*cambia)();
    bool muestra;
  };
  const Caso casos[] = {
      {"all holding", [] {}, true},
      {"switch off", [] { MostrarVentanaAnalisis = vb::False; }, false},
      {"seat played by the computer", [] { ControlDelJuego(2) = 2; }, false},
      {"each seat for itself", [] { ModoDeJuego = 2; }, false},
      {"one tile left", [] { FichasEnMano(2) = 1; }, false},
      {"network match", [] { JugarEnRed = vb::True; }, false},
      {"manual deal", [] { RepartiendoManual = vb::True; }, false},
      {"recorder on", [] { GrabadoraEncendida = vb::True; }, false},
      {"no legal play", [] { NumeroJugadasPosibles = 0; }, false},
      {"no legal play, stopping on a pass",
       [] {
         NumeroJugadasPosibles = 0;
         PararTambienSiPasa = vb::True;
       },
       true},
      {"text of blanks", [] { Mesa().Tex_Ana.setText(QStringLiteral("    ")); }, false},
      {"empty text", [] { Mesa().Tex_Ana.setText(QString()); }, false},
      {"text of line breaks", [] { Mesa().Tex_Ana.setText(QStringLiteral("\r\n\r\n")); }, true},
  };
  // The baseline is restored on every pass, because each cambia writes globals that would
  // otherwise leak into the following cases.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    MostrarVentanaAnalisis = vb::True;
    ModoDeJuego = 1;
    JugadorEnTurno = 2;
    ControlDelJuego(2) = 1;
    FichasEnMano(2) = 5;
    JugarEnRed = RepartiendoManual = GrabadoraEncendida = PararTambienSiPasa = vb::False;
    NumeroJugadasPosibles = 3;
    // Text with a word counts as content. The cases show that blanks only and empty text hide the
    // window, while line breaks alone still let it show.
    mesa.Tex_Ana.setText(QStringLiteral("  Jugada  "));
    // The window is first parked at a distinct rectangle, so the geometry check can tell whether
    // DecideVentanaAnalisis moved it.
    mesa.Pic_Analisis.move(10, 10, 340, 140);
    c.cambia();
    // DecideVentanaAnalisis returns a number, so it is compared against zero.
    EXPECT_EQ(DecideVentanaAnalisis() != 0, c.muestra);
    // Only a window that shows is moved, to its full rectangle.
    EXPECT_EQ(mesa.Pic_Analisis.geometry(), c.muestra ? QRect(100, 100, 400, 300) : QRect(10, 10, 340, 140));
  }

  // Reduced, it goes to the reduced rectangle, wherever the user dragged it last.
  AnalisisMaximizada = vb::False;
  // Only the reduced rectangle's corner is set; its size stays 105 x 30, giving 321, 222, 105, 30.
  AnalisisMinIzquierda = 321;
  AnalisisMinArriba = 222;
  mesa.Tex_Ana.setText(QStringLiteral("Jugada"));
  FichasEnMano(2) = 5;
  EXPECT_TRUE(DecideVentanaAnalisis());
  EXPECT_EQ(mesa.Pic_Analisis.geometry(), QRect(321, 222, 105, 30));
}

TEST_F(VentanaAnalisis, AutomaticPlacementIsComputedEvenWhenTheWindowStaysHidden) {
  // With automatic placement (2), the full rectangle is recomputed even with the window switched
  // off. The widget itself keeps the geometry from setup.
  PosicionDeLaVentana = 2;
  MostrarVentanaAnalisis = vb::False;
  JugadorSalida = 0;  // no candidate: the smallest window at the corner
  EXPECT_FALSE(DecideVentanaAnalisis());
  // With no leader the stored rectangle becomes the corner at the minimum 332 x 130.
  EXPECT_EQ(Completo(), QRect(0, 0, 332, 130));
  EXPECT_EQ(Mesa().Pic_Analisis.geometry(), QRect(100, 100, 400, 300));
}

// ---------------------------------------------------------------- automatic place

// A table 1024 x 768: hands' inner edges at 48 (west, north), 885 (east) and
// 719 (south), centre 467, 384. Base areas: above 50..884 x 50..310, below
// 50..884 x 409..718, left 50..418 x 50..718, right 517..884 x 50..718.
TEST_F(VentanaAnalisis, AutomaticPlaceTakesTheLargerFreeArea) {
  // One arm per case, written into SentidoRama, FichasRama and ExtremoRamaX/Y for arm 1 and arm 2.
  struct Rama {
    int sentido = 0, fichas = 0, x = 0, y = 0;
  };
  struct Caso {
    const char* que;
    int salida, jugada;
    Rama r1, r2;
    bool flecha1, flecha2;
    QRect esperado;
    // The defaults give the 1024-wide table of the header comment. Two cases override ancho or sur
    // to produce equal areas.
    int ancho = 1024, sur = 719;
  };
  // In the first-play case, above is 834 x 260 and below is 834 x 309, so below wins. With sur
  // 670, below shrinks to 834 x 260 and ties with above, and a tie keeps the area compared first.
  const Caso casos[] = {
      {"no leader", 0, 1, {}, {}, false, false, {0, 0, 332, 130}},
      {"leader 1, first play: below is larger", 1, 1, {}, {}, false, false, {50, 409, 834, 309}},
      {"leader 3, equal areas: above first", 3, 1, {}, {}, false, false, {50, 50, 834, 260}, 1024, 670},
      {"leader 2, first play: left is wider", 2, 1, {}, {}, false, false, {50, 50, 368, 668}},
      {"leader 4 at 800: equal areas, left first", 4, 1, {}, {}, false, false, {49, 50, 381, 668}, 800},
      // Across the table: side 1 cuts the area above, side 2 the one below.
      {"above, arm 1 left", 1, 5, {1, 3, 700, 0}, {4, 3, 500, 0}, false, false, {50, 50, 649, 260}},
      {"above, arm 1 left, its arrow shown", 1, 5, {1, 3, 700, 0}, {4, 3, 500, 0}, true, false, {50, 50, 617, 260}},
      {"above, arm 1 up", 1, 5, {2, 3, 700, 0}, {4, 3, 500, 0}, false, false, {50, 50, 626, 260}},
      {"above, arm 1 right, 10 tiles", 1, 5, {3, 10, 0, 0}, {1, 11, 0, 0}, false, false, {50, 50, 834, 260}},
      {"both collapsed past 10 tiles", 1, 5, {4, 11, 0, 0}, {2, 11, 0, 0}, false, false, {0, 409, 332, 309}},
      {"below, arm 2 right", 1, 5, {1, 3, 300, 0}, {3, 3, 400, 0}, false, false, {402, 409, 482, 309}},
      {"below, arm 2 right, its arrow shown", 1, 5, {1, 3, 300, 0}, {3, 3, 400, 0}, false, true, {434, 409, 450, 309}},
      {"below, arm 2 down, widened to 332", 1, 5, {1, 11, 60, 0}, {4, 3, 600, 0}, false, false, {552, 409, 332, 309}},
      // Up and down: side 2 cuts the area on the left, side 1 the one on the right.
      {"right, arm 1 up", 2, 5, {2, 3, 0, 300}, {4, 3, 0, 500}, false, false, {517, 50, 367, 248}},
      {"arm 1's arrow turns it to the left", 2, 5, {2, 3, 0, 300}, {4, 3, 0, 500}, true, false, {50, 501, 368, 217}},
      {"right, arm 1 right", 4, 5, {3, 3, 0, 600}, {2, 11, 0, 0}, false, false, {517, 50, 367, 576 - 50}},
      {"left, arm 2 down", 4, 5, {1, 11, 0, 0}, {4, 3, 0, 400}, false, false, {50, 401, 368, 317}},
      {"left, arm 2 down, its arrow shown", 4, 5, {1, 11, 0, 0}, {4, 3, 0, 400}, false, true, {50, 433, 368, 285}},
      {"left, arm 2 left", 2, 5, {1, 11, 0, 0}, {1, 3, 0, 200}, false, false, {50, 275, 368, 443}},
      {"left collapsed past 10 tiles", 2, 5, {4, 5, 0, 0}, {3, 11, 0, 0}, false, false, {517, 50, 367, 668}},
      {"height raised to 130, top kept", 2, 5, {1, 11, 0, 0}, {1, 3, 0, 600}, false, false, {50, 675, 368, 130}},
      {"no area left: the corner", 1, 5, {2, 3, 60, 0}, {3, 3, 900, 0}, false, false, {0, 0, 332, 130}},
      {"the first play ignores the arms", 1, 1, {2, 3, 60, 0}, {3, 3, 900, 0}, false, false, {50, 409, 834, 309}},
  };
  // For each case the hand edges, centre, leader, play number, arms and arrow visibility are set,
  // then SituaVentanaAnalisis writes the stored full rectangle.
  VentanaMesa& mesa = Mesa();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    AnchoVentana = c.ancho;
    ManoOesteBorde = 48;
    ManoNorteBorde = 48;
    ManoEsteBorde = 885;
    ManoSurBorde = c.sur;
    CentroMesaX = 467;
    CentroMesaY = 384;
    JugadorSalida = c.salida;
    NumeroJugada = c.jugada;
    for (int k : {1, 2}) {
      const Rama& r = k == 1 ? c.r1 : c.r2;
      SentidoRama(k) = r.sentido;
      FichasRama(k) = r.fichas;
      ExtremoRamaX(k) = r.x;
      ExtremoRamaY(k) = r.y;
    }
    mesa.Ima_FlechaDer.setVisible(c.flecha1);
    mesa.Ima_FlechaIzq.setVisible(c.flecha2);
    SituaVentanaAnalisis();
    EXPECT_EQ(Completo(), c.esperado);
  }
  // The arrows are hidden again so later tests do not see them.
  mesa.Ima_FlechaDer.setVisible(false);
  mesa.Ima_FlechaIzq.setVisible(false);
}

TEST_F(VentanaAnalisis, ComparaZonaKeepsOnlyAStrictlyLargerArea) {
  // The last two arguments are right and bottom edges: 10, 20, 110, 70 is 100 x 50, area 5000. The
  // 50 x 100 zone ties at 5000 and is dropped, keeping left 10; 101 x 50, area 5050, then replaces
  // it.
  MejorZonaVentana mejor;
  ComparaZona({10, 20, 110, 70}, mejor);  // 100 x 50
  ComparaZona({0, 0, 50, 100}, mejor);    // 50 x 100: equal, not taken
  EXPECT_EQ(mejor.Izquierda, 10);
  EXPECT_EQ(mejor.Area, 5000);
  ComparaZona({0, 0, 101, 50}, mejor);
  EXPECT_EQ(mejor.Ancho, 101);
  EXPECT_EQ(mejor.Alto, 50);
}

TEST_F(VentanaAnalisis, ThePlaceButtonMovesTheWindowToAFreshPlace) {
  VentanaMesa& mesa = Mesa();
  // With no leader the fresh place is the corner rectangle. This makes the click's result
  // predictable, and the button is visible because setup used placement mode 1.
  JugadorSalida = 0;
  ASSERT_TRUE(mesa.Pic_AnaBotSitu.isVisible());
  hazClic(mesa.Pic_AnaBotSitu, {9, 9});
  EXPECT_EQ(mesa.Pic_Analisis.geometry(), QRect(0, 0, 332, 130));
}

// ---------------------------------------------------------------- layout

TEST_F(VentanaAnalisis, TheSectionSlotsAndTitleButtonsFollowTheWidth) {
  // At widths up to 335 the slots keep their narrowest positions 5, 114 and 223. Wider windows
  // spread them, for example to 22, 148 and 274 at 400.
  VentanaMesa& mesa = Mesa();
  struct Caso {
    int ancho;
    int casillas[3];
  };
  for (const Caso& c : {Caso{332, {5, 114, 223}}, Caso{400, {22, 148, 274}}, Caso{335, {5, 114, 223}},
                        Caso{300, {5, 114, 223}}, Caso{420, {27, 158, 289}}}) {
    SCOPED_TRACE(c.ancho);
    mesa.Pic_Analisis.resize(c.ancho, 200);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(mesa.Chk_AnaActivar(71 + k).geometry(), QRect(c.casillas[k], 176, 15, 15));
      // Each jump button sits 16 px right of its box and 4 px higher.
      EXPECT_EQ(mesa.Pic_Pulsador(71 + k).geometry(), QRect(c.casillas[k] + 16, 172, 88, 23));
    }
    EXPECT_EQ(mesa.Pic_AnaBotCerrar.geometry(), QRect(c.ancho - 25, 6, 19, 19));
    EXPECT_EQ(mesa.Pic_AnaBotMini.geometry(), QRect(c.ancho - 46, 6, 19, 19));
    EXPECT_EQ(mesa.Pic_AnaBotMaxi.geometry(), QRect(c.ancho - 46, 6, 19, 19));
    EXPECT_EQ(mesa.Pic_AnaBotSitu.geometry(), QRect(c.ancho - 67, 6, 19, 19));
    // The text box keeps 4 px side margins below a 28 px title area; at height 200 that leaves 142
    // px.
    EXPECT_EQ(mesa.Tex_Ana.geometry(), QRect(4, 28, c.ancho - 8, 142));
    EXPECT_EQ(mesa.Pic_TamaAna(2).geometry(), QRect(c.ancho - 3, 1, 3, 198));
    EXPECT_EQ(mesa.Pic_TamaAna(3).geometry(), QRect(2, 197, c.ancho - 2, 3));
  }

  // Mode 2 draws the bar and fits the text, leaving the buttons and slots.
  mesa.Pic_AnaBotCerrar.move(1, 1);
  mesa.Chk_AnaActivar(71).move(2, 2);
  mesa.Pic_Analisis.surface().clear();
  // The surface is cleared and two controls are moved off their places first. A navy pixel can
  // then only come from this call, and the kept positions show that mode 2 does not relayout them.
  ColocaVentanaAnalisis(2);
  EXPECT_EQ(mesa.Pic_AnaBotCerrar.pos(), QPoint(1, 1));
  EXPECT_EQ(mesa.Chk_AnaActivar(71).pos(), QPoint(2, 2));
  EXPECT_EQ(mesa.Pic_Analisis.surface().point(50, 10), kNavy);
}

// The three section buttons stand side by side: their captions share one
// letter gap, so the short "Opciones" is not spread out between its neighbours.
TEST_F(VentanaAnalisis, TheSectionCaptionsShareOneLetterGap) {
  VentanaMesa& mesa = Mesa();
  mesa.Pic_Analisis.resize(400, 200);
  std::vector<double> huecos;
  for (vb::Integer k = 71; k <= 73; ++k) {
    // Each button is redrawn before its pixels are scanned.
    platform::PictureBox& boton = mesa.Pic_Pulsador(k);
    DibujaPulsador(boton, k, vb::False, 0, 0);
    const platform::Surface& s = boton.surface();
    // The blue strokes of the caption, from the first column to the last.
    int primera = -1, ultima = -1;
    // The first and last columns holding a caption-coloured pixel give the caption's drawn extent.
    for (int x = 0; x < s.width(); ++x)
      for (int y = 0; y < s.height(); ++y)
        if (const platform::Color c = s.point(x, y); (c >> 16 & 0xFF) > 150 && (c & 0xFF) < 100 && (c >> 8 & 0xFF) < 100) {
          if (primera < 0) primera = x;
          ultima = x;
        }
    ASSERT_GE(primera, 0) << k;
    const QString texto = TitulosControles(k);
    double letras = 0;
    for (const QChar c : texto) letras += s.textWidth(QString(c));
    // The gap is the spare width spread over the spaces between letters. For example, an extent of
    // 80 with letters totalling 62 over 9 characters gives 18 / 8 = 2.25.
    huecos.push_back((ultima + 1 - primera - letras) / static_cast<double>(texto.size() - 1));
  }
  // All three gaps must lie within half a pixel of the first caption's gap.
  for (double h : huecos) EXPECT_NEAR(h, huecos[0], 0.5) << huecos[0] << " " << huecos[1] << " " << huecos[2];
}

// Reduced to 105 x 30: the buttons at 80, 59 and 38, the bar from 4 to 96
// with the caption inside it, the text box left as it was (its height would be -28).
TEST_F(VentanaAnalisis, TheReducedWindowKeepsItsCaptionInsideTheBar) {
  VentanaMesa& mesa = Mesa();
  // At height 30 the text box would get 30 - 58 = -28, so its size from before the resize is
  // expected to stay.
  const QRect texto = mesa.Tex_Ana.geometry();
  mesa.Pic_Analisis.resize(105, 30);
  // The same formulas as at full width apply: 105 - 25 = 80, 105 - 46 = 59 and 105 - 67 = 38.
  EXPECT_EQ(mesa.Pic_AnaBotCerrar.pos(), QPoint(80, 6));
  EXPECT_EQ(mesa.Pic_AnaBotMini.pos(), QPoint(59, 6));
  EXPECT_EQ(mesa.Pic_AnaBotSitu.pos(), QPoint(38, 6));
  EXPECT_EQ(mesa.Tex_Ana.geometry(), QRect(4, 28, texto.width(), texto.height()));
  const platform::Surface& s = mesa.Pic_Analisis.surface();
  EXPECT_EQ(s.point(4, 4), kNavy);
  EXPECT_EQ(s.point(96, 22), kNavy);
  EXPECT_NE(s.point(97, 12), kNavy);
  EXPECT_NE(s.point(3, 12), kNavy);
  EXPECT_NE(s.point(50, 23), kNavy);
  // Every white caption pixel must lie in rows 8 to 22 from column 10, and the rightmost must stay
  // left of 59, where the enlarge button starts.
  int blancos = 0, derecha = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 105; ++x)
      if (s.point(x, y) == kBlanco) {
        ++blancos;
        derecha = std::max(derecha, x);
        EXPECT_TRUE(y >= 8 && y <= 22 && x >= 10) << x << "," << y;
      }
  EXPECT_GT(blancos, 20);
  EXPECT_LT(derecha, 59);  // clear of the enlarge button
}

// ---------------------------------------------------------------- reduce and enlarge

TEST_F(VentanaAnalisis, ReduceAndEnlargeStepByATenthOfTheDistance) {
  VentanaMesa& mesa = Mesa();
  // By default the reduced window sits flush against the left edge of the button bar.
  ASSERT_EQ(AnalisisMinIzquierda, mesa.Pic_Botonera.left() - 105);
  // Reduced further in, so that the full window's buttons stay on the screen.
  AnalisisMinIzquierda = 300;
  AnalisisMinArriba = 400;
  const int L = AnalisisMinIzquierda, T = AnalisisMinArriba;
  struct Caso {
    QPoint desde;
    int pasos;
    std::vector<QRect> reduciendo;
  };
  // From 10, 3 away the reduction takes one repainted step, and from 9, 9 away it takes none. From
  // 35, 20 away it takes three steps, with widths 302, 204 and then the final 105.
  const Caso casos[] = {
      {{L - 10, T - 3}, 1, {{L, T, 105, 30}}},
      {{L - 9, T + 9}, 0, {{L, T, 105, 30}}},
      {{L - 35, T - 20}, 3, {{L - 24, T - 14, 302, 210}, {L - 12, T - 7, 204, 120}, {L, T, 105, 30}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pasos);
    mesa.Pic_Analisis.move(c.desde.x(), c.desde.y());
    {
      Registro r;
      hazClic(mesa.Pic_AnaBotMini, {9, 9});
      EXPECT_EQ(r.rectangulos, c.reduciendo);
      // With zero steps the final rectangle is still recorded once, but the table is not
      // repainted.
      EXPECT_EQ(r.repintados, c.pasos);
    }
    EXPECT_FALSE(AnalisisMaximizada);
    EXPECT_EQ(Completo(), QRect(c.desde, QSize(400, 300)));
    EXPECT_TRUE(mesa.Pic_AnaBotMaxi.isVisible());
    EXPECT_FALSE(mesa.Pic_AnaBotMini.isVisible());
    EXPECT_FALSE(mesa.Pic_AnaBotSitu.isVisible());
    EXPECT_FALSE(mesa.Tex_Ana.isEnabled());
    for (int i = 71; i <= 73; ++i) {
      EXPECT_FALSE(mesa.Chk_AnaActivar(i).isVisible());
      EXPECT_FALSE(mesa.Pic_Pulsador(i).isVisible());
    }
    // Reduced, all four size handles show the default pointer 0.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(mesa.Pic_TamaAna(i).pointer(), 0);

    {
      Registro r;
      hazClic(mesa.Pic_AnaBotMaxi, {9, 9});
      EXPECT_EQ(r.repintados, c.pasos);
      ASSERT_FALSE(r.rectangulos.empty());
      EXPECT_EQ(r.rectangulos.back(), QRect(c.desde, QSize(400, 300)));
      // The enlarge path records at least one rectangle even when it takes no repainted steps.
      EXPECT_EQ(r.rectangulos.size(), static_cast<size_t>(std::max(c.pasos, 1)));
    }
    EXPECT_TRUE(AnalisisMaximizada);
    EXPECT_FALSE(mesa.Pic_AnaBotMaxi.isVisible());
    EXPECT_TRUE(mesa.Pic_AnaBotMini.isVisible());
    EXPECT_TRUE(mesa.Pic_AnaBotSitu.isVisible());
    EXPECT_TRUE(mesa.Tex_Ana.isEnabled());
    for (int i = 71; i <= 73; ++i) EXPECT_TRUE(mesa.Pic_Pulsador(i).isVisible());
    // Enlarged, handles 1 and 3 share one pointer code and handles 2 and 4 share another.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(mesa.Pic_TamaAna(i).pointer(), i % 2 == 1 ? 7 : 9);
  }

  // With automatic placement the enlarged window has no place button.
  PosicionDeLaVentana = 2;
  hazClic(mesa.Pic_AnaBotMini, {9, 9});
  hazClic(mesa.Pic_AnaBotMaxi, {9, 9});
  EXPECT_FALSE(mesa.Pic_AnaBotSitu.isVisible());
}

TEST_F(VentanaAnalisis, CloseHidesTheWindowAndTurnsTheSwitchOff) {
  MostrarVentanaAnalisis = vb::True;
  hazClic(Mesa().Pic_AnaBotCerrar, {9, 9});
  EXPECT_FALSE(Mesa().Pic_Analisis.isVisible());
  EXPECT_FALSE(MostrarVentanaAnalisis);
  // Closing is not reducing, so the maximised flag stays set.
  EXPECT_TRUE(AnalisisMaximizada);
}

// ---------------------------------------------------------------- drag

// Pointer over the title bar, press, drag to (izq, arr) and release; returns
// where the window stood before the release.
QRect Arrastra(int izq, int arr) {
  // The grip at 30, 12 lies in the title bar. The hover, press and release pointer codes are
  // checked on every drag.
  platform::PictureBox& v = Mesa().Pic_Analisis;
  const QPoint agarre(30, 12);
  mueve(enMesa(v, agarre));
  EXPECT_EQ(v.pointer(), 27);
  pulsa(enMesa(v, agarre));
  EXPECT_EQ(v.pointer(), 26);
  const QPoint destino = QPoint(izq, arr) + agarre;
  mueve(destino, true);
  // The geometry is read before the release, so callers can check that the window follows the
  // pointer without limits until the drop.
  const QRect durante = v.geometry();
  suelta(destino);
  EXPECT_EQ(v.pointer(), 27);
  EXPECT_FALSE(ArrastrandoVentana);
  return durante;
}

TEST_F(VentanaAnalisis, ADragIsHeldOnTheTableOnlyAtTheRelease) {
  VentanaMesa& mesa = Mesa();
  platform::PictureBox& v = mesa.Pic_Analisis;
  const int barra = mesa.Pic_Botonera.left();
  // Over the bar the open hand, off it the default pointer.
  mueve(enMesa(v, {30, 12}));
  EXPECT_EQ(v.pointer(), 27);
  mueve(enMesa(v, {30, 25}));
  EXPECT_EQ(v.pointer(), 0);

  struct Caso {
    int ancho, izq, arr;
    QPoint queda;
  };
  // Example drops: left of barra - 50 lands at barra - 80, and -300 with width 332 lands at -242.
  // A top of AltoMesa - 10 becomes AltoMesa - 28, and a top of -60 becomes 0.
  for (const Caso& c : {Caso{400, 200, 150, {200, 150}}, Caso{400, barra - 50, 150, {barra - 80, 150}},
                        Caso{332, -300, 150, {-242, 150}}, Caso{400, 150, AltoMesa - 10, {150, AltoMesa - 28}},
                        Caso{400, 150, -60, {150, 0}}}) {
    SCOPED_TRACE(testing::Message() << c.izq << "," << c.arr);
    v.move(100, 100, c.ancho, 300);
    EXPECT_EQ(Arrastra(c.izq, c.arr), QRect(c.izq, c.arr, c.ancho, 300));
    EXPECT_EQ(v.geometry(), QRect(c.queda, QSize(c.ancho, 300)));
    EXPECT_EQ(QPoint(AnalisisIzquierda, AnalisisArriba), c.queda);
  }

  // Reduced, the drop is the reduced window's place; the full one is kept.
  const QRect completo = Completo();
  hazClic(mesa.Pic_AnaBotMini, {9, 9});
  Arrastra(barra, 300);
  EXPECT_EQ(v.geometry(), QRect(barra - 80, 300, 105, 30));
  EXPECT_EQ(Reducido(), v.geometry());
  EXPECT_EQ(QPoint(AnalisisIzquierda, AnalisisArriba), completo.topLeft());
}

// ---------------------------------------------------------------- size handles

TEST_F(VentanaAnalisis, EachSizeHandleAndTheLimitsThatEndAResize) {
  VentanaMesa& mesa = Mesa();
  platform::PictureBox& v = mesa.Pic_Analisis;
  const int barra = mesa.Pic_Botonera.left();
  struct Caso {
    const char* que;
    int asa;
    QPoint tiron;
    QRect queda;
  };
  // Handles 1 to 4 are top, right, bottom and left, as the case names show. The limits are 332
  // wide, 130 high and the bar's left edge. For example, top down by 180 would leave 120, so the
  // top stops at 280 and the bottom ends at 410.
  const Caso casos[] = {
      {"bottom down", 3, {0, 50}, {100, 100, 400, 350}},
      {"top up", 1, {0, -40}, {100, 60, 400, 340}},
      {"right out", 2, {60, 0}, {100, 100, 460, 300}},
      {"left out", 4, {-30, 0}, {70, 100, 430, 300}},
      {"top down to 120: 130, the bottom 10 lower", 1, {0, 180}, {100, 280, 400, 130}},
      {"left in to 300: 332, the right edge further out", 4, {100, 0}, {200, 100, 332, 300}},
      {"right in to 300: 332", 2, {-100, 0}, {100, 100, 332, 300}},
      {"bottom up to 100: 130", 3, {0, -200}, {100, 100, 400, 130}},
      {"right into the bar", 2, {400, 0}, {100, 100, barra - 100, 300}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    v.move(100, 100, 400, 300);
    platform::PictureBox& asa = mesa.Pic_TamaAna(c.asa);
    // Away from the corners, where the handles overlap.
    const QPoint p = enMesa(asa, c.asa % 2 == 1 ? QPoint(50, 1) : QPoint(1, 50));
    mueve(p);
    pulsa(p);
    mueve(p + c.tiron, true);
    EXPECT_EQ(v.geometry(), c.queda);
    // A resize ended by a limit takes no more moves of the handle.
    mueve(p + c.tiron + QPoint(c.tiron.x() ? 7 : 0, c.tiron.y() ? 7 : 0), true);
    suelta(p + c.tiron);
    // The cases that end at a limit are recognised by the minimum width, the minimum height, or
    // the right edge meeting the bar.
    const bool limite = c.queda.width() == 332 || c.queda.height() == 130 || c.queda.right() + 1 == barra;
    if (limite) {
      EXPECT_EQ(v.geometry(), c.queda);
    }
    EXPECT_EQ(Completo(), v.geometry());
    EXPECT_FALSE(RedimensionandoVentana);
    // The handles and the layout follow the new size.
    EXPECT_EQ(mesa.Pic_TamaAna(3).geometry(), QRect(2, v.height() - 3, v.width() - 2, 3));
    // The text box height is the window height minus 58, so 300 gives 242.
    EXPECT_EQ(mesa.Tex_Ana.geometry(), QRect(4, 28, v.width() - 8, v.height() - 58));
  }

  // Reduced, a press on a handle does nothing.
  hazClic(mesa.Pic_AnaBotMini, {9, 9});
  // A press on the bottom handle of the reduced window must not start a resize, and the size stays
  // 105 x 30.
  const QPoint p = enMesa(mesa.Pic_TamaAna(3), {1, 1});
  pulsa(p);
  EXPECT_FALSE(RedimensionandoVentana);
  mueve(p + QPoint(0, 40), true);
  suelta(p + QPoint(0, 40));
  EXPECT_EQ(v.size(), QSize(105, 30));
}

// ---------------------------------------------------------------- sections

TEST_F(VentanaAnalisis, ABoxSwitchesItsJumpButtonAndRewritesTheTextWhileTheTableShows) {
  VentanaMesa& mesa = Mesa();
  int analisis = 0;
  vb::Boolean repitiendo = vb::False;
  // The analysis hook counts the runs and captures RepitiendoAnalisis during each one. The flag
  // must be set inside the run and cleared after it.
  Hooks.AnalizaJugada = [&] {
    ++analisis;
    repitiendo = RepitiendoAnalisis;
  };
  platform::CheckBox& opciones = mesa.Chk_AnaActivar(72);
  ASSERT_EQ(opciones.value(), 1);
  // The click goes to the check box's own button widget, at 7, 7.
  hazClic(*opciones.buttonWidget(), {7, 7});
  EXPECT_EQ(opciones.value(), 0);
  EXPECT_FALSE(mesa.Pic_Pulsador(72).isEnabled());
  EXPECT_EQ(analisis, 1);
  EXPECT_TRUE(repitiendo);
  EXPECT_FALSE(RepitiendoAnalisis);
  hazClic(*opciones.buttonWidget(), {7, 7});
  EXPECT_TRUE(mesa.Pic_Pulsador(72).isEnabled());
  EXPECT_EQ(analisis, 2);

  // A disabled jump button takes no press.
  opciones.setValue(0);
  // The sound log is cleared so that any sound from pressing the disabled button would show up.
  notas.clear();
  hazClic(mesa.Pic_Pulsador(72), {40, 10});
  EXPECT_TRUE(notas.empty());

  // The table not shown (at start-up): only the button follows the box.
  mesa.hide();
  // With the table hidden, changing the box must only enable its button, with no analysis run.
  analisis = 0;
  opciones.setValue(1);
  EXPECT_TRUE(mesa.Pic_Pulsador(72).isEnabled());
  EXPECT_EQ(analisis, 0);
  mesa.show();
}

// The analysis runs again only for its text, during the end choice of a tile
// the user took as at any other time: it changes the computer player's own
// choice and nothing of the play being laid.
TEST_F(VentanaAnalisis, ARewriteDuringTheEndChoiceKeepsTheUsersTile) {
  // The hook writes a computer choice. For both values of EsperaExtremo, that choice must land
  // while the tile in play (3, 5 on side 1) stays untouched.
  Hooks.AnalizaJugada = [] { MovimientoElegido = {JugadorEnTurno, 6, 6, 2}; };
  for (const bool eligiendo : {true, false}) {
    EsperaExtremo = vb::toBool(eligiendo);
    MovimientoElegido = {};
    FichaEnJuegoA = 3;
    FichaEnJuegoB = 5;
    LadoEnJuego = 1;
    hazClic(*Mesa().Chk_AnaActivar(73).buttonWidget(), {7, 7});
    EXPECT_EQ(MovimientoElegido, (Movimiento{JugadorEnTurno, 6, 6, 2}));
    EXPECT_EQ(FichaEnJuegoA, 3);
    EXPECT_EQ(FichaEnJuegoB, 5);
    EXPECT_EQ(LadoEnJuego, 1);
  }
  EsperaExtremo = vb::False;
}

// Each jump leaves the line that holds its offset at the top of the box.
TEST_F(VentanaAnalisis, TheJumpButtonsBringTheirSectionToTheTop) {
  VentanaMesa& mesa = Mesa();
  QString texto;
  for (int i = 0; i < 80; ++i) texto += QStringLiteral("Linea %1\r\n").arg(i, 2, 10, QChar('0'));  // 10 each
  mesa.Tex_Ana.setText(texto);
  InicioOpciones = 30 * 10 + 4;
  InicioConclusiones = 55 * 10;
  auto* editor = qobject_cast<QPlainTextEdit*>(mesa.Tex_Ana.editorWidget());
  ASSERT_NE(editor, nullptr);
  // The block under the viewport's top-left corner is the first visible line.
  auto lineaArriba = [&] { return editor->cursorForPosition(QPoint(2, 2)).blockNumber(); };

  struct Caso {
    int boton, caret, linea;
  };
  // Jumping back to 71 and then again to 73 checks that a jump works from any earlier position.
  // Every jump plays "play 6" and "play 7" once each.
  for (const Caso& c : {Caso{72, 304, 30}, Caso{73, 550, 55}, Caso{71, 1, 0}, Caso{73, 550, 55}}) {
    SCOPED_TRACE(c.boton);
    notas.clear();
    hazClic(mesa.Pic_Pulsador(c.boton), {40, 10});
    EXPECT_EQ(mesa.Tex_Ana.selStart(), c.caret);
    EXPECT_EQ(lineaArriba(), c.linea);
    EXPECT_EQ(std::count(notas.begin(), notas.end(), "play 6"), 1);
    EXPECT_EQ(std::count(notas.begin(), notas.end(), "play 7"), 1);
  }
  // An offset past the end stops at the end.
  InicioOpciones = 5000;
  hazClic(mesa.Pic_Pulsador(72), {40, 10});
  EXPECT_EQ(mesa.Tex_Ana.selStart(), texto.size());
}

TEST_F(VentanaAnalisis, APressOnTheTextGivesTheWindowTheDefaultPointer) {
  VentanaMesa& mesa = Mesa();
  mesa.Tex_Ana.setText(QStringLiteral("Jugada"));
  // Hovering over the title bar first sets the window's non-default pointer, so the reset to 0
  // after the press on the text is observable.
  mueve(enMesa(mesa.Pic_Analisis, {30, 12}));
  ASSERT_EQ(mesa.Pic_Analisis.pointer(), 27);
  hazClic(mesa.Tex_Ana, {40, 40});
  EXPECT_EQ(mesa.Pic_Analisis.pointer(), 0);
}

}  // namespace
