// Start-up: the agreement, the splash screen and the page it opens, declining, and a first Go without a
// settings file, on the offscreen platform with service doubles.
#include <QLineEdit>

#include "shell/shell_fixture.h"

namespace fs = std::filesystem;

namespace {

// On a first start there is no settings file, so only the agreement is loaded and shown, and both
// pages stay hidden until the splash opens one.
TEST_F(ShellTest, FirstStartShowsTheAgreementThenTheSplashThenTheTakeoffPage) {
    StartFresh();
    // Both captions end in this same suffix, so one string checks the takeoff and the landing page
    // alike.
    const std::string suffix = "     Varkel     -Varkel-       ";
    EXPECT_EQ(Form1T().Caption(), "Takeoff" + suffix);
    EXPECT_EQ(Form1L().Caption(), "Landing" + suffix);
    EXPECT_EQ(Form1T().LabelIdent1.Caption(), "N850VK, Varkel");
    EXPECT_EQ(Form1L().LabelIdent1.Caption(), "N850VK, Varkel");
    EXPECT_FALSE(Form1T().Visible());
    EXPECT_FALSE(Form1L().Visible());
    // The landing page's load already knew its nine boxes.
    for (int i = 1; i <= 9; ++i) {
        // qobject_cast gives null when the box's widget is not a QLineEdit, and ASSERT_NE stops
        // the test before it is used. The alignment is tested by masking, so other alignment flags
        // set with it do not matter.
        auto* box = qobject_cast<QLineEdit*>(Form1L().Text1(i).Widget());
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->alignment() & Qt::AlignRight) << "landing box " << i;
    }
    ASSERT_TRUE(ui::FormSlot<FormLicenceForm>::IsLoaded());
    EXPECT_TRUE(FormLicence().Visible());
    EXPECT_FALSE(ui::FormSlot<FormSplashForm>::IsLoaded());
    EXPECT_TRUE(AppState.ShowAgreement);
    EXPECT_EQ(AppState.CurrentPage, "Takeoff");
    EXPECT_EQ(AppState.SheetNumber, 1);

    // Start-up leaves the same constants as the shared state's own start-up values.
    const AppStateRecord app = AppState;
    const AircraftLimitsRecord limits = AircraftLimits;
    const WBDataRecord wb = WBData;
    ResetSharedState();
    SetStartupConstants();
    EXPECT_EQ(app.VersionText, AppState.VersionText);
    EXPECT_EQ(app.TitleSuffix, AppState.TitleSuffix);
    EXPECT_EQ(app.TOTextCount, AppState.TOTextCount);
    EXPECT_EQ(app.LDTextCount, AppState.LDTextCount);
    EXPECT_EQ(app.SettingsFlag, AppState.SettingsFlag);
    EXPECT_EQ(limits.MaxTakeoffWeight, AircraftLimits.MaxTakeoffWeight);
    EXPECT_EQ(limits.MaxRampWeight, AircraftLimits.MaxRampWeight);
    EXPECT_EQ(limits.MaxZeroFuelWeight, AircraftLimits.MaxZeroFuelWeight);
    EXPECT_EQ(wb.MaxSeats, WBData.MaxSeats);
    // Only AppState is put back, restoring the folder, page and agreement flag that the rest of
    // the test depends on.
    AppState = app;

    // Agreeing unloads the agreement and loads the splash, which has not yet opened a page.
    FormLicence().Command1.Press();
    EXPECT_FALSE(ui::FormSlot<FormLicenceForm>::IsLoaded());
    ASSERT_TRUE(ui::FormSlot<FormSplashForm>::IsLoaded());
    // The splash opens the page only on its second tick, so after one tick the takeoff page is
    // still hidden.
    FormSplash().Timer1.TimerEvent();
    EXPECT_FALSE(Form1T().Visible()) << "opened on the first tick";
    FormSplash().Timer1.TimerEvent();
    EXPECT_TRUE(Form1T().Visible());
    EXPECT_FALSE(Form1L().Visible());
    EXPECT_FALSE(ui::FormSlot<FormSplashForm>::IsLoaded());
    // Nothing is written before the user leaves a page.
    EXPECT_FALSE(fs::exists(SettingsPath()));
    // The ProgramEnd double counts end calls; zero shows that start-up and the splash did not end
    // the program.
    EXPECT_EQ(services.ProgramEnd.EndCalls, 0);
}

// Closing the splash window before its second tick takes the same path as the timer: the splash
// goes and the takeoff page is shown.
TEST_F(ShellTest, ASplashClosedEarlyStillOpensThePage) {
    StartFresh();
    FormLicence().Command1.Press();
    FormSplash().Window()->close();
    EXPECT_FALSE(ui::FormSlot<FormSplashForm>::IsLoaded());
    EXPECT_TRUE(Form1T().Visible());
}

