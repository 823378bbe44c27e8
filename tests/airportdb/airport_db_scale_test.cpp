// The search over databases of real size, built from the shared public airport data when it is there:
// the data itself (about 4,500 airports) and 5-fold and 20-fold copies of it (about 23,000 and 91,000), read
// from files as the program reads them.
#include <gtest/gtest.h>

#include "../../tools/airportdb/public_airport_csv.h"
#include "airportdb/airport_db.h"
#include "base/shared_state.h"
#include "support/test_folder.h"

namespace {

const std::string DataFolder = SharedAirportDataFolder(VARKEL_SOURCE_DIR);

// The parameters are how many copies of the public data make the database and how its keys are
// formed.
class AirportDbScaleTest : public ::testing::TestWithParam<std::tuple<int, CsvKeys>> {};

TEST_P(AirportDbScaleTest, FindsFirstMiddleAndLastOfThousandsOfAirports) {
    const auto [copies, keys] = GetParam();
    const std::optional<CsvDatabase> db = DatabaseFromCsv(DataFolder, copies, keys);
    // Without the public data the test is skipped, not failed. Each copy must add over 4000
    // airports.
    if (!db) GTEST_SKIP() << "no airport data in " << DataFolder;
    ASSERT_GT(db->Identifiers.size(), 4000u * static_cast<size_t>(copies));
    // The files are written into a fresh folder and recorded as an install does, and the shared
    // state is reset so that nothing of an earlier search stays.
    const TestFolder programFolder;
    ASSERT_TRUE(WriteFileAtomic(programFolder.File(AirportDbFileName), db->Airports));
    ASSERT_TRUE(WriteFileAtomic(programFolder.File(RunwayDbFileName), db->Runways));
    ASSERT_TRUE(RecordDatabaseIntegrity(programFolder.Path()));
    ResetSharedState();
    const size_t count = db->Identifiers.size();
    const auto search = [&](const std::string& id, bool fromFiles) {
        const DbSearchStatus status = fromFiles ? SearchAirportDbFolder(programFolder.Path(), id)
                                                : SearchAirportDb(db->Airports, db->Runways, id);
        EXPECT_EQ(status, DbSearchStatus::Done) << id;
    };
    // Each pass searches the recorded folder first, then the same bytes in memory, and both are
    // held to the same expectations.
    for (const bool fromFiles : {true, false}) {
        int withRunways = 0;
        // These are the first, middle and last identifiers; 4,500 identifiers give indices 0, 2250
        // and 4499.
        for (const size_t index : {size_t{0}, count / 2, count - 1}) {
            const std::string& id = db->Identifiers[index];
            search(id, fromFiles);
            EXPECT_FALSE(AirportDbState.AirportNotFound) << id;
            EXPECT_EQ(AirportDbState.AirportFields[3], id);
            const auto lines = db->RunwayLines.find(id);
            // The search keeps at most ten runways, so an airport with 12 runway lines expects 10,
            // and one with none expects 0 and the no-runway flag.
            const int expected = lines == db->RunwayLines.end() ? 0 : std::min(lines->second, 10);
            EXPECT_EQ(AirportDbState.RunwayCount, expected) << id;
            EXPECT_EQ(AirportDbState.NoRunwayInfo, expected == 0) << id;
            withRunways += expected > 0;
            // Every runway row's key, field 1, must equal the airport's key, field 2.
            for (int r = 1; r <= AirportDbState.RunwayCount; ++r)
                EXPECT_EQ(AirportDbState.RunwayTable[static_cast<size_t>(r)][1],
                          AirportDbState.AirportFields[2]);
            if (keys == CsvKeys::Serial) {
                EXPECT_EQ(AirportDbState.AirportFields[2].rfind("K0", 0), 0u) << id;
            }
        }
        // All three chosen airports must have runways, so that the runway matching is exercised in
        // every pass.
        EXPECT_EQ(withRunways, 3);
        // An identifier absent from the data leaves the not-found state: no runways and all 23
        // airport fields empty.
        search("QQQQ9", fromFiles);
        EXPECT_TRUE(AirportDbState.AirportNotFound);
        EXPECT_TRUE(AirportDbState.NoRunwayInfo);
        EXPECT_EQ(AirportDbState.RunwayCount, 0);
        for (int i = 1; i <= 23; ++i)
            EXPECT_EQ(AirportDbState.AirportFields[static_cast<size_t>(i)], "") << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Copies, AirportDbScaleTest,
                         ::testing::Combine(::testing::Values(1, 5, 20),
                                            ::testing::Values(CsvKeys::Identifier, CsvKeys::Serial)),
                         [](const ::testing::TestParamInfo<std::tuple<int, CsvKeys>>& info) {
                             // The case names read "1fold" or "20foldSerialKeys", for example.
                             return std::to_string(std::get<0>(info.param)) + "fold" +
                                    (std::get<1>(info.param) == CsvKeys::Serial ? "SerialKeys" : "");
                         });

} // namespace
