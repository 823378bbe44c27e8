// The output editor.
#include "output/form_file_save_form.h"

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "base/file_io.h"
#include "base/shared_state.h"
#include "output/output_pages.h"
#include "output/worksheets.h"
#include "ui/services.h"

namespace {

constexpr const char* FileFilter = "Text Files (*.txt)|*.txt|Rich Text Files (*.rtf)|*.rtf";
constexpr const char* EditorFont = "Courier New";
constexpr double EditorPoints = 9.75;
constexpr int Indent = 200;
constexpr int MinWidth = 8000, MinHeight = 5000;
constexpr const char* ToolbarKeys[] = {"New", "Open", "Print", "Delete"};

std::string DocumentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
}

std::string ShortDateToday() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

// Rich text only for a path whose last three characters are "rtf", in lower case.
bool IsRichTextPath(const std::string& path) {
    return path.size() >= 3 && path.compare(path.size() - 3, 3, "rtf") == 0;
}

} // namespace

std::size_t FormFileSaveForm::LineBreakCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue; // one break with its LF
        if ((c < 0x20 && c != '\t') || c == 0x7F) ++count;
        const std::string_view next = text.substr(i + 1, 2);
        // U+0085 (next line); U+2028 and U+2029 (line and paragraph separators); U+FDD0 and U+FDD1, which
        // the text document takes for the start and end of a frame and so for paragraph breaks.
        if ((c == 0xC2 && next.substr(0, 1) == "\x85") ||
            (c == 0xE2 && (next == "\x80\xA8" || next == "\x80\xA9")) ||
            (c == 0xEF && (next == "\xB7\x90" || next == "\xB7\x91")))
            ++count;
    }
    return count;
}

FormFileSaveForm& FormFileSave() {
    return ui::FormSlot<FormFileSaveForm>::Get();
}

namespace {
const char* SheetNameOf(WorksheetKind kind) {
    switch (kind) {
    case WorksheetKind::Takeoff:
        return "Takeoff worksheet";
    case WorksheetKind::Landing:
        return "Landing worksheet";
    case WorksheetKind::WeightBalance:
        return "Weight and balance worksheet";
    case WorksheetKind::None:
        break;
    }
    return "";
}
} // namespace

std::string ReplaceSheetQuestion(const std::string& heldSheet, const std::string& newSheet) {
    return "The output editor holds the " + heldSheet + ".\r\nReplace its text with the " + newSheet +
           "?\r\n(No keeps the editor's text as it is.)";
}

void OpenOutputEditor(const std::string& pageName) {
    const bool open = ui::FormSlot<FormFileSaveForm>::IsLoaded();
    AppState.CurrentPage = pageName;
    // A load builds this page's worksheet.
    FormFileSaveForm& editor = FormFileSave();
    if (open) editor.OfferSheetOf(pageName);
    // The question's nested loop may have closed the editor: a fresh one holds this page's sheet.
    FormFileSave().Show();
}

void FormFileSaveForm::OfferSheetOf(const std::string& pageName) {
    const WorksheetKind kind = WorksheetFor(pageName, AppState.SheetNumber);
    if (kind == WorksheetKind::None || sheetPage_.empty() || sheetPage_ == pageName) return;
    const int answer = ui::MsgBox(ReplaceSheetQuestion(sheetName_, SheetNameOf(kind)),
                                  ui::MsgBoxStyle::YesNo + ui::MsgBoxStyle::Question, ReplaceSheetTitle);
    if (answer != ui::MsgBoxResult::Yes || !IsLoaded()) return;
    AppState.CurrentPage = pageName;
    // The sheet in place of the text, as a fresh load has it: no file in use.
    RichTextBox1.SetVisible(true);
    currentFile_.clear();
    fileInUse_ = false;
    SetStatus("File in Use: ", "File Type: ");
    PutTextInIt();
}

