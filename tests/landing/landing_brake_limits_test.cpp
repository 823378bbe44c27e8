/*
 * Tests the landing brake limits. Eight chart procedures cover turn-around and brake energy, with
 * AUTO or manual spoilers and anti-ice on or off. Each reads altitude, temperature, wind and slope
 * and writes MlwTurnAround or MlwBrakeEnergy. The dispatchers TurnAroundLimitLD and
 * BrakeEnergyLimitLD pick among them by SpoilerMode and AntiIceMode. Sweeps evaluate the chart
 * lines and weight factors directly, checking falling shape, ordering between cases and that
 * pieces meet at breaks.
 */
#include "landing/landing_brake_limits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/shared_state.h"
#include "landing/landing_brake_tables.h"

namespace {

struct Conditions {
    double altitude;
    double tempF;
    double wind;
    double slope;
};

// Every input not set here stays at its reset value, so each case starts from the same state.
void SetConditions(const Conditions& c) {
    ResetSharedState();
    SetStartupConstants();
    PerfInputs.PressureAlt = c.altitude;
    PerfInputs.ChartTemp = c.tempF;
    PerfInputs.WindComponent = c.wind;
    PerfInputs.RunwaySlope = c.slope;
}

struct NamedChart {
    const char* name;
    const BrakeLimitChartTable& table;
    void (*procedure)();
    bool brakeEnergy;
};

// Order is relied on: even indexes are turn-around and odd ones brake energy, and the dispatch
// test and the pair tables index into this array by position.
const NamedChart Charts[] = {
    {"TurnAroundLimitAutoAntiIce", TurnAroundLimitAutoAntiIceTable, TurnAroundLimitAutoAntiIce, false},
    {"BrakeEnergyLimitAutoAntiIce", BrakeEnergyLimitAutoAntiIceTable, BrakeEnergyLimitAutoAntiIce, true},
    {"TurnAroundLimitManualAntiIce", TurnAroundLimitManualAntiIceTable, TurnAroundLimitManualAntiIce, false},
    {"BrakeEnergyLimitManualAntiIce", BrakeEnergyLimitManualAntiIceTable, BrakeEnergyLimitManualAntiIce,
     true},
    {"TurnAroundLimitAuto", TurnAroundLimitAutoTable, TurnAroundLimitAuto, false},
    {"BrakeEnergyLimitAuto", BrakeEnergyLimitAutoTable, BrakeEnergyLimitAuto, true},
    {"TurnAroundLimitManual", TurnAroundLimitManualTable, TurnAroundLimitManual, false},
    {"BrakeEnergyLimitManual", BrakeEnergyLimitManualTable, BrakeEnergyLimitManual, true},
};

// k selects one of eight altitude lines, labelled 2000 * k ft in the sweep messages.
double Line(const BrakeLimitChartTable& chart, int k, double t) {
    return Evaluate(chart.Lines[k], t);
}

} // namespace

TEST(LandingBrakeLimits, StatedTurnAroundWeights) {
    struct Case {
        const char* what;
        Conditions conditions;
        double expected;
    };
    // Example: a 10 kt tailwind costs 18819.9391 - 16567.3123 = 2252.6268 lb. Downhill 2.4 % is
    // exactly 200 lb below 2 %, that is 500 lb per percent times 0.4. Uphill past 2.2 % is held at
    // the 2.2 % value.
    const Case cases[] = {
        {"calm, level", {0, 59, 0, 0}, 18819.9391},
        {"tailwind 10 kt", {0, 59, -10, 0}, 16567.3123},
        {"headwind 20 kt", {0, 59, 20, 0}, 20369.1411},
        {"downhill 1 %", {0, 59, 0, -1}, 18430.0544},
        {"downhill 2 %, no extra term", {0, 59, 0, -2}, 18040.1697},
        {"downhill 2.4 %, 500 lb per % beyond 2", {0, 59, 0, -2.4}, 17840.1697},
        {"uphill 1 %", {0, 59, 0, 1}, 19085.8516},
        {"uphill 2.2 %", {0, 59, 0, 2.2}, 19404.9467},
        {"uphill 2.4 % counts as 2.2", {0, 59, 0, 2.4}, 19404.9467},
        {"7000 ft, between two lines", {7000, 59, 0, 0}, 16280.2834},
        {"5000 ft, 41 °F, tailwind 5 kt, uphill 1 %", {5000, 41, -5, 1}, 16564.8587},
    };
    for (const auto& c : cases) {
        SetConditions(c.conditions);
        TurnAroundLimitAutoAntiIce();
        EXPECT_NEAR(LandingResults.MlwTurnAround, c.expected, 5e-5) << c.what;
        EXPECT_EQ(ChartRegisters.ChartResult, LandingResults.MlwTurnAround) << c.what;
    }
    // The extra downhill term is kept in slot 8.
    SetConditions({0, 59, 0, -2.4});
    TurnAroundLimitAutoAntiIce();
    // 200 lb is 500 lb per percent times the 0.4 % beyond 2 %.
    EXPECT_NEAR(ChartRegisters.BandValue[8], 200, 1e-9);
}

