// The weight-and-balance page among the three pages: its switches with the performance pages, the weight
// hand-over, the splash screen's start page and the program's end, on the offscreen platform.
#include <QApplication>
#include <QMainWindow>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

#include "base/file_io.h"
#include "base/numbers.h"
#include "base/settings_file.h"
#include "base/shared_state.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "shell/licence_forms_form.h"
#include "shell/page_settings.h"
#include "shell/splash_forms_form.h"
#include "shell/start_at_page.h"
#include "shell/startup.h"
#include "support/service_doubles.h"
#include "support/test_folder.h"
#include "weightbalance/form1wb_form.h"
#include "weightbalance/form_wb_config_form.h"
#include "weightbalance/wb_form_support.h"

namespace fs = std::filesystem;

namespace {

template <class T> void UnloadIfLoaded() {
    if (T* form = ui::FormSlot<T>::Peek()) form->Unload();
}

class WBSwitchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetSharedState();
        SetDecimalSeparator('.');
    }
    void TearDown() override {
        UnloadAll();
        UnloadIfLoaded<FormSplashForm>();
        UnloadIfLoaded<FormLicenceForm>();
        ui::DestroyUnloadedForms();
    }
    static void UnloadAll() {
        UnloadIfLoaded<Form1WBForm>();
        UnloadIfLoaded<Form1TForm>();
        UnloadIfLoaded<Form1LForm>();
        ui::DestroyUnloadedForms();
    }
    // A fresh run in the test's folder with the settings naming this start page, up to the page shown.
    void Start(const char* page = "Takeoff") {
        UnloadAll();
        ResetSharedState();
        StartAtPage(folder_, page);
        services.ProgramEnd.EndCalls = 0;
    }
    std::vector<std::string> Lines(const char* name) const {
        return SplitLines(ReadWholeFile(folder_.File(name)).value_or(""));
    }
    // Replaces one line of the settings file (numbered from 1) as it stands in the file.
    void SetSettingsLine(int line, const std::string& text) {
        std::vector<std::string> lines = Lines(SettingsFileName);
        lines[static_cast<size_t>(line - 1)] = text;
        std::string file;
        for (const std::string& l : lines)
            file += l + "\r\n";
        ASSERT_TRUE(WriteFileAtomic(folder_.File(SettingsFileName), file));
    }
    // The sample's loading inside the envelope, then Go.
    static void GoInside() {
        EnterInsideCase(Form1WB());
        Form1WB().CommandGo1_Click();
    }

    ui::TestServices services;
    TestFolder folder_{{"WBconfigNum.txt", "WBconfig01.txt", "WBconfig02.txt", "WBconfig.txt"}};
};

