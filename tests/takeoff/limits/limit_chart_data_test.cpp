// Properties of the limit-weight and thrust chart data: continuity, the physical directions, the stated
// structure and value ranges, and that the committed tables are what the generator writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "base/shared_state.h"
#include "charts/band_helpers.h"
#include "takeoff/limits/brake_energy_limit.h"
#include "takeoff/limits/climb_limit.h"
#include "takeoff/limits/limit_chart_tables.h"
#include "takeoff/thrust/thrust_chart_tables.h"

namespace {

// The page's accepted temperatures at a pressure altitude, in deg F: from -45 deg C or ISA - 15,
// whichever is warmer, up to 54 - 0.0023571 A deg C.
double ColdestF(double altitude) {
    // -49 deg F is -45 deg C. ISA - 15 is 15 - 0.00198 A - 15 deg C, which is warmer than -45 deg
    // C up to about 22700 ft, so at 14000 ft the bound is 32 - 49.896 = -17.9 deg F.
    return std::max(-49.0, 32 - 1.8 * 0.00198 * altitude);
}
double HottestF(double altitude) {
    // At 0 ft the limit of 54 deg C is 129.2 deg F; at 14000 ft it is 21.0 deg C, or 69.8 deg F.
    return 1.8 * (54 - 0.0023571 * altitude) + 32;
}

// The largest step between neighbouring pieces at any break of the line.
double LargestStep(const PiecewiseLine& line) {
    // A line has BreakCount breaks and one more piece; piece i ends at Breaks[i] and piece i + 1
    // starts there, so both are evaluated at the break and the larger gap kept. A line with no
    // breaks gives 0.
    double step = 0;
    for (int i = 0; i < line.BreakCount; ++i) {
        double b = line.Breaks[i];
        step = std::max(step,
                        std::fabs(EvaluatePiece(line.Pieces[i], b) - EvaluatePiece(line.Pieces[i + 1], b)));
    }
    return step;
}

// Highest power with a non-zero coefficient, so a quadratic whose c2 is exactly zero counts as
// linear; the degree checks below rely on that.
int Degree(const PolyPiece& p) {
    if (p.c4 != 0) return 4;
    if (p.c3 != 0) return 3;
    if (p.c2 != 0) return 2;
    if (p.c1 != 0) return 1;
    return 0;
}

// Labels a limit table for trace messages; slot k of its lines is taken to sit at firstAltitude +
// 2000 k ft, which sets the hottest temperature checked on that line.
struct NamedLimitChart {
    const char* name;
    const LimitWeightChartTable& chart;
    double firstAltitude; // of slot 0
};

std::vector<NamedLimitChart> LimitCharts() {
    return {{"climb flaps 20", ClimbWeightFlaps20Table, 0},
            {"climb flaps 8", ClimbWeightFlaps8Table, 4000},
            {"brake energy flaps 20", BrakeEnergyWeightFlaps20Table, 0},
            {"brake energy flaps 8", BrakeEnergyWeightFlaps8Table, 0}};
}

// For each line: steps at breaks under 1 lb, and no rise with temperature from -49 deg F up to the
// hottest accepted at the slot's altitude, checked every half degree with 1e-6 slack. No piece may
// be above quadratic.
TEST(LimitWeightData, LinesAreContinuousAndFallWithTemperature) {
    for (const auto& named : LimitCharts()) {
        for (int c = 0; c < named.chart.CaseCount; ++c) {
            const LimitWeightCase& wc = named.chart.Cases[c];
            for (int slot = 0; slot < wc.LineCount; ++slot) {
                const PiecewiseLine& line = wc.Lines[slot];
                SCOPED_TRACE(std::string(named.name) + " case " + std::to_string(c) + " slot " +
                             std::to_string(slot));
                EXPECT_LT(LargestStep(line), 1.0);
                double altitude = named.firstAltitude + 2000 * slot;
                double previous = Evaluate(line, -49);
                for (double t = -48.5; t <= HottestF(altitude); t += 0.5) {
                    double value = Evaluate(line, t);
                    ASSERT_LE(value, previous + 1e-6) << "T " << t;
                    previous = value;
                }
                for (int i = 0; i <= line.BreakCount; ++i)
                    EXPECT_LE(Degree(line.Pieces[i]), 2);
            }
            // A null Pieces pointer means the case has no such factor and it is skipped; present
            // factors must step under 0.05 at breaks and exceed 30 across 14000 to 25000 lb.
            for (const PiecewiseLine* factor : {&wc.TailwindFactor, &wc.HeadwindFactor}) {
                if (factor->Pieces == nullptr) continue;
                EXPECT_LT(LargestStep(*factor), 0.05) << named.name << " case " << c;
                for (double w = 14000; w <= 25000; w += 50)
                    EXPECT_GT(Evaluate(*factor, w), 30) << w;
            }
        }
    }
}

// Pieces of each degree per option case, as the charts state them: lines (degrees 0 to 2) and the two wind
// factors (degrees 0 to 4). A quadratic or quartic piece must really be one.
TEST(LimitWeightData, PiecesHaveTheirStatedDegrees) {
    // lines[d] is the expected count of line pieces of degree d, up to 2, summed over all slots;
    // factors[d] counts the tailwind and headwind factor pieces together up to degree 4, and an
    // empty row expects none.
    struct Row {
        const LimitWeightChartTable& chart;
        int caseIndex;
        int lines[3];
        int factors[5];
    };
    const auto& c20 = ClimbWeightFlaps20Table;
    const auto& c8 = ClimbWeightFlaps8Table;
    const auto& b20 = BrakeEnergyWeightFlaps20Table;
    const auto& b8 = BrakeEnergyWeightFlaps8Table;
    const Row rows[] = {
        {c20, 0, {0, 16, 3}, {}},
        {c20, 1, {0, 17, 2}, {}},
        {c20, 2, {0, 11, 0}, {}},
        {c20, 3, {0, 14, 1}, {}},
        {c20, 4, {0, 13, 0}, {}},
        {c20, 5, {0, 12, 1}, {}},
        {c8, 0, {0, 14, 1}, {}},
        {c8, 1, {0, 10, 2}, {}},
        {c8, 2, {4, 2, 0}, {}},
        {c8, 3, {2, 10, 3}, {}},
        {c8, 4, {3, 5, 0}, {}},
        {c8, 5, {2, 10, 2}, {}},
        {b20, 0, {2, 16, 9}, {0, 4, 0, 0, 3}},
        {b20, 1, {2, 17, 11}, {0, 5, 3, 0, 1}},
        {b20, 2, {4, 11, 7}, {0, 4, 0, 0, 3}},
        {b20, 3, {4, 11, 8}, {0, 6, 5, 0, 0}},
        {b8, 0, {1, 22, 18}, {0, 2, 0, 1, 1}},
        {b8, 1, {0, 16, 15}, {0, 0, 2, 0, 0}},
        {b8, 2, {3, 12, 12}, {0, 1, 2, 0, 0}},
        {b8, 3, {3, 11, 15}, {0, 5, 2, 0, 0}},
    };
    for (const Row& r : rows) {
        const LimitWeightCase& c = r.chart.Cases[r.caseIndex];
        // Five counters for lines too, so a cubic or quartic line piece is counted and fails
        // against the expected zero.
        int lines[5] = {}, factors[5] = {};
        for (int slot = 0; slot < c.LineCount; ++slot)
            for (int i = 0; i <= c.Lines[slot].BreakCount; ++i)
                ++lines[Degree(c.Lines[slot].Pieces[i])];
        for (const PiecewiseLine* factor : {&c.TailwindFactor, &c.HeadwindFactor})
            if (factor->Pieces != nullptr)
                for (int i = 0; i <= factor->BreakCount; ++i)
                    ++factors[Degree(factor->Pieces[i])];
        for (int d = 0; d < 5; ++d) {
            EXPECT_EQ(lines[d], d < 3 ? r.lines[d] : 0) << "case " << r.caseIndex << " degree " << d;
            EXPECT_EQ(factors[d], r.factors[d]) << "case " << r.caseIndex << " degree " << d;
        }
    }
}

// Both minima start at 1e9 so the first accepted answer sets them.
struct Sweep {
    double lowest14000 = 1e9;
    double lowestAnywhere = 1e9;
};

// Runs a limit procedure over the altitudes and accepted temperatures of one option case and checks that
// the answer never rises with temperature nor, when checkAltitude, with altitude.
Sweep SweepLimit(void (*procedure)(), double (*answer)(), double hottestAllowedF, bool checkAltitude = true) {
    // Each row holds one entry per temperature step, NaN where the temperature is not accepted.
    // Index i in this row and in the previous altitude's row is therefore the same temperature,
    // and the altitude check compares them directly.
    const double step = 0.5;
    std::vector<double> previousRow;
    Sweep sweep;
    for (double altitude = 0; altitude <= 14000; altitude += 250) {
        std::vector<double> row;
        // 1e9 lets the first accepted temperature at each altitude pass the no-rise check.
        double previous = 1e9;
        for (double t = -49; t <= 130; t += step) {
            // Accepted means inside the page's band at this altitude and no hotter than
            // hottestAllowedF.
            bool accepted = t >= ColdestF(altitude) && t <= HottestF(altitude) && t <= hottestAllowedF;
            if (!accepted) {
                row.push_back(NAN);
                continue;
            }
            PerfInputs.PressureAlt = altitude;
            PerfInputs.ChartTemp = t;
            procedure();
            double value = answer();
            row.push_back(value);
            EXPECT_LE(value, previous + 1e-6) << "rises with T at " << altitude << " ft, " << t << " F";
            size_t i = row.size() - 1;
            // Compared only when the same temperature was accepted 250 ft lower; on the first
            // altitude previousRow is empty.
            if (checkAltitude && !previousRow.empty() && !std::isnan(previousRow[i])) {
                EXPECT_LE(value, previousRow[i] + 1e-6)
                    << "rises with altitude at " << altitude << " ft, " << t;
            }
            previous = value;
            sweep.lowestAnywhere = std::min(sweep.lowestAnywhere, value);
            if (altitude == 14000) sweep.lowest14000 = std::min(sweep.lowest14000, value);
        }
        previousRow = row;
    }
    return sweep;
}

class LimitWeightSweep : public ::testing::Test {
  protected:
    // Each sweep test starts from the startup constants; within a test the loops overwrite the
    // options they vary before each sweep.
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
    }
};

