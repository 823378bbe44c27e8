// The four takeoff-distance charts' stated structure: pieces, breaks, cubic pieces, coefficient grids and
// the lines shared between charts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "base/shared_state.h"
#include "chart_test_cases.h"
#include "charts/band_chart.h"
#include "takeoff/distance/takeoff_distance.h"
#include "takeoff/distance/takeoff_distance_tables.h"

TEST_F(TakeoffDistCharts, StatedStructure) {
    // One stated structure per table. MaxStep is the largest jump allowed where adjacent pieces
    // meet at a break: 1e-9 means continuous, as for both flaps-8 charts. A QuadraticPieces of -1
    // skips that count.
    struct Structure {
        const BandChartTable& Chart;
        int Pieces;
        int MaxDegree;
        int CubicPieces;
        int QuadraticPieces; // -1: not stated
        double MaxStep;
    };
    const Structure structures[] = {
        {TakeoffDistChartFlaps8RbOnTable, 815, 2, 0, 393, 1e-9},
        {TakeoffDistChartFlaps8RbOffTable, 827, 2, 0, -1, 1e-9},
        {TakeoffDistChartFlaps20RbOnTable, 794, 3, 13, 391, 3.3},
        {TakeoffDistChartFlaps20RbOffTable, 782, 3, 18, 384, 1.7},
    };
    for (const Structure& s : structures) {
        int pieces = 0, cubic = 0, quadratic = 0;
        // Every table is walked over its 143 lines.
        for (int line = 0; line < 143; ++line) {
            const PiecewiseLine& l = s.Chart.Lines[line];
            // With 2..6 breaks, a line has 3..7 pieces, and Pieces is indexed 0..BreakCount.
            ASSERT_GE(l.BreakCount, 2);
            ASSERT_LE(l.BreakCount, 6);
            EXPECT_EQ(l.Breaks[0], -20);
            // A line with BreakCount breaks has BreakCount + 1 pieces: piece 0 lies before the
            // first break and piece i spans Breaks[i - 1]..Breaks[i]. The breaks {-20, 20, 60}
            // give 4 pieces.
            pieces += l.BreakCount + 1;
            // First and last pieces straight; no constant piece.
            for (const PolyPiece* p : {&l.Pieces[0], &l.Pieces[l.BreakCount]}) {
                EXPECT_EQ(p->c2, 0);
                EXPECT_EQ(p->c3, 0);
            }
            for (int i = 0; i <= l.BreakCount; ++i) {
                const PolyPiece& p = l.Pieces[i];
                EXPECT_EQ(p.c4, 0);
                // A piece made of c0 alone would be constant, so at least one of c1, c2 or c3 must
                // be non-zero.
                EXPECT_TRUE(p.c1 != 0 || p.c2 != 0 || p.c3 != 0) << "line " << line << " piece " << i;
                // A piece counts as quadratic only when c2 is non-zero and c3 is zero; cubic
                // pieces are counted separately.
                if (p.c3 == 0 && p.c2 != 0) ++quadratic;
                // A cubic piece must span exactly -20..40 F, between a break at -20 and the next
                // break at 40.
                if (p.c3 != 0) {
                    ++cubic;
                    EXPECT_EQ(l.Breaks[i - 1], -20);
                    EXPECT_EQ(l.Breaks[i], 40);
                }
                // For charts stated to reach degree 2, every c3 must be zero, which agrees with
                // their CubicPieces of 0.
                if (s.MaxDegree < 3) {
                    EXPECT_EQ(p.c3, 0);
                }
            }
            for (int i = 0; i < l.BreakCount; ++i) {
                double b = l.Breaks[i];
                // Both neighbouring pieces are evaluated at the break, and their values must agree
                // within the chart's MaxStep. The flaps-20 boost-on chart allows jumps of up to
                // 3.3.
                EXPECT_NEAR(EvaluatePiece(l.Pieces[i], b), EvaluatePiece(l.Pieces[i + 1], b), s.MaxStep)
                    << "line " << line << " break " << b;
            }
        }
        EXPECT_EQ(pieces, s.Pieces);
        EXPECT_EQ(cubic, s.CubicPieces);
        if (s.QuadraticPieces >= 0) {
            EXPECT_EQ(quadratic, s.QuadraticPieces);
        }
    }
}

