// Saves that fail, each through the form a pilot uses (the weight-and-balance page and its editor, the
// output editor, the takeoff page's airport data file): the message names the file and tells why, and the
// old file stays as it was.
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/file_io.h"
#include "base/numbers.h"
#include "base/shared_state.h"
#include "output/form_file_save_form.h"
#include "pages/airport_data_file.h"
#include "pages/form1t_form.h"
#include "support/as_unprivileged_user.h"
#include "support/fixed_temporary_digits.h"
#include "support/form_slots.h"
#include "support/service_doubles.h"
#include "support/test_folder.h"
#include "weightbalance/form1wb_form.h"
#include "weightbalance/form_wb_config_form.h"
#include "weightbalance/wb_checks.h"

namespace fs = std::filesystem;

namespace {

// Each test works in a folder of its own, and the application folder points there.
class SaveFailureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
        // Fixed to '.', so the seat weight typed as text in the first case reads the same in every
        // run.
        SetDecimalSeparator('.');
        AppState.AppFolder = folder_.Path();
    }
    void TearDown() override {
        UnloadIfLoaded<FormFileSaveForm>();
        UnloadIfLoaded<FormWBconfigForm>();
        UnloadIfLoaded<Form1WBForm>();
        UnloadIfLoaded<Form1TForm>();
        ui::DestroyUnloadedForms();
    }
    ui::TestServices services;
    // Seeded with the four weight-and-balance files the pages read; sheet.txt and field.a3c are
    // written by the loop before each case.
    TestFolder folder_{"WBconfigNum.txt", "WBconfig01.txt", "WBconfig02.txt", "WBconfig.txt"};
};

// Every save runs against every failure. A case passes only when the last message names the save's
// text, the path and the reason, and the file's bytes are as before.
TEST_F(SaveFailureTest, EveryFailedSaveNamesItsFileAndWhy) {
    struct Save {
        const char* what;
        const char* file;    // in the test's folder
        std::string message; // the message's first line
        // Receives the full path, which the two dialog-driven saves hand to the file dialog
        // double.
        std::function<void(const std::string& path)> run;
    };
    const Save saves[] = {
        {"the weight-and-balance page's save", "WBconfig01.txt", WBMessages::SaveFailed,
         // The page writes only a loading changed since it read the file.
         [](const std::string&) {
             // Seat 2 gets 171 so the loading differs from the file and a write is attempted.
             Form1WB().TextSeat1(2).SetText("171");
             Form1WB().SaveCurrentSettings();
         }},
        {"the weight-and-balance editor's Save", "WBconfig01.txt", WBMessages::SaveFailed,
         [](const std::string&) {
             // Opens the editor from the page's menu; Done then saves.
             Form1WB().mnuWBconfig.Press();
             // A changed name: a Save that changes nothing writes nothing.
             FormWBconfig().NameSeat1(2).SetText("Jump seat");
             FormWBconfig().CommandDone.Press();
         }},
        {"the output editor's Save As", "sheet.txt", SaveFailedText,
         [this](const std::string& path) {
             // The queued answer is what the Save As dialog double returns in place of a pilot's
             // choice.
             services.FileDialog.Answers = {path};
             FormFileSave().Command10.Press();
         }},
        {"the airport data file", "field.a3c", AirportDataSaveFailed,
         [this](const std::string& path) {
             services.FileDialog.Answers = {path};
             Form1T().mnuFileSave.Press();
         }},
    };
    AsUnprivilegedUser unprivileged;
    struct Failure {
        const char* what;
        const char* why;
        bool unprivileged = false;
    };
    const Failure failures[] = {
        {"a full disk", "disk full"},
        {"a read-only file", "read-only file"},
        {"a read-only file system", "read-only file system"},
        {"a read-only folder", "permission denied", true},
    };
    // Every temporary name becomes the target plus ".tmp7", so the disk-full failure below can be
    // keyed by it; sheet.txt, for example, is first written as sheet.txt.tmp7.
    const FixedTemporaryDigits digits({7});
    for (const Save& save : saves) {
        for (const Failure& failure : failures) {
            SCOPED_TRACE(std::string(save.what) + ", " + failure.what);
            // The read-only folder case needs a second user and is skipped where
            // AsUnprivilegedUser has none.
            if (failure.unprivileged && !unprivileged.Available()) continue;
            const std::string path = folder_.File(save.file);
            const std::string old = "the old file\r\n";
            // Rewrites the file with its own bytes, or with the old text when it is missing, so
            // every case starts from an existing file written whole.
            ASSERT_TRUE(WriteFileAtomic(path, ReadWholeFile(path).value_or(old)));
            const std::string before = *ReadWholeFile(path);
            // Clears the failures set for the previous case, so only this case's failure applies.
            services.FileSystem.WriteFailures.clear();
            services.FileSystem.ReplaceFailures.clear();
            if (std::string(failure.what) == "a read-only file system")
                services.FileSystem.ReplaceFailures[save.file] = FileOutcome::ReadOnlyFileSystem;
            if (std::string(failure.what) == "a full disk")
                services.FileSystem.WriteFailures[std::string(save.file) + ".tmp7"] = FileOutcome::DiskFull;
            // Read-only permission on the target file itself.
            if (std::string(failure.what) == "a read-only file") fs::permissions(path, fs::perms(0444));
            if (failure.unprivileged) {
                // The folder is handed to the unprivileged user and made read-only before the save
                // runs as that user.
                unprivileged.Own(folder_.Path());
                fs::permissions(folder_.Path(), fs::perms(0555));
                unprivileged.Enter();
            }
            services.MessageBox.Calls.clear();
            save.run(path);
            // The user and the permissions are restored before any check, so a failed assertion
            // cannot leave the folder unwritable for later cases.
            unprivileged.Leave();
            fs::permissions(folder_.Path(), fs::perms(0755));
            fs::permissions(path, fs::perms(0644));
            // Asserted first, so back() is never called on an empty list.
            ASSERT_FALSE(services.MessageBox.Calls.empty());
            // For the output editor on a full disk this is SaveFailedText, a newline, then the
            // path and " (disk full)".
            EXPECT_EQ(services.MessageBox.Calls.back().Text,
                      save.message + "\n" + path + " (" + failure.why + ")");
            EXPECT_EQ(ReadWholeFile(path), before);
            // Unloads and destroys every form, so the next case builds the pages and editors
            // afresh.
            TearDown();
        }
    }
}

} // namespace
