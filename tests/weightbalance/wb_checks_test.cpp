// Checks of Go and Total Weight: fuel bounds, strict station and BOW texts, the zero-weight check, the
// limit checks on rounded values, the weight boxes and the Total Weight text.
#include "weightbalance/wb_checks.h"

#include <gtest/gtest.h>

#include "base/numbers.h"

namespace {

// Every test starts from reset shared state and the startup constants with '.' as the decimal
// separator; TearDown sets '.' again because the Total Weight test switches to ',' and that would
// otherwise carry into later tests.
class WBChecksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
        SetDecimalSeparator('.');
    }
    void TearDown() override { SetDecimalSeparator('.'); }
};

// CheckFuelEntries returns the number of the first failing box, 1 to 5, or 0, and box 0 is never
// read. The cases show three limits: taxi fuel 300 passes and 301 fails against 100 wing plus 200
// fuselage fuel, wing landing fuel 101 fails against 100 wing fuel, and fuselage landing fuel 201
// fails against 200.
TEST_F(WBChecksTest, FuelChecksInOrder) {
    using Boxes = std::array<std::string, 6>;
    struct Case {
        Boxes boxes;
        int failed;
    } cases[] = {
        {{"", "2898", "5012", "7910", "2898", "5012"}, 0}, // every bound accepted
        {{"", "0", "0", "0", "0", "0"}, 0},
        {{"", "", "", "", "", ""}, 0}, // empty counts as 0
        {{"", "2898.5", "0", "0", "0", "0"}, 1},
        {{"", "-1", "0", "0", "0", "0"}, 1},
        {{"", "100", "5013", "0", "0", "0"}, 2},
        {{"", "100", "200", "301", "0", "0"}, 3},
        {{"", "100", "200", "300", "101", "0"}, 4},
        {{"", "100", "200", "300", "100", "201"}, 5},
        {{"", "12:34", "0", "12", "12", "0"}, 0}, // "12" then ":34" reads 12
        {{"", "12:34", "0", "12", "13", "0"}, 4},
        // A number too large to hold is refused in its box, never read as 0.
        {{"", "1" + std::string(400, '0'), "0", "0", "0", "0"}, 1},
        {{"", "100", "200", "300", "100", "9" + std::string(400, '9')}, 5},
    };
    // The colon cases trace the lenient reading: box 1 reads 12, so taxi fuel 12 fits 12 + 0 and
    // wing landing fuel 12 fits, while 13 fails at box 4.
    for (const Case& c : cases) {
        // Every entry is set to 9 first, so the loop below can see that boxes after the failing
        // one were not written: a failure at box 3 must leave entries 4 and 5 at 9.
        WBData.FuelLoad = {0, 9, 9, 9, 9, 9, 0};
        EXPECT_EQ(CheckFuelEntries(c.boxes, WBData), c.failed) << c.boxes[1] << " " << c.boxes[2];
        // Boxes after the failed one keep their previous values.
        for (int k = c.failed + 1; c.failed != 0 && k <= 5; ++k)
            EXPECT_EQ(WBData.FuelLoad[k], 9) << k;
    }
    EXPECT_STREQ(FuelCheckMessage(1), "Please Correct Fuel amount! (2898 lbs Max.)");
    EXPECT_STREQ(FuelCheckMessage(2), "Please Correct Fuselage Fuel (5012 lbs Max.)");
    EXPECT_STREQ(FuelCheckMessage(3), "Please Correct Taxi Fuel");
    EXPECT_STREQ(FuelCheckMessage(4), "Please Correct Wing Fuel-Landing");
    EXPECT_STREQ(FuelCheckMessage(5), "Please Correct Fuselage Fuel-Landing");
}

