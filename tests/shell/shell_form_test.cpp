// Start-up, the settings file through both pages, page switching and the program's end, on the offscreen
// platform with service doubles.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include "base/file_io.h"
#include "base/numbers.h"
#include "base/settings_file.h"
#include "base/shared_state.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "shell/licence_forms_form.h"
#include "shell/page_switch_qt.h"
#include "shell/settings_qt.h"
#include "shell/splash_forms_form.h"
#include "shell/startup_qt.h"
#include "support/form_slots.h"
#include "support/test_folder.h"
#include "ui/service_doubles.h"
#include "weightbalance/form1wb_form.h"

namespace fs = std::filesystem;

namespace {

// Fixture shared by every test: each test drives the real start-up, pages and settings writer
// against a temporary folder, and reads what the service doubles recorded. StartFresh begins each
// run, and TearDown unloads everything so the next test starts with no forms.
class ShellTest : public ::testing::Test {
  protected:
    // Clears the shared records before any test touches them, so a record left by an earlier test
    // cannot leak into the next one.
    void SetUp() override { ResetSharedState(); }
    // The pages go first, through UnloadPages, because their close checks write the settings file.
    // The splash and licence forms follow, and then the unloaded forms are destroyed in one pass.
    void TearDown() override {
        UnloadPages();
        UnloadIfLoaded<FormSplashForm>();
        UnloadIfLoaded<FormSplash2Form>();
        UnloadIfLoaded<FormLicenceForm>();
        UnloadIfLoaded<FormLicence2Form>();
        ui::DestroyUnloadedForms();
    }
    // Unloads both pages. Their close checks write the settings file, so it is kept as it was.
    void UnloadPages() {
        // Read before any page unloads. If no file existed, the else branch removes whatever the
        // close checks created, so a test that expects no file still sees none.
        const std::optional<std::string> kept = ReadWholeFile(SettingsPath());
        // The weight-and-balance page goes before the two pages, and all three are destroyed
        // together once each one is marked unloaded.
        UnloadIfLoaded<Form1WBForm>();
        UnloadIfLoaded<Form1TForm>();
        UnloadIfLoaded<Form1LForm>();
        ui::DestroyUnloadedForms();
        if (kept) {
            WriteFileAtomic(SettingsPath(), *kept);
        } else {
            // remove_all rather than remove, so a folder that a test put in the file's place also
            // goes.
            fs::remove_all(SettingsPath());
        }
    }
    // A fresh run: every record back to program start, no window, then the start-up procedure.
    void StartFresh() {
        // Pages go before the reset, because their close checks read the shared state, and the
        // file stays as the previous run left it.
        UnloadPages();
        ResetSharedState();
        // Only the end counter is reset. Message-box calls and file operations keep accumulating,
        // and tests that check them clear them themselves.
        services.ProgramEnd.EndCalls = 0;
        // Runs the program's start-up with the test folder as the program folder. Any settings
        // file written there beforehand is what this start reads.
        MainInFolder(folder_.Path());
    }
    // Agrees and lets the splash screen open the page.
    static void PassAgreementAndSplash() {
        // The licence form is loaded only when the settings ask for the agreement. Pressing
        // Command1 agrees, which replaces it with the splash screen.
        if (ui::FormSlot<FormLicenceForm>::IsLoaded()) FormLicence().Command1.Press();
        // The page opens only on the second tick, so both ticks are needed before a page is
        // visible.
        FormSplash().Timer1.TimerEvent();
        FormSplash().Timer1.TimerEvent();
    }
    std::string SettingsPath() const { return folder_.File(SettingsFileName); }
    std::vector<std::string> SettingsLines() const {
        return SplitLines(ReadWholeFile(SettingsPath()).value_or(""));
    }
    // ASSERT inside a void helper only stops this helper, not the calling test, so a failed write
    // shows up as a failure here and the test goes on.
    void WriteSettingsText(const std::string& text) { ASSERT_TRUE(WriteFileAtomic(SettingsPath(), text)); }
    // Writes the defaults with some lines replaced (line number, text as it stands in the file) and reads
    // the file into the loaded pages.
    void ReadWithLines(const std::vector<std::pair<int, std::string>>& changes) {
        // ShowAgreement is turned off so that a later StartFresh would go straight to the splash
        // screen with this file.
        SettingsImage image = DefaultSettings();
        image.ShowAgreement = false;
        std::vector<std::string> lines = SplitLines(SettingsText(image));
        // Line numbers are 1-based, as in the file. For example, {34, "6"} replaces lines[33], the
        // takeoff runway-condition line.
        for (const auto& [line, text] : changes)
            lines[static_cast<size_t>(line - 1)] = text;
        std::string file;
        for (const std::string& line : lines)
            file += line + "\r\n";
        WriteSettingsText(file);
        // Reads into the pages that are already loaded, without restarting, so the choice handlers
        // run on live controls.
        ReadSettings();
    }

