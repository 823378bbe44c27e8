/*
 * Checks the band chart tables behind the climb-gradient charts, and the chart functions that read
 * them. Each table holds eight pressure-altitude bands, 2000 ft apart from sea level, of 11 weight
 * lines, and each line is a piecewise polynomial in temperature. A chart function takes a band
 * altitude, reads ChartTemp and ChartWeight from the shared registers and writes ChartResult and
 * BandValue. The tests compare chart answers with stated values and table lines with printed
 * coefficients. They also check structural rules (break order, allowed breaks, continuity, degree)
 * and the way gradients trend over a temperature sweep.
 */
#include "takeoff/gradients/gradient_charts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "base/shared_state.h"

namespace {

// Lines are stored band by band, 11 weight slots per band, so band 7 slot 10 is index 87.
const PiecewiseLine& LineOf(const BandChartTable& chart, int bandIndex, int slot) {
    return chart.Lines[bandIndex * 11 + slot];
}

// Reads one stored line straight from the table at temperature t, without going through the chart
// function, so ChartWeight plays no part.
double ValueAt(const BandChartTable& chart, int bandIndex, int slot, double t) {
    return Evaluate(LineOf(chart, bandIndex, slot), t);
}

// Returns the highest power with a nonzero coefficient; a piece whose coefficients are all zero
// counts as degree 0.
int Degree(const PolyPiece& p) {
    if (p.c4 != 0) return 4;
    if (p.c3 != 0) return 3;
    if (p.c2 != 0) return 2;
    if (p.c1 != 0) return 1;
    return 0;
}

// The chart's answer at one band, temperature and weight.
double ChartAt(void (*chart)(double), double band, double t, double weight) {
    PerfInputs.ChartTemp = t;
    ChartRegisters.ChartWeight = weight;
    chart(band);
    return ChartRegisters.ChartResult;
}

struct ChartCase {
    const char* name;
    const BandChartTable* table;
    void (*chart)(double);
};
// Order matters: Structure and PhysicsSweep pick charts by index. Index 0 is the flaps-8
// near-obstacle chart, 2 the flaps-20 near-obstacle chart, and indexes 2 to 4 share the flaps-20
// shape.
const ChartCase Charts[] = {
    {"near 8", &NearObstacleGradChart8Table, NearObstacleGradChart8},
    {"second 8", &SecondSegGradChart8Table, SecondSegGradChart8},
    {"near 20", &NearObstacleGradChart20Table, NearObstacleGradChart20},
    {"second 20", &SecondSegGradChart20Table, SecondSegGradChart20},
    {"final", &FinalSegGradChartTable, FinalSegGradChart},
};

// The temperatures a sweep visits: -40 to 130 °F by 0.5 and each side of every possible break.
std::vector<double> SweepTemperatures() {
    // 341 points from -40 to 130 °F, plus the largest double below each allowed break. The break
    // itself is already on the 0.5 grid, so the pieces on both sides get evaluated.
    std::vector<double> temps;
    for (int i = 0; i <= 340; ++i)
        temps.push_back(-40 + 0.5 * i);
    for (double b : {-20, 0, 20, 40, 60, 70, 80, 90, 100, 110})
        temps.push_back(std::nextafter(b, -1e9));
    // Sorted into ascending order after the below-break points are appended.
    std::sort(temps.begin(), temps.end());
    return temps;
}

} // namespace

