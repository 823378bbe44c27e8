// Folder src/takeoff/distance/: the takeoff distance, its four band charts and their corrections; it includes
// src/base/ and src/charts/.
//
// Takeoff distance: the entry point, the four band procedures, the four band charts and the
// corrections of each rudder-boost setting.
#pragma once

// The takeoff distance at ChartWeight: chart, corrections and runway-condition factor. Leaves
// TakeoffDistance, TakeoffDistanceDry, TakeoffDistanceCond and ChartResult (the unfactored distance).
void TakeoffDistanceCalc();

// Band procedures: the chart of the setting between the two bands around PressureAlt, then the
// corrections of its rudder boost; the corrected distance in TakeoffDistance and ChartResult.
void TakeoffDistFlaps8RbOn();
void TakeoffDistFlaps8RbOff();
void TakeoffDistFlaps20RbOn();
void TakeoffDistFlaps20RbOff();

// Band charts: one altitude band in ft; the band's weight lines at ChartTemp into BandValue slots 0..10
// and their value at ChartWeight into ChartResult (0 for a band the chart does not hold).
void TakeoffDistChartFlaps8RbOn(double band);
void TakeoffDistChartFlaps8RbOff(double band);
void TakeoffDistChartFlaps20RbOn(double band);
void TakeoffDistChartFlaps20RbOff(double band);

// Corrections for wind, slope, anti-skid off, anti-ice, APR off and altitude above 9500 ft: from
// TakeoffDistance to TakeoffDistance and ChartResult.
void TakeoffDistCorrRbOn();
void TakeoffDistCorrRbOff();
