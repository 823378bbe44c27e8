// The constant tables of the four takeoff-distance charts, for the charts' own procedures and checks.
#pragma once

#include "charts/band_chart.h"

extern const BandChartTable TakeoffDistTableFlaps8RbOn;
extern const BandChartTable TakeoffDistTableFlaps8RbOff;
extern const BandChartTable TakeoffDistTableFlaps20RbOn;
extern const BandChartTable TakeoffDistTableFlaps20RbOff;
