// TakeoffDistanceCalc: chart selection, the two-band interpolation, the runway-condition factor and
// what a call leaves behind.
#include <gtest/gtest.h>

#include "base/shared_state.h"
#include "charts/band_chart.h"
#include "takeoff/distance/takeoff_distance.h"

namespace {

// The baseline selects the flaps-8 boost-on chart on a dry runway with factor 1, at 59 F and 15000
// lb, where the stated chart value is 2954.2625. Each test changes only what it examines.
class TakeoffDistanceCalcTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
        PerfInputs.FlapsTO = TakeoffFlapsSetting::Flaps8;
        PerfInputs.RudderBoost = RudderBoostSetting::On;
        PerfInputs.AntiSkid = AntiSkidSetting::On;
        PerfInputs.AntiIceMode = AntiIceSetting::Off;
        PerfInputs.AprArmed = AprSetting::Armed;
        PerfInputs.RwyCondition = RunwayConditionKind::Dry;
        PerfInputs.RwyCondFactorTO = 1.0;
        PerfInputs.ChartTemp = 59;
        ChartRegisters.ChartWeight = 15000;
    }
};

// Calls a chart procedure at one band using whatever temperature and weight the shared state
// holds.
double ChartValue(void (*chart)(double), double band) {
    chart(band);
    return ChartRegisters.ChartResult;
}

} // namespace

// Flaps 1 picks a flaps-8 chart and any other value (0, 2 or 7) picks a flaps-20 chart. Rudder
// boost 1 picks boost on and any other value (0, 2 or -1) picks boost off. Each expected value is
// the chosen chart's own 0-ft 15000-lb 59-F result, so the neutral corrections leave it as it is.
TEST_F(TakeoffDistanceCalcTest, SelectsTheChartByFlapsAndRudderBoost) {
    struct Selection {
        int16_t Flaps, RudderBoost;
        double Expected;
    };
    const Selection selections[] = {
        {1, 1, 2954.2625}, {1, 0, 3663.525},  {1, 2, 3663.525},    {2, 1, 2764.7625},
        {0, 1, 2764.7625}, {7, 1, 2764.7625}, {2, 0, 3614.184297}, {0, -1, 3614.184297},
    };
    for (const Selection& s : selections) {
        PerfInputs.FlapsTO = s.Flaps;
        PerfInputs.RudderBoost = s.RudderBoost;
        TakeoffDistanceCalc();
        EXPECT_NEAR(TakeoffResults.TakeoffDistance, s.Expected, 1e-6) << s.Flaps << "/" << s.RudderBoost;
        // On a dry runway the chart register and the final distance must be the same double.
        EXPECT_EQ(ChartRegisters.ChartResult, TakeoffResults.TakeoffDistance);
    }
}

