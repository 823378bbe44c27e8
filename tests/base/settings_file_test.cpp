/*
 * Pins down the layout of the 60-line settings file and how it is read, checked and carried into
 * the program's shared state. SettingsText turns a SettingsImage into text. ParseSettings turns a
 * RecordReader over that text into a SettingsRead, whose Values, FromFile and Has(line) tell what
 * was taken; ApplySettingsToSharedState copies it into the shared state. A wrong first line or a
 * wrong fixed line such as 5 or 36 rejects the whole file in favour of the defaults, while a bad
 * value on one line drops only that line. Tests touching the global state reset it and set the
 * startup constants first.
 */
#include "base/settings_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "base/file_io.h"
#include "base/record_file.h"
#include "base/shared_state.h"
#include "support/test_folder.h"

namespace fs = std::filesystem;

namespace {

// A file with a value changed on every line that carries one.
SettingsImage SampleImage() {
    SettingsImage image;
    image.SettingsFlag = false;
    image.ShowAgreement = false;
    image.SheetNumber = 1;
    image.CurrentPage = "Landing";
    for (int i = 1; i <= 13; ++i)
        image.TakeoffBoxes[i] = "t" + std::to_string(i);
    image.ObstacleMode = 2;
    image.UseProposedWeight = 0;
    image.Flaps = 2;
    image.TOAntiIceSaved = 2;
    image.RudderBoost = 0;
    image.TOAprSaved = 0;
    image.TOAntiSkidSaved = 0;
    image.TORwyCondSaved = 7;
    image.LDRwyCondSaved = 3;
    image.LDAntiIceSaved = 1;
    image.LDSpoilerSaved = 0;
    image.LDAntiSkidSaved = 0;
    for (int i = 1; i <= 9; ++i)
        image.LandingBoxes[i] = "l" + std::to_string(i);
    // The quotes and the comma check that inner quotes are doubled and that a comma does not split
    // the line.
    image.TakeoffAirportText = "KXYZ - \"Big\" Field, Somewhere";
    image.LandingAirportText = "Airport Name, Location";
    image.LastAirportID = "KXYZ";
    return image;
}

std::vector<std::string> Lines(const SettingsImage& image) {
    // SplitLines gives one element per line without its line end, so element i holds file line i +
    // 1.
    return SplitLines(SettingsText(image));
}

// Rebuilds a file from its first count lines, each ended by CR LF; a count below the line total
// gives a short file.
std::string Join(const std::vector<std::string>& lines, size_t count) {
    std::string text;
    for (size_t i = 0; i < count && i < lines.size(); ++i)
        text += lines[i] + "\r\n";
    return text;
}

SettingsRead ParseText(const std::string& text) {
    return ParseSettings(RecordReader::FromText(text));
}

// Writes the sample file with one line, numbered from 1, replaced by value, and parses the result.
SettingsRead ParseWithLine(int line, const std::string& value) {
    std::vector<std::string> lines = Lines(SampleImage());
    lines[line - 1] = value;
    return ParseText(Join(lines, lines.size()));
}

} // namespace

TEST(SettingsFileTest, WritesAllSixtyLinesInTheirPlaces) {
    const std::vector<std::string> expected = {"#FALSE#",
                                               "#FALSE#",
                                               "1",
                                               "\"Landing\"",
                                               "#FALSE#",
                                               "0",
                                               "0",
                                               "0",
                                               "\"item 9\"",
                                               "\"Takeoff Text\"",
                                               "\"t1\"",
                                               "\"t2\"",
                                               "\"t3\"",
                                               "\"t4\"",
                                               "\"t5\"",
                                               "\"t6\"",
                                               "\"t7\"",
                                               "\"t8\"",
                                               "\"t9\"",
                                               "\"t10\"",
                                               "\"t11\"",
                                               "\"t12\"",
                                               "\"t13\"",
                                               "2",
                                               "0",
                                               "\"Takeoff Config\"",
                                               "2",
                                               "2",
                                               "0",
                                               "0",
                                               "0",
                                               "",
                                               "\"-Contam TO:-\"",
                                               "7",
                                               "\"-ABCDEFG1-\"",
                                               "\"Landing Data\"",
                                               "\"-ABCDEFG2-\"",
                                               "\"------------\"",
                                               "\"-ABCDEFG3-\"",
                                               "\"-Land Contam-\"",
                                               "3",
                                               "\"-Land AIS-\"",
                                               "1",
                                               "\"-Land SPL-\"",
                                               "0",
                                               "\"-Land ASKL-\"",
                                               "0",
                                               "\"Landing Textboxes\"",
                                               "\"l1\"",
                                               "\"l2\"",
                                               "\"l3\"",
                                               "\"l4\"",
                                               "\"l5\"",
                                               "\"l6\"",
                                               "\"l7\"",
                                               "\"l8\"",
                                               "\"l9\"",
                                               "\"KXYZ - \"\"Big\"\" Field, Somewhere\"",
                                               "\"Airport Name, Location\"",
                                               "\"KXYZ\""};
    const std::string text = SettingsText(SampleImage());
    EXPECT_EQ(SplitLines(text), expected);
    // Every line, the last included, ends with CR LF, so the count of line ends equals
    // SettingsLineCount.
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), SettingsLineCount);
}

