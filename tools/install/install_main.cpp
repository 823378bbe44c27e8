// Installs the program into the pilot's program folder, or moves the pilot's files out of a build folder
// (install_command.h). It reads no test setting from its environment.
#include "install_command.h"

int main(int argc, char** argv) {
    return RunInstallCommand(argc, argv);
}
