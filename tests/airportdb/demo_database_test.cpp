// The demo database the build makes from tools/airportdb: every sample airport is found, and the stored
// files unscramble to their sources.
#include <gtest/gtest.h>

#include "airportdb/airport_db.h"
#include "airportdb/airport_report.h"
#include "airportdb/db_source.h"
#include "base/file_io.h"
#include "base/shared_state.h"

namespace {

// Checks the demo database the build installs in the program folder against the sample sources in
// tools/airportdb. The first test looks up six sample identifiers through SearchAirportDbFolder
// and reads each result from the shared AirportDbState. It then builds the report to check runway
// lines and the slope and heading values held in that state. The second test unscrambles each
// stored file and compares it with its source given CR LF line ends, and checks that every stored
// byte is CR, LF or within 0xA0 to 0xFE.
const std::string ProgramFolder = VARKEL_PROGRAM_DIR;
const std::string SourceFolder = std::string(VARKEL_SOURCE_DIR) + "/tools/airportdb";

TEST(DemoDatabaseTest, FindsEverySampleAirportWithItsRunways) {
    // AirportDbState is shared, so it is cleared first to keep an earlier test's lookup from
    // showing through.
    ResetSharedState();
    // Each pair is an identifier and the runway count its lookup must report; DEMO3 has none.
    const std::pair<const char*, int> airports[] = {{"DEMO1", 1}, {"DEMO2", 2}, {"DEMO3", 0},
                                                    {"DEMO4", 3}, {"DEMO5", 1}, {"DEMO6", 1}};
    for (const auto& [id, runways] : airports) {
        ASSERT_EQ(SearchAirportDbFolder(ProgramFolder, id), DbSearchStatus::Done) << id;
        EXPECT_FALSE(AirportDbState.AirportNotFound) << id;
        EXPECT_EQ(AirportDbState.RunwayCount, runways) << id;
        EXPECT_NE(AirportDbState.AirportFields[8].find("DEMO"), std::string::npos) << id;
        EXPECT_NE(AirportDbState.AirportFields[7].find("DEMO"), std::string::npos) << id;
    }
    // Runway 17 of DEMO1: 20 ft up over 8000 ft, and the variation 08E.
    SearchAirportDbFolder(ProgramFolder, "DEMO1");
    // 173 true less 8 east gives the 165 magnetic shown; 20 ft over 8000 ft gives 0.25 %.
    const std::string report = BuildAirportReport().Text;
    EXPECT_NE(report.find("     Runway 17\r\n        Magn./True Heading:  165 / 173\r\n"
                          "        Runway Slope: 0.25 % (Up)\r\n"),
              std::string::npos);
    EXPECT_NE(report.find("        Runway Slope: -0.25 % (Down)\r\n"), std::string::npos);
    // Indices 1 and 2 hold the two ends of the same runway, so the slope has the same size and
    // opposite signs.
    EXPECT_EQ(AirportDbState.RwyEndSlope[1], 0.25);
    EXPECT_EQ(AirportDbState.RwyEndSlope[2], -0.25);
    // DEMO2: 10W turns true 355 into 5; runway 09 has no true heading.
    SearchAirportDbFolder(ProgramFolder, "DEMO2");
    BuildAirportReport();
    EXPECT_EQ(AirportDbState.RwyEndMagHeading[2], 5);
    // 9999 in the magnetic heading marks the end whose true heading is absent.
    EXPECT_EQ(AirportDbState.RwyEndMagHeading[3], 9999);
}

TEST(DemoDatabaseTest, StoredFilesUnscrambleToTheirSources) {
    const std::pair<const char*, const char*> files[] = {{"airports.txt", AirportDbFileName},
                                                         {"runways.txt", RunwayDbFileName}};
    for (const auto& [source, stored] : files) {
        const std::optional<std::string> plain = ReadWholeFile(SourceFolder + "/" + source);
        const std::optional<std::string> scrambled = ReadWholeFile(ProgramFolder + "/" + stored);
        ASSERT_TRUE(plain && scrambled) << source;
        // Stored files keep CR LF line ends, so the source is given CR LF before the comparison.
        EXPECT_EQ(UnscrambleDbText(*scrambled), DbSourceWithCrLf(*plain)) << source;
        for (const char c : *scrambled) {
            const auto byte = static_cast<unsigned char>(c);
            EXPECT_TRUE(c == '\r' || c == '\n' || (byte >= 0xA0 && byte <= 0xFE)) << source;
        }
    }
    // The data file must hold exactly these three bytes, with no extra line or missing CR.
    EXPECT_EQ(ReadWholeFile(std::string(VARKEL_SOURCE_DIR) + "/data/DBdatumc.txt"),
              std::optional<std::string>("1\r\n"));
}

} // namespace
