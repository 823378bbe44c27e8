// The platform layer's start-up: what the core needs to know of the system before any form exists.
#pragma once

#include <string>

namespace ui {
// Settings of the application object the program relies on: it ends only through the program-end
// service, never because its last window closed; then the locale as below.
void InitApplication();
// Tells the core the regional decimal separator of the system.
void ApplySystemLocale();
// Qt keeps settings of its own for the user: its file dialogs write the folders visited, their view and
// their side bar into QtProject.conf, even when cancelled. They go into the program folder with the
// program's own files, never into the user's configuration folder.
void KeepToolkitSettingsIn(const std::string& programFolder);
// The folder that holds the executable, without a trailing separator.
std::string ExecutableFolder();
} // namespace ui
