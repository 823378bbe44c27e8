// The service registry and the short forms of the calls.
#include "ui/services.h"

#include <QCoreApplication>
#include <QTimer>

#include "ui/services_qt.h"

namespace ui {

namespace {
// The statics are made once, on the first call. Every call hands back pointers to the same
// objects, so UseQtServices reinstalls these instances rather than new ones.
ServiceSet QtServices() {
    static QtMessageBox messageBox;
    static QtFileDialog fileDialog;
    static QtProgramEnd programEnd;
    static QtScreen screen;
    static QtPrinter printer;
    static QtHttp http;
    static QtClipboard clipboard;
    static QtFileSystem fileSystem;
    static QtDrives drives;
    return {&messageBox, &fileDialog, &programEnd, &screen, &printer,
            &http,       &clipboard,  &fileSystem, &drives};
}
} // namespace

ServiceSet& Services() {
    static ServiceSet services = QtServices();
    return services;
}

void UseQtServices() {
    Services() = QtServices();
}

int UnansweredChoice(int style) {
    // The low three bits pick the buttons. For Abort, Retry, Ignore the default button decides:
    // DefaultButton2 gives Retry, and DefaultButton3, tested first, gives Ignore even when both
    // flags are set.
    switch (style & 0x7) {
    case MsgBoxStyle::OKCancel:
    case MsgBoxStyle::YesNoCancel:
    case MsgBoxStyle::RetryCancel:
        return MsgBoxResult::Cancel;
    case MsgBoxStyle::YesNo:
        return MsgBoxResult::No;
    case MsgBoxStyle::AbortRetryIgnore: {
        const int answers[] = {MsgBoxResult::Abort, MsgBoxResult::Retry, MsgBoxResult::Ignore};
        return answers[(style & MsgBoxStyle::DefaultButton3)   ? 2
                       : (style & MsgBoxStyle::DefaultButton2) ? 1
                                                               : 0];
    }
    default:
        return MsgBoxResult::OK;
    }
}

int MsgBox(const std::string& text, int style, const std::string& title) {
    return Services().MessageBox->Show(text, style, title);
}
std::string ShowOpenDialog(const FileDialogRequest& request) {
    return Services().FileDialog->Open(request);
}
std::string ShowSaveDialog(const FileDialogRequest& request) {
    return WithDefaultSuffix(Services().FileDialog->Save(request), request.DefaultSuffix);
}
std::string WithDefaultSuffix(const std::string& path, const std::string& suffix) {
    if (path.empty() || suffix.empty()) return path;
    // With no '/', npos + 1 wraps to 0. "/tmp/keep" gives 5 and becomes "/tmp/keep.a3c"; "/tmp/"
    // gives 5, equal to its size, and stays as it is. A dot in a folder name is not counted
    // because the search starts at the name.
    const size_t nameStart = path.find_last_of('/') + 1; // 0 when there is no folder part
    if (nameStart >= path.size()) return path;           // a folder, not a file name
    if (path.find('.', nameStart) != std::string::npos) return path;
    return path + "." + suffix;
}
namespace {
bool& EndRunning() {
    static bool ending = false;
    return ending;
}
} // namespace

void BeginProgramEnd() {
    // Only the first call of an end queues the reset, and only when an application object exists.
    // Calls before the next loop turn keep the flag set without queuing another timer.
    if (!EndRunning() && QCoreApplication::instance()) QTimer::singleShot(0, [] { EndRunning() = false; });
    EndRunning() = true;
    // A fetch that waits in its own event loop would hold the end until it finished, and then be used.
    if (Services().Http) Services().Http->Cancel();
}

bool ProgramEnding() {
    return EndRunning();
}

void EndProgram() {
    // The flag is raised and any fetch cancelled before the event loop is left.
    BeginProgramEnd();
    Services().ProgramEnd->End();
}

} // namespace ui
