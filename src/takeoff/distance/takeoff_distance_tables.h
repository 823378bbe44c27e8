// The constant tables of the four takeoff-distance charts, for the charts' own procedures and checks.
#pragma once

#include "charts/band_chart.h"

extern const BandChartTable TakeoffDistChartFlaps8RbOnTable;
extern const BandChartTable TakeoffDistChartFlaps8RbOffTable;
extern const BandChartTable TakeoffDistChartFlaps20RbOnTable;
extern const BandChartTable TakeoffDistChartFlaps20RbOffTable;
