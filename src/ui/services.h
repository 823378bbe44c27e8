// The outside services behind small interfaces: message boxes, file dialogs, program end, screen metrics,
// printer, HTTP get, clipboard, drives and files. Forms call them through Services(); tests install doubles.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_io.h"

class QImage;
class QTextDocument;
class QWidget;

namespace ui {

class Form;

// Buttons and icon of a message box, added together: MsgBoxStyle::YesNo + MsgBoxStyle::Question.
namespace MsgBoxStyle {
constexpr int OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5;
constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
constexpr int DefaultButton2 = 256, DefaultButton3 = 512;
} // namespace MsgBoxStyle
// The button the user chose.
namespace MsgBoxResult {
constexpr int OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
}
// The answer of a box closed without a button (the program's end, a quit, the window system, Esc): the
// choice that changes nothing, Cancel where there is one, else No, else the default button (Abort, or the
// OK of a plain message). Never a Yes or an OK that writes or deletes.
int UnansweredChoice(int style);

class MessageBoxService {
  public:
    virtual ~MessageBoxService() = default;
    // Shows the text and waits for a button; an empty title shows the program's name.
    virtual int Show(const std::string& text, int style, const std::string& title) = 0;
};

struct FileDialogRequest {
    std::string Title;
    std::string Filter; // "Airport data (*.apt)|*.apt|All files (*.*)|*.*"
    std::string InitialFolder;
    std::string FileName;
    // A save dialog asks before it replaces an existing file only when this is set.
    bool AskBeforeOverwrite = false;
    // A save dialog adds this extension ("a3c", without the dot) to a chosen name that has none; a name
    // with an extension of its own is kept as typed.
    std::string DefaultSuffix = "";
};

class FileDialogService {
  public:
    virtual ~FileDialogService() = default;
    // The chosen file's full path; "" when the user cancels.
    virtual std::string Open(const FileDialogRequest& request) = 0;
    // A save dialog replaces an existing file without asking, unless the request says otherwise.
    virtual std::string Save(const FileDialogRequest& request) = 0;
};

class ProgramEndService {
  public:
    virtual ~ProgramEndService() = default;
    // Ends the program: leaves the event loop at once.
    virtual void End() = 0;
};

// A rectangle on the desktop in twips; a screen other than the main one may start away from 0, 0.
struct TwipsRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
};

// The metrics of the screen a window stands on, or will stand on when shown (Form::Screen): a window
// neither placed nor shown takes the screen of the window that opens it. Never the main screen for its
// own sake: with several monitors a page may stand on any of them.
class ScreenService {
  public:
    virtual ~ScreenService() = default;
    virtual TwipsRect ScreenArea(const Form& window) = 0;
    // That screen's work area: the screen less its task bars and panels.
    virtual TwipsRect WorkArea(const Form& window) = 0;
};

// How a print ended. Only a failed print on a printer blames the printer: a PDF file that could not be
// written names the file and why, and a file choice cancelled is the user's own answer.
struct PrintOutcome {
    enum class Ending { Printed, Cancelled, PrinterFailed, FileNotWritten };
    Ending End = Ending::Printed;
    std::string File;   // FileNotWritten: the PDF file, which keeps its old contents
    std::string Reason; // FileNotWritten: why, as FileOutcomeReason words it ("permission denied")
    bool Printed() const { return End == Ending::Printed; }
};
// The reason of a PDF print that the PDF writer did not make whole (no file was written).
inline constexpr const char* PrintNotMadeReason = "the PDF writer did not finish the print";

// Prints on the default printer. With no printer installed, a print offers a save dialog (through the
// file dialog service) for a PDF file named from the job, and prints into it, written whole through the
// file-system service; Cancel there ends the print as Cancelled. A print is whole or it is not made: it
// reaches the printer or the file only whole.
class PrinterService {
  public:
    virtual ~PrinterService() = default;
    // The names of the installed printers.
    virtual std::vector<std::string> Printers() = 0;
    // A printer is installed, or the prints go to a file of their own.
    virtual bool PrinterAvailable() = 0;
    // Prints a window's image on one page at its screen size (15 twips a pixel), scaled down to the
    // printable area when larger.
    virtual PrintOutcome PrintImage(const QImage& image, const std::string& jobName) = 0;
    // Prints a document (a text, or the part of one the user selected).
    virtual PrintOutcome PrintDocument(const QTextDocument& document, const std::string& jobName) = 0;
};

struct HttpResponse {
    bool Ok = false; // status 200 and the whole body received
    // The answer's status; 0 when no whole answer came (no connection, a transfer cut short, stalled or
    // failed otherwise).
    int Status = 0;
    std::string Body; // bytes as received
    std::string Error;
    bool TooLarge = false;  // the body passed the cap and the transfer was ended
    bool Cancelled = false; // stopped by Cancel or by the program's end: nothing of it may be used
};

