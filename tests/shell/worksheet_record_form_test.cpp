// The worksheets as a pilot gets them through the pages' menus and the editor's saved text file: each
// sheet is the record of its own page's last Go, whatever happened on the pages since, on the offscreen
// platform with service doubles.
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/numbers.h"
#include "base/settings_file.h"
#include "base/shared_state.h"
#include "output/form_file_save_form.h"
#include "pages/airport_data_file.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "shell/licence_forms_form.h"
#include "shell/splash_forms_form.h"
#include "shell/startup.h"
#include "support/entry_ways.h"
#include "support/form_slots.h"
#include "support/service_doubles.h"
#include "support/test_folder.h"
#include "weightbalance/form1wb_form.h"
#include "weightbalance/wb_form_support.h"

namespace {

// Each test runs several cases in a loop on one object, so every case calls Start(true) to begin
// from a fresh first run in the same folder. That folder holds the four weight-and-balance
// configuration files. File dialog answers are queued on the service doubles before the menu that
// opens the dialog is pressed.
class WorksheetRecordTest : public ::testing::Test {
  public:
    // Shared program state is cleared before the first case, so nothing from another test reaches
    // the first run.
    void SetUp() override { ResetSharedState(); }
    // Unloads the editor, the pages, the splash and the licence forms that a case may have left
    // behind, then destroys them, so the next test starts with no forms.
    void TearDown() override {
        UnloadIfLoaded<FormFileSaveForm>();
        UnloadPages();
        UnloadIfLoaded<FormSplashForm>();
        UnloadIfLoaded<FormLicenceForm>();
        ui::DestroyUnloadedForms();
    }
    // Start calls this too, so a second run builds its pages anew rather than reusing those of the
    // run before.
    static void UnloadPages() {
        UnloadIfLoaded<Form1WBForm>();
        UnloadIfLoaded<Form1TForm>();
        UnloadIfLoaded<Form1LForm>();
        ui::DestroyUnloadedForms();
    }
    // A run of the program in the test's folder, up to the takeoff page; with the settings file of the
    // run before when there is one.
    void Start(bool firstRun) {
        // Pages of the case or run before go first, then the shared state, so the run reads its
        // state only from the settings file.
        UnloadPages();
        ResetSharedState();
        // A first run writes default settings with the agreement turned off, so no licence form
        // stands between the splash and the page. Start(false) instead reads the file that the
        // last run's File > Exit wrote.
        if (firstRun) {
            SettingsImage image = DefaultSettings();
            image.ShowAgreement = false;
            ASSERT_TRUE(WriteFileAtomic(folder_.File(SettingsFileName), SettingsText(image)));
        }
        MainInFolder(folder_.Path());
        // Two ticks of the splash's timer carry the run on to the page that the settings name.
        FormSplash().Timer1.TimerEvent();
        FormSplash().Timer1.TimerEvent();
        // Every case expects to begin on the takeoff page, including after a restart from a run
        // that ended there.
        ASSERT_EQ(AppState.CurrentPage, "Takeoff");
    }

    // Entries of the pages' first eight boxes: elevation, length and temperature as given, the rest fixed.
    template <class Page>
    static void Enter(Page& page, const char* elevation, const char* length, const char* temperature) {
        // Slot 0 is empty so that index i matches Text1(i). The fixed entries give heading 90,
        // slope 0, altimeter 29.92, wind direction 90 and wind speed 5, which the sheets show as
        // "Runway Heading.......  90 Deg" and "Wind Speed...........  5 Kts".
        const char* boxes[] = {nullptr, elevation, "90", length, "0", "29.92", temperature, "90", "5"};
        for (int i = 1; i <= 8; ++i)
            page.Text1(i).SetText(boxes[i]);
    }
    static void TakeoffGo(const char* elevation, const char* length, const char* temperature) {
        Enter(Form1T(), elevation, length, temperature);
        Form1T().CheckWeight(1).SetValue(0);
        Form1T().CommandGo1.Press();
    }
    static void LandingGo(const char* elevation, const char* length, const char* temperature) {
        Enter(Form1L(), elevation, length, temperature);
        // The landing page has a ninth box that Enter does not fill; it is given 0 before Go.
        Form1L().Text1(9).SetText("0");
        Form1L().CommandGo1.Press();
    }
    // A loading inside the envelope, then Go.
    static void WBGo() {
        EnterInsideCase(Form1WB());
        Form1WB().CommandGo1.Press();
    }

