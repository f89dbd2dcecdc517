#include <QApplication>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls.h"
#include "events.h"
#include "form.h"
#include "lists.h"
#include "plazo.h"
#include "pointers.h"
#include "vb.h"

using namespace platform;

namespace {

using Log = std::vector<std::string>;

// Runs events until done() or a generous limit, so a fault fails instead of hanging.
template <class F>
bool spinUntil(F done) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > prueba::kPlazoMs) return false;
    waitForEvents(10);
  }
  return true;
}

void showActive(Form& f) {
  f.show();
  ASSERT_TRUE(spinUntil([&] { return f.isActiveWindow(); }));
}

// f shown and active with a text box across its top that holds the focus.
void showWithFocusedBox(Form& f, TextBox& box) {
  box.move(0, 0, 100, 20);
  showActive(f);
  box.setFocus();
  ASSERT_TRUE(spinUntil([&] { return box.editorWidget()->hasFocus(); }));
}

// Mouse events go through the window, as the window system delivers them:
// the receiver is picked there, with the press's implicit capture.
void mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held,
           Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWidget* top = w->window();
  const QPointF at = w->mapTo(top, pos);
  QMouseEvent e(type, at, at, top->mapToGlobal(at), button, held, mods);
  QCoreApplication::sendEvent(top->windowHandle(), &e);
}

void click(QWidget* w, QPoint pos, Qt::MouseButton b = Qt::LeftButton) {
  mouse(w, QEvent::MouseButtonPress, pos, b, b);
  mouse(w, QEvent::MouseButtonRelease, pos, b, Qt::NoButton);
}

// A key typed into the window, which hands it to the focused widget.
void type(Form& f, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent down(QEvent::KeyPress, key, mods, text);
  QCoreApplication::sendEvent(f.windowHandle(), &down);
  QKeyEvent up(QEvent::KeyRelease, key, mods, text);
  QCoreApplication::sendEvent(f.windowHandle(), &up);
}

int errorNumber(const std::function<void()>& f) {
  try {
    f();
  } catch (const vb::Error& e) {
    return e.number();
  }
  return 0;
}

}  // namespace

// A handler may wait in its own event loop, at any depth, for a flag that a
// later event clears; the code around it then goes on where it was.
class NestedWait : public ::testing::TestWithParam<bool> {};

TEST_P(NestedWait, HandlerLoopsReturnToTheOuterCode) {
  const bool sleepy = GetParam();
  const auto wait = [sleepy] { sleepy ? waitForEvents(50) : doEvents(); };
  Form f;
  f.setBorderless(true);
  f.setClientSize(200, 100);
  PictureBox a(&f), b(&f);
  a.move(0, 0, 50, 50);
  b.move(100, 0, 50, 50);
  showActive(f);

  Log log;
  bool waitingForB = false, waitingInB = false;
  a.onClick = [&] {
    log.push_back("a starts");
    waitingForB = true;
    QMetaObject::invokeMethod(&f, [&] { click(&b, {5, 5}); }, Qt::QueuedConnection);
    QElapsedTimer t;
    t.start();
    while (waitingForB && t.elapsed() < prueba::kPlazoMs) wait();
    log.push_back("a goes on");
  };
  b.onClick = [&] {
    log.push_back("b starts");
    waitingInB = true;
    QMetaObject::invokeMethod(&f, [&] { waitingInB = false; }, Qt::QueuedConnection);
    QElapsedTimer t;
    t.start();
    while (waitingInB && t.elapsed() < prueba::kPlazoMs) wait();
    log.push_back("b goes on");
    waitingForB = false;
  };
  click(&a, {5, 5});
  log.push_back("after the click");
  EXPECT_EQ(log, (Log{"a starts", "b starts", "b goes on", "a goes on", "after the click"}));
}

INSTANTIATE_TEST_SUITE_P(BothWaits, NestedWait, ::testing::Values(false, true));

