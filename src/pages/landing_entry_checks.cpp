// The landing page's entry checks.
#include "pages/landing_entry_checks.h"

#include <algorithm>

#include "app/numbers.h"
#include "app/shared_state.h"
#include "pages/entry_messages.h"
#include "pages/pressure_wind.h"

std::string LandingEntryChecks(LandingBoxTexts& boxes, const LandingOptionStates& options) {
    auto value = [&boxes](int index) { return LenientNumber(boxes[static_cast<size_t>(index)]); };
    EntryMessageList messages;

    const int boxCount = std::clamp<int>(AppState.LDTextCount, 0, 9);
    for (int i = 1; i <= boxCount; ++i)
        if (boxes[static_cast<size_t>(i)].empty()) boxes[static_cast<size_t>(i)].assign(1, '0');

    if (value(1) < 0) messages.Add("Field Elevation");
    PageEntries.FieldElevation = value(1);
    PageEntries.AltimeterSetting = value(5);
    boxes[5] = AltimeterShorthand(boxes[5]);
    PageEntries.AltimeterSetting = value(5);
    if (value(5) < 18 || value(5) > 1700) messages.Add("Barometric Pressure");

    PerfInputs.PressureAlt =
        PressureAltFromAltimeter(PageEntries.FieldElevation, PageEntries.AltimeterSetting);
    if (PerfInputs.PressureAlt > 14000) {
        messages.Add("Pressure Altitude");
        messages.Add("Above 14,000 ft!");
    }
    if (PerfInputs.PressureAlt < 0) PerfInputs.PressureAlt = 0;

    if (value(2) < 0 || value(2) > 360) messages.Add("Runway Heading");
    if (value(7) < 0 || value(7) > 360) messages.Add("Wind Direction");

    PageEntries.WindSpeedIn[1] = value(8);
    PageEntries.RunwayHeadingIn[1] = value(2);
    PageEntries.WindDirectionIn[1] = value(7);
    PerfInputs.WindComponent = HeadwindComponent(PageEntries.WindDirectionIn[1], PageEntries.WindSpeedIn[1],
                                                 PageEntries.RunwayHeadingIn[1]);
    if (PerfInputs.WindComponent < -10) messages.Add("10 Kts of Tailwind Exceeded!");

    PageEntries.RunwayLengthIn[1] = value(3);
    if (value(3) < 1500 || value(3) > 17500) messages.Add("Runway Length");

    if (value(4) < -2.4 || value(4) > 2.4) messages.Add("Runway Slope");
    PageEntries.RunwaySlopeIn[1] = value(4);

    if (options.EAI1) PerfInputs.AntiIceMode = AppState.LDAntiIceSaved = AntiIceSetting::Off;
    if (options.EAI2) PerfInputs.AntiIceMode = AppState.LDAntiIceSaved = AntiIceSetting::NacHt;
    if (options.EAI3) PerfInputs.AntiIceMode = AppState.LDAntiIceSaved = AntiIceSetting::Full;
    if (options.SPL1) PerfInputs.SpoilerMode = AppState.LDSpoilerSaved = SpoilerSetting::Auto;
    if (options.SPL2) PerfInputs.SpoilerMode = AppState.LDSpoilerSaved = SpoilerSetting::Manual;
    if (options.ASK1) PerfInputs.AntiSkid = AppState.LDAntiSkidSaved = AntiSkidSetting::On;
    if (options.ASK2) PerfInputs.AntiSkid = AppState.LDAntiSkidSaved = AntiSkidSetting::Off;
    PerfInputs.RwyCondition = AppState.LDRwyCondSaved;

    PageEntries.TemperatureIn[1] = value(6);
    PerfInputs.ChartTemp = value(6);
    PageEntries.IsaTemp = 15 - 0.00198 * PerfInputs.PressureAlt;
    if (PerfInputs.ChartTemp > PageEntries.IsaTemp + 40) messages.Add("Temperature Too High");
    if (PageEntries.IsaTemp - 15 > PerfInputs.ChartTemp) PerfInputs.ChartTemp = PageEntries.IsaTemp - 15;
    if (value(6) > 10 && PerfInputs.AntiIceMode == AntiIceSetting::NacHt)
        messages.Add("Temp > 10 Deg. With Anti-Ice On!");

    if (value(9) < AircraftLimits.MinChartWeightLD && value(9) > 0) messages.Add("Weight");
    if (value(9) > AircraftLimits.MaxTakeoffWeight) messages.Add("Weight");
    PerfInputs.EnteredWeight = value(9);
    if (PerfInputs.EnteredWeight == 0) PerfInputs.EnteredWeight = AircraftLimits.MaxLandingWeight;

    if (!messages.Empty()) {
        OutputTexts.LandingOutput1 = messages.Text();
        OutputTexts.LandingOutput2.clear();
        return messages.Text();
    }

    PerfInputs.RunwayLength = PageEntries.RunwayLengthIn[1];
    PerfInputs.RunwaySlope = PageEntries.RunwaySlopeIn[1];
    ChartRegisters.ChartWeight = PerfInputs.EnteredWeight;
    if (PerfInputs.WindComponent > 20) PerfInputs.WindComponent = 20;
    ApplyRunwayConditionFactor(PerfInputs.RwyCondition, PerfInputs.RwyCondFactorLD);
    PerfInputs.OffChart = false;
    PerfInputs.OatC = PerfInputs.ChartTemp;
    return {};
}

std::string LandingLoadedOutputA() {
    return "LANDING, For  " + AppState.TailNumber + "\r\n\r\n";
}
std::string LandingClearedOutputA() {
    return "LANDING - 1, For  " + AppState.TailNumber + "\r\n\r\n";
}