    // File > Print/Save Output on the page in front, then the editor's File > Save As into a text file;
    // the file as saved.
    std::string SavedSheet() {
        // Only the current page's menu is pressed, so the sheet comes from the page in front,
        // which is what the cases check.
        if (AppState.CurrentPage == PageName::Takeoff) Form1T().mnuFilePrintSave.Press();
        if (AppState.CurrentPage == PageName::Landing) Form1L().mnuFilePrintSave.Press();
        if (AppState.CurrentPage == PageName::WB) Form1WB().MnuFileSaveOutput.Press();
        const std::string path = folder_.File("sheet.txt");
        // Queued before Save As is pressed, so the dialog double returns this path.
        services.FileDialog.Answers.push_back(path);
        FormFileSave().mnuFileSaveAs.Press();
        // Closing and destroying the editor here lets the next case open a new one.
        FormFileSave().mnuFileExit.Press();
        ui::DestroyUnloadedForms();
        // A file that was never written becomes a marker text, so the line checks fail and print
        // the marker rather than stopping the test.
        return ReadWholeFile(path).value_or("<not saved>");
    }

    ui::TestServices services;
    TestFolder folder_{{"WBconfigNum.txt", "WBconfig01.txt", "WBconfig02.txt", "WBconfig.txt"}};
};

// Each case ends on a page whose sheet must still show that page's last Go. For example, a takeoff
// Go at 2000 ft followed by a landing Go at 10000 ft keeps 2000 on the takeoff sheet and none of
// the landing entries.
TEST_F(WorksheetRecordTest, EachSheetRecordsItsOwnPagesLastGo) {
    struct Case {
        const char* name;
        std::function<void(WorksheetRecordTest&)> steps; // they end on the page whose sheet is saved
        std::vector<std::string> lines;                  // whole lines of the sheet
        std::vector<std::string> absent;                 // texts found nowhere on it
    };
    const Case cases[] = {
        {"takeoff Go, then landing Go, back on the takeoff page",
         [](WorksheetRecordTest&) {
             TakeoffGo("2000", "5500", "25");
             Form1T().mnuLanding.Press();
             LandingGo("10000", "7000", "15");
             Form1L().mnuTakeoff.Press();
         },
         {"TAKEOFF, For  N850VK   Varkel", "Field Elevation...... 2000 ft", "Runway Length........ 5500 ft",
          "Temperature..........  25 \u00BAC", "Wind Speed...........  5 Kts", "Pressure Altitude = 2000 ft"},
         {"Field Elevation...... 10000 ft", "Runway Length........ 7000 ft",
          "Temperature..........  15 \u00BAC"}},
        {"landing Go, then takeoff Go, back on the landing page",
         [](WorksheetRecordTest&) {
             Form1T().mnuLanding.Press();
             LandingGo("10000", "7000", "15");
             Form1L().mnuTakeoff.Press();
             TakeoffGo("2000", "5500", "25");
             Form1T().mnuLanding.Press();
         },
         {"Landing - 1, For  N850VK   Varkel", "Field Elevation...... 10000 ft",
          "Runway Length........ 7000 ft", "Temperature..........  15 \u00BAC"},
         {"Field Elevation...... 2000 ft", "Runway Length........ 5500 ft",
          "Temperature..........  25 \u00BAC", "Pressure Altitude"}},
        {"an option changed after Go",
         [](WorksheetRecordTest&) {
             TakeoffGo("2000", "5500", "25");
             // The options change after Go, so the sheet still shows the flaps and anti-ice
             // settings that Go used, not the new ones.
             Form1T().OptionFlaps2.SetValue(true);
             Form1T().OptionEAI3.SetValue(true);
         },
         {"Flaps 8 Deg.", "Anti-Ice Off"},
         {"Flaps 20 Deg.", "Full"}},
        {"the runway condition changed on the landing page after a takeoff Go",
         [](WorksheetRecordTest&) {
             // The runway condition chosen before the takeoff Go is recorded. Slush, chosen later
             // on the landing page, must not reach the takeoff sheet.
             Form1T().Combo1.SetListIndex(RunwayConditionKind::Wet);
             TakeoffGo("2000", "5500", "25");
             Form1T().mnuLanding.Press();
             Form1L().Combo1.SetListIndex(RunwayConditionKind::Slush);
             Form1L().mnuTakeoff.Press();
         },
         {"Runway Condition: Wet"},
         {"Slush"}},
        {"the runway condition changed on the takeoff page after a landing Go",
         [](WorksheetRecordTest&) {
             Form1T().mnuLanding.Press();
             Form1L().Combo1.SetListIndex(RunwayConditionKind::CompactedSnow);
             LandingGo("1000", "7000", "15");
             Form1L().mnuTakeoff.Press();
             Form1T().Combo1.SetListIndex(RunwayConditionKind::WetIce);
             Form1T().mnuLanding.Press();
         },
         {"Runway Condition: Compacted Snow"},
         {"Wet Ice"}},
        {"a weight-and-balance box changed after Go",
         [](WorksheetRecordTest&) {
             Form1T().mnuWB.Press();
             WBGo();
             // A box edited after Go leaves the sheet with the value that Go read: 170, not 171.
             Form1WB().TextSeat1(2).SetText("171");
         },
         {"Passenger 1                 170"},
         {"Passenger 1                 171"}},
        {"a restart with the entries of the run before, before any Go",
         [](WorksheetRecordTest& test) {
             // The entries are made with no Go; Exit saves them and the restart loads them. The
             // sheet shows them with an empty output ("---  ----", "Output:") and nothing
             // computed.
             Enter(Form1T(), "2000", "5500", "25");
             Form1T().mnuFileExit.Press();
             test.Start(false);
         },
         {"Field Elevation...... 2000 ft", "Runway Heading.......  90 Deg", "Runway Length........ 5500 ft",
          "Runway Slope......... 0 %", "Temperature..........  25 \u00BAC", "Wind Direction.......  90 Deg",
          "Wind Speed...........  5 Kts", "---  ----", "Output:"},
         {" 0 ft", " 0 Deg", " 0 Kts", "Pressure Altitude"}},
        {"Clear Form after a Go",
         [](WorksheetRecordTest&) {
             TakeoffGo("2000", "5500", "25");
             // Clear Form after Go empties the boxes to 0, and the sheet follows: none of Go's
             // entries or results stay on it.
             Form1T().CommandClear1.Press();
         },
         {"Field Elevation...... 0 ft", "Runway Length........ 0 ft", "---  ----", "Output:"},
         {"Pressure Altitude", "Max TOW Allowed", "2000", "5500"}},
        {"a Go whose checks failed after one that computed",
         [](WorksheetRecordTest&) {
             TakeoffGo("2000", "5500", "25");
             // The second Go fails its checks on a 100 ft runway. Its entries and check list
             // replace everything the first, computing Go had put on the sheet.
             TakeoffGo("3000", "100", "25");
         },
         {"Field Elevation...... 3000 ft", "Runway Length........ 100 ft", "---  ----",
          "Please check the following:", "Runway Length"},
         {"Pressure Altitude", "Max TOW Allowed", "Runway Length........ 5500 ft",
          "Field Elevation...... 2000 ft"}},
    };
    // Expected lines must match a whole line of the sheet, while absent texts are searched for
    // anywhere in the whole text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(true);
        c.steps(*this);
        const std::string sheet = SavedSheet();
        const std::vector<std::string> lines = SplitLines(sheet);
        for (const std::string& line : c.lines)
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << sheet;
        for (const std::string& text : c.absent)
            EXPECT_EQ(sheet.find(text), std::string::npos) << text << "\n" << sheet;
    }
}

