// The install of a build into the pilot's program folder, and the move of the pilot's files out of a build
// folder that the program ran from.
#include "program_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "airportdb/db_file_swap.h"
#include "airportdb/db_integrity.h"
#include "airportdb/db_update.h"
#include "base/file_io.h"
#include "base/record_file.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* RecordHeader = "Varkel install record";
constexpr const char* RecordEnd = "end";
// A file of the pilot's that the move finds under a name the program folder already holds goes beside
// that one under this suffix, so that neither is lost.
constexpr const char* BuildFolderCopySuffix = ".build-folder";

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

// The shipped defaults as the builds before the program folder existed copied them next to the executable:
// what a build folder that the program ran from holds of them while the pilot never changed them.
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
    {"DBdatumc.txt", "f1b2f662800122bed0ff255693df89c4487fbdcf453d3524a42d4ec20c3d9c04"},
};

using Digests = std::map<std::string, std::set<std::string>>;

struct FileBytes {
    std::string Name;
    std::string Bytes;
};

bool IsPlainFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(fs::symlink_status(path, error));
}

std::optional<std::string> DigestOf(const std::string& path) {
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) return std::nullopt;
    return Sha256Hex(*bytes);
}

// The shipped files of the data folder, by name.
std::optional<std::vector<FileBytes>> ReadDataFolder(const std::string& dataFolder) {
    std::vector<FileBytes> files;
    std::error_code error;
    for (fs::directory_iterator entry(dataFolder, error), end; !error && entry != end;
         entry.increment(error)) {
        // Hidden files (a folder keeper) are the repository's, not the program's.
        if (!IsPlainFile(entry->path()) || entry->path().filename().string()[0] == '.') continue;
        std::optional<std::string> bytes = ReadWholeFile(entry->path().string());
        if (!bytes) return std::nullopt;
        files.push_back({entry->path().filename().string(), std::move(*bytes)});
    }
    if (error || files.empty()) return std::nullopt;
    std::sort(files.begin(), files.end(),
              [](const FileBytes& a, const FileBytes& b) { return a.Name < b.Name; });
    return files;
}

// What the last install put there; an install record that is missing or not whole gives none, so that
// nothing of the folder counts as untouched.
Digests ReadInstallRecord(const std::string& folder) {
    const RecordReader reader = RecordReader::FromFile(JoinPath(folder, InstallRecordFileName));
    const int count = reader.Count();
    if (count < 2 || reader.Text(1) != RecordHeader || reader.Text(count) != RecordEnd || count % 2 != 0)
        return {};
    Digests digests;
    for (int line = 2; line + 1 < count; line += 2)
        digests[reader.Text(line)].insert(reader.Text(line + 1));
    return digests;
}

bool WriteInstallRecord(const std::string& folder, const Digests& digests) {
    RecordWriter writer;
    writer.Text(RecordHeader);
    for (const auto& [name, set] : digests)
        for (const std::string& digest : set) {
            writer.Text(name);
            writer.Text(digest);
        }
    writer.Text(RecordEnd);
    return writer.WriteTo(JoinPath(folder, InstallRecordFileName));
}

bool Contains(const Digests& digests, const std::string& name, const std::string& digest) {
    const auto found = digests.find(name);
    return found != digests.end() && found->second.count(digest) != 0;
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
    static const std::set<std::string> names = {"CMakeCache.txt",        "build.ninja",
                                                "compile_commands.json", "Makefile",
                                                "install_manifest.txt",  "DartConfiguration.tcl"};
    if (names.count(name)) return true;
    for (const char* end : {".cmake", ".ninja", ".a", ".o", ".so", ".stamp", ".tcl"})
        if (EndsWith(name, end)) return true;
    // Executables: the program, its tools and tests.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    char magic[4] = {};
    const bool elf = std::fread(magic, 1, 4, file) == 4 && magic[0] == 0x7f && magic[1] == 'E' &&
                     magic[2] == 'L' && magic[3] == 'F';
    std::fclose(file);
    return elf;
}

// "NAME.tmpDIGITS": the temporary file of a write cut short, never a file of its own.
bool IsTemporaryName(const std::string& name) {
    const size_t at = name.rfind(".tmp");
    return at != std::string::npos && at > 0 && IsWriterTemporaryName(name, name.substr(0, at));
}

void Fail(InstallReport& report, const std::string& line) {
    report.Ok = false;
    report.Lines.push_back(line);
}

// Installs the database's files in one swap (db_file_swap.h): the folder holds either all the old ones or
// all the new ones, whatever stops the install, and the program's start finishes or undoes a swap cut short.
bool SwapInDatabase(const std::string& folder, const std::vector<FileBytes>& files) {
    std::vector<NewDatabaseFile> swap;
    for (const FileBytes& file : files)
        swap.push_back({file.Name, file.Bytes});
    return ReplaceDatabaseFiles(folder, swap) == FileOutcome::Ok;
}

