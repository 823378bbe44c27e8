#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "base/file_io.h"
#include "base/shared_state.h"
#include "pages/airport_data_file.h"
#include "pages/airport_data_file_commands.h"
#include "support/service_doubles.h"
#include "support/test_folder.h"
#include "ui/form.h"

namespace fs = std::filesystem;

namespace {

// The boxes of a page, as the takeoff (13) and landing (9) pages hold them.
class BoxesForm : public ui::Form {
  public:
    // A one-box array, so the info box is reached as `TextInfo(1)`, as the commands receive it.
    ui::ControlArray<ui::TextBox> TextInfo{1};
    // Thirteen boxes numbered 1 to 13, matching `AirportDataValues::Box[1..13]`.
    ui::ControlArray<ui::TextBox> Text1{13};

    // Gives 14 strings, the info box first and then boxes 1 to 13, so one vector comparison checks
    // every box at once.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts{TextInfo(1).Text()};
        for (int box = 1; box <= Text1.Count(); ++box)
            texts.push_back(Text1(box).Text());
        return texts;
    }
    // Gives each box a distinct text. Fill("old") sets the info box to "oldinfo" and box 7 to
    // "old7", so a test can tell which boxes a command rewrote.
    void Fill(const std::string& prefix) {
        TextInfo(1).SetText(prefix + "info");
        for (int box = 1; box <= Text1.Count(); ++box)
            Text1(box).SetText(prefix + std::to_string(box));
    }

  protected:
    void Build() override {
        TextInfo(1).Create(Client(), 0, 0, 3000, 300);
        for (int box = 1; box <= Text1.Count(); ++box)
            Text1(box).Create(Client(), 0, 300 * box, 1500, 300);
    }
};

class AirportDataCommandsTest : public ::testing::Test {
  protected:
    // The shared state is cleared first so that nothing left over from an earlier test leaks in,
    // and only then are the startup constants set. `Load` creates the boxes before any test
    // touches them.
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
        AppState.SheetNumber = 1;
        page_.Load();
    }
    std::string Path(const std::string& name) const { return folder_.File(name); }

    ui::TestServices services_;
    TestFolder folder_;
    BoxesForm page_;
};

// Fill("x") overwrites every box after the save, so equal texts after Open prove that each box
// came back from the file, quotes and commas in the info text included.
TEST_F(AirportDataCommandsTest, SaveThenOpenRestoresEveryTakeoffBox) {
    page_.Fill("");
    page_.TextInfo(1).SetText("KXYZ Big Field, Springfield, \"IL\"");
    // One queued answer is used per dialog call, here the path the user would pick.
    services_.FileDialog.Answers = {Path("dep.a3c")};
    SaveTakeoffAirportData(page_.TextInfo(1), page_.Text1);
    ASSERT_EQ(services_.FileDialog.Calls.size(), 1u);
    const ui::FileDialogCall& save = services_.FileDialog.Calls[0];
    EXPECT_TRUE(save.Save);
    EXPECT_EQ(save.Request.Title, "Save As");
    EXPECT_EQ(save.Request.Filter, "Airport (*.a3c)|*.a3c");
    // The save dialog opens with no folder and no name filled in.
    EXPECT_EQ(save.Request.InitialFolder, "");
    EXPECT_EQ(save.Request.FileName, "");
    EXPECT_EQ(save.Request.DefaultSuffix, "a3c");
    EXPECT_TRUE(fs::exists(Path("dep.a3c")));
    std::vector<std::string> saved = page_.Texts();

    page_.Fill("x");
    services_.FileDialog.Answers = {Path("dep.a3c")};
    OpenTakeoffAirportData(page_.TextInfo(1), page_.Text1);
    EXPECT_EQ(services_.FileDialog.Calls.back().Request.Title, "Open");
    EXPECT_FALSE(services_.FileDialog.Calls.back().Save);
    EXPECT_EQ(page_.Texts(), saved);
    EXPECT_TRUE(services_.MessageBox.Calls.empty());
}