TEST_F(WBSwitchTest, HandOverOverSeveralVisits) {
    Start();
    Form1T().Text1(13).SetText("18000");
    Form1L().Text1(9).SetText("16000");
    struct Case {
        const char* what;
        std::function<void()> onPage; // on the weight-and-balance page, before leaving it
        bool toTakeoff;
        int16_t sheet;
        double transfer;
        const char* takeoffBox;
        const char* landingBox;
    } cases[] = {
        {"first visit without Go", [] {}, true, 1, 0, "18000", "16000"},
        {"Go, then Landing", [] { GoInside(); }, false, 1, 17334, "21632", "17334"},
        {"a later visit without Go, then Takeoff", [] {}, true, 1, 17334, "17334", "19500"},
        // A Go that stopped at a check leaves no result: the page hands over as on a visit without Go.
        {"a Go stopped at a check after a Go",
         [] {
             GoInside();
             Form1WB().TextFuel1.SetText("9999");
             Form1WB().CommandGo1_Click();
             EXPECT_EQ(Form1WB().TextLndW.Text(), "");
         },
         false, 1, 0, "17334", "19500"},
        // So does a configuration chosen: the result taken down takes its weights out of the hand-over.
        {"a configuration chosen after Go",
         [] {
             GoInside();
             Form1WB().mnuSelectConfigurationUserDefined.Press();
             EXPECT_EQ(Form1WB().TextTOW.Text(), "");
         },
         false, 1, 0, "17334", "19500"},
        // The boxes keep what the settings file holds; the weight handed over is still rounded and kept.
        {"Go with sheet 2 in the settings file",
         [] {
             GoInside();
             Form1WB().TextFuel1.SetText("2000");
             Form1WB().CommandGo1_Click();
         },
         true, 2, 20734, "17334", "19500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool fromTakeoff = AppState.CurrentPage == "Takeoff";
        (fromTakeoff ? Form1T().mnuWB : Form1L().mnuWB).Press();
        ASSERT_TRUE(ui::FormSlot<Form1WBForm>::IsVisible());
        EXPECT_EQ(AppState.CurrentPage, "WB");
        // The switch wrote the settings with the page left in front.
        EXPECT_EQ(Lines(SettingsFileName)[3], fromTakeoff ? "\"Takeoff\"" : "\"Landing\"");
        c.onPage();
        if (c.sheet != 1) SetSettingsLine(3, std::to_string(c.sheet));
        Form1WB().TextSeat1(2).SetText("171");
        (c.toTakeoff ? Form1WB().mnuTakeoff : Form1WB().mnuLanding).Press();

        EXPECT_FALSE(Form1WBIsLoaded());
        EXPECT_EQ(services.ProgramEnd.EndCalls, 0);
        EXPECT_EQ(WBResults.TransferWeight, c.transfer);
        EXPECT_EQ(Form1T().Text1(13).Text(), c.takeoffBox);
        EXPECT_EQ(Form1L().Text1(9).Text(), c.landingBox);
        EXPECT_EQ(AppState.CurrentPage, c.toTakeoff ? "Takeoff" : "Landing");
        EXPECT_EQ(Form1T().Visible(), c.toTakeoff);
        EXPECT_EQ(Form1L().Visible(), !c.toTakeoff);
        // The configuration file holds the page's loading as it was left.
        const std::vector<std::string> config = Lines("WBconfig01.txt");
        ASSERT_EQ(config.size(), 111u);
        EXPECT_EQ(config[3], "\"171\"");
    }
}

TEST_F(WBSwitchTest, SwitchesKeepEntriesAndPositions) {
    for (const char* from : {"Takeoff", "Landing"}) {
        SCOPED_TRACE(from);
        Start(from);
        const bool takeoff = std::string(from) == "Takeoff";
        ui::Form& source = takeoff ? static_cast<ui::Form&>(Form1T()) : Form1L();
        Form1T().Text1(1).SetText("1234");
        Form1L().Text1(2).SetText("270");
        Form1L().OptionEAI3.SetValue(true);
        source.Move(3000, 1500, 10200, 9900);
        (takeoff ? Form1T().mnuWB : Form1L().mnuWB).Press();
        Form1WBForm& page = Form1WB();
        EXPECT_TRUE(page.Visible());
        EXPECT_EQ(page.Top(), 1500);
        EXPECT_EQ(page.Left(), 3000);
        EXPECT_EQ(services.ProgramEnd.EndCalls, 0);
        // The page left was unloaded and is loaded again hidden, with what was typed.
        EXPECT_FALSE(Form1T().Visible() || Form1L().Visible());
        EXPECT_EQ(Form1T().Text1(1).Text(), "1234");
        EXPECT_EQ(Form1L().Text1(2).Text(), "270");
        EXPECT_TRUE(Form1L().OptionEAI3.Value());

        page.Move(4500, 600, 11800, 10000);
        (takeoff ? page.mnuTakeoff : page.mnuLanding).Press();
        EXPECT_EQ(AppState.FormTop, 600);
        EXPECT_EQ(AppState.FormLeft, 4500);
        EXPECT_EQ(Form1T().Text1(1).Text(), "1234");
        EXPECT_EQ(Form1L().Text1(2).Text(), "270");
        EXPECT_TRUE(Form1L().OptionEAI3.Value());
        EXPECT_EQ(AppState.CurrentPage, from);
        // The page loaded again has its caption and identification bar, as at start-up.
        const std::string ident = AppState.TailNumber + ", " + AppState.AircraftName;
        EXPECT_EQ(Form1T().Caption(), "Takeoff" + AppState.TitleSuffix[1]);
        EXPECT_EQ(Form1T().LabelIdent1.Caption(), ident);
        EXPECT_EQ(Form1L().Caption(), "Landing" + AppState.TitleSuffix[1]);
        EXPECT_EQ(Form1L().LabelIdent1.Caption(), ident);
        // After this page's first layout the takeoff page keeps at least 10000 x 10000 twips.
        EXPECT_EQ(AppState.MinFormWidth, 10000);
        if (!takeoff) continue;
        Form1T().Move(0, 0, 6000, 5000);
        QApplication::processEvents();
        EXPECT_GE(Form1T().Width(), 10000 - 15);
        EXPECT_GE(Form1T().Height(), 10000 - 15);
    }
}

TEST_F(WBSwitchTest, AFailedSettingsWriteLosesNothingTypedOverAVisit) {
    Start();
    Form1T().Text1(1).SetText("1234");
    Form1L().Text1(2).SetText("270");
    // The file's place is taken by a folder: it can be neither written nor read.
    fs::remove(folder_.File(SettingsFileName));
    fs::create_directories(folder_.File(SettingsFileName) + "/blocked");
    Form1T().mnuWB.Press();
    EXPECT_TRUE(ui::FormSlot<Form1WBForm>::IsVisible());
    EXPECT_EQ(Form1T().Text1(1).Text(), "1234");
    EXPECT_EQ(Form1L().Text1(2).Text(), "270");
    Form1WB().mnuLanding.Press();
    EXPECT_TRUE(Form1L().Visible());
    EXPECT_EQ(Form1T().Text1(1).Text(), "1234");
    EXPECT_EQ(Form1L().Text1(2).Text(), "270");
    EXPECT_EQ(AppState.CurrentPage, "Landing");
    EXPECT_EQ(services.ProgramEnd.EndCalls, 0);
    fs::remove_all(folder_.File(SettingsFileName));
}

TEST_F(WBSwitchTest, AFailedConfigurationSaveKeepsTheLoadingForTheNextVisit) {
    Start();
    Form1T().mnuWB.Press();
    const std::vector<std::string> config = Lines("WBconfig01.txt");
    Form1WB().TextSeat1(2).SetText("185");
    Form1WB().TextFuel1.SetText("1500");
    services.MessageBox.Calls.clear();
    services.FileSystem.FailWrites = true;
    Form1WB().mnuTakeoff.Press();
    ASSERT_EQ(services.MessageBox.Calls.size(), 1u);
    EXPECT_EQ(services.MessageBox.Calls[0].Text,
              "The weight and balance configuration could not be saved.\n" + folder_.File("WBconfig01.txt") +
                  " (input/output error)");
    EXPECT_TRUE(Form1T().Visible());
    EXPECT_EQ(Lines("WBconfig01.txt"), config);

    // Back on the page, the loading typed is there again, and the next save that succeeds writes it.
    services.FileSystem.FailWrites = false;
    Form1T().mnuWB.Press();
    EXPECT_EQ(Form1WB().TextSeat1(2).Text(), "185");
    EXPECT_EQ(Form1WB().TextFuel1.Text(), "1500");
    Form1WB().mnuLanding.Press();
    EXPECT_EQ(Lines("WBconfig01.txt")[3], "\"185\"");
    EXPECT_EQ(Lines("WBconfig01.txt")[104], "\"1500\"");
    // From then on the file is the page's memory again.
    Form1L().mnuWB.Press();
    Form1WB().TextSeat1(2).SetText("0");
    Form1WB().mnuSelectConfigurationUserDefined.Press();
    EXPECT_EQ(Form1WB().TextSeat1(2).Text(), "185");
}

TEST_F(WBSwitchTest, TheSplashOpensThePageForWB) {
    Start("WB");
    EXPECT_TRUE(ui::FormSlot<Form1WBForm>::IsVisible());
    EXPECT_FALSE(Form1T().Visible() || Form1L().Visible());
    EXPECT_EQ(AppState.CurrentPage, "WB");
    EXPECT_EQ(Form1WB().LabelSeat1(1).Caption(), "Pilot/Copilot");
}

TEST_F(WBSwitchTest, HelpMenusShowTheirWindowsAndLeaveThePageUsable) {
    Start("WB");
    Form1WBForm& page = Form1WB();
    page.mnuHelpAbout.Press();
    page.mnuHelpLicense.Press();
    EXPECT_TRUE(ui::FormSlot<FormSplash2Form>::IsVisible());
    EXPECT_TRUE(ui::FormSlot<FormLicence2Form>::IsVisible());
    EXPECT_TRUE(page.Enabled());
    // Closing the page with the about box open still ends the program.
    page.Window()->close();
    EXPECT_EQ(services.ProgramEnd.EndCalls, 1);
    UnloadIfLoaded<FormSplash2Form>();
    UnloadIfLoaded<FormLicence2Form>();
}

TEST_F(WBSwitchTest, ExitWritesBothFilesAndEnds) {
    Start();
    Form1T().Text1(3).SetText("6500");
    Form1T().mnuWB.Press();
    Form1WB().TextSeat1(2).SetText("199");
    Form1WB().mnuFileExit.Press();
    EXPECT_EQ(services.ProgramEnd.EndCalls, 1);
    EXPECT_EQ(Lines(SettingsFileName)[3], "\"WB\"");
    EXPECT_EQ(Lines("WBconfig01.txt")[3], "\"199\"");
}

TEST_F(WBSwitchTest, ClosingThePageWindowEndsWithoutWritingAndIsIgnoredUnderTheEditor) {
    Start();
    Form1T().mnuWB.Press();
    const std::vector<std::string> settings = Lines(SettingsFileName);
    const std::vector<std::string> config = Lines("WBconfig01.txt");
    Form1WB().TextSeat1(2).SetText("199");
    Form1T().Text1(3).SetText("6500");
    // Under the editor the close is ignored.
    Form1WB().mnuWBconfig.Press();
    Form1WB().Window()->close();
    EXPECT_TRUE(Form1WBIsLoaded());
    EXPECT_EQ(services.ProgramEnd.EndCalls, 0);
    FormWBconfig().CommandCancel.Press();
    Form1WB().TextSeat1(2).SetText("199");
    Form1WB().Window()->close();
    EXPECT_EQ(services.ProgramEnd.EndCalls, 1);
    EXPECT_EQ(Lines(SettingsFileName), settings);
    EXPECT_EQ(Lines("WBconfig01.txt"), config);
}

// The configuration file replaced on disk while the page is open (an install, a restore): leaving the page
// writes it only with what the pilot changed since the page read it. Nothing typed: the file stays as it
// was replaced, and the count file is not rewritten either. Typed: the pilot is asked, and No (or the box
// closed without a button) keeps the file, Yes writes the page's loading over it.
TEST_F(WBSwitchTest, AFileReplacedWhileThePageIsOpenIsWrittenOnlyWithWhatThePilotChanged) {
    struct Way {
        const char* name;
        std::function<void()> leave;
        bool exits;
    } ways[] = {{"File > Exit", [] { Form1WB().mnuFileExit.Press(); }, true},
                {"Takeoff", [] { Form1WB().mnuTakeoff.Press(); }, false},
                {"Landing", [] { Form1WB().mnuLanding.Press(); }, false}};
    struct Case {
        const char* name;
        const char* typed; // seat 2, or nothing typed
        std::optional<int> answer;
        bool pageWritten;
    } cases[] = {
        {"nothing typed", nullptr, std::nullopt, false},
        {"typed, kept the file", "185", ui::MsgBoxResult::No, false},
        {"typed, box closed without a button", "185", ui::MessageBoxDouble::ClosedWithoutButton, false},
        {"typed, replaced the file", "185", ui::MsgBoxResult::Yes, true}};
    const std::string shipped = *ReadWholeFile(folder_.File("WBconfig01.txt"));
    for (const Way& way : ways) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(way.name) + ", " + c.name);
            ASSERT_TRUE(WriteFileAtomic(folder_.File("WBconfig01.txt"), shipped));
            ASSERT_TRUE(WriteFileAtomic(folder_.File("WBconfigNum.txt"), "1"));
            ForgetUnsavedWBLoading();
            Start();
            Form1T().mnuWB.Press();
            ASSERT_TRUE(ui::FormSlot<Form1WBForm>::IsVisible());
            if (c.typed) Form1WB().TextSeat1(2).SetText(c.typed);
            // A new BOW and seat 3's loading, as a newer install ships them.
            std::vector<std::string> lines = SplitLines(shipped);
            lines[WBconfigLine::BOW - 1] = "13700";
            lines[WBconfigLine::SeatWeight(3) - 1] = "\"90\"";
            std::string replaced;
            for (const std::string& line : lines)
                replaced += line + "\r\n";
            ASSERT_TRUE(WriteFileAtomic(folder_.File("WBconfig01.txt"), replaced));
            services.MessageBox.Calls.clear();
            if (c.answer) services.MessageBox.Answers.push_back(*c.answer);

            way.leave();
            EXPECT_EQ(services.ProgramEnd.EndCalls, way.exits ? 1 : 0);
            if (c.answer) {
                ASSERT_EQ(services.MessageBox.Calls.size(), 1u);
                EXPECT_EQ(
                    services.MessageBox.Calls[0].Text,
                    "The weight and balance configuration WBconfig01.txt was changed by another program "
                    "after this page read it.\r\n\r\nReplace it with the loading on this page? No keeps "
                    "the file as it is now, without the page's loading.");
                EXPECT_EQ(services.MessageBox.Calls[0].Style, ui::MsgBoxStyle::YesNo +
                                                                  ui::MsgBoxStyle::Question +
                                                                  ui::MsgBoxStyle::DefaultButton2);
            } else {
                EXPECT_TRUE(services.MessageBox.Calls.empty());
            }
            EXPECT_EQ(ReadWholeFile(folder_.File("WBconfigNum.txt")), "1");
            const std::string now = *ReadWholeFile(folder_.File("WBconfig01.txt"));
            if (!c.pageWritten) {
                EXPECT_EQ(now, replaced);
            } else {
                const std::vector<std::string> written = SplitLines(now);
                ASSERT_EQ(written.size(), 111u);
                EXPECT_EQ(written[WBconfigLine::SeatWeight(2) - 1], "\"185\"");
                // The rest is the page's loading as it read it, not the replaced file's.
                EXPECT_EQ(written[WBconfigLine::SeatWeight(3) - 1],
                          SplitLines(shipped)[WBconfigLine::SeatWeight(3) - 1]);
            }
            // A switch that kept the file keeps the pilot's loading for the next visit, over the new file.
            if (!way.exits && c.typed && !c.pageWritten) {
                (AppState.CurrentPage == "Takeoff" ? Form1T().mnuWB : Form1L().mnuWB).Press();
                EXPECT_EQ(Form1WB().TextSeat1(2).Text(), c.typed);
                EXPECT_EQ(Form1WB().TextSeat1(3).Text(), "90");
                EXPECT_EQ(Form1WB().TextBOW.Text(), "13700");
            }
        }
    }
    ForgetUnsavedWBLoading();
}