    // Entries and choices unlike the pages' design on every control the settings file carries.
    static void FillBothPages() {
        Form1TForm& takeoff = Form1T();
        // 101 to 113 and, below, 201 to 209 differ from every default and from each other, so a
        // box that is swapped or lost shows in the comparison.
        for (int i = 1; i <= 13; ++i)
            takeoff.Text1(i).SetText(std::to_string(100 + i));
        // The quotes and comma check that the writer doubles quotes inside a quoted field. The
        // file line becomes "KXYZ - ""Big"" Field, Somewhere".
        takeoff.TextInfo(1).SetText("KXYZ - \"Big\" Field, Somewhere");
        // One press from the fresh page leaves the frame in Obstacle mode, which is written as 2
        // and gives the obstacle label and the 1700-twip frame checked below.
        takeoff.CommandObs.Press();
        takeoff.CheckWeight(1).SetValue(0);
        takeoff.OptionFlaps2.SetValue(true);
        takeoff.OptionEAI2.SetValue(true);
        takeoff.OptionRB2.SetValue(true);
        takeoff.OptionAPR2.SetValue(true);
        takeoff.OptionASK2.SetValue(true);
        takeoff.Combo1.SetListIndex(RunwayConditionKind::WetIce);
        Form1LForm& landing = Form1L();
        for (int i = 1; i <= 9; ++i)
            landing.Text1(i).SetText(std::to_string(200 + i));
        landing.TextInfo(1).SetText("KABC - Other Field");
        landing.Combo1.SetListIndex(RunwayConditionKind::Slush);
        landing.OptionEAI3.SetValue(true);
        landing.OptionSPL2.SetValue(true);
        landing.OptionASK2.SetValue(true);
        // Set directly because no page control carries it, but it must still survive the write and
        // restart.
        AirportDbState.LastAirportID = "KXYZ";
    }
    // Every control that FillBothPages set, as it set it.
    static void ExpectBothPagesFilled() {
        Form1TForm& takeoff = Form1T();
        for (int i = 1; i <= 13; ++i)
            EXPECT_EQ(takeoff.Text1(i).Text(), std::to_string(100 + i)) << "takeoff box " << i;
        EXPECT_EQ(takeoff.TextInfo(1).Text(), "KXYZ - \"Big\" Field, Somewhere");
        EXPECT_EQ(PerfInputs.ObstacleMode, ObstacleSidChoice::Obstacle);
        EXPECT_EQ(takeoff.Label1(9).Caption(), "Obstacle True Height (ft)");
        // The frame height is stored in twips but kept in whole pixels, so the expected value is
        // 1700 rounded down through pixels.
        EXPECT_EQ(takeoff.FrameSID.Height(), ui::PixelsToTwips(ui::TwipsToPixels(1700)));
        EXPECT_EQ(takeoff.CheckWeight(1).Value(), 0);
        // The shared entry must follow the check box. A read or write that updated only the
        // control would fail here.
        EXPECT_EQ(PageEntries.UseProposedWeight, 0);
        EXPECT_TRUE(takeoff.OptionFlaps2.Value());
        EXPECT_TRUE(takeoff.OptionEAI2.Value());
        EXPECT_TRUE(takeoff.OptionRB2.Value());
        EXPECT_TRUE(takeoff.OptionAPR2.Value());
        EXPECT_TRUE(takeoff.OptionASK2.Value());
        EXPECT_EQ(takeoff.Combo1.ListIndex(), RunwayConditionKind::WetIce);
        Form1LForm& landing = Form1L();
        for (int i = 1; i <= 9; ++i)
            EXPECT_EQ(landing.Text1(i).Text(), std::to_string(200 + i)) << "landing box " << i;
        EXPECT_EQ(landing.TextInfo(1).Text(), "KABC - Other Field");
        EXPECT_EQ(landing.Combo1.ListIndex(), RunwayConditionKind::Slush);
        EXPECT_TRUE(landing.OptionEAI3.Value());
        EXPECT_TRUE(landing.OptionSPL2.Value());
        EXPECT_TRUE(landing.OptionASK2.Value());
        // The takeoff page's choices survive only in the saved copies, because the landing page's
        // handlers run later and overwrite the shared codes.
        EXPECT_EQ(AppState.TOAntiIceSaved, AntiIceSetting::NacHt);
        EXPECT_EQ(AppState.TORwyCondSaved, RunwayConditionKind::WetIce);
        EXPECT_EQ(PerfInputs.RudderBoost, RudderBoostSetting::Off);
        EXPECT_EQ(AppState.TOAprSaved, AprSetting::Off);
        EXPECT_EQ(AppState.TOAntiSkidSaved, AntiSkidSetting::Off);
        // The shared codes hold the landing page's choices.
        EXPECT_EQ(PerfInputs.RwyCondition, RunwayConditionKind::Slush);
        EXPECT_EQ(PerfInputs.AntiIceMode, AntiIceSetting::Full);
        EXPECT_EQ(PerfInputs.SpoilerMode, SpoilerSetting::Manual);
        EXPECT_EQ(PerfInputs.AntiSkid, AntiSkidSetting::Off);
        EXPECT_EQ(AirportDbState.LastAirportID, "KXYZ");
    }

