/*
 * Implements the game's top-level window, a QWidget with its own drawing surface, a load/unload
 * lifecycle driven by handler members, a fixed client size and modal showing in a nested event
 * loop. Mouse events reach the handlers through a MouseRouter. Key events pass through keyPressed
 * and keyReleased, where a form with key preview sees KeyDown, KeyPress and KeyUp before its
 * control does. A file-wide pointer records which form last ran Activate, so the handler fires
 * once per switch between forms. Every path that ends the modal loop also reports the close to the
 * click guard.
 */
#include "form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include "controls.h"
#include "events.h"
#include "handler_wait.h"
#include "pointers.h"
#include "vb.h"

namespace platform {
namespace {

// The form whose Activate ran last; a form activates again only after another did.
QPointer<Form>& activeForm() {
  static QPointer<Form> form;
  return form;
}

}  // namespace

// True only when focus sits on an editable single- or multi-line text box; a focused window or a
// read-only box counts as not typing.
bool typingIn(const QWidget* window) {
  const QWidget* f = window ? window->focusWidget() : nullptr;
  if (!f || f == window) return false;
  if (auto* l = qobject_cast<const QLineEdit*>(f)) return !l->isReadOnly();
  if (auto* t = qobject_cast<const QPlainTextEdit*>(f)) return !t->isReadOnly();
  return false;
}

// Unlike typingIn, a read-only text box counts here too.
bool textBoxHasFocus(const QWidget* window) {
  const QWidget* f = window ? window->focusWidget() : nullptr;
  return f && f != window && (qobject_cast<const QLineEdit*>(f) || qobject_cast<const QPlainTextEdit*>(f));
}

Form::Form() : QWidget(nullptr, Qt::Window) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  applyFlags();
  setPointer(0);
  // Each change to the drawing schedules a repaint, and paintEvent then copies the whole surface
  // image.
  surface_.setOnChanged([this] { update(); });
  // The starting 320x240 client area also sizes the surface and fires onResize through noteSize.
  setClientSize(320, 240);
}

// If the form is destroyed while showModal waits, this exits the loop, and showModal's QPointer
// then sees the form gone.
Form::~Form() { endModal(); }

// Does nothing unless showModal is inside its loop. The click guard acts on the report only while
// the form's own mouse handler is running.
void Form::endModal() {
  if (!modalLoop_) return;
  modalLoop_->exit();
  detail::modalFormClosed(this);
}

void Form::applyFlags() {
  // Fixed frames: the game lays its windows out in pixels and never lets the user resize them.
  Qt::WindowFlags f = Qt::Window;
  if (borderless_)
    f |= Qt::FramelessWindowHint;
  else
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  setWindowFlags(f);
}

void Form::setBorderless(bool on) {
  if (on == borderless_) return;
  const bool shown = isVisible();
  borderless_ = on;
  applyFlags();
  // setWindowFlags hides a shown window, so it is shown again here.
  if (shown) QWidget::setVisible(true);
}

void Form::load() {
  if (loaded_) return;
  loaded_ = true;
  fire(onDesign);
  // If onDesign unloaded the form, loaded_ is false again and onLoad is skipped.
  if (loaded_) fire(onLoad);
}

bool Form::unload() { return unloadAs(kUnloadedByCode); }

bool Form::unloadAs(int mode) {
  if (!loaded_) return true;
  int cancel = 0;
  // QueryUnload gets the reason and cancels by leaving a nonzero value. Unload sees that same
  // value and can still cancel. Either cancel leaves the form loaded and shown.
  fire(onQueryUnload, cancel, mode);
  if (cancel != 0) return false;
  fire(onUnload, cancel);
  if (cancel != 0) return false;
  loaded_ = false;
  QWidget::setVisible(false);
  endModal();
  // Clearing the active form lets the next showing fire Activate again.
  if (activeForm() == this) activeForm() = nullptr;
  // A form loaded again starts without the drawing of its last showing.
  surface_.clear();
  for (PictureBox* p : findChildren<PictureBox*>()) p->surface().clear();
  for (Control* c : findChildren<Control*>()) c->focused_ = false;
  return true;
}

// Showing an unloaded form loads it first. Hiding exits any modal loop, which makes showModal
// return.
void Form::setVisible(bool visible) {
  if (visible && !loaded_) {
    load();
    if (!loaded_) return;  // its Load unloaded it
  }
  QWidget::setVisible(visible);
  if (!visible) {
    endModal();
    if (activeForm() == this) activeForm() = nullptr;
  }
}

void Form::show() {
  setVisible(true);
  if (!isVisible()) return;
  raise();
  activateWindow();
  // Activate runs as the form shows, not when the window system gets round to it.
  noteActivated();
}

