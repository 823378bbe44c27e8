// The weight-and-balance configuration files over plain values: the number file, the page's reader
// and writer, the readers into WBData, the editor's writer and its reader of the older layout, and
// damaged files.
#include "weightbalance/wb_config_files.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/file_io.h"
#include "base/numbers.h"
#include "support/test_folder.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own TestFolder. Path names a file inside it, and Write stores the text in
// binary mode so "\r\n" reaches the file byte for byte.
class WBConfigFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
    }
    std::string Path(const char* name) const { return folder_.File(name); }
    void Write(const char* name, const std::string& text) const {
        std::ofstream(Path(name), std::ios::binary) << text;
    }
    TestFolder folder_;
};

// A page as a user leaves it: a few loads, a name with a quote, an empty box.
WBPageTexts SamplePage() {
    WBPageTexts page;
    for (int i = 1; i <= WBSeatRows; ++i) {
        page.SeatBox[i] = std::to_string(i * 10);
        page.SeatLabel[i] = "Seat " + std::to_string(i);
    }
    for (int j = 1; j <= WBBaggRows; ++j) {
        page.BaggBox[j] = std::to_string(j * 5);
        page.BaggLabel[j] = "Bay " + std::to_string(j);
    }
    // Seat 4's empty box tests an empty load, the quote in seat 2's label tests quote doubling in
    // the file, and bay 10's empty label tests an empty name. Fuel box 0 is unused and box 5 is
    // empty.
    page.SeatBox[4] = "";
    page.SeatLabel[2] = "Jump \"seat\"";
    page.BaggLabel[10] = "";
    page.FuelBox = {"", "2898", "3000", "100", "1000", ""};
    page.BOWBox = "13650";
    page.BOWarmBox = "375.5";
    return page;
}

// Seat i gets arm 100 + i + 0.25, so seat 24 gets 124.25, and bay j gets 400 + j. The counts of 12
// and 4 stay below the row totals, so restored counts can be told apart from them.
void SampleData() {
    WBData.WBconfigNum = WBconfigKind::UserDefined;
    WBData.BOW = 13650;
    WBData.BOWarm = 375.5;
    for (int i = 1; i <= WBSeatRows; ++i)
        WBData.SeatArm[i] = 100 + i + 0.25;
    for (int j = 1; j <= WBBaggRows; ++j)
        WBData.BaggArm[j] = 400 + j;
    WBData.NumSeats = 12;
    WBData.NumBaggs = 4;
}

// Only a file holding 2, with or without a line end, selects configuration 2; a missing or empty
// file, 0, 3, 2.5 and text all give 1. The writer ends the number with "\r\n".
TEST_F(WBConfigFilesTest, NumberFileGivesOneUnlessItSaysTwo) {
    struct Case {
        const char* text; // nullptr: no file
        int16_t expected;
    } cases[] = {{"1\r\n", 1}, {"2\r\n", 2}, {"2", 2},     {"", 1},        {"\r\n", 1},
                 {"3\r\n", 1}, {"x\r\n", 1}, {"0\r\n", 1}, {"2.5\r\n", 1}, {nullptr, 1}};
    for (const Case& c : cases) {
        fs::remove(Path(WBconfigNumFileName));
        if (c.text) Write(WBconfigNumFileName, c.text);
        EXPECT_EQ(ReadWBconfigNumFile(Path(WBconfigNumFileName)), c.expected)
            << (c.text ? c.text : "missing");
    }
    ASSERT_TRUE(WriteWBconfigNumFile(Path(WBconfigNumFileName), 2));
    EXPECT_EQ(ReadWholeFile(Path(WBconfigNumFileName)), "2\r\n");
    EXPECT_STREQ(WBconfigFileName(1), "WBconfig01.txt");
    EXPECT_STREQ(WBconfigFileName(2), "WBconfig02.txt");
}

