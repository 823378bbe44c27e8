// What every control has: geometry in twips, visibility, colours, font, focus, Tab stop and the key and
// focus events.
#include "ui/controls.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPalette>
#include <QPointer>
#include <QVariant>

#include "ui/key_translation.h"
#include "ui/tab_stops.h"
#include "ui/widget_support.h"

namespace ui {

QColor ToQColor(Color color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

Control::~Control() {
    if (detach_) detach_();
    // Only the connections the control made (each with the widget as its context): a disconnect of all
    // would also cut those Qt makes to the widget's destruction, and the accessibility cache would keep
    // the widget's entry for the rest of the run.
    if (widget_) QObject::disconnect(widget_.data(), nullptr, widget_.data(), nullptr);
}

void Control::AttachWidget(QWidget* widget, std::function<void()> detach) {
    widget_ = widget;
    detach_ = std::move(detach);
}

int Control::Left() const {
    return widget_ ? PixelsToTwips(widget_->x()) : 0;
}
int Control::Top() const {
    return widget_ ? PixelsToTwips(widget_->y()) : 0;
}
int Control::Width() const {
    return widget_ ? PixelsToTwips(widget_->width()) : 0;
}
int Control::Height() const {
    return widget_ ? PixelsToTwips(widget_->height()) : 0;
}
void Control::SetLeft(int twips) {
    if (widget_) widget_->move(TwipsToPixels(twips), widget_->y());
}
void Control::SetTop(int twips) {
    if (widget_) widget_->move(widget_->x(), TwipsToPixels(twips));
}
void Control::SetWidth(int twips) {
    if (widget_) widget_->resize(TwipsToPixels(twips), widget_->height());
}
void Control::SetHeight(int twips) {
    if (widget_) widget_->resize(widget_->width(), TwipsToPixels(twips));
}
void Control::Move(int left, int top, int width, int height) {
    if (widget_)
        widget_->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                             TwipsToPixels(height));
}

bool Control::Visible() const {
    return widget_ && !widget_->isHidden();
}
void Control::SetVisible(bool visible) {
    if (widget_) widget_->setVisible(visible);
}
bool Control::Enabled() const {
    return widget_ && widget_->isEnabled();
}
void Control::SetEnabled(bool enabled) {
    if (widget_) widget_->setEnabled(enabled);
}

void Control::SetForeColor(Color color) {
    foreColor_ = color;
    foreSet_ = true;
    ApplyColors();
}
void Control::SetBackColor(Color color) {
    backColor_ = color;
    backSet_ = true;
    ApplyColors();
}

void Control::ApplyColors() {
    if (!widget_) return;
    QPalette palette = widget_->palette();
    if (foreSet_) {
        const QColor fore = ToQColor(foreColor_);
        palette.setColor(QPalette::WindowText, fore);
        palette.setColor(QPalette::Text, fore);
        palette.setColor(QPalette::ButtonText, fore);
    }
    if (backSet_) {
        const QColor back = ToQColor(backColor_);
        palette.setColor(QPalette::Window, back);
        palette.setColor(QPalette::Base, back);
        palette.setColor(QPalette::Button, back);
        widget_->setAutoFillBackground(true);
    }
    widget_->setPalette(palette);
}

void Control::SetFont(const std::string& name, double points, bool bold) {
    if (!widget_) return;
    // No name changes only the size and weight: the face stays the one the control has (an empty family
    // would let fontconfig pick any face, even a mathematical one).
    QFont font = name.empty() ? widget_->font() : QFont(Q(name));
    if (name == "Courier New") font.setStyleHint(QFont::Monospace);
    // The forms' Windows faces: fontconfig puts an installed sans-serif face in their place.
    if (name == "Verdana" || name == "MS Sans Serif") font.setStyleHint(QFont::SansSerif);
    // The narrow face is closer to Liberation Sans than to the wide default sans-serif face.
    if (name == "MS Sans Serif") font.setFamilies({Q(name), QStringLiteral("Liberation Sans")});
    if (points > 0) font.setPointSizeF(points);
    font.setBold(bold);
    widget_->setFont(font);
}

std::string Control::ToolTipText() const {
    return widget_ ? S(widget_->toolTip()) : std::string();
}
void Control::SetToolTipText(const std::string& text) {
    if (widget_) widget_->setToolTip(Q(text));
}

void Control::SetFocus() {
    if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}
bool Control::HasFocus() const {
    return widget_ && widget_->hasFocus();
}

void Control::HandleKey(QKeyEvent* event, const std::function<void(QKeyEvent*)>& base) {
    const FormHandlerScope running(widget_.data());
    QPointer<QWidget> alive(widget_);
    int keyCode = KeyCodeOf(event->key());
    if (keyCode != 0 && KeyDown) {
        KeyDown(keyCode, ShiftOf(event->modifiers()));
        if (keyCode == 0 || !alive) {
            event->accept();
            return;
        }
    }
    if (HandleTextKey(event) || !alive) {
        event->accept();
        return;
    }
    const int ascii = KeyAsciiOf(event);
    if (ascii >= 0 && KeyPress) {
        int keyAscii = ascii;
        KeyPress(keyAscii);
        if (keyAscii == 0 || !alive) {
            event->accept();
            return;
        }
        if (keyAscii != ascii) {
            QKeyEvent replaced(QEvent::KeyPress, QtKeyOf(keyAscii), event->modifiers(),
                               QString(QChar(keyAscii)));
            base(&replaced);
            event->setAccepted(replaced.isAccepted());
            return;
        }
    }
    base(event);
}

void Control::OpenContextMenuAtCaret(Qt::KeyboardModifiers modifiers) {
    QWidget* widget = widget_;
    if (!widget) return;
    // Where the Menu key opens it: at the caret, which a scroll area gives in its viewport's coordinates.
    const QPoint caret = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    const QPoint global = (area ? area->viewport() : widget)->mapToGlobal(caret);
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, caret, global, modifiers);
    QCoreApplication::sendEvent(widget, &menu);
}

namespace {
// The context menu the widget opened is up (the focus goes to it and comes back as it closes).
bool OwnMenuUp(const QWidget* widget) {
    const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    for (const QWidget* owner = menu ? menu->parentWidget() : nullptr; owner; owner = owner->parentWidget())
        if (owner == widget) return true;
    return false;
}
} // namespace

void Control::HandleFocus(bool in, Qt::FocusReason reason) {
    // For the form the control keeps the focus while its own context menu is up: the focus comes back as
    // the menu closes, before the menu's command runs, and a GotFocus that selects all would have Cut, Copy
    // or Paste act on the whole text.
    if (reason == Qt::PopupFocusReason) {
        if (!in && widget_ && OwnMenuUp(widget_)) {
            focusWithOwnMenu_ = true;
            return;
        }
        if (in && focusWithOwnMenu_) {
            focusWithOwnMenu_ = false;
            return;
        }
    }
    focusWithOwnMenu_ = false;
    const FormHandlerScope running(widget_.data());
    QPointer<QWidget> alive(widget_);
    if (in && GotFocus) GotFocus();
    if (!in && LostFocus) LostFocus();
    if (alive) FocusChanged(in, reason);
}

bool Control::TabStop() const {
    if (!widget_) return false;
    const QVariant stop = widget_->property(TabStopProperty);
    return !stop.isValid() || stop.toBool();
}

void Control::SetTabStop(bool stop) {
    if (widget_) widget_->setProperty(TabStopProperty, stop);
}

} // namespace ui
