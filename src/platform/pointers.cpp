/*
 * Maps the game's pointer numbers to Qt cursors. Numbers below kFirstCustomPointer go through a
 * fixed table of Qt's standard shapes. Higher numbers look up pictures kept in a map by number,
 * and a cursor is built from the picture each time one is asked for.
 */
#include "pointers.h"

#include <QPixmap>
#include <QWidget>

#include <map>

namespace platform {
namespace {

struct CustomPointer {
  QImage picture;
  int hotX = 0;
  int hotY = 0;
};

// Pictures, not cursors: a cursor holds a pixmap, which must not outlive the application.
std::map<int, CustomPointer>& customPointers() {
  static std::map<int, CustomPointer> pointers;
  return pointers;
}

}  // namespace

Qt::CursorShape standardPointerShape(int id, Qt::CursorShape defaultShape) {
  switch (id) {
    // 0 gives back the caller's default, so each widget can pass its own shape.
    case 0: return defaultShape;
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5:
    case 15: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    // 1, 4, 16 to 19 and negative numbers all land here.
    default: return Qt::ArrowCursor;
  }
}

void definePointer(int id, const QImage& picture, int hotX, int hotY) {
  // operator[] overwrites any picture already registered under id.
  customPointers()[id] = CustomPointer{picture, hotX, hotY};
}

bool isPointerDefined(int id) { return customPointers().count(id) != 0; }

QCursor pointerCursor(int id, Qt::CursorShape defaultShape) {
  if (id >= kFirstCustomPointer) {
    const auto it = customPointers().find(id);
    if (it == customPointers().end()) return QCursor(defaultShape);
    // A fresh pixmap is made from the stored image at every call.
    return QCursor(QPixmap::fromImage(it->second.picture), it->second.hotX, it->second.hotY);
  }
  return QCursor(standardPointerShape(id, defaultShape));
}

void applyPointer(QWidget* w, int id, Qt::CursorShape defaultShape) {
  if (w) w->setCursor(pointerCursor(id, defaultShape));
}

}  // namespace platform
