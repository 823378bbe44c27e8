// The platform layer on the offscreen platform: form life cycle, key events, option groups, services.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>
#include <utility>

#include "support/service_doubles.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/timer.h"

namespace {

int loads = 0;
int unloads = 0;

// A small form with one of each control the pages use.
class SampleForm : public ui::Form {
  public:
    ui::ControlArray<ui::TextBox> Text1{2};
    ui::OptionButton Option1, Option2;
    ui::CheckBox Check1;
    ui::ComboBox Combo1;
    ui::CommandButton Command1;
    ui::Frame Frame1;
    ui::MenuItem mnuFile, mnuFileExit;
    ui::Timer Timer1{*this};
    int cancelQuery = 0;
    int optionClicks = 0;
    int comboClicks = 0;
    std::string lastKeyDown;

  protected:
    void Build() override {
        Frame1.Create(Client(), "Frame", 0, 0, 4000, 3000);
        for (int i = 1; i <= 2; ++i) {
            Text1(i).Create(Frame1.Widget(), 100, 300 * i, 1200, 285);
            Text1(i).KeyPress = [this, i](int& KeyAscii) { Text1_KeyPress(i, KeyAscii); };
            Text1(i).KeyDown = [this, i](int& KeyCode, int Shift) {
                lastKeyDown = std::to_string(i) + ":" + std::to_string(KeyCode);
                if (KeyCode == ui::KeyCodes::Down) Text1(i == 2 ? 1 : 2).SetFocus();
            };
        }
        Option1.Create(Frame1.Widget(), "A", 100, 1000, 1000, 285);
        Option2.Create(Frame1.Widget(), "B", 100, 1300, 1000, 285);
        Option1.Click = [this] { ++optionClicks; };
        Check1.Create(Client(), "Check", 100, 3200, 1500, 285);
        Combo1.Create(Client(), 100, 3600, 2000, 315);
        Combo1.Click = [this] { ++comboClicks; };
        Command1.Create(Client(), "Go", 2500, 3200, 900, 400);
        mnuFile.CreateMenu(MenuBar(), "&File");
        mnuFileExit.CreateItem(mnuFile, "E&xit");
        mnuFileExit.Click = [this] { Unload(); };
    }
    void Form_Load() override {
        ++loads;
        Combo1.AddItem("First");
        Combo1.AddItem("Second");
        Combo1.SetText("Shown");
    }
    void Form_QueryUnload(int& Cancel, int) override { Cancel = cancelQuery; }
    void Form_Unload(int&) override { ++unloads; }