// While a modal window shows, the main window takes no input but its timers
// and posted calls keep running; the modal show returns once it unloads.
TEST(Form, ModalShowLetsMainWindowEventsRunAndReturnsOnUnload) {
  Form main;
  main.setBorderless(true);
  main.setClientSize(300, 200);
  PictureBox mainPic(&main);
  mainPic.move(0, 0, 100, 100);
  showActive(main);

  int ticks = 0, posted = 0, mainClicks = 0, dialogClicks = 0, refusals = 0;
  QTimer timer(&main);
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(1);
  mainPic.onClick = [&] { ++mainClicks; };

  Form dialog;
  dialog.setClientSize(120, 80);
  PictureBox dialogPic(&dialog);
  dialogPic.move(0, 0, 60, 60);
  dialogPic.onClick = [&] { ++dialogClicks; };
  dialog.onQueryUnload = [&](int& cancel, int mode) {
    EXPECT_EQ(mode, Form::kUnloadedByCode);
    if (refusals++ == 0) cancel = 1;
  };

  std::function<void()> step;
  step = [&] {
    if (ticks < 3 || posted == 0) {
      QTimer::singleShot(1, &dialog, step);
      return;
    }
    click(&mainPic, {5, 5});
    click(&dialogPic, {5, 5});
    EXPECT_FALSE(dialog.unload());  // refused once
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.unload());
  };
  dialog.onLoad = [&] {
    QMetaObject::invokeMethod(&main, [&] { ++posted; }, Qt::QueuedConnection);
    QTimer::singleShot(1, &dialog, step);
  };
  // A safety net only; owned by the dialog, so it never fires in a later test.
  QTimer::singleShot(prueba::kPlazoMs, &dialog, [&] { dialog.hide(); });

  dialog.showModal(&main);
  EXPECT_GE(ticks, 3);
  EXPECT_EQ(posted, 1);
  EXPECT_EQ(mainClicks, 0);
  EXPECT_EQ(dialogClicks, 1);
  EXPECT_EQ(refusals, 2);
  EXPECT_FALSE(dialog.isLoaded());
  EXPECT_FALSE(dialog.isVisible());

  click(&mainPic, {5, 5});
  EXPECT_EQ(mainClicks, 1);  // input flows again
}

// A modal box closed by a press on it: the rest of that click and the second
// press of a double-click on the same spot are its own and never reach the
// window beneath; a press after the double-click time, or away from the spot,
// does. Widgets get the second press of a double-click as the double-click
// alone, as the window system's events reach them.
TEST(Form, TheClickThatClosesAModalFormNeverReachesTheWindowBeneath) {
  const qint64 doble = QGuiApplication::styleHints()->mouseDoubleClickInterval();
  const int cerca = QGuiApplication::styleHints()->mouseDoubleClickDistance();
  const struct {
    const char* caso;
    qint64 despues;  // ms from the first press to the second
    int dx;
    QEvent::Type segunda;
    bool llega;
  } casos[] = {{"a double-click", 100, 0, QEvent::MouseButtonDblClick, false},
               {"a double-click that moved a little", 100, cerca, QEvent::MouseButtonDblClick, false},
               {"a second press within the double-click time", 100, 0, QEvent::MouseButtonPress, false},
               {"a click after the double-click time", doble + 1, 0, QEvent::MouseButtonPress, true},
               {"a click away from the box's", 100, cerca + 1, QEvent::MouseButtonPress, true}};
  Form main;
  main.setBorderless(true);
  main.setClientSize(200, 200);
  PictureBox beneath(&main);
  beneath.move(0, 0, 200, 200);
  int presses = 0, clicks = 0;
  beneath.onMouseDown = [&](int, int, int, int) { ++presses; };
  beneath.onClick = [&] { ++clicks; };
  showActive(main);
  for (const auto& c : casos) {
    presses = clicks = 0;
    Form box;
    box.setBorderless(true);
    box.setClientSize(60, 60);
    PictureBox arrow(&box);
    arrow.move(0, 0, 60, 60);
    arrow.onMouseDown = [&](int, int, int, int) { box.unload(); };
    box.onLoad = [&] { box.move(main.x() + 50, main.y() + 50); };
    QTimer::singleShot(0, &box, [&] {
      const QPointF global = arrow.mapToGlobal(QPointF(30, 30));
      const auto send = [&](QWidget& window, QEvent::Type type, Qt::MouseButtons held, qint64 ms, int dx) {
        const QPointF at = QPointF(window.mapFromGlobal(global)) + QPointF(dx, 0);
        QMouseEvent e(type, at, at, global + QPointF(dx, 0), Qt::LeftButton, held, Qt::NoModifier);
        e.setTimestamp(static_cast<quint64>(100000 + ms));
        QCoreApplication::sendEvent(window.windowHandle(), &e);
      };
      send(box, QEvent::MouseButtonPress, Qt::LeftButton, 0, 0);
      send(main, QEvent::MouseButtonRelease, Qt::NoButton, 10, 0);
      send(main, c.segunda, Qt::LeftButton, c.despues, c.dx);
      send(main, QEvent::MouseButtonRelease, Qt::NoButton, c.despues + 10, c.dx);
    });
    QTimer::singleShot(prueba::kPlazoMs, &box, [&] { box.hide(); });  // a safety net only
    box.showModal(&main);
    EXPECT_FALSE(box.isVisible()) << c.caso;
    EXPECT_EQ(presses, c.llega ? 1 : 0) << c.caso;
    EXPECT_EQ(clicks, c.llega ? 1 : 0) << c.caso;
  }
}