TEST_F(AirportDataCommandsTest, SaveAddsTheExtensionToANameWithoutOne) {
    // A folder named with a dot, so that a dot in the folder part must not count as an extension.
    fs::create_directories(Path("fields.v2"));
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {
        {"field1", "field1.a3c"},
        {"field1.txt", "field1.txt"},
        {"field1.A3C", "field1.A3C"},
        {"fields.v2/field1", "fields.v2/field1.a3c"},
    };
    // The extension is added only when the typed name has none. "field1.txt" and the upper-case
    // "field1.A3C" are kept as typed, and "fields.v2/field1" becomes "fields.v2/field1.a3c".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        services_.FileDialog.Answers = {Path(c.typed)};
        SaveTakeoffAirportData(page_.TextInfo(1), page_.Text1);
        EXPECT_TRUE(fs::is_regular_file(Path(c.written)));
        // When a name was extended, nothing may also be written under the name as typed.
        if (std::string(c.typed) != c.written) {
            EXPECT_FALSE(fs::exists(Path(c.typed)));
        }
    }
    EXPECT_TRUE(services_.MessageBox.Calls.empty());
}

TEST_F(AirportDataCommandsTest, LandingOpenTakesAirportRunwayAltimeterAndTemperatureOnly) {
    AirportDataValues values;
    values.AirportInfo = "Field";
    for (int box = 1; box <= 13; ++box)
        values.Box[box] = "v" + std::to_string(box);
    ASSERT_TRUE(WriteAirportDataFile(Path("dep.a3c"), values));
    page_.Fill("old");
    services_.FileDialog.Answers = {Path("dep.a3c")};
    OpenLandingAirportData(page_.TextInfo(1), page_.Text1);
    std::vector<std::string> expected{"Field", "v1", "v2", "v3", "v4", "v5", "v6"};
    for (int box = 7; box <= 13; ++box)
        expected.push_back("old" + std::to_string(box));
    EXPECT_EQ(page_.Texts(), expected);

    // Eleven lines are enough for the landing page; on another sheet nothing is set.
    std::string eleven;
    // Eleven quoted CRLF lines "e1" to "e11", the least a landing Open accepts.
    for (int line = 1; line <= 11; ++line)
        eleven += "\"e" + std::to_string(line) + "\"\r\n";
    ASSERT_TRUE(WriteFileAtomic(Path("eleven.a3c"), eleven));
    services_.FileDialog.Answers = {Path("eleven.a3c")};
    OpenLandingAirportData(page_.TextInfo(1), page_.Text1);
    EXPECT_EQ(page_.Text1(6).Text(), "e7");
    // On sheet 2 the landing Open leaves every box as it was and shows no message.
    AppState.SheetNumber = 2;
    page_.Fill("keep");
    services_.FileDialog.Answers = {Path("eleven.a3c")};
    OpenLandingAirportData(page_.TextInfo(1), page_.Text1);
    EXPECT_EQ(page_.Text1(1).Text(), "keep1");
    EXPECT_TRUE(services_.MessageBox.Calls.empty());
}

TEST_F(AirportDataCommandsTest, UnusableFilesAreRefusedWithAMessageAndChangeNothing) {
    std::string binary;
    // 300 bytes running through every byte value, which is no text file.
    for (int i = 0; i < 300; ++i)
        binary += static_cast<char>(i % 256);
    std::string thirteen;
    for (int line = 1; line <= 13; ++line)
        thirteen += "\"s\"\r\n";
    ASSERT_TRUE(WriteFileAtomic(Path("short.a3c"), thirteen));
    ASSERT_TRUE(WriteFileAtomic(Path("empty.a3c"), ""));
    ASSERT_TRUE(WriteFileAtomic(Path("binary.a3c"), binary));
    for (const char* name : {"short.a3c", "empty.a3c", "binary.a3c", "missing.a3c"}) {
        SCOPED_TRACE(name);
        page_.Fill("mine");
        std::vector<std::string> before = page_.Texts();
        // Cleared for each file, so the check of exactly one message applies to that file alone.
        services_.MessageBox.Calls.clear();
        services_.FileDialog.Answers = {Path(name)};
        OpenTakeoffAirportData(page_.TextInfo(1), page_.Text1);
        EXPECT_EQ(page_.Texts(), before);
        ASSERT_EQ(services_.MessageBox.Calls.size(), 1u);
        EXPECT_EQ(services_.MessageBox.Calls[0].Text, "The file is not a valid airport data file.");
    }
    // The landing page refuses a file of fewer than eleven lines the same way.
    page_.Fill("mine");
    services_.MessageBox.Calls.clear();
    services_.FileDialog.Answers = {Path("empty.a3c")};
    OpenLandingAirportData(page_.TextInfo(1), page_.Text1);
    EXPECT_EQ(page_.Text1(1).Text(), "mine1");
    EXPECT_EQ(services_.MessageBox.Calls.size(), 1u);
}

