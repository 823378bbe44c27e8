// Whole-database replacement through the file-operations service.
#include "airportdb/db_files_qt.h"

#include "base/file_io.h"

namespace {

// Each target path gets these suffixes: NAME.new holds the new contents until it is renamed into
// place, and NAME.old holds the old file while the new one moves in.
constexpr const char* NewSuffix = ".new";
constexpr const char* OldSuffix = ".old";

} // namespace

ui::FileOutcome ReplaceDatabaseFiles(const std::string& folder, const std::vector<NewDatabaseFile>& files) {
    ui::FileSystemService& fileSystem = *ui::Services().FileSystem;
    // The three vectors are filled in the order of files, so index i names the same file in each.
    std::vector<std::string> targets, temporaries, asides;
    for (const NewDatabaseFile& file : files) {
        targets.push_back(JoinPath(folder, file.Name));
        temporaries.push_back(targets.back() + NewSuffix);
        asides.push_back(targets.back() + OldSuffix);
    }
    // Every failure path uses this to remove each NAME.new that still exists, so no half-written
    // new file stays behind.
    auto removeTemporaries = [&] {
        for (const std::string& temporary : temporaries)
            if (fileSystem.FileExists(temporary)) fileSystem.DeleteFile(temporary);
    };

    // Everything new is written before anything old is touched.
    for (size_t i = 0; i < files.size(); ++i) {
        // A failed write returns before any old file is touched, so the installed files stay as
        // they were.
        const ui::FileOutcome written = fileSystem.WriteNewFile(temporaries[i], files[i].Bytes);
        if (written != ui::FileOutcome::Ok) {
            removeTemporaries();
            return written;
        }
    }

    // The old files step aside; a file that did not exist has nothing to put back.
    std::vector<bool> movedAside(files.size(), false);
    std::vector<bool> placed(files.size(), false);
    // This undoes the swap by index. A file moved aside is renamed back over whatever now holds
    // its place. A placed file that had no old copy is deleted, so its name is absent again.
    auto putBack = [&] {
        for (size_t i = 0; i < files.size(); ++i) {
            if (movedAside[i])
                fileSystem.RenameFile(asides[i], targets[i]); // replaces a new file placed there
            else if (placed[i])
                fileSystem.DeleteFile(targets[i]);
        }
        removeTemporaries();
    };
    for (size_t i = 0; i < files.size(); ++i) {
        // A target that does not exist keeps movedAside false, so putBack deletes its new file
        // instead of restoring an old one.
        if (!fileSystem.FileExists(targets[i])) continue;
        const ui::FileOutcome moved = fileSystem.RenameFile(targets[i], asides[i]);
        if (moved != ui::FileOutcome::Ok) {
            putBack();
            return moved;
        }
        movedAside[i] = true;
    }
    // The renames start only after every existing old file has been moved aside.
    for (size_t i = 0; i < files.size(); ++i) {
        const ui::FileOutcome renamed = fileSystem.RenameFile(temporaries[i], targets[i]);
        if (renamed != ui::FileOutcome::Ok) {
            putBack();
            return renamed;
        }
        placed[i] = true;
    }
    // This is reached only after every new file has its place, so the moved-aside copies are
    // deleted without their outcome being checked.
    for (size_t i = 0; i < files.size(); ++i)
        if (movedAside[i]) fileSystem.DeleteFile(asides[i]);
    return ui::FileOutcome::Ok;
}
