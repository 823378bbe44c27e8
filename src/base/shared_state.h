// Folder src/base/, the ground: shared state, aircraft limits, numbers, record files, file I/O, drive
// letters, the settings-file model and window positions; it includes nothing else of src/.
//
// The shared state: one instance of each record, alive for the whole run, and the option codes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// ---------------------------------------------------------------------------------------------
// Option codes. Each is a namespace of named constants over the member's own type, so a member
// can still hold whatever value a file brings and code tests for exactly one value.

namespace TakeoffFlapsSetting {
constexpr int16_t Flaps8 = 1, Flaps20 = 2;
}
namespace AntiIceSetting {
constexpr int16_t Off = 0, NacHt = 1, Full = 2;
}
namespace AprSetting {
constexpr int16_t Off = 0, Armed = 1;
}
namespace RudderBoostSetting {
constexpr int16_t Off = 0, On = 1;
}
namespace SpoilerSetting {
constexpr int16_t Manual = 0, Auto = 1;
}
namespace AntiSkidSetting {
constexpr int16_t Off = 0, On = 1;
}
namespace RunwayConditionKind {
constexpr int16_t Dry = 0, Wet = 1, StandingWater = 2, Slush = 3, LooseSnowWet = 4, LooseSnowDry = 5,
                  CompactedSnow = 6, WetIce = 7;
constexpr int16_t Count = 8;
// Distance factor of each runway condition, indexed by the code.
constexpr std::array<double, Count> DistanceFactor = {1.0, 1.15, 1.4, 1.4, 1.4, 1.4, 1.1, 2.4};
// The runway-condition list's texts, indexed by the code.
constexpr std::array<const char*, Count> ListText = {
    "Dry Runway",       "Wet Runway",       "Standing Water  (19.1mm)", "Slush",
    "Loose Snow (wet)", "Loose Snow (dry)", "Compacted Snow",           "Wet Ice"};
} // namespace RunwayConditionKind
namespace ObstacleSidChoice {
constexpr double Neither = 0, SidGradient = 1, Obstacle = 2;
}
namespace ObstacleCheckKind {
constexpr double NearObstacle = 1, SecondSegment = 2;
}
namespace WBconfigKind {
constexpr int16_t UserDefined = 1, Original = 2;
}
namespace PageName {
constexpr const char* Takeoff = "Takeoff";
constexpr const char* Landing = "Landing";
constexpr const char* WB = "WB";
} // namespace PageName

// A value kept per data sheet: four elements, of which only element 1 is ever used.
using PerSheet = std::array<double, 4>;

// ---------------------------------------------------------------------------------------------
// Records of the application shell.

struct AircraftLimitsRecord {
    double MaxRampWeight = 0;
    double MaxLandingWeight = 0;
    double MaxZeroFuelWeight = 0;
    double MaxTakeoffWeight = 0;
    double MinChartWeightTO = 0;
    double MinChartWeightLD = 0;
};

struct AppStateRecord {
    std::string AppFolder;
    std::string TailNumber;
    std::string AircraftName;
    std::array<std::string, 4> TitleSuffix;
    std::string CurrentPage;
    bool ShowAgreement = false;
    int16_t FormTop = 0;
    int16_t FormLeft = 0;
    bool SettingsFlag = false;
    std::string VersionText;
    int16_t SheetNumber = 0;
    int16_t TOTextCount = 0;
    int16_t LDTextCount = 0;
    int16_t MinFormWidth = 0;
    int16_t MinFormHeight = 0;
    bool InvertColors = false; // colour flag of the page layouts; never set
    int16_t TORwyCondSaved = 0;
    int16_t LDRwyCondSaved = 0;
    int16_t TOAntiIceSaved = 0;
    int16_t LDAntiIceSaved = 0;
    int16_t TOAprSaved = 0;
    int16_t TOAntiSkidSaved = 0;
    int16_t LDAntiSkidSaved = 0;
    int16_t LDSpoilerSaved = 0;
};

