/*
 * Builds the controls on Qt widgets. Control sends every change of geometry through setBounds and
 * noteSize, so onResize fires at once even while hidden. It keeps windowed controls stacked above
 * windowless ones and, once setEditor names a child editor, filters that editor's keys and focus
 * to the shared handlers. TextBox holds the stored text (CR LF breaks) in text_ beside the
 * editor's form in shown_, and maps offsets between the two. CheckBox intercepts clicks to step
 * its own value.
 */
#include "controls.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

#include "cp1252.h"
#include "fonts.h"
#include "pointers.h"
#include "vb.h"

namespace platform {
namespace {

// The face a Windows control gets when none is chosen.
FontSpec controlFont() { return FontSpec{QStringLiteral("MS Sans Serif"), 8.25, false, false}; }

// Any value other than Right or Center, Left included, aligns left.
Qt::Alignment qtAlignment(Align a) {
  switch (a) {
    case Align::Right: return Qt::AlignRight;
    case Align::Center: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

void setColours(QWidget* w, Color fore, Color back, QPalette::ColorRole foreRole, QPalette::ColorRole backRole) {
  QPalette p = w->palette();
  p.setColor(foreRole, toQColor(fore));
  p.setColor(backRole, toQColor(back));
  w->setPalette(p);
}

// True only when both characters lie in range, so a CR as the last character counts as an ordinary
// one.
bool isCrLf(const QString& s, qsizetype i) { return i + 1 < s.size() && s[i] == u'\r' && s[i + 1] == u'\n'; }

// A multi-line editor holds one character per line break where the stored text has CR LF.
QString shownForm(const QString& text) {
  QString s = text;
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return s;
}

QString storedForm(const QString& shown) {
  // Every editor newline becomes CR LF, so a stored bare LF would come back as CR LF after passing
  // through the editor.
  QString s = shown;
  s.replace(u'\n', QStringLiteral("\r\n"));
  return s;
}

// Offsets between the stored text and the editor's, for a multi-line box.
int shownOffset(const QString& text, int offset) {
  // Counts one shown character per CR LF pair and one per other character. Example: "a\r\nb" at
  // offset 3 gives 2. At offset 2, between the CR and the LF, the walk breaks and gives 1.
  int shown = 0;
  qsizetype i = 0;
  while (i < offset && i < text.size()) {
    if (isCrLf(text, i)) {
      if (i + 2 > offset) break;  // inside a line break: before it
      i += 2;
    } else {
      ++i;
    }
    ++shown;
  }
  return shown;
}

int storedOffset(const QString& text, int shown) {
  qsizetype i = 0;
  // Walks forward as shownOffset does, in reverse: "a\r\nb" with shown 2 gives 3. It stops at the
  // text's end, so any larger count gives the text's size.
  for (int d = 0; d < shown && i < text.size(); ++d) i += isCrLf(text, i) ? 2 : 1;
  return static_cast<int>(i);
}

}  // namespace

// Color holds red in the low byte, green in the next and blue in the third, so 0x0000FF is pure
// red.
QColor toQColor(Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// ---------------------------------------------------------------- Control

Control::Control(QWidget* parent, bool windowed) : QWidget(parent), windowed_(windowed) {
  // Mouse tracking delivers moves with no button held to the mouse handlers.
  setMouseTracking(true);
  setPointer(0);
  setVisible(true);
  // A windowless control re-raises its windowed siblings so it starts beneath them.
  if (!windowed_ && parent) restack(parent);
}

void Control::move(int left, int top) { setBounds(left, top, width(), height()); }
void Control::move(int left, int top, int width, int height) { setBounds(left, top, width, height); }
void Control::resize(int width, int height) { setBounds(x(), y(), width, height); }
void Control::setLeft(int left) { setBounds(left, y(), width(), height()); }
void Control::setTop(int top) { setBounds(x(), top, width(), height()); }
void Control::setWidth(int width) { setBounds(x(), y(), width, height()); }
void Control::setHeight(int height) { setBounds(x(), y(), width(), height); }

void Control::setBounds(int left, int top, int width, int height) {
  // The size is checked before setGeometry, so a bad size leaves the control untouched.
  if (width < 0 || height < 0) throw vb::Error(vb::kInvalidPropertyValue, "invalid property value");
  setGeometry(left, top, width, height);
  // resizeEvent also calls noteSize; the lastSize_ check makes the second call do nothing, so
  // onResize fires once per change.
  noteSize();
}

void Control::noteSize() {
  // Qt holds back the resize event of a hidden widget until it shows; the game needs it now.
  if (size() == lastSize_) return;
  lastSize_ = size();
  sizeChanged();
  fire(onResize);
}

void Control::resizeEvent(QResizeEvent*) { noteSize(); }

void Control::zOrder(int position) {
  if (position == 0)
    raise();
  else
    lower();
  // Any position other than 0 lowers the control. The restack then re-raises the windowed
  // siblings, so a raised label or image still stays beneath them.
  if (parentWidget()) restack(parentWidget());
}

void Control::restack(QWidget* container) {
  // Windowed controls keep their order among themselves, all above the windowless ones.
  std::vector<QWidget*> windowed;
  for (QObject* o : container->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    // Top-level windows are skipped. A child QWidget that is not a Control counts as windowed.
    if (!w || w->isWindow()) continue;
    auto* c = qobject_cast<Control*>(w);
    if (c && !c->windowed_) continue;
    windowed.push_back(w);
  }
  for (QWidget* w : windowed) w->raise();
}

void Control::setPointer(int id) {
  pointer_ = id;
  applyPointer(this, id, Qt::ArrowCursor);
  // The editor, and a scroll area's viewport, are the widgets under the mouse, so they take the
  // pointer too, with the subclass's defaultPointer() where the control itself uses the arrow.
  if (editor_) applyPointer(editor_, id, defaultPointer());
  if (auto* area = qobject_cast<QAbstractScrollArea*>(editor_)) applyPointer(area->viewport(), id, defaultPointer());
}

bool Control::tabStop() const {
  const QWidget* w = editor_ ? editor_ : this;
  // With an editor the focus policy is read from it, because setFocusProxy sends the control's
  // focus there.
  return (w->focusPolicy() & Qt::TabFocus) != 0;
}

void Control::setTabStop(bool on) {
  QWidget* w = editor_ ? editor_ : this;
  // Turning the stop off strips only TabFocus and leaves click focus. Turning it on sets
  // StrongFocus, which takes both Tab and click.
  w->setFocusPolicy(on ? Qt::StrongFocus : Qt::FocusPolicy(w->focusPolicy() & ~Qt::TabFocus));
}

void Control::setEditor(QWidget* editor) {
  editor_ = editor;
  editor_->installEventFilter(this);
  editor_->setGeometry(rect());
  // A child added to a widget that is already shown stays hidden unless shown itself.
  editor_->setVisible(true);
  setFocusProxy(editor_);
  // Reapplies the stored pointer number so the new editor shows it as well.
  setPointer(pointer_);
}

void Control::mousePressEvent(QMouseEvent* e) { mouse_.press(this, *this, e); }
void Control::mouseMoveEvent(QMouseEvent* e) { mouse_.move(this, *this, e); }
void Control::mouseReleaseEvent(QMouseEvent* e) { mouse_.release(this, *this, e); }

void Control::keyPressEvent(QKeyEvent* e) {
  // Keys reach a control with an editor only when the editor passed them on: already handled.
  e->accept();
  if (editor_) return;
  detail::keyPressed(this, *this, e);
}

void Control::keyReleaseEvent(QKeyEvent* e) {
  e->accept();
  // As with presses, an editor's releases were already handled in eventFilter.
  if (editor_) return;
  detail::keyReleased(this, *this, e);
}

void Control::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  // With an editor, focus changes arrive through eventFilter, so counting them here as well would
  // report them twice.
  if (!editor_) gotFocus();
}

void Control::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  if (!editor_) lostFocus(e->reason());
}

void Control::gotFocus() {
  // The focus coming back with its window is no new focus.
  if (focused_) return;
  focused_ = true;
  fire(onGotFocus);
}

void Control::lostFocus(Qt::FocusReason reason) {
  // focused_ stays true through these losses, which is why gotFocus then fires nothing on the
  // return.
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  if (!focused_) return;
  focused_ = false;
  fire(onLostFocus);
}

bool Control::eventFilter(QObject* watched, QEvent* e) {
  // forwarding_ lets the replacement key sent below reach the editor unfiltered.
  if (watched != editor_ || forwarding_) return QWidget::eventFilter(watched, e);
  switch (e->type()) {
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      // Tab and Backtab pass untouched so focus can move between controls.
      if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return false;
      // The handler may destroy the control; the guard then swallows the key without touching any
      // member.
      QPointer<Control> alive(this);
      const detail::KeyOutcome out = detail::keyPressed(this, *this, k);
      if (!alive) return true;
      // Pass lets the editor take the original key. Replace types a synthesized key instead, and
      // any other outcome swallows the key.
      if (out.action == detail::KeyAction::Pass) return false;
      if (out.action == detail::KeyAction::Replace) {
        // The handler changed the character: type that one instead.
        const QString text = fromCp1252(QByteArray(1, static_cast<char>(out.ascii)));
        // 13, 8 and 27 get the matching key codes so the editor acts on them; any other character
        // is only typed as text.
        const int key = out.ascii == 13 ? Qt::Key_Return : out.ascii == 8 ? Qt::Key_Backspace
                      : out.ascii == 27 ? Qt::Key_Escape : Qt::Key_unknown;
        QKeyEvent typed(QEvent::KeyPress, key, Qt::NoModifier, text);
        forwarding_ = true;
        QCoreApplication::sendEvent(editor_, &typed);
        // If the control died during sendEvent, its member is left alone.
        if (alive) forwarding_ = false;
      }
      return true;
    }
    case QEvent::KeyRelease: {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return false;
      detail::keyReleased(this, *this, k);
      // Releases reach the handlers and then the editor as well.
      return false;
    }
    case QEvent::FocusIn:
      gotFocus();
      return false;
    case QEvent::FocusOut:
      lostFocus(static_cast<QFocusEvent*>(e)->reason());
      return false;
    default:
      return QWidget::eventFilter(watched, e);
  }
}

// ---------------------------------------------------------------- PictureBox

PictureBox::PictureBox(QWidget* parent) : Control(parent, true) {
  // The paint covers the whole widget with the surface image, which sizeChanged keeps at the
  // control's size, so no erase is needed.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::ClickFocus);
  surface_.setOnChanged([this] { update(); });
}

// Runs before onResize, so handlers already draw on the resized surface.
void PictureBox::sizeChanged() { surface_.resize(width(), height()); }

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, surface_.image());
}

