// The output editor's printing: the sheet printed into a PDF with its columns in line, a printer that
// fails, and without a printer a PDF file the user names.
#include <QProcess>
#include <QRegularExpression>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <vector>

#include "output/form_print_form.h"
#include "output/output_editor_fixture.h"
#include "pages/page_output.h"
#include "support/as_unprivileged_user.h"
#include "support/fixed_temporary_digits.h"

namespace {

namespace fs = std::filesystem;

struct PdfWord {
    double Left = 0;
    double Top = 0;
    std::string Text;
};

// The words of a PDF in reading order with their left edges (points), as pdftotext finds them.
std::vector<PdfWord> PdfWords(const std::string& pdf) {
    QProcess process;
    process.start("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"});
    std::vector<PdfWord> words;
    if (!process.waitForFinished(30000)) return words;
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        QString text = m.captured(3);
        text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
        words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), text.toStdString()});
    }
    // Line by line, left to right: pdftotext reads wide gaps as separate columns.
    std::stable_sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        if (std::abs(a.Top - b.Top) > 1) return a.Top < b.Top;
        return a.Left < b.Left;
    });
    return words;
}

struct SheetWord {
    int Column = 0; // characters from the start of the line
    std::string Text;
};

std::vector<SheetWord> SheetWords(const std::string& text) {
    std::vector<SheetWord> words;
    for (const std::string& line : SplitLines(text)) {
        const QString q = QString::fromStdString(line);
        for (int i = 0; i < q.size();) {
            if (q[i] == ' ') {
                ++i;
                continue;
            }
            int end = i;
            while (end < q.size() && q[end] != ' ')
                ++end;
            words.push_back({i, q.mid(i, end - i).toStdString()});
            i = end;
        }
    }
    return words;
}

TEST_F(OutputEditorTest, PrintsTheSheetIntoAPdfWithItsColumnsInLine) {
    ui::QtPrinterIntoFile printer;
    printer.OutputFile = Path("sheet.pdf");
    ui::Services().Printer = &printer;
    Form1T().LastGoSheet = TakeoffSheetAtGo(Form1T()); // as a Go with the fixture's entries leaves it
    Form1T().mnuFilePrintSave.Press();
    FormFileSave().Command5.Press();
    EXPECT_TRUE(services_.MessageBox.Calls.empty());

    // Every word of the sheet in order, each starting where its column puts it in a fixed-pitch font.
    const std::vector<PdfWord> printed = PdfWords(Path("sheet.pdf"));
    const std::vector<SheetWord> sheet = SheetWords(Box().Text());
    std::string printedText, sheetText;
    for (const PdfWord& word : printed)
        printedText += word.Text + "|";
    for (const SheetWord& word : sheet)
        sheetText += word.Text + "|";
    ASSERT_EQ(printedText, sheetText);
    const SheetWord& far =
        *std::max_element(sheet.begin(), sheet.end(),
                          [](const SheetWord& a, const SheetWord& b) { return a.Column < b.Column; });
    const double left = printed[0].Left;
    const double pitch = (printed[static_cast<size_t>(&far - sheet.data())].Left - left) / far.Column;
    EXPECT_GT(pitch, 3.0); // 9.75 pt fixed pitch: about 5.9 pt a character
    EXPECT_LT(pitch, 8.0);
    for (size_t i = 0; i < sheet.size(); ++i) {
        SCOPED_TRACE(sheet[i].Text);
        EXPECT_EQ(printed[i].Text, sheet[i].Text);
        EXPECT_NEAR(printed[i].Left, left + sheet[i].Column * pitch, pitch / 4);
    }

    // A selection prints only the selection.
    const int start = static_cast<int>(Box().Editor()->toPlainText().indexOf("Runway Length"));
    Box().SetSelStart(start);
    Box().SetSelLength(static_cast<int>(std::string("Runway Length........ 5500 ft").size()));
    printer.OutputFile = Path("selection.pdf");
    FormFileSave().ToolbarButton("Print")->click();
    std::string selection;
    for (const PdfWord& word : PdfWords(Path("selection.pdf")))
        selection += word.Text + " ";
    EXPECT_EQ(selection, "Runway Length........ 5500 ft ");
}

