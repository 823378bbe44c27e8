#include <QApplication>
#include <QMainWindow>
#include <QProcess>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

#include "base/file_io.h"
#include "base/numbers.h"
#include "base/shared_state.h"
#include "output/form_file_save_form.h"
#include "output/form_print_form.h"
#include "output/output_pages_qt.h"
#include "output/worksheets.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "pages/page_output_qt.h"
#include "ui/service_doubles.h"

namespace {

namespace fs = std::filesystem;

class OutputEditorTest : public ::testing::Test {
  public:
    // Each test starts from the same page entries and output texts, so the sheets in the expected
    // strings depend only on what the test itself changes.
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
        SetDecimalSeparator('.');
        // The process id in the folder name keeps test processes that run at the same time in
        // separate folders.
        folder_ = fs::temp_directory_path() / ("varkel_editor_" + std::to_string(::getpid()));
        // Clears anything left under the same name before the folder is made afresh.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        AppState.AppFolder = folder_.string();
        AppState.SheetNumber = 1;
        PageEntries.FieldElevation = 1234;
        PageEntries.RunwayHeadingIn[1] = 90;
        PageEntries.RunwayLengthIn[1] = 5500;
        PageEntries.AltimeterSetting = 29.92;
        OutputTexts.TakeoffOutput1 = "Max. Takeoff Weight    21000 lb\r\nTakeoff Distance        4800 ft\r\n";
        OutputTexts.TakeoffOutput2 = "V1         120 Kts\r\nV2         131 Kts";
        OutputTexts.LandingOutput1 = "Landing Weight 19500";
        OutputTexts.LandingOutput2 = "Vref 118";
        // A fixed date lets dated sheets be compared byte for byte. TearDown clears the hook
        // again.
        FormFileSaveForm::TodayText = [] { return std::string("12/14/2026"); };
    }
    void TearDown() override {
        FormFileSaveForm::TodayText = nullptr;
        // Each slot is checked first, so teardown does not load a form only to unload it. Unloaded
        // forms are then destroyed together.
        if (ui::FormSlot<FormFileSaveForm>::IsLoaded()) FormFileSave().Unload();
        if (ui::FormSlot<Form1TForm>::IsLoaded()) Form1T().Unload();
        if (ui::FormSlot<Form1LForm>::IsLoaded()) Form1L().Unload();
        ui::DestroyUnloadedForms();
        fs::remove_all(folder_);
    }
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }
    static ui::RichTextBox& Box() { return FormFileSave().RichTextBox1; }
    // Writes the editor's text to a file through Save As.
    void SaveAs(const std::string& path) {
        // The queued path is the answer the dialog double gives to the next request. An empty path
        // stands for Cancel.
        services_.FileDialog.Answers.push_back(path);
        FormFileSave().Command10.Press();
    }
    void Open(const std::string& path) {
        services_.FileDialog.Answers.push_back(path);
        FormFileSave().Command9.Press();
    }
    // A file that cannot be read compares as "<missing>" rather than as empty text, so an empty
    // file and no file stay apart.
    static std::string Bytes(const std::string& path) { return ReadWholeFile(path).value_or("<missing>"); }

    fs::path folder_;
    ui::TestServices services_;
};

