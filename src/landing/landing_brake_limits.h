// The landing weights limited by the turn-around limit and by brake energy.
#pragma once

// Into LandingResults.MlwTurnAround.
void TurnAroundLimitLD();

// Into LandingResults.MlwBrakeEnergy.
void BrakeEnergyLimitLD();
