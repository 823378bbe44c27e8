// Measures the takeoff computation for its three kinds of request and counts the takeoff-distance
// computations each makes, the field-length and SID/obstacle searches' included.
#include <benchmark/benchmark.h>

#include "base/shared_state.h"
#include "takeoff/distance/takeoff_distance.h"
#include "takeoff/field_length_search.h"
#include "takeoff/takeoff_driver.h"
#include "takeoff/takeoff_procedures.h"

namespace {

long DistanceEvaluations = 0;

void CountedDistance() {
    ++DistanceEvaluations;
    TakeoffDistanceCalc();
}

// The aircraft's own procedures with every takeoff-distance computation counted, the field-length
// searches' trials too: the searches run over this same table.
const TakeoffProcedures& CountingProcedures() {
    static const TakeoffProcedures procedures = [] {
        TakeoffProcedures counting = ChartProcedures();
        counting.TakeoffDistanceCalc = CountedDistance;
        counting.FieldLengthLimitDry = [] { FieldLengthLimitDry(CountingProcedures()); };
        counting.FieldLengthLimitCond = [] { FieldLengthLimitCond(CountingProcedures()); };
        return counting;
    }();
    return procedures;
}

// A field-length-limited request at 2000 ft, 25 degrees C, on a dry 5500-ft runway, flaps 8.
void SetRequest(double obstacleMode, double obstacleHeight, double obstacleDistance) {
    ResetSharedState();
    SetStartupConstants();
    auto& in = PerfInputs;
    in.PressureAlt = 2000;
    in.ChartTemp = 25;
    in.OatC = 25;
    in.WindComponent = 0;
    in.RunwayLength = 5500;
    in.RunwaySlope = 0;
    in.RwyCondition = RunwayConditionKind::Dry;
    in.RwyCondFactorTO = 1;
    in.FlapsTO = TakeoffFlapsSetting::Flaps8;
    in.AntiIceMode = AntiIceSetting::Off;
    in.RudderBoost = RudderBoostSetting::On;
    in.AprArmed = AprSetting::Armed;
    in.AntiSkid = AntiSkidSetting::On;
    in.ObstacleMode = obstacleMode;
    in.ObstacleHeight = obstacleHeight;
    in.ObstacleDistDER = obstacleDistance;
}

void CalcTakeoffRequest(benchmark::State& state, double obstacleMode, double obstacleHeight,
                        double obstacleDistance) {
    SetRequest(obstacleMode, obstacleHeight, obstacleDistance);
    const PerfInputsRecord request = PerfInputs;
    // One request before the timed ones: the result every later request must give again.
    CalcTakeoff(CountingProcedures());
    const double firstWeight = ChartRegisters.ChartWeight;
    const double firstDistance = TakeoffResults.TakeoffDistance;
    DistanceEvaluations = 0;
    long requests = 0;
    for (auto _ : state) {
        PerfInputs = request;
        CalcTakeoff(CountingProcedures()); // writes the shared records, so it cannot be optimised away
        ++requests;
    }
    state.counters["distance_evaluations"] = static_cast<double>(DistanceEvaluations) / requests;
    state.counters["mtow_lb"] = ChartRegisters.ChartWeight;
    state.counters["takeoff_distance_ft"] = TakeoffResults.TakeoffDistance;
    const bool sound = ChartRegisters.ChartWeight == firstWeight &&
                       TakeoffResults.TakeoffDistance == firstDistance && firstWeight >= 10000 &&
                       firstWeight <= 23500 && firstDistance > 1000 && firstDistance <= 5500;
    if (!sound) state.SkipWithError("the takeoff computation left other results after the loop");
}

} // namespace

BENCHMARK_CAPTURE(CalcTakeoffRequest, NoObstacle, ObstacleSidChoice::Neither, 0, 0);
// SID: 600 ft/NM up to 1200 ft above the field.
BENCHMARK_CAPTURE(CalcTakeoffRequest, Sid, ObstacleSidChoice::SidGradient, 1200, 1200 * 6076.115 / 600);
BENCHMARK_CAPTURE(CalcTakeoffRequest, HighObstacle, ObstacleSidChoice::Obstacle, 2500, 40000);