// All twelve flaps, APR and anti-ice combinations are swept: no answer may fall below 15000 lb
// anywhere, and the lowest at 14000 ft across all of them must be within 1 % of 15290.
TEST_F(LimitWeightSweep, ClimbLimitFallsAndStaysOnTheChart) {
    double lowest = 1e9;
    for (int16_t flaps : {TakeoffFlapsSetting::Flaps8, TakeoffFlapsSetting::Flaps20})
        for (int16_t apr : {AprSetting::Off, AprSetting::Armed})
            for (int16_t antiIce : {AntiIceSetting::Off, AntiIceSetting::NacHt, AntiIceSetting::Full}) {
                SCOPED_TRACE("flaps " + std::to_string(flaps) + " APR " + std::to_string(apr) + " anti-ice " +
                             std::to_string(antiIce));
                PerfInputs.FlapsTO = flaps;
                PerfInputs.AprArmed = apr;
                PerfInputs.AntiIceMode = antiIce;
                PerfInputs.RunwaySlope = 0;
                // NAC HT is refused above 10 deg C.
                double hottest = antiIce == AntiIceSetting::NacHt ? 50 : 1e9;
                Sweep s = SweepLimit(
                    ClimbLimitTO, [] { return TakeoffResults.MtowClimb; }, hottest);
                EXPECT_GE(s.lowestAnywhere, 15000);
                lowest = std::min(lowest, s.lowest14000);
            }
    EXPECT_NEAR(lowest, 15290, 15290 * 0.01);
}

