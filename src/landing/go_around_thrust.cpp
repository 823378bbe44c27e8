// Go-around thrust: the chart of the anti-ice setting, capped by its band's limit line and by 102 %.
#include "landing/go_around_thrust.h"

#include "base/shared_state.h"
#include "charts/band_helpers.h"
#include "landing/go_around_tables.h"

namespace {
constexpr double MaxGoAroundThrust = 102;
} // namespace

void RunGoAroundChart(const GoAroundChartTable& chart) {
    auto& registers = ChartRegisters;
    double t = PerfInputs.ChartTemp;
    for (int i = 0; i < chart.LimitCount; ++i)
        registers.BandValue[i] = Evaluate(chart.LimitLines[i], t);

    // Boundaries from the highest down; a pressure altitude on a boundary belongs to the band below.
    int band = 0;
    for (int i = chart.LimitCount - 2; i >= 0; --i) {
        if (PerfInputs.PressureAlt > chart.LimitBounds[i]) {
            band = i + 1;
            break;
        }
    }
    // Kept aside: the altitude lines overwrite the slots.
    double limit = registers.BandValue[band];

    for (int i = 0; i < 14; ++i)
        registers.BandValue[i] = Evaluate(chart.AltitudeLines[i], t);
    InterpAlt14();
    if (registers.ChartResult > limit) registers.ChartResult = limit;
    if (registers.ChartResult > MaxGoAroundThrust) registers.ChartResult = MaxGoAroundThrust;
    LandingResults.GoAroundThrustPct = registers.ChartResult;
}

void GoAroundThrustOff() {
    RunGoAroundChart(GoAroundThrustOffTable);
}
void GoAroundThrustNacHt() {
    RunGoAroundChart(GoAroundThrustNacHtTable);
}
void GoAroundThrustFull() {
    RunGoAroundChart(GoAroundThrustFullTable);
}

void GoAroundThrustCalc() {
    if (PerfInputs.AntiIceMode == AntiIceSetting::Off) GoAroundThrustOff();
    if (PerfInputs.AntiIceMode == AntiIceSetting::NacHt) GoAroundThrustNacHt();
    if (PerfInputs.AntiIceMode == AntiIceSetting::Full) GoAroundThrustFull();
}
