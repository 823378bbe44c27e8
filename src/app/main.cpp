// The program's entry: the application object, start-up, then the event loop.
#include <QApplication>

#include "app/shared_state.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "ui/form.h"
#include "ui/platform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::InitApplication();
    AppState.AppFolder = ui::ExecutableFolder();
    SetStartupConstants();

    // Both pages are loaded hidden; the takeoff page is the one shown.
    const std::string ident = AppState.TailNumber + ", " + AppState.AircraftName;
    Form1T().SetCaption("Takeoff" + AppState.TitleSuffix[1]);
    Form1T().LabelIdent1.SetCaption(ident);
    Form1L().SetCaption("Landing" + AppState.TitleSuffix[1]);
    Form1L().LabelIdent1.SetCaption(ident);
    AppState.CurrentPage = PageName::Takeoff;
    Form1T().Show();
    const int status = app.exec();
    ui::DestroyUnloadedForms();
    return status;
}
