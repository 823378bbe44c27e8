/*
 * Exercises the brake-energy takeoff weight limit through the shared state. Each test starts from
 * ResetSharedState and SetStartupConstants. Run writes flaps, APR, anti-ice, pressure altitude,
 * chart temperature and wind into PerfInputs, then calls BrakeEnergyLimitTO; the checks read
 * TakeoffResults.MtowBrakeEnergy and the ChartRegisters it leaves behind. Some tests call Evaluate
 * on the chart tables directly to pin single lines and wind factors. The rest check the worked
 * case, the wind correction, the 23500 cap, the low-altitude cut-off and what happens with option
 * codes outside their sets.
 */
#include "takeoff/limits/brake_energy_limit.h"

#include <gtest/gtest.h>

#include "base/shared_state.h"
#include "takeoff/limits/limit_chart_tables.h"

namespace {

class BrakeEnergyLimitTest : public ::testing::Test {
  protected:
    // Every test begins from the startup constants, so answers and registers left by an earlier
    // test cannot leak into the next.
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
    }
    // All inputs are written before BrakeEnergyLimitTO runs, since it reads them from PerfInputs;
    // a negative wind is a tailwind, as WindSignSelectsTheFactor shows.
    static void Run(int16_t flaps, int16_t apr, int16_t antiIce, double altitude, double temperatureF,
                    double wind) {
        PerfInputs.FlapsTO = flaps;
        PerfInputs.AprArmed = apr;
        PerfInputs.AntiIceMode = antiIce;
        PerfInputs.PressureAlt = altitude;
        PerfInputs.ChartTemp = temperatureF;
        PerfInputs.WindComponent = wind;
        BrakeEnergyLimitTO();
    }
};

// One piece of the flaps-20 case-0 tailwind factor, a quartic in weight, written out so the table
// piece can be checked at 19000 lb.
double Quartic(double w) {
    return 5.52947319716839e-13 * w * w * w * w - 4.60224084735997e-08 * w * w * w +
           0.00143473907345311 * w * w - 19.8552003517495 * w + 103117.09425;
}

// The lines and factors the chart readings give, piece by piece.
TEST_F(BrakeEnergyLimitTest, GivenLinesAndFactors) {
    // Case 0 of the flaps-20 table: its slot-4 line at 80 deg F gives the same 21623.307 as the
    // worked example at 8000 ft.
    const auto& f20 = BrakeEnergyWeightFlaps20Table.Cases[0];
    // Case 1 of the flaps-8 table is the one the APR-off flaps-8 test further down reads its wind
    // factors from.
    const auto& f8off = BrakeEnergyWeightFlaps8Table.Cases[1];
    const auto& f8armed = BrakeEnergyWeightFlaps8Table.Cases[0];
    struct Row {
        const PiecewiseLine& line;
        double x, expected;
    };
    // Pairs of rows such as 78 and 78.8664, or 42 and 42.0243, sit either side of a break, so each
    // neighbouring piece is read on its own ground.
    const Row rows[] = {
        {f20.Lines[0], 50, 25000},
        {f20.Lines[3], 78, 25680.054 - 35.922959 * 78},
        {f20.Lines[3], 78.8664, 25575.244 - 34.594 * 78.8664},
        {f20.Lines[4], 42, 24861.873 - 39.205489 * 42},
        {f20.Lines[4], 42.0243, 25332.68 - 50.408676 * 42.0243},
        {f20.Lines[4], 60, 0.28965309 * 3600 - 76.797742 * 60 + 25916.976},
        {f20.Lines[4], 80, 21623.307},
        {f20.Lines[4], 90, 24172.606 - 31.925439 * 90},
        {f20.TailwindFactor, 18000, 240.82 - 0.002041 * 18000},
        {f20.TailwindFactor, 19000, Quartic(19000)},
        {f20.TailwindFactor, 21623.307, 201.35094},
        {f20.TailwindFactor, 23000, 230.626 - 0.001021 * 23000},
        {f20.HeadwindFactor, 17000, 0.0013606666600015 * 17000 + 22.10667},
        {f20.HeadwindFactor, 21623.307, 45.15415},
        {f20.HeadwindFactor, 22000, 59.858 - 0.00068 * 22000},
        {f8off.Lines[0], 50, 27764.128 - 37.626568 * 50},
        {f8off.Lines[1], 50, 27539.707 - 44.095411 * 50},
        {f8off.TailwindFactor, 20000, -1.60892857175561e-08 * 4e8 + 0.000743610714426559 * 20000 + 190.83224},
        {f8off.HeadwindFactor, 20000, -2.38285046051014e-08 * 4e8 + 0.000921194630163538 * 20000 + 32.20558},
        {f8armed.TailwindFactor, 20000,
         -4.43027778349667e-10 * 8e12 + 2.83702381322248e-05 * 4e8 - 0.602972520635754 * 20000 + 4431.09222},
    };
    for (const Row& r : rows) {
        // The factors' printed values carry five decimals.
        double tolerance = r.expected == 201.35094 || r.expected == 45.15415 ? 5e-6 : 1e-6;
        EXPECT_NEAR(Evaluate(r.line, r.x), r.expected, tolerance) << r.x;
    }
}

