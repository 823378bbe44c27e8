#include "charts/band_chart.h"

#include <gtest/gtest.h>

#include "base/shared_state.h"
#include "charts/band_helpers.h"

namespace {

// A small test chart: every line is a constant band + slot, except slot 0 of band 0, which is broken at
// 58.8864 so that a value on the break shows which piece it takes.
constexpr double TestBreaks[] = {58.8864};
constexpr PolyPiece TestBrokenPieces[] = {{1.0}, {2.0}};
struct Storage {
    PolyPiece Constants[13][11][1];
    PiecewiseLine Lines[13 * 11];
};
Storage EightStorage, ThirteenStorage;

BandChartTable MakeTable(const double* bands, int count) {
    Storage& store = count == 8 ? EightStorage : ThirteenStorage;
    auto& Constants = store.Constants;
    auto& Lines = store.Lines;
    for (int b = 0; b < count; ++b)
        for (int s = 0; s < 11; ++s) {
            Constants[b][s][0] = PolyPiece{bands[b] + s};
            Lines[b * 11 + s] = PiecewiseLine{nullptr, 0, Constants[b][s]};
        }
    Lines[0] = MakeLine(TestBreaks, TestBrokenPieces);
    return BandChartTable{bands, count, Lines, 11, InterpWeightTakeoff};
}

BandChartTable ThirteenChart;
BandChartTable EightChart;
void ThirteenBandChart(double band) {
    EvaluateBandChart(ThirteenChart, band);
}
void EightBandChart(double band) {
    EvaluateBandChart(EightChart, band);
}

} // namespace

TEST(Piecewise, ValueOnABreakTakesThePieceAbove) {
    PiecewiseLine line = MakeLine(TestBreaks, TestBrokenPieces);
    EXPECT_EQ(Evaluate(line, 58.8863), 1.0);
    EXPECT_EQ(Evaluate(line, 58.8864), 2.0);
    EXPECT_EQ(Evaluate(line, 1e9), 2.0);
    EXPECT_EQ(EvaluatePieces(20, {-20, 20, 60}, {{1}, {2}, {3}, {4}}), 3);
    EXPECT_EQ(EvaluatePieces(-25, {-20, 20, 60}, {{1}, {2}, {3}, {4}}), 1);
    EXPECT_EQ(EvaluatePieces(99, {-20, 20, 60}, {{1}, {2}, {3}, {4}}), 4);
    // 0.0125 T² + 4.25 T + 2660 at 40.
    EXPECT_DOUBLE_EQ(EvaluatePiece({2660, 4.25, 0.0125}, 40), 2850);
    EXPECT_DOUBLE_EQ(EvaluatePiece({1, 0, 0, 0, 2}, 2), 33);
}

TEST(BandChart, MatchesBandsExactlyAndFillsSlots) {
    EightChart = MakeTable(EightBands, 8);
    PerfInputs.ChartTemp = 59;
    ChartRegisters.ChartWeight = 16500;
    EightBandChart(4000);
    EXPECT_DOUBLE_EQ(ChartRegisters.ChartResult, 4001.5);
    EXPECT_EQ(ChartRegisters.BandValue[10], 4010);

    // A band the chart does not hold answers 0 and leaves the slots alone.
    for (int k = 0; k < 15; ++k)
        ChartRegisters.BandValue[k] = -k;
    auto before = ChartRegisters.BandValue;
    for (double band : {1000.0, 16000.0, 4000.5, -2000.0}) {
        ChartRegisters.ChartResult = 77;
        EightBandChart(band);
        EXPECT_EQ(ChartRegisters.ChartResult, 0) << band;
        EXPECT_EQ(ChartRegisters.BandValue, before) << band;
    }
}

TEST(BandChart, LineOnItsBreak) {
    ThirteenChart = MakeTable(ThirteenBands, 13);
    ChartRegisters.ChartWeight = 15000;
    PerfInputs.ChartTemp = 58.8864;
    ThirteenBandChart(0);
    EXPECT_EQ(ChartRegisters.ChartResult, 2.0);
}

TEST(InterpBetweenBands, StepsAndTheMissingUpperBand) {
    ThirteenChart = MakeTable(ThirteenBands, 13);
    EightChart = MakeTable(EightBands, 8);
    PerfInputs.ChartTemp = 70;
    ChartRegisters.ChartWeight = 15000; // slot 0: the value is the band itself

    InterpBetweenBands(ThirteenBandChart, 9999, BandStep::Step1000Below10000);
    EXPECT_NEAR(ChartRegisters.ChartResult, 9000 + 0.999 * 1000, 1e-9);
    InterpBetweenBands(ThirteenBandChart, 10000, BandStep::Step1000Below10000);
    EXPECT_EQ(ChartRegisters.ChartResult, 10000);
    InterpBetweenBands(ThirteenBandChart, 11000, BandStep::Step1000Below10000);
    EXPECT_EQ(ChartRegisters.ChartResult, 11000);
    InterpBetweenBands(ThirteenBandChart, 14000, BandStep::Step1000Below10000);
    EXPECT_EQ(ChartRegisters.ChartResult, 14000);
    InterpBetweenBands(ThirteenBandChart, 2500, BandStep::Step1000Below10000);
    EXPECT_EQ(ChartRegisters.ChartResult, 2500);

    InterpBetweenBands(EightBandChart, 14000, BandStep::Step2000);
    EXPECT_EQ(ChartRegisters.ChartResult, 14000);
    // Above the top band the missing upper band reads 0: the result falls toward 0 over 2000 ft.
    InterpBetweenBands(EightBandChart, 15000, BandStep::Step2000);
    EXPECT_EQ(ChartRegisters.ChartResult, 7000);
    InterpBetweenBands(EightBandChart, 3000, BandStep::Step2000);
    EXPECT_EQ(ChartRegisters.ChartResult, 3000);
    // Below 0 the lower band is missing as well.
    InterpBetweenBands(EightBandChart, -1000, BandStep::Step2000);
    // (slot 0 of band 0 reads 2 above its break)
    EXPECT_EQ(ChartRegisters.ChartResult, 0 + 0.5 * (2 - 0));
}
