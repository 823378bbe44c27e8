// The Qt implementations of the services.
#include "ui/services_qt.h"

#include "base/file_io.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/print_server.h"

namespace ui {

namespace {
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}
constexpr const char* ProgramName = "Varkel";

} // namespace

std::string DialogStartPath(const FileDialogRequest& request) {
    if (request.InitialFolder.empty()) return request.FileName;
    // The dialog takes a folder that does not exist for a file name to preset (a missing "Documents"
    // would be saved as a file of that name): it starts in the nearest folder that exists.
    QString folder = QDir::cleanPath(Q(request.InitialFolder));
    while (!QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).path();
        if (parent == folder) break;
        folder = parent;
    }
    if (request.FileName.empty()) return folder.toStdString();
    return QDir(folder).filePath(Q(request.FileName)).toStdString();
}

// ---------------------------------------------------------------------------------------------

int QtMessageBox::Show(const std::string& text, int style, const std::string& title) {
    QMessageBox box;
    // Centred over the window that asks, which stays its owner's business: a window closed meanwhile
    // takes nothing of the box with it.
    if (QWidget* opener = OpenerWindow()) {
        box.winId();
        if (box.windowHandle() && opener->windowHandle())
            box.windowHandle()->setTransientParent(opener->windowHandle());
    }
    box.setWindowTitle(Q(title.empty() ? ProgramName : title));
    box.setTextFormat(Qt::PlainText); // paths and names show as they are, never as markup
    box.setText(Q(text));
    switch (style & 0x70) {
    case MsgBoxStyle::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgBoxStyle::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgBoxStyle::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgBoxStyle::Information:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    struct Choice {
        QMessageBox::StandardButton button;
        int result;
    };
    std::vector<Choice> choices;
    switch (style & 0x7) {
    case MsgBoxStyle::OKCancel:
        choices = {{QMessageBox::Ok, MsgBoxResult::OK}, {QMessageBox::Cancel, MsgBoxResult::Cancel}};
        break;
    case MsgBoxStyle::AbortRetryIgnore:
        choices = {{QMessageBox::Abort, MsgBoxResult::Abort},
                   {QMessageBox::Retry, MsgBoxResult::Retry},
                   {QMessageBox::Ignore, MsgBoxResult::Ignore}};
        break;
    case MsgBoxStyle::YesNoCancel:
        choices = {{QMessageBox::Yes, MsgBoxResult::Yes},
                   {QMessageBox::No, MsgBoxResult::No},
                   {QMessageBox::Cancel, MsgBoxResult::Cancel}};
        break;
    case MsgBoxStyle::YesNo:
        choices = {{QMessageBox::Yes, MsgBoxResult::Yes}, {QMessageBox::No, MsgBoxResult::No}};
        break;
    case MsgBoxStyle::RetryCancel:
        choices = {{QMessageBox::Retry, MsgBoxResult::Retry}, {QMessageBox::Cancel, MsgBoxResult::Cancel}};
        break;
    default:
        choices = {{QMessageBox::Ok, MsgBoxResult::OK}};
        break;
    }
    QMessageBox::StandardButtons buttons;
    for (const Choice& choice : choices)
        buttons |= choice.button;
    box.setStandardButtons(buttons);
    size_t defaultIndex = (style & MsgBoxStyle::DefaultButton3)   ? 2
                          : (style & MsgBoxStyle::DefaultButton2) ? 1
                                                                  : 0;
    if (defaultIndex < choices.size()) box.setDefaultButton(choices[defaultIndex].button);
    // Esc and the window system's close answer what a box ended with the program answers.
    const int unanswered = UnansweredChoice(style);
    for (const Choice& choice : choices)
        if (choice.result == unanswered) box.setEscapeButton(choice.button);
    const int pressed = box.exec();
    for (const Choice& choice : choices)
        if (pressed == choice.button) return choice.result;
    // Closed without a button (the program's end leaves the box's loop with no button pressed).
    return unanswered;
}

// ---------------------------------------------------------------------------------------------

std::string QtFilter(const std::string& filter) {
    QStringList parts = Q(filter).split('|');
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString text = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(';', ' ');
        if (text.endsWith("(" + patterns + ")"))
            entries << text;
        else
            entries << text + " (" + patterns + ")";
    }
    return entries.join(";;").toStdString();
}

