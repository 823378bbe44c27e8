// Takeoff distance: selection of the chart and corrections, and the runway-condition factor.
#include "takeoff/distance/takeoff_distance.h"

#include "base/shared_state.h"
#include "charts/band_chart.h"

namespace {

// The steps every band procedure shares: two-band chart interpolation, then the corrections.
void BandProcedure(void (*chart)(double band), void (*corrections)()) {
    // Interpolates the chart between the two altitude bands around PressureAlt; the chart value
    // lands in ChartRegisters.ChartResult.
    InterpBetweenBands(chart, PerfInputs.PressureAlt, BandStep::Step1000Below10000);
    // Copied before the corrections run, because they read their input from TakeoffDistance and
    // write the result back there and to ChartResult.
    TakeoffResults.TakeoffDistance = ChartRegisters.ChartResult;
    corrections();
}

} // namespace

void TakeoffDistFlaps8RbOn() {
    BandProcedure(TakeoffDistChartFlaps8RbOn, TakeoffDistCorrRbOn);
}
void TakeoffDistFlaps8RbOff() {
    BandProcedure(TakeoffDistChartFlaps8RbOff, TakeoffDistCorrRbOff);
}
void TakeoffDistFlaps20RbOn() {
    BandProcedure(TakeoffDistChartFlaps20RbOn, TakeoffDistCorrRbOn);
}
void TakeoffDistFlaps20RbOff() {
    BandProcedure(TakeoffDistChartFlaps20RbOff, TakeoffDistCorrRbOff);
}

void TakeoffDistanceCalc() {
    bool rudderBoostOn = PerfInputs.RudderBoost == RudderBoostSetting::On;
    if (PerfInputs.FlapsTO == TakeoffFlapsSetting::Flaps8) {
        if (rudderBoostOn)
            TakeoffDistFlaps8RbOn();
        else
            TakeoffDistFlaps8RbOff();
    } else {
        if (rudderBoostOn)
            TakeoffDistFlaps20RbOn();
        else
            TakeoffDistFlaps20RbOff();
    }
    double corrected = TakeoffResults.TakeoffDistance;
    // The factored distance is always computed and kept. For example, factor 1.25 on 4000 ft
    // stores 5000 in TakeoffDistanceCond, while TakeoffDistanceDry and ChartResult keep 4000.
    TakeoffWork.TakeoffDistanceCond = PerfInputs.RwyCondFactorTO * corrected;
    TakeoffWork.TakeoffDistanceDry = corrected;
    // Only a positive RwyCondition replaces the result; zero or below leaves the dry distance in
    // TakeoffDistance.
    if (PerfInputs.RwyCondition > 0) TakeoffResults.TakeoffDistance = TakeoffWork.TakeoffDistanceCond;
}
