// Cost of one takeoff distance (two chart bands, weight interpolation, all corrections) and of a full
// field-length search, the innermost and the most expensive steps of a takeoff request.
#include <benchmark/benchmark.h>

#include "base/shared_state.h"
#include "takeoff/distance/takeoff_distance.h"
#include "takeoff/field_length_search.h"

namespace {

void SetConditions() {
    ResetSharedState();
    SetStartupConstants();
    PerfInputs.FlapsTO = TakeoffFlapsSetting::Flaps20;
    PerfInputs.RudderBoost = RudderBoostSetting::Off;
    PerfInputs.AntiSkid = AntiSkidSetting::Off;
    PerfInputs.AntiIceMode = AntiIceSetting::Full;
    PerfInputs.AprArmed = AprSetting::Off;
    PerfInputs.PressureAlt = 10500;
    PerfInputs.ChartTemp = 61;
    PerfInputs.WindComponent = 12;
    PerfInputs.RunwaySlope = 1.3;
    PerfInputs.RwyCondition = RunwayConditionKind::Wet;
    PerfInputs.RwyCondFactorTO = 1.15;
}

void BM_TakeoffDistanceCalc(benchmark::State& state) {
    SetConditions();
    double weight = 15000;
    for (auto _ : state) {
        ChartRegisters.ChartWeight = weight;
        TakeoffDistanceCalc();
        // A copy: the shared record keeps the value the computation left.
        double distance = TakeoffResults.TakeoffDistance;
        benchmark::DoNotOptimize(distance);
        weight = weight >= 23500 ? 15000 : weight + 17;
    }
}
BENCHMARK(BM_TakeoffDistanceCalc);

void BM_FieldLengthLimitCond(benchmark::State& state) {
    SetConditions();
    PerfInputs.RunwayLength = 20000;
    for (auto _ : state) {
        FieldLengthLimitCond();
        double weight = TakeoffResults.MtowFieldLength;
        benchmark::DoNotOptimize(weight);
    }
}
BENCHMARK(BM_FieldLengthLimitCond);

} // namespace
