// Tab stops of a window's controls.
#include "ui/tab_stops.h"

#include <QMainWindow>
#include <QVariant>
#include <QWidget>

namespace ui {

namespace {

// The focus policy a widget was made with, kept beside it before Tab stops change it.
constexpr const char* MadePolicyProperty = "varkelMadeFocusPolicy";

// Whether the widget's centre lies inside each of its containers up to the window's client area (the
// client area itself scrolls or clips by the window's size, which hides nothing on purpose).
bool CentreInsideItsFrames(const QWidget* widget, const QWidget* clientArea) {
    QPoint point = widget->rect().center();
    for (const QWidget* child = widget; child->parentWidget() && !child->isWindow();
         child = child->parentWidget()) {
        const QWidget* parent = child->parentWidget();
        if (parent == clientArea || parent->isWindow()) break;
        point = child->mapToParent(point);
        if (!parent->rect().contains(point)) return false;
    }
    return true;
}

} // namespace

void UpdateTabStops(QWidget* window) {
    const auto* mainWindow = qobject_cast<const QMainWindow*>(window);
    const QWidget* clientArea = mainWindow ? mainWindow->centralWidget() : window;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isWindow()) continue;
        QVariant made = widget->property(MadePolicyProperty);
        if (!made.isValid()) {
            if (!(widget->focusPolicy() & Qt::TabFocus)) continue;
            made = static_cast<int>(widget->focusPolicy());
            widget->setProperty(MadePolicyProperty, made);
        }
        const auto policy = static_cast<Qt::FocusPolicy>(made.toInt());
        const QVariant own = widget->property(TabStopProperty);
        const bool stop = (!own.isValid() || own.toBool()) && CentreInsideItsFrames(widget, clientArea);
        const Qt::FocusPolicy wanted = stop                        ? policy
                                       : (policy & Qt::ClickFocus) ? Qt::ClickFocus
                                                                   : Qt::NoFocus;
        if (widget->focusPolicy() != wanted) widget->setFocusPolicy(wanted);
    }
}

} // namespace ui
