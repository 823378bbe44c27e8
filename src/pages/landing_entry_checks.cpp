// The landing page's entry checks.
#include "pages/landing_entry_checks.h"

#include "base/numbers.h"
#include "base/shared_state.h"
#include "pages/entry_messages.h"

// The two lambdas capture the boxes by reference, so once CheckAirportAndWeather has rewritten a
// box (an empty box becoming "0", for example), they read the rewritten text rather than what was
// typed.
std::string LandingEntryChecks(LandingBoxTexts& boxes, const LandingOptionStates& options) {
    auto value = [&boxes](int index) { return LenientNumber(boxes[static_cast<size_t>(index)]); };
    auto notNumber = [&boxes](int index) { return !IsEntryNumber(boxes[static_cast<size_t>(index)]); };
    EntryMessageList messages;

    // The airport and weather boxes are checked first and their failures start the list. The
    // per-entry result in passed later decides whether the temperature limit can use the pressure
    // altitude.
    const EntriesPassed passed = CheckAirportAndWeather(boxes, AppState.LDTextCount, {1500, 17500}, messages);

    // Each chosen button sets both the computation's input and the page's saved choice. If no
    // button of a group is set, the earlier values stay as they were.
    if (options.EAI1) PerfInputs.AntiIceMode = AppState.LDAntiIceSaved = AntiIceSetting::Off;
    if (options.EAI2) PerfInputs.AntiIceMode = AppState.LDAntiIceSaved = AntiIceSetting::NacHt;
    if (options.EAI3) PerfInputs.AntiIceMode = AppState.LDAntiIceSaved = AntiIceSetting::Full;
    if (options.SPL1) PerfInputs.SpoilerMode = AppState.LDSpoilerSaved = SpoilerSetting::Auto;
    if (options.SPL2) PerfInputs.SpoilerMode = AppState.LDSpoilerSaved = SpoilerSetting::Manual;
    if (options.ASK1) PerfInputs.AntiSkid = AppState.LDAntiSkidSaved = AntiSkidSetting::On;
    if (options.ASK2) PerfInputs.AntiSkid = AppState.LDAntiSkidSaved = AntiSkidSetting::Off;
    // The runway condition is not among the option buttons; it comes from the page's saved choice.
    PerfInputs.RwyCondition = AppState.LDRwyCondSaved;

    // The landing temperature has no range of its own; a text that is no number is listed as the
    // takeoff page lists it.
    const bool temperaturePassed = !notNumber(6);
    if (!temperaturePassed) messages.Add("Temperature");
    // The upper limit is the ISA temperature at the pressure altitude plus 40. The flag passes
    // only when both the temperature and the pressure altitude were read.
    CheckTemperature(value(6), IsaTempAt(PerfInputs.PressureAlt) + 40,
                     temperaturePassed && passed.PressureAlt, messages);
    // This warning needs a readable temperature. With 12 and NacHt the list gets it; with 12 and
    // Full it does not.
    if (temperaturePassed && value(6) > 10 && PerfInputs.AntiIceMode == AntiIceSetting::NacHt)
        messages.Add("Temp > 10 Deg. With Anti-Ice On!");

    // The two bounds cannot both fail, so the list names the weight once.
    if (notNumber(9) || (value(9) < AircraftLimits.MinChartWeightLD && value(9) > 0) ||
        value(9) > AircraftLimits.MaxTakeoffWeight)
        messages.Add("Weight");
    // The weight is stored even when it failed. An empty box reads as "0", passes the check
    // because of the "> 0" test, and becomes MaxLandingWeight.
    PerfInputs.EnteredWeight = value(9);
    if (PerfInputs.EnteredWeight == 0) PerfInputs.EnteredWeight = AircraftLimits.MaxLandingWeight;

    // On failure the function returns here, so ChartWeight, the wind cap and PrepareComputation
    // are left as they were.
    if (!messages.Empty())
        return KeepFailedList(messages, OutputTexts.LandingOutput1, OutputTexts.LandingOutput2);

    ChartRegisters.ChartWeight = PerfInputs.EnteredWeight;
    // Only headwind is capped, for example 25 becomes 20. A tailwind is negative and passes
    // unchanged.
    if (PerfInputs.WindComponent > 20) PerfInputs.WindComponent = 20;
    PrepareComputation(PerfInputs.RwyCondFactorLD);
    return {};
}

std::string LandingLoadedOutputA() {
    return "LANDING, For  " + AppState.TailNumber + "\r\n\r\n";
}
std::string LandingClearedOutputA() {
    return "LANDING - 1, For  " + AppState.TailNumber + "\r\n\r\n";
}