  private:
    // Box 1 takes digits only; box 2 turns "a" into "b".
    void Text1_KeyPress(int index, int& KeyAscii) {
        if (index == 1 && !(KeyAscii >= '0' && KeyAscii <= '9') && KeyAscii != 8) KeyAscii = 0;
        if (index == 2 && KeyAscii == 'a') KeyAscii = 'b';
    }
};

SampleForm& Sample() {
    return ui::FormSlot<SampleForm>::Get();
}

class PlatformTest : public ::testing::Test {
  protected:
    void SetUp() override { loads = unloads = 0; }
    void TearDown() override {
        if (ui::FormSlot<SampleForm>::IsLoaded()) {
            Sample().cancelQuery = 0;
            Sample().Unload();
        }
        ui::DestroyUnloadedForms();
    }
    ui::TestServices services;
};

TEST_F(PlatformTest, AccessorLoadsHiddenOnceAndUnloadGivesAFreshForm) {
    SampleForm* first = &Sample();
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(first->Visible());
    first->Text1(1).SetText("123");
    EXPECT_EQ(&Sample(), first);
    EXPECT_EQ(loads, 1);

    first->Show();
    EXPECT_TRUE(first->Visible());
    EXPECT_TRUE(first->Unload());
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(ui::FormSlot<SampleForm>::IsLoaded());
    ui::DestroyUnloadedForms();

    EXPECT_EQ(Sample().Text1(1).Text(), "");
    EXPECT_EQ(loads, 2);
}

TEST_F(PlatformTest, CloseRequestsAskQueryUnloadAndAreIgnoredWhileDisabled) {
    Sample().Show();
    Sample().cancelQuery = 1;
    Sample().Window()->close();
    EXPECT_TRUE(ui::FormSlot<SampleForm>::IsLoaded());
    EXPECT_TRUE(Sample().Visible());

    Sample().cancelQuery = 0;
    Sample().SetEnabled(false);
    Sample().Window()->close();
    EXPECT_TRUE(ui::FormSlot<SampleForm>::IsLoaded());
    EXPECT_EQ(unloads, 0);

    Sample().SetEnabled(true);
    Sample().Window()->close();
    EXPECT_FALSE(ui::FormSlot<SampleForm>::IsLoaded());
    EXPECT_EQ(unloads, 1);
}

TEST_F(PlatformTest, KeyPressCanRefuseOrReplaceTypedKeys) {
    Sample().Show();
    QWidget* box1 = Sample().Text1(1).Widget();
    QWidget* box2 = Sample().Text1(2).Widget();
    QTest::keyClicks(box1, "1a2-3");
    EXPECT_EQ(Sample().Text1(1).Text(), "123");
    QTest::keyClick(box1, Qt::Key_Backspace);
    EXPECT_EQ(Sample().Text1(1).Text(), "12");
    QTest::keyClicks(box2, "cab");
    EXPECT_EQ(Sample().Text1(2).Text(), "cbb");
}

// Text that enters a filtered box otherwise than by one typed key passes the filter character by character:
// taken as the filter replaces it, or refused whole with the box unchanged.
TEST_F(PlatformTest, PastesDropsAndInputMethodsPassTheFilterWhole) {
    Sample().Show();
    ui::TextBox& digits = Sample().Text1(1);
    ui::TextBox& letters = Sample().Text1(2);
    auto paste = [](ui::TextBox& box, const char* text, int key, Qt::KeyboardModifiers modifiers,
                    const char* keyText) {
        box.SetText("7");
        box.SelectAll();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString::fromUtf8(keyText));
        QApplication::sendEvent(box.Widget(), &press);
        return box.Text();
    };
    // Ctrl+V as the X server sends it (the control code 22, which the filter of box 2 lets through), and
    // Shift+Insert, which types no character at all.
    for (auto [key, modifiers, keyText] : {std::tuple{int(Qt::Key_V), Qt::ControlModifier, "\x16"},
                                           std::tuple{int(Qt::Key_Insert), Qt::ShiftModifier, ""}}) {
        SCOPED_TRACE(keyText);
        EXPECT_EQ(paste(digits, "123", key, modifiers, keyText), "123");
        EXPECT_EQ(paste(digits, " 123\r\n", key, modifiers, keyText), "123");
        EXPECT_EQ(paste(digits, "12a", key, modifiers, keyText), "7");
        EXPECT_EQ(paste(digits, "1\n2", key, modifiers, keyText), "7");
        EXPECT_EQ(paste(letters, "banana", key, modifiers, keyText), "bbnbnb");
        EXPECT_EQ(paste(letters, "a\tb", key, modifiers, keyText), "7");
    }

    // A key that types more than one character.
    digits.SetText("");
    QKeyEvent composed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("4x"));
    QApplication::sendEvent(digits.Widget(), &composed);
    EXPECT_EQ(digits.Text(), "");

    // A drop: refused whole, or taken as the filter gives it.
    auto drop = [](ui::TextBox& box, const char* text) {
        box.SetText("7");
        QMimeData data;
        data.setText(QString::fromUtf8(text));
        const QPointF end(box.Widget()->width() - 2, box.Widget()->height() / 2);
        QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box.Widget(), &enter);
        QDropEvent dropped(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box.Widget(), &dropped);
        return std::pair(box.Text(), enter.isAccepted());
    };
    EXPECT_EQ(drop(digits, "89\n"), std::pair(std::string("789"), true));
    EXPECT_EQ(drop(digits, "8-9"), std::pair(std::string("7"), false));
    EXPECT_EQ(drop(letters, "ab"), std::pair(std::string("7bb"), true));

    // An input method's commit; what it is composing is no entry yet.
    auto commit = [](ui::TextBox& box, const char* text) {
        box.SetText("7");
        box.SetSelStart(1);
        QInputMethodEvent event;
        event.setCommitString(QString::fromUtf8(text));
        QApplication::sendEvent(box.Widget(), &event);
        return box.Text();
    };
    EXPECT_EQ(commit(digits, "56"), "756");
    EXPECT_EQ(commit(digits, "5\u00e9"), "7");
    EXPECT_EQ(commit(letters, "a"), "7b");

    // A box without a filter takes a paste as it comes.
    ui::TextBox& plain = Sample().Text1(1);
    plain.KeyPress = nullptr;
    EXPECT_EQ(paste(plain, "x y", Qt::Key_V, Qt::ControlModifier, "\x16"), "x y");
}