// The saved record must match the fixture byte for byte and hold WBconfigLineCount lines. Three
// readers then take it back in turn.
TEST_F(WBConfigFilesTest, PageSaveMatchesTheGoldenFileAndReadsBack) {
    SampleData();
    const WBPageTexts page = SamplePage();
    RecordWriter out = SaveCurrentSettingsRecord(page, WBData);
    EXPECT_EQ(out.LineCount(), WBconfigLineCount);
    EXPECT_EQ(
        std::optional<std::string>(out.Contents()),
        ReadWholeFile(std::string(VARKEL_SOURCE_DIR) + "/tests/weightbalance/fixtures/wb_page_save.txt"));
    ASSERT_TRUE(out.WriteTo(Path(WBconfigUserFileName)));

    // The page's reader restores every box, label, arm and count.
    const WBDataRecord saved = WBData;
    // Arms and counts are cleared first, so equality below can only come from the file.
    WBData.SeatArm = {};
    WBData.BaggArm = {};
    WBData.NumSeats = 1;
    WBData.NumBaggs = 1;
    WBPageTexts read;
    LoadCurrentSettingsData(WBconfigFile::FromFile(Path(WBconfigUserFileName)), read, WBData);
    EXPECT_EQ(read, page);
    EXPECT_EQ(WBData.SeatArm, saved.SeatArm);
    EXPECT_EQ(WBData.BaggArm, saved.BaggArm);
    EXPECT_EQ(WBData.NumSeats, 12);
    EXPECT_EQ(WBData.NumBaggs, 4);

    // The reader into WBData: names, arms, loads, fuel, counts; an empty box keeps the old load.
    ResetSharedState();
    WBData.SeatWeight[4] = 77;
    WBData.FuelLoad[5] = 55;
    ReadWBconfigData(WBconfigFile::FromFile(Path(WBconfigUserFileName)), WBData);
    EXPECT_EQ(WBData.BOW, 13650);
    EXPECT_EQ(WBData.BOWarm, 375.5);
    EXPECT_EQ(WBData.SeatWeight[3], 30);
    EXPECT_EQ(WBData.SeatWeight[4], 77);
    EXPECT_EQ(WBData.SeatName[2], "Jump \"seat\"");
    EXPECT_EQ(WBData.BaggName[10], "");
    EXPECT_EQ(WBData.SeatArm, saved.SeatArm);
    EXPECT_EQ(WBData.BaggWeight[10], 50);
    EXPECT_EQ(WBData.FuelLoad[1], 2898);
    EXPECT_EQ(WBData.FuelLoad[5], 55);
    EXPECT_EQ(WBData.NumSeats, 12);
    EXPECT_EQ(WBData.NumBaggs, 4);

    // Shown on the page: plain decimal texts, the names as they stand.
    WBPageTexts shown;
    ShowWBconfigLoading(WBData, {}, shown);
    // Box texts come from WBData, so seat 4 shows the 77 kept from before the read.
    EXPECT_EQ(shown.SeatBox[4], "77");
    EXPECT_EQ(shown.SeatLabel[2], "Jump \"seat\"");
    EXPECT_EQ(shown.FuelBox[5], "55");
    EXPECT_EQ(shown.BaggBox[3], "15");
    EXPECT_EQ(shown.BOWBox, ""); // the hidden BOW boxes are not touched
}

// Writes in a folder the writer may not change. root may change any folder, so there the write runs in
// a child process as an unprivileged user.
bool WriteWithoutFolderRights(const fs::path& folder, const RecordWriter& file, const std::string& path) {
    // Group and others get only the exec bit, so a child running as another user can reach the
    // path but not write in the folder. For a run that is not root, the owner's write bit is then
    // removed as well.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    bool written = false;
    if (::geteuid() != 0) {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        written = file.WriteTo(path);
    } else {
        // The root child must drop its group before its user, because after setuid it could no
        // longer change its group. Exit code 2 marks that failure, 1 a successful write and 0 a
        // refused one.
        pid_t child = ::fork();
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
            ::_exit(file.WriteTo(path) ? 1 : 0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_NE(WEXITSTATUS(status), 2) << "could not drop privileges";
        written = WEXITSTATUS(status) == 1;
    }
    // Owner rights are added back so the folder can be used again after the check.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    return written;
}

// The write must fail without folder rights. Afterwards the file keeps its old bytes and is still
// the only regular file in the folder, so the failed write left no other file behind.
TEST_F(WBConfigFilesTest, FailedWriteLeavesTheOldFile) {
    SampleData();
    const std::string path = Path(WBconfigUserFileName);
    ASSERT_TRUE(SaveCurrentSettingsRecord(SamplePage(), WBData).WriteTo(path));
    const std::optional<std::string> before = ReadWholeFile(path);
    WBData.NumSeats = 3;
    EXPECT_FALSE(
        WriteWithoutFolderRights(folder_.Path(), SaveCurrentSettingsRecord(WBPageTexts(), WBData), path));
    EXPECT_EQ(ReadWholeFile(path), before);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(folder_.Path()))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
}