TEST(LandingBrakeLimits, DispatchBySpoilersAndAntiIce) {
    struct Case {
        int16_t spoilers;
        int16_t antiIce;
        int turnAround; // index into Charts
        int brakeEnergy;
    };
    const Case cases[] = {
        {SpoilerSetting::Auto, AntiIceSetting::NacHt, 0, 1},
        {SpoilerSetting::Auto, AntiIceSetting::Full, 0, 1},
        {SpoilerSetting::Auto, AntiIceSetting::Off, 4, 5},
        {SpoilerSetting::Manual, AntiIceSetting::NacHt, 2, 3},
        {SpoilerSetting::Manual, AntiIceSetting::Full, 2, 3},
        {SpoilerSetting::Manual, AntiIceSetting::Off, 6, 7},
        {7, AntiIceSetting::Off, 6, 7},  // any spoiler code but 1 is manual
        {SpoilerSetting::Auto, 5, 0, 1}, // any anti-ice code but 0 is on
    };
    // A mid-range altitude with a tailwind and uphill slope, so every correction contributes to
    // the result.
    const Conditions conditions{3300, 47, -4, 1.3};
    for (const auto& c : cases) {
        SetConditions(conditions);
        // Expected values come from calling the chart procedure directly, and the dispatcher must
        // then reproduce them exactly.
        Charts[c.turnAround].procedure();
        double expectedTurnAround = LandingResults.MlwTurnAround;
        Charts[c.brakeEnergy].procedure();
        double expectedBrakeEnergy = LandingResults.MlwBrakeEnergy;

        SetConditions(conditions);
        PerfInputs.SpoilerMode = c.spoilers;
        PerfInputs.AntiIceMode = c.antiIce;
        TurnAroundLimitLD();
        BrakeEnergyLimitLD();
        EXPECT_EQ(LandingResults.MlwTurnAround, expectedTurnAround) << c.spoilers << " " << c.antiIce;
        EXPECT_EQ(LandingResults.MlwBrakeEnergy, expectedBrakeEnergy) << c.spoilers << " " << c.antiIce;
    }
    // The four cases differ from each other.
    SetConditions(conditions);
    // Turn-around weights from the four charts at even indexes must all differ. Otherwise the
    // dispatcher picking the wrong chart could go unseen.
    double results[4];
    for (int i = 0; i < 4; ++i) {
        Charts[2 * i].procedure();
        results[i] = LandingResults.MlwTurnAround;
    }
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            EXPECT_NE(results[i], results[j]) << i << " " << j;
}

