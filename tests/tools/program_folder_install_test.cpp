// The installer of the pilot's program folder (tools/install): what the pilot changed there survives every
// install, a program update and a removed build folder; the program's own files and untouched defaults
// follow the build; the demo database never goes over an installed one; and the pilot's files of a build
// folder that the program ran from move to the program folder before a build writes over them. Every run
// goes to folders of the test's own (VARKEL_PROGRAM_DIR), never to the real one.
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "airportdb/airport_db.h"
#include "airportdb/db_integrity.h"
#include "base/file_io.h"
#include "base/program_mark.h"
#include "base/record_file.h"
#include "base/shared_state.h"
#include "install/install_record.h"
#include "install/program_folder.h"
#include "support/test_folder.h"
#include "tools/install_with_seams/flush_counter.h"
#include "ui/services.h"

namespace {

namespace fs = std::filesystem;

const std::string BuildDir = VARKEL_BUILD_DIR;
const std::string Installer = BuildDir + "/varkel_install";
// The same installer with its test seams, which the settings of its environment start (install_with_seams/).
const std::string InstallerWithSeams = VARKEL_INSTALL_WITH_SEAMS;

std::string Read(const std::string& path) {
    return ReadWholeFile(path).value_or("<missing " + path + ">");
}

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Whether the folder's database reads whole and holds the airport.
bool FindsAirport(const std::string& folder, const std::string& identifier) {
    ResetSharedState();
    return SearchAirportDbFolder(folder, identifier) == DbSearchStatus::Done &&
           !AirportDbState.AirportNotFound;
}

class ProgramFolderInstallTest : public ::testing::Test {
  protected:
    void SetUp() override { UseFolders(root_.Path()); }

    // The data, build and program folders of a case, under a folder of its own.
    void UseFolders(const std::string& under) {
        fs::create_directories(under);
        data_ = under + "/data";
        build_ = under + "/build";
        program_ = under + "/home/.local/share/varkel";
        fs::copy(fs::path(VARKEL_SOURCE_DIR) / "data", data_);
        MakeBuildFolder("\x7f"
                        "ELF program 1");
        fs::copy(BuildDir + "/demo-database", build_ + "/demo-database");
    }

    // The build's outputs the installer takes: the executable and the demo database.
    void MakeBuildFolder(const std::string& program) {
        fs::create_directories(build_);
        Write(build_ + "/varkel", program);
    }

