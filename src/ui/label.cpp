// The label control: a caption that the user cannot edit.
#include <QLabel>

#include "ui/controls.h"
#include "ui/widget_support.h"

namespace ui {

void Label::Create(QWidget* parent, const std::string& caption, int left, int top, int width, int height) {
    auto* label = MakeHooked<QLabel>(this, Q(caption), parent);
    label->clickOnRelease = true;
    // Plain text format makes a caption holding markup characters show exactly as written instead
    // of being read as rich text.
    label->setTextFormat(Qt::PlainText);
    label_ = label;
    Move(left, top, width, height);
}

// Before Create label_ is null: each getter then gives "" or 0, and each setter does nothing.
std::string Label::Caption() const {
    return label_ ? S(label_->text()) : std::string();
}
void Label::SetCaption(const std::string& caption) {
    if (label_) label_->setText(Q(caption));
}
void Label::SetAlignment(Align align) {
    if (label_) label_->setAlignment(QtAlign(align));
}
void Label::SetWordWrap(bool wrap) {
    if (label_) label_->setWordWrap(wrap);
}
void Label::SetBorder(bool border) {
    if (label_) label_->setFrameStyle(border ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
}
// Measures the caption as one line in the label's own font, in pixels converted to twips.
int Label::TextWidth() const {
    return label_ ? PixelsToTwips(label_->fontMetrics().horizontalAdvance(label_->text())) : 0;
}
// The height the caption needs when laid out at the label's current width, so it grows with word
// wrap.
int Label::TextHeight() const {
    return label_ ? PixelsToTwips(label_->heightForWidth(label_->width())) : 0;
}

} // namespace ui