// ReadStationLoads checks seats 1 to NumSeats before baggage 1 to NumBaggs and reports only the
// first bad text. In the second case seat 2 "12:3" is reported ahead of seat 3 "x" and baggage 1
// "5;". Unlike the fuel boxes, a number followed by other characters is refused here.
TEST_F(WBChecksTest, StationAndBOWTextsMustBeNumbers) {
    WBData.NumSeats = 3;
    WBData.NumBaggs = 2;
    struct Case {
        std::array<const char*, 4> seats;
        std::array<const char*, 3> baggs;
        std::optional<WBStationProblem> problem;
    } cases[] = {
        {{"", "170", "", " -20 "}, {"", "50", ""}, std::nullopt},
        {{"", "170", "12:3", "x"}, {"", "5;", ""}, WBStationProblem{true, 2}},
        {{"", "170", "0", "0"}, {"", "0", "5;"}, WBStationProblem{false, 2}},
        {{"", "1.5.", "0", "x"}, {"", "5;", ""}, WBStationProblem{true, 1}},
    };
    for (const Case& c : cases) {
        WBPageTexts page;
        for (int i = 1; i <= 3; ++i)
            page.SeatBox[i] = c.seats[i];
        for (int j = 1; j <= 2; ++j)
            page.BaggBox[j] = c.baggs[j];
        // Seat 4 lies past NumSeats of 3, so its text must come back unchanged.
        page.SeatBox[4] = "not in use";
        EXPECT_EQ(ReadStationLoads(page, WBData), c.problem) << c.seats[1];
        EXPECT_EQ(page.SeatBox[4], "not in use");
        // On success an empty box is rewritten as "0", and " -20 " reads as -20, so a sign and
        // spaces around the number are allowed.
        if (!c.problem) {
            EXPECT_EQ(page.SeatBox[2], "0");
            EXPECT_EQ(WBData.SeatWeight[1], 170);
            EXPECT_EQ(WBData.SeatWeight[3], -20);
            EXPECT_EQ(page.BaggBox[2], "0");
        }
    }
    EXPECT_EQ(StationProblemMessage({true, 6}), "Please Correct Seat Station 6");
    EXPECT_EQ(StationProblemMessage({false, 10}), "Please Correct Baggage Station 10");

    // CheckBOWBoxesFilled looks only for empty boxes. It writes "0" into the first empty one and
    // stops, which is why two empty boxes leave the arm as "". ReadBOWBoxes then reads both texts
    // strictly and, when it refuses one, leaves WBData.BOW at the sentinel 1.
    struct BowCase {
        const char *bow, *arm;
        const char* filledMessage; // nullptr: none
        const char* readMessage;
        const char *bowAfter, *armAfter;
    } bows[] = {
        {"13650", "375.5", nullptr, nullptr, "13650", "375.5"},
        {"", "375.5", "Check BOW!", "Check BOW!", "0", "375.5"},
        {"13650", "", "Check BOW Arm!", "Check BOW Arm!", "13650", "0"},
        {"", "", "Check BOW!", "Check BOW!", "0", ""},
        {"13:650", "375.5", nullptr, "Check BOW!", "13:650", "375.5"},
        {"13650", "37x", nullptr, "Check BOW Arm!", "13650", "37x"},
    };
    for (const BowCase& b : bows) {
        std::string bow = b.bow, arm = b.arm;
        std::optional<std::string> filled = CheckBOWBoxesFilled(bow, arm);
        EXPECT_EQ(filled.value_or("-"), b.filledMessage ? b.filledMessage : "-") << b.bow << "/" << b.arm;
        EXPECT_EQ(bow, b.bowAfter);
        EXPECT_EQ(arm, b.armAfter);
        if (filled) continue;
        WBData.BOW = WBData.BOWarm = 1;
        std::optional<std::string> read = ReadBOWBoxes(bow, arm, WBData);
        EXPECT_EQ(read.value_or("-"), b.readMessage ? b.readMessage : "-") << b.bow << "/" << b.arm;
        if (!read) {
            EXPECT_EQ(WBData.BOW, 13650);
            EXPECT_EQ(WBData.BOWarm, 375.5);
        } else {
            EXPECT_EQ(WBData.BOW, 1);
        }
    }
}

