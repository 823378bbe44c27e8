#include "wb_form_support.h"

#include "output/form_file_save_form.h"
#include "output/form_print_form.h"
#include "output/worksheets.h"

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
        WBPageTest::TearDown();
    }
};

TEST_F(WBOutputTest, SaveOutputOpensTheLoadingSheetOfThePage) {
    struct Case {
        const char* name;
        void (*enter)(Form1WBForm&);
        bool warning;
    };
    const Case cases[] = {{"Inside", EnterInsideCase, false}, {"Outside", EnterOutsideCase, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form1WBForm& page = Form1WB();
        ShowActive(page);
        c.enter(page);
        page.CommandGo1_Click();
        Messages();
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
        view.Results = WBResults;
        view.DateText = "14.12.2026";
        EXPECT_EQ(text, WBWorksheet(view));
        EXPECT_EQ(ReadWholeFile(Path("TempoText.txt")).value_or(""), text);
        FormFileSave().Command6.Press();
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

} // namespace
