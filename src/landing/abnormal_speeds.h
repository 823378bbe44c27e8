// Approach speeds for abnormal landings with flaps up, 8 and 20, at ChartWeight.
#pragma once

// Into LandingResults.VappFlapsUp.
void VappFlapsUpCalc();

// Into LandingResults.VappFlaps8.
void VappFlaps8Calc();

// Into LandingResults.VappFlaps20.
void VappFlaps20Calc();
