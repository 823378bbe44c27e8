// Enter through the widgets, as a keyboard user works the pages: it moves on through the boxes to Go, and
// on a focused button (Go, Clear Form) it presses the button as a click does.
#include "base/numbers.h"
#include "page_form_support.h"

namespace {

class PageEnterTest : public PageFormTest {
  protected:
    // Enter (Return, or the keypad's Enter) on whatever has the focus, as the keyboard sends it.
    static void PressEnter(Qt::Key key = Qt::Key_Return) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    }
    // Types a new temperature into box 6 and presses Enter until the focus reaches Go.
    template <class Page> static void NewTemperatureThenEnterToGo(Page& page, const char* temperature) {
        page.Text1(6).SetFocus();
        Type(page.Text1(6), temperature);
        for (int presses = 0; presses < page.Text1.Count() && !page.CommandGo1.HasFocus(); ++presses)
            PressEnter();
        ASSERT_TRUE(page.CommandGo1.HasFocus());
    }
};

TEST_F(PageEnterTest, EnterOnTheTakeoffGoComputesTheNewEntries) {
    SetDecimalSeparator('.');
    Form1TForm& page = Form1T();
    ShowActive(page);
    const char* boxes[] = {nullptr, "5000", "90", "6000", "0", "29.92", "15", "90", "0"};
    for (int i = 1; i <= 8; ++i)
        page.Text1(i).SetText(boxes[i]);
    page.CheckWeight(1).SetValue(0);
    page.CommandGo1.Press();
    const double mildDayWeight = ChartRegisters.ChartWeight;
    const std::string mildDayText = page.TextOutputA.Text();

    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        NewTemperatureThenEnterToGo(page, "35");
        page.TextOutputA.SetText("stale");
        PressEnter(key);
        EXPECT_EQ(PerfInputs.OatC, 35);
        EXPECT_LT(ChartRegisters.ChartWeight, mildDayWeight);
        EXPECT_NE(page.TextOutputA.Text(), mildDayText);
        EXPECT_NE(page.TextOutputA.Text().find("Max TOW Allowed"), std::string::npos);
        EXPECT_FALSE(page.LabelWarning.Caption().empty());
        EXPECT_TRUE(page.Text1(1).HasFocus()); // Go hands the focus back to the first box
    }
}

TEST_F(PageEnterTest, EnterOnTheLandingGoChecksAndComputesTheNewEntries) {
    Form1LForm& page = Form1L();
    ShowActive(page);
    const char* boxes[] = {nullptr, "0", "90", "6000", "0", "3012", "11", "90", "25", "0"};
    for (int i = 1; i <= 9; ++i)
        page.Text1(i).SetText(boxes[i]);

    // A temperature out of range: Enter on Go lists it.
    NewTemperatureThenEnterToGo(page, "99");
    PressEnter();
    EXPECT_EQ(page.TextOutputA.Text().rfind("Please check the following:", 0), 0u);

    // Mended and Enter through to Go again: the new entries are computed and the list is gone.
    NewTemperatureThenEnterToGo(page, "21");
    PressEnter();
    EXPECT_EQ(page.TextOutputA.Text().find("Please check the following:"), std::string::npos);
    EXPECT_EQ(PerfInputs.ChartTemp, 21);
    EXPECT_EQ(PerfInputs.WindComponent, 20);
}

TEST_F(PageEnterTest, EnterOnClearFormClearsEitherPage) {
    struct Case {
        const char* name;
        ui::Form& (*form)();
        ui::TextBox& (*box1)();
        ui::CommandButton& (*clear)();
    } cases[] = {
        {"takeoff", []() -> ui::Form& { return Form1T(); },
         []() -> ui::TextBox& { return Form1T().Text1(1); },
         []() -> ui::CommandButton& { return Form1T().CommandClear1; }},
        {"landing", []() -> ui::Form& { return Form1L(); },
         []() -> ui::TextBox& { return Form1L().Text1(1); },
         []() -> ui::CommandButton& { return Form1L().CommandClear1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowActive(c.form());
        c.box1().SetText("1234");
        c.clear().SetFocus();
        ASSERT_TRUE(c.clear().HasFocus());
        PressEnter(Qt::Key_Enter);
        EXPECT_EQ(c.box1().Text(), "0");
        EXPECT_TRUE(c.box1().HasFocus());
        c.form().Hide();
    }
}

} // namespace
