// The landing-distance base chart: the chart's own lines and stated values, the band-chart form at its
// edges, the stated structure, and the physics of the supplied lines over the whole chart.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/shared_state.h"
#include "charts/band_chart.h"
#include "landing/landing_distance.h"
#include "landing/landing_distance_tables.h"

namespace {

// The eleven chart weights in slot order; the table is stored band-major with eleven lines per
// band, so a line's index is band index × 11 + slot.
constexpr double Weights[11] = {15000, 16000, 17000, 18000, 19000, 19500, 20000, 21000, 22000, 23000, 23500};

// Exact-match linear search over the thirteen bands; -1 for any band not listed, which LineOf
// would turn into an out-of-range index, so callers pass listed bands only.
int BandIndex(double band) {
    for (int b = 0; b < 13; ++b)
        if (ThirteenBands[b] == band) return b;
    return -1;
}
// Same exact-match lookup for weights; a weight between slots gives -1.
int SlotOf(double weight) {
    for (int s = 0; s < 11; ++s)
        if (Weights[s] == weight) return s;
    return -1;
}
const PiecewiseLine& LineOf(double band, double weight) {
    return LandingDistBaseTable.Lines[BandIndex(band) * 11 + SlotOf(weight)];
}
// Takes raw band and slot indices and evaluates the stored line directly, without going through
// the chart procedure or its shared state.
double LineAt(int band, int slot, double t) {
    return Evaluate(LandingDistBaseTable.Lines[band * 11 + slot], t);
}

// The chart procedure reads temperature from PerfInputs.ChartTemp and weight from
// ChartRegisters.ChartWeight and leaves its answer in ChartResult, so both inputs must be set
// before the call.
double ChartAt(double band, double weight, double t) {
    PerfInputs.ChartTemp = t;
    ChartRegisters.ChartWeight = weight;
    LandingDistBase(band);
    return ChartRegisters.ChartResult;
}

// One line as the chart prints it: pieces holds one more entry than breaks, piece 0 below the
// first break and piece i from break i-1 up to break i.
struct GivenLine {
    double band, weight;
    std::vector<double> breaks;
    std::vector<PolyPiece> pieces;
};

// Built once as a function-local static; coefficients run from the constant term upward, so at 59
// F the band-0, 15000-lb line uses piece 2 (20 ≤ 59 < 60): 2680 + 1.5 × 59 = 2768.5.
const std::vector<GivenLine>& GivenLines() {
    static const std::vector<GivenLine> lines = {
        {0,
         15000,
         {-20, 20, 60, 80},
         {{2670, 1.5}, {2670, 1.75, 0.0125}, {2680, 1.5}, {2380, 9.5, -0.05}, {2580, 3}}},
        {0,
         19500,
         {20, 60, 80, 100},
         {{3200, 3.5}, {3210, 2.75, 0.0125}, {3120, 5}, {3560, -4.5, 0.05}, {3110, 5}}},
        {0,
         23500,
         {-20, 20, 60, 80, 100, 110},
         {{3780, 5},
          {3790, 5.75, 0.0125},
          {3820, 4, 0.025},
          {3730, 7},
          {3290, 16.5, -0.05},
          {3640, 8},
          {3750, 7}}},
        {1000,
         15000,
         {-20, 40, 70, 90},
         {{2710, 1.5},
          {2720, 1.58333, -0.0125, 0.000416667},
          {2850, -3.5, 0.05},
          {2920, -4.5, 0.05},
          {2650, 3}}},
        {5000,
         18000,
         {-20, 20, 60, 80, 100},
         {{3400, 4}, {3400, 4.25, 0.0125}, {3400, 4.5}, {3370, 5}, {3730, -3.5, 0.05}, {3380, 5}}},
        {12000, 15000, {-20, 20}, {{3650, 4}, {3660, 4.5}, {3650, 5}}},
        {14000,
         23500,
         {-20, 20, 60, 70},
         {{7500, 19}, {7550, 23.25, 0.0875}, {7570, 22.25, 0.0875}, {7240, 33}, {7170, 34}}},
    };
    return lines;
}

// Flags the seven chart-supplied lines, whose printed coefficients get a looser join tolerance in
// the continuity test.
bool IsGiven(double band, double weight) {
    for (const auto& g : GivenLines())
        if (g.band == band && g.weight == weight) return true;
    return false;
}

// ChartAt writes PerfInputs and ChartRegisters, so each test starts from reset shared state plus
// startup constants to keep one test's values out of the next.
class LandingDistBaseChart : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
    }
};

} // namespace