// The version file's first item, for the lines shown.
std::string VersionText(const std::string& folder) {
    const std::optional<std::string> bytes =
        ReadWholeFile(JoinPath(folder, DbFiles::Version), MaxRecordFileBytes);
    return bytes ? FirstItem(WithoutByteOrderMark(*bytes)) : std::string("unknown");
}

} // namespace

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
    const std::optional<std::vector<FileBytes>> data = ReadDataFolder(dataFolder);
    const std::optional<std::string> program = ReadWholeFile(JoinPath(buildFolder, ProgramFileName));
    const std::string demoFolder = JoinPath(buildFolder, DemoDatabaseFolderName);
    std::vector<FileBytes> demo;
    for (const char* name : {DbFiles::Airports, DbFiles::Runways, DbFiles::Integrity})
        if (std::optional<std::string> bytes = ReadWholeFile(JoinPath(demoFolder, name)))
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
    if (DbIntegrityRecordText(demo[0].Bytes, demo[1].Bytes) != demo[2].Bytes) {
        Fail(report, "The demo database of the build does not match its integrity record: build it again.");
        return report;
    }
    own.insert(own.begin(), {ProgramFileName, *program});

    std::error_code error;
    fs::create_directories(programFolder, error);
    if (!fs::is_directory(programFolder)) {
        Fail(report, "The program folder " + programFolder + " could not be made.");
        return report;
    }
    // A database update that a crash cut short is settled first, so that the files belong together.
    if (RepairDatabaseSwap(programFolder) == SwapRepair::Failed) {
        Fail(report, "An interrupted database update in " + programFolder + " could not be settled.");
        return report;
    }
    // The temporary files of an earlier install that was stopped (the program's own files and the install
    // record only; those of the pilot's files are the program's to sweep).
    std::vector<std::string> ownNames = {InstallRecordFileName};
    for (const FileBytes& file : own)
        ownNames.push_back(file.Name);
    RemoveLeftoverTemporaryFiles(programFolder, ownNames);

    const Digests before = ReadInstallRecord(programFolder);
    Digests after;

    std::vector<const FileBytes*> newDefaults;
    for (const FileBytes& file : defaults) {
        const std::string shipped = Sha256Hex(file.Bytes);
        after[file.Name].insert(shipped);
        const std::string path = JoinPath(programFolder, file.Name);
        if (!fs::exists(fs::symlink_status(path, error))) {
            newDefaults.push_back(&file);
            continue;
        }
        const std::optional<std::string> installed = DigestOf(path);
        if (installed && *installed == shipped) continue;
        if (installed && Contains(before, file.Name, *installed))
            newDefaults.push_back(&file);
        else
            report.Lines.push_back("Kept " + file.Name + ": yours, not as an install put it.");
    }

    // The demo goes only where there is no database, or over the earlier demo as the last install put it.
    int present = 0, untouched = 0, current = 0;
    for (const FileBytes& file : demo) {
        const std::string shipped = Sha256Hex(file.Bytes);
        after[file.Name].insert(shipped);
        const std::string path = JoinPath(programFolder, file.Name);
        if (!fs::exists(fs::symlink_status(path, error))) continue;
        ++present;
        const std::optional<std::string> installed = DigestOf(path);
        if (installed && Contains(before, file.Name, *installed)) ++untouched;
        if (installed && *installed == shipped) ++current;
    }
    const int files = static_cast<int>(demo.size());
    const bool installDemo = present == 0 || (untouched == files && current != files);
    if (present != 0 && untouched != files)
        report.Lines.push_back("Kept the installed airport database (version " + VersionText(programFolder) +
                               ").");

    // Until every file is in place both what was installed before and what is installed now count as
    // untouched, so an install stopped anywhere leaves every default to follow the next one.
    Digests during = before;
    for (const auto& [name, set] : after)
        during[name].insert(set.begin(), set.end());
    if (!WriteInstallRecord(programFolder, during)) {
        Fail(report, "The install record in " + programFolder + " could not be written.");
        return report;
    }

    for (const FileBytes& file : own) {
        const std::string path = JoinPath(programFolder, file.Name);
        const std::optional<std::string> installed = DigestOf(path);
        if ((!installed || *installed != Sha256Hex(file.Bytes)) && !WriteFileAtomic(path, file.Bytes)) {
            Fail(report, "Could not install " + path + ".");
            continue;
        }
        if (file.Name == ProgramFileName)
            fs::permissions(path, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                            fs::perm_options::add, error);
    }
    for (const FileBytes* file : newDefaults)
        if (!WriteFileAtomic(JoinPath(programFolder, file->Name), file->Bytes))
            Fail(report, "Could not install " + JoinPath(programFolder, file->Name) + ".");
    if (installDemo) {
        if (SwapInDatabase(programFolder, demo))
            report.Lines.push_back("Installed the demo airport database.");
        else
            Fail(report, "Could not install the demo airport database in " + programFolder + ".");
    }
    if (report.Ok && !WriteInstallRecord(programFolder, after))
        Fail(report, "The install record in " + programFolder + " could not be written.");
    FlushToDisk(programFolder);
    return report;
}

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

    // Every version of a default that a build ever put there.
    Digests shipped;
    for (const ShippedDigest& earlier : EarlierShippedDigests)
        shipped[earlier.Name].insert(earlier.Digest);
    std::set<std::string> ownNames;
    if (const std::optional<std::vector<FileBytes>> data = ReadDataFolder(dataFolder))
        for (const FileBytes& file : *data) {
            if (IsProgramOwnDataName(file.Name))
                ownNames.insert(file.Name);
            else
                shipped[file.Name].insert(Sha256Hex(file.Bytes));
        }

    std::vector<FileBytes> pilots, database;
    for (fs::directory_iterator entry(buildFolder, error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path path = entry->path();
        const std::string name = path.filename().string();
        if (!IsPlainFile(path) || name.empty() || name[0] == '.' || name == MovedMarkFileName) continue;
        if (IsTemporaryName(name) || IsBuildFile(path)) continue;
        if (!IsDatabaseName(name) && (ownNames.count(name) || EndsWith(name, ".hlp"))) continue;
        std::optional<std::string> bytes = ReadWholeFile(path.string());
        if (!bytes) {
            Fail(report, "Could not read " + path.string() + ".");
            continue;
        }
        if (IsDatabaseName(name)) {
            database.push_back({name, std::move(*bytes)});
            continue;
        }
        if (Contains(shipped, name, Sha256Hex(*bytes))) continue;
        pilots.push_back({name, std::move(*bytes)});
    }
    if (error) Fail(report, "Could not read the build folder " + buildFolder + ".");
    if (!report.Ok) return report;

    // The demo as the build made it: the shipped version file and files that match their record.
    std::sort(database.begin(), database.end(), [](const FileBytes& a, const FileBytes& b) {
        const std::vector<std::string>& order = DatabaseNames();
        return std::find(order.begin(), order.end(), a.Name) < std::find(order.begin(), order.end(), b.Name);
    });
    const bool demo = database.size() == DatabaseNames().size() &&
                      Contains(shipped, DbFiles::Version, Sha256Hex(database[3].Bytes)) &&
                      DbIntegrityRecordText(database[0].Bytes, database[1].Bytes) == database[2].Bytes;
    if (demo) database.clear();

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
    auto target = [&](const std::string& name) -> std::optional<std::string> {
        const std::string path = JoinPath(programFolder, name);
        if (!fs::exists(fs::symlink_status(path, error))) return path;
        const std::string beside = path + BuildFolderCopySuffix;
        if (!fs::exists(fs::symlink_status(beside, error))) return beside;
        return std::nullopt;
    };
    bool databaseInPlace = !database.empty();
    for (const FileBytes& file : database)
        if (fs::exists(fs::symlink_status(JoinPath(programFolder, file.Name), error)))
            databaseInPlace = false;
    if (databaseInPlace) {
        if (SwapInDatabase(programFolder, database))
            report.Lines.push_back("Moved your airport database (version " + VersionText(programFolder) +
                                   ") from " + buildFolder + " to " + programFolder + ".");
        else
            Fail(report, "Could not move your airport database to " + programFolder + ".");
    } else {
        pilots.insert(pilots.end(), database.begin(), database.end());
    }
    for (const FileBytes& file : pilots) {
        if (const std::optional<std::string> path = target(file.Name)) {
            if (WriteFileAtomic(*path, file.Bytes))
                report.Lines.push_back("Moved your " + file.Name + " from " + buildFolder + " to " + *path +
                                       ".");
            else
                Fail(report, "Could not write " + *path + ".");
        } else {
            Fail(report, "Your " + file.Name + " in " + buildFolder +
                             " could not be moved: " + programFolder + " holds that file and " + file.Name +
                             BuildFolderCopySuffix + " already.");
        }
    }
    if (!report.Ok) return report;
    if (!pilots.empty() || databaseInPlace) FlushToDisk(programFolder);
    // The build folder is the tests' own from now on: what the program writes there is no longer looked for.
    RecordWriter mark;
    mark.Text("The pilot's files of this build folder were moved to the program folder:");
    mark.Text(programFolder);
    if (!mark.WriteTo(JoinPath(buildFolder, MovedMarkFileName)))
        Fail(report, "Could not write " + JoinPath(buildFolder, MovedMarkFileName) + ".");
    return report;
}
