// Undo and redo in the entry boxes of the takeoff, landing and weight-and-balance pages and of the
// configuration editor, number boxes and text boxes alike: by their keys as the X server sends them (the
// control code as the key's text, which no key filter may take for a typed character) and by the context
// menu, which Shift+F10 opens at the caret as the Menu key does. What an undo brings back passes the box's
// filter as typed text does.
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <gtest/gtest.h>
#include <string>

#include "base/shared_state.h"
#include "pages/every_page_support.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "support/context_menu_keys.h"
#include "support/entry_ways.h"
#include "support/form_slots.h"
#include "weightbalance/form1wb_form.h"
#include "weightbalance/form_wb_config_form.h"

namespace {

// A key with Ctrl (and Shift), with the control code the X server gives it as text.
void CtrlKey(ui::TextBox& box, Qt::Key key, Qt::KeyboardModifiers extra = {}) {
    const QString code(QChar(key - Qt::Key_A + 1));
    const Qt::KeyboardModifiers modifiers = Qt::ControlModifier | extra;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, code);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, code);
    QApplication::sendEvent(box.Widget(), &press);
    QApplication::sendEvent(box.Widget(), &release);
}

// The box with the focus in the active window, as under the pilot's hands (the offscreen platform leaves no
// window active after a menu has closed), holding the text with the given part selected.
void Prepare(ui::TextBox& box, const std::string& text, int selStart, int selLength) {
    box.SetText(text);
    QApplication::setActiveWindow(box.Widget()->window());
    QApplication::processEvents();
    box.SetFocus();
    ASSERT_EQ(QApplication::focusWidget(), box.Widget());
    box.SetSelStart(selStart);
    box.SetSelLength(selLength);
}

struct Box {
    const char* name;
    ui::TextBox* box;
    // A text the program may have put in the box but the box's filter refuses; empty: the box takes any.
    const char* refused;
};

// "1234" typed over the box's text, "4" selected with Shift+Left and cut; then Ctrl+Z, Ctrl+Y, Ctrl+Z,
// Ctrl+Shift+Z and a key typed at the caret; a typed key undone and redone. Then a text the program put in
// the box, typed over and undone: brought back where the box takes it, else the box stays.
void CheckUndoKeys(const Box& b) {
    SCOPED_TRACE(b.name);
    ui::TextBox& box = *b.box;
    Prepare(box, "0", 0, 1);
    QTest::keyClicks(box.Widget(), "1234");
    QTest::keyClick(box.Widget(), Qt::Key_Left, Qt::ShiftModifier);
    CtrlKey(box, Qt::Key_X);
    EXPECT_EQ(box.Text(), "123");
    CtrlKey(box, Qt::Key_Z);
    EXPECT_EQ(box.Text(), "1234");
    CtrlKey(box, Qt::Key_Y);
    EXPECT_EQ(box.Text(), "123");
    CtrlKey(box, Qt::Key_Z);
    EXPECT_EQ(box.Text(), "1234");
    CtrlKey(box, Qt::Key_Z, Qt::ShiftModifier);
    EXPECT_EQ(box.Text(), "123");
    // A key typed after the redo goes in at the caret.
    QTest::keyClick(box.Widget(), '5');
    EXPECT_EQ(box.Text(), "1235");
    Prepare(box, "1234", 4, 0);
    QTest::keyClick(box.Widget(), '5');
    EXPECT_EQ(box.Text(), "12345");
    CtrlKey(box, Qt::Key_Z);
    EXPECT_EQ(box.Text(), "1234");
    CtrlKey(box, Qt::Key_Y);
    EXPECT_EQ(box.Text(), "12345");
    EXPECT_EQ(QApplication::focusWidget(), box.Widget());

    const std::string programs = *b.refused ? b.refused : "Ab 12";
    Prepare(box, programs, 0, static_cast<int>(programs.size()));
    QTest::keyClick(box.Widget(), '9');
    EXPECT_EQ(box.Text(), "9");
    CtrlKey(box, Qt::Key_Z);
    EXPECT_EQ(box.Text(), *b.refused ? "9" : programs);
    if (*b.refused) {
        // The context menu's Undo holds to the same rule.
        QMenu* menu = OpenContextMenuByKeys(box.Widget());
        ASSERT_NE(menu, nullptr);
        ChooseByKeys(menu, "Undo");
        EXPECT_EQ(box.Text(), "9");
    }
}