TEST_F(AirportDataCommandsTest, CancelDoesNothingAndAFailedSaveIsReported) {
    page_.Fill("mine");
    std::vector<std::string> before = page_.Texts();
    // No answers are queued, so each of the three dialogs is cancelled.
    OpenTakeoffAirportData(page_.TextInfo(1), page_.Text1); // no answer: Cancel
    SaveTakeoffAirportData(page_.TextInfo(1), page_.Text1);
    OpenLandingAirportData(page_.TextInfo(1), page_.Text1);
    EXPECT_EQ(services_.FileDialog.Calls.size(), 3u);
    EXPECT_TRUE(services_.MessageBox.Calls.empty());
    EXPECT_EQ(page_.Texts(), before);

    // A file that no save below aims at, read back at the end to show that failed saves touched
    // nothing else.
    ASSERT_TRUE(WriteFileAtomic(Path("old.a3c"), "old"));
    // A folder with content stands at the target name, so the write fails there.
    fs::create_directories(Path("blocked.a3c") + "/inside");
    for (std::string target : {Path("blocked.a3c"), Path("no/such/folder.a3c")}) {
        services_.FileDialog.Answers = {target};
        SaveTakeoffAirportData(page_.TextInfo(1), page_.Text1);
    }
    // Each failed save gives one message: the general text, a line break, the path, and the cause
    // in parentheses.
    ASSERT_EQ(services_.MessageBox.Calls.size(), 2u);
    EXPECT_EQ(services_.MessageBox.Calls[0].Text,
              "The airport data file could not be saved.\n" + Path("blocked.a3c") + " (write error)");
    EXPECT_EQ(services_.MessageBox.Calls[1].Text, "The airport data file could not be saved.\n" +
                                                      Path("no/such/folder.a3c") + " (folder not found)");
    EXPECT_EQ(ReadWholeFile(Path("old.a3c")), "old");
}

// Save onto an existing file (another airport's data) asks first, also of a name typed without the extension
// that the dialog adds: No keeps the file byte for byte, Yes replaces it.
TEST_F(AirportDataCommandsTest, SaveAsksBeforeReplacingAFile) {
    const std::string other = "\"KOTH Other Field\"\r\n";
    page_.Fill("mine");
    // The name typed without ".a3c" must also lead to a question about keep.a3c, after the
    // extension is added.
    for (const char* typed : {"keep.a3c", "keep"}) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(WriteFileAtomic(Path("keep.a3c"), other));
        // Cleared each round, so the size of 2 checked below counts only this round's No and Yes.
        services_.FileDialog.ReplaceQuestions.clear();
        services_.FileDialog.Answers = {Path(typed)};
        // `false` answers No to the replace question.
        services_.FileDialog.ReplaceAnswers = {false};
        SaveTakeoffAirportData(page_.TextInfo(1), page_.Text1);
        EXPECT_TRUE(services_.FileDialog.Calls.back().Request.AskBeforeOverwrite);
        EXPECT_EQ(services_.FileDialog.ReplaceQuestions, std::vector<std::string>{Path("keep.a3c")});
        EXPECT_EQ(ReadWholeFile(Path("keep.a3c")), other);

        services_.FileDialog.Answers = {Path(typed)};
        services_.FileDialog.ReplaceAnswers = {true};
        SaveTakeoffAirportData(page_.TextInfo(1), page_.Text1);
        EXPECT_EQ(services_.FileDialog.ReplaceQuestions.size(), 2u);
        EXPECT_NE(ReadWholeFile(Path("keep.a3c")), other);
        page_.Fill("x");
        services_.FileDialog.Answers = {Path("keep.a3c")};
        OpenTakeoffAirportData(page_.TextInfo(1), page_.Text1);
        // Opening the replaced file shows the info text saved by Yes.
        EXPECT_EQ(page_.TextInfo(1).Text(), "mineinfo");
        page_.Fill("mine");
    }
    EXPECT_TRUE(services_.MessageBox.Calls.empty());
}

} // namespace
