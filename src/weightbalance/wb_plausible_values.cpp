// The configuration values the aircraft's data does not allow, and how they are named.
#include "weightbalance/wb_plausible_values.h"

#include <algorithm>

#include "base/numbers.h"
#include "weightbalance/wb_envelope.h"

namespace {

// Writes the low and high ends as NumberText renders them, joined by " to ", with the unit once,
// after the high end.
std::string RangeText(const WBPlausibleRange& range, const char* unit) {
    return NumberText(range.Low) + " to " + NumberText(range.High) + " " + unit;
}

// Appends a name to a comma-separated list, with the separator only before the second and later
// names; ramp weight then landing CG gives "ramp weight, landing CG".
void Join(std::string& list, const char* name) {
    if (!list.empty()) list += ", ";
    list += name;
}

} // namespace

// Takes the least weight over both ends of every outline line. The first flag seeds the minimum
// from the first end seen, since a start of 0 would stay the minimum for any positive weight. An
// empty outline returns 0.
double EnvelopeLowestWeight() {
    const auto outline = EnvelopeOutline(EnvelopeMapping{1, 0, 1, 0});
    double lowest = 0;
    bool first = true;
    // With this mapping a line's Y is minus its weight.
    for (const EnvelopeLine& line : outline)
        for (const double y : {line.Y1, line.Y2}) {
            if (first || -y < lowest) lowest = -y;
            first = false;
        }
    return lowest;
}

// An envelope whose bottom edge lies at 2000 lb and a maximum zero-fuel weight of 3600 lb give
// 1000 to 3600 lb.
WBPlausibleRange PlausibleBOWRange(const AircraftLimitsRecord& limits) {
    return {EnvelopeLowestWeight() / 2, limits.MaxZeroFuelWeight};
}

// Each seat and baggage arm line is parsed strictly. Text that is no number, 0 and negatives are
// skipped, and NaN fails the !(x > 0) test too. The first arm taken sets both ends and later ones
// widen them, so arms 85, 0, 120 and "x" give 85 to 120. With no arm taken the optional stays
// empty.
std::optional<WBPlausibleRange> PlausibleArmRange(const WBconfigFile& original) {
    std::optional<WBPlausibleRange> range;
    auto take = [&](int line) {
        const std::optional<double> arm = StrictNumber(original.Text(line));
        if (!arm || !(*arm > 0)) return;
        if (!range) range = WBPlausibleRange{*arm, *arm};
        range->Low = std::min(range->Low, *arm);
        range->High = std::max(range->High, *arm);
    };
    for (int i = 1; i <= WBSeatRows; ++i)
        take(WBconfigLine::SeatArm(i));
    for (int j = 1; j <= WBBaggRows; ++j)
        take(WBconfigLine::BaggArm(j));
    return range;
}

// The BOW is checked only when its box parses as a number, and its line quotes the trimmed box
// text, not the parsed value. Arms are checked only when a range exists, against the original
// configuration's range.
std::vector<WBImplausibleValue> ImplausibleWBsettings(const WBEditorTexts& editor, int16_t configNum,
                                                      int numSeats, int numBaggs,
                                                      const AircraftLimitsRecord& limits,
                                                      const std::optional<WBPlausibleRange>& arms) {
    std::vector<WBImplausibleValue> values;
    const WBPlausibleRange bowRange = PlausibleBOWRange(limits);
    if (const std::optional<double> bow = StrictNumber(editor.BOWBox); bow && !bowRange.Holds(*bow))
        values.push_back({{WBEditorBox::BOW, 0},
                          "B.O.W. " + std::string(TrimBlanks(editor.BOWBox)) +
                              " lb (the aircraft's data allows " + RangeText(bowRange, "lb") + ")"});
    // The arms of configuration 2 are the original configuration's own, locked in the editor.
    if (configNum == WBconfigKind::Original || !arms) return values;
    // Adds one station's line when its text parses and falls outside the range; text that is no
    // number adds nothing here.
    auto arm = [&](bool seat, int index, const std::string& text) {
        const std::optional<double> value = StrictNumber(text);
        if (!value || arms->Holds(*value)) return;
        values.push_back({{seat ? WBEditorBox::SeatArm : WBEditorBox::BaggArm, index},
                          std::string(seat ? "Seat Station " : "Baggage Station ") + std::to_string(index) +
                              " arm " + std::string(TrimBlanks(text)) + " in (the cabin's stations lie at " +
                              RangeText(*arms, "in") + ")"});
    };
    // Stations are numbered from 1 and capped at the editor's row count, so a numSeats or numBaggs
    // above it never indexes past the boxes.
    for (int i = 1; i <= std::min(numSeats, WBSeatRows); ++i)
        arm(true, i, editor.SeatArm[static_cast<size_t>(i)]);
    for (int j = 1; j <= std::min(numBaggs, WBBaggRows); ++j)
        arm(false, j, editor.BaggArm[static_cast<size_t>(j)]);
    return values;
}

// Puts one line per value, each ending in CR LF, then the question, with "it" for exactly one
// value and "them" for any other count.
std::string ImplausibleWBsettingsQuestion(const std::vector<WBImplausibleValue>& values) {
    std::string text = "Outside what this aircraft's data allows:\r\n";
    for (const WBImplausibleValue& value : values)
        text += value.Line + "\r\n";
    text += "\r\nKeep " + std::string(values.size() == 1 ? "it" : "them") +
            " (a modified aircraft may need " + (values.size() == 1 ? "it" : "them") + ")?";
    return text;
}

// Builds two parts joined by "; ": the BOW outside its range, then "out of limits: " with the
// marked names in a fixed order (weights ramp to zero-fuel, then the CGs). A BOW in range with
// takeoff weight and landing CG marked gives "out of limits: takeoff weight, landing CG"; nothing
// out gives "".
std::string WBWarningNames(double bow, const AircraftLimitsRecord& limits, const WBLimitMarks& marks) {
    std::string names;
    const WBPlausibleRange bowRange = PlausibleBOWRange(limits);
    if (!bowRange.Holds(bow))
        names = "B.O.W. " + NumberTextShown(bow) + " lb outside " + RangeText(bowRange, "lb");
    std::string out;
    const std::pair<bool, const char*> items[] = {{marks.RampWeight, "ramp weight"},
                                                  {marks.TakeoffWeight, "takeoff weight"},
                                                  {marks.LandingWeight, "landing weight"},
                                                  {marks.ZeroFuelWeight, "zero-fuel weight"},
                                                  {marks.RampCG, "ramp CG"},
                                                  {marks.TakeoffCG, "takeoff CG"},
                                                  {marks.LandingCG, "landing CG"},
                                                  {marks.ZeroFuelCG, "zero-fuel CG"}};
    for (const auto& [marked, name] : items)
        if (marked) Join(out, name);
    if (!out.empty()) {
        if (!names.empty()) names += "; ";
        names += "out of limits: " + out;
    }
    return names;
}
