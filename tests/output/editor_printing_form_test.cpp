// The output editor's printing: the sheet printed into a PDF with its columns in line, a printer that
// fails, and without a printer a PDF file the user names.
#include <QBuffer>
#include <QPagedPaintDevice>
#include <QProcess>
#include <QRegularExpression>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <vector>

#include "output/form_print_form.h"
#include "output/output_editor_fixture.h"
#include "pages/page_output.h"
#include "support/as_unprivileged_user.h"
#include "support/fixed_temporary_digits.h"
#include "ui/services_qt.h"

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

// A QBuffer that takes only so many bytes, as memory that runs out would: the writes past them fail, and
// the writer is not told otherwise.
class FailingBuffer : public QBuffer {
  public:
    explicit FailingBuffer(std::optional<qint64> room) : room_(room) {}

  protected:
    qint64 writeData(const char* data, qint64 length) override {
        if (!room_) return QBuffer::writeData(data, length);
        const qint64 left = std::max<qint64>(0, *room_ - buffer().size());
        if (length <= left) return QBuffer::writeData(data, length);
        if (left > 0) QBuffer::writeData(data, left);
        return -1;
    }

  private:
    std::optional<qint64> room_;
};

// The program's printer service, with a printer installed or none; its print is made in memory that may
// run out after a number of bytes, and its print server records every print it is handed.
class PrinterWithFaults : public ui::QtPrinter {
  public:
    bool Installed = false;
    std::optional<qint64> DraftRoom;
    std::vector<std::string> Submitted;
    std::vector<std::string> Printers() override {
        return Installed ? std::vector<std::string>{"Printer"} : std::vector<std::string>{};
    }

  protected:
    bool SubmitToPrintServer(const std::string& pdf, const std::string&) override {
        Submitted.push_back(pdf);
        return true;
    }
    std::unique_ptr<QBuffer> DraftBuffer() override { return std::make_unique<FailingBuffer>(DraftRoom); }
};

