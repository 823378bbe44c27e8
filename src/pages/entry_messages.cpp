// The shared pieces of the pages' entry checks.
#include "pages/entry_messages.h"

#include <algorithm>
#include <optional>

#include "base/numbers.h"
#include "base/shared_state.h"
#include "pages/pressure_wind.h"

void EntryMessageList::Add(const std::string& item) {
    // The heading is added together with the first item, so the text stays empty until a check
    // fails and Empty() tells whether any check failed.
    if (text_.empty()) text_ = std::string(EntryMessageHeading) + "\r\n";
    text_ += item + "\r\n";
}

bool IsEntryNumber(std::string_view text) {
    // Blanks alone count as a number (Go later reads them as 0); otherwise StrictNumber must
    // accept the whole text.
    return TrimBlanks(text).empty() || StrictNumber(text).has_value();
}

std::string AltimeterShorthand(const std::string& text) {
    const std::optional<double> value = StrictNumber(text);
    const std::string_view number = TrimBlanks(text);
    // Traced: "2992" reads 2992, which is above 1700 with no '.', so it becomes "29.92"; "1013"
    // reads no more than 1700 and "29.92" has a '.', so both come back as typed.
    if (!value || *value <= 1700 || number.find('.') != std::string_view::npos) return text;
    std::string shorthand(number.substr(0, 2));
    shorthand += '.';
    // Only the third and fourth characters are kept, so "29921" also becomes "29.92".
    if (number.size() > 2) shorthand.append(number.substr(2, 2));
    return shorthand;
}

void ApplyRunwayConditionFactor(int16_t condition, double& factor) {
    // Negative codes and codes at or past Count are skipped, so the caller's factor keeps its
    // previous value.
    if (condition >= 0 && condition < RunwayConditionKind::Count)
        factor = RunwayConditionKind::DistanceFactor[static_cast<size_t>(condition)];
}

double IsaTempAt(double pressureAlt) {
    // Traced: at 5000 ft this gives 15 - 9.9 = 5.1 deg C.
    return 15 - 0.00198 * pressureAlt;
}