void FormFileSaveForm::Build() {
    SetCaption("Brenholt Save and Print Form");
    QWidget* client = Client();
    BuildToolbar();
    auto commandButton = [this](ui::CommandButton& button, const char* caption, int left, int width) {
        button.Create(toolbar_, caption, left, 35, width, 350);
    };
    commandButton(Command9, "Open", 1800, 850);
    commandButton(Command10, "Save As", 2660, 960);
    commandButton(Command5, "Print", 3650, 900);
    commandButton(Command7, "Select All", 4600, 800);
    commandButton(CommandCopy, "Copy", 5300, 600);
    commandButton(CommandPaste, "Paste", 5900, 600);
    commandButton(Command6, "Exit", 6800, 950);
    for (ui::CommandButton* bold : {&Command9, &Command10, &Command5})
        bold->SetFont("Arial", 9.75, true);
    Command6.SetFont("Arial", 11.25, true);
    for (ui::CommandButton* light : {&Command7, &CommandCopy, &CommandPaste}) {
        light->SetFont("Arial", 8.25); // small, so that the captions fit these narrow buttons
        light->SetBackColor(0xFFF3D9);
    }
    Command6.SetBackColor(0xB5F2FF);
    // "Select All" reaches 100 twips under "Copy": it lies on top, so that its whole caption shows, while
    // the short caption of "Copy" stays clear of the edge covered.
    Command7.Widget()->raise();

    RichTextBox1.Create(client, 0, 450, 9050, 8400);
    // Sheets are columns of a fixed-pitch font: a line stays one line, and the box scrolls sideways.
    RichTextBox1.SetWordWrap(false);

    panel1_ = new QLabel(Window());
    panel2_ = new QLabel(Window());
    for (QLabel* panel : {panel1_, panel2_}) {
        panel->setTextFormat(Qt::PlainText); // paths show as they are
        Window()->statusBar()->addWidget(panel);
    }
    Window()->statusBar()->setSizeGripEnabled(true);
    BuildMenus();

    Command9.Click = [this] { Command9_Click(); };
    Command10.Click = [this] { Command10_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    CommandCopy.Click = [this] { CommandCopy_Click(); };
    CommandPaste.Click = [this] { CommandPaste_Click(); };
    Command6.Click = [this] { Command6_Click(); };
}

void FormFileSaveForm::BuildToolbar() {
    toolbar_ = new QWidget(Client());
    toolbar_->setGeometry(0, 0, ui::TwipsToPixels(9200), ui::TwipsToPixels(420));
    QStyle* style = toolbar_->style();
    const QIcon icons[] = {style->standardIcon(QStyle::SP_FileIcon),
                           style->standardIcon(QStyle::SP_DialogOpenButton),
                           QIcon::fromTheme("document-print", style->standardIcon(QStyle::SP_ComputerIcon)),
                           style->standardIcon(QStyle::SP_TrashIcon)};
    const char* tips[] = {"New", "Open", "Print", "Delete"};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QToolButton(toolbar_);
        button->setObjectName(ToolbarKeys[i]);
        button->setIcon(icons[i]);
        button->setToolTip(tips[i]);
        button->setAutoRaise(true);
        button->setGeometry(2 + i * 28, 1, 26, 26);
        const std::string key = ToolbarKeys[i];
        QObject::connect(button, &QToolButton::clicked, button, [this, key] {
            const ui::FormHandlerScope running(this);
            Toolbar1_ButtonClick(key);
        });
    }
}

void FormFileSaveForm::BuildMenus() {
    QMenuBar* bar = MenuBar();
    mnuFile.CreateMenu(bar, "&File");
    mnuFileOpen.CreateItem(mnuFile, "&Open");
    mnuFileSaveAs.CreateItem(mnuFile, "&Save As");
    mnuFileNew.CreateItem(mnuFile, "&New");
    ui::MenuItem::AddSeparator(mnuFile);
    mnuFileDelete.CreateItem(mnuFile, "&Delete");
    ui::MenuItem::AddSeparator(mnuFile);
    mnuFilePrint.CreateItem(mnuFile, "&Print");
    ui::MenuItem::AddSeparator(mnuFile);
    mnuFileExit.CreateItem(mnuFile, "&Exit");
    mnuEdit.CreateMenu(bar, "Edit");
    mnuEditSelectAll.CreateItem(mnuEdit, "Select All");
    mnuEditCopy.CreateItem(mnuEdit, "Copy Selected Text");
    mnuEditPaste.CreateItem(mnuEdit, "Paste");

    mnuFileOpen.Click = [this] { Command9_Click(); };
    mnuFileSaveAs.Click = [this] { Command10_Click(); };
    mnuFileNew.Click = [this] { mnuFileNew_Click(); };
    mnuFileDelete.Click = [this] { mnuFileDelete_Click(); };
    mnuFilePrint.Click = [this] { Command5_Click(); };
    mnuFileExit.Click = [this] { Command6_Click(); };
    mnuEditSelectAll.Click = [this] { Command7_Click(); };
    mnuEditCopy.Click = [this] { CommandCopy.Press(); };
    mnuEditPaste.Click = [this] { CommandPaste.Press(); };
}