// No Go snapshot is set here, yet the sheet still carries the Flaps 20 option, the anti-ice option
// and the warning set just before the request.
TEST_F(OutputEditorTest, TakeoffMenuOpensTheSheetOfThePageInTheEditorsFont) {
    Form1T().Show();
    Form1T().OptionFlaps2.SetValue(true);
    Form1T().OptionEAI3.SetValue(true);
    Form1T().LabelWarning.SetCaption("Field Length Limited!");
    Form1T().mnuFilePrintSave.Press();

    EXPECT_EQ(AppState.CurrentPage, "Takeoff");
    ASSERT_TRUE(ui::FormSlot<FormFileSaveForm>::IsLoaded());
    EXPECT_TRUE(FormFileSave().Visible());
    EXPECT_TRUE(Form1T().Enabled());
    EXPECT_EQ(FormFileSave().Caption(), "Brenholt Save and Print Form");
    const std::string text = Box().Text();
    EXPECT_TRUE(text.starts_with("TAKEOFF, For  N850VK   Varkel\r\n\r\nField Elevation...... 1234 ft\r\n"))
        << text;
    EXPECT_NE(text.find("Flaps 20 Deg.\r\n"), std::string::npos);
    EXPECT_NE(text.find("Full\r\n"), std::string::npos);
    EXPECT_NE(text.find("--- Field Length Limited! ----\r\n\r\nOutput:\r\nMax. Takeoff Weight"),
              std::string::npos);
    EXPECT_TRUE(text.ends_with("V2         131 Kts")) << text;
    EXPECT_EQ(FormFileSave().Panel1Text(), "File in Use: ");
    EXPECT_EQ(FormFileSave().Panel2Text(), "File Type: ");

    // Fixed pitch at 9.75 pt, every paragraph indented 200 twips on both sides.
    QTextEdit* editor = Box().Editor();
    EXPECT_EQ(editor->document()->defaultFont().family(), "Courier New");
    EXPECT_DOUBLE_EQ(editor->document()->defaultFont().pointSizeF(), 9.75);
    for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next()) {
        EXPECT_NEAR(block.blockFormat().leftMargin() * 15, 200, 0.5);
        EXPECT_NEAR(block.blockFormat().rightMargin() * 15, 200, 0.5);
    }
    EXPECT_NEAR(FormFileSave().Width(), 9200, 15); // kept in whole pixels
    EXPECT_NEAR(FormFileSave().Height(), 10000, 15);
    for (const char* key : {"New", "Open", "Print", "Delete"}) {
        ASSERT_NE(FormFileSave().ToolbarButton(key), nullptr) << key;
        EXPECT_EQ(FormFileSave().ToolbarButton(key)->toolTip().toStdString(), key);
    }
    // Where "Select All" and "Copy" overlap, "Select All" lies on top, so its caption shows whole.
    QWidget* selectAll = FormFileSave().Command7.Widget();
    const QPoint overlap(FormFileSave().CommandCopy.Widget()->x() + 1, selectAll->height() / 2);
    EXPECT_EQ(selectAll->parentWidget()->childAt(overlap), selectAll);
}

TEST_F(OutputEditorTest, SheetByPageAndSheetNumber) {
    struct Case {
        const char* page;
        int sheet;
        std::string expected;
    };
    RegisterPerformancePagesForOutput();
    Form1L().OptionSPL2.SetValue(true);
    // The expected landing sheet is built outside the form, from a view that copies the landing
    // page's option buttons with SPL2 on.
    const std::string landing = LandingWorksheet([] {
        LandingPageView view;
        view.OptionSPL2 = true;
        view.OptionEAI1 = Form1L().OptionEAI1.Value();
        view.OptionEAI2 = Form1L().OptionEAI2.Value();
        view.OptionEAI3 = Form1L().OptionEAI3.Value();
        view.OptionASK1 = Form1L().OptionASK1.Value();
        view.OptionASK2 = Form1L().OptionASK2.Value();
        return view;
    }());
    const Case cases[] = {{"Landing", 1, landing}, {"Landing", 2, ""}, {"Other", 1, ""}, {"takeoff", 1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + std::to_string(c.sheet));
        AppState.CurrentPage = c.page;
        AppState.SheetNumber = static_cast<int16_t>(c.sheet);
        EXPECT_EQ(Box().Text(), c.expected);
        FormFileSave().Unload();
        ui::DestroyUnloadedForms();
    }
}

// A request from another page while the editor is loaded switches the current page but keeps the
// edited text.
TEST_F(OutputEditorTest, SecondRequestKeepsTheTextAndExitBuildsAFreshSheet) {
    Form1T().mnuFilePrintSave.Press();
    Box().SetText("my own notes");
    Form1L().mnuFilePrintSave.Press();
    EXPECT_EQ(AppState.CurrentPage, "Landing");
    EXPECT_EQ(Box().Text(), "my own notes");

    // Command6 is Exit: the form unloads, and the next request after destroying it builds the
    // landing sheet afresh.
    FormFileSave().Command6.Press();
    EXPECT_FALSE(ui::FormSlot<FormFileSaveForm>::IsLoaded());
    ui::DestroyUnloadedForms();
    Form1L().mnuFilePrintSave.Press();
    EXPECT_TRUE(Box().Text().starts_with("Landing - 1, For  N850VK   Varkel\r\n")) << Box().Text();
    // Closing the window is Exit too.
    FormFileSave().RequestClose();
    EXPECT_FALSE(ui::FormSlot<FormFileSaveForm>::IsLoaded());
}

