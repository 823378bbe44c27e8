// The database files: line decoder, search and the files' absence.
#include <filesystem>
#include <gtest/gtest.h>

#include "airportdb/airport_db.h"
#include "base/file_io.h"
#include "base/shared_state.h"
#include "support/test_folder.h"

namespace fs = std::filesystem;

namespace {

// The fixture's own scrambling: every character raised by 128, line ends plain.
std::string Stored(std::string_view plain) {
    std::string out;
    for (const char c : plain)
        out.push_back(c == '\r' || c == '\n' ? c : static_cast<char>(static_cast<unsigned char>(c) + 128));
    return out;
}

// A record line of n fields "<prefix>1," .. "<prefix>n,".
std::string Fields(const std::string& prefix, int n) {
    std::string line;
    for (int i = 1; i <= n; ++i)
        line += prefix + std::to_string(i) + ",";
    return line;
}

// An airport line with key, identifier and NOTAM field; the other fields named by number.
std::string Airport(const std::string& key, const std::string& id, const std::string& notam = "N",
                    const std::string& name = "NAME") {
    return "APT," + key + "," + id + ",f4,f5,f6,f7," + name + ",f9,f10,f11,f12,f13,f14,f15,f16,f17," + notam +
           ",f19,f20,f21,f22,f23,";
}

std::string Runway(const std::string& key, const std::string& length) {
    return key + "," + length + ",100,ASPH,09,90,10,,,,,27,270,12,,,,,,,,,,,,,";
}

struct DecodeCase {
    const char* name;
    DbRecordKind kind;
    std::string stored;
    bool record;
    std::vector<std::pair<int, std::string>> fields; // expected non-empty fields; all others empty
};

class AirportDbTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetSharedState(); }
    void Search(const std::string& airports, const std::string& runways, const std::string& id) {
        SearchAirportDb(Stored(airports), Stored(runways), id);
    }
};

TEST_F(AirportDbTest, DecodesLinesByTheFieldRules) {
    const std::string raw1 = std::string(1, '\x01'), rawCr = "\r";
    const std::vector<DecodeCase> cases = {
        {"short line", DbRecordKind::Airport, Stored("a,b,c,"), true, {{1, "a"}, {2, "b"}, {3, "c"}}},
        {"text after the last comma",
         DbRecordKind::Runway,
         Stored("K1,8000,tail"),
         true,
         {{1, "K1"}, {2, "8000"}}},
        {"blanks stay", DbRecordKind::Airport, Stored(" a , b,"), true, {{1, " a "}, {2, " b"}}},
        {"tab dropped", DbRecordKind::Airport, Stored("a\tb,"), true, {{1, "ab"}}},
        {"apostrophe dropped from runways", DbRecordKind::Runway, Stored("A'B,"), true, {{1, "AB"}}},
        {"apostrophe kept in airports", DbRecordKind::Airport, Stored("A'B,"), true, {{1, "A'B"}}},
        {"bytes below the shift dropped",
         DbRecordKind::Airport,
         Stored("A") + raw1 + rawCr + Stored("B,"),
         true,
         {{1, "AB"}}},
        {"empty fields", DbRecordKind::Airport, Stored(",,x,"), true, {{3, "x"}}},
        {"empty line", DbRecordKind::Airport, "", false, {}},
        {"CR alone", DbRecordKind::Runway, "\r", false, {}},
        {"no comma", DbRecordKind::Airport, Stored("abc"), false, {}},
    };
    for (const DecodeCase& c : cases) {
        std::array<std::string, 27> fields;
        fields.fill("old");
        EXPECT_EQ(DecodeDbLine(c.stored, c.kind, fields), c.record) << c.name;
        const int count = c.kind == DbRecordKind::Airport ? 23 : 26;
        for (int i = 1; i <= count; ++i) {
            std::string expected;
            for (const auto& [index, text] : c.fields)
                if (index == i) expected = text;
            EXPECT_EQ(fields[static_cast<size_t>(i)], expected) << c.name << " field " << i;
        }
    }
}

