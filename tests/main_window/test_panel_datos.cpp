// The game-data panel, its title box and the in-table prompt for an incoming
// player, with real mouse and key events: the hover over the panel's arrow
// strip, the slide open and closed, the editing of the title, and the
// prompt's seat selector, "Sí", "No" and help.

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "dispone_mesa.h"
#include "game_state.h"
#include "hooks.h"
#include "kit_pruebas.h"
#include "kit_state.h"
#include "layout_state.h"
#include "mesa.h"
#include "plazo.h"
#include "opciones.h"
#include "panel_datos.h"
#include "puntero_state.h"
#include "settings.h"
#include "textos.h"

namespace {

constexpr platform::Color kEditando = 0x42484;
constexpr int kManoIndice = 21;

// Mouse input at point p of control c, delivered through the window as the window system does.
void raton(QWidget& c, QEvent::Type tipo, QPoint p, Qt::MouseButton boton, Qt::MouseButtons pulsados) {
  VentanaMesa& mesa = Mesa();
  const QPointF q(c.mapTo(&mesa, p));
  QMouseEvent e(tipo, q, q, mesa.mapToGlobal(q), boton, pulsados, Qt::NoModifier);
  QCoreApplication::sendEvent(mesa.windowHandle(), &e);
}
void mueve(QWidget& c, QPoint p) { raton(c, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
void hazClic(QWidget& c, QPoint p) {
  mueve(c, p);
  raton(c, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
  raton(c, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

void tecla(Qt::Key k, const QString& texto) {
  for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent e(t, k, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(Mesa().windowHandle(), &e);
  }
}
void escribe(const QString& texto) {
  for (QChar c : texto) tecla(static_cast<Qt::Key>(c.toUpper().unicode()), QString(c));
}

// Where the panel's left edge goes on each move.
class Recorrido : public QObject {
 public:
  explicit Recorrido(QWidget& w) : w_(w) { w_.installEventFilter(this); }
  ~Recorrido() override { w_.removeEventFilter(this); }
  std::vector<int> lefts;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == &w_ && e->type() == QEvent::Move) lefts.push_back(w_.x());
    return false;
  }

 private:
  QWidget& w_;
};

// Whether the panel shows the arrow of the sprite sheet's cell at x = celda.
bool MuestraFlecha(int celda) {
  VentanaMesa& mesa = Mesa();
  const platform::Surface& s = mesa.Pic_DatosPartida.surface();
  for (int y = 0; y < 27; ++y)
    for (int x = 0; x < 9; ++x)
      if (s.point(1 + x, 9 + y) != mesa.Pic_BmpVario.point(celda + x, y)) return false;
  return true;
}

class PanelDatos : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InicializaTextos();
    Mesa();
  }
  void SetUp() override {
    ReiniciaEstado();
    Velocidad = 100;
    Sonido = vb::True;
    VentanaMesa& mesa = Mesa();
    if (!mesa.isLoaded()) mesa.load();
    DisponeMesaEnPantalla();
    DibujaDatosPartida();
    mesa.show();
    QApplication::setActiveWindow(&mesa);
    mesa.activateWindow();
    for (int i = 0; i < 5; ++i) platform::waitForEvents(5);
    FijaSalidaAudio(std::make_unique<SalidaEscucha>(notas));
  }
  void TearDown() override {
    Mesa().setFocus();
    FijaSalidaAudio(nullptr);
    ReiniciaHooks();
    ReiniciaEstado();
  }

  // A match in progress, so that the title box shows, and the panel open, so
  // that the bar does not cover it.
  void ConPartida() {
    PanelDatosDesplegado = vb::True;
    DisponeMesa();
    PartidaEnCurso = vb::True;
    CodigoPartida = QStringLiteral("202612130930");
    TituloPartida = QString(30, QLatin1Char(' '));
    DibujaDatosPartida();
  }

  bool Sono(int id) const {
    for (const auto& n : notas)
      if (n == "play " + std::to_string(id)) return true;
    return false;
  }

  std::vector<std::string> notas;
};

// The strip is X <= 9 and 9 <= Y <= 36: its edges on both sides, open and
// closed. Closed, the bar covers the panel from X = 10 on.
TEST_F(PanelDatos, PointerAndTipOnlyOverTheArrowStrip) {
  platform::PictureBox& panel = Mesa().Pic_DatosPartida;
  struct Caso {
    int x, y;
    bool tira;
  };
  const Caso casos[] = {{9, 20, true},  {10, 20, false}, {0, 9, true},  {5, 8, false},
                        {5, 36, true},  {5, 37, false},  {9, 9, true},  {9, 36, true},
                        {10, 9, false}, {100, 30, false}};
  for (const bool abierto : {true, false}) {
    PanelDatosDesplegado = vb::toBool(abierto);
    DisponeMesa();
    const QString consejo =
        abierto ? QStringLiteral(" Cerrar panel informativo") : QStringLiteral(" Abrir panel informativo");
    for (const Caso& c : casos) {
      if (!abierto && c.x > 9) continue;
      SCOPED_TRACE(testing::Message() << "abierto " << abierto << " at " << c.x << "," << c.y);
      mueve(panel, {c.x, c.y});
      EXPECT_EQ(CursorDeseado, c.tira ? kManoIndice : 0);
      EXPECT_EQ(CursorActual, c.tira ? kManoIndice : 0);
      EXPECT_EQ(panel.pointer(), c.tira ? kManoIndice : 0);
      EXPECT_EQ(panel.toolTip(), c.tira ? consejo : QString());
    }
  }
}

// Closed, the panel slides left in steps of 2 to the last step short of 221
// pixels left of the bar; open, back to 10 pixels left of it. The arrow and
// the flag follow, and the tip turns at the next hover.
TEST_F(PanelDatos, TheStripSlidesThePanelOpenAndClosedInStepsOfTwo) {
  VentanaMesa& mesa = Mesa();
  platform::PictureBox& panel = mesa.Pic_DatosPartida;
  const int barra = mesa.Pic_Botonera.left();
  const int arriba = panel.top();
  ASSERT_EQ(panel.left(), barra - 10);
  DibujaDatosPartida();
  ASSERT_TRUE(MuestraFlecha(297));

  struct Paso {
    bool abierto;  // after the click
    int desde, hasta;
    int flecha;
  };
  for (const Paso& p : {Paso{true, barra - 10, barra - 220, 287}, Paso{false, barra - 220, barra - 10, 297}}) {
    SCOPED_TRACE(p.abierto ? "opening" : "closing");
    Recorrido recorrido(panel);
    hazClic(panel, {4, 20});
    std::vector<int> esperado;
    for (int x = p.desde; p.desde > p.hasta ? x >= p.hasta : x <= p.hasta; x += p.desde > p.hasta ? -2 : 2)
      if (x != p.desde) esperado.push_back(x);
    EXPECT_EQ(recorrido.lefts, esperado);
    EXPECT_EQ(panel.left(), p.hasta);
    EXPECT_EQ(panel.top(), arriba);
    EXPECT_EQ(PanelDatosDesplegado != 0, p.abierto);
    EXPECT_TRUE(MuestraFlecha(p.flecha));
    mueve(panel, {3, 20});
    EXPECT_EQ(panel.toolTip(), p.abierto ? QStringLiteral(" Cerrar panel informativo")
                                         : QStringLiteral(" Abrir panel informativo"));
  }

  // Laid out open, 221 pixels left of the bar: closing stops at the last even step, 11.
  PanelDatosDesplegado = vb::True;
  DisponeMesa();
  ASSERT_EQ(panel.left(), barra - 221);
  hazClic(panel, {4, 20});
  EXPECT_EQ(panel.left(), barra - 11);
  EXPECT_FALSE(PanelDatosDesplegado);
}

TEST_F(PanelDatos, AClickOffTheStripMovesNothing) {
  platform::PictureBox& panel = Mesa().Pic_DatosPartida;
  PanelDatosDesplegado = vb::True;
  DisponeMesa();
  const int antes = panel.left();
  for (const QPoint p : {QPoint(10, 20), QPoint(4, 8), QPoint(4, 37), QPoint(120, 20)}) {
    hazClic(panel, p);
    EXPECT_EQ(panel.left(), antes);
    EXPECT_TRUE(PanelDatosDesplegado);
  }
}

// A click puts the title box in editing: its editing colour, the table's keys
// going into it, the title padded to 30 at every key; Enter ends the editing.
TEST_F(PanelDatos, TheTitleIsEditedFromAClickToEnter) {
  VentanaMesa& mesa = Mesa();
  ConPartida();
  platform::TextBox& titulo = mesa.Txt_DPTitulo;
  ASSERT_TRUE(titulo.isVisible());
  ASSERT_FALSE(TituloEnEdicion());
  const platform::Color normal = titulo.backColor();
  ASSERT_NE(normal, kEditando);

  hazClic(*titulo.editorWidget(), {5, 5});
  ASSERT_TRUE(titulo.editorWidget()->hasFocus());
  EXPECT_EQ(titulo.backColor(), kEditando);
  EXPECT_TRUE(TituloEnEdicion());

  escribe(QStringLiteral("Liga de otoño"));
  EXPECT_EQ(titulo.text(), QStringLiteral("Liga de otoño"));
  EXPECT_EQ(TituloPartida, QStringLiteral("Liga de otoño") + QString(17, QLatin1Char(' ')));
  for (int i = 0; i < 4; ++i) tecla(Qt::Key_Backspace, QStringLiteral("\b"));
  EXPECT_EQ(TituloPartida, QStringLiteral("Liga de o") + QString(21, QLatin1Char(' '))) << "every key";

  tecla(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_FALSE(titulo.editorWidget()->hasFocus());
  EXPECT_TRUE(mesa.Pic_DatosPartida.hasFocus());
  EXPECT_NE(titulo.backColor(), kEditando);
  EXPECT_EQ(titulo.backColor(), 0x4060C0u) << "a title stored takes the panel's brown";
  EXPECT_FALSE(TituloEnEdicion());
  EXPECT_EQ(TituloPartida, QStringLiteral("Liga de o") + QString(21, QLatin1Char(' ')));

  // The keys are the table's again.
  tecla(Qt::Key_X, QStringLiteral("x"));
  EXPECT_EQ(titulo.text(), QStringLiteral("Liga de o"));
}

TEST_F(PanelDatos, TheTitleKeepsThirtyCharacters) {
  ConPartida();
  platform::TextBox& titulo = Mesa().Txt_DPTitulo;
  hazClic(*titulo.editorWidget(), {5, 5});
  escribe(QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789"));
  EXPECT_EQ(titulo.text(), QStringLiteral("abcdefghijklmnopqrstuvwxyz0123"));
  EXPECT_EQ(TituloPartida, QStringLiteral("abcdefghijklmnopqrstuvwxyz0123"));
  // Text set by the program is cut for the title too.
  titulo.setText(QStringLiteral("x").repeated(40));
  EXPECT_EQ(TituloPartida, QStringLiteral("x").repeated(30));
  tecla(Qt::Key_Return, QStringLiteral("\r"));
}

// A click on the table while the title is being edited ends the editing.
TEST_F(PanelDatos, AClickOnTheTableEndsTheEditing) {
  VentanaMesa& mesa = Mesa();
  ConPartida();
  hazClic(*mesa.Txt_DPTitulo.editorWidget(), {5, 5});
  ASSERT_EQ(mesa.Txt_DPTitulo.backColor(), kEditando);
  hazClic(mesa, {CentroMesaX, CentroMesaY});
  EXPECT_NE(mesa.Txt_DPTitulo.backColor(), kEditando);
  EXPECT_FALSE(TituloEnEdicion());
}

class Entrante : public PanelDatos {
 protected:
  void SetUp() override {
    PanelDatos::SetUp();
    VentanaMesa& mesa = Mesa();
    mesa.Pic_Entrante.move(100, 100, 418, 254);
    mesa.Pic_Selector(36).move(20, 120, 300, 40);
    mesa.Pic_Si.move(20, 200, 60, 30);
    mesa.Pic_No.move(100, 200, 60, 30);
    mesa.Pic_BotAyuda.move(180, 200, 60, 30);
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &mesa.Pic_Selector(36), &mesa.Pic_Si, &mesa.Pic_No, &mesa.Pic_BotAyuda})
      c->setVisible(true);
    TextosOpciones(36, 1) = QStringLiteral("Oeste").leftJustified(38);
    TextosOpciones(36, 2) = QStringLiteral("Norte").leftJustified(38);
    TextosOpciones(36, 3) = QStringLiteral("Este").leftJustified(38);
    for (int i = 4; i <= 6; ++i) TextosOpciones(36, i) = QString(38, QLatin1Char(' '));
    PuestoEnLaMesa = 1;
    mesa.Pic_Entrante.setVisible(true);
    EsperaRespuestaEntrante = vb::True;
  }
  void TearDown() override {
    Mesa().Pic_Entrante.setVisible(false);
    PanelDatos::TearDown();
  }
  RelojFalso reloj;
};

TEST_F(Entrante, TheSelectorMovesOnOnlyFromItsButton) {
  platform::PictureBox& selector = Mesa().Pic_Selector(36);
  struct Caso {
    int x, y;
    bool pulsa;
  };
  const Caso casos[] = {{4, 14, true},  {33, 34, true},  {3, 20, false},  {34, 20, false},
                        {20, 13, false}, {20, 35, false}, {4, 34, true},  {33, 14, true},
                        {200, 20, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    const vb::Integer antes = PuestoEnLaMesa;
    notas.clear();
    hazClic(selector, {c.x, c.y});
    EXPECT_EQ(PuestoEnLaMesa, c.pulsa ? (antes % 3) + 1 : antes);
    EXPECT_EQ(Sono(6) && Sono(7), c.pulsa) << "the selector's press sounds";
    if (c.pulsa) {
      EXPECT_TRUE(selector.hasFocus());
    }
  }
  EXPECT_TRUE(EsperaRespuestaEntrante) << "the selector answers nothing";
}

TEST_F(Entrante, SiAndNoAnswerWithTheSeatChosen) {
  VentanaMesa& mesa = Mesa();
  hazClic(mesa.Pic_Selector(36), {10, 20});
  ASSERT_EQ(PuestoEnLaMesa, 2);
  notas.clear();
  hazClic(mesa.Pic_Si, {5, 5});
  EXPECT_FALSE(EsperaRespuestaEntrante);
  EXPECT_TRUE(RespuestaEntrante);
  EXPECT_EQ(PuestoEnLaMesa, 2);
  EXPECT_TRUE(Sono(9));

  EsperaRespuestaEntrante = vb::True;
  notas.clear();
  hazClic(mesa.Pic_No, {5, 5});
  EXPECT_FALSE(EsperaRespuestaEntrante);
  EXPECT_FALSE(RespuestaEntrante);
  EXPECT_TRUE(Sono(9));
}

// The wait of the network's connection handler ends on the answer.
TEST_F(Entrante, TheWaitEndsWithTheAnswer) {
  VentanaMesa& mesa = Mesa();
  QObject usuario;
  QTimer::singleShot(10, &usuario, [&] { hazClic(mesa.Pic_Selector(36), {10, 20}); });
  QTimer::singleShot(20, &usuario, [&] { hazClic(mesa.Pic_Si, {5, 5}); });
  const QDeadlineTimer plazo(prueba::kPlazoMs);
  while (EsperaRespuestaEntrante && !plazo.hasExpired()) platform::waitForEvents(100);
  ASSERT_FALSE(EsperaRespuestaEntrante) << "the wait never ended";
  EXPECT_TRUE(RespuestaEntrante);
  EXPECT_EQ(PuestoEnLaMesa, 2);
}

TEST_F(Entrante, HelpOpensTheNetworkPage) {
  notas.clear();
  hazClic(Mesa().Pic_BotAyuda, {5, 5});
  EXPECT_TRUE(Sono(9));
  QWidget* ayuda = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("ayuda") && w->isVisible()) ayuda = w;
  ASSERT_NE(ayuda, nullptr);
  auto* navegador = ayuda->findChild<QTextBrowser*>();
  ASSERT_NE(navegador, nullptr);
  EXPECT_TRUE(navegador->source().toString().endsWith(QStringLiteral("5100.html")));
  EXPECT_TRUE(EsperaRespuestaEntrante) << "help answers nothing";
  ayuda->close();
}

}  // namespace
