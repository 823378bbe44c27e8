// The landing weight limited by the climb requirements.
#pragma once

// Into LandingResults.MlwClimb (23100 lb when the climb does not limit).
void ClimbLimitWeightCalc();