TEST(SettingsFileTest, WhatIsWrittenReadsBackWhole) {
    for (const SettingsImage& image : {SampleImage(), DefaultSettings()}) {
        // Parsing what SettingsText wrote must give back the same image, marked as read from the
        // file.
        SettingsRead read = ParseText(SettingsText(image));
        EXPECT_TRUE(read.FromFile);
        EXPECT_EQ(read.Values, image);
        // Every line that carries a value applies; the fixed lines do not.
        for (int line :
             {1, 2, 3, 4, 11, 23, 24, 25, 27, 28, 29, 30, 31, 34, 41, 43, 45, 47, 49, 57, 58, 59, 60}) {
            EXPECT_TRUE(read.Has(line)) << "line " << line;
        }
        for (int line : {5, 6, 9, 26, 32, 33, 48})
            EXPECT_FALSE(read.Has(line)) << "line " << line;
    }
}

TEST(SettingsFileTest, DefaultsAreThePagesDesignStateWithTheProposedWeightUnchecked) {
    // Each check reads a written line by its index, one less than its file line.
    SettingsImage image = DefaultSettings();
    std::vector<std::string> lines = Lines(image);
    EXPECT_EQ(lines[0], "#TRUE#");      // settings flag
    EXPECT_EQ(lines[1], "#TRUE#");      // agreement shown
    EXPECT_EQ(lines[2], "1");           // sheet 1
    EXPECT_EQ(lines[3], "\"Takeoff\""); // takeoff page first
    EXPECT_EQ(lines[10], "\"0\"");      // takeoff box 1
    EXPECT_EQ(lines[23], "0");          // no obstacle or SID
    EXPECT_EQ(lines[24], "0");          // proposed weight unchecked: a first Go finds the maximum weight
    EXPECT_EQ(lines[26], "1");          // flaps 8
    EXPECT_EQ(lines[27], "0");          // anti-ice off
    EXPECT_EQ(lines[28], "1");          // rudder boost on
    EXPECT_EQ(lines[29], "1");          // APR armed
    EXPECT_EQ(lines[30], "1");          // anti-skid on
    EXPECT_EQ(lines[33], "0");          // dry runway
    EXPECT_EQ(lines[40], "0");          // landing dry runway
    EXPECT_EQ(lines[42], "0");          // landing anti-ice off
    EXPECT_EQ(lines[44], "1");          // spoilers auto
    EXPECT_EQ(lines[46], "1");          // landing anti-skid on
    EXPECT_EQ(lines[48], "\"0\"");      // landing box 1
    EXPECT_EQ(lines[57], "\"Airport Name, Location\"");
    EXPECT_EQ(lines[58], "\"Airport Name, Location\"");
    EXPECT_EQ(lines[59], "\"\"");
}

TEST(SettingsFileTest, FlapsWithNeitherButtonIsAnEmptyLineThatChangesNothing) {
    SettingsImage image = SampleImage();
    image.Flaps = 0;
    EXPECT_EQ(Lines(image)[26], "");
    EXPECT_FALSE(ParseText(SettingsText(image)).Has(SettingsLine::Flaps));
}

