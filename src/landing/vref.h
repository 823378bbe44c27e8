// Vref and the approach climb speed, from weight and pressure altitude.
#pragma once

// Vref (kt) for ChartWeight at PressureAlt, into LandingResults.Vref. BandValue slots 0 to 10 and
// ChartResult are scratch; ChartResult keeps the speed.
void VrefCalc();

// The approach climb speed (kt) for ChartWeight at PressureAlt, into LandingResults.ApproachClimbSpeed.
void ApproachClimbSpeedCalc();