struct PageEntriesRecord {
    double FieldElevation = 0;
    PerSheet RunwayHeadingIn{};
    PerSheet RunwayLengthIn{};
    PerSheet RunwaySlopeIn{};
    double AltimeterSetting = 0;
    PerSheet TemperatureIn{};
    PerSheet WindDirectionIn{};
    PerSheet WindSpeedIn{};
    double SidGradientRequired = 0;
    double SidAltitude = 0;
    int16_t UseProposedWeight = 0;
    double IsaTemp = 0;
};

struct PerfInputsRecord {
    double PressureAlt = 0;
    double ChartTemp = 0;
    double OatC = 0;
    double WindComponent = 0;
    double RunwayLength = 0;
    double RunwaySlope = 0;
    double EnteredWeight = 0;
    int16_t RwyCondition = 0;
    double RwyCondFactorTO = 0;
    double RwyCondFactorLD = 0;
    int16_t FlapsTO = 0;
    int16_t AntiIceMode = 0;
    int16_t RudderBoost = 0;
    int16_t AprArmed = 0;
    int16_t AntiSkid = 0;
    int16_t SpoilerMode = 0;
    double ObstacleMode = 0;
    double ObstacleHeight = 0;
    double ObstacleDistDER = 0;
    bool OffChart = false;
};

struct OutputTextsRecord {
    std::string TakeoffOutput1;
    std::string TakeoffOutput2;
    std::string LandingOutput1;
    std::string LandingOutput2;
    std::string LastFileType;
};

// ---------------------------------------------------------------------------------------------
// Chart registers and the takeoff computation's records.

struct ChartRegistersRecord {
    double ChartWeight = 0;
    double ChartResult = 0;
    std::array<double, 15> BandValue{};
};

struct TakeoffResultsRecord {
    double MtowClimb = 0;
    double MtowBrakeEnergy = 0;
    double MtowFieldLength = 0;
    double MtowObstacle = 0;
    double TakeoffDistance = 0;
    double V1 = 0;
    double VR = 0;
    double V2 = 0;
    double NetSecondSegGradient = 0;
    double NetFinalSegGradient = 0;
    double TakeoffThrustPct = 0;
    double AprThrustPct = 0;
    double McThrustPct = 0;
};

struct TakeoffWorkRecord {
    double TakeoffDistanceDry = 0;
    double TakeoffDistanceCond = 0;
    double FlPrevWeight = 0;
    double FlNextWeight = 0;
    int16_t RunwayRemaining = 0;
    double ObstacleDistFromTO = 0;
    double ObstacleCase = 0;
    double ObstacleGradReq = 0;
    double ObstacleClearHeight = 0;
    double FinalSegHeight = 0;
    double FinalSegAltitude = 0;
    double TempClimbC = 0;
    double OatFSaved = 0;
};

// ---------------------------------------------------------------------------------------------
// Landing results.

struct LandingResultsRecord {
    double MlwLandingDist = 0;
    double MlwFactoredDist = 0;
    double MlwClimb = 0;
    double MlwBrakeEnergy = 0;
    double MlwTurnAround = 0;
    double LandingDistance = 0;
    double FactoredLandingDist = 0;
    double LandingDistanceDry = 0;
    double DryFieldLength = 0;
    double LandClimbGradient = 0;
    double ApprClimbGradient = 0;
    double Vref = 0;
    double ApproachClimbSpeed = 0;
    double VappFlapsUp = 0;
    double VappFlaps8 = 0;
    double VappFlaps20 = 0;
    double GoAroundThrustPct = 0;
};

// ---------------------------------------------------------------------------------------------
// Weight and balance.

