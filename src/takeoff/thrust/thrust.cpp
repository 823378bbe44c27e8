// Takeoff and APR thrust settings.
#include "takeoff/thrust/thrust.h"

#include "base/shared_state.h"
#include "takeoff/thrust/thrust_chart_tables.h"

namespace {

// All six chart procedures share this helper. The caller passes the chart together with its
// destination, TakeoffThrustPct or AprThrustPct, so one evaluator serves both results.
void RunThrustChart(const ThrustChartTable& chart, double& member) {
    EvaluateThrustChart(chart);
    // The copy is taken at once, because the next chart evaluation overwrites ChartResult.
    member = ChartRegisters.ChartResult;
}

} // namespace

void TakeoffThrustNoAntiIce() {
    RunThrustChart(TakeoffThrustNoAntiIceTable, TakeoffResults.TakeoffThrustPct);
}
void TakeoffThrustNacHeat() {
    RunThrustChart(TakeoffThrustNacHeatTable, TakeoffResults.TakeoffThrustPct);
}
void TakeoffThrustFullAntiIce() {
    RunThrustChart(TakeoffThrustFullAntiIceTable, TakeoffResults.TakeoffThrustPct);
}
void AprThrustNoAntiIce() {
    RunThrustChart(AprThrustNoAntiIceTable, TakeoffResults.AprThrustPct);
}
void AprThrustNacHeat() {
    RunThrustChart(AprThrustNacHeatTable, TakeoffResults.AprThrustPct);
}
void AprThrustFullAntiIce() {
    RunThrustChart(AprThrustFullAntiIceTable, TakeoffResults.AprThrustPct);
}

// AntiIceMode picks one of the three takeoff charts. It writes only TakeoffThrustPct and leaves
// AprThrustPct untouched.
void TakeoffThrustCalc() {
    RunForAntiIceMode(TakeoffThrustNoAntiIce, TakeoffThrustNacHeat, TakeoffThrustFullAntiIce);
}

void AprThrustCalc() {
    RunForAntiIceMode(AprThrustNoAntiIce, AprThrustNacHeat, AprThrustFullAntiIce);
}
