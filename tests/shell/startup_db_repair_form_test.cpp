// Start-up settles a database update that a crash cut short before anything reads the database files, and
// marks the folder as the running program's.
#include <filesystem>
#include <gtest/gtest.h>

#include "airportdb/airport_db.h"
#include "airportdb/db_update.h"
#include "base/file_io.h"
#include "base/program_mark.h"
#include "base/shared_state.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "shell/licence_forms_form.h"
#include "shell/splash_forms_form.h"
#include "shell/startup.h"
#include "support/form_slots.h"
#include "support/service_doubles.h"
#include "support/test_folder.h"
#include "weightbalance/form1wb_form.h"

namespace {

class StartupDbRepairTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetSharedState(); }
    void TearDown() override {
        UnloadIfLoaded<Form1WBForm>();
        UnloadIfLoaded<Form1TForm>();
        UnloadIfLoaded<Form1LForm>();
        UnloadIfLoaded<FormSplashForm>();
        UnloadIfLoaded<FormSplash2Form>();
        UnloadIfLoaded<FormLicenceForm>();
        UnloadIfLoaded<FormLicence2Form>();
        ui::DestroyUnloadedForms();
        UnmarkProgramRunning();
    }
    void Write(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(WriteFileAtomic(folder.File(name), bytes));
    }
    std::string Read(const std::string& name) const {
        return ReadWholeFile(folder.File(name)).value_or("<missing>");
    }

    TestFolder folder;
    ui::TestServices services;
};

TEST_F(StartupDbRepairTest, ASwapCutShortBeforeTheRunwayFileIsFinishedAtStart) {
    const std::string airport =
        ScrambleDbText("APT,K1,ONE,d,ST,,CITY,NAME,la,ls,lo,los,5558,10W,2000,,,,,,,,,\r\n");
    const std::string runway = ScrambleDbText("K1,8400,100,ASPH,09,90,5558,,,,,27,270,5558,,,,,,,,,,,,,\r\n");
    // The old files aside, the new airport file in place, the new runway and version files waiting.
    Write(std::string(DbFiles::Airports) + ".old", "old airports");
    Write(std::string(DbFiles::Runways) + ".old", "old runways");
    Write(std::string(DbFiles::Version) + ".old", "1\r\n");
    Write(DbFiles::Airports, airport);
    Write(std::string(DbFiles::Runways) + ".new", runway);
    Write(std::string(DbFiles::Version) + ".new", "2\r\n\r\n");
    Write(std::string(DbFiles::Integrity) + ".old", "old record");
    Write(std::string(DbFiles::Integrity) + ".new", DbIntegrityRecordText(airport, runway));
    Write(DbFiles::SwapMarker,
          "Varkel database swap\r\nDvbhp1.hlp\r\nDvbhp2.hlp\r\nDbIntegrity.txt\r\nDBdatumc.txt\r\nend\r\n");

    MainInFolder(folder.Path());

    EXPECT_EQ(Read(DbFiles::Airports), airport);
    EXPECT_EQ(Read(DbFiles::Runways), runway);
    EXPECT_EQ(Read(DbFiles::Version), "2\r\n\r\n");
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        EXPECT_NE(entry.path().extension(), ".new");
        EXPECT_NE(entry.path().extension(), ".old");
        EXPECT_NE(entry.path().filename(), DbFiles::SwapMarker);
    }
    ASSERT_EQ(SearchAirportDbFolder(folder.Path(), "ONE"), DbSearchStatus::Done);
    EXPECT_EQ(AirportDbState.AirportFields[13], "5558");
    EXPECT_EQ(AirportDbState.RunwayCount, 1);
}

// An install into the folder waits for the program's end: the start marks it, the end takes the mark away.
TEST_F(StartupDbRepairTest, TheStartMarksTheFolderForTheProgramsRun) {
    MainInFolder(folder.Path());
    {
        InstallHold install;
        EXPECT_EQ(install.Take(folder.Path()), InstallHold::Outcome::ProgramRunning);
    }
    UnmarkProgramRunning();
    InstallHold install;
    EXPECT_EQ(install.Take(folder.Path()), InstallHold::Outcome::Held);
    // A lock file in the way of the program's mark (a link) is refused: the program runs unmarked.
    const std::string lock = folder.File(ProgramRunningFileName);
    std::filesystem::remove(lock);
    std::filesystem::create_symlink(folder.File("elsewhere"), lock);
    EXPECT_FALSE(MarkProgramRunning(folder.Path()));
    EXPECT_FALSE(std::filesystem::exists(folder.File("elsewhere")));
}

} // namespace
