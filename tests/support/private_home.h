// The home and configuration folders of a test program: a fresh folder of its own in the temporary folder,
// so that what the tests or the libraries under them keep for the user (Qt's settings and file dialogs'
// history, the fonts' cache) never lands in the home folder of whoever runs the tests.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>

// HOME and the XDG folders point into the folder from construction on (each test program makes one first
// thing in main, before anything reads them, run by CTest or by hand); it is removed with everything in it
// when the program ends, also through std::exit (by the program that made it: a forked child that exits
// leaves it to its parent). The child processes a test starts inherit it.
class PrivateHome {
  public:
    PrivateHome() {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / "varkel_home_XXXXXX").string();
        if (error || ::mkdtemp(pattern.data()) == nullptr) {
            std::perror("varkel tests: no home folder of their own in the temporary folder");
            std::exit(1);
        }
        path_ = pattern;
        owner_ = ::getpid();
        ::setenv("HOME", path_.c_str(), 1);
        for (const auto& [variable, folder] : {std::pair{"XDG_CONFIG_HOME", ".config"},
                                               {"XDG_DATA_HOME", ".local/share"},
                                               {"XDG_STATE_HOME", ".local/state"},
                                               {"XDG_CACHE_HOME", ".cache"}})
            ::setenv(variable, (path_ + "/" + folder).c_str(), 1);
        // The runtime folder must exist and be the user's alone (mode 700, as mkdtemp made the home folder);
        // without one Qt makes a shared one in the temporary folder.
        const std::string runtime = path_ + "/runtime";
        std::filesystem::create_directory(runtime, error);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all, error);
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    ~PrivateHome() {
        if (::getpid() != owner_) return;
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

    const std::string& Path() const { return path_; }

  private:
    std::string path_;
    pid_t owner_ = 0;
};
