// The V1 charts of flaps 20: their given lines and pieces, their shapes against flaps 8 and rudder boost,
// and the stated piece counts of every chart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "base/shared_state.h"
#include "takeoff/speeds/v1_charts.h"
#include "v1_chart_test_cases.h"

// Each case runs the chart procedure through ChartAt, which sets ChartTemp and ChartWeight and
// reads back ChartResult. A 1e-9 tolerance marks values that follow exactly from a piece's
// coefficients, 0.005 a value stated to two decimals, and 1e-6 or 0.001 a point on a cubic. For
// example, at 3000 ft, 19000 lb, 105 F the quadratic gives 0.01·11025 - 1.9·105 + 211 = 121.75.
// 21500 lb lies between grid weights, so it can only go through the procedure and not through
// Line.
TEST_F(V1Charts, GivenFlaps20LinesAndPiecesAsStated) {
    struct Case {
        const ChartCase& chart;
        double band, weight, t, value, tolerance;
    } cases[] = {
        // Rudder boost on, 0 ft, 15000 lb: level stretches joined by ramps.
        {Flaps20On, 0, 15000, -40, 105, 1e-9},
        {Flaps20On, 0, 15000, -20, 106, 1e-9},
        {Flaps20On, 0, 15000, 19.5, 106, 1e-9},
        {Flaps20On, 0, 15000, 30, 106.5, 1e-9},
        {Flaps20On, 0, 15000, 59, 107, 1e-9},
        {Flaps20On, 0, 15000, 75, 107.5, 1e-9},
        {Flaps20On, 0, 15000, 85, 108, 1e-9},
        {Flaps20On, 0, 15000, 100, 110, 1e-9},
        {Flaps20On, 0, 15000, 110, 112, 1e-9},
        {Flaps20On, 0, 15000, 120, 115, 1e-9},
        // Rudder boost on, 0 ft, 20000 lb: one break at 90 F.
        {Flaps20On, 0, 20000, -40, 120, 1e-9},
        {Flaps20On, 0, 20000, 89.5, 120, 1e-9},
        {Flaps20On, 0, 20000, 100, 122, 1e-9},
        // Rudder boost on, 14000 ft, 22000 lb.
        {Flaps20On, 14000, 22000, -40, 131, 1e-9},
        {Flaps20On, 14000, 22000, -10, 133, 1e-9},
        {Flaps20On, 14000, 22000, 59, 136.95, 1e-9},
        {Flaps20On, 14000, 22000, 100, 139, 1e-9},
        // Rudder boost on, 3000 ft, 19000 lb from 100 F: 0.01 T² - 1.9 T + 211.
        {Flaps20On, 3000, 19000, 105, 121.75, 1e-9},
        // Rudder boost off, 0 ft, 16000 lb, with the largest cubic.
        {Flaps20Off, 0, 16000, -40, 123, 1e-9},
        {Flaps20Off, 0, 16000, -10, 122.5, 1e-9},
        {Flaps20Off, 0, 16000, 40, 122, 1e-9},
        {Flaps20Off, 0, 16000, 80, 121.999904, 1e-6},
        {Flaps20Off, 0, 16000, 92, 120.984, 0.001},
        {Flaps20Off, 0, 16000, 98, 121.016, 0.001},
        {Flaps20Off, 0, 16000, 110, 120, 1e-9},
        // Rudder boost off, 14000 ft, 22000 and 22750 lb; 7000 ft, 22000 lb from 90 F.
        {Flaps20Off, 14000, 22000, -40, 131, 1e-9},
        {Flaps20Off, 14000, 22000, 10, 134.625, 1e-9},
        {Flaps20Off, 14000, 22000, 59, 142.8, 1e-9},
        {Flaps20Off, 14000, 22000, 110, 153, 1e-9},
        {Flaps20Off, 14000, 22750, 30, 138, 1e-9},
        {Flaps20Off, 14000, 22750, 110, 146, 1e-9},
        {Flaps20Off, 7000, 22000, 95, 137, 1e-9},
        {Flaps20Off, 7000, 22000, 130, 137, 1e-9},
        // Stated values at 59 F.
        {Flaps20On, 10000, 23500, 59, 139.80, 0.005},
        {Flaps20Off, 10000, 23500, 59, 139.80, 0.005},
        {Flaps20Off, 0, 15000, 59, 122.05, 0.005},
        {Flaps20On, 14000, 16000, 59, 121.85, 0.005},
        {Flaps20On, 14000, 17000, 59, 121.77625, 1e-6},
        {Flaps20On, 14000, 21000, 59, 137.85, 0.005},
        {Flaps20On, 14000, 21500, 59, 137.4, 0.005},
    };
    // Every case sets both registers again, so the order of the cases does not matter; the
    // fixture's SetUp resets shared state between tests.
    for (const auto& c : cases)
        EXPECT_NEAR(ChartAt(c.chart.Procedure, c.band, c.weight, c.t), c.value, c.tolerance)
            << c.chart.Name << " " << c.band << " " << c.weight << " " << c.t;
}

