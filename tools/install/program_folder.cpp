// The install of a build into the pilot's program folder, and the move of the pilot's files out of a build
// folder that the program ran from.
#include "program_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "airportdb/db_file_swap.h"
#include "airportdb/db_integrity.h"
#include "airportdb/db_update.h"
#include "base/file_io.h"
#include "base/program_mark.h"
#include "base/record_file.h"
#include "install_record.h"
#include "install_seams.h"
#include "ui/services.h"

namespace {

namespace fs = std::filesystem;

// A file of the pilot's that the move finds under a name the program folder already holds goes beside
// that one under this suffix, so that neither is lost.
constexpr const char* BuildFolderCopySuffix = ".build-folder";
// What the move told, kept in the build folder for scripts/run to show after the build (the build's own
// lines scroll past).
constexpr const char* MoveLinesFileName = "CMakeFiles/pilot_files_moved.txt";
constexpr const char* NothingInstalled = " Nothing was installed.";
constexpr size_t DigestHexLength = 64;

// The database's files in the order they take their places (the version file last).
const std::vector<std::string>& DatabaseNames() {
    static const std::vector<std::string> names = {DbFiles::Airports, DbFiles::Runways, DbFiles::Integrity,
                                                   DbFiles::Version};
    return names;
}

bool IsDatabaseName(const std::string& name) {
    const std::vector<std::string>& names = DatabaseNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The program's own files among the shipped ones (help documents, pictures): they follow every install.
// Every other shipped file is a default that becomes the pilot's once changed.
bool IsProgramOwnDataName(const std::string& name) {
    return !IsDatabaseName(name) && (EndsWith(name, ".hlp") || EndsWith(name, ".jpg"));
}

// Every version of a shipped default and of the demo database that a build ever shipped, from the history
// of data/ and of the demo's sources and scramble tool; the build's own files count besides. A file byte
// for byte one of them is shipped, not the pilot's, whatever the install record says or lacks. When a
// shipped default or the demo changes, the digest of the version it replaces joins this table.
struct ShippedDigest {
    const char* Name;
    const char* Digest;
};
constexpr ShippedDigest EarlierShippedDigests[] = {
    {"WBconfig.txt", "9285807f68359de2b54660cd7addc205f690eb58b75f9f86417cdbe21033518e"},
    {"WBconfig01.txt", "8061ccaa81ba1e732283d3c4d50646ed5758bcbae1ad117255e37c9aa470114d"},
    {"WBconfig02.txt", "8061ccaa81ba1e732283d3c4d50646ed5758bcbae1ad117255e37c9aa470114d"},
    {"WBconfigNum.txt", "f1b2f662800122bed0ff255693df89c4487fbdcf453d3524a42d4ec20c3d9c04"},
    {"DbUpdate.txt", "5168f5832a6274889c06b1d85f5564405e92db4f3bc7090a00fdfa5dbf9e8162"},
    // The demo database: its version file, airport and runway files, and (since builds write one) its
    // integrity record.
    {"DBdatumc.txt", "f1b2f662800122bed0ff255693df89c4487fbdcf453d3524a42d4ec20c3d9c04"},
    {"Dvbhp1.hlp", "9c4ca0c2d01beb368ab8cd5f8fac48cf40e780d050c2f2ae75e01380af222d68"},
    {"Dvbhp2.hlp", "1868fbde74a6a6800777e588e6491d2c0aab3eee9da3e07005c03c02d05fafea"},
    {"DbIntegrity.txt", "1fd95742e68cf697f11baeea451a65246125bc7ceb13871e733a263296fd87ee"},
};

using Digests = FileDigests;

Digests EarlierShipped() {
    Digests digests;
    for (const ShippedDigest& earlier : EarlierShippedDigests)
        digests[earlier.Name].insert(earlier.Digest);
    if (TestSeams().AddEarlierShipped) TestSeams().AddEarlierShipped(digests);
    return digests;
}

bool Contains(const Digests& digests, const std::string& name, const std::string& digest) {
    const auto found = digests.find(name);
    return found != digests.end() && found->second.count(digest) != 0;
}

struct FileBytes {
    std::string Name;
    std::string Bytes;
};

void Fail(InstallReport& report, const std::string& line) {
    report.Ok = false;
    report.Lines.push_back(line);
}

// What stands at a name where a file of the program folder should be.
struct Entry {
    enum Kind { Missing, File, Link, Refused } Kind = Missing;
    bool IsLink = false;    // a link stands at the name (a refused one too)
    unsigned Mode = 0;      // a plain file's permission bits
    std::string LinkTarget; // a link's own text
    std::string Why;        // a refused one: what stands there
};

std::string KindName(mode_t mode) {
    if (S_ISDIR(mode)) return "folder";
    if (S_ISFIFO(mode)) return "FIFO (named pipe)";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "device";
    if (S_ISSOCK(mode)) return "socket";
    return "special file";
}

Entry Look(const std::string& path) {
    Entry entry;
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno != ENOENT) {
            entry.Kind = Entry::Refused;
            entry.Why = std::string("a name that cannot be looked at (") + FileErrorReason(errno) + ")";
        }
        return entry;
    }
    if (S_ISREG(status.st_mode)) {
        entry.Kind = Entry::File;
        entry.Mode = status.st_mode & 07777;
        return entry;
    }
    if (!S_ISLNK(status.st_mode)) {
        entry.Kind = Entry::Refused;
        entry.Why = "a " + KindName(status.st_mode);
        return entry;
    }
    std::error_code error;
    entry.LinkTarget = fs::read_symlink(path, error).string();
    entry.Kind = Entry::Link;
    entry.IsLink = true;
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0) {
        if (errno != ENOENT) {
            entry.Kind = Entry::Refused;
            entry.Why =
                "a link to " + entry.LinkTarget + " that cannot be followed (" + FileErrorReason(errno) + ")";
        }
        return entry; // a link to nothing
    }
    if (!S_ISREG(target.st_mode)) {
        entry.Kind = Entry::Refused;
        entry.Why = "a link to the " + KindName(target.st_mode) + " " + entry.LinkTarget;
    }
    return entry;
}

