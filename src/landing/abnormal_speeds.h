// Approach speeds for abnormal landings with flaps up, 8 and 20, from weight and pressure altitude.
#pragma once

// Each takes ChartWeight and PressureAlt, writes its own LandingResults member (kt) and leaves the speed
// in ChartResult; BandValue slots 0 to 5 are scratch.
void VappFlapsUpCalc(); // VappFlapsUp
void VappFlaps8Calc();  // VappFlaps8
void VappFlaps20Calc(); // VappFlaps20
