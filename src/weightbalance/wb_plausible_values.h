// The values of a configuration that the aircraft's own data does not allow: a basic operating weight
// outside what the CG envelope and the weight limits leave, a station arm outside the cabin of the
// original configuration. The editor's Save asks before it keeps one; the page's Go names them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/shared_state.h"
#include "weightbalance/wb_checks.h"
#include "weightbalance/wb_config_files.h"

struct WBPlausibleRange {
    double Low = 0, High = 0;
    bool Holds(double value) const { return value >= Low && value <= High; }
};

// The envelope's lowest weight (its bottom edge), in pounds.
double EnvelopeLowestWeight();

// The basic operating weight: from half the envelope's lowest weight (a lighter aircraft is no aircraft
// of this type, whatever is taken out of it) up to the maximum zero-fuel weight (above it nothing could
// be loaded).
WBPlausibleRange PlausibleBOWRange(const AircraftLimitsRecord& limits);

// A station arm: from the least to the greatest arm above 0 of the stations, seats and baggage areas
// alike, of the aircraft's original configuration as its file holds them (lines that are no number and
// arms of 0 or less left out); nothing when it gives none.
std::optional<WBPlausibleRange> PlausibleArmRange(const WBconfigFile& original);

// The editor's values outside those ranges, in the editor's order: the BOW, then (configuration 1, whose
// arms the editor takes) the arm of each station in use. Each named with its text as typed and its range.
struct WBImplausibleValue {
    WBEditorBox Box;
    std::string Line;
};
std::vector<WBImplausibleValue> ImplausibleWBsettings(const WBEditorTexts& editor, int16_t configNum,
                                                      int numSeats, int numBaggs,
                                                      const AircraftLimitsRecord& limits,
                                                      const std::optional<WBPlausibleRange>& arms);
// The Save's question over those values, answered Yes to keep them.
std::string ImplausibleWBsettingsQuestion(const std::vector<WBImplausibleValue>& values);

// What the page's warning names after a Go: the BOW when it lies outside its range, and each weight or CG
// that the limit checks marked; "" when nothing is out.
std::string WBWarningNames(double bow, const AircraftLimitsRecord& limits, const WBLimitMarks& marks);