void Form::showModal(QWidget* owner) {
  // Shows the form and blocks in a nested loop until endModal exits it through hiding, unloading
  // or destruction. A form already visible throws instead.
  if (isVisible()) throw vb::Error(400, "form already displayed; can't show modally");
  load();
  if (!loaded_) return;
  // Without an owner, the form is placed over whichever window is active now.
  QWidget* over = owner ? owner->window() : QApplication::activeWindow();
  setWindowModality(Qt::ApplicationModal);
  if (over && over != this) {
    // winId creates the native windows; windowHandle stays null until then, and the transient
    // parent could not be set.
    winId();
    over->winId();
    if (windowHandle() && over->windowHandle()) windowHandle()->setTransientParent(over->windowHandle());
  }
  detail::watchClicks();
  QEventLoop loop;
  modalLoop_ = &loop;
  QPointer<Form> alive(this);
  // Activate handlers run by show may hide or delete the form, hence the checks before entering
  // the loop.
  show();
  QPointer<QWidget> back(over != this ? over : nullptr);
  if (alive && isVisible()) {
    const HandlerWait nested;
    loop.exec(QEventLoop::DialogExec);
  }
  // A form destroyed during the loop cannot be touched, so its members are left alone.
  if (!alive) return;
  modalLoop_ = nullptr;
  if (!isVisible()) setWindowModality(Qt::NonModal);
  // The keys go back to the window beneath itself, not to whichever of its
  // buttons was last clicked; only a box being typed in keeps them.
  if (back && back->isVisible() && !isVisible() && !typingIn(back)) back->setFocus(Qt::OtherFocusReason);
}

void Form::noteActivated() {
  if (activeForm() == this) return;
  activeForm() = this;
  fire(onActivate);
}

void Form::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // Window-system activation fires Activate as well, but only for a loaded, shown form.
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && loaded_ && isVisible()) noteActivated();
}

void Form::closeEvent(QCloseEvent* e) {
  // With onCloseRequest set, the desktop's close never closes the form directly. The request is
  // ignored, and the handler runs later from the event loop, with at most one call pending.
  if (onCloseRequest && loaded_) {
    e->ignore();
    // One exit at a time however often the desktop asks; the form owns the call.
    if (closeQueued_) return;
    closeQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          closeQueued_ = false;
          // The form may have unloaded while the call waited.
          if (loaded_) fire(onCloseRequest);
        },
        Qt::QueuedConnection);
    return;
  }
  // The close box: the form decides through its unload handlers.
  if (unloadAs(kClosedByUser))
    e->accept();
  else
    e->ignore();
}

QMargins Form::frame() const {
  // These are the window-system margins around the client area, and there are none when
  // borderless.
  if (borderless_) return QMargins();
  const QWindow* w = windowHandle();
  if (!w) {
    const_cast<Form*>(this)->winId();
    w = windowHandle();
  }
  return w ? w->frameMargins() : QMargins();
}

int Form::outerWidth() const {
  const QMargins m = frame();
  return width() + m.left() + m.right();
}

int Form::outerHeight() const {
  const QMargins m = frame();
  return height() + m.top() + m.bottom();
}

void Form::move(int left, int top) { QWidget::move(left, top); }

void Form::move(int left, int top, int width, int height) {
  if (width < 0 || height < 0) throw vb::Error(vb::kInvalidPropertyValue, "invalid property value");
  const QMargins m = frame();
  QWidget::move(left, top);
  // Width and height here are outer sizes, so the frame is subtracted and the result clamped at 0.
  // Example: outer 400x300 with margins 8, 31, 8, 8 gives a 384x261 client.
  setClientSize(std::max(0, width - m.left() - m.right()), std::max(0, height - m.top() - m.bottom()));
}

void Form::setClientSize(int width, int height) {
  if (width < 0 || height < 0) throw vb::Error(vb::kInvalidPropertyValue, "invalid property value");
  // setFixedSize stops the user from resizing the window.
  setFixedSize(width, height);
  noteSize();
}

void Form::centerOnScreen() {
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!s) return;
  const QRect g = s->geometry();
  // Half-even rounding of the offset: a 1920-wide screen and a 645-wide window give 637.5, which
  // becomes 638.
  const int l = static_cast<int>(vb::roundHalfEven((g.width() - outerWidth()) / 2.0));
  const int t = static_cast<int>(vb::roundHalfEven((g.height() - outerHeight()) / 2.0));
  QWidget::move(g.x() + l, g.y() + t);
}

void Form::noteSize() {
  // Reached from both setClientSize and resizeEvent. This check keeps onResize to one firing per
  // real size change.
  if (size() == lastSize_) return;
  lastSize_ = size();
  surface_.resize(width(), height());
  fire(onResize);
}

void Form::resizeEvent(QResizeEvent*) { noteSize(); }

void Form::setPointer(int id) {
  pointer_ = id;
  applyPointer(this, id, Qt::ArrowCursor);
}

void Form::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, surface_.image());
}

