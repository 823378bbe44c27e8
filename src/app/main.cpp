// The program's entry: the application object, start-up, then the event loop.
#include <QApplication>
#include <QMainWindow>

#include "app/shared_state.h"
#include "ui/platform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::InitApplication();
    AppState.AppFolder = ui::ExecutableFolder();
    SetStartupConstants();

    QMainWindow window;
    window.setWindowTitle(QString::fromStdString("Takeoff" + AppState.TitleSuffix[1]));
    window.resize(640, 480);
    window.show();
    return app.exec();
}
