/*
 * Tests of the takeoff, APR and MC thrust calculations. Each test writes the shared inputs
 * (anti-ice mode, pressure altitude, chart temperature or climb temperature) and calls a
 * calculation. The calculation picks a chart table by anti-ice mode, evaluates its
 * piecewise-polynomial lines and leaves its value in both TakeoffResults and
 * ChartRegisters.ChartResult. Other tests call the chart helpers directly on real tables or on
 * constant lines built for the test.
 */
#include "takeoff/thrust/thrust.h"

#include <gtest/gtest.h>

#include "base/shared_state.h"
#include "charts/band_chart.h"
#include "charts/band_helpers.h"
#include "takeoff/thrust/mc_thrust.h"
#include "takeoff/thrust/thrust_chart_tables.h"

namespace {

class ThrustTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The inputs and results are shared globals that outlast a test, so each test starts from
        // the reset state.
        ResetSharedState();
        SetStartupConstants();
    }
    // Writes only the three inputs the takeoff and APR charts read; the MC test sets TempClimbC
    // itself.
    static void Set(int16_t antiIce, double altitude, double temperatureF) {
        PerfInputs.AntiIceMode = antiIce;
        PerfInputs.PressureAlt = altitude;
        PerfInputs.ChartTemp = temperatureF;
    }
};

TEST_F(ThrustTest, TakeoffSettingAntiIceOffExamples) {
    struct Row {
        double altitude, t, expected;
    };
    const Row rows[] = {{0, 59, 92.93},    {0, 104, 91.39},    {4000, 86, 93.23},
                        {4001, 86, 92.94}, {12000, 59, 95.51}, {13000, -40, 102}};
    for (const Row& r : rows) {
        Set(AntiIceSetting::Off, r.altitude, r.t);
        TakeoffThrustCalc();
        EXPECT_NEAR(TakeoffResults.TakeoffThrustPct, r.expected, 0.005) << r.altitude << " ft " << r.t;
        // The calculation returns the chart register's value itself, so the two compare exactly.
        EXPECT_EQ(ChartRegisters.ChartResult, TakeoffResults.TakeoffThrustPct);
    }
}

