// The constant table of the landing-distance base chart, for the chart's own procedure and checks.
#pragma once

#include "charts/band_chart.h"

// 13 bands (ThirteenBands) of 11 weight lines: 15000 to 19000 by 1000, 19500, 20000 to 23000 by 1000,
// 23500 lb.
extern const BandChartTable LandingDistBaseTable;
