/*
 * Drives the print dialog that each performance page opens from its File > Print menu. It checks
 * the dialog's load state, the opening page's enabled state, and what the printer and message-box
 * doubles recorded. Each test starts from reset shared state, with the app folder pointing at its
 * own test folder. Teardown unloads the dialog and any existing page, so a page left disabled by a
 * failing check does not reach the next test. The last test swaps in a printer that writes a real
 * PDF and reads it back with the pdfinfo and pdfimages tools.
 */
#include <QApplication>
#include <QMainWindow>
#include <QProcess>
#include <QRegularExpression>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

#include "base/file_io.h"
#include "base/shared_state.h"
#include "output/form_print_form.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "pages/page_output.h"
#include "support/service_doubles.h"
#include "support/test_folder.h"

namespace {

class PrintDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
        AppState.AppFolder = folder_.Path();
        RegisterPerformancePagesForOutput();
    }
    void TearDown() override {
        if (ui::FormSlot<FormPrintForm>::IsLoaded()) FormPrint().Unload();
        // Peek returns the page only if one exists, so a page the test never touched is skipped
        // rather than created here; each existing page is enabled again before it is unloaded.
        for (ui::Form* page : {static_cast<ui::Form*>(ui::FormSlot<Form1TForm>::Peek()),
                               static_cast<ui::Form*>(ui::FormSlot<Form1LForm>::Peek())}) {
            if (page) {
                page->SetEnabled(true);
                page->Unload();
            }
        }
        ui::DestroyUnloadedForms();
    }
    static bool DialogOpen() { return ui::FormSlot<FormPrintForm>::IsLoaded(); }

    TestFolder folder_;
    ui::TestServices services_;
};

// Crosses both pages with the three exits, six runs in all. Print Screen must send one image job,
// and Cancel and the close box must send none. Every exit must unload the dialog and enable the
// page again.
TEST_F(PrintDialogTest, EveryWayOutEnablesThePageInFront) {
    struct Page {
        const char* name;
        std::function<ui::Form&()> form;
        std::function<void()> print;
    };
    // The name is also the value AppState.CurrentPage must hold once Print is pressed.
    const Page pages[] = {
        {"Takeoff", []() -> ui::Form& { return Form1T(); }, [] { Form1T().mnuFilePrint.Press(); }},
        {"Landing", []() -> ui::Form& { return Form1L(); }, [] { Form1L().mnuFilePrint.Press(); }},
    };
    struct Exit {
        const char* name;
        std::function<void()> leave;
        size_t images;
    };
    const Exit exits[] = {
        {"PrintScreen", [] { FormPrint().CommandPrnGraph.Press(); }, 1},
        {"Cancel", [] { FormPrint().CommandCancel.Press(); }, 0},
        {"CloseBox", [] { FormPrint().Window()->close(); }, 0},
    };
    for (const Page& page : pages) {
        for (const Exit& exit : exits) {
            SCOPED_TRACE(std::string(page.name) + " " + exit.name);
            // Cleared on each run so the job count checked after the exit covers this run only.
            services_.Printer.ImageJobs.clear();
            page.form().Show();
            page.print();
            EXPECT_EQ(AppState.CurrentPage, page.name);
            ASSERT_TRUE(DialogOpen());
            EXPECT_TRUE(FormPrint().Visible());
            EXPECT_EQ(FormPrint().Caption(), "Printing Options");
            // While the dialog is open, the page that opened it is disabled.
            EXPECT_FALSE(page.form().Enabled());
            // Kept above the page it serves, whichever page opened it last.
            ASSERT_NE(FormPrint().Window()->windowHandle(), nullptr);
            EXPECT_EQ(FormPrint().Window()->windowHandle()->transientParent(),
                      page.form().Window()->windowHandle());
            exit.leave();
            EXPECT_FALSE(DialogOpen());
            EXPECT_TRUE(page.form().Enabled());
            EXPECT_EQ(services_.Printer.ImageJobs.size(), exit.images);
            ui::DestroyUnloadedForms();
        }
    }
    // A further Print opens the dialog anew.
    Form1T().mnuFilePrint.Press();
    EXPECT_TRUE(DialogOpen());
    EXPECT_TRUE(FormPrint().Visible());
}

