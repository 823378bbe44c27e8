// Entry point of the window tests: a home folder of the tests' own, Qt's offscreen platform with a
// desktop-sized screen, one application object, and the pages' requests answered by the shell as the
// program's start-up installs them.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "shell/page_answers.h"
#include "support/private_home.h"

int main(int argc, char** argv) {
    static const PrivateHome home;
    // Test discovery runs the binaries outside CTest too, so set the platform here.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt's offscreen screen is 800 x 600 unless told otherwise: smaller than the pages, which the program
    // keeps inside the screen. The tests get a screen of a common desktop's size.
    std::string config;
    if (std::string(std::getenv("QT_QPA_PLATFORM")) == "offscreen") {
        config = (std::filesystem::temp_directory_path() /
                  ("varkel_screen_" + std::to_string(::getpid()) + ".json"))
                     .string();
        std::ofstream(config)
            << R"({"screens": [{"name": "Desktop", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
               R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
    }
    int result = 0;
    {
        QApplication app(argc, argv);
        // As the program's start-up sets it (ui::InitApplication): Qt never quits by itself when its last
        // window closes. Its quit would come as a posted event, which, delivered outside the loop it was
        // meant for, leaves every later event loop (each dialog's) ending at once.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        InstallPageRequests();
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    if (!config.empty()) std::remove(config.c_str());
    return result;
}
