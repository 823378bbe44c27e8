// The Turkish desktop language for a test, as the application object would set it: under it the C
// library's case rules leave "I" as it is (its lower case is a dotless i), which no protocol or data text
// may follow. Puts the process back into the locale it had when it ends.
#pragma once

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

class TurkishLocale {
  public:
    TurkishLocale() : saved_(std::setlocale(LC_ALL, nullptr)) {}
    ~TurkishLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    TurkishLocale(const TurkishLocale&) = delete;
    TurkishLocale& operator=(const TurkishLocale&) = delete;

    // From the system, else from the folder scripts/test makes the locales in; False when neither has it.
    bool Use() {
        if (TryTurkish()) return true;
        const std::string folder = VARKEL_BUILD_DIR "/locales";
        if (!std::getenv("LOCPATH") && std::filesystem::is_directory(folder)) {
            setenv("LOCPATH", folder.c_str(), 1);
            if (TryTurkish()) return true;
        }
        return false;
    }

  private:
    static bool TryTurkish() {
        for (const char* name : {"tr_TR.UTF-8", "tr_TR.utf8"})
            if (std::setlocale(LC_ALL, name) && std::tolower('I') != 'i') return true;
        return false;
    }
    std::string saved_;
};
