// The landing page on the offscreen platform: load, key filters and navigation through real key events,
// option handlers, Go, Clear Form, Copy Data From Takeoff and the least window size.
#include <QLineEdit>

#include "page_form_support.h"

namespace {

using Form1LPage = PageFormTest;

// Loading alone leaves the page hidden. The runway list shows "Dry Runway" as its text while
// ListIndex stays -1, so no entry is chosen yet, and all nine number boxes are right-aligned.
TEST_F(Form1LPage, LoadShowsTheDesignedStart) {
    Form1LForm& page = Form1L();
    EXPECT_FALSE(page.Visible());
    EXPECT_EQ(page.Caption(), "LANDING     Varkel     -Varkel-       ");
    EXPECT_EQ(page.TextOutputA.Text(), "LANDING, For  N850VK\r\n\r\n");
    EXPECT_EQ(page.TextOutputB.Text(), "\r\n");
    EXPECT_EQ(page.Label8.Caption(), "\xC2\xB0 C");
    EXPECT_EQ(page.Combo1.ListIndex(), -1);
    EXPECT_EQ(page.Combo1.Text(), "Dry Runway");
    EXPECT_EQ(page.Combo1.ListCount(), 8);
    for (int i = 1; i <= 9; ++i) {
        auto* edit = static_cast<QLineEdit*>(page.Text1(i).Widget());
        EXPECT_TRUE(edit->alignment() & Qt::AlignRight) << i;
    }
    EXPECT_TRUE(page.OptionEAI1.Value());
    EXPECT_TRUE(page.OptionSPL1.Value());
    EXPECT_TRUE(page.OptionASK1.Value());
    EXPECT_EQ(page.OptionEAI3.Caption(), "ON-FULL");
    EXPECT_FALSE(page.mnuFileSave.Visible());
    EXPECT_EQ(page.mnuFileUpdates.Caption(), "Updates");
    EXPECT_EQ(page.CommandCopyT.Caption(), "Copy Data From Takeoff");
}

TEST_F(Form1LPage, TypedKeysAreFilteredPerBox) {
    Form1LForm& page = Form1L();
    ShowActive(page);
    struct Case {
        int box;
        const char* typed;
        const char* shown;
    } cases[] = {
        {3, "6 000-", "6 000"}, {7, "27.5", "27.5"},  {9, "-18 000.", "18 000"},
        {4, "-1.5", "-1.5"},    {5, "-30.1", "30.1"},
    };
    for (const Case& c : cases) {
        Type(page.Text1(c.box), c.typed);
        EXPECT_EQ(page.Text1(c.box).Text(), c.shown) << c.box;
    }
    // Codes below 8 are refused here (Ctrl+A types code 1).
    page.Text1(1).SetText("");
    QTest::keyClick(page.Text1(1).Widget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(page.Text1(1).Widget(), "5");
    EXPECT_EQ(page.Text1(1).Text(), "5");
}

// Return moves to the next box, and from box 9 it moves to Go. Up from box 1 wraps to box 9, and
// Down from box 9 wraps to box 1.
TEST_F(Form1LPage, EnterAndArrowsWrapAroundTheNineBoxes) {
    Form1LForm& page = Form1L();
    ShowActive(page);
    EXPECT_TRUE(page.Text1(1).HasFocus()); // box 1 leads the tab order
    struct Move {
        int from;
        Qt::Key key;
        int to; // 0: the Go button
    } moves[] = {
        {1, Qt::Key_Return, 2}, {8, Qt::Key_Return, 9}, {9, Qt::Key_Return, 0}, {1, Qt::Key_Up, 9},
        {5, Qt::Key_Up, 4},     {9, Qt::Key_Down, 1},   {8, Qt::Key_Down, 9},
    };
    for (const Move& m : moves) {
        page.Text1(m.from).SetFocus();
        QTest::keyClick(page.Text1(m.from).Widget(), m.key);
        if (m.to == 0)
            EXPECT_TRUE(page.CommandGo1.HasFocus()) << m.from << " " << m.key;
        else
            EXPECT_TRUE(page.Text1(m.to).HasFocus()) << m.from << " " << m.key;
    }
}

// Code and saved copy are set to 9 before each click, so a handler that wrote nothing fails. Only
// the landing copies may change: the takeoff anti-ice copy must keep its 7.
TEST_F(Form1LPage, EachOptionSetsItsCodeAndTheLandingCopy) {
    Form1LForm& page = Form1L();
    ShowActive(page);
    struct Case {
        ui::OptionButton* button;
        int16_t* code;
        int16_t* saved;
        int16_t value;
    } cases[] = {
        {&page.OptionEAI2, &PerfInputs.AntiIceMode, &AppState.LDAntiIceSaved, 1},
        {&page.OptionEAI3, &PerfInputs.AntiIceMode, &AppState.LDAntiIceSaved, 2},
        {&page.OptionEAI1, &PerfInputs.AntiIceMode, &AppState.LDAntiIceSaved, 0},
        {&page.OptionSPL2, &PerfInputs.SpoilerMode, &AppState.LDSpoilerSaved, 0},
        {&page.OptionSPL1, &PerfInputs.SpoilerMode, &AppState.LDSpoilerSaved, 1},
        {&page.OptionASK2, &PerfInputs.AntiSkid, &AppState.LDAntiSkidSaved, 0},
        {&page.OptionASK1, &PerfInputs.AntiSkid, &AppState.LDAntiSkidSaved, 1},
    };
    AppState.TOAntiIceSaved = 7;
    for (const Case& c : cases) {
        *c.code = *c.saved = 9;
        ClickOption(*c.button);
        EXPECT_EQ(*c.code, c.value) << c.button->Caption();
        EXPECT_EQ(*c.saved, c.value) << c.button->Caption();
        // Applying the choice again, as the settings reader does, runs the handler again.
        *c.code = *c.saved = 9;
        c.button->SetValue(true);
        EXPECT_EQ(*c.saved, c.value) << c.button->Caption();
    }
    EXPECT_EQ(AppState.TOAntiIceSaved, 7);
    // Choosing from the runway list sets the condition code and the landing copy, but leaves the
    // takeoff copy at 0.
    page.Combo1.SetListIndex(RunwayConditionKind::LooseSnowDry);
    EXPECT_EQ(PerfInputs.RwyCondition, RunwayConditionKind::LooseSnowDry);
    EXPECT_EQ(AppState.LDRwyCondSaved, RunwayConditionKind::LooseSnowDry);
    EXPECT_EQ(AppState.TORwyCondSaved, 0);
}

// Box 6 holds 11 degrees while anti-ice is on, so Go lists that entry in red and computes nothing.
// It also empties the stale warning, stores the text as the first landing output and puts the
// focus back in box 1.
TEST_F(Form1LPage, GoChecksStoresAndEmptiesAnEarlierWarning) {
    Form1LForm& page = Form1L();
    ShowActive(page);
    const char* texts[] = {"", "0", "90", "6000", "0", "3012", "11", "90", "25", "0"};
    for (int i = 1; i <= 9; ++i)
        page.Text1(i).SetText(texts[i]);
    ClickOption(page.OptionEAI2);
    page.LabelWarning.SetCaption("Weight > 19500 lb!");
    page.CommandGo1.Press();
    EXPECT_EQ(page.TextOutputA.Text(), "Please check the following:\r\nTemp > 10 Deg. With Anti-Ice On!\r\n");
    EXPECT_EQ(page.TextOutputA.ForeColor(), 0x0000FFu);
    EXPECT_EQ(page.LabelWarning.Caption(), "");
    EXPECT_EQ(OutputTexts.LandingOutput1, page.TextOutputA.Text());
    EXPECT_TRUE(page.Text1(1).HasFocus());

    // With ON-FULL chosen, the same 11 degrees passes and Go computes. The typed 3012 is rewritten
    // as 30.12, and a zero landing weight still yields a chart weight of 19500.
    ClickOption(page.OptionEAI3);
    page.CommandGo1.Press();
    EXPECT_EQ(page.TextOutputA.Text().rfind("(" + AppState.TailNumber + ")\r\n\r\nLanding Weight", 0), 0u);
    EXPECT_EQ(page.Text1(5).Text(), "30.12");
    EXPECT_EQ(PerfInputs.WindComponent, 20);
    EXPECT_EQ(ChartRegisters.ChartWeight, 19500);
    EXPECT_EQ(PerfInputs.ChartTemp, 11);
}

// Clear Form sets every number box to 0 and empties the airport name. Anti-ice returns to its
// first option with a saved code of 0, but the spoiler, anti-skid and runway choices survive. The
// heading now carries " - 1".
TEST_F(Form1LPage, ClearFormKeepsRunwaySpoilersAndAntiSkid) {
    Form1LForm& page = Form1L();
    ShowActive(page);
    for (int i = 1; i <= 9; ++i)
        page.Text1(i).SetText("5");
    page.TextInfo(1).SetText("somewhere");
    ClickOption(page.OptionEAI2);
    ClickOption(page.OptionSPL2);
    ClickOption(page.OptionASK2);
    page.Combo1.SetListIndex(RunwayConditionKind::Wet);
    page.CommandClear1.Press();
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(page.Text1(i).Text(), "0");
    EXPECT_EQ(page.TextInfo(1).Text(), "");
    EXPECT_TRUE(page.OptionEAI1.Value());
    EXPECT_EQ(AppState.LDAntiIceSaved, 0);
    EXPECT_TRUE(page.OptionSPL2.Value());
    EXPECT_TRUE(page.OptionASK2.Value());
    EXPECT_EQ(page.Combo1.ListIndex(), RunwayConditionKind::Wet);
    EXPECT_EQ(page.TextOutputA.Text(), "LANDING - 1, For  N850VK\r\n\r\n");
    EXPECT_TRUE(page.Text1(1).HasFocus());
}

// The landing page is never shown here. Boxes 1 to 8 take the takeoff texts as they stand, letters
// included, so nothing is checked on the way, and box 9 keeps the landing weight.
TEST_F(Form1LPage, CopyDataFromTakeoffLeavesTheLandingWeight) {
    for (int i = 1; i <= 13; ++i)
        Form1T().Text1(i).SetText("T" + std::to_string(i));
    Form1LForm& page = Form1L();
    page.Text1(9).SetText("18000");
    page.CommandCopyT.Press();
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(page.Text1(i).Text(), "T" + std::to_string(i));
    EXPECT_EQ(page.Text1(9).Text(), "18000");
}

// A resize below the least size is undone: Width and Height report the least size, not the 400 by
// 300 asked for.
TEST_F(Form1LPage, WindowSnapsBackToItsLeastSize) {
    Form1LForm& page = Form1L();
    ShowActive(page);
    page.Window()->resize(400, 300);
    EXPECT_EQ(page.Width(), 10185);
    EXPECT_EQ(page.Height(), 9000);
}

} // namespace

// Dry, 6000 ft: 3416 ft over 0.6 gives the 5693 ft factored length. It fits the runway, so there
// is no warning and the text is black.
TEST_F(Form1LPage, GoShowsTheLandingResults) {
    Form1LForm& page = Form1L();
    ShowActive(page);
    // Sea level, standard day, calm, level runway, the maximum landing weight.
    auto enter = [&page](const char* length) {
        const char* texts[] = {"", "0", "90", length, "0", "29.92", "15", "90", "0", "0"};
        for (int i = 1; i <= 9; ++i)
            page.Text1(i).SetText(texts[i]);
    };
    auto left = [&page] { return page.TextOutputA.Text(); };
    const std::string header = "(" + AppState.TailNumber + ")\r\n\r\n";

    page.Combo1.SetListIndex(RunwayConditionKind::Dry);
    enter("6000");
    page.CommandGo1.Press();
    EXPECT_NE(left().find("Landing Distance .........  3416 (ft)\r\n"), std::string::npos) << left();
    EXPECT_NE(left().find("Factored Land. Dist. (60%)  5693 (ft)\r\n"), std::string::npos) << left();
    EXPECT_EQ(page.LabelWarning.Caption(), "");
    EXPECT_EQ(page.TextOutputA.ForeColor(), 0x000000u);
    EXPECT_EQ(left(), header + OutputTexts.LandingOutput1);
    EXPECT_EQ(page.TextOutputB.Text(), OutputTexts.LandingOutput2);
    EXPECT_EQ(page.TextOutputB.Text().find("Dry Runway Landing"), std::string::npos);
    EXPECT_EQ(PerfInputs.ChartTemp, 15);
    EXPECT_TRUE(page.Text1(1).HasFocus());

    // Wet applies the 1.15 factor: 3416 times 1.15 is about 3928 ft. The right box then adds the
    // dry figures for comparison, which it leaves out on a dry runway.
    page.Combo1.SetListIndex(RunwayConditionKind::Wet);
    page.CommandGo1.Press();
    EXPECT_NE(left().find("Landing Distance .........  3928 (ft)\r\n"), std::string::npos) << left();
    EXPECT_NE(page.TextOutputB.Text().find("--------------------------\r\nDry Runway Landing\r\n"
                                           "Distance ...  3416 (ft)\r\nField Length. 5693 (ft)\r\n"),
              std::string::npos)
        << page.TextOutputB.Text();
    // 3928 / 0.6 = 6547 ft: longer than the runway.
    EXPECT_EQ(page.LabelWarning.Caption(), "Lnding Field Length > Runway Length!");
    EXPECT_EQ(page.TextOutputB.Text(), OutputTexts.LandingOutput2);

    // A 2700 ft runway falls off the chart. Both result boxes show "No Data!", the warning turns
    // red, and the stored outputs take these same texts.
    page.Combo1.SetListIndex(RunwayConditionKind::Dry);
    enter("2700");
    page.CommandGo1.Press();
    EXPECT_EQ(page.LabelWarning.Caption(), "Off the Landing Chart!");
    EXPECT_EQ(page.LabelWarning.ForeColor(), 0x0000FFu);
    EXPECT_EQ(left(), header + "    No Data!");
    EXPECT_EQ(page.TextOutputB.Text(), "\r\n    No Data!");
    EXPECT_EQ(OutputTexts.LandingOutput1, left());
    EXPECT_EQ(OutputTexts.LandingOutput2, page.TextOutputB.Text());
}
