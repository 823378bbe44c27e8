// The go-around thrust charts' tables.
#pragma once

#include "charts/piecewise.h"

// LimitCount limit lines in ChartTemp, lowest pressure-altitude band first; the bands are split at
// LimitBounds (LimitCount - 1 of them, ascending, each bound belonging to the band below it); fourteen
// altitude lines, 0 to 13000 ft by 1000 ft.
struct GoAroundChartTable {
    const PiecewiseLine* LimitLines;
    int LimitCount;
    const double* LimitBounds;
    const PiecewiseLine* AltitudeLines;
};

extern const GoAroundChartTable GoAroundThrustOffTable;
extern const GoAroundChartTable GoAroundThrustNacHtTable;
extern const GoAroundChartTable GoAroundThrustFullTable;

// One chart's steps: the band's limit value kept aside, the altitude lines into BandValue slots 0 to 13,
// InterpAlt14, the limit, then 102 %; the result into GoAroundThrustPct and ChartResult.
void RunGoAroundChart(const GoAroundChartTable& chart);
