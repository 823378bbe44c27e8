// Qt's settings of its own (the file dialogs' history) kept in a test's folder, as the program's start-up
// keeps them in the program folder.
#pragma once

#include <QStandardPaths>
#include <string>

#include "ui/platform.h"

// For its lifetime Qt keeps them in the folder; after, in Qt's own place in the home folder as it is then
// (the test program's own), so that no later dialog of the same process writes into a folder that is gone.
class ToolkitSettingsIn {
  public:
    explicit ToolkitSettingsIn(const std::string& folder) { ui::KeepToolkitSettingsIn(folder); }
    ~ToolkitSettingsIn() {
        ui::KeepToolkitSettingsIn(
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString());
    }
    ToolkitSettingsIn(const ToolkitSettingsIn&) = delete;
    ToolkitSettingsIn& operator=(const ToolkitSettingsIn&) = delete;
};