// Tailwind 10 kt gives 21623.307 - 10 x 201.35094 = 19609.80 and headwind 10 kt gives 21623.307 +
// 10 x 45.15415 = 22074.85; both factors are taken at the calm-wind weight, and both answers stay
// under the 23500 cap.
TEST_F(BrakeEnergyLimitTest, WorkedExample) {
    struct Row {
        double wind, expected, tolerance;
    };
    const Row rows[] = {{0, 21623.307, 1e-6}, {-10, 19609.80, 0.005}, {10, 22074.85, 0.005}};
    for (const Row& r : rows) {
        Run(TakeoffFlapsSetting::Flaps20, AprSetting::Armed, AntiIceSetting::Off, 8000, 80, r.wind);
        EXPECT_NEAR(TakeoffResults.MtowBrakeEnergy, r.expected, r.tolerance) << r.wind;
        // ChartResult carries the final answer here, wind correction included.
        EXPECT_EQ(ChartRegisters.ChartResult, TakeoffResults.MtowBrakeEnergy);
    }
}

// Half a knot either way shows the sign alone picks the factor: a negative wind multiplies the
// tailwind factor and subtracts, a positive one multiplies the headwind factor and adds, each
// evaluated at the calm-wind weight w.
TEST_F(BrakeEnergyLimitTest, WindSignSelectsTheFactor) {
    double w = 21623.307;
    const auto& c = BrakeEnergyWeightFlaps20Table.Cases[0];
    struct Row {
        double wind, expected;
    };
    const Row rows[] = {{0, w},
                        {-0.5, w - 0.5 * Evaluate(c.TailwindFactor, w)},
                        {0.5, w + 0.5 * Evaluate(c.HeadwindFactor, w)}};
    for (const Row& r : rows) {
        Run(TakeoffFlapsSetting::Flaps20, AprSetting::Armed, AntiIceSetting::Off, 8000, 80, r.wind);
        EXPECT_NEAR(TakeoffResults.MtowBrakeEnergy, r.expected, 1e-6) << r.wind;
    }
}

// At 0 ft and 120 deg F the calm weight is 27764.128 - 37.626568 x 120 = 23248.94, below the cap.
// A 5-kt tailwind subtracts its factor five times and then adds 4 lb, which the headwind rows do
// not get. A 10-kt headwind and the colder 20 deg F both push past 23500 and are capped.
TEST_F(BrakeEnergyLimitTest, Flaps8WithoutAprHasNoCutOffAndTheFourPoundTerm) {
    const auto& c = BrakeEnergyWeightFlaps8Table.Cases[1];
    double t = 120, w = 27764.128 - 37.626568 * t;
    Run(TakeoffFlapsSetting::Flaps8, AprSetting::Off, AntiIceSetting::Off, 0, t, 0);
    EXPECT_NEAR(TakeoffResults.MtowBrakeEnergy, w, 1e-6);
    Run(TakeoffFlapsSetting::Flaps8, AprSetting::Off, AntiIceSetting::Off, 0, t, -5);
    EXPECT_NEAR(TakeoffResults.MtowBrakeEnergy, w - 5 * Evaluate(c.TailwindFactor, w) + 4, 1e-6);
    Run(TakeoffFlapsSetting::Flaps8, AprSetting::Off, AntiIceSetting::Off, 0, t, 10);
    EXPECT_EQ(TakeoffResults.MtowBrakeEnergy, 23500); // capped
    Run(TakeoffFlapsSetting::Flaps8, AprSetting::Off, AntiIceSetting::Off, 0, t, 0.5);
    EXPECT_NEAR(TakeoffResults.MtowBrakeEnergy, w + 0.5 * Evaluate(c.HeadwindFactor, w), 1e-6);
    Run(TakeoffFlapsSetting::Flaps8, AprSetting::Off, AntiIceSetting::Off, 0, 20, 0);
    EXPECT_EQ(TakeoffResults.MtowBrakeEnergy, 23500);
}

