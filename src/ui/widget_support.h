// What the control files share: text between the forms' strings and Qt's, Qt's alignment for a control's,
// and the hooked widget a control wraps.
#pragma once

#include <QPointer>
#include <QString>
#include <string>
#include <utility>

#include "ui/controls.h"
#include "ui/hooked_widget.h"

namespace ui {

inline QString Q(const std::string& text) {
    return QString::fromStdString(text);
}
inline std::string S(const QString& text) {
    return text.toStdString();
}

// Creates the widget as a hooked one, attached to the control.
template <class W, class Owner, class... Args> Hooked<W>* MakeHooked(Owner* owner, Args&&... args) {
    auto* widget = new Hooked<W>(owner, std::forward<Args>(args)...);
    QPointer<Hooked<W>> guard(widget);
    owner->AttachWidget(widget, [guard] {
        if (guard) guard->Detach();
    });
    return widget;
}

inline Qt::Alignment QtAlign(Align align) {
    switch (align) {
    case Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace ui