TEST_F(OutputEditorTest, SaveAndOpenPlainAndRichText) {
    AppState.CurrentPage = "none";
    Box().SetText("abc");
    SaveAs(Path("abc.txt"));
    // Plain text is saved with a CR LF after the last line.
    EXPECT_EQ(Bytes(Path("abc.txt")), "abc\r\n");
    // After this save the box's text has five blanks added at its end.
    EXPECT_EQ(Box().Text(), "abc     ");
    EXPECT_EQ(FormFileSave().Panel1Text(), "File in Use: " + Path("abc.txt"));
    // The type panel shows the description kept in OutputTexts.LastFileType by the save.
    EXPECT_EQ(FormFileSave().Panel2Text(), "File Type: " + OutputTexts.LastFileType);
    EXPECT_FALSE(OutputTexts.LastFileType.empty());
    // Saving again without an edit writes the five blanks too.
    SaveAs(Path("again.txt"));
    // The five blanks are now part of the text, so the second save writes "abc", five blanks and
    // CR LF.
    EXPECT_EQ(Bytes(Path("again.txt")), "abc     \r\n");
    ASSERT_EQ(services_.FileDialog.Calls.size(), 2u);
    // The first dialog opens with no name. The next is preset to the file in use and does not ask
    // before overwriting.
    EXPECT_EQ(services_.FileDialog.Calls[0].Request.FileName, "");
    EXPECT_EQ(services_.FileDialog.Calls[1].Request.FileName, Path("abc.txt"));
    // The filter lists description and pattern pairs, separated by bars.
    EXPECT_EQ(services_.FileDialog.Calls[1].Request.Filter,
              "Text Files (*.txt)|*.txt|Rich Text Files (*.rtf)|*.rtf");
    EXPECT_FALSE(services_.FileDialog.Calls[1].Request.AskBeforeOverwrite);

    // The º sign, e acute, euro sign, braces and backslash are characters that plain files must
    // encode and rich text must escape.
    const std::string sheet = "Temperature..........  25 \u00BAC\r\n  caf\u00E9 \u20AC {braces} \\";
    struct Case {
        const char* name;
        bool rich;
        std::string reopened;
    };
    // Only a lowercase ".rtf" name is saved as rich text; ".RTF" and a name with no extension are
    // written as plain text. A plain file reads back with its final CR LF as a line break before
    // the five blanks.
    const Case cases[] = {
        {"sheet.rtf", true, sheet + "     "},
        {"sheet.txt", false, sheet + "\r\n     "},
        {"sheet.RTF", false, sheet + "\r\n     "},
        {"sheet", false, sheet + "\r\n     "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New empties the editor and forgets the file in use, so each case saves and opens on its
        // own.
        FormFileSave().mnuFileNew_Click();
        Box().SetText(sheet);
        SaveAs(Path(c.name));
        const std::string bytes = Bytes(Path(c.name));
        EXPECT_EQ(bytes.starts_with("{\\rtf"), c.rich);
        if (c.rich) {
            EXPECT_NE(bytes.find("Courier New;"), std::string::npos);
            // Margins of 200 twips on each side, font 1 at \fs20 (9.75 pt doubled is 19.5, rounded
            // to 20 half-points), and º written as the byte escape \'ba.
            EXPECT_NE(bytes.find("\\li200\\ri200{\\f1\\fs20 Temperature..........  25 \\'baC"),
                      std::string::npos)
                << bytes;
        } else {
            EXPECT_EQ(bytes, sheet + "\r\n"); // UTF-8, no byte-order mark
        }
        FormFileSave().mnuFileNew_Click();
        Open(Path(c.name));
        EXPECT_EQ(Box().Text(), c.reopened);
        EXPECT_EQ(FormFileSave().CurrentFile(), Path(c.name));
        EXPECT_EQ(FormFileSave().Panel1Text(), "File in Use: " + Path(c.name));
        EXPECT_EQ(services_.FileDialog.Calls.back().Request.FileName, Path(c.name)); // Open presets it too
        // The text box is shown whenever the form is.
        EXPECT_TRUE(Box().Editor()->isVisible() || !FormFileSave().Visible());
    }
}

TEST_F(OutputEditorTest, PlainFilesReadAsUtf8ElseWindows1252) {
    AppState.CurrentPage = "none";
    // The literal is split so that the \xBA escape ends before "C"; in one piece the escape would
    // take the C as a further hex digit.
    ASSERT_TRUE(WriteFileAtomic(Path("old.txt"), "25 \xBA"
                                                 "C caf\xE9"));
    Open(Path("old.txt"));
    // Bytes BA and E9 here are not valid UTF-8, so the file is read as Windows-1252 and shows º
    // and é, followed by the five blanks.
    EXPECT_EQ(Box().Text(), "25 \u00BAC caf\u00E9     ");
}

TEST_F(OutputEditorTest, FailedSaveAsShowsTheMessageAndKeepsTheOldFile) {
    AppState.CurrentPage = "none";
    ASSERT_TRUE(WriteFileAtomic(Path("kept.txt"), "old contents\r\n"));
    Box().SetText("new text");
    // Every write through the file-system double fails, so the file on disk stays as it was.
    services_.FileSystem.FailWrites = true;
    SaveAs(Path("kept.txt"));
    EXPECT_EQ(Bytes(Path("kept.txt")), "old contents\r\n");
    ASSERT_EQ(services_.MessageBox.Calls.size(), 1u);
    EXPECT_EQ(services_.MessageBox.Calls[0].Text, "The file could not be saved.");
    EXPECT_EQ(services_.MessageBox.Calls[0].Style, ui::MsgBoxStyle::OKOnly);
    EXPECT_EQ(services_.MessageBox.Calls[0].Title, "");
    EXPECT_EQ(Box().Text(), "new text");
    // The failed save still makes kept.txt the file in use and names it in the panel, but it gets
    // no type and adds no blanks to the text.
    EXPECT_EQ(FormFileSave().CurrentFile(), Path("kept.txt"));
    EXPECT_EQ(FormFileSave().Panel1Text(), "File in Use: " + Path("kept.txt"));
    EXPECT_EQ(FormFileSave().Panel2Text(), "File Type: ");
    // A cancelled dialog changes nothing.
    SaveAs("");
    EXPECT_EQ(services_.MessageBox.Calls.size(), 1u);
    EXPECT_TRUE(Box().Editor()->isVisibleTo(FormFileSave().Window()));
}

// Delete acts only on a file this editor opened or saved, while that file is still in use and the
// box holds text.
TEST_F(OutputEditorTest, DeleteOnlyAFileThisEditorOpenedOrSaved) {
    AppState.CurrentPage = "none";
    struct Case {
        const char* name;
        std::function<void(OutputEditorTest&)> before;
    };
    // Each case leaves a.txt on disk but not as a file Delete may remove: nothing opened yet,
    // after New, with empty text, after a failed Open, and after a failed save.
    const Case nothing[] = {
        {"AtLoad", [](OutputEditorTest&) { Box().SetText("text"); }},
        {"AfterNew",
         [](OutputEditorTest& t) {
             t.SaveAs(t.Path("a.txt"));
             FormFileSave().mnuFileNew_Click();
             Box().SetText("text");
         }},
        {"EmptyText",
         [](OutputEditorTest& t) {
             Box().SetText("text");
             t.SaveAs(t.Path("a.txt"));
             Box().SetText("");
         }},
        {"AfterFailedOpen",
         [](OutputEditorTest& t) {
             t.SaveAs(t.Path("a.txt"));
             // A folder cannot be loaded. After this Open the editor no longer treats a.txt as its
             // file.
             t.Open(t.folder_.string()); // a folder: cannot be loaded
         }},
        {"AfterFailedSave",
         [](OutputEditorTest& t) {
             Box().SetText("text");
             t.services_.FileSystem.FailWrites = true;
             t.SaveAs(t.Path("a.txt"));
             t.services_.FileSystem.FailWrites = false;
         }},
    };
    for (const Case& c : nothing) {
        SCOPED_TRACE(c.name);
        // a.txt is rewritten on each pass, since the cases that save overwrite it.
        ASSERT_TRUE(WriteFileAtomic(Path("a.txt"), "precious\r\n"));
        services_.MessageBox.Calls.clear();
        c.before(*this);
        FormFileSave().mnuFileDelete_Click();
        // Only the failed-save case may show one message, from the failed write. The other cases
        // show none.
        EXPECT_TRUE(services_.MessageBox.Calls.size() <=
                    (std::string(c.name) == "AfterFailedSave" ? 1u : 0u));
        EXPECT_TRUE(fs::exists(Path("a.txt")));
        EXPECT_TRUE(services_.FileSystem.Removed.empty());
        // Each case starts from a newly loaded editor.
        FormFileSave().Unload();
        ui::DestroyUnloadedForms();
    }

    // After a save: asks, No keeps the file; Yes deletes it and says so in both panels.
    services_.MessageBox.Calls.clear();
    Box().SetText("text");
    SaveAs(Path("gone.txt"));
    // Answers is replaced rather than appended to, so only No waits in the queue.
    services_.MessageBox.Answers = {ui::MsgBoxResult::No};
    FormFileSave().ToolbarButton("Delete")->click();
    ASSERT_EQ(services_.MessageBox.Calls.size(), 1u);
    EXPECT_EQ(services_.MessageBox.Calls[0].Text, "Are You Sure You Want to Delete this file?");
    EXPECT_EQ(services_.MessageBox.Calls[0].Title, "Delete File");
    // Only the low three bits, the button set, are compared, so other flags added to the style do
    // not affect the check.
    EXPECT_EQ(services_.MessageBox.Calls[0].Style & 7, ui::MsgBoxStyle::YesNo);
    EXPECT_TRUE(fs::exists(Path("gone.txt")));
    // With the queued No used up, this second request goes on and deletes the file.
    FormFileSave().mnuFileDelete.Press();
    EXPECT_FALSE(fs::exists(Path("gone.txt")));
    EXPECT_EQ(FormFileSave().Panel1Text(), "File " + Path("gone.txt") + " Deleted");
    EXPECT_EQ(FormFileSave().Panel2Text(), "Type: ");
    // After deleting, the box is emptied and no file is in use.
    EXPECT_EQ(Box().Text(), "");
    EXPECT_EQ(FormFileSave().CurrentFile(), "");
    // And nothing more until a file is opened or saved again.
    Box().SetText("text");
    FormFileSave().mnuFileDelete_Click();
    // The count stays at two, the No and the confirmed delete: with no file in use, this request
    // asks nothing.
    EXPECT_EQ(services_.MessageBox.Calls.size(), 2u);
}

TEST_F(OutputEditorTest, FilesThatCannotBeLoadedShowTheirPath) {
    AppState.CurrentPage = "none";
    {
        std::ofstream big(Path("big.txt"), std::ios::binary);
        // Seeking to MaxOpenBytes and writing one byte makes a file of MaxOpenBytes + 1 bytes,
        // with the gap read as zeros.
        big.seekp(static_cast<std::streamoff>(FormFileSaveForm::MaxOpenBytes));
        big.put('x'); // one byte past the largest file the editor opens
    }
    // A folder, a device, a file too big and a missing file: none of them can be loaded.
    for (const std::string& path :
         {folder_.string(), std::string("/dev/null"), Path("big.txt"), Path("missing.txt")}) {
        SCOPED_TRACE(path);
        FormFileSave().mnuFileNew_Click();
        Open(path);
        // The box shows the path followed by two CR LFs, and CurrentFile takes the path. Yet the
        // panel names no file and no message appears.
        EXPECT_EQ(Box().Text(), path + "\r\n\r\n");
        EXPECT_EQ(FormFileSave().CurrentFile(), path);
        EXPECT_EQ(FormFileSave().Panel1Text(), "File in Use: ");
        EXPECT_TRUE(services_.MessageBox.Calls.empty());
    }
    // A cancelled Open changes nothing.
    Box().SetText("kept");
    Open("");
    EXPECT_EQ(Box().Text(), "kept");
}

TEST_F(OutputEditorTest, MalformedRichTextFilesOpen) {
    AppState.CurrentPage = "none";
    // Each file breaks rich text in a different way: groups nested 300000 deep, a huge \bin
    // length, an escape cut off after \' or after one hex digit, surplus closing braces, unclosed
    // groups, and invalid bytes with out-of-range numbers.
    const std::pair<const char*, std::string> files[] = {
        {"deep.rtf", "{\\rtf1 " + std::string(300000, '{') + "deep"},
        {"bin.rtf", "{\\rtf1 before\\bin999999999999999 {{{"},
        {"escape.rtf", "{\\rtf1 cut\\'"},
        {"half.rtf", "{\\rtf1 cut\\'e"},
        {"closers.rtf", "{\\rtf1 text}}}}}}more"},
        {"unclosed.rtf", "{\\rtf1 {\\b bold {\\i both"},
        {"garbage.rtf", "{\\rtf\\\xff\xfe\\u-99999999999999999\\uc999999999 \\fonttbl{\\f"},
    };
    for (const auto& [name, contents] : files) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(WriteFileAtomic(Path(name), contents));
        Open(Path(name));
        EXPECT_EQ(FormFileSave().Panel1Text(), "File in Use: " + Path(name));
        // Whatever the loader makes of the contents, each file opens as the file in use and the
        // text gains the five blanks.
        EXPECT_TRUE(Box().Text().ends_with("     "));
    }
}

