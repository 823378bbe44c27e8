// The installer's command line.
#include "install_command.h"

#include <iostream>
#include <optional>
#include <string>

#include "program_folder.h"

namespace {
// Prints the three accepted forms and returns 2, the status for any malformed command line.
int Usage() {
    std::cerr << "usage: varkel_install folder\n"
                 "       varkel_install install DATA_FOLDER BUILD_FOLDER\n"
                 "       varkel_install move DATA_FOLDER BUILD_FOLDER\n";
    return 2;
}
} // namespace

int RunInstallCommand(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    // Looked up before the command is checked: "folder" prints it, "install" requires it, and
    // "move" can run without it.
    const std::optional<std::string> folder = ProgramFolderFromEnvironment();
    if (command == "folder" && argc == 2) {
        if (!folder) {
            std::cerr << "No program folder: set VARKEL_PROGRAM_DIR or HOME.\n";
            return 1;
        }
        std::cout << *folder << "\n";
        return 0;
    }
    // For example, "install DATA" gives argc 3 and ends here in usage.
    if ((command != "install" && command != "move") || argc != 4) return Usage();
    if (command == "install" && !folder) {
        std::cerr << "No program folder: set VARKEL_PROGRAM_DIR or HOME.\n";
        return 1;
    }
    // When no folder is set, move gets an empty one and fails only if it finds files to move.
    const InstallReport report = command == "install" ? InstallProgram(argv[2], argv[3], *folder)
                                                      : MovePilotFiles(argv[2], argv[3], folder.value_or(""));
    // On failure, every line goes to standard error, notes included.
    for (const std::string& line : report.Lines)
        (report.Ok ? std::cout : std::cerr) << line << "\n";
    return report.Ok ? 0 : 1;
}
