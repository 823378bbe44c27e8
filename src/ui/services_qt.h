// The Qt implementations of the services.
#pragma once

#include <QPageSize>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "ui/http_transfer.h"
#include "ui/services.h"

class QBuffer;
class QPagedPaintDevice;

namespace ui {

class QtMessageBox : public MessageBoxService {
  public:
    int Show(const std::string& text, int style, const std::string& title) override;
};

class QtFileDialog : public FileDialogService {
  public:
    std::string Open(const FileDialogRequest& request) override;
    std::string Save(const FileDialogRequest& request) override;
};

class QtProgramEnd : public ProgramEndService {
  public:
    void End() override;
};

class QtScreen : public ScreenService {
  public:
    TwipsRect ScreenArea(const Form& window) override;
    TwipsRect WorkArea(const Form& window) override;
};

// The default printer; with no printer installed, a PDF file that the user names in a save dialog. Each
// print is made whole in memory first (a PDF writer on a buffer, its end checked), so that no temporary
// folder is involved; only a whole print is handed to the print server or written into the chosen file.
class QtPrinter : public PrinterService {
  public:
    std::vector<std::string> Printers() override;
    bool PrinterAvailable() override;
    PrintOutcome PrintImage(const QImage& image, const std::string& jobName) override;
    PrintOutcome PrintDocument(const QTextDocument& document, const std::string& jobName) override;

  protected:
    // Makes the print for the job and hands it to the printer, or writes it into the PDF file the user
    // names when none is installed.
    virtual PrintOutcome Print(const std::string& jobName,
                               const std::function<bool(QPagedPaintDevice&)>& print);
    // Hands a whole PDF print to the print server's default printer as one job: whether the server took it.
    virtual bool SubmitToPrintServer(const std::string& pdf, const std::string& jobName);
    // The memory a print is made in; tests put in one whose writes fail.
    virtual std::unique_ptr<QBuffer> DraftBuffer();
};

// Fetches through libcurl on a thread of its own while the window thread waits in a local event loop:
// the windows keep painting and timers run, the user's input waits until the fetch has ended.
class QtHttp : public HttpService {
  public:
    QtHttp();
    HttpResponse Get(const std::string& url, const HttpFetchRules& rules) override;
    void Cancel() override { stop_ = true; }
    // Tests shorten them.
    HttpTransferLimits Limits;

  private:
    std::atomic<bool> stop_ = false;
};

class QtClipboard : public ClipboardService {
  public:
    std::string GetText() override;
    void SetText(const std::string& text) override;
    void Clear() override;
};

class QtFileSystem : public FileSystemService {
  public:
    bool FileExists(const std::string& path) override;
    bool FolderExists(const std::string& path) override;
    FileRemoval RemoveFile(const std::string& path) override;
    // The ground's operations, straight on the file system.
    FileOutcome ReadFile(const std::string& path, std::string& bytes) override;
    FileOutcome WriteNewFile(const std::string& path, std::string_view bytes) override;
    FileOutcome RenameFile(const std::string& from, const std::string& to) override;
    FileOutcome DeleteFile(const std::string& path) override;
    FileOutcome FlushToDisk(const std::string& path) override;
    FileOutcome MayReplace(const std::string& path) override;
    bool IsReadableFile(const std::string& path) override;
    FileOutcome WriteFile(const std::string& path, const std::string& contents,
                          std::size_t readBound = NoReadBound) override;
    std::string TypeDescription(const std::string& path) override;

  private:
    DirectFileOperations direct_;
};

// Drive letters from the folders given, else from the mounted removable and optical volumes.
class QtDrives : public DriveService {
  public:
    void UseFolders(std::optional<std::map<char, std::string>> folders) override;
    std::string Folder(char letter) override;

  private:
    std::optional<std::map<char, std::string>> folders_;
};

// Makes a print for a job as a PDF in the buffer (opened here), on the given paper (the default when it is
// not valid): the whole PDF, or nothing when the print failed or what the buffer holds is not whole. The
// PDF writer reports no failed write, so its end is checked instead.
std::optional<std::string> MakePdf(QBuffer& buffer, const std::string& jobName, const QPageSize& paper,
                                   const std::function<bool(QPagedPaintDevice&)>& print);
// A PDF as the PDF writer ends one, to its last byte: its header, and at its end "startxref", the offset
// of its cross-reference table (which stands there) and "%%EOF" with its line end.
bool IsWholePdf(std::string_view bytes);
// Printing onto a paged device (a PDF writer) already set up.
bool PrintImageOn(QPagedPaintDevice& device, const QImage& image);
bool PrintDocumentOn(QPagedPaintDevice& device, const QTextDocument& document);
// The PDF file name a print without a printer suggests for a job: its name, without the characters that
// file names cannot hold.
std::string PdfFileNameFor(const std::string& jobName);
// The file dialog's filter in Qt's form, from "Text|*.ext|Text|*.ext".
std::string QtFilter(const std::string& filter);
// Where a file dialog starts: the request's file name in its initial folder, or in the nearest folder
// above it that exists.
std::string DialogStartPath(const FileDialogRequest& request);

} // namespace ui
