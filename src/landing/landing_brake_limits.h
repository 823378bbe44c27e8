// The landing weights limited by the turn-around limit and by brake energy.
#pragma once

// Into LandingResults.MlwTurnAround, by SpoilerMode (1 AUTO, else manual) and AntiIceMode (0 off, else on).
void TurnAroundLimitLD();

// Into LandingResults.MlwBrakeEnergy, chosen in the same way.
void BrakeEnergyLimitLD();

// The eight charts, each writing its own result.
void TurnAroundLimitAutoAntiIce();
void BrakeEnergyLimitAutoAntiIce();
void TurnAroundLimitManualAntiIce();
void BrakeEnergyLimitManualAntiIce();
void TurnAroundLimitAuto();
void BrakeEnergyLimitAuto();
void TurnAroundLimitManual();
void BrakeEnergyLimitManual();