    // The installer's command line; with test settings in the environment, the one with its test seams.
    std::string CommandLine(const std::string& command, const std::string& folder,
                            const std::string& environment, const std::string& output) {
        return "exec env " + environment + " VARKEL_PROGRAM_DIR=" + Quote(folder) + " " +
               Quote(environment.empty() ? Installer : InstallerWithSeams) + " " + command + " " +
               Quote(data_) + " " + Quote(build_) + " >" + Quote(output) + " 2>&1";
    }
    int Run(const std::string& command, const std::string& folder, const std::string& environment = "") {
        const std::string line = CommandLine(command, folder, environment, root_.File("out.txt"));
        const int status = std::system(line.c_str());
        output_ = Read(root_.File("out.txt"));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // An install of the build run in this process, through the file system given (its flushes counted):
    // for tables of many installs, which a process each would make slow.
    InstallReport InstallHere(FlushCounter& files) {
        ui::FileSystemService* const previous = ui::Services().FileSystem;
        ui::Services().FileSystem = &files;
        InstallReport report = InstallProgram(data_, build_, program_);
        ui::Services().FileSystem = previous;
        output_.clear();
        for (const std::string& line : report.Lines)
            output_ += line + "\n";
        return report;
    }
    void Install(const std::string& folder) { ASSERT_EQ(Run("install", folder), 0) << output_; }
    void Install() { Install(program_); }
    void Move() { ASSERT_EQ(Run("move", program_), 0) << output_; }

    // The record tool of the build, as every install writes the record.
    void RecordDatabase(const std::string& folder) {
        ASSERT_EQ(std::system((Quote(BuildDir + "/airportdb_record") + " " + Quote(folder)).c_str()), 0);
    }

    // What a pilot changes in a program folder: a weight-and-balance configuration, the active configuration,
    // the update server, the settings, and a database update to version 2 (from the demo update set's CD,
    // byte for byte, with its record). Returns the files as the pilot left them.
    std::map<std::string, std::string> ChangeAsPilot(const std::string& folder) {
        Write(folder + "/WBconfig01.txt", Replaced(Read(folder + "/WBconfig01.txt"), "13650", "14120"));
        Write(folder + "/WBconfigNum.txt", "2\r\n");
        Write(folder + "/DbUpdate.txt", "\"http://updates.example.net:8080\"\r\n");
        Write(folder + "/Zel19p.ini", "\"KSEA\"\r\n29.92\r\n");
        const std::string cd = BuildDir + "/update-demo/cd/";
        Write(folder + "/Dvbhp1.hlp", Read(cd + "Osam87.ini"));
        Write(folder + "/Dvbhp2.hlp", Read(cd + "Sesta87.ini"));
        Write(folder + "/DBdatumc.txt", Read(cd + "DBdatumCD.txt"));
        RecordDatabase(folder);
        EXPECT_TRUE(FindsAirport(folder, "DEMO0"));
        std::map<std::string, std::string> files;
        for (const char* name : {"WBconfig01.txt", "WBconfigNum.txt", "DbUpdate.txt", "Zel19p.ini",
                                 "Dvbhp1.hlp", "Dvbhp2.hlp", "DbIntegrity.txt", "DBdatumc.txt"})
            files[name] = Read(folder + "/" + name);
        return files;
    }

    // A program update: a changed help document, changed weight-and-balance defaults and update setting,
    // changed demo sources (a renamed airport) and a rebuilt program.
    void UpdateProgram() {
        Write(data_ + "/dvbh02.hlp",
              Replaced(Read(data_ + "/dvbh02.hlp"), "The Takeoff Page", "The Takeoff Page, new"));
        for (const char* name : {"WBconfig01.txt", "WBconfig02.txt"})
            Write(data_ + "/" + name, Replaced(Read(data_ + "/" + name), "13650", "13700"));
        Write(data_ + "/DbUpdate.txt", "\"http://127.0.0.1:8766\"\r\n");
        Write(build_ + "/varkel", "\x7f"
                                  "ELF program 2");
        RebuildDemo();
    }
    void RebuildDemo() {
        const std::string sources = root_.File("airports.txt");
        Write(sources, Replaced(Read(std::string(VARKEL_SOURCE_DIR) + "/tools/airportdb/airports.txt"),
                                "DEMO FIELD FIVE", "DEMO FIELD 5"));
        const std::string demo = build_ + "/demo-database";
        fs::create_directories(demo);
        const std::string scramble = Quote(BuildDir + "/airportdb_scramble");
        ASSERT_EQ(std::system(
                      (scramble + " airports " + Quote(sources) + " " + Quote(demo + "/Dvbhp1.hlp")).c_str()),
                  0);
        ASSERT_EQ(std::system((scramble + " runways " +
                               Quote(std::string(VARKEL_SOURCE_DIR) + "/tools/airportdb/runways.txt") + " " +
                               Quote(demo + "/Dvbhp2.hlp"))
                                  .c_str()),
                  0);
        RecordDatabase(demo);
    }
    // The build folder removed and built again from the same sources.
    void RemoveAndRebuildBuildFolder() {
        const std::string program = Read(build_ + "/varkel");
        fs::remove_all(build_);
        MakeBuildFolder(program);
        RebuildDemo();
    }

    // After a program update: the pilot's files byte for byte, the database still version 2 and whole, the
    // program's own files and the untouched defaults of the new build.
    void ExpectUpdatedKeepingPilots(const std::map<std::string, std::string>& pilots) {
        for (const auto& [name, bytes] : pilots)
            EXPECT_EQ(Read(program_ + "/" + name), bytes) << name;
        EXPECT_TRUE(FindsAirport(program_, "DEMO0"));
        EXPECT_TRUE(FindsAirport(program_, "DEMO5"));
        EXPECT_EQ(Read(program_ + "/dvbh02.hlp"), Read(data_ + "/dvbh02.hlp"));
        EXPECT_NE(Read(program_ + "/dvbh02.hlp").find("The Takeoff Page, new"), std::string::npos);
        EXPECT_EQ(Read(program_ + "/WBconfig02.txt"), Read(data_ + "/WBconfig02.txt"));
        EXPECT_EQ(Read(program_ + "/WBconfig.txt"), Read(data_ + "/WBconfig.txt"));
        EXPECT_EQ(Read(program_ + "/varkel"), Read(build_ + "/varkel"));
        EXPECT_NE(fs::status(program_ + "/varkel").permissions() & fs::perms::owner_exec, fs::perms::none);
    }

    TestFolder root_;
    std::string data_, build_, program_, output_;
};

TEST_F(ProgramFolderInstallTest, ThePilotsFilesSurviveProgramUpdatesAndARemovedBuildFolder) {
    Install();
    const std::string untouched = root_.File("untouched");
    Install(untouched);
    for (const char* name : {"varkel", "dvbh01.hlp", "BrenholtSplash.jpg", "WBconfig01.txt", "DbUpdate.txt"})
        EXPECT_TRUE(fs::exists(program_ + "/" + name)) << name;
    EXPECT_EQ(Read(program_ + "/Dvbhp1.hlp"), Read(build_ + "/demo-database/Dvbhp1.hlp"));
    EXPECT_TRUE(FindsAirport(program_, "DEMO1"));
    const std::map<std::string, std::string> pilots = ChangeAsPilot(program_);

    UpdateProgram();
    Install();
    ExpectUpdatedKeepingPilots(pilots);
    EXPECT_NE(output_.find("Kept WBconfig01.txt"), std::string::npos) << output_;
    EXPECT_NE(output_.find("Kept the installed airport database (version 2)"), std::string::npos) << output_;

    RemoveAndRebuildBuildFolder();
    Install();
    ExpectUpdatedKeepingPilots(pilots);

    // A folder left as installed follows every new shipped file, the demo database included.
    Install(untouched);
    for (const char* name : {"WBconfig01.txt", "WBconfig02.txt", "DbUpdate.txt", "dvbh02.hlp"})
        EXPECT_EQ(Read(untouched + "/" + name), Read(data_ + "/" + name)) << name;
    for (const char* name : {"Dvbhp1.hlp", "Dvbhp2.hlp", "DbIntegrity.txt"})
        EXPECT_EQ(Read(untouched + "/" + name), Read(build_ + "/demo-database/" + name)) << name;
    EXPECT_TRUE(FindsAirport(untouched, "DEMO5"));
    EXPECT_FALSE(FindsAirport(untouched, "DEMO0"));
}

TEST_F(ProgramFolderInstallTest, TheDemoNeverGoesOverADatabaseThatIsNotTheLastInstalledDemo) {
    Install();
    // A damaged demo (one byte) and a demo without its version file are no longer as installed.
    std::string airports = Read(program_ + "/Dvbhp1.hlp");
    airports[10] ^= 1;
    Write(program_ + "/Dvbhp1.hlp", airports);
    RebuildDemo();
    Install();
    EXPECT_EQ(Read(program_ + "/Dvbhp1.hlp"), airports);
    EXPECT_NE(Read(program_ + "/DbIntegrity.txt"), Read(build_ + "/demo-database/DbIntegrity.txt"));
    // A folder with no database at all gets the demo, database, version file and record together.
    for (const char* name : {"Dvbhp1.hlp", "Dvbhp2.hlp", "DbIntegrity.txt", "DBdatumc.txt"})
        fs::remove(program_ + "/" + name);
    Install();
    EXPECT_TRUE(FindsAirport(program_, "DEMO5"));
    EXPECT_EQ(Read(program_ + "/DBdatumc.txt"), Read(data_ + "/DBdatumc.txt"));
}

TEST_F(ProgramFolderInstallTest, AnInstallStoppedHalfWayLeavesTheNextOneToFinishIt) {
    Install();
    const std::string pilots = Replaced(Read(program_ + "/WBconfig01.txt"), "13650", "14120");
    Write(program_ + "/WBconfig01.txt", pilots);
    // A help document that cannot be replaced (a folder in its place) stops the install after the other
    // files went in, before its record of them.
    UpdateProgram();
    fs::remove(program_ + "/dvbh03.hlp");
    fs::create_directory(program_ + "/dvbh03.hlp");
    EXPECT_NE(Run("install", program_), 0);
    EXPECT_EQ(Read(program_ + "/WBconfig01.txt"), pilots);
    EXPECT_EQ(Read(program_ + "/WBconfig02.txt"), Read(data_ + "/WBconfig02.txt"));
    EXPECT_TRUE(FindsAirport(program_, "DEMO5"));
    // The next install still takes what the stopped one put there for untouched, and follows the build; it
    // removes the temporary files a killed install leaves of the files it writes, and no other.
    fs::remove(program_ + "/dvbh03.hlp");
    for (const char* name : {"varkel.tmp123", "InstallRecord.txt.tmp45", "notes.tmp1", "WBconfig01.txt.tmp9"})
        Write(program_ + "/" + name, "cut short");
    // A release after the one stopped half way, which knows the digest of the default it replaces.
    const std::string released = Read(data_ + "/WBconfig02.txt");
    Write(data_ + "/WBconfig02.txt", Replaced(released, "13700", "13750"));
    ASSERT_EQ(Run("install", program_, "VARKEL_TEST_SHIPPED_BEFORE=WBconfig02.txt=" + Sha256Hex(released)), 0)
        << output_;
    EXPECT_EQ(output_.find("install record"), std::string::npos) << output_;
    EXPECT_EQ(Read(program_ + "/WBconfig02.txt"), Read(data_ + "/WBconfig02.txt"));
    EXPECT_EQ(Read(program_ + "/dvbh03.hlp"), Read(data_ + "/dvbh03.hlp"));
    EXPECT_EQ(Read(program_ + "/WBconfig01.txt"), pilots);
    EXPECT_FALSE(fs::exists(program_ + "/varkel.tmp123"));
    EXPECT_FALSE(fs::exists(program_ + "/InstallRecord.txt.tmp45"));
    EXPECT_TRUE(fs::exists(program_ + "/notes.tmp1"));
    // A default's too: the install writes defaults, and no program of the folder runs while it does.
    EXPECT_FALSE(fs::exists(program_ + "/WBconfig01.txt.tmp9"));
}

TEST_F(ProgramFolderInstallTest, ThePilotsFilesMoveOutOfTheBuildFolderTheProgramRanFrom) {
    // A build folder of the program before it had a folder of its own: the build's files, the shipped files
    // and the demo next to the executable, and the pilot's files among them.
    for (const auto& entry : fs::directory_iterator(data_))
        fs::copy_file(entry.path(), build_ + "/" + entry.path().filename().string());
    for (const char* name : {"Dvbhp1.hlp", "Dvbhp2.hlp", "DbIntegrity.txt"})
        fs::copy_file(build_ + "/demo-database/" + name, build_ + "/" + name);
    Write(build_ + "/CMakeCache.txt", "CMAKE_BUILD_TYPE:STRING=RelWithDebInfo\n");
    Write(build_ + "/build.ninja", "rule cc\n");
    Write(build_ + "/libvarkel_floor_base.a", "!<arch>\n");
    Write(build_ + "/airportdb_record", "\x7f"
                                        "ELF tool");
    fs::create_directories(build_ + "/CMakeFiles");
    std::map<std::string, std::string> pilots = ChangeAsPilot(build_);
    Write(build_ + "/KSEA.a3c", "\"KSEA\"\r\n");
    pilots["KSEA.a3c"] = Read(build_ + "/KSEA.a3c");
    Write(build_ + "/WBconfig02.txt.tmp123456", "cut short");

    Move();
    EXPECT_TRUE(fs::exists(build_ + "/PilotFilesMoved.txt"));
    // The build writes over the build folder: the new shipped files and demo next to the executable.
    UpdateProgram();
    for (const auto& entry : fs::directory_iterator(data_))
        fs::copy_file(entry.path(), build_ + "/" + entry.path().filename().string(),
                      fs::copy_options::overwrite_existing);
    for (const char* name : {"Dvbhp1.hlp", "Dvbhp2.hlp", "DbIntegrity.txt"})
        fs::copy_file(build_ + "/demo-database/" + name, build_ + "/" + name,
                      fs::copy_options::overwrite_existing);
    Install();
    ExpectUpdatedKeepingPilots(pilots);
    for (const char* name : {"CMakeCache.txt", "build.ninja", "libvarkel_floor_base.a", "airportdb_record",
                             "WBconfig02.txt.tmp123456", "CMakeFiles", "PilotFilesMoved.txt"})
        EXPECT_FALSE(fs::exists(program_ + "/" + name)) << name;

    // The move runs once for a build folder: later files there are the tests'.
    Write(build_ + "/Later.a3c", "x");
    Move();
    EXPECT_FALSE(fs::exists(program_ + "/Later.a3c"));

    RemoveAndRebuildBuildFolder();
    Move();
    Install();
    ExpectUpdatedKeepingPilots(pilots);
}

TEST_F(ProgramFolderInstallTest, AMoveTakesNoShippedFileOrDemoAndOverwritesNothing) {
    for (const auto& entry : fs::directory_iterator(data_))
        fs::copy_file(entry.path(), build_ + "/" + entry.path().filename().string());
    for (const char* name : {"Dvbhp1.hlp", "Dvbhp2.hlp", "DbIntegrity.txt"})
        fs::copy_file(build_ + "/demo-database/" + name, build_ + "/" + name);
    Write(build_ + "/WBconfigNum.txt", "2\r\n");
    fs::create_directories(program_);
    Write(program_ + "/WBconfigNum.txt", "1\r\n");
    Move();
    // Only the changed file went, beside the program folder's own; the untouched demo stays behind.
    EXPECT_EQ(Read(program_ + "/WBconfigNum.txt"), "1\r\n");
    EXPECT_EQ(Read(program_ + "/WBconfigNum.txt.build-folder"), "2\r\n");
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(program_))
        ++files;
    EXPECT_EQ(files, 2u);
    UpdateProgram();
    Install();
    EXPECT_EQ(Read(program_ + "/Dvbhp1.hlp"), Read(build_ + "/demo-database/Dvbhp1.hlp"));
    EXPECT_EQ(Read(program_ + "/WBconfig01.txt"), Read(data_ + "/WBconfig01.txt"));
}

// Everything under a folder (links not followed), by path below it: a file's size and hash of its bytes, a
// link's text, or what else stands there; leaving out one folder inside it.
std::map<std::string, std::string> Snapshot(const std::string& folder, const std::string& leaveOut = "") {
    std::map<std::string, std::string> entries;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path path = entry->path();
        if (path.string() == leaveOut) {
            entry.disable_recursion_pending();
            continue;
        }
        const std::string below = fs::relative(path, folder).string();
        const fs::file_status status = fs::symlink_status(path);
        if (fs::is_symlink(status))
            entries[below] = "link " + fs::read_symlink(path).string();
        else if (fs::is_regular_file(status))
            entries[below] = "file of " + std::to_string(fs::file_size(path)) + " bytes, hash " +
                             std::to_string(std::hash<std::string>{}(Read(path.string())));
        else
            entries[below] = fs::is_directory(status) ? "folder" : "special";
    }
    EXPECT_FALSE(error) << folder;
    return entries;
}

