#include <gtest/gtest.h>

#include "base/shared_state.h"
#include "landing/landing_driver.h"

namespace {

// Base conditions: 0 ft, 15 °C, calm, level dry runway, anti-skid on, auto spoilers.
void BaseConditions(double weight, double runway) {
    ResetSharedState();
    SetStartupConstants();
    PerfInputs.PressureAlt = 0;
    PerfInputs.ChartTemp = 15;
    PerfInputs.OatC = 15;
    PerfInputs.RunwayLength = runway;
    PerfInputs.RwyCondFactorLD = 1.0;
    PerfInputs.AntiSkid = 1;
    PerfInputs.SpoilerMode = 1;
    PerfInputs.EnteredWeight = weight;
    ChartRegisters.ChartWeight = weight;
}

} // namespace

TEST(LandingDriver, WeightBelowTheChartsIsReplacedByTheMaximumLandingWeight) {
    for (double weight : {14999.0, -5.0, 19500.0}) {
        BaseConditions(weight, 6000);
        CalcLanding();
        EXPECT_EQ(PerfInputs.EnteredWeight, 19500) << weight;
        EXPECT_EQ(ChartRegisters.ChartWeight, 19500) << weight;
        EXPECT_EQ(PerfInputs.ChartTemp, 59) << weight;
    }
}

TEST(LandingDriver, ChartWeightHoldsTheLandingWeightAfterTheSearches) {
    BaseConditions(17321, 3000);
    CalcLanding();
    EXPECT_EQ(ChartRegisters.ChartWeight, 17321);
}
