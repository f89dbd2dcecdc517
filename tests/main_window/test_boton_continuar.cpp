// The "Continuar" button: its caption in each state of the hand, how the
// caption is laid on the face, its pointer, and how a real press and the keys
// of the table end the local wait.

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <QMouseEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "boton_continuar.h"
#include "botonera.h"
#include "hojas.h"
#include "kit_pruebas.h"
#include "mesa_prueba.h"
#include "translations.h"

namespace {

// Tests the table's Continuar button: the two caption lines TextosBotonContinuar picks for each
// state of the hand and recorder, where DibujaBotonContinuar lays them in yellow on the button's
// surface, the pointer it sets, and how a press or a key ends the local wait. The fixture shows
// the table with a match and hand in progress, seat 4 in turn with control 1 and the other seats
// with control 2, and an audio output that writes into `notas`, which the press test reads back.
// Input is sent as synthetic events, either straight to the table widget or through its window
// handle. TearDown hides the button and the table and resets the shared state, so every test
// starts alike.
constexpr platform::Color kAmarillo = platform::rgb(255, 255, 0);

// A press and a release at the centre of the control, mapped into table coordinates and sent to
// the table's window handle, so the table's own routing finds the control under the point; no move
// event comes first.
void pulsa(QWidget& control) {
  VentanaMesa& mesa = Mesa();
  const QPointF p = QPointF(control.mapTo(&mesa, control.rect().center()));
  QMouseEvent e(QEvent::MouseButtonPress, p, p, mesa.mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                Qt::NoModifier);
  QCoreApplication::sendEvent(mesa.windowHandle(), &e);
  QMouseEvent s(QEvent::MouseButtonRelease, p, p, mesa.mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                Qt::NoModifier);
  QCoreApplication::sendEvent(mesa.windowHandle(), &s);
}

// A key press sent straight to the table widget, whatever has focus; no release follows.
void tecla(int key, const QString& texto, Qt::KeyboardModifiers mod = Qt::NoModifier) {
  QKeyEvent e(QEvent::KeyPress, key, mod, texto);
  QCoreApplication::sendEvent(&Mesa(), &e);
}

// Input through the window, as the window system delivers it: keys to the focused control.
void clicVentana(QWidget& donde, QPoint p) {
  VentanaMesa& mesa = Mesa();
  const QPointF en = QPointF(donde.mapTo(&mesa, p));
  // The press reports the left button as held and the release reports none, as a real click's
  // button state does.
  for (auto [tipo, botones] : {std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
                               std::pair{QEvent::MouseButtonRelease, Qt::NoButton}}) {
    QMouseEvent e(tipo, en, en, mesa.mapToGlobal(en), Qt::LeftButton, botones, Qt::NoModifier);
    QCoreApplication::sendEvent(mesa.windowHandle(), &e);
  }
}

// Unlike tecla, this goes through the window handle, so the key reaches the focused control, which
// may be the text box rather than the table.
void teclaVentana(int key, const QString& texto, Qt::KeyboardModifiers mod = Qt::NoModifier) {
  QKeyEvent e(QEvent::KeyPress, key, mod, texto);
  QCoreApplication::sendEvent(Mesa().windowHandle(), &e);
}

// Polls up to 4000 times with 10 ms waits, about 40 seconds at most, and returns the condition's
// last value, so a timeout reads as false.
template <typename F>
bool Espera(F hecho) {
  for (int i = 0; i < 4000 && !hecho(); ++i) platform::waitForEvents(10);
  return hecho();
}

class Continuar : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InicializaTextos(); }
  void SetUp() override {
    prueba::PreparaMesa();
    VentanaMesa& mesa = Mesa();
    mesa.show();
    // A few event rounds let the shown window be laid out before the tests draw on it.
    for (int i = 0; i < 5; ++i) platform::waitForEvents(5);
    // Index 0 is unused because seats are numbered 1 to 4.
    const char* nombres[5] = {"", "Marta", "Pedro", "Lucía", "Usted"};
    for (int p = 1; p <= 4; ++p) {
      NombresJugadores(p) = QString::fromUtf8(nombres[p]);
      ControlDelJuego(p) = p == 4 ? 1 : 2;
    }
    PartidaEnCurso = ManoEnCurso = vb::True;
    JugadorEnTurno = 4;
    Sonido = vb::True;
    // Every sound played is noted in `notas`; the press test counts the "play 6" entries.
    FijaSalidaAudio(std::make_unique<SalidaEscucha>(notas));
  }
  void TearDown() override {
    reloj_.reset();
    FijaSalidaAudio(nullptr);
    ReiniciaHooksBotonera();
    // The tests change the button's visibility and the title's back colour, so both are put back
    // before the state is reset.
    Mesa().Pic_BotContinuar.setVisible(false);
    Mesa().Txt_DPTitulo.setBackColor(0xFFFFFF);
    Mesa().hide();
    ReiniciaEstado();
  }

  static platform::Surface& Cara() { return Mesa().Pic_BotContinuar.surface(); }
  // Whether the button shows face (102 released, 189 pressed) along its top rows, above any caption.
  static bool ConCara(int x) {
    // Only the top three rows are compared; in the cases below the caption starts at row 3 or
    // lower, so a caption never spoils the match.
    for (int y = 0; y < 3; ++y)
      for (int i = 0; i < 86; ++i)
        if (Cara().point(i, y) != Pic_BmpVario.point(x + i, 65 + y)) return false;
    return true;
  }

  std::vector<std::string> notas;
  std::unique_ptr<prueba::RelojDePrueba> reloj_ = std::make_unique<prueba::RelojDePrueba>();
};

