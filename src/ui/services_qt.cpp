// The Qt implementations of the services.
#include "ui/services_qt.h"

#include "base/file_io.h"

#include <QApplication>
#include <QBuffer>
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
#include <QPdfWriter>
#include <QPointer>
#include <QPrinterInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <atomic>
#include <charconv>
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

bool PrintImageOn(QPagedPaintDevice& device, const QImage& image) {
    if (image.isNull()) return false;
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // The screen size on paper: a pixel is 15 twips, 1/96 inch; larger images shrink to the page.
    const QRect page = painter.viewport();
    const double dotsPerPixel = device.logicalDpiX() / (1440.0 / TwipsPerPixel);
    QSize size(static_cast<int>(image.width() * dotsPerPixel),
               static_cast<int>(image.height() * dotsPerPixel));
    if (size.width() > page.width() || size.height() > page.height())
        size.scale(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(QPoint(0, 0), size), image);
    return painter.end();
}

bool PrintDocumentOn(QPagedPaintDevice& device, const QTextDocument& document) {
    // Laid out on the page in screen units, so that Qt prints it as it is, without page numbers.
    std::unique_ptr<QTextDocument> pages(document.clone());
    pages->setPageSize(device.pageLayout().paintRectPixels(96).size());
    pages->print(&device);
    return true;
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

bool IsWholePdf(std::string_view bytes) {
    constexpr std::string_view end = "\n%%EOF\n";
    constexpr std::string_view startxref = "startxref\n";
    if (bytes.substr(0, 5) != "%PDF-" || bytes.size() < end.size() ||
        bytes.substr(bytes.size() - end.size()) != end)
        return false;
    // "startxref", the offset on a line of its own, then the end mark.
    const std::string_view body = bytes.substr(0, bytes.size() - end.size());
    const size_t at = body.rfind(startxref);
    if (at == std::string_view::npos) return false;
    std::string_view digits = body.substr(at + startxref.size());
    while (!digits.empty() && digits.back() == ' ') // the writer ends the offset's line with a blank
        digits.remove_suffix(1);
    size_t offset = 0;
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), offset);
    if (error != std::errc() || stop != digits.data() + digits.size() || digits.empty()) return false;
    return offset < at && bytes.substr(offset, 4) == "xref";
}

std::optional<std::string> MakePdf(QBuffer& buffer, const std::string& jobName, const QPageSize& paper,
                                   const std::function<bool(QPagedPaintDevice&)>& print) {
    if (!buffer.open(QIODevice::WriteOnly | QIODevice::Truncate)) return std::nullopt;
    bool printed = false;
    {
        // As a printer's high resolution, with the program's margins.
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        writer.setTitle(Q(jobName));
        writer.setCreator(ProgramName);
        if (paper.isValid()) writer.setPageSize(paper);
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        printed = print(writer);
    } // the PDF is ended once its writer is gone
    buffer.close();
    if (!printed) return std::nullopt;
    const QByteArray& bytes = buffer.data();
    std::string pdf(bytes.constData(), static_cast<size_t>(bytes.size()));
    if (!IsWholePdf(pdf)) return std::nullopt;
    return pdf;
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

PrintOutcome Ended(PrintOutcome::Ending end) {
    PrintOutcome outcome;
    outcome.End = end;
    return outcome;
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

std::unique_ptr<QBuffer> QtPrinter::DraftBuffer() {
    return std::make_unique<QBuffer>();
}

bool QtPrinter::SubmitToPrintServer(const std::string& pdf, const std::string& jobName) {
    const PrintSubmission job = SubmitPdfToDefaultPrinter(pdf, jobName);
    if (!job.Accepted) qWarning("Print job \"%s\" not taken: %s", jobName.c_str(), job.Error.c_str());
    return job.Accepted;
}

PrintOutcome QtPrinter::Print(const std::string& jobName,
                              const std::function<bool(QPagedPaintDevice&)>& print) {
    if (!Printers().empty()) {
        // On the default printer's paper, as one job; the print succeeded only when the server took it (a
        // missing, stopped or rejecting printer, or a job the server refused, is a failure the caller
        // reports). A print that could not be made whole is handed to nobody.
        const std::unique_ptr<QBuffer> draft = DraftBuffer();
        const std::optional<std::string> pdf =
            MakePdf(*draft, jobName, QPrinterInfo::defaultPrinter().defaultPageSize(), print);
        if (!pdf) qWarning("Print job \"%s\" could not be made whole", jobName.c_str());
        return Ended(pdf && SubmitToPrintServer(*pdf, jobName) ? PrintOutcome::Ending::Printed
                                                               : PrintOutcome::Ending::PrinterFailed);
    }
    // No printer: the file the user names, written whole through the file-system service (a temporary
    // file beside it, flushed, renamed over it), so that a failed print leaves an existing file of that
    // name as it was; a file not written is told with its cause, and no printer is involved.
    const std::string path = AskForPdfFile(jobName);
    if (path.empty()) return Ended(PrintOutcome::Ending::Cancelled);
    PrintOutcome failed = Ended(PrintOutcome::Ending::FileNotWritten);
    failed.File = path;
    const std::unique_ptr<QBuffer> draft = DraftBuffer();
    const std::optional<std::string> pdf = MakePdf(*draft, jobName, QPageSize(), print);
    if (!pdf) {
        failed.Reason = PrintNotMadeReason;
        return failed;
    }
    const FileOutcome written = Services().FileSystem->WriteFile(path, *pdf);
    if (written == FileOutcome::Ok) return Ended(PrintOutcome::Ending::Printed);
    failed.Reason = FileOutcomeReason(written);
    return failed;
}

PrintOutcome QtPrinter::PrintImage(const QImage& image, const std::string& jobName) {
    return Print(jobName, [&image](QPagedPaintDevice& device) { return PrintImageOn(device, image); });
}

PrintOutcome QtPrinter::PrintDocument(const QTextDocument& document, const std::string& jobName) {
    return Print(jobName,
                 [&document](QPagedPaintDevice& device) { return PrintDocumentOn(device, document); });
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
