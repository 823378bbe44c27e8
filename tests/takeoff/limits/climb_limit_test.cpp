/*
 * Exercises the climb takeoff weight limit through the shared state. SetUp resets the shared state
 * and startup constants. Run writes flaps, APR, anti-ice, pressure altitude, chart temperature and
 * runway slope into PerfInputs and calls ClimbLimitTO; the checks read TakeoffResults.MtowClimb
 * together with ChartRegisters.ChartResult and BandValue. The Line helper reads one altitude slot
 * of a table case directly, which pins the chart pieces. The procedure tests cover the worked case
 * with its slope penalty, the per-option cut-off altitudes, interpolation between slots, the 23500
 * cap and unknown option codes.
 */
#include "takeoff/limits/climb_limit.h"

#include <gtest/gtest.h>

#include "base/shared_state.h"
#include "charts/band_helpers.h"
#include "takeoff/limits/limit_chart_tables.h"

namespace {

class ClimbLimitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
    }
    // slope defaults to 0, so only the penalty tests need to pass it.
    static void Run(int16_t flaps, int16_t apr, int16_t antiIce, double altitude, double temperatureF,
                    double slope = 0) {
        PerfInputs.FlapsTO = flaps;
        PerfInputs.AprArmed = apr;
        PerfInputs.AntiIceMode = antiIce;
        PerfInputs.PressureAlt = altitude;
        PerfInputs.ChartTemp = temperatureF;
        PerfInputs.RunwaySlope = slope;
        ClimbLimitTO();
    }
};

// Evaluates slot `slot` of case caseIndex at temperature t, bypassing the procedure; the slots
// step 2000 ft from the chart's first altitude, as the chart data tests take them.
double Line(const LimitWeightChartTable& chart, int caseIndex, int slot, double t) {
    return Evaluate(chart.Cases[caseIndex].Lines[slot], t);
}

