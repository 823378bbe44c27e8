/*
 * Tests the climb-gradient corrections and the procedures that apply them to chart values. The
 * ClimbCorrections functions are checked at worked values and for continuity across their breaks.
 * The procedures are run after setting shared inputs, and their ChartResult or TakeoffResults
 * member is compared with chart reads made directly through InterpBetweenBands or the chart
 * functions. WeightGiving inverts a chart, so a correction test can start from a known uncorrected
 * gradient.
 */
#include "takeoff/gradients/climb_gradients.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/shared_state.h"
#include "takeoff/gradients/gradient_charts.h"

namespace {

using namespace ClimbCorrections;

// Weights of the 11 slots of each band line, lightest first.
constexpr double Grid[11] = {15000, 16000, 17000, 18000, 19000, 20000, 21000, 22000, 22750, 23000, 23500};

// APR armed and anti-ice off are the settings under which UncorrectedStateGivesTheChartValue
// expects the plain chart value.
void Reset() {
    ResetSharedState();
    SetStartupConstants();
    PerfInputs.AprArmed = AprSetting::Armed;
    PerfInputs.AntiIceMode = AntiIceSetting::Off;
    PerfInputs.ChartTemp = 59;
}

// The weight at which a chart, at one of its bands and the current ChartTemp, reads the wanted value.
double WeightGiving(void (*chart)(double), double band, double wanted) {
    // Fills BandValue, finds the first slot at or below wanted, and interpolates linearly between
    // it and the lighter slot; past slot 10 it extrapolates from the last pair. Example: 10.4 at
    // 20000 and 9.3 at 21000 with wanted 10.0 give 21000 - 1000 × 0.7 / 1.1 ≈ 20364 lb.
    chart(band);
    const auto& b = ChartRegisters.BandValue;
    for (int k = 1; k < 11; ++k)
        if (b[k] <= wanted || k == 10)
            return Grid[k] - (Grid[k] - Grid[k - 1]) * (wanted - b[k]) / (b[k - 1] - b[k]);
    return 0;
}

struct Procedure {
    const char* name;
    void (*run)();
    void (*chart)(double);
    bool finalSegment;
    int16_t flaps;
};
const Procedure Procedures[] = {
    {"second 8", NetSecondSegGradientCalc, SecondSegGradChart8, false, 1},
    {"second 20", NetSecondSegGradientCalc, SecondSegGradChart20, false, 2},
    {"near 8", NearObstacleGradientCalc, NearObstacleGradChart8, false, 1},
    {"near 20", NearObstacleGradientCalc, NearObstacleGradChart20, false, 2},
    {"final", NetFinalSegGradientCalc, FinalSegGradChart, true, 1},
};

// The final-segment procedure reads TakeoffWork.FinalSegAltitude; the others read PressureAlt.
void SetAltitude(const Procedure& p, double altitude) {
    if (p.finalSegment)
        TakeoffWork.FinalSegAltitude = altitude;
    else
        PerfInputs.PressureAlt = altitude;
}

} // namespace

TEST(ClimbCorrections, WorkedValues) {
    // APR off on either side of the break at 2 %.
    EXPECT_NEAR(SecondSegAprOff(2), 0.8254, 5e-5);
    // Just below 2 the lower piece gives 0.8289, 0.0035 away from the 0.8254 at the break, inside
    // the 0.01 that PiecesMeetAtTheirBreaks allows.
    EXPECT_NEAR(SecondSegAprOff(1.9999999), 0.8289, 5e-5);
    // Second segment: 10 %, 5 kt tailwind, nacelle heat, APR off.
    double g = 10 + SecondSegTailwindFactor(10) * -5;
    // A tailwind enters as a negative wind: the factor at 10 % times -5 kt lowers 10 to 9.3608.
    // Nacelle heat and then APR-off bring it down to 6.4475.
    EXPECT_NEAR(g, 9.3608, 5e-5);
    g = SecondSegNacHeat(g);
    EXPECT_NEAR(g, 7.9941, 5e-5);
    EXPECT_NEAR(SecondSegAprOff(g), 6.4475, 5e-5);
    // Final segment: 5 % with a 5 kt tailwind and full anti-ice.
    g = 5 + FinalSegTailwindFactor(5) * -5;
    EXPECT_NEAR(g, 4.6437, 5e-5);
    EXPECT_NEAR(FinalSegFullAntiIce(g), 3.4281, 5e-5);
    // Negative gradients take the lowest piece.
    EXPECT_DOUBLE_EQ(SecondSegNacHeat(0), -0.9962);
    EXPECT_DOUBLE_EQ(FinalSegNacHeat(0), -0.6821);
}

