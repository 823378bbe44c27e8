// The output editor and the files it touches: read-only files and links, the editor's own fixed format
// whatever a file held, and the weight-and-balance sheet shown without wrapped lines.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QMainWindow>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/file_io.h"
#include "base/numbers.h"
#include "base/shared_state.h"
#include "output/form_file_save_form.h"
#include "output/output_editor_fixture.h"
#include "output/output_pages.h"
#include "output/worksheets.h"
#include "support/as_unprivileged_user.h"
#include "support/fixed_temporary_digits.h"
#include "support/service_doubles.h"

namespace {

namespace fs = std::filesystem;

class EditorFilesTest : public OutputEditorTest {
  public:
    void SetUp() override {
        OutputEditorTest::SetUp();
        AppState.CurrentPage = "none";
    }
    void TearDown() override {
        // A test may leave its folder read-only.
        fs::permissions(folder_.Path(), fs::perms::owner_all, fs::perm_options::add);
        OutputEditorTest::TearDown();
    }
    static unsigned Mode(const std::string& path) {
        struct stat status {};
        return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
    }
    void Write(const std::string& name, const std::string& bytes, unsigned mode) {
        ASSERT_TRUE(WriteFileAtomic(Path(name), bytes));
        ASSERT_EQ(::chmod(Path(name).c_str(), mode), 0);
    }

    // Every character of the editor's text in the editor's fixed-pitch font and size, not bold, in the
    // automatic colour.
    static void ExpectEditorFormatThroughout() {
        QTextDocument* document = Box().Editor()->document();
        int checked = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                SCOPED_TRACE(it.fragment().text().toStdString());
                const QFont font = format.font();
                EXPECT_EQ(font.family(), "Courier New");
                EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.75);
                EXPECT_FALSE(font.bold());
                EXPECT_FALSE(format.hasProperty(QTextFormat::ForegroundBrush));
                EXPECT_TRUE(QFontInfo(font).fixedPitch());
                ++checked;
            }
        }
        EXPECT_GT(checked, 0);
    }
};

// The writer refuses by the file's mode bits for the effective user, so that these run the editor as an
// ordinary user would, also when the tests run as the superuser; and a file on a read-only file system (as
// the file-system double says it is) is told as one, whatever its mode bits, as is a new file there.
TEST_F(EditorFilesTest, SaveAsOntoAReadOnlyFileFailsAndLeavesTextAndMode) {
    const FixedTemporaryDigits digits({7});
    struct Case {
        const char* what;
        const char* file;
        unsigned mode; // the old file's; 0: none
        const char* why;
        FileOutcome replace = FileOutcome::Ok; // what the double says of replacing the old file
        FileOutcome make = FileOutcome::Ok;    // and of making the new file beside it
    };
    const Case cases[] = {
        {"a read-only file", "readonly.txt", 0444, "read-only file"},
        {"a read-only file system", "mounted.txt", 0644, "read-only file system",
         FileOutcome::ReadOnlyFileSystem},
        {"a new file on a read-only file system", "new.txt", 0, "read-only file system", FileOutcome::Ok,
         FileOutcome::ReadOnlyFileSystem},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder_.Path());
        fs::create_directories(folder_.Path());
        if (c.mode != 0) Write(c.file, "kept\r\n", c.mode);
        services_.FileSystem.ReplaceFailures.clear();
        services_.FileSystem.WriteFailures.clear();
        if (c.replace != FileOutcome::Ok) services_.FileSystem.ReplaceFailures[c.file] = c.replace;
        if (c.make != FileOutcome::Ok)
            services_.FileSystem.WriteFailures[std::string(c.file) + ".tmp7"] = c.make;
        services_.MessageBox.Calls.clear();
        Box().SetText("new text");
        SaveAs(Path(c.file));
        if (c.mode != 0) {
            EXPECT_EQ(Bytes(Path(c.file)), "kept\r\n");
            EXPECT_EQ(Mode(Path(c.file)), c.mode);
        }
        ASSERT_EQ(services_.MessageBox.Calls.size(), 1u);
        EXPECT_EQ(services_.MessageBox.Calls[0].Text,
                  "The file could not be saved.\n" + Path(c.file) + " (" + c.why + ")");
        EXPECT_EQ(Box().Text(), "new text");
        EXPECT_EQ(FormFileSave().Panel2Text(), "File Type: ");
        // Nothing was left beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), fs::directory_iterator()),
                  c.mode != 0 ? 1 : 0);
    }
}

