/*
 * Tests the three approach-speed procedures for flaps up, 8 and 20. Each reads ChartWeight and
 * PressureAlt and writes its own LandingResults speed, which must also equal ChartResult. Every
 * case resets shared state and reloads startup constants first, so no case depends on the one
 * before.
 */
#include "landing/abnormal_speeds.h"

#include <gtest/gtest.h>

#include "base/shared_state.h"

namespace {

enum class Flaps { Up, F8, F20 };

struct SpeedCase {
    Flaps flaps;
    double weight;
    double altitude;
    double expected;
};

// Sets the two inputs, runs the procedure for the flap setting and returns the field that
// procedure writes.
double RunSpeed(Flaps flaps, double weight, double altitude) {
    ChartRegisters.ChartWeight = weight;
    PerfInputs.PressureAlt = altitude;
    switch (flaps) {
    case Flaps::Up:
        VappFlapsUpCalc();
        return LandingResults.VappFlapsUp;
    case Flaps::F8:
        VappFlaps8Calc();
        return LandingResults.VappFlaps8;
    case Flaps::F20:
        VappFlaps20Calc();
        return LandingResults.VappFlaps20;
    }
    return 0;
}

} // namespace

TEST(AbnormalApproachSpeeds, StatedSpeeds) {
    // The 8 flap case at 9000 ft gives 154.5, not the 155.5 halfway between 153 at 4000 ft and 158
    // at 14000 ft. So intermediate altitude lines are used rather than one straight span.
    const SpeedCase cases[] = {
        {Flaps::Up, 15000, 4000, 139.0},
        {Flaps::F8, 15000, 4000, 136.0},
        {Flaps::F20, 15000, 4000, 131.0},
        {Flaps::Up, 19500, 4000, 157.0},
        {Flaps::Up, 19500, 14000, 160.0},
        {Flaps::F8, 19500, 4000, 153.0},
        {Flaps::F8, 19500, 9000, 154.5},
        {Flaps::F8, 19500, 14000, 158.0},
        {Flaps::F20, 19500, 4000, 147.0},
        {Flaps::F20, 19500, 5000, 147.5},
        {Flaps::F20, 19500, 9000, 148.5},
        // Below 4000 ft the 4000-ft line as it stands.
        {Flaps::Up, 19500, 3000, 157.0},
        // The last weight piece; the constant 8000-ft and the straight 10000-ft line.
        {Flaps::Up, 23500, 9000, 170.5},
        // A weight on a break takes the piece above.
        {Flaps::Up, 18000, 4000, 151.0},
        // Above 14000 ft the 12000-14000 segment is extended.
        {Flaps::F20, 21000, 15000, 157.0},
    };
    for (const auto& c : cases) {
        ResetSharedState();
        SetStartupConstants();
        EXPECT_NEAR(RunSpeed(c.flaps, c.weight, c.altitude), c.expected, 1e-6)
            << "flaps " << static_cast<int>(c.flaps) << " at " << c.weight << " lb, " << c.altitude << " ft";
        EXPECT_NEAR(ChartRegisters.ChartResult, c.expected, 1e-6);
    }
}

// The other speeds and slot 6 are preset to sentinels. A procedure that wrote beyond its own
// result, or changed slot 6 or ChartWeight, would alter one of them.
TEST(AbnormalApproachSpeeds, EachProcedureWritesOnlyItsOwnSpeed) {
    ResetSharedState();
    SetStartupConstants();
    LandingResults.VappFlapsUp = -1;
    LandingResults.VappFlaps8 = -2;
    LandingResults.VappFlaps20 = -3;
    ChartRegisters.BandValue[6] = 42;
    RunSpeed(Flaps::Up, 20000, 6000);
    EXPECT_EQ(LandingResults.VappFlaps8, -2);
    EXPECT_EQ(LandingResults.VappFlaps20, -3);
    RunSpeed(Flaps::F8, 20000, 6000);
    EXPECT_EQ(LandingResults.VappFlaps20, -3);
    // The flaps 8 run must leave the flaps-up result from the earlier call in place.
    EXPECT_NE(LandingResults.VappFlapsUp, -1);
    EXPECT_EQ(ChartRegisters.BandValue[6], 42);
    EXPECT_EQ(ChartRegisters.ChartWeight, 20000);
}