// Supplied lines and factors over their whole range, with the given ones alongside.
TEST(LandingBrakeLimits, SweepLinesFallWithAltitudeAndTemperatureAndCasesKeepTheirOrder) {
    for (const auto& chart : Charts) {
        for (int k = 0; k < 8; ++k) {
            std::string where = std::string(chart.name) + " " + std::to_string(2000 * k) + " ft";
            // previous starts at the -40 °F value, so the first step compares the line with
            // itself.
            double previous = Line(chart.table, k, -40);
            for (double t = -40; t <= 130; t += 0.25) {
                double w = Line(chart.table, k, t);
                // The 1e-9 slack allows flat stretches; a line must never rise with temperature.
                EXPECT_LE(w, previous + 1e-9) << where << " at " << t;
                if (k > 0) {
                    EXPECT_LT(w, Line(chart.table, k - 1, t) - 500) << where << " at " << t;
                }
                previous = w;
            }
            const PiecewiseLine& line = chart.table.Lines[k];
            for (int i = 0; i < line.BreakCount; ++i) {
                double b = line.Breaks[i];
                double jump =
                    std::fabs(EvaluatePiece(line.Pieces[i], b) - EvaluatePiece(line.Pieces[i + 1], b));
                // Only the given lines of TurnAroundLimitAutoAntiIce carry their own small jumps (up to 0.56
                // lb).
                EXPECT_LE(jump, std::string(chart.name) == "TurnAroundLimitAutoAntiIce" ? 1.0 : 1e-7)
                    << where << " at the break " << b;
            }
        }
    }
    // Index pairs: manual against AUTO of the same anti-ice case and kind; brake energy against turn-around.
    const int manualAuto[][2] = {{2, 0}, {3, 1}, {6, 4}, {7, 5}};
    // Both pair tables hold indexes into Charts, the first of each pair being the lower-limited
    // case.
    const int brakeTurn[][2] = {{1, 0}, {3, 2}, {5, 4}, {7, 6}};
    for (int k = 0; k < 8; ++k) {
        for (double t = -40; t <= 130; t += 0.5) {
            for (const auto& pair : manualAuto) {
                double manual = Line(Charts[pair[0]].table, k, t),
                       automatic = Line(Charts[pair[1]].table, k, t);
                EXPECT_LT(manual, automatic) << Charts[pair[0]].name << " " << 2000 * k << " ft at " << t;
                // Manual must lie within 1 % of 95 % of AUTO. Example: AUTO 18000 lb allows manual
                // between 16929 and 17271 lb.
                EXPECT_NEAR(manual, 0.95 * automatic, 0.01 * 0.95 * automatic)
                    << Charts[pair[0]].name << " " << 2000 * k << " ft at " << t;
            }
            for (const auto& pair : brakeTurn) {
                double brake = Line(Charts[pair[0]].table, k, t), turn = Line(Charts[pair[1]].table, k, t);
                // Brake energy must exceed turn-around by more than 1000 lb at every altitude and
                // temperature.
                EXPECT_GT(brake, turn + 1000) << Charts[pair[0]].name << " " << 2000 * k << " ft at " << t;
            }
        }
    }
}

// The tailwind, headwind, downhill and uphill factor lines are checked as positive every 10 lb
// from 14000 to 25000 lb. Those not marked given must also have pieces that meet at each break.
TEST(LandingBrakeLimits, EveryFactorStaysPositiveAndContinuous) {
    struct NamedFactors {
        const char* name;
        const BrakeLimitFactors& factors;
        bool given;
    };
    const NamedFactors cases[] = {{"AUTO, anti-ice on", FactorsAutoAntiIce, true},
                                  {"AUTO, anti-ice off", FactorsAuto, false},
                                  {"manual, anti-ice on", FactorsManualAntiIce, false},
                                  {"manual, anti-ice off", FactorsManual, false}};
    for (const auto& c : cases) {
        const PiecewiseLine* lines[] = {&c.factors.Tailwind, &c.factors.Headwind, &c.factors.Downhill,
                                        &c.factors.Uphill};
        const char* names[] = {"tailwind", "headwind", "downhill", "uphill"};
        for (int f = 0; f < 4; ++f) {
            for (double w = 14000; w <= 25000; w += 10)
                EXPECT_GT(Evaluate(*lines[f], w), 0) << c.name << " " << names[f] << " at " << w;
            // The given AUTO anti-ice-on factors are checked only for sign, not for continuity at
            // their breaks.
            if (c.given) continue;
            for (int i = 0; i < lines[f]->BreakCount; ++i) {
                double b = lines[f]->Breaks[i];
                EXPECT_NEAR(EvaluatePiece(lines[f]->Pieces[i], b), EvaluatePiece(lines[f]->Pieces[i + 1], b),
                            1e-7)
                    << c.name << " " << names[f] << " at " << b;
            }
        }
    }
}