// The status bar names only a file that was written: a Save As into a folder the user may not write fails
// with its message, and the editor's file and status bar stay what they were (before any save, and after
// one).
TEST_F(EditorFilesTest, AFailedSaveAsLeavesTheStatusBarAndTheEditorsFile) {
    AsUnprivilegedUser unprivileged;
    if (!unprivileged.Available()) GTEST_SKIP() << "no unprivileged user";
    fs::create_directories(Path("locked"));
    unprivileged.Own(folder_.Path());
    unprivileged.Own(Path("locked"));
    ASSERT_EQ(::chmod(Path("locked").c_str(), 0555), 0);
    unprivileged.Enter();
    Box().SetText("sheet");
    for (const std::string before : {"", "mine.txt"}) {
        SCOPED_TRACE(before.empty() ? "first thing" : "after a save");
        if (!before.empty()) SaveAs(Path(before));
        const std::string file = FormFileSave().CurrentFile();
        const std::string panel1 = FormFileSave().Panel1Text(), panel2 = FormFileSave().Panel2Text();
        services_.MessageBox.Calls.clear();
        SaveAs(Path("locked/new.txt"));
        ASSERT_EQ(services_.MessageBox.Calls.size(), 1u);
        EXPECT_EQ(services_.MessageBox.Calls[0].Text,
                  "The file could not be saved.\n" + Path("locked/new.txt") + " (permission denied)");
        EXPECT_FALSE(fs::exists(Path("locked/new.txt")));
        EXPECT_EQ(FormFileSave().Panel1Text(), panel1);
        EXPECT_EQ(FormFileSave().Panel2Text(), panel2);
        EXPECT_EQ(FormFileSave().CurrentFile(), file);
        EXPECT_EQ(FormFileSave().Panel1Text().find("new.txt"), std::string::npos);
    }
    unprivileged.Leave();
}

// A message box's own event loop runs other events: the editor closed from there while its Save As still
// runs stays until that handler has returned, and is freed after it.
TEST_F(EditorFilesTest, AnEditorClosedInItsHandlersMessageBoxOutlivesTheHandler) {
    Write("readonly.txt", "kept\r\n", 0444);
    Box().SetText("new text");
    FormFileSaveForm& editor = FormFileSave();
    const QPointer<QMainWindow> window(editor.Window());
    bool handlerRunning = true;
    bool freedInHandler = false;
    QObject watcher;
    QObject::connect(window, &QObject::destroyed, &watcher, [&] { freedInHandler = handlerRunning; });
    services_.MessageBox.RunEventsWhileShown = true;
    services_.MessageBox.WhileShown = [&editor](const ui::MsgBoxCall&) {
        QTimer::singleShot(0, [&editor] { editor.Command6.Press(); }); // Exit
    };
    services_.FileDialog.Answers.push_back(Path("readonly.txt"));
    editor.mnuFileSaveAs.Press();
    handlerRunning = false;
    services_.MessageBox.WhileShown = nullptr;
    EXPECT_EQ(services_.MessageBox.Calls.size(), 1u);
    EXPECT_FALSE(freedInHandler);
    EXPECT_TRUE(window);
    EXPECT_FALSE(ui::FormSlot<FormFileSaveForm>::IsLoaded());
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    EXPECT_FALSE(window);
    EXPECT_EQ(Bytes(Path("readonly.txt")), "kept\r\n");
}

TEST_F(EditorFilesTest, SaveAsKeepsTheModeAndWritesThroughALink) {
    Write("shared.txt", "old\r\n", 0640);
    fs::create_directories(Path("elsewhere"));
    Write("elsewhere/target.txt", "old\r\n", 0604);
    fs::create_symlink("elsewhere/target.txt", Path("link.txt"));
    Box().SetText("sheet");
    SaveAs(Path("shared.txt"));
    EXPECT_EQ(Bytes(Path("shared.txt")), "sheet\r\n");
    EXPECT_EQ(Mode(Path("shared.txt")), 0640u);

    FormFileSave().mnuFileNew_Click();
    Box().SetText("through the link");
    SaveAs(Path("link.txt"));
    EXPECT_TRUE(services_.MessageBox.Calls.empty());
    EXPECT_TRUE(fs::is_symlink(Path("link.txt")));
    EXPECT_EQ(fs::read_symlink(Path("link.txt")), "elsewhere/target.txt");
    EXPECT_EQ(Bytes(Path("elsewhere/target.txt")), "through the link\r\n");
    EXPECT_EQ(Mode(Path("elsewhere/target.txt")), 0604u);
    EXPECT_EQ(FormFileSave().CurrentFile(), Path("link.txt"));
}

