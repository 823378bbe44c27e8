// The checks of the weight-and-balance page's Go and Total Weight, the limit checks after the
// computation, and the texts they show.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/shared_state.h"
#include "weightbalance/wb_config_files.h"
#include "weightbalance/wb_keys.h"

namespace WBMessages {
constexpr const char* CheckBOW = "Check BOW!";
constexpr const char* CheckBOWarm = "Check BOW Arm!";
constexpr const char* ZeroWeight = "Please Check BOW and Loading! (Zero or Negative Weight)";
constexpr const char* MaxRampWeight = "MAX RAMP WEIGHT EXCEEDED!";
constexpr const char* RampCG = "RAMP-CG OUT OF LIMITS!";
constexpr const char* SaveFailed = "The weight and balance configuration could not be saved.";
} // namespace WBMessages

// The fuel boxes' messages, by box 1 to 5.
const char* FuelCheckMessage(int box);

// The fuel checks: each box read leniently into its FuelLoad element just before its own check; a number
// too large to hold fails its box (the element keeps its value). The number of the first box that fails
// (later elements keep their values), or 0 when all pass.
int CheckFuelEntries(const std::array<std::string, WBFuelBoxes + 1>& fuelBoxes, WBDataRecord& data);

// A station box whose text is not a number.
struct WBStationProblem {
    bool Seat = true; // else a baggage station
    int Index = 0;
    bool operator==(const WBStationProblem&) const = default;
};
std::string StationProblemMessage(const WBStationProblem& problem);

// The station loads in use: empty boxes become "0", then each box in page order is read strictly into
// SeatWeight or BaggWeight. The first box that is not a number, or nothing when all are.
std::optional<WBStationProblem> ReadStationLoads(WBPageTexts& page, WBDataRecord& data);

// The hidden BOW boxes before anything else: an empty box becomes "0" and gives its message.
std::optional<std::string> CheckBOWBoxesFilled(std::string& bowBox, std::string& bowArmBox);
// The BOW and its arm, read strictly; a text that is not a number gives its message and changes nothing.
std::optional<std::string> ReadBOWBoxes(const std::string& bowBox, const std::string& bowArmBox,
                                        WBDataRecord& data);

// What Go and Total Weight need of the configuration in use before they take the loading: its BOW, BOW
// arm and the two station counts. The message for the first of their lines that could not be read from
// the file.
std::optional<std::string> CheckConfigurationLines(const WBconfigUnreadable& unreadable,
                                                   const std::string& fileName);
// The arm of each station in use that holds a load (as ReadStationLoads read it): read from the file and
// above 0. The first station without one, in page order, and its message; nothing when every one has it.
struct WBArmProblem {
    WBStationProblem Station;
    std::string Message;
};
std::optional<WBArmProblem> CheckStationArms(const WBDataRecord& data, const WBconfigUnreadable& unreadable,
                                             const std::string& fileName);

// The editor's Save takes numbers only: a BOW, BOW arm or (configuration 1) station arm that is not a
// whole strict number is refused, and so is a BOW, BOW arm or arm of a station in use of 0 or less. An
// empty station arm of a station not in use is saved as "0". The first box refused, in the editor's order,
// with its message; nothing when Save may write.
struct WBEditorRefusal {
    WBEditorBox Box;
    std::string Message;
};
// The editor's count boxes: each a whole number of stations within 1..24 (seats) and 1..10 (baggage
// areas). The first box refused, seats first, with its message; nothing when both may be saved.
std::optional<WBEditorRefusal> CheckWBcountBoxes(const WBEditorTexts& editor);
std::optional<WBEditorRefusal> CheckWBsettingsEntries(const WBEditorTexts& editor, int16_t configNum,
                                                      int numSeats, int numBaggs);

// The four weights as the computation forms them.
struct WBWeights {
    double Ramp = 0, Takeoff = 0, Landing = 0, ZeroFuel = 0;
};
WBWeights FormWBWeights(const WBDataRecord& data);
// Whether every one of them is above 0, so that each has a centre of gravity.
bool WBWeightsPositive(const WBWeights& weights);

// The twelve CG values of the results rounded in place to 0.1.
void RoundWBResultCGs(WBResultsRecord& results);

// What the limit checks found; the CG tests compare the values as rounded.
struct WBLimitMarks {
    bool RampWeight = false, TakeoffWeight = false, LandingWeight = false, ZeroFuelWeight = false;
    bool RampCG = false, ZeroFuelCG = false, TakeoffCG = false, LandingCG = false;
    bool Any() const {
        return RampWeight || TakeoffWeight || LandingWeight || ZeroFuelWeight || RampCG || ZeroFuelCG ||
               TakeoffCG || LandingCG;
    }
};
WBLimitMarks CheckWBLimits(const WBResultsRecord& results, const AircraftLimitsRecord& limits);

// A weight as its result box shows it: whole pounds, rounded half up.
std::string WeightBoxText(double weight);

// TotalSeats and TotalBaggs from the station loads in use.
void SumStationLoads(WBDataRecord& data);
// The Total Weight summary: CR LF between lines, no line end after the last.
std::string TotalWeightText(const WBDataRecord& data);
