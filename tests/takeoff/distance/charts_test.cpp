// The four takeoff-distance charts: given lines and stated values, the band-chart form at its edges, the
// physics of the supplied lines over the takeoff envelope, and the generator check of the committed tables.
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

// Reads the committed tables directly through LineOf, so it checks the stored coefficients rather
// than their evaluation.
TEST_F(TakeoffDistCharts, GivenLinesAreStoredAsWritten) {
    // Equality is exact, so each coefficient must be the very double written in the literal; c4
    // must be zero in every given piece.
    auto expectPiece = [](const PolyPiece& p, const PolyPiece& expected) {
        EXPECT_EQ(p.c0, expected.c0);
        EXPECT_EQ(p.c1, expected.c1);
        EXPECT_EQ(p.c2, expected.c2);
        EXPECT_EQ(p.c3, expected.c3);
        EXPECT_EQ(p.c4, 0);
    };
    // Whole lines: every break and every piece.
    struct GivenLine {
        const BandChartTable& Chart;
        double Band, Weight;
        std::vector<double> Breaks;
        std::vector<PolyPiece> Pieces;
    };
    // Each entry is a whole given line: its breaks in deg F and one piece per interval. The
    // 14000-ft 23500-lb line is the same in both flaps-8 charts.
    const GivenLine lines[] = {
        {TakeoffDistChartFlaps8RbOnTable,
         0,
         15000,
         {-20, 20, 60, 80, 100, 110},
         {{2670, 5},
          {2660, 4.5},
          {2660, 4.25, 0.0125},
          {3230, -13.5, 0.15},
          {4630, -51, 0.4},
          {830, 27},
          {60, 34}}},
        {TakeoffDistChartFlaps8RbOnTable, 14000, 22000, {-20, 0}, {{10440, 45}, {10620, 54}, {10620, 75.5}}},
        {TakeoffDistChartFlaps8RbOnTable,
         14000,
         23500,
         {-20, 0},
         {{12440, 58.5}, {12290, 51}, {12290, 103.5}}},
        {TakeoffDistChartFlaps8RbOffTable,
         14000,
         23500,
         {-20, 0},
         {{12440, 58.5}, {12290, 51}, {12290, 103.5}}},
        {TakeoffDistChartFlaps8RbOffTable,
         0,
         15000,
         {-20, 20, 60, 80, 100, 110},
         {{3350, 4.5},
          {3350, 4.75, 0.0125},
          {3370, 3.5, 0.025},
          {3940, -13.5, 0.15},
          {2700, 14},
          {2500, 16},
          {2390, 17}}},
        {TakeoffDistChartFlaps20RbOnTable,
         0,
         15000,
         {-20, 20, 60, 80, 100, 110},
         {{2480, 4},
          {2490, 4.5},
          {2500, 3.75, 0.0125},
          {3520, -27.5, 0.25},
          {4160, -43.5, 0.35},
          {710, 26},
          {160, 31}}},
        {TakeoffDistChartFlaps20RbOnTable,
         1000,
         17000,
         {-20, 40, 70, 90, 110},
         {{2870, 5},
          {2880, 5.08333, -0.0125, 0.000416667},
          {3170, -7.33333, 0.133333},
          {4150, -36.5, 0.35},
          {2800, -8, 0.2},
          {-60, 40}}},
        {TakeoffDistChartFlaps20RbOffTable,
         0,
         15000,
         {-20, 40, 70, 90, 110},
         {{3300, 4.5},
          {3300, 4.75, 0.0125},
          {3330, 3.83333, 0.016667},
          {4450, -28.5, 0.25},
          {3550, -5, 0.1},
          {2230, 18}}},
    };
    // ASSERT_EQ ends the test on a wrong break count before the loops below index Breaks or Pieces
    // past the given vectors.
    for (const GivenLine& g : lines) {
        const PiecewiseLine& l = LineOf(g.Chart, g.Band, g.Weight);
        SCOPED_TRACE(std::to_string(int(g.Band)) + " ft " + std::to_string(int(g.Weight)) + " lb");
        ASSERT_EQ(l.BreakCount, int(g.Breaks.size()));
        for (int i = 0; i < l.BreakCount; ++i)
            EXPECT_EQ(l.Breaks[i], g.Breaks[i]);
        // A line with n breaks has n + 1 pieces, one below the first break and one above the last;
        // the first line here has 6 breaks and 7 pieces.
        for (int i = 0; i <= l.BreakCount; ++i)
            expectPiece(l.Pieces[i], g.Pieces[i]);
    }
    // Given pieces of otherwise supplied lines.
    struct Given {
        const BandChartTable& Chart;
        double Band, Weight;
        int Piece;
        PolyPiece Expected;
    };
    // Single pieces are chosen by index within lines that are otherwise supplied. Pieces 0 and 1
    // of the 0-ft 16000-lb line are the same polynomial, so nothing changes at the break between
    // them.
    const Given given[] = {
        {TakeoffDistChartFlaps8RbOnTable, 0, 16000, 0, {2810, 5}},
        {TakeoffDistChartFlaps8RbOnTable, 0, 16000, 1, {2810, 5}},
        {TakeoffDistChartFlaps8RbOnTable, 6000, 23500, 2, {7430, -52.5, 1.2}},
        {TakeoffDistChartFlaps8RbOffTable, 0, 17000, 1, {3480, 6}},
        {TakeoffDistChartFlaps8RbOffTable, 0, 17000, 2, {3480, 6}},
        {TakeoffDistChartFlaps20RbOnTable, 14000, 21000, 2, {8150, 95}},
        {TakeoffDistChartFlaps20RbOnTable, 14000, 22000, 2, {9930, 62}},
        {TakeoffDistChartFlaps20RbOnTable, 8000, 16000, 3, {2138.3, 44.5}},
        {TakeoffDistChartFlaps20RbOnTable, 10000, 22750, 2, {6013.3, 84.5}},
        {TakeoffDistChartFlaps20RbOffTable, 0, 17000, 1, {3440, 5.58333, -0.0125, 0.000416667}},
        {TakeoffDistChartFlaps20RbOffTable, 14000, 22000, 2, {8740, 121.5}},
        {TakeoffDistChartFlaps20RbOffTable, 14000, 22750, 2, {10470, 83.5}},
        {TakeoffDistChartFlaps20RbOffTable, 5000, 22000, 4, {1258.3, 79.5}},
        {TakeoffDistChartFlaps20RbOffTable, 6000, 23500, 3, {3478.3, 77.5}},
        {TakeoffDistChartFlaps20RbOffTable, 10000, 22750, 2, {6006.7, 84.75}},
    };
    for (const Given& g : given) {
        SCOPED_TRACE(std::to_string(int(g.Band)) + " ft " + std::to_string(int(g.Weight)) + " lb piece " +
                     std::to_string(g.Piece));
        expectPiece(LineOf(g.Chart, g.Band, g.Weight).Pieces[g.Piece], g.Expected);
    }
}