// A Delete answered Yes that leaves the file says so, with the file and why; the file, the text and the
// status bar stay (the file is still there and in use), and a later Delete, once it can, deletes it.
TEST_F(EditorFilesTest, ADeleteThatFailsIsToldAndKeepsTheFile) {
    AsUnprivilegedUser unprivileged;
    struct Case {
        const char* what;
        const char* why;
        int error = 0;        // a failure of the removal, through the file-system double
        unsigned mode = 0644; // the file's mode
        bool lockedFolder = false;
        FileOutcome replace = FileOutcome::Ok; // what the double says of replacing the file
    };
    const Case cases[] = {
        {"no access", "permission denied", EACCES},
        {"a disk error", "input/output error", EIO},
        {"a file in use", "device or resource busy", EBUSY},
        {"a read-only file", "read-only file", 0, 0444},
        {"a folder the user may not change", "permission denied", 0, 0644, true},
        // Mode 0644, but the file system is mounted read-only.
        {"a read-only file system", "read-only file system", 0, 0644, false, FileOutcome::ReadOnlyFileSystem},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.lockedFolder && !unprivileged.Available()) continue;
        Write("sheet.txt", "precious\r\n", c.mode);
        Open(Path("sheet.txt"));
        ASSERT_EQ(FormFileSave().CurrentFile(), Path("sheet.txt"));
        const std::string text = Box().Text();
        const std::string panel1 = FormFileSave().Panel1Text(), panel2 = FormFileSave().Panel2Text();
        ASSERT_EQ(panel1, "File in Use: " + Path("sheet.txt"));
        services_.FileSystem.RemoveFailures.clear();
        services_.FileSystem.ReplaceFailures.clear();
        if (c.error != 0) services_.FileSystem.RemoveFailures["sheet.txt"] = c.error;
        if (c.replace != FileOutcome::Ok) services_.FileSystem.ReplaceFailures["sheet.txt"] = c.replace;
        if (c.lockedFolder) {
            // The file is the user's to write; its folder, which a removal changes, is not.
            unprivileged.Own(folder_.Path());
            ASSERT_EQ(::chmod(folder_.Path().c_str(), 0555), 0);
            unprivileged.Enter();
        }
        services_.MessageBox.Calls.clear();
        services_.MessageBox.Answers = {ui::MsgBoxResult::Yes};
        FormFileSave().mnuFileDelete_Click();
        unprivileged.Leave();
        ASSERT_EQ(::chmod(folder_.Path().c_str(), 0755), 0);
        ASSERT_EQ(services_.MessageBox.Calls.size(), 2u);
        EXPECT_EQ(services_.MessageBox.Calls[1].Text,
                  "The file could not be deleted.\n" + Path("sheet.txt") + " (" + c.why + ")");
        EXPECT_EQ(services_.MessageBox.Calls[1].Title, "Delete File");
        EXPECT_EQ(services_.MessageBox.Calls[1].Style & 7, ui::MsgBoxStyle::OKOnly);
        EXPECT_EQ(Bytes(Path("sheet.txt")), "precious\r\n");
        EXPECT_EQ(Box().Text(), text);
        EXPECT_EQ(FormFileSave().CurrentFile(), Path("sheet.txt"));
        EXPECT_EQ(FormFileSave().Panel1Text(), panel1);
        EXPECT_EQ(FormFileSave().Panel2Text(), panel2);

        // Once nothing stops it, Delete deletes the file still in use.
        services_.FileSystem.RemoveFailures.clear();
        services_.FileSystem.ReplaceFailures.clear();
        ASSERT_EQ(::chmod(Path("sheet.txt").c_str(), 0644), 0);
        FormFileSave().mnuFileDelete_Click();
        EXPECT_FALSE(fs::exists(Path("sheet.txt")));
        EXPECT_EQ(FormFileSave().Panel1Text(), "File " + Path("sheet.txt") + " Deleted");
        FormFileSave().Unload();
        ui::DestroyUnloadedForms();
    }
}

