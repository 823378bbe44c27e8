// The takeoff page on the offscreen platform: load, key filters and navigation through real key events,
// option handlers, the Obstacle/SID frame, Go, Clear Form and Copy Data From Landing, size and close.
#include <QComboBox>
#include <QLineEdit>

#include "page_form_support.h"

namespace {

using Form1TPage = PageFormTest;

// The runway condition is set to Slush before loading, and it is still Slush after the page loads.
// So loading only shows the defaults and writes no option code. The window's top and left come
// from the stored position.
TEST_F(Form1TPage, LoadShowsTheDesignedStartWithoutTouchingTheOptionCodes) {
    PerfInputs.RwyCondition = RunwayConditionKind::Slush;
    AppState.FormTop = 1500;
    AppState.FormLeft = 3000;
    Form1TForm& page = Form1T();
    EXPECT_FALSE(page.Visible());
    EXPECT_EQ(page.Caption(), "Takeoff");
    EXPECT_EQ(page.Top(), 1500);
    EXPECT_EQ(page.Left(), 3000);
    for (int i = 1; i <= 13; ++i)
        EXPECT_EQ(page.Text1(i).Text(), "0") << i;
    EXPECT_FALSE(page.Text1(11).Visible());
    EXPECT_FALSE(page.Text1(12).Visible());
    EXPECT_EQ(page.TextInfo(1).Text(), "Airport Name, Location");
    EXPECT_EQ(page.TextOutputA.Text(), "TAKEOFF, For  N850VK\r\n\r\n");
    EXPECT_EQ(page.TextOutputB.Text(), "\r\n");
    EXPECT_EQ(page.Label8.Caption(), "\xC2\xB0 C");
    EXPECT_EQ(page.Label2.Caption(), "");
    EXPECT_EQ(page.LabelWarning.Caption(), "");
    EXPECT_EQ(page.LabelWarning.ForeColor(), 0x0000FFu);

    EXPECT_EQ(page.Combo1.ListIndex(), -1);
    EXPECT_EQ(page.Combo1.Text(), "Dry Runway");
    const char* entries[] = {"Dry Runway",       "Wet Runway",       "Standing Water  (19.1mm)", "Slush",
                             "Loose Snow (wet)", "Loose Snow (dry)", "Compacted Snow",           "Wet Ice"};
    // The list's order follows the condition codes: SetListIndex(kind) later gives RwyCondition
    // equal to kind.
    ASSERT_EQ(page.Combo1.ListCount(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(page.Combo1.List(i), entries[i]);
    EXPECT_EQ(PerfInputs.RwyCondition, RunwayConditionKind::Slush);

    EXPECT_TRUE(page.OptionFlaps1.Value());
    EXPECT_TRUE(page.OptionEAI1.Value());
    EXPECT_TRUE(page.OptionRB1.Value());
    EXPECT_TRUE(page.OptionAPR1.Value());
    EXPECT_TRUE(page.OptionASK1.Value());
    EXPECT_EQ(page.CheckWeight(1).Value(), 1);
    // Heights are kept in whole pixels of 15 units each: 800 rounds down to 795.
    EXPECT_EQ(page.FrameSID.Height(), 800 - 800 % 15); // whole pixels
    EXPECT_EQ(page.CommandGo1.Caption(), "Go");
    EXPECT_EQ(page.CommandObs.Caption(), "Obstacle");
    EXPECT_EQ(page.CommandSid.Caption(), "SID Gradient");
    EXPECT_EQ(page.CommandNone.Caption(), "Neither");
    EXPECT_EQ(page.CommandCopyL.Caption(), "Copy Data From Landing");
}

TEST_F(Form1TPage, TypedKeysAreFilteredPerBox) {
    Form1TForm& page = Form1T();
    ShowActive(page);
    struct Case {
        int box;
        const char* typed;
        const char* shown;
    } cases[] = {
        {1, "1: 2a-.", "1: 2"}, {3, "1 -2.3", "123"}, {4, "-2.4", "-2.4"},  {5, "-29.92", "29.92"},
        {6, "-5.5", "-5.5"},    {7, "2.70", "270"},   {13, "2 0+0", "200"},
    };
    for (const Case& c : cases) {
        Type(page.Text1(c.box), c.typed);
        EXPECT_EQ(page.Text1(c.box).Text(), c.shown) << c.box;
    }
    // Backspace is not filtered: it still takes "200" back to "20".
    QTest::keyClick(page.Text1(13).Widget(), Qt::Key_Backspace);
    EXPECT_EQ(page.Text1(13).Text(), "20");
}

// Return goes 7 to 8 to 13 and then to Go, skipping boxes 9 to 12. Up from box 1 wraps to 13, and
// Up from 9 or 13 lands on 8. Down from 13 wraps to 1, Down from 8 goes to 13, and both keys leave
// box 10 where it is.
TEST_F(Form1TPage, EnterAndArrowsMoveInThePageOrder) {
    Form1TForm& page = Form1T();
    ShowActive(page);
    EXPECT_TRUE(page.Text1(1).HasFocus()); // box 1 leads the tab order
    QTest::keyClick(page.Text1(1).Widget(), Qt::Key_Tab);
    EXPECT_TRUE(page.Text1(2).HasFocus());
    struct Move {
        int from;
        Qt::Key key;
        int to; // 0: the Go button
    } moves[] = {
        {1, Qt::Key_Return, 2}, {7, Qt::Key_Return, 8}, {8, Qt::Key_Return, 13},  {13, Qt::Key_Return, 0},
        {1, Qt::Key_Up, 13},    {13, Qt::Key_Up, 8},    {9, Qt::Key_Up, 8},       {13, Qt::Key_Down, 1},
        {8, Qt::Key_Down, 13},  {10, Qt::Key_Down, 10}, {10, Qt::Key_Return, 10}, {4, Qt::Key_Down, 5},
    };
    for (const Move& m : moves) {
        page.Text1(m.from).SetFocus();
        ASSERT_TRUE(page.Text1(m.from).HasFocus()) << m.from;
        QTest::keyClick(page.Text1(m.from).Widget(), m.key);
        if (m.to == 0)
            EXPECT_TRUE(page.CommandGo1.HasFocus()) << m.from << " " << m.key;
        else
            EXPECT_TRUE(page.Text1(m.to).HasFocus()) << m.from << " " << m.key;
    }
    EXPECT_EQ(page.Text1(10).Text(), "0"); // Enter is never typed into a box
    // Focusing a box selects its whole text, so three characters are selected for "123".
    page.Text1(2).SetText("123");
    page.Text1(2).SetFocus();
    EXPECT_EQ(page.Text1(2).SelLength(), 3);
}

TEST_F(Form1TPage, OptionListAndCheckBoxHandlersSetCodesAndSavedCopies) {
    Form1TForm& page = Form1T();
    ShowActive(page);
    // The anti-ice choice sets the code and the takeoff copy, whether made by a click or by a key
    // press on a focused option. The landing copy stays 0.
    ClickOption(page.OptionEAI3);
    EXPECT_EQ(PerfInputs.AntiIceMode, AntiIceSetting::Full);
    EXPECT_EQ(AppState.TOAntiIceSaved, AntiIceSetting::Full);
    page.OptionEAI2.SetFocus();
    QTest::keyClick(page.OptionEAI2.Widget(), 'x');
    EXPECT_EQ(PerfInputs.AntiIceMode, AntiIceSetting::NacHt);
    EXPECT_EQ(AppState.TOAntiIceSaved, AntiIceSetting::NacHt);
    EXPECT_EQ(AppState.LDAntiIceSaved, 0);

    page.Combo1.SetListIndex(RunwayConditionKind::WetIce);
    EXPECT_EQ(PerfInputs.RwyCondition, RunwayConditionKind::WetIce);
    EXPECT_EQ(AppState.TORwyCondSaved, RunwayConditionKind::WetIce);
    // Up in the focused list moves from Wet Ice to Compacted Snow, and the handler runs for the
    // key too, updating the saved copy.
    page.Combo1.SetFocus();
    QTest::keyClick(page.Combo1.Widget(), Qt::Key_Up);
    EXPECT_EQ(page.Combo1.ListIndex(), RunwayConditionKind::CompactedSnow);
    EXPECT_EQ(AppState.TORwyCondSaved, RunwayConditionKind::CompactedSnow);

    PageEntries.UseProposedWeight = 1;
    // Clicking the check box clears both the box and UseProposedWeight.
    QTest::mouseClick(page.CheckWeight(1).Widget(), Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_EQ(page.CheckWeight(1).Value(), 0);
    EXPECT_EQ(PageEntries.UseProposedWeight, 0);
}

// Each button sets the obstacle mode, relabels boxes 9 and 10 and sets the frame height to 1695 or
// 795. It never touches the texts already in those boxes.
TEST_F(Form1TPage, ObstacleSidButtonsOpenTheFrameAndKeepTheValues) {
    Form1TForm& page = Form1T();
    ShowActive(page);
    page.Text1(9).SetText("300");
    page.Text1(10).SetText("5000");
    struct Step {
        ui::CommandButton* button;
        double mode;
        const char* label9;
        const char* label10;
        int height;
    } steps[] = {
        {&page.CommandSid, 1, "Required SID Gradient (ft/nm)", "To Altitude (ft-msl)", 1700},
        {&page.CommandNone, 0, "", "", 800},
        {&page.CommandObs, 2, "Obstacle True Height (ft)", "Obstacle Distance from DER (ft)", 1700},
    };
    for (const Step& s : steps) {
        QTest::mouseClick(s.button->Widget(), Qt::LeftButton);
        EXPECT_EQ(PerfInputs.ObstacleMode, s.mode);
        EXPECT_EQ(page.Label1(9).Caption(), s.label9);
        EXPECT_EQ(page.Label1(10).Caption(), s.label10);
        EXPECT_EQ(page.FrameSID.Height(), s.height - s.height % 15); // whole pixels
        EXPECT_EQ(page.Text1(9).Text(), "300");
        EXPECT_EQ(page.Text1(10).Text(), "5000");
    }
}

// Entry 0 is a placeholder so that texts[i] matches box i. Boxes 9 to 12 take the obstacle
// entries, and box 13 the weight.
void FillGood(Form1TForm& page) {
    const char* texts[] = {"", "1000", "90", "6000", "0", "2992", "15", "90", "10", "", "", "", "", "20000"};
    for (int i = 1; i <= 13; ++i)
        page.Text1(i).SetText(texts[i]);
}

// All boxes start empty. Go lists the altimeter, runway length and weight in that order, in red.
// It empties the right box and the warning, writes 0 into boxes 1 to 10, and returns the focus
// from box 3 to box 1. No message box opens.
TEST_F(Form1TPage, GoWithBadEntriesListsThemInRedAndStops) {
    Form1TForm& page = Form1T();
    ShowActive(page);
    for (int i = 1; i <= 13; ++i)
        page.Text1(i).SetText("");
    page.LabelWarning.SetCaption("Climb Limited!");
    page.TextOutputB.SetText("old");
    page.Text1(3).SetFocus();
    QTest::mouseClick(page.CommandGo1.Widget(), Qt::LeftButton);

    EXPECT_EQ(page.TextOutputA.Text(),
              "Please check the following:\r\nBarometric Pressure\r\nRunway Length\r\nWeight\r\n");
    EXPECT_EQ(page.TextOutputA.ForeColor(), 0x0000FFu);
    EXPECT_EQ(page.TextOutputB.Text(), "");
    EXPECT_EQ(page.LabelWarning.Caption(), "");
    EXPECT_EQ(OutputTexts.TakeoffOutput1, page.TextOutputA.Text());
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(page.Text1(i).Text(), "0");
    EXPECT_EQ(page.Text1(11).Text(), "txt11");
    EXPECT_TRUE(page.Text1(1).HasFocus());
    EXPECT_EQ(PerfInputs.RunwayLength, 0); // nothing prepared for the computation
    EXPECT_TRUE(services.MessageBox.Calls.empty());
}

// The altimeter shorthand turns 2992 into 29.92 in the box and in AltimeterSetting. The Wet choice
// gives the same 1.15 factor as code 1 in the shared table. The APR option is never clicked, so it
// stays Armed.
TEST_F(Form1TPage, GoWithGoodEntriesStoresThemAndReadsTheOptions) {
    Form1TForm& page = Form1T();
    ShowActive(page);
    FillGood(page);
    ClickOption(page.OptionFlaps2);
    ClickOption(page.OptionRB2);
    ClickOption(page.OptionASK2);
    page.Combo1.SetListIndex(RunwayConditionKind::Wet);
    page.CommandGo1.Press();

    // The computation ran and its answer fills the result boxes.
    EXPECT_EQ(page.TextOutputA.Text().rfind("TAKEOFF,", 0), 0u);
    EXPECT_EQ(page.TextOutputB.Text(), OutputTexts.TakeoffOutput2);
    EXPECT_EQ(page.Text1(5).Text(), "29.92");
    EXPECT_EQ(PageEntries.AltimeterSetting, 29.92);
    EXPECT_EQ(PerfInputs.PressureAlt, 1000);
    EXPECT_EQ(PerfInputs.WindComponent, 10);
    EXPECT_EQ(PerfInputs.RunwayLength, 6000);
    EXPECT_EQ(PerfInputs.EnteredWeight, 20000);
    EXPECT_EQ(PerfInputs.FlapsTO, TakeoffFlapsSetting::Flaps20);
    EXPECT_EQ(PerfInputs.RudderBoost, RudderBoostSetting::Off);
    EXPECT_EQ(PerfInputs.AprArmed, AprSetting::Armed);
    EXPECT_EQ(PerfInputs.AntiSkid, AntiSkidSetting::Off);
    EXPECT_EQ(PerfInputs.RwyCondition, RunwayConditionKind::Wet);
    EXPECT_EQ(PerfInputs.RwyCondFactorTO, 1.15);
    EXPECT_EQ(PerfInputs.ChartTemp, 15);
    EXPECT_EQ(PerfInputs.OatC, 15);
}

TEST_F(Form1TPage, ClearFormResetsEntriesFlapsAntiIceAndRunwayOnly) {
    Form1TForm& page = Form1T();
    ShowActive(page);
    FillGood(page);
    page.TextInfo(1).SetText("KXYZ - Somewhere");
    ClickOption(page.OptionFlaps2);
    ClickOption(page.OptionEAI3);
    ClickOption(page.OptionRB2);
    page.CheckWeight(1).SetValue(0);
    page.CommandSid.Press();
    page.Combo1.SetListIndex(RunwayConditionKind::Slush);
    page.LabelWarning.SetCaption("Climb Limited!");

    // Clear Form resets the entries, flaps, anti-ice, runway condition, outputs and warning. It
    // leaves rudder boost, the weight check box and the SID mode as they were.
    page.CommandClear1.Press();
    for (int i = 1; i <= 13; ++i)
        EXPECT_EQ(page.Text1(i).Text(), "0") << i;
    EXPECT_EQ(page.TextInfo(1).Text(), "");
    EXPECT_TRUE(page.OptionFlaps1.Value());
    EXPECT_TRUE(page.OptionEAI1.Value());
    EXPECT_EQ(PerfInputs.AntiIceMode, AntiIceSetting::Off);
    EXPECT_EQ(AppState.TOAntiIceSaved, AntiIceSetting::Off);
    EXPECT_EQ(page.Combo1.ListIndex(), 0);
    EXPECT_EQ(PerfInputs.RwyCondition, RunwayConditionKind::Dry);
    EXPECT_EQ(AppState.TORwyCondSaved, 0);
    EXPECT_EQ(page.TextOutputA.Text(), "TAKEOFF - 1, For  N850VK\r\n\r\n");
    EXPECT_EQ(page.TextOutputB.Text(), "");
    EXPECT_EQ(page.LabelWarning.Caption(), "");
    EXPECT_TRUE(page.OptionRB2.Value());
    EXPECT_EQ(page.CheckWeight(1).Value(), 0);
    EXPECT_EQ(PerfInputs.ObstacleMode, ObstacleSidChoice::SidGradient);
    EXPECT_TRUE(page.Text1(1).HasFocus());
}

// Boxes 1 to 8 are copied verbatim. Box 9 keeps its loaded 0, and box 13 keeps its weight.
TEST_F(Form1TPage, CopyDataFromLandingTakesBoxesOneToEightAsTheyStand) {
    Form1TForm& page = Form1T();
    for (int i = 1; i <= 9; ++i)
        Form1L().Text1(i).SetText("L" + std::to_string(i));
    page.Text1(13).SetText("21000");
    page.CommandCopyL.Press();
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(page.Text1(i).Text(), "L" + std::to_string(i));
    EXPECT_EQ(page.Text1(9).Text(), "0");
    EXPECT_EQ(page.Text1(13).Text(), "21000");
}

// While no least size is stored, a 300-pixel width holds. Once one is stored, the window snaps to
// 10000 rounded down to 9990, and Frame0 spans the full scale width.
TEST_F(Form1TPage, WindowKeepsTheLeastSizeOnceItIsSet) {
    Form1TForm& page = Form1T();
    ShowActive(page);
    page.Window()->resize(300, 200);
    EXPECT_EQ(page.Window()->width(), 300);
    AppState.MinFormWidth = 10000;
    AppState.MinFormHeight = 10000;
    page.Window()->resize(320, 220);
    EXPECT_EQ(page.Width(), 10000 - 10000 % 15); // whole pixels
    EXPECT_EQ(page.Height(), 10000 - 10000 % 15);
    EXPECT_EQ(page.Frame0.Width(), page.ScaleWidth());
}

TEST_F(Form1TPage, MenusAndClosing) {
    Form1TForm& page = Form1T();
    ShowActive(page);
    // An ampersand marks the access key, and "&&" shows a literal one.
    EXPECT_EQ(page.mnuFile.Caption(), "&File");
    EXPECT_EQ(page.mnuFileSave.Caption(), "&Save Airport Data");
    EXPECT_EQ(page.mnuWB.Caption(), "&Weight && Bal.");
    EXPECT_EQ(page.mnuHelpAbout.Caption(), "&About This Software");

    page.mnuFilePrint.Press();
    EXPECT_EQ(AppState.CurrentPage, "Takeoff");

    // While another form serves the page, the window manager cannot close it.
    page.SetEnabled(false);
    page.Window()->close();
    EXPECT_TRUE(ui::FormSlot<Form1TForm>::IsLoaded());
    page.SetEnabled(true);

    // Moving to the landing page shows it, hides this one and names it as the current page, all
    // without ending the program.
    page.mnuLanding.Press();
    EXPECT_TRUE(Form1L().Visible());
    EXPECT_FALSE(page.Visible());
    EXPECT_EQ(AppState.CurrentPage, "Landing");
    EXPECT_EQ(services.ProgramEnd.EndCalls, 0);

    // Closing the page in front ends the program.
    Form1L().Window()->close();
    EXPECT_EQ(services.ProgramEnd.EndCalls, 1);
}

} // namespace
