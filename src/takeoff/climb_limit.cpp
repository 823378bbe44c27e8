// Climb-limited takeoff weight.
#include "takeoff/climb_limit.h"

#include "app/shared_state.h"
#include "takeoff/limit_chart_tables.h"

namespace {

void RunClimbWeightChart(const LimitWeightChart& chart) {
    const LimitWeightCase* chosen = SelectLimitWeightCase(chart);
    if (chosen == nullptr) return; // codes outside their sets: the answer stays as it was
    double maxWeight = AircraftLimits.MaxTakeoffWeight;
    if (!InterpolateLimitWeightCase(chart, *chosen)) {
        TakeoffResults.MtowClimb = maxWeight;
        return;
    }
    double& result = ChartRegisters.ChartResult;
    if (result > maxWeight) result = maxWeight;
    TakeoffResults.MtowClimb = result;
}

} // namespace

void ClimbWeightFlaps20() {
    RunClimbWeightChart(ClimbWeightFlaps20Table());
}
void ClimbWeightFlaps8() {
    RunClimbWeightChart(ClimbWeightFlaps8Table());
}

void ClimbLimitTO() {
    if (PerfInputs.FlapsTO == TakeoffFlapsSetting::Flaps8)
        ClimbWeightFlaps8();
    else
        ClimbWeightFlaps20();
    // A steep uphill runway lowers the answer, after the chart's cap and also after a cut-off.
    if (PerfInputs.RunwaySlope > 2.0) {
        double penalty = 1250 * PerfInputs.RunwaySlope - 2500;
        ChartRegisters.BandValue[0] = penalty;
        TakeoffResults.MtowClimb = TakeoffResults.MtowClimb - penalty;
    }
}