// Flaps 20 with APR off answers 23500 just below 3000 ft without reading the chart, so the -7 left
// in ChartResult survives whatever the wind. At 3000 ft the chart is read: band 1 is the flat
// 25000 and the answer lies halfway to band 2, then is held to 23500.
TEST_F(BrakeEnergyLimitTest, CutOffWhateverTheWind) {
    for (double wind : {-10.0, 0.0, 10.0}) {
        ChartRegisters.ChartResult = -7;
        Run(TakeoffFlapsSetting::Flaps20, AprSetting::Off, AntiIceSetting::Off, 2999, 100, wind);
        EXPECT_EQ(TakeoffResults.MtowBrakeEnergy, 23500);
        EXPECT_EQ(ChartRegisters.ChartResult, -7);
    }
    Run(TakeoffFlapsSetting::Flaps20, AprSetting::Off, AntiIceSetting::Off, 3000, 100, 0);
    EXPECT_EQ(ChartRegisters.BandValue[1], 25000);
    double expected = 25000 + 0.5 * (ChartRegisters.BandValue[2] - 25000);
    EXPECT_NEAR(TakeoffResults.MtowBrakeEnergy, std::min(23500.0, expected), 1e-9);
}

// At 11000 ft and 40 deg F, NAC HT and full anti-ice must agree exactly for every flaps, APR and
// wind choice, and anti-ice off must come out strictly lower.
TEST_F(BrakeEnergyLimitTest, BothAntiIceSettingsGiveOneAnswer) {
    for (int16_t flaps : {TakeoffFlapsSetting::Flaps8, TakeoffFlapsSetting::Flaps20})
        for (int16_t apr : {AprSetting::Off, AprSetting::Armed})
            for (double wind : {-7.0, 0.0, 12.0}) {
                Run(flaps, apr, AntiIceSetting::NacHt, 11000, 40, wind);
                double nac = TakeoffResults.MtowBrakeEnergy;
                Run(flaps, apr, AntiIceSetting::Full, 11000, 40, wind);
                EXPECT_EQ(TakeoffResults.MtowBrakeEnergy, nac);
                Run(flaps, apr, AntiIceSetting::Off, 11000, 40, wind);
                EXPECT_LT(TakeoffResults.MtowBrakeEnergy, nac);
            }
}

// The flaps-20 reference run is not checked itself; codes 0 and 3 must then give the flaps-20
// worked answer.
TEST_F(BrakeEnergyLimitTest, FlapsCodeOtherThanOneUsesFlaps20) {
    Run(TakeoffFlapsSetting::Flaps20, AprSetting::Armed, AntiIceSetting::Off, 8000, 80, 0);
    for (int16_t flaps : {int16_t(0), int16_t(3)}) {
        Run(flaps, AprSetting::Armed, AntiIceSetting::Off, 8000, 80, 0);
        EXPECT_NEAR(TakeoffResults.MtowBrakeEnergy, 21623.307, 1e-6);
    }
}

// The answer is preset to 12345 so an untouched result shows: APR codes 2 and -1, and anti-ice -1,
// leave it as it was.
TEST_F(BrakeEnergyLimitTest, CodesOutsideTheirSetsLeaveTheAnswer) {
    for (int16_t apr : {int16_t(2), int16_t(-1)}) {
        TakeoffResults.MtowBrakeEnergy = 12345;
        Run(TakeoffFlapsSetting::Flaps20, apr, AntiIceSetting::Off, 8000, 80, 0);
        EXPECT_EQ(TakeoffResults.MtowBrakeEnergy, 12345);
    }
    TakeoffResults.MtowBrakeEnergy = 12345;
    Run(TakeoffFlapsSetting::Flaps8, AprSetting::Off, -1, 8000, 80, 0);
    EXPECT_EQ(TakeoffResults.MtowBrakeEnergy, 12345);
}

} // namespace