// A plain file's bytes (through a link to one), or why they could not be read. Never waits on a FIFO.
struct ReadResult {
    std::optional<std::string> Bytes;
    std::string Why;
};

ReadResult ReadPlain(const std::string& path, size_t maxBytes = static_cast<size_t>(-1)) {
    ReadResult result;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        result.Why = FileErrorReason(errno);
        return result;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        result.Why = "not a plain file";
    } else if (static_cast<uint64_t>(status.st_size) > maxBytes) {
        result.Why = "larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        std::string bytes;
        char buffer[65536];
        for (;;) {
            const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) {
                result.Why = FileErrorReason(errno);
                break;
            }
            if (count == 0) {
                result.Bytes = std::move(bytes);
                break;
            }
            bytes.append(buffer, static_cast<size_t>(count));
            if (bytes.size() > maxBytes) {
                result.Why = "larger than " + std::to_string(maxBytes) + " bytes";
                break;
            }
        }
    }
    ::close(descriptor);
    return result;
}

// The SHA-256 digest, or nothing when the library failed: a digest not made never matches anything.
std::optional<std::string> Digest(std::string_view bytes) {
    std::string hex = Sha256Hex(bytes);
    if (hex.size() != DigestHexLength) return std::nullopt;
    return hex;
}

std::string DigestFailed(const std::string& what) {
    return "Could not make the SHA-256 digest of " + what + " (the digest library failed).";
}

// How a write into a folder ended: on a failure, the path whose step failed (the file, or the folder whose
// flush failed).
struct WriteOutcome {
    FileOutcome Outcome = FileOutcome::Ok;
    std::string FailedPath;
};

// Gives the temporary file its mode without following a link that stands at its name by now.
bool SetModeOf(const std::string& temporary, unsigned mode) {
    const int descriptor = ::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return false;
    const bool set = ::fchmod(descriptor, mode) == 0;
    ::close(descriptor);
    return set;
}

// Writes a file whole in the folder by rename alone: a temporary file of its own beside the name, given
// its mode and flushed, renamed onto the name, then the folder flushed. The name itself is never opened:
// whatever stands there by then, a link made since it was looked at included, is replaced, never written
// through, so nothing outside the folder changes. Each step goes through the file-system service.
WriteOutcome WriteByRename(const std::string& path, std::string_view bytes, unsigned mode) {
    if (TestSeams().BeforeWrite) TestSeams().BeforeWrite(path);
    ui::FileSystemService& files = *ui::Services().FileSystem;
    static std::mt19937 random{std::random_device{}()};
    std::string temporary;
    FileOutcome outcome = FileOutcome::Exists;
    for (int tries = 0; tries < 100 && outcome == FileOutcome::Exists; ++tries) {
        temporary = path + ".tmp" + std::to_string(random() % 1000000);
        outcome = files.WriteNewFile(temporary, bytes);
    }
    if (outcome != FileOutcome::Ok) return {outcome, path};
    if (!SetModeOf(temporary, mode)) outcome = FileOutcome::AccessError;
    if (outcome == FileOutcome::Ok) outcome = files.FlushToDisk(temporary);
    if (outcome == FileOutcome::Ok) outcome = files.RenameFile(temporary, path);
    if (outcome != FileOutcome::Ok) {
        files.DeleteFile(temporary);
        return {outcome, path};
    }
    const std::string folder = fs::path(path).parent_path().string();
    if (const FileOutcome flushed = files.FlushToDisk(folder); flushed != FileOutcome::Ok)
        return {flushed, folder};
    return {};
}

// Writes a file of the folder over what Look found there: a plain file keeps its mode and is refused when
// it is read-only to this user, as any other writer of the program refuses it; a new file, or one in place
// of a link, gets the mode new files get. The executable is given its execute bits.
WriteOutcome WriteInFolder(const std::string& path, std::string_view bytes, const Entry& entry,
                           bool executable = false) {
    if (entry.Kind == Entry::File && !MayReplaceFile(path)) return {FileOutcome::ReadOnly, path};
    unsigned mode = entry.Kind == Entry::File ? entry.Mode : NewFileMode();
    if (executable) mode |= 0111;
    return WriteByRename(path, bytes, mode);
}