    // Doubles for the message box, the program's end and the file system. Tests read their
    // recorded calls and set FailWrites to force failures.
    ui::TestServices services;
    // Temporary program folder. The settings file and any temporary files the writer leaves are
    // created here.
    TestFolder folder_;
};

TEST_F(ShellTest, FirstStartShowsTheAgreementThenTheSplashThenTheTakeoffPage) {
    StartFresh();
    // The caption is the page name plus the title suffix from the start-up constants, exactly as
    // this string spells it.
    const std::string suffix = "     Varkel     -Varkel-       ";
    EXPECT_EQ(Form1T().Caption(), "Takeoff" + suffix);
    EXPECT_EQ(Form1L().Caption(), "Landing" + suffix);
    EXPECT_EQ(Form1T().LabelIdent1.Caption(), "N850VK, Varkel");
    EXPECT_EQ(Form1L().LabelIdent1.Caption(), "N850VK, Varkel");
    // Start-up loads both pages hidden. Neither shows until the agreement and the splash screen
    // are past.
    EXPECT_FALSE(Form1T().Visible());
    EXPECT_FALSE(Form1L().Visible());
    // The landing page's load already knew its nine boxes.
    for (int i = 1; i <= 9; ++i) {
        // Checks the underlying Qt widget itself, so alignment set only in the form's own records
        // would not pass.
        auto* box = qobject_cast<QLineEdit*>(Form1L().Text1(i).Widget());
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->alignment() & Qt::AlignRight) << "landing box " << i;
    }
    ASSERT_TRUE(ui::FormSlot<FormLicenceForm>::IsLoaded());
    EXPECT_TRUE(FormLicence().Visible());
    EXPECT_FALSE(ui::FormSlot<FormSplashForm>::IsLoaded());
    EXPECT_TRUE(AppState.ShowAgreement);
    // With no settings file, the takeoff page is the one to open, and sheet 1 is the start value.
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
    // Only AppState is put back, so the rest of the run sees the same agreement and page values as
    // before the comparison.
    AppState = app;

    FormLicence().Command1.Press();
    // Agreeing unloads the licence form and loads the splash screen in its place.
    EXPECT_FALSE(ui::FormSlot<FormLicenceForm>::IsLoaded());
    ASSERT_TRUE(ui::FormSlot<FormSplashForm>::IsLoaded());
    FormSplash().Timer1.TimerEvent();
    EXPECT_FALSE(Form1T().Visible()) << "opened on the first tick";
    FormSplash().Timer1.TimerEvent();
    EXPECT_TRUE(Form1T().Visible());
    EXPECT_FALSE(Form1L().Visible());
    EXPECT_FALSE(ui::FormSlot<FormSplashForm>::IsLoaded());
    // Nothing is written before the user leaves a page.
    EXPECT_FALSE(fs::exists(SettingsPath()));
    EXPECT_EQ(services.ProgramEnd.EndCalls, 0);
}

TEST_F(ShellTest, ASplashClosedEarlyStillOpensThePage) {
    StartFresh();
    FormLicence().Command1.Press();
    // Closing the window goes through the form's unload path, which must open the page that the
    // second tick would have opened.
    FormSplash().Window()->close();
    EXPECT_FALSE(ui::FormSlot<FormSplashForm>::IsLoaded());
    EXPECT_TRUE(Form1T().Visible());
}

TEST_F(ShellTest, DecliningEndsTheProgramAndWritesNothing) {
    StartFresh();
    // Command2 declines: the program ends at once and the splash screen is never loaded.
    FormLicence().Command2.Press();
    EXPECT_EQ(services.ProgramEnd.EndCalls, 1);
    EXPECT_FALSE(fs::exists(SettingsPath()));
    EXPECT_FALSE(ui::FormSlot<FormSplashForm>::IsLoaded());

    // An existing file stays as it was, so the agreement comes again at the next start.
    SettingsImage image = DefaultSettings();
    image.TakeoffBoxes[1] = "1234";
    const std::string before = SettingsText(image);
    WriteSettingsText(before);
    StartFresh();
    // Ticking "do not show again" and typing into the page before declining must not reach the
    // file. The comparison below checks for byte-for-byte equality.
    FormLicence().Check1.SetValue(1);
    Form1T().Text1(1).SetText("999");
    FormLicence().Command2.Press();
    EXPECT_EQ(services.ProgramEnd.EndCalls, 1);
    EXPECT_EQ(ReadWholeFile(SettingsPath()), before);
}

TEST_F(ShellTest, TheSplashTicksFasterAfterTheAgreementUnlessItIsTurnedOff) {
    // The splash timer starts at 200 ms. After the first tick, it is 100 ms when the box stays
    // unticked and 133 ms when it is ticked.
    for (auto [ticked, interval] : {std::pair{false, 100}, {true, 133}}) {
        // Each pass starts without a file, so the licence form always appears and Check1 is there
        // to tick.
        fs::remove_all(SettingsPath());
        StartFresh();
        if (ticked) FormLicence().Check1.SetValue(1);
        FormLicence().Command1.Press();
        EXPECT_EQ(FormSplash().Timer1.Interval(), 200);
        FormSplash().Timer1.TimerEvent();
        EXPECT_EQ(FormSplash().Timer1.Interval(), interval) << ticked;
        FormSplash().Timer1.TimerEvent();
    }
}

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
        image.ShowAgreement = false;
        image.CurrentPage = c.page;
        WriteSettingsText(SettingsText(image));
        StartFresh();
        // The file has ShowAgreement off, so start-up goes straight to the splash screen.
        // PassAgreementAndSplash then only ticks the timer.
        EXPECT_FALSE(ui::FormSlot<FormLicenceForm>::IsLoaded()) << c.page;
        ASSERT_TRUE(ui::FormSlot<FormSplashForm>::IsLoaded()) << c.page;
        PassAgreementAndSplash();
        const bool wb = c.inFront == "WB";
        EXPECT_EQ(Form1L().Visible(), c.landing) << c.page;
        EXPECT_EQ(Form1T().Visible(), !c.landing && !wb) << c.page;
        EXPECT_EQ(ui::FormSlot<Form1WBForm>::IsVisible(), wb) << c.page;
        EXPECT_EQ(AppState.CurrentPage, c.inFront) << c.page;
    }
}