// ---------------------------------------------------------------- ImageBox

ImageBox::ImageBox(QWidget* parent) : Control(parent, false) {}

void ImageBox::setPicture(const QImage& picture) {
  picture_ = picture;
  // The resize goes through setBounds, so onResize fires; a null picture leaves the size as it is.
  if (!stretch_ && !picture_.isNull()) resize(picture_.width(), picture_.height());
  update();
}

void ImageBox::setStretch(bool on) {
  stretch_ = on;
  if (!stretch_ && !picture_.isNull()) resize(picture_.width(), picture_.height());
  update();
}

void ImageBox::paintEvent(QPaintEvent*) {
  // With no picture nothing is painted, so the container's drawing shows through.
  if (picture_.isNull()) return;
  QPainter p(this);
  if (stretch_)
    p.drawImage(rect(), picture_);
  else
    p.drawImage(0, 0, picture_);
}

// ---------------------------------------------------------------- Label

Label::Label(QWidget* parent, const QString& caption) : Control(parent, false), caption_(caption) {
  font_ = controlFont();
  // Qualified because Label::setFont takes a FontSpec; font() feeds both measuring and painting.
  QWidget::setFont(qtFont(font_));
}

void Label::setCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void Label::setForeColor(Color c) {
  fore_ = c;
  update();
}