bool IsLink(const std::string& path) {
    return fs::is_symlink(fs::symlink_status(path));
}
bool IsPlainFile(const std::string& path) {
    return fs::is_regular_file(fs::symlink_status(path));
}

// The plain files of a folder (not below it), by name, with their bytes.
std::map<std::string, std::string> FolderBytes(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (IsPlainFile(entry.path().string()))
            files[entry.path().filename().string()] = Read(entry.path().string());
    return files;
}

// Puts a folder of plain files back as FolderBytes found it.
void RestoreFolder(const std::string& folder, const std::map<std::string, std::string>& files) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (!files.count(entry.path().filename().string())) fs::remove_all(entry.path());
    for (const auto& [name, bytes] : files)
        if (ReadWholeFile(folder + "/" + name) != bytes) Write(folder + "/" + name, bytes);
}

// Starts a shell command line without waiting for it.
pid_t Start(const std::string& line) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return child;
}

int ExitStatus(pid_t child) {
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A fault in a program folder that a pilot changed, met by the install of a program update. After it: no
// byte outside the program folder changed, the exit status and lines are true, the pilot's files are byte
// for byte as they were, and once the fault is undone the next install brings every shipped file the pilot
// did not change and a whole record.
struct Fault {
    std::string Name;
    // Makes the fault in the program folder, with a folder outside it for links to point to.
    std::function<void(const std::string& program, const std::string& outside)> Make;
    int Exit = 0;
    std::vector<std::string> Says = {};
    bool NothingChanges = false; // the program folder stays byte for byte as it was
    std::function<void(const std::string& program, const std::string& outside)> Check = {};
    std::function<void(const std::string& program, const std::string& outside)> Undo = {};
    std::string Environment = {};
};

class InstallFaultTest : public ProgramFolderInstallTest {
  protected:
    void RunFault(const Fault& fault, int number) {
        SCOPED_TRACE(fault.Name);
        const std::string under = root_.File("case" + std::to_string(number));
        UseFolders(under);
        Install();
        const std::map<std::string, std::string> pilots = ChangeAsPilot(program_);
        UpdateProgram();
        const std::string outside = under + "/outside";
        fs::create_directories(outside + "/folder");
        Write(outside + "/folder/notes.txt", "notes\r\n");
        fault.Make(program_, outside);
        const std::map<std::string, std::string> others = Snapshot(under, program_);
        const std::map<std::string, std::string> before = Snapshot(program_);

        // {P} stands for the program folder, {O} for the folder outside it.
        auto placed = [&](std::string line) {
            for (const auto& [mark, folder] :
                 {std::pair<std::string, std::string>{"{P}", program_}, {"{O}", outside}})
                for (size_t at; (at = line.find(mark)) != std::string::npos;)
                    line.replace(at, mark.size(), folder);
            return line;
        };
        EXPECT_EQ(Run("install", program_, placed(fault.Environment)), fault.Exit) << output_;
        for (const std::string& says : fault.Says) {
            const std::string line = placed(says);
            EXPECT_NE(output_.find(line), std::string::npos) << line << "\n" << output_;
        }
        EXPECT_EQ(Snapshot(under, program_), others);
        if (fault.NothingChanges) {
            EXPECT_EQ(Snapshot(program_), before);
        }
        for (const auto& [name, bytes] : pilots) {
            if (fs::is_regular_file(program_ + "/" + name)) {
                EXPECT_EQ(Read(program_ + "/" + name), bytes) << name;
            }
        }
        if (fault.Check) fault.Check(program_, outside);

        if (fault.Undo) fault.Undo(program_, outside);
        Install();
        EXPECT_EQ(output_.find("install record"), std::string::npos) << output_; // whole again
        ExpectUpdatedKeepingPilots(pilots);
        for (const char* name : {"WBconfig02.txt", "WBconfig.txt", "dvbh02.hlp", "varkel"})
            EXPECT_TRUE(IsPlainFile(program_ + "/" + name) || IsLink(program_ + "/" + name)) << name;
        EXPECT_EQ(Snapshot(under, program_), others);
    }
};

TEST_F(InstallFaultTest, TheInstallWritesOnlyInTheProgramFolderAndTellsEveryFaultTruly) {
    using Step = std::function<void(const std::string&, const std::string&)>;
    auto linkTo = [](const std::string& name, const std::string& target) -> Step {
        return [=](const std::string& program, const std::string& outside) {
            const std::string path = program + "/" + name;
            if (target == "file")
                fs::copy_file(path, outside + "/" + name, fs::copy_options::overwrite_existing);
            fs::remove(path);
            fs::create_symlink(target == "file"     ? outside + "/" + name
                               : target == "folder" ? outside + "/folder"
                               : target == "none"   ? outside + "/gone"
                                                    : target,
                               path);
        };
    };
    auto removeIt = [](const std::string& name) -> Step {
        return [=](const std::string& program, const std::string&) { fs::remove(program + "/" + name); };
    };
    auto staysLink = [](const std::string& name) -> Step {
        return [=](const std::string& program, const std::string&) {
            EXPECT_TRUE(IsLink(program + "/" + name));
        };
    };
    const std::string inTheWay = " stands where the file should be; move it away and install again.";
    std::vector<Fault> faults;

    // The program's own files: a link to a file, or to nothing, is replaced by the file itself; a link to a
    // folder or a device is refused.
    for (const std::string name : {"varkel", "dvbh02.hlp"}) {
        for (const char* target : {"file", "none"})
            faults.push_back({"a link to " + std::string(target) + " as " + name,
                              linkTo(name, target),
                              0,
                              {"Replaced the link {P}/" + name + " (to {O}/"},
                              false,
                              [name, this](const std::string& program, const std::string&) {
                                  EXPECT_TRUE(IsPlainFile(program + "/" + name));
                                  EXPECT_EQ(Read(program + "/" + name),
                                            Read((name == "varkel" ? build_ : data_) + "/" + name));
                              }});
        faults.push_back({"a link to a folder as " + name,
                          linkTo(name, "folder"),
                          1,
                          {"Could not install {P}/" + name + ": a link to the folder {O}/folder" + inTheWay},
                          false,
                          staysLink(name),
                          removeIt(name)});
    }
    faults.push_back({"a link to a device as a help document",
                      linkTo("dvbh03.hlp", "/dev/null"),
                      1,
                      {"Could not install {P}/dvbh03.hlp: a link to the device /dev/null" + inTheWay},
                      false,
                      staysLink("dvbh03.hlp"),
                      removeIt("dvbh03.hlp")});
    faults.push_back({"a FIFO as an untouched default",
                      [](const std::string& program, const std::string&) {
                          fs::remove(program + "/WBconfig02.txt");
                          ASSERT_EQ(::mkfifo((program + "/WBconfig02.txt").c_str(), 0600), 0);
                      },
                      1,
                      {"Could not install {P}/WBconfig02.txt: a FIFO (named pipe)" + inTheWay},
                      false,
                      {},
                      removeIt("WBconfig02.txt")});
    // A default behind a link is the pilot's arrangement: kept, never written through; a link to a folder
    // is refused.
    for (const char* target : {"file", "none"})
        faults.push_back(
            {"a link to " + std::string(target) + " as an untouched default",
             linkTo("WBconfig02.txt", target),
             0,
             {"Kept WBconfig02.txt: a link to {O}/", ", yours; an install never writes through a link."},
             false,
             staysLink("WBconfig02.txt"),
             removeIt("WBconfig02.txt")});
    faults.push_back({"a link to a folder as an untouched default",
                      linkTo("WBconfig02.txt", "folder"),
                      1,
                      {"Could not install {P}/WBconfig02.txt: a link to the folder {O}/folder" + inTheWay},
                      false,
                      staysLink("WBconfig02.txt"),
                      removeIt("WBconfig02.txt")});
    faults.push_back({"a link to a file as the pilot's default",
                      linkTo("WBconfig01.txt", "file"),
                      0,
                      {"Kept WBconfig01.txt: a link to {O}/WBconfig01.txt"},
                      false,
                      staysLink("WBconfig01.txt")});
    // The pilot's database behind a link stays, the link with it.
    auto putBackDatabase = [](const std::string& program, const std::string& outside) {
        fs::remove(program + "/Dvbhp1.hlp");
        fs::copy_file(outside + "/kept.hlp", program + "/Dvbhp1.hlp");
    };
    auto keepDatabase = [](const std::string& program, const std::string& outside) {
        fs::copy_file(program + "/Dvbhp1.hlp", outside + "/kept.hlp");
    };
    for (const char* target : {"file", "none"})
        faults.push_back({"a link to " + std::string(target) + " as the pilot's airport file",
                          [=](const std::string& program, const std::string& outside) {
                              keepDatabase(program, outside);
                              linkTo("Dvbhp1.hlp", target)(program, outside);
                          },
                          0,
                          {"Kept the installed airport database (version 2)."},
                          false,
                          staysLink("Dvbhp1.hlp"),
                          putBackDatabase});
    faults.push_back({"a link to a folder as the pilot's airport file",
                      [=](const std::string& program, const std::string& outside) {
                          keepDatabase(program, outside);
                          linkTo("Dvbhp1.hlp", "folder")(program, outside);
                      },
                      1,
                      {"Could not install {P}/Dvbhp1.hlp: a link to the folder {O}/folder" + inTheWay,
                       "Kept the installed airport database (version 2)."},
                      false,
                      staysLink("Dvbhp1.hlp"),
                      putBackDatabase});

    // The install record: behind a link, missing, cut, damaged, from an earlier version, or far too large.
    // Without a whole one, what any version shipped byte for byte still follows, and a whole one is written.
    const std::string healed =
        ": a file there byte for byte as a version of the program shipped it is taken as "
        "untouched and follows this install; any other is kept as yours. The install "
        "writes a new record.";
    auto recordHealed = [this](const std::string& program, const std::string&) {
        EXPECT_TRUE(IsPlainFile(program + "/InstallRecord.txt"));
        EXPECT_LT(fs::file_size(program + "/InstallRecord.txt"), 4096u);
        EXPECT_EQ(Read(program + "/WBconfig02.txt"), Read(data_ + "/WBconfig02.txt"));
        EXPECT_NE(output_.find("Kept WBconfig01.txt: yours, not as an install put it."), std::string::npos)
            << output_;
    };
    for (const char* target : {"file", "folder", "none"})
        faults.push_back({"a link to " + std::string(target) + " as the install record",
                          linkTo("InstallRecord.txt", target),
                          0,
                          {"The install record {P}/InstallRecord.txt is damaged (a link to "},
                          false,
                          recordHealed});
    auto record = [](std::function<std::string(std::string)> change) -> Step {
        return [=](const std::string& program, const std::string&) {
            Write(program + "/InstallRecord.txt", change(Read(program + "/InstallRecord.txt")));
        };
    };
    faults.push_back({"no install record",
                      removeIt("InstallRecord.txt"),
                      0,
                      {"No install record in {P} (InstallRecord.txt)" + healed},
                      false,
                      recordHealed});
    faults.push_back({"an install record cut short",
                      record([](std::string text) { return text.substr(0, text.size() / 2); }),
                      0,
                      {"The install record {P}/InstallRecord.txt is damaged (cut short)" + healed},
                      false,
                      recordHealed});
    faults.push_back({"an install record that is none",
                      record([](std::string) { return std::string("\x01\x02garbage\r\n"); }),
                      0,
                      {"is damaged (not an install record)" + healed},
                      false,
                      recordHealed});
    faults.push_back({"an install record with a digest cut",
                      record([](std::string text) {
                          const size_t digest = text.find("\"\r\n\"", text.find("WBconfig02.txt")) + 4;
                          return text.erase(digest, 10);
                      }),
                      0,
                      {"is damaged (the digest of WBconfig02.txt in it is not whole)" + healed},
                      false,
                      recordHealed});
    // A record that no install writes, though each value in it may read well: a digest no version shipped
    // (one hex digit changed), its lines out of order, a lost quote, line ends without CR.
    const std::string notAsWritten =
        "is damaged (not as an install writes it: its order, quotes or line ends "
        "differ)" +
        healed;
    auto digestOf = [](const std::string& text, const std::string& name) {
        return text.find("\"\r\n\"", text.find("\"" + name + "\"")) + 4;
    };
    faults.push_back({"an install record with a digest changed in one hex digit",
                      record([=](std::string text) {
                          char& digit = text[digestOf(text, "WBconfig02.txt") + 7];
                          digit = digit == '0' ? '1' : '0';
                          return text;
                      }),
                      0,
                      {"is damaged (the digest of WBconfig02.txt in it is none that a version of the program "
                       "shipped)" +
                       healed},
                      false,
                      recordHealed});
    faults.push_back({"an install record with its lines out of order",
                      record([](std::string text) {
                          // The first name and its digest moved to the end.
                          const size_t first = text.find("\r\n") + 2;
                          const size_t second = text.find("\r\n", text.find("\r\n", first) + 2) + 2;
                          const std::string pair = text.substr(first, second - first);
                          text.erase(first, pair.size());
                          return text.insert(text.find("\"end\""), pair);
                      }),
                      0,
                      {notAsWritten},
                      false,
                      recordHealed});
    faults.push_back(
        {"an install record with a lost quote",
         record([](std::string text) { return text.erase(text.find("\"WBconfig02.txt\"") + 15, 1); }),
         0,
         {notAsWritten},
         false,
         recordHealed});
    faults.push_back({"an install record with line ends without CR",
                      record([](std::string text) {
                          for (size_t at; (at = text.find("\r\n")) != std::string::npos;)
                              text.erase(at, 1);
                          return text;
                      }),
                      0,
                      {notAsWritten},
                      false,
                      recordHealed});
    // An earlier installer wrote empty digests where the digest library failed.
    faults.push_back({"an install record of an earlier installer with empty digests",
                      record([](std::string) {
                          return std::string("\"Varkel install record\"\r\n\"WBconfig02.txt\"\r\n\"\"\r\n"
                                             "\"WBconfig01.txt\"\r\n\"\"\r\n\"end\"\r\n");
                      }),
                      0,
                      {"is damaged (the digest of WBconfig02.txt in it is not whole)" + healed},
                      false,
                      recordHealed});
    // Near 1 MiB of names no version shipped: damaged, and written again small; past 1 MiB, no record an
    // install writes, not read at all.
    for (const size_t size : {size_t(1000) * 1024, size_t(1100) * 1024})
        faults.push_back(
            {"an install record of " + std::to_string(size / 1024) + " KiB",
             record([size](std::string text) {
                 std::string padding;
                 for (int i = 0; text.size() + padding.size() < size; ++i)
                     padding +=
                         "\"old" + std::to_string(i) + ".txt\"\r\n\"" + std::string(64, 'a') + "\"\r\n";
                 return text.insert(text.find("\"end\""), padding);
             }),
             0,
             {size > 1024 * 1024 ? "is damaged (larger than any record an install writes)" + healed
                                 : "is damaged (the digest of old0.txt in it is none that a version of the "
                                   "program shipped)" +
                                       healed},
             false,
             recordHealed});
    // A folder or a FIFO in the record's place is no record to heal, and no install may replace it: refused
    // by name before the install says anything of what it will do.
    for (const char* kind : {"folder", "FIFO"}) {
        const auto kept = std::make_shared<std::string>(); // the record, put back afterwards
        faults.push_back({"a " + std::string(kind) + " as the install record",
                          [kind, kept](const std::string& program, const std::string&) {
                              const std::string path = program + "/InstallRecord.txt";
                              *kept = Read(path);
                              fs::remove(path);
                              if (std::string(kind) == "folder")
                                  fs::create_directory(path);
                              else
                                  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
                          },
                          1,
                          {"Could not install {P}/InstallRecord.txt: a " +
                           std::string(std::string(kind) == "folder" ? "folder" : "FIFO (named pipe)") +
                           inTheWay + " Nothing was installed."},
                          true,
                          [this](const std::string&, const std::string&) {
                              EXPECT_EQ(output_.find("writes a new record"), std::string::npos) << output_;
                              EXPECT_EQ(output_.find("Kept"), std::string::npos) << output_;
                          },
                          [kept](const std::string& program, const std::string&) {
                              fs::remove(program + "/InstallRecord.txt");
                              Write(program + "/InstallRecord.txt", *kept);
                          }});
    }

    // Another process of the pilot's makes a name a link to a file outside between the install's check and
    // its write: the install's rename replaces the link, and the file outside stays as it was.
    for (const std::string name : {"varkel", "dvbh02.hlp", "WBconfig02.txt", "InstallRecord.txt"}) {
        Fault fault{"a link to a file outside made at " + name + " between check and write",
                    [](const std::string&, const std::string& outside) {
                        Write(outside + "/target.txt", "outside\r\n");
                    }};
        fault.Environment = "VARKEL_TEST_LINK_BEFORE_WRITE=" + Quote(name + ">{O}/target.txt");
        fault.Check = [name, this](const std::string& program, const std::string& outside) {
            EXPECT_TRUE(IsPlainFile(program + "/" + name));
            EXPECT_EQ(Read(outside + "/target.txt"), "outside\r\n");
            if (name != "InstallRecord.txt") {
                EXPECT_EQ(Read(program + "/" + name), Read((name == "varkel" ? build_ : data_) + "/" + name));
            }
        };
        faults.push_back(fault);
    }

    // A program running from the folder: nothing is installed. A killed one leaves no mark.
    pid_t program = -1;
    faults.push_back(
        {"a program running from the folder",
         [&program](const std::string& folder, const std::string&) {
             int ready[2];
             ASSERT_EQ(::pipe(ready), 0);
             program = ::fork();
             ASSERT_GE(program, 0);
             if (program == 0) {
                 const char marked = MarkProgramRunning(folder) ? 'y' : 'n';
                 (void)!::write(ready[1], &marked, 1);
                 for (;;)
                     ::pause();
             }
             char marked = 0;
             ASSERT_EQ(::read(ready[0], &marked, 1), 1);
             EXPECT_EQ(marked, 'y');
             ::close(ready[0]);
             ::close(ready[1]);
         },
         1,
         {"The program is running from {P}: end it (File > Exit), then install again. Nothing was "
          "installed."},
         true,
         {},
         [&program](const std::string&, const std::string&) {
             ::kill(program, SIGKILL);
             ::waitpid(program, nullptr, 0);
         }});

    // The digest library failing at each of its calls: every shipped file and every installed one is
    // digested once, before anything is written.
    int files = 4; // the program and the demo's three files beside data/
    for ([[maybe_unused]] const auto& entry :
         fs::directory_iterator(std::string(VARKEL_SOURCE_DIR) + "/data"))
        files += entry.path().filename().string()[0] != '.';
    for (int call = 1; call <= 2 * files + 1; ++call) {
        Fault fault{"the digest failing at call " + std::to_string(call),
                    [](const std::string&, const std::string&) {}};
        fault.Environment = "VARKEL_TEST_FAIL_DIGEST=" + std::to_string(call);
        if (call <= 2 * files) {
            fault.Exit = 1;
            fault.Says = {"Could not make the SHA-256 digest of ",
                          " (the digest library failed). Nothing was installed."};
            fault.NothingChanges = true;
        }
        faults.push_back(fault);
    }

    for (size_t i = 0; i < faults.size(); ++i)
        RunFault(faults[i], static_cast<int>(i));
}

// Build folders of each layout the program ran from: the move takes every file of the pilot's, sub-folders
// and hidden files included, never a shipped file or a demo the project shipped, tells what it leaves, and
// changes nothing but the program folder and its own mark in the build folder.
TEST_F(ProgramFolderInstallTest, TheMoveKnowsEveryDemoAndTakesEveryFileOfThePilots) {
    struct Layout {
        std::string Name;
        bool Record;       // the demo's integrity record beside the executable
        bool DemoFolder;   // the build's demo-database folder
        bool ProgramHolds; // the program folder holds WBconfigNum.txt already
    } layouts[] = {
        {"before the integrity record", false, false, false},
        {"with the integrity record, before the demo's own folder", true, false, false},
        {"with the demo's own folder", true, true, false},
        {"into a program folder holding a file of the same name", true, true, true},
    };
    for (size_t i = 0; i < std::size(layouts); ++i) {
        const Layout& layout = layouts[i];
        SCOPED_TRACE(layout.Name);
        const std::string under = root_.File("layout" + std::to_string(i));
        UseFolders(under);
        for (const auto& entry : fs::directory_iterator(data_))
            fs::copy_file(entry.path(), build_ + "/" + entry.path().filename().string());
        for (const char* name : {"Dvbhp1.hlp", "Dvbhp2.hlp", "DbIntegrity.txt"})
            if (layout.Record || std::string(name) != "DbIntegrity.txt")
                fs::copy_file(build_ + "/demo-database/" + name, build_ + "/" + name);
        if (!layout.DemoFolder) fs::rename(build_ + "/demo-database", under + "/demo-aside");
        // The build system's own files and folders, and the pilot's among them.
        Write(build_ + "/.ninja_log", "# ninja log v5\n");
        fs::create_directories(build_ + "/CMakeFiles");
        Write(build_ + "/CMakeFiles/notes.txt", "the build's");
        fs::create_directories(build_ + "/tests");
        Write(build_ + "/tests/CTestTestfile.cmake", "# CTest\n");
        Write(build_ + "/tests/out.txt", "a test's");
        Write(build_ + "/WBconfigNum.txt", "2\r\n");
        fs::create_directories(build_ + "/sheets/2026");
        Write(build_ + "/sheets/2026/KSEA.rtf", "{\\rtf1 KSEA}");
        Write(build_ + "/.pilot-notes", "hidden\r\n");
        Write(build_ + "/Copy of Dvbhp1.hlp", "a pilot's copy");
        const std::string outside = under + "/outside.txt";
        Write(outside, "shared\r\n");
        fs::create_symlink(outside, build_ + "/shared.txt");
        fs::create_directories(fs::path(program_).parent_path()); // the pilot's home
        if (layout.ProgramHolds) {
            fs::create_directories(program_);
            Write(program_ + "/WBconfigNum.txt", "1\r\n");
        }
        const std::map<std::string, std::string> others = Snapshot(under, program_);

        Move();
        for (const char* line :
             {"Moved your sheets/2026/KSEA.rtf from ", "Moved your .pilot-notes from ",
              "Moved your Copy of Dvbhp1.hlp from ", "shared.txt in the build folder: a link (to "})
            EXPECT_NE(output_.find(line), std::string::npos) << line << "\n" << output_;
        EXPECT_EQ(output_.find("airport database"), std::string::npos) << output_;
        if (layout.ProgramHolds) {
            EXPECT_NE(
                output_.find("WBconfigNum.txt.build-folder, beside the WBconfigNum.txt the program folder "
                             "holds already, which the program goes on using: compare the two and keep the "
                             "one you want."),
                std::string::npos)
                << output_;
            EXPECT_EQ(Read(program_ + "/WBconfigNum.txt"), "1\r\n");
            EXPECT_EQ(Read(program_ + "/WBconfigNum.txt.build-folder"), "2\r\n");
        } else {
            EXPECT_EQ(Read(program_ + "/WBconfigNum.txt"), "2\r\n");
        }
        EXPECT_EQ(Read(program_ + "/sheets/2026/KSEA.rtf"), "{\\rtf1 KSEA}");
        EXPECT_EQ(Read(program_ + "/.pilot-notes"), "hidden\r\n");
        EXPECT_EQ(Read(program_ + "/Copy of Dvbhp1.hlp"), "a pilot's copy");
        for (const char* name :
             {"Dvbhp1.hlp", "Dvbhp2.hlp", "DbIntegrity.txt", "DBdatumc.txt", "WBconfig01.txt", "dvbh01.hlp",
              "CMakeFiles", "tests", ".ninja_log", "shared.txt"})
            EXPECT_FALSE(fs::exists(fs::symlink_status(program_ + "/" + name))) << name;
        // What the move told waits for scripts/run to show it.
        EXPECT_NE(Read(build_ + "/CMakeFiles/pilot_files_moved.txt").find("Moved your .pilot-notes"),
                  std::string::npos);
        std::map<std::string, std::string> now = Snapshot(under, program_);
        EXPECT_EQ(now.erase("build/PilotFilesMoved.txt"), 1u);
        EXPECT_EQ(now.erase("build/CMakeFiles/pilot_files_moved.txt"), 1u);
        EXPECT_EQ(now, others);

        // The next install puts the demo and the shipped files in, beside the pilot's files.
        if (!layout.DemoFolder) fs::rename(under + "/demo-aside", build_ + "/demo-database");
        Install();
        EXPECT_TRUE(FindsAirport(program_, "DEMO1"));
        EXPECT_EQ(Read(program_ + "/WBconfig01.txt"), Read(data_ + "/WBconfig01.txt"));
        EXPECT_EQ(Read(program_ + "/.pilot-notes"), "hidden\r\n");
    }
}

// The build writes the shipped files and the demo database over the build folder only after the move has
// taken the pilot's files out of it: in this build folder's own graph, each of those steps waits for the
// move.
TEST(ProgramFolderBuildTest, TheBuildMovesThePilotsFilesBeforeItWritesOverThem) {
    if (std::string(VARKEL_GENERATOR) != "Ninja") GTEST_SKIP() << "the build graph is read from Ninja";
    for (const char* output :
         {"CMakeFiles/program_data.stamp", "Dvbhp1.hlp", "Dvbhp2.hlp", "DbIntegrity.txt"}) {
        const std::string command = Quote(VARKEL_NINJA) + " -C " + Quote(BuildDir) + " -t query " + output;
        std::FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string text;
        char buffer[4096];
        for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, read);
        ASSERT_EQ(::pclose(pipe), 0) << command;
        // A direct input (an order-only one, "|| ...", would not rerun the step after the move ran again).
        EXPECT_NE(text.find("\n    CMakeFiles/pilot_files_moved.stamp\n"), std::string::npos)
            << output << "\n"
            << text;
    }
}