// Declining on a first start ends the program once, creates no settings file and never loads the
// splash.
TEST_F(ShellTest, DecliningEndsTheProgramAndWritesNothing) {
    StartFresh();
    FormLicence().Command2.Press();
    EXPECT_EQ(services.ProgramEnd.EndCalls, 1);
    EXPECT_FALSE(fs::exists(SettingsPath()));
    EXPECT_FALSE(ui::FormSlot<FormSplashForm>::IsLoaded());

    // An existing file stays as it was, so the agreement comes again at the next start.
    SettingsImage image = DefaultSettings();
    image.TakeoffBoxes[1] = "1234";
    const std::string before = SettingsText(image);
    WriteSettingsText(before);
    // Ticking "do not show again" and typing into the page before declining must not reach the
    // disk: the file read back equals the bytes written before this start.
    StartFresh();
    FormLicence().Check1.SetValue(1);
    Form1T().Text1(1).SetText("999");
    FormLicence().Command2.Press();
    EXPECT_EQ(services.ProgramEnd.EndCalls, 1);
    EXPECT_EQ(ReadWholeFile(SettingsPath()), before);
}

// The splash starts at 200 and changes its interval on the first tick: to 100 when the agreement
// stays on, and to 133 when its box was ticked. Each round removes the settings file, so both
// rounds begin with the agreement shown.
TEST_F(ShellTest, TheSplashTicksFasterAfterTheAgreementUnlessItIsTurnedOff) {
    for (auto [ticked, interval] : {std::pair{false, 100}, {true, 133}}) {
        fs::remove_all(SettingsPath());
        StartFresh();
        if (ticked) FormLicence().Check1.SetValue(1);
        FormLicence().Command1.Press();
        EXPECT_EQ(FormSplash().Timer1.Interval(), 200);
        FormSplash().Timer1.TimerEvent();
        EXPECT_EQ(FormSplash().Timer1.Interval(), interval) << ticked;
        // The second tick ends the splash as a normal start does, before the next round starts
        // afresh.
        FormSplash().Timer1.TimerEvent();
    }
}

// Only the exact names "Takeoff" and "Landing" open their pages. A lower-case name, an empty one
// or "WB" puts the WB form in front and sets the current page to "WB".
TEST_F(ShellTest, TheSplashOpensThePageTheSettingsName) {
    struct Case {
        std::string page;
        bool landing;
        std::string inFront;
    } cases[] = {
        {"Takeoff", false, "Takeoff"}, {"Landing", true, "Landing"},
        {"takeoff", false, "WB"},      {"", false, "WB"},
        {"WB", false, "WB"},
    };
    for (const Case& c : cases) {
        SettingsImage image = DefaultSettings();
        // With the agreement turned off, the start skips it and loads the splash directly.
        image.ShowAgreement = false;
        image.CurrentPage = c.page;
        WriteSettingsText(SettingsText(image));
        StartFresh();
        EXPECT_FALSE(ui::FormSlot<FormLicenceForm>::IsLoaded()) << c.page;
        ASSERT_TRUE(ui::FormSlot<FormSplashForm>::IsLoaded()) << c.page;
        PassAgreementAndSplash();
        // The takeoff page is expected only when the case is neither landing nor WB, so each case
        // has exactly one window in front.
        const bool wb = c.inFront == "WB";
        EXPECT_EQ(Form1L().Visible(), c.landing) << c.page;
        EXPECT_EQ(Form1T().Visible(), !c.landing && !wb) << c.page;
        EXPECT_EQ(ui::FormSlot<Form1WBForm>::IsVisible(), wb) << c.page;
        EXPECT_EQ(AppState.CurrentPage, c.inFront) << c.page;
    }
}

// Without a settings file the proposed-weight box starts unchecked, so Go has to find the weight
// itself. The result must fall from 15000 up to but not including 23500, and the page must report
// it as field-length limited.
TEST_F(ShellTest, AFirstGoWithoutASettingsFileFindsTheMaximumTakeoffWeight) {
    // The separator is set to '.' so that "29.92" in box 5 is read with its fraction.
    SetDecimalSeparator('.');
    StartFresh();
    PassAgreementAndSplash();
    Form1TForm& takeoff = Form1T();
    ASSERT_TRUE(takeoff.Visible());
    EXPECT_EQ(takeoff.CheckWeight(1).Value(), 0);
    // Element 0 is null because the boxes are numbered from 1, and the loop fills boxes 1 to 8.
    const char* boxes[] = {nullptr, "0", "90", "5000", "0", "29.92", "15", "90", "0"};
    for (int i = 1; i <= 8; ++i)
        takeoff.Text1(i).SetText(boxes[i]);
    takeoff.CommandGo1.Press();
    // The absence of the input-check heading shows that every entry passed validation before the
    // weight search.
    EXPECT_EQ(takeoff.TextOutputA.Text().find("Please check the following:"), std::string::npos);
    EXPECT_GE(ChartRegisters.ChartWeight, 15000);
    EXPECT_LT(ChartRegisters.ChartWeight, 23500);
    EXPECT_EQ(takeoff.LabelWarning.Caption(), "Field Length Limited!");
    EXPECT_NE(takeoff.TextOutputA.Text().find("Max TOW Allowed"), std::string::npos);
}

} // namespace
