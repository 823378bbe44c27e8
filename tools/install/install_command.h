// The installer's command line, shared by varkel_install and the test build of the installer.
#pragma once

// Runs the command that the arguments name and returns the exit status:
//   folder                          prints the program folder
//   install DATA_FOLDER BUILD_FOLDER  installs the build into it
//   move DATA_FOLDER BUILD_FOLDER     takes the pilot's files out of the build folder first
// The program folder is VARKEL_PROGRAM_DIR, else ${XDG_DATA_HOME:-$HOME/.local/share}/varkel.
int RunInstallCommand(int argc, char** argv);
