// The search over a database of real size, built from the shared public airport data when it is there.
#include <gtest/gtest.h>

#include "../../tools/airportdb/public_airport_csv.h"
#include "airportdb/airport_db.h"
#include "base/shared_state.h"

namespace {

const std::string DataFolder = std::string(VARKEL_SOURCE_DIR) + "/../shared/airport-data";

TEST(AirportDbScaleTest, FindsFirstMiddleAndLastOfThousandsOfAirports) {
    const std::optional<CsvDatabase> db = DatabaseFromCsv(DataFolder);
    if (!db) GTEST_SKIP() << "no airport data in " << DataFolder;
    ASSERT_GT(db->Identifiers.size(), 4000u);
    ResetSharedState();
    const size_t count = db->Identifiers.size();
    int withRunways = 0;
    for (const size_t index : {size_t{0}, count / 2, count - 1}) {
        const std::string& id = db->Identifiers[index];
        SearchAirportDb(db->Airports, db->Runways, id);
        EXPECT_FALSE(AirportDbState.AirportNotFound) << id;
        EXPECT_EQ(AirportDbState.AirportFields[3], id);
        const auto lines = db->RunwayLines.find(id);
        const int expected = lines == db->RunwayLines.end() ? 0 : std::min(lines->second, 10);
        EXPECT_EQ(AirportDbState.RunwayCount, expected) << id;
        EXPECT_EQ(AirportDbState.NoRunwayInfo, expected == 0) << id;
        withRunways += expected > 0;
        for (int r = 1; r <= AirportDbState.RunwayCount; ++r)
            EXPECT_EQ(AirportDbState.RunwayTable[static_cast<size_t>(r)][1], id);
    }
    EXPECT_EQ(withRunways, 3);
    SearchAirportDb(db->Airports, db->Runways, "QQQQ9");
    EXPECT_TRUE(AirportDbState.AirportNotFound);
    EXPECT_TRUE(AirportDbState.NoRunwayInfo);
    EXPECT_EQ(AirportDbState.RunwayCount, 0);
    for (int i = 1; i <= 23; ++i)
        EXPECT_EQ(AirportDbState.AirportFields[static_cast<size_t>(i)], "") << i;
}

} // namespace