// APR armed never lowers the climb limit: catches option cases swapped in a table.
TEST_F(LimitWeightSweep, AprOffNeverClimbsBetterThanArmed) {
    // Runs the climb limit with the given APR code and returns its answer, every other input as
    // last set.
    auto climb = [](int16_t apr) {
        PerfInputs.AprArmed = apr;
        ClimbLimitTO();
        return TakeoffResults.MtowClimb;
    };
    PerfInputs.RunwaySlope = 0;
    for (int16_t flaps : {TakeoffFlapsSetting::Flaps8, TakeoffFlapsSetting::Flaps20})
        for (int16_t antiIce : {AntiIceSetting::Off, AntiIceSetting::NacHt, AntiIceSetting::Full}) {
            PerfInputs.FlapsTO = flaps;
            PerfInputs.AntiIceMode = antiIce;
            for (double altitude = 0; altitude <= 14000; altitude += 500) {
                PerfInputs.PressureAlt = altitude;
                // Every accepted whole-degree temperature at every 500 ft, stepping up from the
                // coldest accepted.
                for (double t = ColdestF(altitude); t <= HottestF(altitude); t += 1) {
                    PerfInputs.ChartTemp = t;
                    // off is taken first and the armed run follows inside the comparison; both use
                    // the same altitude and temperature.
                    double off = climb(AprSetting::Off);
                    EXPECT_LE(off, climb(AprSetting::Armed) + 1e-6)
                        << "flaps " << flaps << " anti-ice " << antiIce << " at " << altitude << " ft, " << t;
                }
            }
        }
}

