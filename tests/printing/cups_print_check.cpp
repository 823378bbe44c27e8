// The program's real print path against a print server of the test's own (CUPS_SERVER, started by
// cups_print_check.sh): the takeoff page's Print Screen and the output editor's Print, each either taken
// by the default printer or refused with the printing-error message, as VARKEL_PRINT_EXPECT says
// ("taken" or "refused").
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "base/shared_state.h"
#include "output/form_file_save_form.h"
#include "output/form_print_form.h"
#include "pages/form1t_form.h"
#include "pages/page_output.h"
#include "support/service_doubles.h"
#include "ui/services_qt.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* PrintingError =
    "Printing Error\r\nMake sure your printer is\r\nturned on and properly connected";

class RealPrintServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* expect = std::getenv("VARKEL_PRINT_EXPECT");
        if (!std::getenv("CUPS_SERVER") || !expect) GTEST_SKIP() << "run by cups_print_check.sh";
        refused_ = std::string(expect) == "refused";
        ResetSharedState();
        SetStartupConstants();
        folder_ = fs::temp_directory_path() / ("varkel_cups_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        AppState.AppFolder = folder_.string();
        RegisterPerformancePagesForOutput();
        // Every service a double but the printer: the real one, on the server's default printer.
        ui::Services().Printer = &printer_;
        ASSERT_TRUE(printer_.PrinterAvailable()) << "the print server lists no printer";
    }
    void TearDown() override {
        if (ui::FormSlot<FormPrintForm>::IsLoaded()) FormPrint().Unload();
        if (ui::FormSlot<FormFileSaveForm>::IsLoaded()) FormFileSave().Unload();
        if (ui::FormSlot<Form1TForm>::IsLoaded()) {
            Form1T().SetEnabled(true);
            Form1T().Unload();
        }
        ui::DestroyUnloadedForms();
        fs::remove_all(folder_);
    }
    void ExpectOutcome() {
        if (refused_) {
            ASSERT_EQ(services_.MessageBox.Calls.size(), 1u);
            EXPECT_EQ(services_.MessageBox.Calls[0].Text, PrintingError);
        } else {
            EXPECT_TRUE(services_.MessageBox.Calls.empty());
        }
        EXPECT_TRUE(services_.FileDialog.Calls.empty()) << "a printer is installed: no PDF file is asked for";
    }

    bool refused_ = false;
    fs::path folder_;
    ui::TestServices services_;
    ui::QtPrinter printer_;
};

TEST_F(RealPrintServerTest, PrintScreen) {
    Form1T().Show();
    Form1T().mnuFilePrint.Press();
    FormPrint().CommandPrnGraph.Press();
    ExpectOutcome();
    EXPECT_TRUE(Form1T().Enabled());
    EXPECT_FALSE(ui::FormSlot<FormPrintForm>::IsLoaded());
}

TEST_F(RealPrintServerTest, OutputEditorPrint) {
    Form1T().Show();
    Form1T().mnuFilePrintSave.Press();
    FormFileSave().Command5.Press();
    ExpectOutcome();
}

} // namespace