// Ctrl+Z and Ctrl+Y reach no filter as typed keys (their text is a control code) and bring back only a text
// the filter takes as typed; Change runs for a text the box keeps, never for one it refuses.
TEST_F(PlatformTest, UndoAndRedoBringBackOnlyWhatTheFilterTakes) {
    Sample().Show();
    ui::TextBox& letters = Sample().Text1(2);
    int changes = 0;
    letters.Change = [&changes] { ++changes; };
    auto ctrl = [&letters](Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, QString(QChar(key - Qt::Key_A + 1)));
        QApplication::sendEvent(letters.Widget(), &press);
        return letters.Text();
    };
    letters.SetText("");
    QTest::keyClicks(letters.Widget(), "ca");
    changes = 0;
    EXPECT_EQ(ctrl(Qt::Key_Z), "");
    EXPECT_EQ(ctrl(Qt::Key_Y), "cb");
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(letters.Redo());

    // A text the program put in the box that the filter would not take as typed ("a" types "b").
    letters.SetText("cat");
    letters.SelectAll();
    QTest::keyClick(letters.Widget(), 'x');
    changes = 0;
    EXPECT_EQ(ctrl(Qt::Key_Z), "x");
    EXPECT_FALSE(letters.Undo());
    EXPECT_EQ(changes, 0);
    // Nothing was undone, so nothing is there to redo.
    EXPECT_EQ(ctrl(Qt::Key_Y), "x");
    EXPECT_EQ(changes, 0);
}

// A paste or a drop is one undo step whatever edit came before it: typing at the same place, or a selection
// taken out, which leaves the caret where the text goes in (at the start, or in a box left empty). In a box
// without a filter too, where a drop at the caret ran on with the typing before it.
TEST_F(PlatformTest, APasteOrADropIsOneUndoStepAfterAnyEdit) {
    Sample().Show();
    Sample().Text1(2).KeyPress = nullptr;
    struct Case {
        const char* name;
        int box; // 1 takes digits; 2 has no filter
        const char* text;
        int selStart, selLength;
        Qt::Key key; // the edit before: this key, with Ctrl for X
        const char* put;
        bool drop;
        const char* after;
        const char* undone; // after one undo; a second brings back the text
    };
    const Case cases[] = {
        {"cut of the whole text, paste", 1, "12", 0, 2, Qt::Key_X, "34", false, "34", ""},
        {"Delete at the start, paste", 1, "15", 0, 1, Qt::Key_Delete, "2", false, "25", "5"},
        {"Delete in the middle, paste", 1, "123", 1, 1, Qt::Key_Delete, "4", false, "143", "13"},
        {"typed, drop at the caret", 1, "1", 1, 0, Qt::Key_2, "3", true, "123", "12"},
        {"typed, drop at the caret without a filter", 2, "1", 1, 0, Qt::Key_2, "3", true, "123", "12"},
        {"cut of the whole text, paste without a filter", 2, "12", 0, 2, Qt::Key_X, "34", false, "34", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::TextBox& box = Sample().Text1(c.box);
        QWidget* widget = box.Widget();
        auto ctrl = [widget](Qt::Key key) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, QString(QChar(key - Qt::Key_A + 1)));
            QApplication::sendEvent(widget, &press);
        };
        box.SetText(c.text);
        box.SetSelStart(c.selStart);
        box.SetSelLength(c.selLength);
        if (c.key == Qt::Key_X)
            ctrl(Qt::Key_X);
        else
            QTest::keyClick(widget, c.key);
        if (c.drop) {
            QMimeData data;
            data.setText(QString::fromUtf8(c.put));
            const QPoint end(widget->width() - 2, widget->height() / 2);
            QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &enter);
            QDropEvent dropped(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &dropped);
        } else {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.put));
            ctrl(Qt::Key_V);
        }
        EXPECT_EQ(box.Text(), c.after);
        ctrl(Qt::Key_Z);
        EXPECT_EQ(box.Text(), c.undone);
        ctrl(Qt::Key_Z);
        EXPECT_EQ(box.Text(), c.text);
        ctrl(Qt::Key_Y);
        EXPECT_EQ(box.Text(), c.undone);
        ctrl(Qt::Key_Y);
        EXPECT_EQ(box.Text(), c.after);
    }
}