void Label::setBackColor(Color c) {
  back_ = c;
  update();
}

void Label::setTransparent(bool on) {
  transparent_ = on;
  update();
}

void Label::setAlignment(Align a) {
  align_ = a;
  update();
}

void Label::setFont(const FontSpec& f) {
  font_ = f;
  QWidget::setFont(qtFont(f));
  update();
}

namespace {
// Shared by measuring and painting, so captionExtent lays the caption out exactly as it is drawn.
constexpr int kLabelFlags = Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
}  // namespace

QSize Label::captionExtent(int width) const {
  if (caption_.isEmpty()) return {0, 0};
  const QFontMetrics m(font());
  // A height of 1 << 20 leaves the wrapped height unbounded, and max(1, width) avoids a zero
  // width. A word wider than the label yields a wider rect, so captionFits turns false.
  return m.boundingRect(QRect(0, 0, std::max(1, width), 1 << 20), static_cast<int>(qtAlignment(align_)) | kLabelFlags,
                        caption_)
      .size();
}

bool Label::captionFits() const {
  const QSize e = captionExtent(width());
  return e.width() <= width() && e.height() <= height();
}

void Label::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!transparent_) p.fillRect(rect(), toQColor(back_));
  p.setPen(toQColor(fore_));
  p.setFont(font());
  p.drawText(rect(), static_cast<int>(qtAlignment(align_)) | kLabelFlags, caption_);
}

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(QWidget* parent, bool multiLine) : Control(parent, true), multiLine_(multiLine) {
  font_ = controlFont();
  if (multiLine_) {
    plain_ = new QPlainTextEdit(this);
    plain_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    plain_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plain_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves the focus rather than inserting a tab, as in a single-line box.
    plain_->setTabChangesFocus(true);
    connect(plain_, &QPlainTextEdit::textChanged, this, [this] { userEdited(); });
    setEditor(plain_);
  } else {
    line_ = new QLineEdit(this);
    line_->setMaxLength(1 << 30);  // the box's own limit applies to typing only
    connect(line_, &QLineEdit::textChanged, this, [this] { userEdited(); });
    setEditor(line_);
  }
  // These setters act on editor(), so they run after setEditor.
  setFont(font_);
  setForeColor(fore_);
  setBackColor(back_);
}