// The breaks of every line as tabulated: per band, the heaviest weight of each break set.
TEST_F(TakeoffDistCharts, BreaksOfEveryLine) {
    using Breaks = std::vector<double>;
    const Breaks A{-20, 20, 60, 80, 100, 110}, B{-20, 20, 60, 80, 100}, C{-20, 20, 60, 80, 90},
        D{-20, 20, 60, 80}, E{-20, 20, 60, 70}, F{-20, 20, 60}, G{-20, 20, 40}, H{-20, 20}, I{-20, 0},
        J{-20, 40, 70, 90, 110};
    // A span covers weights up to and including UpTo. Within a band the spans run in rising UpTo,
    // and the last one reaches 23500.
    struct Span {
        double UpTo;
        const Breaks* Set;
    };
    using Table = std::vector<std::vector<Span>>; // one entry per band, in band order
    // The table has one row for each of the 13 bands, in band order, matching ThirteenBands[b] in
    // the loop below.
    const Table f8on = {{{23500, &A}},
                        {{23500, &A}},
                        {{23500, &A}},
                        {{23000, &A}, {23500, &B}},
                        {{23500, &B}},
                        {{22750, &B}, {23500, &C}},
                        {{22750, &C}, {23500, &D}},
                        {{21000, &C}, {22750, &D}, {23500, &E}},
                        {{21000, &C}, {23000, &E}, {23500, &F}},
                        {{21000, &D}, {22000, &E}, {23000, &F}, {23500, &G}},
                        {{20000, &D}, {21000, &E}, {22000, &F}, {23500, &G}},
                        {{19000, &E}, {20000, &F}, {21000, &G}, {23500, &H}},
                        {{17000, &E}, {18000, &F}, {19000, &G}, {21000, &H}, {23500, &I}}};
    const Table f8off = {{{23500, &A}},
                         {{23500, &A}},
                         {{23500, &A}},
                         {{23500, &A}},
                         {{23500, &B}},
                         {{23500, &B}},
                         {{23500, &C}},
                         {{22000, &C}, {23500, &D}},
                         {{21000, &C}, {22750, &D}, {23500, &E}},
                         {{21000, &D}, {23000, &E}, {23500, &F}},
                         {{21000, &D}, {22000, &E}, {23000, &F}, {23500, &G}},
                         {{20000, &E}, {21000, &F}, {22000, &G}, {23500, &H}},
                         {{18000, &E}, {19000, &F}, {20000, &G}, {21000, &H}, {23500, &I}}};
    const Table f20on = {{{23500, &A}},
                         {{23500, &J}},
                         {{23500, &J}},
                         {{22750, &A}, {23500, &B}},
                         {{23500, &B}},
                         {{22000, &B}, {23500, &C}},
                         {{22750, &C}, {23500, &D}},
                         {{21000, &C}, {23500, &D}},
                         {{20000, &C}, {22000, &D}, {23500, &E}},
                         {{21000, &D}, {22000, &E}, {23500, &F}},
                         {{20000, &D}, {21000, &E}, {22750, &F}, {23500, &G}},
                         {{19000, &E}, {20000, &F}, {22000, &G}, {23500, &H}},
                         {{17000, &E}, {19000, &F}, {20000, &G}, {21000, &H}, {23500, &I}}};
    const Table f20off = {{{23500, &J}},
                          {{23500, &J}},
                          {{23500, &J}},
                          {{22750, &A}, {23500, &B}},
                          {{23500, &B}},
                          {{22000, &B}, {23500, &C}},
                          {{22750, &C}, {23500, &D}},
                          {{22000, &C}, {23500, &D}},
                          {{20000, &C}, {22000, &D}, {23500, &E}},
                          {{21000, &D}, {22000, &E}, {23500, &F}},
                          {{20000, &D}, {22750, &F}, {23500, &G}},
                          {{19000, &E}, {20000, &F}, {21000, &G}, {23500, &H}},
                          {{17000, &E}, {19000, &F}, {20000, &G}, {22000, &H}, {23500, &I}}};
    const std::pair<const BandChartTable*, const Table*> charts[] = {
        {&TakeoffDistChartFlaps8RbOnTable, &f8on},
        {&TakeoffDistChartFlaps8RbOffTable, &f8off},
        {&TakeoffDistChartFlaps20RbOnTable, &f20on},
        {&TakeoffDistChartFlaps20RbOffTable, &f20off}};
    for (const auto& [chart, table] : charts)
        for (int b = 0; b < 13; ++b)
            for (double weight : Weights) {
                // The first span whose UpTo is at least the weight gives the expected set. In
                // flaps 8 boost-on, band index 3 gives A at 23000 lb and B at 23500 lb. Every
                // weight in Weights must be at most 23500, because expected is dereferenced below.
                const Breaks* expected = nullptr;
                for (const Span& span : (*table)[b])
                    if (!expected && weight <= span.UpTo) expected = span.Set;
                const PiecewiseLine& l = LineOf(*chart, ThirteenBands[b], weight);
                // The line's first BreakCount breaks are copied into a vector so they can be
                // compared with the tabulated set as a whole.
                EXPECT_EQ(Breaks(l.Breaks, l.Breaks + l.BreakCount), *expected)
                    << ThirteenBands[b] << " ft " << weight << " lb";
            }
}