// The lines the chart readings give, piece by piece (a value on a break takes the piece above it).
TEST_F(ClimbLimitTest, GivenLinesPieceByPiece) {
    struct Row {
        const LimitWeightChartTable& chart;
        int caseIndex, slot;
        double t, expected;
    };
    const auto& f20 = ClimbWeightFlaps20Table;
    const auto& f8 = ClimbWeightFlaps8Table;
    // Rows such as 50 and 89.3541 on slot 3 land on different pieces; case 0 slot 6 at 80 deg F is
    // the worked-example value.
    const Row rows[] = {
        {f20, 0, 3, 50, 33366.042 - 122.1276 * 50},
        {f20, 0, 3, 89.3541, 33642.963 - 125.226744 * 89.3541},
        {f20, 0, 7, 0, 24572.336},
        {f20, 0, 7, 30, -0.45239674 * 900 - 59.984573 * 30 + 24170.778},
        {f20, 0, 7, 40, -0.5420952 * 1600 - 52.393038 * 40 + 24012.466},
        {f20, 0, 7, 60, 25040.066 - 100.990219 * 60},
        {f20, 0, 7, 70, 25413.223 - 106.99981 * 70},
        {f20, 0, 6, 80, 18477.99344},
        {f20, 0, 0, 40, 25000 - 10 * 40},
        {f20, 1, 6, 20, 26143.043 - 115.967349 * 20},
        {f20, 1, 6, 50, 0.10420895 * 2500 - 117.63437 * 50 + 26082.863},
        {f20, 1, 6, 62.4374, 25742.416 - 105.675223 * 62.4374},
        {f20, 2, 0, 60, 24863.636 - 4.545455 * 60},
        {f20, 5, 3, -20, 24863.636 + 4.545455 * 20},
        {f8, 0, 3, 10, 30783.559 - 116.026818 * 10},
        {f8, 0, 3, 70, -0.3205748 * 4900 - 80.037162 * 70 + 29809.087},
        {f8, 0, 3, 80, 31423.565 - 125.752528 * 80},
        {f8, 2, 0, 30, 25000},
        {f8, 2, 4, 30, 24879.79608},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(Line(r.chart, r.caseIndex, r.slot, r.t), r.expected, 1e-6)
            << "case " << r.caseIndex << " slot " << r.slot << " T " << r.t;
}

TEST_F(ClimbLimitTest, WorkedExampleAndSlopePenalty) {
    struct Row {
        double slope, expected, penaltySlot;
    };
    // Slope 2.0 takes no penalty, 2.2 takes 250 lb, 2.4 takes 500 lb, and a downhill -2.4 takes
    // none; a penaltySlot of -1 means the penalty register is not checked.
    const Row rows[] = {{0, 18477.99344, -1},
                        {2.0, 18477.99344, -1},
                        {2.2, 18227.99344, 250},
                        {2.4, 17977.99344, 500},
                        {-2.4, 18477.99344, -1}};
    for (const Row& r : rows) {
        // -1 goes into BandValue[0] first, so a value left by an earlier row cannot pass the
        // penalty check.
        ChartRegisters.BandValue[0] = -1;
        // Flaps 20, APR armed, anti-ice off at 12000 ft and 80 deg F reads 18477.99344 from case
        // 0, slot 6.
        Run(TakeoffFlapsSetting::Flaps20, AprSetting::Armed, AntiIceSetting::Off, 12000, 80, r.slope);
        EXPECT_NEAR(TakeoffResults.MtowClimb, r.expected, 1e-6) << r.slope;
        EXPECT_NEAR(ChartRegisters.ChartResult, 18477.99344, 1e-6); // before the penalty
        if (r.penaltySlot >= 0) {
            EXPECT_NEAR(ChartRegisters.BandValue[0], r.penaltySlot, 1e-9);
        }
    }
}

TEST_F(ClimbLimitTest, CutOffAnswersMaximumWeightAndKeepsChartResult) {
    struct Row {
        int16_t flaps, apr, antiIce;
        double below;
    };
    // Each below is one foot under that option's cut-off altitude. There the answer is 23500
    // without the chart being read, so the -7 survives, and a 2.4 slope still takes its 500 lb,
    // giving 23000.
    const Row rows[] = {
        {TakeoffFlapsSetting::Flaps20, AprSetting::Armed, AntiIceSetting::Off, 999},
        {TakeoffFlapsSetting::Flaps20, AprSetting::Armed, AntiIceSetting::NacHt, 8999},
        {TakeoffFlapsSetting::Flaps20, AprSetting::Off, AntiIceSetting::Full, 6999},
        {TakeoffFlapsSetting::Flaps8, AprSetting::Armed, AntiIceSetting::Off, 3999},
        {TakeoffFlapsSetting::Flaps8, AprSetting::Armed, AntiIceSetting::NacHt, 9999},
        {TakeoffFlapsSetting::Flaps8, AprSetting::Off, AntiIceSetting::NacHt, 8999},
    };
    for (const Row& r : rows) {
        ChartRegisters.ChartResult = -7;
        Run(r.flaps, r.apr, r.antiIce, r.below, 95);
        EXPECT_EQ(TakeoffResults.MtowClimb, 23500);
        EXPECT_EQ(ChartRegisters.ChartResult, -7);
        Run(r.flaps, r.apr, r.antiIce, r.below, 95, 2.4);
        EXPECT_DOUBLE_EQ(TakeoffResults.MtowClimb, 23000);
    }
}

TEST_F(ClimbLimitTest, AtTheCutOffTheChartInterpolates) {
    // 1000 ft is midway between slot 0 (a straight 25000 - 10 T, so 23800 at 120 deg F) and slot
    // 1, so the answer is their mean held to 23500.
    Run(TakeoffFlapsSetting::Flaps20, AprSetting::Armed, AntiIceSetting::Off, 1000, 120);
    double b0 = 25000 - 10 * 120.0, b1 = ChartRegisters.BandValue[1];
    EXPECT_DOUBLE_EQ(ChartRegisters.BandValue[0], b0);
    EXPECT_NEAR(TakeoffResults.MtowClimb, std::min(23500.0, b0 + 0.5 * (b1 - b0)), 1e-9);
}

TEST_F(ClimbLimitTest, NoCutOffWithoutApr) {
    // With APR off there is no cut-off at 0 ft: the answer is case 1 slot 0 at 125 deg F, capped,
    // and at -40 deg F the cap decides.
    Run(TakeoffFlapsSetting::Flaps20, AprSetting::Off, AntiIceSetting::Off, 0, 125);
    double slot0 = Line(ClimbWeightFlaps20Table, 1, 0, 125);
    EXPECT_EQ(TakeoffResults.MtowClimb, std::min(23500.0, slot0));
    Run(TakeoffFlapsSetting::Flaps20, AprSetting::Off, AntiIceSetting::Off, 0, -40);
    EXPECT_EQ(TakeoffResults.MtowClimb, 23500);
}

TEST_F(ClimbLimitTest, Flaps8NacHeatAt11000FeetInterpolatesThenCaps) {
    // 11000 ft lies midway between band 3 (25000) and band 4 (24879.79608), giving 24939.89804,
    // which the cap brings down to 23500; calling InterpAlt4000to14000Ext again puts the uncapped
    // mean back into ChartResult.
    Run(TakeoffFlapsSetting::Flaps8, AprSetting::Armed, AntiIceSetting::NacHt, 11000, 30);
    EXPECT_EQ(TakeoffResults.MtowClimb, 23500);
    EXPECT_DOUBLE_EQ(ChartRegisters.BandValue[3], 25000);
    EXPECT_NEAR(ChartRegisters.BandValue[4], 24879.79608, 1e-9);
    InterpAlt4000to14000Ext(); // the value before the cap
    EXPECT_NEAR(ChartRegisters.ChartResult, 24939.89804, 1e-9);
}

TEST_F(ClimbLimitTest, FlapsCodeOtherThanOneUsesFlaps20) {
    Run(TakeoffFlapsSetting::Flaps20, AprSetting::Armed, AntiIceSetting::Off, 12000, 80);
    double flaps20 = TakeoffResults.MtowClimb;
    // MtowClimb is cleared before each run, so codes 0, 2, 5 and -1 must each produce the flaps-20
    // answer afresh; flaps 8 giving another answer shows the two tables really differ at this
    // point.
    for (int16_t flaps : {int16_t(0), int16_t(2), int16_t(5), int16_t(-1)}) {
        TakeoffResults.MtowClimb = 0;
        Run(flaps, AprSetting::Armed, AntiIceSetting::Off, 12000, 80);
        EXPECT_EQ(TakeoffResults.MtowClimb, flaps20) << flaps;
    }
    Run(TakeoffFlapsSetting::Flaps8, AprSetting::Armed, AntiIceSetting::Off, 12000, 80);
    EXPECT_NE(TakeoffResults.MtowClimb, flaps20);
}

TEST_F(ClimbLimitTest, CodesOutsideTheirSetsLeaveTheAnswer) {
    struct Row {
        int16_t apr, antiIce;
    };
    // APR 2, anti-ice 3 and anti-ice -1 each leave the preset 12345 untouched with either flaps
    // table, and the 2.4 slope penalty is not applied to it either.
    for (const Row& r : {Row{2, 0}, Row{1, 3}, Row{0, -1}}) {
        for (int16_t flaps : {TakeoffFlapsSetting::Flaps8, TakeoffFlapsSetting::Flaps20}) {
            TakeoffResults.MtowClimb = 12345;
            Run(flaps, r.apr, r.antiIce, 12000, 80, 2.4);
            EXPECT_EQ(TakeoffResults.MtowClimb, 12345);
        }
    }
}

} // namespace
