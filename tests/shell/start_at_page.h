// A run of the program in a test's folder from a settings file that names the start page, up to the page
// shown: the start-up procedure without the agreement, and the splash screen's two ticks.
#pragma once

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "base/settings_file.h"
#include "shell/page_settings.h"
#include "shell/splash_forms_form.h"
#include "shell/startup.h"
#include "support/test_folder.h"

inline void StartAtPage(const TestFolder& folder, const char* page) {
    SettingsImage image = DefaultSettings();
    image.ShowAgreement = false;
    image.CurrentPage = page;
    ASSERT_TRUE(WriteFileAtomic(folder.File(SettingsFileName), SettingsText(image)));
    MainInFolder(folder.Path());
    FormSplash().Timer1.TimerEvent();
    FormSplash().Timer1.TimerEvent();
}
