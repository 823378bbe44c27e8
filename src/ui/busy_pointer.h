// The busy (hourglass) mouse pointer for as long as the object lives, so that every way out of a long
// step restores the normal pointer.
#pragma once

#include <QApplication>

namespace ui {

class BusyPointer {
  public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace ui
