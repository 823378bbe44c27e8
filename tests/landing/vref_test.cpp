/*
 * Tests the Vref and approach-climb-speed procedures, which read ChartRegisters.ChartWeight and
 * PerfInputs.PressureAlt from shared state. Each procedure leaves its answer in LandingResults and
 * in ChartRegisters.ChartResult. RunSpeed sets those two inputs and calls one procedure. Each test
 * resets shared state and sets the startup constants before calling it. The cases cover stated
 * chart points, a weight on a piece break, independence from other inputs, and speeds that never
 * fall as weight rises.
 */
#include "landing/vref.h"

#include <gtest/gtest.h>

#include "base/shared_state.h"

namespace {

// One lookup: which procedure runs, the weight in lb, the pressure altitude in ft, and the
// expected speed in kt (left at 0 where a test only compares results).
struct SpeedCase {
    bool vref; // else the approach climb speed
    double weight;
    double altitude;
    double expected;
};

// Writes only the two inputs the procedures read, so any other shared state stays as the caller
// left it.
double RunSpeed(const SpeedCase& c) {
    ChartRegisters.ChartWeight = c.weight;
    PerfInputs.PressureAlt = c.altitude;
    if (c.vref) {
        VrefCalc();
        return LandingResults.Vref;
    }
    ApproachClimbSpeedCalc();
    return LandingResults.ApproachClimbSpeed;
}

} // namespace

TEST(VrefCharts, StatedSpeeds) {
    const SpeedCase cases[] = {
        {true, 19500, 0, 139.0},     {true, 19500, 2500, 139.0},   {true, 19500, 4000, 139.0},
        {true, 19500, 9000, 140.0},  {true, 19500, 14000, 142.0},  {true, 15000, 4000, 124.0},
        {true, 15000, 14000, 126.0}, {true, 17500, 4000, 132.875}, {true, 23500, 4000, 149.0},
        {true, 23500, 5500, 154.0},  {true, 23500, 9000, 150.0},   {true, 23500, 14000, 157.0},
        {false, 19500, 4000, 152.0}, {false, 19500, 9000, 153.0},  {false, 19500, 14000, 157.0},
        {false, 16000, 4000, 139.0},
    };
    for (const auto& c : cases) {
        // Fresh shared state for each case, so no earlier case's results or registers carry over.
        ResetSharedState();
        SetStartupConstants();
        EXPECT_NEAR(RunSpeed(c), c.expected, 1e-6)
            << (c.vref ? "Vref" : "approach climb") << " at " << c.weight << " lb, " << c.altitude << " ft";
        // The chart register must hold exactly the speed the procedure stored.
        EXPECT_EQ(ChartRegisters.ChartResult,
                  c.vref ? LandingResults.Vref : LandingResults.ApproachClimbSpeed);
    }
}

TEST(VrefCharts, WeightOnABreakTakesThePieceAbove) {
    // At 23000 lb the 4000-ft line's constant piece gives 149 exactly; the piece below it misses 149 by
    // about 2e-8 kt.
    ResetSharedState();
    SetStartupConstants();
    for (double altitude : {0.0, 4000.0}) {
        SpeedCase c{true, 23000, altitude, 149};
        EXPECT_EQ(RunSpeed(c), 149.0) << altitude;
    }
}

TEST(VrefCharts, EachProcedureWritesOnlyItsSpeedAndReadsNoOption) {
    ResetSharedState();
    SetStartupConstants();
    ChartRegisters.ChartWeight = 21000;
    PerfInputs.PressureAlt = 6500;
    // Sentinel values show that each procedure writes only its own speed.
    LandingResults.ApproachClimbSpeed = -1;
    VrefCalc();
    EXPECT_EQ(LandingResults.ApproachClimbSpeed, -1);
    double vref = LandingResults.Vref;
    LandingResults.Vref = -2;
    ApproachClimbSpeedCalc();
    EXPECT_EQ(LandingResults.Vref, -2);
    double approach = LandingResults.ApproachClimbSpeed;

    // Temperature, wind and options do not enter.
    PerfInputs.ChartTemp = 120;
    PerfInputs.WindComponent = -10;
    PerfInputs.FlapsTO = 2;
    PerfInputs.AntiIceMode = 2;
    VrefCalc();
    ApproachClimbSpeedCalc();
    EXPECT_EQ(LandingResults.Vref, vref);
    EXPECT_EQ(LandingResults.ApproachClimbSpeed, approach);
    EXPECT_EQ(ChartRegisters.ChartWeight, 21000);
    EXPECT_EQ(PerfInputs.PressureAlt, 6500);
}

TEST(VrefCharts, SpeedsRiseWithWeightOverTheChart) {
    ResetSharedState();
    SetStartupConstants();
    for (double altitude = 0; altitude <= 14000; altitude += 500) {
        // Starting at 0 lets the first weight of each altitude pass without a comparison that
        // means anything.
        double lastVref = 0, lastApproach = 0;
        for (double weight = 15000; weight <= 23500; weight += 50) {
            SpeedCase vref{true, weight, altitude, 0}, approach{false, weight, altitude, 0};
            double v = RunSpeed(vref), a = RunSpeed(approach);
            // A drop of up to 1e-9 kt is tolerated, so rounding where chart pieces join does not
            // fail the check.
            EXPECT_GE(v, lastVref - 1e-9) << weight << " lb, " << altitude << " ft";
            EXPECT_GE(a, lastApproach - 1e-9) << weight << " lb, " << altitude << " ft";
            lastVref = v;
            lastApproach = a;
        }
    }
}