namespace {
// A file dialog is for choosing a file. Qt's own dialog also deletes, renames and makes folders in its list
// (the Delete key, F2, its context menu and New Folder), and its delete question, closed without a button
// as the program's end closes it, deletes: a read-only list turns all of that off. The platform's native
// dialogs have file operations of their own that the program cannot turn off, so Qt's dialog is used.
constexpr QFileDialog::Options ChoosingOnly = QFileDialog::ReadOnly | QFileDialog::DontUseNativeDialog;

// Asks before it replaces an existing file with the program's own box: Qt's question takes a box ended with
// the program (no button) for Yes.
class SaveDialog : public QFileDialog {
  public:
    SaveDialog(const FileDialogRequest& request)
        : QFileDialog(QApplication::activeWindow(), Q(request.Title), Q(DialogStartPath(request)),
                      Q(QtFilter(request.Filter))),
          ask_(request.AskBeforeOverwrite) {
        setOptions(ChoosingOnly | QFileDialog::DontConfirmOverwrite);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        // The dialog adds the default extension itself, so that the question about an existing file is
        // asked of the name that will be written ("keep" saved as "keep.a3c").
        setDefaultSuffix(Q(request.DefaultSuffix));
    }

  protected:
    void accept() override {
        const QStringList files = selectedFiles();
        if (ask_ && !files.isEmpty() && QFileInfo(files.constFirst()).isFile() &&
            MsgBox(QDir::toNativeSeparators(files.constFirst()).toStdString() +
                       " already exists.\nDo you want to replace it?",
                   MsgBoxStyle::YesNo + MsgBoxStyle::Exclamation + MsgBoxStyle::DefaultButton2,
                   windowTitle().toStdString()) != MsgBoxResult::Yes)
            return;
        QFileDialog::accept();
    }

  private:
    bool ask_;
};
} // namespace

std::string QtFileDialog::Open(const FileDialogRequest& request) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), Q(request.Title),
                                        Q(DialogStartPath(request)), Q(QtFilter(request.Filter)), nullptr,
                                        ChoosingOnly)
        .toStdString();
}

std::string QtFileDialog::Save(const FileDialogRequest& request) {
    SaveDialog dialog(request);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
    return dialog.selectedFiles().constFirst().toStdString();
}

// ---------------------------------------------------------------------------------------------

void QtProgramEnd::End() {
    // Before the event loop runs there is nothing to leave: end at once.
    if (!QCoreApplication::instance() || QThread::currentThread()->loopLevel() == 0) std::exit(0);
    QCoreApplication::exit(0);
}

// ---------------------------------------------------------------------------------------------

namespace {
TwipsRect ToTwips(const QRect& pixels) {
    return {PixelsToTwips(pixels.x()), PixelsToTwips(pixels.y()), PixelsToTwips(pixels.width()),
            PixelsToTwips(pixels.height())};
}
} // namespace

TwipsRect QtScreen::ScreenArea(const Form& window) {
    QScreen* screen = window.Screen();
    return screen ? ToTwips(screen->geometry()) : TwipsRect{};
}

TwipsRect QtScreen::WorkArea(const Form& window) {
    QScreen* screen = window.Screen();
    return screen ? ToTwips(screen->availableGeometry()) : TwipsRect{};
}

// ---------------------------------------------------------------------------------------------

bool PrintImageOn(QPrinter& printer, const QImage& image) {
    if (image.isNull()) return false;
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // The screen size on paper: a pixel is 15 twips, 1/96 inch; larger images shrink to the page.
    const QRect page = painter.viewport();
    const double dotsPerPixel = printer.resolution() / (1440.0 / TwipsPerPixel);
    QSize size(static_cast<int>(image.width() * dotsPerPixel),
               static_cast<int>(image.height() * dotsPerPixel));
    if (size.width() > page.width() || size.height() > page.height())
        size.scale(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(QPoint(0, 0), size), image);
    return painter.end();
}

bool PrintDocumentOn(QPrinter& printer, const QTextDocument& document) {
    if (!printer.isValid()) return false;
    // Laid out on the printer's page in screen units, so that Qt prints it as it is, without page numbers.
    std::unique_ptr<QTextDocument> pages(document.clone());
    pages->setPageSize(printer.pageLayout().paintRectPixels(96).size());
    pages->print(&printer);
    return printer.printerState() != QPrinter::Error;
}