TEST_F(OutputEditorTest, TypeDescriptionMissingLeavesPanelAndText) {
    AppState.CurrentPage = "none";
    Box().SetText("abc");
    // The file-system double gives no type description for the saved file.
    services_.FileSystem.FailTypeDescriptions = true;
    SaveAs(Path("abc.txt"));
    EXPECT_EQ(Bytes(Path("abc.txt")), "abc\r\n");
    EXPECT_EQ(FormFileSave().Panel1Text(), "File in Use: " + Path("abc.txt"));
    // Without a description the type panel stays blank and the text gets no added blanks, though
    // the file is still written.
    EXPECT_EQ(FormFileSave().Panel2Text(), "File Type: ");
    EXPECT_EQ(Box().Text(), "abc");
}

TEST_F(OutputEditorTest, CopyPasteAndSelectAll) {
    AppState.CurrentPage = "none";
    Box().SetText("AC");
    Box().SetSelStart(1);
    services_.Clipboard.Text = "B";
    FormFileSave().CommandPaste.Press();
    EXPECT_EQ(Box().Text(), "AB\r\nC\r\n");

    // Paste goes before a selection, which stays.
    Box().SetText("XY");
    Box().SetSelStart(1);
    Box().SetSelLength(1);
    FormFileSave().mnuEditPaste.Press();
    EXPECT_EQ(Box().Text(), "XB\r\nY\r\n");

    FormFileSave().mnuEditSelectAll.Press();
    EXPECT_EQ(Box().SelStart(), 0);
    EXPECT_EQ(Box().SelText(), "XB\r\nY\r\n");
    FormFileSave().mnuEditCopy.Press();
    EXPECT_EQ(services_.Clipboard.Text, "XB\r\nY\r\n");
    Box().SetSelStart(0);
    FormFileSave().CommandCopy.Press();
    EXPECT_EQ(services_.Clipboard.Text, "");
}

