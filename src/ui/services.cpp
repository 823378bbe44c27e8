// The service registry and the short forms of the calls.
#include "ui/services.h"

#include "ui/services_qt.h"

namespace ui {

namespace {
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
    return {&messageBox, &fileDialog, &programEnd, &screen, &printer, &http, &clipboard, &fileSystem, &drives};
}
} // namespace

ServiceSet& Services() {
    static ServiceSet services = QtServices();
    return services;
}

void UseQtServices() {
    Services() = QtServices();
}

int MsgBox(const std::string& text, int style, const std::string& title) {
    return Services().MessageBox->Show(text, style, title);
}
std::string ShowOpenDialog(const FileDialogRequest& request) {
    return Services().FileDialog->Open(request);
}
std::string ShowSaveDialog(const FileDialogRequest& request) {
    return Services().FileDialog->Save(request);
}
void EndProgram() {
    Services().ProgramEnd->End();
}

} // namespace ui