// Brake energy is swept for a 10-kt tailwind, calm and a 10-kt headwind, with anti-ice off or
// full; the 1 % band on 15200 applies to the lowest 14000-ft answer in the tailwind.
TEST_F(LimitWeightSweep, BrakeEnergyLimitFallsAndStaysOnTheChart) {
    double lowest = 1e9;
    for (double wind : {-10.0, 0.0, 10.0})
        for (int16_t flaps : {TakeoffFlapsSetting::Flaps8, TakeoffFlapsSetting::Flaps20})
            for (int16_t apr : {AprSetting::Off, AprSetting::Armed})
                for (int16_t antiIce : {AntiIceSetting::Off, AntiIceSetting::Full}) {
                    SCOPED_TRACE("wind " + std::to_string(wind) + " flaps " + std::to_string(flaps) +
                                 " APR " + std::to_string(apr) + " anti-ice " + std::to_string(antiIce));
                    PerfInputs.FlapsTO = flaps;
                    PerfInputs.AprArmed = apr;
                    PerfInputs.AntiIceMode = antiIce;
                    PerfInputs.WindComponent = wind;
                    // With a tailwind the non-limiting 25000-lb lines below a cut-off do limit, so the
                    // answer may step at a cut-off; altitude is checked in calm wind.
                    Sweep s = SweepLimit(
                        BrakeEnergyLimitTO, [] { return TakeoffResults.MtowBrakeEnergy; }, 1e9, wind == 0);
                    EXPECT_GE(s.lowestAnywhere, 15000);
                    if (wind == -10) lowest = std::min(lowest, s.lowest14000);
                }
    EXPECT_NEAR(lowest, 15200, 15200 * 0.01);
}

// ---------------------------------------------------------------------------------------------
// Takeoff and APR thrust

struct NamedThrustChart {
    // lowPieces and highPieces are the piece counts expected for the low- and high-altitude limit
    // lines.
    const char* name;
    const ThrustChartTable& chart;
    int lowPieces, highPieces;
};

std::vector<NamedThrustChart> ThrustCharts() {
    return {{"takeoff off", TakeoffThrustNoAntiIceTable, 7, 9},
            {"takeoff NAC HT", TakeoffThrustNacHeatTable, 1, 4},
            {"takeoff full", TakeoffThrustFullAntiIceTable, 1, 4},
            {"APR off", AprThrustNoAntiIceTable, 6, 6},
            {"APR NAC HT", AprThrustNacHeatTable, 3, 3},
            {"APR full", AprThrustFullAntiIceTable, 3, 3}};
}

