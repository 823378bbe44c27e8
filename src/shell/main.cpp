// The program's entry: the application object, start-up, then the event loop.
#include <QApplication>

#include "shell/startup.h"
#include "ui/form.h"
#include "ui/platform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::InitApplication();
    Main();
    const int status = app.exec();
    ui::DestroyUnloadedForms();
    return status;
}