TEST_F(LandingDistBaseChart, TellingRowsStandAsWritten) {
    for (const auto& g : GivenLines()) {
        const PiecewiseLine& line = LineOf(g.band, g.weight);
        // ASSERT rather than EXPECT: with a wrong break count the piece loop would read past the
        // given pieces.
        ASSERT_EQ(line.BreakCount, static_cast<int>(g.breaks.size())) << g.band << " ft " << g.weight;
        for (int i = 0; i < line.BreakCount; ++i)
            EXPECT_EQ(line.Breaks[i], g.breaks[i]) << g.band << " ft " << g.weight << " break " << i;
        // Runs to BreakCount inclusive, since n breaks bound n + 1 pieces.
        for (int i = 0; i <= line.BreakCount; ++i) {
            const PolyPiece& p = line.Pieces[i];
            const PolyPiece& e = g.pieces[i];
            EXPECT_TRUE(p.c0 == e.c0 && p.c1 == e.c1 && p.c2 == e.c2 && p.c3 == e.c3 && p.c4 == e.c4)
                << g.band << " ft " << g.weight << " piece " << i;
        }
    }
}

TEST_F(LandingDistBaseChart, StatedValuesAt59F) {
    // The band-0 lines are the chart's own: their 59 F values are exact.
    EXPECT_EQ(ChartAt(0, 15000, 59), 2768.5);
    // Piece 1 of the 19500-lb line: 3210 + 2.75 × 59 + 0.0125 × 59² = 3415.7625, compared with
    // DOUBLE_EQ because the squared term rounds.
    EXPECT_DOUBLE_EQ(ChartAt(0, 19500, 59), 3415.7625);
    EXPECT_DOUBLE_EQ(ChartAt(0, 23500, 59), 4143.025);
    EXPECT_EQ(ChartRegisters.BandValue[5], ChartAt(0, 19500, 59));

    // The chart's printed values per band row and weight column, given to hundredths, hence the
    // 0.005 tolerance.
    const double stated[13][3] = {
        {2768.5, 3415.76, 4143.02},  {2817.55, 3505.37, 4282.55}, {2878, 3606.24, 4442.26},
        {2947.18, 3714.55, 4612},    {3016.76, 3824.76, 4791.26}, {3107, 3974.5, 5010.02},
        {3197, 4113.76, 5250},       {3306.5, 4293.26, 5547.29},  {3406.5, 4462.76, 5846.52},
        {3536, 4682.5, 6225.02},     {3656.24, 4882, 6603.76},    {3945, 5409.76, 7637.55},
        {4303.76, 6126.52, 9187.34},
    };
    const double weights[3] = {15000, 19500, 23500};
    for (int b = 0; b < 13; ++b)
        for (int w = 0; w < 3; ++w)
            EXPECT_NEAR(ChartAt(ThirteenBands[b], weights[w], 59), stated[b][w], 0.005)
                << ThirteenBands[b] << " ft, " << weights[w] << " lb";
}

// A temperature equal to a break takes the piece above it: 20 is Breaks[1], so piece 2 ({2680,
// 1.5}) answers rather than piece 1.
TEST_F(LandingDistBaseChart, TemperatureOnABreakTakesThePieceAbove) {
    const PiecewiseLine& line = LineOf(0, 15000);
    EXPECT_EQ(SelectPiece(line.Breaks, line.BreakCount, 20), 2);
    EXPECT_EQ(ChartAt(0, 15000, 20), 1.5 * 20 + 2680);
}

// Bands between listed ones, above the top and negative: the registers are seeded with 100 + k and
// 7 so the test shows ChartResult overwritten with 0 while BandValue stays untouched.
TEST_F(LandingDistBaseChart, BandOutsideTheSetAnswersZeroAndKeepsBandValue) {
    for (double band : {16000.0, 1500.0, -1000.0}) {
        for (int k = 0; k < 15; ++k)
            ChartRegisters.BandValue[k] = 100 + k;
        ChartRegisters.ChartResult = 7;
        EXPECT_EQ(ChartAt(band, 19500, 59), 0) << band;
        for (int k = 0; k < 15; ++k)
            EXPECT_EQ(ChartRegisters.BandValue[k], 100 + k) << band;
    }
    // A band passed as a computed double still matches.
    EXPECT_DOUBLE_EQ(ChartAt(500.0 * 2, 15000, 59), 2817.55);
}

