// The evaluators of the takeoff, APR and maximum-continuous thrust charts.
#include "takeoff/thrust/thrust_chart_tables.h"

#include "base/shared_state.h"
#include "charts/band_chart.h"
#include "charts/band_helpers.h"

// The altitude lines are read at ChartTemp and then interpolated by pressure altitude over the
// -1000 to 12000 ft band. The result is capped afterwards: an interpolated 97.5 under a limit of
// 96.8 gives 96.8, and 103 under a limit of 104 gives 102.
void EvaluateThrustChart(const ThrustChartTable& chart) {
    double t = PerfInputs.ChartTemp;
    // 4000 ft itself lies on the low-altitude side of the switch.
    double limit = PerfInputs.PressureAlt <= 4000 ? Evaluate(chart.LowAltitudeLimit, t)
                                                  : Evaluate(chart.HighAltitudeLimit, t);
    FillBandValueFromLines(chart.AltitudeLines, chart.LineCount, t);
    InterpAltM1000to12000();
    double& result = ChartRegisters.ChartResult;
    if (result > limit) result = limit;
    if (result > 102) result = 102;
}

// These lines are read at TempClimbC in degrees C, not at ChartTemp. Unlike the takeoff chart, the
// result is also floored, so -1.2 becomes 0.
void EvaluateMcThrustChart(const McThrustChartTable& chart) {
    FillBandValueFromLines(chart.AltitudeLines, chart.LineCount, TakeoffWork.TempClimbC);
    InterpAlt0to51000();
    double& result = ChartRegisters.ChartResult;
    if (result < 0)
        result = 0;
    else if (result > 102)
        result = 102;
}

void RunForAntiIceMode(void (*off)(), void (*nacHeat)(), void (*full)()) {
    switch (PerfInputs.AntiIceMode) {
    case AntiIceSetting::Off:
        off();
        break;
    case AntiIceSetting::NacHt:
        nacHeat();
        break;
    case AntiIceSetting::Full:
        full();
        break;
    default:
        break;
    }
}