void TextBox::sizeChanged() {
  if (editor()) editor()->setGeometry(rect());
}

QString TextBox::shownText() const {
  if (line_) return line_->text();
  // The raw text holds paragraph and line separators as Unicode characters; mapping both to
  // newline gives the form shownForm produces.
  QString s = plain_->document()->toRawText();
  s.replace(QChar::ParagraphSeparator, u'\n');
  s.replace(QChar::LineSeparator, u'\n');
  return s;
}

void TextBox::showText(const QString& shown, int caret) {
  // updating_ stops the editor's textChanged from running userEdited on a programmatic change.
  updating_ = true;
  if (line_) {
    line_->setText(shown);
  } else {
    plain_->setPlainText(shown);
  }
  shown_ = shown;
  setCaret(caret, caret);
  updating_ = false;
}

int TextBox::caretPosition() const {
  return line_ ? line_->cursorPosition() : plain_->textCursor().position();
}

int TextBox::anchorPosition() const {
  if (line_) {
    if (!line_->hasSelectedText()) return line_->cursorPosition();
    const int start = line_->selectionStart();
    return start == line_->cursorPosition() ? line_->selectionEnd() : start;
  }
  return plain_->textCursor().anchor();
}

void TextBox::setCaret(int anchor, int position) {
  if (line_) {
    if (position == anchor)
      line_->setCursorPosition(position);
    else
      line_->setSelection(anchor, position - anchor);
    return;
  }
  QTextCursor c = plain_->textCursor();
  c.setPosition(anchor);
  c.setPosition(position, QTextCursor::KeepAnchor);
  plain_->setTextCursor(c);
  plain_->ensureCursorVisible();
}