TEST_F(OutputEditorTest, ResizeKeepsTheSmallestSize) {
    AppState.CurrentPage = "none";
    FormFileSave().Show();
    FormFileSave().Move(200, 0, 6000, 4000);
    QApplication::processEvents();
    EXPECT_NEAR(FormFileSave().Width(), 8000, 15);
    EXPECT_NEAR(FormFileSave().Height(), 5000, 15);
    EXPECT_NEAR(Box().Width(), 8000 - 150, 15);
    EXPECT_NEAR(FormFileSave().Panel1Width(), (8000 - 150) * 7 / 10, 15);
    EXPECT_NEAR(FormFileSave().Panel2Width(), (8000 - 150) * 3 / 10, 15);
    FormFileSave().Move(200, 0, 9000, 7000);
    QApplication::processEvents();
    EXPECT_NEAR(FormFileSave().Width(), 9000, 15);
    EXPECT_NEAR(Box().Height(), 7000 - 1600, 15);
}

// A weight-and-balance page as the editor sees it.
WBPageView TestWBView() {
    // One seat and one fuel line make a page with a single entry in each list.
    WBPageView view;
    view.Seats[0] = {"Pilot/Copilot", "340"};
    view.Fuel[0] = {"Taxi Fuel", "200"};
    return view;
}

