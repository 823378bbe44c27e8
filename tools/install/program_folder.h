// The pilot's program folder: where it lies, the install of a build into it, and the one-time move of the
// pilot's files out of a build folder that the program ran from before it had a folder of its own.
//
// What the program or the pilot writes in the program folder is theirs and no install replaces it. The
// program's own files (the executable, the help documents, the splash picture) follow every install. A
// shipped default (weight-and-balance files, update setting) follows a new one only while it is byte for
// byte what an earlier install put there, and the demo database goes only into a folder without a
// database or over the earlier demo untouched. The install record in the folder holds the digests of
// what the last install put there; without a whole one, a file byte for byte as any version shipped it
// counts as untouched. The install writes nothing outside the program folder: every file goes in by rename
// onto its name, so a link there is replaced or, when it is the pilot's, left as it is, never written
// through. It writes nothing while the program runs from that folder or another install works in it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "install_record.h"

// The mark the move leaves in a build folder (the install record's name is in install_record.h).
constexpr const char* MovedMarkFileName = "PilotFilesMoved.txt";
// The executable's name in the build folder and the program folder.
constexpr const char* ProgramFileName = "varkel";
// The folder of the build folder where the build makes the demo database (airport file, runway file and
// their integrity record); its version file is data/DBdatumc.txt.
constexpr const char* DemoDatabaseFolderName = "demo-database";

// The program folder the environment names: VARKEL_PROGRAM_DIR, else "varkel" in XDG_DATA_HOME, else in
// HOME/.local/share. Nothing when none of them is set (or XDG_DATA_HOME and HOME are not absolute).
std::optional<std::string> ProgramFolderFromEnvironment();

// How an install or a move went: the lines to show (what was kept, moved, installed) and whether every
// step succeeded. On a failure every file of the folder is still whole and either the old or the new one;
// a read or digest that fails stops the install before it writes anything.
struct InstallReport {
    bool Ok = true;
    std::vector<std::string> Lines;
};

// Installs the build (the executable and demo database of buildFolder, the shipped files of dataFolder)
// into programFolder, which is made when missing.
InstallReport InstallProgram(const std::string& dataFolder, const std::string& buildFolder,
                             const std::string& programFolder);

// Takes the pilot's files out of a build folder that the program ran from, before a build writes over them:
// every file there and in its sub-folders (the build system's own aside), hidden ones included, that is
// neither the build's nor byte for byte a shipped one, and the database with its version file and record
// when it is not a demo the project shipped. A link or special file there is left and told. Runs once for a
// build folder (it leaves a mark there) and only for a program folder that no install has filled yet; a name
// the program folder already holds is left as it is there.
InstallReport MovePilotFiles(const std::string& dataFolder, const std::string& buildFolder,
                             const std::string& programFolder);