TEST(Form, LoadsOnFirstUseAndAgainAfterUnload) {
  Form f;
  Log log;
  f.onDesign = [&] { log.push_back("design"); };
  f.onLoad = [&] { log.push_back("load"); };
  f.onUnload = [&](int&) { log.push_back("unload"); };
  f.onActivate = [&] { log.push_back("activate"); };
  f.surface().pset(1, 1, 0x0000FF);
  f.show();
  f.show();  // already loaded and active: nothing runs again
  EXPECT_TRUE(f.unload());
  EXPECT_EQ(f.surface().point(1, 1), f.surface().backColor);  // its drawing went with it
  f.load();
  EXPECT_EQ(log, (Log{"design", "load", "activate", "unload", "design", "load"}));
  EXPECT_TRUE(f.isLoaded());
  EXPECT_FALSE(f.isVisible());
}

TEST(Form, OuterGeometryIncludesTheFrameUnlessBorderless) {
  for (const bool borderless : {true, false}) {
    Form f;
    f.setBorderless(borderless);
    f.move(10, 20, 300, 200);
    f.show();
    EXPECT_EQ(f.outerWidth(), 300) << borderless;
    EXPECT_EQ(f.outerHeight(), 200) << borderless;
    EXPECT_EQ(f.surface().width(), f.clientWidth());
    EXPECT_EQ(f.surface().height(), f.clientHeight());
    if (borderless) {
      EXPECT_EQ(f.clientWidth(), 300);
    }
    f.centerOnScreen();
    EXPECT_EQ(f.left(), (screenWidth() - 300) / 2);
    EXPECT_EQ(f.top(), (screenHeight() - 200) / 2);
  }
}

// The program setting a check box raises Click only when the value changes;
// a user's click toggles it (a grey box becomes ticked) and raises Click too.
TEST(CheckBox, ClickFiresWhenTheValueChanges) {
  Form f;
  CheckBox box(&f, QStringLiteral("Antecedentes"));
  box.move(0, 0, 120, 20);
  showActive(f);
  int clicks = 0;
  box.onClick = [&] { ++clicks; };

  struct Case {
    int to, clicks;
  } cases[] = {{1, 1}, {1, 1}, {2, 2}, {2, 2}, {0, 3}, {0, 3}};
  for (const Case& c : cases) {
    box.setValue(c.to);
    EXPECT_EQ(box.value(), c.to);
    EXPECT_EQ(clicks, c.clicks) << "to " << c.to;
  }
  EXPECT_EQ(errorNumber([&] { box.setValue(3); }), 380);

  box.setValue(2);
  clicks = 0;
  const QPoint indicator(6, box.height() / 2);
  click(box.buttonWidget(), indicator);
  EXPECT_EQ(box.value(), 1);
  click(box.buttonWidget(), indicator);
  EXPECT_EQ(box.value(), 0);
  EXPECT_EQ(clicks, 2);
}

