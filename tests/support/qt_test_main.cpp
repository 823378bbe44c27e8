// Entry point of the window tests: Qt's offscreen platform, one application object, and the pages'
// requests answered by the shell as the program's start-up installs them.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "shell/page_requests.h"

int main(int argc, char** argv) {
    // Test discovery runs the binaries outside CTest too, so set the platform here.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    InstallPageRequests();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