QToolButton* FormFileSaveForm::ToolbarButton(const std::string& key) const {
    return toolbar_ ? toolbar_->findChild<QToolButton*>(QString::fromStdString(key)) : nullptr;
}

void FormFileSaveForm::Toolbar1_ButtonClick(const std::string& key) {
    if (key == "New") mnuFileNew_Click();
    if (key == "Open") Command9_Click();
    if (key == "Print") Command5_Click();
    if (key == "Delete") mnuFileDelete_Click();
}

std::string FormFileSaveForm::Panel1Text() const {
    return panel1_ ? panel1_->text().toStdString() : std::string();
}
std::string FormFileSaveForm::Panel2Text() const {
    return panel2_ ? panel2_->text().toStdString() : std::string();
}
int FormFileSaveForm::Panel1Width() const {
    return panel1_ ? ui::PixelsToTwips(panel1_->width()) : 0;
}
int FormFileSaveForm::Panel2Width() const {
    return panel2_ ? ui::PixelsToTwips(panel2_->width()) : 0;
}

void FormFileSaveForm::SetStatus(const std::string& panel1, const std::string& panel2) {
    panel1_->setText(QString::fromStdString(panel1));
    panel2_->setText(QString::fromStdString(panel2));
}

void FormFileSaveForm::Form_Load() {
    // At the top of the screen of the page that opens it.
    const ui::TwipsRect screen = ui::Services().Screen->ScreenArea(*this);
    Move(screen.Left + 200, screen.Top, 9200, 10000);
    RichTextBox1.SetParagraphIndents(Indent, Indent);
    RichTextBox1.SetSelStart(0);
    RichTextBox1.SetSelLength(0);
    PlaceEditingArea();
    SetStatus("File in Use: ", "File Type: ");
    PutTextInIt();
}

void FormFileSaveForm::PlaceEditingArea() {
    const int width = std::max(Width() - 150, 0);
    RichTextBox1.Move(0, 450, width, std::max(Height() - 1600, 0));
    toolbar_->resize(ui::TwipsToPixels(Width()), toolbar_->height());
    panel1_->setFixedWidth(ui::TwipsToPixels(width * 7 / 10));
    panel2_->setFixedWidth(ui::TwipsToPixels(width * 3 / 10));
}

void FormFileSaveForm::Form_Resize() {
    if (GetWindowState() == ui::WindowState::Minimized) return;
    // Compared in whole pixels, as the window keeps its size.
    if (Window()->width() < ui::TwipsToPixels(MinWidth)) SetWidth(MinWidth);
    if (Window()->height() < ui::TwipsToPixels(MinHeight)) SetHeight(MinHeight);
    PlaceEditingArea();
}

// ---------------------------------------------------------------------------------------------
// The worksheets.

void FormFileSaveForm::PutTextInIt() {
    RichTextBox1.SetFontName(EditorFont, EditorPoints);
    const OutputPage* page = FindOutputPage(AppState.CurrentPage);
    const WorksheetKind kind = WorksheetFor(AppState.CurrentPage, AppState.SheetNumber);
    if (kind != WorksheetKind::None) {
        sheetPage_ = AppState.CurrentPage;
        sheetName_ = SheetNameOf(kind);
    }
    switch (kind) {
    case WorksheetKind::Takeoff:
        RichTextBox1.SetText(
            TakeoffWorksheet(page && page->TakeoffSheet ? page->TakeoffSheet() : TakeoffSheetRecord{}));
        break;
    case WorksheetKind::Landing:
        RichTextBox1.SetText(
            LandingWorksheet(page && page->LandingSheet ? page->LandingSheet() : LandingSheetRecord{}));
        break;
    case WorksheetKind::WeightBalance:
        WBspecialPrint();
        break;
    case WorksheetKind::None:
        break;
    }
}