// The answer to the replace question stands on every road out: after No (or the box closed without a
// button) to replacing a file another program changed, the loading the pilot declined reaches the file
// neither at the next switch, nor at File > Exit, nor through the configuration editor. Back on the page
// the typed loading is shown again, not saved: the next way out asks again before it writes over the file
// it was refused for, and only Yes writes it.
TEST_F(WBSwitchTest, AnAnswerToKeepTheChangedFileStandsOnEveryRoad) {
    const std::string shipped = *ReadWholeFile(folder_.File("WBconfig01.txt"));
    // Another program's file: a new BOW, and seat 3's loading.
    std::vector<std::string> lines = SplitLines(shipped);
    lines[WBconfigLine::BOW - 1] = "13777";
    lines[WBconfigLine::SeatWeight(3) - 1] = "\"90\"";
    std::string replaced;
    for (const std::string& line : lines)
        replaced += line + "\r\n";
    const std::string question = WBconfigChangedQuestion("WBconfig01.txt");
    constexpr int No = ui::MsgBoxResult::No, Yes = ui::MsgBoxResult::Yes;
    constexpr int Closed = ui::MessageBoxDouble::ClosedWithoutButton;
    struct Road {
        const char* name;
        std::function<void()> take; // on the page, shown again after the first answer
        std::vector<int> answers;   // to the questions the road asks
        size_t questions;
        bool exits;
        bool written; // the page's loading written over the other program's file
    } roads[] = {
        {"back and leave again, No", [] { Form1WB().mnuLanding.Press(); }, {No}, 1, false, false},
        {"back and leave again, box closed", [] { Form1WB().mnuTakeoff.Press(); }, {Closed}, 1, false, false},
        {"back and File > Exit, No", [] { Form1WB().mnuFileExit.Press(); }, {No}, 1, true, false},
        {"back and File > Exit, box closed", [] { Form1WB().mnuFileExit.Press(); }, {Closed}, 1, true, false},
        {"back, the editor saved, leave",
         [] {
             Form1WB().mnuWBconfig.Press();
             FormWBconfig().CommandDone.Press();
             Form1WB().mnuLanding.Press();
         },
         {},
         0,
         false,
         false},
        {"back, the editor cancelled, File > Exit",
         [] {
             Form1WB().mnuWBconfig.Press();
             FormWBconfig().CommandCancel.Press();
             Form1WB().mnuFileExit.Press();
         },
         {},
         0,
         true,
         false},
        {"back and leave again, Yes", [] { Form1WB().mnuLanding.Press(); }, {Yes}, 1, false, true},
    };
    for (const int first : {No, Closed}) {
        for (const Road& road : roads) {
            SCOPED_TRACE(std::string(first == No ? "No" : "box closed") + ", then " + road.name);
            ASSERT_TRUE(WriteFileAtomic(folder_.File("WBconfig01.txt"), shipped));
            ASSERT_TRUE(WriteFileAtomic(folder_.File("WBconfigNum.txt"), "1"));
            ForgetUnsavedWBLoading();
            Start();
            Form1T().mnuWB.Press();
            Form1WB().TextSeat1(2).SetText("222");
            ASSERT_TRUE(WriteFileAtomic(folder_.File("WBconfig01.txt"), replaced));
            services.MessageBox.Calls.clear();
            services.MessageBox.Answers = {first};
            Form1WB().mnuTakeoff.Press();
            ASSERT_TRUE(Form1T().Visible());
            EXPECT_EQ(ReadWholeFile(folder_.File("WBconfig01.txt")), replaced);

            // Back on the page: the declined loading is shown over the other program's file, not saved.
            Form1T().mnuWB.Press();
            EXPECT_EQ(Form1WB().TextSeat1(2).Text(), "222");
            EXPECT_EQ(Form1WB().TextSeat1(3).Text(), "90");
            EXPECT_EQ(ReadWholeFile(folder_.File("WBconfig01.txt")), replaced);
            services.MessageBox.Calls.clear();
            services.MessageBox.Answers.assign(road.answers.begin(), road.answers.end());
            road.take();
            std::vector<std::string> asked;
            for (const ui::MsgBoxCall& call : services.MessageBox.Calls)
                asked.push_back(call.Text);
            EXPECT_EQ(asked, std::vector<std::string>(road.questions, question));
            EXPECT_EQ(services.ProgramEnd.EndCalls, road.exits ? 1 : 0);
            const std::string now = *ReadWholeFile(folder_.File("WBconfig01.txt"));
            if (!road.written) {
                EXPECT_EQ(now, replaced);
            } else {
                const std::vector<std::string> written = SplitLines(now);
                ASSERT_EQ(written.size(), 111u);
                EXPECT_EQ(written[WBconfigLine::SeatWeight(2) - 1], "\"222\"");
                EXPECT_EQ(written[WBconfigLine::SeatWeight(3) - 1], "\"90\"");
                EXPECT_EQ(written[WBconfigLine::BOW - 1], "13777");
            }
            if (road.exits) continue;
            // Once more: a page that shows the file's own loading writes nothing and asks nothing; one that
            // still shows the declined loading asks again.
            services.MessageBox.Calls.clear();
            services.MessageBox.Answers = {No};
            (AppState.CurrentPage == "Takeoff" ? Form1T().mnuWB : Form1L().mnuWB).Press();
            const bool declinedShown = Form1WB().TextSeat1(2).Text() == "222" && !road.written;
            Form1WB().mnuTakeoff.Press();
            EXPECT_EQ(services.MessageBox.Calls.size(), declinedShown ? 1u : 0u);
            if (!road.written) {
                EXPECT_EQ(ReadWholeFile(folder_.File("WBconfig01.txt")), replaced);
            }
        }
    }
    ForgetUnsavedWBLoading();
}

