// Which screen a window stands on.
#include "ui/screens.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <climits>

namespace ui {

namespace {
// How far a point lies outside a rectangle, along each axis added up (0 inside).
int DistanceOutside(QPoint point, const QRect& rect) {
    // At most one of the outer terms is positive: x 50 against a left edge at 100 gives dx 50.
    // QRect's right() is left + width − 1.
    const int dx = std::max({rect.left() - point.x(), 0, point.x() - rect.right()});
    const int dy = std::max({rect.top() - point.y(), 0, point.y() - rect.bottom()});
    return dx + dy;
}
} // namespace

// The native window's frame is read only once that window has been created; before that the
// widget's own frame is all there is.
QRect ReportedFrame(const QWidget* window) {
    if (window->testAttribute(Qt::WA_WState_Created))
        if (const QWindow* handle = window->windowHandle()) return handle->frameGeometry();
    return window->frameGeometry();
}

QScreen* ScreenOfFrame(QPoint position, QSize frame) {
    // The middle of the top edge: a frame at (100, 40) that is 800 wide is tested at (500, 40).
    const QPoint title = position + QPoint(frame.width() / 2, 0);
    if (QScreen* screen = QGuiApplication::screenAt(title)) return screen;
    // Starts at the primary screen, so an empty screen list returns it. Ties keep the earlier
    // screen.
    QScreen* nearest = QGuiApplication::primaryScreen();
    int best = INT_MAX;
    for (QScreen* screen : QGuiApplication::screens()) {
        const int distance = DistanceOutside(title, screen->geometry());
        if (distance < best) {
            best = distance;
            nearest = screen;
        }
    }
    return nearest;
}

QScreen* ScreenOfWindow(const QWidget* window) {
    // A null or hidden window takes the primary screen.
    if (window && window->isVisible()) {
        const QRect frame = ReportedFrame(window->window());
        if (QScreen* screen = ScreenOfFrame(frame.topLeft(), frame.size())) return screen;
    }
    return QGuiApplication::primaryScreen();
}

} // namespace ui
