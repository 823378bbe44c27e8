// The weight-and-balance page's sheet through its menus, and its printing dialog, on the offscreen platform.
#include <algorithm>
#include <functional>
#include <vector>

#include "wb_form_support.h"

#include "output/form_file_save_form.h"
#include "output/form_print_form.h"
#include "output/worksheets.h"
#include "weightbalance/form_wb_config_form.h"
#include "weightbalance/wb_checks.h"
#include "weightbalance/wb_config_files.h"

namespace {

class WBOutputTest : public WBPageTest {
  protected:
    void SetUp() override {
        WBPageTest::SetUp();
        FormFileSaveForm::TodayText = [] { return std::string("14.12.2026"); };
    }
    void TearDown() override {
        FormFileSaveForm::TodayText = nullptr;
        if (ui::FormSlot<FormFileSaveForm>::IsLoaded()) FormFileSave().Unload();
        if (ui::FormSlot<FormPrintForm>::IsLoaded()) FormPrint().Unload();
        if (ui::FormSlot<FormWBconfigForm>::IsLoaded()) FormWBconfig().Unload();
        WBPageTest::TearDown();
    }
    // The page shown, a loading entered and Go; its messages are let go.
    Form1WBForm& GoWith(const std::function<void(Form1WBForm&)>& enter) {
        Form1WBForm& page = Form1WB();
        ShowActive(page);
        enter(page);
        page.CommandGo1_Click();
        Messages();
        return page;
    }
    // The loading sheet the output editor builds for the page as it stands.
    static std::string SheetOf(Form1WBForm& page) {
        page.MnuFileSaveOutput.Press();
        const std::string text = FormFileSave().RichTextBox1.Text();
        FormFileSave().Command6.Press();
        ui::DestroyUnloadedForms();
        return text;
    }
    // Full tanks and seats: the takeoff weight over its limit, the ramp weight within its own.
    static void EnterTakeoffOverItsLimit(Form1WBForm& page) {
        page.Command170All_Click();
        Enter(page, {}, {{1, "100"}, {2, "200"}, {3, "0"}}, {"2898", "5012", "100", "800", "600"});
    }
};

TEST_F(WBOutputTest, SaveOutputOpensTheLoadingSheetOfThePage) {
    struct Case {
        const char* name;
        void (*enter)(Form1WBForm&);
        bool warning;
        const char* names; // the line beside "Warning!"
    };
    const Case cases[] = {{"Inside", EnterInsideCase, false, ""},
                          {"Outside", EnterOutsideCase, true, "out of limits: ramp CG, takeoff CG"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form1WBForm& page = GoWith(c.enter);
        ASSERT_EQ(page.LabelWarning.Visible(), c.warning);
        page.MnuFileSaveOutput.Press();
        EXPECT_EQ(AppState.CurrentPage, "WB");
        EXPECT_TRUE(page.Enabled());
        ASSERT_TRUE(ui::FormSlot<FormFileSaveForm>::IsLoaded());
        const std::string text = FormFileSave().RichTextBox1.Text();
        EXPECT_TRUE(text.starts_with("Weight & Balance, For  N850VK   \r\n\r\nDate: 14.12.2026\r\n")) << text;
        EXPECT_EQ(text.find("- WARNING! MAX. WEIGHT AND/OR CG LIMITS EXCEEDED! -") != std::string::npos,
                  c.warning);
        // The rows the page shows, laid out in print zones; the weights are whole pounds now.
        for (double weight : {WBResults.RampWeight, WBResults.TakeoffWeight[1], WBResults.LandingWeight[1],
                              WBResults.ZeroFuelWeight[1]})
            EXPECT_EQ(weight, std::floor(weight));
        WBSheetRecord view;
        for (int i = 1; i <= WBSeatRows; ++i)
            view.Seats[static_cast<size_t>(i - 1)] = {page.LabelSeat1(i).Caption(), page.TextSeat1(i).Text()};
        for (int j = 1; j <= WBBaggRows; ++j)
            view.Baggs[static_cast<size_t>(j - 1)] = {page.LabelBagg1(j).Caption(), page.TextBagg1(j).Text()};
        view.Fuel = {WBRowView{page.LabelFuel1.Caption(), page.TextFuel1.Text()},
                     WBRowView{page.LabelFuel2.Caption(), page.TextFuel2.Text()},
                     WBRowView{page.LabelFuel3.Caption(), page.TextFuel3.Text()}};
        view.NumSeats = WBData.NumSeats;
        view.NumBaggs = WBData.NumBaggs;
        view.WarningVisible = c.warning;
        view.WarningNames = c.names;
        view.Results = WBResults;
        view.DateText = "14.12.2026";
        EXPECT_EQ(text, WBWorksheet(view));
        EXPECT_EQ(ReadWholeFile(Path("TempoText.txt")).value_or(""), text);
        FormFileSave().Command6.Press();
        ui::DestroyUnloadedForms();
    }
}

// The sheet carries the page's warning and the line beside it that names what is out, as the page's last Go
// showed them: a BOW outside its range is named even while every weight and CG is inside.
TEST_F(WBOutputTest, TheSheetCarriesThePagesWarningLine) {
    struct Case {
        const char* name;
        const char* bow; // the configuration's BOW and its arm (the sample's are 13650 lb at 375.5 in)
        const char* arm;
        std::function<void(Form1WBForm&)> enter;
        bool warning;
        std::string named; // the start of the naming line, or a part of it after "out of limits: "
    };
    const auto rampHeavy = [](Form1WBForm& page) {
        page.Command170All_Click();
        Enter(page, {}, {{3, "306.4"}}, {"2898", "5012", "0", "0", "0"});
    };
    const auto takeoffHeavy = [](Form1WBForm& page) {
        page.Command170All_Click();
        Enter(page, {}, {{1, "100"}, {2, "200"}, {3, "0"}}, {"2898", "5012", "100", "800", "600"});
    };
    // Light, with the BOW's CG moved aft so that every CG stays inside its limits.
    const auto light = [](Form1WBForm& page) {
        page.CommandClear1_Click();
        Enter(page, {{2, "170"}, {3, "170"}}, {{3, "100"}}, {"2898", "0", "100", "1000", "0"});
    };
    const auto landingHeavy = [](Form1WBForm& page) {
        EnterInsideCase(page);
        Enter(page, {}, {}, {"2898", "3000", "100", "2898", "1000"});
    };
    const Case cases[] = {
        {"the BOW alone", "6999", "380", light, false, "B.O.W. 6999 lb outside 7000 to 17000 lb"},
        {"ramp weight", "13650", "375.5", rampHeavy, true, "ramp weight"},
        {"takeoff weight", "13650", "375.5", takeoffHeavy, true, "takeoff weight"},
        {"landing weight", "13650", "375.5", landingHeavy, true, "landing weight"},
        {"zero-fuel weight", "14850", "375.5", EnterInsideCase, true, "zero-fuel weight"},
        {"ramp and takeoff CG", "13650", "375.5", EnterOutsideCase, true, "ramp CG, takeoff CG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = SplitLines(ReadWholeFile(Path("WBconfig01.txt")).value_or(""));
        lines[WBconfigLine::BOW - 1] = c.bow;
        lines[WBconfigLine::BOWarm - 1] = c.arm;
        std::string config;
        for (const std::string& line : lines)
            config += line + "\r\n";
        Write("WBconfig01.txt", config);
        Form1WBForm& page = GoWith(c.enter);
        ASSERT_EQ(page.LabelWarning.Visible(), c.warning) << page.LabelWarningNames.Caption();
        ASSERT_TRUE(page.LabelWarningNames.Visible());
        const std::string names = page.LabelWarningNames.Caption();
        if (c.warning)
            EXPECT_NE(names.find("out of limits: " + c.named), std::string::npos) << names;
        else
            EXPECT_EQ(names, c.named);
        // A Go's record: what the page shows now is its own last Go's.
        page.MnuFileSaveOutput.Press();
        const std::string text = FormFileSave().RichTextBox1.Text();
        const std::vector<std::string> sheet = SplitLines(text);
        const auto at = std::find(sheet.begin(), sheet.end(), names);
        ASSERT_NE(at, sheet.end()) << text;
        EXPECT_EQ(*(at - 1), c.warning ? "- WARNING! MAX. WEIGHT AND/OR CG LIMITS EXCEEDED! -" : "") << text;
        EXPECT_EQ(*(at + 1), "") << text;
        FormFileSave().Command6.Press();
        page.Unload();
        ui::DestroyUnloadedForms();
    }
}

TEST_F(WBOutputTest, TheSheetShowsResultsOnlyWhileThePageShowsThem) {
    Form1WBForm& page = Form1WB();
    ShowActive(page);
    auto sheet = [&page] {
        page.MnuFileSaveOutput.Press();
        const std::string text = FormFileSave().RichTextBox1.Text();
        FormFileSave().Command6.Press();
        ui::DestroyUnloadedForms();
        return text;
    };
    const std::string noResults = "(Aft CG Lim.)\r\nRamp    \r\nTakeoff\r\nLanding\r\nZero-Fuel\r\n \r\n";
    // Before a Go the records hold placeholders (23500 lb at 41 %MAC), which are no loading's figures.
    EXPECT_NE(sheet().find(noResults), std::string::npos);
    EnterInsideCase(page);
    page.CommandGo1_Click();
    EXPECT_NE(sheet().find("Takeoff        21632         17.1          11.4                        25 \r\n"),
              std::string::npos);
    // Clear parks the results again: the chart and the sheet show none.
    page.CommandClear1_Click();
    EXPECT_NE(sheet().find(noResults), std::string::npos);
    // Choosing a configuration empties the result boxes and shows the configuration's loading.
    EnterInsideCase(page);
    page.CommandGo1_Click();
    ASSERT_EQ(sheet().find(noResults), std::string::npos);
    page.mnuSelectConfigurationUserDefined_Click();
    EXPECT_NE(sheet().find(noResults), std::string::npos);
}

// The page and the loading sheet built for it say the same: the warning and the line naming what is out
// on both or on neither, and each weight on the sheet's row exactly when the page's box shows it.
void ExpectSheetAgreesWithPage(Form1WBForm& page, const std::string& sheet) {
    EXPECT_EQ(sheet.find("- WARNING! MAX. WEIGHT AND/OR CG LIMITS EXCEEDED! -") != std::string::npos,
              page.LabelWarning.Visible())
        << sheet;
    EXPECT_EQ(sheet.find("out of limits: ") != std::string::npos, page.LabelWarningNames.Visible()) << sheet;
    const std::vector<std::string> lines = SplitLines(sheet);
    const std::pair<const char*, ui::TextBox*> rows[] = {{"Ramp    ", &page.TextRmpW},
                                                         {"Takeoff", &page.TextTOW},
                                                         {"Landing", &page.TextLndW},
                                                         {"Zero-Fuel", &page.TextZFW}};
    for (const auto& [name, box] : rows) {
        const auto row = std::find_if(lines.begin(), lines.end(),
                                      [name](const std::string& line) { return line.starts_with(name); });
        ASSERT_NE(row, lines.end()) << name;
        if (box->Text().empty())
            EXPECT_EQ(*row, name);
        else
            EXPECT_NE(row->find(" " + box->Text() + " "), std::string::npos) << *row;
    }
}

// The page without a result and the sheet built for it: no warning, no line naming what is out, the result
// boxes empty and black, the markers parked beyond the chart's right edge, the legend without values, and
// the sheet's rows without figures.
void ExpectNoResult(Form1WBForm& page, const std::string& sheet) {
    EXPECT_FALSE(page.LabelWarning.Visible());
    EXPECT_FALSE(page.LabelWarningNames.Visible());
    for (ui::TextBox* result : {&page.TextRmpW, &page.TextTOW, &page.TextLndW, &page.TextZFW}) {
        EXPECT_EQ(result->Text(), "");
        EXPECT_EQ(result->ForeColor(), ui::Colors::Black);
    }
    EXPECT_TRUE(page.WBfresh);
    // The diamond is 9 pixels across at the centre of its 480-twip picture.
    for (double left :
         {page.Image2.Left() + 240 - 5 * ui::TwipsPerPixel, page.Shape1.Left(), page.Shape2.Left()})
        EXPECT_GT(left, page.FrameCGenv1.Width());
    EXPECT_EQ(page.LabelLegend1.Caption(), "Takoff Weight           -  %MAC");
    EXPECT_EQ(page.LabelLegend2.Caption(), "Landing Weight        -  %MAC");
    EXPECT_EQ(page.LabelLegend3.Caption(), "Zero Fuel Weight     -  %MAC");
    for (ui::Label* legend : {&page.LabelLegend1, &page.LabelLegend2, &page.LabelLegend3})
        EXPECT_EQ(legend->ForeColor(), ui::Colors::Black);
    EXPECT_NE(sheet.find("(Aft CG Lim.)\r\nRamp    \r\nTakeoff\r\nLanding\r\nZero-Fuel\r\n"),
              std::string::npos)
        << sheet;
    ExpectSheetAgreesWithPage(page, sheet);
}

// A Go that stops at any of its checks after a Go that marked a limit leaves no result on the page without
// its warning: the results, their red marks, the chart's markers and its legend go, as the loading sheet of
// that state has none.
TEST_F(WBOutputTest, AGoStoppedAtACheckLeavesNoResultOnThePageOrTheSheet) {
    struct Case {
        const char* check;
        std::function<void(Form1WBForm&)> spoil; // what stops the next Go
        std::string message;                     // the start of its message
    };
    const auto fuel = [](int k, const char* text) {
        return [k, text](Form1WBForm& page) { page.FuelBox(k).SetText(text); };
    };
    const Case cases[] = {
        {"wing fuel", fuel(1, "9999"), FuelCheckMessage(1)},
        {"fuselage fuel", fuel(2, "5013"), FuelCheckMessage(2)},
        {"taxi fuel", fuel(3, "8000"), FuelCheckMessage(3)},
        {"wing fuel at landing", fuel(4, "2899"), FuelCheckMessage(4)},
        {"fuselage fuel at landing", fuel(5, "5013"), FuelCheckMessage(5)},
        {"a seat station", [](Form1WBForm& page) { page.TextSeat1(6).SetText("17;0"); },
         "Please Correct Seat Station 6"},
        {"a baggage station", [](Form1WBForm& page) { page.TextBagg1(2).SetText("1:"); },
         "Please Correct Baggage Station 2"},
        {"the BOW box empty", [](Form1WBForm& page) { page.TextBOW.SetText(""); }, "Check BOW!"},
        {"the BOW arm box empty", [](Form1WBForm& page) { page.TextBOWarm.SetText(""); }, "Check BOW Arm!"},
        {"a BOW that is no number", [](Form1WBForm& page) { page.TextBOW.SetText("13:650"); }, "Check BOW!"},
        {"a weight below zero", [](Form1WBForm& page) { page.TextBOW.SetText("-40000"); },
         WBMessages::ZeroWeight},
        {"a seat station's arm", [](Form1WBForm&) { WBData.SeatArm[2] = 0; },
         "Please Correct the Arm of Seat Station 2"},
        {"a baggage station's arm",
         [](Form1WBForm& page) {
             page.TextBagg1(1).SetText("50");
             WBData.BaggArm[1] = 0;
         },
         "Please Correct the Arm of Baggage Station 1"},
        // The configuration chosen again after its file lost a line: the chart of the marked Go stays until
        // the Go.
        {"a configuration line that could not be read",
         [this](Form1WBForm& page) {
             std::vector<std::string> lines = SplitLines(ReadWholeFile(Path("WBconfig01.txt")).value_or(""));
             lines[WBconfigLine::NumSeats - 1] = "x";
             std::string config;
             for (const std::string& line : lines)
                 config += line + "\r\n";
             Write("WBconfig01.txt", config);
             page.mnuSelectConfigurationUserDefined_Click();
             Messages();
         },
         "Check the Number of Seats!"},
    };
    const std::string shipped = ReadWholeFile(Path("WBconfig01.txt")).value_or("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.check);
        Write("WBconfig01.txt", shipped);
        Form1WBForm& page = GoWith(EnterTakeoffOverItsLimit);
        ASSERT_TRUE(page.LabelWarning.Visible());
        ASSERT_EQ(page.TextTOW.ForeColor(), ui::Colors::Red);
        ExpectSheetAgreesWithPage(page, SheetOf(page));

        c.spoil(page);
        page.CommandGo1_Click();
        const std::vector<std::string> messages = Messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].starts_with(c.message)) << messages[0];
        ExpectNoResult(page, SheetOf(page));
        page.Unload();
        ui::DestroyUnloadedForms();
    }
}

TEST_F(WBOutputTest, AnUnwritableScratchFileStillGivesTheWholeSheet) {
    Form1WBForm& page = Form1WB();
    ShowActive(page);
    EnterInsideCase(page);
    page.CommandGo1_Click();
    services.FileSystem.FailWrites = true;
    page.MnuFileSaveOutput.Press();
    const std::string text = FormFileSave().RichTextBox1.Text();
    EXPECT_TRUE(text.ends_with("Max. Zero Fuel Weight       17000 lb\r\n")) << text;
    EXPECT_FALSE(std::filesystem::exists(Path("TempoText.txt")));
    EXPECT_TRUE(services.MessageBox.Calls.empty());
}

TEST_F(WBOutputTest, PrintDisablesThePageUntilTheDialogCloses) {
    Form1WBForm& page = Form1WB();
    ShowActive(page);
    for (bool printScreen : {true, false}) {
        SCOPED_TRACE(printScreen);
        page.MnuFilePrint.Press();
        EXPECT_EQ(AppState.CurrentPage, "WB");
        EXPECT_FALSE(page.Enabled());
        ASSERT_TRUE(ui::FormSlot<FormPrintForm>::IsLoaded());
        if (printScreen)
            FormPrint().CommandPrnGraph.Press();
        else
            FormPrint().RequestClose();
        EXPECT_TRUE(page.Enabled());
        EXPECT_FALSE(ui::FormSlot<FormPrintForm>::IsLoaded());
        ui::DestroyUnloadedForms();
    }
    EXPECT_EQ(services.Printer.ImageJobs.size(), 1u);
}

// Whatever changes the page's loading or configuration other than Go takes down the result of the last Go,
// good or marked, on the page and on its sheet alike: the result boxes, their red marks, "Warning!" and the
// line naming what is out, the markers and the legend's values. The next Go computes again.
TEST_F(WBOutputTest, ALoadingOrConfigurationChangedWithoutGoLeavesNoResult) {
    struct Action {
        const char* name;
        std::function<void(Form1WBForm&)> change;
    };
    const Action actions[] = {
        {"Clear All Data", [](Form1WBForm& page) { page.CommandClear1.Press(); }},
        {"Fill Seats 170 lb", [](Form1WBForm& page) { page.Command170All.Press(); }},
        {"User Defined chosen", [](Form1WBForm& page) { page.mnuSelectConfigurationUserDefined.Press(); }},
        // Disabled on the menu: only an installation makes it active, which chooses it the same way.
        {"Original Configuration chosen",
         [](Form1WBForm& page) { page.mnuSelectConfigurationOriginal_Click(); }},
        // The editor shows the saved configuration and puts the saved loading on the page.
        {"the configuration editor opened and cancelled",
         [](Form1WBForm& page) {
             page.mnuWBconfig.Press();
             FormWBconfig().CommandCancel.Press();
         }},
        {"the configuration editor saved",
         [](Form1WBForm& page) {
             page.mnuWBconfig.Press();
             FormWBconfig().TextBOW.SetText("13700");
             FormWBconfig().CommandDone.Press();
         }},
    };
    struct Loading {
        const char* name;
        void (*enter)(Form1WBForm&);
        bool warning;
    };
    const Loading loadings[] = {
        {"a Go that warned", EnterTakeoffOverItsLimit, true},
        {"a good Go", EnterInsideCase, false},
    };
    const std::string shipped[] = {ReadWholeFile(Path("WBconfigNum.txt")).value_or(""),
                                   ReadWholeFile(Path("WBconfig01.txt")).value_or(""),
                                   ReadWholeFile(Path("WBconfig02.txt")).value_or("")};
    for (const Action& action : actions) {
        for (const Loading& loading : loadings) {
            SCOPED_TRACE(std::string(action.name) + " after " + loading.name);
            Write("WBconfigNum.txt", shipped[0]);
            Write("WBconfig01.txt", shipped[1]);
            Write("WBconfig02.txt", shipped[2]);
            Form1WBForm& page = GoWith(loading.enter);
            ASSERT_EQ(page.LabelWarning.Visible(), loading.warning);
            ASSERT_NE(page.TextTOW.Text(), "");
            ExpectSheetAgreesWithPage(page, SheetOf(page));

            action.change(page);
            Messages();
            EXPECT_TRUE(page.Enabled());
            ExpectNoResult(page, SheetOf(page));

            // Clear has emptied the ramp fuel below the landing fuel: the loading is entered again.
            loading.enter(page);
            page.CommandGo1.Press();
            Messages();
            EXPECT_NE(page.TextTOW.Text(), "");
            EXPECT_FALSE(page.WBfresh);
            ExpectSheetAgreesWithPage(page, SheetOf(page));
            page.Unload();
            ui::DestroyUnloadedForms();
        }
    }
}

} // namespace