void FormFileSaveForm::WBspecialPrint() {
    // The rounding of the last computation's weights stays in its results, as the sheet shows them.
    RoundWBWeights();
    const OutputPage* page = FindOutputPage(PageName::WB);
    WBSheetRecord record = page && page->WBSheet ? page->WBSheet() : WBSheetRecord{};
    RoundWBWeights(record.Results);
    record.DateText = TodayText ? TodayText() : ShortDateToday();
    const std::string sheet = WBWorksheet(record);
    // The program's own scratch copy: when the program folder cannot take it, the editor still shows the
    // sheet, built in memory.
    if (!AppState.AppFolder.empty())
        ui::Services().FileSystem->WriteFile(JoinPath(AppState.AppFolder, ScratchFileName), sheet);
    RichTextBox1.SetText(sheet);
}

// ---------------------------------------------------------------------------------------------
// The commands.

bool FormFileSaveForm::ShowFileAccessInfo(const std::string& path) {
    const std::string description = ui::Services().FileSystem->TypeDescription(path);
    if (description.empty()) return false;
    OutputTexts.LastFileType = description;
    return true;
}

void FormFileSaveForm::AppendFiveBlanks() {
    // The text is plain throughout, in the editor's own format, so adding at the end is the same as
    // setting the whole text again, without laying it all out anew.
    RichTextBox1.AppendText("     ");
    RichTextBox1.SetSelStart(0);
}

void FormFileSaveForm::mnuFileNew_Click() {
    RichTextBox1.SetVisible(true);
    RichTextBox1.SetText("");
    sheetPage_.clear();
    currentFile_.clear();
    fileInUse_ = false;
    SetStatus("File in Use: ", "Type: ");
}

namespace {
// Words (as Open shows a file's) that start more lines than the editor opens.
bool PastLineBound(const std::optional<std::string>& words) {
    return words && FormFileSaveForm::LineBreakCount(*words) > FormFileSaveForm::MaxOpenLines;
}
} // namespace

std::optional<std::string> FormFileSaveForm::LoadEditorFile(const std::string& path) {
    std::optional<std::string> words = ui::RichTextBox::FileText(path, MaxOpenBytes);
    if (PastLineBound(words)) return std::nullopt;
    return words;
}

FileOutcome FormFileSaveForm::WriteEditorFile(const std::string& path, const std::string& contents) {
    // The writer refuses bytes past the byte bound; the lines are counted here, as Open counts them.
    if (contents.size() <= MaxOpenBytes && PastLineBound(ui::RichTextBox::FileWords(contents)))
        return FileOutcome::TooLarge;
    return ui::Services().FileSystem->WriteFile(path, contents, MaxOpenBytes);
}

void FormFileSaveForm::Command9_Click() {
    RichTextBox1.SetVisible(false);
    ui::FileDialogRequest request;
    request.Title = "Open";
    request.Filter = FileFilter;
    request.InitialFolder = DocumentsFolder();
    request.FileName = dialogFileName_;
    const std::string path = ui::ShowOpenDialog(request);
    if (path.empty()) {
        RichTextBox1.SetVisible(true);
        return;
    }
    PlaceEditingArea();
    sheetPage_.clear();
    RichTextBox1.SetText(path + "\r\n\r\n");
    // The file's words only, in the editor's own format (a rich-text file shows its words without its
    // formatting), set once: with the five blanks when the file's type is known.
    const std::optional<std::string> words = LoadEditorFile(path);
    fileInUse_ = words.has_value();
    // A file that could not be opened is not the editor's: no Save As proposes it, and Delete leaves it.
    if (fileInUse_)
        currentFile_ = dialogFileName_ = path;
    else
        currentFile_.clear();
    if (fileInUse_ && ShowFileAccessInfo(path)) {
        SetStatus("File in Use: " + path, "File Type: " + OutputTexts.LastFileType);
        RichTextBox1.SetText(*words + "     ");
    } else if (fileInUse_) {
        RichTextBox1.SetText(*words);
    }
    RichTextBox1.SetVisible(true);
}

