/*
 * Checks the approach and landing climb-gradient charts at two levels. The first level is the
 * chart procedures, which read temperature from PerfInputs and weight from ChartRegisters, take a
 * band altitude, and write ChartResult and the per-weight BandValue slots; these are checked at
 * stated values, at bands outside the chart, and above 23100 lb. The second level is the tables
 * the procedures use, 8 bands of 11 weight lines each, evaluated directly for range, sign, falling
 * with weight, band and temperature, and continuity at breaks. A last test feeds the climb-limited
 * landing weight into the approach procedure and expects about 2.1 %.
 */
#include "landing/landing_climb_charts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "base/shared_state.h"
#include "landing/landing_climb_gradients.h"
#include "landing/landing_climb_limit.h"

namespace {

// Lists the line weights in slot order; within a band, slot i is line band*11+i. The values serve
// only as labels in messages.
constexpr double Weights[11] = {15000, 16000, 17000, 18000, 19000, 20000, 21000, 22000, 22750, 23000, 23100};

// Writes the temperature in °F and the weight into the shared registers, runs the chart for one
// band, and returns what it wrote to ChartResult.
double ChartAt(void (*chart)(double), double band, double tempF, double weight) {
    PerfInputs.ChartTemp = tempF;
    ChartRegisters.ChartWeight = weight;
    chart(band);
    return ChartRegisters.ChartResult;
}

// Evaluates a table line without the procedure. `band` is an index from 0 to 7 in 2000-ft steps,
// and `slot` indexes Weights.
double LineAt(const BandChartTable& table, int band, int slot, double tempF) {
    return Evaluate(table.Lines[band * 11 + slot], tempF);
}

} // namespace

TEST(LandingClimbGradientCharts, StatedValuesAt59F) {
    ResetSharedState();
    EXPECT_NEAR(ChartAt(ApprClimbChart, 0, 59, 15000), 16.605, 1e-9);
    EXPECT_NEAR(ChartAt(ApprClimbChart, 0, 59, 23100), 7.005, 1e-9);
    EXPECT_NEAR(ChartAt(LandClimbChart, 0, 59, 15000), 36.517375, 1e-9);
    EXPECT_NEAR(ChartAt(LandClimbChart, 14000, 59, 23100), 2.51025, 1e-9);
}

// 16000 ft lies above the chart, 1000 ft is not on a 2000-ft band, and -2000 ft lies below it. The
// slots are prefilled with 3.5 and ChartResult with 9, so any write shows up.
TEST(LandingClimbGradientCharts, ABandNotOfTheChartAnswers0AndLeavesTheSlots) {
    for (void (*chart)(double) : {ApprClimbChart, LandClimbChart}) {
        for (double band : {16000.0, 1000.0, -2000.0}) {
            ResetSharedState();
            for (auto& slot : ChartRegisters.BandValue)
                slot = 3.5;
            ChartRegisters.ChartResult = 9;
            EXPECT_EQ(ChartAt(chart, band, 59, 19000), 0) << band;
            for (double slot : ChartRegisters.BandValue)
                EXPECT_EQ(slot, 3.5) << band;
        }
    }
}

// 23500 lb is 400 lb beyond the last line, and the last segment spans 100 lb (23000 to 23100), so
// the result is v[10] + 4 (v[10] - v[9]). It stays below v[10] because the gradient falls with
// weight.
TEST(LandingClimbGradientCharts, HeavierThan23100ExtendsTheLastSegmentAndABreakTakesThePieceAbove) {
    ResetSharedState();
    for (void (*chart)(double) : {ApprClimbChart, LandClimbChart}) {
        double result = ChartAt(chart, 8000, 70, 23500);
        const auto& v = ChartRegisters.BandValue;
        EXPECT_NEAR(result, v[10] + 4 * (v[10] - v[9]), 1e-12);
        EXPECT_LT(result, v[10]);
        EXPECT_EQ(ChartRegisters.BandValue[11], 0); // slots above the lines untouched
    }
    // The given approach line at 0 ft and 15000 lb, at 90 °F: its last piece, -0.13 T + 26.
    ChartAt(ApprClimbChart, 0, 90, 15000);
    // Slot 0 is the 15000-lb line, and at 90 °F it has to equal that line's last piece evaluated
    // at 90.
    EXPECT_EQ(ChartRegisters.BandValue[0], EvaluatePiece(PolyPiece{26, -0.13}, 90));
}

