// Menu items over Qt actions.
#include "ui/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/form.h"

namespace ui {

MenuItem::~MenuItem() {
    // The item's own connection only (its context is the action): Qt's own to the action's destruction
    // stay, so nothing Qt keeps for the action outlives it.
    if (action_) QObject::disconnect(action_.data(), nullptr, action_.data(), nullptr);
}

void MenuItem::CreateMenu(QMenuBar* bar, const std::string& caption) {
    menu_ = bar->addMenu(QString::fromStdString(caption));
    action_ = menu_->menuAction();
}

void MenuItem::CreateAction(QMenuBar* bar, const std::string& caption) {
    action_ = bar->addAction(QString::fromStdString(caption));
    Connect();
}

void MenuItem::CreateItem(MenuItem& parent, const std::string& caption) {
    if (!parent.menu_) return;
    action_ = parent.menu_->addAction(QString::fromStdString(caption));
    Connect();
}

void MenuItem::AddSeparator(MenuItem& parent) {
    if (parent.menu_) parent.menu_->addSeparator();
}

void MenuItem::Connect() {
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        if (!Click) return;
        // The action belongs to its form's menu bar: the item's handler is the form's.
        const FormHandlerScope running(action_.data());
        Click();
    });
}

std::string MenuItem::Caption() const {
    return action_ ? action_->text().toStdString() : std::string();
}
void MenuItem::SetCaption(const std::string& caption) {
    if (action_) action_->setText(QString::fromStdString(caption));
}
bool MenuItem::Enabled() const {
    return action_ && action_->isEnabled();
}
void MenuItem::SetEnabled(bool enabled) {
    if (action_) action_->setEnabled(enabled);
}
bool MenuItem::Visible() const {
    return action_ && action_->isVisible();
}
void MenuItem::SetVisible(bool visible) {
    if (action_) action_->setVisible(visible);
}
bool MenuItem::Checked() const {
    return action_ && action_->isChecked();
}
void MenuItem::SetChecked(bool checked) {
    if (!action_) return;
    action_->setCheckable(true);
    action_->setChecked(checked);
}

void MenuItem::Press() {
    if (action_ && action_->isEnabled()) action_->trigger();
}

} // namespace ui