// Cubic pieces only in the listed flaps-20 lines, always over -20..40 F.
TEST_F(TakeoffDistCharts, CubicPiecesWhereListed) {
    auto hasCubic = [](const BandChartTable& chart, double band, double weight) {
        const PiecewiseLine& l = LineOf(chart, band, weight);
        for (int i = 0; i <= l.BreakCount; ++i)
            if (l.Pieces[i].c3 != 0) return true;
        return false;
    };
    // The (band ft, weight lb) lines of the flaps-20 boost-on chart that hold a cubic piece; there
    // are 13, matching that chart's stated CubicPieces.
    const double listed[][2] = {{1000, 15000}, {1000, 16000}, {1000, 17000}, {1000, 19000}, {1000, 22000},
                                {1000, 22750}, {2000, 15000}, {2000, 16000}, {2000, 18000}, {2000, 19000},
                                {2000, 20000}, {2000, 22000}, {2000, 23500}};
    for (double band : ThirteenBands)
        for (double weight : Weights) {
            bool expected = false;
            for (const auto& line : listed)
                expected |= line[0] == band && line[1] == weight;
            EXPECT_EQ(hasCubic(TakeoffDistChartFlaps20RbOnTable, band, weight), expected)
                << band << " ft " << weight;
            // Boost-off lines are checked only above 2000 ft. At 0..2000 ft that chart may hold
            // cubic pieces, and StatedStructure counts 18 of them.
            if (band > 2000) {
                EXPECT_FALSE(hasCubic(TakeoffDistChartFlaps20RbOffTable, band, weight))
                    << band << " ft " << weight;
            }
        }
}