// The form serves as its own MouseHandlers.
void Form::mousePressEvent(QMouseEvent* e) { mouse_.press(this, *this, e); }
void Form::mouseMoveEvent(QMouseEvent* e) { mouse_.move(this, *this, e); }
void Form::mouseReleaseEvent(QMouseEvent* e) { mouse_.release(this, *this, e); }

void Form::keyPressEvent(QKeyEvent* e) {
  e->accept();
  detail::keyPressed(this, *this, e);
}

void Form::keyReleaseEvent(QKeyEvent* e) {
  e->accept();
  detail::keyReleased(this, *this, e);
}

namespace {
constexpr int kTeclaF1 = 112;
constexpr int kTeclaEsc = 27;
constexpr const char* kPropiedadAyuda = "vrHelpContextID";
}  // namespace

VR_FREE_HOOK(onHelpKey, void(QWidget* window, int topic));

// Stored as a dynamic property, so any widget can carry a topic. A value of 0 or less reads as no
// topic.
void setHelpContextID(QWidget* w, int topic) { w->setProperty(kPropiedadAyuda, topic); }

int helpContextID(const QWidget* w) {
  // Walks up through parents and stops after the widget's window, so a topic is never taken from
  // an owning window. Example: a button with no topic inside a frame with topic 5 gives 5.
  for (; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
    const int topic = w->property(kPropiedadAyuda).toInt();
    if (topic > 0) return topic;
  }
  return 0;
}

namespace detail {
namespace {

Form* previewingForm(QWidget* target) {
  auto* f = qobject_cast<Form*>(target->window());
  // A key sent to the form itself runs the form's handlers once, as its own, not as a preview.
  return f && f != target && f->keyPreview() ? f : nullptr;
}

}  // namespace

KeyOutcome keyPressed(QWidget* target, KeyHandlers& own, const QKeyEvent* e) {
  // Any handler may destroy the target, so alive is checked after each one, and a destroyed target
  // swallows the key.
  QPointer<QWidget> alive(target);
  QPointer<Form> form(previewingForm(target));
  const int shift = shiftCode(e->modifiers());
  const int code0 = keyCodeOf(e);
  int code = code0;
  // A handler that zeroes a real key code stops it: the next handler and the control's own action.
  const auto stopped = [&] { return code0 != 0 && code == 0; };
  if (form) fire(form->onKeyDown, code, shift);
  if (!alive) return {KeyAction::Swallow, 0};
  if (!stopped()) fire(own.onKeyDown, code, shift);
  if (!alive) return {KeyAction::Swallow, 0};
  // F1 opens help only when a topic is found and onHelpKey is set; otherwise it goes on like any
  // other key.
  if (!stopped() && code == kTeclaF1) {
    if (const int topic = helpContextID(target); topic > 0 && onHelpKey) {
      onHelpKey(target->window(), topic);
      return {KeyAction::Swallow, 0};
    }
  }
  if (!stopped() && code == kTeclaEsc) {
    // Esc goes to the window's onEscape when there is one, before any KeyPress handler sees the
    // character.
    if (auto* w = qobject_cast<Form*>(target->window()); w && w->onEscape) {
      fire(w->onEscape);
      return {KeyAction::Swallow, 0};
    }
  }
  const int ascii0 = keyAsciiOf(e);
  // A key with no character ends here. It is swallowed if KeyDown stopped it and passed to the
  // control otherwise.
  if (ascii0 == 0) return {stopped() ? KeyAction::Swallow : KeyAction::Pass, 0};
  // The character comes even when KeyDown zeroed the code, as a typed key brings both.
  int ascii = ascii0;
  if (form) fire(form->onKeyPress, ascii);
  if (!alive) return {KeyAction::Swallow, 0};
  // The control's own KeyPress is skipped when the form's handler cancelled the character by
  // setting 0.
  if (ascii != 0) fire(own.onKeyPress, ascii);
  if (!alive || ascii == 0) return {KeyAction::Swallow, 0};
  if (ascii == ascii0) return {KeyAction::Pass, 0};
  // A changed character keeps only its low byte; example: 0x141 becomes 0x41.
  return {KeyAction::Replace, ascii & 0xFF};
}

void keyReleased(QWidget* target, KeyHandlers& own, const QKeyEvent* e) {
  if (e->isAutoRepeat()) return;  // a held key repeats KeyDown and KeyPress only
  QPointer<QWidget> alive(target);
  QPointer<Form> form(previewingForm(target));
  const int shift = shiftCode(e->modifiers());
  const int code0 = keyCodeOf(e);
  int code = code0;
  if (form) fire(form->onKeyUp, code, shift);
  // Only the form's handler can stop a release, and releases have no F1, Esc or character step.
  if (!alive || (code0 != 0 && code == 0)) return;
  fire(own.onKeyUp, code, shift);
}

}  // namespace detail
}  // namespace platform