TEST(SettingsFileTest, ValuesOutsideTheirSetAreNotApplied) {
    struct Case {
        int line;
        std::string value;
        bool applies;
    };
    const Case cases[] = {
        {34, "8", false},   {34, "-1", false},   {34, "7", true},      {34, "0", true},
        {41, "9", false},   {41, "2.5", false},  {41, "\"3\"", false}, {41, "abc", false},
        {24, "3", false},   {24, "-1", false},   {24, "1.5", false},   {24, "1", true},
        {2, "TRUE", false}, {3, "1.0", true},    {2, "#TRUE#", true},  {2, "", false},
        {3, "x", false},    {3, "40000", false}, {3, "2", true},       {25, "-1", true},
        {25, "", false},    {27, "3", false},    {27, "1", true},      {28, "99999", false},
        {28, "5", true},    {29, "on", false},   {45, "1e3", false},   {47, " 1 ", true},
    };
    for (const Case& c : cases) {
        SettingsRead read = ParseWithLine(c.line, c.value);
        EXPECT_TRUE(read.FromFile);
        EXPECT_EQ(read.Has(c.line), c.applies) << "line " << c.line << " value '" << c.value << "'";
        // The other lines still apply.
        EXPECT_TRUE(read.Has(c.line == 60 ? 59 : 60));
    }
}

TEST(SettingsFileTest, OutOfRangeRunwayConditionKeepsTheOldValue) {
    // The state is reset and given the startup constants before the runway values are preset.
    ResetSharedState();
    SetStartupConstants();
    AppState.TORwyCondSaved = 1;
    AppState.LDRwyCondSaved = 2;
    std::vector<std::string> lines = Lines(SampleImage());
    lines[33] = "12";
    lines[40] = "-3";
    ApplySettingsToSharedState(ParseText(Join(lines, lines.size())));
    EXPECT_EQ(AppState.TORwyCondSaved, 1);
    EXPECT_EQ(AppState.LDRwyCondSaved, 2);
    // The rest of the file still holds.
    EXPECT_EQ(AppState.LDAntiIceSaved, 1);
    EXPECT_EQ(AppState.CurrentPage, "Landing");
}

TEST(SettingsFileTest, ShortFileAppliesWhatWasReadAndTheRestKeepsItsValue) {
    const std::vector<std::string> lines = Lines(SampleImage());
    // A file cut after 1 to 59 lines is still accepted, so fixed lines past the cut are not
    // checked, and every line past the count is left untaken.
    for (size_t count : {1u, 4u, 24u, 33u, 45u, 58u, 59u}) {
        SettingsRead read = ParseText(Join(lines, count));
        ASSERT_TRUE(read.FromFile) << count;
        for (int line = 1; line <= SettingsLineCount; ++line) {
            if (line > static_cast<int>(count)) {
                EXPECT_FALSE(read.Has(line)) << count << " " << line;
            }
        }
        EXPECT_TRUE(read.Has(1));

        ResetSharedState();
        SetStartupConstants();
        AppState.LDSpoilerSaved = 1;
        AirportDbState.LastAirportID = "OLD";
        ApplySettingsToSharedState(read);
        EXPECT_FALSE(AppState.SettingsFlag);
        EXPECT_EQ(AppState.LDSpoilerSaved, count >= 45 ? 0 : 1);
        EXPECT_EQ(AirportDbState.LastAirportID, "OLD");
    }
    // A last line without its line end still counts.
    std::string text = Join(lines, 60);
    EXPECT_TRUE(ParseText(text.substr(0, text.size() - 2)).Has(60));
}

