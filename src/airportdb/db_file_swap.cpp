// Whole-database replacement through the file-operations service, and the repair of a swap cut short.
#include "airportdb/db_file_swap.h"

#include <algorithm>
#include <sys/stat.h>

#include "airportdb/db_integrity.h"
#include "airportdb/db_update.h"
#include "base/file_io.h"

namespace {

// The old file's mode, and its owner's reading and writing always: a database file the pilot could no
// longer read (mode 000, say) is readable again once installed anew, and its replacement can be flushed.
bool GiveDatabaseFileMode(const std::string& temporary, const std::string& target) {
    if (!TakeModeOf(temporary, target)) return false;
    struct stat status {};
    if (::stat(temporary.c_str(), &status) != 0) return false;
    const mode_t mode = status.st_mode & 07777;
    const mode_t readable = mode | S_IRUSR | S_IWUSR;
    return readable == mode || ::chmod(temporary.c_str(), readable) == 0;
}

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
        if (std::find(DatabaseFileNames.begin(), DatabaseFileNames.end(), name) == DatabaseFileNames.end())
            return std::nullopt;
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

// One replacement under way: the paths of its files, what it made (removed again when it fails; a name it
// found taken is another writer's) and the renames it did (undone in reverse order).
class DatabaseSwap {
  public:
    DatabaseSwap(const std::string& folder, const std::vector<NewDatabaseFile>& files)
        : fileSystem_(*ui::Services().FileSystem), folder_(folder), files_(files),
          marker_(JoinPath(folder, DbFiles::SwapMarker)), made_(files.size(), false) {
        for (const NewDatabaseFile& file : files) {
            targets_.push_back(JoinPath(folder, file.Name));
            temporaries_.push_back(targets_.back() + NewSuffix);
            asides_.push_back(targets_.back() + OldSuffix);
        }
    }

    // Every new file whole as "NAME.new", with the old file's mode, on the disk.
    FileOutcome WriteNewFiles() {
        for (size_t i = 0; i < files_.size(); ++i) {
            FileOutcome outcome = fileSystem_.WriteNewFile(temporaries_[i], files_[i].Bytes);
            made_[i] = outcome == FileOutcome::Ok;
            // Made for its owner alone, the new file takes the old one's mode before it stands in its place.
            if (made_[i] && !GiveDatabaseFileMode(temporaries_[i], targets_[i]))
                outcome = FileOutcome::AccessError;
            if (outcome == FileOutcome::Ok) outcome = fileSystem_.FlushToDisk(temporaries_[i]);
            if (outcome != FileOutcome::Ok) return FailedAt(targets_[i], outcome);
        }
        return FileOutcome::Ok;
    }

    // The marker, once the new files' names are on the disk too. The marker is the program's own: a step
    // of it that fails is the folder's.
    FileOutcome WriteMarker() {
        FileOutcome outcome = fileSystem_.FlushToDisk(folder_);
        if (outcome == FileOutcome::Ok) {
            outcome = fileSystem_.WriteNewFile(marker_, MarkerText(files_));
            markerMade_ = outcome == FileOutcome::Ok;
        }
        if (outcome == FileOutcome::Ok) outcome = fileSystem_.FlushToDisk(marker_);
        if (outcome == FileOutcome::Ok) outcome = fileSystem_.FlushToDisk(folder_);
        return outcome == FileOutcome::Ok ? outcome : FailedAt(folder_, outcome);
    }

    // The old files that exist to "NAME.old".
    FileOutcome MoveOldFilesAside() {
        for (size_t i = 0; i < files_.size(); ++i) {
            if (!fileSystem_.FileExists(targets_[i])) continue;
            const FileOutcome outcome = Rename(targets_[i], asides_[i]);
            if (outcome != FileOutcome::Ok) return FailedAt(targets_[i], outcome);
        }
        return FileOutcome::Ok;
    }

    // The new files into place, in the order given.
    FileOutcome MoveNewFilesIn() {
        for (size_t i = 0; i < files_.size(); ++i) {
            const FileOutcome outcome = Rename(temporaries_[i], targets_[i]);
            if (outcome != FileOutcome::Ok) return FailedAt(targets_[i], outcome);
        }
        const FileOutcome outcome = fileSystem_.FlushToDisk(folder_);
        return outcome == FileOutcome::Ok ? outcome : FailedAt(folder_, outcome);
    }

    // Done: the marker goes, then what was moved aside.
    void RemoveMarkerAndOldFiles() {
        fileSystem_.DeleteFile(marker_);
        fileSystem_.FlushToDisk(folder_);
        for (const std::string& aside : asides_)
            if (fileSystem_.FileExists(aside)) fileSystem_.DeleteFile(aside);
    }

