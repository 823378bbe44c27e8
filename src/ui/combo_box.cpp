// The drop-down list control.
#include <QComboBox>
#include <QPalette>

#include "ui/controls.h"
#include "ui/widget_support.h"

namespace ui {

void ComboBox::Create(QWidget* parent, int left, int top, int width, int height) {
    // Move at the end needs the widget MakeHooked attaches: the geometry setters do nothing while
    // no widget is attached.
    combo_ = MakeHooked<QComboBox>(this, parent);
    combo_->setEditable(false);
    // The text shown with no entry chosen reads like a chosen entry, not like a hint.
    QPalette palette = combo_->palette();
    palette.setColor(QPalette::PlaceholderText, palette.color(QPalette::Text));
    combo_->setPalette(palette);
    // Click comes only from activated, which Qt emits for the user's choice; the methods below
    // change the index with signals blocked.
    QObject::connect(combo_, &QComboBox::activated, combo_, [this](int) { FireClick(); });
    Move(left, top, width, height);
}

void ComboBox::Clear() {
    if (!combo_) return;
    const QSignalBlocker block(combo_);
    combo_->clear();
    // Without this, Text would still return the last unlisted text SetText gave, even after the
    // list is cleared.
    combo_->setPlaceholderText(QString());
    combo_->setCurrentIndex(-1);
}

void ComboBox::AddItem(const std::string& item) {
    if (!combo_) return;
    const QSignalBlocker block(combo_);
    const int index = combo_->currentIndex();
    combo_->addItem(Q(item));
    combo_->setCurrentIndex(index); // adding to an empty list would choose the first entry
}

int ComboBox::ListCount() const {
    return combo_ ? combo_->count() : 0;
}
std::string ComboBox::List(int index) const {
    return combo_ ? S(combo_->itemText(index)) : std::string();
}
int ComboBox::ListIndex() const {
    return combo_ ? combo_->currentIndex() : -1;
}

void ComboBox::SetListIndex(int index) {
    if (!combo_) return;
    // Indexes outside -1 to count-1 change nothing; -1 clears the choice without a Click.
    if (index < -1 || index >= combo_->count()) return;
    {
        const QSignalBlocker block(combo_);
        combo_->setCurrentIndex(index);
    }
    if (index >= 0) FireClick();
}

std::string ComboBox::Text() const {
    if (!combo_) return {};
    return combo_->currentIndex() >= 0 ? S(combo_->currentText()) : S(combo_->placeholderText());
}

void ComboBox::SetText(const std::string& text) {
    if (!combo_) return;
    const QSignalBlocker block(combo_);
    // A text not in the list clears the choice and becomes the placeholder: with entries A and B,
    // SetText("C") shows C and Text returns C.
    const int index = combo_->findText(Q(text), Qt::MatchExactly);
    combo_->setCurrentIndex(index);
    if (index < 0) combo_->setPlaceholderText(Q(text));
}

} // namespace ui