// In the Original configuration some seat lines do not follow the page. Seat 1 is written bare as
// 400 and seats 10 and 11 bare as 15, though the page holds 10, 100 and 110, and seat 12 is "5"
// instead of 120. Seats 2, 9, 19 and 24 match the page's loads.
TEST_F(WBConfigFilesTest, OriginalConfigurationSavesItsFixedLoads) {
    SampleData();
    WBData.WBconfigNum = WBconfigKind::Original;
    const std::vector<std::string> lines =
        SplitLines(SaveCurrentSettingsRecord(SamplePage(), WBData).Contents());
    ASSERT_EQ(lines.size(), 111u);
    const std::pair<int, const char*> fixed[] = {
        {1, "400"},    {2, "\"20\""},  {9, "\"90\""},   {10, "15"},     {11, "15"},
        {12, "\"5\""}, {13, "\"50\""}, {14, "\"5\""},   {15, "\"10\""}, {16, "\"5\""},
        {17, "\"9\""}, {18, "\"10\""}, {19, "\"190\""}, {24, "\"240\""}};
    for (const auto& [seat, line] : fixed)
        EXPECT_EQ(lines[WBconfigLine::SeatWeight(seat) - 1], line) << seat;
}

TEST_F(WBConfigFilesTest, OlderLayoutGivesItsCountsToTheLandingFuel) {
    std::string text = "13000\r\n370\r\n";
    for (int line = 3; line <= 104; ++line)
        text += "\"1\"\r\n";
    text += "\"100\"\r\n\"200\"\r\n\"30\"\r\n18\r\n3\r\n";
    Write(WBconfigDefaultsFileName, text);
    WBData.NumSeats = 9;
    WBData.NumBaggs = 2;
    ReadWBconfigData(WBconfigFile::FromFile(Path(WBconfigDefaultsFileName)), WBData);
    EXPECT_EQ(WBData.FuelLoad[4], 18);
    EXPECT_EQ(WBData.FuelLoad[5], 3);
    // Its counts lie past its end: no station is in use, none kept from before.
    EXPECT_EQ(WBData.NumSeats, 0);
    EXPECT_EQ(WBData.NumBaggs, 0);

    // The editor's reader takes it in its own layout.
    WBPageTexts page;
    // The editor's reader takes 18 and 3 as the counts and fills only fuel boxes 1 to 3, so box 4
    // keeps the text placed there before.
    page.FuelBox[4] = "kept";
    WBEditorTexts editor;
    LoadWBsettingsData(WBconfigFile::FromFile(Path(WBconfigDefaultsFileName)), page, editor, WBData);
    EXPECT_EQ(editor.BOWBox, "13000");
    EXPECT_EQ(editor.BOWarmBox, "370");
    EXPECT_EQ(page.SeatBox[24], "1");
    EXPECT_EQ(editor.SeatName[1], "1");
    EXPECT_EQ(editor.BaggArm[10], "1");
    EXPECT_EQ(page.FuelBox[1], "100");
    EXPECT_EQ(page.FuelBox[3], "30");
    EXPECT_EQ(page.FuelBox[4], "kept");
    EXPECT_EQ(WBData.NumSeats, 18);
    EXPECT_EQ(WBData.NumBaggs, 3);
    EXPECT_EQ(editor.SeatCountBox, "18");
    EXPECT_EQ(editor.BaggCountBox, "3");
}

