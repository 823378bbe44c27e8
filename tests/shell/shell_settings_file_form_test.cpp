// The settings file through both pages: written and read back line for line, each choice read by its
// rules, garbled, short, huge and out-of-range files, the defaults, and a write that is on the disk before
// it replaces the old file, on the offscreen platform with service doubles.
#include "shell/shell_fixture.h"

namespace fs = std::filesystem;

namespace {

TEST_F(ShellTest, EntriesAndChoicesSurviveWritingAndARestart) {
    StartFresh();
    PassAgreementAndSplash();
    FillBothPages();
    ASSERT_EQ(WriteSettings(), FileOutcome::Ok);
    const std::vector<std::string> written = SettingsLines();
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
    ASSERT_EQ(WriteSettings(), FileOutcome::Ok);
    EXPECT_EQ(SettingsLines(), written);
}

TEST_F(ShellTest, GarbledShortOrOutOfRangeFilesNeverLoseTheDefaults) {
    // Garbage: the defaults hold and the file is left as it is.
    const std::string garbage = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + std::string(500, '\xff');
    WriteSettingsText(garbage);
    StartFresh();
    EXPECT_TRUE(ui::FormSlot<FormLicenceForm>::IsLoaded());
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
    for (int i = 0; i < 30; ++i)
        shortFile += lines[static_cast<size_t>(i)] + "\r\n";
    WriteSettingsText(shortFile);
    StartFresh();
    EXPECT_TRUE(ui::FormSlot<FormSplashForm>::IsLoaded());
    EXPECT_EQ(Form1T().Text1(1).Text(), "5000");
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
    EXPECT_EQ(Form1T().Text1(2).Text(), "270");
}

TEST_F(ShellTest, AHugeSettingsFileStartsAsAnUnreadableOneAndLeftoverTemporaryFilesGo) {
    // 10 MB of line ends: not a settings file. The start is the first start's, and the file stays.
    WriteSettingsText(std::string(10 * 1024 * 1024, '\n'));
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
    fs::remove_all(folder_.File("Zel19p.ini.tmp7"));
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
    StartFresh();
    PassAgreementAndSplash();
    for (const Case& c : cases) {
        ReadWithLines(c.lines);
        // Read again: every control already shows its choice, and the handlers still run.
        PerfInputs.AntiIceMode = PerfInputs.RwyCondition = PerfInputs.SpoilerMode = PerfInputs.AntiSkid = 9;
        PerfInputs.FlapsTO = PerfInputs.AprArmed = 9;
        ReadSettings();
        EXPECT_EQ(PerfInputs.AntiIceMode, c.antiIce) << c.what;
        EXPECT_EQ(PerfInputs.RwyCondition, c.runway) << c.what;
        EXPECT_EQ(PerfInputs.SpoilerMode, c.spoiler) << c.what;
        EXPECT_EQ(PerfInputs.AntiSkid, c.antiSkid) << c.what;
        EXPECT_EQ(AppState.LDAntiIceSaved, c.landingAntiIceSaved) << c.what;
        EXPECT_EQ(AppState.TOAntiIceSaved, 2) << c.what;
        EXPECT_TRUE(Form1T().OptionEAI3.Value()) << c.what;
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
        page.CheckWeight(1).SetValue(1 - checked);
        ReadWithLines({{25, text}});
        EXPECT_EQ(page.CheckWeight(1).Value(), checked) << text;
        EXPECT_EQ(PageEntries.UseProposedWeight, checked) << text;
    }
    // An empty or unknown flaps line leaves the buttons as they are.
    for (auto [text, flaps20] : {std::pair{"", true}, {"3", true}, {"1", false}}) {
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
    AppState.SheetNumber = 0;
    ASSERT_EQ(WriteSettings(), FileOutcome::Ok);
    const std::vector<std::string> lines = SettingsLines();
    ASSERT_EQ(lines.size(), 60u);
    EXPECT_EQ(lines[2], "1");  // sheet 1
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
    SetStartupConstants();
    AppState.AppFolder = folder_.Path();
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

TEST_F(ShellTest, TheSettingsAreOnTheDiskBeforeTheyReplaceTheOldFile) {
    StartFresh();
    PassAgreementAndSplash();
    services.FileSystem.Operations.clear();
    ASSERT_EQ(WriteSettings(), FileOutcome::Ok);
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
    EXPECT_EQ(steps, (std::vector<std::string>{"write Zel19p.ini.tmpN", "flush Zel19p.ini.tmpN",
                                               "rename Zel19p.ini.tmpN Zel19p.ini", "flush " + folderName}));
}

} // namespace
