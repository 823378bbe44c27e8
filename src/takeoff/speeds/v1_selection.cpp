// V1: the chart of the flaps and rudder boost interpolated between the two altitude bands around the
// pressure altitude, then corrected for runway slope, full anti-ice and (rudder boost on) anti-skid off.
#include "base/shared_state.h"
#include "charts/band_chart.h"
#include "takeoff/speeds/takeoff_speeds.h"
#include "takeoff/speeds/v1_charts.h"
#include "takeoff/speeds/v1_corrections.h"

#include <algorithm>

namespace {

// The charts hold the bands 0 to 14000 ft; outside them the interpolation would meet a missing band (which
// reads 0), so the altitude is held to the charted range. The takeoff page only passes 0 to 14000 ft.
double ChartedAltitude() {
    return std::clamp(PerfInputs.PressureAlt, 0.0, 14000.0);
}

void V1RudderBoostOn(void (*chart)(double band)) {
    InterpBetweenBands(chart, ChartedAltitude(), BandStep::Step1000Below10000);
    V1SlopeCorrectionRbOn();
    V1AntiIceCorrectionRbOn();
    V1AntiSkidCorrection();
    TakeoffResults.V1 = ChartRegisters.ChartResult;
}

void V1RudderBoostOff(void (*chart)(double band)) {
    InterpBetweenBands(chart, ChartedAltitude(), BandStep::Step1000Below10000);
    V1SlopeCorrectionRbOff();
    V1AntiIceCorrectionRbOff();
    TakeoffResults.V1 = ChartRegisters.ChartResult;
}

} // namespace

void V1Flaps8RbOn() {
    V1RudderBoostOn(V1ChartFlaps8RbOn);
}
void V1Flaps8RbOff() {
    V1RudderBoostOff(V1ChartFlaps8RbOff);
}
void V1Flaps20RbOn() {
    V1RudderBoostOn(V1ChartFlaps20RbOn);
}
void V1Flaps20RbOff() {
    V1RudderBoostOff(V1ChartFlaps20RbOff);
}

void V1Calc() {
    bool boost = PerfInputs.RudderBoost == RudderBoostSetting::On;
    if (PerfInputs.FlapsTO == TakeoffFlapsSetting::Flaps8) {
        if (boost)
            V1Flaps8RbOn();
        else
            V1Flaps8RbOff();
    } else {
        if (boost)
            V1Flaps20RbOn();
        else
            V1Flaps20RbOff();
    }
}