// Each damaged file goes through all three readers in turn. None of them finds a count, and seat
// 24's arm and page fuel box 2 stay as they were. The short file's three lines set BOW 14000, arm
// 380.5 and seat 1's load 90, while seat 2's box stays "20"; the garbage lines change nothing.
TEST_F(WBConfigFilesTest, DamagedFilesApplyWhatTheyHold) {
    const std::string binary("\x00\xff\x01\"\r\n\x7f\x80", 8);
    struct Case {
        const char* name;
        std::string text; // "<missing>": no file
    } cases[] = {
        {"missing", "<missing>"},
        {"empty", ""},
        {"binary", binary},
        {"short", "14000\r\n\"380.5\"\r\n\"90\"\r\n"},
        {"garbage numbers", "abc\r\n-\r\n\"x\"\r\n"},
    };
    for (const Case& c : cases) {
        SampleData();
        // 7 marks seat 1's load, so a read that leaves it alone shows.
        WBData.SeatWeight[1] = 7;
        fs::remove(Path(WBconfigUserFileName));
        if (c.text != "<missing>") Write(WBconfigUserFileName, c.text);
        const WBconfigFile file = WBconfigFile::FromFile(Path(WBconfigUserFileName));
        ReadWBconfigData(file, WBData);
        WBPageTexts page = SamplePage();
        LoadCurrentSettingsData(file, page, WBData);
        WBEditorTexts editor;
        LoadWBsettingsData(file, page, editor, WBData);
        // No count could be read: none stands in for it.
        EXPECT_EQ(WBData.NumSeats, 0) << c.name;
        EXPECT_EQ(WBData.NumBaggs, 0) << c.name;
        EXPECT_EQ(WBData.SeatArm[24], 124.25) << c.name;
        EXPECT_EQ(page.FuelBox[2], "3000") << c.name;
        if (std::string(c.name) == "short") {
            EXPECT_EQ(WBData.BOW, 14000);
            EXPECT_EQ(WBData.BOWarm, 380.5);
            EXPECT_EQ(WBData.SeatWeight[1], 90);
            EXPECT_EQ(page.SeatBox[1], "90");
            EXPECT_EQ(page.SeatBox[2], "20");
        } else if (std::string(c.name) != "binary") {
            EXPECT_EQ(WBData.BOW, 13650) << c.name;
            EXPECT_EQ(WBData.BOWarm, 375.5) << c.name;
            EXPECT_EQ(WBData.SeatWeight[1], 7) << c.name;
        }
    }
}