// The install record changed at any one byte (one hex digit of a digest, a quote, a line end, a letter of a
// name): each is either whole, byte for byte as the installer writes it, or told damaged and healed from the
// digests of every version shipped. Either way the install ends as from the record it wrote: the untouched
// default follows the update, the pilot's file stays, and the record is written whole again.
TEST_F(ProgramFolderInstallTest, AnInstallRecordChangedAtAnyByteIsWholeAsWrittenOrToldDamagedAndHealed) {
    Install();
    const std::string pilots = Replaced(Read(program_ + "/WBconfig01.txt"), "13650", "14120");
    Write(program_ + "/WBconfig01.txt", pilots);
    // A program update of two defaults, one of them changed by the pilot.
    for (const char* name : {"WBconfig01.txt", "WBconfig02.txt"})
        Write(data_ + "/" + name, Replaced(Read(data_ + "/" + name), "13650", "13700"));
    const std::map<std::string, std::string> start = FolderBytes(program_);
    const std::string record = start.at("InstallRecord.txt");
    Install();
    const std::map<std::string, std::string> installed = FolderBytes(program_);
    ASSERT_EQ(installed.at("WBconfig02.txt"), Read(data_ + "/WBconfig02.txt"));
    ASSERT_EQ(installed.at("WBconfig01.txt"), pilots);

    const std::string damaged = "The install record " + program_ + "/InstallRecord.txt is damaged (";
    for (size_t at = 0; at < record.size(); ++at) {
        SCOPED_TRACE("the record changed at byte " + std::to_string(at));
        RestoreFolder(program_, start);
        std::string changed = record;
        changed[at] = static_cast<char>(changed[at] ^ 1);
        Write(program_ + "/InstallRecord.txt", changed);
        FlushCounter files(0, false);
        ASSERT_TRUE(InstallHere(files).Ok) << output_;
        if (output_.find(damaged) == std::string::npos) {
            // Taken as whole: then it is the writer's own text of what it holds.
            const RecordReader reader = RecordReader::FromText(changed);
            FileDigests digests;
            for (int line = 2; line + 1 < reader.Count(); line += 2)
                digests[reader.Text(line)].insert(reader.Text(line + 1));
            EXPECT_EQ(InstallRecordText(digests), changed) << output_;
        }
        EXPECT_EQ(output_.find("Kept WBconfig02.txt"), std::string::npos) << output_;
        EXPECT_EQ(FolderBytes(program_), installed) << output_;
    }
}