void FormFileSaveForm::Command10_Click() {
    RichTextBox1.SetVisible(false);
    ui::FileDialogRequest request;
    request.Title = "Save As";
    request.Filter = FileFilter;
    request.InitialFolder = DocumentsFolder();
    request.FileName = dialogFileName_;
    // An existing file is replaced only with the user's yes.
    request.AskBeforeOverwrite = true;
    const std::string path = ui::ShowSaveDialog(request);
    if (path.empty()) {
        RichTextBox1.SetVisible(true);
        return;
    }
    const std::string contents = IsRichTextPath(path) ? RichTextBox1.TextRTF() : RichTextBox1.Text() + "\r\n";
    const FileOutcome written = WriteEditorFile(path, contents);
    if (written != FileOutcome::Ok) {
        // The old file is untouched (also when the editor could not open what it would write); say so,
        // so that Exit does not look safe. The editor's file and the status bar stay as they were: they
        // name only a file that was written.
        ui::MsgBox(SaveFailedMessage(SaveFailedText, path, written), ui::MsgBoxStyle::OKOnly, "");
        RichTextBox1.SetVisible(true);
        return;
    }
    currentFile_ = dialogFileName_ = path;
    fileInUse_ = true;
    panel1_->setText(QString::fromStdString("File in Use: " + path));
    if (ShowFileAccessInfo(path)) {
        panel2_->setText(QString::fromStdString("File Type: " + OutputTexts.LastFileType));
        AppendFiveBlanks();
    }
    RichTextBox1.SetVisible(true);
}

void FormFileSaveForm::TellDeleteFailed(const std::string& reason) const {
    std::string message = DeleteFailedText;
    message.append("\n").append(currentFile_).append(" (").append(reason).append(")");
    ui::MsgBox(message, ui::MsgBoxStyle::OKOnly + ui::MsgBoxStyle::Exclamation, DeleteFileTitle);
}

void FormFileSaveForm::mnuFileDelete_Click() {
    if (RichTextBox1.Text().empty() || currentFile_.empty() || !fileInUse_) return;
    // What stands at the path decides. A file that went away since it was opened or saved is not there to
    // delete, nor is a folder put in its place: the user is told which, not asked, and the editor keeps
    // its text and file, which Save As can write again.
    if (!ui::Services().FileSystem->FileExists(currentFile_)) {
        TellDeleteFailed(
            FileErrorReason(ui::Services().FileSystem->FolderExists(currentFile_) ? EISDIR : ENOENT));
        return;
    }
    if (ui::MsgBox("Are You Sure You Want to Delete this file?",
                   ui::MsgBoxStyle::YesNo + ui::MsgBoxStyle::Question,
                   DeleteFileTitle) != ui::MsgBoxResult::Yes) {
        return;
    }
    const ui::FileRemoval removal = ui::Services().FileSystem->RemoveFile(currentFile_);
    // Only a file that this Delete removed is reported deleted. One that stays (so that the status bar's
    // "File in Use" stays true), a folder put in its place or a file another program removed while the
    // question was up is told with the system's reason, and the text stays.
    if (!removal.Removed) {
        TellDeleteFailed(removal.Reason);
        return;
    }
    SetStatus("File " + currentFile_ + " Deleted", "Type: ");
    currentFile_.clear();
    fileInUse_ = false;
    RichTextBox1.SetText("");
}

void FormFileSaveForm::Command5_Click() {
    // The selection, or everything, as a document of its own in the editor's fixed-pitch font, so that
    // the worksheet's columns line up on paper.
    QTextEdit* editor = RichTextBox1.Editor();
    const QTextCursor cursor = editor->textCursor();
    const QTextDocumentFragment fragment =
        cursor.hasSelection() ? cursor.selection() : QTextDocumentFragment(editor->document());
    QTextDocument document;
    document.setDefaultFont(editor->document()->defaultFont());
    QTextCursor(&document).insertFragment(fragment);
    TellPrintOutcome(ui::Services().Printer->PrintDocument(document, PrintJobName()));
}

std::string FormFileSaveForm::PrintJobName() const {
    if (!fileInUse_ || currentFile_.empty()) return sheetName_;
    std::string name = currentFile_.substr(currentFile_.find_last_of("/\\") + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name.empty() ? sheetName_ : name;
}

void FormFileSaveForm::Command7_Click() {
    RichTextBox1.SetSelStart(0);
    RichTextBox1.SelectAll();
}

void FormFileSaveForm::CommandCopy_Click() {
    ui::Services().Clipboard->Clear();
    ui::Services().Clipboard->SetText(RichTextBox1.SelText());
    RichTextBox1.SetFocus();
}

void FormFileSaveForm::CommandPaste_Click() {
    RichTextBox1.SetFocus();
    RichTextBox1.SetSelLength(0);
    RichTextBox1.SetSelText(ui::Services().Clipboard->GetText() + "\r\n");
    RichTextBox1.SetText(RichTextBox1.Text() + "\r\n");
}

void FormFileSaveForm::Command6_Click() {
    Unload();
}