TEST_F(AirportDbTest, FieldsPastTheRecordReplaceTheLastOne) {
    std::array<std::string, 27> fields;
    ASSERT_TRUE(DecodeDbLine(Stored(Fields("a", 25)), DbRecordKind::Airport, fields));
    EXPECT_EQ(fields[22], "a22");
    EXPECT_EQ(fields[23], "a25");
    ASSERT_TRUE(DecodeDbLine(Stored(Fields("r", 28)), DbRecordKind::Runway, fields));
    EXPECT_EQ(fields[25], "r25");
    EXPECT_EQ(fields[26], "r28");
}

TEST_F(AirportDbTest, FindsAirportsByExactIdentifier) {
    const std::string airports = Airport("K1", "FIRST", "Y") + "\r\n\r\n" + Airport("K2", "SECOND", "y") +
                                 "\r\n" + Airport("K3", "", "N", "NO IDENT") + "\r\n" +
                                 Airport("K4", "LAST", "") + "\r\n";
    const std::string runways = Runway("K1", "5000") + "\r\n";
    struct Case {
        std::string id;
        bool found;
        std::string key, notam;
    };
    for (const Case& c : std::vector<Case>{{"FIRST", true, "K1", "Yes"},
                                           {"SECOND", true, "K2", "y"},
                                           {"LAST", true, "K4", ""},
                                           {"", true, "K3", "No"},
                                           {"first", false, "", ""},
                                           {"FIRS", false, "", ""},
                                           {"NOWHERE", false, "", ""}}) {
        Search(airports, runways, c.id);
        EXPECT_EQ(AirportDbState.AirportNotFound, !c.found) << c.id;
        EXPECT_EQ(AirportDbState.AirportFields[2], c.key) << c.id;
        EXPECT_EQ(AirportDbState.AirportFields[18], c.notam) << c.id;
        if (!c.found) {
            for (int i = 1; i <= 23; ++i)
                EXPECT_EQ(AirportDbState.AirportFields[static_cast<size_t>(i)], "") << c.id << " field " << i;
            EXPECT_EQ(AirportDbState.RunwayCount, 0);
            EXPECT_TRUE(AirportDbState.NoRunwayInfo);
        }
    }
    // The last line is found without a final line end too, and an empty identifier finds nothing
    // when every airport has one.
    Search(Airport("K1", "ONLY"), "", "ONLY");
    EXPECT_FALSE(AirportDbState.AirportNotFound);
    Search(Airport("K1", "ONLY") + "\r\n\r\n", "", "");
    EXPECT_TRUE(AirportDbState.AirportNotFound);
}

TEST_F(AirportDbTest, AShortLineTakesNothingOverFromTheLineBefore) {
    Search(Airport("K1", "LONG") + "\r\nAPT,K2,SHORT,\r\n", "", "SHORT");
    EXPECT_EQ(AirportDbState.AirportFields[3], "SHORT");
    for (int i = 4; i <= 23; ++i)
        EXPECT_EQ(AirportDbState.AirportFields[static_cast<size_t>(i)], "") << i;
    // A 25-field airport line: field 23 is its 25th field.
    Search("APT,K9,WIDE," + Fields("x", 22) + "\r\n", "", "WIDE");
    EXPECT_EQ(AirportDbState.AirportFields[23], "x22");
    EXPECT_EQ(AirportDbState.AirportFields[22], "x19");
}

