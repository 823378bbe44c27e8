/*
 * Checks three things: ResetSharedState returns the shared globals to zero, empty or false;
 * SetStartupConstants fills in the aircraft limits, text counts, seat counts and title strings;
 * and the runway condition tables hold fixed values. All tests share these process-wide globals,
 * so each one calls reset and startup in the order it needs and does not rely on what an earlier
 * test left.
 */
#include "base/shared_state.h"

#include <gtest/gtest.h>

TEST(SharedState, ResetGivesProgramStartValues) {
    // Startup constants are set and then inputs and results are dirtied, so the reset is shown to
    // clear constants as well as values written later.
    SetStartupConstants();
    PerfInputs.PressureAlt = 5000;
    TakeoffResults.V1 = 120;
    AirportDbState.LastAirportID = "KABC";
    ResetSharedState();
    EXPECT_EQ(AircraftLimits.MaxTakeoffWeight, 0);
    EXPECT_EQ(AppState.CurrentPage, "");
    EXPECT_FALSE(AppState.ShowAgreement);
    EXPECT_EQ(AppState.SheetNumber, 0);
    EXPECT_EQ(PerfInputs.PressureAlt, 0);
    EXPECT_EQ(TakeoffResults.V1, 0);
    EXPECT_EQ(AirportDbState.LastAirportID, "");
    // Slot 14 is the highest of the fifteen band slots the chart tests fill.
    EXPECT_EQ(ChartRegisters.BandValue[14], 0);
    EXPECT_FALSE(PerfInputs.OffChart);
}

TEST(SharedState, StartupConstants) {
    ResetSharedState();
    // Resetting first means every value checked below comes from SetStartupConstants alone.
    SetStartupConstants();
    EXPECT_EQ(AircraftLimits.MaxRampWeight, 23750);
    EXPECT_EQ(AircraftLimits.MaxTakeoffWeight, 23500);
    EXPECT_EQ(AircraftLimits.MaxLandingWeight, 19500);
    EXPECT_EQ(AircraftLimits.MaxZeroFuelWeight, 17000);
    EXPECT_EQ(AircraftLimits.MinChartWeightTO, 15000);
    EXPECT_EQ(AircraftLimits.MinChartWeightLD, 15000);
    EXPECT_EQ(AppState.VersionText, "1.0.1");
    EXPECT_EQ(AppState.AircraftName, "Varkel");
    // Only index 1 holds the padded title text; index 0 stays empty.
    EXPECT_EQ(AppState.TitleSuffix[1], "     Varkel     -Varkel-       ");
    EXPECT_EQ(AppState.TitleSuffix[0], "");
    EXPECT_EQ(AppState.TOTextCount, 13);
    EXPECT_EQ(AppState.LDTextCount, 9);
    EXPECT_TRUE(AppState.SettingsFlag);
    EXPECT_EQ(WBData.MaxSeats, 24);
    EXPECT_EQ(WBData.MaxBaggs, 10);
    EXPECT_FALSE(AppState.InvertColors);
    // Before the settings file is read.
    EXPECT_EQ(AppState.CurrentPage, "");
    EXPECT_FALSE(AppState.ShowAgreement);
}

TEST(SharedState, RunwayConditionFactors) {
    // These are exact equality checks, so the factors must be stored as these literals rather than
    // computed.
    EXPECT_EQ(RunwayConditionKind::DistanceFactor[RunwayConditionKind::Dry], 1.0);
    EXPECT_EQ(RunwayConditionKind::DistanceFactor[RunwayConditionKind::Wet], 1.15);
    EXPECT_EQ(RunwayConditionKind::DistanceFactor[RunwayConditionKind::CompactedSnow], 1.1);
    EXPECT_EQ(RunwayConditionKind::DistanceFactor[RunwayConditionKind::WetIce], 2.4);
    EXPECT_STREQ(RunwayConditionKind::ListText[2], "Standing Water  (19.1mm)");
}
