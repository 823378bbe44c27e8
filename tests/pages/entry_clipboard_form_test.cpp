// Copy, cut and select-all in the entry boxes of the takeoff, landing and weight-and-balance pages, by their
// keys as the X server sends them (the control code as the key's text) and by the context menu: the box's
// key filter never sees them, copy and select-all leave the text as it was, cut takes out the selection.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "base/numbers.h"
#include "base/shared_state.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "support/service_doubles.h"
#include "support/test_folder.h"
#include "weightbalance/form1wb_form.h"
#include "weightbalance/wb_form_support.h"

namespace {

std::string Clipboard() {
    return QGuiApplication::clipboard()->text().toStdString();
}

// Ctrl and a letter, with the control code the X server gives it as text.
void CtrlKey(ui::TextBox& box, Qt::Key key) {
    const QString code(QChar(key - Qt::Key_A + 1));
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, code);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::ControlModifier, code);
    QApplication::sendEvent(box.Widget(), &press);
    QApplication::sendEvent(box.Widget(), &release);
}

// The context menu's entry that reads so ("Copy", "Cut", "Select All"), its access key aside.
void MenuEntry(ui::TextBox& box, const char* name) {
    QWidget* widget = box.Widget();
    const QPoint inside(widget->width() / 2, widget->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, widget->mapToGlobal(inside));
    QApplication::sendEvent(widget, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no context menu";
    QAction* action = nullptr;
    for (QAction* candidate : menu->actions())
        if (candidate->text().remove(QChar('&')).section(QChar('\t'), 0, 0) == QLatin1String(name))
            action = candidate;
    ASSERT_NE(action, nullptr) << name;
    EXPECT_TRUE(action->isEnabled()) << name;
    action->trigger();
    menu->close();
    QApplication::processEvents();
}

// Select-all, copy and cut on a box holding text, by keys, then by the menu.
void CheckClipboardWays(ui::TextBox& box, const std::string& text) {
    for (bool byKeys : {true, false}) {
        SCOPED_TRACE(byKeys ? "keys" : "context menu");
        box.SetText(text);
        box.SetFocus();
        box.SetSelStart(0);
        box.SetSelLength(0);
        QGuiApplication::clipboard()->setText(QStringLiteral("none"));
        if (byKeys)
            CtrlKey(box, Qt::Key_A);
        else
            MenuEntry(box, "Select All");
        EXPECT_EQ(box.SelLength(), static_cast<int>(text.size()));
        if (byKeys)
            CtrlKey(box, Qt::Key_C);
        else
            MenuEntry(box, "Copy");
        EXPECT_EQ(Clipboard(), text);
        EXPECT_EQ(box.Text(), text);
        // Cut takes the selection out and puts it on the clipboard.
        box.SetSelStart(1);
        box.SetSelLength(2);
        if (byKeys)
            CtrlKey(box, Qt::Key_X);
        else
            MenuEntry(box, "Cut");
        EXPECT_EQ(Clipboard(), text.substr(1, 2));
        EXPECT_EQ(box.Text(), text.substr(0, 1) + text.substr(3));
    }
}

// The weight-and-balance page's set-up, with the performance pages unloaded too.
class EntryClipboardTest : public WBPageTest {
  protected:
    void TearDown() override {
        for (ui::Form* form : {static_cast<ui::Form*>(ui::FormSlot<Form1TForm>::Peek()),
                               static_cast<ui::Form*>(ui::FormSlot<Form1LForm>::Peek())})
            if (form) form->Unload();
        WBPageTest::TearDown();
    }
};

TEST_F(EntryClipboardTest, TakeoffBoxes) {
    ShowActive(Form1T());
    // Box 3 takes digits only; box 5 the decimal point too.
    CheckClipboardWays(Form1T().Text1(3), "8000");
    CheckClipboardWays(Form1T().Text1(5), "29.92");
}

TEST_F(EntryClipboardTest, LandingBoxes) {
    ShowActive(Form1L());
    CheckClipboardWays(Form1L().Text1(1), "7820");
    CheckClipboardWays(Form1L().Text1(9), "18000");
}

TEST_F(EntryClipboardTest, WeightAndBalanceBoxes) {
    ShowActive(Form1WB());
    CheckClipboardWays(Form1WB().TextSeat1(1), "170");
    CheckClipboardWays(Form1WB().FuelBox(1), "1200");
}

} // namespace
