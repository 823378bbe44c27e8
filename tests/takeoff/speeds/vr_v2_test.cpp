/*
 * Tests VRCalc and V2Calc, which read weight curves chosen by flaps and rudder boost at each
 * charted altitude and blend between altitudes. SpeedsAt sets flaps, boost, altitude and weight in
 * the shared state and runs VRCalc, then V2Calc. After each call it checks that
 * ChartRegisters.ChartResult matches the result stored in TakeoffResults, and the fixture resets
 * that state before every test. The tests pin sample values, single curve pieces, selection codes,
 * altitude blending and independence from other inputs, and over a dense grid the ranges, gaps
 * between settings and joins at weight breaks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/shared_state.h"
#include "takeoff/speeds/takeoff_speeds.h"

namespace {

struct Speeds {
    double VR, V2;
};

// V2Calc runs after VRCalc and overwrites ChartResult, which is why the register is checked
// between the two calls.
Speeds SpeedsAt(int16_t flaps, int16_t boost, double altitude, double weight) {
    PerfInputs.FlapsTO = flaps;
    PerfInputs.RudderBoost = boost;
    PerfInputs.PressureAlt = altitude;
    ChartRegisters.ChartWeight = weight;
    VRCalc();
    EXPECT_EQ(ChartRegisters.ChartResult, TakeoffResults.VR);
    V2Calc();
    EXPECT_EQ(ChartRegisters.ChartResult, TakeoffResults.V2);
    return {TakeoffResults.VR, TakeoffResults.V2};
}

class VRV2 : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
    }
};

// Index 0 of each array is flaps 8 and rudder boost on; the grid test's s[f][b] uses these
// indexes.
constexpr int16_t Flaps[] = {TakeoffFlapsSetting::Flaps8, TakeoffFlapsSetting::Flaps20};
constexpr int16_t Boosts[] = {RudderBoostSetting::On, RudderBoostSetting::Off};

} // namespace

// At these five points every flaps and boost combination gives the same VR and V2.
TEST_F(VRV2, SampleResultsForEveryFlapAndBoost) {
    struct Case {
        double altitude, weight, vr, v2;
    } cases[] = {
        {0, 15000, 125, 138},     {0, 23500, 145, 153},     {10000, 23500, 147, 155},
        {14000, 23500, 151, 159}, {14000, 14000, 124, 138}, // the 14000 ft VR curves keep falling
    };
    for (auto flaps : Flaps)
        for (auto boost : Boosts)
            for (const auto& c : cases) {
                Speeds s = SpeedsAt(flaps, boost, c.altitude, c.weight);
                EXPECT_NEAR(s.VR, c.vr, 1e-9)
                    << flaps << " " << boost << " " << c.altitude << " " << c.weight;
                EXPECT_NEAR(s.V2, c.v2, 1e-9)
                    << flaps << " " << boost << " " << c.altitude << " " << c.weight;
            }
}

TEST_F(VRV2, WeightsOnAndBeyondBreaks) {
    // 22750 lb takes the constant piece above its break, 23000 lb the top piece; 24000 lb extends it.
    EXPECT_EQ(SpeedsAt(1, 1, 0, 22750).VR, 144);
    // 0.002 × 23000 + 98 = 144, equal to the constant piece below the break, and at 24000 lb the
    // same line gives 48 + 98 = 146.
    EXPECT_DOUBLE_EQ(SpeedsAt(1, 1, 0, 23000).VR, 0.002 * 23000 + 98);
    EXPECT_DOUBLE_EQ(SpeedsAt(1, 1, 0, 24000).VR, 146);
}

// Each altitude curve at a grid altitude, at a weight inside the piece that tells it from its neighbours.
TEST_F(VRV2, EveryCurveAtItsAltitude) {
    // q evaluates c2·w² + c1·w + c0 with w in lb; a linear case such as the 4000 ft boost-off VR
    // line gives 0.004 × 22800 + 53 = 144.2.
    auto q = [](double c2, double c1, double c0, double w) { return c2 * w * w + c1 * w + c0; };
    enum Speed { VR, V2 };
    struct Case {
        Speed speed;
        int16_t flaps, boost;
        double altitude, weight, expected;
    } cases[] = {
        {VR, 1, 1, 3000, 22800, 144},
        {VR, 1, 1, 4000, 22800, q(1.33333332065437e-06, -0.057, 750.667, 22800)},
        {VR, 1, 0, 4000, 22800, 0.004 * 22800 + 53},
        {VR, 1, 1, 5000, 21000, q(4.99999999956912e-07, -0.0185, 307, 21000)},
        {VR, 1, 0, 6000, 17000, q(1.0000000000279e-06, -0.031, 365, 17000)},
        {VR, 1, 1, 7000, 22500, q(2.66666664322763e-06, -0.118, 1448.333, 22500)},
        {VR, 1, 0, 8000, 22500, 0.002667 * 22500 + 84.333},
        {VR, 1, 1, 9000, 17000, q(5.00000000001659e-07, -0.0135, 213, 17000)},
        {VR, 1, 0, 10000, 17000, q(-5.00000000073721e-07, 0.0205, -75, 17000)},
        {VR, 1, 1, 12000, 22800, 147},
        {VR, 1, 1, 14000, 16500, 0.004 * 16500 + 64},
        {VR, 1, 0, 14000, 16500, q(-5.00000000073721e-07, 0.0205, -72, 16500)},
        {VR, 2, 1, 4000, 22800, 0.004 * 22800 + 53},
        {VR, 2, 0, 6000, 22500, 0.00267 * 22500 + 83.333},
        {VR, 2, 1, 7000, 22500, 0.00133 * 22500 + 113.667},
        {VR, 2, 0, 12000, 17000, q(-5.00000000073721e-07, 0.0205, -74, 17000)},
        {VR, 2, 1, 14000, 16500, q(-5.00000000073721e-07, 0.0205, -72, 16500)},
        {VR, 2, 1, 14000, 22500, 0.00267 * 22500 + 88.333},
        {VR, 2, 0, 14000, 22500, q(1.33333332065437e-06, -0.057, 755.667, 22500)},
        {V2, 1, 1, 4000, 19000, q(5.00000000057196e-07, -0.0165, 273, 19000)},
        {V2, 1, 0, 5000, 21000, q(-5.00000000028482e-07, 0.0235, -126, 21000)},
        {V2, 1, 1, 8000, 22500, 0.00267 * 22500 + 91.33},
        {V2, 1, 0, 9000, 18000, q(1.00000000003038e-06, -0.034, 427, 18000)},
        {V2, 1, 1, 10000, 22000, q(-1.9047619065419e-07, 0.01119, -3, 22000)},
        {V2, 1, 0, 12000, 18000, q(5.000000000244e-07, -0.0155, 257, 18000)},
        {V2, 1, 1, 14000, 17000, q(1.0000000000279e-06, -0.032, 394, 17000)},
        {V2, 1, 0, 14000, 19000, q(5.00000000057196e-07, -0.0155, 259, 19000)},
        {V2, 2, 1, 2000, 22500, q(1.33333332065437e-06, -0.057, 757.667, 22500)},
        {V2, 2, 0, 6000, 21000, q(-5.00000000028482e-07, 0.0235, -126, 21000)},
        {V2, 2, 1, 7000, 22500, q(1.33333332065437e-06, -0.057, 758.667, 22500)},
        {V2, 2, 1, 9000, 17500, 0.001 * 17500 + 121},
        {V2, 2, 1, 10000, 22500, q(1.33333332065437e-06, -0.057, 759.667, 22500)},
        {V2, 2, 0, 10000, 22500, q(-1.9047619065419e-07, 0.01119, -3, 22500)},
        {V2, 2, 1, 12000, 17500, 0.002 * 17500 + 104},
        {V2, 2, 1, 12000, 22500, q(1.33333332065437e-06, -0.057, 760.667, 22500)},
        {V2, 2, 0, 12000, 22500, q(-1.9047619065419e-07, 0.01119, -2, 22500)},
        {V2, 2, 0, 14000, 22500, q(1.33333332065437e-06, -0.057, 763.667, 22500)},
    };
    for (const auto& c : cases) {
        // BandValue entries 13 and 14 get markers before each case and must be unchanged
        // afterwards, so neither VRCalc nor V2Calc may write there.
        ChartRegisters.BandValue[13] = 13;
        ChartRegisters.BandValue[14] = 14;
        Speeds s = SpeedsAt(c.flaps, c.boost, c.altitude, c.weight);
        EXPECT_NEAR(c.speed == VR ? s.VR : s.V2, c.expected, 1e-9)
            << (c.speed == VR ? "VR " : "V2 ") << c.flaps << " " << c.boost << " " << c.altitude << " "
            << c.weight;
        EXPECT_EQ(ChartRegisters.BandValue[13], 13);
        EXPECT_EQ(ChartRegisters.BandValue[14], 14);
    }
}

// With rudder boost on, an altitude midway between two charted ones must give their mean: 11000 ft
// of 10000 and 12000, 13000 ft of 12000 and 14000, and 9500 ft of 9000 and 10000 (VR only).
TEST_F(VRV2, AltitudeInterpolation) {
    for (auto flaps : Flaps)
        for (double weight : {15500.0, 19250.0, 22500.0, 23300.0}) {
            Speeds a10 = SpeedsAt(flaps, 1, 10000, weight);
            Speeds a12 = SpeedsAt(flaps, 1, 12000, weight);
            Speeds a14 = SpeedsAt(flaps, 1, 14000, weight);
            Speeds a11 = SpeedsAt(flaps, 1, 11000, weight);
            Speeds a13 = SpeedsAt(flaps, 1, 13000, weight);
            EXPECT_NEAR(a11.VR, (a10.VR + a12.VR) / 2, 1e-9);
            EXPECT_NEAR(a11.V2, (a10.V2 + a12.V2) / 2, 1e-9);
            EXPECT_NEAR(a13.VR, (a12.VR + a14.VR) / 2, 1e-9);
            EXPECT_NEAR(a13.V2, (a12.V2 + a14.V2) / 2, 1e-9);
            Speeds a9 = SpeedsAt(flaps, 1, 9000, weight);
            Speeds a9500 = SpeedsAt(flaps, 1, 9500, weight);
            EXPECT_NEAR(a9500.VR, (a9.VR + a10.VR) / 2, 1e-9);
        }
}

TEST_F(VRV2, SelectionByFlapsAndBoost) {
    // 22500 lb at 0 ft: the flaps-8 and flaps-20 VR curves differ (0.002667 against 0.00267 W).
    EXPECT_DOUBLE_EQ(SpeedsAt(1, 1, 0, 22500).VR, 0.002667 * 22500 + 83.333);
    // The two give 143.3405 and 143.408 kt.
    EXPECT_DOUBLE_EQ(SpeedsAt(2, 1, 0, 22500).VR, 0.00267 * 22500 + 83.333);
    // Flaps codes 7 and 0 read the flaps-20 curve just as 2 does.
    EXPECT_EQ(SpeedsAt(7, 1, 0, 22500).VR, SpeedsAt(2, 1, 0, 22500).VR);
    EXPECT_EQ(SpeedsAt(0, 1, 0, 22500).VR, SpeedsAt(2, 1, 0, 22500).VR);
    // Flaps 20 V2 at 10000 ft differs with rudder boost between 21000 and 23000 lb; any code but 1 is off.
    Speeds on = SpeedsAt(2, 1, 10000, 22500);
    Speeds off = SpeedsAt(2, 0, 10000, 22500);
    EXPECT_NE(on.V2, off.V2);
    EXPECT_EQ(SpeedsAt(2, 3, 10000, 22500).V2, off.V2);
    EXPECT_EQ(SpeedsAt(2, -1, 10000, 22500).V2, off.V2);
}

// Temperature, wind, slope, anti-ice, anti-skid and APR change between two otherwise identical
// calls, and VR and V2 must not move by even one bit.
TEST_F(VRV2, OtherInputsDoNotEnter) {
    Speeds plain = SpeedsAt(2, 0, 9000, 22400);
    PerfInputs.ChartTemp = 104;
    PerfInputs.WindComponent = -10;
    PerfInputs.RunwaySlope = 2;
    PerfInputs.AntiIceMode = AntiIceSetting::Full;
    PerfInputs.AntiSkid = AntiSkidSetting::Off;
    PerfInputs.AprArmed = AprSetting::Off;
    Speeds changed = SpeedsAt(2, 0, 9000, 22400);
    EXPECT_EQ(plain.VR, changed.VR);
    EXPECT_EQ(plain.V2, changed.V2);
}

// Over the chart's weights: VR 125..151 and V2 138..159, the flap settings within 0.31 kt (VR) and
// 0.26 kt (V2), rudder boost within 0.27 kt, flaps-8 V2 independent of rudder boost, and no step at a
// piece break above 0.08 kt.
TEST_F(VRV2, RangesAndAgreementOverTheGrid) {
    // These collect the largest gaps over the grid: between flap settings for each boost, between
    // boost settings for each flap, and the flaps-8 V2 between boosts, which must be exactly 0.
    double vrFlapGap = 0, v2FlapGap = 0, boostGap = 0, v2Flaps8BoostGap = 0;
    // Altitudes run 0..14000 ft in 500 ft steps, which include the midway points between bands;
    // weights run 15000..23500 lb in 50 lb steps.
    for (double altitude = 0; altitude <= 14000; altitude += 500)
        for (double weight = 15000; weight <= 23500; weight += 50) {
            Speeds s[2][2];
            for (int f = 0; f < 2; ++f)
                for (int b = 0; b < 2; ++b) {
                    s[f][b] = SpeedsAt(Flaps[f], Boosts[b], altitude, weight);
                    EXPECT_GE(s[f][b].VR, 125 - 1e-6);
                    EXPECT_LE(s[f][b].VR, 151 + 1e-6);
                    EXPECT_GE(s[f][b].V2, 138 - 1e-6);
                    EXPECT_LE(s[f][b].V2, 159 + 1e-6);
                }
            for (int b = 0; b < 2; ++b) {
                vrFlapGap = std::max(vrFlapGap, std::abs(s[0][b].VR - s[1][b].VR));
                v2FlapGap = std::max(v2FlapGap, std::abs(s[0][b].V2 - s[1][b].V2));
            }
            for (int f = 0; f < 2; ++f)
                boostGap = std::max(
                    {boostGap, std::abs(s[f][0].VR - s[f][1].VR), std::abs(s[f][0].V2 - s[f][1].V2)});
            v2Flaps8BoostGap = std::max(v2Flaps8BoostGap, std::abs(s[0][0].V2 - s[0][1].V2));
        }
    EXPECT_LE(vrFlapGap, 0.31 + 1e-6);
    EXPECT_LE(v2FlapGap, 0.26 + 1e-6);
    EXPECT_LE(boostGap, 0.27 + 1e-6);
    EXPECT_EQ(v2Flaps8BoostGap, 0);

    for (auto flaps : Flaps)
        for (auto boost : Boosts)
            for (double altitude :
                 {0, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 12000, 14000})
                for (double wb : {16000, 17000, 18000, 19000, 20000, 21000, 22000, 22750, 23000}) {
                    // std::nextafter(wb, 0.0) is the largest double below the break, so the piece
                    // on the lighter side is compared with the piece the break weight itself
                    // selects.
                    Speeds below = SpeedsAt(flaps, boost, altitude, std::nextafter(wb, 0.0));
                    Speeds at = SpeedsAt(flaps, boost, altitude, wb);
                    EXPECT_NEAR(below.VR, at.VR, 0.08) << flaps << boost << " " << altitude << " " << wb;
                    EXPECT_NEAR(below.V2, at.V2, 0.08) << flaps << boost << " " << altitude << " " << wb;
                }
}
