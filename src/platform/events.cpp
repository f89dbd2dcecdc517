#include "events.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include "cp1252.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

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

namespace {

// A press seen by a widget, as the guard keeps it.
struct Press {
  QPointer<QWidget> window;
  Qt::MouseButton button = Qt::NoButton;
  QPointF global;
  quint64 stamp = 0;  // the window system's time, 0 for a press made up by a program
  std::chrono::steady_clock::time_point at;
  bool released = false;
};

// Follows every press to a widget; after a modal form closed on one, it
// swallows what of that click still comes to the windows beneath. Every
// state it keeps ends with the next press, so none outlives its click.
class ClickGuard : public QObject {
 public:
  void formClosed(QWidget* form) {
    const auto interval = std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    if (!last_.window || last_.window != form || std::chrono::steady_clock::now() - last_.at > interval) return;
    closing_ = last_;
    beneath_.clear();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != form && w->isVisible()) beneath_.push_back(w);
    armed_ = true;
    owed_ = closing_.released ? Qt::NoButton : closing_.button;
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    const QEvent::Type t = e->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick && t != QEvent::MouseButtonRelease)
      return false;
    if (!o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    const auto* m = static_cast<const QMouseEvent*>(e);
    if (t == QEvent::MouseButtonRelease) {
      if (last_.window == w->window() && last_.button == m->button()) last_.released = true;
      if (!(owed_ & m->button())) return false;
      owed_ &= ~m->button();
      return beneath(w);
    }
    // The double-click that follows a press swallowed here.
    if (t == QEvent::MouseButtonDblClick && swallowed_.window == w->window() && swallowed_.button == m->button() &&
        swallowed_.stamp == m->timestamp())
      return true;
    swallowed_ = Press{};
    // Widgets get the second press of a double-click as the double-click alone.
    if (armed_ && secondPressOfClosingClick(w, m)) {
      armed_ = false;
      swallowed_ = Press{w->window(), m->button(), m->globalPosition(), m->timestamp(), std::chrono::steady_clock::now()};
      owed_ = m->button();
      return true;
    }
    armed_ = false;
    owed_ = Qt::NoButton;
    last_ = Press{w->window(), m->button(), m->globalPosition(), m->timestamp(), std::chrono::steady_clock::now()};
    return false;
  }

 private:
  bool beneath(const QWidget* w) const {
    const QWidget* window = w->window();
    return std::any_of(beneath_.begin(), beneath_.end(), [window](const QPointer<QWidget>& b) { return b == window; });
  }

  bool secondPressOfClosingClick(const QWidget* w, const QMouseEvent* m) const {
    if (m->button() != closing_.button || !beneath(w)) return false;
    const QStyleHints* hints = QGuiApplication::styleHints();
    const QPointF d = m->globalPosition() - closing_.global;
    const qreal distance = hints->mouseDoubleClickDistance();
    if (std::abs(d.x()) > distance || std::abs(d.y()) > distance) return false;
    const long long interval = hints->mouseDoubleClickInterval();
    // The window system's times, when both presses came from it; else when they arrived.
    if (m->timestamp() != 0 && closing_.stamp != 0)
      return m->timestamp() >= closing_.stamp && static_cast<long long>(m->timestamp() - closing_.stamp) <= interval;
    return std::chrono::steady_clock::now() - closing_.at <= std::chrono::milliseconds(interval);
  }

  Press last_;
  Press closing_;
  Press swallowed_;
  std::vector<QPointer<QWidget>> beneath_;
  bool armed_ = false;
  Qt::MouseButtons owed_;  // buttons whose release on a window beneath is swallowed
};

QPointer<ClickGuard>& clickGuard() {
  static QPointer<ClickGuard> guard;
  return guard;
}

// The window whose mouse handler runs now: a modal form that closes inside
// one of its own handlers was closed by that click.
QPointer<QWidget>& handlingWindow() {
  static QPointer<QWidget> window;
  return window;
}

class HandlingClick {
 public:
  explicit HandlingClick(QWidget* w) : before_(handlingWindow()) { handlingWindow() = w ? w->window() : nullptr; }
  ~HandlingClick() { handlingWindow() = before_; }
  HandlingClick(const HandlingClick&) = delete;
  HandlingClick& operator=(const HandlingClick&) = delete;

 private:
  QPointer<QWidget> before_;
};

}  // namespace

void watchClicks() {
  if (clickGuard() || !QCoreApplication::instance()) return;
  clickGuard() = new ClickGuard;
  clickGuard()->setParent(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(clickGuard());
}

void modalFormClosed(QWidget* form) {
  if (clickGuard() && form && handlingWindow() == form) clickGuard()->formClosed(form);
}

void MouseRouter::press(QWidget* w, MouseHandlers& h, const QMouseEvent* e) {
  // A press may start a long step that paints at once and reads no events: the
  // tip of the control must not stay on the screen meanwhile.
  QToolTip::hideText();
  pressed_ |= e->button();
  const QPoint p = e->position().toPoint();
  const HandlingClick handling(w);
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
  const HandlingClick handling(w);
  fire(h.onMouseUp, mouseButtonCode(e->button()), shiftCode(e->modifiers()), p.x(), p.y());
  if (alive && wasPressed && w->rect().contains(p)) fire(h.onClick);
}

}  // namespace detail
}  // namespace platform