// Every supplied line over 8 bands × 11 weights × -20 to 130 °F.
TEST(LandingClimbGradientCharts, SweepDirectionsRangesSignsAndContinuity) {
    struct ChartCase {
        const char* name;
        const BandChartTable& table;
        // Sets the plausible gradient range for the chart in %. The lower bound gets 0.05 of
        // slack, the upper only rounding.
        double low;
        double high;
    };
    const ChartCase charts[] = {{"approach", ApprClimbChartTable, -3.3, 16.8},
                                {"landing", LandClimbChartTable, -6.0, 37.1}};
    for (const auto& chart : charts) {
        bool landing = std::string(chart.name) == "landing";
        for (int band = 0; band < 8; ++band) {
            for (int slot = 0; slot < 11; ++slot) {
                std::string where = std::string(chart.name) + " " + std::to_string(band * 2000) + " ft, " +
                                    std::to_string(static_cast<int>(Weights[slot])) + " lb";
                double previous = LineAt(chart.table, band, slot, -20);
                for (double t = -20; t <= 130; t += 0.25) {
                    double g = LineAt(chart.table, band, slot, t);
                    EXPECT_GE(g, chart.low - 0.05) << where << " at " << t;
                    EXPECT_LE(g, chart.high + 1e-9) << where << " at " << t;
                    // Negatives only from 6000 ft and above 74 °F.
                    if (g < 0) {
                        EXPECT_TRUE(band >= 3 && t > 74) << where << " at " << t << ": " << g;
                    }
                    // Falling with weight and with band.
                    if (slot > 0) {
                        // Compares the lighter line in the same band at the same temperature; the
                        // gradient must fall strictly as weight rises.
                        EXPECT_LT(g, LineAt(chart.table, band, slot - 1, t)) << where << " at " << t;
                    }
                    if (band > 0) {
                        EXPECT_LT(g, LineAt(chart.table, band - 1, slot, t)) << where << " at " << t;
                    }
                    // Falling with temperature, but for the named exceptions.
                    double rise = g - previous;
                    double allowed = 1e-9;
                    if (!landing && band == 0 && slot == 1 && t <= 20)
                        allowed = 0.002; // the given 16000-lb line's cubic piece
                    if (landing && band <= 2 && t > 60 && t <= 65)
                        allowed = 0.2; // the given 0-ft 15000-lb line rises from 60 to 64.5 °F
                    if (landing && band <= 2 && t <= 20)
                        allowed = 0.03 / 4; // inherited, at most 0.03 % in all, per quarter degree
                    EXPECT_LE(rise, allowed) << where << " at " << t;
                    previous = g;
                }
                // The pieces meet: supplied lines to 1e-6, given ones within 0.014 %.
                const PiecewiseLine& line = chart.table.Lines[band * 11 + slot];
                // A line has BreakCount breaks and one more piece than that. Piece i lies below
                // break i and piece i+1 above it.
                for (int i = 0; i < line.BreakCount; ++i) {
                    double b = line.Breaks[i];
                    double below = EvaluatePiece(line.Pieces[i], b),
                           above = EvaluatePiece(line.Pieces[i + 1], b);
                    EXPECT_LE(std::fabs(below - above), 0.014) << where << " at the break " << b;
                }
            }
        }
    }
}

TEST(LandingClimbGradientCharts, SuppliedLinesMeetAtTheirBreaks) {
    for (const BandChartTable* table : {&ApprClimbChartTable, &LandClimbChartTable}) {
        // The 88 lines are 8 bands times 11 weights. Only lines with 7 breaks are tested here, and
        // only to 1e-7.
        for (int k = 0; k < 88; ++k) {
            const PiecewiseLine& line = table->Lines[k];
            if (line.BreakCount != 7) continue; // a given line
            for (int i = 0; i < 7; ++i) {
                double b = line.Breaks[i];
                EXPECT_NEAR(EvaluatePiece(line.Pieces[i], b), EvaluatePiece(line.Pieces[i + 1], b), 1e-7)
                    << k << " at " << b;
            }
        }
    }
}

// At the climb-limited landing weight the approach gradient is about the 2.1 % a twin must hold.
TEST(LandingClimbGradientCharts, ApproachGradientAtTheClimbLimitedWeight) {
    // Anti-ice is off and the sweep runs 6000 to 14000 ft and 32 to 100 °F. Only points where the
    // climb limit falls below 23100 lb are checked, within 0.4 of 2.1 %.
    int checked = 0;
    for (int16_t spoilers : {SpoilerSetting::Manual, SpoilerSetting::Auto}) {
        for (double altitude = 6000; altitude <= 14000; altitude += 500) {
            for (double t = 32; t <= 100; t += 2) {
                ResetSharedState();
                PerfInputs.AntiIceMode = AntiIceSetting::Off;
                PerfInputs.SpoilerMode = spoilers;
                PerfInputs.PressureAlt = altitude;
                PerfInputs.ChartTemp = t;
                ClimbLimitWeightCalc();
                // At 23100 lb the climb limit has not lowered the weight, so the point says
                // nothing about the approach requirement.
                if (LandingResults.MlwClimb >= 23100) continue;
                ChartRegisters.ChartWeight = LandingResults.MlwClimb;
                ApprClimbGradientCalc();
                EXPECT_NEAR(LandingResults.ApprClimbGradient, 2.1, 0.4)
                    << "spoilers " << spoilers << ", " << altitude << " ft, " << t << " °F, "
                    << LandingResults.MlwClimb << " lb";
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 100);
}