TEST(SettingsFileTest, MissingEmptyOrGarbledFileGivesTheDefaults) {
    const std::vector<std::string> lines = Lines(SampleImage());
    std::vector<std::string> wrongMarker = lines;
    wrongMarker[35] = "\"Landing Dat\"";
    std::vector<std::string> wrongFalse = lines;
    wrongFalse[4] = "#TRUE#";
    using namespace std::string_literals;
    // The s suffix keeps the embedded zero byte in the garbage text.
    const std::string garbage = "\x00\x01\xff\xfe garbage\n\x89PNG\r\n\x1a\n"s + std::string(300, '\x07');
    std::vector<std::string> badFirstLine = lines;
    badFirstLine[0] = "#TRUE";
    // A ten-line text of another layout whose first line is a quoted text rather than a flag.
    const std::string airportFile =
        "\"KXYZ\"\r\n5000\r\n\"Takeoff Text\"\r\n1\r\n2\r\n3\r\n4\r\n5\r\n\"x\"\r\n\"y\"\r\n";
    const std::string texts[] = {
        "", garbage, Join(badFirstLine, 60), Join(wrongMarker, 60), Join(wrongFalse, 60), airportFile};
    for (const std::string& text : texts) {
        SettingsRead read = ParseText(text);
        // Each rejected text gives the defaults, and the lines checked, such as 1, 34 and 60,
        // report the defaults as taken.
        EXPECT_FALSE(read.FromFile);
        EXPECT_EQ(read.Values, DefaultSettings());
        for (int line : {1, 2, 3, 4, 11, 34, 41, 60})
            EXPECT_TRUE(read.Has(line));
    }
    // A path in a folder that does not exist reads as no file and gives the defaults too.
    EXPECT_FALSE(ReadSettingsFile("/no/such/folder/Zel19p.ini").FromFile);
    EXPECT_EQ(ReadSettingsFile("/no/such/folder/Zel19p.ini").Values, DefaultSettings());
}

TEST(SettingsFileTest, SharedStateGoesOutAndComesBack) {
    ResetSharedState();
    SetStartupConstants();
    AppState.ShowAgreement = true;
    AppState.CurrentPage = "Landing";
    // Sheet 0 is set so the checks below can see writing turn it into 1.
    AppState.SheetNumber = 0;
    PerfInputs.ObstacleMode = 1;
    PerfInputs.RudderBoost = 0;
    AppState.TORwyCondSaved = 5;
    AppState.LDRwyCondSaved = 6;
    AppState.LDAntiIceSaved = 2;
    AppState.LDSpoilerSaved = 0;
    AppState.LDAntiSkidSaved = 0;
    AirportDbState.LastAirportID = "EGLL";
    PageEntries.UseProposedWeight = 1;
    SettingsImage image = DefaultSettings();
    // Fills image from the shared state and, as the next checks show, sets SheetNumber to 1 in
    // both.
    TakeSharedStateForWrite(image);
    EXPECT_EQ(AppState.SheetNumber, 1); // every written file is sheet 1
    EXPECT_EQ(image.SheetNumber, 1);

    ResetSharedState();
    SetStartupConstants();
    // After a fresh reset, parsing and applying the written text must bring back every value set
    // above.
    ApplySettingsToSharedState(ParseText(SettingsText(image)));
    EXPECT_TRUE(AppState.ShowAgreement);
    EXPECT_EQ(AppState.SheetNumber, 1);
    EXPECT_EQ(AppState.CurrentPage, "Landing");
    EXPECT_EQ(PerfInputs.ObstacleMode, 1);
    EXPECT_EQ(PerfInputs.RudderBoost, 0);
    EXPECT_EQ(AppState.TORwyCondSaved, 5);
    EXPECT_EQ(AppState.LDRwyCondSaved, 6);
    EXPECT_EQ(AppState.LDAntiIceSaved, 2);
    EXPECT_EQ(AppState.LDSpoilerSaved, 0);
    EXPECT_EQ(AppState.LDAntiSkidSaved, 0);
    EXPECT_EQ(AirportDbState.LastAirportID, "EGLL");
    EXPECT_EQ(PageEntries.UseProposedWeight, 1);

    // Only a 1 checks the proposed weight.
    for (auto [value, expected] : {std::pair{"1", 1}, {"0", 0}, {"-1", 0}, {"2", 0}}) {
        ApplySettingsToSharedState(ParseWithLine(SettingsLine::UseProposedWeight, value));
        EXPECT_EQ(PageEntries.UseProposedWeight, expected) << value;
    }
}

class SettingsFileDiskTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Group and others get read and execute so the unprivileged child in
        // WriteWithoutFolderRights can reach the folder, still without write rights.
        fs::permissions(folder_.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                            fs::perms::others_read | fs::perms::others_exec);
    }
    void TearDown() override {
        // A test may leave its folder read-only.
        fs::permissions(folder_.Path(), fs::perms::owner_all, fs::perm_options::add);
    }
    std::string Path() const { return folder_.File(SettingsFileName); }

    // Runs a write in a folder the writer may not change. root may change any folder, so there the
    // write runs in a child process as an unprivileged user.
    bool WriteWithoutFolderRights(const SettingsImage& image) {
        if (::geteuid() != 0) {
            // With owner read and execute only, no file can be created or renamed in the folder,
            // so the write must fail; rights come back before returning.
            fs::permissions(folder_.Path(), fs::perms::owner_read | fs::perms::owner_exec);
            bool written = WriteSettingsFile(Path(), image);
            fs::permissions(folder_.Path(), fs::perms::owner_all, fs::perm_options::add);
            return written;
        }
        // The child drops its group before its user, since after setuid it could no longer change
        // its group. It leaves through _exit so the copied process runs no exit handlers or test
        // teardown. Its exit code carries the result, with 2 meaning the drop failed.
        pid_t child = ::fork();
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
            ::_exit(WriteSettingsFile(Path(), image) ? 1 : 0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_NE(WEXITSTATUS(status), 2) << "could not drop privileges";
        return WEXITSTATUS(status) == 1;
    }
    TestFolder folder_;
};

TEST_F(SettingsFileDiskTest, WriteReplacesTheFileWhole) {
    ASSERT_TRUE(WriteSettingsFile(Path(), SampleImage()));
    ASSERT_TRUE(WriteSettingsFile(Path(), DefaultSettings()));
    // The file holds exactly the default text with nothing of the sample left, and one regular
    // file is in the folder, so no temporary copy remains.
    EXPECT_EQ(ReadWholeFile(Path()), SettingsText(DefaultSettings()));
    SettingsRead read = ReadSettingsFile(Path());
    EXPECT_TRUE(read.FromFile);
    EXPECT_EQ(read.Values, DefaultSettings());
    int files = 0;
    for (auto& entry : fs::directory_iterator(folder_.Path()))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
}

TEST_F(SettingsFileDiskTest, FailedWriteReportsItAndLeavesTheOldFileIntact) {
    ASSERT_TRUE(WriteSettingsFile(Path(), SampleImage()));
    const std::optional<std::string> before = ReadWholeFile(Path());
    EXPECT_FALSE(WriteWithoutFolderRights(DefaultSettings()));
    // The old file must read back as the sample both byte for byte and through the parser.
    EXPECT_EQ(ReadWholeFile(Path()), before);
    EXPECT_EQ(ReadSettingsFile(Path()).Values, SampleImage());

    // A folder in the file's place: the write fails, the reader gives the defaults.
    fs::remove(Path());
    // The folder keeps an entry so the write cannot replace it; reading it gives the defaults, and
    // a target inside a missing folder fails as well.
    fs::create_directories(Path() + "/inside");
    EXPECT_FALSE(WriteSettingsFile(Path(), SampleImage()));
    EXPECT_FALSE(ReadSettingsFile(Path()).FromFile);
    EXPECT_FALSE(WriteSettingsFile(folder_.File("missing") + "/" + SettingsFileName, SampleImage()));
}

TEST_F(SettingsFileDiskTest, PathIsInTheProgramFolder) {
    ResetSharedState();
    // SettingsFilePath must match Path(), which joins the test folder with SettingsFileName.
    AppState.AppFolder = folder_.Path();
    EXPECT_EQ(SettingsFilePath(), Path());
}

// A byte-order mark that an editor put before the first line reads as if it were not there, and the file
// written back carries none.
TEST_F(SettingsFileDiskTest, AFileWithAByteOrderMarkReadsAsWithout) {
    const std::string text = SettingsText(SampleImage());
    // The three bytes are written raw before the text, in binary mode so no line end is altered.
    std::ofstream(Path(), std::ios::binary) << "\xEF\xBB\xBF" << text;
    const SettingsRead read = ReadSettingsFile(Path());
    EXPECT_TRUE(read.FromFile);
    EXPECT_EQ(read.Values, SampleImage());
    ASSERT_TRUE(WriteSettingsFile(Path(), read.Values));
    // The rewritten file equals the text without those three leading bytes.
    EXPECT_EQ(ReadWholeFile(Path()), text);
}
