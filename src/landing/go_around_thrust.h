// The go-around thrust setting, by anti-ice setting.
#pragma once

// Into LandingResults.GoAroundThrustPct.
void GoAroundThrustCalc();