TEST_F(ShellTest, EntriesAndChoicesSurviveWritingAndARestart) {
    StartFresh();
    PassAgreementAndSplash();
    FillBothPages();
    ASSERT_TRUE(WriteSettings());
    const std::vector<std::string> written = SettingsLines();
    // The settings file always has 60 lines: flags and page name, 13 takeoff boxes (indices 10 to
    // 22), choices, 9 landing boxes (48 to 56) and the two airport texts (57 and 58).
    ASSERT_EQ(written.size(), 60u);
    EXPECT_EQ(written[23], "2"); // obstacle
    EXPECT_EQ(written[24], "0"); // proposed weight not used
    EXPECT_EQ(written[26], "2"); // flaps 20
    EXPECT_EQ(written[27], "1"); // NAC HT
    EXPECT_EQ(written[33], "7"); // wet ice
    EXPECT_EQ(written[40], "3"); // slush
    EXPECT_EQ(written[42], "2"); // landing ON-FULL
    EXPECT_EQ(written[57], "\"KXYZ - \"\"Big\"\" Field, Somewhere\"");

    // A new run reads it into fresh pages; written again, it is the same file line for line.
    StartFresh();
    ExpectBothPagesFilled();
    ASSERT_TRUE(WriteSettings());
    // Comparing whole lines catches any field whose read and write disagree, such as a quote that
    // was doubled only once.
    EXPECT_EQ(SettingsLines(), written);
}

TEST_F(ShellTest, SwitchingKeepsWhatWasTypedOnBothPages) {
    StartFresh();
    PassAgreementAndSplash();
    FillBothPages();
    // Move takes left, top, width and height in twips. The switch records left 3000 and top 1500.
    Form1T().Move(3000, 1500, 9885, 9660);
    Form1T().mnuLanding.Press();
    EXPECT_TRUE(Form1L().Visible());
    EXPECT_FALSE(Form1T().Visible());
    EXPECT_EQ(AppState.CurrentPage, "Landing");
    // The switch writes the file before the new page shows, so the stored page is still the one
    // being left.
    EXPECT_EQ(SettingsLines()[3], "\"Takeoff\"");
    EXPECT_EQ(AppState.FormTop, 1500);
    EXPECT_EQ(AppState.FormLeft, 3000);
    ExpectBothPagesFilled();

    // A change made after the first switch must survive the second one.
    Form1L().Text1(9).SetText("19000");
    Form1L().mnuTakeoff.Press();
    EXPECT_TRUE(Form1T().Visible());
    EXPECT_FALSE(Form1L().Visible());
    EXPECT_EQ(AppState.CurrentPage, "Takeoff");
    EXPECT_EQ(SettingsLines()[3], "\"Landing\"");
    EXPECT_EQ(Form1L().Text1(9).Text(), "19000");
    // 113 is the 13th takeoff box from FillBothPages, so the takeoff page was not re-read from the
    // file on the way back.
    EXPECT_EQ(Form1T().Text1(13).Text(), "113");
    EXPECT_EQ(services.ProgramEnd.EndCalls, 0);
}

TEST_F(ShellTest, AFailedWriteDuringASwitchKeepsWhatWasTypedAndTheOldFile) {
    StartFresh();
    PassAgreementAndSplash();
    FillBothPages();
    // The file's place is taken by a folder: it can be neither written nor read.
    fs::create_directories(SettingsPath() + "/blocked");
    Form1T().mnuLanding.Press();
    EXPECT_TRUE(Form1L().Visible());
    EXPECT_EQ(AppState.CurrentPage, "Landing");
    // The failed write must not be followed by a read that resets the pages to defaults.
    ExpectBothPagesFilled();
    EXPECT_TRUE(fs::is_directory(SettingsPath()));

    // A file that cannot be replaced stays as it was.
    fs::remove_all(SettingsPath());
    const std::string old = SettingsText(DefaultSettings());
    WriteSettingsText(old);
    // A root user ignores the folder's permission bits, so the read-only-folder case is skipped
    // there.
    if (::geteuid() != 0) {
        // Write permission is removed from the folder, so no temporary file can be made in it,
        // while the old file stays readable.
        fs::permissions(folder_.Path(), fs::perms::owner_read | fs::perms::owner_exec);
        Form1L().mnuTakeoff.Press();
        // Write permission is restored before any check, so TearDown can still write and clean the
        // folder even if an expectation fails.
        fs::permissions(folder_.Path(), fs::perms::owner_all, fs::perm_options::add);
        EXPECT_TRUE(Form1T().Visible());
        ExpectBothPagesFilled();
        EXPECT_EQ(ReadWholeFile(SettingsPath()), old);
    }
}