// Whatever takes the page's result down (Clear All Data, Fill Seats, a configuration chosen, the editor
// opened and cancelled or saved, a Go stopped at a check) takes its weights out of the hand-over too:
// leaving then hands the takeoff and landing pages exactly what a visit without Go hands them, after a
// good Go as after one that warned: no weight of an earlier Go on another loading, the performance pages'
// boxes as they were. A result left standing (typing keeps it) hands over its own weights.
TEST_F(WBSwitchTest, AResultTakenDownHandsOverWhatAVisitWithoutGoHandsOver) {
    Start();
    // An earlier Go on another loading was handed over: the weight of the last hand-over.
    Form1T().mnuWB.Press();
    EnterInsideCase(Form1WB());
    const std::string seat1 = Form1WB().TextSeat1(1).Text();
    Form1WB().TextSeat1(1).SetText("2400");
    Form1WB().CommandGo1_Click();
    Form1WB().mnuTakeoff.Press();
    const double lastHandOver = WBResults.TransferWeight;
    const std::string lastLoading = WBResults.TransferLoading;
    ASSERT_GT(lastHandOver, AircraftLimits.MaxTakeoffWeight);
    // Then that loading left the page.
    Form1T().mnuWB.Press();
    Form1WB().TextSeat1(1).SetText(seat1);
    Form1WB().mnuTakeoff.Press();
    // Each visit starts from that hand-over.
    auto handedBefore = [&] {
        WBResults.TransferWeight = lastHandOver;
        WBResults.TransferLoading = lastLoading;
    };
    services.MessageBox.Calls.clear();

    struct Handed {
        double transfer;
        std::string takeoffBox, landingBox;
        bool operator==(const Handed&) const = default;
    };
    // Visits the page, does what is asked there, and leaves for the takeoff or landing page.
    auto visit = [](const std::function<void()>& onPage, bool toTakeoff) {
        (AppState.CurrentPage == "Takeoff" ? Form1T().mnuWB : Form1L().mnuWB).Press();
        onPage();
        (toTakeoff ? Form1WB().mnuTakeoff : Form1WB().mnuLanding).Press();
        return Handed{WBResults.TransferWeight, Form1T().Text1(13).Text(), Form1L().Text1(9).Text()};
    };
    struct Go {
        const char* name;
        std::function<void()> enter;
    } goes[] = {{"a good Go", [] { EnterInsideCase(Form1WB()); }},
                {"a Go that warned", [] { EnterOutsideCase(Form1WB()); }}};
    struct Action {
        const char* name;
        std::function<void()> takeDown; // empty: the result stands
    } actions[] = {
        {"nothing", {}},
        {"a seat typed after the Go", {}},
        {"Clear All Data", [] { Form1WB().CommandClear1.Press(); }},
        {"Fill Seats 170 lb", [] { Form1WB().Command170All.Press(); }},
        {"User Defined chosen", [] { Form1WB().mnuSelectConfigurationUserDefined.Press(); }},
        {"W&B Configuration cancelled",
         [] {
             Form1WB().mnuWBconfig.Press();
             FormWBconfig().CommandCancel.Press();
         }},
        {"W&B Configuration saved",
         [] {
             Form1WB().mnuWBconfig.Press();
             FormWBconfig().CommandDone.Press();
         }},
        {"a Go stopped at a check",
         [] {
             Form1WB().TextFuel1.SetText("9999");
             Form1WB().CommandGo1_Click();
         }},
    };
    for (const bool toTakeoff : {true, false}) {
        for (const Go& go : goes) {
            for (const Action& action : actions) {
                SCOPED_TRACE(std::string(go.name) + ", " + action.name + ", to " +
                             (toTakeoff ? "Takeoff" : "Landing"));
                // What a visit without Go hands over, on the same loading.
                // The earlier Go's loading is not on the page: its weight is withdrawn, and the performance
                // pages keep the weights they had.
                handedBefore();
                const std::string takeoffBefore = Form1T().Text1(13).Text();
                const std::string landingBefore = Form1L().Text1(9).Text();
                const Handed withoutGo = visit([&go] { go.enter(); }, toTakeoff);
                EXPECT_EQ(withoutGo, (Handed{0, takeoffBefore, landingBefore}));
                handedBefore();
                double takeoff = 0, landing = 0;
                const Handed handed = visit(
                    [&] {
                        go.enter();
                        Form1WB().CommandGo1_Click();
                        takeoff = RoundHalfUp(WBResults.TakeoffWeight[1]);
                        landing = RoundHalfUp(WBResults.LandingWeight[1]);
                        ASSERT_FALSE(Form1WB().TextTOW.Text().empty());
                        if (action.takeDown)
                            action.takeDown();
                        else if (std::string(action.name) != "nothing")
                            Form1WB().TextSeat1(4).SetText("95");
                    },
                    toTakeoff);
                if (action.takeDown) {
                    EXPECT_EQ(handed, withoutGo);
                } else {
                    EXPECT_EQ(handed.takeoffBox, NumberText(takeoff));
                    EXPECT_EQ(handed.landingBox, NumberText(landing));
                }
                services.MessageBox.Calls.clear();
            }
        }
    }
}

} // namespace
