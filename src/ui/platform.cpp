// The platform layer's start-up.
#include "ui/platform.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QSettings>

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

void KeepToolkitSettingsIn(const std::string& programFolder) {
    // Native and INI are the same format on this system; both are set, so that no form of the user's
    // settings goes elsewhere.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QString::fromStdString(programFolder));
}

std::string ExecutableFolder() {
    QString folder = QCoreApplication::applicationDirPath();
    while (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    return folder.toStdString();
}

} // namespace ui
