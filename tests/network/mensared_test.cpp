// The chat window on the offscreen platform, driven by real mouse and key
// events, and the chat log.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

#include "game_state.h"
#include "mensared.h"
#include "red.h"
#include "textos.h"

namespace {

// Presses and then releases the left button at point (10,10) of the widget, mapped into its window
// and sent to that window's handle, so it reaches the widget the way a real click would.
void pulsa(QWidget* w) {
  QWidget* top = w->window();
  const QPointF en = w->mapTo(top, QPoint(10, 10));
  QMouseEvent e(QEvent::MouseButtonPress, en, en, top->mapToGlobal(en), Qt::LeftButton, Qt::LeftButton,
                Qt::NoModifier);
  QCoreApplication::sendEvent(top->windowHandle(), &e);
  QMouseEvent s(QEvent::MouseButtonRelease, en, en, top->mapToGlobal(en), Qt::LeftButton, Qt::NoButton,
                Qt::NoModifier);
  QCoreApplication::sendEvent(top->windowHandle(), &s);
}

// Each character is sent as a press and a release; the key code is Space or A, and the text
// carries the actual character.
void escribe(QWidget* w, const QString& texto) {
  for (QChar c : texto) {
    QKeyEvent e(QEvent::KeyPress, c == u' ' ? Qt::Key_Space : Qt::Key_A, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(w, &e);
    QKeyEvent s(QEvent::KeyRelease, c == u' ' ? Qt::Key_Space : Qt::Key_A, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(w, &s);
  }
}

// Opens the window as the bar's button does and runs Mientras once it shows.
void conVentana(const std::function<void(mensared&)>& Mientras) {
  bool visto = false;
  QObject dueno;
  // The timer is queued before the window opens and owned by dueno, so it fires only while
  // MuestraMensared runs its window; Mientras then acts, and the window is closed if it is still
  // open.
  QTimer::singleShot(0, &dueno, [&] {
    visto = true;
    Mientras(Mensared());
    if (MensaredVisible()) Mensared().unload();
  });
  MuestraMensared();
  // visto being set once MuestraMensared has returned shows the timer ran while the window was up.
  EXPECT_TRUE(visto);
  EXPECT_FALSE(MensaredVisible());
}

class Mensared_ : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstado();
    // Fifty entries to start: the growth test's 51 lines need exactly one more than this.
    MensajesRed.redim(1, 50);
    // Nine characters, the width of the name at the head of each log entry.
    NombresJugadores(4) = QStringLiteral("Eva      ");
    CierraSocketsRed();
  }
  void TearDown() override { ReiniciaEstado(); }
};

TEST_F(Mensared_, LayoutAndTheSendButtonFollowWhatIsTyped) {
  conVentana([](mensared& v) {
    EXPECT_TRUE(v.isShownModal());
    EXPECT_EQ(v.clientWidth(), 424);
    EXPECT_EQ(v.clientHeight(), 461);
    EXPECT_EQ(QRect(v.Txt_Recibidos.x(), v.Txt_Recibidos.y(), v.Txt_Recibidos.width(), v.Txt_Recibidos.height()),
              QRect(19, 66, 384, 201));
    EXPECT_EQ(v.Pic_BotAyuda.pos(), QPoint(14, 401));
    EXPECT_EQ(v.Pic_BotSalir.pos(), QPoint(362, 401));
    EXPECT_EQ(v.Pic_Enviar.pos(), QPoint(186, 395));
    EXPECT_FALSE(v.Pic_Enviar.isVisible());
    EXPECT_TRUE(v.Txt_Recibidos.readOnly());

    QWidget* editor = v.Txt_Enviar.editorWidget();
    escribe(editor, QStringLiteral("   "));
    EXPECT_FALSE(v.Pic_Enviar.isVisible()) << "a blank line cannot be sent";
    escribe(editor, QStringLiteral("hola"));
    EXPECT_TRUE(v.Pic_Enviar.isVisible());
    // Of the 210 characters typed, only 200 are kept, the same text limit that RegistroMensajeRed
    // applies.
    escribe(editor, QString(210, QLatin1Char('a')));
    EXPECT_EQ(v.Txt_Enviar.text().size(), 200);

    // The exit button closes the window; the log stays.
    pulsa(&v.Pic_BotSalir);
    EXPECT_FALSE(v.isVisible());
  });
}

TEST_F(Mensared_, TheAdministradorsLineGoesToItsOwnLogAndACliente_sOnlyToTheWire) {
  ModoDeJuegoEnRed = 1;
  conVentana([](mensared& v) {
    escribe(v.Txt_Enviar.editorWidget(), QStringLiteral("Buenas"));
    pulsa(&v.Pic_Enviar);
    EXPECT_TRUE(v.Txt_Enviar.text().isEmpty());
    EXPECT_FALSE(v.Pic_Enviar.isVisible());
    EXPECT_TRUE(v.Txt_Recibidos.text().startsWith(QStringLiteral("<<< Mensaje de Eva a las ")));
    EXPECT_TRUE(v.Txt_Recibidos.text().endsWith(QStringLiteral(" horas. >>>\r\nBuenas\r\n\r\n")));
  });
  // 214 = 9 for the name, 5 for the time and 200 for the text, padded.
  EXPECT_EQ(MensajesRed(1).size(), 214);
  EXPECT_EQ(MensajesRed(1).left(9), QStringLiteral("Eva      "));

  ModoDeJuegoEnRed = 2;
  conVentana([](mensared& v) {
    escribe(v.Txt_Enviar.editorWidget(), QStringLiteral("Otra"));
    pulsa(&v.Pic_Enviar);
    EXPECT_TRUE(v.Txt_Enviar.text().isEmpty());
  });
  // In mode 2 the line is sent but not logged, so it stays out of the log text.
  EXPECT_FALSE(TextoMensajesRed().contains(QStringLiteral("Otra"))) << "a Cliente's line waits for its echo";
}

TEST_F(Mensared_, TheLogFillsItsFirstFreeEntryAndGrowsByFifty) {
  for (int i = 1; i <= 51; ++i)
    AnadeMensajeRed(RegistroMensajeRed(QStringLiteral("Luis"), QStringLiteral("10:%1").arg(i % 60, 2, 10, QLatin1Char('0')),
                                       QStringLiteral("línea %1").arg(i)));
  // The 51st line finds no free entry among 50, and the log grows by 50 to 100.
  EXPECT_EQ(MensajesRed.ubound(), 100);
  EXPECT_TRUE(MensajesRed(51).contains(QStringLiteral("línea 51")));
  EXPECT_TRUE(MensajesRed(52).trimmed().isEmpty());
  // A freed entry is filled first.
  MensajesRed(3) = QString(214, QLatin1Char(' '));
  AnadeMensajeRed(RegistroMensajeRed(QStringLiteral("Luis"), QStringLiteral("11:00"), QStringLiteral("hueco")));
  EXPECT_TRUE(MensajesRed(3).contains(QStringLiteral("hueco")));
  EXPECT_TRUE(TextoMensajesRed().startsWith(
      QStringLiteral("<<< Mensaje de Luis a las 10:01 horas. >>>\r\nlínea 1\r\n\r\n<<< Mensaje de Luis a las 10:02")));
  // A text of 200 characters is kept whole; more is cut.
  const QString r = RegistroMensajeRed(QStringLiteral("Nombrelargo"), QStringLiteral("23:59"), QString(230, u'x'));
  // The name is cut to its 9 characters, "Nombrelar", and the 230-character text to 200.
  EXPECT_EQ(r, QStringLiteral("Nombrelar23:59") + QString(200, u'x'));
}

TEST_F(Mensared_, TheLogKeepsTheNewestLinesAtItsCap) {
  MensajesRed.redim(1, kMaximoMensajesRed);
  for (int i = 1; i <= kMaximoMensajesRed; ++i) MensajesRed(i) = RegistroMensajeRed(QStringLiteral("A"), QStringLiteral("00:00"), QString::number(i));
  // With every entry full at the cap, adding a line drops the oldest and shifts the rest up
  // instead of growing.
  AnadeMensajeRed(RegistroMensajeRed(QStringLiteral("A"), QStringLiteral("00:00"), QStringLiteral("nueva")));
  EXPECT_EQ(MensajesRed.ubound(), kMaximoMensajesRed);
  // mid(14) skips the 9-character name and 5-character time; entry 1 now holds what was entry 2.
  EXPECT_EQ(MensajesRed(1).mid(14).trimmed(), QStringLiteral("2"));
  EXPECT_EQ(MensajesRed(kMaximoMensajesRed).mid(14).trimmed(), QStringLiteral("nueva"));
}

}  // namespace
