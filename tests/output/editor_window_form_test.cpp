// The output editor's window: the worksheet it opens with for the page in front (the weight-and-balance
// sheet too), a second request and Exit, editing with the clipboard, and its smallest size.
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include "output/output_editor_fixture.h"
#include "output/output_pages.h"
#include "output/worksheets.h"
#include "pages/page_output.h"

namespace {

namespace fs = std::filesystem;

TEST_F(OutputEditorTest, TakeoffMenuOpensTheSheetOfThePageInTheEditorsFont) {
    Form1T().Show();
    Form1T().OptionFlaps2.SetValue(true);
    Form1T().OptionEAI3.SetValue(true);
    Form1T().LabelWarning.SetCaption("Field Length Limited!");
    Form1T().LastGoSheet = TakeoffSheetAtGo(Form1T()); // as a Go with the fixture's entries leaves it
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
    Form1L().LastGoSheet = LandingSheetAtGo(Form1L());
    const std::string landing = LandingWorksheet([] {
        LandingSheetRecord view;
        view.OptionSPL2 = true;
        view.OptionEAI1 = Form1L().OptionEAI1.Value();
        view.OptionEAI2 = Form1L().OptionEAI2.Value();
        view.OptionEAI3 = Form1L().OptionEAI3.Value();
        view.OptionASK1 = Form1L().OptionASK1.Value();
        view.OptionASK2 = Form1L().OptionASK2.Value();
        TakeLandingGo(view);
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

// While the editor holds one page's sheet, another page's Print/Save Output asks whether to put that page's
// sheet in place of the editor's text: No keeps the text, edits and all; Yes shows the other sheet. The
// same page's request asks nothing and keeps the text.
TEST_F(OutputEditorTest, AnotherPagesRequestAsksWhetherToReplaceTheSheet) {
    Form1T().mnuFilePrintSave.Press();
    Box().SetText("my own notes");
    Form1T().mnuFilePrintSave.Press();
    EXPECT_TRUE(services_.MessageBox.Calls.empty());
    EXPECT_EQ(Box().Text(), "my own notes");

    services_.MessageBox.Answers.push_back(ui::MsgBoxResult::No);
    Form1L().mnuFilePrintSave.Press();
    ASSERT_EQ(services_.MessageBox.Calls.size(), 1u);
    EXPECT_EQ(services_.MessageBox.Calls[0].Text,
              ReplaceSheetQuestion("Takeoff worksheet", "Landing worksheet"));
    EXPECT_EQ(services_.MessageBox.Calls[0].Style, ui::MsgBoxStyle::YesNo + ui::MsgBoxStyle::Question);
    EXPECT_EQ(AppState.CurrentPage, "Landing");
    EXPECT_EQ(Box().Text(), "my own notes");
    EXPECT_TRUE(FormFileSave().Visible());

    services_.MessageBox.Answers.push_back(ui::MsgBoxResult::Yes);
    Form1L().mnuFilePrintSave.Press();
    ASSERT_EQ(services_.MessageBox.Calls.size(), 2u);
    EXPECT_TRUE(Box().Text().starts_with("Landing - 1, For  N850VK   Varkel\r\n")) << Box().Text();
    EXPECT_EQ(FormFileSave().SheetPage(), "Landing");
    EXPECT_EQ(FormFileSave().Panel1Text(), "File in Use: ");
    // Now the takeoff page asks in turn.
    services_.MessageBox.Answers.push_back(ui::MsgBoxResult::Yes);
    Form1T().mnuFilePrintSave.Press();
    ASSERT_EQ(services_.MessageBox.Calls.size(), 3u);
    EXPECT_EQ(services_.MessageBox.Calls[2].Text,
              ReplaceSheetQuestion("Landing worksheet", "Takeoff worksheet"));
    EXPECT_TRUE(Box().Text().starts_with("TAKEOFF, For  N850VK")) << Box().Text();
}

TEST_F(OutputEditorTest, AFileOpenedIsKeptAndExitBuildsAFreshSheet) {
    Form1T().mnuFilePrintSave.Press();
    // A file opened in the editor is no page's sheet: another page's request brings the editor forward.
    WriteFileAtomic(Path("notes.txt"), "my own notes");
    Open(Path("notes.txt"));
    Form1L().mnuFilePrintSave.Press();
    EXPECT_TRUE(services_.MessageBox.Calls.empty());
    EXPECT_EQ(AppState.CurrentPage, "Landing");
    EXPECT_NE(Box().Text().find("my own notes"), std::string::npos) << Box().Text();

    FormFileSave().Command6.Press();
    EXPECT_FALSE(ui::FormSlot<FormFileSaveForm>::IsLoaded());
    ui::DestroyUnloadedForms();
    Form1L().mnuFilePrintSave.Press();
    EXPECT_TRUE(Box().Text().starts_with("Landing - 1, For  N850VK   Varkel\r\n")) << Box().Text();
    // Closing the window is Exit too.
    FormFileSave().RequestClose();
    EXPECT_FALSE(ui::FormSlot<FormFileSaveForm>::IsLoaded());
}

// A weight-and-balance page as the editor sees it.
WBSheetRecord TestWBView() {
    WBSheetRecord view;
    view.Seats[0] = {"Pilot/Copilot", "340"};
    view.Fuel[0] = {"Taxi Fuel", "200"};
    view.NumSeats = 1;
    view.Results.RampWeight = 20000.5;
    return view;
}

TEST_F(OutputEditorTest, WeightAndBalanceSheetWithOrWithoutItsScratchFile) {
    OutputPage page;
    page.WBSheet = TestWBView;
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
        const std::string expected = WBWorksheet([] {
            WBSheetRecord view = TestWBView();
            RoundWBWeights(view.Results);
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

} // namespace