// After a Go whose checks failed, a box that Go could not read wholly as a number is on the sheet as its
// own text, as before the first Go, never as the leading part the checks read; the boxes Go read stay as
// read.
TEST_F(WorksheetRecordTest, AFailedGosSheetShowsEachBoxAsItStands) {
    struct Case {
        const char* name;
        bool landing;
        const char* elevation;
        const char* length;
        const char* altimeter;
        std::vector<std::string> lines;
        std::vector<std::string> absent;
    };
    // For example, "1 200", "6000x" and "29,92" are not wholly numbers. The sheet shows each as
    // typed, never "1200 ft" or "6000 ft", and never the altimeter cut to "29" at a line's end.
    const Case cases[] = {
        {"takeoff, three boxes no number",
         false,
         "1 200",
         "6000x",
         "29,92",
         {"Field Elevation...... 1 200 ft", "Runway Length........ 6000x ft", "Altimeter Setting.... 29,92",
          "Runway Heading.......  90 Deg", "Temperature..........  25 \u00BAC",
          "Wind Speed...........  5 Kts", "Please check the following:", "Barometric Pressure"},
         {"1200 ft", "6000 ft", "Altimeter Setting.... 29\r\n"}},
        {"landing, three boxes no number",
         true,
         "1 200",
         "6000x",
         "29,92",
         {"Field Elevation...... 1 200 ft", "Runway Length........ 6000x ft", "Altimeter Setting.... 29,92",
          "Runway Heading.......  90 Deg", "Temperature..........  25 \u00BAC",
          "Please check the following:"},
         {"1200 ft", "6000 ft", "Altimeter Setting.... 29\r\n"}},
        {"takeoff, the altimeter setting alone",
         false,
         "2000",
         "5500",
         "29,92",
         {"Field Elevation...... 2000 ft", "Runway Length........ 5500 ft", "Altimeter Setting.... 29,92",
          "Barometric Pressure"},
         {"Altimeter Setting.... 29\r\n", "Max TOW Allowed"}},
        {"takeoff, a shorthand setting Go read",
         false,
         "2000",
         "100",
         "2992",
         {},
         {"Altimeter Setting.... 2992"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(true);
        // A landing case first moves to the landing page, so Go and the saved sheet are that
        // page's.
        if (c.landing) Form1T().mnuLanding.Press();
        // A generic lambda, so one filling serves both page types.
        auto fill = [&c](auto& page) {
            Enter(page, c.elevation, c.length, "25");
            page.Text1(5).SetText(c.altimeter);
        };
        if (c.landing) {
            fill(Form1L());
            Form1L().Text1(9).SetText("0");
            Form1L().CommandGo1.Press();
        } else {
            fill(Form1T());
            Form1T().CheckWeight(1).SetValue(0);
            Form1T().CommandGo1.Press();
        }
        const std::string sheet = SavedSheet();
        const std::vector<std::string> lines = SplitLines(sheet);
        // A copy, so a case can add a line whose text depends on the desktop's decimal form.
        std::vector<std::string> expected = c.lines;
        // A setting Go read is shown as read, in the desktop's decimal form.
        if (std::string(c.altimeter) == "2992")
            expected.push_back("Altimeter Setting.... " + NumberTextShown(29.92));
        for (const std::string& line : expected)
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << sheet;
        for (const std::string& text : c.absent)
            EXPECT_EQ(sheet.find(text), std::string::npos) << text << "\n" << sheet;
    }
}

// An altimeter setting Go refuses stays as it was entered, typed (the key filter lets a blank in) or from an
// airport data file: the list names it alone, with nothing computed from it (no pressure altitude, no
// temperature limit at it), and the sheet shows it as the box does.
TEST_F(WorksheetRecordTest, ARefusedAltimeterSettingStaysAsEnteredAndIsNamedAlone) {
    struct Case {
        const char* text;
        bool fromFile;
    };
    // Two of the texts are typed with a blank, which the key filter lets through. The other two,
    // one with a tab and one in exponent form, come in through an airport data file.
    const Case cases[] = {{"29 92", false}, {"30 1", false}, {"29\t92", true}, {"1e3", true}};
    for (bool landing : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(landing ? "landing " : "takeoff ") + c.text);
            Start(true);
            if (landing) Form1T().mnuLanding.Press();
            auto go = [&](auto& page) {
                Enter(page, "2000", "5500", "25");
                if (c.fromFile) {
                    // The file's boxes repeat Enter's fixed entries, with the refused text in box
                    // 5, so only the altimeter setting differs from an accepted entry.
                    AirportDataValues values{"KXYZ", {}};
                    const char* boxes[] = {nullptr, "2000", "90", "5500", "0", c.text, "25", "90", "5"};
                    for (int i = 1; i <= 8; ++i)
                        values.Box[i] = boxes[i];
                    const std::string path = folder_.File("field.a3c");
                    ASSERT_TRUE(WriteAirportDataFile(path, values));
                    // Queued before File > Open, so the open dialog double picks this file.
                    services.FileDialog.Answers.push_back(path);
                    page.mnuFileOpen.Press();
                } else {
                    // Typed through the key filter, not set directly, so the test covers what the
                    // filter lets in.
                    EnterText(page.Text1(5), EntryWay::Typed, c.text);
                }
                // The box must hold the text exactly as entered before Go and still hold it after
                // Go. The check list must then name Barometric Pressure and nothing else.
                ASSERT_EQ(page.Text1(5).Text(), c.text);
                page.CommandGo1.Press();
                EXPECT_EQ(page.Text1(5).Text(), c.text);
                EXPECT_EQ(page.TextOutputA.Text(), "Please check the following:\r\nBarometric Pressure\r\n");
            };
            if (landing) {
                Form1L().Text1(9).SetText("0");
                go(Form1L());
            } else {
                Form1T().CheckWeight(1).SetValue(0);
                go(Form1T());
            }
            const std::string sheet = SavedSheet();
            const std::vector<std::string> lines = SplitLines(sheet);
            const std::string line = std::string("Altimeter Setting.... ") + c.text;
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << sheet;
            // None of these results may appear, since nothing is computed from a refused setting.
            for (const char* computed : {"Pressure Altitude", "Above 14,000 ft!", "Temperature Too High"})
                EXPECT_EQ(sheet.find(computed), std::string::npos) << computed << "\n" << sheet;
        }
    }
}

} // namespace
