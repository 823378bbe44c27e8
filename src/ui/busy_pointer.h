// Mouse pointers over the application's for as long as an object lives: the busy (hourglass) pointer, so
// that every way out of a long step restores the normal pointer, and the normal one over a busy one.
#pragma once

#include <QApplication>

namespace ui {

// A pointer shape over the application's for as long as the object lives.
class OverridePointer {
  public:
    explicit OverridePointer(Qt::CursorShape shape) { QApplication::setOverrideCursor(shape); }
    ~OverridePointer() { QApplication::restoreOverrideCursor(); }
    OverridePointer(const OverridePointer&) = delete;
    OverridePointer& operator=(const OverridePointer&) = delete;
};

class BusyPointer : public OverridePointer {
  public:
    BusyPointer() : OverridePointer(Qt::WaitCursor) {}
};

// The normal pointer over a busy one for as long as the object lives: while a message or question waits
// for the user in the middle of a long step, which then goes on with the busy pointer.
class NormalPointer : public OverridePointer {
  public:
    NormalPointer() : OverridePointer(Qt::ArrowCursor) {}
};

} // namespace ui
