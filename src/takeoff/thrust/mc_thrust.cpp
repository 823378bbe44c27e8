// Maximum continuous thrust setting.
#include "takeoff/thrust/mc_thrust.h"

#include "base/shared_state.h"
#include "takeoff/thrust/thrust_chart_tables.h"

namespace {

// The evaluator leaves its value in the shared ChartResult register. It is copied to McThrustPct
// at once, before another chart evaluation reuses the register.
void RunMcThrustChart(const McThrustChartTable& chart) {
    EvaluateMcThrustChart(chart);
    TakeoffResults.McThrustPct = ChartRegisters.ChartResult;
}

} // namespace

void McThrustNoAntiIce() {
    RunMcThrustChart(McThrustNoAntiIceTable);
}
void McThrustNacHeat() {
    RunMcThrustChart(McThrustNacHeatTable);
}
void McThrustFullAntiIce() {
    RunMcThrustChart(McThrustFullAntiIceTable);
}

// The anti-ice setting chooses one of the three charts.
void McThrustCalc() {
    RunForAntiIceMode(McThrustNoAntiIce, McThrustNacHeat, McThrustFullAntiIce);
}