// The stated cubic pieces, coefficients as stored, are the only cubic pieces of the flaps-20 charts.
TEST_F(V1Charts, Flaps20CubicPieces) {
    // The from and to fields are the pair of breaks that bound the piece; only c0 to c3 of the
    // piece are compared.
    struct Cubic {
        const ChartCase& chart;
        double band, weight, from, to;
        PolyPiece piece;
    } cubics[] = {
        {Flaps20On, 1000, 15000, 0, 60, {106, 0.10833, -0.00375, 0.000041667}},
        {Flaps20On, 2000, 15000, 0, 60, {106, 0.10833, -0.00375, 0.000041667}},
        {Flaps20On, 3000, 16000, 0, 60, {108, 0.10833, -0.00375, 0.000041667}},
        {Flaps20On, 5000, 15000, -20, 40, {107, 0.00833, -0.00125, 0.000041667}},
        {Flaps20On, 7000, 16000, -20, 40, {109, 0.00833, -0.00125, 0.000041667}},
        {Flaps20On, 12000, 19000, 0, 60, {117, 0.01667, 0.005, -0.000041667}},
        {Flaps20Off, 0, 16000, 80, 110, {406, -9.01667, 0.095, -0.000333333}},
        {Flaps20Off, 7000, 16000, 0, 60, {122, -0.10833, 0.00375, -0.000041667}},
        {Flaps20Off, 8000, 16000, 0, 60, {122, -0.10833, 0.00375, -0.000041667}},
        {Flaps20Off, 9000, 15000, 0, 60, {122, -0.10833, 0.00375, -0.000041667}},
        {Flaps20Off, 9000, 18000, 0, 60, {121, -0.10833, 0.00375, -0.000041667}},
        {Flaps20Off, 10000, 17000, 0, 60, {121, -0.10833, 0.00375, -0.000041667}},
        {Flaps20Off, 10000, 18000, 0, 60, {121, -0.10833, 0.00375, -0.000041667}},
        {Flaps20Off, 12000, 16000, 0, 60, {121, -0.10833, 0.00375, -0.000041667}},
        {Flaps20Off, 10000, 16000, -20, 40, {121, -0.00833, 0.00125, -0.000041667}},
        {Flaps20Off, 12000, 17000, -20, 40, {120, -0.00833, 0.00125, -0.000041667}},
        {Flaps20Off, 12000, 18000, -20, 40, {120, -0.00833, 0.00125, -0.000041667}},
        {Flaps20Off, 14000, 15000, -20, 40, {120, -0.00833, 0.00125, -0.000041667}},
        {Flaps20Off, 14000, 16000, -20, 40, {120, -0.00833, 0.00125, -0.000041667}},
    };
    // Keyed by table pointer, band and weight, so the second pass can ask whether a given line was
    // listed.
    std::set<std::tuple<const BandChartTable*, double, double>> listed;
    for (const auto& c : cubics) {
        listed.insert({c.chart.Table, c.band, c.weight});
        // Lines are stored band-major with 11 weight slots per band: 9000 ft, 18000 lb is index
        // 9·11 + 3 = 102.
        const PiecewiseLine& line = c.chart.Table->Lines[BandIndex(c.band) * 11 + Slot(c.weight)];
        bool found = false;
        // Piece i spans Breaks[i-1] to Breaks[i], so this loop only reaches the interior pieces 1
        // to BreakCount-1; a cubic bounded on both sides must be one of them.
        for (int i = 1; i < line.BreakCount; ++i)
            if (line.Breaks[i - 1] == c.from && line.Breaks[i] == c.to) {
                const PolyPiece& p = line.Pieces[i];
                // Exact equality, so the stored literals must match these coefficients to the last
                // digit.
                EXPECT_EQ(p.c0, c.piece.c0);
                EXPECT_EQ(p.c1, c.piece.c1);
                EXPECT_EQ(p.c2, c.piece.c2);
                EXPECT_EQ(p.c3, c.piece.c3);
                found = true;
            }
        // found stays false when no adjacent pair of breaks equals from and to.
        EXPECT_TRUE(found) << c.chart.Name << " " << c.band << " " << c.weight;
    }
    // The second pass walks all 143 lines of both flaps-20 tables.
    for (const ChartCase* chart : {&Flaps20On, &Flaps20Off})
        for (int b = 0; b < 13; ++b)
            for (int slot = 0; slot < 11; ++slot) {
                const PiecewiseLine& line = chart->Table->Lines[b * 11 + slot];
                int count = 0;
                // Runs to BreakCount inclusive, which covers the two open-ended outer pieces as
                // well. Degree reports a piece with a nonzero c4 as 4, so such a piece does not
                // count as cubic.
                for (int i = 0; i <= line.BreakCount; ++i)
                    count += Degree(line.Pieces[i]) == 3;
                // A listed line must hold exactly one cubic and every other line none, so any
                // cubic added to a table has to be added to the list above.
                EXPECT_EQ(count, int(listed.count({chart->Table, Bands[b], Weights[slot]})))
                    << chart->Name << " " << Bands[b] << " " << Weights[slot];
            }
}