// Rows with 1e-9 tolerance must match the line coefficients to rounding; the sea-level rows need
// only come within 1 % of the value, 0.133 of 13.3.
TEST(GradientCharts, StatedValues) {
    ResetSharedState();
    SetStartupConstants();
    struct Row {
        const char* what;
        void (*chart)(double);
        double band, t, weight, expected, tolerance;
    };
    // Band index 5 is 10000 ft and 7 is 14000 ft; slots 8, 9 and 10 are 22750, 23000 and 23500 lb.
    // Example: at 90 °F band 0 slot 0 gives 16.3 - 0.04 × 90 = 12.7 from the piece below and 29.8
    // - 0.235 × 90 + 0.0005 × 8100 = 12.7 from the piece above.
    const Row rows[] = {
        {"near 8 on the 90 break", NearObstacleGradChart8, 0, 90, 15000, 12.7, 1e-9},
        {"near 8 sloped coldest piece", NearObstacleGradChart8, 14000, -40, 23500, 2.7, 1e-9},
        {"near 8 negative at the top", NearObstacleGradChart8, 14000, 59, 23500, -1.64, 1e-9},
        {"near 8 at sea level", NearObstacleGradChart8, 0, 59, 15000, 13.3, 0.133},
        {"second 8 at sea level", SecondSegGradChart8, 0, 59, 15000, 16.1, 0.161},
        {"near 8 band 10000 22750 lb at 90", NearObstacleGradChart8, 10000, 90, 22750, -1.2, 1e-4},
        {"near 8 band 10000 23000 lb at 90", NearObstacleGradChart8, 10000, 90, 23000, -1.2, 1e-4},
        {"near 20 at 59", NearObstacleGradChart20, 0, 59, 15000, 12.305, 1e-9},
        {"near 20 at 60", NearObstacleGradChart20, 0, 60, 15000, 12.3, 1e-9},
        {"near 20 at 65", NearObstacleGradChart20, 0, 65, 15000, 12.3, 1e-9},
        {"near 20 constant coldest", NearObstacleGradChart20, 0, -60, 15000, 12.6, 1e-9},
        {"near 20 linear hottest", NearObstacleGradChart20, 0, 131, 15000, 6.27, 1e-9},
        {"final at 59", FinalSegGradChart, 0, 59, 15000, 15.088, 1e-9},
        {"near 20 top 23000 lb at 60", NearObstacleGradChart20, 14000, 60, 23000, -2.3, 1e-9},
        {"near 20 top 23500 lb at 60", NearObstacleGradChart20, 14000, 60, 23500, -2.0, 1e-9},
        {"near 20 top 23000 lb at 40", NearObstacleGradChart20, 14000, 40, 23000, -1.1, 1e-9},
        {"near 20 top 23500 lb at 40", NearObstacleGradChart20, 14000, 40, 23500, -1.1, 1e-9},
        {"near 20 top 23000 lb at 100", NearObstacleGradChart20, 14000, 100, 23000, -4.7, 1e-9},
    };
    // Cold and hot rows outside every break use the end pieces extended. Near 20 at -60 °F stays
    // at the constant 12.6, and at 131 °F gives 23.3 - 0.13 × 131 = 6.27.
    for (const Row& row : rows)
        EXPECT_NEAR(ChartAt(row.chart, row.band, row.t, row.weight), row.expected, row.tolerance) << row.what;

    // Above 90 °F the 23000 lb line of band 10000 lies above the 22750 lb line.
    for (double t : {91.0, 100.0, 120.0})
        EXPECT_GT(ValueAt(NearObstacleGradChart8Table, 5, 9, t),
                  ValueAt(NearObstacleGradChart8Table, 5, 8, t))
            << t;
    // The 23500 lb and 23000 lb lines of band 14000 (flaps 20) cross at 40 °F; above it the heavier is
    // higher.
    for (double t : {41.0, 60.0, 100.0, 130.0})
        EXPECT_GT(ValueAt(NearObstacleGradChart20Table, 7, 10, t),
                  ValueAt(NearObstacleGradChart20Table, 7, 9, t))
            << t;
}

