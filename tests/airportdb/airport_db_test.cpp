// The database files: line decoder, search, the files' absence and damage.
#include <algorithm>
#include <chrono>
#if defined(__x86_64__)
#include <cpuid.h>
#endif
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <sys/stat.h>

#include "airportdb/airport_db.h"
#include "airportdb/db_block_reader.h"
#include "airportdb/db_line_sweep.h"
#include "base/file_io.h"
#include "base/shared_state.h"
#include "support/test_folder.h"

namespace fs = std::filesystem;

namespace {

// The sweep kernels this processor runs, widest first.
std::vector<DbSweepKernel> RunnableKernels() {
    std::vector<DbSweepKernel> kernels;
    for (const DbSweepKernel kernel : {DbSweepKernel::Avx512, DbSweepKernel::Avx2, DbSweepKernel::Baseline})
        if (DbSweepKernelRuns(kernel)) kernels.push_back(kernel);
    return kernels;
}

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

// Writes both files into the folder and records them, as an install does.
void WriteWholeDatabase(const TestFolder& folder, std::string_view airports, std::string_view runways) {
    ASSERT_TRUE(WriteFileAtomic(folder.File(AirportDbFileName), airports));
    ASSERT_TRUE(WriteFileAtomic(folder.File(RunwayDbFileName), runways));
    ASSERT_TRUE(RecordDatabaseIntegrity(folder.Path()));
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

TEST_F(AirportDbTest, ALongFieldIsKeptAsTheReportShowsItButALinkingFieldWhole) {
    const std::string shown(MaxShownFieldLength, 'x'), longer(MaxShownFieldLength + 1, 'x');
    const std::string huge(300000, 'x'), cut = shown + CutFieldMark;
    std::array<std::string, 27> fields;
    ASSERT_TRUE(DecodeDbLine(Stored("A," + huge + "," + huge + ",d," + shown + ",e," + longer + "," + huge +
                                    std::string(",") + Fields("f", 20)),
                             DbRecordKind::Airport, fields));
    EXPECT_EQ(fields[2], huge); // the key
    EXPECT_EQ(fields[3], huge); // the identifier
    EXPECT_EQ(fields[5], shown);
    EXPECT_EQ(fields[7], cut);
    EXPECT_EQ(fields[8], cut);
    EXPECT_EQ(fields[23], "f20"); // fields past the record replace the last one, cut alike
    ASSERT_TRUE(DecodeDbLine(Stored(huge + "," + huge + "'" + ",z,"), DbRecordKind::Runway, fields));
    EXPECT_EQ(fields[1], huge);
    EXPECT_EQ(fields[2], cut);
    EXPECT_EQ(fields[3], "z");
    // A long key finds its runways, and the whole line of a long field is read across the files' blocks.
    const TestFolder programFolder;
    const std::string airports = Stored(Airport(huge, "LONGKEY", "N", huge) + "\r\n");
    const std::string runways =
        Stored(Runway("K1", "1") + "\r\n" + Runway(huge, "2") + "\r\n" + Runway(huge + "x", "3") + "\r\n");
    WriteWholeDatabase(programFolder, airports, runways);
    for (const bool folder : {true, false}) {
        ASSERT_EQ(folder ? SearchAirportDbFolder(programFolder.Path(), "LONGKEY")
                         : SearchAirportDb(airports, runways, "LONGKEY"),
                  DbSearchStatus::Done);
        EXPECT_EQ(AirportDbState.AirportFields[2], huge);
        EXPECT_EQ(AirportDbState.AirportFields[8], cut);
        ASSERT_EQ(AirportDbState.RunwayCount, 1);
        EXPECT_EQ(AirportDbState.RunwayTable[1][2], "2");
    }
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
    Search(Airport("K1", "ONLY"), runways, "ONLY");
    EXPECT_FALSE(AirportDbState.AirportNotFound);
    Search(Airport("K1", "ONLY") + "\r\n\r\n", runways, "");
    EXPECT_TRUE(AirportDbState.AirportNotFound);
}

// An airport record with fewer fields than a record holds leaves the others empty, nothing of the line
// before it kept; one with more puts the last field into field 23. (Within a recorded database only what
// the update installs is read: its check holds every record to its count of fields.)
TEST_F(AirportDbTest, AShortOrWideAirportRecordIsReadByTheFieldRules) {
    const std::string runways = Runway("K1", "5000") + "\r\n";
    Search(Airport("K1", "LONG") + "\r\nAPT,K2,SHORT,\r\n", runways, "LONG");
    ASSERT_EQ(AirportDbState.AirportFields[8], "NAME");
    Search(Airport("K1", "LONG") + "\r\nAPT,K2,SHORT,\r\n", runways, "SHORT");
    EXPECT_FALSE(AirportDbState.AirportNotFound);
    EXPECT_EQ(AirportDbState.AirportFields[2], "K2");
    for (int i = 4; i <= 23; ++i)
        EXPECT_EQ(AirportDbState.AirportFields[static_cast<size_t>(i)], "") << i;
    EXPECT_EQ(SearchAirportDb(Stored("APT,K9,WIDE," + Fields("x", 22) + "\r\n"), Stored(runways), "WIDE"),
              DbSearchStatus::Done);
    EXPECT_EQ(AirportDbState.AirportFields[23], "x22");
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
        if (c.airportFile && c.runwayFile) {
            ASSERT_TRUE(RecordDatabaseIntegrity(folder.string()));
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

// The search as the files are defined, one whole line at a time: the yardstick for the search that reads
// the files in blocks.
struct PlainSearch {
    bool found = false;
    bool told = false; // the database could not be read: the not-found state
    std::array<std::string, 24> airport{};
    std::vector<std::array<std::string, 27>> runways;
};

// One line of a file decoded on its own: whether it is a record, its fields, and whether the update would
// take its bytes in a received file (every byte of the scrambled range, but for an LF's CR).
struct PlainLine {
    bool record = false;
    bool sound = false;
    std::array<std::string, 27> fields{};
};

std::vector<PlainLine> LinesOf(std::string_view file, DbRecordKind kind) {
    std::vector<PlainLine> lines;
    size_t start = 0;
    while (start < file.size()) {
        const size_t end = std::min(file.find('\n', start), file.size());
        std::string_view text = file.substr(start, end - start);
        PlainLine& line = lines.emplace_back();
        line.record = DecodeDbLine(text, kind, line.fields);
        // A CR is a line end only right before an LF.
        if (end < file.size() && !text.empty() && text.back() == '\r') text.remove_suffix(1);
        line.sound = std::all_of(text.begin(), text.end(),
                                 [](char c) { return static_cast<unsigned char>(c) >= 128; });
        start = end + 1;
    }
    return lines;
}

// Both files decoded line by line, once.
struct PlainDatabase {
    std::vector<PlainLine> airports, runways;
    PlainDatabase(std::string_view airportFile, std::string_view runwayFile)
        : airports(LinesOf(airportFile, DbRecordKind::Airport)),
          runways(LinesOf(runwayFile, DbRecordKind::Runway)) {}
    // A line that the search reads (the airport file's up to the airport, all of it when the airport is not
    // there; every runway line for an airport found) with a byte the update refuses is told.
    PlainSearch Search(const std::string& id) const {
        PlainSearch result;
        PlainSearch told;
        told.told = true;
        for (const PlainLine& line : airports) {
            if (!line.sound) return told;
            if (line.record && line.fields[3] == id) {
                result.found = true;
                std::copy_n(line.fields.begin(), result.airport.size(), result.airport.begin());
                break;
            }
        }
        if (!result.found) return result;
        if (result.airport[18] == "Y") result.airport[18] = "Yes";
        if (result.airport[18] == "N") result.airport[18] = "No";
        for (const PlainLine& line : runways) {
            if (!line.sound) return told;
            if (!line.record || line.fields[1] != result.airport[2]) continue;
            if (result.runways.size() < 10) result.runways.push_back(line.fields);
        }
        return result;
    }
};

void ExpectStateIs(const PlainSearch& expected, const std::string& what) {
    const AirportDbStateRecord& db = AirportDbState;
    if (expected.told) {
        ASSERT_TRUE(db.AirportNotFound) << what;
        ASSERT_EQ(db.RunwayCount, 0) << what;
        return;
    }
    ASSERT_EQ(db.AirportNotFound, !expected.found) << what;
    for (size_t i = 1; i <= 23; ++i)
        ASSERT_EQ(db.AirportFields[i], expected.airport[i]) << what << " airport field " << i;
    ASSERT_EQ(db.RunwayCount, static_cast<int>(expected.runways.size())) << what;
    ASSERT_EQ(db.NoRunwayInfo, expected.runways.empty()) << what;
    for (size_t r = 0; r < expected.runways.size(); ++r)
        for (size_t i = 1; i <= 26; ++i)
            ASSERT_EQ(db.RunwayTable[r + 1][i], expected.runways[r][i])
                << what << " runway " << r + 1 << "/" << i;
}

// Files of several blocks whose lines cross the blocks' edges anywhere: long names, identifiers shared by
// more than one line, dropped bytes (a tab, an apostrophe in a runway key; in the airport file's second
// half raw bytes below the shift and a raw CR, which are damage) inside the compared fields, short and
// overlong lines, empty lines, LF without CR.
// What the files hold that the reader drops.
enum class Dropped { Nothing, Characters, Everything };

void ExpectSearchesAgreeOnFilesOfSeveralBlocks(Dropped dropped) {
    SCOPED_TRACE(dropped == Dropped::Nothing      ? "every byte readable"
                 : dropped == Dropped::Characters ? "tabs and apostrophes dropped"
                                                  : "bytes below the shift and characters dropped");
    const bool raw = dropped == Dropped::Everything, characters = dropped != Dropped::Nothing;
    std::mt19937 random(30);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const std::string raw1(1, '\x01'), rawCr = "\r";
    const auto ident = [&] {
        return std::string(1, static_cast<char>('A' + pick(4))) + std::to_string(pick(300));
    };
    std::string airports, runways;
    std::vector<std::string> ids{"", "Q9", "A1"};
    for (int line = 0; line < 2000; ++line) {
        const std::string id = ident();
        const std::string key = "K" + std::to_string(pick(500));
        int kind = pick(40);
        // Bytes the update refuses only in the file's second half, so that airports before them read.
        if (((!raw || line < 1000) && (kind == 5 || kind == 6)) || (!characters && kind == 7)) kind = 8;
        // half the lines with a field left open or a dropped byte in the identifier are searched for
        if (line % 59 == 0 || ((kind == 1 || (kind >= 5 && kind <= 7)) && line % 2 == 0)) ids.push_back(id);
        std::string name = kind == 0 ? std::string(static_cast<size_t>(20000 + pick(90000)), 'N') : "NAME";
        std::string text;
        if (kind == 1)
            text = "APT," + key + "," + id; // field 3 never closed
        else if (kind == 2)
            text = "APT," + key + ",,f4,"; // an empty identifier
        else if (kind == 3)
            text = "APT," + key + "," + id + "," + Fields("x", 24);
        else if (kind == 4)
            text = "no comma at all";
        else
            text = Airport(key, id, pick(2) ? "Y" : "N", name);
        std::string stored = Stored(text);
        if (kind == 5 || kind == 6) {
            // a byte the update refuses, inside the identifier or the key
            const size_t at =
                stored.find(Stored(id)) + 1 + static_cast<size_t>(pick(static_cast<int>(id.size())));
            stored.insert(at, kind == 5 ? raw1 : rawCr);
        }
        if (kind == 7) stored.insert(stored.find(Stored(id)) + 1, Stored("\t"));
        airports += stored + (pick(10) == 0 ? "\n" : "\r\n") + (pick(50) == 0 ? "\r\n" : "");
    }
    for (int line = 0; line < 8000; ++line) {
        std::string key = "K" + std::to_string(pick(500));
        if (characters && pick(30) == 0) key.insert(1, "'");
        std::string stored = Stored(Runway(key, std::to_string(line)));
        if (pick(200) == 0) stored += Stored(std::string(static_cast<size_t>(70000), 'R'));
        runways += stored + "\r\n";
    }
    const TestFolder programFolder;
    WriteWholeDatabase(programFolder, airports, runways);
    ASSERT_GT(airports.size(), 3 * DbBlockReader::BlockSize);
    ASSERT_GT(runways.size(), 3 * DbBlockReader::BlockSize);
    const PlainDatabase plain(airports, runways);
    int found = 0, withRunways = 0;
    for (const std::string& id : ids) {
        const PlainSearch expected = plain.Search(id);
        found += expected.found && !expected.told;
        withRunways += !expected.runways.empty();
        const DbSearchStatus status =
            expected.told ? DbSearchStatus::DatabaseUnreadable : DbSearchStatus::Done;
        ASSERT_EQ(SearchAirportDbFolder(programFolder.Path(), id), status) << id;
        ExpectStateIs(expected, "folder " + id);
        ASSERT_EQ(SearchAirportDb(airports, runways, id), status) << id;
        ExpectStateIs(expected, "memory " + id);
    }
    EXPECT_GT(found, 40);
    EXPECT_GT(withRunways, 30);
    // The last line, found without a final line end, and its runways on the last line.
    const std::string last = Stored(Airport("KZ", "ZLAST")), lastRunway = Stored(Runway("KZ", "1"));
    WriteWholeDatabase(programFolder, airports + last, runways + lastRunway);
    const PlainSearch lastExpected = PlainDatabase(airports + last, runways + lastRunway).Search("ZLAST");
    EXPECT_EQ(lastExpected.told, raw); // after the damage of the airport file's second half
    ASSERT_EQ(SearchAirportDbFolder(programFolder.Path(), "ZLAST"),
              raw ? DbSearchStatus::DatabaseUnreadable : DbSearchStatus::Done);
    ExpectStateIs(lastExpected, "last line");
    EXPECT_EQ(AirportDbState.RunwayCount, raw ? 0 : 1);
    if (!raw) return;
    // A byte the update refuses (a CR, a raw byte) in the runway file's last block: every airport found is
    // told, whichever line holds it.
    for (const std::string& byte : {rawCr, raw1}) {
        std::string damaged = runways;
        damaged.insert(damaged.size() - 40, byte);
        WriteWholeDatabase(programFolder, airports, damaged);
        const PlainDatabase plainDamaged(airports, damaged);
        for (const std::string& id : ids) {
            const PlainSearch expected = plainDamaged.Search(id);
            ASSERT_EQ(expected.told, plain.Search(id).found || plain.Search(id).told) << id;
            ASSERT_EQ(SearchAirportDbFolder(programFolder.Path(), id),
                      expected.told ? DbSearchStatus::DatabaseUnreadable : DbSearchStatus::Done)
                << id;
            ExpectStateIs(expected, "damaged runways " + id);
        }
    }
}

// On a processor with AVX2 the search sweeps 64 bytes at a time, whichever compiler built it: never a byte at
// a time, which is all a build without the wide kernels has.
TEST(AirportDbKernels, AProcessorWithAvx2SweepsWithAWideKernel) {
#if defined(__x86_64__)
    if (!__builtin_cpu_supports("avx2") || !__builtin_cpu_supports("bmi"))
        GTEST_SKIP() << "this processor has no AVX2";
    EXPECT_TRUE(DbSweepKernelRuns(DbSweepKernel::Avx2));
    const bool avx512 = __builtin_cpu_supports("avx512bw");
    EXPECT_EQ(DbSweepKernelRuns(DbSweepKernel::Avx512), avx512);
    EXPECT_EQ(DbSweepKernelInUse(), avx512 ? DbSweepKernel::Avx512 : DbSweepKernel::Avx2);
    LimitDbSweep(DbSweepKernel::Avx2);
    EXPECT_EQ(DbSweepKernelInUse(), DbSweepKernel::Avx2);
    LimitDbSweep(DbSweepKernel::Baseline);
    EXPECT_EQ(DbSweepKernelInUse(), DbSweepKernel::Baseline);
    LimitDbSweep(DbSweepKernel::Avx512);
#else
    GTEST_SKIP() << "the wide kernels are built for x86-64";
#endif
}

// One sweep of whole lines, with each kernel the processor runs, against the rule byte by byte: every byte
// kept, an LF, or a CR right before an LF; the runway file drops the apostrophe too. Lines of CR LF and of
// LF alone, over several chunks of 64 bytes, swept from several starts, with a CR and with another byte
// below the shift in place of each byte in turn (the chunks' edges and the byte after a chunk among them).
TEST(AirportDbKernels, EachKernelPassesACrOnlyRightBeforeAnLf) {
    const auto soundByRule = [](const std::string& bytes, size_t begin, bool runway) {
        for (size_t i = begin; i < bytes.size(); ++i) {
            const auto byte = static_cast<unsigned char>(bytes[i]);
            const bool kept = byte >= 0xA0 && !(runway && byte == '\'' + DbCharShift);
            const bool lineEndCr = byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
            if (!kept && byte != '\n' && !lineEndCr) return false;
        }
        return true;
    };
    const std::string key = ScrambleDbText("K7");
    for (const std::string lineEnd : {"\r\n", "\n"}) {
        std::string lines;
        for (int line = 0; lines.size() < 300; ++line)
            lines +=
                ScrambleDbText("K" + std::to_string(line) + ",RW" + std::to_string(line % 3) + ",8000,") +
                lineEnd;
        for (const bool runway : {false, true}) {
            const SweepPattern pattern{'\n', key.data(), key.size(), runway};
            for (const DbSweepKernel kernel : RunnableKernels()) {
                LimitDbSweep(kernel);
                for (const char damage : {'\r', '\x01'}) {
                    // The last byte stays the LF that ends the sweep.
                    for (size_t place = 0; place + 1 < lines.size(); ++place) {
                        std::string bytes = lines;
                        bytes[place] = damage;
                        for (const size_t begin : {size_t{0}, size_t{1}, size_t{63}}) {
                            LineSweep sweep;
                            SweepWidest(bytes.data(), begin, bytes.size(), pattern, sweep);
                            EXPECT_EQ(sweep.Sound == bytes.size() - begin, soundByRule(bytes, begin, runway))
                                << "kernel " << static_cast<int>(kernel) << ", byte " << place << " made "
                                << static_cast<int>(damage) << ", from " << begin
                                << (lineEnd == "\n" ? ", LF alone" : ", CR LF") << (runway ? ", runway" : "");
                        }
                    }
                }
            }
            LimitDbSweep(DbSweepKernel::Avx512);
        }
    }
}

#if defined(__x86_64__)
// The state of the processor's registers that is in use (XGETBV 1): bit 2 the upper halves of the YMM
// registers, bit 6 the upper halves of the ZMM registers.
uint64_t RegisterStateInUse() {
    uint32_t low, high;
    asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    return static_cast<uint64_t>(high) << 32 | low;
}
#endif

// A wide kernel leaves no upper half of its registers in use: SSE2 code after it (the baseline sweep, the
// C library's) would pay for each instruction on some processors.
TEST(AirportDbKernels, AWideKernelEndsItsUseOfTheWideRegisters) {
#if defined(__x86_64__)
    uint32_t eax, ebx, ecx, edx;
    if (!__get_cpuid_count(0xD, 1, &eax, &ebx, &ecx, &edx) || (eax & 4) == 0)
        GTEST_SKIP() << "this processor does not tell which registers are in use";
    const uint64_t upperHalves = 1u << 2 | 1u << 6;
    std::string lines;
    while (lines.size() < 4096)
        lines += ScrambleDbText("K1,RW1,8000,") + "\r\n";
    const std::string key = ScrambleDbText("K1");
    for (const bool atLineEnd : {true, false}) {
        const SweepPattern pattern{atLineEnd ? '\n' : StoredComma, key.data(), key.size(), false};
        for (const DbSweepKernel kernel : {DbSweepKernel::Avx512, DbSweepKernel::Avx2}) {
            if (!DbSweepKernelRuns(kernel)) continue;
            LimitDbSweep(kernel);
            for (const bool stopWhenFull : {false, true}) {
                LineSweep sweep;
                sweep.StopWhenFull = stopWhenFull;
                SweepWidest(lines.data(), 0, lines.size(), pattern, sweep);
                EXPECT_EQ(RegisterStateInUse() & upperHalves, 0u)
                    << "kernel " << static_cast<int>(kernel) << (stopWhenFull ? ", stopped when full" : "");
            }
            // A sweep that stops at damage.
            std::string damaged = lines;
            damaged[1000] = '\r';
            LineSweep sweep;
            SweepWidest(damaged.data(), 0, damaged.size(), pattern, sweep);
            EXPECT_LT(sweep.Sound, damaged.size());
            EXPECT_EQ(RegisterStateInUse() & upperHalves, 0u) << "kernel " << static_cast<int>(kernel);
        }
    }
    LimitDbSweep(DbSweepKernel::Avx512);
#else
    GTEST_SKIP() << "the wide kernels are built for x86-64";
#endif
}

TEST_F(AirportDbTest, TheFolderSearchReadsEveryLineAsTheLineByLineReadingDoes) {
    // With dropped bytes of every kind here and there, with dropped characters only, with every byte
    // readable; with each sweep kernel the processor runs.
    for (const DbSweepKernel kernel : RunnableKernels()) {
        LimitDbSweep(kernel);
        for (const Dropped dropped : {Dropped::Everything, Dropped::Characters, Dropped::Nothing})
            ExpectSearchesAgreeOnFilesOfSeveralBlocks(dropped);
    }
    LimitDbSweep(DbSweepKernel::Avx512);
}

// Small random databases of a few kilobytes (enough for the vector sweeps), each searched for one of its
// identifiers or a missing one, keyed by identifier or by serial keys (K000001, ...) of which many share
// their first and last characters; at most one dropped byte a line (a tab, a runway apostrophe, and in half
// the databases a stray CR inside field 1 of either file, a CR before a runway line's end, a raw byte),
// short, overlong and empty lines, LF-only line ends.
struct RandomDatabase {
    std::string airports, runways, sought;
};

RandomDatabase MakeRandomDatabase(std::mt19937& random, bool serial) {
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const auto serialKey = [&] {
        const std::string digits = std::to_string(pick(40));
        return "K" + std::string(6 - digits.size(), '0') + digits;
    };
    // Inserts a byte the reader drops into the stored field that starts at `field`, `length` long.
    const auto dropInto = [&](std::string& stored, size_t field, size_t length, const std::string& byte) {
        stored.insert(field + static_cast<size_t>(pick(static_cast<int>(length) + 1)), byte);
    };
    RandomDatabase db;
    // Half the databases hold bytes the update refuses (a CR not before an LF, a raw byte); the others
    // a tab in their place, which the reader drops too.
    const bool damage = pick(2) == 0;
    const std::string cr = damage ? "\r" : Stored("\t"), raw = damage ? std::string(1, '\x01') : Stored("\t");
    std::vector<std::string> ids, keys;
    const int airportLines = 1 + pick(40);
    for (int line = 0; line < airportLines; ++line) {
        const std::string id = std::string(1, "ABN"[pick(3)]) + (pick(4) ? std::to_string(pick(9)) : "");
        const std::string key = serial ? serialKey() : id;
        ids.push_back(id);
        keys.push_back(key);
        const int kind = line == 0 ? 9 : pick(12);
        std::string stored;
        if (kind == 0) {
            stored = Stored("AP,T"); // too short to hold an identifier
        } else if (kind == 1) {
            stored = Stored("APT," + key + "," + id); // field 3 never closed
        } else if (kind == 2) {
            stored = Stored("APT," + key + "," + id + "," + Fields("x", 24));
        } else {
            stored = Stored(Airport(key, id, pick(2) ? "Y" : "N", pick(2) ? "NAME" : "N"));
            if (kind == 3) dropInto(stored, 0, 3, cr); // inside field 1
            if (kind == 4) dropInto(stored, 4 + key.size() + 1, id.size(), Stored("\t"));
            if (kind == 5) dropInto(stored, 4, key.size(), raw);
        }
        const bool last = line + 1 == airportLines;
        db.airports += stored + (last && pick(2) ? "" : pick(8) ? "\r\n" : "\n") + (pick(20) ? "" : "\r\n");
    }
    // A runway file without a runway record is damaged: the first line is a whole one.
    const int runwayLines = 1 + pick(90);
    for (int line = 0; line < runwayLines; ++line) {
        const std::string key = pick(3) ? keys[static_cast<size_t>(pick(static_cast<int>(keys.size())))]
                                        : (serial ? serialKey() : "A" + std::to_string(pick(9)));
        std::string stored = Stored(line == 0 || pick(15) ? Runway(key, std::to_string(line)) : key + ",1,");
        const int kind = pick(10);
        if (kind == 0) dropInto(stored, 0, key.size(), cr); // inside field 1
        if (kind == 1) dropInto(stored, 0, key.size(), Stored("'"));
        if (kind == 2) dropInto(stored, key.size() + 1, 2, raw);
        // A CR before a line's CR LF is no line end.
        db.runways += stored + (kind == 3 ? cr : "") + (pick(8) ? "\r\n" : "\n") + (pick(30) ? "" : "\r\n");
    }
    db.sought = pick(10) ? ids[static_cast<size_t>(pick(static_cast<int>(ids.size())))] : "Q9";
    return db;
}

TEST_F(AirportDbTest, SmallRandomDatabasesReadAsTheLineByLineReadingDoes) {
    std::mt19937 random(39);
    int told = 0, sound = 0; // databases whose damage the search read, and the others
    for (const DbSweepKernel kernel : RunnableKernels()) {
        LimitDbSweep(kernel);
        for (int round = 0; round < 1500; ++round) {
            const bool serial = round % 2 == 1;
            const RandomDatabase db = MakeRandomDatabase(random, serial);
            const std::string what = "kernel " + std::to_string(static_cast<int>(kernel)) +
                                     (serial ? " serial " : " ") + "round " + std::to_string(round) + " " +
                                     db.sought;
            const PlainSearch expected = PlainDatabase(db.airports, db.runways).Search(db.sought);
            told += expected.told;
            ASSERT_EQ(SearchAirportDb(db.airports, db.runways, db.sought),
                      expected.told ? DbSearchStatus::DatabaseUnreadable : DbSearchStatus::Done)
                << what;
            ExpectStateIs(expected, what);
            sound += !expected.told;
        }
    }
    LimitDbSweep(DbSweepKernel::Avx512);
    // Both occur: damage a search reads, and databases sound as far as it reads.
    EXPECT_GT(told, 100);
    EXPECT_GT(sound, 1000);
}

// A key that stands in more lines of a block than one sweep keeps places for: every runway line of one
// airport, and an identifier equal to a field every airport line holds.
TEST_F(AirportDbTest, AKeyInManyLinesOfABlockIsReadAsTheLineByLineReadingDoes) {
    std::string airports, runways;
    for (int line = 0; line < 1500; ++line) {
        airports += Stored(Airport("K" + std::to_string(line), "ID" + std::to_string(line), "N")) + "\r\n";
        runways += Stored(Runway(line % 3 ? "K1499" : "K7", std::to_string(line))) + "\r\n";
    }
    airports += Stored(Airport("K1499", "N")) + "\r\n";
    const TestFolder programFolder;
    WriteWholeDatabase(programFolder, airports, runways);
    const PlainDatabase plain(airports, runways);
    for (const DbSweepKernel kernel : RunnableKernels()) {
        LimitDbSweep(kernel);
        for (const std::string id : {"N", "ID7", "ID1499"}) {
            ASSERT_EQ(SearchAirportDbFolder(programFolder.Path(), id), DbSearchStatus::Done) << id;
            ExpectStateIs(plain.Search(id), "folder " + id);
            ASSERT_EQ(SearchAirportDb(airports, runways, id), DbSearchStatus::Done) << id;
            ExpectStateIs(plain.Search(id), "memory " + id);
        }
    }
    LimitDbSweep(DbSweepKernel::Avx512);
    EXPECT_EQ(AirportDbState.RunwayCount, 10);
}

// A byte the update refuses right before a line's LF (a raw byte in place of the CR, or a CR before the
// CR LF) is told wherever the search reads it, over several blocks, whichever kernel swept it: in the
// airport file for the airports from its line on and for an airport not there, in the runway file for
// every airport found.
TEST_F(AirportDbTest, AByteTheUpdateRefusesBeforeALineEndIsTold) {
    const TestFolder programFolder;
    for (const std::string lineEnd : {"\x01\n", "\r\r\n"}) {
        for (const bool inRunways : {false, true}) {
            std::string airports, runways;
            for (int line = 0; line < 12000; ++line) {
                airports += Stored(Airport("K" + std::to_string(line), "ID" + std::to_string(line))) +
                            (!inRunways && line == 6000 ? lineEnd : "\r\n");
                runways += Stored(Runway("K" + std::to_string(line), std::to_string(line))) +
                           (inRunways && line == 7000 ? lineEnd : "\r\n");
            }
            ASSERT_GT(runways.size(), DbBlockReader::BlockSize);
            WriteWholeDatabase(programFolder, airports, runways);
            const PlainDatabase plain(airports, runways);
            for (const DbSweepKernel kernel : RunnableKernels()) {
                LimitDbSweep(kernel);
                for (const std::string id : {"ID6000", "ID7000", "ID5999", "ID11999", "QQQ9"}) {
                    const PlainSearch expected = plain.Search(id);
                    EXPECT_EQ(expected.told, inRunways ? id != "QQQ9" : id != "ID5999") << id;
                    for (const bool folder : {true, false}) {
                        const std::string what = id + (folder ? " (folder)" : " (memory)") + " kernel " +
                                                 std::to_string(static_cast<int>(kernel)) +
                                                 (inRunways ? " runways" : " airports");
                        const DbSearchStatus status = folder ? SearchAirportDbFolder(programFolder.Path(), id)
                                                             : SearchAirportDb(airports, runways, id);
                        ASSERT_EQ(status,
                                  expected.told ? DbSearchStatus::DatabaseUnreadable : DbSearchStatus::Done)
                            << what;
                        ExpectStateIs(expected, what);
                    }
                }
            }
            LimitDbSweep(DbSweepKernel::Avx512);
        }
    }
}

TEST_F(AirportDbTest, ADamagedDatabaseIsUnreadableNotAMissingAirport) {
    const std::string goodAirports = Airport("K1", "ONE") + "\r\n" + Airport("K2", "TWO") + "\r\n";
    const std::string goodRunways = Runway("K1", "4000") + "\r\n" + Runway("K2", "5000") + "\r\n";
    const auto crOnly = [](std::string text) {
        std::string out;
        for (const char c : text)
            if (c != '\n') out.push_back(c);
        return out;
    };
    struct Case {
        const char* name;
        std::string airports, runways; // as stored
        std::string id;
    };
    const std::vector<Case> cases = {
        {"good database, airport there", Stored(goodAirports), Stored(goodRunways), "TWO"},
        {"good database, airport missing", Stored(goodAirports), Stored(goodRunways), "NINE"},
        {"a stray raw byte", Stored(goodAirports) + "\x01", Stored(goodRunways), "NINE"},
        {"airport file not scrambled", goodAirports, Stored(goodRunways), "ONE"},
        {"empty airport file", "", Stored(goodRunways), "ONE"},
        {"airport file of empty lines", "\r\n\r\n", Stored(goodRunways), ""},
        {"airport file with CR-only line ends", crOnly(Stored(goodAirports)), Stored(goodRunways), "TWO"},
        // The first record runs on over all the others.
        {"CR-only line ends, first airport", crOnly(Stored(goodAirports)), Stored(goodRunways), "ONE"},
        {"CR-only runway line ends, first runway", Stored(goodAirports), crOnly(Stored(goodRunways)), "ONE"},
        {"runway file not scrambled", Stored(goodAirports), goodRunways, "ONE"},
        {"runway file with CR-only line ends", Stored(goodAirports), crOnly(Stored(goodRunways)), "TWO"},
        // A stray CR inside a line's first field is damage, never a line end that lost its LF.
        {"a CR inside an airport line's first field", Stored("A") + "\r" + Stored(goodAirports.substr(1)),
         Stored(goodRunways), "ONE"},
        {"a CR inside a runway line's first field", Stored(goodAirports),
         Stored("K") + "\r" + Stored(goodRunways.substr(1)), "ONE"},
        // An airport without runways in a sound runway file is data, not damage; a runway file without a
        // runway, or the two files swapped, are damage whether or not the airport is there.
        {"airport without runways", Stored(goodAirports + Airport("K3", "THREE")), Stored(goodRunways),
         "THREE"},
        {"empty runway file", Stored(goodAirports), "", "ONE"},
        {"empty runway file, airport missing", Stored(goodAirports), "", "NINE"},
        {"runway file of empty lines", Stored(goodAirports), "\r\n\r\n", "ONE"},
        {"files swapped", Stored(goodRunways), Stored(goodAirports), "ONE"},
        {"files swapped, identifier a runway width", Stored(goodRunways), Stored(goodAirports), "100"},
        {"airport file holding runways", Stored(goodRunways), Stored(goodRunways), "NINE"},
        {"runway file holding airports", Stored(goodAirports), Stored(goodAirports), "ONE"},
        {"runway file holding airports, airport missing", Stored(goodAirports), Stored(goodAirports), "NINE"},
        // Cut inside a record, a record a field short, a runway file of another database.
        {"airport file cut inside its last record", Stored(goodAirports).substr(0, goodAirports.size() - 12),
         Stored(goodRunways), "ONE"},
        {"airport file cut inside its last record, airport missing",
         Stored(goodAirports).substr(0, goodAirports.size() - 12), Stored(goodRunways), "NINE"},
        {"runway file cut inside its last record", Stored(goodAirports),
         Stored(goodRunways).substr(0, goodRunways.size() - 12), "ONE"},
        {"runway file cut inside its last record, airport missing", Stored(goodAirports),
         Stored(goodRunways).substr(0, goodRunways.size() - 12), "NINE"},
        {"a runway record a field short", Stored(goodAirports),
         Stored(Runway("K1", "4000").erase(7, 1) + "\r\n" + Runway("K2", "5000") + "\r\n"), "ONE"},
        {"a field short in another airport's runway", Stored(goodAirports),
         Stored(Runway("K1", "4000").erase(7, 1) + "\r\n" + Runway("K2", "5000") + "\r\n"), "TWO"},
        {"runway file of another database", Stored(goodAirports), Stored(Runway("X1", "4000") + "\r\n"),
         "ONE"},
    };
    const TestFolder programFolder;
    WriteWholeDatabase(programFolder, Stored(goodAirports), Stored(goodRunways));
    for (const Case& c : cases) {
        // Damaged after the install, the files no longer match their record: every search is told.
        ASSERT_TRUE(WriteFileAtomic(programFolder.File(AirportDbFileName), c.airports));
        ASSERT_TRUE(WriteFileAtomic(programFolder.File(RunwayDbFileName), c.runways));
        const bool whole = c.airports == Stored(goodAirports) && c.runways == Stored(goodRunways);
        Search(goodAirports, goodRunways, "ONE");
        EXPECT_EQ(SearchAirportDbFolder(programFolder.Path(), c.id),
                  whole ? DbSearchStatus::Done : DbSearchStatus::DatabaseUnreadable)
            << c.name;
        EXPECT_EQ(AirportDbState.AirportNotFound, !whole || c.id == "NINE") << c.name;
        if (!whole) {
            EXPECT_EQ(AirportDbState.RunwayCount, 0) << c.name;
        }
        // Without a record (the files' bytes in memory) the search shows what it decodes, but never a
        // record the update would refuse.
        Search(goodAirports, goodRunways, "ONE");
        const PlainSearch expected = PlainDatabase(c.airports, c.runways).Search(c.id);
        EXPECT_EQ(SearchAirportDb(c.airports, c.runways, c.id),
                  expected.told ? DbSearchStatus::DatabaseUnreadable : DbSearchStatus::Done)
            << c.name;
        ExpectStateIs(expected, c.name);
    }
    // A missing runway file is told even when the airport is not there to look its runways up.
    ASSERT_TRUE(WriteFileAtomic(programFolder.File(AirportDbFileName), Stored(goodAirports)));
    std::filesystem::remove(programFolder.File(RunwayDbFileName));
    EXPECT_EQ(SearchAirportDbFolder(programFolder.Path(), "NINE"), DbSearchStatus::DatabaseUnreadable);
}

TEST_F(AirportDbTest, AFifoInPlaceOfAFileIsUnreadableAtOnce) {
    const TestFolder programFolder;
    ASSERT_TRUE(
        WriteFileAtomic(programFolder.File(AirportDbFileName), Stored(Airport("K1", "ONE") + "\r\n")));
    ASSERT_EQ(::mkfifo(programFolder.File(RunwayDbFileName).c_str(), 0600), 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(SearchAirportDbFolder(programFolder.Path(), "ONE"), DbSearchStatus::DatabaseUnreadable);
    std::filesystem::remove(programFolder.File(AirportDbFileName));
    ASSERT_EQ(::mkfifo(programFolder.File(AirportDbFileName).c_str(), 0600), 0);
    EXPECT_EQ(SearchAirportDbFolder(programFolder.Path(), "ONE"), DbSearchStatus::DatabaseUnreadable);
    EXPECT_TRUE(AirportDbState.AirportNotFound);
    // A FIFO waited on would hold the search for ever; the bound leaves room for a busy machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

} // namespace

namespace {

// The search's result as the lookup shows it, for comparing two databases.
struct Result {
    DbSearchStatus status;
    std::array<std::string, 24> airport;
    std::vector<std::array<std::string, 27>> runways;
    bool operator==(const Result&) const = default;
};

Result SearchFolder(const std::string& folder, const std::string& id) {
    Result result{SearchAirportDbFolder(folder, id), {}, {}};
    std::copy_n(AirportDbState.AirportFields.begin(), result.airport.size(), result.airport.begin());
    for (int r = 1; r <= AirportDbState.RunwayCount; ++r)
        result.runways.push_back(AirportDbState.RunwayTable[static_cast<size_t>(r)]);
    return result;
}

// The demo database the build makes, its lines ending CR LF, installed with its integrity record and
// then changed: a CR in place of one byte, wherever it stands, is told by every search that reads its
// line, never shown as data, whichever kernel sweeps; a CR LF or LF-only database reads whole.
TEST_F(AirportDbTest, ACrInPlaceOfAByteIsToldNeverShown) {
    const std::string program = VARKEL_PROGRAM_DIR;
    const std::string airports = ReadWholeFile(program + "/" + AirportDbFileName).value();
    const std::string runways = ReadWholeFile(program + "/" + RunwayDbFileName).value();
    const std::vector<std::string> ids = {"DEMO1", "DEMO2", "DEMO3", "DEMO4", "DEMO5", "DEMO6", "NOWHERE"};
    const TestFolder programFolder;
    const auto installed = [&](const std::string& airportFile, const std::string& runwayFile) {
        WriteWholeDatabase(programFolder, airportFile, runwayFile);
        std::map<std::string, Result> results;
        for (const std::string& id : ids)
            results[id] = SearchFolder(programFolder.Path(), id);
        return results;
    };
    const auto lfOnly = [](const std::string& file) {
        std::string out;
        for (size_t i = 0; i < file.size(); ++i)
            if (!(file[i] == '\r' && i + 1 < file.size() && file[i + 1] == '\n')) out.push_back(file[i]);
        return out;
    };
    ASSERT_EQ(std::count(airports.begin(), airports.end(), '\n'),
              std::count(airports.begin(), airports.end(), '\r'));
    const std::map<std::string, Result> whole = installed(airports, runways);
    for (const std::string& id : ids) {
        EXPECT_EQ(whole.at(id).status, DbSearchStatus::Done) << id;
        EXPECT_EQ(whole.at(id).airport[3], id == "NOWHERE" ? "" : id);
    }
    EXPECT_EQ(whole.at("DEMO1").airport[13], "7820");
    EXPECT_EQ(whole.at("DEMO4").runways.size(), 3u);
    // LF-only line ends read as CR LF ones do.
    EXPECT_EQ(installed(lfOnly(airports), lfOnly(runways)), whole);

    // The byte's place: in an airport record, a runway record, a key.
    const auto at = [](const std::string& file, const std::string& plain, size_t offset) {
        const size_t found = file.find(ScrambleDbText(plain));
        EXPECT_NE(found, std::string::npos) << plain;
        return found + offset;
    };
    struct Case {
        const char* name;
        bool inRunways;
        size_t at;
        std::vector<std::string> told; // identifiers whose search reads the CR
    };
    const std::vector<std::string> found = {"DEMO1", "DEMO2", "DEMO3", "DEMO4", "DEMO5", "DEMO6"};
    const std::vector<Case> cases = {
        {"the 8 of DEMO1's elevation 7820", false, at(airports, ",7820,", 2), ids},
        {"DEMO1's name", false, at(airports, "DEMO FIELD ONE", 3), ids},
        {"DEMO1's last field", false, at(airports, "122.95,\r\n", 2), ids},
        {"DEMO1's identifier", false, at(airports, ",DEMO1,", 4), ids},
        {"DEMO1's key", false, at(airports, ",D0001,", 3), ids},
        {"DEMO6's identifier", false, at(airports, ",DEMO6,", 4), {"DEMO6", "NOWHERE"}},
        {"a 0 of DEMO1's runway length 8000", true, at(runways, "D0001,8000,", 7), found},
        {"the key of DEMO1's runway", true, at(runways, "D0001,8000,", 2), found},
        {"the key of DEMO4's first runway", true, at(runways, "D0004,", 1), found},
        {"a runway line's last field", true, at(runways, ",8000,\r\n", 3), found},
    };
    for (const DbSweepKernel kernel : RunnableKernels()) {
        LimitDbSweep(kernel);
        for (const Case& c : cases) {
            std::string airportFile = airports, runwayFile = runways;
            (c.inRunways ? runwayFile : airportFile)[c.at] = '\r';
            const std::map<std::string, Result> results = installed(airportFile, runwayFile);
            for (const std::string& id : ids) {
                SCOPED_TRACE(std::string(c.name) + ", " + id);
                const bool told = std::find(c.told.begin(), c.told.end(), id) != c.told.end();
                if (told) {
                    EXPECT_EQ(results.at(id).status, DbSearchStatus::DatabaseUnreadable);
                    EXPECT_EQ(results.at(id).airport, Result{}.airport);
                    EXPECT_TRUE(results.at(id).runways.empty());
                } else {
                    EXPECT_EQ(results.at(id), whole.at(id));
                }
            }
        }
    }
    LimitDbSweep(DbSweepKernel::Avx512);
    // Every byte in turn, the line ends included: each search gives what the whole database gives, or says
    // that the database could not be read.
    for (const bool inRunways : {false, true}) {
        const std::string& file = inRunways ? runways : airports;
        for (size_t place = 0; place < file.size(); ++place) {
            if (file[place] == '\r') continue;
            std::string airportFile = airports, runwayFile = runways;
            (inRunways ? runwayFile : airportFile)[place] = '\r';
            const std::map<std::string, Result> results = installed(airportFile, runwayFile);
            for (const std::string& id : ids) {
                const Result& result = results.at(id);
                EXPECT_TRUE(result == whole.at(id) || result.status == DbSearchStatus::DatabaseUnreadable)
                    << (inRunways ? "runway file" : "airport file") << " byte " << place << ", " << id;
            }
        }
    }
}

} // namespace
