// The button controls: push buttons, option buttons and check boxes.
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include "ui/controls.h"
#include "ui/widget_support.h"

namespace ui {

namespace {

// A push button that Enter (Return or the keypad's Enter) presses while it has the focus, as Space does,
// in every window: the forms move the focus onto their buttons with Enter and expect Enter to press them.
class EnterPushButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
            event->accept();
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

} // namespace

void CommandButton::Create(QWidget* parent, const std::string& caption, int left, int top, int width,
                           int height) {
    button_ = MakeHooked<EnterPushButton>(this, Q(caption), parent);
    // No default button: Enter in a text box is the form's own business.
    button_->setAutoDefault(false);
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { FireClick(); });
    Move(left, top, width, height);
}

std::string CommandButton::Caption() const {
    return button_ ? S(button_->text()) : std::string();
}
void CommandButton::SetCaption(const std::string& caption) {
    if (button_) button_->setText(Q(caption));
}
void CommandButton::Press() {
    if (button_ && button_->isEnabled()) FireClick();
}

// OptionButton

void OptionButton::Create(QWidget* parent, const std::string& caption, int left, int top, int width,
                          int height) {
    button_ = MakeHooked<QRadioButton>(this, Q(caption), parent);
    QObject::connect(button_, &QRadioButton::toggled, button_, [this](bool checked) {
        if (checked && !settingValue_) FireClick();
    });
    Move(left, top, width, height);
}

std::string OptionButton::Caption() const {
    return button_ ? S(button_->text()) : std::string();
}
void OptionButton::SetCaption(const std::string& caption) {
    if (button_) button_->setText(Q(caption));
}
bool OptionButton::Value() const {
    return button_ && button_->isChecked();
}

void OptionButton::SetValue(bool value) {
    if (!button_) return;
    settingValue_ = true;
    if (value) {
        button_->setChecked(true);
    } else {
        // A chosen button of a group only clears when exclusivity is lifted for the moment.
        button_->setAutoExclusive(false);
        button_->setChecked(false);
        button_->setAutoExclusive(true);
    }
    settingValue_ = false;
    if (value) FireClick();
}

// CheckBox

void CheckBox::Create(QWidget* parent, const std::string& caption, int left, int top, int width, int height) {
    box_ = MakeHooked<QCheckBox>(this, Q(caption), parent);
    QObject::connect(box_, &QCheckBox::toggled, box_, [this](bool) { FireClick(); });
    Move(left, top, width, height);
}

std::string CheckBox::Caption() const {
    return box_ ? S(box_->text()) : std::string();
}
void CheckBox::SetCaption(const std::string& caption) {
    if (box_) box_->setText(Q(caption));
}
int CheckBox::Value() const {
    return box_ && box_->isChecked() ? 1 : 0;
}
void CheckBox::SetValue(int value) {
    if (box_) box_->setChecked(value != 0);
}

} // namespace ui
