// The V1 charts of flaps 8 as stated, the structure, ranges and shapes of all four charts, and the
// generator check of the committed tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "base/shared_state.h"
#include "takeoff/speeds/takeoff_speeds.h"
#include "takeoff/speeds/v1_charts.h"
#include "v1_chart_test_cases.h"

// Checks band 0 of the flaps-8 charts against their stated lines to 1e-9. The 30 and 59 F cases
// are the cubic evaluated in degrees F directly: at 30 F, 1.125009 - 3.375 + 3.2499 + 109 =
// 109.999909, and at 59 F, 8.557527 - 13.05375 + 6.39147 + 109 = 110.895247. The -40 and 120 F
// cases lie outside the -20..110 F range of the allowed breaks, so they read the outermost pieces
// carried on.
TEST_F(V1Charts, GivenFlaps8LinesAsStated) {
    // chart supplies Procedure, passed to ChartAt in the place of a chart function such as
    // V1ChartFlaps8RbOn, and Name, which labels failures; band is in feet, weight in lb and t in
    // degrees F.
    struct Case {
        const ChartCase& chart;
        double band, weight, t, value;
    } cases[] = {
        // Band 0, 15000 lb, rudder boost on: the line with the first cubic piece.
        {Flaps8On, 0, 15000, -40, 108},
        {Flaps8On, 0, 15000, -20, 109},
        {Flaps8On, 0, 15000, -5, 109},
        {Flaps8On, 0, 15000, 30, 0.000041667 * 27000 - 0.00375 * 900 + 0.10833 * 30 + 109},
        {Flaps8On, 0, 15000, 59, 110.895246793},
        {Flaps8On, 0, 15000, 60, 111},
        {Flaps8On, 0, 15000, 79.5, 111},
        {Flaps8On, 0, 15000, 85, 111.5},
        {Flaps8On, 0, 15000, 90, 112},
        {Flaps8On, 0, 15000, 120, 118},
        // Band 0, 15000 lb, rudder boost off: falls as the temperature rises.
        {Flaps8Off, 0, 15000, -40, 123},
        {Flaps8Off, 0, 15000, 39.5, 123},
        {Flaps8Off, 0, 15000, 50, 122.5},
        {Flaps8Off, 0, 15000, 75, 122},
        {Flaps8Off, 0, 15000, 95, 121.5},
        {Flaps8Off, 0, 15000, 105, 121},
        {Flaps8Off, 0, 15000, 120, 120},
        // Band 0, 23500 lb, the same in both.
        {Flaps8On, 0, 23500, -40, 136},
        {Flaps8Off, 0, 23500, 89.5, 136},
        {Flaps8On, 0, 23500, 95, 137},
        {Flaps8Off, 0, 23500, 105, 139.5},
        {Flaps8On, 0, 23500, 110, 141},
        {Flaps8Off, 0, 23500, 120, 142},
    };
    // Each case streams its chart name, band, weight and temperature, so a failure names the exact
    // point.
    for (const auto& c : cases)
        EXPECT_NEAR(ChartAt(c.chart.Procedure, c.band, c.weight, c.t), c.value, 1e-9)
            << c.chart.Name << " " << c.band << " " << c.weight << " " << c.t;
    // On the break the piece above holds: 111, where the cubic would give 110.999872.
    EXPECT_EQ(ChartAt(V1ChartFlaps8RbOn, 0, 15000, 60), 111);
}

