// The frame control: a group with a caption, or a borderless container.
#include <QFrame>
#include <QGroupBox>

#include "ui/controls.h"
#include "ui/widget_support.h"

namespace ui {

void Frame::Create(QWidget* parent, const std::string& caption, int left, int top, int width, int height,
                   bool border) {
    if (border) {
        group_ = MakeHooked<QGroupBox>(this, Q(caption), parent);
    } else {
        plain_ = MakeHooked<QFrame>(this, parent);
        plain_->setFrameStyle(QFrame::NoFrame);
    }
    Move(left, top, width, height);
}

std::string Frame::Caption() const {
    return group_ ? S(group_->title()) : std::string();
}
void Frame::SetCaption(const std::string& caption) {
    if (group_) group_->setTitle(Q(caption));
}

} // namespace ui