// The lines copied from the aircraft's charts, coefficient for coefficient (ascending: c0, c1, c2, c3).
TEST(GradientCharts, GivenLinesAsPrinted) {
    // Piece 0 lies below the first break and the last piece above the last break, so pieces always
    // has one more entry than breaks.
    struct Given {
        const char* what;
        const BandChartTable* table;
        int bandIndex, slot;
        std::vector<double> breaks;
        std::vector<PolyPiece> pieces;
    };
    const Given lines[] = {
        {"near 8 band 0 15000 lb",
         &NearObstacleGradChart8Table,
         0,
         0,
         {20, 60, 80, 90, 110},
         {{13.5}, {13.6, -0.005}, {13.9, -0.01}, {16.3, -0.04}, {29.8, -0.235, 0.0005}, {25.4, -0.14}}},
        {"near 8 band 14000 23500 lb",
         &NearObstacleGradChart8Table,
         7,
         10,
         {-20, 20},
         {{1.5, -0.03}, {1.6, -0.035, -0.0005}, {1.9, -0.06}}},
        {"second 8 band 0 15000 lb",
         &SecondSegGradChart8Table,
         0,
         0,
         {-20, 40, 70, 90, 110},
         {{16.4},
          {16.3, -0.000833, 0.000125, -0.0000041667},
          {16.0, 0.011667, -0.00016667},
          {11.1, 0.175, -0.0015},
          {31.8, -0.235, 0.0005},
          {26.3, -0.13}}},
        {"second 8 band 14000 23500 lb",
         &SecondSegGradChart8Table,
         7,
         10,
         {-20, 20, 60},
         {{3.5, -0.025}, {3.4, -0.04, -0.0005}, {3.5, -0.055}, {3.2, -0.05}}},
        {"near 20 band 0 15000 lb",
         &NearObstacleGradChart20Table,
         0,
         0,
         {0, 60, 70, 80, 90, 110},
         {{12.6},
          {12.6, -0.005},
          {12.3},
          {13.0, -0.01},
          {16.2, -0.05},
          {18.9, -0.035, -0.0005},
          {23.3, -0.13}}},
        {"near 20 band 14000 23000 lb",
         &NearObstacleGradChart20Table,
         7,
         9,
         {-20, 20},
         {{0.9, -0.03}, {1.0, -0.035, -0.0005}, {1.3, -0.06}}},
        {"near 20 band 14000 23500 lb",
         &NearObstacleGradChart20Table,
         7,
         10,
         {0},
         {{0.7, -0.025}, {0.7, -0.045}}},
        {"second 20 band 0 15000 lb",
         &SecondSegGradChart20Table,
         0,
         0,
         {20, 70, 80, 90},
         {{14.7}, {14.96, -0.019667, 0.0004, -0.0000033333}, {17.9, -0.05}, {21.1, -0.09}, {24.7, -0.13}}},
        {"final band 0 15000 lb",
         &FinalSegGradChartTable,
         0,
         0,
         {-20, 20, 40, 70, 90, 110},
         {{16.4, -0.005},
          {16.5},
          {17.0, -0.025},
          {13.2, 0.15, -0.002},
          {25.8, -0.205, 0.0005},
          {27.6, -0.225, 0.0005},
          {22.1, -0.12}}},
    };
    for (const Given& g : lines) {
        const PiecewiseLine& line = LineOf(*g.table, g.bandIndex, g.slot);
        // ASSERT ends the test on a count mismatch, because the loops below index g.breaks and
        // g.pieces by the table's count.
        ASSERT_EQ(line.BreakCount, static_cast<int>(g.breaks.size())) << g.what;
        for (int i = 0; i < line.BreakCount; ++i)
            EXPECT_EQ(line.Breaks[i], g.breaks[i]) << g.what << " break " << i;
        for (int i = 0; i <= line.BreakCount; ++i) {
            const PolyPiece& p = line.Pieces[i];
            const PolyPiece& q = g.pieces[i];
            // Compared with == rather than a tolerance, so the stored coefficients must be the
            // very doubles these literals give. c4 must be zero, since no given line has a quartic
            // term.
            EXPECT_TRUE(p.c0 == q.c0 && p.c1 == q.c1 && p.c2 == q.c2 && p.c3 == q.c3 && p.c4 == 0)
                << g.what << " piece " << i;
        }
    }
}