// What pdftotext makes of a PDF file: its text, or "<unreadable>" when it fails or warns of damage.
std::string PdfReadWhole(const std::string& path) {
    QProcess process;
    process.start("pdftotext", {"-layout", QString::fromStdString(path), "-"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return "<unreadable>";
    if (!process.readAllStandardError().isEmpty()) return "<unreadable>";
    return QString::fromUtf8(process.readAllStandardOutput()).simplified().toStdString();
}

// The names in a folder, sorted.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The environment's temporary folder for the life of a test, put back after it.
class TemporaryFolderVariable {
  public:
    explicit TemporaryFolderVariable(const std::string& folder) {
        if (const char* was = std::getenv("TMPDIR")) previous_ = was;
        ::setenv("TMPDIR", folder.c_str(), 1);
    }
    ~TemporaryFolderVariable() {
        if (previous_)
            ::setenv("TMPDIR", previous_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

  private:
    std::optional<std::string> previous_;
};

// A print is whole or it is not made: the page's window image (Print Screen) and the editor's text
// (Print), into an existing PDF file with no printer installed and on a printer, with each fault on the
// way. The print is made in memory: an unusable temporary folder changes nothing and nothing is put there;
// memory that runs out after N bytes (N across the print's length, the last byte among them) or a file
// beside the chosen one that cannot be written whole (the disk full after N bytes, its close failing) ends
// in a message naming the file and the cause, with the old file byte for byte and nothing left beside it,
// and a printer is handed nothing. A print that is made is whole: pdftotext reads all of it.
TEST_F(OutputEditorTest, APrintIsWholeOrToldWithItsCauseAndTheOldFileKept) {
    PrinterWithFaults printer;
    ui::Services().Printer = &printer;
    AsUnprivilegedUser unprivileged;
    const FixedTemporaryDigits digits({7}); // the writer's file beside the chosen one: "print.pdf.tmp7"
    const std::string folder = Path("prints");
    const std::string pdf = folder + "/print.pdf";
    const std::string oldBytes = "%PDF-1.4\nthe old print\n%%EOF\n";
    const std::string scratch = Path("scratch");
    struct Way {
        const char* name;
        std::function<void()> print;
        std::string text; // what pdftotext reads of a whole print ("" for the window image)
    };
    Form1T().mnuFilePrintSave.Press();
    const std::string sheet = QString::fromStdString(Box().Text()).simplified().toStdString();
    FormFileSave().Unload();
    const Way ways[] = {
        {"Print Screen",
         [] {
             Form1T().mnuFilePrint.Press();
             FormPrint().CommandPrnGraph.Press();
         },
         ""},
        {"the editor's Print",
         [] {
             Form1T().mnuFilePrintSave.Press();
             FormFileSave().Command5.Press();
             FormFileSave().Unload();
         },
         sheet},
    };
    enum class Scratch { Usable, Missing, AFile, NotWritable };
    struct Fault {
        std::string what;
        Scratch scratch = Scratch::Usable;
        std::optional<qint64> draftRoom; // memory that runs out after so many bytes
        std::optional<size_t> fullAfter; // the disk under the chosen file, full after so many bytes
        FileOutcome closeFails = FileOutcome::Ok;
        const char* why = nullptr; // the PDF file's message; none: printed whole
    };
    const auto print = [&](const Way& way, const Fault& fault) {
        printer.DraftRoom = fault.draftRoom;
        services_.FileSystem.FullAfter.clear();
        services_.FileSystem.CloseFailures.clear();
        if (fault.fullAfter) services_.FileSystem.FullAfter["print.pdf.tmp7"] = *fault.fullAfter;
        if (fault.closeFails != FileOutcome::Ok)
            services_.FileSystem.CloseFailures["print.pdf.tmp7"] = fault.closeFails;
        fs::remove_all(scratch);
        if (fault.scratch == Scratch::AFile) std::ofstream(scratch) << "a file";
        if (fault.scratch == Scratch::Usable || fault.scratch == Scratch::NotWritable)
            fs::create_directory(scratch);
        const TemporaryFolderVariable temporary(scratch);
        services_.MessageBox.Calls.clear();
        services_.FileDialog.Answers = {pdf};
        printer.Submitted.clear();
        // The folder of the chosen file is the print's user's; the temporary folder is not theirs to write.
        if (fault.scratch == Scratch::NotWritable) {
            unprivileged.Own(folder);
            unprivileged.Enter();
        }
        way.print();
        unprivileged.Leave();
        EXPECT_EQ(Names(scratch), std::vector<std::string>{}) << "nothing is put in the temporary folder";
        if (fault.scratch == Scratch::AFile) {
            EXPECT_EQ(Bytes(scratch), "a file");
        }
        EXPECT_EQ(Names(folder), std::vector<std::string>{"print.pdf"}) << "nothing is left beside the file";
        EXPECT_TRUE(Form1T().Enabled());
        EXPECT_FALSE(ui::FormSlot<FormPrintForm>::IsLoaded());
    };
    const auto expectWhole = [](const Way& way, const std::string& bytes, const std::string& path) {
        EXPECT_TRUE(ui::IsWholePdf(bytes));
        const std::string read = PdfReadWhole(path);
        EXPECT_NE(read, "<unreadable>");
        if (!way.text.empty()) {
            EXPECT_EQ(read, way.text);
        }
    };

    for (const Way& way : ways) {
        // The length of this print, made whole.
        printer.Installed = false;
        fs::create_directory(folder);
        print(way, Fault{});
        const qint64 length = static_cast<qint64>(Bytes(pdf).size());
        ASSERT_GT(length, 2000);
        const auto scratchFault = [](const char* what, Scratch scratch) {
            Fault fault;
            fault.what = what;
            fault.scratch = scratch;
            return fault;
        };
        Fault fits = scratchFault("the print's file full after all its bytes", Scratch::Usable);
        fits.fullAfter = static_cast<size_t>(length);
        std::vector<Fault> faults = {
            scratchFault("the temporary folder missing", Scratch::Missing),
            scratchFault("the temporary folder a file", Scratch::AFile),
            scratchFault("the temporary folder not writable", Scratch::NotWritable),
            fits,
            {"the print's file failing to close",
             Scratch::Usable,
             {},
             {},
             FileOutcome::IoError,
             "input/output error"},
        };
        for (const qint64 room : {qint64{0}, qint64{100}, qint64{2000}, length / 2, length - 1}) {
            faults.push_back({"memory out after " + std::to_string(room) + " bytes",
                              Scratch::Usable,
                              room,
                              {},
                              FileOutcome::Ok,
                              ui::PrintNotMadeReason});
            faults.push_back({"the print's file full after " + std::to_string(room) + " bytes",
                              Scratch::Usable,
                              {},
                              static_cast<size_t>(room),
                              FileOutcome::Ok,
                              "disk full"});
        }
        for (const bool installed : {false, true}) {
            printer.Installed = installed;
            for (const Fault& fault : faults) {
                if (installed && (fault.fullAfter || fault.closeFails != FileOutcome::Ok)) continue;
                if (fault.scratch == Scratch::NotWritable && !unprivileged.Available()) continue;
                SCOPED_TRACE(std::string(way.name) + (installed ? ", on a printer, " : ", into a PDF, ") +
                             fault.what);
                fs::create_directory(folder);
                ASSERT_TRUE(WriteFileAtomic(pdf, oldBytes));
                print(way, fault);
                const bool made = fault.why == nullptr || (installed && fault.draftRoom == std::nullopt);
                if (installed) {
                    EXPECT_TRUE(services_.FileDialog.Answers.size() == 1u) << "no PDF file is asked for";
                    EXPECT_EQ(Bytes(pdf), oldBytes);
                    if (made) {
                        ASSERT_EQ(printer.Submitted.size(), 1u);
                        ASSERT_TRUE(WriteFileAtomic(Path("submitted.pdf"), printer.Submitted[0]));
                        expectWhole(way, printer.Submitted[0], Path("submitted.pdf"));
                        EXPECT_TRUE(services_.MessageBox.Calls.empty());
                    } else {
                        EXPECT_TRUE(printer.Submitted.empty()) << "the print server is handed nothing";
                        ASSERT_EQ(services_.MessageBox.Calls.size(), 1u);
                        EXPECT_EQ(services_.MessageBox.Calls[0].Text, PrintingErrorText);
                    }
                } else if (made) {
                    EXPECT_TRUE(services_.MessageBox.Calls.empty());
                    expectWhole(way, Bytes(pdf), pdf);
                } else {
                    ASSERT_EQ(services_.MessageBox.Calls.size(), 1u);
                    EXPECT_EQ(services_.MessageBox.Calls[0].Text,
                              "The print could not be saved.\n" + pdf + " (" + fault.why + ")");
                    EXPECT_EQ(services_.MessageBox.Calls[0].Style,
                              ui::MsgBoxStyle::OKOnly + ui::MsgBoxStyle::Exclamation);
                    EXPECT_EQ(Bytes(pdf), oldBytes);
                }
                fs::remove_all(folder);
                TearDown();
            }
        }
        fs::remove_all(folder);
    }
}

// A PDF file that cannot be written for what stands in its way names the file and that cause, and the
// old file stays as it was: no printer is blamed. The same for a page's Print Screen and the editor's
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
        FileOutcome newFile = FileOutcome::Ok; // how the file beside it fails, through the file-system double
        FileOutcome replace = FileOutcome::Ok; // what the double says of replacing the old file
    };
    const Case cases[] = {
        {"a read-only folder", "permission denied", true, 0644, true},
        {"a read-only file", "read-only file", true, 0444},
        {"a full disk, over an old file", "disk full", true, 0644, false, FileOutcome::DiskFull},
        {"a full disk, a new file", "disk full", false, 0644, false, FileOutcome::DiskFull},
        {"a read-only file system, over an old file", "read-only file system", true, 0644, false,
         FileOutcome::Ok, FileOutcome::ReadOnlyFileSystem},
        {"a read-only file system, a new file", "read-only file system", false, 0644, false,
         FileOutcome::ReadOnlyFileSystem},
        {"a folder gone", "folder not found", false, 0644, false, FileOutcome::NotFound},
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
            services_.FileSystem.ReplaceFailures.clear();
            if (c.newFile != FileOutcome::Ok)
                services_.FileSystem.WriteFailures["print.pdf.tmp7"] = c.newFile;
            if (c.replace != FileOutcome::Ok) services_.FileSystem.ReplaceFailures["print.pdf"] = c.replace;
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
            EXPECT_EQ(Names(folder),
                      c.oldFile ? std::vector<std::string>{"print.pdf"} : std::vector<std::string>{});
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

// A print's end is checked, since the PDF writer reports no failed write: a PDF cut short anywhere, or
// with a stray end, is not whole.
TEST(PdfCheck, OnlyAPdfToItsLastByteIsWhole) {
    QBuffer buffer;
    const std::optional<std::string> made =
        ui::MakePdf(buffer, "test", QPageSize(), [](QPagedPaintDevice& device) {
            return ui::PrintDocumentOn(device, QTextDocument("Takeoff worksheet"));
        });
    ASSERT_TRUE(made);
    const std::string& pdf = *made;
    EXPECT_TRUE(ui::IsWholePdf(pdf));
    for (size_t length = 0; length < pdf.size(); ++length)
        ASSERT_FALSE(ui::IsWholePdf(pdf.substr(0, length))) << length;
    std::string moved = pdf;
    moved.insert(moved.size() / 2, "x"); // the table no longer where its offset says
    EXPECT_FALSE(ui::IsWholePdf(moved));
    EXPECT_FALSE(ui::IsWholePdf("%PDF-1.4\nstartxref\n0\n%%EOF\n"));
    // A print that failed is nothing, whatever the buffer holds.
    QBuffer again;
    EXPECT_FALSE(ui::MakePdf(again, "test", QPageSize(), [](QPagedPaintDevice&) { return false; }));
}

TEST_F(OutputEditorTest, PdfFileNamesHoldNoCharacterThatFileNamesCannot) {
    EXPECT_EQ(ui::PdfFileNameFor("Takeoff worksheet"), "Takeoff worksheet.pdf");
    EXPECT_EQ(ui::PdfFileNameFor("a/b\\c:d*e?f\"g<h>i|j"), "a b c d e f g h i j.pdf");
    EXPECT_EQ(ui::PdfFileNameFor("  ..hidden  "), "hidden.pdf");
    EXPECT_EQ(ui::PdfFileNameFor("/"), "Varkel.pdf");
}

} // namespace
