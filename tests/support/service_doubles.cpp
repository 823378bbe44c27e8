// Test doubles of the services.
#include "support/service_doubles.h"

#include <QCoreApplication>
#include <QImage>
#include <QPdfWriter>
#include <QTextDocument>
#include <filesystem>
#include <system_error>

#include "ui/services_qt.h"

namespace ui {

// Records the call, then lets the test act through WhileShown while the box counts as open, and,
// if RunEventsWhileShown is set, runs three passes of the event loop so that work posted meanwhile
// gets done. The answer is the next queued one, or else a default chosen from the style.
int MessageBoxDouble::Show(const std::string& text, int style, const std::string& title) {
    Calls.push_back({text, style, title});
    if (WhileShown) WhileShown(Calls.back());
    if (RunEventsWhileShown) {
        // A zero timer started by a posted event is due on the next pass.
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
    }
    // Queued answers are used in order, one per call; ClosedWithoutButton stands for a box closed
    // without pressing a button and becomes whatever UnansweredChoice gives for that style.
    if (!Answers.empty()) {
        const int answer = Answers.front();
        Answers.pop_front();
        return answer == ClosedWithoutButton ? UnansweredChoice(style) : answer;
    }
    // With nothing queued, the low three bits of the style pick the button set, and the first
    // button in it answers: AbortRetryIgnore gives Abort, YesNo and YesNoCancel give Yes,
    // RetryCancel gives Retry, and any other set gives OK.
    switch (style & 0x7) {
    case MsgBoxStyle::AbortRetryIgnore:
        return MsgBoxResult::Abort;
    case MsgBoxStyle::YesNoCancel:
    case MsgBoxStyle::YesNo:
        return MsgBoxResult::Yes;
    case MsgBoxStyle::RetryCancel:
        return MsgBoxResult::Retry;
    default:
        return MsgBoxResult::OK;
    }
}

// The false in the recorded call marks an open, not a save. An empty queue answers "", which
// callers see as a cancel.
std::string FileDialogDouble::Open(const FileDialogRequest& request) {
    Calls.push_back({false, request});
    if (Answers.empty()) return "";
    std::string answer = Answers.front();
    Answers.pop_front();
    return answer;
}

std::string FileDialogDouble::Save(const FileDialogRequest& request) {
    Calls.push_back({true, request});
    if (Answers.empty()) return "";
    std::string answer = Answers.front();
    Answers.pop_front();
    // As the real dialog: a chosen name that exists (with the default extension the dialog adds) is
    // asked about when the request says so; No leaves the dialog, which the user then cancels.
    const std::string written = WithDefaultSuffix(answer, request.DefaultSuffix);
    std::error_code error;
    // Passing an error_code keeps is_regular_file from throwing; a path that cannot be checked
    // counts as no existing file, so nothing is asked.
    if (request.AskBeforeOverwrite && std::filesystem::is_regular_file(written, error)) {
        ReplaceQuestions.push_back(written);
        // With no replace answers queued, the question is answered yes. Example: an answer "out"
        // with default suffix "txt" is checked as "out.txt", and a queued false makes the save
        // return "".
        const bool replace = ReplaceAnswers.empty() || ReplaceAnswers.front();
        if (!ReplaceAnswers.empty()) ReplaceAnswers.pop_front();
        if (!replace) return "";
    }
    return answer;
}

namespace {
PrintOutcome PrintedIf(bool printed) {
    PrintOutcome outcome;
    outcome.End = printed ? PrintOutcome::Ending::Printed : PrintOutcome::Ending::PrinterFailed;
    return outcome;
}
} // namespace

// An unavailable printer records no job. A refused job is recorded but fails. With no PdfPath,
// only a null image fails.
PrintOutcome PrinterDouble::PrintImage(const QImage& image, const std::string& jobName) {
    if (!Available) return PrintedIf(false);
    ImageJobs.push_back(jobName);
    ImageWidths.push_back(image.width());
    ImageHeights.push_back(image.height());
    if (RefuseJobs) return PrintedIf(false);
    if (PdfPath.empty()) return PrintedIf(!image.isNull());
    QPdfWriter writer(QString::fromStdString(PdfPath));
    return PrintedIf(PrintImageOn(writer, image));
}

PrintOutcome PrinterDouble::PrintDocument(const QTextDocument& document, const std::string& jobName) {
    if (!Available) return PrintedIf(false);
    DocumentJobs.push_back(jobName);
    DocumentTexts.push_back(document.toPlainText().toStdString());
    if (RefuseJobs) return PrintedIf(false);
    if (PdfPath.empty()) return PrintedIf(true);
    QPdfWriter writer(QString::fromStdString(PdfPath));
    return PrintedIf(PrintDocumentOn(writer, document));
}

// Every submission is recorded; with no OutputFile the bytes are kept in Submitted only and the
// submission counts as done.
bool QtPrinterIntoFile::SubmitToPrintServer(const std::string& pdf, const std::string&) {
    Submitted.push_back(pdf);
    return OutputFile.empty() || WriteFileAtomic(OutputFile, pdf);
}

// Responses are keyed by the whole URL, query included; any other URL gets 404 with an error text.
// The fetch rules are not used.
HttpResponse HttpDouble::Get(const std::string& url, const HttpFetchRules&) {
    Urls.push_back(url);
    auto found = Responses.find(url);
    if (found != Responses.end()) return found->second;
    HttpResponse missing;
    missing.Status = 404;
    missing.Error = "not found";
    return missing;
}

namespace {
// The text after the last slash: "a/b/c.txt" gives "c.txt", a path with no slash gives itself, and
// "dir/" gives "".
std::string NameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

FileRemoval FileSystemDouble::RemoveFile(const std::string& path) {
    Removed.push_back(path);
    // Failures are keyed by bare name, so a planted failure hits a file of that name in any
    // folder.
    const auto failure = RemoveFailures.find(NameOf(path));
    if (failure != RemoveFailures.end()) return {false, FileErrorReason(failure->second)};
    return QtFileSystem::RemoveFile(path);
}

FileOutcome FileSystemDouble::ReadFile(const std::string& path, std::string& bytes) {
    Operations.push_back("read " + NameOf(path));
    const auto failure = ReadFailures.find(NameOf(path));
    if (failure != ReadFailures.end()) {
        bytes.clear();
        return failure->second;
    }
    return QtFileSystem::ReadFile(path, bytes);
}
FileOutcome FileSystemDouble::WriteNewFile(const std::string& path, std::string_view bytes) {
    Operations.push_back("write " + NameOf(path));
    const auto failure = WriteFailures.find(NameOf(path));
    if (failure != WriteFailures.end()) return failure->second;
    const auto full = FullAfter.find(NameOf(path));
    const auto closing = CloseFailures.find(NameOf(path));
    // The limit is a byte count, and it takes effect only when it is below the size. Example:
    // FullAfter 10 and 25 bytes writes the first 10, deletes the file and returns DiskFull; a
    // limit of 25 writes normally.
    const bool fills = full != FullAfter.end() && full->second < bytes.size();
    if (!fills && closing == CloseFailures.end()) return QtFileSystem::WriteNewFile(path, bytes);
    // The bytes that fit really reach the file, which then goes, as the real operation removes it.
    const FileOutcome partial =
        QtFileSystem::WriteNewFile(path, fills ? bytes.substr(0, full->second) : bytes);
    if (partial != FileOutcome::Ok) return partial;
    QtFileSystem::DeleteFile(path);
    // When the write does not fill, the early return above guarantees that closing was found.
    return fills ? FileOutcome::DiskFull : closing->second;
}
FileOutcome FileSystemDouble::MayReplace(const std::string& path) {
    const auto failure = ReplaceFailures.find(NameOf(path));
    if (failure != ReplaceFailures.end()) return failure->second;
    return QtFileSystem::MayReplace(path);
}
FileOutcome FileSystemDouble::RenameFile(const std::string& from, const std::string& to) {
    Operations.push_back("rename " + NameOf(from) + " " + NameOf(to));
    const auto failure = RenameFailures.find(NameOf(from));
    if (failure != RenameFailures.end()) return failure->second;
    return QtFileSystem::RenameFile(from, to);
}
FileOutcome FileSystemDouble::DeleteFile(const std::string& path) {
    Operations.push_back("delete " + NameOf(path));
    return QtFileSystem::DeleteFile(path);
}
FileOutcome FileSystemDouble::FlushToDisk(const std::string& path) {
    std::string name = path;
    // Trailing slashes are trimmed so that a folder "a/b/" is named "b"; a lone "/" is kept.
    while (name.size() > 1 && name.back() == '/')
        name.pop_back();
    Operations.push_back("flush " + NameOf(name));
    const auto failure = FlushFailures.find(NameOf(name));
    if (failure != FlushFailures.end()) return failure->second;
    // Seen counts only the flushes of that name, because of the short-circuit. Example: with Call
    // 2 the first flush passes, the second fails and the later ones pass.
    if (FlushFailureAt.Call > 0 && NameOf(name) == FlushFailureAt.Name &&
        ++FlushFailureAt.Seen == FlushFailureAt.Call)
        return FlushFailureAt.Outcome;
    return QtFileSystem::FlushToDisk(path);
}
FileOutcome FileSystemDouble::WriteFile(const std::string& path, const std::string& contents,
                                        std::size_t readBound) {
    Written.push_back(path);
    return FailWrites ? FileOutcome::IoError : QtFileSystem::WriteFile(path, contents, readBound);
}
std::string FileSystemDouble::TypeDescription(const std::string& path) {
    return FailTypeDescriptions ? "" : QtFileSystem::TypeDescription(path);
}

// The values are assigned in the order ServiceSet declares its members, and the previous set is
// kept so that the destructor can put it back.
TestServices::TestServices() : previous_(Services()) {
    Services() = {&MessageBox, &FileDialog, &ProgramEnd, &Screen, &Printer,
                  &Http,       &Clipboard,  &FileSystem, &Drives};
}

TestServices::~TestServices() {
    Services() = previous_;
}

} // namespace ui