void TextBox::setText(const QString& text) {
  // Equal text returns early: no onChange and no caret move.
  if (text == text_) return;
  text_ = text;
  showText(multiLine_ ? shownForm(text_) : text_, 0);
  fire(onChange);
}

void TextBox::userEdited() {
  if (updating_) return;
  const QString now = shownText();
  if (now == shown_) return;
  // Splice the edited stretch into the stored text, so untouched line breaks keep their form.
  // The stretch ends at the caret: that places it within a run of equal characters.
  const qsizetype common = std::min(now.size(), shown_.size());
  // Example: shown_ "abc", and X is typed after a, giving now "aXbc" with caret 2. afterCaret is
  // 2, tail is 2, head is 1, typed is "X", from is 1 and to is 1.
  const qsizetype afterCaret = std::clamp<qsizetype>(now.size() - caretPosition(), 0, common);
  qsizetype tail = 0;
  while (tail < afterCaret && now[now.size() - 1 - tail] == shown_[shown_.size() - 1 - tail]) ++tail;
  qsizetype head = 0;
  while (head < common - tail && now[head] == shown_[head]) ++head;
  const QString typed = now.mid(head, now.size() - head - tail);
  int from = static_cast<int>(head), to = static_cast<int>(shown_.size() - tail);
  QString inserted = typed;
  if (multiLine_) {
    // Offsets map against the old text_, before it is replaced.
    from = storedOffset(text_, from);
    to = storedOffset(text_, to);
    inserted = storedForm(typed);
  }
  bool cut = false;
  const qsizetype grown = text_.size() - (to - from) + inserted.size();
  // The limit applies only when an edit would grow the text past it. Example: limit 5, text
  // "abcd", "xyz" pasted at the end: grown is 7, room is 1, and only "x" is kept.
  if (maxLength_ > 0 && grown > maxLength_ && grown > text_.size()) {
    qsizetype room = std::max<qsizetype>(0, maxLength_ - (text_.size() - (to - from)));
    if (room > 0 && room < inserted.size() && isCrLf(inserted, room - 1)) --room;  // never half a line break
    inserted.truncate(room);
    cut = true;
  }
  const QString before = text_;
  text_ = text_.left(from) + inserted + text_.mid(to);
  if (cut) {
    const int caret = from + static_cast<int>(inserted.size());
    // After a cut the editor holds more than was kept, so it is refilled with the caret just after
    // the kept part; otherwise shown_ simply records what the editor holds.
    showText(multiLine_ ? shownForm(text_) : text_, multiLine_ ? shownOffset(text_, caret) : caret);
  } else {
    shown_ = now;
  }
  // onChange fires only when the stored text actually changed.
  if (text_ != before) fire(onChange);
}

bool TextBox::readOnly() const { return line_ ? line_->isReadOnly() : plain_->isReadOnly(); }

void TextBox::setReadOnly(bool on) {
  if (line_)
    line_->setReadOnly(on);
  else
    plain_->setReadOnly(on);
}

void TextBox::setMaxLength(int n) {
  // 0 is accepted and means no limit.
  if (n < 0) throw vb::Error(vb::kInvalidPropertyValue, "invalid property value");
  maxLength_ = n;
}

void TextBox::setAlignment(Align a) {
  align_ = a;
  if (line_) {
    line_->setAlignment(qtAlignment(a) | Qt::AlignVCenter);
    return;
  }
  QTextOption o = plain_->document()->defaultTextOption();
  o.setAlignment(qtAlignment(a));
  plain_->document()->setDefaultTextOption(o);
}