// Pins each flaps-8 chart at 59 F at four bands, one value per weight line, lightest first. The
// band-0 rudder-boost-on row opens with 110.90, the 110.895 cubic value checked above. Where a
// line is shared between on and off the two rows agree, e.g. 136.00 at 0 ft and 23500 lb, a pair
// in the shared set tested below.
TEST_F(V1Charts, Flaps8FingerprintAt59F) {
    ExpectFingerprint(
        Flaps8On, 0,
        {110.90, 112.95, 114.00, 117.00, 120.00, 124.00, 127.00, 130.00, 133.00, 134.00, 136.00});
    ExpectFingerprint(
        Flaps8Off, 0,
        {122.05, 122.00, 122.00, 121.00, 121.00, 124.00, 127.00, 130.95, 133.00, 134.00, 136.00});
    ExpectFingerprint(
        Flaps8On, 5000,
        {112.90, 113.82, 114.95, 116.92, 120.91, 123.95, 127.90, 130.95, 133.82, 134.82, 136.90});
    ExpectFingerprint(
        Flaps8Off, 5000,
        {121.05, 121.05, 121.00, 120.05, 121.00, 123.95, 127.90, 130.95, 133.90, 134.90, 136.90});
    ExpectFingerprint(
        Flaps8On, 10000,
        {118.75, 118.85, 119.85, 121.85, 125.755, 130.80, 134.70, 136.87, 139.85, 140.85, 141.90});
    ExpectFingerprint(
        Flaps8Off, 10000,
        {120.00, 120.00, 120.00, 121.90, 125.755, 130.78, 134.75, 136.82, 139.85, 140.85, 141.90});
    ExpectFingerprint(
        Flaps8On, 12000,
        {120.80, 122.78, 122.80, 125.80, 130.75, 133.80, 136.85, 139.85, 140.90, 141.90, 143.90});
    ExpectFingerprint(
        Flaps8Off, 12000,
        {120.95, 122.82, 122.80, 125.75, 130.70, 133.78, 136.85, 140.80, 140.90, 141.90, 143.90});
}

// Values read off the charts carry a 0.005 kt tolerance; values derived by arithmetic are held
// tighter. The band-0 weight cases trace linear interpolation between neighbouring lines and
// extrapolation from the outermost two, using the 59 F fingerprint: 20500 lb is halfway between
// 124 (20000) and 127 (21000), giving 125.5. At 24000 lb the rise from 134 (23000) to 136 (23500)
// continues to 138. At 14000 lb the value is 110.8952 less the 2.0548 rise to 16000, giving
// 108.8405.
TEST_F(V1Charts, Flaps8StatedPoints) {
    struct Case {
        const ChartCase& chart;
        double band, weight, t, value, tolerance;
    } cases[] = {
        {Flaps8On, 14000, 15000, 59, 124.75, 0.005},
        {Flaps8On, 14000, 16000, 59, 123.85, 0.005},
        {Flaps8On, 9000, 16000, 59, 118.80, 0.005},
        {Flaps8On, 9000, 17000, 59, 118.75, 0.005},
        {Flaps8On, 14000, 23500, 59, 145.9, 0.005},
        {Flaps8Off, 14000, 23500, 59, 145.9, 0.005},
        {Flaps8Off, 8000, 23500, 110, 153, 1e-6},
        {Flaps8On, 8000, 23500, 110, 145, 1e-6},
        // Weights between and beyond the lines, band 0, 59 F.
        {Flaps8On, 0, 20500, 59, 125.5, 1e-9},
        {Flaps8On, 0, 22875, 59, 133.5, 1e-9},
        {Flaps8On, 0, 14000, 59, 108.8405, 1e-4},
        {Flaps8On, 0, 24000, 59, 138, 1e-9},
        {Flaps8Off, 0, 14000, 59, 122.1, 1e-9},
        {Flaps8Off, 0, 19000, 59, 121, 1e-9},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ChartAt(c.chart.Procedure, c.band, c.weight, c.t), c.value, c.tolerance)
            << c.chart.Name << " " << c.band << " " << c.weight << " " << c.t;
    // 10000 ft, 17000 lb, 110 F: rudder boost off 2 kt below on.
    EXPECT_NEAR(Line(V1ChartFlaps8RbOffTable, 10000, 17000, 110),
                Line(V1ChartFlaps8RbOnTable, 10000, 17000, 110) - 2, 1e-6);
}

// A chart function answers only for bands in its table. 11000 and 13000 fall in the 2000 ft gaps
// above 10000, 16000 lies above the top band, and 500 and 3999.9999 fall between bands. For each
// of these the result must become 0 and BandValue must stay as it was.
TEST_F(V1Charts, BandsOutsideTheSetAnswerZero) {
    for (Chart chart : {V1ChartFlaps8RbOn, V1ChartFlaps8RbOff, V1ChartFlaps20RbOn, V1ChartFlaps20RbOff}) {
        // Distinct markers 1000..1014 make any write to these entries show, since the whole array
        // is compared after each call.
        for (int k = 0; k < 15; ++k)
            ChartRegisters.BandValue[k] = 1000 + k;
        auto before = ChartRegisters.BandValue;
        for (double band : {16000.0, 11000.0, 13000.0, 500.0, 3999.9999}) {
            // Seeding 77 shows that the chart writes 0 rather than leaving the register untouched.
            ChartRegisters.ChartResult = 77;
            chart(band);
            EXPECT_EQ(ChartRegisters.ChartResult, 0) << band;
            EXPECT_EQ(ChartRegisters.BandValue, before) << band;
        }
    }
}