// A flush to the disk that fails at any step of an install (a written file's, the program folder's, the
// database swap's): the install names the file or the folder and the system's reason, never a file of its
// own or a wrong cause, leaves every file whole and the pilot's as it was, and the next install finishes
// the job.
TEST_F(ProgramFolderInstallTest, AFailedFlushAtEachStepIsToldByItsCauseAndTheNextInstallFinishes) {
    // Installed, one default changed by the pilot, the program updated: every kind of write is to come.
    Install();
    const std::string pilots = Replaced(Read(program_ + "/WBconfig01.txt"), "13650", "14120");
    Write(program_ + "/WBconfig01.txt", pilots);
    const std::map<std::string, std::string> start = FolderBytes(program_);
    UpdateProgram();
    auto shipped = [this](const std::string& name) {
        if (name == "varkel") return Read(build_ + "/varkel");
        if (fs::exists(build_ + "/demo-database/" + name)) return Read(build_ + "/demo-database/" + name);
        return Read(data_ + "/" + name);
    };
    int flushes = 0;
    {
        FlushCounter files(0, false);
        ASSERT_TRUE(InstallHere(files).Ok) << output_;
        flushes = files.Count();
    }
    // Each file and the folder after it, and the swap's steps.
    EXPECT_GT(flushes, 15);

    for (int failing = 1; failing <= flushes; ++failing) {
        SCOPED_TRACE("the flush failing at call " + std::to_string(failing));
        RestoreFolder(program_, start);
        const std::map<std::string, std::string> others = Snapshot(root_.Path(), program_);
        FlushCounter files(failing, false);
        if (!InstallHere(files).Ok) {
            // The failing line names what failed in the program folder, and why.
            EXPECT_NE(output_.find("Could not "), std::string::npos) << output_;
            EXPECT_NE(output_.find(program_), std::string::npos) << output_;
            EXPECT_NE(output_.find("(input/output error)."), std::string::npos) << output_;
            for (const char* never : {"is a folder", "not a file", "DbSwap", ".tmp", ".new", ".old"})
                EXPECT_EQ(output_.find(never), std::string::npos) << never << "\n" << output_;
        }
        // Every file whole, as it was or as the build ships it, and nothing of the install's own left over.
        for (const auto& [name, bytes] : FolderBytes(program_)) {
            ASSERT_TRUE(start.count(name)) << name;
            if (name != "InstallRecord.txt") {
                EXPECT_TRUE(start.at(name) == bytes || bytes == shipped(name)) << name;
            }
        }
        EXPECT_EQ(Read(program_ + "/WBconfig01.txt"), pilots);
        EXPECT_EQ(Snapshot(root_.Path(), program_), others);

        FlushCounter healing(0, false);
        EXPECT_TRUE(InstallHere(healing).Ok) << output_;
        EXPECT_EQ(output_.find("install record"), std::string::npos) << output_; // whole
        for (const char* name : {"WBconfig02.txt", "DbUpdate.txt", "dvbh02.hlp", "varkel"})
            EXPECT_EQ(Read(program_ + "/" + name), shipped(name)) << name;
        EXPECT_EQ(Read(program_ + "/WBconfig01.txt"), pilots);
        EXPECT_TRUE(FindsAirport(program_, "DEMO5"));
    }
}