// What one fetch asks of its answer besides status 200 and a whole body.
struct HttpFetchRules {
    // The body must announce its length or come in chunks: a body that only the close of the connection
    // ends cannot be told from one cut short, so it is refused.
    bool NeedsKnownEnd = false;
    // The controls that still take the user's clicks and keys while the fetch runs (a dialog's Cancel
    // button), so that their handlers can call HttpService::Cancel; other input is ignored until it ends.
    std::vector<QWidget*> UsableDuringFetch;
};

// The largest body a fetch accepts.
constexpr long long HttpBodyCap = 32LL * 1024 * 1024;

class HttpService {
  public:
    virtual ~HttpService() = default;
    // Fetches the whole body while the windows keep painting; the user's input is ignored meanwhile, but
    // for the rules' usable controls. A redirect is followed only to the same scheme, host and port; Ok is
    // False for a body shorter than its announced length, a chunked body without its last chunk, or a
    // transfer that failed on the way. A fetch stopped by Cancel, or by the end of the program (its event
    // loop left), returns within a second as Cancelled.
    virtual HttpResponse Get(const std::string& url, const HttpFetchRules& rules) = 0;
    // Stops the fetch that runs, if any (called from a handler that runs while Get waits).
    virtual void Cancel() = 0;
};

class ClipboardService {
  public:
    virtual ~ClipboardService() = default;
    virtual std::string GetText() = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void Clear() = 0;
};

// How a removal ended: the file gone, or why it stays, in the words FileErrorReason gives a cause
// ("permission denied", "read-only file", "read-only file system", "device or resource busy").
struct FileRemoval {
    bool Removed = false;
    std::string Reason;
};

// The file system: the ground's file operations (FileOperations: read, create new, rename, delete, flush,
// each telling how it failed), the whole-file save built on them, and the questions the forms ask.
class FileSystemService : public FileOperations {
  public:
    virtual bool FileExists(const std::string& path) = 0;
    virtual bool FolderExists(const std::string& path) = 0;
    // Deletes a file. A file that is read-only for this user (MayReplace) stays, as does one the system will
    // not remove (a missing file, a folder, a folder the user may not change, a disk error): the answer
    // says why.
    virtual FileRemoval RemoveFile(const std::string& path) = 0;
    // Writes the file whole with the ground's writer (WriteFileAtomic) through this service's own
    // operations: a temporary file beside the target made by WriteNewFile, FlushToDisk, RenameFile and the
    // folder's FlushToDisk. How it ended; on failure (a read-only file among them) the old file is intact.
    // Contents larger than readBound, the most the file's reader takes, are not written (TooLarge).
    virtual FileOutcome WriteFile(const std::string& path, const std::string& contents,
                                  std::size_t readBound = NoReadBound) = 0;
    // The type description the desktop shows for an existing file ("plain text document");
    // "" when there is no such file or no description.
    virtual std::string TypeDescription(const std::string& path) = 0;
    // A regular file that can be opened for reading.
    virtual bool IsReadableFile(const std::string& path) = 0;
};

// Drive letters on a system without them: each letter stands for a folder or for no drive.
class DriveService {
  public:
    virtual ~DriveService() = default;
    // Folders that stand for the letters instead of the mounted volumes; nothing goes back to the volumes.
    virtual void UseFolders(std::optional<std::map<char, std::string>> folders) = 0;
    // The folder of the letter, or "" when there is no such drive.
    virtual std::string Folder(char letter) = 0;
};

// The services in use. Each starts as the Qt implementation.
struct ServiceSet {
    MessageBoxService* MessageBox = nullptr;
    FileDialogService* FileDialog = nullptr;
    ProgramEndService* ProgramEnd = nullptr;
    ScreenService* Screen = nullptr;
    PrinterService* Printer = nullptr;
    HttpService* Http = nullptr;
    ClipboardService* Clipboard = nullptr;
    FileSystemService* FileSystem = nullptr;
    DriveService* Drives = nullptr;
};

ServiceSet& Services();
// Puts back the Qt implementations.
void UseQtServices();

// Short forms of the calls the forms make most.
int MsgBox(const std::string& text, int style = MsgBoxStyle::OKOnly, const std::string& title = "");
std::string ShowOpenDialog(const FileDialogRequest& request);
// The chosen path with the request's default suffix added where the name has no extension.
std::string ShowSaveDialog(const FileDialogRequest& request);
// The path with ".suffix" added when its file name has no extension (and the suffix is not empty).
std::string WithDefaultSuffix(const std::string& path, const std::string& suffix);
// Ends the program; a fetch that runs is stopped first.
void EndProgram();
// The program's end has begun (ui::EndProgram, or an application quit, which closes every window): the
// fetch that runs is stopped, and until the event loop's next turn ProgramEnding is true, so a window
// closed by the end is told from one the user closes.
void BeginProgramEnd();
bool ProgramEnding();

} // namespace ui
