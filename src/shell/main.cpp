// The program's entry: the application object, start-up, then the event loop.
#include <QApplication>

#include "base/program_mark.h"
#include "shell/startup.h"
#include "ui/form.h"
#include "ui/http_transfer.h"
#include "ui/platform.h"

int main(int argc, char** argv) {
    ui::StartHttpTransfers(); // before any thread is started
    QApplication app(argc, argv);
    ui::InitApplication();
    Main();
    const int status = app.exec();
    ui::DestroyUnloadedForms();
    UnmarkProgramRunning();
    return status;
}