TEST_F(AirportDbTest, CollectsTheAirportsRunwaysInFileOrder) {
    const std::string airports = Airport("K1", "ONE") + "\r\n" + Airport("K'2", "TWO") + "\r\n" +
                                 Airport("K3", "NONE") + "\r\n" + Airport("", "EMPTYKEY") + "\r\n";
    const std::string runways = Runway("K1", "4000") + "\r\n\r\n" + Runway("K2", "9000") + "\r\n" +
                                Runway("k1", "1") + "\r\n" + Runway("K1", "5000");
    struct Case {
        std::string id, runways;
        int count;
        std::string firstLength, lastLength;
    };
    for (const Case& c : std::vector<Case>{{"ONE", runways, 2, "4000", "5000"},
                                           {"ONE", runways + "\r\n", 2, "4000", "5000"},
                                           // the airport keeps its apostrophe, the runway file drops it
                                           {"TWO", runways, 0, "", ""},
                                           {"NONE", runways, 0, "", ""},
                                           // an empty key matches no empty line
                                           {"EMPTYKEY", runways, 0, "", ""}}) {
        Search(airports, c.runways, c.id);
        EXPECT_FALSE(AirportDbState.AirportNotFound) << c.id;
        EXPECT_EQ(AirportDbState.RunwayCount, c.count) << c.id;
        EXPECT_EQ(AirportDbState.NoRunwayInfo, c.count == 0) << c.id;
        if (c.count > 0) {
            EXPECT_EQ(AirportDbState.RunwayTable[1][2], c.firstLength);
            EXPECT_EQ(AirportDbState.RunwayTable[static_cast<size_t>(c.count)][2], c.lastLength);
        }
    }
    EXPECT_EQ(AirportDbState.AirportFields[2], "");
    // A runway line with an empty field 1 is a record and belongs to the airport with an empty key.
    Search(airports, Runway("", "1") + "\r\n", "EMPTYKEY");
    EXPECT_EQ(AirportDbState.RunwayCount, 1);
}

TEST_F(AirportDbTest, KeepsTheFirstTenOfElevenRunways) {
    std::string runways;
    for (int i = 1; i <= 11; ++i)
        runways += Runway("K1", std::to_string(1000 * i)) + "\r\n";
    Search(Airport("K1", "BUSY") + "\r\n", runways, "BUSY");
    EXPECT_EQ(AirportDbState.RunwayCount, 10);
    EXPECT_EQ(AirportDbState.RunwayTable[10][2], "10000");
}

TEST_F(AirportDbTest, AMissingFileLeavesTheNotFoundState) {
    const TestFolder programFolder;
    const fs::path folder = programFolder.Path();
    const std::string airports = Stored(Airport("K1", "ONE") + "\r\n");
    const std::string runways = Stored(Runway("K1", "4000") + "\r\n");
    struct Case {
        const char* name;
        bool airportFile, runwayFile;
        DbSearchStatus status;
    };
    for (const Case& c :
         std::vector<Case>{{"both", true, true, DbSearchStatus::Done},
                           {"no airport file", false, true, DbSearchStatus::DatabaseUnreadable},
                           {"no runway file", true, false, DbSearchStatus::DatabaseUnreadable},
                           {"neither", false, false, DbSearchStatus::DatabaseUnreadable}}) {
        fs::remove(folder / AirportDbFileName);
        fs::remove(folder / RunwayDbFileName);
        if (c.airportFile) {
            ASSERT_TRUE(WriteFileAtomic((folder / AirportDbFileName).string(), airports));
        }
        if (c.runwayFile) {
            ASSERT_TRUE(WriteFileAtomic((folder / RunwayDbFileName).string(), runways));
        }
        // A search that found the airport before: nothing of it may stay.
        Search(Airport("K1", "ONE"), Runway("K1", "4000"), "ONE");
        ASSERT_EQ(AirportDbState.RunwayCount, 1);
        EXPECT_EQ(SearchAirportDbFolder(folder.string(), "ONE"), c.status) << c.name;
        const bool found = c.status == DbSearchStatus::Done;
        EXPECT_EQ(AirportDbState.AirportNotFound, !found) << c.name;
        EXPECT_EQ(AirportDbState.NoRunwayInfo, !found) << c.name;
        EXPECT_EQ(AirportDbState.RunwayCount, found ? 1 : 0) << c.name;
        EXPECT_EQ(AirportDbState.AirportFields[3], found ? "ONE" : "") << c.name;
    }
}

TEST_F(AirportDbTest, ScramblingRoundTripsEveryPrintableByte) {
    std::string plain;
    for (int c = 32; c <= 126; ++c)
        plain.push_back(static_cast<char>(c));
    plain += "\r\n";
    const std::string stored = ScrambleDbText(plain);
    EXPECT_EQ(stored, Stored(plain));
    for (const char c : stored.substr(0, 95))
        EXPECT_TRUE(static_cast<unsigned char>(c) >= 0xA0 && static_cast<unsigned char>(c) <= 0xFE);
    EXPECT_EQ(UnscrambleDbText(stored), plain);
}

} // namespace
