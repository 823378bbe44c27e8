// The landing computation with every limit, gradient, speed and thrust in its place.
#include <gtest/gtest.h>

#include "base/shared_state.h"
#include "landing/abnormal_speeds.h"
#include "landing/go_around_thrust.h"
#include "landing/landing_brake_limits.h"
#include "landing/landing_climb_gradients.h"
#include "landing/landing_climb_limit.h"
#include "landing/landing_driver.h"

namespace {

// Same base as the driver tests but with named settings; the temperature goes into both ChartTemp
// and OatC in °C.
void Conditions(double altitude, double tempC, double weight) {
    ResetSharedState();
    SetStartupConstants();
    PerfInputs.PressureAlt = altitude;
    PerfInputs.ChartTemp = tempC;
    PerfInputs.OatC = tempC;
    PerfInputs.RunwayLength = 6000;
    PerfInputs.RwyCondFactorLD = 1.0;
    PerfInputs.AntiSkid = AntiSkidSetting::On;
    PerfInputs.SpoilerMode = SpoilerSetting::Auto;
    PerfInputs.EnteredWeight = weight;
    ChartRegisters.ChartWeight = weight;
}

} // namespace

// At sea level and 15 °C the climb limit does not bind and reports the 23100 maximum.
TEST(LandingLimitsInTheDriver, ClimbLimitNotLimitingStays23100) {
    Conditions(0, 15, 19500);
    CalcLanding();
    EXPECT_EQ(LandingResults.MlwClimb, 23100);
}

TEST(LandingLimitsInTheDriver, EveryValueIsTheProceduresOwnAtTheLandingWeight) {
    // A hot and high case with wind, slope and anti-ice, where every procedure has something to do.
    Conditions(9300, 4, 18700);
    PerfInputs.WindComponent = -3;
    PerfInputs.RunwaySlope = 2.3;
    PerfInputs.AntiIceMode = AntiIceSetting::Full;
    PerfInputs.SpoilerMode = SpoilerSetting::Manual;
    CalcLanding();
    // Copied because each procedure run alone below overwrites LandingResults.
    LandingResultsRecord fromDriver = LandingResults;

    // Each procedure alone at the landing weight and the temperature in °F.
    double tempF = 4.0 * 9 / 5 + 32;
    // The lone runs get the state the driver leaves behind: ChartTemp in °F (4 °C is 39.2 °F) and
    // the chart weight back at the 18700-lb landing weight.
    PerfInputs.ChartTemp = tempF;
    ChartRegisters.ChartWeight = 18700;
    ClimbLimitWeightCalc();
    EXPECT_EQ(fromDriver.MlwClimb, LandingResults.MlwClimb);
    // At 9300 ft and 4 °C the climb limit binds, so the compared value is a real limit, not the
    // cap.
    EXPECT_LT(fromDriver.MlwClimb, 23100);
    LandClimbGradientCalc();
    ApprClimbGradientCalc();
    TurnAroundLimitLD();
    BrakeEnergyLimitLD();
    VappFlapsUpCalc();
    VappFlaps8Calc();
    VappFlaps20Calc();
    GoAroundThrustCalc();
    EXPECT_EQ(fromDriver.LandClimbGradient, LandingResults.LandClimbGradient);
    EXPECT_EQ(fromDriver.ApprClimbGradient, LandingResults.ApprClimbGradient);
    EXPECT_EQ(fromDriver.MlwTurnAround, LandingResults.MlwTurnAround);
    EXPECT_EQ(fromDriver.MlwBrakeEnergy, LandingResults.MlwBrakeEnergy);
    EXPECT_EQ(fromDriver.VappFlapsUp, LandingResults.VappFlapsUp);
    EXPECT_EQ(fromDriver.VappFlaps8, LandingResults.VappFlaps8);
    EXPECT_EQ(fromDriver.VappFlaps20, LandingResults.VappFlaps20);
    EXPECT_EQ(fromDriver.GoAroundThrustPct, LandingResults.GoAroundThrustPct);
    // Every one of these must be positive, so none of the procedures left a zero behind.
    for (double v : {fromDriver.MlwTurnAround, fromDriver.MlwBrakeEnergy, fromDriver.VappFlapsUp,
                     fromDriver.VappFlaps8, fromDriver.VappFlaps20, fromDriver.GoAroundThrustPct})
        EXPECT_GT(v, 0);
}