// For each band, every break temperature that any of its eleven lines may use.
TEST_F(LandingDistBaseChart, StatedStructure) {
    const std::vector<std::vector<double>> bandBreaks = {
        {-20, 20, 60, 80, 100, 110}, {-20, 40, 70, 90, 110}, {-20, 20, 60, 70, 80, 90, 100, 110},
        {-20, 40, 70, 90, 110},      {-20, 20, 60, 80, 100}, {-20, 20, 60, 80, 100},
        {-20, 20, 60, 80, 90},       {-20, 20, 60, 80, 90},  {-20, 20, 60, 80, 90},
        {-20, 20, 60, 80},           {-20, 20, 60, 80},      {-20, 20, 60, 70},
        {-20, 20, 60, 70},
    };
    int pieces = 0, linear = 0, curved = 0;
    for (int b = 0; b < 13; ++b) {
        for (int s = 0; s < 11; ++s) {
            const PiecewiseLine& line = LandingDistBaseTable.Lines[b * 11 + s];
            // Two to seven pieces per line, that is one to six breaks.
            int n = line.BreakCount + 1;
            EXPECT_GE(n, 2);
            EXPECT_LE(n, 7);
            for (int i = 0; i < line.BreakCount; ++i) {
                bool known = false;
                for (double x : bandBreaks[b])
                    known = known || x == line.Breaks[i];
                EXPECT_TRUE(known) << b << "/" << s << " break " << line.Breaks[i];
                // Breaks must rise strictly, so each temperature falls in exactly one piece.
                if (i > 0) {
                    EXPECT_LT(line.Breaks[i - 1], line.Breaks[i]);
                }
            }
            for (int i = 0; i < n; ++i) {
                const PolyPiece& p = line.Pieces[i];
                // No line uses a fourth-power term, so every piece is at most cubic.
                EXPECT_EQ(p.c4, 0);
                bool isLinear = p.c2 == 0 && p.c3 == 0;
                // Outer pieces must be straight lines, so temperatures beyond the outermost breaks
                // extend linearly.
                if (i == 0 || i == n - 1) {
                    EXPECT_TRUE(isLinear) << b << "/" << s << " end piece";
                }
                // Cubic terms appear only in the 1000 ft and 3000 ft bands.
                if (p.c3 != 0) {
                    EXPECT_TRUE(ThirteenBands[b] == 1000 || ThirteenBands[b] == 3000);
                }
                (isLinear ? linear : curved)++;
            }
            pieces += n;
        }
    }
    // Totals over all 143 lines.
    EXPECT_EQ(pieces, 731);
    EXPECT_EQ(linear, 421);
    // 293 quadratic and 17 cubic; a supplied cubic piece of a quadratic model carries no T^3 term.
    EXPECT_EQ(curved, 293 + 17);
}

// Sweeps -40 to 130 F in quarter-degree steps, wider than the -20 to 110 break span, so the linear
// end pieces are checked too.
TEST_F(LandingDistBaseChart, RisesWithTemperatureWeightAndBandAndIsContinuous) {
    double smallestWeightGap = 1e9, smallestBandGap = 1e9;
    for (int b = 0; b < 13; ++b) {
        for (int s = 0; s < 11; ++s) {
            for (double t = -40; t <= 130; t += 0.25) {
                double here = LineAt(b, s, t);
                EXPECT_GT(LineAt(b, s, t + 0.25), here) << b << "/" << s << " at " << t;
                // Smallest gap to the next heavier slot and the next higher band at the same
                // temperature; both must stay positive, so neighbouring lines never touch or
                // cross.
                if (s < 10) smallestWeightGap = std::min(smallestWeightGap, LineAt(b, s + 1, t) - here);
                if (b < 12) smallestBandGap = std::min(smallestBandGap, LineAt(b + 1, s, t) - here);
            }
            const PiecewiseLine& line = LandingDistBaseTable.Lines[b * 11 + s];
            // Given lines carry printed, rounded coefficients such as 1.58333, so their pieces may
            // meet up to 0.5 ft apart at a break; every other line must join within 1e-7.
            double tolerance = IsGiven(ThirteenBands[b], Weights[s]) ? 0.5 : 1e-7;
            for (int i = 0; i < line.BreakCount; ++i) {
                double x = line.Breaks[i];
                EXPECT_NEAR(EvaluatePiece(line.Pieces[i], x), EvaluatePiece(line.Pieces[i + 1], x), tolerance)
                    << ThirteenBands[b] << " ft, " << Weights[s] << " lb at " << x;
            }
        }
    }
    EXPECT_GT(smallestWeightGap, 0);
    EXPECT_GT(smallestBandGap, 0);
}

// Runs the Python table generator in check mode from the source tree; a non-zero exit status fails
// the test, and without python3 it is skipped instead.
TEST(LandingDistBaseChartSource, GeneratorReproducesTheCommittedTables) {
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 not available";
    std::string command =
        std::string("python3 -B \"") + VARKEL_SOURCE_DIR + "/tools/landing_charts.py\" --check";
    EXPECT_EQ(std::system(command.c_str()), 0);
}