    // A failure before any rename: what this swap made is removed, the failure returned.
    FileOutcome Discard(FileOutcome failure) {
        if (markerMade_ && fileSystem_.FileExists(marker_)) {
            fileSystem_.DeleteFile(marker_);
            fileSystem_.FlushToDisk(folder_);
        }
        for (size_t i = 0; i < temporaries_.size(); ++i)
            if (made_[i] && fileSystem_.FileExists(temporaries_[i])) fileSystem_.DeleteFile(temporaries_[i]);
        return failure;
    }

    // A failure among the renames: each rename done is undone in reverse order, then as Discard. Every
    // state on the way is one that the repair can finish from the marker; a rename that cannot be undone
    // leaves it to the repair, which may still finish the swap.
    FileOutcome Undo(FileOutcome failure) {
        for (auto step = done_.rbegin(); step != done_.rend(); ++step) {
            if (fileSystem_.RenameFile(step->second, step->first) != FileOutcome::Ok)
                return RepairDatabaseSwap(folder_) == SwapRepair::Finished ? FileOutcome::Ok : failure;
        }
        fileSystem_.FlushToDisk(folder_);
        return Discard(failure);
    }

    // The path of the file (or folder) whose step failed.
    const std::string& FailedPath() const { return failedPath_; }

  private:
    FileOutcome FailedAt(const std::string& path, FileOutcome outcome) {
        failedPath_ = path;
        return outcome;
    }

    FileOutcome Rename(const std::string& from, const std::string& to) {
        const FileOutcome outcome = fileSystem_.RenameFile(from, to);
        if (outcome == FileOutcome::Ok) done_.emplace_back(from, to);
        return outcome;
    }

    ui::FileSystemService& fileSystem_;
    const std::string& folder_;
    const std::vector<NewDatabaseFile>& files_;
    const std::string marker_;
    std::vector<std::string> targets_, temporaries_, asides_;
    std::vector<bool> made_;
    bool markerMade_ = false;
    std::vector<std::pair<std::string, std::string>> done_;
    std::string failedPath_;
};

// The database files of a folder as a repair finds them: each in place, waiting whole beside it as
// "NAME.new", or moved aside as "NAME.old"; and the swap marker.
class SwapLeftovers {
  public:
    explicit SwapLeftovers(const std::string& folder)
        : fileSystem_(*ui::Services().FileSystem), folder_(folder),
          marker_(JoinPath(folder, DbFiles::SwapMarker)) {}

    // The usual case, looked at before every search, is that nothing is: no marker, no ".new" or ".old".
    bool AnyLeft() const {
        return MarkerLeft() || std::any_of(All.begin(), All.end(), [&](const std::string& name) {
                   return Exists(name, NewSuffix) || Exists(name, OldSuffix);
               });
    }

    bool MarkerLeft() const { return fileSystem_.FileExists(marker_); }

    // Settles the swap the marker names and removes the marker: a whole marker whose files are each in
    // place or waiting beside it is finished in its order, one with a file neither is put back; a marker
    // cut short was being written before anything moved, and is only removed.
    SwapRepair SettleMarkedSwap() {
        std::string text;
        if (fileSystem_.ReadFile(marker_, text) != FileOutcome::Ok) return SwapRepair::Failed;
        const std::optional<std::vector<std::string>> names = MarkerNames(text);
        SwapRepair result = SwapRepair::LeftoversRemoved;
        if (names && EachInPlaceOrWaiting(*names)) {
            if (!MoveWaitingFilesIn(*names)) return SwapRepair::Failed;
            result = SwapRepair::Finished;
        } else if (names) {
            if (!PutOldFilesBack()) return SwapRepair::Failed;
            result = SwapRepair::PutBack;
        }
        FlushFolder();
        if (fileSystem_.DeleteFile(marker_) != FileOutcome::Ok) return SwapRepair::Failed;
        FlushFolder();
        return result;
    }

    // A database file missing beside its moved-aside copy: a swap without a marker was cut short.
    bool CutShortWithoutMarker() const {
        return std::any_of(All.begin(), All.end(),
                           [&](const std::string& name) { return !Exists(name) && Exists(name, OldSuffix); });
    }

    // Every moved-aside file back in its place.
    bool PutOldFilesBack() {
        for (const std::string& name : All)
            if (Exists(name, OldSuffix) &&
                fileSystem_.RenameFile(Path(name, OldSuffix), Path(name)) != FileOutcome::Ok)
                return false;
        return true;
    }

    // Removes every file with the suffix; true when there was one.
    bool RemoveAll(const char* suffix) {
        bool removed = false;
        for (const std::string& name : All)
            if (Exists(name, suffix))
                removed = fileSystem_.DeleteFile(Path(name, suffix)) == FileOutcome::Ok || removed;
        return removed;
    }

