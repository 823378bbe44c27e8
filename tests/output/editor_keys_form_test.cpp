// The output editor's keys: Shift+F10 opens the editing area's context menu at the caret, as the Menu key
// does, and Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z undo and redo there as in the entry boxes.
#include <QKeyEvent>
#include <QMenu>
#include <QTextEdit>

#include "output/output_editor_fixture.h"
#include "support/context_menu_keys.h"

namespace {

void CtrlKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers extra = {}) {
    QTest::keyClick(widget, key, Qt::ControlModifier | extra);
}

class EditorKeysTest : public OutputEditorTest {
  protected:
    // The editor shown and active, its editing area holding the text with the focus and the caret at the end.
    static QWidget* EditingArea(const std::string& text) {
        AppState.CurrentPage = "none";
        FormFileSave().Show();
        QApplication::setActiveWindow(FormFileSave().Window());
        Box().SetText(text);
        Box().SetFocus();
        Box().SetSelStart(static_cast<int>(text.size()));
        QApplication::processEvents();
        return Box().Widget();
    }
};

TEST_F(EditorKeysTest, ShiftF10OpensTheContextMenuAtTheCaret) {
    QWidget* area = EditingArea("Takeoff 21000");
    QMenu* menu = OpenContextMenuByKeys(area);
    ASSERT_NE(menu, nullptr) << "Shift+F10 opened no menu";
    for (const char* entry : {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"})
        EXPECT_TRUE(EntryNames(menu).contains(QLatin1String(entry))) << entry;
    const QRect caret = qobject_cast<QTextEdit*>(area)->cursorRect();
    const QPoint caretOnScreen = qobject_cast<QTextEdit*>(area)->viewport()->mapToGlobal(caret.center());
    EXPECT_LE((menu->pos() - caretOnScreen).manhattanLength(), caret.height()) << "away from the caret";
    ChooseByKeys(menu, "Select All");
    EXPECT_EQ(Box().SelStart(), 0);
    EXPECT_EQ(Box().SelText(), "Takeoff 21000");
}

TEST_F(EditorKeysTest, UndoAndRedoKeys) {
    QWidget* area = EditingArea("V1 120");
    QTest::keyClicks(area, " Kts");
    EXPECT_EQ(Box().Text(), "V1 120 Kts");
    CtrlKey(area, Qt::Key_Z);
    EXPECT_EQ(Box().Text(), "V1 120");
    CtrlKey(area, Qt::Key_Y);
    EXPECT_EQ(Box().Text(), "V1 120 Kts");
    CtrlKey(area, Qt::Key_Z);
    CtrlKey(area, Qt::Key_Z, Qt::ShiftModifier);
    EXPECT_EQ(Box().Text(), "V1 120 Kts");
}

} // namespace