// Eleven lines end falling, and the list below names eleven distinct lines, so the count together
// with the per-line checks pins down exactly which lines they are.
TEST_F(V1Charts, Flaps20LightRudderBoostOffLinesEndFalling) {
    struct Falling {
        double band, weight, from;
    } falling[] = {{0, 15000, 110},    {0, 18000, 110},    {1000, 17000, 110}, {1000, 18000, 110},
                   {2000, 16000, 110}, {3000, 15000, 110}, {3000, 16000, 110}, {4000, 15000, 100},
                   {4000, 16000, 100}, {5000, 15000, 100}, {6000, 15000, 90}};
    int endingFalling = 0;
    for (int b = 0; b < 13; ++b)
        for (int slot = 0; slot < 11; ++slot) {
            const PiecewiseLine& line = V1ChartFlaps20RbOffTable.Lines[b * 11 + slot];
            // Only the slope term of the last piece is looked at.
            endingFalling += line.Pieces[line.BreakCount].c1 < 0;
        }
    EXPECT_EQ(endingFalling, 11);
    for (const auto& f : falling) {
        const PiecewiseLine& line = V1ChartFlaps20RbOffTable.Lines[BandIndex(f.band) * 11 + Slot(f.weight)];
        // Breaks[BreakCount-1] is the last break, where the final piece begins; for example, 6000
        // ft, 15000 lb falls from 90 F onward.
        EXPECT_EQ(line.Breaks[line.BreakCount - 1], f.from) << f.band << " " << f.weight;
        EXPECT_NEAR(line.Pieces[line.BreakCount].c1, -0.1, 1e-12) << f.band << " " << f.weight;
    }
}