TEST_F(ShellTest, ExitAndClosingThePageWriteTheSettingsAndEnd) {
    struct Case {
        const char* how;
        std::function<void()> leave;
        const char* page;
    } cases[] = {
        {"takeoff File > Exit", [] { Form1T().mnuFileExit.Press(); }, "Takeoff"},
        {"landing File > Exit",
         [] {
             Form1T().mnuLanding.Press();
             Form1L().mnuFileExit.Press();
         },
         "Landing"},
        {"takeoff window closed with the about box open",
         [] {
             Form1T().mnuHelpAbout.Press();
             Form1T().Window()->close();
         },
         "Takeoff"},
        {"landing window closed",
         [] {
             Form1T().mnuLanding.Press();
             Form1L().Window()->close();
         },
         "Landing"},
    };
    for (const Case& c : cases) {
        fs::remove_all(SettingsPath());
        StartFresh();
        FormLicence().Check1.SetValue(1); // "Do not show this form again"
        PassAgreementAndSplash();
        FillBothPages();
        c.leave();
        EXPECT_EQ(services.ProgramEnd.EndCalls, 1) << c.how;
        // A successful write shows no message.
        EXPECT_TRUE(services.MessageBox.Calls.empty()) << c.how;
        const std::vector<std::string> lines = SettingsLines();
        ASSERT_EQ(lines.size(), 60u) << c.how;
        EXPECT_EQ(lines[1], "#FALSE#") << c.how;
        EXPECT_EQ(lines[3], std::string("\"") + c.page + "\"") << c.how;
        EXPECT_EQ(lines[10], "\"101\"") << c.how;
        // Index 56 is the last landing box, so the landing page was written even when the takeoff
        // page was the one closed.
        EXPECT_EQ(lines[56], "\"209\"") << c.how;

        // The next start goes straight to the splash screen with everything back.
        StartFresh();
        EXPECT_FALSE(ui::FormSlot<FormLicenceForm>::IsLoaded()) << c.how;
        EXPECT_TRUE(ui::FormSlot<FormSplashForm>::IsLoaded()) << c.how;
        ExpectBothPagesFilled();
        // On the restart the splash is loaded but not ticked. This unload keeps it from carrying
        // into the next case.
        UnloadIfLoaded<FormSplash2Form>();
    }
}

TEST_F(ShellTest, AFailedWriteAtTheEndIsToldOnceAndTheProgramStillEnds) {
    const std::function<void()> leaves[] = {
        [] { Form1T().mnuFileExit.Press(); },
        [] {
            // Only the ending write reports a failure. A switch that fails stays silent, so
            // exactly one message is expected over both steps.
            Form1T().mnuLanding.Press(); // this switch's failed write tells nothing
            Form1L().mnuFileExit.Press();
        },
        [] { Form1T().Window()->close(); },
        [] {
            Form1T().mnuLanding.Press();
            Form1L().Window()->close();
        },
    };
    for (size_t i = 0; i < std::size(leaves); ++i) {
        SCOPED_TRACE(i);
        StartFresh();
        PassAgreementAndSplash();
        // Calls from start-up are cleared so that only the ending write's message is counted.
        services.MessageBox.Calls.clear();
        // Every write through the file-system double fails, so no file is created, as checked
        // below.
        services.FileSystem.FailWrites = true;
        leaves[i]();
        EXPECT_EQ(services.ProgramEnd.EndCalls, 1);
        ASSERT_EQ(services.MessageBox.Calls.size(), 1u);
        EXPECT_EQ(services.MessageBox.Calls[0].Text, "The settings could not be saved.\n" + SettingsPath());
        // The low three style bits select the button set, and the message uses the plain OK
        // button.
        EXPECT_EQ(services.MessageBox.Calls[0].Style & 7, ui::MsgBoxStyle::OKOnly);
        EXPECT_EQ(services.MessageBox.Calls[0].Title, "");
        EXPECT_FALSE(fs::exists(SettingsPath()));
        services.FileSystem.FailWrites = false;
    }
}

TEST_F(ShellTest, AFirstGoWithoutASettingsFileFindsTheMaximumTakeoffWeight) {
    // Set so that "29.92" parses as a decimal number.
    SetDecimalSeparator('.');
    StartFresh();
    PassAgreementAndSplash();
    Form1TForm& takeoff = Form1T();
    ASSERT_TRUE(takeoff.Visible());
    // A start without a settings file leaves the proposed-weight box unchecked, so Go searches for
    // the maximum takeoff weight itself.
    EXPECT_EQ(takeoff.CheckWeight(1).Value(), 0);
    // Index 0 is unused so that the list matches the 1-based box numbers, and the ninth entry is
    // never set.
    const char* boxes[] = {nullptr, "0", "90", "5000", "0", "29.92", "15", "90", "0"};
    for (int i = 1; i <= 8; ++i)
        takeoff.Text1(i).SetText(boxes[i]);
    takeoff.CommandGo1.Press();
    EXPECT_EQ(takeoff.TextOutputA.Text().find("Please check the following:"), std::string::npos);
    // A wide band rather than one value: the search must stop somewhere between these weights, and
    // the warning says which limit stopped it.
    EXPECT_GE(ChartRegisters.ChartWeight, 15000);
    EXPECT_LT(ChartRegisters.ChartWeight, 23500);
    EXPECT_EQ(takeoff.LabelWarning.Caption(), "Field Length Limited!");
    EXPECT_NE(takeoff.TextOutputA.Text().find("Max TOW Allowed"), std::string::npos);
}

TEST_F(ShellTest, WritingNeverLoadsAPageThatIsNotLoaded) {
    StartFresh();
    PassAgreementAndSplash();
    FillBothPages();
    ASSERT_TRUE(WriteSettings());
    // Unloading the hidden landing page must neither end the program nor bring the page back.
    Form1L().Unload(); // hidden: the takeoff page in front goes on
    EXPECT_EQ(services.ProgramEnd.EndCalls, 0);
    Form1T().Text1(1).SetText("4321");
    Form1T().Window()->close();
    EXPECT_EQ(services.ProgramEnd.EndCalls, 1);
    // Writing at the end must not reload the landing page to read its boxes.
    EXPECT_FALSE(ui::FormSlot<Form1LForm>::IsLoaded());
    const std::vector<std::string> lines = SettingsLines();
    ASSERT_EQ(lines.size(), 60u);
    EXPECT_EQ(lines[10], "\"4321\"");
    // The landing lines come from the existing file, not from the defaults, since the unloaded
    // page has no controls to read.
    EXPECT_EQ(lines[48], "\"201\""); // the landing page's lines as the file held them
    EXPECT_EQ(lines[58], "\"KABC - Other Field\"");
}