TEST(ClimbCorrections, PiecesMeetAtTheirBreaks) {
    struct Curve {
        const char* name;
        double (*f)(double);
        std::initializer_list<double> breaks;
    };
    const Curve curves[] = {
        {"tail", SecondSegTailwindFactor, {2, 12, 20}},
        {"nac", SecondSegNacHeat, {2, 12, 20}},
        {"full", SecondSegFullAntiIce, {2, 12, 20}},
        {"apr", SecondSegAprOff, {2, 12, 20}},
        {"final tail", FinalSegTailwindFactor, {2, 6, 10, 14, 18, 20}},
        {"final head", FinalSegHeadwindFactor, {2, 6, 10, 14, 18}},
        {"final nac", FinalSegNacHeat, {2, 12, 20}},
        {"final full", FinalSegFullAntiIce, {2, 6, 10, 14, 18, 20}},
    };
    for (const auto& c : curves)
        for (double b : c.breaks)
            EXPECT_NEAR(c.f(std::nextafter(b, -1e9)), c.f(b), 0.01) << c.name << " at " << b;
}

// Starting from a chart gradient of exactly 10 %, each non-final procedure must reach 6.4475, the
// value WorkedValues gets by applying tailwind, then nacelle heat, then APR-off.
TEST(ClimbGradientProcedures, CorrectionsCompoundInOrder) {
    for (const Procedure& p : Procedures) {
        if (p.finalSegment) continue;
        Reset();
        PerfInputs.FlapsTO = p.flaps;
        ChartRegisters.ChartWeight = WeightGiving(p.chart, 0, 10.0);
        PerfInputs.WindComponent = -5;
        PerfInputs.AntiIceMode = AntiIceSetting::NacHt;
        PerfInputs.AprArmed = AprSetting::Off;
        p.run();
        EXPECT_NEAR(ChartRegisters.ChartResult, 6.4475, 5e-5) << p.name;
    }
    Reset();
    ChartRegisters.ChartWeight = WeightGiving(FinalSegGradChart, 0, 5.0);
    PerfInputs.WindComponent = 10;
    PerfInputs.AprArmed = AprSetting::Off; // never applies to the final segment
    NetFinalSegGradientCalc();
    // A 10 kt headwind raises 5 to 5.1741, and the result is also left in ChartResult.
    EXPECT_NEAR(TakeoffResults.NetFinalSegGradient, 5.1741, 5e-5);
    EXPECT_EQ(ChartRegisters.ChartResult, TakeoffResults.NetFinalSegGradient);
    PerfInputs.WindComponent = -5;
    PerfInputs.AntiIceMode = AntiIceSetting::Full;
    NetFinalSegGradientCalc();
    EXPECT_NEAR(TakeoffResults.NetFinalSegGradient, 3.4281, 5e-5);
}