// A text box keeps CR LF as two characters, and caret offsets count them so.
TEST(TextBox, KeepsCrLfAndCountsOffsetsOnIt) {
  Form f;
  f.setClientSize(200, 200);
  TextBox box(&f, true);
  box.move(0, 0, 120, 40);
  showActive(f);
  int changes = 0;
  box.onChange = [&] { ++changes; };

  const QString text = QStringLiteral("uno\r\ndos\r\n\r\ntres");
  box.setText(text);
  EXPECT_EQ(box.text(), text);
  EXPECT_EQ(changes, 1);
  box.setText(text);
  EXPECT_EQ(changes, 1);

  struct Case {
    int set, read;
  } cases[] = {{0, 0}, {5, 5}, {10, 10}, {12, 12}, {16, 16}, {1000, 16}};
  for (const Case& c : cases) {
    box.setSelStart(c.set);
    EXPECT_EQ(box.selStart(), c.read) << c.set;
  }
  EXPECT_EQ(errorNumber([&] { box.setSelStart(-1); }), 380);

  // The user types at the caret; a line break comes back as CR LF.
  box.setFocus();
  box.setSelStart(8);  // after "dos"
  type(f, Qt::Key_X, QStringLiteral("x"));
  type(f, Qt::Key_Return, QStringLiteral("\r"));
  type(f, Qt::Key_Y, QStringLiteral("y"));
  EXPECT_EQ(box.text(), QStringLiteral("uno\r\ndosx\r\ny\r\n\r\ntres"));
  EXPECT_EQ(box.selStart(), 12);
  EXPECT_EQ(changes, 4);

  // Typing stops at the limit, and never half a line break.
  box.setMaxLength(static_cast<int>(box.text().size()) + 1);
  type(f, Qt::Key_Return, QStringLiteral("\r"));
  type(f, Qt::Key_Z, QStringLiteral("z"));
  type(f, Qt::Key_W, QStringLiteral("w"));
  EXPECT_EQ(box.text(), QStringLiteral("uno\r\ndosx\r\nyz\r\n\r\ntres"));
}

TEST(TextBox, SettingTheCaretScrollsItIntoView) {
  Form f;
  TextBox box(&f, true);
  box.move(0, 0, 100, 40);
  box.setScrollBars(ScrollBars::Vertical);
  showActive(f);
  QString text;
  for (int i = 0; i < 40; ++i) text += QStringLiteral("línea %1\r\n").arg(i);
  box.setText(text);
  auto* bar = static_cast<QPlainTextEdit*>(box.editorWidget())->verticalScrollBar();
  EXPECT_EQ(bar->value(), 0);
  box.setSelStart(100000);
  EXPECT_EQ(box.selStart(), text.size());
  EXPECT_EQ(bar->value(), bar->maximum());
  EXPECT_GT(bar->value(), 0);
}

TEST(TextBox, SingleLineKeepsTheTextAsSet) {
  Form f;
  TextBox box(&f);
  const QString text = QStringLiteral("a\r\nb");
  box.setText(text);
  EXPECT_EQ(box.text(), text);
  box.setSelStart(3);
  EXPECT_EQ(box.selStart(), 3);
  box.setSelLength(1);
  EXPECT_EQ(box.selLength(), 1);
}

// Controls made after their window shows (a dialog built on load) must still take typing.
TEST(TextBox, MadeInAShownWindowTakesTyping) {
  Form f;
  f.move(10, 10, 200, 100);
  showActive(f);
  TextBox box(&f);
  box.move(5, 5, 100, 20);
  ASSERT_TRUE(box.editorWidget()->isVisible());
  box.setFocus();
  ASSERT_TRUE(spinUntil([&] { return box.editorWidget()->hasFocus(); }));
  type(f, Qt::Key_1, QStringLiteral("1"));
  type(f, Qt::Key_2, QStringLiteral("2"));
  EXPECT_EQ(box.text(), QStringLiteral("12"));
  f.unload();
}

