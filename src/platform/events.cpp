#include "events.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include "cp1252.h"

#include <algorithm>

namespace platform {

void doEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void waitForEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents); }

void waitForEvents(int maxMs) {
  // The timer only wakes the wait; its event is all it needs to deliver.
  QTimer wake;
  wake.setSingleShot(true);
  wake.start(std::max(0, maxMs));
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void wakeWaitWithin(int ms) {
  // One timer for the whole program: its firing is the event that wakes the wait.
  static QPointer<QTimer> timer;
  if (!timer) {
    timer = new QTimer(QCoreApplication::instance());
    timer->setSingleShot(true);
    // A coarse timer may fire a little early, before what it wakes the wait for has changed.
    timer->setTimerType(Qt::PreciseTimer);
  }
  ms = std::max(0, ms);
  if (!timer->isActive() || timer->remainingTime() > ms) timer->start(ms);
}

void refresh(QWidget* w) {
  if (w) w->repaint();
}

int screenWidth() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->size().width() : 0;
}

int screenHeight() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->size().height() : 0;
}

int mouseButtonCode(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

int mouseButtonsCode(Qt::MouseButtons b) {
  return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

int shiftCode(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

int keyCodeOf(const QKeyEvent* e) {
  const int k = e->key();
  const bool keypad = e->modifiers() & Qt::KeypadModifier;
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;  // same numbers as the virtual keys
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return keypad ? 96 + (k - Qt::Key_0) : k;
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: return 42;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Help: return 47;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    default: break;
  }
  if (keypad) {
    switch (k) {
      case Qt::Key_Asterisk: return 106;
      case Qt::Key_Plus: return 107;
      case Qt::Key_Minus: return 109;
      case Qt::Key_Period:
      case Qt::Key_Comma: return 110;
      case Qt::Key_Slash: return 111;
      default: break;
    }
  }
  return 0;
}

int keyAsciiOf(const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    // Tab moves the focus and Delete edits; neither types a character.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return 0;
    default: break;
  }
  const QString t = e->text();
  if (t.size() != 1) return 0;
  const char16_t u = t.at(0).unicode();
  if (u == 0x7F) return 0;
  if (u < 0x80) return u;
  return static_cast<unsigned char>(toCp1252(t).at(0));
}

namespace detail {

void MouseRouter::press(QWidget* w, MouseHandlers& h, const QMouseEvent* e) {
  // A press may start a long step that paints at once and reads no events: the
  // tip of the control must not stay on the screen meanwhile.
  QToolTip::hideText();
  pressed_ |= e->button();
  const QPoint p = e->position().toPoint();
  fire(h.onMouseDown, mouseButtonCode(e->button()), shiftCode(e->modifiers()), p.x(), p.y());
}

void MouseRouter::move(QWidget*, MouseHandlers& h, const QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  fire(h.onMouseMove, mouseButtonsCode(e->buttons()), shiftCode(e->modifiers()), p.x(), p.y());
}

void MouseRouter::release(QWidget* w, MouseHandlers& h, const QMouseEvent* e) {
  const bool wasPressed = pressed_ & e->button();
  pressed_ &= ~e->button();
  const QPoint p = e->position().toPoint();
  QPointer<QWidget> alive(w);
  fire(h.onMouseUp, mouseButtonCode(e->button()), shiftCode(e->modifiers()), p.x(), p.y());
  if (alive && wasPressed && w->rect().contains(p)) fire(h.onClick);
}

}  // namespace detail
}  // namespace platform
