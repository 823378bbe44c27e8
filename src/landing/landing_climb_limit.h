// Climb-limited landing weight: six cases by anti-ice and spoilers, eight altitude lines each.
#pragma once

// MlwClimb for PressureAlt, ChartTemp (°F) and RunwaySlope, at most 23100 lb. Below the case's
// pressure-altitude cut-off 23100 without any chart.
void ClimbLimitWeightCalc();

// The steep-uphill term: above 2 % of uphill slope ChartResult loses 1250·s − 2500 lb (kept in BandValue
// slot 11); any other slope leaves it alone.
void ClimbLimitSlopeTerm();