std::string PdfFileNameFor(const std::string& jobName) {
    QString name;
    for (const QChar c : Q(jobName))
        name += (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c)) ? QChar(' ') : c;
    name = name.simplified();
    while (name.startsWith('.'))
        name.remove(0, 1);
    if (name.isEmpty()) name = ProgramName;
    return (name + ".pdf").toStdString();
}

std::unique_ptr<QPrinter> PdfJobPrinter(const std::string& pdfPath, const std::string& jobName,
                                        const QPageSize& paper) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(Q(pdfPath));
    if (paper.isValid()) printer->setPageSize(paper);
    printer->setDocName(Q(jobName));
    printer->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    return printer;
}

namespace {
// With no printer installed: the PDF file the user names for the job, "" when the dialog is cancelled.
std::string AskForPdfFile(const std::string& jobName) {
    FileDialogRequest request;
    request.Title = "No printer is installed: save the print as a PDF file";
    request.Filter = "PDF Files (*.pdf)|*.pdf";
    request.InitialFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    request.FileName = PdfFileNameFor(jobName);
    request.AskBeforeOverwrite = true;
    request.DefaultSuffix = "pdf";
    return ShowSaveDialog(request);
}

// Prints into a PDF file in the given scratch folder: the file's path, "" when the print failed.
std::string PrintDraft(const QTemporaryDir& scratch, const std::string& jobName, const QPageSize& paper,
                       const std::function<bool(QPrinter&)>& print) {
    if (!scratch.isValid()) return "";
    const std::string draft = scratch.filePath(QStringLiteral("print.pdf")).toStdString();
    std::unique_ptr<QPrinter> printer = PdfJobPrinter(draft, jobName, paper);
    if (!print(*printer)) return "";
    printer.reset(); // the file is complete once its printer is gone
    return draft;
}

PrintOutcome Ended(PrintOutcome::Ending end) {
    PrintOutcome outcome;
    outcome.End = end;
    return outcome;
}

// Prints into a PDF file beside the system's temporary files, then writes the chosen file whole through
// the file-system service, so that a failed print leaves an existing file of that name as it was. A file
// not written is told with the system's reason; no printer is involved.
PrintOutcome PrintIntoPdf(const std::string& path, const std::string& jobName,
                          const std::function<bool(QPrinter&)>& print) {
    PrintOutcome failed = Ended(PrintOutcome::Ending::FileNotWritten);
    failed.File = path;
    QTemporaryDir scratch;
    const std::string draft = PrintDraft(scratch, jobName, QPageSize(), print);
    const std::optional<std::string> bytes = draft.empty() ? std::nullopt : ReadWholeFile(draft);
    if (!bytes || bytes->empty()) {
        failed.Reason = "the print could not be made";
        return failed;
    }
    const FileOutcome written = Services().FileSystem->WriteFile(path, *bytes);
    if (written == FileOutcome::Ok) return Ended(PrintOutcome::Ending::Printed);
    failed.Reason = WriteFailureReason(path, written);
    return failed;
}

// Prints into a PDF file on the default printer's paper, then hands that file to the print server as one
// job: the print succeeded only when the server took the job (a missing, stopped or rejecting printer,
// or a job the server refused, is a failure the caller reports).
bool PrintOnDefaultPrinter(const std::string& jobName, const std::function<bool(QPrinter&)>& print) {
    QTemporaryDir scratch;
    const std::string draft =
        PrintDraft(scratch, jobName, QPrinterInfo::defaultPrinter().defaultPageSize(), print);
    if (draft.empty()) return false;
    const PrintSubmission job = SubmitPdfToDefaultPrinter(draft, jobName);
    if (!job.Accepted) qWarning("Print job \"%s\" not taken: %s", jobName.c_str(), job.Error.c_str());
    return job.Accepted;
}
} // namespace

std::vector<std::string> QtPrinter::Printers() {
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names.push_back(name.toStdString());
    return names;
}

bool QtPrinter::PrinterAvailable() {
    return !Printers().empty();
}

