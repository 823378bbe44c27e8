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
#include "pages/every_page_support.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "support/entry_ways.h"
#include "support/service_doubles.h"
#include "support/test_folder.h"
#include "weightbalance/form1wb_form.h"
#include "weightbalance/form_wb_config_form.h"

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

void MenuEntry(ui::TextBox& box, const char* name) {
    ChooseFromContextMenu(box, name);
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

// Cut, Copy, Paste and Delete on a part of "1234", by keys and by the context menu (whose closing gives the
// box its focus back before the command runs): each acts on the selection or at the cursor.
void CheckPartOfTheText(ui::TextBox& box) {
    struct Case {
        const char* name;
        int selStart, selLength;
        const char* menuEntry;
        Qt::Key key;
        const char* text;      // the box after
        const char* clipboard; // the clipboard after ("56" before)
    };
    const Case cases[] = {
        {"Copy of \"12\"", 0, 2, "Copy", Qt::Key_C, "1234", "12"},
        {"Cut of \"4\"", 3, 1, "Cut", Qt::Key_X, "123", "4"},
        {"Cut of \"23\"", 1, 2, "Cut", Qt::Key_X, "14", "23"},
        {"Paste at Home", 0, 0, "Paste", Qt::Key_V, "561234", "56"},
        {"Paste over \"3\"", 2, 1, "Paste", Qt::Key_V, "12564", "56"},
        {"Delete of \"2\"", 1, 1, "Delete", Qt::Key_Delete, "134", "56"},
    };
    for (const bool byKeys : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (byKeys ? ", keys" : ", context menu"));
            box.SetText("1234");
            // The box has the focus in the active window, as under the pilot's mouse (the offscreen
            // platform leaves no window active after a menu has closed).
            QApplication::setActiveWindow(box.Widget()->window());
            QApplication::processEvents();
            box.SetFocus();
            ASSERT_EQ(QApplication::focusWidget(), box.Widget());
            box.SetSelStart(c.selStart);
            box.SetSelLength(c.selLength);
            QGuiApplication::clipboard()->setText(QStringLiteral("56"));
            if (!byKeys)
                MenuEntry(box, c.menuEntry);
            else if (c.key == Qt::Key_Delete)
                QTest::keyClick(box.Widget(), Qt::Key_Delete);
            else
                CtrlKey(box, c.key);
            EXPECT_EQ(box.Text(), c.text);
            EXPECT_EQ(Clipboard(), c.clipboard);
        }
    }
}

using EntryClipboardTest = EveryPageTest;

TEST_F(EntryClipboardTest, TakeoffBoxes) {
    ShowActive(Form1T());
    // Box 3 takes digits only; box 5 the decimal point too.
    CheckClipboardWays(Form1T().Text1(3), "8000");
    CheckClipboardWays(Form1T().Text1(5), "29.92");
    CheckPartOfTheText(Form1T().Text1(1));
}

TEST_F(EntryClipboardTest, LandingBoxes) {
    ShowActive(Form1L());
    CheckClipboardWays(Form1L().Text1(1), "7820");
    CheckClipboardWays(Form1L().Text1(9), "18000");
    CheckPartOfTheText(Form1L().Text1(1));
}

TEST_F(EntryClipboardTest, WeightAndBalanceBoxes) {
    ShowActive(Form1WB());
    CheckClipboardWays(Form1WB().TextSeat1(1), "170");
    CheckClipboardWays(Form1WB().FuelBox(1), "1200");
    CheckPartOfTheText(Form1WB().TextSeat1(1));
}

TEST_F(EntryClipboardTest, WeightAndBalanceConfigurationBoxes) {
    ShowActive(Form1WB());
    Form1WB().mnuWBconfig.Press();
    FormWBconfigForm& editor = FormWBconfig();
    ShowActive(editor);
    CheckClipboardWays(editor.TextBOW, "13650");
    CheckPartOfTheText(editor.TextBOW);
    CheckPartOfTheText(editor.TextSeat1(2));
    editor.CommandCancel.Press();
}

} // namespace