// Every line of the flaps-8 tables at 59 °F. Rows are near-obstacle band 0 and band 7, then
// second-segment band 0 and band 7; columns are slots 0 to 10. The tolerance is half the last
// printed digit, and the extra 1e-9 keeps a value exactly half a unit away from failing on
// rounding.
TEST(GradientCharts, FlapsEightTableAt59) {
    const double table[4][11] = {
        {13.305, 11.805, 10.505, 9.305, 8.105, 7.100, 6.111, 5.205, 4.605, 4.405, 4.100},
        {4.297, 3.390, 2.587, 1.773, 0.977, 0.363, -0.245, -0.840, -1.240, -1.340, -1.640},
        {16.108, 14.403, 13.005, 11.605, 10.405, 9.305, 8.305, 7.405, 6.805, 6.605, 6.205},
        {6.292, 5.287, 4.382, 3.577, 2.872, 2.165, 1.558, 1.053, 0.655, 0.555, 0.255},
    };
    const BandChartTable* charts[4] = {&NearObstacleGradChart8Table, &NearObstacleGradChart8Table,
                                       &SecondSegGradChart8Table, &SecondSegGradChart8Table};
    const int bandIndex[4] = {0, 7, 0, 7};
    for (int row = 0; row < 4; ++row)
        for (int slot = 0; slot < 11; ++slot)
            EXPECT_NEAR(ValueAt(*charts[row], bandIndex[row], slot, 59), table[row][slot], 0.0005 + 1e-9)
                << row << " " << slot;
}

// A band the chart does not hold must zero ChartResult and leave BandValue untouched. The bands
// tried are above the top, off the 2000-ft grid, negative and fractional.
TEST(GradientCharts, BandNotHeldLeavesRegistersAlone) {
    for (const ChartCase& c : Charts) {
        // Filling each slot with 100 + k makes any write show up as a change.
        for (int k = 0; k < 15; ++k)
            ChartRegisters.BandValue[k] = 100 + k;
        auto before = ChartRegisters.BandValue;
        for (double band : {16000.0, 1000.0, -2000.0, 14000.5}) {
            ChartRegisters.ChartResult = 7;
            c.chart(band);
            EXPECT_EQ(ChartRegisters.ChartResult, 0) << c.name << " " << band;
            EXPECT_EQ(ChartRegisters.BandValue, before) << c.name << " " << band;
        }
        c.chart(4000); // a band it holds fills slots 0 to 10 only
        EXPECT_EQ(ChartRegisters.BandValue[11], 111) << c.name;
        EXPECT_EQ(ChartRegisters.BandValue[14], 114) << c.name;
    }
}