// Shift+F10 opens the box's context menu at the caret, with the focus kept in the box; Cut, Undo and Redo
// chosen from it by keys, then a key typed at the caret; Escape closes it and changes nothing.
void CheckMenuByKeys(const Box& b) {
    SCOPED_TRACE(b.name);
    ui::TextBox& box = *b.box;
    Prepare(box, "1234", 3, 1);
    QMenu* menu = OpenContextMenuByKeys(box.Widget());
    ASSERT_NE(menu, nullptr) << "Shift+F10 opened no menu";
    for (const char* entry : {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"})
        EXPECT_TRUE(EntryNames(menu).contains(QLatin1String(entry))) << entry;
    const QRect boxOnScreen(box.Widget()->mapToGlobal(QPoint(0, 0)), box.Widget()->size());
    EXPECT_TRUE(boxOnScreen.contains(menu->pos())) << "the menu stands away from the caret";
    ChooseByKeys(menu, "Cut");
    EXPECT_EQ(box.Text(), "123");
    EXPECT_EQ(QApplication::focusWidget(), box.Widget());

    for (const auto& [entry, text] : {std::pair{"Undo", "1234"}, std::pair{"Redo", "123"}}) {
        QApplication::setActiveWindow(box.Widget()->window());
        QApplication::processEvents();
        menu = OpenContextMenuByKeys(box.Widget());
        ASSERT_NE(menu, nullptr);
        ChooseByKeys(menu, entry);
        EXPECT_EQ(box.Text(), text) << entry;
    }
    QTest::keyClick(box.Widget(), '5');
    EXPECT_EQ(box.Text(), "1235");

    Prepare(box, "1234", 0, 2);
    menu = OpenContextMenuByKeys(box.Widget());
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(box.Text(), "1234");
    EXPECT_EQ(box.SelLength(), 2);
}

void CheckBoxes(std::initializer_list<Box> boxes) {
    for (const Box& b : boxes) {
        CheckUndoKeys(b);
        CheckMenuByKeys(b);
    }
}

// The ways a text goes in at once, each an undo step of its own.
enum class PasteWay { CtrlV, MenuPaste, Drop, MiddleButton };

const char* PasteWayName(PasteWay way) {
    switch (way) {
    case PasteWay::CtrlV:
        return "Ctrl+V";
    case PasteWay::MenuPaste:
        return "menu Paste";
    case PasteWay::Drop:
        return "drop";
    default:
        return "middle button";
    }
}

// The text put in at the end of the box, where the caret stands, the way given.
void PutIn(ui::TextBox& box, PasteWay way, const char* text) {
    QWidget* widget = box.Widget();
    const QString given = QString::fromUtf8(text);
    // The caret's place, at the end of the text whichever side of the box that stands.
    const QPoint end = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    switch (way) {
    case PasteWay::CtrlV:
        QGuiApplication::clipboard()->setText(given);
        CtrlKey(box, Qt::Key_V);
        break;
    case PasteWay::MenuPaste:
        QGuiApplication::clipboard()->setText(given);
        ChooseFromContextMenu(box, "Paste");
        break;
    case PasteWay::Drop: {
        QMimeData data;
        data.setText(given);
        QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &enter);
        QDropEvent dropped(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &dropped);
        break;
    }
    case PasteWay::MiddleButton:
        QGuiApplication::clipboard()->setText(given, QClipboard::Selection);
        QTest::mouseClick(widget, Qt::MiddleButton, {}, end);
        break;
    }
}

// The context menu's entry, chosen with the box's window active.
void MenuStep(ui::TextBox& box, const char* entry) {
    QApplication::setActiveWindow(box.Widget()->window());
    QApplication::processEvents();
    ChooseFromContextMenu(box, entry);
}

struct StepBox {
    const char* name;
    ui::TextBox* box;
    const char* commaGives;  // "12349" and ",5" put in: the box's text after
    const char* letterGives; // "12349" and "5a" put in
};

// "1234" in the box, "9" typed at its end, then a text put in: each undo takes back one edit, the text put
// in first and then the typed "9", by keys and by the menu, and each redo brings one back. A text the box
// refuses makes no step: the undo after it takes back the "9". Typed keys run together into one step, as
// in a box without a filter.
void CheckOneStepPerEdit(const StepBox& b) {
    SCOPED_TRACE(b.name);
    ui::TextBox& box = *b.box;
    const std::string typed = "12349";

    Prepare(box, "1234", 4, 0);
    QTest::keyClicks(box.Widget(), "956");
    EXPECT_EQ(box.Text(), "1234956");
    CtrlKey(box, Qt::Key_Z);
    EXPECT_EQ(box.Text(), "1234");
    CtrlKey(box, Qt::Key_Y);
    EXPECT_EQ(box.Text(), "1234956");

    const bool selectionClipboard = QGuiApplication::clipboard()->supportsSelection();
    for (const PasteWay way :
         {PasteWay::CtrlV, PasteWay::MenuPaste, PasteWay::Drop, PasteWay::MiddleButton}) {
        if (way == PasteWay::MiddleButton && !selectionClipboard) continue;
        for (const auto& [entered, gives] : {std::pair<const char*, std::string>{"56", "1234956"},
                                             {",5", b.commaGives},
                                             {"5a", b.letterGives}}) {
            SCOPED_TRACE(std::string(PasteWayName(way)) + " \"" + entered + "\"");
            Prepare(box, "1234", 4, 0);
            QTest::keyClick(box.Widget(), '9');
            PutIn(box, way, entered);
            EXPECT_EQ(box.Text(), gives);
            if (gives == typed) {
                CtrlKey(box, Qt::Key_Z);
                EXPECT_EQ(box.Text(), "1234");
                CtrlKey(box, Qt::Key_Y);
                EXPECT_EQ(box.Text(), typed);
                EXPECT_FALSE(box.Redo());
                continue;
            }
            CtrlKey(box, Qt::Key_Z);
            EXPECT_EQ(box.Text(), typed);
            CtrlKey(box, Qt::Key_Z);
            EXPECT_EQ(box.Text(), "1234");
            CtrlKey(box, Qt::Key_Y);
            EXPECT_EQ(box.Text(), typed);
            CtrlKey(box, Qt::Key_Y);
            EXPECT_EQ(box.Text(), gives);
            // A key typed after it is a step of its own too.
            QTest::keyClick(box.Widget(), '7');
            EXPECT_EQ(box.Text(), gives + "7");
            CtrlKey(box, Qt::Key_Z);
            EXPECT_EQ(box.Text(), gives);
            MenuStep(box, "Undo");
            EXPECT_EQ(box.Text(), typed);
            MenuStep(box, "Redo");
            EXPECT_EQ(box.Text(), gives);
        }
    }
}

using EntryUndoTest = EveryPageTest;

TEST_F(EntryUndoTest, TakeoffBoxes) {
    ShowActive(Form1T());
    // Box 3 takes digits only, box 5 the decimal point too; the airport name any text.
    CheckBoxes({{"runway length", &Form1T().Text1(3), "8000 ft"},
                {"altimeter", &Form1T().Text1(5), "29,92"},
                {"airport name", &Form1T().TextInfo(1), ""}});
}

TEST_F(EntryUndoTest, LandingBoxes) {
    ShowActive(Form1L());
    CheckBoxes({{"runway length", &Form1L().Text1(3), "8000ft"},
                {"landing weight", &Form1L().Text1(9), "-18000"},
                {"airport name", &Form1L().TextInfo(1), ""}});
}

TEST_F(EntryUndoTest, WeightAndBalanceBoxes) {
    ShowActive(Form1WB());
    CheckBoxes({{"seat 1", &Form1WB().TextSeat1(1), "170.5"}, {"fuel 1", &Form1WB().FuelBox(1), "1,200"}});
}

TEST_F(EntryUndoTest, WeightAndBalanceConfigurationBoxes) {
    ShowActive(Form1WB());
    Form1WB().mnuWBconfig.Press();
    FormWBconfigForm& editor = FormWBconfig();
    ShowActive(editor);
    CheckBoxes({{"B.O.W.", &editor.TextBOW, "-13650"},
                {"seat 2 arm", &editor.TextSeat1(2), "150 in"},
                {"seat 2 name", &editor.NameSeat1(2), ""}});
    editor.CommandCancel.Press();
}

// Each kind of box: digits only, with the decimal point, a name, and the airport name without a filter.
TEST_F(EntryUndoTest, TakeoffBoxesTakeEachPasteAndDropAsOneStep) {
    ShowActive(Form1T());
    for (const StepBox& b : {StepBox{"runway length", &Form1T().Text1(3), "12349", "12349"},
                             StepBox{"altimeter", &Form1T().Text1(5), "12349.5", "12349"},
                             StepBox{"airport name", &Form1T().TextInfo(1), "12349,5", "123495a"}})
        CheckOneStepPerEdit(b);
}

TEST_F(EntryUndoTest, LandingBoxesTakeEachPasteAndDropAsOneStep) {
    ShowActive(Form1L());
    for (const StepBox& b : {StepBox{"landing weight", &Form1L().Text1(9), "12349", "12349"},
                             StepBox{"altimeter", &Form1L().Text1(5), "12349.5", "12349"},
                             StepBox{"airport name", &Form1L().TextInfo(1), "12349,5", "123495a"}})
        CheckOneStepPerEdit(b);
}

TEST_F(EntryUndoTest, WeightAndBalanceBoxesTakeEachPasteAndDropAsOneStep) {
    ShowActive(Form1WB());
    for (const StepBox& b : {StepBox{"seat 1", &Form1WB().TextSeat1(1), "12349", "12349"},
                             StepBox{"fuel 1", &Form1WB().FuelBox(1), "12349", "12349"}})
        CheckOneStepPerEdit(b);
}

TEST_F(EntryUndoTest, WeightAndBalanceConfigurationBoxesTakeEachPasteAndDropAsOneStep) {
    ShowActive(Form1WB());
    Form1WB().mnuWBconfig.Press();
    FormWBconfigForm& editor = FormWBconfig();
    ShowActive(editor);
    for (const StepBox& b : {StepBox{"B.O.W.", &editor.TextBOW, "12349.5", "12349"},
                             StepBox{"seat 2 arm", &editor.TextSeat1(2), "12349.5", "12349"},
                             StepBox{"seat 2 name", &editor.NameSeat1(2), "12349,5", "123495a"}})
        CheckOneStepPerEdit(b);
    editor.CommandCancel.Press();
}

} // namespace
