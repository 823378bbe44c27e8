/*
 * Tests V1Calc end to end: which of the four V1 charts it reads for a flaps and rudder-boost code,
 * how it blends the two charted bands around a pressure altitude, and how the slope, anti-ice and
 * anti-skid corrections follow. The helpers reach the code only through the shared PerfInputs,
 * ChartRegisters and TakeoffResults. Chart runs one chart function at a band, Corrected seeds
 * ChartResult and runs one correction, and V1At sets flaps, boost and altitude and runs V1Calc.
 * Expected values are built from these parts, so each test compares V1Calc with its own pieces.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/shared_state.h"
#include "takeoff/speeds/takeoff_speeds.h"
#include "takeoff/speeds/v1_charts.h"
#include "takeoff/speeds/v1_corrections.h"

namespace {

class V1Selection : public ::testing::Test {
  protected:
    // Every test starts from reset shared state with startup constants, anti-skid on, 59 F and
    // 19300 lb, and changes only the inputs it examines.
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
        PerfInputs.AntiSkid = AntiSkidSetting::On;
        PerfInputs.ChartTemp = 59;
        ChartRegisters.ChartWeight = 19300;
    }
};

// Chart functions return nothing; their value is read back from ChartRegisters.ChartResult, which
// the next chart or correction call overwrites.
double Chart(void (*chart)(double), double band) {
    chart(band);
    return ChartRegisters.ChartResult;
}

// Also checks that V1Calc leaves its final V1 in ChartResult as well as in TakeoffResults.V1.
// Weight, temperature and the correction inputs are whatever the caller has already set.
double V1At(int16_t flaps, int16_t boost, double altitude) {
    PerfInputs.FlapsTO = flaps;
    PerfInputs.RudderBoost = boost;
    PerfInputs.PressureAlt = altitude;
    V1Calc();
    EXPECT_EQ(ChartRegisters.ChartResult, TakeoffResults.V1);
    return TakeoffResults.V1;
}

// A correction works in place on ChartResult and reads its setting (slope, anti-ice mode or
// anti-skid) from PerfInputs, so that setting must be in place before the call.
double Corrected(void (*correction)(), double v) {
    ChartRegisters.ChartResult = v;
    correction();
    return ChartRegisters.ChartResult;
}

} // namespace

TEST_F(V1Selection, ChartChosenByFlapsAndBoostAndInterpolatedBetweenBands) {
    struct Case {
        int16_t flaps, boost;
        void (*chart)(double);
    } cases[] = {
        {1, 1, V1ChartFlaps8RbOn},    {1, 0, V1ChartFlaps8RbOff},  {1, 4, V1ChartFlaps8RbOff},
        {2, 1, V1ChartFlaps20RbOn},   {2, 0, V1ChartFlaps20RbOff}, {0, 1, V1ChartFlaps20RbOn},
        {9, -2, V1ChartFlaps20RbOff},
    };
    struct Altitude {
        double altitude, lower, upper, fraction;
    } altitudes[] = {
        {0, 0, 1000, 0},          {2500, 2000, 3000, 0.5},    {9999, 9000, 10000, 0.999},
        {10000, 10000, 12000, 0}, {11000, 10000, 12000, 0.5}, {13000, 12000, 14000, 0.5},
        {14000, 14000, 16000, 0},
    };
    for (const auto& c : cases)
        for (const auto& a : altitudes) {
            double r0 = Chart(c.chart, a.lower);
            double r1 = Chart(c.chart, a.upper);
            double expected = r0 + a.fraction * (r1 - r0);
            // On a charted band only the lower value counts; at 14000 ft the upper, 16000, is
            // outside the charts and reads 0.
            if (a.fraction == 0) expected = r0;
            EXPECT_NEAR(V1At(c.flaps, c.boost, a.altitude), expected, 1e-9)
                << c.flaps << c.boost << " " << a.altitude;
        }
}

// -3.0 gives the same V1 as -2.2, and 2.5 the same as 2.2, so the slope used is limited at or
// inside ±2.2, while PerfInputs.RunwaySlope keeps the entered value. 4200 ft lies between bands,
// so the blended path is exercised too.
TEST_F(V1Selection, SlopeIsLimitedInALocalCopy) {
    for (int16_t boost : {int16_t{1}, int16_t{0}})
        for (int16_t flaps : {int16_t{1}, int16_t{2}}) {
            PerfInputs.RunwaySlope = 0;
            double level = V1At(flaps, boost, 4200);
            PerfInputs.RunwaySlope = -2.2;
            double down = V1At(flaps, boost, 4200);
            PerfInputs.RunwaySlope = -3.0;
            EXPECT_EQ(V1At(flaps, boost, 4200), down);
            EXPECT_EQ(PerfInputs.RunwaySlope, -3.0);
            PerfInputs.RunwaySlope = 2.2;
            double up = V1At(flaps, boost, 4200);
            PerfInputs.RunwaySlope = 2.5;
            EXPECT_EQ(V1At(flaps, boost, 4200), up);
            EXPECT_EQ(PerfInputs.RunwaySlope, 2.5);
            EXPECT_NE(down, level);
            EXPECT_NE(up, level);
        }
}

// Slope -1 on a rudder-boost-on value of 120 gives 117.94, and slope 0 leaves 120. Full anti-ice
// adds 1.44 kt with boost on and 1.60 with boost off, while Off, NacHt and code 3 add nothing.
// With anti-skid off, 95, 110 and 115 all become 100, while 145 and 150 pass unchanged; with
// anti-skid on, 110 stays 110.
TEST_F(V1Selection, CorrectionsAtStatedPoints) {
    PerfInputs.RunwaySlope = -1;
    EXPECT_NEAR(Corrected(V1SlopeCorrectionRbOn, 120), 117.94, 0.005);
    PerfInputs.RunwaySlope = 0;
    EXPECT_EQ(Corrected(V1SlopeCorrectionRbOn, 120), 120);
    EXPECT_EQ(Corrected(V1SlopeCorrectionRbOff, 120), 120);

    PerfInputs.AntiIceMode = AntiIceSetting::Full;
    EXPECT_NEAR(Corrected(V1AntiIceCorrectionRbOn, 120), 121.44, 0.005);
    EXPECT_NEAR(Corrected(V1AntiIceCorrectionRbOff, 120), 121.60, 0.005);
    for (int16_t mode : {AntiIceSetting::Off, AntiIceSetting::NacHt, int16_t{3}}) {
        PerfInputs.AntiIceMode = mode;
        EXPECT_EQ(Corrected(V1AntiIceCorrectionRbOn, 120), 120);
        EXPECT_EQ(Corrected(V1AntiIceCorrectionRbOff, 120), 120);
    }

    PerfInputs.AntiSkid = AntiSkidSetting::Off;
    struct {
        double in, out;
    } antiSkid[] = {{110, 100}, {95, 100}, {115, 100}, {145, 145}, {150, 150}};
    for (const auto& c : antiSkid)
        EXPECT_NEAR(Corrected(V1AntiSkidCorrection, c.in), c.out, 1e-10) << c.in;
    PerfInputs.AntiSkid = AntiSkidSetting::On;
    EXPECT_EQ(Corrected(V1AntiSkidCorrection, 110), 110);
}

// Every correction curve joins at its breaks within 0.07 kt.
TEST_F(V1Selection, CorrectionCurvesJoinAtTheirBreaks) {
    PerfInputs.AntiIceMode = AntiIceSetting::Full;
    PerfInputs.AntiSkid = AntiSkidSetting::Off;
    struct Curve {
        void (*correction)();
        double slope;
        std::initializer_list<double> breaks;
    } curves[] = {
        {V1SlopeCorrectionRbOff, -1, {120, 130, 135, 140}},
        {V1SlopeCorrectionRbOff, 1, {120, 130, 135, 140}},
        {V1AntiIceCorrectionRbOff, 0, {105, 125, 140}},
        {V1AntiSkidCorrection, 0, {115, 120, 140, 145}},
    };
    for (const auto& c : curves)
        for (double b : c.breaks) {
            PerfInputs.RunwaySlope = c.slope;
            // std::nextafter toward 0 gives the largest value below the break, so the left piece's
            // value at the break is compared with the right piece's. The slope is set again for
            // every curve before each comparison.
            EXPECT_NEAR(Corrected(c.correction, std::nextafter(b, 0.0)), Corrected(c.correction, b), 0.07)
                << b;
        }
}

// At 0 ft, 20 F and 15000 lb, turning anti-skid off leaves the rudder-boost-off V1 as it was,
// while the rudder-boost-on V1 becomes its anti-skid-corrected value.
TEST_F(V1Selection, AntiSkidCountsOnlyWithRudderBoostOn) {
    PerfInputs.ChartTemp = 20;
    ChartRegisters.ChartWeight = 15000;
    for (int16_t flaps : {int16_t{1}, int16_t{2}}) {
        PerfInputs.AntiSkid = AntiSkidSetting::On;
        double withOff = V1At(flaps, 0, 0);
        double withOn = V1At(flaps, 1, 0);
        PerfInputs.AntiSkid = AntiSkidSetting::Off;
        EXPECT_EQ(V1At(flaps, 0, 0), withOff);
        EXPECT_EQ(V1At(flaps, 1, 0), Corrected(V1AntiSkidCorrection, withOn));
    }
}

// With every correction in play V1Calc applies them in turn: slope on the chart value, anti-ice on the
// slope-corrected value, anti-skid (rudder boost on only) last.
TEST_F(V1Selection, CorrectionsChainInOrder) {
    struct Case {
        int16_t flaps, boost;
        double altitude, temperature, weight, slope;
        void (*chart)(double);
    } cases[] = {
        {1, 1, 3000, 59, 21000, -1.5, V1ChartFlaps8RbOn},
        {2, 1, 12000, 80, 19500, 1.2, V1ChartFlaps20RbOn},
        {1, 0, 7000, 40, 16000, -2.0, V1ChartFlaps8RbOff},
        {2, 0, 5000, 95, 22500, 0.8, V1ChartFlaps20RbOff},
    };
    // Every altitude here is a charted band, so the single chart value is the starting point with
    // no blending; V1Calc then reads the correction settings from PerfInputs.
    for (const auto& c : cases) {
        PerfInputs.ChartTemp = c.temperature;
        ChartRegisters.ChartWeight = c.weight;
        double chart = Chart(c.chart, c.altitude);
        PerfInputs.RunwaySlope = c.slope;
        PerfInputs.AntiIceMode = AntiIceSetting::Full;
        PerfInputs.AntiSkid = AntiSkidSetting::Off;
        double expected;
        if (c.boost == 1)
            expected = Corrected(V1AntiSkidCorrection,
                                 Corrected(V1AntiIceCorrectionRbOn, Corrected(V1SlopeCorrectionRbOn, chart)));
        else
            expected = Corrected(V1AntiIceCorrectionRbOff, Corrected(V1SlopeCorrectionRbOff, chart));
        double v1 = V1At(c.flaps, c.boost, c.altitude);
        EXPECT_EQ(v1, expected) << c.flaps << " " << c.boost;
        // Each step moved the value, so a wrong order or a skipped step would show.
        EXPECT_NE(v1, Corrected(c.boost == 1 ? V1SlopeCorrectionRbOn : V1SlopeCorrectionRbOff, chart));
        // The entered slope is left as it was.
        EXPECT_EQ(PerfInputs.RunwaySlope, c.slope);
    }
}

// The stated corners of each chart through the whole V1 computation, with no correction in play.
TEST_F(V1Selection, StatedCornersThroughV1Calc) {
    struct Corner {
        int16_t flaps, boost;
        double altitude, weight, v1, tolerance;
    } corners[] = {
        {1, 1, 0, 15000, 110.895246793, 1e-6}, {1, 1, 10000, 23500, 141.90, 0.005},
        {1, 0, 0, 15000, 122.05, 1e-9},        {1, 0, 10000, 23500, 141.90, 0.005},
        {2, 1, 0, 15000, 107.00, 1e-9},        {2, 1, 10000, 23500, 139.80, 0.005},
        {2, 0, 0, 15000, 122.05, 0.005},       {2, 0, 10000, 23500, 139.80, 0.005},
    };
    PerfInputs.ChartTemp = 59;
    // The flaps-8 rudder-boost-on corner at 0 ft and 15000 lb is the 59 F cubic value
    // 110.895246793 from the chart tests, held to 1e-6; corners stated to hundredths carry 0.005.
    for (const auto& c : corners) {
        ChartRegisters.ChartWeight = c.weight;
        EXPECT_NEAR(V1At(c.flaps, c.boost, c.altitude), c.v1, c.tolerance)
            << c.flaps << " " << c.boost << " " << c.altitude << " " << c.weight;
    }
}

// Outside 0 to 14000 ft (which the page never passes) V1 is that of the nearest charted altitude, not a
// blend with a missing band.
TEST_F(V1Selection, AltitudeOutsideTheChartsHeldToTheirRange) {
    for (int16_t flaps : {int16_t{1}, int16_t{2}})
        for (int16_t boost : {int16_t{1}, int16_t{0}}) {
            double atZero = V1At(flaps, boost, 0);
            double atTop = V1At(flaps, boost, 14000);
            // -600 ft reads as 0 ft and 15000 ft as 14000 ft, while PerfInputs.PressureAlt keeps
            // the value entered.
            EXPECT_EQ(V1At(flaps, boost, -600), atZero);
            EXPECT_EQ(PerfInputs.PressureAlt, -600);
            EXPECT_EQ(V1At(flaps, boost, 15000), atTop);
            EXPECT_EQ(PerfInputs.PressureAlt, 15000);
        }
}