WriteOutcome WriteInFolder(const std::string& path, std::string_view bytes) {
    return WriteInFolder(path, bytes, Look(path));
}

// A failed write, by its cause: the file and the system's reason, or the folder whose flush failed.
std::string WriteFailed(const std::string& path, const WriteOutcome& written) {
    const std::string reason = FileOutcomeReason(written.Outcome);
    if (written.FailedPath != path)
        return "Could not write " + path + ": its folder " + written.FailedPath +
               " could not be flushed to the disk (" + reason + ").";
    return "Could not write " + path + " (" + reason + ").";
}

// The shipped files of the data folder, by name; nothing (and the reason in the report) when it cannot be
// read whole.
std::optional<std::vector<FileBytes>> ReadDataFolder(const std::string& dataFolder, InstallReport& report) {
    std::vector<FileBytes> files;
    std::error_code error;
    for (fs::directory_iterator entry(dataFolder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // Hidden files (a folder keeper) are the repository's, not the program's.
        if (name.empty() || name[0] == '.' || Look(entry->path().string()).Kind != Entry::File) continue;
        ReadResult read = ReadPlain(entry->path().string());
        if (!read.Bytes) {
            Fail(report, "Could not read " + entry->path().string() + " (" + read.Why + ").");
            return std::nullopt;
        }
        files.push_back({name, std::move(*read.Bytes)});
    }
    if (error) {
        Fail(report, "Could not read the folder " + dataFolder + " (" + error.message() + ").");
        return std::nullopt;
    }
    if (files.empty()) {
        Fail(report, "The folder " + dataFolder + " holds no shipped files.");
        return std::nullopt;
    }
    std::sort(files.begin(), files.end(),
              [](const FileBytes& a, const FileBytes& b) { return a.Name < b.Name; });
    return files;
}

// What the last install put into the program folder, as its record says.
struct InstallRecord {
    enum State { Missing, Damaged, Whole } State = Missing;
    std::string Why; // a damaged one: how
    Digests Files;
};

// Reads the record, whole only as an install writes it (known: the digests of every version shipped and of
// this build); false (with the reason in the report) when it cannot be read, or when a folder, FIFO or
// device stands in its place, which no install may replace.
bool ReadInstallRecord(const std::string& folder, const Digests& known, InstallRecord& record,
                       InstallReport& report) {
    const std::string path = JoinPath(folder, InstallRecordFileName);
    const Entry entry = Look(path);
    if (entry.Kind == Entry::Missing) return true;
    if (entry.Kind == Entry::Refused && !entry.IsLink) {
        Fail(report, "Could not install " + path + ": " + entry.Why +
                         " stands where the file should be; move it away and install again." +
                         NothingInstalled);
        return false;
    }
    record.State = InstallRecord::Damaged;
    if (entry.IsLink) {
        record.Why =
            (entry.Kind == Entry::Refused ? entry.Why : "a link to " + entry.LinkTarget) + " stands there";
        return true;
    }
    const ReadResult read = ReadPlain(path);
    if (!read.Bytes) {
        Fail(report, "Could not read " + path + " (" + read.Why + ")." + NothingInstalled);
        return false;
    }
    // An install writes a record of two lines a shipped file; one far larger is none of its records.
    if (read.Bytes->size() > MaxRecordFileBytes) {
        record.Why = "larger than any record an install writes";
        return true;
    }
    InstallRecordReading reading = ReadInstallRecordText(*read.Bytes, known);
    if (!reading.Digests) {
        record.Why = reading.Why;
        return true;
    }
    record.State = InstallRecord::Whole;
    record.Files = std::move(*reading.Digests);
    return true;
}

// Writes the record whole (a link in its place is replaced); false with the reason in the report.
bool WriteInstallRecord(const std::string& folder, const Digests& digests, InstallReport& report) {
    const std::string path = JoinPath(folder, InstallRecordFileName);
    const WriteOutcome written = WriteInFolder(path, InstallRecordText(digests));
    if (written.Outcome == FileOutcome::Ok) return true;
    Fail(report, WriteFailed(path, written));
    return false;
}

// True when path is the folder itself or lies inside it.
bool IsSameOrInside(const std::string& path, const std::string& folder) {
    std::error_code error;
    const fs::path inner = fs::weakly_canonical(path, error);
    const fs::path outer = fs::weakly_canonical(folder, error);
    if (error) return false;
    auto o = outer.begin();
    auto i = inner.begin();
    for (; o != outer.end(); ++o, ++i) {
        if (o->empty() && std::next(o) == outer.end()) break; // a trailing separator
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}

// A file the build system or the compiler made in the build folder, never the pilot's.
bool IsBuildFile(const fs::path& path) {
    const std::string name = path.filename().string();
    static const std::set<std::string> names = {
        "CMakeCache.txt", "build.ninja",          "compile_commands.json",
        "Makefile",       "install_manifest.txt", "DartConfiguration.tcl",
        ".ninja_deps",    ".ninja_log",           ".ninja_lock"};
    if (names.count(name)) return true;
    for (const char* end :
         {".cmake", ".ninja", ".a", ".o", ".so", ".stamp", ".tcl", ".cpp", ".h", ".d", ".rsp"})
        if (EndsWith(name, end)) return true;
    // Executables: the program, its tools and tests.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return false;
    char magic[4] = {};
    const bool elf = ::read(descriptor, magic, 4) == 4 && magic[0] == 0x7f && magic[1] == 'E' &&
                     magic[2] == 'L' && magic[3] == 'F';
    ::close(descriptor);
    return elf;
}

// A folder the build system made in the build folder: its own, a test or tool folder it configured, a
// target's generated sources, the floors' header sources, the demo database and update set, the test run's
// locales and records.
bool IsBuildSubfolder(const fs::path& path) {
    const std::string name = path.filename().string();
    static const std::set<std::string> names = {"CMakeFiles", "Testing", "demo-database", "update-demo",
                                                "locales",    ".cmake",  ".qt",           "floor_headers"};
    if (names.count(name) || EndsWith(name, "_autogen") || EndsWith(name, ".dir")) return true;
    std::error_code error;
    for (const char* made : {"CMakeFiles", "cmake_install.cmake", "CTestTestfile.cmake"})
        if (fs::exists(fs::symlink_status(path / made, error))) return true;
    return false;
}

// "NAME.tmpDIGITS": the temporary file of a write cut short, never a file of its own.
bool IsTemporaryName(const std::string& name) {
    const size_t at = name.rfind(".tmp");
    return at != std::string::npos && at > 0 && IsWriterTemporaryName(name, name.substr(0, at));
}

// Installs the database's files in one swap (db_file_swap.h): the folder holds either all the old ones or
// all the new ones, whatever stops the install, and the program's start finishes or undoes a swap cut short.
// The swap renames the names themselves, so a link among them is replaced, never written through.
WriteOutcome SwapInDatabase(const std::string& folder, const std::vector<FileBytes>& files) {
    std::vector<NewDatabaseFile> swap;
    for (const FileBytes& file : files) {
        if (TestSeams().BeforeWrite) TestSeams().BeforeWrite(JoinPath(folder, file.Name));
        swap.push_back({file.Name, file.Bytes});
    }
    WriteOutcome outcome;
    outcome.Outcome = ReplaceDatabaseFiles(folder, swap, &outcome.FailedPath);
    return outcome;
}

// Why a swap failed, after the words that say what it did: the database file whose step failed, or the
// folder whose flush failed, and the system's reason. The swap's own marker is no file of the pilot's and
// goes unnamed.
std::string SwapFailure(const std::string& folder, const WriteOutcome& swapped) {
    const std::string reason = FileOutcomeReason(swapped.Outcome);
    if (swapped.FailedPath == folder)
        return ": the folder could not be flushed to the disk (" + reason + ").";
    for (const std::string& name : DatabaseNames())
        if (swapped.FailedPath == JoinPath(folder, name))
            return ": " + swapped.FailedPath + " could not be written (" + reason + ").";
    return " (" + reason + ").";
}

// The version file's first item, for the lines shown.
std::string VersionText(const std::string& folder) {
    const ReadResult read = ReadPlain(JoinPath(folder, DbFiles::Version), MaxRecordFileBytes);
    return read.Bytes ? FirstItem(WithoutByteOrderMark(*read.Bytes)) : std::string("unknown");
}

} // namespace

InstallSeams& TestSeams() {
    static InstallSeams seams;
    return seams;
}

std::optional<std::string> ProgramFolderFromEnvironment() {
    const char* named = std::getenv("VARKEL_PROGRAM_DIR");
    if (named && *named) {
        std::error_code error;
        const fs::path absolute = fs::absolute(named, error);
        if (error) return std::nullopt;
        return absolute.lexically_normal().string();
    }
    // Relative data folders are to be ignored (XDG base directories).
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return (fs::path(dataHome) / "varkel").lexically_normal().string();
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return (fs::path(home) / ".local/share/varkel").lexically_normal().string();
    return std::nullopt;
}

InstallReport InstallProgram(const std::string& dataFolder, const std::string& buildFolder,
                             const std::string& programFolder) {
    InstallReport report;
    if (IsSameOrInside(programFolder, buildFolder)) {
        Fail(report, "The program folder " + programFolder + " lies in the build folder " + buildFolder +
                         ": name one outside it (VARKEL_PROGRAM_DIR).");
        return report;
    }

    // What this build ships.
    const std::optional<std::vector<FileBytes>> data = ReadDataFolder(dataFolder, report);
    auto readBuilt = [&](const std::string& path) -> std::optional<std::string> {
        ReadResult read = ReadPlain(path);
        if (!read.Bytes) report.Lines.push_back("Could not read " + path + " (" + read.Why + ").");
        return std::move(read.Bytes);
    };
    const std::optional<std::string> program = readBuilt(JoinPath(buildFolder, ProgramFileName));
    const std::string demoFolder = JoinPath(buildFolder, DemoDatabaseFolderName);
    std::vector<FileBytes> demo;
    for (const char* name : {DbFiles::Airports, DbFiles::Runways, DbFiles::Integrity})
        if (std::optional<std::string> bytes = readBuilt(JoinPath(demoFolder, name)))
            demo.push_back({name, std::move(*bytes)});
    std::vector<FileBytes> own, defaults;
    if (data)
        for (const FileBytes& file : *data) {
            if (file.Name == DbFiles::Version)
                demo.push_back(file);
            else if (IsProgramOwnDataName(file.Name))
                own.push_back(file);
            else
                defaults.push_back(file);
        }
    if (!data || !program || demo.size() != DatabaseNames().size()) {
        Fail(report, "The build in " + buildFolder + " is not complete (the program, its data from " +
                         dataFolder + " and the demo database): build it first.");
        return report;
    }
    own.insert(own.begin(), {ProgramFileName, *program});

    // The digest of every shipped file, and the demo checked against its record.
    std::map<std::string, std::string> shipped;
    for (const std::vector<FileBytes>* files : {&own, &defaults, &demo})
        for (const FileBytes& file : *files) {
            const std::optional<std::string> digest = Digest(file.Bytes);
            if (!digest) {
                Fail(report, DigestFailed("the shipped " + file.Name) + NothingInstalled);
                return report;
            }
            shipped[file.Name] = *digest;
        }
    const std::optional<DbIntegrityRecord> demoRecord = ParseDbIntegrityRecord(demo[2].Bytes);
    if (!demoRecord || demoRecord->Airports.Size != demo[0].Bytes.size() ||
        demoRecord->Airports.Digest != shipped[demo[0].Name] ||
        demoRecord->Runways.Size != demo[1].Bytes.size() ||
        demoRecord->Runways.Digest != shipped[demo[1].Name]) {
        Fail(report, "The demo database of the build does not match its integrity record: build it again.");
        return report;
    }

    std::error_code error;
    fs::create_directories(programFolder, error);
    if (!fs::is_directory(programFolder, error)) {
        Fail(report, "The program folder " + programFolder + " could not be made" +
                         (error ? " (" + error.message() + ")." : "."));
        return report;
    }
    // A program running from the folder would write its files over the new ones, and read files that are
    // being replaced; a program started while the install runs waits for it.
    InstallHold hold;
    switch (hold.Take(programFolder)) {
    case InstallHold::Outcome::Held:
        break;
    case InstallHold::Outcome::InstallUnderWay:
        Fail(report, "An install into " + programFolder +
                         " is under way: wait for it to end, then install again." + NothingInstalled);
        return report;
    case InstallHold::Outcome::ProgramRunning:
        Fail(report, "The program is running from " + programFolder +
                         ": end it (File > Exit), then install again." + NothingInstalled);
        return report;
    case InstallHold::Outcome::Failed:
        Fail(report, "Could not mark " + hold.FailedPath() + " for the install (" + hold.Reason() + ")." +
                         NothingInstalled);
        return report;
    }
    // A database update that a crash cut short is settled first, so that the files belong together.
    if (RepairDatabaseSwap(programFolder) == SwapRepair::Failed) {
        Fail(report, "An interrupted database update in " + programFolder + " could not be settled." +
                         NothingInstalled);
        return report;
    }
    // The temporary files of an earlier install that was stopped, of every file an install writes. No
    // program of this folder runs now, so none of them is a write under way.
    std::vector<std::string> writtenNames = {InstallRecordFileName};
    for (const std::vector<FileBytes>* files : {&own, &defaults})
        for (const FileBytes& file : *files)
            writtenNames.push_back(file.Name);
    RemoveLeftoverTemporaryFiles(programFolder, writtenNames);

    // Every version of each file that the program shipped, this build's included. A whole record names no
    // other; without one (or for a name it does not know), a file byte for byte as one of them is untouched:
    // so the shipped files follow again, and nothing else is taken.
    Digests known = EarlierShipped();
    for (const auto& [name, digest] : shipped)
        known[name].insert(digest);
    InstallRecord record;
    if (!ReadInstallRecord(programFolder, known, record, report)) return report;
    auto untouched = [&](const std::string& name, const std::string& digest) {
        if (record.State == InstallRecord::Whole && record.Files.count(name))
            return Contains(record.Files, name, digest);
        return Contains(known, name, digest);
    };

    // What stands in the folder now, read and digested before anything is written: a read or a digest that
    // fails stops the install with every file as it was.
    std::map<std::string, Entry> entries;
    std::map<std::string, std::string> installed; // the digests of the plain files there
    bool anyPresent = false;
    for (const std::vector<FileBytes>* files : {&own, &defaults, &demo})
        for (const FileBytes& file : *files) {
            const std::string path = JoinPath(programFolder, file.Name);
            const Entry entry = Look(path);
            entries[file.Name] = entry;
            if (entry.Kind != Entry::Missing && files != &own) anyPresent = true;
            if (entry.Kind != Entry::File) continue;
            const ReadResult read = ReadPlain(path);
            if (!read.Bytes) {
                Fail(report, "Could not read " + path + " (" + read.Why + ")." + NothingInstalled);
                return report;
            }
            const std::optional<std::string> digest = Digest(*read.Bytes);
            if (!digest) {
                Fail(report, DigestFailed(path) + NothingInstalled);
                return report;
            }
            installed[file.Name] = *digest;
        }
    if (record.State == InstallRecord::Missing && anyPresent)
        report.Lines.push_back("No install record in " + programFolder + " (" + InstallRecordFileName +
                               "): a file there byte for byte as a version of the program shipped it is "
                               "taken as untouched and follows this install; any other is kept as yours. "
                               "The install writes a new record.");
    if (record.State == InstallRecord::Damaged)
        report.Lines.push_back("The install record " + JoinPath(programFolder, InstallRecordFileName) +
                               " is damaged (" + record.Why +
                               "): a file there byte for byte as a version of the program shipped it is "
                               "taken as untouched and follows this install; any other is kept as yours. "
                               "The install writes a new record.");

    // What a file in the way is told; such a file is left as it is.
    auto refuse = [&](const std::string& name) {
        Fail(report, "Could not install " + JoinPath(programFolder, name) + ": " + entries[name].Why +
                         " stands where the file should be; move it away and install again.");
    };

    // Until every file is in place, both the digests of the files about to be replaced and those of the new
    // ones count as untouched, so an install stopped anywhere leaves every default to follow the next one.
    Digests after, during;
    for (const auto& [name, digest] : shipped)
        if (!IsProgramOwnDataName(name) && name != ProgramFileName) after[name].insert(digest);
    during = after;

    std::vector<const FileBytes*> newOwn, newDefaults;
    for (const FileBytes& file : own) {
        const Entry& entry = entries[file.Name];
        if (entry.Kind == Entry::Refused)
            refuse(file.Name);
        else if (entry.Kind != Entry::File || installed[file.Name] != shipped[file.Name] ||
                 (file.Name == ProgramFileName && (entry.Mode & 0111) != 0111))
            newOwn.push_back(&file); // the executable also where an earlier one lost its execute bits
    }
    for (const FileBytes& file : defaults) {
        const Entry& entry = entries[file.Name];
        if (entry.Kind == Entry::Refused) {
            refuse(file.Name);
        } else if (entry.Kind == Entry::Link) {
            report.Lines.push_back("Kept " + file.Name + ": a link to " + entry.LinkTarget +
                                   ", yours; an install never writes through a link.");
        } else if (entry.Kind == Entry::Missing) {
            newDefaults.push_back(&file);
        } else if (installed[file.Name] != shipped[file.Name]) {
            if (untouched(file.Name, installed[file.Name])) {
                newDefaults.push_back(&file);
                during[file.Name].insert(installed[file.Name]);
            } else {
                report.Lines.push_back("Kept " + file.Name + ": yours, not as an install put it.");
            }
        }
    }

    // The demo goes only where there is no database, or over the earlier demo as an install put it.
    int present = 0, same = 0, current = 0;
    for (const FileBytes& file : demo) {
        const Entry& entry = entries[file.Name];
        if (entry.Kind == Entry::Missing) continue;
        ++present;
        if (entry.Kind == Entry::Refused) refuse(file.Name);
        if (entry.Kind != Entry::File) continue; // a link is the pilot's
        if (untouched(file.Name, installed[file.Name])) ++same;
        if (installed[file.Name] == shipped[file.Name]) ++current;
    }
    const int files = static_cast<int>(demo.size());
    const bool installDemo = present == 0 || (same == files && current != files);
    if (present != 0 && same != files)
        report.Lines.push_back("Kept the installed airport database (version " + VersionText(programFolder) +
                               ").");
    if (installDemo)
        for (const FileBytes& file : demo)
            if (entries[file.Name].Kind == Entry::File) during[file.Name].insert(installed[file.Name]);

    if (!WriteInstallRecord(programFolder, during, report)) return report;

    for (const FileBytes* file : newOwn) {
        const std::string path = JoinPath(programFolder, file->Name);
        const Entry& entry = entries[file->Name];
        const WriteOutcome written = WriteInFolder(path, file->Bytes, entry, file->Name == ProgramFileName);
        if (written.Outcome != FileOutcome::Ok) {
            Fail(report, WriteFailed(path, written));
            continue;
        }
        if (entry.Kind == Entry::Link)
            report.Lines.push_back("Replaced the link " + path + " (to " + entry.LinkTarget +
                                   ") by the installed file: an install writes nothing outside the program "
                                   "folder.");
    }
    for (const FileBytes* file : newDefaults) {
        const std::string path = JoinPath(programFolder, file->Name);
        if (const WriteOutcome written = WriteInFolder(path, file->Bytes, entries[file->Name]);
            written.Outcome != FileOutcome::Ok)
            Fail(report, WriteFailed(path, written));
    }
    if (installDemo) {
        const WriteOutcome swapped = SwapInDatabase(programFolder, demo);
        if (swapped.Outcome == FileOutcome::Ok)
            report.Lines.push_back("Installed the demo airport database.");
        else
            Fail(report, "Could not install the demo airport database in " + programFolder +
                             SwapFailure(programFolder, swapped));
    }
    if (report.Ok) WriteInstallRecord(programFolder, after, report);
    return report;
}

namespace {

// What the move found in a build folder.
struct BuildFolderFiles {
    std::vector<FileBytes> Pilots;   // by their path below the build folder
    std::vector<FileBytes> Database; // the database's files beside the executable
    std::vector<std::string> Left;   // what it leaves, told
};

// Looks through a build folder (and its sub-folders that are not the build system's) for the pilot's files.
void FindPilotFiles(const fs::path& folder, const std::string& below, const Digests& shipped,
                    const std::set<std::string>& ownNames, BuildFolderFiles& found, InstallReport& report) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path path = entry->path();
        const std::string name = path.filename().string();
        const std::string relative = below.empty() ? name : below + "/" + name;
        const bool top = below.empty();
        if (top &&
            (name == MovedMarkFileName || name == ProgramRunningFileName || name == InstallRunningFileName))
            continue;
        const Entry look = Look(path.string());
        struct stat status {};
        if (::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
            if (!IsBuildSubfolder(path)) FindPilotFiles(path, relative, shipped, ownNames, found, report);
            continue;
        }
        if (look.Kind == Entry::Link) {
            found.Left.push_back("Left " + path.string() + " in the build folder: a link (to " +
                                 look.LinkTarget +
                                 "), not followed; copy what it names yourself if it is yours.");
            continue;
        }
        if (look.Kind != Entry::File) {
            found.Left.push_back("Left " + path.string() + " in the build folder: " + look.Why + ".");
            continue;
        }
        if (IsTemporaryName(name) || IsBuildFile(path)) continue;
        if (top && !IsDatabaseName(name) && ownNames.count(name)) continue;
        ReadResult read = ReadPlain(path.string());
        if (!read.Bytes) {
            Fail(report, "Could not read " + path.string() + " (" + read.Why + ").");
            continue;
        }
        if (top && IsDatabaseName(name)) {
            found.Database.push_back({name, std::move(*read.Bytes)});
            continue;
        }
        if (top && shipped.count(name)) {
            const std::optional<std::string> digest = Digest(*read.Bytes);
            if (!digest) {
                Fail(report, DigestFailed(path.string()));
                continue;
            }
            if (Contains(shipped, name, *digest)) continue;
        }
        found.Pilots.push_back({relative, std::move(*read.Bytes)});
    }
    if (error) Fail(report, "Could not read the folder " + folder.string() + " (" + error.message() + ").");
}