    void FlushFolder() { fileSystem_.FlushToDisk(folder_); }

  private:
    inline static const std::vector<std::string>& All = DatabaseFileNames;

    std::string Path(const std::string& name, const char* suffix = "") const {
        return JoinPath(folder_, name) + suffix;
    }
    bool Exists(const std::string& name, const char* suffix = "") const {
        return fileSystem_.FileExists(Path(name, suffix));
    }

    bool EachInPlaceOrWaiting(const std::vector<std::string>& names) const {
        return std::all_of(names.begin(), names.end(),
                           [&](const std::string& name) { return Exists(name, NewSuffix) || Exists(name); });
    }

    // The waiting files into their places, in the marker's order.
    bool MoveWaitingFilesIn(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            if (Exists(name, NewSuffix) &&
                fileSystem_.RenameFile(Path(name, NewSuffix), Path(name)) != FileOutcome::Ok)
                return false;
        return true;
    }

    ui::FileSystemService& fileSystem_;
    std::string folder_;
    std::string marker_;
};

} // namespace

FileOutcome ReplaceDatabaseFiles(const std::string& folder, const std::vector<NewDatabaseFile>& files,
                                 std::string* failedPath) {
    auto failed = [&](const std::string& path, FileOutcome outcome) {
        if (failedPath) *failedPath = path;
        return outcome;
    };
    // Whatever an earlier swap left behind is settled before this one starts. One that cannot be settled
    // may hold the only copy of an old file as "NAME.old", which this swap's own renames would replace:
    // nothing is touched then, and a later repair finishes or undoes it.
    if (RepairDatabaseSwap(folder) == SwapRepair::Failed) return failed(folder, FileOutcome::IoError);
    // A folder, a device or a FIFO where a file should be is not the swap's to move aside: nothing is
    // touched, and the caller names it. A link is a file's name and is replaced as one.
    for (const NewDatabaseFile& file : files) {
        const std::string target = JoinPath(folder, file.Name);
        if (!IsPlaceForAFile(target)) return failed(target, FileOutcome::Other);
    }
    DatabaseSwap swap(folder, files);
    // Everything new is written and on the disk before anything old is touched; then the marker.
    FileOutcome outcome = swap.WriteNewFiles();
    if (outcome == FileOutcome::Ok) outcome = swap.WriteMarker();
    if (outcome != FileOutcome::Ok) return failed(swap.FailedPath(), swap.Discard(outcome));
    outcome = swap.MoveOldFilesAside();
    if (outcome == FileOutcome::Ok) outcome = swap.MoveNewFilesIn();
    if (outcome != FileOutcome::Ok) return failed(swap.FailedPath(), swap.Undo(outcome));
    swap.RemoveMarkerAndOldFiles();
    return FileOutcome::Ok;
}

FileOutcome InstallDatabase(const std::string& folder, std::string airports, std::string runways,
                            std::string version, std::string* failedPath) {
    std::string record = DbIntegrityRecordText(airports, runways);
    if (!ParseDbIntegrityRecord(record)) {
        if (failedPath) *failedPath = JoinPath(folder, DbFiles::Integrity);
        return FileOutcome::IoError;
    }
    return ReplaceDatabaseFiles(folder,
                                {{DbFiles::Airports, std::move(airports)},
                                 {DbFiles::Runways, std::move(runways)},
                                 {DbFiles::Integrity, std::move(record)},
                                 {DbFiles::Version, std::move(version)}},
                                failedPath);
}

SwapRepair RepairDatabaseSwap(const std::string& folder) {
    SwapLeftovers leftovers(folder);
    if (!leftovers.AnyLeft()) return SwapRepair::Nothing;
    SwapRepair result = SwapRepair::Nothing;
    if (leftovers.MarkerLeft()) {
        result = leftovers.SettleMarkedSwap();
        if (result == SwapRepair::Failed) return result;
    }
    if ((result == SwapRepair::Nothing || result == SwapRepair::LeftoversRemoved) &&
        leftovers.CutShortWithoutMarker()) {
        if (!leftovers.PutOldFilesBack()) return SwapRepair::Failed;
        leftovers.FlushFolder();
        result = SwapRepair::PutBack;
    }
    // What is left of ".new" and ".old" files belongs to no swap any more.
    const bool removedNew = leftovers.RemoveAll(NewSuffix);
    const bool removedOld = leftovers.RemoveAll(OldSuffix);
    if (result == SwapRepair::Nothing && (removedNew || removedOld)) result = SwapRepair::LeftoversRemoved;
    return result;
}