// Key preview: the form sees each key before the focused control, and may swallow or change it.
TEST(Form, KeyPreviewRunsTheFormFirst) {
  Form f;
  f.setKeyPreview(true);
  TextBox box(&f);
  ASSERT_NO_FATAL_FAILURE(showWithFocusedBox(f, box));

  Log log;
  const auto down = [&](const char* who) {
    return [&log, who](int& code, int shift) { log.push_back(std::string(who) + " down " + std::to_string(code) + "/" + std::to_string(shift)); };
  };
  const auto up = [&](const char* who) {
    return [&log, who](int& code, int) { log.push_back(std::string(who) + " up " + std::to_string(code)); };
  };
  f.onKeyDown = down("form");
  box.onKeyDown = down("box");
  f.onKeyUp = up("form");
  box.onKeyUp = up("box");
  box.onKeyPress = [&](int& ascii) { log.push_back("box press " + std::to_string(ascii)); };
  f.onKeyPress = [&](int& ascii) {
    log.push_back("form press " + std::to_string(ascii));
    if (ascii == 'b') ascii = 0;    // swallowed
    if (ascii == 'c') ascii = 'C';  // changed
  };

  type(f, Qt::Key_A, QStringLiteral("A"), Qt::ShiftModifier);
  EXPECT_EQ(log, (Log{"form down 65/1", "box down 65/1", "form press 65", "box press 65", "form up 65", "box up 65"}));
  log.clear();
  type(f, Qt::Key_B, QStringLiteral("b"));
  EXPECT_EQ(log, (Log{"form down 66/0", "box down 66/0", "form press 98", "form up 66", "box up 66"}));
  type(f, Qt::Key_C, QStringLiteral("c"));
  EXPECT_EQ(box.text(), QStringLiteral("AC"));

  f.setKeyPreview(false);
  log.clear();
  type(f, Qt::Key_D, QStringLiteral("d"));
  EXPECT_EQ(log, (Log{"box down 68/0", "box press 100", "box up 68"}));
  EXPECT_EQ(box.text(), QStringLiteral("ACd"));
}

// F1 opens the help topic of the focused control, or of the nearest widget
// above it that has one; a KeyDown handler that takes the key keeps it.
TEST(Form, F1OpensTheNearestHelpTopic) {
  Form f;
  TextBox box(&f);
  ASSERT_NO_FATAL_FAILURE(showWithFocusedBox(f, box));
  std::vector<std::pair<QWidget*, int>> abiertos;
  onHelpKey = [&](QWidget* w, int topic) { abiertos.emplace_back(w, topic); };

  type(f, Qt::Key_F1, QString());
  EXPECT_TRUE(abiertos.empty()) << "no topic anywhere";
  setHelpContextID(&f, 2166);
  type(f, Qt::Key_F1, QString());
  setHelpContextID(&box, 2142);
  type(f, Qt::Key_F1, QString());
  ASSERT_EQ(abiertos.size(), 2u);
  EXPECT_EQ(abiertos[0], std::make_pair(static_cast<QWidget*>(&f), 2166));
  EXPECT_EQ(abiertos[1], std::make_pair(static_cast<QWidget*>(&f), 2142));

  box.onKeyDown = [](int& code, int) { code = 0; };
  type(f, Qt::Key_F1, QString());
  EXPECT_EQ(abiertos.size(), 2u) << "a handler that took F1 keeps it";
  onHelpKey = nullptr;
  f.unload();
}

// Esc anywhere in a form presses what the form names for it, even from a
// text box, which then gets no character; a form without one lets it through.
TEST(Form, EscGoesToTheFormsExitWhereverTheFocusIs) {
  Form f;
  TextBox box(&f);
  ASSERT_NO_FATAL_FAILURE(showWithFocusedBox(f, box));
  int typed = 0;
  box.onKeyPress = [&](int&) { ++typed; };
  type(f, Qt::Key_Escape, QStringLiteral("\x1b"));
  EXPECT_EQ(typed, 1) << "no exit named: the key goes on";
  int exits = 0;
  f.onEscape = [&] { ++exits; };
  type(f, Qt::Key_Escape, QStringLiteral("\x1b"));
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(typed, 1);
  f.unload();
}

// Once a modal window closes, the keys go to the window beneath itself, not
// to the control that was clicked last; a box being typed in keeps them. A
// press hides the tip that was showing.
TEST(Form, AClosedModalWindowLeavesTheKeysWithItsOwner) {
  Form owner;
  PictureBox button(&owner);
  button.move(0, 0, 40, 40);
  TextBox box(&owner);
  box.move(50, 0, 100, 20);
  showActive(owner);
  for (bool typing : {false, true}) {
    SCOPED_TRACE(typing ? "typing" : "a button clicked");
    if (typing) {
      click(&box, QPoint(5, 5));
      ASSERT_TRUE(spinUntil([&] { return box.editorWidget()->hasFocus(); }));
    } else {
      QToolTip::showText(owner.mapToGlobal(QPoint(5, 5)), QStringLiteral("Personalizar"), &button);
      ASSERT_TRUE(QToolTip::isVisible());
      click(&button, QPoint(5, 5));
      EXPECT_FALSE(QToolTip::isVisible());
      ASSERT_TRUE(spinUntil([&] { return button.hasFocus(); }));
    }
    Form modal;
    QTimer::singleShot(0, &modal, [&] { modal.unload(); });
    modal.showModal(&owner);
    owner.activateWindow();
    ASSERT_TRUE(spinUntil([&] { return owner.isActiveWindow(); }));
    EXPECT_EQ(QApplication::focusWidget(), typing ? box.editorWidget() : static_cast<QWidget*>(&owner));
  }
  owner.unload();
}

