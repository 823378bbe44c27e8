/*
 * Tests the airport data file functions directly: the text `AirportDataFileText` builds, the round
 * trip through `WriteAirportDataFile` and `ReadAirportDataFile`, and the files the reader refuses.
 * The reader takes 14 lines unless asked for fewer (11 for the landing page) and returns an empty
 * optional for anything unusable. The fixture writes raw bytes into a test folder so that each
 * file's exact contents are under the test's control.
 */
#include "pages/airport_data_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "base/file_io.h"
#include "support/test_folder.h"

namespace fs = std::filesystem;

namespace {

class AirportDataFileTest : public ::testing::Test {
  protected:
    std::string Path(const std::string& name) const { return folder_.File(name); }
    // Binary mode keeps CRLF, NUL and byte-order-mark bytes exactly as given.
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    TestFolder folder_;
};

AirportDataValues Departure() {
    AirportDataValues values;
    values.AirportInfo = "KXYZ Big Field, Springfield, IL";
    // Entry 0 is unused so that index matches box number 1 to 13. Boxes 11 and 12 are empty.
    const char* boxes[] = {"",    "5431", "35",  "9000", "-1.2", "29.92", "-5",
                           "350", "12",   "3.5", "8000", "",     "",      "21500"};
    for (int box = 1; box <= 13; ++box)
        values.Box[box] = boxes[box];
    return values;
}

// Lines(2) gives "\"v1\"\r\n\"v2\"\r\n", numbered quoted CRLF lines.
std::string Lines(int count) {
    std::string text;
    for (int line = 1; line <= count; ++line)
        text += "\"v" + std::to_string(line) + "\"\r\n";
    return text;
}

// Each value is quoted with inner quotes doubled, and CRLF inside the info becomes two blanks.
// Every line ends in CRLF, and empty boxes are written as "".
TEST_F(AirportDataFileTest, WritesFourteenQuotedLines) {
    AirportDataValues values = Departure();
    values.AirportInfo = "Say \"Hi\"\r\nthere";
    EXPECT_EQ(AirportDataFileText(values),
              "\"Say \"\"Hi\"\"  there\"\r\n\"5431\"\r\n\"35\"\r\n\"9000\"\r\n"
              "\"-1.2\"\r\n\"29.92\"\r\n\"-5\"\r\n\"350\"\r\n\"12\"\r\n\"3.5\"\r\n"
              "\"8000\"\r\n\"\"\r\n\"\"\r\n\"21500\"\r\n");
}

TEST_F(AirportDataFileTest, SaveAndOpenGiveBackEveryText) {
    struct Case {
        const char* name;
        std::string info;
        std::string expected;
    };
    const Case cases[] = {
        {"CommasInTheName", "KXYZ Big Field, Springfield, IL", "KXYZ Big Field, Springfield, IL"},
        {"DoubleQuotes", "\"Quoted\" name \"\"", "\"Quoted\" name \"\""},
        {"LineBreaksBecomeBlanks", "two\r\nlines\nhere", "two  lines here"},
        {"BlanksAndNonAscii", "  Zürich – Kloten  ", "  Zürich – Kloten  "},
        {"Empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AirportDataValues values = Departure();
        values.AirportInfo = c.info;
        // Box 11 and a quoted box 12 must also come back unchanged.
        values.Box[11] = "hidden 11";
        values.Box[12] = "\"12\"";
        ASSERT_TRUE(WriteAirportDataFile(Path("dep.a3c"), values));
        std::optional<AirportDataValues> read = ReadAirportDataFile(Path("dep.a3c"));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->AirportInfo, c.expected);
        for (int box = 1; box <= 13; ++box)
            EXPECT_EQ(read->Box[box], values.Box[box]) << box;
    }
}

// A byte-order mark that an editor put before the first line is no part of the airport's name, and the
// file written back carries none.
TEST_F(AirportDataFileTest, AFileWithAByteOrderMarkReadsAsWithout) {
    const std::string text = AirportDataFileText(Departure());
    Write("bom.a3c", "\xEF\xBB\xBF" + text);
    const std::optional<AirportDataValues> read = ReadAirportDataFile(Path("bom.a3c"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->AirportInfo, "KXYZ Big Field, Springfield, IL");
    EXPECT_EQ(read->Box, Departure().Box);
    ASSERT_TRUE(WriteAirportDataFile(Path("bom.a3c"), *read));
    // The rewritten file equals the text without the mark.
    EXPECT_EQ(ReadWholeFile(Path("bom.a3c")), text);
}

TEST_F(AirportDataFileTest, ReadsOnlyTheLinesAskedForAndIgnoresExtraLines) {
    Write("eleven.a3c", Lines(11));
    std::optional<AirportDataValues> landing = ReadAirportDataFile(Path("eleven.a3c"), 11);
    ASSERT_TRUE(landing);
    EXPECT_EQ(landing->AirportInfo, "v1");
    EXPECT_EQ(landing->Box[10], "v11");
    EXPECT_EQ(landing->Box[11], "");
    EXPECT_FALSE(ReadAirportDataFile(Path("eleven.a3c"))); // the takeoff page reads 14

    Write("long.a3c", Lines(20) + std::string("\0\x01binary tail", 13));
    std::optional<AirportDataValues> extra = ReadAirportDataFile(Path("long.a3c"));
    ASSERT_TRUE(extra);
    EXPECT_EQ(extra->Box[13], "v14");

    // LF line ends and unquoted lines are read as well; a last line may lack its line end.
    std::string plain;
    for (int line = 1; line <= 14; ++line)
        plain += "p" + std::to_string(line) + (line < 14 ? "\n" : "");
    Write("plain.a3c", plain);
    std::optional<AirportDataValues> unquoted = ReadAirportDataFile(Path("plain.a3c"));
    ASSERT_TRUE(unquoted);
    EXPECT_EQ(unquoted->AirportInfo, "p1");
    EXPECT_EQ(unquoted->Box[13], "p14");
}

TEST_F(AirportDataFileTest, RefusesFilesThatAreNotAirportData) {
    std::string binary;
    for (int i = 0; i < 512; ++i)
        binary += static_cast<char>(i * 7 % 256);
    std::string nulInLine = Lines(14);
    // Index 5 is the first line's LF, now a NUL.
    nulInLine[5] = '\0';
    Write("empty.a3c", "");
    Write("short.a3c", Lines(13));
    Write("binary.a3c", binary);
    Write("nul.a3c", nulInLine);
    // Valid lines followed by more than any airport data file holds (1 MiB): not read at all.
    Write("huge.a3c", Lines(14) + std::string(1024 * 1024, '\n'));
    fs::create_directories(Path("folder.a3c"));
    for (const char* name :
         {"missing.a3c", "empty.a3c", "short.a3c", "binary.a3c", "nul.a3c", "huge.a3c", "folder.a3c"}) {
        EXPECT_FALSE(ReadAirportDataFile(Path(name))) << name;
    }
    EXPECT_FALSE(ReadAirportDataFile(""));
}

TEST_F(AirportDataFileTest, FailedSaveLeavesTheOldFile) {
    Write("old.a3c", Lines(14));
    // A folder in the way of the temporary file's rename, and a folder that does not exist.
    fs::create_directories(Path("blocked.a3c") + "/inside");
    EXPECT_FALSE(WriteAirportDataFile(Path("blocked.a3c"), Departure()));
    EXPECT_FALSE(WriteAirportDataFile(Path("no/such/dep.a3c"), Departure()));
    // An empty path fails as well, and none of these failures change old.a3c.
    EXPECT_FALSE(WriteAirportDataFile("", Departure()));
    EXPECT_EQ(ReadWholeFile(Path("old.a3c")), Lines(14));
    // A name without an extension stays as given.
    ASSERT_TRUE(WriteAirportDataFile(Path("noext"), Departure()));
    EXPECT_TRUE(fs::exists(Path("noext")));
}

} // namespace
