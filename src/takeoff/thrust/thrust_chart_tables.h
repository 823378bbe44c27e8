// The table forms of the takeoff, APR and maximum-continuous thrust charts, their evaluators and access to
// each chart's constant table (for the data checks).
#pragma once

#include "charts/piecewise.h"

// A takeoff or APR thrust chart: 14 altitude lines (-1000 to 12000 ft) and the limit line below and
// above the 4000-ft switch (the same line where the chart has one).
struct ThrustChartTable {
    const PiecewiseLine* AltitudeLines;
    int LineCount;
    PiecewiseLine LowAltitudeLimit;
    PiecewiseLine HighAltitudeLimit;
};

// A maximum-continuous-thrust chart: 12 altitude lines (0 to 51000 ft) over degrees Celsius.
struct McThrustChartTable {
    const PiecewiseLine* AltitudeLines;
    int LineCount;
};

extern const ThrustChartTable TakeoffThrustNoAntiIceTable;
extern const ThrustChartTable TakeoffThrustNacHeatTable;
extern const ThrustChartTable TakeoffThrustFullAntiIceTable;
extern const ThrustChartTable AprThrustNoAntiIceTable;
extern const ThrustChartTable AprThrustNacHeatTable;
extern const ThrustChartTable AprThrustFullAntiIceTable;
extern const McThrustChartTable McThrustNoAntiIceTable;
extern const McThrustChartTable McThrustNacHeatTable;
extern const McThrustChartTable McThrustFullAntiIceTable;

// The thrust chart's value min(interpolated at PressureAlt, limit line, 102) at ChartTemp, left in
// ChartResult.
void EvaluateThrustChart(const ThrustChartTable& chart);

// The maximum-continuous-thrust chart's value at TempClimbC and PressureAlt, kept within 0 to 102,
// left in ChartResult.
void EvaluateMcThrustChart(const McThrustChartTable& chart);

// Runs the chart procedure of the anti-ice setting; any other code runs none, so the result keeps its value.
void RunForAntiIceMode(void (*off)(), void (*nacHeat)(), void (*full)());
