#include "landing/landing_climb_limit.h"

#include <gtest/gtest.h>

#include "base/shared_state.h"

namespace {

struct ClimbCase {
    int16_t antiIce;
    int16_t spoilers;
    double altitude;
    double tempF;
    double slope;
    double expected;
};

double RunClimbLimit(const ClimbCase& c) {
    ResetSharedState();
    SetStartupConstants();
    PerfInputs.AntiIceMode = c.antiIce;
    PerfInputs.SpoilerMode = c.spoilers;
    PerfInputs.PressureAlt = c.altitude;
    PerfInputs.ChartTemp = c.tempF;
    PerfInputs.RunwaySlope = c.slope;
    LandingResults.MlwClimb = -1;
    ClimbLimitWeightCalc();
    return LandingResults.MlwClimb;
}

} // namespace

TEST(ClimbLimitedLandingWeight, StatedWeights) {
    using namespace AntiIceSetting;
    using namespace SpoilerSetting;
    const ClimbCase cases[] = {
        // Anti-ice off, manual spoilers, 14000 ft, 80 °F: the line's 18049.85684 on a level runway and on
        // gentle slopes either way; the steep uphill term only above 2 %.
        {Off, Manual, 14000, 80, 0, 18049.85684},
        {Off, Manual, 14000, 80, -0.1, 18049.85684},
        {Off, Manual, 14000, 80, 1, 18049.85684},
        {Off, Manual, 14000, 80, 2, 18049.85684},
        {Off, Manual, 14000, 80, 2.4, 17549.85684},
        // Below the cut-off no chart at all; at it the 4000- and 6000-ft lines are interpolated.
        {Off, Manual, 4999, 100, 2.4, 23100},
        {Off, Manual, 4999, -40, 0, 23100},
        {Off, Manual, 5000, 100, 0, 23100},
        {Off, Manual, 5000, 100, 2.4, 22725.2375},
        {Off, Auto, 2999, 120, 2.4, 23100},
        // NAC HT, AUTO.
        {NacHt, Auto, 10999, 100, 2.4, 23100},
        {NacHt, Auto, 12000, 40, 0, 23100},
        {NacHt, Auto, 12000, 40, 2.4, 23004.04312},
        // Full anti-ice at 14000 ft and 40 °F on a 1 % slope, AUTO and manual.
        {Full, Auto, 14000, 40, 1, 18596.778},
        {Full, Manual, 14000, 40, 1, 18642.9432},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(RunClimbLimit(c), c.expected, 1e-6)
            << "anti-ice " << c.antiIce << ", spoilers " << c.spoilers << ", " << c.altitude << " ft, "
            << c.tempF << " °F, slope " << c.slope;
}

TEST(ClimbLimitedLandingWeight, SteepSlopeTermIsKeptInSlot11AndOnlyApplied) {
    ClimbCase c{AntiIceSetting::Off, SpoilerSetting::Manual, 14000, 80, 2.4, 0};
    RunClimbLimit(c);
    EXPECT_NEAR(ChartRegisters.BandValue[11], 500, 1e-9);
    EXPECT_NEAR(ChartRegisters.ChartResult, 17549.85684, 1e-6);

    // A level runway leaves slot 11 alone.
    ResetSharedState();
    ChartRegisters.BandValue[11] = 7;
    ChartRegisters.ChartResult = 20000;
    PerfInputs.RunwaySlope = 0;
    ClimbLimitSlopeTerm();
    EXPECT_EQ(ChartRegisters.BandValue[11], 7);
    EXPECT_EQ(ChartRegisters.ChartResult, 20000);
}

TEST(ClimbLimitedLandingWeight, BelowTheCutOffNoRegisterIsTouched) {
    ResetSharedState();
    PerfInputs.AntiIceMode = AntiIceSetting::Full;
    PerfInputs.PressureAlt = 7999;
    PerfInputs.ChartTemp = 59;
    ChartRegisters.ChartResult = 123;
    for (auto& slot : ChartRegisters.BandValue)
        slot = 9;
    ClimbLimitWeightCalc();
    EXPECT_EQ(LandingResults.MlwClimb, 23100);
    EXPECT_EQ(ChartRegisters.ChartResult, 123);
    for (double slot : ChartRegisters.BandValue)
        EXPECT_EQ(slot, 9);
}

TEST(ClimbLimitedLandingWeight, EachOptionPairHasItsOwnCaseAndEveryCodeGetsOne) {
    using namespace AntiIceSetting;
    using namespace SpoilerSetting;
    // At 14000 ft and 80 °F every one of the six cases answers differently.
    double results[3][2];
    for (int16_t antiIce : {Off, NacHt, Full})
        for (int16_t spoilers : {Manual, Auto})
            results[antiIce][spoilers] = RunClimbLimit({antiIce, spoilers, 14000, 80, 0, 0});
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b)
            EXPECT_NE(results[a / 2][a % 2], results[b / 2][b % 2]) << a << " against " << b;

    // Codes outside the options: spoilers other than 1 are manual, anti-ice other than 0 and 1 is full;
    // the result is always written.
    EXPECT_EQ(RunClimbLimit({5, Manual, 14000, 80, 0, 0}), results[Full][Manual]);
    EXPECT_EQ(RunClimbLimit({-1, Auto, 14000, 80, 0, 0}), results[Full][Auto]);
    EXPECT_EQ(RunClimbLimit({Off, 3, 14000, 80, 0, 0}), results[Off][Manual]);
    EXPECT_EQ(RunClimbLimit({NacHt, -2, 14000, 80, 0, 0}), results[NacHt][Manual]);
}
