// The SID and obstacle weight searches: the heaviest weight, at most the start weight in ChartWeight,
// whose climb gradient meets the gradient needed to clear the SID or obstacle.
#pragma once

#include <cstdint>
#include <functional>

struct TakeoffProcedures;

// For an obstacle up to 1500 ft: the near-obstacle or second-segment gradient, as the requirement says,
// at the field pressure altitude. Leaves MtowObstacle and ChartWeight, or MtowObstacle 0 and OffChart.
void ObstacleLimitLow();
// For an obstacle above 1500 ft: the second-segment gradient at a raised pressure altitude; PressureAlt
// is put back on every way out.
void ObstacleLimitHigh();

void ObstacleLimitLow(const TakeoffProcedures& procedures);
void ObstacleLimitHigh(const TakeoffProcedures& procedures);

// The search shared by both: steps ChartWeight down from the start weight in three levels of finer steps
// ((W0 - MinChartWeightTO) / 40, then / 20, / 20) and keeps the first weight that passes on the finest
// level. `trial` evaluates ChartWeight and says whether it passes.
void SearchObstacleWeight(const std::function<bool()>& trial);

// The runway left beyond the takeoff distance, whole feet, halves to even, kept within the 16-bit range
// (after a failed field-length search the difference can lie far outside it).
int16_t RunwayRemainingFeet(double runwayLength, double takeoffDistance);

// RunwayRemaining after the takeoff distance just computed, and the obstacle's distance from its end.
void SetObstacleDistanceFromTakeoff();