// A line is shared between rudder boost on and off exactly when its band and weight are listed in
// same. Listed lines must agree at every sweep temperature and at -60 and 150 F, and every
// unlisted line must differ somewhere.
TEST_F(V1Charts, Flaps8LinesTheSameWithRudderBoostOnAndOff) {
    struct Same {
        double band;
        std::vector<double> weights;
    } same[] = {
        {0, {21000, 22750, 23000, 23500}},
        {1000, {21000, 22750, 23000}},
        {2000, {21000, 22750, 23500}},
        {3000, {20000, 22000, 23000}},
        {4000, {20000, 22000}},
        {5000, {22000}},
        {6000, {22000}},
        {7000, {22750, 23000}},
        {8000, {23000}},
        {10000, {23500}},
        {12000, {22750}},
        {14000, {21000, 22000, 22750, 23000, 23500}},
    };
    // The lists hold 27 pairs, so the assertion fails if any pair is entered twice.
    std::set<std::pair<double, double>> identical;
    for (const auto& s : same)
        for (double w : s.weights)
            identical.insert({s.band, w});
    ASSERT_EQ(identical.size(), 27u);
    std::vector<double> temperatures = Sweep();
    // -60 and 150 F reach past the sweep into the outer pieces, so lines that part only there
    // still count as differing.
    temperatures.push_back(-60);
    temperatures.push_back(150);
    for (double band : Bands)
        for (double w : Weights) {
            bool differs = false, differsFromMinus20 = false;
            for (double t : temperatures) {
                bool d =
                    Line(V1ChartFlaps8RbOnTable, band, w, t) != Line(V1ChartFlaps8RbOffTable, band, w, t);
                differs |= d;
                // This flag records only differences at -20 F or warmer.
                differsFromMinus20 |= d && t >= -20;
            }
            // These two lines are not in the shared set: they must differ below -20 F yet agree
            // from -20 F up.
            bool sameFromMinus20 = (band == 2000 && w == 22000) || (band == 7000 && w == 21000);
            EXPECT_EQ(!differs, identical.count({band, w}) == 1) << band << " " << w;
            if (sameFromMinus20) {
                EXPECT_TRUE(differs) << band << " " << w;
                EXPECT_FALSE(differsFromMinus20) << band << " " << w;
            }
        }
}

namespace {

// What the charts state of their structure and ranges.
struct Structure {
    // The chart under test, giving access to its table and its name.
    const ChartCase& chart;
    // Codes passed to VRAt for this chart's VR ceiling: flaps 1 or 2, and boost 1 for on or 0 for
    // off.
    int16_t flaps, boost;
    double low, high;         // values over -20..110 F
    // Pieces are counted as breaks + 1; the lower bound must also be reached by some line, and the
    // upper bound too on rudder-boost-on charts.
    int minPieces, maxPieces; // per line
    // Highest polynomial degree any piece may have.
    int maxDegree;
    double topBreakAt14000;                      // the highest break of the 14000 ft band
    std::set<std::pair<double, double>> aboveVR; // lines a stated value takes above VR
};

// Expected highest break per band: 4000 ft gives 100, 9000 ft gives 80 and 12000 ft gives 70,
// while 14000 ft takes the chart's own value (70, or 60 for flaps 20 with rudder boost on).
double HighestBreak(double band, double at14000) {
    if (band <= 3000) return 110;
    if (band <= 5000) return 100;
    if (band <= 8000) return 90;
    if (band <= 10000) return 80;
    return band == 14000 ? at14000 : 70;
}

// Runs VRCalc for the given flaps, boost, band and weight and returns TakeoffResults.VR, leaving
// these four shared inputs set afterwards.
double VRAt(int16_t flaps, int16_t boost, double band, double weight) {
    PerfInputs.FlapsTO = flaps;
    PerfInputs.RudderBoost = boost;
    PerfInputs.PressureAlt = band;
    ChartRegisters.ChartWeight = weight;
    VRCalc();
    return TakeoffResults.VR;
}

// One row per chart, with fields in Structure order. An empty aboveVR, as for flaps 8 with rudder
// boost on, holds every line of that chart to its VR.
const Structure Structures[] = {
    {Flaps8On, 1, 1, 109, 151, 2, 8, 3, 70, {}},
    {Flaps8Off, 1, 0, 119, 153, 2, 9, 2, 70, {{8000, 23500}}},
    // 152 kt, the top of the range, lies above every VR; the given 14000 ft, 22000 lb line reaches 153 kt.
    {Flaps20On, 2, 1, 106, 152, 2, 8, 3, 60, {{14000, 23500}}},
    {Flaps20Off, 2, 0, 118, 153, 3, 8, 3, 70, {{14000, 23500}, {14000, 22000}}},
};

} // namespace

