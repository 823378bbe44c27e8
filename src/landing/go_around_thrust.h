// The go-around thrust setting, by anti-ice setting.
#pragma once

// Into LandingResults.GoAroundThrustPct through the chart of AntiIceMode (0 off, 1 NAC HT, 2 full); any
// other code leaves the previous setting.
void GoAroundThrustCalc();

// The three charts: the altitude lines at ChartTemp interpolated at PressureAlt, held at or below the limit
// line of the pressure-altitude band and at or below 102 %.
void GoAroundThrustOff();
void GoAroundThrustNacHt();
void GoAroundThrustFull();
