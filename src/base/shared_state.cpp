// The shared state's instances and the start-up constants.
#include "base/shared_state.h"

#include "base/window_position.h"

// One instance of each record for the whole run. The member initializers give each its zeros and
// empty texts.
AircraftLimitsRecord AircraftLimits;
AppStateRecord AppState;
PageEntriesRecord PageEntries;
PerfInputsRecord PerfInputs;
OutputTextsRecord OutputTexts;
ChartRegistersRecord ChartRegisters;
TakeoffResultsRecord TakeoffResults;
TakeoffWorkRecord TakeoffWork;
LandingResultsRecord LandingResults;
WBDataRecord WBData;
WBResultsRecord WBResults;
AirportDbStateRecord AirportDbState;

// Assigning {} gives each record its member defaults again, so AppState.AppFolder is cleared too.
// ForgetFormPlace is called last.
void ResetSharedState() {
    AircraftLimits = {};
    AppState = {};
    PageEntries = {};
    PerfInputs = {};
    OutputTexts = {};
    ChartRegisters = {};
    TakeoffResults = {};
    TakeoffWork = {};
    LandingResults = {};
    WBData = {};
    WBResults = {};
    AirportDbState = {};
    ForgetFormPlace();
}

// The caption suffix uses AircraftName, so it must be built after that name is set. The counts 13
// and 9 match SettingsTakeoffBoxCount and SettingsLandingBoxCount.
void SetStartupTexts() {
    AppState.FormTop = 0;
    AppState.FormLeft = 0;
    AppState.VersionText = BuildTexts::VersionText;
    AppState.TailNumber = BuildTexts::TailNumber;
    AppState.AircraftName = BuildTexts::AircraftName;
    AppState.TitleSuffix[1] = std::string("     Varkel     -") + AppState.AircraftName + "-       ";
    AppState.TOTextCount = 13;
    AppState.LDTextCount = 9;
}

// The transfer weight and its loading are cleared together, so a later visit finds no loading to
// hand that weight over for.
void SetStartupLimits() {
    AppState.SettingsFlag = true;

    WBData.MaxSeats = 24;
    WBData.MaxBaggs = 10;
    WBResults.TransferWeight = 0;
    WBResults.TransferLoading.clear();

    AircraftLimits.MaxRampWeight = 23750;
    AircraftLimits.MaxTakeoffWeight = 23500;
    AircraftLimits.MinChartWeightTO = 15000;
    AircraftLimits.MaxLandingWeight = 19500;
    AircraftLimits.MinChartWeightLD = 15000;
    AircraftLimits.MaxZeroFuelWeight = 17000;
}

// The texts come first, then the limits, the two groups that start-up sets apart.
void SetStartupConstants() {
    SetStartupTexts();
    SetStartupLimits();
}