// WBWeightsPositive is false when any of the four weights is 0 or less. With BOW 150 and -50 in
// seat 2, the zero-fuel weight is 100. Adding 100 wing fuel gives 200 at the ramp, and 200 taxi
// fuel brings takeoff to 0, while zero-fuel and landing stay at 100.
TEST_F(WBChecksTest, ZeroOrNegativeWeights) {
    WBData.NumSeats = 2;
    WBData.NumBaggs = 1;
    struct Case {
        double bow, seat2, f1, f2, f3, f4;
        bool positive;
    } cases[] = {
        {13650, 0, 0, 0, 0, 0, true},      {0, 0, 0, 0, 0, 0, false},         {0, 0, 500, 0, 0, 500, false},
        {100, -100, 50, 50, 0, 50, false}, {150, -50, 100, 0, 200, 0, false}, {1, 0, 0, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        WBData.BOW = c.bow;
        WBData.SeatWeight[2] = c.seat2;
        // If seat 3 were counted, -1e6 would make the first and last cases fail.
        WBData.SeatWeight[3] = -1e6; // above the count
        WBData.FuelLoad = {0, c.f1, c.f2, c.f3, c.f4, 0, 0};
        EXPECT_EQ(WBWeightsPositive(FormWBWeights(WBData)), c.positive) << c.bow << " " << c.seat2;
    }
    EXPECT_EQ(std::string(WBMessages::ZeroWeight), "Please Check BOW and Loading! (Zero or Negative Weight)");
}

// Weights are compared unrounded: 23750 passes and 23750.4 is marked. Its box still shows "23750"
// because WeightBoxText rounds to whole pounds, and 21345.5 rounds up to 21346.
TEST_F(WBChecksTest, LimitChecksUseWeightsUnroundedAndCGsRounded) {
    auto inside = [] {
        WBResultsRecord r;
        r.RampWeight = 20000;
        r.TakeoffWeight[1] = 19900;
        r.LandingWeight[1] = 17000;
        r.ZeroFuelWeight[1] = 15000;
        r.RampCG = r.TakeoffCG[1] = r.LandingCG[1] = r.ZeroFuelCG[1] = 10;
        r.RampFwdLimit = r.TOFwdLimit[1] = r.LDFwdLimit[1] = r.ZFWFwdLimit[1] = 0;
        r.RampAftLimit = r.TOAftLimit[1] = r.LDAftLimit[1] = r.ZFWAftLimit[1] = 25;
        return r;
    };
    WBResultsRecord r = inside();
    EXPECT_FALSE(CheckWBLimits(r, AircraftLimits).Any());
    r.RampWeight = 23750;
    EXPECT_FALSE(CheckWBLimits(r, AircraftLimits).Any());
    r.RampWeight = 23750.4;
    EXPECT_TRUE(CheckWBLimits(r, AircraftLimits).RampWeight);
    EXPECT_EQ(WeightBoxText(r.RampWeight), "23750");
    EXPECT_EQ(WeightBoxText(21345.5), "21346");

    // 25.04 against 25.0031: both 25.0 once rounded, so inside; a CG equal to a limit is inside.
    r = inside();
    r.TakeoffCG[1] = 25.04;
    r.TOAftLimit[1] = 25.0031;
    r.LandingCG[1] = 0;
    r.ZeroFuelCG[1] = 25.06;
    r.RampCG = -0.06;
    // RoundWBResultCGs rounds CGs and limits to tenths in place. After that, 25.06 becomes 25.1,
    // past the aft limit of 25, and -0.06 becomes -0.1, ahead of the forward limit of 0.
    RoundWBResultCGs(r);
    EXPECT_EQ(r.TakeoffCG[1], 25.0);
    EXPECT_EQ(r.TOAftLimit[1], 25.0);
    WBLimitMarks marks = CheckWBLimits(r, AircraftLimits);
    EXPECT_FALSE(marks.TakeoffCG);
    EXPECT_FALSE(marks.LandingCG);
    EXPECT_TRUE(marks.ZeroFuelCG);
    EXPECT_TRUE(marks.RampCG);
    EXPECT_FALSE(marks.RampWeight || marks.TakeoffWeight || marks.LandingWeight || marks.ZeroFuelWeight);

    r = inside();
    // Weights 0.01 above 23500, 19500 and 17000 are each marked, while the ramp weight of 20000
    // stays inside.
    r.TakeoffWeight[1] = 23500.01;
    r.LandingWeight[1] = 19500.01;
    r.ZeroFuelWeight[1] = 17000.01;
    marks = CheckWBLimits(r, AircraftLimits);
    EXPECT_TRUE(marks.TakeoffWeight && marks.LandingWeight && marks.ZeroFuelWeight);
    EXPECT_FALSE(marks.RampWeight);
}

// SumStationLoads adds only stations up to the counts, so the 999 loads are left out. Traced:
// zero-fuel is 13650.5 + 570 + 25.25 = 14245.75. The ramp adds 2898 + 3000 to reach 20143.75,
// takeoff removes 100 taxi fuel to give 20043.75, and landing is zero-fuel plus 1000 + 500 =
// 15745.75.
TEST_F(WBChecksTest, TotalWeightText) {
    WBData.NumSeats = 2;
    WBData.NumBaggs = 1;
    WBData.BOW = 13650.5;
    WBData.SeatWeight = {0, 400, 170, 999};
    WBData.BaggWeight = {0, 25.25, 999};
    WBData.FuelLoad = {0, 2898, 3000, 100, 1000, 500, 0};
    SumStationLoads(WBData);
    EXPECT_EQ(WBData.TotalSeats, 570);
    EXPECT_EQ(WBData.TotalBaggs, 25.25);
    EXPECT_EQ(TotalWeightText(WBData), "----   Total Weight in Seats and Baggage:    ----\r\n"
                                       "\r\n"
                                       "    Ramp Weight:     20143.75 lb.\r\n"
                                       "    T.O. Weight:     20043.75 lb.\r\n"
                                       "    Land.Weight:     15745.75 lb.\r\n"
                                       "    ZFW  Weight:     14245.75 lb.");
    SetDecimalSeparator(',');
    EXPECT_NE(TotalWeightText(WBData).find("    ZFW  Weight:     14245,75 lb."), std::string::npos);
}

} // namespace