TEST_F(ThrustTest, LinesBehindTheExamples) {
    const auto& chart = TakeoffThrustNoAntiIceTable;
    struct Row {
        const PiecewiseLine& line;
        double t, expected, tolerance;
    };
    // The 1e-9 rows check each piece's polynomial, quadratic or linear in temperature, at a point
    // away from the chart examples.
    const Row rows[] = {
        {chart.AltitudeLines[1], 59, 92.93, 0.005},
        {chart.AltitudeLines[1], 104, 96.84, 0.005},
        {chart.AltitudeLines[1], 12.2853, -0.00011398 * 12.2853 * 12.2853 + 0.10063 * 12.2853 + 87.367, 1e-9},
        {chart.AltitudeLines[13], 59, 116.41, 0.005},
        {chart.AltitudeLines[13], -40, 103.01, 0.005},
        {chart.LowAltitudeLimit, 59, 95.72, 0.005},
        {chart.LowAltitudeLimit, 104, 91.39, 0.005},
        {chart.LowAltitudeLimit, 53.5953, 0.00050591 * 53.5953 * 53.5953 - 0.149102 * 53.5953 + 102.754,
         1e-9},
        {chart.HighAltitudeLimit, 59, 95.51, 0.005},
        {chart.HighAltitudeLimit, -40, 105.65, 0.005},
        {AprThrustNacHeatTable.LowAltitudeLimit, 86, 92.52, 0.005},
        {AprThrustNacHeatTable.HighAltitudeLimit, 17.0297, 102.381 - 0.113959 * 17.0297, 1e-9},
        {TakeoffThrustNacHeatTable.LowAltitudeLimit, 50, 99.99 - 0.105675 * 50, 1e-9},
        {TakeoffThrustFullAntiIceTable.LowAltitudeLimit, 50, 99.542 - 0.101933 * 50, 1e-9},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(Evaluate(r.line, r.t), r.expected, r.tolerance) << r.t;
}

TEST_F(ThrustTest, InterpolatedValuesAt4000FeetAnd86Degrees) {
    struct Row {
        const ThrustChartTable& chart;
        double about;
    };
    const Row rows[] = {{TakeoffThrustNoAntiIceTable, 100.24}, {AprThrustNacHeatTable, 100.1}};
    for (const Row& r : rows) {
        for (double altitude : {4000.0, 4001.0}) {
            Set(AntiIceSetting::Off, altitude, 86);
            // InterpAltM1000to12000 reads PressureAlt, so Set must run before it; the fill
            // evaluates every altitude line at 86.
            FillBandValueFromLines(r.chart.AltitudeLines, r.chart.LineCount, 86);
            InterpAltM1000to12000();
            // Both altitudes give about 100.24, above the 93.23 and 92.94 results, so a limit line
            // decides those results.
            EXPECT_NEAR(ChartRegisters.ChartResult, r.about, r.about * 0.01);
        }
    }
}

TEST_F(ThrustTest, AprNacHeatHasOneLimitAtEveryAltitude) {
    for (double altitude : {0.0, 4000.0, 4001.0, 12000.0}) {
        Set(AntiIceSetting::NacHt, altitude, 86);
        // 92.52 is the low limit line at 86, and it is the result at all four altitudes.
        AprThrustCalc();
        EXPECT_NEAR(TakeoffResults.AprThrustPct, 92.52, 0.005) << altitude;
    }
}

TEST_F(ThrustTest, DispatchByAntiIce) {
    struct Row {
        int16_t antiIce;
        const ThrustChartTable& takeoff;
        const ThrustChartTable& apr;
    };
    const Row rows[] = {{AntiIceSetting::Off, TakeoffThrustNoAntiIceTable, AprThrustNoAntiIceTable},
                        {AntiIceSetting::NacHt, TakeoffThrustNacHeatTable, AprThrustNacHeatTable},
                        {AntiIceSetting::Full, TakeoffThrustFullAntiIceTable, AprThrustFullAntiIceTable}};
    for (const Row& r : rows) {
        Set(r.antiIce, 6000, 20); // the altitude lines decide here, below every limit line
        TakeoffThrustCalc();
        AprThrustCalc();
        // Repeats the calculation's own steps on the table expected for this mode, so the values
        // match exactly.
        FillBandValueFromLines(r.takeoff.AltitudeLines, 14, 20);
        InterpAltM1000to12000();
        EXPECT_EQ(TakeoffResults.TakeoffThrustPct, ChartRegisters.ChartResult);
        FillBandValueFromLines(r.apr.AltitudeLines, 14, 20);
        InterpAltM1000to12000();
        EXPECT_EQ(TakeoffResults.AprThrustPct, ChartRegisters.ChartResult);
    }
    // Modes 3 and -1 match no table: the preset 11, 12 and 13 show each result is left untouched.
    for (int16_t other : {int16_t(3), int16_t(-1)}) {
        TakeoffResults.TakeoffThrustPct = 11;
        TakeoffResults.AprThrustPct = 12;
        TakeoffResults.McThrustPct = 13;
        Set(other, 6000, 20);
        TakeoffThrustCalc();
        AprThrustCalc();
        McThrustCalc();
        EXPECT_EQ(TakeoffResults.TakeoffThrustPct, 11);
        EXPECT_EQ(TakeoffResults.AprThrustPct, 12);
        EXPECT_EQ(TakeoffResults.McThrustPct, 13);
    }
}

// The limit line and the 102 cap, on lines made for the purpose.
TEST_F(ThrustTest, LimitThenCapOnConstantLines) {
    // A piece with one coefficient is a constant, and a line with no breaks is one piece.
    static const PolyPiece pieces[] = {{0}, {90}, {101}, {102}, {103}};
    auto constant = [](int i) { return PiecewiseLine{nullptr, 0, &pieces[i]}; };
    struct Row {
        int line, limit;
        double expected;
    };
    const Row rows[] = {{1, 2, 90}, {2, 2, 101}, {3, 4, 102}, {4, 4, 102}, {4, 2, 101}, {4, 0, 0}};
    for (const Row& r : rows) {
        PiecewiseLine lines[14];
        for (auto& l : lines)
            l = constant(r.line);
        // Both limits are the same line, so which limit the altitude picks does not matter.
        ThrustChartTable chart{lines, 14, constant(r.limit), constant(r.limit)};
        Set(AntiIceSetting::Off, 3000, 50);
        EvaluateThrustChart(chart);
        EXPECT_EQ(ChartRegisters.ChartResult, r.expected);
    }
}

TEST_F(ThrustTest, McThrustAntiIceOffExamples) {
    struct Row {
        double altitude, climbTemp, expected;
    };
    const Row rows[] = {{0, 14.2, 92.78}, {0, 39.2, 89.90}, {10000, -5, 96.33}, {0, 15, 92.91}};
    for (const Row& r : rows) {
        PerfInputs.AntiIceMode = AntiIceSetting::Off;
        PerfInputs.PressureAlt = r.altitude;
        PerfInputs.ChartTemp = 999; // not read
        // MC reads the climb temperature, not ChartTemp.
        TakeoffWork.TempClimbC = r.climbTemp;
        McThrustCalc();
        EXPECT_NEAR(TakeoffResults.McThrustPct, r.expected, 0.005) << r.altitude << " ft " << r.climbTemp;
        EXPECT_EQ(ChartRegisters.ChartResult, TakeoffResults.McThrustPct);
    }
    // 15 deg C lies on a break: the pieces on both sides agree there.
    const PiecewiseLine& line0 = McThrustNoAntiIceTable.AltitudeLines[0];
    // 225 is 15 squared: -0.045 + 2.505 + 90.45 = 92.91, and -3.42 + 7.95 + 88.38 = 92.91, the 0
    // ft row.
    EXPECT_NEAR(Evaluate(line0, 15), -0.0002 * 225 + 0.167 * 15 + 90.45, 1e-9);
    EXPECT_NEAR(Evaluate(line0, 15), -0.0152 * 225 + 0.53 * 15 + 88.38, 1e-9);
}

TEST_F(ThrustTest, McThrustClampsOnConstantLines) {
    // -5 clamps up to 0, 150 clamps down to 102, and 55 passes unchanged.
    static const PolyPiece pieces[] = {{-5}, {0}, {55}, {102}, {150}};
    struct Row {
        int line;
        double expected;
    };
    for (const Row& r : {Row{0, 0}, Row{1, 0}, Row{2, 55}, Row{3, 102}, Row{4, 102}}) {
        PiecewiseLine lines[12];
        for (auto& l : lines)
            l = PiecewiseLine{nullptr, 0, &pieces[r.line]};
        PerfInputs.PressureAlt = 7000;
        // The table is passed directly, so the anti-ice mode is not read; only the altitude is
        // set.
        EvaluateMcThrustChart(McThrustChartTable{lines, 12});
        EXPECT_EQ(ChartRegisters.ChartResult, r.expected);
    }
}

} // namespace
