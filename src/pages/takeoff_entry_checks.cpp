// The takeoff page's entry checks.
#include "pages/takeoff_entry_checks.h"

#include "base/numbers.h"
#include "base/shared_state.h"
#include "pages/entry_messages.h"

namespace {
// Converts a SID gradient given in feet per nautical mile into a distance in feet below.
constexpr double FeetPerNauticalMile = 6076.115;
}

std::string TakeoffEntryChecks(TakeoffBoxTexts& boxes, const TakeoffOptionStates& options) {
    // value parses a box leniently, while notNumber asks whether the box text counts as a number
    // at all. Both index the array directly by box number.
    auto value = [&boxes](int index) { return LenientNumber(boxes[static_cast<size_t>(index)]); };
    auto notNumber = [&boxes](int index) { return !IsEntryNumber(boxes[static_cast<size_t>(index)]); };
    EntryMessageList messages;

    // Boxes 1 to 8 are checked there, and the result reports which of them passed; the elevation
    // and pressure-altitude flags gate later checks.
    const EntriesPassed passed = CheckAirportAndWeather(boxes, 11, {1800, 18000}, messages);
    // A headwind above 30 kt is counted as 30; tailwinds are left as they are.
    if (PerfInputs.WindComponent > 30) PerfInputs.WindComponent = 30;

    const bool temperaturePassed = !notNumber(6) && value(6) >= -45 && value(6) <= 55;
    if (!temperaturePassed) messages.Add("Temperature");
    if (temperaturePassed && value(6) > 10 && options.EAI2) messages.Add("Temp > 10 Deg. With Anti-Ice On!");
    // The upper limit falls with pressure altitude: at 5000 ft it is 54 - 11.79 ≈ 42.2 °C. It is
    // applied only when the temperature and the pressure altitude both passed.
    CheckTemperature(value(6), 54 - 0.0023571 * PerfInputs.PressureAlt,
                     temperaturePassed && passed.PressureAlt, messages);

    const double mode = PerfInputs.ObstacleMode;
    // Read before box 11 and 12 are rewritten; in neither mode the boxes are not read at all.
    const bool box9NotNumber = notNumber(9), box10NotNumber = notNumber(10);
    if (mode == ObstacleSidChoice::SidGradient) {
        PageEntries.SidGradientRequired = value(9);
        PageEntries.SidAltitude = value(10);
    } else if (mode == ObstacleSidChoice::Obstacle) {
        PerfInputs.ObstacleHeight = value(9);
        PerfInputs.ObstacleDistDER = value(10);
    }
    boxes[11] = "txt11";
    boxes[12] = "txt12";
    if (mode == ObstacleSidChoice::SidGradient) {
        // A gradient of 0 or less is no climb at all; it is listed and never divided by.
        const double gradient = PageEntries.SidGradientRequired;
        // SID gradients from just above 0 up to 1094 are accepted.
        if (box9NotNumber || gradient > 1094 || gradient <= 0) messages.Add("SID Gradient");
        // Each bound named once more when both hold; a refused box is named once, under its own line,
        // and the field's bound only when the elevation passed.
        if (box10NotNumber) {
            messages.Add("SID Altitude");
        } else {
            if (passed.Elevation && PageEntries.SidAltitude < PageEntries.FieldElevation)
                messages.Add("SID Altitude");
            if (PageEntries.SidAltitude > 18000) messages.Add("SID Altitude");
        }
        // Example: a SID altitude of 3000 at field elevation 1000 with a gradient of 200 gives a
        // height of 2000 and a distance of 2000*6076.115/200 = 60761.15 ft.
        if (gradient > 0) {
            PerfInputs.ObstacleHeight = PageEntries.SidAltitude - PageEntries.FieldElevation;
            PerfInputs.ObstacleDistDER = PerfInputs.ObstacleHeight * FeetPerNauticalMile / gradient;
        }
    } else if (mode == ObstacleSidChoice::Obstacle) {
        if (box9NotNumber || PerfInputs.ObstacleHeight <= 0 || PerfInputs.ObstacleHeight > 18000)
            messages.Add("Obstacle Height");
        if (box10NotNumber || PerfInputs.ObstacleDistDER <= 0) messages.Add("Obstacle Distance");
    }

    // A later line overrides an earlier one; when neither button of a pair is set, the previous
    // PerfInputs value stays.
    if (options.Flaps1) PerfInputs.FlapsTO = TakeoffFlapsSetting::Flaps8;
    if (options.Flaps2) PerfInputs.FlapsTO = TakeoffFlapsSetting::Flaps20;
    if (options.EAI1) PerfInputs.AntiIceMode = AntiIceSetting::Off;
    if (options.EAI2) PerfInputs.AntiIceMode = AntiIceSetting::NacHt;
    if (options.EAI3) PerfInputs.AntiIceMode = AntiIceSetting::Full;
    if (options.RB1) PerfInputs.RudderBoost = RudderBoostSetting::On;
    if (options.RB2) PerfInputs.RudderBoost = RudderBoostSetting::Off;
    if (options.APR1) PerfInputs.AprArmed = AprSetting::Armed;
    if (options.APR2) PerfInputs.AprArmed = AprSetting::Off;
    if (options.ASK1) PerfInputs.AntiSkid = AntiSkidSetting::On;
    if (options.ASK2) PerfInputs.AntiSkid = AntiSkidSetting::Off;
    // Keeps the takeoff anti-ice choice in AppState, apart from the shared PerfInputs.
    AppState.TOAntiIceSaved = PerfInputs.AntiIceMode;

    PageEntries.UseProposedWeight = options.UseProposedWeight ? 1 : 0;
    if (PageEntries.UseProposedWeight == 1) {
        // The two bounds cannot both fail, so the list names the weight once.
        if (notNumber(13) || value(13) < AircraftLimits.MinChartWeightTO ||
            value(13) > AircraftLimits.MaxTakeoffWeight)
            messages.Add("Weight");
    }
    // Without a proposed weight, EnteredWeight is 0.
    PerfInputs.EnteredWeight = PageEntries.UseProposedWeight == 1 ? value(13) : 0;

    // On failure the function returns here, so the runway condition is not restored and
    // PrepareComputation is not called.
    if (!messages.Empty())
        return KeepFailedList(messages, OutputTexts.TakeoffOutput1, OutputTexts.TakeoffOutput2);

    // The takeoff page's saved runway condition is written back into the shared inputs before the
    // computation.
    PerfInputs.RwyCondition = AppState.TORwyCondSaved;
    PrepareComputation(PerfInputs.RwyCondFactorTO);
    return {};
}

std::string TakeoffLoadedOutputA() {
    // Header for the loaded page; after Clear Form the header carries "- 1" instead.
    return "TAKEOFF, For  " + AppState.TailNumber + "\r\n\r\n";
}
std::string TakeoffClearedOutputA() {
    return "TAKEOFF - 1, For  " + AppState.TailNumber + "\r\n\r\n";
}