// At 21300 lb and 47 F, both off the grid, the chart interpolates in weight and temperature
// itself. The calculation must then blend two bands linearly; at 500 ft, that is half the 0-ft
// value and half the 1000-ft value.
TEST_F(TakeoffDistanceCalcTest, InterpolatesBetweenTheBandsAroundThePressureAltitude) {
    ChartRegisters.ChartWeight = 21300;
    PerfInputs.ChartTemp = 47;
    struct Pair {
        double PressureAlt, Lower, Upper, Fraction;
    };
    const Pair pairs[] = {
        {0, 0, 1000, 0},
        {500, 0, 1000, 0.5},
        {9000, 9000, 10000, 0},
        {9500, 9000, 10000, 0.5},
    };
    // The band values are taken before PressureAlt is set. Up to 9500 ft the neutral corrections
    // add nothing, so the blend alone is expected to within 1e-9.
    for (const Pair& p : pairs) {
        double r0 = ChartValue(TakeoffDistChartFlaps8RbOn, p.Lower);
        double r1 = ChartValue(TakeoffDistChartFlaps8RbOn, p.Upper);
        PerfInputs.PressureAlt = p.PressureAlt;
        TakeoffDistanceCalc();
        EXPECT_NEAR(TakeoffResults.TakeoffDistance, r0 + p.Fraction * (r1 - r0), 1e-9) << p.PressureAlt;
    }
    // From 10000 ft the bands are 2000 ft apart; at 14000 ft the 14000-ft band alone. Above 9500 ft the
    // altitude step follows, so compare with the corrections applied to the band value.
    const Pair high[] = {{9999, 9000, 10000, 0.999},
                         {10000, 10000, 12000, 0},
                         {11000, 10000, 12000, 0.5},
                         {13000, 12000, 14000, 0.5},
                         {14000, 14000, 14000, 0}};
    // Above 9500 ft the expected value is built in two steps: blend the bands, then run
    // TakeoffDistCorrRbOn on the blend. At 11000 ft that is halfway between the 10000 and 12000
    // bands; at 14000 ft the fraction is 0 and both bands are 14000.
    for (const Pair& p : high) {
        double r0 = ChartValue(TakeoffDistChartFlaps8RbOn, p.Lower);
        double r1 = ChartValue(TakeoffDistChartFlaps8RbOn, p.Upper);
        PerfInputs.PressureAlt = p.PressureAlt;
        TakeoffResults.TakeoffDistance = r0 + p.Fraction * (r1 - r0);
        TakeoffDistCorrRbOn();
        double expected = TakeoffResults.TakeoffDistance;
        TakeoffDistanceCalc();
        EXPECT_NEAR(TakeoffResults.TakeoffDistance, expected, 1e-9) << p.PressureAlt;
    }
}

// For Wet and WetIce the distance is dry × factor: 2954.2625 × 1.15 = 3397.401875 and 2954.2625 ×
// 2.4 = 7090.23. TakeoffDistanceCond always holds the factored value, even for Dry with 1.15 and
// for kind -1 with 1.4 (4135.9675). ChartResult and TakeoffDistanceDry keep the unfactored chart
// value.
TEST_F(TakeoffDistanceCalcTest, RunwayConditionFactor) {
    struct Condition {
        int16_t Kind;
        double Factor, Distance, Dry, Cond;
    };
    const Condition conditions[] = {
        {RunwayConditionKind::Dry, 1.0, 2954.2625, 2954.2625, 2954.2625},
        {RunwayConditionKind::Wet, 1.15, 3397.401875, 2954.2625, 3397.401875},
        {RunwayConditionKind::WetIce, 2.4, 7090.23, 2954.2625, 7090.23},
        // Only a condition above 0 factors the takeoff distance itself.
        {RunwayConditionKind::Dry, 1.15, 2954.2625, 2954.2625, 3397.401875},
        {-1, 1.4, 2954.2625, 2954.2625, 4135.9675},
    };
    for (const Condition& c : conditions) {
        PerfInputs.RwyCondition = c.Kind;
        PerfInputs.RwyCondFactorTO = c.Factor;
        TakeoffDistanceCalc();
        EXPECT_NEAR(TakeoffResults.TakeoffDistance, c.Distance, 1e-6) << c.Kind << " " << c.Factor;
        EXPECT_NEAR(TakeoffWork.TakeoffDistanceDry, c.Dry, 1e-6);
        EXPECT_NEAR(TakeoffWork.TakeoffDistanceCond, c.Cond, 1e-6);
        EXPECT_NEAR(ChartRegisters.ChartResult, c.Dry, 1e-6);
    }
}

// The inputs are an off-grid altitude, temperature and weight, a 2.4 % slope and a tailwind. A
// second call must give exactly the same double, and every input, the slope included, must still
// be as entered.
TEST_F(TakeoffDistanceCalcTest, LeavesItsInputsAndRepeatsExactly) {
    PerfInputs.PressureAlt = 7321;
    PerfInputs.ChartTemp = 88.5;
    PerfInputs.RunwaySlope = 2.4;
    PerfInputs.WindComponent = -4;
    PerfInputs.RudderBoost = RudderBoostSetting::Off;
    ChartRegisters.ChartWeight = 22111;
    TakeoffDistanceCalc();
    double first = TakeoffResults.TakeoffDistance;
    TakeoffDistanceCalc();
    EXPECT_EQ(TakeoffResults.TakeoffDistance, first);
    EXPECT_EQ(PerfInputs.RunwaySlope, 2.4);
    EXPECT_EQ(PerfInputs.PressureAlt, 7321);
    EXPECT_EQ(PerfInputs.ChartTemp, 88.5);
    EXPECT_EQ(ChartRegisters.ChartWeight, 22111);
}

