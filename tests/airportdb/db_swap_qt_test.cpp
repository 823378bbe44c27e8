// The whole-database replacement and the repair of a swap cut short: a failure or a crash at every step
// (through the file-system double), and a real process killed between the renames.
#include <QProcess>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "airportdb/airport_db.h"
#include "airportdb/db_file_swap.h"
#include "airportdb/db_integrity.h"
#include "airportdb/db_update.h"
#include "base/file_io.h"
#include "base/shared_state.h"
#include "support/service_doubles.h"
#include "support/test_folder.h"

namespace {

// The version-1 demo database files are read from ProgramDir, and the version-2 demo update
// sources from DemoSet inside it.
const std::string ProgramDir = VARKEL_PROGRAM_DIR;
const std::string DemoSet = ProgramDir + "/update-demo/podatci";

// A missing or unreadable file reads as "<missing>", so comparing a whole database also tells an
// absent file apart from an empty one.
std::string Read(const std::string& path) {
    return ReadWholeFile(path).value_or("<missing>");
}

// Thrown in Crash mode, so the swap code stops mid-way and runs none of its own clean-up, leaving
// the disk as the earlier steps left it.
struct Crash {};

// Fails or crashes at the n-th operation that changes the disk (write, flush, rename, delete); counts
// them all when n is 0.
class StepFileSystem : public ui::FileSystemDouble {
  public:
    enum class Mode { Fail, Crash };
    // failAt is the 1-based step that faults; 0 never matches, because Step raises steps to at
    // least 1 before it compares.
    int failAt = 0;
    Mode mode = Mode::Fail;
    // The count of disk-changing operations so far; a test sets it back to 0 before each run it
    // measures.
    int steps = 0;

    FileOutcome WriteNewFile(const std::string& path, std::string_view bytes) override {
        return Step() ? Fault() : FileSystemDouble::WriteNewFile(path, bytes);
    }
    FileOutcome RenameFile(const std::string& from, const std::string& to) override {
        return Step() ? Fault() : FileSystemDouble::RenameFile(from, to);
    }
    FileOutcome DeleteFile(const std::string& path) override {
        return Step() ? Fault() : FileSystemDouble::DeleteFile(path);
    }
    FileOutcome FlushToDisk(const std::string& path) override {
        return Step() ? Fault() : FileSystemDouble::FlushToDisk(path);
    }