// With no correction active, each procedure's result must equal InterpBetweenBands on its chart at
// the same altitude, exactly.
TEST(ClimbGradientProcedures, UncorrectedStateGivesTheChartValue) {
    for (const Procedure& p : Procedures) {
        for (double altitude : {0.0, 3100.0, 8000.0, 13999.0}) {
            Reset();
            PerfInputs.FlapsTO = p.flaps;
            PerfInputs.ChartTemp = 71;
            ChartRegisters.ChartWeight = 20400;
            // The final segment gets APR off, which it ignores; the others get APR armed, which
            // applies no correction.
            PerfInputs.AprArmed = p.finalSegment ? AprSetting::Off : AprSetting::Armed;
            InterpBetweenBands(p.chart, altitude, BandStep::Step2000);
            double chart = ChartRegisters.ChartResult;
            if (std::fmod(altitude, 2000) == 0) {
                // On a band the lower band's value stands exactly.
                p.chart(altitude);
                EXPECT_EQ(ChartRegisters.ChartResult, chart) << p.name << " " << altitude;
            }
            SetAltitude(p, altitude);
            p.run();
            EXPECT_EQ(ChartRegisters.ChartResult, chart) << p.name << " " << altitude;
        }
    }
}

// Above 14000 ft the top band's value scales linearly to zero at 16000 ft, as (16000 - altitude) /
// 2000: 14200 ft gives 0.9, 15000 ft gives 0.5, and 16000 ft or higher gives 0.
TEST(ClimbGradientProcedures, AboveTheTopBand) {
    for (const Procedure& p : Procedures) {
        Reset();
        PerfInputs.FlapsTO = p.flaps;
        ChartRegisters.ChartWeight = 18000;
        PerfInputs.ChartTemp = 20;
        p.chart(14000);
        double top = ChartRegisters.ChartResult;
        for (auto [altitude, factor] :
             {std::pair{14000.0, 1.0}, std::pair{14200.0, 0.9}, std::pair{15000.0, 0.5},
              std::pair{16000.0, 0.0}, std::pair{21000.0, 0.0}}) {
            SetAltitude(p, altitude);
            p.run();
            EXPECT_NEAR(ChartRegisters.ChartResult, factor * top, 1e-12) << p.name << " " << altitude;
        }
        // With both bands off the chart the corrections still apply to 0.
        SetAltitude(p, 16000);
        PerfInputs.AntiIceMode = AntiIceSetting::NacHt;
        p.run();
        EXPECT_DOUBLE_EQ(ChartRegisters.ChartResult, p.finalSegment ? -0.6821 : -0.9962) << p.name;
    }
}

// Flaps8 selects the flaps-8 charts and every other flaps value the flaps-20 charts. The
// second-segment procedure writes NetSecondSegGradient, while the near-obstacle one writes only
// ChartResult. NetFinalSegGradient is seeded with 42 to show that neither procedure touches it.
TEST(ClimbGradientProcedures, DispatchAndResultMembers) {
    for (int16_t flaps : {int16_t{0}, int16_t{1}, int16_t{2}, int16_t{3}}) {
        Reset();
        PerfInputs.FlapsTO = flaps;
        PerfInputs.PressureAlt = 5000;
        ChartRegisters.ChartWeight = 21000;
        bool eight = flaps == TakeoffFlapsSetting::Flaps8;
        InterpBetweenBands(eight ? SecondSegGradChart8 : SecondSegGradChart20, 5000, BandStep::Step2000);
        double second = ChartRegisters.ChartResult;
        InterpBetweenBands(eight ? NearObstacleGradChart8 : NearObstacleGradChart20, 5000,
                           BandStep::Step2000);
        double near = ChartRegisters.ChartResult;

        TakeoffResults.NetFinalSegGradient = 42;
        NetSecondSegGradientCalc();
        EXPECT_EQ(TakeoffResults.NetSecondSegGradient, second) << flaps;
        NearObstacleGradientCalc();
        EXPECT_EQ(ChartRegisters.ChartResult, near) << flaps;
        EXPECT_EQ(TakeoffResults.NetSecondSegGradient, second) << flaps;
        EXPECT_EQ(TakeoffResults.NetFinalSegGradient, 42) << flaps;
    }
}
