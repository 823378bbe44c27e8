// The platform layer's start-up.
#include "ui/platform.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>

#include "base/numbers.h"

namespace ui {

void InitApplication() {
    QGuiApplication::setQuitOnLastWindowClosed(false);
    ApplySystemLocale();
}

void ApplySystemLocale() {
    QString point = QLocale::system().decimalPoint();
    SetDecimalSeparator(point.isEmpty() ? '.' : point.at(0).toLatin1() ? point.at(0).toLatin1() : '.');
}

std::string ExecutableFolder() {
    QString folder = QCoreApplication::applicationDirPath();
    while (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    return folder.toStdString();
}

} // namespace ui