// Shift+F10 opens a box's context menu, after KeyDown, which may swallow it.
TEST_F(PlatformTest, ShiftF10OpensTheContextMenuAfterKeyDown) {
    Sample().Show();
    QWidget* box = Sample().Text1(1).Widget();
    QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(Sample().lastKeyDown, "1:121");
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    menu->close();
    Sample().Text1(1).KeyDown = [](int& KeyCode, int) { KeyCode = 0; };
    QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(PlatformTest, KeyDownSeesArrowCodesAndFocusMoves) {
    Sample().Show();
    QApplication::setActiveWindow(Sample().Window());
    Sample().Text1(1).SetFocus();
    EXPECT_TRUE(Sample().Text1(1).HasFocus());
    QTest::keyClick(Sample().Text1(1).Widget(), Qt::Key_Down);
    EXPECT_EQ(Sample().lastKeyDown, "1:40");
    EXPECT_TRUE(Sample().Text1(2).HasFocus());
}

TEST_F(PlatformTest, OptionGroupComboAndCheckEvents) {
    SampleForm& form = Sample();
    form.Option1.SetValue(true);
    form.Option1.SetValue(true); // choosing the chosen button again still runs Click
    EXPECT_EQ(form.optionClicks, 2);
    form.Option2.SetValue(true);
    EXPECT_FALSE(form.Option1.Value());
    EXPECT_TRUE(form.Option2.Value());

    EXPECT_EQ(form.Combo1.ListIndex(), -1);
    EXPECT_EQ(form.Combo1.Text(), "Shown");
    EXPECT_EQ(form.comboClicks, 0);
    form.Combo1.SetListIndex(1);
    EXPECT_EQ(form.Combo1.Text(), "Second");
    EXPECT_EQ(form.comboClicks, 1);

    form.Check1.SetValue(1);
    EXPECT_EQ(form.Check1.Value(), 1);
}

TEST_F(PlatformTest, GeometryIsInTwipsAtFifteenAPixel) {
    SampleForm& form = Sample();
    EXPECT_EQ(form.Command1.Widget()->x(), 166); // the whole pixels of 2500 twips
    EXPECT_EQ(form.Command1.Left(), 2490);
    EXPECT_EQ(form.Command1.Width(), 900);
    form.Frame1.SetHeight(800);
    EXPECT_EQ(form.Frame1.Widget()->height(), 53);
    EXPECT_EQ(form.Frame1.Height(), 795);
    form.Move(1500, 1200, 9885, 9660);
    EXPECT_EQ(form.Window()->width(), 659);
}

TEST_F(PlatformTest, MultiLineBoxScrollsOnlyForTextLinesBeyondItsBottom) {
    auto lines = [](int count, const char* text) {
        std::string out;
        for (int i = 0; i < count; ++i)
            out += std::string(text) + "\r\n";
        return out;
    };
    const std::string eleven = lines(11, "Takeoff Thrust .......... 94.1 (%)");
    struct Case {
        const char* name;
        std::string text;
        int height; // twips
        bool bar;
    } cases[] = {
        {"text that fits, ending in line ends", eleven + "\r\n", 2880, false},
        {"text that fits, then many empty lines", eleven + lines(10, ""), 2880, false},
        {"more text lines than fit", lines(30, "Runway Length"), 2880, true},
        {"a text line below empty lines beyond the bottom", eleven + lines(10, " ") + "Weight", 2880, true},
        {"the box made too low for its text", eleven, 1500, true},
    };
    QWidget parent;
    parent.resize(800, 600);
    ui::TextBox box;
    box.Create(&parent, 0, 0, 4760, 2880, true);
    box.SetFont("Courier New", 9);
    parent.show();
    auto* edit = qobject_cast<QPlainTextEdit*>(box.Widget());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box.SetHeight(2880);
        box.SetText(c.text);
        box.SetHeight(c.height);
        QApplication::processEvents();
        EXPECT_EQ(edit->verticalScrollBar()->isVisible(), c.bar);
        EXPECT_EQ(box.Text(), c.text); // the text itself is kept as set
    }
}

TEST_F(PlatformTest, AFontWithoutANameChangesOnlySizeAndWeight) {
    QWidget parent;
    ui::Label label;
    label.Create(&parent, "Takoff Weight", 0, 0, 3000, 250);
    const std::string family = QFontInfo(label.Widget()->font()).family().toStdString();
    for (bool bold : {false, true}) {
        label.SetFont("", 8, bold);
        const QFontInfo shown(label.Widget()->font());
        EXPECT_EQ(shown.family().toStdString(), family) << bold;
        EXPECT_EQ(shown.bold(), bold);
        EXPECT_DOUBLE_EQ(label.Widget()->font().pointSizeF(), 8);
    }
    // A face set by name stays when only the size changes afterwards.
    label.SetFont("Courier New", 9);
    const std::string fixed = QFontInfo(label.Widget()->font()).family().toStdString();
    label.SetFont("", 11, true);
    EXPECT_EQ(QFontInfo(label.Widget()->font()).family().toStdString(), fixed);
}