TEST_F(OutputEditorTest, PrinterFailureShowsTheMessage) {
    AppState.CurrentPage = "none";
    Box().SetText("abc");
    // No printer to be reached, then a printer whose print system refuses the job: each print fails and
    // says so; the text stays for another try.
    struct Case {
        const char* name;
        bool available, refused;
    };
    for (const Case& c : {Case{"NoPrinter", false, false}, Case{"JobRefused", true, true}}) {
        SCOPED_TRACE(c.name);
        services_.MessageBox.Calls.clear();
        services_.Printer.Available = c.available;
        services_.Printer.RefuseJobs = c.refused;
        FormFileSave().mnuFilePrint.Press();
        ASSERT_EQ(services_.MessageBox.Calls.size(), 1u);
        EXPECT_EQ(services_.MessageBox.Calls[0].Text,
                  "Printing Error\r\nMake sure your printer is\r\nturned on and properly connected");
        EXPECT_EQ(services_.MessageBox.Calls[0].Style, ui::MsgBoxStyle::OKOnly);
        EXPECT_EQ(services_.MessageBox.Calls[0].Title, "");
        EXPECT_EQ(Box().Text(), "abc");
    }
    services_.MessageBox.Calls.clear();
    services_.Printer.Available = true;
    services_.Printer.RefuseJobs = false;
    services_.Printer.DocumentTexts.clear();
    FormFileSave().Command5.Press();
    EXPECT_TRUE(services_.MessageBox.Calls.empty());
    ASSERT_EQ(services_.Printer.DocumentTexts.size(), 1u);
    EXPECT_EQ(services_.Printer.DocumentTexts[0], "abc");
}

// The installed printers: none.
class NoPrinterInstalled : public ui::QtPrinter {
  public:
    std::vector<std::string> Printers() override { return {}; }
};

// The text of a PDF file as pdftotext lays it out, each run of blanks made one blank.
std::string PdfLayoutText(const std::string& path) {
    QProcess process;
    process.start("pdftotext", {"-layout", QString::fromStdString(path), "-"});
    if (!process.waitForFinished(30000)) return "";
    return QString::fromUtf8(process.readAllStandardOutput()).simplified().toStdString();
}

TEST_F(OutputEditorTest, WithoutAPrinterThePrintGoesIntoAPdfFileTheUserNames) {
    NoPrinterInstalled printer;
    ui::Services().Printer = &printer;
    Form1T().mnuFilePrintSave.Press();
    services_.FileDialog.Answers.push_back(Path("takeoff sheet")); // the dialog adds the extension
    FormFileSave().Command5.Press();
    EXPECT_TRUE(services_.MessageBox.Calls.empty());
    ASSERT_EQ(services_.FileDialog.Calls.size(), 1u);
    const ui::FileDialogCall& asked = services_.FileDialog.Calls[0];
    EXPECT_TRUE(asked.Save);
    EXPECT_EQ(asked.Request.FileName, "Takeoff worksheet.pdf");
    EXPECT_EQ(asked.Request.DefaultSuffix, "pdf");
    EXPECT_TRUE(asked.Request.AskBeforeOverwrite);

    // The file reads back as the sheet, line by line.
    const std::string printed = PdfLayoutText(Path("takeoff sheet.pdf"));
    ASSERT_FALSE(printed.empty());
    size_t from = 0;
    int lines = 0;
    for (const std::string& line : SplitLines(Box().Text())) {
        const std::string words = QString::fromStdString(line).simplified().toStdString();
        if (words.empty()) continue;
        ++lines;
        const size_t at = printed.find(words, from);
        ASSERT_NE(at, std::string::npos) << words;
        from = at + words.size();
    }
    EXPECT_GT(lines, 10);
    EXPECT_NE(printed.find("Runway Length"), std::string::npos);

    // Cancel in the dialog: nothing is written, and the user's own answer is no error to tell.
    FormFileSave().Command5.Press();
    EXPECT_TRUE(services_.MessageBox.Calls.empty());
    EXPECT_EQ(services_.FileDialog.Calls.size(), 2u);

    // Print Screen of a page: the file is named for the page and holds its picture.
    FormFileSave().Unload();
    Form1T().mnuFilePrint.Press();
    services_.FileDialog.Answers.push_back(Path("page.pdf"));
    FormPrint().CommandPrnGraph.Press();
    ASSERT_EQ(services_.FileDialog.Calls.size(), 3u);
    EXPECT_EQ(services_.FileDialog.Calls[2].Request.FileName, "Takeoff page.pdf");
    EXPECT_EQ(Bytes(Path("page.pdf")).substr(0, 5), "%PDF-");
    EXPECT_TRUE(services_.MessageBox.Calls.empty());
}

