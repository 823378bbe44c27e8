// The approach and landing climb gradients at ChartWeight.
#pragma once

// The landing climb gradient (%), into LandingResults.LandClimbGradient.
void LandClimbGradientCalc();

// The approach climb gradient (%), into LandingResults.ApprClimbGradient.
void ApprClimbGradientCalc();
