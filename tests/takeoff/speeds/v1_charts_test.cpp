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

namespace {

using Chart = void (*)(double);

constexpr double Bands[13] = {0, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 12000, 14000};
constexpr double Weights[11] = {15000, 16000, 17000, 18000, 19000, 20000, 21000, 22000, 22750, 23000, 23500};

int BandIndex(double band) {
    return static_cast<int>(std::find(Bands, Bands + 13, band) - Bands);
}
int Slot(double weight) {
    return static_cast<int>(std::find(Weights, Weights + 11, weight) - Weights);
}

class V1Charts : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
    }
};

// A line's value straight from the table.
double Line(const BandChartTable& table, double band, double weight, double t) {
    return Evaluate(table.Lines[BandIndex(band) * 11 + Slot(weight)], t);
}

// The chart's value through its procedure.
double ChartAt(Chart chart, double band, double weight, double t) {
    PerfInputs.ChartTemp = t;
    ChartRegisters.ChartWeight = weight;
    chart(band);
    return ChartRegisters.ChartResult;
}

struct ChartCase {
    const char* Name;
    Chart Procedure;
    const BandChartTable* Table;
};
const ChartCase Flaps8On{"8 on", V1ChartFlaps8RbOn, &V1ChartFlaps8RbOnTable};
const ChartCase Flaps8Off{"8 off", V1ChartFlaps8RbOff, &V1ChartFlaps8RbOffTable};
const ChartCase Flaps20On{"20 on", V1ChartFlaps20RbOn, &V1ChartFlaps20RbOnTable};
const ChartCase Flaps20Off{"20 off", V1ChartFlaps20RbOff, &V1ChartFlaps20RbOffTable};

// The temperatures of the sweeps: -20 to 110 F by 0.5 F.
std::vector<double> Sweep() {
    std::vector<double> t;
    for (int i = -40; i <= 220; ++i)
        t.push_back(i / 2.0);
    return t;
}

void ExpectFingerprint(const ChartCase& chart, double band, const std::vector<double>& values) {
    for (int slot = 0; slot < 11; ++slot) {
        double v = ChartAt(chart.Procedure, band, Weights[slot], 59);
        EXPECT_EQ(ChartRegisters.BandValue[slot], v);
        // 125.755 is exact; the others are shown to two decimals.
        double tolerance = values[slot] == 125.755 ? 1e-6 : 0.005;
        EXPECT_NEAR(v, values[slot], tolerance) << chart.Name << " " << band << " " << Weights[slot];
    }
}

} // namespace

TEST_F(V1Charts, GivenFlaps8LinesAsStated) {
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
    for (const auto& c : cases)
        EXPECT_NEAR(ChartAt(c.chart.Procedure, c.band, c.weight, c.t), c.value, 1e-9)
            << c.chart.Name << " " << c.band << " " << c.weight << " " << c.t;
    // On the break the piece above holds: 111, where the cubic would give 110.999872.
    EXPECT_EQ(ChartAt(V1ChartFlaps8RbOn, 0, 15000, 60), 111);
}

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

TEST_F(V1Charts, BandsOutsideTheSetAnswerZero) {
    for (Chart chart : {V1ChartFlaps8RbOn, V1ChartFlaps8RbOff, V1ChartFlaps20RbOn, V1ChartFlaps20RbOff}) {
        for (int k = 0; k < 15; ++k)
            ChartRegisters.BandValue[k] = 1000 + k;
        auto before = ChartRegisters.BandValue;
        for (double band : {16000.0, 11000.0, 13000.0, 500.0, 3999.9999}) {
            ChartRegisters.ChartResult = 77;
            chart(band);
            EXPECT_EQ(ChartRegisters.ChartResult, 0) << band;
            EXPECT_EQ(ChartRegisters.BandValue, before) << band;
        }
    }
}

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
    std::set<std::pair<double, double>> identical;
    for (const auto& s : same)
        for (double w : s.weights)
            identical.insert({s.band, w});
    ASSERT_EQ(identical.size(), 27u);
    std::vector<double> temperatures = Sweep();
    temperatures.push_back(-60);
    temperatures.push_back(150);
    for (double band : Bands)
        for (double w : Weights) {
            bool differs = false, differsFromMinus20 = false;
            for (double t : temperatures) {
                bool d =
                    Line(V1ChartFlaps8RbOnTable, band, w, t) != Line(V1ChartFlaps8RbOffTable, band, w, t);
                differs |= d;
                differsFromMinus20 |= d && t >= -20;
            }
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
    const ChartCase& chart;
    int16_t flaps, boost;
    double low, high;         // values over -20..110 F
    int minPieces, maxPieces; // per line
    int maxDegree;
    double topBreakAt14000;                      // the highest break of the 14000 ft band
    std::set<std::pair<double, double>> aboveVR; // lines a stated value takes above VR
};

