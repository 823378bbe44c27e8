// The four takeoff-distance charts: given lines and stated values, the band-chart form at its edges,
// the stated structure, and the physics of the supplied lines over the takeoff envelope.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "base/shared_state.h"
#include "charts/band_chart.h"
#include "takeoff/distance/takeoff_distance.h"
#include "takeoff/distance/takeoff_distance_tables.h"

namespace {

constexpr double Weights[11] = {15000, 16000, 17000, 18000, 19000, 20000, 21000, 22000, 22750, 23000, 23500};

int BandIndex(double band) {
    for (int b = 0; b < 13; ++b)
        if (ThirteenBands[b] == band) return b;
    return -1;
}
int SlotOf(double weight) {
    for (int s = 0; s < 11; ++s)
        if (Weights[s] == weight) return s;
    return -1;
}
const PiecewiseLine& LineOf(const BandChartTable& chart, double band, double weight) {
    return chart.Lines[BandIndex(band) * 11 + SlotOf(weight)];
}
double LineValue(const BandChartTable& chart, double band, double weight, double t) {
    return Evaluate(LineOf(chart, band, weight), t);
}

struct Chart {
    const char* Name;
    const BandChartTable& Table;
    void (*Procedure)(double band);
};
const Chart Charts[] = {
    {"flaps 8 rudder boost on", TakeoffDistChartFlaps8RbOnTable, TakeoffDistChartFlaps8RbOn},
    {"flaps 8 rudder boost off", TakeoffDistChartFlaps8RbOffTable, TakeoffDistChartFlaps8RbOff},
    {"flaps 20 rudder boost on", TakeoffDistChartFlaps20RbOnTable, TakeoffDistChartFlaps20RbOn},
    {"flaps 20 rudder boost off", TakeoffDistChartFlaps20RbOffTable, TakeoffDistChartFlaps20RbOff},
};

double ChartAt(void (*chart)(double), double band, double weight, double t) {
    PerfInputs.ChartTemp = t;
    ChartRegisters.ChartWeight = weight;
    chart(band);
    return ChartRegisters.ChartResult;
}

class TakeoffDistCharts : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
    }
};

// The takeoff page's temperature envelope at a pressure altitude, in deg F, widened by 10 deg F.
double EnvelopeLowF(double h) {
    return (-0.00198 * h) * 9 / 5 + 32 - 10;
}
double EnvelopeHighF(double h) {
    return (54 - 0.0023571 * h) * 9 / 5 + 32 + 10;
}

} // namespace