// Walks every line of each table and checks its breaks, its piece count and degree, and that
// adjacent pieces join. Lines are stored band-major as 13 bands × 11 weight slots, so a line sits
// at b * 11 + slot. The 0.0003 kt join tolerance admits the 60 F break of the 0 ft, 15000 lb line,
// where the cubic reaches 110.999872 against the constant 111.
TEST_F(V1Charts, StructureOfEveryLine) {
    const std::set<double> allowed = {-20, 0, 20, 40, 60, 70, 80, 90, 100, 110};
    for (const auto& s : Structures) {
        const BandChartTable& table = *s.chart.Table;
        std::set<double> used; // every chart uses all ten break values
        int fewest = 99, most = 0;
        ASSERT_EQ(table.BandCount, 13);
        ASSERT_EQ(table.LinesPerBand, 11);
        for (int b = 0; b < 13; ++b) {
            double band = Bands[b];
            EXPECT_EQ(table.Bands[b], band);
            // -100 lies below every allowed break, so a band whose lines had no breaks would fail
            // the top-break check.
            double top = -100;
            for (int slot = 0; slot < 11; ++slot) {
                const PiecewiseLine& line = table.Lines[b * 11 + slot];
                std::string where = std::string(s.chart.Name) + " " + std::to_string(int(band)) + " " +
                                    std::to_string(int(Weights[slot]));
                EXPECT_GE(line.BreakCount + 1, s.minPieces) << where;
                EXPECT_LE(line.BreakCount + 1, s.maxPieces) << where;
                fewest = std::min(fewest, line.BreakCount + 1);
                most = std::max(most, line.BreakCount + 1);
                for (int i = 0; i < line.BreakCount; ++i) {
                    double br = line.Breaks[i];
                    EXPECT_TRUE(allowed.count(br)) << where << " break " << br;
                    used.insert(br);
                    if (i > 0) {
                        EXPECT_LT(line.Breaks[i - 1], br) << where;
                    }
                    // Neighbouring pieces meet at their break.
                    EXPECT_NEAR(EvaluatePiece(line.Pieces[i], br), EvaluatePiece(line.Pieces[i + 1], br),
                                0.0003)
                        << where << " at " << br;
                    top = std::max(top, br);
                    // Both flaps-8 charts keep every break at or below 20 F on the 12000 ft lines
                    // from 22750 lb up; on the 14000 ft lines from 22000 lb up, only -20 and 0 F
                    // are allowed.
                    if (band == 12000 && Weights[slot] >= 22750 && s.flaps == 1) {
                        EXPECT_LE(br, 20) << where;
                    }
                    if (band == 14000 && Weights[slot] >= 22000 && s.flaps == 1) {
                        EXPECT_TRUE(br == -20 || br == 0) << where;
                    }
                }
                for (int i = 0; i <= line.BreakCount; ++i) {
                    const PolyPiece& p = line.Pieces[i];
                    EXPECT_LE(Degree(p), s.maxDegree) << where;
                    // A piece's degree is real, not rounding noise posing as a slope or a bend.
                    for (double c : {p.c1, p.c2, p.c3})
                        EXPECT_TRUE(c == 0 || std::abs(c) >= 1e-9) << where << " coefficient " << c;
                }
            }
            EXPECT_EQ(top, HighestBreak(band, s.topBreakAt14000)) << s.chart.Name << " " << band;
        }
        EXPECT_EQ(used, allowed) << s.chart.Name;
        EXPECT_EQ(fewest, s.minPieces) << s.chart.Name;
        // Only the rudder-boost-on charts must reach maxPieces; for the boost-off charts it is a
        // bound alone.
        if (s.boost == 1) {
            EXPECT_EQ(most, s.maxPieces) << s.chart.Name;
        }
    }
}

