#pragma once
// Mouse pointers by number, as the game names them: below 20 one of the
// toolkit's standard pointers (0 the control's own default), from 20 up a
// custom picture registered under that number.

#include <QCursor>
#include <QImage>

class QWidget;

namespace platform {

constexpr int kFirstCustomPointer = 20;

// Standard numbers: 0 default, 1 arrow, 2 cross, 3 I-beam, 5 and 15 move,
// 6 and 8 diagonal resize, 7 vertical resize, 9 horizontal resize, 10 up
// arrow, 11 hourglass, 12 no-entry, 13 arrow and hourglass, 14 arrow and
// question mark. Other numbers below 20 show the arrow.
Qt::CursorShape standardPointerShape(int id, Qt::CursorShape defaultShape = Qt::ArrowCursor);

// Registers (or replaces) the picture of custom pointer id (>= 20), a 32 x 32
// picture whose transparent pixels let the screen show through.
void definePointer(int id, const QImage& picture, int hotX, int hotY);
bool isPointerDefined(int id);

// The cursor for a pointer number; an unregistered custom number shows the default.
QCursor pointerCursor(int id, Qt::CursorShape defaultShape = Qt::ArrowCursor);

// Gives a widget pointer number id. The widget keeps it even when the
// pointer over its parent changes, as each control has its own.
void applyPointer(QWidget* w, int id, Qt::CursorShape defaultShape = Qt::ArrowCursor);

}  // namespace platform
