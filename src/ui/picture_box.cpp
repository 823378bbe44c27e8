// The picture box control: a picture file shown, or nothing.
#include <QLabel>
#include <QPixmap>

#include "ui/controls.h"
#include "ui/widget_support.h"

namespace ui {

void PictureBox::Create(QWidget* parent, int left, int top, int width, int height) {
    auto* label = MakeHooked<QLabel>(this, parent);
    label->clickOnRelease = true;
    // A picture smaller than the box sits in its middle unless SetStretch scales it.
    label->setAlignment(Qt::AlignCenter);
    label_ = label;
    Move(left, top, width, height);
}

bool PictureBox::LoadPicture(const std::string& path) {
    if (!label_) return false;
    QPixmap picture;
    // A failed load also clears the old picture, so the box shows nothing rather than a stale
    // picture. It gives false before Create too.
    if (!picture.load(Q(path))) {
        label_->clear();
        return false;
    }
    label_->setPixmap(picture);
    return true;
}

void PictureBox::ClearPicture() {
    if (label_) label_->clear();
}
bool PictureBox::HasPicture() const {
    // After ClearPicture or a failed load the label's pixmap is null, so this gives false.
    return label_ && !label_->pixmap().isNull();
}
void PictureBox::SetStretch(bool stretch) {
    // Scaled contents fill the whole box and do not keep the picture's proportions.
    if (label_) label_->setScaledContents(stretch);
}

} // namespace ui