// In the flaps-8 rudder-boost-on table each listed line has exactly one cubic piece and every
// other line has none. Because a set count is 0 or 1, a line with two cubic pieces also fails.
TEST_F(V1Charts, Flaps8CubicPiecesOnlyInTheListedLines) {
    const std::set<std::pair<double, double>> cubic = {{0, 15000},    {2000, 16000}, {3000, 15000},
                                                       {3000, 16000}, {5000, 16000}, {5000, 19000},
                                                       {5000, 22750}, {5000, 23000}, {7000, 17000}};
    for (int b = 0; b < 13; ++b)
        for (int slot = 0; slot < 11; ++slot) {
            const PiecewiseLine& line = V1ChartFlaps8RbOnTable.Lines[b * 11 + slot];
            int count = 0;
            for (int i = 0; i <= line.BreakCount; ++i)
                count += Degree(line.Pieces[i]) == 3;
            EXPECT_EQ(count, cubic.count({Bands[b], Weights[slot]})) << Bands[b] << " " << Weights[slot];
        }
}

// Ranges over -20..110 F with their ends reached, and every line at or below VR of its flaps, rudder
// boost, band and weight except the stated hot end of 8000 ft, 23500 lb with rudder boost off.
TEST_F(V1Charts, RangesAndTheVRCeiling) {
    // low and high gather each chart's extremes over all bands and weights. Both bounds must hold
    // and the top must be reached within 1e-6. The bottom must be reached as well, except on the
    // flaps-8 rudder-boost-off chart, where low is only a floor.
    for (const auto& s : Structures) {
        double low = 1e9, high = -1e9;
        for (double band : Bands)
            for (double w : Weights) {
                // VR is computed once per line and compared at every temperature; the VR/V2 tests
                // show temperature does not enter VR.
                double vr = VRAt(s.flaps, s.boost, band, w);
                bool stated = s.aboveVR.count({band, w}) > 0;
                for (double t : Sweep()) {
                    double v = Line(*s.chart.Table, band, w, t);
                    low = std::min(low, v);
                    high = std::max(high, v);
                    // Lines listed in aboveVR are exempt from the VR ceiling but still count
                    // toward the range.
                    if (!stated) {
                        EXPECT_LE(v, vr + 1e-6) << s.chart.Name << " " << band << " " << w << " " << t;
                    }
                }
            }
        EXPECT_GE(low, s.low - 1e-9) << s.chart.Name;
        EXPECT_LE(high, s.high + 1e-9) << s.chart.Name;
        EXPECT_NEAR(high, s.high, 1e-6) << s.chart.Name;
        if (s.chart.Table != &V1ChartFlaps8RbOffTable) {
            EXPECT_NEAR(low, s.low, 1e-6) << s.chart.Name;
        }
    }
}

// Rudder boost on: V1 rises with weight (0.3 kt allowed where the blended shapes meet, the stated steps
// excepted) and with temperature (0.05 kt for the cubic dips).
TEST_F(V1Charts, RudderBoostOnRisesWithWeightAndTemperature) {
    // steps lists each pair of neighbouring lines, by band and lighter weight, where the heavier
    // line may fall more than 0.3 kt below the lighter one.
    struct Rising {
        const ChartCase& chart;
        std::set<std::pair<double, double>> steps; // band and lighter weight of a stated step down
    } charts[] = {
        {Flaps8On, {{9000, 16000}, {14000, 15000}}},
        {Flaps20On, {{14000, 16000}, {14000, 21000}}},
    };
    for (const auto& c : charts)
        for (double band : Bands)
            for (int slot = 0; slot < 11; ++slot) {
                double w = Weights[slot];
                std::vector<double> temperatures = Sweep();
                // Each sweep temperature may read at most 0.05 kt below the one before it.
                for (size_t i = 0; i < temperatures.size(); ++i) {
                    double t = temperatures[i];
                    double v = Line(*c.chart.Table, band, w, t);
                    if (i > 0) {
                        EXPECT_GE(v, Line(*c.chart.Table, band, w, temperatures[i - 1]) - 0.05)
                            << c.chart.Name << " " << band << " " << w << " " << t;
                    }
                    // Slot 10 is the heaviest line, with no heavier neighbour to compare against.
                    if (slot < 10 && !c.steps.count({band, w})) {
                        EXPECT_GE(Line(*c.chart.Table, band, Weights[slot + 1], t), v - 0.3)
                            << c.chart.Name << " " << band << " " << w << " " << t;
                    }
                }
            }
}