void TextBox::setScrollBars(ScrollBars bars) {
  // Single-line boxes ignore scroll bars.
  if (!plain_) return;
  const bool h = bars == ScrollBars::Horizontal || bars == ScrollBars::Both;
  const bool v = bars == ScrollBars::Vertical || bars == ScrollBars::Both;
  plain_->setLineWrapMode(h ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
  plain_->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  plain_->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TextBox::setBorder(bool on) {
  if (line_)
    line_->setFrame(on);
  else
    plain_->setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TextBox::setForeColor(Color c) {
  fore_ = c;
  setColours(editor(), fore_, back_, QPalette::Text, QPalette::Base);
}

void TextBox::setBackColor(Color c) {
  back_ = c;
  setColours(editor(), fore_, back_, QPalette::Text, QPalette::Base);
}

void TextBox::setFont(const FontSpec& f) {
  font_ = f;
  editor()->setFont(qtFont(f));
}

int TextBox::selStart() const {
  // The lower end of caret and anchor, so a selection made backwards reports the same start.
  const int start = std::min(caretPosition(), anchorPosition());
  return multiLine_ ? storedOffset(text_, start) : start;
}

int TextBox::selLength() const {
  const int a = caretPosition(), b = anchorPosition();
  const int lo = std::min(a, b), hi = std::max(a, b);
  return multiLine_ ? storedOffset(text_, hi) - storedOffset(text_, lo) : hi - lo;
}

void TextBox::setSelStart(int offset) {
  if (offset < 0) throw vb::Error(vb::kInvalidPropertyValue, "invalid property value");
  // Clamped to the text's end, then converted to the editor's offset for a multi-line box.
  const int at = std::min(offset, static_cast<int>(text_.size()));
  const int shown = multiLine_ ? shownOffset(text_, at) : at;
  setCaret(shown, shown);
}

void TextBox::setSelLength(int length) {
  if (length < 0) throw vb::Error(vb::kInvalidPropertyValue, "invalid property value");
  const int start = selStart();
  // The selection runs from the current start; an end past the text stops at its end.
  const int end = std::min(start + length, static_cast<int>(text_.size()));
  if (multiLine_)
    setCaret(shownOffset(text_, start), shownOffset(text_, end));
  else
    setCaret(start, end);
}

// ---------------------------------------------------------------- CheckBox

class CheckBox::Button : public QCheckBox {
 public:
  // Tristate so setCheckState can show the grey value 2.
  explicit Button(CheckBox* owner) : QCheckBox(owner), owner_(owner) { setTristate(true); }

 protected:
  // A click ticks a clear or grey box and clears a ticked one.
  void nextCheckState() override { owner_->userClicked(); }

 private:
  CheckBox* owner_;
};

CheckBox::CheckBox(QWidget* parent, const QString& caption) : Control(parent, true) {
  button_ = new Button(this);
  button_->setText(caption);
  // Auto-fill paints the Window colour that setBackColor sets.
  button_->setAutoFillBackground(true);
  setEditor(button_);
  font_ = controlFont();
  setFont(font_);
  setColours(button_, fore_, back_, QPalette::WindowText, QPalette::Window);
}

void CheckBox::sizeChanged() {
  if (button_) button_->setGeometry(rect());
}

void CheckBox::setValue(int v) {
  if (v < 0 || v > 2) throw vb::Error(vb::kInvalidPropertyValue, "invalid property value");
  if (v == value_) return;
  value_ = v;
  // The widget shows the new state before onClick runs.
  button_->setCheckState(v == 0 ? Qt::Unchecked : v == 1 ? Qt::Checked : Qt::PartiallyChecked);
  fire(onClick);
}

// Ticked becomes clear, and clear or grey becomes ticked; going through setValue fires onClick.
void CheckBox::userClicked() { setValue(value_ == 1 ? 0 : 1); }

QString CheckBox::caption() const { return button_->text(); }
void CheckBox::setCaption(const QString& caption) { button_->setText(caption); }

void CheckBox::setForeColor(Color c) {
  fore_ = c;
  setColours(button_, fore_, back_, QPalette::WindowText, QPalette::Window);
}

void CheckBox::setBackColor(Color c) {
  back_ = c;
  setColours(button_, fore_, back_, QPalette::WindowText, QPalette::Window);
}

void CheckBox::setFont(const FontSpec& f) {
  font_ = f;
  button_->setFont(qtFont(f));
}

}  // namespace platform
