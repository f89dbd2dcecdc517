#pragma once
// The controls the game's windows are built from: picture boxes (a drawing
// surface of their own), images, labels, text boxes and check boxes. Each is
// a child widget placed in pixels on its container, with handlers the game
// fills in. Hidden lists (no widget) are in lists.h.

#include <QImage>
#include <QString>
#include <QWidget>

#include "events.h"
#include "surface.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace platform {

enum class Align { Left = 0, Right = 1, Center = 2 };
enum class ScrollBars { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

QColor toQColor(Color c);

class Form;

// What every control shares: place and size, visibility, z-order, its own
// pointer, mouse and key handlers, focus and resize events.
class Control : public QWidget, public MouseHandlers, public KeyHandlers {
  Q_OBJECT

 public:
  // Pixels of the container. A negative width or height throws
  // vb::Error(380) and changes nothing.
  void move(int left, int top);
  void move(int left, int top, int width, int height);
  void resize(int width, int height);
  void setLeft(int left);
  void setTop(int top);
  void setWidth(int width);
  void setHeight(int height);
  int left() const { return x(); }
  int top() const { return y(); }

  // The control's own settings, whatever its container shows.
  bool visible() const { return !isHidden(); }
  bool enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }

  // 0 brings the control to the front, 1 sends it to the back. Labels and
  // images stay beneath the picture boxes, text boxes and check boxes of the
  // same container whatever their order.
  void zOrder(int position = 0);

  // Pointer number (pointers.h); pointer() reads back the number given.
  void setPointer(int id);
  int pointer() const { return pointer_; }

  // Paints now, processing no input.
  void refresh() { repaint(); }

  // Without a tab stop the control takes the focus only from a click or the
  // program: neither Tab nor the window's activation gives it.
  bool tabStop() const;
  void setTabStop(bool on);

  std::function<void()> onResize;  // at once on every change of size, shown or hidden
  std::function<void()> onGotFocus;
  std::function<void()> onLostFocus;

 protected:
  // windowed: false for labels and images, which lie beneath the others.
  Control(QWidget* parent, bool windowed);

  // Called on a change of size before onResize.
  virtual void sizeChanged() {}
  virtual Qt::CursorShape defaultPointer() const { return Qt::ArrowCursor; }
  // Routes the keys and focus of a child editor widget (which fills the control) to the handlers.
  void setEditor(QWidget* editor);
  QWidget* editor() const { return editor_; }

  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  friend class Form;
  void setBounds(int left, int top, int width, int height);
  void noteSize();
  void gotFocus();
  void lostFocus(Qt::FocusReason reason);
  static void restack(QWidget* container);

  bool windowed_;
  int pointer_ = 0;
  QSize lastSize_;
  bool focused_ = false;
  bool forwarding_ = false;
  QWidget* editor_ = nullptr;
  detail::MouseRouter mouse_;
};

// A picture box: a control that shows its own persistent surface, always the
// size of the control. Drawing shows at the next processing of events, or at
// once with refresh(). Picture boxes may hold other controls.
class PictureBox : public Control {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent);

  Surface& surface() { return surface_; }
  const Surface& surface() const { return surface_; }

 protected:
  void sizeChanged() override;
  void paintEvent(QPaintEvent* e) override;

 private:
  Surface surface_;
};

// An image control: a picture shown above its container's drawing. Without
// stretch the control takes the picture's size; with it the picture fills the control.
class ImageBox : public Control {
  Q_OBJECT

 public:
  explicit ImageBox(QWidget* parent);

  void setPicture(const QImage& picture);
  const QImage& picture() const { return picture_; }
  void setStretch(bool on);
  bool stretch() const { return stretch_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QImage picture_;
  bool stretch_ = false;
};

// A label: a caption wrapped at word breaks within its width, top-aligned.
// "&" marks the next letter as its access key ("&&" shows one "&").
class Label : public Control {
  Q_OBJECT

 public:
  explicit Label(QWidget* parent, const QString& caption = QString());