TEST_F(TakeoffDistCharts, GivenLinesAreStoredAsWritten) {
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
    for (const GivenLine& g : lines) {
        const PiecewiseLine& l = LineOf(g.Chart, g.Band, g.Weight);
        SCOPED_TRACE(std::to_string(int(g.Band)) + " ft " + std::to_string(int(g.Weight)) + " lb");
        ASSERT_EQ(l.BreakCount, int(g.Breaks.size()));
        for (int i = 0; i < l.BreakCount; ++i)
            EXPECT_EQ(l.Breaks[i], g.Breaks[i]);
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
    for (const Stated& s : stated)
        EXPECT_NEAR(ChartAt(s.Chart, s.Band, s.Weight, s.T), s.Expected, s.Tolerance)
            << s.Band << " ft " << s.Weight << " lb " << s.T << " F";
}

TEST_F(TakeoffDistCharts, BreaksEndsAndWeightExtension) {
    struct Point {
        double Band, Weight, T, Expected;
    };
    const Point points[] = {
        {0, 15000, 20, 2750},     {0, 15000, 110, 3800},       {0, 15000, -40, 2470},
        {0, 15000, 120, 4140},    {0, 15000, -20, 2570},       {0, 14000, 59, 2774.7625},
        {0, 24000, 59, 6068.475}, {14000, 22000, 59, 15074.5},
    };
    for (const Point& p : points)
        EXPECT_NEAR(ChartAt(TakeoffDistChartFlaps8RbOn, p.Band, p.Weight, p.T), p.Expected, 1e-6)
            << p.Band << " ft " << p.Weight << " lb " << p.T << " F";
    // A line below a heavier one is used as it stands.
    EXPECT_NEAR(ChartAt(TakeoffDistChartFlaps20RbOn, 14000, 21500, 59), 13671.5, 1e-6);
}

TEST_F(TakeoffDistCharts, BandOutsideTheSetAnswersZeroAndKeepsBandValue) {
    for (const Chart& chart : Charts) {
        ChartAt(chart.Procedure, 4000.0, 19000, 59);
        EXPECT_GT(ChartRegisters.ChartResult, 0) << chart.Name;
        auto before = ChartRegisters.BandValue;
        for (double band : {16000.0, 11000.0, 500.0, 1000.5, 3999.9999}) {
            ChartRegisters.ChartResult = 1234;
            chart.Procedure(band);
            EXPECT_EQ(ChartRegisters.ChartResult, 0) << chart.Name << " " << band;
            EXPECT_EQ(ChartRegisters.BandValue, before) << chart.Name << " " << band;
        }
    }
}

TEST_F(TakeoffDistCharts, StatedStructure) {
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
        for (int line = 0; line < 143; ++line) {
            const PiecewiseLine& l = s.Chart.Lines[line];
            ASSERT_GE(l.BreakCount, 2);
            ASSERT_LE(l.BreakCount, 6);
            EXPECT_EQ(l.Breaks[0], -20);
            pieces += l.BreakCount + 1;
            // First and last pieces straight; no constant piece.
            for (const PolyPiece* p : {&l.Pieces[0], &l.Pieces[l.BreakCount]}) {
                EXPECT_EQ(p->c2, 0);
                EXPECT_EQ(p->c3, 0);
            }
            for (int i = 0; i <= l.BreakCount; ++i) {
                const PolyPiece& p = l.Pieces[i];
                EXPECT_EQ(p.c4, 0);
                EXPECT_TRUE(p.c1 != 0 || p.c2 != 0 || p.c3 != 0) << "line " << line << " piece " << i;
                if (p.c3 == 0 && p.c2 != 0) ++quadratic;
                if (p.c3 != 0) {
                    ++cubic;
                    EXPECT_EQ(l.Breaks[i - 1], -20);
                    EXPECT_EQ(l.Breaks[i], 40);
                }
                if (s.MaxDegree < 3) {
                    EXPECT_EQ(p.c3, 0);
                }
            }
            for (int i = 0; i < l.BreakCount; ++i) {
                double b = l.Breaks[i];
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
    struct Span {
        double UpTo;
        const Breaks* Set;
    };
    using Table = std::vector<std::vector<Span>>; // one entry per band, in band order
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
                const Breaks* expected = nullptr;
                for (const Span& span : (*table)[b])
                    if (!expected && weight <= span.UpTo) expected = span.Set;
                const PiecewiseLine& l = LineOf(*chart, ThirteenBands[b], weight);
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
            double knot = Evaluate(l, l.Breaks[i]);
            EXPECT_NEAR(knot, std::round(knot / 10) * 10, 1e-6) << "line " << line;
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
            if ((a == 60 && b == 80) || (a == 80 && b == 100)) {
                EXPECT_NE(l.Pieces[i + 1].c2, 0) << "line " << line << " " << a << " always quadratic";
            }
        }
        for (const PolyPiece* p : {&l.Pieces[0], &l.Pieces[l.BreakCount]})
            EXPECT_EQ(p->c1 * 2, std::round(p->c1 * 2)) << "line " << line;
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
    auto onGrid = [](double c, double step) { return std::abs(c / step - std::round(c / step)) < 1e-9; };
    for (int line = 0; line < 143; ++line) {
        const PiecewiseLine& l = TakeoffDistChartFlaps8RbOffTable.Lines[line];
        for (int i = 0; i <= l.BreakCount; ++i) {
            const PolyPiece& p = l.Pieces[i];
            EXPECT_TRUE(onGrid(p.c2, 0.0125) && onGrid(p.c1, 0.25) && onGrid(p.c0, 10))
                << "line " << line << " piece " << i;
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
    auto excess = [](double band, double weight) {
        return LineValue(TakeoffDistChartFlaps20RbOffTable, band, weight, 59) -
               LineValue(TakeoffDistChartFlaps20RbOnTable, band, weight, 59);
    };
    EXPECT_NEAR(excess(0, 15000), 849.4, 0.05);
    EXPECT_NEAR(excess(4000, 15000), 940.0, 0.05);
    for (double band : {0.0, 1000.0, 2000.0, 3000.0, 4000.0, 5000.0, 6000.0, 7000.0, 8000.0, 9000.0, 10000.0})
        for (double weight : {21000.0, 22000.0, 22750.0, 23000.0, 23500.0}) {
            // The given 60..80 F piece of the boost-off 6000-ft 23500-lb line ends its 20..60 F piece.
            if (band == 6000 && weight == 23500) continue;
            EXPECT_NEAR(excess(band, weight), 0, 10) << band << " ft " << weight << " lb";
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
    const Exception crossings[] = {
        {&TakeoffDistChartFlaps20RbOnTable, 14000, 21000},
        {&TakeoffDistChartFlaps20RbOffTable, 14000, 22000},
    };
    for (const Chart& chart : Charts) {
        const BandChartTable& table = chart.Table;
        for (int b = 0; b < 13; ++b) {
            double band = ThirteenBands[b];
            double low = EnvelopeLowF(band), high = EnvelopeHighF(band);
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
            if (b + 1 < 13) {
                double upper = ThirteenBands[b + 1];
                for (double weight : Weights)
                    for (double t = EnvelopeLowF(upper); t <= high; t += 0.25)
                        ASSERT_GT(LineValue(table, upper, weight, t), LineValue(table, band, weight, t))
                            << chart.Name << " " << band << " ft " << weight << " lb " << t << " F";
            }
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

TEST(TakeoffDistChartSources, GeneratorReproducesTheCommittedTables) {
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 not available";
    std::string command =
        std::string("python3 \"") + VARKEL_SOURCE_DIR + "/tools/takeoff/takeoff_distance_gen.py\" --check";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(TakeoffDistChartBreaks, Flaps20ChartsShareTheBreaksOf128Lines) {
    int same = 0;
    for (int line = 0; line < 143; ++line) {
        const PiecewiseLine& on = TakeoffDistChartFlaps20RbOnTable.Lines[line];
        const PiecewiseLine& off = TakeoffDistChartFlaps20RbOffTable.Lines[line];
        bool equal = on.BreakCount == off.BreakCount;
        for (int i = 0; equal && i < on.BreakCount; ++i)
            equal = on.Breaks[i] == off.Breaks[i];
        same += equal;
    }
    EXPECT_EQ(same, 128);
}
