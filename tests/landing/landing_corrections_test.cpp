/*
 * Tests the landing distance procedure with its base chart replaced, through the procedure table
 * that LandingChartProcedures returns. LandingDistChart asks the base chart for two bands,
 * interpolates by altitude, and then applies tailwind or headwind, runway slope, anti-skid off,
 * manual spoilers, and a term per foot above 9500 ft, in that order. CalcLandingDistance then
 * multiplies by the runway condition factor and keeps the dry distance apart. Tests check each
 * step alone, the whole chain against its step-by-step values, the factors at stated distances,
 * and which bands are asked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/shared_state.h"
#include "landing/landing_distance.h"
#include "landing/landing_procedures.h"

namespace {

// Every band answers the same distance, so the altitude interpolation hands it on unchanged.
double FlatDistance = 3000;
void FlatChart(double) {
    // Ignores the band, so every band returns the same distance and the interpolation passes it on
    // unchanged.
    ChartRegisters.ChartResult = FlatDistance;
}

// The program's own procedures with the base chart replaced.
LandingProcedures WithBaseChart(void (*chart)(double band)) {
    // Only the base chart entry is swapped; every other procedure stays the program's own.
    LandingProcedures procedures = LandingChartProcedures();
    procedures.LandingDistBase = chart;
    return procedures;
}

// Level, calm, dry, anti-skid on, auto spoilers at 0 ft.
void BaseInputs(double distance) {
    ResetSharedState();
    SetStartupConstants();
    // FlatChart reads this global, so it has to be set before the chart runs.
    FlatDistance = distance;
    PerfInputs.RwyCondFactorLD = 1.0;
    PerfInputs.AntiSkid = 1;
    PerfInputs.SpoilerMode = 1;
}

struct StepCase {
    const char* name;
    double wind, slope, altitude;
    int antiSkid, spoilers;
    double entering, expected, tolerance;
};

} // namespace

TEST(LandingCorrections, EachStepAloneAndTheChain) {
    const LandingProcedures flat = WithBaseChart(FlatChart);
    // The downhill 0.1 % case shows the 50 ft added in full on any downhill, however slight. The
    // 2.4 % cases show slopes beyond 2.2 % taken as 2.2.
    const StepCase cases[] = {
        {"tailwind 10 kt", -10, 0, 0, 1, 1, 3000, 3411.131, 5e-4},
        {"headwind 20 kt", 20, 0, 0, 1, 1, 3000, 2800.119, 5e-4},
        {"downhill 1 %", 0, -1.0, 0, 1, 1, 3000, 3067.137, 5e-4},
        {"downhill 2.4 % taken as 2.2", 0, -2.4, 0, 1, 1, 3000, 3087.702, 5e-4},
        {"downhill 0.1 % adds the full 50 ft", 0, -0.1, 0, 1, 1, 3000,
         3000 + DownhillFactorLD(3000) * -0.1 + 50, 1e-9},
        {"level", 0, 0, 0, 1, 1, 3000, 3000, 0},
        {"uphill 2.4 % taken as 2.2", 0, 2.4, 0, 1, 1, 3000, 2973.070, 5e-4},
        {"anti-skid off", 0, 0, 0, 0, 1, 3000, 5041.294, 5e-4},
        {"manual spoilers", 0, 0, 0, 1, 0, 3000, 3389.586, 5e-4},
        {"12000 ft", 0, 0, 12000, 1, 1, 4000, 4189.329, 5e-4},
        {"9500 ft: no altitude term", 0, 0, 9500, 1, 1, 4000, 4000, 0},
        {"the chain", -5, -1.0, 11000, 0, 0, 3000, 6118.329, 5e-4},
    };
    for (const auto& c : cases) {
        BaseInputs(c.entering);
        PerfInputs.WindComponent = c.wind;
        PerfInputs.RunwaySlope = c.slope;
        PerfInputs.PressureAlt = c.altitude;
        PerfInputs.AntiSkid = static_cast<int16_t>(c.antiSkid);
        PerfInputs.SpoilerMode = static_cast<int16_t>(c.spoilers);
        LandingDistChart(flat);
        EXPECT_NEAR(LandingResults.LandingDistance, c.expected, c.tolerance) << c.name;
        EXPECT_EQ(ChartRegisters.ChartResult, LandingResults.LandingDistance) << c.name;
        // Clamping to 2.2 % happens inside the calculation; the slope input itself is left as
        // given.
        EXPECT_EQ(PerfInputs.RunwaySlope, c.slope) << c.name;
    }
}

TEST(LandingCorrections, ChainStepByStep) {
    // 3000 ft with a 5-kt tailwind, 1 % downhill, anti-skid off, manual spoilers at 11000 ft.
    double d = 3000;
    // 3000 + (-41.1131)(-5) = 3205.566: a negative wind times a negative factor lengthens the
    // distance.
    d = d + TailwindFactorLD(d) * -5;
    EXPECT_NEAR(d, 3205.566, 5e-4);
    d = d + DownhillFactorLD(d) * -1.0 + 50;
    EXPECT_NEAR(d, 3275.495, 5e-4);
    d = AntiSkidOffDistance(d);
    EXPECT_NEAR(d, 5791.802, 5e-4);
    d = ManualSpoilerDistance(d);
    EXPECT_NEAR(d, 5942.957, 5e-4);
    // The 1500 is 11000 - 9500 ft, with the factor taken at the distance reached so far.
    d = d + 1500 * HighAltitudeFactorLD(d);
    EXPECT_NEAR(d, 6118.329, 5e-4);
}

TEST(LandingCorrections, FactorsAtStatedDistances) {
    EXPECT_NEAR(TailwindFactorLD(3000), -41.1131, 5e-5);
    EXPECT_NEAR(HeadwindFactorLD(3000), -9.99403, 5e-6);
    EXPECT_NEAR(DownhillFactorLD(3000), -17.13727, 5e-6);
    EXPECT_NEAR(UphillFactorLD(3000), -12.24091, 5e-6);
    EXPECT_NEAR(HighAltitudeFactorLD(4000), 0.0757316, 5e-8);
    // A distance on a break takes the piece above it.
    EXPECT_NEAR(TailwindFactorLD(2500), -32.9443, 5e-5);
    // 2500 is a break, and this shows it is not evaluated on the lower piece.
    EXPECT_NE(TailwindFactorLD(2500), 11.4902 - 0.0177738 * 2500);
}

TEST(LandingCorrections, RunwayConditionFactor) {
    const LandingProcedures flat = WithBaseChart(FlatChart);
    struct {
        double factor, dry, expected;
    } cases[] = {{1.0, 3000, 3000}, {2.4, 3000, 7200}, {1.15, 3415.7625, 3928.126875}};
    for (const auto& c : cases) {
        BaseInputs(c.dry);
        PerfInputs.RwyCondFactorLD = c.factor;
        CalcLandingDistance(flat);
        EXPECT_DOUBLE_EQ(LandingResults.LandingDistance, c.expected) << c.factor;
        EXPECT_EQ(LandingResults.LandingDistanceDry, c.dry) << c.factor;
    }
}

namespace {

// Records the bands in the order the procedure asks for them.
std::vector<double> AskedBands;
void RecordingChart(double band) {
    AskedBands.push_back(band);
    // Band 16000 answers 0. Any other band answers 1000 + band/10, so 9000 ft gives 1900 and 12000
    // ft gives 2200.
    ChartRegisters.ChartResult = band == 16000 ? 0 : 1000 + band / 10;
}

} // namespace

TEST(LandingCorrections, BandPairs) {
    const LandingProcedures recording = WithBaseChart(RecordingChart);
    struct {
        double altitude;
        std::vector<double> bands;
        double expected;
    } cases[] = {
        {0, {0, 1000}, 1000},          {9999, {9000, 10000}, 1900 + 0.999 * 100},
        {10000, {10000, 12000}, 2000}, {11000, {10000, 12000}, 2100},
        {14000, {14000, 16000}, 2400},
    };
    for (const auto& c : cases) {
        BaseInputs(0);
        PerfInputs.PressureAlt = c.altitude;
        AskedBands.clear();
        LandingDistChart(recording);
        EXPECT_EQ(AskedBands, c.bands) << c.altitude;
        // Above 9500 ft the altitude term adds to the interpolated distance.
        double expected = c.expected;
        // The altitude term is taken on the interpolated distance, the same as in the chain.
        if (c.altitude > 9500) expected += (c.altitude - 9500) * HighAltitudeFactorLD(c.expected);
        EXPECT_NEAR(LandingResults.LandingDistance, expected, 1e-9) << c.altitude;
    }
}
