// Corrections of both rudder-boost settings against the worked examples, and the guide-line
// interpolations in distance.
#include <gtest/gtest.h>

#include <cmath>

#include "base/shared_state.h"
#include "charts/band_helpers.h"
#include "takeoff/distance/takeoff_distance.h"

namespace {

// Table entries are positional, in member order: name, distance, wind, slope, anti-skid, anti-ice,
// APR, pressure altitude, expected, tolerance. The defaults form the neutral setting, which the
// neutral rows show leaves a distance unchanged, and the default tolerance holds results to two
// decimals.
struct Case {
    const char* Name;
    double Distance;
    double Wind = 0;
    double Slope = 0;
    int16_t AntiSkid = AntiSkidSetting::On;
    int16_t AntiIce = AntiIceSetting::Off;
    int16_t Apr = AprSetting::Armed;
    double PressureAlt = 0;
    double Expected = 0;
    double Tolerance = 0.005;
};

// Each call starts from reset shared state, so no case sees another's leftovers. The corrections
// replace the distance in TakeoffResults.TakeoffDistance, must leave the same value in
// ChartResult, and must hand back RunwaySlope as entered, even a slope past the limit such as 2.4.
double Correct(void (*corrections)(), const Case& c) {
    ResetSharedState();
    SetStartupConstants();
    PerfInputs.WindComponent = c.Wind;
    PerfInputs.RunwaySlope = c.Slope;
    PerfInputs.AntiSkid = c.AntiSkid;
    PerfInputs.AntiIceMode = c.AntiIce;
    PerfInputs.AprArmed = c.Apr;
    PerfInputs.PressureAlt = c.PressureAlt;
    TakeoffResults.TakeoffDistance = c.Distance;
    corrections();
    EXPECT_EQ(ChartRegisters.ChartResult, TakeoffResults.TakeoffDistance) << c.Name;
    EXPECT_EQ(PerfInputs.RunwaySlope, c.Slope) << c.Name << ": the entered slope is back";
    return TakeoffResults.TakeoffDistance;
}

// This is the literal value written in the anti-skid and APR columns when they are switched off;
// the rows write 1 for on and armed.
constexpr int16_t Off = 0;

} // namespace

TEST(TakeoffDistCorrRbOn, WorkedExamples) {
    const Case cases[] = {
        {"neutral", 5000, 0, 0, 1, 0, 1, 0, 5000},
        {"headwind 10 at 5000", 5000, 10, 0, 1, 0, 1, 0, 4826.37},
        {"headwind 10 at 2000", 2000, 10, 0, 1, 0, 1, 0, 1930.39},
        {"headwind 10 at 14000", 14000, 10, 0, 1, 0, 1, 0, 13606.98},
        {"headwind 10 at 1500", 1500, 10, 0, 1, 0, 1, 0, 1451.90},
        {"tailwind 5", 5000, -5, 0, 1, 0, 1, 0, 5687.60},
        {"downhill 1 at 5000", 5000, 0, -1, 1, 0, 1, 0, 4893.69},
        {"downhill 1 at 7500", 7500, 0, -1, 1, 0, 1, 0, 7305.09},
        {"downhill 1 at 13000", 13000, 0, -1, 1, 0, 1, 0, 12665.75},
        {"downhill 1 at 2000", 2000, 0, -1, 1, 0, 1, 0, 2000.00},
        {"downhill 2.4 limited", 5000, 0, -2.4, 1, 0, 1, 0, 4724.74},
        {"downhill 2.2", 5000, 0, -2.2, 1, 0, 1, 0, 4724.74},
        {"uphill 1 at 5000", 5000, 0, 1, 1, 0, 1, 0, 5441.86},
        {"uphill 1 at 2000", 2000, 0, 1, 1, 0, 1, 0, 2000.00},
        {"uphill 1 at 12000", 12000, 0, 1, 1, 0, 1, 0, 15931.34},
        {"uphill 2.2", 5000, 0, 2.2, 1, 0, 1, 0, 6298.64},
        {"uphill 2.3", 5000, 0, 2.3, 1, 0, 1, 0, 6424.61},
        {"uphill 2.4", 5000, 0, 2.4, 1, 0, 1, 0, 6424.61},
        {"anti-skid off", 5000, 0, 0, Off, 0, 1, 0, 9207.39},
        {"anti-ice NAC HT", 5000, 0, 0, 1, AntiIceSetting::NacHt, 1, 0, 5469.45},
        {"anti-ice full", 5000, 0, 0, 1, AntiIceSetting::Full, 1, 0, 5779.46},
        {"APR off", 5000, 0, 0, 1, 0, Off, 0, 5792.90},
        {"9500 ft", 5000, 0, 0, 1, 0, 1, 9500, 5000},
        {"9501 ft", 5000, 0, 0, 1, 0, 1, 9501, 5000.09},
        {"12000 ft", 5000, 0, 0, 1, 0, 1, 12000, 5235.48},
        {"14000 ft", 5000, 0, 0, 1, 0, 1, 14000, 5423.87},
        {"14000 ft at 8000", 8000, 0, 0, 1, 0, 1, 14000, 8697.78},
        {"all at once", 5000, 10, 1, Off, AntiIceSetting::Full, Off, 12000, 12711.39},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Correct(TakeoffDistCorrRbOn, c), c.Expected, c.Tolerance) << c.Name;
}