  private:
    // Counting comes before the comparison: with failAt = 3, the third operation faults and every
    // later one passes, since steps has moved past 3.
    bool Step() { return ++steps == failAt; }
    // A failure hands IoError back to the swap so it can report and tidy up; a crash throws, so
    // nothing after that step runs.
    FileOutcome Fault() {
        if (mode == Mode::Crash) throw Crash{};
        return FileOutcome::IoError;
    }
};

// A program folder with the demo database of version 1, and the demo update set of version 2.
class DbSwapTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetSharedState();
        // The version-1 database is installed before the counting double is plugged in at the end
        // of SetUp.
        Install(
            {Read(ProgramDir + "/" + AirportDbFileName), Read(ProgramDir + "/" + RunwayDbFileName), "1\r\n"});
        // The old database as Database() joins it; after any run, the folder must hold either this
        // or newDatabase.
        oldDatabase = Database();
        const std::string airports = Read(DemoSet + "/Osam87.ini") + "\r\n";
        const std::string runways = Read(DemoSet + "/Sesta87.ini") + "\r\n";
        // As InstallDatabase hands them to the swap.
        newFiles = {{DbFiles::Airports, airports},
                    {DbFiles::Runways, runways},
                    {DbFiles::Integrity, DbIntegrityRecordText(airports, runways)},
                    {DbFiles::Version, "2\r\n"}};
        // Joined in the order Database() reads the folder (airports, runways, record, version), so
        // a finished swap compares equal to this.
        newDatabase =
            newFiles[0].Bytes + "|" + newFiles[1].Bytes + "|" + newFiles[2].Bytes + "|" + newFiles[3].Bytes;
        // If the old and new databases were equal, every "one whole database" check would pass
        // whatever the swap did.
        ASSERT_NE(oldDatabase, newDatabase);
        // From here on, every file operation of the code under test goes through the counting
        // double, which also logs it.
        ui::Services().FileSystem = &fileSystem;
    }

    // The airport, runway and version files, and the record of the first two.
    void Install(const std::vector<std::string>& bytes) {
        // Empties the folder first, so stray .new or .old files or a marker from an earlier case
        // cannot steer the next repair.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            std::filesystem::remove_all(entry.path());
        // The entries of bytes are matched to the airport, runway and version files by position.
        const char* names[] = {DbFiles::Airports, DbFiles::Runways, DbFiles::Version};
        for (size_t i = 0; i < bytes.size(); ++i)
            ASSERT_TRUE(WriteFileAtomic(folder.File(names[i]), bytes[i]));
        // The record is written from the files just installed, so each starting database matches
        // its record.
        ASSERT_TRUE(RecordDatabaseIntegrity(folder.Path()));
    }
    // A missing file shows as "<missing>" within the joined text, so a lost file never passes for
    // an installed one.
    std::string Database() const {
        return Read(folder.File(DbFiles::Airports)) + "|" + Read(folder.File(DbFiles::Runways)) + "|" +
               Read(folder.File(DbFiles::Integrity)) + "|" + Read(folder.File(DbFiles::Version));
    }
    // Sorted so that the comparison in ExpectOneWholeDatabase does not depend on the order of the
    // directory listing.
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The folder holds the old or the new database whole, its record included, and nothing else; a search
    // (which checks the files against the record) finds the demo update's new airport exactly when the new
    // one is installed.
    void ExpectOneWholeDatabase() {
        const std::string database = Database();
        EXPECT_TRUE(database == oldDatabase || database == newDatabase) << database.substr(0, 200);
        // Listed in byte order to match FolderNames: DBdatumc.txt comes before DbIntegrity.txt
        // because 'B' sorts below 'b'. Any .new, .old or DbSwap.txt left behind fails this check.
        EXPECT_EQ(FolderNames(), (std::vector<std::string>{DbFiles::Version, DbFiles::Integrity,
                                                           DbFiles::Airports, DbFiles::Runways}));
        // An ASSERT, because after a failed search the not-found flag checked next would mean
        // nothing.
        ASSERT_EQ(SearchAirportDbFolder(folder.Path(), "DEMO0"), DbSearchStatus::Done);
        // The demo update adds DEMO0, so that airport must be missing exactly when the old
        // database stands.
        EXPECT_EQ(AirportDbState.AirportNotFound, database == oldDatabase);
    }

    TestFolder folder;
    ui::TestServices services;
    StepFileSystem fileSystem;
    std::string oldDatabase, newDatabase;
    std::vector<NewDatabaseFile> newFiles;
};

