#pragma once
// A top-level window of the game. It is loaded on first use (Load event),
// shown modeless or modal, and unloaded when it closes (Unload event, which
// may refuse); an unloaded form may be loaded again. The form draws on a
// surface of its own, the size of its client area, and its controls lie on
// top of that drawing.

#include <QString>
#include <QWidget>

#include "events.h"
#include "surface.h"

class QEventLoop;

namespace platform {

// Whether the focus in window is in a text box (typingIn: one the user may type into).
bool textBoxHasFocus(const QWidget* window);
bool typingIn(const QWidget* window);

class Form : public QWidget, public MouseHandlers, public KeyHandlers {
  Q_OBJECT

 public:
  // Unload modes passed to onQueryUnload.
  static constexpr int kClosedByUser = 0;
  static constexpr int kUnloadedByCode = 1;

  Form();
  ~Form() override;

  bool isLoaded() const { return loaded_; }
  // Loads the form when it is not loaded: onDesign, then onLoad. Showing loads it too.
  void load();
  // Runs onQueryUnload and onUnload; either may set cancel to keep the form.
  // Otherwise the form hides (ending a modal show), its drawing and that of
  // its picture boxes is cleared, and it counts as not loaded. Returns
  // whether it unloaded.
  bool unload();

  // Shows the form modeless and makes it the active window (Activate).
  void show();
  // Shows the form modal over owner (or the active window) and returns when
  // it is hidden or unloaded. Input to the other windows waits meanwhile;
  // their timers, sockets and posted calls go on. vb::Error(400) when the
  // form is already shown. Once it closes the keys go to the window beneath
  // itself, unless a text box being typed in holds its focus.
  void showModal(QWidget* owner = nullptr);
  bool isShownModal() const { return modalLoop_ != nullptr; }
  void setVisible(bool visible) override;

  QString caption() const { return windowTitle(); }
  void setCaption(const QString& caption) { setWindowTitle(caption); }
  // A borderless form has neither frame nor title bar: its outer size is its client size.
  bool borderless() const { return borderless_; }
  void setBorderless(bool on);
  // With key preview the form's key handlers run before those of the focused control.
  bool keyPreview() const { return keyPreview_; }
  void setKeyPreview(bool on) { keyPreview_ = on; }

  // Outer geometry in pixels of the screen, the frame included. A negative
  // width or height throws vb::Error(380) and changes nothing.
  void move(int left, int top);
  void move(int left, int top, int width, int height);
  void resize(int, int) = delete;  // outer or client? say which: move() or setClientSize()
  int left() const { return x(); }
  int top() const { return y(); }
  int outerWidth() const;
  int outerHeight() const;
  void setClientSize(int width, int height);
  int clientWidth() const { return width(); }
  int clientHeight() const { return height(); }
  void centerOnScreen();

  Surface& surface() { return surface_; }
  const Surface& surface() const { return surface_; }
  // Paints now, controls included, processing no input.
  void refresh() { repaint(); }

  // Pointer number over the form's own area (pointers.h); controls keep theirs.
  void setPointer(int id);
  int pointer() const { return pointer_; }

  // Runs at every load before onLoad: the place to put controls back as a fresh form has them.
  std::function<void()> onDesign;
  std::function<void()> onLoad;
  // When the form becomes the active form of the program.
  std::function<void()> onActivate;
  // At once on every change of the client size.
  std::function<void()> onResize;
  std::function<void(int& cancel, int mode)> onQueryUnload;
  // The window's own exit path, for a close request of the desktop (close
  // box, Alt+F4, the taskbar). When set, such a request does not unload the
  // form: the path runs once the close event has returned, and it alone
  // decides whether and how the form goes.
  std::function<void()> onCloseRequest;
  std::function<void(int& cancel)> onUnload;
  // Esc anywhere in the form, unless a key handler stopped it; the key goes no further.
  std::function<void()> onEscape;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  bool unloadAs(int mode);
  void noteSize();
  void noteActivated();
  QMargins frame() const;
  void applyFlags();
  // Ends the modal show under way, if any.
  void endModal();

  bool loaded_ = false;
  bool closeQueued_ = false;
  bool borderless_ = false;
  bool keyPreview_ = false;
  int pointer_ = 0;
  QSize lastSize_;
  QEventLoop* modalLoop_ = nullptr;
  Surface surface_;
  detail::MouseRouter mouse_;
};

}  // namespace platform