// Mouse events of a picture box carry button, shift and pixel position; the
// press captures the mouse, and Click follows a release inside the box.
TEST(PictureBox, MouseEventsCarryButtonShiftAndPosition) {
  Form f;
  f.setBorderless(true);
  f.setClientSize(200, 200);
  PictureBox pic(&f);
  pic.move(50, 40, 60, 60);
  showActive(f);
  Log log;
  const auto record = [&](const char* what) {
    return [&log, what](int b, int s, int x, int y) {
      log.push_back(std::string(what) + " " + std::to_string(b) + " " + std::to_string(s) + " " + std::to_string(x) + "," + std::to_string(y));
    };
  };
  pic.onMouseDown = record("down");
  pic.onMouseMove = record("move");
  pic.onMouseUp = record("up");
  pic.onClick = [&] { log.push_back("click"); };

  struct Case {
    QPoint release;
    Log expected;
  } cases[] = {
      {{7, 8}, {"down 2 3 5,6", "move 2 3 -30,70", "up 2 3 7,8", "click"}},
      {{-30, 70}, {"down 2 3 5,6", "move 2 3 -30,70", "up 2 3 -30,70"}},
  };
  const auto mods = Qt::ShiftModifier | Qt::ControlModifier;
  for (const Case& c : cases) {
    log.clear();
    mouse(&pic, QEvent::MouseButtonPress, {5, 6}, Qt::RightButton, Qt::RightButton, mods);
    mouse(&pic, QEvent::MouseMove, {-30, 70}, Qt::NoButton, Qt::RightButton, mods);  // outside: still the box's
    mouse(&pic, QEvent::MouseButtonRelease, c.release, Qt::RightButton, Qt::NoButton, mods);
    EXPECT_EQ(log, c.expected);
  }
  log.clear();
  mouse(&pic, QEvent::MouseMove, {1, 2}, Qt::NoButton, Qt::NoButton, Qt::AltModifier);
  mouse(&pic, QEvent::MouseButtonPress, {3, 4}, Qt::MiddleButton, Qt::MiddleButton);
  EXPECT_EQ(log, (Log{"move 0 4 1,2", "down 4 0 3,4"}));
  mouse(&pic, QEvent::MouseButtonRelease, {3, 4}, Qt::MiddleButton, Qt::NoButton);
}

// Resize comes at once on every size change, even while hidden; a negative
// size is refused with error 380 and changes nothing.
TEST(PictureBox, ResizeFiresAtOnceAndNegativeSizesAreRefused) {
  Form f;
  PictureBox pic(&f);
  pic.hide();
  int resizes = 0;
  pic.onResize = [&] { ++resizes; };
  pic.move(0, 0, 30, 40);
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(pic.surface().width(), 30);
  EXPECT_EQ(pic.surface().height(), 40);
  pic.setHeight(41);  // one pixel taller lays the contents out again
  EXPECT_EQ(resizes, 2);
  pic.move(5, 5);
  pic.resize(30, 41);
  EXPECT_EQ(resizes, 2);

  const std::function<void()> refused[] = {
      [&] { pic.move(0, 0, -1, 10); }, [&] { pic.move(0, 0, 10, -1); },
      [&] { pic.setWidth(-5); },       [&] { pic.resize(10, -2); },
  };
  for (const auto& r : refused) {
    EXPECT_EQ(errorNumber(r), 380);
    EXPECT_EQ(pic.size(), QSize(30, 41));
    EXPECT_EQ(pic.pos(), QPoint(5, 5));
  }
  EXPECT_EQ(resizes, 2);
  EXPECT_FALSE(pic.visible());
}