// Rudder boost off: never more than 2 kt below rudder boost on; the light sea-level lines hold 120 to
// 123 kt at every temperature, and up to 5000 ft from -20 to 70 F.
TEST_F(V1Charts, RudderBoostOffAgainstOn) {
    // Checks both chart pairs, flaps 8 and flaps 20, at every band, weight and sweep temperature.
    for (double band : Bands)
        for (double w : Weights)
            for (double t : Sweep()) {
                double off = Line(V1ChartFlaps8RbOffTable, band, w, t);
                EXPECT_GE(off, Line(V1ChartFlaps8RbOnTable, band, w, t) - 2 - 1e-6)
                    << band << " " << w << " " << t;
                if (w <= 19000 && (band == 0 || (band <= 5000 && t <= 70))) {
                    EXPECT_GE(off, 120 - 1e-9) << band << " " << w << " " << t;
                    EXPECT_LE(off, 123 + 1e-9) << band << " " << w << " " << t;
                }
                off = Line(V1ChartFlaps20RbOffTable, band, w, t);
                EXPECT_GE(off, Line(V1ChartFlaps20RbOnTable, band, w, t) - 2 - 1e-6)
                    << band << " " << w << " " << t;
                // The flaps-20 light lines, up to 18000 lb and 2000 ft, are held to 119..123 kt.
                if (w <= 18000 && band <= 2000) {
                    EXPECT_GE(off, 119 - 1e-9) << band << " " << w << " " << t;
                    EXPECT_LE(off, 123 + 1e-9) << band << " " << w << " " << t;
                    // Level or falling with temperature, but inside the cubic of 0 ft, 16000 lb.
                    if (!(band == 0 && w == 16000 && t >= 79.5 && t < 110)) {
                        // Each 0.5 F step must not raise the boost-off value; the exempt span on
                        // the 0 ft, 16000 lb line runs from 79.5 F up to but not including 110 F.
                        EXPECT_LE(Line(V1ChartFlaps20RbOffTable, band, w, t + 0.5), off + 1e-9)
                            << band << " " << w << " " << t;
                    }
                }
            }
    // From 21000 lb up the flaps-20 charts agree within 1 kt from -40 to 130 F, but for two 22000 lb lines.
    for (double band : Bands)
        for (double w : {21000.0, 22000.0, 22750.0, 23000.0, 23500.0})
            for (double t = -40; t <= 130; t += 0.5)
                if (!(w == 22000 && (band == 7000 || band == 14000))) {
                    // The 0.5 F steps are exact in binary, so the loop lands on 130 F itself.
                    EXPECT_NEAR(Line(V1ChartFlaps20RbOffTable, band, w, t),
                                Line(V1ChartFlaps20RbOnTable, band, w, t), 1 + 1e-9)
                        << band << " " << w << " " << t;
                }
}

// The committed tables are what the generator writes.
TEST(V1ChartTables, GeneratorReproducesTheCommittedTables) {
    // std::system gives a nonzero status when the probe fails, so the test is skipped rather than
    // failed on a machine without python3.
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 not available";
    // The script path is built from VARKEL_SOURCE_DIR and quoted so that a path with spaces stays
    // one argument; with --check, an exit status of 0 is the pass.
    std::string command =
        std::string("python3 \"") + VARKEL_SOURCE_DIR + "/tools/takeoff/v1_charts_gen.py\" --check";
    EXPECT_EQ(std::system(command.c_str()), 0);
}