// The first row as a worked check: 59 F lies between the breaks 20 and 60 of the flaps-8 boost-on
// 0-ft 15000-lb line, so piece 2 gives 2660 + 4.25 × 59 + 0.0125 × 59² = 2660 + 250.75 + 43.5125 =
// 2954.2625. The rows at 20 and 21.875 F check the 6000-ft 23500-lb piece 2 at its start and at
// its lowest point.
TEST_F(TakeoffDistCharts, StatedValues) {
    struct Stated {
        void (*Chart)(double);
        double Band, Weight, T, Expected, Tolerance;
    };
    const Stated stated[] = {
        {TakeoffDistChartFlaps8RbOn, 0, 15000, 59, 2954.2625, 1e-6},
        {TakeoffDistChartFlaps8RbOn, 0, 16000, 59, 3133.7625, 1e-6},
        {TakeoffDistChartFlaps8RbOn, 0, 22750, 59, 5448.7625, 1e-6},
        {TakeoffDistChartFlaps8RbOn, 0, 23000, 59, 5569, 1e-6},
        {TakeoffDistChartFlaps8RbOn, 0, 23500, 59, 5818.7375, 1e-6},
        {TakeoffDistChartFlaps8RbOn, 10000, 23500, 59, 12703, 1e-6},
        {TakeoffDistChartFlaps8RbOn, 14000, 22000, 59, 15074.5, 1e-6},
        {TakeoffDistChartFlaps8RbOn, 14000, 23500, 59, 18396.5, 1e-6},
        {TakeoffDistChartFlaps8RbOn, 6000, 23500, 20, 6860, 1e-6},
        {TakeoffDistChartFlaps8RbOn, 6000, 23500, 21.875, 6855.78125, 1e-6},
        {TakeoffDistChartFlaps8RbOff, 0, 15000, 59, 3663.525, 1e-6},
        {TakeoffDistChartFlaps8RbOff, 10000, 23500, 59, 12703, 1e-6},
        {TakeoffDistChartFlaps8RbOff, 14000, 23500, 59, 18396.5, 1e-6},
        {TakeoffDistChartFlaps20RbOn, 0, 15000, 59, 2764.7625, 1e-6},
        {TakeoffDistChartFlaps20RbOn, 10000, 23500, 59, 12003, 1e-6},
        {TakeoffDistChartFlaps20RbOn, 14000, 21000, 59, 13755, 1e-6},
        {TakeoffDistChartFlaps20RbOn, 14000, 22000, 59, 13588, 1e-6},
        {TakeoffDistChartFlaps20RbOn, 8000, 16000, 60, 4808.3, 1e-6},
        {TakeoffDistChartFlaps20RbOff, 0, 15000, 59, 3614.18, 0.005},
        {TakeoffDistChartFlaps20RbOff, 0, 15000, 40, 3510.0004, 0.00005},
        {TakeoffDistChartFlaps20RbOff, 10000, 23500, 59, 12003, 1e-6},
        {TakeoffDistChartFlaps20RbOff, 14000, 22000, 59, 15908.5, 1e-6},
        {TakeoffDistChartFlaps20RbOff, 14000, 22750, 59, 15396.5, 1e-6},
    };
    // ChartAt sets temperature and weight before each call and reads ChartResult back. The
    // flaps-20 boost-off 0-ft 15000-lb rows carry wider tolerances than the rest.
    for (const Stated& s : stated)
        EXPECT_NEAR(ChartAt(s.Chart, s.Band, s.Weight, s.T), s.Expected, s.Tolerance)
            << s.Band << " ft " << s.Weight << " lb " << s.T << " F";
}

