// The weight-and-balance computation: CGs of an empty loading, the %MAC scale, the fuel-moment curves
// at their breaks, the CG limits at their corners, and the station counts.
#include "weightbalance/wb_computation.h"

#include <cmath>
#include <gtest/gtest.h>

#include "base/shared_state.h"

namespace {

// Each test starts from reset state with 24 seat and 10 baggage stations in use; tests that load
// fewer stations set the counts themselves.
class WBComputationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
        WBData.NumSeats = 24;
        WBData.NumBaggs = 10;
    }
};

TEST_F(WBComputationTest, EmptyLoadingGivesTheBOWAndItsArm) {
    WBData.BOW = 13650;
    WBData.BOWarm = 375.5;
    CalcWeightBalance();
    // The zero-fuel CG is the BOW arm on the %MAC scale: (375.5 - 365.085) / (445.175 - 365.085) ×
    // 100 = 10.415 / 80.09 × 100 = 13.0041. The other three points include both curves' moments at
    // 0 lb, so they come out slightly lower.
    EXPECT_DOUBLE_EQ(WBResults.ZeroFuelCG[1], 13.00412036458986);
    // The curves give -0.03 and -0.08 thousand inch-pounds at 0 lb: 110 in-lb less with fuel tanks.
    const double withTanks = (13650 * 375.5 - 110) / 13650;
    for (double cg : {WBResults.RampCG, WBResults.TakeoffCG[1], WBResults.LandingCG[1]}) {
        EXPECT_DOUBLE_EQ(cg, 12.994058424199546);
        EXPECT_DOUBLE_EQ(cg, PercentMAC(withTanks));
    }
    for (double w : {WBResults.RampWeight, WBResults.TakeoffWeight[1], WBResults.LandingWeight[1],
                     WBResults.ZeroFuelWeight[1]})
        EXPECT_EQ(w, 13650);
}

// A lone BOW's CG is its arm whatever its weight. Arms 365.085 and 445.175 must therefore give 0
// and 100 at 1 lb and at 20000 lb alike.
TEST_F(WBComputationTest, MacScaleEnds) {
    struct Case {
        double bow, arm, cg;
    } cases[] = {{13650, 365.085, 0}, {1, 365.085, 0}, {13650, 445.175, 100}, {20000, 445.175, 100}};
    for (const Case& c : cases) {
        WBData.BOW = c.bow;
        WBData.BOWarm = c.arm;
        CalcWeightBalance();
        EXPECT_NEAR(WBResults.ZeroFuelCG[1], c.cg, 1e-9) << c.bow << " " << c.arm;
    }
    EXPECT_EQ(PercentMAC(365.085), 0);
}

// Each curve gives the tank's moment in thousands of inch-pounds as a2·f² + a1·f + a0, with the
// piece chosen by fuel weight f. A weight that sits on a break takes the piece above it. Traced:
// 800 lb of wing fuel gives 0.38505 × 800 - 3.365 = 304.675.
TEST_F(WBComputationTest, FuelMomentsTakeThePieceAboveEachBreak) {
    EXPECT_EQ(WingFuelMoment(800), 0.385050000000006 * 800 - 3.365);
    struct Case {
        double (*curve)(double);
        double f, a2, a1, a0;
    } cases[] = {
        {WingFuelMoment, 0, 0, 0.384399999999999, -0.03},
        {WingFuelMoment, -150, 0, 0.384399999999999, -0.03}, // taxi fuel above the wing fuel
        {WingFuelMoment, 200, 8.84999999999271e-05, 0.334750000000044, 6.36},
        {WingFuelMoment, 400, 0.000116999999999964, 0.251000000000036, 35.3},
        {WingFuelMoment, 1800, 1.19999999990066e-05, 0.351700000003775, 21.37},
        {WingFuelMoment, 2800, 0, 0.405918367346884, -41.201},
        {WingFuelMoment, 3500, 0, 0.405918367346884, -41.201},
        {FuselageFuelMoment, 0, 0, 0.446299999999999, -0.08},
        {FuselageFuelMoment, 600, -2.29999999997344e-05, 0.477799999999628, -11.01},
        {FuselageFuelMoment, 2400, 0, 0.4247, 17.28},
        {FuselageFuelMoment, 2500, 0, 0.4246, 17.53},
        {FuselageFuelMoment, 3900, -7.499999990625e-06, 0.483649999925, -99.6},
        {FuselageFuelMoment, 4700, -1.45000004931703e-05, 0.558650004734666, -295.55},
        {FuselageFuelMoment, 4900, 0, 0.4167, 51.86},
        {FuselageFuelMoment, 5000, 0, 0.421666666606648, 27.027},
        {FuselageFuelMoment, 6000, 0, 0.421666666606648, 27.027},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.curve(c.f), c.a2 * c.f * c.f + c.a1 * c.f + c.a0) << c.f;
    // Every break of both curves: the value just below differs from the value on the break by less
    // than the 0.04 the pieces meet within, while the value on the break is the upper piece's.
    for (double b = 200; b <= 5000; b += 100) {
        EXPECT_NEAR(FuselageFuelMoment(b), FuselageFuelMoment(std::nextafter(b, 0)), 0.041) << b;
        if (b <= 2800) {
            EXPECT_NEAR(WingFuelMoment(b), WingFuelMoment(std::nextafter(b, 0)), 0.041) << b;
        }
    }
}