  QString caption() const { return caption_; }
  void setCaption(const QString& caption);
  Color foreColor() const { return fore_; }
  void setForeColor(Color c);
  Color backColor() const { return back_; }
  void setBackColor(Color c);
  // A transparent label shows its container's drawing behind the text.
  bool transparent() const { return transparent_; }
  void setTransparent(bool on);
  Align alignment() const { return align_; }
  void setAlignment(Align a);
  const FontSpec& fontSpec() const { return font_; }
  void setFont(const FontSpec& f);
  // The size the caption takes laid out in that width, wider than it when a
  // word is; captionFits: nothing of it is cut at the label's own size.
  QSize captionExtent(int width) const;
  bool captionFits() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QString caption_;
  Color fore_ = 0x000000;
  Color back_ = 0xC0C0C0;
  bool transparent_ = false;
  Align align_ = Align::Left;
  FontSpec font_;
};

// A text box, single- or multi-line. text() returns exactly what setText()
// stored, line breaks as CR LF (two characters); the user's line breaks in
// a multi-line box come back as CR LF too. Offsets (selStart, selLength)
// count characters of that text.
class TextBox : public Control {
  Q_OBJECT

 public:
  explicit TextBox(QWidget* parent, bool multiLine = false);

  bool multiLine() const { return multiLine_; }
  QString text() const { return text_; }
  // Fires onChange when the text changes; the caret goes to the start.
  void setText(const QString& text);

  bool readOnly() const;
  void setReadOnly(bool on);
  // Most characters the user may type (0: no limit). Text set by the program is not cut.
  int maxLength() const { return maxLength_; }
  void setMaxLength(int n);
  Align alignment() const { return align_; }
  void setAlignment(Align a);
  // Multi-line boxes: with no horizontal bar the text wraps at the box's width.
  void setScrollBars(ScrollBars bars);
  void setBorder(bool on);
  Color foreColor() const { return fore_; }
  void setForeColor(Color c);
  Color backColor() const { return back_; }
  void setBackColor(Color c);
  const FontSpec& fontSpec() const { return font_; }
  void setFont(const FontSpec& f);

  // Caret offset in text(). Setting it clears the selection and scrolls the
  // place into view; beyond the end it stops at the end. Negative: vb::Error(380).
  int selStart() const;
  void setSelStart(int offset);
  int selLength() const;
  void setSelLength(int length);

  std::function<void()> onChange;

  // The widget that takes the keys and focus.
  QWidget* editorWidget() const { return editor(); }

 protected:
  void sizeChanged() override;
  Qt::CursorShape defaultPointer() const override { return Qt::IBeamCursor; }

 private:
  void userEdited();
  QString shownText() const;
  void showText(const QString& shown, int caret);
  int caretPosition() const;
  int anchorPosition() const;
  void setCaret(int anchor, int position);

  bool multiLine_;
  QLineEdit* line_ = nullptr;
  QPlainTextEdit* plain_ = nullptr;
  QString text_;   // as stored, CR LF line breaks
  QString shown_;  // as the editor holds it
  bool updating_ = false;
  int maxLength_ = 0;
  Align align_ = Align::Left;
  Color fore_ = 0x000000;
  Color back_ = 0xFFFFFF;
  FontSpec font_;
};

// A check box with value 0 (clear), 1 (ticked) or 2 (grey). onClick fires
// whenever the value changes, by the user's click or by the program.
class CheckBox : public Control {
  Q_OBJECT

 public:
  explicit CheckBox(QWidget* parent, const QString& caption = QString());

  int value() const { return value_; }
  // 0, 1 or 2, else vb::Error(380). Setting the value it already has does nothing.
  void setValue(int v);
  QString caption() const;
  void setCaption(const QString& caption);
  Color foreColor() const { return fore_; }
  void setForeColor(Color c);
  Color backColor() const { return back_; }
  void setBackColor(Color c);
  const FontSpec& fontSpec() const { return font_; }
  void setFont(const FontSpec& f);

  QWidget* buttonWidget() const { return editor(); }

 protected:
  void sizeChanged() override;

 private:
  class Button;
  void userClicked();

  Button* button_ = nullptr;
  int value_ = 0;
  Color fore_ = 0x000000;
  Color back_ = 0xC0C0C0;
  FontSpec font_;
};

}  // namespace platform
