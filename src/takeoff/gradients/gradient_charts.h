// The five takeoff climb-gradient charts: band-argument charts over 0 to 14000 ft by 2000, eleven weight
// lines per band in ChartTemp (°F), interpolated at ChartWeight by InterpWeightTakeoff into ChartResult.
#pragma once

#include "charts/band_chart.h"

void NearObstacleGradChart8(double band);
void SecondSegGradChart8(double band);
void NearObstacleGradChart20(double band);
void SecondSegGradChart20(double band);
void FinalSegGradChart(double band);

// The charts' tables, for the data checks.
extern const BandChartTable NearObstacleGradChart8Table;
extern const BandChartTable SecondSegGradChart8Table;
extern const BandChartTable NearObstacleGradChart20Table;
extern const BandChartTable SecondSegGradChart20Table;
extern const BandChartTable FinalSegGradChartTable;