TEST_F(WBConfigFilesTest, NumberAndCountFields) {
    // Line 1 (the BOW) and line 110 (the seat count) carry the text; a BOW that cannot be used keeps the
    // old one, a count none (no station in use); both are listed.
    struct Case {
        const char* text;
        double bow;    // 13650: kept
        int16_t seats; // 0: not read
    } cases[] = {
        {"14000", 14000, 0}, {"\"13800.5\"", 13800.5, 0},
        {"  -5x", 13650, 0}, {"\"\"", 13650, 0},
        {"text", 13650, 0},  {"0", 13650, 0},
        {"24", 24, 24},      {"18.5", 18.5, 18},
        {"19.5", 19.5, 20},  {"99", 99, 0},
        {"-3", 13650, 0},    {"\"7 \"", 7, 7},
        {"4 50", 13650, 0},  {"45O", 13650, 0},
        {"NaN", 13650, 0},   {"-inf", 13650, 0},
        {"2O", 13650, 0},    {"25", 25, 0},
    };
    for (const Case& c : cases) {
        SampleData();
        std::string text = std::string(c.text) + "\r\n375\r\n";
        for (int line = 3; line <= 109; ++line)
            text += "\"\"\r\n";
        text += std::string(c.text) + "\r\n3\r\n";
        const WBconfigFile file = WBconfigFile::FromText(text);
        const WBconfigUnreadable unreadable = ReadWBconfigData(file, WBData);
        EXPECT_EQ(WBData.BOW, c.bow) << c.text;
        EXPECT_EQ(WBData.NumSeats, c.seats) << c.text;
        EXPECT_EQ(WBData.NumBaggs, 3) << c.text;
        EXPECT_EQ(WBData.BOWarm, 375) << c.text;
        EXPECT_EQ(unreadable.Has(WBconfigLine::BOW), c.bow == 13650) << c.text;
        EXPECT_EQ(unreadable.Has(WBconfigLine::NumSeats), c.seats == 0) << c.text;
        // The empty station arms are no numbers; the empty loads and names are as a page leaves them.
        EXPECT_TRUE(unreadable.Has(WBconfigLine::SeatArm(1))) << c.text;
        EXPECT_FALSE(unreadable.Has(WBconfigLine::SeatWeight(1)) ||
                     unreadable.Has(WBconfigLine::SeatName(1)));
    }
    // StationCountField takes a text and the highest count allowed. 0, and 11 against a highest of
    // 10, give none, while 10.5 rounds to 10.
    EXPECT_EQ(StationCountField("0", 24), std::nullopt);
    EXPECT_EQ(StationCountField("10.5", 10), 10);
    EXPECT_EQ(StationCountField("11", 10), std::nullopt);
}

// The message lists unreadable lines in ascending order and folds three or more in a row into a
// range, so 5, 6, 7 becomes 5-7. Two lines in a row are listed singly, and the message says "line"
// or "lines" by count. A Trouble text takes the place of the list.
TEST_F(WBConfigFilesTest, UnreadableLinesAndTheirMessage) {
    auto message = [](std::vector<int> lines, std::string trouble = "") {
        WBconfigUnreadable unreadable;
        unreadable.Trouble = trouble;
        for (int line : lines)
            unreadable.Lines[line] = "";
        return WBconfigUnreadableMessage("WBconfig01.txt", unreadable);
    };
    EXPECT_EQ(message({67, 68}),
              "The weight and balance configuration WBconfig01.txt could not be read: lines 67, 68.");
    EXPECT_EQ(message({1}), "The weight and balance configuration WBconfig01.txt could not be read: line 1.");
    EXPECT_EQ(
        message({5, 6, 7, 9, 110, 111}),
        "The weight and balance configuration WBconfig01.txt could not be read: lines 5-7, 9, 110, 111.");
    EXPECT_EQ(message({}, "the file is empty"),
              "The weight and balance configuration WBconfig01.txt could not be read: the file is empty.");

    // A file far larger than any configuration is not read; a byte-order mark is no part of the BOW.
    Write(WBconfigUserFileName, std::string(MaxRecordFileBytes + 1, '1'));
    EXPECT_EQ(FindUnreadableWBconfigLines(WBconfigFile::FromFile(Path(WBconfigUserFileName))).Trouble,
              "the file is too large");
    std::string text = "\xEF\xBB\xBF"
                       "13650\r\n375.5\r\n";
    for (int line = 3; line <= WBconfigLineCount; ++line)
        text += line == WBconfigLine::NumSeats || line == WBconfigLine::NumBaggs ? "3\r\n" : "\"1\"\r\n";
    const WBconfigUnreadable clean = ReadWBconfigData(WBconfigFile::FromText(text), WBData);
    EXPECT_FALSE(clean.Any());
    EXPECT_EQ(WBData.BOW, 13650);

    // What stood in for an unreadable value is never written: the page's save keeps the file's lines.
    SampleData();
    std::vector<std::string> lines = SplitLines(SaveCurrentSettingsRecord(SamplePage(), WBData).Contents());
    lines[0] = "\"13 650\"";
    lines[WBconfigLine::SeatArm(17) - 1] = "45O";
    lines[WBconfigLine::SeatName(3) - 1] = "\"Row \"3\"";
    std::string damaged;
    for (int line = 1; line <= 100; ++line)
        damaged += lines[static_cast<size_t>(line - 1)] + "\r\n";
    WBPageTexts page = SamplePage();
    const WBconfigUnreadable unreadable =
        LoadCurrentSettingsData(WBconfigFile::FromText(damaged), page, WBData);
    EXPECT_TRUE(unreadable.Has(1) && unreadable.Has(WBconfigLine::SeatArm(17)) && unreadable.Has(101));
    EXPECT_FALSE(unreadable.Has(WBconfigLine::SeatName(3)));
    // Saving with that list writes unreadable lines back as they stood, while readable numbers
    // come from WBData. Lines the short file never held, such as baggage 7's arm and the seat
    // count, are written empty.
    const std::vector<std::string> saved =
        SplitLines(SaveCurrentSettingsRecord(page, WBData, unreadable).Contents());
    ASSERT_EQ(saved.size(), 111u);
    EXPECT_EQ(saved[0], "\"13 650\"");
    EXPECT_EQ(saved[WBconfigLine::SeatArm(17) - 1], "45O");
    EXPECT_EQ(saved[WBconfigLine::SeatArm(16) - 1], NumberText(WBData.SeatArm[16]));
    EXPECT_EQ(saved[WBconfigLine::BaggArm(7) - 1], "");
    EXPECT_EQ(saved[WBconfigLine::NumSeats - 1], "");
    EXPECT_EQ(saved[WBconfigLine::Fuel(2) - 1], "\"3000\""); // the page's loading
}