TEST_F(OutputEditorTest, WeightAndBalanceSheetWithOrWithoutItsScratchFile) {
    OutputPage page;
    page.WBView = TestWBView;
    RegisterOutputPage(PageName::WB, page);
    WBData.NumSeats = 1;
    WBData.NumBaggs = 0;
    WBResults.RampWeight = 20000.5;
    AppState.CurrentPage = PageName::WB;
    for (bool fail : {false, true}) {
        SCOPED_TRACE(fail);
        fs::remove(Path("TempoText.txt"));
        services_.FileSystem.FailWrites = fail;
        WBResults.RampWeight = 20000.5;
        RoundWBWeights();
        // The expected text comes from the test view and the fixed date, while the check below
        // shows that loading the editor rounds the shared ramp weight to 20001.
        const std::string expected = WBWorksheet([] {
            WBPageView view = TestWBView();
            view.DateText = "12/14/2026";
            return view;
        }());
        WBResults.RampWeight = 20000.5;
        EXPECT_EQ(Box().Text(), expected);
        EXPECT_EQ(WBResults.RampWeight, 20001);
        EXPECT_NE(expected.find("Date: 12/14/2026\r\n"), std::string::npos);
        EXPECT_EQ(fs::exists(Path("TempoText.txt")), !fail);
        if (!fail) {
            EXPECT_EQ(Bytes(Path("TempoText.txt")), expected);
        }
        EXPECT_TRUE(services_.MessageBox.Calls.empty());
        FormFileSave().Unload();
        ui::DestroyUnloadedForms();
    }
    RegisterOutputPage(PageName::WB, {});
}