// Break temperatures agree from both neighbouring pieces: at 20 F, piece 1 gives 2660 + 4.5 × 20 =
// 2750 and piece 2 gives 2660 + 85 + 5 = 2750. Below -20 and above 110 F the outer pieces
// continue, so -40 F gives 2670 - 5 × 40 = 2470. Off-grid weights extend the nearest two lines:
// 14000 lb gives 2954.2625 - 179.5 = 2774.7625, and 24000 lb gives 5818.7375 + 249.7375 =
// 6068.475.
TEST_F(TakeoffDistCharts, BreaksEndsAndWeightExtension) {
    struct Point {
        double Band, Weight, T, Expected;
    };
    const Point points[] = {
        {0, 15000, 20, 2750},     {0, 15000, 110, 3800},       {0, 15000, -40, 2470},
        {0, 15000, 120, 4140},    {0, 15000, -20, 2570},       {0, 14000, 59, 2774.7625},
        {0, 24000, 59, 6068.475}, {14000, 22000, 59, 15074.5},
    };
    // The 21500-lb check after this loop lands halfway between 13755 (21000 lb: 8150 + 95 × 59)
    // and 13588 (22000 lb: 9930 + 62 × 59). Its result, 13671.5, stands even though the heavier
    // line is the lower one.
    for (const Point& p : points)
        EXPECT_NEAR(ChartAt(TakeoffDistChartFlaps8RbOn, p.Band, p.Weight, p.T), p.Expected, 1e-6)
            << p.Band << " ft " << p.Weight << " lb " << p.T << " F";
    // A line below a heavier one is used as it stands.
    EXPECT_NEAR(ChartAt(TakeoffDistChartFlaps20RbOn, 14000, 21500, 59), 13671.5, 1e-6);
}

// Any band not exactly in ThirteenBands must make the procedure write ChartResult = 0 and leave
// BandValue as the last valid call set it. The bands 1000.5 and 3999.9999 show that being near a
// band does not count.
TEST_F(TakeoffDistCharts, BandOutsideTheSetAnswersZeroAndKeepsBandValue) {
    for (const Chart& chart : Charts) {
        // A valid band comes first, so BandValue holds a known value and the chart is shown to
        // answer nonzero there.
        ChartAt(chart.Procedure, 4000.0, 19000, 59);
        EXPECT_GT(ChartRegisters.ChartResult, 0) << chart.Name;
        auto before = ChartRegisters.BandValue;
        for (double band : {16000.0, 11000.0, 500.0, 1000.5, 3999.9999}) {
            // Seeding a nonzero result proves the procedure writes the zero rather than leaving
            // the register untouched.
            ChartRegisters.ChartResult = 1234;
            chart.Procedure(band);
            EXPECT_EQ(ChartRegisters.ChartResult, 0) << chart.Name << " " << band;
            EXPECT_EQ(ChartRegisters.BandValue, before) << chart.Name << " " << band;
        }
    }
}