TEST_F(ShellTest, GarbledShortOrOutOfRangeFilesNeverLoseTheDefaults) {
    // Garbage: the defaults hold and the file is left as it is.
    const std::string garbage = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + std::string(500, '\xff');
    WriteSettingsText(garbage);
    StartFresh();
    EXPECT_TRUE(ui::FormSlot<FormLicenceForm>::IsLoaded());
    // An unreadable file reads as none: the licence form shows, the pages keep their defaults, and
    // nothing overwrites the file.
    EXPECT_EQ(Form1T().Text1(1).Text(), "0");
    EXPECT_EQ(Form1T().Combo1.ListIndex(), 0);
    EXPECT_EQ(PerfInputs.RwyCondition, 0);
    EXPECT_EQ(AppState.CurrentPage, "Takeoff");
    EXPECT_EQ(ReadWholeFile(SettingsPath()), garbage);

    // A short file applies what it holds; the rest keeps its start value.
    SettingsImage image = DefaultSettings();
    image.ShowAgreement = false;
    image.TakeoffBoxes[1] = "5000";
    image.LandingBoxes[1] = "6000";
    std::vector<std::string> lines = SplitLines(SettingsText(image));
    std::string shortFile;
    // The first 30 lines cover the takeoff boxes and reach the choices, but not the landing boxes
    // or the airport texts, which keep their start values.
    for (int i = 0; i < 30; ++i)
        shortFile += lines[static_cast<size_t>(i)] + "\r\n";
    WriteSettingsText(shortFile);
    StartFresh();
    EXPECT_TRUE(ui::FormSlot<FormSplashForm>::IsLoaded());
    EXPECT_EQ(Form1T().Text1(1).Text(), "5000");
    // The landing box stays "0" even though the image set it to 6000, because its line was cut
    // off.
    EXPECT_EQ(Form1L().Text1(1).Text(), "0");
    EXPECT_EQ(Form1T().TextInfo(1).Text(), "Airport Name, Location");

    // A runway condition outside the list is not applied: no distance factor of 0 can follow.
    lines[33] = "9"; // takeoff
    lines[40] = "8"; // landing
    std::string outOfRange;
    for (const std::string& line : lines)
        outOfRange += line + "\r\n";
    WriteSettingsText(outOfRange);
    StartFresh();
    EXPECT_EQ(Form1T().Combo1.ListIndex(), -1);
    EXPECT_EQ(Form1L().Combo1.ListIndex(), -1);
    EXPECT_EQ(AppState.TORwyCondSaved, 0);
    EXPECT_EQ(AppState.LDRwyCondSaved, 0);
    EXPECT_EQ(PerfInputs.RwyCondition, 0);
    EXPECT_EQ(Form1T().Text1(1).Text(), "5000");
    // The page switch still keeps what is typed.
    PassAgreementAndSplash();
    Form1T().Text1(2).SetText("270");
    Form1T().mnuLanding.Press();
    // The switch writes, reads nothing back and keeps the takeoff page's entries, even with the
    // combos empty.
    EXPECT_EQ(Form1T().Text1(2).Text(), "270");
}

TEST_F(ShellTest, ReadingRunsEveryChoiceHandlerAndTheLandingChoicesComeLast) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::string>> lines;
        int16_t antiIce, runway, spoiler, antiSkid, landingAntiIceSaved;
    } cases[] = {
        {"landing design choices", {{28, "2"}, {34, "5"}}, 0, 0, 1, 1, 0},
        {"landing choices",
         {{28, "2"}, {34, "6"}, {41, "3"}, {43, "1"}, {45, "0"}, {47, "0"}},
         1,
         3,
         0,
         0,
         1},
        // A landing value that selects no control leaves the code as the takeoff choice or the time
        // before the read left it.
        {"landing values off their sets",
         {{28, "2"}, {34, "6"}, {41, "8"}, {43, "5"}, {45, "7"}, {47, "4"}},
         2,
         6,
         9,
         9,
         5},
    };
    // One run serves all cases: each case writes its file and reads it into the same live pages.
    StartFresh();
    PassAgreementAndSplash();
    for (const Case& c : cases) {
        ReadWithLines(c.lines);
        // Read again: every control already shows its choice, and the handlers still run.
        PerfInputs.AntiIceMode = PerfInputs.RwyCondition = PerfInputs.SpoilerMode = PerfInputs.AntiSkid = 9;
        PerfInputs.FlapsTO = PerfInputs.AprArmed = 9;
        // A second read on controls that already show their choice. Handlers triggered only by a
        // change would leave the codes at 9.
        ReadSettings();
        EXPECT_EQ(PerfInputs.AntiIceMode, c.antiIce) << c.what;
        EXPECT_EQ(PerfInputs.RwyCondition, c.runway) << c.what;
        EXPECT_EQ(PerfInputs.SpoilerMode, c.spoiler) << c.what;
        EXPECT_EQ(PerfInputs.AntiSkid, c.antiSkid) << c.what;
        // The saved landing anti-ice copy takes the line's value as it stands, even when no button
        // matches it, as the 5 in the third case shows.
        EXPECT_EQ(AppState.LDAntiIceSaved, c.landingAntiIceSaved) << c.what;
        EXPECT_EQ(AppState.TOAntiIceSaved, 2) << c.what;
        EXPECT_TRUE(Form1T().OptionEAI3.Value()) << c.what;
        // c.lines[1] is always the line-34 entry, so the saved takeoff runway condition equals the
        // number written there.
        EXPECT_EQ(AppState.TORwyCondSaved, std::stoi(c.lines[1].second)) << c.what;
        EXPECT_EQ(Form1T().Combo1.ListIndex(), AppState.TORwyCondSaved) << c.what;
        // Never touched by a read.
        EXPECT_EQ(PerfInputs.FlapsTO, 9) << c.what;
        EXPECT_EQ(PerfInputs.AprArmed, 9) << c.what;
    }
}