// Limits are in %MAC against weight. Each corner is checked to within 0.005, half a tenth, because
// the lines are given in inches and land near the tenths rather than on them.
TEST_F(WBComputationTest, CGLimitsAtTheEnvelopeCorners) {
    struct Case {
        double weight, fwd, aft;
    } cases[] = {
        {12000, -4.0, 17.5}, {16000, -4.0, 17.5}, {16500, -4.0, 19.0},  {18500, 2.0, 25.0},
        {20000, 6.5, 25.0},  {23500, 17.0, 25.0}, {23750, 17.75, 21.3},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(FwdCGLimit(c.weight), c.fwd, 0.005) << c.weight;
        // The aft line's last piece gives 21.2948 at 23750 lb: 21.3 once rounded to tenths.
        EXPECT_NEAR(AftCGLimit(c.weight), c.aft, c.weight == 23750 ? 0.0053 : 0.005) << c.weight;
    }
    // The piece on each break is the one above it.
    EXPECT_EQ(FwdCGLimit(16500), PercentMAC(0.00240257142857143 * 16500 + 322.238571428571));
    EXPECT_EQ(FwdCGLimit(20000), PercentMAC(0.00240285714285714 * 20000 + 322.232857142857));
    EXPECT_EQ(FwdCGLimit(23500), PercentMAC(0.002404 * 23500 + 322.206));
    EXPECT_EQ(AftCGLimit(16000), PercentMAC(0.002404 * 16000 + 340.636));
    // The flat aft piece is 385.11 in, which gives (385.11 - 365.085) / 80.09 × 100 = 25.0031
    // %MAC, or 25.0 at tenths.
    EXPECT_EQ(AftCGLimit(18500), PercentMAC(385.11));
    EXPECT_EQ(AftCGLimit(23500), PercentMAC(-0.01188 * 23500 + 664.29));
    // At 23500 lb the aft limit is 385.11 in from both sides.
    EXPECT_NEAR(-0.01188 * 23500 + 664.29, 385.11, 1e-9);
    EXPECT_NEAR(AftCGLimit(std::nextafter(23500.0, 0)), AftCGLimit(23500), 1e-9);
}

// Traced: the zero-fuel weight is 13650 + 400 + 170 + 100 = 14320, and the ramp adds 1000 wing and
// 2000 fuselage fuel. Takeoff burns the 300 lb of taxi fuel from the wing, leaving 700 wing fuel
// and 2700 in all. Landing uses the landing entries, 500 wing and 800 fuselage. Curve values are
// multiplied by 1000 to give inch-pounds.
TEST_F(WBComputationTest, FuelAndStationsOfTheFourPoints) {
    WBData.BOW = 13650;
    WBData.BOWarm = 375.5;
    WBData.NumSeats = 2;
    WBData.NumBaggs = 1;
    WBData.SeatWeight[1] = 400;
    WBData.SeatArm[1] = 135;
    WBData.SeatWeight[2] = 170;
    WBData.SeatArm[2] = 250;
    WBData.SeatWeight[3] = 999; // above the count: ignored
    WBData.SeatArm[3] = 500;
    WBData.BaggWeight[1] = 100;
    WBData.BaggArm[1] = 180;
    WBData.BaggWeight[2] = 999;
    WBData.BaggArm[2] = 500;
    WBData.FuelLoad = {0, 1000, 2000, 300, 500, 800, 0};
    CalcWeightBalance();
    const double wzf = 13650 + 400 + 170 + 100;
    const double mzf = 13650 * 375.5 + 400 * 135 + 170 * 250 + 100 * 180;
    EXPECT_EQ(WBResults.ZeroFuelWeight[1], wzf);
    EXPECT_DOUBLE_EQ(WBResults.ZeroFuelCG[1], PercentMAC(mzf / wzf));
    EXPECT_EQ(WBResults.RampWeight, wzf + 3000);
    EXPECT_DOUBLE_EQ(
        WBResults.RampCG,
        PercentMAC((mzf + 1000 * (WingFuelMoment(1000) + FuselageFuelMoment(2000))) / (wzf + 3000)));
    EXPECT_EQ(WBResults.TakeoffWeight[1], wzf + 2700);
    EXPECT_DOUBLE_EQ(
        WBResults.TakeoffCG[1],
        PercentMAC((mzf + 1000 * (WingFuelMoment(700) + FuselageFuelMoment(2000))) / (wzf + 2700)));
    EXPECT_EQ(WBResults.LandingWeight[1], wzf + 1300);
    EXPECT_DOUBLE_EQ(
        WBResults.LandingCG[1],
        PercentMAC((mzf + 1000 * (WingFuelMoment(500) + FuselageFuelMoment(800))) / (wzf + 1300)));
    // Each point's limits are the limit lines taken at that point's own weight.
    EXPECT_EQ(WBResults.TOFwdLimit[1], FwdCGLimit(wzf + 2700));
    EXPECT_EQ(WBResults.LDAftLimit[1], AftCGLimit(wzf + 1300));
    EXPECT_EQ(WBResults.RampAftLimit, AftCGLimit(wzf + 3000));
    EXPECT_EQ(WBResults.ZFWFwdLimit[1], FwdCGLimit(wzf));
}

// A point whose weight comes to 0 gets NaN as its CG. Zero-fuel weighs 0, takeoff weighs 500 - 500
// taxi fuel = 0, and landing carries no landing fuel; only the ramp, at 500 lb, gets a number.
TEST_F(WBComputationTest, ZeroWeightLeavesItsCGUndefined) {
    WBData.BOW = 0;
    WBData.BOWarm = 375.5;
    WBData.FuelLoad[1] = 500;
    WBData.FuelLoad[3] = 500;
    CalcWeightBalance();
    EXPECT_TRUE(std::isnan(WBResults.ZeroFuelCG[1]));
    EXPECT_TRUE(std::isnan(WBResults.TakeoffCG[1]));
    EXPECT_TRUE(std::isnan(WBResults.LandingCG[1]));
    EXPECT_FALSE(std::isnan(WBResults.RampCG));
}

} // namespace