// Coefficients are short decimals as the charts are read: c0 to 3 decimals, c1 to 6, c2 to 8.
void ExpectShortDecimals(const PiecewiseLine& line) {
    // Scaling by the decimals allowed must give a whole number to a relative 1e-6, so c1 =
    // -0.123456 becomes -123456; cubic and quartic terms must be absent.
    for (int i = 0; i <= line.BreakCount; ++i) {
        const PolyPiece& p = line.Pieces[i];
        for (auto [c, scale] : {std::pair{p.c0, 1e3}, std::pair{p.c1, 1e6}, std::pair{p.c2, 1e8}})
            EXPECT_NEAR(c * scale, std::round(c * scale), 1e-6 * std::max(1.0, std::fabs(c * scale))) << c;
        EXPECT_EQ(p.c3, 0);
        EXPECT_EQ(p.c4, 0);
    }
}

// End pieces are at most linear, so the line runs on straight beyond its outer breaks; no piece
// may be above quadratic.
void ExpectStraightEnds(const PiecewiseLine& line) {
    EXPECT_LE(Degree(line.Pieces[0]), 1);
    EXPECT_LE(Degree(line.Pieces[line.BreakCount]), 1);
    for (int i = 0; i <= line.BreakCount; ++i)
        EXPECT_LE(Degree(line.Pieces[i]), 2);
}

// Per chart: 14 altitude lines with up to four breaks, all between -50 and 84 deg F, steps under
// 0.08 at breaks, and a top line of a single piece.
TEST(ThrustData, AltitudeLinesRiseWithTemperatureAndAltitude) {
    for (const auto& named : ThrustCharts()) {
        SCOPED_TRACE(named.name);
        ASSERT_EQ(named.chart.LineCount, 14);
        for (int k = 0; k < 14; ++k) {
            const PiecewiseLine& line = named.chart.AltitudeLines[k];
            EXPECT_LT(LargestStep(line), 0.08);
            EXPECT_GE(line.BreakCount, 0);
            EXPECT_LE(line.BreakCount, 4);
            for (int i = 0; i < line.BreakCount; ++i) {
                EXPECT_GE(line.Breaks[i], -50);
                EXPECT_LE(line.Breaks[i], 84);
            }
            ExpectStraightEnds(line);
            ExpectShortDecimals(line);
        }
        EXPECT_EQ(named.chart.AltitudeLines[13].BreakCount, 0);
        // Strict rises every half degree from -49 to 130 deg F: each line with temperature, and
        // each line above the one below it at the same temperature, so the lines never touch or
        // cross.
        for (double t = -49; t <= 130; t += 0.5) {
            for (int k = 0; k < 14; ++k) {
                double value = Evaluate(named.chart.AltitudeLines[k], t);
                EXPECT_GT(Evaluate(named.chart.AltitudeLines[k], t + 0.5), value) << k << " T " << t;
                if (k < 13) {
                    EXPECT_GT(Evaluate(named.chart.AltitudeLines[k + 1], t), value) << k << " T " << t;
                }
            }
        }
        // About 82 to 103 % at -40 deg F and 96 to between 120 and 122 % at 104 deg F, -1000-ft line to
        // 12000-ft line.
        EXPECT_NEAR(Evaluate(named.chart.AltitudeLines[0], -40), 82, 0.82);
        EXPECT_NEAR(Evaluate(named.chart.AltitudeLines[13], -40), 103, 1.03);
        EXPECT_NEAR(Evaluate(named.chart.AltitudeLines[0], 104), 96, 0.96);
        EXPECT_GE(Evaluate(named.chart.AltitudeLines[13], 104), 120 * 0.99);
        EXPECT_LE(Evaluate(named.chart.AltitudeLines[13], 104), 122 * 1.01);
    }
}

