// The gradient procedures and the obstacle requirement run at every trial weight of the SID and obstacle
// searches: each call should stay a handful of comparisons and two chart evaluations.
#include <benchmark/benchmark.h>

#include "base/shared_state.h"
#include "takeoff/gradients/climb_gradients.h"
#include "takeoff/gradients/obstacle_gradient.h"

namespace {

void BM_NetSecondSegGradient(benchmark::State& state) {
    ResetSharedState();
    SetStartupConstants();
    PerfInputs.FlapsTO = static_cast<int16_t>(state.range(0));
    PerfInputs.PressureAlt = 5300;
    PerfInputs.ChartTemp = 77;
    PerfInputs.WindComponent = -4;
    PerfInputs.AntiIceMode = AntiIceSetting::Full;
    double weight = 15000;
    for (auto _ : state) {
        ChartRegisters.ChartWeight = weight;
        NetSecondSegGradientCalc();
        // A copy: the shared register keeps the value the computation left.
        double gradient = ChartRegisters.ChartResult;
        benchmark::DoNotOptimize(gradient);
        weight = weight < 23500 ? weight + 10 : 15000;
    }
}
BENCHMARK(BM_NetSecondSegGradient)->Arg(1)->Arg(2);

void BM_ObstacleGradientCalc(benchmark::State& state) {
    ResetSharedState();
    SetStartupConstants();
    PerfInputs.ObstacleHeight = 400;
    double distance = 0;
    for (auto _ : state) {
        TakeoffWork.ObstacleDistFromTO = distance;
        ObstacleGradientCalc();
        double required = TakeoffWork.ObstacleGradReq;
        benchmark::DoNotOptimize(required);
        distance = distance < 20000 ? distance + 7 : 1;
    }
}
BENCHMARK(BM_ObstacleGradientCalc);

} // namespace