// The stated crossings at 14000 ft: with rudder boost on the 17000 lb line runs under the 16000 lb line
// from 20 to 60 F and the 22000 lb line under the 21000 lb line above 50 F; with rudder boost off the
// 22000 lb line runs over the 22750 lb line above 40 F.
TEST_F(V1Charts, Flaps20CrossingsAt14000Ft) {
    // lower and upper are grid weights, not chart values.
    struct Crossing {
        const BandChartTable& table;
        double lower, upper; // the line stated below, the line stated above
        double from, to;
    } crossings[] = {
        {V1ChartFlaps20RbOnTable, 17000, 16000, 20, 60},
        {V1ChartFlaps20RbOnTable, 22000, 21000, 51, 110},
        {V1ChartFlaps20RbOffTable, 22750, 22000, 40.5, 110},
    };
    // The endpoints are multiples of 0.5 and so are exact in double, which means the loop includes
    // to. Starting at 51 or 40.5 tests "above 50" and "above 40" without checking the break
    // temperature itself.
    for (const auto& c : crossings)
        for (double t = c.from; t <= c.to; t += 0.5)
            EXPECT_LT(Line(c.table, 14000, c.lower, t), Line(c.table, 14000, c.upper, t))
                << c.lower << " " << c.upper << " " << t;
}

// At 59 F the rudder-boost-off flaps-20 lines fall or stay level from 15000 lb down to their lowest value,
// 119 to 121 kt at 16000 to 20000 lb, in every band but 12000 ft.
TEST_F(V1Charts, Flaps20RudderBoostOffLightLinesFallToTheirLowest) {
    for (double band : Bands) {
        if (band == 12000) continue;
        // Slots 0 to 5 hold 15000 to 20000 lb.
        double v[6];
        for (int slot = 0; slot < 6; ++slot)
            v[slot] = Line(V1ChartFlaps20RbOffTable, band, Weights[slot], 59);
        // The search starts at slot 1, so the lowest value is taken from 16000 to 20000 lb; on a
        // tie min_element keeps the lighter weight.
        int lowest = static_cast<int>(std::min_element(v + 1, v + 6) - v);
        EXPECT_GE(v[lowest], 119 - 1e-9) << band;
        EXPECT_LE(v[lowest], 121 + 1e-9) << band;
        EXPECT_LE(v[lowest], v[0]) << band;
        // From 15000 lb down to the lowest slot, no step may rise by more than the 1e-9 slack.
        for (int slot = 1; slot <= lowest; ++slot)
            EXPECT_LE(v[slot], v[slot - 1] + 1e-9) << band << " " << Weights[slot];
    }
}

// A line counts as the same only if both tables agree exactly at every one of the 261 sweep
// temperatures; 31 of the 143 lines do.
TEST_F(V1Charts, Flaps20LinesTheSameWithRudderBoostOnAndOff) {
    int same = 0;
    for (double band : Bands)
        for (double w : Weights) {
            bool differs = false;
            for (double t : Sweep())
                differs |=
                    Line(V1ChartFlaps20RbOnTable, band, w, t) != Line(V1ChartFlaps20RbOffTable, band, w, t);
            same += !differs;
        }
    EXPECT_EQ(same, 31);
}

// At 59 F flaps 20 gives 1 to 6 kt less than flaps 8 with the same rudder boost; the light-weight floor
// of the rudder-boost-off charts agrees within 1 kt; the 14000 ft, 22000 lb lines are stated apart.
TEST_F(V1Charts, FlapsGapAt59F) {
    // 14000 ft with 22000 lb is excluded from both bands of difference.
    for (double band : Bands)
        for (double w : Weights) {
            if (band == 14000 && w == 22000) continue;
            double on =
                Line(V1ChartFlaps8RbOnTable, band, w, 59) - Line(V1ChartFlaps20RbOnTable, band, w, 59);
            EXPECT_GE(on, 1 - 1e-9) << band << " " << w;
            EXPECT_LE(on, 6 + 1e-9) << band << " " << w;
            double off =
                Line(V1ChartFlaps8RbOffTable, band, w, 59) - Line(V1ChartFlaps20RbOffTable, band, w, 59);
            // The rudder-boost-off gap may go down to -1 kt, so flaps 20 may read up to 1 kt above
            // flaps 8 there.
            EXPECT_GE(off, -1 - 1e-9) << band << " " << w;
            EXPECT_LE(off, 6 + 1e-9) << band << " " << w;
        }
}

