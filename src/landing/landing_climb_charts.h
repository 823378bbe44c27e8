// The approach and landing climb-gradient charts: eight bands, 0 to 14000 ft by 2000 ft, of eleven weight
// lines in ChartTemp (°F), interpolated at ChartWeight.
#pragma once

#include "charts/band_chart.h"

// The gradient (%) at the band, ChartTemp and ChartWeight, in ChartResult; 0 for a band the chart does not
// hold, BandValue then untouched.
void ApprClimbChart(double band);
void LandClimbChart(double band);

// The charts' tables, for the data checks.
extern const BandChartTable ApprClimbChartTable;
extern const BandChartTable LandClimbChartTable;