TEST_F(Continuar, TheCaptionSaysWhatAPressDoes) {
  struct Caso {
    bool enCurso, finalizada, grabadora;
    int jugada, ultima, control;
    const char *primera, *segunda;
  };
  // The caption depends on the recorder, on whether NumeroJugada has gone past UltimaJugada, and
  // on seat 4's control: control 1 gives "Usted / automático", while 2 or 3 give "Juega / Usted".
  const Caso casos[] = {
      {false, true, true, 9, 8, 1, "   Mano", "finalizada"},  // the recorder stepped past the last play
      {false, true, false, 8, 8, 1, "Continuar", ""},         // the hand just ended
      {false, true, false, 9, 8, 1, "Continuar", ""},
      {false, true, true, 8, 8, 1, "Usted", "automático"},    // the recorder back inside the hand
      {false, true, true, 5, 8, 2, "Juega", "Usted"},
      {true, false, false, 5, 5, 1, "Usted", "automático"},   // a seat played by hand
      {true, false, false, 5, 5, 2, "Juega", "Usted"},        // a computer seat
      {true, false, false, 5, 5, 3, "Juega", "Usted"},
      {false, false, false, 0, 0, 1, "Continuar", ""},        // no hand at all
  };
  for (const Caso& c : casos) {
    ManoEnCurso = vb::toBool(c.enCurso);
    ManoFinalizada = vb::toBool(c.finalizada);
    GrabadoraEncendida = vb::toBool(c.grabadora);
    NumeroJugada = static_cast<vb::Integer>(c.jugada);
    UltimaJugada = static_cast<vb::Integer>(c.ultima);
    ControlDelJuego(4) = static_cast<vb::Integer>(c.control);
    QString primera, segunda;
    TextosBotonContinuar(primera, segunda);
    // The play and last play are streamed so that a failure names its row.
    EXPECT_EQ(primera, QString::fromUtf8(c.primera)) << c.jugada << "/" << c.ultima;
    EXPECT_EQ(segunda, QString::fromUtf8(c.segunda)) << c.jugada << "/" << c.ultima;
  }
}