// An image shows above its container's drawing, but beneath picture boxes.
TEST(ImageBox, ShowsAboveTheFormDrawingAndBeneathPictureBoxes) {
  Form f;
  f.setBorderless(true);
  f.setClientSize(60, 60);
  PictureBox pic(&f);
  pic.move(20, 20, 20, 20);
  pic.surface().box(0, 0, 19, 19, 0xFF0000, true);  // blue
  ImageBox image(&f);
  QImage green(20, 20, QImage::Format_RGB32);
  green.fill(Qt::green);
  image.setPicture(green);
  image.move(10, 10);
  EXPECT_EQ(image.size(), QSize(20, 20));
  f.surface().box(0, 0, 59, 59, 0x0000FF, true);  // red
  int clicks = 0;
  image.onClick = [&] { ++clicks; };
  showActive(f);

  const QImage shot = f.grab().toImage();
  EXPECT_EQ(shot.pixelColor(5, 5), QColor(Qt::red));
  EXPECT_EQ(shot.pixelColor(12, 12), QColor(Qt::green));
  EXPECT_EQ(shot.pixelColor(25, 25), QColor(Qt::blue));
  image.zOrder(0);  // front among images only
  EXPECT_EQ(f.grab().toImage().pixelColor(25, 25), QColor(Qt::blue));
  click(&image, {2, 2});
  EXPECT_EQ(clicks, 1);
}

TEST(Pointer, ReadsBackTheNumberGiven) {
  Form f;
  PictureBox pic(&f);
  Label label(&f);
  TextBox box(&f);
  QImage hand(32, 32, QImage::Format_ARGB32);
  hand.fill(Qt::transparent);
  definePointer(21, hand, 13, 1);

  pic.setPointer(7);
  EXPECT_EQ(pic.pointer(), 7);
  EXPECT_EQ(pic.cursor().shape(), Qt::SizeVerCursor);
  f.setPointer(11);
  EXPECT_EQ(f.pointer(), 11);
  EXPECT_EQ(f.cursor().shape(), Qt::WaitCursor);
  EXPECT_EQ(pic.cursor().shape(), Qt::SizeVerCursor);  // a control keeps its own
  label.setPointer(21);
  EXPECT_EQ(label.pointer(), 21);
  EXPECT_EQ(label.cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(label.cursor().hotSpot(), QPoint(13, 1));
  pic.setPointer(12);
  EXPECT_EQ(pic.cursor().shape(), Qt::ForbiddenCursor);
  pic.setPointer(0);
  EXPECT_EQ(pic.pointer(), 0);
  EXPECT_EQ(pic.cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(box.editorWidget()->cursor().shape(), Qt::IBeamCursor);  // a text box's own default
}

TEST(FileListBox, MatchesWithoutRegardToCaseAndSorts) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char* name : {"b.DDT", "a.ddt", "C.Ddt", "x.txt", "d.ddtx", "e.dd"}) {
    QFile file(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("f.ddt")));

  FileListBox files;
  files.setPattern(QStringLiteral("*.DDT"));
  files.setPath(dir.path());
  QStringList listed;
  for (int i = 0; i < files.listCount(); ++i) listed << files.list(i);
  EXPECT_EQ(listed, (QStringList{"a.ddt", "b.DDT", "C.Ddt"}));

  files.setPattern(QStringLiteral("*.txt;*.DD"));
  EXPECT_EQ(files.listCount(), 2);
  EXPECT_EQ(files.list(0), QStringLiteral("e.dd"));
  EXPECT_EQ(files.list(1), QStringLiteral("x.txt"));

  QFile::remove(dir.filePath(QStringLiteral("x.txt")));
  files.refresh();
  EXPECT_EQ(files.listCount(), 1);
  EXPECT_EQ(errorNumber([&] { files.setPath(dir.filePath(QStringLiteral("none"))); }), 76);
  EXPECT_EQ(files.path(), dir.path());
}

TEST(ListBox, SortedListOrdersTextWithoutRegardToCase) {
  ListBox list(true);
  for (const char* s : {"b", "10", "A", "a", "9", "B1"}) list.addItem(QString::fromLatin1(s));
  QStringList got;
  for (int i = 0; i < list.listCount(); ++i) got << list.list(i);
  EXPECT_EQ(got, (QStringList{"10", "9", "A", "a", "b", "B1"}));
  EXPECT_EQ(list.list(list.listCount()), QString());
  list.setListIndex(3);
  list.removeItem(0);
  EXPECT_EQ(list.listIndex(), 2);
  EXPECT_EQ(errorNumber([&] { list.removeItem(5); }), 5);
}