TEST(GradientCharts, Structure) {
    // Every break of every line must be one of these ten temperatures.
    const std::set<double> breakSet = {-20, 0, 20, 40, 60, 70, 80, 90, 100, 110};
    // Breaks each band of the flaps-20 and final charts draws from.
    const std::vector<std::vector<std::set<double>>> bandBreaks = {
        {{0, 20, 40, 60, 70, 80, 90, 100, 110},
         {-20, 0, 20, 40, 60, 70, 80, 90, 100, 110},
         {-20, 0, 20, 40, 60, 70, 80, 90, 100},
         {-20, 0, 20, 40, 60, 70, 80, 90},
         {-20, 0, 20, 40, 60, 70, 80, 90},
         {-20, 0, 20, 40, 60, 70, 80},
         {-20, 20, 40, 60, 70},
         {-20, 0, 20, 40, 60, 70}},
        {{-20, 0, 20, 40, 60, 70, 80, 90, 100, 110},
         {-20, 20, 40, 60, 70, 90, 110},
         {-20, 20, 40, 60, 70, 80, 90, 100},
         {-20, 0, 20, 40, 60, 70, 80, 90},
         {-20, 0, 20, 40, 60, 70, 80, 90},
         {-20, 20, 60, 70, 80},
         {-20, 20, 40, 60, 70},
         {-20, 20, 40, 60, 70}},
        {{-20, 0, 20, 40, 60, 70, 90, 110},
         {-20, 0, 20, 40, 60, 70, 80, 90, 100, 110},
         {-20, 0, 20, 40, 60, 80, 100},
         {-20, 20, 60, 80, 90},
         {-20, 20, 60, 80, 90},
         {-20, 20, 60, 70, 80},
         {-20, 20, 60, 70},
         {-20, 20, 40, 60, 70}},
    };
    struct Expect {
        // A total of 0 and a cubic count of -1 switch those checks off. highestDegree must be
        // reached exactly, not just stayed under.
        int totalPieces; // 0: not stated
        int minPieces, maxPieces, highestDegree, cubicPieces;
        bool flapsTwentyShape;
    };
    // The flaps-8 charts have exact totals over their 88 lines: 450 and 493 pieces. The flaps-20
    // near chart allows two-piece lines. The final chart goes no higher than quadratic and has no
    // cubic pieces.
    const Expect expect[5] = {
        {450, 3, 8, 3, -1, false}, {493, 3, 8, 3, -1, false}, {0, 2, 8, 3, 3, true},
        {0, 3, 8, 3, 5, true},     {0, 3, 8, 2, 0, true},
    };
    for (int c = 0; c < 5; ++c) {
        const BandChartTable& chart = *Charts[c].table;
        const Expect& e = expect[c];
        ASSERT_EQ(chart.BandCount, 8);
        int total = 0, highest = 0, cubic = 0, coldestOfDegree[2] = {0, 0};
        for (int b = 0; b < 8; ++b) {
            for (int s = 0; s < 11; ++s) {
                const PiecewiseLine& line = LineOf(chart, b, s);
                std::string where =
                    std::string(Charts[c].name) + " band " + std::to_string(b) + " slot " + std::to_string(s);
                // A line with n breaks has n + 1 pieces.
                int pieces = line.BreakCount + 1;
                total += pieces;
                EXPECT_GE(pieces, e.minPieces) << where;
                EXPECT_LE(pieces, e.maxPieces) << where;
                for (int i = 0; i < line.BreakCount; ++i) {
                    if (i > 0) {
                        EXPECT_LT(line.Breaks[i - 1], line.Breaks[i]) << where;
                    }
                    EXPECT_TRUE(breakSet.count(line.Breaks[i])) << where;
                    if (e.flapsTwentyShape) {
                        EXPECT_TRUE(bandBreaks[c - 2][b].count(line.Breaks[i])) << where;
                    }
                    // Neighbouring pieces meet at their break.
                    double x = line.Breaks[i];
                    // The 2e-5 slack covers the rounded coefficients; near 8 band 0 slot 0 meets
                    // at 12.7 on both sides of 90 °F.
                    EXPECT_NEAR(EvaluatePiece(line.Pieces[i], x), EvaluatePiece(line.Pieces[i + 1], x), 2e-5)
                        << where << " at " << x;
                }
                for (int i = 0; i < pieces; ++i) {
                    int d = Degree(line.Pieces[i]);
                    highest = std::max(highest, d);
                    // In the flaps-20-shaped charts, cubic pieces may occur only in bands 0 and 1.
                    if (d == 3) {
                        ++cubic;
                        if (e.flapsTwentyShape) {
                            EXPECT_LE(b, 1) << where;
                        }
                    }
                }
                // The coldest piece is extended below the lowest break: a constant or a straight line.
                EXPECT_LE(Degree(line.Pieces[0]), 1) << where;
                // Counts constant and sloped coldest pieces separately for the flaps-8 check
                // below.
                ++coldestOfDegree[Degree(line.Pieces[0]) == 0 ? 0 : 1];
                if (e.flapsTwentyShape) {
                    // The hottest piece of each flaps-20-shaped line must be a straight line
                    // falling between 0.045 and 0.13 per °F; 1e-12 absorbs rounding at either end.
                    const PolyPiece& hottest = line.Pieces[pieces - 1];
                    EXPECT_EQ(Degree(hottest), 1) << where;
                    EXPECT_GE(hottest.c1, -0.13 - 1e-12) << where;
                    EXPECT_LE(hottest.c1, -0.045 + 1e-12) << where;
                }
            }
        }
        if (e.totalPieces) {
            EXPECT_EQ(total, e.totalPieces) << Charts[c].name;
        }
        if (!e.flapsTwentyShape) { // the flaps-8 coldest pieces: constant in some lines, sloped in others
            EXPECT_GT(coldestOfDegree[0], 0) << Charts[c].name;
            EXPECT_GT(coldestOfDegree[1], 0) << Charts[c].name;
        }
        EXPECT_EQ(highest, e.highestDegree) << Charts[c].name;
        if (e.cubicPieces >= 0) {
            EXPECT_EQ(cubic, e.cubicPieces) << Charts[c].name;
        }
    }
}

