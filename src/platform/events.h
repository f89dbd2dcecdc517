#pragma once
// The event model the game is written against: handlers are plain function
// members that the game fills in; long procedures wait for a flag that a
// handler clears while they keep processing pending events; busy waits
// repaint synchronously and process no input. All on the one GUI thread.
// Handlers are called through platform::fire (hook.h).

#include <Qt>

#include <functional>

#include "hook.h"

class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace platform {

// Processes the events pending now (input, paints, timers, sockets, posted
// calls) and returns. Re-entrant: a handler run from here may itself loop on
// doEvents, at any depth.
void doEvents();
// As doEvents, but when nothing is pending it sleeps until an event arrives:
// the pass of a loop that waits for a flag a handler clears. Nothing else
// can clear it, so the loop may sleep for as long as nothing happens.
void waitForEvents();
// The same, waking after maxMs at the latest.
void waitForEvents(int maxMs);
// The next waitForEvents() wakes after ms at the latest: for a wait that
// shows a clock, which must be drawn again while nothing else happens.
void wakeWaitWithin(int ms);
// Paints a window or control now, without processing any input.
void refresh(QWidget* w);

// The primary screen in pixels.
int screenWidth();
int screenHeight();

// Mouse handlers: button 1 left, 2 right, 4 middle (for a move, the buttons
// held, summed); shift 1 Shift, 2 Ctrl, 4 Alt, summed; x and y in pixels of
// the control. Click follows the release of any button pressed on the control
// when the release falls inside it.
struct MouseHandlers {
  std::function<void(int button, int shift, int x, int y)> onMouseDown;
  std::function<void(int button, int shift, int x, int y)> onMouseMove;
  std::function<void(int button, int shift, int x, int y)> onMouseUp;
  std::function<void()> onClick;
};

// Key handlers: KeyDown and KeyUp get the virtual key code (65 'A', 13 Enter,
// 27 Esc, 37..40 arrows, 112.. F1..) and shift as above; KeyPress gets the
// character code (Windows-1252). A handler that sets the code to 0 stops the
// key there; KeyPress may also change the character that goes on.
struct KeyHandlers {
  std::function<void(int& keyCode, int shift)> onKeyDown;
  std::function<void(int& keyAscii)> onKeyPress;
  std::function<void(int& keyCode, int shift)> onKeyUp;
};

// The help topic of a window or control. F1 pressed on it, when no KeyDown
// handler stopped the key, opens the topic of the nearest widget that has
// one, walking up from the focused control to its window.
void setHelpContextID(QWidget* w, int topic);
// 0 when neither the widget nor any widget above it has a topic.
int helpContextID(const QWidget* w);
// Opens a help topic over a window: set by the program's wiring.
extern std::function<void(QWidget* window, int topic)> onHelpKey;

int mouseButtonCode(Qt::MouseButton b);
int mouseButtonsCode(Qt::MouseButtons b);
int shiftCode(Qt::KeyboardModifiers m);
// 0 for keys without a code.
int keyCodeOf(const QKeyEvent* e);
// 0 when the key produces no character.
int keyAsciiOf(const QKeyEvent* e);

namespace detail {

// The click that closes a modal form (a handler of the form's own mouse
// events closes it) belongs to it. Once the form has closed, the rest of that
// click and the second press of a double-click begun on it (the same button,
// spot and double-click time) never reach the windows that were beneath it;
// a later click does. watchClicks starts following the presses (a modal form
// calls it as it shows), and modalFormClosed is called as a modal form closes.
void watchClicks();
void modalFormClosed(QWidget* form);

// Mouse events of one window or control turned into its handlers.
class MouseRouter {
 public:
  void press(QWidget* w, MouseHandlers& h, const QMouseEvent* e);
  void move(QWidget* w, MouseHandlers& h, const QMouseEvent* e);
  void release(QWidget* w, MouseHandlers& h, const QMouseEvent* e);

 private:
  Qt::MouseButtons pressed_;
};

enum class KeyAction { Pass, Swallow, Replace };
struct KeyOutcome {
  KeyAction action = KeyAction::Pass;
  int ascii = 0;  // the character to type instead, for Replace
};

// Runs KeyDown and then KeyPress: first the form's, when it previews keys and
// the key went to one of its controls, then the control's own.
KeyOutcome keyPressed(QWidget* target, KeyHandlers& own, const QKeyEvent* e);
void keyReleased(QWidget* target, KeyHandlers& own, const QKeyEvent* e);

}  // namespace detail
}  // namespace platform
