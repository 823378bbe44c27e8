// The heaviest landing weights that the runway length allows: by the landing distance and by the
// factored landing distance (the distance / 0.6).
#pragma once

struct LandingProcedures;

// Into LandingResults.MlwLandingDist, at most MaxLandingWeight; when even MinChartWeightLD does not
// stop on the runway, 0 and OffChart set.
void LandingDistLimit();

// Into LandingResults.MlwFactoredDist, at most MaxLandingWeight; 0 when even MinChartWeightLD is too
// long. Never touches OffChart.
void FactoredDistLimit();

// The same with each trial's distance from the given procedures.
void LandingDistLimit(const LandingProcedures& procedures);
void FactoredDistLimit(const LandingProcedures& procedures);
