// The shipped weight-and-balance files: their lengths and the invented sample they hold, and the worked
// loadings of that sample through the checks and the computation.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "base/file_io.h"
#include "base/record_file.h"
#include "weightbalance/wb_checks.h"
#include "weightbalance/wb_computation.h"
#include "weightbalance/wb_config_files.h"

namespace {

// As a quiet NaN it compares unequal to everything, even itself, so every check below tests
// std::isnan first and skips the comparison, instead of expecting the computed value to equal it.
constexpr double Open = std::numeric_limits<double>::quiet_NaN(); // not stated by the case

// Points at the data directory under the source tree, so these tests read the files as shipped
// rather than any copies written during other tests.
std::string DataPath(const char* name) {
    return std::string(VARKEL_SOURCE_DIR) + "/data/" + name;
}

class WBShippedDataTest : public ::testing::Test {
  protected:
    // WorkedCases calls this again before each case, so the shared WBData and WBResults of one
    // case never carry into the next.
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
    }
};

TEST_F(WBShippedDataTest, FilesHoldTheSample) {
    // Expected line counts as SplitLines gives them; the loop also requires each file to end in
    // CRLF.
    const std::pair<const char*, size_t> files[] = {{WBconfigNumFileName, 1},
                                                    {WBconfigUserFileName, 111},
                                                    {WBconfigOriginalFileName, 111},
                                                    {WBconfigDefaultsFileName, 109}};
    for (const auto& [name, lines] : files) {
        std::optional<std::string> text = ReadWholeFile(DataPath(name));
        ASSERT_TRUE(text) << name;
        EXPECT_EQ(SplitLines(*text).size(), lines) << name;
        EXPECT_EQ(text->substr(text->size() - 2), "\r\n") << name;
    }
    EXPECT_EQ(ReadWBconfigNumFile(DataPath(WBconfigNumFileName)), WBconfigKind::UserDefined);
    // The original configuration must be byte-for-byte the user-defined one.
    EXPECT_EQ(ReadWholeFile(DataPath(WBconfigOriginalFileName)),
              ReadWholeFile(DataPath(WBconfigUserFileName)));

    // Reads into the shared WBData, which the rest of this test inspects and overwrites.
    ReadWBconfigData(WBconfigFile::FromFile(DataPath(WBconfigUserFileName)), WBData);
    EXPECT_EQ(WBData.BOW, 13650);
    EXPECT_EQ(WBData.BOWarm, 375.5);
    EXPECT_EQ(WBData.NumSeats, 18);
    EXPECT_EQ(WBData.NumBaggs, 3);
    struct Station {
        int index;
        const char* name;
        double arm, load;
    } seats[] = {{1, "Pilot/Copilot", 135, 400},
                 {2, "Passenger 1", 250, 0},
                 {5, "Passenger 4", 300, 0},
                 {9, "Passenger 8", 405, 0},
                 {10, "LH Service Cabinet", 205, 15},
                 {11, "RH Service Cabinet", 205, 15},
                 {12, "Galley Supplies", 220, 5},
                 {13, "Galley Drinks", 220, 50},
                 {14, "Coffee Maker", 230, 5},
                 {15, "Ice Drawer", 230, 10},
                 {16, "Lavatory Supplies", 440, 5},
                 {17, "First Aid Kit", 450, 9},
                 {18, "Fire Extinguisher", 450, 10},
                 {19, "", 0, 0},
                 {24, "", 0, 0}},
      baggs[] = {{1, "Cabin Closet", 180, 0},
                 {2, "Aft Cabin Baggage", 430, 0},
                 {3, "Tailcone Baggage", 505, 0},
                 {4, "", 0, 0},
                 {10, "", 0, 0}};
    // Stations are indexed from 1; indices past the counts (seats 19 and 24, baggage 4 and 10)
    // must read as empty names with arm and load 0.
    for (const Station& s : seats) {
        EXPECT_EQ(WBData.SeatName[s.index], s.name) << s.index;
        EXPECT_EQ(WBData.SeatArm[s.index], s.arm) << s.index;
        EXPECT_EQ(WBData.SeatWeight[s.index], s.load) << s.index;
    }
    for (const Station& s : baggs) {
        EXPECT_EQ(WBData.BaggName[s.index], s.name) << s.index;
        EXPECT_EQ(WBData.BaggArm[s.index], s.arm) << s.index;
        EXPECT_EQ(WBData.BaggWeight[s.index], s.load) << s.index;
    }
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(WBData.FuelLoad[k], 0);

    // The editor's file: the same stations, fuel "0", counts 18 and 3.
    const WBDataRecord sample = WBData;
    WBPageTexts page;
    WBEditorTexts editor;
    // Counts are set to 1 first, so the checks of 18 and 3 below prove LoadWBsettingsData sets
    // them from the defaults file rather than keeping what WBData held.
    WBData.NumSeats = WBData.NumBaggs = 1;
    LoadWBsettingsData(WBconfigFile::FromFile(DataPath(WBconfigDefaultsFileName)), page, editor, WBData);
    EXPECT_EQ(editor.BOWBox, "13650");
    EXPECT_EQ(editor.BOWarmBox, "375.5");
    EXPECT_EQ(editor.SeatName[13], "Galley Drinks");
    EXPECT_EQ(editor.SeatArm[13], "220");
    EXPECT_EQ(editor.BaggName[3], "Tailcone Baggage");
    EXPECT_EQ(editor.BaggArm[3], "505");
    EXPECT_EQ(page.SeatBox[1], "400");
    EXPECT_EQ(page.FuelBox[3], "0");
    EXPECT_EQ(WBData.NumSeats, 18);
    EXPECT_EQ(WBData.NumBaggs, 3);

    // The user file reads back into exactly what the page's writer gives for it.
    WBData = sample;
    // The kind is set before loading, since the writer below builds its record from WBData as well
    // as the page texts.
    WBData.WBconfigNum = WBconfigKind::UserDefined;
    WBPageTexts shown;
    LoadCurrentSettingsData(WBconfigFile::FromFile(DataPath(WBconfigUserFileName)), shown, WBData);
    // Round trip: the writer's contents must equal the file exactly, line endings included.
    EXPECT_EQ(std::optional<std::string>(SaveCurrentSettingsRecord(shown, WBData).Contents()),
              ReadWholeFile(DataPath(WBconfigUserFileName)));
}