// SaveWBsettingsRecord writes the editor's boxes quoted just as typed, so "13700." keeps its dot,
// and it doubles quotes inside names. An empty arm is written as "0" and "0" is put back in the
// box. Loads and fuel come from the page, where seat 4's empty box gives "". It also sets WBData
// from the boxes.
TEST_F(WBConfigFilesTest, EditorSaveWritesTheBoxesAsTyped) {
    SampleData();
    WBEditorTexts editor;
    editor.BOWBox = "13700.";
    editor.BOWarmBox = "376.";
    editor.SeatCountBox = "8";
    editor.BaggCountBox = "2.5";
    for (int i = 1; i <= WBSeatRows; ++i) {
        editor.SeatName[i] = "Row " + std::to_string(i);
        editor.SeatArm[i] = std::to_string(200 + i);
    }
    for (int j = 1; j <= WBBaggRows; ++j) {
        editor.BaggName[j] = "Bay \"" + std::to_string(j) + "\"";
        editor.BaggArm[j] = std::to_string(400 + j);
    }
    editor.SeatArm[5] = "";
    const WBPageTexts page = SamplePage();
    const std::vector<std::string> lines = SplitLines(SaveWBsettingsRecord(editor, page, WBData).Contents());
    ASSERT_EQ(lines.size(), 111u);
    EXPECT_EQ(lines[0], "\"13700.\"");
    EXPECT_EQ(lines[1], "\"376.\"");
    EXPECT_EQ(lines[WBconfigLine::SeatWeight(4) - 1], "\"\"");
    EXPECT_EQ(lines[WBconfigLine::SeatName(3) - 1], "\"Row 3\"");
    EXPECT_EQ(lines[WBconfigLine::SeatArm(5) - 1], "\"0\"");
    EXPECT_EQ(lines[WBconfigLine::SeatArm(6) - 1], "\"206\"");
    EXPECT_EQ(lines[WBconfigLine::BaggName(2) - 1], "\"Bay \"\"2\"\"\"");
    EXPECT_EQ(lines[WBconfigLine::Fuel(2) - 1], "\"3000\"");
    EXPECT_EQ(lines[109], "8");
    // A count that is not whole (the editor's Save refuses it) never reaches the file: the count stays.
    EXPECT_EQ(lines[110], "4");
    EXPECT_EQ(editor.SeatArm[5], "0");
    EXPECT_EQ(WBData.SeatArm[5], 0);
    EXPECT_EQ(WBData.SeatArm[6], 206);
    EXPECT_EQ(WBData.BOW, 13700);
    EXPECT_EQ(WBData.BOWarm, 376);
    EXPECT_EQ(WBData.BaggName[2], "Bay \"2\"");

    // Read back as saved "as typed": numbers, each a whole one.
    WBDataRecord read = WBData;
    // BOW and arm are zeroed first, so the read is seen to set them.
    read.BOW = read.BOWarm = 0;
    ReadWBconfigData(WBconfigFile::FromText(SaveWBsettingsRecord(editor, page, WBData).Contents()), read);
    EXPECT_EQ(read.BOW, 13700);
    EXPECT_EQ(read.BOWarm, 376);
    EXPECT_EQ(read.BaggName[2], "Bay \"2\"");

    // Configuration 2: the page's names and the stored arms, bare; counts as held.
    WBData.WBconfigNum = WBconfigKind::Original;
    WBData.SeatArm[7] = 333.5;
    editor.SeatCountBox = "20";
    const std::vector<std::string> original =
        SplitLines(SaveWBsettingsRecord(editor, page, WBData).Contents());
    EXPECT_EQ(original[WBconfigLine::SeatName(2) - 1], "\"Jump \"\"seat\"\"\"");
    EXPECT_EQ(original[WBconfigLine::SeatArm(7) - 1], "333.5");
    EXPECT_EQ(original[109], "8");
    EXPECT_EQ(WBData.SeatName[3], "Row 3"); // names kept from the earlier save, not taken now
}