// A file in use that went away since it was opened (removed by hand, a disk taken out) is not there to
// delete: Delete tells so, naming it, without asking; the text and the editor's file stay for a Save As.
TEST_F(EditorFilesTest, ADeleteOfAFileThatWentAwayIsToldWithoutAQuestion) {
    Write("sheet.txt", "precious\r\n", 0644);
    Open(Path("sheet.txt"));
    ASSERT_EQ(FormFileSave().CurrentFile(), Path("sheet.txt"));
    const std::string text = Box().Text();
    ASSERT_TRUE(fs::remove(Path("sheet.txt")));
    services_.MessageBox.Calls.clear();
    services_.MessageBox.Answers = {ui::MsgBoxResult::Yes};
    FormFileSave().mnuFileDelete_Click();
    ASSERT_EQ(services_.MessageBox.Calls.size(), 1u);
    EXPECT_EQ(services_.MessageBox.Calls[0].Text,
              "The file could not be deleted.\n" + Path("sheet.txt") + " (file not found)");
    EXPECT_EQ(services_.MessageBox.Calls[0].Title, "Delete File");
    EXPECT_EQ(services_.MessageBox.Calls[0].Style & 7, ui::MsgBoxStyle::OKOnly);
    EXPECT_TRUE(services_.FileSystem.Removed.empty());
    EXPECT_EQ(Box().Text(), text);
    EXPECT_EQ(FormFileSave().CurrentFile(), Path("sheet.txt"));
}

