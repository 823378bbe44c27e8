// The program's own temporary files: the start-up sweep removes only those, and every save leaves a
// temporary name that another writer holds alone.
#include <filesystem>
#include <functional>

#include "output/form_file_save_form.h"
#include "pages/airport_data_file.h"
#include "shell_fixture.h"
#include "support/fixed_temporary_digits.h"
#include "weightbalance/wb_config_files.h"

namespace {

namespace fs = std::filesystem;

using OwnLeftovers = ShellTest;

TEST_F(OwnLeftovers, TheStartRemovesTheTemporaryFilesOfTheProgramsOwnFilesOnly) {
    const char* users[] = {"notes.tmp1", "KSEA.a3c.tmp42", "report.tmp2024"};
    // One for each file the program writes into its folder.
    const char* ours[] = {"Zel19p.ini.tmp123",      "WBconfigNum.txt.tmp1",      "WBconfig01.txt.tmp7",
                          "WBconfig02.txt.tmp2",    "WBconfig.txt.tmp3",         "Dvbhp1.hlp.tmp4",
                          "Dvbhp2.hlp.tmp5",        "DbIntegrity.txt.tmp042817", "DBdatumc.txt.tmp6",
                          "DbUpdate.txt.tmp999999", "DbSwap.txt.tmp8",           "TempoText.txt.tmp99"};
    for (const char* name : users)
        ASSERT_TRUE(WriteFileAtomic(folder_.File(name), "the user's"));
    for (const char* name : ours)
        ASSERT_TRUE(WriteFileAtomic(folder_.File(name), "cut short"));
    StartFresh();
    for (const char* name : users)
        EXPECT_EQ(ReadWholeFile(folder_.File(name)), "the user's") << name;
    for (const char* name : ours)
        EXPECT_FALSE(fs::exists(folder_.File(name))) << name;
}

// Each save with its temporary name held by another writer: while every name it tries is taken it fails
// and changes nothing; with a free name left it saves, and the other writer's file is never touched.
TEST_F(OwnLeftovers, EverySaveLeavesATemporaryNameThatIsTakenAlone) {
    StartFresh();
    PassAgreementAndSplash();
    struct Save {
        const char* what;
        std::string target;
        std::function<bool()> save;
    };
    const Save saves[] = {
        {"editor", folder_.File("sheet.txt"),
         [&] {
             AppState.CurrentPage = "none";
             FormFileSave().Show();
             FormFileSave().RichTextBox1.SetText("a worksheet");
             services.MessageBox.Calls.clear();
             services.FileDialog.Answers.push_back(folder_.File("sheet.txt"));
             FormFileSave().Command10.Press();
             FormFileSave().Unload();
             // A failed save says so.
             return services.MessageBox.Calls.empty();
         }},
        {"settings", SettingsPath(), [] { return WriteSettings() == FileOutcome::Ok; }},
        // The page writes only a loading changed since it read the file, over a file replaced since only
        // on the pilot's word (the box's first button, Yes).
        {"weight and balance", folder_.File(WBconfigUserFileName),
         [] {
             Form1WB().TextSeat1(2).SetText("171");
             return Form1WB().SaveCurrentSettings();
         }},
        {"airport data", folder_.File("KSEA.a3c"),
         [&] {
             return WriteAirportDataFile(folder_.File("KSEA.a3c"), AirportDataValues{"KSEA", {}});
         }},
    };
    for (const Save& save : saves) {
        SCOPED_TRACE(save.what);
        ASSERT_TRUE(WriteFileAtomic(save.target, "old"));
        const std::string taken = save.target + ".tmp123";
        ASSERT_TRUE(WriteFileAtomic(taken, "another writer's"));
        {
            FixedTemporaryDigits digits({123});
            save.save();
            EXPECT_EQ(ReadWholeFile(save.target), "old");
            EXPECT_EQ(ReadWholeFile(taken), "another writer's");
        }
        {
            FixedTemporaryDigits digits({123, 124});
            EXPECT_TRUE(save.save());
            EXPECT_NE(ReadWholeFile(save.target), "old");
            EXPECT_EQ(ReadWholeFile(taken), "another writer's");
            EXPECT_FALSE(fs::exists(save.target + ".tmp124"));
        }
    }
}

} // namespace