EntriesPassed CheckAirportAndWeather(std::span<std::string> boxes, int lastFilled, RunwayLengthRange lengths,
                                     EntryMessageList& messages) {
    auto value = [&boxes](size_t index) { return LenientNumber(boxes[index]); };
    auto notNumber = [&boxes](size_t index) { return !IsEntryNumber(boxes[index]); };

    // lastFilled is clamped to 0..size-1, so a count larger than the span (13 with nine elements)
    // fills only boxes 1 to 8 and never indexes past the end.
    const size_t filled = std::min(static_cast<size_t>(std::max(lastFilled, 0)), boxes.size() - 1);
    for (size_t i = 1; i <= filled; ++i)
        if (boxes[i].empty()) boxes[i].assign(1, '0'); // not = "0": a false GCC 12 -Wrestrict alarm

    EntriesPassed passed;
    passed.Elevation = !notNumber(1) && value(1) >= 0;
    if (!passed.Elevation) messages.Add("Field Elevation");
    // The value is stored even when refused; later checks rely on the passed flags, not on this
    // value.
    PageEntries.FieldElevation = value(1);
    // The shorthand is taken only when the box then passes: a refused box stays as it was typed.
    auto altimeterPasses = [](const std::string& text) {
        const double setting = LenientNumber(text);
        return IsEntryNumber(text) && setting >= 18 && setting <= 1700;
    };
    // Box 5 is replaced before value(5) reads it, so "2992" is stored as 29.92 and then passes the
    // 18 to 1700 range.
    const std::string shorthand = AltimeterShorthand(boxes[5]);
    if (altimeterPasses(shorthand)) boxes[5] = shorthand;
    PageEntries.AltimeterSetting = value(5);
    const bool altimeterPassed = altimeterPasses(boxes[5]);
    if (!altimeterPassed) messages.Add("Barometric Pressure");
    passed.PressureAlt = passed.Elevation && altimeterPassed;

    PerfInputs.PressureAlt =
        PressureAltFromAltimeter(PageEntries.FieldElevation, PageEntries.AltimeterSetting);
    // Only checked when elevation and altimeter both passed; the clamp to 0 comes after, so a
    // negative result is never listed.
    if (passed.PressureAlt && PerfInputs.PressureAlt > 14000) {
        messages.Add("Pressure Altitude");
        messages.Add("Above 14,000 ft!");
    }
    if (PerfInputs.PressureAlt < 0) PerfInputs.PressureAlt = 0;

    const bool headingPassed = !notNumber(2) && value(2) >= 0 && value(2) <= 360;
    if (!headingPassed) messages.Add("Runway Heading");
    const bool directionPassed = !notNumber(7) && value(7) >= 0 && value(7) <= 360;
    if (!directionPassed) messages.Add("Wind Direction");
    // The wind speed has no range of its own; a text that is no number is still never read in part.
    const bool speedPassed = !notNumber(8);
    if (!speedPassed) messages.Add("Wind Speed");

    PageEntries.WindSpeedIn[1] = value(8);
    PageEntries.RunwayHeadingIn[1] = value(2);
    PageEntries.WindDirectionIn[1] = value(7);
    // A negative component is a tailwind: -12 lists the 10-knot line, while -8 does not.
    PerfInputs.WindComponent = HeadwindComponent(PageEntries.WindDirectionIn[1], PageEntries.WindSpeedIn[1],
                                                 PageEntries.RunwayHeadingIn[1]);
    if (headingPassed && directionPassed && speedPassed && PerfInputs.WindComponent < -10)
        messages.Add("10 Kts of Tailwind Exceeded!");

    PageEntries.RunwayLengthIn[1] = value(3);
    // Both limits are inclusive: a length equal to Shortest or Longest passes.
    if (notNumber(3) || value(3) < lengths.Shortest || value(3) > lengths.Longest)
        messages.Add("Runway Length");

    // The slope passes from -2.4 to 2.4 inclusive and is stored whether it passed or not.
    if (notNumber(4) || value(4) < -2.4 || value(4) > 2.4) messages.Add("Runway Slope");
    PageEntries.RunwaySlopeIn[1] = value(4);
    return passed;
}

void CheckTemperature(double entered, double highest, bool fromPassedBoxes, EntryMessageList& messages) {
    PageEntries.TemperatureIn[1] = entered;
    PerfInputs.ChartTemp = entered;
    PageEntries.IsaTemp = IsaTempAt(PerfInputs.PressureAlt);
    if (fromPassedBoxes && PerfInputs.ChartTemp > highest) messages.Add("Temperature Too High");
    // Traced: at 10000 ft ISA is 15 - 19.8 = -4.8, so an entry of -25 leaves TemperatureIn at -25
    // but sets ChartTemp to -19.8.
    if (PageEntries.IsaTemp - 15 > PerfInputs.ChartTemp) PerfInputs.ChartTemp = PageEntries.IsaTemp - 15;
}

std::string KeepFailedList(const EntryMessageList& messages, std::string& output1, std::string& output2) {
    output1 = messages.Text();
    output2.clear();
    // The returned text is the same list that is put into output1.
    return messages.Text();
}

void PrepareComputation(double& conditionFactor) {
    PerfInputs.RunwayLength = PageEntries.RunwayLengthIn[1];
    PerfInputs.RunwaySlope = PageEntries.RunwaySlopeIn[1];
    ApplyRunwayConditionFactor(PerfInputs.RwyCondition, conditionFactor);
    PerfInputs.OffChart = false;
    // The Go handlers copy OatC back into ChartTemp after the computation, so this copy must be
    // taken before the computation runs.
    PerfInputs.OatC = PerfInputs.ChartTemp;
}