// Two installs into one folder at once: the second is told as an install under way, not as a running
// program, and changes nothing; the first goes on to its end. An install killed half way leaves no lock:
// the next one runs.
TEST_F(ProgramFolderInstallTest, ASecondInstallAtOnceIsToldAsAnInstallUnderWay) {
    for (const bool killFirst : {false, true}) {
        SCOPED_TRACE(killFirst ? "the first install killed half way" : "the first install going on");
        const std::string under = root_.File(killFirst ? "killed" : "going-on");
        UseFolders(under);
        Install();
        UpdateProgram();
        const std::string hold = under + "/hold";
        fs::create_directories(hold);
        const pid_t first = Start(CommandLine(
            "install", program_, "VARKEL_TEST_HOLD_BEFORE_WRITE=" + Quote(hold), under + "/first.txt"));
        ASSERT_GT(first, 0);
        for (int waited = 0; !fs::exists(hold + "/held") && waited < 30000; waited += 10)
            ::usleep(10000);
        ASSERT_TRUE(fs::exists(hold + "/held")) << Read(under + "/first.txt");
        const std::map<std::string, std::string> held = Snapshot(program_);

        EXPECT_EQ(Run("install", program_), 1) << output_;
        EXPECT_NE(
            output_.find("An install into " + program_ +
                         " is under way: wait for it to end, then install again. Nothing was installed."),
            std::string::npos)
            << output_;
        EXPECT_EQ(output_.find("running"), std::string::npos) << output_;
        EXPECT_EQ(Snapshot(program_), held);

        if (killFirst) {
            ::kill(first, SIGKILL);
            EXPECT_EQ(ExitStatus(first), -1);
        } else {
            Write(hold + "/go", "");
            EXPECT_EQ(ExitStatus(first), 0) << Read(under + "/first.txt");
        }
        Install();
        EXPECT_EQ(output_.find("under way"), std::string::npos) << output_;
        for (const char* name : {"WBconfig02.txt", "dvbh02.hlp"})
            EXPECT_EQ(Read(program_ + "/" + name), Read(data_ + "/" + name)) << name;
        EXPECT_EQ(Read(program_ + "/varkel"), Read(build_ + "/varkel"));
        EXPECT_TRUE(FindsAirport(program_, "DEMO5"));
    }
}

