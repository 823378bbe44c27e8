// Replaces the database files whole through the file-operations service: the installed database is
// either wholly the old one or wholly the new one, whatever fails on the way.
#pragma once

#include <string>
#include <vector>

#include "ui/services.h"

struct NewDatabaseFile {
    std::string Name;  // the file's name in the folder
    std::string Bytes; // its new contents
};

// Writes every new file to a temporary file in the folder, moves the old files aside, renames the new
// ones into place in the order given (the version file last) and removes what was moved aside. When a
// step fails, the old files are put back and the temporary files removed; the failure's kind is returned.
ui::FileOutcome ReplaceDatabaseFiles(const std::string& folder, const std::vector<NewDatabaseFile>& files);