// Both limit lines must fall strictly with temperature over the whole sweep, keep straight ends
// and short decimals, and pass within 1 % of the stated bands at -40, 59 and 104 deg F.
TEST(ThrustData, LimitLinesFallWithinTheirBands) {
    for (const auto& named : ThrustCharts()) {
        SCOPED_TRACE(named.name);
        for (const auto* line : {&named.chart.LowAltitudeLimit, &named.chart.HighAltitudeLimit}) {
            EXPECT_LT(LargestStep(*line), 0.08);
            ExpectStraightEnds(*line);
            ExpectShortDecimals(*line);
            for (double t = -49; t <= 130; t += 0.5)
                EXPECT_LT(Evaluate(*line, t + 0.5), Evaluate(*line, t)) << t;
            struct Band {
                double t, low, high;
            };
            // "About" these bands: within 1 % of their ends.
            for (Band b : {Band{-40, 104, 109}, Band{59, 93, 98}, Band{104, 88, 94}}) {
                EXPECT_GE(Evaluate(*line, b.t), b.low * 0.99) << b.t;
                EXPECT_LE(Evaluate(*line, b.t), b.high * 1.01) << b.t;
            }
        }
        // BreakCount + 1 is the number of pieces.
        EXPECT_EQ(named.chart.LowAltitudeLimit.BreakCount + 1, named.lowPieces);
        EXPECT_EQ(named.chart.HighAltitudeLimit.BreakCount + 1, named.highPieces);
    }
}

// ---------------------------------------------------------------------------------------------
// Maximum continuous thrust

struct NamedMcChart {
    const char* name;
    const McThrustChartTable& chart;
    // Expected piece count for each of the 12 altitude lines, lowest line first.
    std::vector<int> pieces;
    std::vector<std::string> degrees; // per line, coldest piece first, where the chart states them
};

// Only the anti-ice-off chart states its piece degrees: each string has one digit per piece, so
// "1222122222211" is 13 pieces, linear at both ends. The other charts leave the list empty and
// skip that check.
std::vector<NamedMcChart> McCharts() {
    return {{"off",
             McThrustNoAntiIceTable,
             {13, 12, 11, 9, 9, 7, 8, 7, 6, 5, 5, 5},
             {"1222122222211", "111121222211", "11212212211", "122211211", "122221111", "1212221", "12222211",
              "1212211", "122211", "12221", "11221", "12221"}},
            {"NAC HT", McThrustNacHeatTable, {14, 11, 12, 10, 9, 7, 7, 7, 6, 5, 5, 5}, {}},
            {"full", McThrustFullAntiIceTable, {14, 12, 12, 10, 8, 8, 7, 7, 6, 5, 5, 5}, {}}};
}

// Per MC chart: 12 lines with the listed piece counts, steps under 0.002 at breaks, straight ends,
// and breaks on multiples of 5 between -65 and 50.
TEST(McThrustData, StructureAndContinuity) {
    for (const auto& named : McCharts()) {
        SCOPED_TRACE(named.name);
        ASSERT_EQ(named.chart.LineCount, 12);
        for (int k = 0; k < 12; ++k) {
            const PiecewiseLine& line = named.chart.AltitudeLines[k];
            EXPECT_EQ(line.BreakCount + 1, named.pieces[k]) << k;
            EXPECT_LT(LargestStep(line), 0.002) << k;
            ExpectStraightEnds(line);
            if (!named.degrees.empty()) {
                std::string degrees;
                for (int i = 0; i <= line.BreakCount; ++i)
                    degrees += char('0' + Degree(line.Pieces[i]));
                EXPECT_EQ(degrees, named.degrees[k]) << k;
            }
            for (int i = 0; i < line.BreakCount; ++i) {
                // fmod keeps the sign, so a break at -10 gives -0.0, which compares equal to 0.0.
                EXPECT_EQ(std::fmod(line.Breaks[i], 5.0), 0.0) << line.Breaks[i];
                EXPECT_GE(line.Breaks[i], -65);
                EXPECT_LE(line.Breaks[i], 50);
            }
        }
    }
}