// The installer a pilot runs has no test seam: it names no test setting, and with every one of them in its
// environment it installs as ever.
TEST_F(ProgramFolderInstallTest, TheInstallerAPilotRunsReadsNoTestSetting) {
    EXPECT_EQ(Read(Installer).find("VARKEL_TEST_"), std::string::npos);
    const std::string line = "env VARKEL_TEST_FAIL_DIGEST=1 VARKEL_TEST_FAIL_FLUSH=1 "
                             "VARKEL_TEST_LINK_BEFORE_WRITE=varkel\\>/nonexistent VARKEL_PROGRAM_DIR=" +
                             Quote(program_) + " " + Quote(Installer) + " install " + Quote(data_) + " " +
                             Quote(build_) + " >" + Quote(root_.File("out.txt")) + " 2>&1";
    EXPECT_EQ(std::system(line.c_str()), 0) << Read(root_.File("out.txt"));
    EXPECT_TRUE(IsPlainFile(program_ + "/varkel"));
    EXPECT_TRUE(FindsAirport(program_, "DEMO1"));
}

TEST_F(ProgramFolderInstallTest, TheProgramFolderComesFromTheEnvironmentAndLiesOutsideTheBuildFolder) {
    const std::string home = root_.File("home");
    const std::string tool = Quote(Installer) + " folder >" + Quote(root_.File("out.txt"));
    const struct {
        std::string Environment, Folder;
    } cases[] = {
        {"VARKEL_PROGRAM_DIR=" + Quote(root_.File("mine")) + " HOME=" + Quote(home), root_.File("mine")},
        {"XDG_DATA_HOME=" + Quote(root_.File("data-home")) + " HOME=" + Quote(home),
         root_.File("data-home/varkel")},
        {"XDG_DATA_HOME=relative HOME=" + Quote(home), home + "/.local/share/varkel"},
        {"HOME=" + Quote(home), home + "/.local/share/varkel"},
    };
    for (const auto& c : cases) {
        const std::string line = "env -u VARKEL_PROGRAM_DIR -u XDG_DATA_HOME " + c.Environment + " " + tool;
        ASSERT_EQ(std::system(line.c_str()), 0) << line;
        EXPECT_EQ(Read(root_.File("out.txt")), c.Folder + "\n") << line;
    }
    EXPECT_NE(Run("install", build_ + "/program"), 0);
    EXPECT_NE(output_.find("lies in the build folder"), std::string::npos) << output_;
    EXPECT_FALSE(fs::exists(build_ + "/program"));
}

} // namespace
