// Folder src/takeoff/limits/: the climb and brake-energy limit weights with their chart tables, and the table
// forms the thrust charts share; it includes src/base/ and src/charts/.
//
// The table forms of the takeoff limit-weight and thrust charts, the one evaluator they share, and
// access to each chart's constant table (for the data checks).
#pragma once

#include <cstdint>
#include <limits>

#include "charts/band_chart.h"
#include "charts/piecewise.h"

// A case without a pressure-altitude cut-off: no altitude lies below it.
constexpr double NoCutOff = -std::numeric_limits<double>::infinity();

// One option case of a limit-weight chart.
struct LimitWeightCase {
    int16_t AprArmed; // the AprSetting code the case applies to
    int16_t AntiIce;  // climb: the exact AntiIceSetting code; brake energy: 0 off, 1 on (any code above 0)
    double CutOff;    // below this pressure altitude the chart answers the maximum takeoff weight
    const PiecewiseLine* Lines; // one per altitude of the helper's grid, lowest first
    int LineCount;
    PiecewiseLine TailwindFactor; // lb per kt of the interpolated weight (brake energy only)
    PiecewiseLine HeadwindFactor;
    double TailwindAddition; // lb added after the tailwind product
};

struct LimitWeightChartTable {
    const LimitWeightCase* Cases;
    int CaseCount;
    bool AntiIceOnOff; // true: the cases tell anti-ice only off from on
    void (*Helper)();  // the altitude helper that interpolates the lines
};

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

extern const LimitWeightChartTable ClimbWeightFlaps20Table;
extern const LimitWeightChartTable ClimbWeightFlaps8Table;
extern const LimitWeightChartTable BrakeEnergyWeightFlaps20Table;
extern const LimitWeightChartTable BrakeEnergyWeightFlaps8Table;
extern const ThrustChartTable TakeoffThrustNoAntiIceTable;
extern const ThrustChartTable TakeoffThrustNacHeatTable;
extern const ThrustChartTable TakeoffThrustFullAntiIceTable;
extern const ThrustChartTable AprThrustNoAntiIceTable;
extern const ThrustChartTable AprThrustNacHeatTable;
extern const ThrustChartTable AprThrustFullAntiIceTable;
extern const McThrustChartTable McThrustNoAntiIceTable;
extern const McThrustChartTable McThrustNacHeatTable;
extern const McThrustChartTable McThrustFullAntiIceTable;

// The case of a limit-weight chart that the current AprArmed and AntiIceMode select, tested in the
// table's order; nullptr when the codes match none.
const LimitWeightCase* SelectLimitWeightCase(const LimitWeightChartTable& chart);

// Steps shared by the limit-weight charts once a case is chosen: false when PressureAlt lies below the
// case's cut-off (nothing evaluated); otherwise the lines are evaluated at ChartTemp into BandValue and
// the chart's helper leaves the interpolated weight in ChartResult.
bool InterpolateLimitWeightCase(const LimitWeightChartTable& chart, const LimitWeightCase& chosen);

// The thrust chart's value min(interpolated at PressureAlt, limit line, 102) at ChartTemp, left in
// ChartResult.
void EvaluateThrustChart(const ThrustChartTable& chart);

// The maximum-continuous-thrust chart's value at TempClimbC and PressureAlt, kept within 0 to 102,
// left in ChartResult.
void EvaluateMcThrustChart(const McThrustChartTable& chart);

// Runs the chart procedure of the anti-ice setting; any other code runs none, so the result keeps its value.
void RunForAntiIceMode(void (*off)(), void (*nacHeat)(), void (*full)());
