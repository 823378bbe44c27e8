// The approach and landing climb gradients at ChartWeight, with their wind and anti-ice corrections.
#pragma once

// The landing climb gradient (%), into LandingResults.LandClimbGradient.
void LandClimbGradientCalc();

// The approach climb gradient (%), into LandingResults.ApprClimbGradient.
void ApprClimbGradientCalc();

// The corrections after the two-band interpolation, applied to the gradient g (%) that enters them: the
// wind by WindComponent, then the anti-ice setting by AntiIceMode. Each returns the corrected gradient.
double LandClimbCorrections(double g);
double ApprClimbCorrections(double g);

// The factors and anti-ice curves, each of the gradient g that enters its step.
double LandTailwindFactor(double g);      // % per kt
double LandHeadwindFactor(double g);      // % per kt, before the landing's fixed 0.026
double LandNacHtGradient(double g);       // the new gradient, before the landing's fixed 0.02
double LandFullAntiIceGradient(double g); // the new gradient
double ApprTailwindFactor(double g);      // % per kt
double ApprHeadwindFactor(double g);      // % per kt
double ApprNacHtGradient(double g);       // the new gradient
double ApprFullAntiIceGradient(double g); // the new gradient
