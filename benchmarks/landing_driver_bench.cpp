// The landing computation: a case in which both weight searches run every pass, and an off-chart case
// that ends both searches after their end trials. The landing-distance evaluations of one call are
// reported as a counter (the searches' trials and the one at the landing weight).
#include <benchmark/benchmark.h>

#include "base/shared_state.h"
#include "landing/landing_distance.h"
#include "landing/landing_driver.h"
#include "landing/landing_procedures.h"

namespace {

int Evaluations = 0;
void CountedDistance() {
    ++Evaluations;
    CalcLandingDistance();
}

// The aircraft's own procedures with every landing-distance computation counted.
LandingProcedures CountingProcedures() {
    LandingProcedures counting = LandingChartProcedures();
    counting.CalcLandingDistance = CountedDistance;
    return counting;
}

// Level dry runway, calm, anti-skid on, auto spoilers, 15 °C, the maximum landing weight.
void Inputs(double altitude, double runway) {
    ResetSharedState();
    SetStartupConstants();
    PerfInputs.PressureAlt = altitude;
    PerfInputs.RunwayLength = runway;
    PerfInputs.RwyCondFactorLD = 1.0;
    PerfInputs.AntiSkid = 1;
    PerfInputs.SpoilerMode = 1;
    PerfInputs.EnteredWeight = AircraftLimits.MaxLandingWeight;
}

void RunLanding(double altitude, double runway, const LandingProcedures& procedures) {
    PerfInputs.ChartTemp = 15;
    PerfInputs.OffChart = false;
    PerfInputs.PressureAlt = altitude;
    PerfInputs.RunwayLength = runway;
    ChartRegisters.ChartWeight = PerfInputs.EnteredWeight;
    CalcLanding(procedures);
}

void BM_CalcLanding(benchmark::State& state, double altitude, double runway) {
    Inputs(altitude, runway);
    // One counted call first; the timed calls run the program's own distance procedure.
    Evaluations = 0;
    RunLanding(altitude, runway, CountingProcedures());
    const int evaluations = Evaluations; // the searches' trials and the driver's call at the landing weight
    const bool offChart = PerfInputs.OffChart;
    const LandingResultsRecord first = LandingResults;

    for (auto _ : state) {
        RunLanding(altitude, runway, LandingChartProcedures());
        // A copy: the shared record keeps the values the computation left.
        double distance = LandingResults.MlwLandingDist;
        benchmark::DoNotOptimize(distance);
    }
    state.counters["evaluations"] = evaluations;
    state.counters["off_chart"] = offChart ? 1 : 0;
    state.counters["landing_weight_lb"] = PerfInputs.EnteredWeight;
    state.counters["landing_distance_ft"] = LandingResults.LandingDistance;
    // The last run gave what the first did, at the maximum landing weight, with a distance on the chart.
    const bool sound =
        PerfInputs.EnteredWeight == 19500 && PerfInputs.OffChart == offChart &&
        LandingResults.LandingDistance == first.LandingDistance &&
        LandingResults.MlwLandingDist == first.MlwLandingDist && LandingResults.Vref == first.Vref &&
        LandingResults.Vref > 80 && LandingResults.Vref < 200 &&
        (offChart || (LandingResults.LandingDistance > 1000 && LandingResults.LandingDistance < runway));
    if (!sound) state.SkipWithError("the landing computation left other results after the loop");
}

// 14000 ft on a 9000-ft runway: 16 + 15 trials and the distance at the landing weight.
BENCHMARK_CAPTURE(BM_CalcLanding, both_searches_every_pass, 14000.0, 9000.0);
// 0 ft on a 2700-ft runway: off the chart after 2 + 2 trials.
BENCHMARK_CAPTURE(BM_CalcLanding, off_chart, 0.0, 2700.0);

} // namespace
