// Replaces the database files whole through the file-operations service: the installed database is
// either wholly the old one or wholly the new one, whatever fails on the way, a crash included.
//
// The swap marker "DbSwap.txt" in the folder names a replacement under way. It is written only after
// every new file is on the disk, and removed once every new file has its place; its lines (CR LF) are
// "Varkel database swap", the names of the files replaced in the order they take their places, and
// "end". A marker without its last line was cut short before any file moved.
#pragma once

#include <string>
#include <vector>

#include "ui/services.h"

struct NewDatabaseFile {
    std::string Name;  // the file's name in the folder
    std::string Bytes; // its new contents
};

// Settles an earlier swap first (RepairDatabaseSwap) and, when that fails, goes no further and returns
// IoError. Then writes every new file to "NAME.new" with the old file's mode and its owner's reading and
// writing, and flushes it to disk, writes and flushes the swap marker, moves the old files aside to
// "NAME.old", renames the new ones into place in the order given (the version file last), flushes the
// folder, removes the marker and then what was moved aside. When a step fails, every rename done is undone
// in reverse order, the marker and the new files are removed, and the failure's kind is returned. A file's
// place taken by anything but a file or a link (a folder, say) fails with Other before anything is
// written. On failure, failedPath (when given) receives the path whose step failed: a file's place in the
// folder, or the folder itself (for its own flushes, the repair and every step of the marker, which is
// the program's and not the pilot's to know of).
FileOutcome ReplaceDatabaseFiles(const std::string& folder, const std::vector<NewDatabaseFile>& files,
                                 std::string* failedPath = nullptr);

// Installs a database through ReplaceDatabaseFiles: the airport and runway files, their integrity record
// (db_integrity.h) and, last, the version file, each as given.
FileOutcome InstallDatabase(const std::string& folder, std::string airports, std::string runways,
                            std::string version, std::string* failedPath = nullptr);

enum class SwapRepair {
    Nothing,          // no marker and no leftovers
    LeftoversRemoved, // stray ".new"/".old" files or a marker cut short, removed; the files untouched
    Finished,         // an interrupted swap whose new files were all whole was completed
    PutBack,          // the files moved aside were put back
    Failed            // a rename or removal failed; the marker stays for the next try
};

// Repairs what an interrupted replacement left in the folder of the database files (airport, runway,
// integrity record and version file): with a whole marker, every named file is either in place or waits whole
// as "NAME.new", so the swap is finished; should a new file be missing, the moved-aside files go back
// instead. Without a marker, a database file missing beside its ".old" (a swap of an earlier version cut
// short) gets its old files back; otherwise stray ".new" and ".old" files are removed. Afterwards the airport
// file, runway file, integrity record and version file belong together. Looks only for the marker and the
// ".new"/".old" files when nothing is left over (the usual case), so it is cheap before every search.
SwapRepair RepairDatabaseSwap(const std::string& folder);
