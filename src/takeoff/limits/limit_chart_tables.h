// Folder src/takeoff/limits/: the climb and brake-energy limit weights with their chart tables; it includes
// src/base/ and src/charts/.
//
// The table form of the takeoff limit-weight charts, the evaluator they share, and access to each chart's
// constant table (for the data checks).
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

extern const LimitWeightChartTable ClimbWeightFlaps20Table;
extern const LimitWeightChartTable ClimbWeightFlaps8Table;
extern const LimitWeightChartTable BrakeEnergyWeightFlaps20Table;
extern const LimitWeightChartTable BrakeEnergyWeightFlaps8Table;

// The case of a limit-weight chart that the current AprArmed and AntiIceMode select, tested in the
// table's order; nullptr when the codes match none.
const LimitWeightCase* SelectLimitWeightCase(const LimitWeightChartTable& chart);

// Steps shared by the limit-weight charts once a case is chosen: false when PressureAlt lies below the
// case's cut-off (nothing evaluated); otherwise the lines are evaluated at ChartTemp into BandValue and
// the chart's helper leaves the interpolated weight in ChartResult.
bool InterpolateLimitWeightCase(const LimitWeightChartTable& chart, const LimitWeightCase& chosen);
