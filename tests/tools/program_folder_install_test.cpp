// The installer of the pilot's program folder (tools/install): what the pilot changed there survives every
// install, a program update and a removed build folder; the program's own files and untouched defaults
// follow the build; the demo database never goes over an installed one; and the pilot's files of a build
// folder that the program ran from move to the program folder before a build writes over them. Every run
// goes to folders of the test's own (VARKEL_PROGRAM_DIR), never to the real one.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <sys/wait.h>

#include "airportdb/airport_db.h"
#include "base/file_io.h"
#include "base/shared_state.h"
#include "support/test_folder.h"

namespace {

namespace fs = std::filesystem;

const std::string BuildDir = VARKEL_BUILD_DIR;
const std::string Installer = BuildDir + "/varkel_install";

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
    void SetUp() override {
        data_ = root_.File("data");
        build_ = root_.File("build");
        program_ = root_.File("home/.local/share/varkel");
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

    int Run(const std::string& command, const std::string& folder) {
        const std::string line = "VARKEL_PROGRAM_DIR=" + Quote(folder) + " " + Quote(Installer) + " " +
                                 command + " " + Quote(data_) + " " + Quote(build_) + " >" +
                                 Quote(root_.File("out.txt")) + " 2>&1";
        const int status = std::system(line.c_str());
        output_ = Read(root_.File("out.txt"));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
    // removes the temporary files a killed install leaves of its own files, and no other.
    fs::remove(program_ + "/dvbh03.hlp");
    for (const char* name : {"varkel.tmp123", "InstallRecord.txt.tmp45", "notes.tmp1", "WBconfig01.txt.tmp9"})
        Write(program_ + "/" + name, "cut short");
    Write(data_ + "/WBconfig02.txt", Replaced(Read(data_ + "/WBconfig02.txt"), "13700", "13750"));
    Install();
    EXPECT_EQ(Read(program_ + "/WBconfig02.txt"), Read(data_ + "/WBconfig02.txt"));
    EXPECT_EQ(Read(program_ + "/dvbh03.hlp"), Read(data_ + "/dvbh03.hlp"));
    EXPECT_EQ(Read(program_ + "/WBconfig01.txt"), pilots);
    EXPECT_FALSE(fs::exists(program_ + "/varkel.tmp123"));
    EXPECT_FALSE(fs::exists(program_ + "/InstallRecord.txt.tmp45"));
    EXPECT_TRUE(fs::exists(program_ + "/notes.tmp1"));
    EXPECT_TRUE(fs::exists(program_ + "/WBconfig01.txt.tmp9")); // the program's own start sweeps it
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
