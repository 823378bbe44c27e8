// The heaviest landing weights that the runway length allows: by the landing distance and by the
// factored landing distance (the distance / 0.6).
#pragma once

// Into LandingResults.MlwLandingDist, at most MaxLandingWeight; when even MinChartWeightLD does not
// stop on the runway, 0 and OffChart set.
void LandingDistLimit();

// Into LandingResults.MlwFactoredDist, at most MaxLandingWeight; 0 when even MinChartWeightLD is too
// long. Never touches OffChart.
void FactoredDistLimit();

// The distance computation each trial runs: CalcLandingDistance, or a test's replacement.
using LandingDistanceProcedure = void (*)();
extern LandingDistanceProcedure LandingDistanceInUse;