// Every chart over bands, weight lines and -40 to 130 °F: gradients fall with weight, with altitude and,
// above 60 °F, with temperature. The only exceptions are the crossings the chart data states: the 23000 lb
// line of the flaps-8 near-obstacle chart's 10000 ft band from 90 °F up, and the 23500 lb line of the
// flaps-20 near-obstacle chart's 14000 ft band from 40 °F up. That line's shallow hot slope also takes it
// above the 12000 ft band from about 84 °F, beyond the page's highest temperature at 14000 ft (69.8 °F).
TEST(GradientCharts, PhysicsSweep) {
    const double Tolerance = 1e-6; // lines that meet at a point differ there by their rounded coefficients
    const auto temps = SweepTemperatures();
    for (int c = 0; c < 5; ++c) {
        const BandChartTable& chart = *Charts[c].table;
        for (int b = 0; b < 8; ++b)
            for (int s = 0; s < 11; ++s) {
                // Charts index 2, band 7, slot 10 is the flaps-20 near-obstacle 23500 lb line at
                // 14000 ft.
                bool heavyTopLine = (c == 2 && b == 7 && s == 10);
                for (double t : temps) {
                    // The flaps-8 line (chart 0, band 5, slot 9) is exempt from 90 °F inclusive,
                    // since both lines read -1.2 there. The flaps-20 line is exempt only strictly
                    // above 40 °F.
                    bool weightCrossing = (c == 0 && b == 5 && s == 9 && t >= 90) || (heavyTopLine && t > 40);
                    bool altitudeCrossing = heavyTopLine && t > 69.8;
                    double v = ValueAt(chart, b, s, t);
                    std::string where = std::string(Charts[c].name) + " band " + std::to_string(b) +
                                        " slot " + std::to_string(s) + " T " + std::to_string(t);
                    if (s > 0 && !weightCrossing) {
                        EXPECT_LE(v, ValueAt(chart, b, s - 1, t) + Tolerance) << where;
                    }
                    if (b > 0 && !altitudeCrossing) {
                        EXPECT_LE(v, ValueAt(chart, b - 1, s, t) + Tolerance) << where;
                    }
                    if (t >= 60) {
                        // From 60 °F the reading 0.25 °F warmer may not be higher; at 130 this
                        // reaches 130.25, handled by the extended hottest piece.
                        EXPECT_LE(ValueAt(chart, b, s, t + 0.25), v + Tolerance) << where;
                    }
                }
            }
    }
}

// For every line, the flaps-8 near-obstacle gradient must sit at least 1.2 points below the
// second-segment one, while the flaps-20 gradient need only be strictly below. The loop steps by
// 0.5, which is exact in binary, so t reaches 130 exactly.
TEST(GradientCharts, NearObstacleBelowSecondSegment) {
    for (int b = 0; b < 8; ++b)
        for (int s = 0; s < 11; ++s)
            for (double t = -40; t <= 130; t += 0.5) {
                EXPECT_LE(ValueAt(NearObstacleGradChart8Table, b, s, t),
                          ValueAt(SecondSegGradChart8Table, b, s, t) - 1.2)
                    << b << " " << s << " " << t;
                // The given 23500 lb line of the 14000 ft band falls only 0.045 per degree F: beyond the
                // page's hottest temperature there (69.8 F) it passes the second-segment line (at 94 F).
                if (b == 7 && s == 10 && t > 69.8) continue;
                EXPECT_LT(ValueAt(NearObstacleGradChart20Table, b, s, t),
                          ValueAt(SecondSegGradChart20Table, b, s, t))
                    << b << " " << s << " " << t;
            }
}