// Go's path in the core: the sample as the page shows it, the case's boxes, checks, computation, rounding.
struct Worked {
    const char* name;
    std::vector<std::pair<int, const char*>> seats, baggs;
    // Index 0 is unused; 1 to 5 are wing, fuselage, taxi, wing at landing and fuselage at landing,
    // the order the totals below bear out.
    std::array<const char*, 6> fuel;
    double ramp, takeoff, landing, zeroFuel;
    double rampCG, takeoffCG, landingCG, zeroFuelCG;
    // Forward and aft CG limits for takeoff, landing and zero fuel, in the same %MAC units as the
    // CGs.
    double toFwd, toAft, ldFwd, ldAft, zfFwd, zfAft;
    // What CheckWBLimits must mark for each result.
    bool rampWeightMark, rampCGMark, takeoffWeightMark, takeoffCGMark, landingCGMark, zeroFuelCGMark;
};

TEST_F(WBShippedDataTest, WorkedCases) {
    // Eight passenger seats at 170 lb, 1360 lb in all.
    const std::vector<std::pair<int, const char*>> filled = {{2, "170"}, {3, "170"}, {4, "170"}, {5, "170"},
                                                             {6, "170"}, {7, "170"}, {8, "170"}, {9, "170"}};
    // Worked totals: the sample is BOW 13650 plus 524 lb of crew and cabin items, 14174. For
    // "inside", 14174 + 1360 + 300 baggage gives zero fuel 15834; adding 2898 + 3000 fuel gives
    // ramp 21732; less 100 taxi, takeoff 21632; 15834 + 1000 + 500 landing fuel gives 17334.
    const Worked cases[] = {
        {"shipped", {},    {},    {"", "0", "0", "0", "0", "0"},
         14174,     14174, 14174, 14174,
         Open,      Open,  Open,  3.3,
         Open,      Open,  Open,  Open,
         -4.0,      17.5,  false, false,
         false,     false, false, false},
        {"inside", filled, {{3, "300"}}, {"", "2898", "3000", "100", "1000", "500"},
         21732,    21632,  17334,        15834,
         17.2,     17.1,   6.0,          2.1,
         11.4,     25.0,   -1.5,         21.5,
         -4.0,     17.5,   false,        false,
         false,    false,  false,        false},
        {"outside", {},    {{3, "1000"}}, {"", "2898", "3000", "100", "1000", "500"},
         21072,     20972, Open,          Open,
         26.7,      26.6,  17.5,          14.6,
         Open,      25.0,  Open,          Open,
         Open,      Open,  false,         true,
         false,     true,  false,         false},
        {"heavy",
         filled,
         {{1, "100"}, {2, "200"}},
         {"", "2898", "5012", "100", "800", "600"},
         23744,
         23644,
         Open,
         Open,
         Open,
         Open,
         Open,
         Open,
         Open,
         Open,
         Open,
         Open,
         Open,
         Open,
         false,
         false,
         true,
         false,
         false,
         false},
    };
    // Each case starts from freshly reset state and a fresh read of the user file, as Go does on
    // the page.
    for (const Worked& c : cases) {
        SetUp();
        ReadWBconfigData(WBconfigFile::FromFile(DataPath(WBconfigUserFileName)), WBData);
        WBPageTexts page;
        // Fills the page texts from the same file, so the boxes start as the page would show the
        // sample before the case's entries overwrite them.
        LoadCurrentSettingsData(WBconfigFile::FromFile(DataPath(WBconfigUserFileName)), page, WBData);
        for (const auto& [i, text] : c.seats)
            page.SeatBox[i] = text;
        for (const auto& [j, text] : c.baggs)
            page.BaggBox[j] = text;
        // Only entries 1 to 5 are copied; entry 0 stays empty.
        std::array<std::string, 6> fuel;
        for (int k = 1; k <= 5; ++k)
            fuel[k] = c.fuel[k];
        // Go's checks in order; the worked loadings pass every one, which here reads as false from
        // the two readers and 0 from the fuel check.
        ASSERT_FALSE(ReadBOWBoxes(page.BOWBox, page.BOWarmBox, WBData)) << c.name;
        ASSERT_FALSE(ReadStationLoads(page, WBData)) << c.name;
        ASSERT_EQ(CheckFuelEntries(fuel, WBData), 0) << c.name;
        ASSERT_TRUE(WBWeightsPositive(FormWBWeights(WBData))) << c.name;
        CalcWeightBalance();
        // Rounding comes before the comparisons, so one-decimal CGs such as 17.1 can be matched
        // with exact equality.
        RoundWBResultCGs(WBResults);
        const WBResultsRecord& r = WBResults;
        // Weights are compared as the text the page's box would show, against the whole-pound
        // integer of the case.
        EXPECT_EQ(WeightBoxText(r.RampWeight), std::to_string(static_cast<int>(c.ramp))) << c.name;
        EXPECT_EQ(WeightBoxText(r.TakeoffWeight[1]), std::to_string(static_cast<int>(c.takeoff))) << c.name;
        // Cases beyond the limits leave landing and zero-fuel weight open and do not check them.
        if (!std::isnan(c.landing)) {
            EXPECT_EQ(WeightBoxText(r.LandingWeight[1]), std::to_string(static_cast<int>(c.landing)))
                << c.name;
        }
        if (!std::isnan(c.zeroFuel)) {
            EXPECT_EQ(WeightBoxText(r.ZeroFuelWeight[1]), std::to_string(static_cast<int>(c.zeroFuel)))
                << c.name;
        }
        // Each pair is the computed value and the case's; the index printed on a failure is the
        // position in this list.
        const std::pair<double, double> values[] = {
            {r.RampCG, c.rampCG},          {r.TakeoffCG[1], c.takeoffCG},
            {r.LandingCG[1], c.landingCG}, {r.ZeroFuelCG[1], c.zeroFuelCG},
            {r.TOFwdLimit[1], c.toFwd},    {r.TOAftLimit[1], c.toAft},
            {r.LDFwdLimit[1], c.ldFwd},    {r.LDAftLimit[1], c.ldAft},
            {r.ZFWFwdLimit[1], c.zfFwd},   {r.ZFWAftLimit[1], c.zfAft}};
        // Open entries are skipped, so a case states only the figures it pins down.
        for (size_t k = 0; k < std::size(values); ++k)
            if (!std::isnan(values[k].second)) {
                EXPECT_EQ(values[k].first, values[k].second) << c.name << " " << k;
            }
        // The marks are checked against the shared aircraft limits set at startup.
        const WBLimitMarks marks = CheckWBLimits(r, AircraftLimits);
        EXPECT_EQ(marks.RampWeight, c.rampWeightMark) << c.name;
        EXPECT_EQ(marks.RampCG, c.rampCGMark) << c.name;
        EXPECT_EQ(marks.TakeoffWeight, c.takeoffWeightMark) << c.name;
        EXPECT_EQ(marks.TakeoffCG, c.takeoffCGMark) << c.name;
        EXPECT_EQ(marks.LandingCG, c.landingCGMark) << c.name;
        EXPECT_EQ(marks.ZeroFuelCG, c.zeroFuelCGMark) << c.name;
        // No worked case exceeds the landing or zero-fuel weight limit, so both marks stay clear
        // in every case.
        EXPECT_FALSE(marks.LandingWeight || marks.ZeroFuelWeight) << c.name;
    }
}

} // namespace