// ---------------------------------------------------------------------------------------------
// Printing.

struct PdfWord {
    // Left and Top are the word box's xMin and yMin from pdftotext, in points.
    double Left = 0;
    double Top = 0;
    std::string Text;
};

// The words of a PDF in reading order with their left edges (points), as pdftotext finds them.
std::vector<PdfWord> PdfWords(const std::string& pdf) {
    // "-bbox" with "-" as the output writes an HTML page to standard output, with one <word>
    // element for each word.
    QProcess process;
    process.start("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"});
    std::vector<PdfWord> words;
    // A run that does not finish within 30 seconds yields no words, and the comparisons with the
    // sheet then fail.
    if (!process.waitForFinished(30000)) return words;
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        QString text = m.captured(3);
        // "&amp;" is replaced last, so an escaped "&amp;lt;" becomes "&lt;" and not "<".
        text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
        words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), text.toStdString()});
    }
    // Line by line, left to right: pdftotext reads wide gaps as separate columns.
    std::stable_sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        // Words whose tops lie within 1 point of each other count as one line and are ordered by
        // left edge.
        if (std::abs(a.Top - b.Top) > 1) return a.Top < b.Top;
        return a.Left < b.Left;
    });
    return words;
}

struct SheetWord {
    int Column = 0; // characters from the start of the line
    std::string Text;
};

