/*
 * Tests the steps applied after the landing and approach climb-gradient charts. Wind is applied
 * per knot through a tailwind or headwind factor of the entering gradient, and anti-ice steps come
 * by code. The factors themselves are checked at stated gradients and on piece bounds. The Calc
 * procedures are then checked to interpolate between the two 2000-ft bands around the altitude
 * before correcting. They must leave the chart's temperature, weight and slot 11 as they found
 * them. Each helper call starts from reset shared state, so only the inputs set in the test apply.
 */
#include "landing/landing_climb_gradients.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/shared_state.h"
#include "landing/landing_climb_charts.h"

namespace {

// Selects which chart's corrections or procedure a case runs.
enum class Chart { Landing, Approach };

struct CorrectionCase {
    const char* what;
    Chart chart;
    double entering;
    double wind;
    int16_t antiIce;
    double expected;
};

// After the reset only wind and anti-ice are set, so the result is the entering gradient with just
// those steps applied.
double Correct(Chart chart, double g, double wind, int16_t antiIce) {
    ResetSharedState();
    PerfInputs.WindComponent = wind;
    PerfInputs.AntiIceMode = antiIce;
    return chart == Chart::Landing ? LandClimbCorrections(g) : ApprClimbCorrections(g);
}

} // namespace

TEST(LandingClimbGradientCorrections, StatedStepsAtTheirEnteringGradient) {
    using namespace AntiIceSetting;
    const CorrectionCase cases[] = {
        {"landing headwind 1 kt, with the fixed 0.026", Chart::Landing, 8, 1, Off, 8.0529825},
        {"landing headwind 10 kt", Chart::Landing, 8, 10, Off, 8.2958250},
        {"approach tailwind 5 kt", Chart::Approach, 10, -5, Off, 9.4124373},
        {"landing NAC HT, with the fixed 0.02", Chart::Landing, 10, 0, NacHt, 8.2131943},
        {"approach NAC HT", Chart::Approach, 10, 0, NacHt, 8.6418296},
        {"landing full anti-ice", Chart::Landing, 10, 0, Full, 6.337},
        {"approach full anti-ice", Chart::Approach, 10, 0, Full, 6.7995906},
        {"landing full anti-ice below 0 takes the first piece", Chart::Landing, -1, 0, Full, -3.38292},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Correct(c.chart, c.entering, c.wind, c.antiIce), c.expected, 5e-8) << c.what;
}

TEST(LandingClimbGradientCorrections, FactorsAndTheirBounds) {
    EXPECT_NEAR(LandHeadwindFactor(8), 0.0269825, 5e-8);
    EXPECT_NEAR(ApprTailwindFactor(10), 0.1175125, 5e-8);
    EXPECT_NEAR(LandNacHtGradient(10), 8.1931943, 5e-8);
    // The landing tailwind factor: the given quartic, one piece for every gradient.
    EXPECT_NEAR(LandTailwindFactor(8), 0.1380295, 5e-8);
    EXPECT_NEAR(LandTailwindFactor(0), 0.05027, 1e-12);
    EXPECT_LT(LandTailwindFactor(-6), 0);
    EXPECT_NEAR(LandTailwindFactor(37), 0.535, 5e-4);
    // A gradient on a bound takes the piece that begins there.
    EXPECT_NEAR(ApprTailwindFactor(2), 0.0247632, 5e-8);
    // nextafter(2.0, 0.0) is the largest double below 2, so it takes the piece that ends at 2.
    EXPECT_NEAR(ApprTailwindFactor(std::nextafter(2.0, 0.0)), 0.0248800, 5e-8);
}

TEST(LandingClimbGradientCorrections, CalmTakesNoWindStepAndHalfAKnotDoes) {
    using namespace AntiIceSetting;
    for (Chart chart : {Chart::Landing, Chart::Approach}) {
        const char* name = chart == Chart::Landing ? "landing" : "approach";
        double g = 8;
        EXPECT_EQ(Correct(chart, g, 0, Off), g) << name;
        double tail = chart == Chart::Landing ? LandTailwindFactor(g) : ApprTailwindFactor(g);
        // For landing, half a knot times (factor + 2 × 0.026) is half the factor plus the fixed
        // 0.026, so the expectation matches the stated headwind step.
        double head = chart == Chart::Landing ? LandHeadwindFactor(g) + 2 * 0.026 : ApprHeadwindFactor(g);
        EXPECT_DOUBLE_EQ(Correct(chart, g, -0.5, Off), g - 0.5 * tail) << name;
        EXPECT_DOUBLE_EQ(Correct(chart, g, 0.5, Off), g + 0.5 * head) << name;
        // A code other than 1 and 2 leaves the gradient as the wind left it.
        EXPECT_EQ(Correct(chart, g, 0, 3), g) << name;
    }
}

// Each case names the two bands expected around the altitude. The expected value is the linear
// interpolation of the chart's two results over 2000 ft. At 14000 ft the 16000-ft band answers 0
// but gets weight 0.
TEST(LandingClimbGradientProcedures, InterpolateBetweenBandsThenCorrect) {
    struct Case {
        double altitude;
        double band0;
        double band1;
    };
    const Case cases[] = {
        {0, 0, 2000}, {1000, 0, 2000}, {7000, 6000, 8000}, {12000, 12000, 14000}, {14000, 14000, 16000}};
    for (Chart chart : {Chart::Landing, Chart::Approach}) {
        void (*chartCall)(double) = chart == Chart::Landing ? LandClimbChart : ApprClimbChart;
        for (const auto& c : cases) {
            ResetSharedState();
            PerfInputs.ChartTemp = 59;
            ChartRegisters.ChartWeight = 21500;
            chartCall(c.band0);
            double r0 = ChartRegisters.ChartResult;
            chartCall(c.band1);
            double r1 = ChartRegisters.ChartResult;
            double expected = r0 + (c.altitude - c.band0) / 2000 * (r1 - r0);

            PerfInputs.PressureAlt = c.altitude;
            // Slot 11 is filled with 5 so that a write by either procedure would show.
            ChartRegisters.BandValue[11] = 5;
            double result = 0;
            if (chart == Chart::Landing) {
                LandClimbGradientCalc();
                result = LandingResults.LandClimbGradient;
            } else {
                ApprClimbGradientCalc();
                result = LandingResults.ApprClimbGradient;
            }
            EXPECT_DOUBLE_EQ(result, expected) << c.altitude;
            // The procedure leaves its answer in ChartResult too, and must not disturb its
            // temperature and weight inputs.
            EXPECT_EQ(ChartRegisters.ChartResult, result);
            EXPECT_EQ(ChartRegisters.BandValue[11], 5);
            EXPECT_EQ(PerfInputs.ChartTemp, 59);
            EXPECT_EQ(ChartRegisters.ChartWeight, 21500);
        }
    }
    // At 14000 ft the 14000-ft band as it stands: the given landing line at 23100 lb.
    ResetSharedState();
    PerfInputs.ChartTemp = 59;
    PerfInputs.PressureAlt = 14000;
    ChartRegisters.ChartWeight = 23100;
    LandClimbGradientCalc();
    EXPECT_NEAR(LandingResults.LandClimbGradient, 2.51025, 1e-9);

    // With wind and anti-ice the corrections follow the interpolation.
    PerfInputs.WindComponent = -7;
    PerfInputs.AntiIceMode = AntiIceSetting::NacHt;
    LandClimbGradientCalc();
    EXPECT_NEAR(LandingResults.LandClimbGradient, LandClimbCorrections(2.51025), 1e-12);
}