TEST_F(ShellTest, ReadingSetsTheCheckBoxFlapsAndObstacleFrameByTheirRules) {
    StartFresh();
    PassAgreementAndSplash();
    Form1TForm& page = Form1T();
    // Only a 1 checks the proposed-weight box.
    for (auto [text, checked] : {std::pair{"1", 1}, {"0", 0}, {"-1", 0}, {"2", 0}}) {
        // The box starts opposite to the expected result, so a read that did nothing fails.
        page.CheckWeight(1).SetValue(1 - checked);
        ReadWithLines({{25, text}});
        EXPECT_EQ(page.CheckWeight(1).Value(), checked) << text;
        EXPECT_EQ(PageEntries.UseProposedWeight, checked) << text;
    }
    // An empty or unknown flaps line leaves the buttons as they are.
    for (auto [text, flaps20] : {std::pair{"", true}, {"3", true}, {"1", false}}) {
        // Flaps 20 is set before each read. "" and "3" leave it set, and only "1" moves the
        // selection to flaps 1.
        page.OptionFlaps2.SetValue(true);
        ReadWithLines({{27, text}});
        EXPECT_EQ(page.OptionFlaps2.Value(), flaps20) << "'" << text << "'";
        EXPECT_NE(page.OptionFlaps1.Value(), flaps20) << "'" << text << "'";
    }
    // The Obstacle/SID frame follows the mode read; a mode outside 0 to 2 changes nothing.
    struct Frame {
        const char* text;
        double mode;
        const char* label9;
        const char* label10;
        int height;
    } frames[] = {
        {"1", 1, "Required SID Gradient (ft/nm)", "To Altitude (ft-msl)", 1700},
        {"0", 0, "", "", 800},
        {"2", 2, "Obstacle True Height (ft)", "Obstacle Distance from DER (ft)", 1700},
        {"7", 2, "Obstacle True Height (ft)", "Obstacle Distance from DER (ft)", 1700},
    };
    for (const Frame& f : frames) {
        ReadWithLines({{24, f.text}});
        EXPECT_EQ(PerfInputs.ObstacleMode, f.mode) << f.text;
        EXPECT_EQ(page.Label1(9).Caption(), f.label9) << f.text;
        EXPECT_EQ(page.Label1(10).Caption(), f.label10) << f.text;
        // 15 twips to a pixel: 1700 keeps 1695 and 800 keeps 795.
        EXPECT_EQ(page.FrameSID.Height(), f.height - f.height % 15) << f.text; // whole pixels
    }
}

TEST_F(ShellTest, TheWriterTakesTheTakeoffChoicesFromTheButtons) {
    StartFresh();
    PassAgreementAndSplash();
    Form1TForm& page = Form1T();
    page.OptionEAI3.SetValue(true);
    page.OptionRB2.SetValue(true);
    page.OptionAPR2.SetValue(true);
    page.OptionASK2.SetValue(true);
    page.CheckWeight(1).SetValue(1);
    // Saved copies that disagree with the buttons, as before any Go.
    AppState.TOAntiIceSaved = AntiIceSetting::Off;
    PerfInputs.RudderBoost = RudderBoostSetting::On;
    AppState.TOAprSaved = AprSetting::Armed;
    AppState.TOAntiSkidSaved = AntiSkidSetting::On;
    PageEntries.UseProposedWeight = 0;
    // A sheet number of 0 is written as 1 and stored back as 1.
    AppState.SheetNumber = 0;
    ASSERT_TRUE(WriteSettings());
    const std::vector<std::string> lines = SettingsLines();
    ASSERT_EQ(lines.size(), 60u);
    EXPECT_EQ(lines[2], "1");  // sheet 1
    // The check box is written as 1 when checked, and the shared entry is set to 1 as well.
    EXPECT_EQ(lines[24], "1"); // checked is 1, not -1
    EXPECT_EQ(lines[27], "2"); // FULL
    EXPECT_EQ(lines[28], "0"); // rudder boost off
    EXPECT_EQ(lines[29], "0"); // APR off
    EXPECT_EQ(lines[30], "0"); // anti-skid off
    EXPECT_EQ(AppState.SheetNumber, 1);
    EXPECT_EQ(PageEntries.UseProposedWeight, 1);
    EXPECT_EQ(AppState.TOAntiIceSaved, AntiIceSetting::Full);
    EXPECT_EQ(PerfInputs.RudderBoost, RudderBoostSetting::Off);
    EXPECT_EQ(AppState.TOAprSaved, AprSetting::Off);
    EXPECT_EQ(AppState.TOAntiSkidSaved, AntiSkidSetting::Off);
}