// With boost off, downhill 1 % returns 8000 and 9000 ft exactly (tolerance 0), while 7999 ft still
// moves by 0.02. The headwind-2 row at 2000 ft accepts any result within 20.1 ft of 2010.
TEST(TakeoffDistCorrRbOff, WorkedExamples) {
    const Case cases[] = {
        {"neutral", 5000, 0, 0, 1, 0, 1, 0, 5000},
        {"headwind 10 at 5000", 5000, 10, 0, 1, 0, 1, 0, 4819.58},
        {"headwind 10 at 2000", 2000, 10, 0, 1, 0, 1, 0, 1956.57},
        {"headwind 10 at 14000", 14000, 10, 0, 1, 0, 1, 0, 13580.95},
        {"headwind 10 at 1500", 1500, 10, 0, 1, 0, 1, 0, 1482.95},
        {"headwind 2 at 2000: the 2000-ft line rises first", 2000, 2, 0, 1, 0, 1, 0, 2010, 20.1},
        {"tailwind 5 at 5000", 5000, -5, 0, 1, 0, 1, 0, 5685.32},
        {"tailwind 5 at 2000", 2000, -5, 0, 1, 0, 1, 0, 2400.49},
        {"tailwind 5 at 10000", 10000, -5, 0, 1, 0, 1, 0, 11152.97},
        {"downhill 1 at 5000", 5000, 0, -1, 1, 0, 1, 0, 5055.03},
        {"downhill 1 at 2000", 2000, 0, -1, 1, 0, 1, 0, 2100.57},
        {"downhill 1 at 7999", 7999, 0, -1, 1, 0, 1, 0, 7999.02},
        {"downhill 1 at 8000", 8000, 0, -1, 1, 0, 1, 0, 8000, 0},
        {"downhill 1 at 9000", 9000, 0, -1, 1, 0, 1, 0, 9000, 0},
        {"downhill 2.4 limited", 5000, 0, -2.4, 1, 0, 1, 0, 5121.06},
        {"uphill 1", 5000, 0, 1, 1, 0, 1, 0, 5431.68},
        {"uphill 2.2", 5000, 0, 2.2, 1, 0, 1, 0, 6304.20},
        {"uphill 2.4", 5000, 0, 2.4, 1, 0, 1, 0, 6430.29},
        {"uphill 2.2 at 7500", 7500, 0, 2.2, 1, 0, 1, 0, 12882.81},
        {"anti-skid off", 5000, 0, 0, Off, 0, 1, 0, 10607.955},
        {"anti-ice NAC HT", 5000, 0, 0, 1, AntiIceSetting::NacHt, 1, 0, 5499.28},
        {"anti-ice full", 5000, 0, 0, 1, AntiIceSetting::Full, 1, 0, 5788.96},
        {"APR off", 5000, 0, 0, 1, 0, Off, 0, 5782.05},
        {"APR off upper piece", 7000, 0, 0, 1, 0, Off, 0, 7848.52},
        {"12000 ft", 5000, 0, 0, 1, 0, 1, 12000, 5235.48},
        {"all at once", 5000, 10, 1, Off, AntiIceSetting::Full, Off, 12000, 14672.48},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Correct(TakeoffDistCorrRbOff, c), c.Expected, c.Tolerance) << c.Name;
}

// The boost-off uphill guide lines lose their order from about 1.69 % slope; the step orders them and
// never returns less than it received, so a longer distance never comes out shorter.
TEST(TakeoffDistCorrRbOff, UphillStepKeepsLongerDistancesLonger) {
    // An 8500-ft input at 2.2 % comes back equal to the 7500-ft result, 12882.81, rather than
    // less; at 2.4 % it comes back 2 % above that value.
    const Case cases[] = {
        {"8500 at 2.2 takes the 7500-ft line's value", 8500, 0, 2.2, 1, 0, 1, 0, 12882.81},
        {"8500 at 2.4", 8500, 0, 2.4, 1, 0, 1, 0, 12882.81 * 1.02, 0.01},
        {"7500 at 2.2", 7500, 0, 2.2, 1, 0, 1, 0, 12882.81},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Correct(TakeoffDistCorrRbOff, c), c.Expected, c.Tolerance) << c.Name;
    // The sweep covers uphill slopes from 0.1 to about 2.4 % and distances from 1000 to 16000 ft
    // in 50-ft steps. Each output must be at least its input and at least the previous output, so
    // the corrected distance never falls as the input rises.
    for (double slope = 0.1; slope <= 2.45; slope += 0.1) {
        double previous = 0;
        for (double d = 1000; d <= 16000; d += 50) {
            Case c{"sweep", d, 0, slope};
            double corrected = Correct(TakeoffDistCorrRbOff, c);
            ASSERT_GE(corrected, d) << slope << " % at " << d;
            ASSERT_GE(corrected, previous) << slope << " % at " << d;
            previous = corrected;
        }
    }
}
