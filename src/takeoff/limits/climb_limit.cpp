// Climb-limited takeoff weight.
#include "takeoff/limits/climb_limit.h"

#include "base/shared_state.h"
#include "takeoff/limits/limit_chart_tables.h"

namespace {

// False when the option codes match no case: the answer then stays as it was.
bool RunClimbWeightChart(const LimitWeightChartTable& chart) {
    const LimitWeightCase* chosen = SelectLimitWeightCase(chart);
    if (chosen == nullptr) return false;
    double maxWeight = AircraftLimits.MaxTakeoffWeight;
    if (!InterpolateLimitWeightCase(chart, *chosen)) {
        TakeoffResults.MtowClimb = maxWeight;
        return true;
    }
    double& result = ChartRegisters.ChartResult;
    if (result > maxWeight) result = maxWeight;
    TakeoffResults.MtowClimb = result;
    return true;
}

} // namespace

void ClimbWeightFlaps20() {
    RunClimbWeightChart(ClimbWeightFlaps20Table);
}
void ClimbWeightFlaps8() {
    RunClimbWeightChart(ClimbWeightFlaps8Table);
}

void ClimbLimitTO() {
    bool ran = PerfInputs.FlapsTO == TakeoffFlapsSetting::Flaps8
                   ? RunClimbWeightChart(ClimbWeightFlaps8Table)
                   : RunClimbWeightChart(ClimbWeightFlaps20Table);
    // A steep uphill runway lowers the answer, after the chart's cap and also after a cut-off; an answer
    // left from an earlier computation is not lowered again.
    if (ran && PerfInputs.RunwaySlope > 2.0) {
        double penalty = 1250 * PerfInputs.RunwaySlope - 2500;
        ChartRegisters.BandValue[0] = penalty;
        TakeoffResults.MtowClimb = TakeoffResults.MtowClimb - penalty;
    }
}
