// The vertical scroll bar control.
#include "ui/scroll_bar.h"

#include <QScrollBar>

namespace ui {

void VScrollBar::Create(QWidget* parent, int left, int top, int width, int height) {
    bar_ = new QScrollBar(Qt::Vertical, parent);
    // The control disconnects the bar when it goes first.
    AttachWidget(bar_, [] {});
    QObject::connect(bar_, &QScrollBar::valueChanged, bar_, [this] {
        // A drag of the thumb scrolls; anything else changes the value.
        if (bar_->isSliderDown()) {
            if (Scroll) RunHandler(Scroll);
        } else if (Change) {
            RunHandler(Change);
        }
    });
    Move(left, top, width, height);
}

int VScrollBar::Value() const {
    return bar_ ? bar_->value() : 0;
}
void VScrollBar::SetValue(int value) {
    if (bar_) bar_->setValue(value);
}
int VScrollBar::Min() const {
    return bar_ ? bar_->minimum() : 0;
}
int VScrollBar::Max() const {
    return bar_ ? bar_->maximum() : 0;
}
void VScrollBar::SetMin(int value) {
    if (bar_) bar_->setMinimum(value);
}
void VScrollBar::SetMax(int value) {
    if (bar_) bar_->setMaximum(value);
}
int VScrollBar::SmallChange() const {
    return bar_ ? bar_->singleStep() : 0;
}
int VScrollBar::LargeChange() const {
    return bar_ ? bar_->pageStep() : 0;
}
void VScrollBar::SetSmallChange(int value) {
    if (bar_) bar_->setSingleStep(value);
}
void VScrollBar::SetLargeChange(int value) {
    if (bar_) bar_->setPageStep(value);
}

} // namespace ui