namespace {

// Tallies taken over all 143 lines of one table.
struct PieceCounts {
    // Indexed by Degree, 0 for constant up to 3 for cubic.
    int byDegree[4] = {0, 0, 0, 0};
    int constantFirst = 0, constantLast = 0, risingLast = 0, quadraticLast = 0, risingFirstHeavy = 0;
    // Start at sentinels so that the first level end replaces both.
    double lowestLevelEnd = 1e9, highestLevelEnd = -1e9;
};

PieceCounts Count(const BandChartTable& table) {
    PieceCounts c;
    for (int b = 0; b < 13; ++b)
        for (int slot = 0; slot < 11; ++slot) {
            const PiecewiseLine& line = table.Lines[b * 11 + slot];
            for (int i = 0; i <= line.BreakCount; ++i)
                ++c.byDegree[Degree(line.Pieces[i])];
            const PolyPiece& first = line.Pieces[0];
            const PolyPiece& last = line.Pieces[line.BreakCount];
            c.constantFirst += Degree(first) == 0;
            // Counts weight slots of 21000 lb and up whose first piece is linear with a slope of
            // exactly 0.05.
            c.risingFirstHeavy += Weights[slot] >= 21000 && Degree(first) == 1 && first.c1 == 0.05;
            c.risingLast += Degree(last) == 1 && last.c1 > 0;
            c.quadraticLast += Degree(last) == 2;
            // The lowest and highest level ends are taken only from lines whose last piece is
            // constant.
            if (Degree(last) == 0) {
                ++c.constantLast;
                c.lowestLevelEnd = std::min(c.lowestLevelEnd, last.c0);
                c.highestLevelEnd = std::max(c.highestLevelEnd, last.c0);
            }
        }
    return c;
}

} // namespace

TEST_F(V1Charts, StatedPieceCounts) {
    // For flaps 8 only the count of level first pieces is checked.
    PieceCounts on8 = Count(V1ChartFlaps8RbOnTable), off8 = Count(V1ChartFlaps8RbOffTable);
    EXPECT_EQ(on8.constantFirst, 111);
    EXPECT_EQ(off8.constantFirst, 118);

    PieceCounts on20 = Count(V1ChartFlaps20RbOnTable);
    // These sum to 694 pieces over 143 lines. The 6 cubics match the six rudder-boost-on entries
    // in Flaps20CubicPieces.
    EXPECT_EQ(on20.byDegree[0], 193);
    EXPECT_EQ(on20.byDegree[1], 396);
    EXPECT_EQ(on20.byDegree[2], 99);
    EXPECT_EQ(on20.byDegree[3], 6);
    EXPECT_EQ(on20.risingLast, 116);
    EXPECT_EQ(on20.constantLast, 26);
    // Every level end of the rudder-boost-on lines lies between 119 and 140 kt.
    EXPECT_GE(on20.lowestLevelEnd, 119);
    EXPECT_LE(on20.highestLevelEnd, 140);
    EXPECT_EQ(on20.quadraticLast, 1);
    EXPECT_EQ(on20.risingFirstHeavy, 8);

    PieceCounts off20 = Count(V1ChartFlaps20RbOffTable);
    // These sum to 750 pieces. The 13 cubics match the thirteen rudder-boost-off entries in
    // Flaps20CubicPieces.
    EXPECT_EQ(off20.byDegree[0], 259);
    EXPECT_EQ(off20.byDegree[1], 422);
    EXPECT_EQ(off20.byDegree[2], 56);
    EXPECT_EQ(off20.byDegree[3], 13);
}