TEST_F(DbSwapTest, TheNewFilesAndTheMarkerAreOnTheDiskBeforeTheFirstRename) {
    // failAt is 0 here, so the double only logs the operations and the swap runs to the end.
    ASSERT_EQ(ReplaceDatabaseFiles(folder.Path(), newFiles), FileOutcome::Ok);
    EXPECT_EQ(Database(), newDatabase);
    const std::string folderName = std::filesystem::path(folder.Path()).filename().string();
    const std::vector<std::string>& log = fileSystem.Operations;
    // Gives the index of the first log entry equal to operation; a missing one fails the check and
    // yields the log's size.
    auto at = [&](const std::string& operation) {
        const auto found = std::find(log.begin(), log.end(), operation);
        EXPECT_NE(found, log.end()) << operation;
        return found - log.begin();
    };
    // Index of the first rename; rfind(prefix, 0) == 0 tests only whether the entry begins with
    // "rename ".
    auto firstRename = std::find_if(log.begin(), log.end(),
                                    [](const std::string& op) { return op.rfind("rename ", 0) == 0; }) -
                       log.begin();
    // Each new file is written and then flushed, and all four are on disk before the marker is
    // written.
    for (const NewDatabaseFile& file : newFiles) {
        EXPECT_LT(at("write " + file.Name + ".new"), at("flush " + file.Name + ".new"));
        EXPECT_LT(at("flush " + file.Name + ".new"), at("write DbSwap.txt"));
    }
    EXPECT_LT(at("write DbSwap.txt"), at("flush DbSwap.txt"));
    EXPECT_LT(at("flush DbSwap.txt"), firstRename);
    // The entry just before the first rename flushes the folder itself, so the new files and the
    // marker are listed there before any file moves.
    EXPECT_EQ(log[static_cast<size_t>(firstRename) - 1], "flush " + folderName);
    // The marker goes once every new file is in place and the folder is flushed.
    const auto marker = at("delete DbSwap.txt");
    // The marker is deleted only after the version file DBdatumc.txt has been renamed into place,
    // and only after another flush of the folder.
    EXPECT_GT(marker, at("rename DBdatumc.txt.new DBdatumc.txt"));
    EXPECT_EQ(log[static_cast<size_t>(marker) - 1], "flush " + folderName);
    // The old copies are deleted only after the marker is gone, so a cut while they are being
    // deleted leaves nothing for a repair to roll back.
    EXPECT_LT(marker, at("delete Dvbhp1.hlp.old"));
    EXPECT_EQ(Read(folder.File(DbFiles::SwapMarker)), "<missing>");
}

// An install hands the swap its files with their record, the record before the version file.
TEST_F(DbSwapTest, AnInstallSwapsInTheRecordOfItsFiles) {
    // InstallDatabase gets only the airport, runway and version bytes and must produce the same
    // record as DbIntegrityRecordText gave in SetUp.
    ASSERT_EQ(InstallDatabase(folder.Path(), newFiles[0].Bytes, newFiles[1].Bytes, newFiles[3].Bytes),
              FileOutcome::Ok);
    EXPECT_EQ(Database(), newDatabase);
    const std::vector<std::string>& log = fileSystem.Operations;
    // The record's rename must come earlier in the log than the version file's rename.
    const auto record = std::find(log.begin(), log.end(), "rename DbIntegrity.txt.new DbIntegrity.txt");
    EXPECT_LT(record, std::find(log.begin(), log.end(), "rename DBdatumc.txt.new DBdatumc.txt"));
    ExpectOneWholeDatabase();
}

TEST_F(DbSwapTest, AFailureOrACrashAtEveryStepLeavesOneWholeDatabase) {
    // A clean run counts every disk-changing step, so the loops below can fault each one in turn.
    ASSERT_EQ(ReplaceDatabaseFiles(folder.Path(), newFiles), FileOutcome::Ok);
    const int stepCount = fileSystem.steps;
    ASSERT_GT(stepCount, 12);
    // Each step is tried both as a reported failure, after which the swap may tidy up, and as a
    // crash, after which only the repair acts.
    for (const StepFileSystem::Mode mode : {StepFileSystem::Mode::Fail, StepFileSystem::Mode::Crash}) {
        for (int step = 1; step <= stepCount; ++step) {
            SCOPED_TRACE((mode == StepFileSystem::Mode::Fail ? "failure at step " : "crash at step ") +
                         std::to_string(step));
            // The fault is cleared before Install rewrites the folder, so the setup for this run
            // cannot trip the step left from the last run.
            fileSystem.failAt = 0;
            Install({Read(ProgramDir + "/" + AirportDbFileName), Read(ProgramDir + "/" + RunwayDbFileName),
                     "1\r\n"});
            // Counting restarts after Install, so failAt = step names the step-th operation of the
            // swap itself.
            fileSystem.steps = 0;
            fileSystem.failAt = step;
            fileSystem.mode = mode;
            fileSystem.Operations.clear();
            bool crashed = false;
            // Other stands in until the call returns; after a crash it is never read, because
            // crashed is checked first.
            FileOutcome outcome = FileOutcome::Other;
            try {
                outcome = ReplaceDatabaseFiles(folder.Path(), newFiles);
            } catch (const Crash&) {
                crashed = true;
            }
            // The fault is cleared before reading back and repairing, so RepairDatabaseSwap works
            // against a file system that does not fail.
            fileSystem.failAt = 0;
            const std::string before = Database();
            if (!crashed) {
                // A failure reported is the old database, a success the new one.
                EXPECT_EQ(before, outcome == FileOutcome::Ok ? newDatabase : oldDatabase);
            }
            // The next start repairs what is left.
            const SwapRepair repair = RepairDatabaseSwap(folder.Path());
            // Any result but Failed is accepted here; which database must remain is checked next.
            EXPECT_NE(repair, SwapRepair::Failed);
            ExpectOneWholeDatabase();
            // After a reported outcome, the repair must leave whichever database the swap reported
            // in place.
            if (!crashed) {
                EXPECT_EQ(Database(), before);
            }
        }
    }
}