// Splits a sheet into blank-separated words, each with the column where it starts, for comparison
// with PdfWords.
std::vector<SheetWord> SheetWords(const std::string& text) {
    std::vector<SheetWord> words;
    for (const std::string& line : SplitLines(text)) {
        // Counting in a QString makes º one column rather than the two bytes it takes in UTF-8, as
        // in a fixed-pitch printout.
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
    // The Qt printer writes to the PDF file named here, and the services use it for this test.
    ui::QtPrinter printer;
    printer.OutputFile = Path("sheet.pdf");
    ui::Services().Printer = &printer;
    Form1T().mnuFilePrintSave.Press();
    // Command5 prints the editor's whole text, since nothing is selected.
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
    // The words joined with bars must match exactly before any positions are compared. This also
    // gives both vectors the same length, so index i pairs them.
    ASSERT_EQ(printedText, sheetText);
    // The word farthest right gives the longest span over which to measure the pitch.
    const SheetWord& far =
        *std::max_element(sheet.begin(), sheet.end(),
                          [](const SheetWord& a, const SheetWord& b) { return a.Column < b.Column; });
    const double left = printed[0].Left;
    // That word's index in sheet is its index in printed. The first word, TAKEOFF, stands at
    // column 0, so the span divided by the far word's column is the width of one character.
    const double pitch = (printed[static_cast<size_t>(&far - sheet.data())].Left - left) / far.Column;
    EXPECT_GT(pitch, 3.0); // 9.75 pt fixed pitch: about 5.9 pt a character
    EXPECT_LT(pitch, 8.0);
    for (size_t i = 0; i < sheet.size(); ++i) {
        SCOPED_TRACE(sheet[i].Text);
        EXPECT_EQ(printed[i].Text, sheet[i].Text);
        // Each word must start within a quarter character of where its column puts it.
        EXPECT_NEAR(printed[i].Left, left + sheet[i].Column * pitch, pitch / 4);
    }

    // A selection prints only the selection.
    const int start = static_cast<int>(Box().Editor()->toPlainText().indexOf("Runway Length"));
    Box().SetSelStart(start);
    Box().SetSelLength(static_cast<int>(std::string("Runway Length........ 5500 ft").size()));
    printer.OutputFile = Path("selection.pdf");
    // The toolbar's Print sends only the selected text.
    FormFileSave().ToolbarButton("Print")->click();
    std::string selection;
    for (const PdfWord& word : PdfWords(Path("selection.pdf")))
        selection += word.Text + " ";
    // Joined with single blanks, so this also checks that no other word was printed.
    EXPECT_EQ(selection, "Runway Length........ 5500 ft ");
}

TEST_F(OutputEditorTest, PrinterFailureShowsTheMessage) {
    AppState.CurrentPage = "none";
    Box().SetText("abc");
    // The printer double reports no printer, so printing fails with the message below.
    services_.Printer.Available = false;
    FormFileSave().mnuFilePrint.Press();
    ASSERT_EQ(services_.MessageBox.Calls.size(), 1u);
    EXPECT_EQ(services_.MessageBox.Calls[0].Text,
              "Printing Error\r\nMake sure your printer is\r\nturned on and properly connected");
    EXPECT_EQ(services_.MessageBox.Calls[0].Style, ui::MsgBoxStyle::OKOnly);
    EXPECT_EQ(services_.MessageBox.Calls[0].Title, "");
    services_.Printer.Available = true;
    FormFileSave().Command5.Press();
    // The printer double records each document's text: here the box's "abc", as set.
    ASSERT_EQ(services_.Printer.DocumentTexts.size(), 1u);
    EXPECT_EQ(services_.Printer.DocumentTexts[0], "abc");
}

// The installed printers: none.
class NoPrinterInstalled : public ui::QtPrinter {
  public:
    // An empty list makes the print go into a PDF file that the user names in a save dialog.
    std::vector<std::string> Printers() override { return {}; }
};

// The text of a PDF file as pdftotext lays it out, each run of blanks made one blank.
std::string PdfLayoutText(const std::string& path) {
    QProcess process;
    process.start("pdftotext", {"-layout", QString::fromStdString(path), "-"});
    if (!process.waitForFinished(30000)) return "";
    // simplified() turns every run of whitespace, line breaks included, into one blank, so a sheet
    // line can be found word by word whatever the spacing of the layout.
    return QString::fromUtf8(process.readAllStandardOutput()).simplified().toStdString();
}

TEST_F(OutputEditorTest, WithoutAPrinterThePrintGoesIntoAPdfFileTheUserNames) {
    NoPrinterInstalled printer;
    ui::Services().Printer = &printer;
    Form1T().mnuFilePrintSave.Press();
    // The file read back below is therefore "takeoff sheet.pdf".
    services_.FileDialog.Answers.push_back(Path("takeoff sheet")); // the dialog adds the extension
    FormFileSave().Command5.Press();
    EXPECT_TRUE(services_.MessageBox.Calls.empty());
    ASSERT_EQ(services_.FileDialog.Calls.size(), 1u);
    const ui::FileDialogCall& asked = services_.FileDialog.Calls[0];
    EXPECT_TRUE(asked.Save);
    // The name offered is the sheet's name with ".pdf", and unlike Save As this dialog asks before
    // overwriting.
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
        // Each non-empty sheet line, with its blanks reduced to one, must appear after the
        // previous line's match, so the lines come out in order.
        const size_t at = printed.find(words, from);
        ASSERT_NE(at, std::string::npos) << words;
        from = at + words.size();
    }
    EXPECT_GT(lines, 10);
    EXPECT_NE(printed.find("Runway Length"), std::string::npos);

    // Cancel in the dialog: nothing is written and the print fails as a print does.
    FormFileSave().Command5.Press();
    ASSERT_EQ(services_.MessageBox.Calls.size(), 1u);
    EXPECT_EQ(services_.MessageBox.Calls[0].Text, PrintingErrorText);
    EXPECT_EQ(services_.FileDialog.Calls.size(), 2u);

    // Print Screen of a page: the file is named for the page and holds its picture.
    FormFileSave().Unload();
    Form1T().mnuFilePrint.Press();
    services_.FileDialog.Answers.push_back(Path("page.pdf"));
    // CommandPrnGraph prints a picture of the page. The dialog offers the page's name, and the
    // file written starts with the PDF signature.
    FormPrint().CommandPrnGraph.Press();
    ASSERT_EQ(services_.FileDialog.Calls.size(), 3u);
    EXPECT_EQ(services_.FileDialog.Calls[2].Request.FileName, "Takeoff page.pdf");
    EXPECT_EQ(Bytes(Path("page.pdf")).substr(0, 5), "%PDF-");
    // No new message, so the picture was printed without error.
    EXPECT_EQ(services_.MessageBox.Calls.size(), 1u);
}

TEST_F(OutputEditorTest, PdfFileNamesHoldNoCharacterThatFileNamesCannot) {
    EXPECT_EQ(ui::PdfFileNameFor("Takeoff worksheet"), "Takeoff worksheet.pdf");
    EXPECT_EQ(ui::PdfFileNameFor("a/b\\c:d*e?f\"g<h>i|j"), "a b c d e f g h i j.pdf");
    EXPECT_EQ(ui::PdfFileNameFor("  ..hidden  "), "hidden.pdf");
    EXPECT_EQ(ui::PdfFileNameFor("/"), "Varkel.pdf");
}

} // namespace