double HighestBreak(double band, double at14000) {
    if (band <= 3000) return 110;
    if (band <= 5000) return 100;
    if (band <= 8000) return 90;
    if (band <= 10000) return 80;
    return band == 14000 ? at14000 : 70;
}

int Degree(const PolyPiece& p) {
    if (p.c4 != 0) return 4;
    if (p.c3 != 0) return 3;
    if (p.c2 != 0) return 2;
    if (p.c1 != 0) return 1;
    return 0;
}

double VRAt(int16_t flaps, int16_t boost, double band, double weight) {
    PerfInputs.FlapsTO = flaps;
    PerfInputs.RudderBoost = boost;
    PerfInputs.PressureAlt = band;
    ChartRegisters.ChartWeight = weight;
    VRCalc();
    return TakeoffResults.VR;
}

const Structure Structures[] = {
    {Flaps8On, 1, 1, 109, 151, 2, 8, 3, 70, {}},
    {Flaps8Off, 1, 0, 119, 153, 2, 9, 2, 70, {{8000, 23500}}},
    // 152 kt, the top of the range, lies above every VR; the given 14000 ft, 22000 lb line reaches 153 kt.
    {Flaps20On, 2, 1, 106, 152, 2, 8, 3, 60, {{14000, 23500}}},
    {Flaps20Off, 2, 0, 118, 153, 3, 8, 3, 70, {{14000, 23500}, {14000, 22000}}},
};

} // namespace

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
        if (s.boost == 1) {
            EXPECT_EQ(most, s.maxPieces) << s.chart.Name;
        }
    }
}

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
    for (const auto& s : Structures) {
        double low = 1e9, high = -1e9;
        for (double band : Bands)
            for (double w : Weights) {
                double vr = VRAt(s.flaps, s.boost, band, w);
                bool stated = s.aboveVR.count({band, w}) > 0;
                for (double t : Sweep()) {
                    double v = Line(*s.chart.Table, band, w, t);
                    low = std::min(low, v);
                    high = std::max(high, v);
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
                for (size_t i = 0; i < temperatures.size(); ++i) {
                    double t = temperatures[i];
                    double v = Line(*c.chart.Table, band, w, t);
                    if (i > 0) {
                        EXPECT_GE(v, Line(*c.chart.Table, band, w, temperatures[i - 1]) - 0.05)
                            << c.chart.Name << " " << band << " " << w << " " << t;
                    }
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
                if (w <= 18000 && band <= 2000) {
                    EXPECT_GE(off, 119 - 1e-9) << band << " " << w << " " << t;
                    EXPECT_LE(off, 123 + 1e-9) << band << " " << w << " " << t;
                    // Level or falling with temperature, but inside the cubic of 0 ft, 16000 lb.
                    if (!(band == 0 && w == 16000 && t >= 79.5 && t < 110)) {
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
                    EXPECT_NEAR(Line(V1ChartFlaps20RbOffTable, band, w, t),
                                Line(V1ChartFlaps20RbOnTable, band, w, t), 1 + 1e-9)
                        << band << " " << w << " " << t;
                }
}

// The committed tables are what the generator writes.
TEST(V1ChartTables, GeneratorReproducesTheCommittedTables) {
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 not available";
    std::string command = std::string("python3 \"") + VARKEL_SOURCE_DIR + "/tools/takeoff/v1_charts_gen.py\" --check";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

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
    for (const auto& c : cases)
        EXPECT_NEAR(ChartAt(c.chart.Procedure, c.band, c.weight, c.t), c.value, c.tolerance)
            << c.chart.Name << " " << c.band << " " << c.weight << " " << c.t;
}

// The stated cubic pieces, coefficients as stored, are the only cubic pieces of the flaps-20 charts.
TEST_F(V1Charts, Flaps20CubicPieces) {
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
    std::set<std::tuple<const BandChartTable*, double, double>> listed;
    for (const auto& c : cubics) {
        listed.insert({c.chart.Table, c.band, c.weight});
        const PiecewiseLine& line = c.chart.Table->Lines[BandIndex(c.band) * 11 + Slot(c.weight)];
        bool found = false;
        for (int i = 1; i < line.BreakCount; ++i)
            if (line.Breaks[i - 1] == c.from && line.Breaks[i] == c.to) {
                const PolyPiece& p = line.Pieces[i];
                EXPECT_EQ(p.c0, c.piece.c0);
                EXPECT_EQ(p.c1, c.piece.c1);
                EXPECT_EQ(p.c2, c.piece.c2);
                EXPECT_EQ(p.c3, c.piece.c3);
                found = true;
            }
        EXPECT_TRUE(found) << c.chart.Name << " " << c.band << " " << c.weight;
    }
    for (const ChartCase* chart : {&Flaps20On, &Flaps20Off})
        for (int b = 0; b < 13; ++b)
            for (int slot = 0; slot < 11; ++slot) {
                const PiecewiseLine& line = chart->Table->Lines[b * 11 + slot];
                int count = 0;
                for (int i = 0; i <= line.BreakCount; ++i)
                    count += Degree(line.Pieces[i]) == 3;
                EXPECT_EQ(count, int(listed.count({chart->Table, Bands[b], Weights[slot]})))
                    << chart->Name << " " << Bands[b] << " " << Weights[slot];
            }
}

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
            endingFalling += line.Pieces[line.BreakCount].c1 < 0;
        }
    EXPECT_EQ(endingFalling, 11);
    for (const auto& f : falling) {
        const PiecewiseLine& line = V1ChartFlaps20RbOffTable.Lines[BandIndex(f.band) * 11 + Slot(f.weight)];
        EXPECT_EQ(line.Breaks[line.BreakCount - 1], f.from) << f.band << " " << f.weight;
        EXPECT_NEAR(line.Pieces[line.BreakCount].c1, -0.1, 1e-12) << f.band << " " << f.weight;
    }
}

// The stated crossings at 14000 ft: with rudder boost on the 17000 lb line runs under the 16000 lb line
// from 20 to 60 F and the 22000 lb line under the 21000 lb line above 50 F; with rudder boost off the
// 22000 lb line runs over the 22750 lb line above 40 F.
TEST_F(V1Charts, Flaps20CrossingsAt14000Ft) {
    struct Crossing {
        const BandChartTable& table;
        double lower, upper; // the line stated below, the line stated above
        double from, to;
    } crossings[] = {
        {V1ChartFlaps20RbOnTable, 17000, 16000, 20, 60},
        {V1ChartFlaps20RbOnTable, 22000, 21000, 51, 110},
        {V1ChartFlaps20RbOffTable, 22750, 22000, 40.5, 110},
    };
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
        double v[6];
        for (int slot = 0; slot < 6; ++slot)
            v[slot] = Line(V1ChartFlaps20RbOffTable, band, Weights[slot], 59);
        int lowest = static_cast<int>(std::min_element(v + 1, v + 6) - v);
        EXPECT_GE(v[lowest], 119 - 1e-9) << band;
        EXPECT_LE(v[lowest], 121 + 1e-9) << band;
        EXPECT_LE(v[lowest], v[0]) << band;
        for (int slot = 1; slot <= lowest; ++slot)
            EXPECT_LE(v[slot], v[slot - 1] + 1e-9) << band << " " << Weights[slot];
    }
}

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
    for (double band : Bands)
        for (double w : Weights) {
            if (band == 14000 && w == 22000) continue;
            double on =
                Line(V1ChartFlaps8RbOnTable, band, w, 59) - Line(V1ChartFlaps20RbOnTable, band, w, 59);
            EXPECT_GE(on, 1 - 1e-9) << band << " " << w;
            EXPECT_LE(on, 6 + 1e-9) << band << " " << w;
            double off =
                Line(V1ChartFlaps8RbOffTable, band, w, 59) - Line(V1ChartFlaps20RbOffTable, band, w, 59);
            EXPECT_GE(off, -1 - 1e-9) << band << " " << w;
            EXPECT_LE(off, 6 + 1e-9) << band << " " << w;
        }
}

