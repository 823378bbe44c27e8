// The four V1 band charts: for one altitude band, V1 (kt) of the eleven weight lines at ChartTemp into
// BandValue slots 0..10 and V1 at ChartWeight into ChartResult; a band not held gives ChartResult 0.
#pragma once

#include "charts/band_chart.h"

void V1ChartFlaps8RbOn(double band);
void V1ChartFlaps8RbOff(double band);
void V1ChartFlaps20RbOn(double band);
void V1ChartFlaps20RbOff(double band);

// The charts' constant tables (13 bands of 11 lines), for checks of their structure.
extern const BandChartTable V1ChartFlaps8RbOnTable;
extern const BandChartTable V1ChartFlaps8RbOffTable;
extern const BandChartTable V1ChartFlaps20RbOnTable;
extern const BandChartTable V1ChartFlaps20RbOffTable;
