// Menu items of a form's menu bar: a caption with "&" marking the access key, and a Click event.
#pragma once

#include <QPointer>
#include <functional>
#include <string>

class QAction;
class QMenu;
class QMenuBar;

namespace ui {

// A top-level entry of the menu bar, or an item under one. A top-level entry that gets items opens
// them; one without items acts on its own when clicked.
class MenuItem {
  public:
    MenuItem() = default;
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;
    ~MenuItem();

    // A top-level entry that opens items.
    void CreateMenu(QMenuBar* bar, const std::string& caption);
    // A top-level entry that acts on its own.
    void CreateAction(QMenuBar* bar, const std::string& caption);
    // An item under a top-level entry made by CreateMenu.
    void CreateItem(MenuItem& parent, const std::string& caption);
    // A separator line under a menu.
    static void AddSeparator(MenuItem& parent);

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Visible() const;
    void SetVisible(bool visible);
    bool Checked() const;
    void SetChecked(bool checked);
    QAction* Action() const { return action_; }

    // The same as choosing the item: runs Click when it is enabled.
    void Press();

    std::function<void()> Click;

  private:
    void Connect();
    QPointer<QAction> action_;
    QPointer<QMenu> menu_;
};

} // namespace ui