struct WBDataRecord {
    int16_t WBconfigNum = 0;
    int16_t MaxSeats = 0;
    int16_t MaxBaggs = 0;
    int16_t NumSeats = 0;
    int16_t NumBaggs = 0;
    double BOW = 0;
    double BOWarm = 0;
    std::array<std::string, 27> SeatName; // 1 to 24 used
    std::array<double, 26> SeatArm{};
    std::array<double, 26> SeatWeight{};
    std::array<std::string, 12> BaggName; // 1 to 10 used
    std::array<double, 11> BaggArm{};
    std::array<double, 11> BaggWeight{};
    std::array<double, 7> FuelLoad{}; // 1 to 5 used
    double TotalSeats = 0;
    double TotalBaggs = 0;
};

struct WBResultsRecord {
    double RampWeight = 0;
    double RampCG = 0;
    double RampFwdLimit = 0;
    double RampAftLimit = 0;
    PerSheet TakeoffWeight{};
    PerSheet TakeoffCG{};
    PerSheet TOFwdLimit{};
    PerSheet TOAftLimit{};
    PerSheet LandingWeight{};
    PerSheet LandingCG{};
    PerSheet LDFwdLimit{};
    PerSheet LDAftLimit{};
    PerSheet ZeroFuelWeight{};
    PerSheet ZeroFuelCG{};
    PerSheet ZFWFwdLimit{};
    PerSheet ZFWAftLimit{};
    double TransferWeight = 0;
    // The loading on the weight-and-balance page when TransferWeight was handed over (its configuration
    // and boxes): a later visit hands that weight over again only while the page shows that loading.
    std::string TransferLoading;
};

// ---------------------------------------------------------------------------------------------
// Airport database.

struct AirportDbStateRecord {
    std::array<std::string, 24> AirportFields;               // fields 1 to 23
    std::array<std::string, 27> RunwayFields;                // fields 1 to 26
    std::array<std::array<std::string, 27>, 11> RunwayTable; // rows 1 to 10, fields 1 to 26
    int16_t RunwayCount = 0;
    bool AirportNotFound = false;
    bool NoRunwayInfo = false;
    int16_t MagVariation = 0;
    int16_t TrueHeading = 0;
    int16_t MagHeading = 0;
    double SlopeWork = 0;
    std::string FuelText;
    std::string SurfaceText;
    std::array<double, 21> RwyEndMagHeading{}; // runway ends 1 to 20
    std::array<double, 21> RwyEndSlope{};
    std::string LastAirportID;
    std::string SavedElevation;
    std::string SavedHeading;
    std::string SavedLength;
    std::string SavedSlope;
    std::string SavedAirportInfo;
    std::string NewestDbDate;
};

// ---------------------------------------------------------------------------------------------
// The instances.

extern AircraftLimitsRecord AircraftLimits;
extern AppStateRecord AppState;
extern PageEntriesRecord PageEntries;
extern PerfInputsRecord PerfInputs;
extern OutputTextsRecord OutputTexts;
extern ChartRegistersRecord ChartRegisters;
extern TakeoffResultsRecord TakeoffResults;
extern TakeoffWorkRecord TakeoffWork;
extern LandingResultsRecord LandingResults;
extern WBDataRecord WBData;
extern WBResultsRecord WBResults;
extern AirportDbStateRecord AirportDbState;

// Texts fixed by the build.
namespace BuildTexts {
constexpr const char* VersionText = "1.0.1";
constexpr const char* AircraftName = "Varkel";
constexpr const char* TailNumber = "N850VK";
} // namespace BuildTexts

// Every record back to its program-start values: zeros, empty texts, False.
void ResetSharedState();

// The constants the start-up procedure sets (everything but the program folder and the pages):
// window position, texts, caption suffix, box counts, settings flag, station counts, the weight
// handed over from weight and balance, and the aircraft limits. Start-up sets them in two groups,
// before and after it loads the pages; this sets both.
void SetStartupConstants();
// Window position, version, tail-number and aircraft texts, caption suffix and the input-box counts.
void SetStartupTexts();
// Settings flag, station counts, the handed-over weight and the aircraft limits.
void SetStartupLimits();