TEST_F(PlatformTest, TimerTicksOnlyWhileEnabled) {
    ui::Timer timer{Sample()};
    int ticks = 0;
    timer.TimerEvent = [&] { ++ticks; };
    timer.SetInterval(5);
    QTest::qWait(30);
    EXPECT_EQ(ticks, 0);
    timer.SetEnabled(true);
    // A busy machine may run the event loop late: the first tick is waited for.
    EXPECT_TRUE(QTest::qWaitFor([&ticks] { return ticks > 0; }, 30000));
    timer.SetEnabled(false);
    const int stopped = ticks;
    QTest::qWait(30);
    EXPECT_EQ(ticks, stopped);
}

// Every way an event reaches a form's handler counts it as running: a form unloaded from the event loop of
// a message box its handler shows stays until that handler has returned, and is freed after it.
TEST_F(PlatformTest, AFormUnloadedUnderItsRunningHandlerIsFreedOnlyAfterIt) {
    struct Case {
        const char* name;
        std::function<void(SampleForm&, std::function<void()>)> wire;
        std::function<void(SampleForm&)> fire;
    };
    const Case cases[] = {
        {"button click", [](SampleForm& f, std::function<void()> h) { f.Command1.Click = h; },
         [](SampleForm& f) { QTest::mouseClick(f.Command1.Widget(), Qt::LeftButton); }},
        {"menu item", [](SampleForm& f, std::function<void()> h) { f.mnuFileExit.Click = h; },
         [](SampleForm& f) { f.mnuFileExit.Action()->trigger(); }},
        {"key press",
         [](SampleForm& f, std::function<void()> h) { f.Text1(2).KeyPress = [h](int&) { h(); }; },
         [](SampleForm& f) { QTest::keyClick(f.Text1(2).Widget(), Qt::Key_A); }},
        {"timer",
         [](SampleForm& f, std::function<void()> h) {
             f.Timer1.TimerEvent = [&f, h] {
                 f.Timer1.SetEnabled(false);
                 h();
             };
         },
         [](SampleForm& f) {
             f.Timer1.SetInterval(1);
             f.Timer1.SetEnabled(true);
             // The handler stops the timer first; a busy machine may take a while to run it.
             EXPECT_TRUE(QTest::qWaitFor([&f] { return !f.Timer1.Enabled(); }, 10000));
         }},
    };
    services.MessageBox.RunEventsWhileShown = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleForm& form = Sample();
        form.Show();
        const QPointer<QMainWindow> window(form.Window());
        bool handlerRunning = false, freedInHandler = false, handled = false;
        QObject watcher;
        QObject::connect(window, &QObject::destroyed, &watcher, [&] { freedInHandler = handlerRunning; });
        c.wire(form, [&form, &handlerRunning, &handled] {
            handlerRunning = true;
            ui::MsgBox("Up");
            form.SetCaption("still here"); // the form's own state, after the box
            handled = true;
            handlerRunning = false;
        });
        services.MessageBox.WhileShown = [&form](const ui::MsgBoxCall&) {
            QTimer::singleShot(0, [&form] { form.Unload(); });
        };
        c.fire(form);
        services.MessageBox.WhileShown = nullptr;
        EXPECT_TRUE(handled);
        EXPECT_FALSE(freedInHandler);
        EXPECT_FALSE(ui::FormSlot<SampleForm>::IsLoaded());
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
        EXPECT_FALSE(window);
    }
}

TEST_F(PlatformTest, MenuItemsAndServiceDoubles) {
    services.MessageBox.Answers = {ui::MsgBoxResult::No};
    EXPECT_EQ(ui::MsgBox("Save?", ui::MsgBoxStyle::YesNo, "Title"), ui::MsgBoxResult::No);
    EXPECT_EQ(ui::MsgBox("Again?", ui::MsgBoxStyle::YesNo), ui::MsgBoxResult::Yes);
    ASSERT_EQ(services.MessageBox.Calls.size(), 2u);
    EXPECT_EQ(services.MessageBox.Calls[0].Text, "Save?");
    EXPECT_EQ(services.MessageBox.Calls[0].Title, "Title");

    EXPECT_EQ(ui::ShowOpenDialog({"Open", "Data|*.apt", "/tmp", ""}), "");
    ASSERT_EQ(services.FileDialog.Calls.size(), 1u);
    EXPECT_EQ(services.FileDialog.Calls[0].Request.Filter, "Data|*.apt");

    ui::EndProgram();
    EXPECT_EQ(services.ProgramEnd.EndCalls, 1);

    Sample().mnuFileExit.Press();
    EXPECT_FALSE(ui::FormSlot<SampleForm>::IsLoaded());
}

} // namespace