TEST_F(Continuar, CaptionsLieCentredInYellowOnOneOrTwoLines) {
  struct Caso {
    bool finalizada, grabadora;
    int jugada;
    QString texto;  // the widest line, trimmed
    int arriba, abajo;
  };
  // The one-line caption must lie between rows 10 and 25, and the two-line recorder caption
  // between rows 3 and 33.
  const Caso casos[] = {
      {true, false, 8, QStringLiteral("Continuar"), 10, 25},
      {true, true, 9, QStringLiteral("finalizada"), 3, 33},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto.toStdString());
    ManoEnCurso = vb::False;
    ManoFinalizada = vb::toBool(c.finalizada);
    GrabadoraEncendida = vb::toBool(c.grabadora);
    NumeroJugada = static_cast<vb::Integer>(c.jugada);
    UltimaJugada = 8;
    DibujaBotonContinuar(1);
    // The bounding box of yellow pixels within the 86 by 36 face.
    const QRect caja = prueba::Caja(Cara(), QRect(0, 0, 86, 36), kAmarillo);
    ASSERT_FALSE(caja.isNull());
    EXPECT_GE(caja.top(), c.arriba);
    EXPECT_LE(caja.top(), c.arriba + 4);
    EXPECT_LE(caja.bottom(), c.abajo);
    // Only the fully yellow core of the glyphs counts, a little inside the text's advance.
    EXPECT_LE(std::abs(caja.left() + caja.right() - 85), 5) << "centred";
    EXPECT_NEAR(caja.width(), Cara().textWidth(c.texto) - 4, 4);
    EXPECT_TRUE(ConCara(102));
    EXPECT_TRUE(Mesa().Pic_BotContinuar.visible());
    EXPECT_TRUE(EsperaJugadorLocal);
  }
  // "   Mano" lies centred as "Mano" does.
  const QRect mano = prueba::Caja(Cara(), QRect(0, 0, 86, 17), kAmarillo);
  EXPECT_LE(std::abs(mano.left() + mano.right() - 85), 5);
}

TEST_F(Continuar, ThePointerSaysWhetherAPressCounts) {
  // With the recorder off, the button and CursorActual both get pointer 21. With it on, the button
  // gets 12 and CursorActual, zeroed beforehand, stays untouched.
  DibujaBotonContinuar(1);
  EXPECT_EQ(Mesa().Pic_BotContinuar.pointer(), 21);
  EXPECT_EQ(CursorActual, 21);
  GrabadoraEncendida = vb::True;
  CursorActual = 0;
  DibujaBotonContinuar(1);
  EXPECT_EQ(Mesa().Pic_BotContinuar.pointer(), 12);
  EXPECT_EQ(CursorActual, 0);
}

TEST_F(Continuar, OnANetworkClienteDuringAHandNothingIsDrawn) {
  JugarEnRed = vb::True;
  ModoDeJuegoEnRed = 2;
  // The face is copied so the test can show it was left exactly as it was.
  const QImage antes = Cara().image().copy();
  DibujaBotonContinuar(1);
  EXPECT_FALSE(Mesa().Pic_BotContinuar.visible());
  EXPECT_FALSE(EsperaJugadorLocal);
  EXPECT_EQ(Cara().image(), antes);
  ManoEnCurso = vb::False;  // between hands it shows as anywhere else
  DibujaBotonContinuar(1);
  EXPECT_TRUE(Mesa().Pic_BotContinuar.visible());
}

