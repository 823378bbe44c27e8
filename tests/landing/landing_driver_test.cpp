/*
 * Runs the whole landing computation, CalcLanding, from a fixed sea-level base and checks what it
 * leaves in the shared registers: the weight put in place of entries below the charts, the
 * distances and limit weights, the off-chart path and the half-up rounding of the search weights.
 * BaseConditions must run first in each test, because it resets shared state and sets both the
 * entered weight and the chart weight that CalcLanding reads.
 */
#include <gtest/gtest.h>

#include "base/numbers.h"
#include "base/shared_state.h"
#include "landing/landing_distance.h"
#include "landing/landing_driver.h"

namespace {

// Base conditions: 0 ft, 15 °C, calm, level dry runway, anti-skid on, auto spoilers.
void BaseConditions(double weight, double runway) {
    ResetSharedState();
    SetStartupConstants();
    PerfInputs.PressureAlt = 0;
    // ChartTemp is set in °C here; CalcLanding leaves it at 59, which is 15 °C in °F.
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

// 14999 and -5 lie below the 15000-lb chart floor and are replaced by 19500 in both the entered
// and the chart weight; 19500 itself passes through.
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

TEST(LandingDriver, BaseConditions) {
    BaseConditions(19500, 6000);
    CalcLanding();
    // The band-0, 19500-lb chart value at 59 F, since sea level, calm and level add no correction
    // here.
    EXPECT_DOUBLE_EQ(LandingResults.LandingDistance, 3415.7625);
    EXPECT_EQ(LandingResults.LandingDistanceDry, LandingResults.LandingDistance);
    // Factored distance is the landing distance divided by 0.6: 3415.7625 / 0.6 = 5692.9375.
    EXPECT_DOUBLE_EQ(LandingResults.FactoredLandingDist, 5692.9375);
    EXPECT_EQ(LandingResults.FactoredLandingDist, LandingResults.LandingDistance / 0.6);
    // 6000 ft covers both distances at the top weight, so both limit weights stop at the 19500
    // cap.
    EXPECT_EQ(LandingResults.MlwLandingDist, 19500);
    EXPECT_EQ(LandingResults.MlwFactoredDist, 19500);
    // Not limiting at sea level: capped at the maximum takeoff weight only, never cut to 19500.
    EXPECT_EQ(LandingResults.MlwClimb, 23100);
    EXPECT_FALSE(PerfInputs.OffChart);
    EXPECT_EQ(PerfInputs.ChartTemp, 59);
    EXPECT_EQ(ChartRegisters.ChartWeight, 19500);
}

// The runway is exactly the 15000-lb distance; the bisection settles just above at 15000.5188,
// which rounds half up to 15001, while the longer factored distance does not fit, giving 0.
TEST(LandingDriver, RunwayExactlyTheLightestDistanceGivesTheRoundedSearchWeight) {
    BaseConditions(15000, 0);
    PerfInputs.ChartTemp = 59;
    ChartRegisters.ChartWeight = 15000;
    CalcLandingDistance();
    double runway = LandingResults.LandingDistance;

    BaseConditions(19500, runway);
    CalcLanding();
    EXPECT_EQ(LandingResults.MlwLandingDist, 15001); // the search settles at 15000.518798828125
    EXPECT_EQ(LandingResults.MlwFactoredDist, 0);
    EXPECT_FALSE(PerfInputs.OffChart);
}

// 2700 ft is shorter than the 2768.5-ft distance at 15000 lb, so both limit weights are 0 and
// OffChart is set, yet the distance, Vref and chart weight are still produced.
TEST(LandingDriver, OffTheChartStillRunsEveryStep) {
    BaseConditions(19500, 2700);
    CalcLanding();
    EXPECT_TRUE(PerfInputs.OffChart);
    EXPECT_EQ(LandingResults.MlwLandingDist, 0);
    EXPECT_EQ(LandingResults.MlwFactoredDist, 0);
    EXPECT_DOUBLE_EQ(LandingResults.LandingDistance, 3415.7625);
    EXPECT_GT(LandingResults.Vref, 0);
    EXPECT_EQ(ChartRegisters.ChartWeight, 19500);
}

// Half up: .4 rounds down, .5 and above round up.
TEST(LandingDriver, LimitWeightsAreRoundedHalfUp) {
    // The driver's rounding of the two search weights.
    const double cases[][2] = {{19250.4, 19250}, {19250.5, 19251}, {15000.518798828125, 15001}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfUp(c[0]), c[1]) << c[0];
}