// The sweep sets PerfInputs.PressureAlt and TakeoffWork.TempClimbC before each
// EvaluateMcThrustChart call and collects ChartRegisters.ChartResult, covering 0 to 14000 ft every
// 100 ft and -70 to 55 every quarter degree.
TEST(McThrustData, InterpolatedRangeAndAntiIceOrder) {
    ResetSharedState();
    SetStartupConstants();
    const auto charts = McCharts();
    for (const auto& named : charts) {
        SCOPED_TRACE(named.name);
        double lowest = 1e9, highest = -1e9;
        for (double altitude = 0; altitude <= 14000; altitude += 100) {
            PerfInputs.PressureAlt = altitude;
            for (double t = -70; t <= 55; t += 0.25) {
                TakeoffWork.TempClimbC = t;
                EvaluateMcThrustChart(named.chart);
                lowest = std::min(lowest, ChartRegisters.ChartResult);
                highest = std::max(highest, ChartRegisters.ChartResult);
            }
        }
        // Every chart stays within 78.05 to 100.47 with 0.005 slack; only the anti-ice-off chart
        // must reach both ends.
        EXPECT_GE(lowest, 78.05 - 0.005);
        EXPECT_LE(highest, 100.47 + 0.005);
        if (&named.chart == &McThrustNoAntiIceTable) {
            EXPECT_NEAR(lowest, 78.05, 0.005);
            EXPECT_NEAR(highest, 100.47, 0.005);
        }
        // At 15 deg C every chart falls from 92 to 93 % at 0 ft to 83 to 88 % at 51000 ft.
        double at15 = Evaluate(named.chart.AltitudeLines[0], 15);
        EXPECT_GE(at15, 92);
        EXPECT_LE(at15, 93);
        double top = Evaluate(named.chart.AltitudeLines[11], 15);
        EXPECT_GE(top, 83);
        EXPECT_LE(top, 88);
    }
    // Line by line from -10 to 60 every quarter degree, NAC HT is never above off and full never
    // above NAC HT, with 1e-9 slack; charts[0] to charts[2] are off, NAC HT and full in McCharts
    // order.
    for (int k = 0; k < 12; ++k)
        for (double t = -10; t <= 60; t += 0.25) {
            double off = Evaluate(charts[0].chart.AltitudeLines[k], t);
            double nac = Evaluate(charts[1].chart.AltitudeLines[k], t);
            double full = Evaluate(charts[2].chart.AltitudeLines[k], t);
            EXPECT_LE(nac, off + 1e-9) << k << " " << t;
            EXPECT_LE(full, nac + 1e-9) << k << " " << t;
        }
}

// On the 0-ft line NAC HT keeps the anti-ice-off pieces below 5 deg C, full those of NAC HT below 10.
TEST(McThrustData, ZeroFootLineSharesItsColdPieces) {
    // a is the chart whose cold pieces are shared, b the one that must repeat them, and below the
    // temperature up to which they are shared.
    struct Pair {
        const McThrustChartTable &a, &b;
        double below;
    };
    for (Pair p : {Pair{McThrustNoAntiIceTable, McThrustNacHeatTable, 5},
                   Pair{McThrustNacHeatTable, McThrustFullAntiIceTable, 10}}) {
        const PiecewiseLine& a = p.a.AltitudeLines[0];
        const PiecewiseLine& b = p.b.AltitudeLines[0];
        // Walks a's breaks up to below; piece i lies under Breaks[i], so a matching break and
        // matching c0 to c2 make the two pieces identical, since ExpectStraightEnds already keeps
        // c3 and c4 at zero.
        for (int i = 0; i < a.BreakCount && a.Breaks[i] <= p.below; ++i) {
            ASSERT_EQ(a.Breaks[i], b.Breaks[i]);
            const PolyPiece &pa = a.Pieces[i], &pb = b.Pieces[i];
            EXPECT_EQ(pa.c0, pb.c0) << i;
            EXPECT_EQ(pa.c1, pb.c1) << i;
            EXPECT_EQ(pa.c2, pb.c2) << i;
        }
    }
}

// ---------------------------------------------------------------------------------------------

TEST(ChartGenerator, CommittedTablesAreWhatTheGeneratorWrites) {
    // Skipped when python3 cannot be started; otherwise the generator runs with --check from the
    // source tree named by VARKEL_SOURCE_DIR, and the test passes only on exit status 0.
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 not available";
    std::string command =
        std::string("python3 \"") + VARKEL_SOURCE_DIR + "/tools/takeoff/limit_charts.py\" --check";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

} // namespace
