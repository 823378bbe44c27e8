// The output editor FormFileSave: the worksheet of the page in front, edited, saved as plain or rich text,
// opened again, deleted, printed, copied and pasted.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/file_io.h"
#include "output/form_print_form.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/rich_text_box.h"

class QLabel;
class QToolButton;
class QWidget;

class FormFileSaveForm : public ui::Form {
  public:
    ui::CommandButton Command9, Command10, Command5, Command7, CommandCopy, CommandPaste, Command6;
    ui::RichTextBox RichTextBox1;
    ui::MenuItem mnuFile, mnuFileOpen, mnuFileSaveAs, mnuFileNew, mnuFileDelete, mnuFilePrint, mnuFileExit;
    ui::MenuItem mnuEdit, mnuEditSelectAll, mnuEditCopy, mnuEditPaste;

    // The tool strip's picture buttons, keyed "New", "Open", "Print" and "Delete".
    QToolButton* ToolbarButton(const std::string& key) const;
    void Toolbar1_ButtonClick(const std::string& key);

    // The status bar's two panels.
    std::string Panel1Text() const;
    std::string Panel2Text() const;
    int Panel1Width() const; // twips
    int Panel2Width() const;

    // The file last opened or saved ("" at load, after New and after Delete), and the name the file
    // dialogs start with.
    const std::string& CurrentFile() const { return currentFile_; }
    const std::string& DialogFileName() const { return dialogFileName_; }

    // Builds the worksheet of the page named by CurrentPage into the editor.
    void PutTextInIt();
    // The page whose worksheet the editor holds, edited or not: "" before any, after New and after Open.
    const std::string& SheetPage() const { return sheetPage_; }
    // Print/Save Output of the page named while the editor is open: when it holds another page's
    // worksheet, asks whether to put this page's in its place (Yes) or keep its text (No).
    void OfferSheetOf(const std::string& pageName);
    void WBspecialPrint();
    // Sets LastFileType to the type description of the file; False when there is none.
    bool ShowFileAccessInfo(const std::string& path);

    void mnuFileNew_Click();
    void Command9_Click();  // Open
    void Command10_Click(); // Save As
    void mnuFileDelete_Click();
    void Command5_Click(); // Print
    void Command7_Click(); // Select All
    void CommandCopy_Click();
    void CommandPaste_Click();
    void Command6_Click(); // Exit

    // Larger files are not worksheets; they are refused as unreadable ones are. The bounds keep every
    // open well under a second: laying out costs by the byte on a long line and by the line on many short
    // ones, so a file is bound in both (a worksheet is about 45 lines and 3 KB). A control character other
    // than the tab costs as much as a line and counts as one.
    static constexpr std::size_t MaxOpenBytes = 256u * 1024;
    static constexpr std::size_t MaxOpenLines = 20000;
    // The places in a text (UTF-8, as the box takes it) at which the editor starts a new line, and the
    // other control characters but the tab: at most this many lines more than one.
    static std::size_t LineBreakCount(std::string_view text);
    // The program's own scratch copy of the weight-and-balance worksheet, in the program folder.
    static constexpr const char* ScratchFileName = "TempoText.txt";

    // Today's date in the system's short form, for the weight-and-balance sheet; tests set their own.
    static inline std::function<std::string()> TodayText;

  protected:
    void Build() override;
    void Form_Load() override;
    void Form_Resize() override;

  private:
    void BuildToolbar();
    void BuildMenus();
    void PlaceEditingArea();
    void SetStatus(const std::string& panel1, const std::string& panel2);
    std::optional<std::string> LoadEditorFile(const std::string& path);
    // Writes the contents whole, only when Open would take these very bytes back: past either bound
    // nothing is written (TooLarge) and the old file stays.
    static FileOutcome WriteEditorFile(const std::string& path, const std::string& contents);
    void AppendFiveBlanks();
    // Tells that the file in use was not deleted, naming it and why.
    void TellDeleteFailed(const std::string& reason) const;
    // What a print is called (and the PDF file it suggests without a printer): the file in use, else
    // the sheet the editor was opened with.
    std::string PrintJobName() const;

    QWidget* toolbar_ = nullptr;
    QLabel* panel1_ = nullptr;
    QLabel* panel2_ = nullptr;
    std::string currentFile_;
    std::string dialogFileName_;
    std::string sheetName_ = "Varkel worksheet";
    std::string sheetPage_;
    // Set by a successful Open or Save As, cleared by a failed one, New and Delete: Delete acts only then.
    bool fileInUse_ = false;
};

// The editor's one instance, created and loaded (which builds the worksheet) on first use.
FormFileSaveForm& FormFileSave();

// Print/Save Output of the page named: the editor, loaded with the page's worksheet. Open already with
// another page's worksheet, it first asks whether to put this page's in its place; No keeps its text,
// edits and all. Either way it comes forward.
void OpenOutputEditor(const std::string& pageName);

// The question of Print/Save Output while the editor holds another page's worksheet: the sheet it holds,
// the sheet asked for.
std::string ReplaceSheetQuestion(const std::string& heldSheet, const std::string& newSheet);
inline constexpr const char* ReplaceSheetTitle = "Print/Save Output";

// The message of a save that could not be made, followed by the file and why.
inline constexpr const char* SaveFailedText = "The file could not be saved.";

// The message of a Delete that left the file, followed by the file and why; titled as the question.
inline constexpr const char* DeleteFailedText = "The file could not be deleted.";
inline constexpr const char* DeleteFileTitle = "Delete File";