TEST_F(Continuar, APressEndsTheWaitWithAClickAndAMomentOfThePressedFace) {
  struct Caso {
    bool espera, grabadora, pausa;
    bool suena, visible;
    int cara;
  };
  // Columns are: wait pending, recorder, pause, then the expected click sound, whether the button
  // stays visible, and the face column afterwards (189 pressed, 102 released).
  const Caso casos[] = {
      {true, false, false, true, false, 189},
      {true, false, true, true, true, 189},   // with the pause the button stays, pressed
      {false, false, false, false, true, 102},  // no wait pending: nothing
      {true, true, false, false, true, 102},   // the recorder is on: nothing
  };
  VentanaMesa& mesa = Mesa();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.espera) + std::to_string(c.grabadora) + std::to_string(c.pausa));
    notas.clear();
    GrabadoraEncendida = vb::toBool(c.grabadora);
    PausaEntreJugadas = vb::toBool(c.pausa);
    DibujaBotonContinuar(1);
    EsperaJugadorLocal = vb::toBool(c.espera);
    // A remote wait is set each time, to show that a counted press clears it too.
    EsperaJugadaRemota = vb::True;
    // The pop-up is shown before every press; each case expects it hidden, even when the press
    // does nothing else.
    mesa.Pic_SelOpciones.setVisible(true);
    pulsa(mesa.Pic_BotContinuar);

    EXPECT_FALSE(mesa.Pic_SelOpciones.visible());
    EXPECT_EQ(std::count(notas.begin(), notas.end(), "play 6"), c.suena ? 1 : 0);
    EXPECT_EQ(mesa.Pic_BotContinuar.visible(), c.visible);
    EXPECT_TRUE(ConCara(c.cara));
    if (c.suena) {
      EXPECT_FALSE(EsperaJugadorLocal);
      EXPECT_FALSE(EsperaJugadaRemota);
    } else {
      EXPECT_EQ(EsperaJugadorLocal, vb::toBool(c.espera));
      EXPECT_TRUE(EsperaJugadaRemota);
    }
  }
}

TEST_F(Continuar, KeysPressItForTheSeatsThisComputerMayPlay) {
  struct Caso {
    const char* que;
    int key;
    QString texto;
    int control;
    bool red, mano, partida, editando;
    bool pulsa, personaliza;
  };
  // Columns are: the key and its text, seat 4's control, network, hand and match flags, whether
  // the title is being edited, then whether the key ends the wait and whether Personalizar opens
  // (recorded in `barra` as 2).
  const Caso casos[] = {
      {"a letter, seat by hand", Qt::Key_A, QStringLiteral("a"), 1, false, true, true, false, true, false},
      {"q", Qt::Key_Q, QStringLiteral("q"), 1, false, true, true, false, false, false},
      {"Q", Qt::Key_Q, QStringLiteral("Q"), 1, false, true, true, false, false, false},
      {"Esc", Qt::Key_Escape, QStringLiteral("\x1b"), 1, false, true, true, false, false, false},
      {"Ctrl+C", Qt::Key_C, QStringLiteral("\x03"), 1, false, true, true, false, false, false},
      {"title being edited", Qt::Key_A, QStringLiteral("a"), 1, false, true, true, true, false, false},
      {"computer seat, network", Qt::Key_Space, QStringLiteral(" "), 2, true, true, true, false, true, false},
      {"seat by hand, network", Qt::Key_A, QStringLiteral("a"), 1, true, true, true, false, false, false},
      {"remote seat", Qt::Key_A, QStringLiteral("a"), 3, true, true, true, false, false, false},
      {"remote seat, between hands", Qt::Key_A, QStringLiteral("a"), 3, true, false, true, false, true, false},
      {"no match", Qt::Key_Return, QStringLiteral("\r"), 1, false, false, false, false, true, true},
  };
  std::vector<int> barra;
  HooksBotonera.MuestraPersonal = [&] { barra.push_back(2); };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    barra.clear();
    ControlDelJuego(4) = static_cast<vb::Integer>(c.control);
    JugarEnRed = vb::toBool(c.red);
    ModoDeJuegoEnRed = 1;
    ManoEnCurso = vb::toBool(c.mano);
    PartidaEnCurso = vb::toBool(c.partida);
    // 0x42484 marks the title as being edited; a key then belongs to the title and does not press
    // the button.
    Mesa().Txt_DPTitulo.setBackColor(c.editando ? 0x42484 : 0xFFFFFF);
    DibujaBotonContinuar(1);
    ASSERT_TRUE(EsperaJugadorLocal);
    // Only the Ctrl+C case carries the control modifier, matching its text "\x03".
    tecla(c.key, c.texto, c.key == Qt::Key_C ? Qt::ControlModifier : Qt::NoModifier);
    EXPECT_EQ(EsperaJugadorLocal, vb::toBool(!c.pulsa));
    EXPECT_EQ(barra, c.personaliza ? std::vector<int>{2} : std::vector<int>{});
  }
}

