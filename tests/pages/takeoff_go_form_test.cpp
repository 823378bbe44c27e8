// Go on the real takeoff page, end to end: typed entries, the computation over the aircraft's charts,
// and the result boxes, limit message and kept texts.
#include <QApplication>

#include "base/numbers.h"
#include "page_form_support.h"

namespace {

using TakeoffGoPage = PageFormTest;

constexpr ui::Color Red = 0x0000FF;
constexpr ui::Color Green = 0x008000;

// One page run: the texts typed into boxes 1, 3 and 6, the runway condition list index, whether
// flaps 20 is chosen, the obstacle mode with boxes 9 and 10, and the limit message expected, where
// nullptr accepts any non-empty message.
struct PageCase {
    const char* name;
    const char* elevation;
    const char* length;
    const char* temperature;
    int runwayCondition;
    bool flaps20;
    enum { None, Sid, Obstacle } obstacle;
    const char* box9;
    const char* box10;
    const char* expectedMessage;
};

// Index 0 is unused. Heading 90, slope 0, altimeter 29.92 and a calm wind from 90 are the same in
// every case, and the weight box is 0 with its check box set to 0.
void Fill(Form1TForm& page, const PageCase& c) {
    const char* boxes[] = {nullptr, c.elevation, "90", c.length, "0", "29.92", c.temperature, "90", "0"};
    for (int i = 1; i <= 8; ++i)
        page.Text1(i).SetText(boxes[i]);
    page.Text1(13).SetText("0");
    page.CheckWeight(1).SetValue(0);
    page.Combo1.SetListIndex(c.runwayCondition);
    if (c.flaps20) page.OptionFlaps2.SetValue(true);
    // The mode button is clicked before boxes 9 and 10 are filled.
    if (c.obstacle == PageCase::Sid) page.CommandSid.Click();
    if (c.obstacle == PageCase::Obstacle) page.CommandObs.Click();
    if (c.obstacle != PageCase::None) {
        page.Text1(9).SetText(c.box9);
        page.Text1(10).SetText(c.box10);
    }
}

} // namespace

TEST_F(TakeoffGoPage, GoComputesAndShowsTheResult) {
    // The separator is shared, and NumberText below must format the weight as the page does.
    SetDecimalSeparator('.');
    const PageCase cases[] = {
        {"sea level standard day", "0", "10000", "15", 0, false, PageCase::None, "", "",
         "Weight Not Limited!"},
        {"short dry runway", "0", "5000", "15", 0, false, PageCase::None, "", "", "Field Length Limited!"},
        {"flaps 20, wet", "0", "6000", "15", 1, true, PageCase::None, "", "", nullptr},
        {"hot and high", "8000", "12000", "35", 0, false, PageCase::None, "", "", nullptr},
        {"steep SID", "0", "10000", "15", 0, false, PageCase::Sid, "600", "1200", "SID Limited!"},
        {"high obstacle", "0", "10000", "15", 0, false, PageCase::Obstacle, "2500", "25000",
         "Obstacle Limited!"},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case shows the page, fills it, clicks Go and unloads the page at the end of the
        // loop.
        Form1TForm& page = Form1T();
        ShowActive(page);
        Fill(page, c);
        page.CommandGo1.Click();

        // ASSERT ends the case here, since off the chart the page shows No Data and the weight
        // checks below would not apply.
        ASSERT_FALSE(PerfInputs.OffChart);
        const double weight = ChartRegisters.ChartWeight;
        EXPECT_GE(weight, 15000);
        EXPECT_LE(weight, 23500);
        // The temperature is back in degrees C after the computation.
        EXPECT_EQ(PerfInputs.ChartTemp, PerfInputs.OatC);
        if (c.expectedMessage) {
            EXPECT_EQ(page.LabelWarning.Caption(), c.expectedMessage);
        }
        EXPECT_FALSE(page.LabelWarning.Caption().empty());
        // Only "Weight Not Limited!" is green; every limit message is red.
        EXPECT_EQ(page.LabelWarning.ForeColor(),
                  page.LabelWarning.Caption() == "Weight Not Limited!" ? Green : Red);
        EXPECT_EQ(page.TextOutputA.ForeColor(), ui::Colors::Black);
        const std::string shownWeight = "Max TOW Allowed ........ " + NumberText(weight) + " (lb)\r\n";
        EXPECT_NE(page.TextOutputA.Text().find(shownWeight), std::string::npos) << page.TextOutputA.Text();
        EXPECT_NE(page.TextOutputA.Text().find(OutputTexts.TakeoffOutput1), std::string::npos);
        EXPECT_EQ(page.TextOutputB.Text(), OutputTexts.TakeoffOutput2);
        EXPECT_LE(TakeoffResults.V1, TakeoffResults.VR);
        // After Go, focus is back in the first box.
        EXPECT_TRUE(page.Text1(1).Widget()->hasFocus());
        ExpectWholeTextShown(page.TextOutputA);
        ExpectWholeTextShown(page.TextOutputB);
        page.Unload();
    }
}

TEST_F(TakeoffGoPage, RunwayTooShortShowsTheOffChartTexts) {
    Form1TForm& page = Form1T();
    ShowActive(page);
    // 1800 ft passes the entry check, being at its lower bound, but lies off the takeoff chart, so
    // both texts show No Data.
    Fill(page, {"short", "0", "1800", "15", 0, false, PageCase::None, "", "", nullptr});
    page.CommandGo1.Click();
    EXPECT_TRUE(PerfInputs.OffChart);
    EXPECT_EQ(page.LabelWarning.Caption(), "Off the Takeoff Chart!");
    EXPECT_EQ(page.LabelWarning.ForeColor(), Red);
    EXPECT_EQ(page.TextOutputA.Text(), "TAKEOFF, For  N850VK   \r\n\r\n    No Data!");
    EXPECT_EQ(page.TextOutputB.Text(), "\r\n    No Data!");
}

TEST_F(TakeoffGoPage, BadEntriesComputeNothingAndAGoodGoAfterwardsShowsBlackText) {
    Form1TForm& page = Form1T();
    ShowActive(page);
    Fill(page, {"bad", "0", "10000", "15", 0, false, PageCase::None, "", "", nullptr});
    // A temperature of 99 is refused, so Go stops at the entry check.
    page.Text1(6).SetText("99");
    // A marker weight: if it is still 1234 afterwards, nothing was computed.
    ChartRegisters.ChartWeight = 1234;
    page.CommandGo1.Click();
    EXPECT_EQ(ChartRegisters.ChartWeight, 1234);
    EXPECT_EQ(page.TextOutputA.ForeColor(), Red);
    // rfind from position 0 matches only at the start, so this checks that the red text begins
    // with the message list.
    EXPECT_EQ(page.TextOutputA.Text().rfind("Please check the following:", 0), 0u);

    page.Text1(6).SetText("15");
    page.CommandGo1.Click();
    EXPECT_EQ(page.TextOutputA.ForeColor(), ui::Colors::Black);
    EXPECT_EQ(page.LabelWarning.Caption(), "Weight Not Limited!");
}
