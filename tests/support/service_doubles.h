// Test doubles of the services: each records its calls and answers from a script.
// TestServices installs a full set for the life of a test and puts the previous set back after.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/services.h"
#include "ui/services_qt.h"

namespace ui {

struct MsgBoxCall {
    std::string Text;
    int Style = 0;
    std::string Title;
};

class MessageBoxDouble : public MessageBoxService {
  public:
    int Show(const std::string& text, int style, const std::string& title) override;
    std::vector<MsgBoxCall> Calls;
    // Answers in order; when they run out, the first button of the box (OK, Abort, Yes or Retry).
    // ClosedWithoutButton answers as the program's box does when it is closed without a button.
    std::deque<int> Answers;
    static constexpr int ClosedWithoutButton = 0;
    // While the box is "up": WhileShown runs first, then, with RunEventsWhileShown, the events pending
    // (posted events, due timers), as the box's own event loop would run them.
    std::function<void(const MsgBoxCall&)> WhileShown;
    bool RunEventsWhileShown = false;
};

struct FileDialogCall {
    bool Save = false;
    FileDialogRequest Request;
};

class FileDialogDouble : public FileDialogService {
  public:
    std::string Open(const FileDialogRequest& request) override;
    std::string Save(const FileDialogRequest& request) override;
    std::vector<FileDialogCall> Calls;
    // Chosen paths in order; when they run out, "" as for Cancel.
    std::deque<std::string> Answers;
    // The files a save dialog asked about replacing, and the answers in order (Yes when they run out).
    std::vector<std::string> ReplaceQuestions;
    std::deque<bool> ReplaceAnswers;
};

class ProgramEndDouble : public ProgramEndService {
  public:
    void End() override { ++EndCalls; }
    int EndCalls = 0;
};

// One screen for every window; records the windows asked about.
class ScreenDouble : public ScreenService {
  public:
    TwipsRect ScreenArea(const Form& window) override {
        Asked.push_back(&window);
        return {Left, Top, Width, Height};
    }
    TwipsRect WorkArea(const Form& window) override {
        Asked.push_back(&window);
        return {Left, Top, Width, WorkAreaHeight};
    }
    int Left = 0;
    int Top = 0;
    int Width = 1024 * 15;
    int Height = 768 * 15;
    int WorkAreaHeight = 728 * 15;
    std::vector<const Form*> Asked;
};

// Prints into a PDF file when PdfPath is set and a printer is "available".
class PrinterDouble : public PrinterService {
  public:
    std::vector<std::string> Printers() override {
        return Available ? std::vector<std::string>{"Printer"} : std::vector<std::string>{};
    }
    bool PrinterAvailable() override { return Available; }
    // A printer's failure when none is available, as when none can be reached.
    PrintOutcome PrintImage(const QImage& image, const std::string& jobName) override;
    PrintOutcome PrintDocument(const QTextDocument& document, const std::string& jobName) override;
    bool Available = true;
    // A printer is installed, but the print system refuses every job (a printer that rejects jobs, is
    // stopped or fails to create the job): each print is recorded and fails.
    bool RefuseJobs = false;
    std::string PdfPath;
    std::vector<std::string> ImageJobs;
    std::vector<int> ImageWidths, ImageHeights; // pixels of each image printed
    std::vector<std::string> DocumentJobs;
    std::vector<std::string> DocumentTexts;
};

// The program's printer service on a printer of its own, whose print server takes every job into one
// PDF file: the print made, checked and handed over as the program does, with no printer needed.
class QtPrinterIntoFile : public QtPrinter {
  public:
    std::vector<std::string> Printers() override { return {"Printer"}; }
    std::string OutputFile;
    // Every print the server was handed, in order.
    std::vector<std::string> Submitted;