TEST_F(ShellTest, TheDefaultsAreWhatTheFreshPagesShow) {
    // A partial start-up: constants and program folder only, with no splash and no settings read,
    // so the pages show their designed values.
    SetStartupConstants();
    AppState.AppFolder = folder_.Path();
    // Calling the accessors loads each page, and CollectSettings then reads its values from the
    // controls.
    Form1T();
    Form1L();
    const SettingsImage fromPages = CollectSettings();
    const SettingsImage defaults = DefaultSettings();
    EXPECT_EQ(fromPages.TakeoffBoxes, defaults.TakeoffBoxes);
    EXPECT_EQ(fromPages.LandingBoxes, defaults.LandingBoxes);
    EXPECT_EQ(fromPages.TakeoffAirportText, defaults.TakeoffAirportText);
    EXPECT_EQ(fromPages.LandingAirportText, defaults.LandingAirportText);
    EXPECT_EQ(fromPages.Flaps, defaults.Flaps);
    // The one exception: the page is designed with "Use Proposed Weight" checked, a start without a
    // settings file leaves it unchecked.
    EXPECT_EQ(fromPages.UseProposedWeight, 1);
    EXPECT_EQ(defaults.UseProposedWeight, 0);
    EXPECT_EQ(fromPages.TOAntiIceSaved, defaults.TOAntiIceSaved);
    EXPECT_EQ(fromPages.RudderBoost, defaults.RudderBoost);
    EXPECT_EQ(fromPages.TOAprSaved, defaults.TOAprSaved);
    EXPECT_EQ(fromPages.TOAntiSkidSaved, defaults.TOAntiSkidSaved);
    EXPECT_EQ(fromPages.ObstacleMode, defaults.ObstacleMode);
    // The landing page's designed buttons are the landing defaults.
    EXPECT_TRUE(Form1L().OptionEAI1.Value() && defaults.LDAntiIceSaved == AntiIceSetting::Off);
    EXPECT_TRUE(Form1L().OptionSPL1.Value() && defaults.LDSpoilerSaved == SpoilerSetting::Auto);
    EXPECT_TRUE(Form1L().OptionASK1.Value() && defaults.LDAntiSkidSaved == AntiSkidSetting::On);

    // Reading no file, then writing, gives the defaults back.
    ReadSettings();
    EXPECT_EQ(CollectSettings(), defaults);
}

} // namespace

namespace {

TEST_F(ShellTest, AHugeSettingsFileStartsAsAnUnreadableOneAndLeftoverTemporaryFilesGo) {
    // 10 MB of line ends: not a settings file. The start is the first start's, and the file stays.
    WriteSettingsText(std::string(10 * 1024 * 1024, '\n'));
    // Start-up removes only regular files whose name is the settings file's name plus ".tmp" and
    // digits. The directory, the other ".tmp" name and the letter suffix all stay.
    fs::create_directories(folder_.File("Zel19p.ini.tmp7"));
    ASSERT_TRUE(WriteFileAtomic(folder_.File("Zel19p.ini.tmp123"), "#TRUE#\r\n"));
    ASSERT_TRUE(WriteFileAtomic(folder_.File("notes.tmp"), "mine"));
    ASSERT_TRUE(WriteFileAtomic(folder_.File("Zel19p.ini.tmpx"), "mine"));
    StartFresh();
    EXPECT_TRUE(ui::FormSlot<FormLicenceForm>::IsLoaded());
    EXPECT_EQ(Form1T().Text1(1).Text(), "0");
    EXPECT_EQ(AppState.CurrentPage, "Takeoff");
    EXPECT_EQ(fs::file_size(SettingsPath()), 10u * 1024 * 1024);
    EXPECT_FALSE(fs::exists(folder_.File("Zel19p.ini.tmp123")));
    EXPECT_TRUE(fs::exists(folder_.File("notes.tmp")));
    EXPECT_TRUE(fs::exists(folder_.File("Zel19p.ini.tmpx")));
    EXPECT_TRUE(fs::is_directory(folder_.File("Zel19p.ini.tmp7"))); // not a file the writer makes
    // Removed here because TearDown only restores the settings file itself.
    fs::remove_all(folder_.File("Zel19p.ini.tmp7"));
}

TEST_F(ShellTest, TheSettingsAreOnTheDiskBeforeTheyReplaceTheOldFile) {
    StartFresh();
    PassAgreementAndSplash();
    // Start-up operations are cleared, so only this write's steps are recorded.
    services.FileSystem.Operations.clear();
    ASSERT_TRUE(WriteSettings());
    std::vector<std::string> steps;
    for (std::string step : services.FileSystem.Operations) {
        // The temporary file's number changes from write to write.
        const size_t number = step.find(".tmp");
        if (number != std::string::npos) {
            const size_t end = step.find(' ', number);
            step.replace(number + 4, (end == std::string::npos ? step.size() : end) - number - 4, "N");
        }
        steps.push_back(step);
    }
    const std::string folderName = fs::path(folder_.Path()).filename().string();
    // The temporary file is flushed before the rename, and the folder is flushed after it, so the
    // new file's contents and its name are both on the disk.
    EXPECT_EQ(steps, (std::vector<std::string>{"write Zel19p.ini.tmpN", "flush Zel19p.ini.tmpN",
                                               "rename Zel19p.ini.tmpN Zel19p.ini", "flush " + folderName}));
}

} // namespace