TEST_F(DbSwapTest, TheRepairSettlesWhatIsLeft) {
    const std::string oldAirports = Read(folder.File(DbFiles::Airports));
    const std::string oldRunways = Read(folder.File(DbFiles::Runways));
    // The marker's form is a heading line, the four file names, then "end". A case below cuts it
    // to 30 bytes, which the repair treats as a swap that never began: the leftovers are removed
    // and the old database stays.
    const std::string marker =
        "Varkel database swap\r\nDvbhp1.hlp\r\nDvbhp2.hlp\r\nDbIntegrity.txt\r\nDBdatumc.txt\r\nend\r\n";
    struct Case {
        const char* name;
        std::function<void()> arrange;
        SwapRepair repair;
        bool isNew;
    } cases[] = {
        {"nothing to do", [] {}, SwapRepair::Nothing, false},
        {"an earlier swap without a marker, cut before the runway file took its place",
         [&] {
             // The new airport file in place, the old files aside, no runway and no version file.
             std::filesystem::rename(folder.File("Dvbhp1.hlp"), folder.File("Dvbhp1.hlp.old"));
             std::filesystem::rename(folder.File("Dvbhp2.hlp"), folder.File("Dvbhp2.hlp.old"));
             std::filesystem::rename(folder.File("DbIntegrity.txt"), folder.File("DbIntegrity.txt.old"));
             std::filesystem::rename(folder.File("DBdatumc.txt"), folder.File("DBdatumc.txt.old"));
             // Without a marker, the repair does not roll this forward. It puts the .old files
             // back: PutBack, with the old database.
             WriteFileAtomic(folder.File("Dvbhp1.hlp"), newFiles[0].Bytes);
             WriteFileAtomic(folder.File("Dvbhp2.hlp.new"), newFiles[1].Bytes);
             WriteFileAtomic(folder.File("DbIntegrity.txt.new"), newFiles[2].Bytes);
             WriteFileAtomic(folder.File("DBdatumc.txt.new"), newFiles[3].Bytes);
         },
         SwapRepair::PutBack, false},
        {"a marker cut short while it was written",
         [&] {
             for (const NewDatabaseFile& file : newFiles)
                 WriteFileAtomic(folder.File(file.Name + ".new"), file.Bytes);
             WriteFileAtomic(folder.File("DbSwap.txt"), marker.substr(0, 30));
         },
         SwapRepair::LeftoversRemoved, false},
        {"a whole marker, the runway file moved aside and its new one waiting",
         [&] {
             // With a whole marker and each new file either in place or waiting as .new, the
             // repair rolls forward: Finished, with the new database.
             WriteFileAtomic(folder.File("DbSwap.txt"), marker);
             std::filesystem::rename(folder.File("Dvbhp1.hlp"), folder.File("Dvbhp1.hlp.old"));
             std::filesystem::rename(folder.File("Dvbhp2.hlp"), folder.File("Dvbhp2.hlp.old"));
             WriteFileAtomic(folder.File("Dvbhp1.hlp"), newFiles[0].Bytes);
             WriteFileAtomic(folder.File("Dvbhp2.hlp.new"), newFiles[1].Bytes);
             WriteFileAtomic(folder.File("DbIntegrity.txt.new"), newFiles[2].Bytes);
             WriteFileAtomic(folder.File("DBdatumc.txt.new"), newFiles[3].Bytes);
         },
         SwapRepair::Finished, true},
        {"a whole marker, a new file lost",
         [&] {
             WriteFileAtomic(folder.File("DbSwap.txt"), marker);
             std::filesystem::rename(folder.File("Dvbhp1.hlp"), folder.File("Dvbhp1.hlp.old"));
             std::filesystem::rename(folder.File("Dvbhp2.hlp"), folder.File("Dvbhp2.hlp.old"));
             WriteFileAtomic(folder.File("Dvbhp1.hlp"), newFiles[0].Bytes);
             // Dvbhp2.hlp.new is never written, so the swap cannot be finished; the repair puts
             // the .old files back instead.
             WriteFileAtomic(folder.File("DbIntegrity.txt.new"), newFiles[2].Bytes);
             WriteFileAtomic(folder.File("DBdatumc.txt.new"), newFiles[3].Bytes);
         },
         SwapRepair::PutBack, false},
        {"stray files of a finished swap",
         [&] {
             // With no marker and all four files in place, the stray .old and .new files are
             // deleted and the database is left as it was.
             WriteFileAtomic(folder.File("Dvbhp1.hlp.old"), "x");
             WriteFileAtomic(folder.File("DBdatumc.txt.new"), "y");
         },
         SwapRepair::LeftoversRemoved, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same old bytes; Install empties the folder first, so one
        // case's files cannot leak into the next.
        Install({oldAirports, oldRunways, "1\r\n"});
        c.arrange();
        EXPECT_EQ(RepairDatabaseSwap(folder.Path()), c.repair);
        EXPECT_EQ(Database(), c.isNew ? newDatabase : oldDatabase);
        ExpectOneWholeDatabase();
    }
}

// An earlier swap cut short whose repair fails again holds the only copy of an old file in "NAME.old":
// the next replacement leaves everything as it stands, for a later repair to settle.
TEST_F(DbSwapTest, ASwapThatCannotBeSettledStopsTheNextReplacement) {
    const std::string marker =
        "Varkel database swap\r\nDvbhp1.hlp\r\nDvbhp2.hlp\r\nDbIntegrity.txt\r\nDBdatumc.txt\r\nend\r\n";
    const std::string oldAirports = Read(folder.File(DbFiles::Airports));
    ASSERT_TRUE(WriteFileAtomic(folder.File("DbSwap.txt"), marker));
    std::filesystem::rename(folder.File("Dvbhp1.hlp"), folder.File("Dvbhp1.hlp.old"));
    std::filesystem::rename(folder.File("Dvbhp2.hlp"), folder.File("Dvbhp2.hlp.old"));
    ASSERT_TRUE(WriteFileAtomic(folder.File("Dvbhp1.hlp"), newFiles[0].Bytes));
    ASSERT_TRUE(WriteFileAtomic(folder.File("Dvbhp2.hlp.new"), newFiles[1].Bytes));
    ASSERT_TRUE(WriteFileAtomic(folder.File("DbIntegrity.txt.new"), newFiles[2].Bytes));
    ASSERT_TRUE(WriteFileAtomic(folder.File("DBdatumc.txt.new"), newFiles[3].Bytes));
    const std::vector<std::string> before = FolderNames();

    // Only the rename of Dvbhp2.hlp.new fails, so the earlier swap can be neither finished by the
    // replacement's own repair nor left behind.
    fileSystem.RenameFailures["Dvbhp2.hlp.new"] = FileOutcome::IoError;
    // The replacement must refuse rather than start over the unsettled swap. The folder must be
    // unchanged, with the only old airport copy still in Dvbhp1.hlp.old and the marker still
    // whole.
    EXPECT_NE(ReplaceDatabaseFiles(folder.Path(), newFiles), FileOutcome::Ok);
    EXPECT_EQ(FolderNames(), before);
    EXPECT_EQ(Read(folder.File("Dvbhp1.hlp.old")), oldAirports);
    EXPECT_EQ(Read(folder.File(DbFiles::SwapMarker)), marker);

    // Once the rename works, the repair finishes the earlier swap.
    fileSystem.RenameFailures.clear();
    // Once renames work again, the whole marker and the full set of new files let the repair roll
    // forward.
    EXPECT_EQ(RepairDatabaseSwap(folder.Path()), SwapRepair::Finished);
    EXPECT_EQ(Database(), newDatabase);
    ExpectOneWholeDatabase();
}

// A real process installing a database is killed before each of its renames in turn; the repair then
// leaves one whole database whose files match their record. With no rename left to stop at, the process
// finishes the update.
TEST_F(DbSwapTest, AProcessKilledBetweenTheRenamesLeavesARepairableFolder) {
    // The swap runs in a child process, which the in-process double cannot see, so the services'
    // own file system is plugged back in for this test.
    ui::Services().FileSystem = &services.FileSystem;
    // incoming holds the four new files under their final names, for the child to install.
    const TestFolder incoming;
    for (const NewDatabaseFile& file : newFiles)
        ASSERT_TRUE(WriteFileAtomic(incoming.File(file.Name), file.Bytes));
    const int renames = 8; // four files aside, four into place
    // Steps 1 to 8 stop the child before that rename; step 9 is past the last rename and lets it
    // run to the end.
    for (int step = 1; step <= renames + 1; ++step) {
        SCOPED_TRACE("stopped before rename " + std::to_string(step));
        const auto names = {DbFiles::Airports, DbFiles::Runways, DbFiles::Integrity, DbFiles::Version};
        // Each file a swap may leave behind (the four files, their .new and .old copies and the
        // marker) is removed, so every step starts from the same folder.
        for (const char* name : names)
            std::filesystem::remove(folder.File(name));
        for (const char* suffix : {".new", ".old"})
            for (const char* name : names)
                std::filesystem::remove(folder.File(std::string(name) + suffix));
        std::filesystem::remove(folder.File(DbFiles::SwapMarker));
        const std::vector<std::string> old = {Read(ProgramDir + "/" + AirportDbFileName),
                                              Read(ProgramDir + "/" + RunwayDbFileName), "1\r\n"};
        ASSERT_TRUE(WriteFileAtomic(folder.File(DbFiles::Airports), old[0]));
        ASSERT_TRUE(WriteFileAtomic(folder.File(DbFiles::Runways), old[1]));
        ASSERT_TRUE(WriteFileAtomic(folder.File(DbFiles::Version), old[2]));
        ASSERT_TRUE(RecordDatabaseIntegrity(folder.Path()));

        QProcess child;
        // The child is given the folder, the number of the rename to stop before, and the folder
        // of incoming files.
        child.start(VARKEL_SWAP_CHILD, {QString::fromStdString(folder.Path()), QString::number(step),
                                        QString::fromStdString(incoming.Path())});
        ASSERT_TRUE(child.waitForStarted(5000));
        if (step <= renames) {
            // The child prints "paused" once it has stopped before the chosen rename; it is killed
            // only then, so the cut falls exactly there.
            ASSERT_TRUE(child.waitForReadyRead(10000));
            EXPECT_EQ(child.readAllStandardOutput().trimmed(), "paused");
            child.kill();
            ASSERT_TRUE(child.waitForFinished(5000));
            // A kill between renames must find a whole marker on disk, since the marker is written
            // before the first rename.
            EXPECT_EQ(Read(folder.File(DbFiles::SwapMarker)).rfind("Varkel database swap", 0), 0u);
        } else {
            ASSERT_TRUE(child.waitForFinished(10000));
            EXPECT_EQ(child.exitCode(), 0);
        }
        // The repair's return value is not checked; what counts is the state of the folder
        // afterwards.
        RepairDatabaseSwap(folder.Path());
        ExpectOneWholeDatabase();
        // Every new file was whole before the first rename, so the swap is finished.
        EXPECT_EQ(Database(), newDatabase);
    }
}

} // namespace
