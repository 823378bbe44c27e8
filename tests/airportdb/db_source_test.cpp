// Plain database sources: the checks that keep a damaged source out of the stored files.
#include <gtest/gtest.h>

#include "airportdb/db_source.h"

namespace {

// Appends n commas to first, so a line's field count is set by n alone: "APT,K1,ID9" + Commas("",
// 21) holds 23 commas and so 24 fields.
std::string Commas(const std::string& first, int n) {
    std::string line = first;
    for (int i = 0; i < n; ++i)
        line += ",";
    return line;
}

TEST(DbSourceTest, RefusesWhatTheReaderCouldNotTakeBack) {
    const std::string airport = "APT,K1,ID9" + Commas("", 21); // 23 commas
    // The runway line is "K1" followed by 26 commas; the "27 commas" case adds just one more comma
    // to it.
    const std::string runway = "K1" + Commas("", 26);
    struct Case {
        const char* name;
        DbRecordKind kind;
        std::string text;
        // The number of complaints CheckDbSource must return; zero is also the only count for
        // which BuildDbFile must yield a file.
        size_t problems;
    };
    const std::vector<Case> cases = {
        {"sound airport", DbRecordKind::Airport, airport + "\n" + airport + "\r\n", 0},
        {"sound runway", DbRecordKind::Runway, runway, 0},
        {"22 commas", DbRecordKind::Airport, "APT,K1,ID9" + Commas("", 20), 1},
        {"27 commas", DbRecordKind::Runway, runway + ",", 1},
        {"tab", DbRecordKind::Runway, "K\t1" + Commas("", 26), 1},
        {"byte above 126", DbRecordKind::Runway, std::string("K\xC3\xA9") + "1" + Commas("", 26), 1},
        {"lower-case identifier", DbRecordKind::Airport, "APT,K1,id9" + Commas("", 21), 1},
        {"empty identifier", DbRecordKind::Airport, "APT,K1," + Commas("", 21), 1},
        {"identifier with a hyphen", DbRecordKind::Airport, "APT,K1,A-B" + Commas("", 21), 1},
        {"apostrophe in a runway line", DbRecordKind::Runway, "K'1" + Commas("", 26), 1},
        {"apostrophe in an airport name", DbRecordKind::Airport, "APT,K1,ID9,,,,,O'HARA" + Commas("", 16), 0},
        {"empty line", DbRecordKind::Runway, runway + "\n\n" + runway, 1},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        // Each case is checked twice: for its problem count, and that building refuses exactly
        // when any problem was found.
        EXPECT_EQ(CheckDbSource(c.text, c.kind).size(), c.problems) << c.name;
        EXPECT_EQ(BuildDbFile(c.text, c.kind, problems).has_value(), c.problems == 0) << c.name;
    }
}

TEST(DbSourceTest, StoredFileHasCrLfLineEndsAndUnscramblesToTheSource) {
    // Two runway lines joined by a bare LF; the stored file must come back with CR LF after every
    // line, the last one included.
    const std::string source = "K1" + Commas("", 26) + "\nK2" + Commas("", 26);
    std::vector<std::string> problems;
    const std::optional<std::string> stored = BuildDbFile(source, DbRecordKind::Runway, problems);
    ASSERT_TRUE(stored);
    EXPECT_EQ(UnscrambleDbText(*stored), "K1" + Commas("", 26) + "\r\nK2" + Commas("", 26) + "\r\n");
}

} // namespace