TEST_F(TakeoffDistCharts, Flaps8RbOnGridAndRange) {
    const BandChartTable& chart = TakeoffDistChartFlaps8RbOnTable;
    double lowest = 1e9, highest = -1e9;
    for (int line = 0; line < 143; ++line) {
        const PiecewiseLine& l = chart.Lines[line];
        for (int i = 0; i < l.BreakCount; ++i) {
            // Each break's value must be a multiple of 10, within 1e-6.
            double knot = Evaluate(l, l.Breaks[i]);
            EXPECT_NEAR(knot, std::round(knot / 10) * 10, 1e-6) << "line " << line;
            // Piece i + 1 runs from Breaks[i] to Breaks[i + 1]. Where that piece is quadratic, its
            // midpoint value must also be a multiple of 10.
            if (i + 1 < l.BreakCount && l.Pieces[i + 1].c2 != 0) {
                double a = l.Breaks[i], b = l.Breaks[i + 1];
                // Quadratic pieces only over -20..20, 20..60, 60..80 and 80..100 F.
                EXPECT_TRUE((a == -20 && b == 20) || (a == 20 && b == 60) || (a == 60 && b == 80) ||
                            (a == 80 && b == 100))
                    << "line " << line << " " << a;
                double middle = EvaluatePiece(l.Pieces[i + 1], (a + b) / 2);
                EXPECT_NEAR(middle, std::round(middle / 10) * 10, 1e-6) << "line " << line;
            }
        }
        for (int i = 0; i + 1 < l.BreakCount; ++i) {
            double a = l.Breaks[i], b = l.Breaks[i + 1];
            // The 60..80 and 80..100 F pieces must always be quadratic, not merely allowed to be.
            if ((a == 60 && b == 80) || (a == 80 && b == 100)) {
                EXPECT_NE(l.Pieces[i + 1].c2, 0) << "line " << line << " " << a << " always quadratic";
            }
        }
        // The slopes of the two end pieces must be multiples of 0.5.
        for (const PolyPiece* p : {&l.Pieces[0], &l.Pieces[l.BreakCount]})
            EXPECT_EQ(p->c1 * 2, std::round(p->c1 * 2)) << "line " << line;
        // The line is sampled from -20 to 110 F in 0.25-degree steps, 521 samples, and the
        // extremes over all lines are held exactly.
        for (int i = 0; i <= 130 * 4; ++i) {
            double v = Evaluate(l, -20 + i * 0.25);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
    }
    EXPECT_EQ(lowest, 2570);
    EXPECT_EQ(highest, 23675);
}

TEST_F(TakeoffDistCharts, Flaps8RbOffCoefficientGrid) {
    // A coefficient is on the grid when c / step is within 1e-9 of an integer. For example, c1 =
    // 12.75 gives 12.75 / 0.25 = 51.
    auto onGrid = [](double c, double step) { return std::abs(c / step - std::round(c / step)) < 1e-9; };
    for (int line = 0; line < 143; ++line) {
        const PiecewiseLine& l = TakeoffDistChartFlaps8RbOffTable.Lines[line];
        for (int i = 0; i <= l.BreakCount; ++i) {
            const PolyPiece& p = l.Pieces[i];
            EXPECT_TRUE(onGrid(p.c2, 0.0125) && onGrid(p.c1, 0.25) && onGrid(p.c0, 10))
                << "line " << line << " piece " << i;
            // Quadratic pieces must lie within -20..100 F.
            if (p.c2 != 0) {
                EXPECT_GE(l.Breaks[i - 1], -20);
                EXPECT_LE(l.Breaks[i], 100);
            }
        }
    }
}

// Only five lines give the same values with and without rudder boost.
TEST_F(TakeoffDistCharts, Flaps8LinesSharedByBothRudderBoostSettings) {
    const double shared[][2] = {{9000, 20000}, {9000, 21000}, {10000, 23500}, {12000, 23000}, {14000, 23500}};
    for (double band : ThirteenBands)
        for (double weight : Weights) {
            bool same = true;
            // The two charts are compared with exact equality at every 0.5 F from -40 to 140 (361
            // samples). A single difference anywhere marks the line as not shared.
            for (double t = -40; t <= 140; t += 0.5)
                same &= LineValue(TakeoffDistChartFlaps8RbOnTable, band, weight, t) ==
                        LineValue(TakeoffDistChartFlaps8RbOffTable, band, weight, t);
            bool listed = false;
            for (const auto& line : shared)
                listed |= line[0] == band && line[1] == weight;
            EXPECT_EQ(same, listed) << band << " ft " << weight << " lb";
        }
}

TEST_F(TakeoffDistCharts, RudderBoostOffExcessFlaps20) {
    // Gives the boost-off value minus the boost-on value for the same line at 59 F.
    auto excess = [](double band, double weight) {
        return LineValue(TakeoffDistChartFlaps20RbOffTable, band, weight, 59) -
               LineValue(TakeoffDistChartFlaps20RbOnTable, band, weight, 59);
    };
    EXPECT_NEAR(excess(0, 15000), 849.4, 0.05);
    EXPECT_NEAR(excess(4000, 15000), 940.0, 0.05);
    // For the heavier lines in bands up to 10000 ft, the two charts must agree within 10 at 59 F.
    // At 15000 lb, by contrast, the difference is about 850 to 940.
    for (double band : {0.0, 1000.0, 2000.0, 3000.0, 4000.0, 5000.0, 6000.0, 7000.0, 8000.0, 9000.0, 10000.0})
        for (double weight : {21000.0, 22000.0, 22750.0, 23000.0, 23500.0}) {
            // The given 60..80 F piece of the boost-off 6000-ft 23500-lb line ends its 20..60 F piece.
            if (band == 6000 && weight == 23500) continue;
            EXPECT_NEAR(excess(band, weight), 0, 10) << band << " ft " << weight << " lb";
        }
}

TEST(TakeoffDistChartBreaks, Flaps20ChartsShareTheBreaksOf128Lines) {
    int same = 0;
    for (int line = 0; line < 143; ++line) {
        const PiecewiseLine& on = TakeoffDistChartFlaps20RbOnTable.Lines[line];
        const PiecewiseLine& off = TakeoffDistChartFlaps20RbOffTable.Lines[line];
        // Two lines count as sharing breaks only when their break counts match and every break
        // matches exactly. The loop stops at the first difference.
        bool equal = on.BreakCount == off.BreakCount;
        for (int i = 0; equal && i < on.BreakCount; ++i)
            equal = on.Breaks[i] == off.Breaks[i];
        same += equal;
    }
    EXPECT_EQ(same, 128);
}