// Keys typed in the analysis text are the box's own; a click on the table
// gives the keys back to the table, and a window closed over the table leaves
// them with the table, not with the bar button that opened it. Esc closes the
// options pop-up, and the box's context menu speaks Spanish.
TEST_F(Continuar, KeysInATextBoxStayThereAndTheTableTakesThemBack) {
  VentanaMesa& mesa = Mesa();
  // Keyboard focus moves only within the active window, so the table is activated and waited for
  // first.
  QApplication::setActiveWindow(&mesa);
  mesa.activateWindow();
  ASSERT_TRUE(Espera([&] { return mesa.isActiveWindow(); }));
  mesa.Pic_Analisis.move(100, 100, 340, 240);
  mesa.Pic_Analisis.setVisible(true);
  mesa.Tex_Ana.setText(QStringLiteral("Usted sale con el seis doble."));
  // The real editor is needed to check its focus and selection.
  auto* editor = qobject_cast<QPlainTextEdit*>(mesa.Tex_Ana.editorWidget());
  ASSERT_NE(editor, nullptr);
  std::vector<int> barra;
  HooksBotonera.MuestraPersonal = [&] { barra.push_back(2); };

  DibujaBotonContinuar(1);
  clicVentana(mesa.Tex_Ana, QPoint(20, 10));
  ASSERT_TRUE(Espera([&] { return editor->hasFocus(); }));
  teclaVentana(Qt::Key_A, QStringLiteral("a"));
  // Ctrl+A arrives with the text "\x01", as a key event sent through the window carries it.
  teclaVentana(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
  EXPECT_TRUE(EsperaJugadorLocal) << "a key in the text pressed Continuar";
  EXPECT_EQ(editor->textCursor().selectedText(), editor->toPlainText()) << "Ctrl+A selects the whole text";

  // The translations are installed before the menu is built, so its entries are read in Spanish.
  platform::installSpanishTranslations();
  std::unique_ptr<QMenu> menu(editor->createStandardContextMenu());
  QStringList entradas;
  for (QAction* a : menu->actions())
    if (!a->isSeparator()) entradas << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
  EXPECT_TRUE(entradas.contains(QStringLiteral("Copiar"))) << entradas.join(u'|').toStdString();
  EXPECT_TRUE(entradas.contains(QStringLiteral("Seleccionar todo"))) << entradas.join(u'|').toStdString();

  // A click on the bare table, then a key: Continuar.
  clicVentana(mesa, QPoint(20, mesa.height() - 20));
  ASSERT_TRUE(Espera([&] { return mesa.hasFocus(); }));
  teclaVentana(Qt::Key_A, QStringLiteral("a"));
  EXPECT_FALSE(EsperaJugadorLocal);

  // Esc closes the options pop-up.
  mesa.Pic_SelOpciones.setVisible(true);
  teclaVentana(Qt::Key_Escape, QStringLiteral("\x1b"));
  EXPECT_FALSE(mesa.Pic_SelOpciones.visible());

  // A window opened from a bar button and closed: the keys are the table's again.
  mesa.Pic_Boton(2).setFocus(Qt::MouseFocusReason);
  ASSERT_TRUE(mesa.Pic_Boton(2).hasFocus());
  platform::Form ventana;
  // The zero-delay timer unloads the form once its modal loop runs, so showModal returns with no
  // user input.
  QTimer::singleShot(0, &ventana, [&] { ventana.unload(); });
  ventana.showModal(&mesa);
  QApplication::setActiveWindow(&mesa);
  mesa.activateWindow();
  ASSERT_TRUE(Espera([&] { return mesa.isActiveWindow(); }));
  EXPECT_EQ(QApplication::focusWidget(), &mesa);
  DibujaBotonContinuar(1);
  // Space ends the wait, and the empty `barra` shows the key did not reach the bar button, whose
  // action would have opened Personalizar.
  teclaVentana(Qt::Key_Space, QStringLiteral(" "));
  EXPECT_FALSE(EsperaJugadorLocal);
  EXPECT_TRUE(barra.empty());
  mesa.Pic_Analisis.setVisible(false);
}

}  // namespace