PrintOutcome QtPrinter::Print(const std::string& jobName, const std::function<bool(QPrinter&)>& print) {
    if (Printers().empty()) {
        const std::string path = AskForPdfFile(jobName);
        if (path.empty()) return Ended(PrintOutcome::Ending::Cancelled);
        return PrintIntoPdf(path, jobName, print);
    }
    return Ended(PrintOnDefaultPrinter(jobName, print) ? PrintOutcome::Ending::Printed
                                                       : PrintOutcome::Ending::PrinterFailed);
}

PrintOutcome QtPrinter::PrintImage(const QImage& image, const std::string& jobName) {
    return Print(jobName, [&image](QPrinter& printer) { return PrintImageOn(printer, image); });
}

PrintOutcome QtPrinter::PrintDocument(const QTextDocument& document, const std::string& jobName) {
    return Print(jobName, [&document](QPrinter& printer) { return PrintDocumentOn(printer, document); });
}

// ---------------------------------------------------------------------------------------------

namespace {

bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

// While a fetch runs: the user's input reaches only the usable controls (and their windows, which pass it
// on to them); the rest is dropped. Closing a window is no input: it reaches the window's form, which may
// stop the fetch.
class FetchInputFilter : public QObject {
  public:
    explicit FetchInputFilter(const std::vector<QWidget*>& usable) {
        for (QWidget* widget : usable)
            if (widget) usable_.emplace_back(widget);
        qApp->installEventFilter(this);
    }
    ~FetchInputFilter() override { qApp->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!IsUserInput(event->type())) return false;
        for (const QPointer<QWidget>& widget : usable_) {
            if (!widget) continue;
            if (receiver == widget || receiver == widget->window()->windowHandle()) return false;
            if (receiver->isWidgetType() && widget->isAncestorOf(static_cast<QWidget*>(receiver)))
                return false;
        }
        // A click elsewhere may have raised another window over the one that can stop the fetch (the window
        // manager raises what is clicked): that one comes back on top.
        if (event->type() == QEvent::MouseButtonPress && receiver->isWindowType()) {
            for (const QPointer<QWidget>& widget : usable_) {
                if (!widget) continue;
                QTimer::singleShot(0, widget->window(), [window = widget->window()] {
                    window->raise();
                    window->activateWindow();
                });
                break;
            }
        }
        return true;
    }

  private:
    std::vector<QPointer<QWidget>> usable_;
};

} // namespace

QtHttp::QtHttp() {
    StartHttpTransfers();
}

HttpResponse QtHttp::Get(const std::string& url, const HttpFetchRules& rules) {
    stop_ = false;
    HttpResponse response;
    QEventLoop loop;
    std::atomic<bool> done = false;
    std::thread transfer([&] {
        response = HttpTransfer(url, rules, Limits, &stop_);
        done = true;
        // Queued, so a quit that comes before the loop runs still ends it.
        QMetaObject::invokeMethod(
            &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    {
        const FetchInputFilter filter(rules.UsableDuringFetch);
        if (!done) loop.exec();
    }
    // The loop was left before the transfer ended: the program is ending, and the transfer stops at once
    // rather than hold the end until it finishes.
    if (!done) stop_ = true;
    transfer.join();
    if (stop_) {
        response = HttpResponse{};
        response.Cancelled = true;
        response.Error = "cancelled";
    }
    stop_ = false;
    return response;
}

// ---------------------------------------------------------------------------------------------

std::string QtClipboard::GetText() {
    return QGuiApplication::clipboard()->text().toStdString();
}
void QtClipboard::SetText(const std::string& text) {
    QGuiApplication::clipboard()->setText(Q(text));
}
void QtClipboard::Clear() {
    QGuiApplication::clipboard()->clear();
}

// ---------------------------------------------------------------------------------------------

bool QtFileSystem::FileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool QtFileSystem::FolderExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

FileOutcome QtFileSystem::WriteFile(const std::string& path, const std::string& contents,
                                    std::size_t readBound) {
    return WriteFileWhole(path, contents, *this, readBound);
}

std::string QtFileSystem::TypeDescription(const std::string& path) {
    if (!FileExists(path)) return "";
    return QMimeDatabase().mimeTypeForFile(Q(path)).comment().toStdString();
}

} // namespace ui
