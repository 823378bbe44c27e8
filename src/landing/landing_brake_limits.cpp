// Brake-energy and turn-around landing weight limits: the chart by spoilers and anti-ice, then wind and
// slope. Nothing caps, floors or rounds the result.
#include "landing/landing_brake_limits.h"

#include "base/shared_state.h"
#include "charts/band_helpers.h"
#include "landing/landing_brake_tables.h"

// The slope is copied first, so the clamps below change only this local copy. The eight altitude
// lines are taken at ChartTemp into BandValue 0 to 7, and InterpAlt0to14000 leaves the chart
// weight in ChartResult.
double RunBrakeLimitChart(const BrakeLimitChartTable& chart) {
    auto& registers = ChartRegisters;
    double slope = PerfInputs.RunwaySlope;
    double t = PerfInputs.ChartTemp;
    for (int k = 0; k < 8; ++k)
        registers.BandValue[k] = Evaluate(chart.Lines[k], t);
    InterpAlt0to14000();
    double w = registers.ChartResult;

    double wind = PerfInputs.WindComponent;
    // A negative WindComponent is a tailwind, so its factor, taken at the chart weight, is
    // multiplied by the signed wind; zero wind skips both lines.
    if (wind < 0) w = w + Evaluate(chart.Factors->Tailwind, w) * wind;
    if (wind > 0) w = w + Evaluate(chart.Factors->Headwind, w) * wind;
    registers.ChartResult = w;

    if (slope < 0) {
        double downhill = Evaluate(chart.Factors->Downhill, w);
        if (slope < -2) {
            // The factor covers 2 % at most; every further percent costs a fixed 500 lb.
            slope = -2;
            w = w + downhill * -2;
            // This uses the unclamped RunwaySlope: -3 % gives 1500 - 1000 = 500 lb and -4 % gives
            // 1000 lb, and the charge is also kept in BandValue 8.
            double extra = PerfInputs.RunwaySlope * -500 - 1000;
            registers.BandValue[8] = extra;
            w = w - extra;
        } else {
            w = w + downhill * slope;
        }
        registers.ChartResult = w;
    }
    if (slope > 0) {
        // Above 2.2 % the uphill factor is applied as at 2.2 %, with no further charge.
        if (slope > 2.2) slope = 2.2;
        w = w + Evaluate(chart.Factors->Uphill, w) * slope;
        registers.ChartResult = w;
    }
    return w;
}

// Any anti-ice setting other than Off picks the anti-ice chart, and any spoiler setting other than
// Auto picks the manual one.
void TurnAroundLimitLD() {
    bool antiIce = PerfInputs.AntiIceMode != AntiIceSetting::Off;
    if (PerfInputs.SpoilerMode == SpoilerSetting::Auto)
        antiIce ? TurnAroundLimitAutoAntiIce() : TurnAroundLimitAuto();
    else
        antiIce ? TurnAroundLimitManualAntiIce() : TurnAroundLimitManual();
}

void BrakeEnergyLimitLD() {
    bool antiIce = PerfInputs.AntiIceMode != AntiIceSetting::Off;
    if (PerfInputs.SpoilerMode == SpoilerSetting::Auto)
        antiIce ? BrakeEnergyLimitAutoAntiIce() : BrakeEnergyLimitAuto();
    else
        antiIce ? BrakeEnergyLimitManualAntiIce() : BrakeEnergyLimitManual();
}
