// Whole-database replacement through the file-operations service, and the repair of a swap cut short.
#include "airportdb/db_files.h"

#include <algorithm>

#include "airportdb/db_update.h"
#include "base/file_io.h"

namespace {

constexpr const char* NewSuffix = ".new";
constexpr const char* OldSuffix = ".old";
constexpr const char* MarkerHeader = "Varkel database swap";
constexpr const char* MarkerEnd = "end";

std::string MarkerText(const std::vector<NewDatabaseFile>& files) {
    std::string text = std::string(MarkerHeader) + "\r\n";
    for (const NewDatabaseFile& file : files)
        text += file.Name + "\r\n";
    return text + MarkerEnd + "\r\n";
}

// The file names of a whole marker, in their order; nothing when the marker is cut short or not one.
// Only the database's own files are taken, so a damaged marker can name nothing else.
std::optional<std::vector<std::string>> MarkerNames(const std::string& text) {
    const std::vector<std::string> lines = SplitLines(text);
    if (lines.size() < 2 || lines.front() != MarkerHeader || lines.back() != MarkerEnd) return std::nullopt;
    if (text.size() < 2 || text.substr(text.size() - 2) != "\r\n") return std::nullopt;
    std::vector<std::string> names;
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::string& name = lines[i];
        if (name != DbFiles::Airports && name != DbFiles::Runways && name != DbFiles::Version)
            return std::nullopt;
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

} // namespace

FileOutcome ReplaceDatabaseFiles(const std::string& folder, const std::vector<NewDatabaseFile>& files) {
    ui::FileSystemService& fileSystem = *ui::Services().FileSystem;
    // Whatever an earlier swap left behind is settled before this one starts. One that cannot be settled
    // may hold the only copy of an old file as "NAME.old", which this swap's own renames would replace:
    // nothing is touched then, and a later repair finishes or undoes it.
    if (RepairDatabaseSwap(folder) == SwapRepair::Failed) return FileOutcome::IoError;

    const std::string marker = JoinPath(folder, DbFiles::SwapMarker);
    std::vector<std::string> targets, temporaries, asides;
    // Only what this swap made is removed again: a name it found taken is another writer's.
    std::vector<bool> made(files.size(), false);
    bool markerMade = false;
    for (const NewDatabaseFile& file : files) {
        targets.push_back(JoinPath(folder, file.Name));
        temporaries.push_back(targets.back() + NewSuffix);
        asides.push_back(targets.back() + OldSuffix);
    }
    auto discard = [&] {
        if (markerMade && fileSystem.FileExists(marker)) {
            fileSystem.DeleteFile(marker);
            fileSystem.FlushToDisk(folder);
        }
        for (size_t i = 0; i < temporaries.size(); ++i)
            if (made[i] && fileSystem.FileExists(temporaries[i])) fileSystem.DeleteFile(temporaries[i]);
    };
    auto check = [&](FileOutcome outcome) {
        if (outcome != FileOutcome::Ok) discard();
        return outcome == FileOutcome::Ok;
    };

    // Everything new is written and on the disk before anything old is touched; then the marker.
    for (size_t i = 0; i < files.size(); ++i) {
        FileOutcome outcome = fileSystem.WriteNewFile(temporaries[i], files[i].Bytes);
        made[i] = outcome == FileOutcome::Ok;
        // Made for its owner alone, the new file takes the old one's mode before it stands in its place.
        if (made[i] && !TakeModeOf(temporaries[i], targets[i])) outcome = FileOutcome::AccessError;
        if (outcome == FileOutcome::Ok) outcome = fileSystem.FlushToDisk(temporaries[i]);
        if (!check(outcome)) return outcome;
    }
    {
        FileOutcome outcome = fileSystem.FlushToDisk(folder);
        if (outcome == FileOutcome::Ok) {
            outcome = fileSystem.WriteNewFile(marker, MarkerText(files));
            markerMade = outcome == FileOutcome::Ok;
        }
        if (outcome == FileOutcome::Ok) outcome = fileSystem.FlushToDisk(marker);
        if (outcome == FileOutcome::Ok) outcome = fileSystem.FlushToDisk(folder);
        if (!check(outcome)) return outcome;
    }

    // The renames, each undone in reverse order when a later step fails. Every state on the way, the
    // undoing included, is one that the repair can finish from the marker.
    std::vector<std::pair<std::string, std::string>> done;
    auto rename = [&](const std::string& from, const std::string& to) {
        const FileOutcome outcome = fileSystem.RenameFile(from, to);
        if (outcome == FileOutcome::Ok) done.emplace_back(from, to);
        return outcome;
    };
    auto undo = [&](FileOutcome failure) {
        for (auto step = done.rbegin(); step != done.rend(); ++step) {
            if (fileSystem.RenameFile(step->second, step->first) != FileOutcome::Ok) {
                // Cannot go back: the repair finishes the swap from the marker if it can.
                return RepairDatabaseSwap(folder) == SwapRepair::Finished ? FileOutcome::Ok : failure;
            }
        }
        fileSystem.FlushToDisk(folder);
        discard();
        return failure;
    };
    for (size_t i = 0; i < files.size(); ++i) {
        if (!fileSystem.FileExists(targets[i])) continue;
        const FileOutcome outcome = rename(targets[i], asides[i]);
        if (outcome != FileOutcome::Ok) return undo(outcome);
    }
    for (size_t i = 0; i < files.size(); ++i) {
        const FileOutcome outcome = rename(temporaries[i], targets[i]);
        if (outcome != FileOutcome::Ok) return undo(outcome);
    }
    const FileOutcome flushed = fileSystem.FlushToDisk(folder);
    if (flushed != FileOutcome::Ok) return undo(flushed);

    // Done: the marker goes, then what was moved aside.
    fileSystem.DeleteFile(marker);
    fileSystem.FlushToDisk(folder);
    for (const std::string& aside : asides)
        if (fileSystem.FileExists(aside)) fileSystem.DeleteFile(aside);
    return FileOutcome::Ok;
}

SwapRepair RepairDatabaseSwap(const std::string& folder) {
    ui::FileSystemService& fileSystem = *ui::Services().FileSystem;
    const std::string marker = JoinPath(folder, DbFiles::SwapMarker);
    const std::vector<std::string> all = {DbFiles::Airports, DbFiles::Runways, DbFiles::Version};
    auto path = [&](const std::string& name, const char* suffix = "") {
        return JoinPath(folder, name) + suffix;
    };
    auto exists = [&](const std::string& name, const char* suffix = "") {
        return fileSystem.FileExists(path(name, suffix));
    };
    auto removeAll = [&](const char* suffix) {
        bool removed = false;
        for (const std::string& name : all)
            if (exists(name, suffix))
                removed = fileSystem.DeleteFile(path(name, suffix)) == FileOutcome::Ok || removed;
        return removed;
    };
    auto putBack = [&] {
        for (const std::string& name : all)
            if (exists(name, OldSuffix) &&
                fileSystem.RenameFile(path(name, OldSuffix), path(name)) != FileOutcome::Ok)
                return false;
        return true;
    };

    // The usual case, looked at before every search: nothing left over, nothing to settle.
    const bool leftOver =
        fileSystem.FileExists(marker) || std::any_of(all.begin(), all.end(), [&](const std::string& name) {
            return exists(name, NewSuffix) || exists(name, OldSuffix);
        });
    if (!leftOver) return SwapRepair::Nothing;

    SwapRepair result = SwapRepair::Nothing;
    if (fileSystem.FileExists(marker)) {
        std::string text;
        if (fileSystem.ReadFile(marker, text) != FileOutcome::Ok) return SwapRepair::Failed;
        const std::optional<std::vector<std::string>> names = MarkerNames(text);
        // A marker cut short was being written: nothing had moved yet.
        result = SwapRepair::LeftoversRemoved;
        if (names && std::all_of(names->begin(), names->end(), [&](const std::string& name) {
                return exists(name, NewSuffix) || exists(name);
            })) {
            // Every named file is in place or waits whole beside it: finish in the marker's order.
            for (const std::string& name : *names)
                if (exists(name, NewSuffix) &&
                    fileSystem.RenameFile(path(name, NewSuffix), path(name)) != FileOutcome::Ok)
                    return SwapRepair::Failed;
            result = SwapRepair::Finished;
        } else if (names) {
            if (!putBack()) return SwapRepair::Failed;
            result = SwapRepair::PutBack;
        }
        fileSystem.FlushToDisk(folder);
        if (fileSystem.DeleteFile(marker) != FileOutcome::Ok) return SwapRepair::Failed;
        fileSystem.FlushToDisk(folder);
    }
    if (result == SwapRepair::Nothing || result == SwapRepair::LeftoversRemoved) {
        // A database file missing beside its moved-aside copy: a swap without a marker was cut short.
        const bool cutShort = std::any_of(all.begin(), all.end(), [&](const std::string& name) {
            return !exists(name) && exists(name, OldSuffix);
        });
        if (cutShort) {
            if (!putBack()) return SwapRepair::Failed;
            fileSystem.FlushToDisk(folder);
            result = SwapRepair::PutBack;
        }
    }
    const bool removedNew = removeAll(NewSuffix);
    const bool removedOld = removeAll(OldSuffix);
    if (result == SwapRepair::Nothing && (removedNew || removedOld)) result = SwapRepair::LeftoversRemoved;
    return result;
}
