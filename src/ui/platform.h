// The platform layer's start-up: what the core needs to know of the system before any form exists.
#pragma once

#include <string>

namespace ui {
// Tells the core the regional decimal separator of the system.
void ApplySystemLocale();
// The folder that holds the executable, without a trailing separator.
std::string ExecutableFolder();
} // namespace ui
