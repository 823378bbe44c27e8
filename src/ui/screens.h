// Which screen a window stands on, for the rules that place and size windows on a desktop of several
// screens.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace ui {

// The frame of a top-level window where the window system reports it: the native window's own word. At
// a scale factor other than 1 the widget can keep, as its position, the frame position it was given
// before it was first shown, and its frame would then count the title bar twice.
QRect ReportedFrame(const QWidget* window);

// The screen under the title bar of a frame standing at position (the middle of its top edge); a title
// bar on no screen takes the screen nearest to it. Null only when there is no screen at all.
QScreen* ScreenOfFrame(QPoint position, QSize frame);

// The screen a shown window stands on (under its title bar), else the main screen.
QScreen* ScreenOfWindow(const QWidget* window);

} // namespace ui
