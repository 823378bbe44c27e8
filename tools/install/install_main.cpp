// Installs the program into the pilot's program folder, or moves the pilot's files out of a build folder:
//   varkel_install folder                          prints the program folder
//   varkel_install install DATA_FOLDER BUILD_FOLDER  installs the build into it
//   varkel_install move DATA_FOLDER BUILD_FOLDER     takes the pilot's files out of the build folder first
// The program folder is VARKEL_PROGRAM_DIR, else ${XDG_DATA_HOME:-$HOME/.local/share}/varkel.
// For the tests, VARKEL_TEST_FAIL_DIGEST=N makes the N-th digest of the run fail as the library's may.
#include <cstdlib>
#include <iostream>
#include <string>

#include "airportdb/db_integrity.h"
#include "program_folder.h"

namespace {
int Usage() {
    std::cerr << "usage: varkel_install folder\n"
                 "       varkel_install install DATA_FOLDER BUILD_FOLDER\n"
                 "       varkel_install move DATA_FOLDER BUILD_FOLDER\n";
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (const char* failing = std::getenv("VARKEL_TEST_FAIL_DIGEST")) FailDbDigestNumber(std::atoi(failing));
    const std::optional<std::string> folder = ProgramFolderFromEnvironment();
    if (command == "folder" && argc == 2) {
        if (!folder) {
            std::cerr << "No program folder: set VARKEL_PROGRAM_DIR or HOME.\n";
            return 1;
        }
        std::cout << *folder << "\n";
        return 0;
    }
    if ((command != "install" && command != "move") || argc != 4) return Usage();
    if (command == "install" && !folder) {
        std::cerr << "No program folder: set VARKEL_PROGRAM_DIR or HOME.\n";
        return 1;
    }
    const InstallReport report = command == "install" ? InstallProgram(argv[2], argv[3], *folder)
                                                      : MovePilotFiles(argv[2], argv[3], folder.value_or(""));
    for (const std::string& line : report.Lines)
        (report.Ok ? std::cout : std::cerr) << line << "\n";
    return report.Ok ? 0 : 1;
}