// Distances rise with weight, with altitude and with temperature over the takeoff envelope, except
// inside the given pieces that cross (band 14000 of the flaps-20 charts), the stated dip of the
// flaps-8 6000-ft 23500-lb line just above 20 F and the given steps of the flaps-20 lines.
TEST_F(TakeoffDistCharts, RiseWithWeightAltitudeAndTemperature) {
    struct Exception {
        const BandChartTable* Chart;
        double Band, LighterWeight;
    };
    // These lighter weights may lie above the next heavier line. At 14000 ft and 59 F, the
    // flaps-20 boost-on 22000-lb line gives 13588 against 13755 for 21000 lb, and the boost-off
    // 22750-lb line gives 15396.5 against 15908.5 for 22000 lb.
    const Exception crossings[] = {
        {&TakeoffDistChartFlaps20RbOnTable, 14000, 21000},
        {&TakeoffDistChartFlaps20RbOffTable, 14000, 22000},
    };
    for (const Chart& chart : Charts) {
        const BandChartTable& table = chart.Table;
        for (int b = 0; b < 13; ++b) {
            double band = ThirteenBands[b];
            // At band 0 the widened envelope runs from 22 to 139.2 F.
            double low = EnvelopeLowF(band), high = EnvelopeHighF(band);
            // Each adjacent pair of weights must be strictly ordered at every 0.25-deg step,
            // unless the lighter weight is listed in crossings.
            for (int s = 0; s + 1 < 11; ++s) {
                bool excepted = false;
                for (const Exception& e : crossings)
                    excepted |= e.Chart == &table && e.Band == band && e.LighterWeight == Weights[s];
                if (excepted) continue;
                for (double t = low; t <= high; t += 0.25)
                    ASSERT_GT(LineValue(table, band, Weights[s + 1], t),
                              LineValue(table, band, Weights[s], t))
                        << chart.Name << " " << band << " ft " << Weights[s] << " lb " << t << " F";
            }
            // Each band is compared with the next higher one. The range starts at the higher
            // band's low edge, which is colder because the lower limit falls with altitude, and
            // ends at this band's high edge; 0 against 1000 ft covers 18.436 to 139.2 F.
            if (b + 1 < 13) {
                double upper = ThirteenBands[b + 1];
                for (double weight : Weights)
                    for (double t = EnvelopeLowF(upper); t <= high; t += 0.25)
                        ASSERT_GT(LineValue(table, upper, weight, t), LineValue(table, band, weight, t))
                            << chart.Name << " " << band << " ft " << weight << " lb " << t << " F";
            }
            // Temperature is checked as non-decreasing in 0.05-deg steps. The one allowance is the
            // flaps-8 boost-on 6000-ft 23500-lb piece 7430 - 52.5 t + 1.2 t², which falls from
            // 6860 at 20 F to its minimum, 6855.78125, at t = 52.5 / 2.4 = 21.875. Its steepest
            // fall, 4.5 ft per deg at 20 F, is 0.225 ft per step, under the 0.25 allowed.
            for (double weight : Weights) {
                double previous = LineValue(table, band, weight, low);
                for (double t = low + 0.05; t <= high; t += 0.05) {
                    double v = LineValue(table, band, weight, t);
                    bool dip = &table == &TakeoffDistChartFlaps8RbOnTable && band == 6000 &&
                               weight == 23500 && t > 20 && t < 21.875 + 0.05;
                    ASSERT_GE(v, previous - (dip ? 0.25 : 0.0))
                        << chart.Name << " " << band << " ft " << weight << " lb " << t << " F";
                    previous = v;
                }
            }
        }
    }
}

// At 59 F every flaps-8 boost-off line must lie strictly above the lighter line in its band and
// above the same weight's line one band lower. The first weight and the first band are compared
// with 0, so they need only be positive, and no crossing is exempted here.
TEST_F(TakeoffDistCharts, Flaps8RbOffStrictlyOrderedAt59F) {
    for (int b = 0; b < 13; ++b)
        for (int s = 0; s < 11; ++s) {
            double v = LineValue(TakeoffDistChartFlaps8RbOffTable, ThirteenBands[b], Weights[s], 59);
            double lighter =
                s > 0 ? LineValue(TakeoffDistChartFlaps8RbOffTable, ThirteenBands[b], Weights[s - 1], 59) : 0;
            double lower =
                b > 0 ? LineValue(TakeoffDistChartFlaps8RbOffTable, ThirteenBands[b - 1], Weights[s], 59) : 0;
            EXPECT_GT(v, lighter);
            EXPECT_GT(v, lower);
        }
}

// Runs the table generator in its check mode and expects exit status 0. The test is skipped, not
// failed, when python3 cannot be run through the shell.
TEST(TakeoffDistChartSources, GeneratorReproducesTheCommittedTables) {
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 not available";
    std::string command =
        std::string("python3 \"") + VARKEL_SOURCE_DIR + "/tools/takeoff/takeoff_distance_gen.py\" --check";
    EXPECT_EQ(std::system(command.c_str()), 0);
}