// Two files mean the same when every line's value is the same: numbers as numbers, in whatever form, names
// as their texts, and the lines after line 111 as they stand.
TEST(WBConfigValues, FilesMeanTheSameLineByLine) {
    // Every line starts as a quoted 0, with BOW 13650 and seat 1 named Pilot, and each case
    // changes one line and compares in both directions. Quoted, bare and 13650.00 give the same
    // number, but an empty load is not 0. A name compares by its text, so "0.0" differs from "0"
    // though the numbers match.
    std::vector<std::string> lines(WBconfigLineCount, "\"0\"");
    lines[WBconfigLine::BOW - 1] = "13650";
    lines[WBconfigLine::SeatName(1) - 1] = "\"Pilot\"";
    auto file = [](const std::vector<std::string>& l, const char* end = "\r\n") {
        std::string text;
        for (const std::string& line : l)
            text += line + end;
        return text;
    };
    const std::string base = file(lines);
    struct Case {
        const char* name;
        int line;
        const char* text;
        bool same;
    } cases[] = {{"a number quoted", WBconfigLine::BOW, "\"13650\"", true},
                 {"a number with a fraction of zero", WBconfigLine::BOW, "13650.00", true},
                 {"another number", WBconfigLine::BOW, "13651", false},
                 {"a number and a text", WBconfigLine::BOW, "13650x", false},
                 {"a load empty and zero", WBconfigLine::SeatWeight(2), "\"\"", false},
                 {"a name quoted or bare", WBconfigLine::SeatName(1), "Pilot", true},
                 {"a name of digits written otherwise", WBconfigLine::SeatName(2), "\"0.0\"", false},
                 {"a name changed", WBconfigLine::SeatName(1), "\"Pilots\"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> changed = lines;
        changed[static_cast<size_t>(c.line - 1)] = c.text;
        EXPECT_EQ(SameWBconfigValues(base, file(changed)), c.same);
        EXPECT_EQ(SameWBconfigValues(file(changed), base), c.same);
    }
    // Line ends do not count: LF and CRLF give the same values.
    EXPECT_TRUE(SameWBconfigValues(base, file(lines, "\n")));
    std::vector<std::string> longer = lines;
    longer.push_back("note 1");
    EXPECT_FALSE(SameWBconfigValues(base, file(longer)));
    std::vector<std::string> otherNote = longer;
    otherNote.back() = "\"note 1\"";
    EXPECT_TRUE(SameWBconfigValues(file(longer), file(otherNote)));
    longer.back() = "1";
    otherNote.back() = "1.0";
    EXPECT_FALSE(SameWBconfigValues(file(longer), file(otherNote)));
}

} // namespace