  protected:
    bool SubmitToPrintServer(const std::string& pdf, const std::string& jobName) override;
};

class HttpDouble : public HttpService {
  public:
    HttpResponse Get(const std::string& url, const HttpFetchRules& rules) override;
    void Cancel() override { ++CancelCalls; }
    std::vector<std::string> Urls;
    int CancelCalls = 0;
    // Answers by address; an unknown address answers a failure with status 404.
    std::map<std::string, HttpResponse> Responses;
};

class ClipboardDouble : public ClipboardService {
  public:
    std::string GetText() override { return Text; }
    void SetText(const std::string& text) override {
        Text = text;
        ++SetCalls;
    }
    void Clear() override { Text.clear(); }
    std::string Text;
    int SetCalls = 0;
};

// Passes file questions to the real file system; records removals and writes, and can be told to fail
// removals, writes and type descriptions.
class FileSystemDouble : public QtFileSystem {
  public:
    FileRemoval RemoveFile(const std::string& path) override;
    FileOutcome WriteFile(const std::string& path, const std::string& contents,
                          std::size_t readBound = NoReadBound) override;
    std::string TypeDescription(const std::string& path) override;
    std::vector<std::string> Removed; // every removal asked for
    // Removals that fail with the system's error number (EACCES, EIO, EBUSY, ...), by the file's name (the
    // last part of its path): the file stays.
    std::map<std::string, int> RemoveFailures;
    std::vector<std::string> Written;
    bool FailWrites = false;
    bool FailTypeDescriptions = false;

    // The kind-reporting operations pass through unless a failure is scripted for the file's name
    // (the last part of its path); every call is logged as "read NAME", "write NAME", "rename FROM TO",
    // "delete NAME", "flush NAME" (a folder's flush names the folder's last part).
    FileOutcome ReadFile(const std::string& path, std::string& bytes) override;
    FileOutcome WriteNewFile(const std::string& path, std::string_view bytes) override;
    FileOutcome RenameFile(const std::string& from, const std::string& to) override;
    FileOutcome DeleteFile(const std::string& path) override;
    FileOutcome FlushToDisk(const std::string& path) override;
    std::map<std::string, FileOutcome> ReadFailures;
    std::map<std::string, FileOutcome> WriteFailures;
    std::map<std::string, FileOutcome> RenameFailures; // by the name renamed from
    std::map<std::string, FileOutcome> FlushFailures;
    // One flush of the name that fails: its Call-th from when this is set (1: the next), Seen counting them.
    struct CountedFailure {
        std::string Name;
        int Call = 0;
        FileOutcome Outcome = FileOutcome::IoError;
        int Seen = 0;
    };
    CountedFailure FlushFailureAt;
    // A write of a new file that fails on the way, by the file's name: FullAfter[name] bytes reach the file,
    // then the disk is full (DiskFull); CloseFailures[name]: every byte is written, then the close fails
    // with that outcome. Either way the file is removed, as the real operation removes it.
    std::map<std::string, std::size_t> FullAfter;
    std::map<std::string, FileOutcome> CloseFailures;
    // Existing files that may not be replaced or deleted, by name, and why (ReadOnly, ReadOnlyFileSystem).
    FileOutcome MayReplace(const std::string& path) override;
    std::map<std::string, FileOutcome> ReplaceFailures;
    std::vector<std::string> Operations;
};

// Answers drive letters as the real one does (given folders, else mounted volumes) and records the
// letters asked, in order.
class DrivesDouble : public QtDrives {
  public:
    std::string Folder(char letter) override {
        Asked.push_back(letter);
        return QtDrives::Folder(letter);
    }
    std::string Asked;
};

class TestServices {
  public:
    TestServices();
    ~TestServices();
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    MessageBoxDouble MessageBox;
    FileDialogDouble FileDialog;
    ProgramEndDouble ProgramEnd;
    ScreenDouble Screen;
    PrinterDouble Printer;
    HttpDouble Http;
    ClipboardDouble Clipboard;
    FileSystemDouble FileSystem;
    DrivesDouble Drives;

  private:
    ServiceSet previous_;
};

} // namespace ui