// The weight searches rely on the distance rising with weight: every flap, rudder-boost and runway
// setting, over the takeoff envelope, with every correction. The only exception is inside the given
// band-14000 pieces of the flaps-20 charts, where the 22000-lb line lies below the 21000-lb line (rudder
// boost on) and above the 22750-lb line (off). The anti-skid and anti-ice tables step down by up to 27 ft at
// some of their breaks, as tabled; a weight step of 125 lb passes over those narrow windows.
TEST_F(TakeoffDistanceCalcTest, RisesWithWeightOverTheEnvelope) {
    struct Options {
        double Wind, Slope;
        int16_t AntiSkid, AntiIce, Apr;
    };
    const Options options[] = {
        {0, 0, 1, 0, 1},   {-10, 0, 1, 0, 1}, {30, 0, 1, 0, 1},  {0, -2.4, 1, 0, 1},
        {0, 2.4, 1, 0, 1}, {10, 1, 0, 2, 0},  {-5, -1, 0, 1, 0},
    };
    for (int16_t flaps : {1, 2})
        for (int16_t boost : {1, 0})
            for (int16_t condition = 0; condition < RunwayConditionKind::Count; ++condition)
                for (const Options& o : options) {
                    PerfInputs.FlapsTO = flaps;
                    PerfInputs.RudderBoost = boost;
                    PerfInputs.RwyCondition = condition;
                    PerfInputs.RwyCondFactorTO = RunwayConditionKind::DistanceFactor[condition];
                    PerfInputs.WindComponent = o.Wind;
                    PerfInputs.RunwaySlope = o.Slope;
                    PerfInputs.AntiSkid = o.AntiSkid;
                    PerfInputs.AntiIceMode = o.AntiIce;
                    PerfInputs.AprArmed = o.Apr;
                    for (double alt = 0; alt <= 14000; alt += 500) {
                        PerfInputs.PressureAlt = alt;
                        // This envelope is in deg C, without the 10-deg F margin of the chart
                        // tests. At 0 ft it runs from 0 to 54 C and is tested at 0, 4, ..., 52 C,
                        // converted to deg F.
                        double lowC = -0.00198 * alt, highC = 54 - 0.0023571 * alt;
                        for (double c = lowC; c <= highC; c += 4) {
                            PerfInputs.ChartTemp = c * 9 / 5 + 32;
                            // Starting from 0 means the lightest weight only has to give a
                            // positive distance.
                            double previous = 0;
                            for (double w = 15000; w <= 23500; w += 125) {
                                ChartRegisters.ChartWeight = w;
                                TakeoffDistanceCalc();
                                // Between 12000 and 14000 ft the blend carries the crossing
                                // 14000-ft pieces. The flaps-20 weights above 21000 and up to
                                // 22750 lb are therefore exempt there.
                                bool crossing = flaps != 1 && alt > 12000 && w > 21000 && w <= 22750;
                                // Guide lines made non-decreasing leave a level stretch, never a fall.
                                bool level = boost != 1 && o.Slope > 1.69;
                                double d = TakeoffResults.TakeoffDistance;
                                // An equal distance is accepted only where the boost-off uphill
                                // step can apply, above 1.69 % slope. Everywhere else each weight
                                // step must lengthen the distance.
                                bool rises = level ? d >= previous : d > previous;
                                ASSERT_TRUE(crossing || rises)
                                    << "flaps " << flaps << " boost " << boost << " condition " << condition
                                    << " wind " << o.Wind << " slope " << o.Slope << " alt " << alt
                                    << " temp " << PerfInputs.ChartTemp << " weight " << w << ": " << d
                                    << " after " << previous;
                                // previous takes the distance even at an exempt weight, so the
                                // next weight is compared with it.
                                previous = TakeoffResults.TakeoffDistance;
                            }
                        }
                    }
                }
}
