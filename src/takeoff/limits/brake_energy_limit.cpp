// Brake-energy-limited takeoff weight.
#include "takeoff/limits/brake_energy_limit.h"

#include "base/shared_state.h"
#include "takeoff/limits/limit_chart_tables.h"

namespace {

// Picks the chart case, interpolates its weight into the shared chart register, corrects it for
// wind, caps it at the maximum takeoff weight and stores it in MtowBrakeEnergy.
void RunBrakeEnergyWeightChart(const LimitWeightChartTable& chart) {
    const LimitWeightCase* chosen = SelectLimitWeightCase(chart);
    if (chosen == nullptr) return; // codes outside their sets: the answer stays as it was
    double maxWeight = AircraftLimits.MaxTakeoffWeight;
    // If interpolation fails, brake energy does not limit, so the maximum takeoff weight is
    // stored.
    if (!InterpolateLimitWeightCase(chart, *chosen)) {
        TakeoffResults.MtowBrakeEnergy = maxWeight;
        return;
    }
    // The wind correction is written back into the same register that holds the interpolated
    // weight.
    double& result = ChartRegisters.ChartResult;
    double weight = result;
    double wind = PerfInputs.WindComponent;
    // Negative wind is tailwind: with weight 24000 and a factor of 40 at that weight, wind -5
    // gives 23800 plus the case's addition. Zero wind leaves the weight unchanged.
    if (wind < 0)
        result = weight + Evaluate(chosen->TailwindFactor, weight) * wind + chosen->TailwindAddition;
    else if (wind > 0)
        result = weight + Evaluate(chosen->HeadwindFactor, weight) * wind;
    if (result > maxWeight) result = maxWeight;
    TakeoffResults.MtowBrakeEnergy = result;
}

} // namespace

void BrakeEnergyWeightFlaps20() {
    RunBrakeEnergyWeightChart(BrakeEnergyWeightFlaps20Table);
}
void BrakeEnergyWeightFlaps8() {
    RunBrakeEnergyWeightChart(BrakeEnergyWeightFlaps8Table);
}

// Any flap setting other than Flaps8 uses the flaps 20 chart.
void BrakeEnergyLimitTO() {
    if (PerfInputs.FlapsTO == TakeoffFlapsSetting::Flaps8)
        BrakeEnergyWeightFlaps8();
    else
        BrakeEnergyWeightFlaps20();
}
