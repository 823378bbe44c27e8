// Maximum continuous thrust setting.
#include "takeoff/mc_thrust.h"

#include "app/shared_state.h"
#include "takeoff/limit_chart_tables.h"

namespace {

// ChartResult is copied out straight away because other charts also leave their results in it.
void RunMcThrustChart(const McThrustChartTable& chart) {
    EvaluateMcThrustChart(chart);
    TakeoffResults.McThrustPct = ChartRegisters.ChartResult;
}

} // namespace

// The three variants differ only in the table handed to the shared runner.
void McThrustNoAntiIce() {
    RunMcThrustChart(McThrustNoAntiIceTable());
}
void McThrustNacHeat() {
    RunMcThrustChart(McThrustNacHeatTable());
}
void McThrustFullAntiIce() {
    RunMcThrustChart(McThrustFullAntiIceTable());
}

void McThrustCalc() {
    RunForAntiIceMode(McThrustNoAntiIce, McThrustNacHeat, McThrustFullAntiIce);
}