TEST_F(PrintDialogTest, UnknownPagePrintsNothingAndStays) {
    Form1T().Show();
    Form1T().mnuFilePrint.Press();
    // Set after Print, since pressing Print stores the page's own name; the lowercase name matches
    // no page, so Print Screen sends nothing and the dialog stays.
    AppState.CurrentPage = "takeoff";
    FormPrint().CommandPrnGraph.Press();
    EXPECT_TRUE(DialogOpen());
    EXPECT_TRUE(services_.Printer.ImageJobs.empty());
    EXPECT_FALSE(Form1T().Enabled());
    FormPrint().CommandCancel.Press();
    EXPECT_FALSE(DialogOpen());
}

TEST_F(PrintDialogTest, PrinterFailureIsReportedAndThePageComesBack) {
    // A printer that cannot be reached, and one that is installed but whose print system refuses the job
    // (rejecting, stopped): both end as a failed print that the pilot is told about.
    struct Case {
        const char* name;
        bool available, refused;
    };
    for (const Case& c : {Case{"NoPrinter", false, false}, Case{"JobRefused", true, true}}) {
        SCOPED_TRACE(c.name);
        services_.MessageBox.Calls.clear();
        services_.Printer.ImageJobs.clear();
        Form1L().Show();
        Form1L().mnuFilePrint.Press();
        // Set once the dialog is open and before Print Screen, so only the print attempt meets the
        // failing printer.
        services_.Printer.Available = c.available;
        services_.Printer.RefuseJobs = c.refused;
        FormPrint().CommandPrnGraph.Press();
        // A refused job still reaches the double's job list, while an unreachable printer gets
        // none; either way exactly one message box is shown.
        EXPECT_EQ(services_.Printer.ImageJobs.size(), c.refused ? 1u : 0u);
        ASSERT_EQ(services_.MessageBox.Calls.size(), 1u);
        EXPECT_EQ(services_.MessageBox.Calls[0].Text,
                  "Printing Error\r\nMake sure your printer is\r\nturned on and properly connected");
        EXPECT_EQ(services_.MessageBox.Calls[0].Title, "");
        EXPECT_TRUE(Form1L().Enabled());
        EXPECT_FALSE(DialogOpen());
    }
}

// Runs the tool with the options followed by the PDF path and returns its standard output, or an
// empty string when it does not finish within 30 seconds.
std::string RunTool(const char* program, const std::string& pdf, const QStringList& options = {}) {
    QProcess process;
    process.start(program, QStringList(options) << QString::fromStdString(pdf));
    if (!process.waitForFinished(30000)) return "";
    return process.readAllStandardOutput().toStdString();
}

TEST_F(PrintDialogTest, PrintScreenGivesOnePageWithTheWindowContentAsItIs) {
    ui::QtPrinterIntoFile printer;
    printer.OutputFile = folder_.File("page.pdf");
    ui::Services().Printer = &printer;
    Form1T().Show();
    // Lets the shown window lay out before its client size is read, since that size is what the
    // printed image must match.
    QApplication::processEvents();
    const QSize content = Form1T().Client()->size();
    Form1T().mnuFilePrint.Press();
    FormPrint().CommandPrnGraph.Press();
    EXPECT_TRUE(services_.MessageBox.Calls.empty());
    EXPECT_TRUE(Form1T().Enabled());

    const std::string info = RunTool("pdfinfo", printer.OutputFile);
    // Anchoring on the line breaks keeps, say, "Pages: 10" from passing.
    EXPECT_TRUE(QString::fromStdString(info).contains(QRegularExpression("\nPages: +1\n"))) << info;
    // "page num type width height ...": one image, of the content's pixel size.
    std::vector<std::string> rows = SplitLines(RunTool("pdfimages", printer.OutputFile, {"-list"}));
    while (!rows.empty() && rows.back().empty())
        rows.pop_back();
    // Two heading rows (names and dashes) plus one image row means exactly one image on the page.
    ASSERT_EQ(rows.size(), 3u) << RunTool("pdfimages", printer.OutputFile, {"-list"});
    std::istringstream image(rows[2]);
    int pageNumber = 0, number = 0, width = 0, height = 0;
    std::string type;
    image >> pageNumber >> number >> type >> width >> height;
    EXPECT_EQ(pageNumber, 1);
    EXPECT_EQ(width, content.width());
    EXPECT_EQ(height, content.height());
    // "color comp bpc enc interp object ID x-ppi y-ppi": on paper at its screen size, 96 pixels an inch.
    std::string skip;
    int xPpi = 0, yPpi = 0;
    for (int column = 0; column < 7; ++column)
        image >> skip;
    image >> xPpi >> yPpi;
    EXPECT_NEAR(xPpi, 96, 1) << rows[2];
    EXPECT_NEAR(yPpi, 96, 1) << rows[2];
}

} // namespace