// Whether a path below the program folder runs through folders of its own only (no link out), making them
// as needed.
bool MakeFoldersFor(const std::string& programFolder, const std::string& relative) {
    fs::path at(programFolder);
    const fs::path parent = fs::path(relative).parent_path();
    for (const fs::path& part : parent) {
        at /= part;
        struct stat status {};
        if (::lstat(at.c_str(), &status) != 0) {
            if (errno != ENOENT || ::mkdir(at.c_str(), 0777) != 0) return false;
        } else if (!S_ISDIR(status.st_mode)) {
            return false;
        }
    }
    return true;
}

} // namespace

InstallReport MovePilotFiles(const std::string& dataFolder, const std::string& buildFolder,
                             const std::string& programFolder) {
    InstallReport report;
    std::error_code error;
    if (!fs::is_directory(buildFolder) || fs::exists(JoinPath(buildFolder, MovedMarkFileName), error))
        return report;
    if (RepairDatabaseSwap(buildFolder) == SwapRepair::Failed) {
        Fail(report, "An interrupted database update in " + buildFolder + " could not be settled.");
        return report;
    }

    // Every version of a default and of the demo that a build ever put there.
    Digests shipped = EarlierShipped();
    std::set<std::string> ownNames;
    const std::optional<std::vector<FileBytes>> data = ReadDataFolder(dataFolder, report);
    if (!data) return report;
    for (const FileBytes& file : *data) {
        if (IsProgramOwnDataName(file.Name)) {
            ownNames.insert(file.Name);
            continue;
        }
        const std::optional<std::string> digest = Digest(file.Bytes);
        if (!digest) {
            Fail(report, DigestFailed("the shipped " + file.Name));
            return report;
        }
        shipped[file.Name].insert(*digest);
    }
    // The data folder's hidden files (a folder keeper) are the repository's, copied beside the executable.
    for (fs::directory_iterator entry(dataFolder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.empty() || name[0] != '.') continue;
        const ReadResult read = ReadPlain(entry->path().string());
        if (const std::optional<std::string> digest = read.Bytes ? Digest(*read.Bytes) : std::nullopt)
            shipped[name].insert(*digest);
    }
    for (const char* name : {DbFiles::Airports, DbFiles::Runways, DbFiles::Integrity}) {
        const ReadResult read = ReadPlain(JoinPath(JoinPath(buildFolder, DemoDatabaseFolderName), name));
        if (!read.Bytes) continue; // a build folder from before the demo had a folder of its own
        const std::optional<std::string> digest = Digest(*read.Bytes);
        if (!digest) {
            Fail(report, DigestFailed("the demo's " + std::string(name)));
            return report;
        }
        shipped[name].insert(*digest);
    }

    BuildFolderFiles found;
    FindPilotFiles(buildFolder, "", shipped, ownNames, found, report);
    if (!report.Ok) return report;
    std::vector<FileBytes>& pilots = found.Pilots;
    std::vector<FileBytes>& database = found.Database;

    // A demo the project shipped, with or without its record (builds before the record made none), and
    // with or without the version file: never the pilot's.
    bool demo = !database.empty();
    int demoFiles = 0;
    for (const FileBytes& file : database) {
        const std::optional<std::string> digest = Digest(file.Bytes);
        if (!digest) {
            Fail(report, DigestFailed(JoinPath(buildFolder, file.Name)));
            return report;
        }
        if (!Contains(shipped, file.Name, *digest)) demo = false;
        if (file.Name == DbFiles::Airports || file.Name == DbFiles::Runways) ++demoFiles;
    }
    if (demo && demoFiles == 2) database.clear();
    std::sort(database.begin(), database.end(), [](const FileBytes& a, const FileBytes& b) {
        const std::vector<std::string>& order = DatabaseNames();
        return std::find(order.begin(), order.end(), a.Name) < std::find(order.begin(), order.end(), b.Name);
    });

    if (!pilots.empty() || !database.empty()) {
        if (programFolder.empty()) {
            Fail(report, "Your files in " + buildFolder +
                             " have no program folder to go to: set VARKEL_PROGRAM_DIR (or HOME).");
            return report;
        }
        if (IsSameOrInside(programFolder, buildFolder)) {
            Fail(report, "The program folder " + programFolder + " lies in the build folder " + buildFolder +
                             ": name one outside it (VARKEL_PROGRAM_DIR).");
            return report;
        }
        fs::create_directories(programFolder, error);
        if (!fs::is_directory(programFolder) || RepairDatabaseSwap(programFolder) == SwapRepair::Failed) {
            Fail(report, "The program folder " + programFolder + " could not be made ready.");
            return report;
        }
    }

    // A name the program folder holds already stays as it is there; the build folder's file goes beside it.
    auto taken = [&](const std::string& path) { return Look(path).Kind != Entry::Missing; };
    bool databaseInPlace = !database.empty();
    for (const FileBytes& file : database)
        if (taken(JoinPath(programFolder, file.Name))) databaseInPlace = false;
    if (databaseInPlace) {
        const WriteOutcome swapped = SwapInDatabase(programFolder, database);
        if (swapped.Outcome == FileOutcome::Ok)
            report.Lines.push_back("Moved your airport database (version " + VersionText(programFolder) +
                                   ") from " + buildFolder + " to " + programFolder + ".");
        else
            Fail(report, "Could not move your airport database to " + programFolder +
                             SwapFailure(programFolder, swapped));
    } else {
        pilots.insert(pilots.end(), database.begin(), database.end());
    }
    for (const FileBytes& file : pilots) {
        const std::string from = JoinPath(buildFolder, file.Name);
        const std::string path = JoinPath(programFolder, file.Name);
        const std::string beside = path + BuildFolderCopySuffix;
        if (!MakeFoldersFor(programFolder, file.Name)) {
            Fail(report, "Your " + from + " could not be moved: " + (fs::path(path).parent_path()).string() +
                             " is not a folder of the program folder's own (a file or a link stands there).");
        } else if (const Entry there = Look(path); there.Kind == Entry::Missing) {
            if (const WriteOutcome written = WriteInFolder(path, file.Bytes, there);
                written.Outcome == FileOutcome::Ok)
                report.Lines.push_back("Moved your " + file.Name + " from " + buildFolder + " to " + path +
                                       ".");
            else
                Fail(report, WriteFailed(path, written));
        } else if (const Entry besideThere = Look(beside); besideThere.Kind == Entry::Missing) {
            if (const WriteOutcome written = WriteInFolder(beside, file.Bytes, besideThere);
                written.Outcome == FileOutcome::Ok)
                report.Lines.push_back("Moved your " + file.Name + " from " + buildFolder + " to " + beside +
                                       ", beside the " + file.Name +
                                       " the program folder holds already, which the program goes on "
                                       "using: compare the two and keep the one you want.");
            else
                Fail(report, WriteFailed(beside, written));
        } else {
            Fail(report, "Your " + from + " could not be moved: " + programFolder + " holds " + file.Name +
                             " and " + file.Name + BuildFolderCopySuffix + " already.");
        }
    }
    report.Lines.insert(report.Lines.end(), found.Left.begin(), found.Left.end());
    if (!report.Ok) return report;
    // The build folder is the tests' own from now on: what the program writes there is no longer looked for.
    RecordWriter mark;
    mark.Text("The pilot's files of this build folder were moved to the program folder:");
    mark.Text(programFolder);
    if (const WriteOutcome written = WriteInFolder(JoinPath(buildFolder, MovedMarkFileName), mark.Contents());
        written.Outcome != FileOutcome::Ok)
        Fail(report, WriteFailed(JoinPath(buildFolder, MovedMarkFileName), written));
    // What the move told, for scripts/run to show once the build is done.
    if (!report.Lines.empty() && fs::is_directory(JoinPath(buildFolder, "CMakeFiles"))) {
        std::string lines;
        for (const std::string& line : report.Lines)
            lines += line + "\n";
        WriteInFolder(JoinPath(buildFolder, MoveLinesFileName), lines);
    }
    return report;
}