// Delete judges what stands at the path, before the question and after Yes: a folder put where the file
// in use was is told as a folder, and a file that another program removed while the question was up is
// told as gone. Nothing is reported deleted that this Delete did not remove; the text and the editor's
// file stay for a Save As, and the folder stays.
TEST_F(EditorFilesTest, ADeleteTellsWhatStandsAtThePathAndReportsOnlyItsOwnRemoval) {
    struct Case {
        const char* what;
        bool folderBefore;  // a folder in the file's place before Delete
        bool folderDuring;  // the file replaced by a folder while the question is up
        bool removedDuring; // the file removed by another program while the question is up
        const char* why;
    };
    const Case cases[] = {
        {"a folder in its place before Delete", true, false, false, "is a directory"},
        {"a folder put in its place during the question", false, true, false, "is a directory"},
        {"removed by another program during the question", false, false, true, "file not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("sheet.txt", "precious\r\n", 0644);
        Open(Path("sheet.txt"));
        ASSERT_EQ(FormFileSave().CurrentFile(), Path("sheet.txt"));
        const std::string text = Box().Text();
        const std::string panel1 = FormFileSave().Panel1Text(), panel2 = FormFileSave().Panel2Text();
        const auto replaceByFolder = [this] {
            ASSERT_TRUE(fs::remove(Path("sheet.txt")));
            ASSERT_TRUE(fs::create_directory(Path("sheet.txt")));
        };
        if (c.folderBefore) replaceByFolder();
        services_.MessageBox.Calls.clear();
        services_.MessageBox.Answers = {ui::MsgBoxResult::Yes};
        services_.MessageBox.WhileShown = [&](const ui::MsgBoxCall& call) {
            if (call.Text != "Are You Sure You Want to Delete this file?") return;
            if (c.folderDuring) replaceByFolder();
            if (c.removedDuring) {
                ASSERT_TRUE(fs::remove(Path("sheet.txt")));
            }
        };
        FormFileSave().mnuFileDelete_Click();
        services_.MessageBox.WhileShown = nullptr;
        // Told without the question when the folder stood there before; after it otherwise.
        ASSERT_EQ(services_.MessageBox.Calls.size(), c.folderBefore ? 1u : 2u);
        if (!c.folderBefore) {
            EXPECT_EQ(services_.MessageBox.Calls[0].Text, "Are You Sure You Want to Delete this file?");
        }
        const ui::MsgBoxCall& told = services_.MessageBox.Calls.back();
        EXPECT_EQ(told.Text, "The file could not be deleted.\n" + Path("sheet.txt") + " (" + c.why + ")");
        EXPECT_EQ(told.Title, "Delete File");
        EXPECT_EQ(told.Style & 7, ui::MsgBoxStyle::OKOnly);
        EXPECT_EQ(fs::is_directory(Path("sheet.txt")), c.folderBefore || c.folderDuring);
        EXPECT_EQ(Box().Text(), text);
        EXPECT_EQ(FormFileSave().CurrentFile(), Path("sheet.txt"));
        EXPECT_EQ(FormFileSave().Panel1Text(), panel1);
        EXPECT_EQ(FormFileSave().Panel2Text(), panel2);
        std::error_code ignored;
        fs::remove_all(Path("sheet.txt"), ignored);
        FormFileSave().Unload();
        ui::DestroyUnloadedForms();
    }
}

TEST_F(EditorFilesTest, EveryTextIsInTheEditorsFixedFormatWhateverTheLastFileHeld) {
    // A first run in a large bold red proportional font.
    ASSERT_TRUE(WriteFileAtomic(Path("loud.rtf"), "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
                                                  "{\\colortbl;\\red255\\green0\\blue0;}"
                                                  "\\f0\\fs40\\b\\cf1 Loud heading\\par\\b0 body}"));
    ASSERT_TRUE(WriteFileAtomic(Path("plain.txt"), "Runway Length........ 5500 ft\r\n"));
    Open(Path("loud.rtf"));
    EXPECT_EQ(Box().Text(), "Loud heading\r\nbody     ");
    ExpectEditorFormatThroughout();
    Open(Path("plain.txt"));
    EXPECT_EQ(Box().Text(), "Runway Length........ 5500 ft\r\n     ");
    ExpectEditorFormatThroughout();

    FormFileSave().mnuFileNew_Click();
    FormFileSave().Show();
    Box().Editor()->setFocus();
    QTest::keyClicks(Box().Editor(), "Typed 123");
    EXPECT_EQ(Box().Text(), "Typed 123");
    ExpectEditorFormatThroughout();

    // On paper too: the printed document names only fixed-pitch fonts.
    services_.Printer.PdfPath = Path("typed.pdf");
    Open(Path("loud.rtf"));
    FormFileSave().Command5.Press();
    ASSERT_TRUE(services_.MessageBox.Calls.empty());
    QProcess fonts;
    fonts.start("pdffonts", {QString::fromStdString(Path("typed.pdf"))});
    ASSERT_TRUE(fonts.waitForFinished(20000));
    const std::string listed = fonts.readAllStandardOutput().toStdString();
    EXPECT_NE(listed.find("Mono"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("Arial"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("Sans-Bold"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("LiberationSans"), std::string::npos) << listed;
}

TEST_F(EditorFilesTest, TheWeightAndBalanceSheetShowsEveryLineWhole) {
    OutputPage page;
    page.WBSheet = [] {
        WBSheetRecord view;
        for (int i = 0; i < 24; ++i)
            view.Seats[static_cast<size_t>(i)] = {"Passenger seat " + std::to_string(i + 1), "170"};
        for (int i = 0; i < 10; ++i)
            view.Baggs[static_cast<size_t>(i)] = {"Baggage " + std::to_string(i + 1), "50"};
        view.Fuel = {WBRowView{"Taxi Fuel", "200"}, {"Takeoff Fuel", "5000"}, {"Landing Fuel", "1500"}};
        view.WarningVisible = true;
        view.NumSeats = 24;
        view.NumBaggs = 10;
        view.Results.RampWeight = 23456.7;
        view.Results.RampCG = 25.123456;
        view.Results.RampFwdLimit = 21.987654;
        view.Results.RampAftLimit = 31.456789;
        return view;
    };
    RegisterOutputPage(PageName::WB, page);
    AppState.CurrentPage = PageName::WB;
    FormFileSave().Show();
    QApplication::processEvents();
    QTextEdit* editor = Box().Editor();
    const QTextDocument* document = editor->document();
    document->documentLayout()->documentSize(); // laid out to the end
    int lines = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        ASSERT_NE(block.layout(), nullptr);
        SCOPED_TRACE(block.text().toStdString());
        if (!block.text().isEmpty()) {
            EXPECT_EQ(block.layout()->lineCount(), 1);
        }
        ++lines;
    }
    EXPECT_GT(lines, 40);
    EXPECT_EQ(editor->lineWrapMode(), QTextEdit::NoWrap);
    RegisterOutputPage(PageName::WB, {});
}

} // namespace