// Without a printer, a PDF file that could not be written names the file and the system's reason, and
// the old file stays as it was: no printer is blamed. The same for a page's Print Screen and the editor's
// Print, which end in the same report.
TEST_F(OutputEditorTest, APdfPrintThatCouldNotBeWrittenNamesTheFileAndWhyAndKeepsTheOldOne) {
    NoPrinterInstalled printer;
    ui::Services().Printer = &printer;
    AsUnprivilegedUser unprivileged;
    const FixedTemporaryDigits digits({7}); // the writer's temporary file is "print.pdf.tmp7"
    const std::string folder = Path("prints");
    const std::string pdf = folder + "/print.pdf";
    struct Case {
        const char* what;
        const char* why;
        bool oldFile = true;
        unsigned mode = 0644; // the old file's
        bool lockedFolder = false;
        bool diskFull = false; // through the file-system double
    };
    const Case cases[] = {
        {"a read-only folder", "permission denied", true, 0644, true},
        {"a read-only file", "read-only file", true, 0444},
        {"a full disk, over an old file", "no space left on device", true, 0644, false, true},
        {"a full disk, a new file", "no space left on device", false, 0644, false, true},
    };
    struct Way {
        const char* name;
        std::function<void()> print;
    };
    const Way ways[] = {
        {"a page's Print Screen",
         [] {
             Form1T().mnuFilePrint.Press();
             FormPrint().CommandPrnGraph.Press();
         }},
        {"the editor's Print",
         [] {
             Form1T().mnuFilePrintSave.Press();
             FormFileSave().Command5.Press();
         }},
    };
    for (const Way& way : ways) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(way.name) + ", " + c.what);
            if (c.lockedFolder && !unprivileged.Available()) continue;
            fs::create_directory(folder);
            if (c.oldFile) {
                ASSERT_TRUE(WriteFileAtomic(pdf, "the old print\n"));
                ASSERT_EQ(::chmod(pdf.c_str(), c.mode), 0);
            }
            services_.FileSystem.WriteFailures.clear();
            if (c.diskFull) services_.FileSystem.WriteFailures["print.pdf.tmp7"] = FileOutcome::DiskFull;
            if (c.lockedFolder) {
                // The file is the user's to write; its folder, where the new file is made, is not.
                unprivileged.Own(folder);
                ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
                unprivileged.Enter();
            }
            services_.MessageBox.Calls.clear();
            services_.FileDialog.Answers = {pdf};
            way.print();
            unprivileged.Leave();
            ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
            ASSERT_EQ(services_.MessageBox.Calls.size(), 1u);
            EXPECT_EQ(services_.MessageBox.Calls[0].Text,
                      "The print could not be saved.\n" + pdf + " (" + c.why + ")");
            EXPECT_EQ(services_.MessageBox.Calls[0].Style,
                      ui::MsgBoxStyle::OKOnly + ui::MsgBoxStyle::Exclamation);
            EXPECT_EQ(services_.MessageBox.Calls[0].Title, "");
            // The old file as it was, and nothing of the print left beside it.
            std::vector<std::string> names;
            for (const fs::directory_entry& entry : fs::directory_iterator(folder))
                names.push_back(entry.path().filename().string());
            EXPECT_EQ(names, c.oldFile ? std::vector<std::string>{"print.pdf"} : std::vector<std::string>{});
            if (c.oldFile) {
                EXPECT_EQ(Bytes(pdf), "the old print\n");
            }
            EXPECT_TRUE(Form1T().Enabled());
            EXPECT_FALSE(ui::FormSlot<FormPrintForm>::IsLoaded());
            fs::remove_all(folder);
            TearDown();
        }
    }
}

TEST_F(OutputEditorTest, PdfFileNamesHoldNoCharacterThatFileNamesCannot) {
    EXPECT_EQ(ui::PdfFileNameFor("Takeoff worksheet"), "Takeoff worksheet.pdf");
    EXPECT_EQ(ui::PdfFileNameFor("a/b\\c:d*e?f\"g<h>i|j"), "a b c d e f g h i j.pdf");
    EXPECT_EQ(ui::PdfFileNameFor("  ..hidden  "), "hidden.pdf");
    EXPECT_EQ(ui::PdfFileNameFor("/"), "Varkel.pdf");
}

} // namespace