namespace {

struct PieceCounts {
    int byDegree[4] = {0, 0, 0, 0};
    int constantFirst = 0, constantLast = 0, risingLast = 0, quadraticLast = 0, risingFirstHeavy = 0;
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
            c.risingFirstHeavy += Weights[slot] >= 21000 && Degree(first) == 1 && first.c1 == 0.05;
            c.risingLast += Degree(last) == 1 && last.c1 > 0;
            c.quadraticLast += Degree(last) == 2;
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
    PieceCounts on8 = Count(V1ChartFlaps8RbOnTable), off8 = Count(V1ChartFlaps8RbOffTable);
    EXPECT_EQ(on8.constantFirst, 111);
    EXPECT_EQ(off8.constantFirst, 118);

    PieceCounts on20 = Count(V1ChartFlaps20RbOnTable);
    EXPECT_EQ(on20.byDegree[0], 193);
    EXPECT_EQ(on20.byDegree[1], 396);
    EXPECT_EQ(on20.byDegree[2], 99);
    EXPECT_EQ(on20.byDegree[3], 6);
    EXPECT_EQ(on20.risingLast, 116);
    EXPECT_EQ(on20.constantLast, 26);
    EXPECT_GE(on20.lowestLevelEnd, 119);
    EXPECT_LE(on20.highestLevelEnd, 140);
    EXPECT_EQ(on20.quadraticLast, 1);
    EXPECT_EQ(on20.risingFirstHeavy, 8);

    PieceCounts off20 = Count(V1ChartFlaps20RbOffTable);
    EXPECT_EQ(off20.byDegree[0], 259);
    EXPECT_EQ(off20.byDegree[1], 422);
    EXPECT_EQ(off20.byDegree[2], 56);
    EXPECT_EQ(off20.byDegree[3], 13);
}
