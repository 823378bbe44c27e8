// The landing distance at ChartWeight: the base chart between two altitude bands, the corrections for
// wind, slope, anti-skid, spoilers and high altitude, and the runway-condition factor.
#pragma once

struct LandingProcedures;

// The base chart for one altitude band (0 to 10000 by 1000, 12000, 14000 ft) at ChartWeight and
// ChartTemp (deg F), into ChartResult; any other band answers 0 and leaves BandValue alone.
void LandingDistBase(double band);

// The corrected dry-runway distance, into LandingResults.LandingDistance and ChartResult.
void LandingDistChart();
// The same over the given procedures' base chart.
void LandingDistChart(const LandingProcedures& procedures);

// LandingDistanceDry from LandingDistChart, and LandingDistance = that times RwyCondFactorLD.
void CalcLandingDistance();
void CalcLandingDistance(const LandingProcedures& procedures);

// The correction curves of the distance d (ft) with which their step begins.
double TailwindFactorLD(double d); // ft per kt, negative
double HeadwindFactorLD(double d); // ft per kt, negative
double DownhillFactorLD(double d); // ft per % of slope
double UphillFactorLD(double d);   // ft per % of slope
double AntiSkidOffDistance(double d);
double ManualSpoilerDistance(double d);
double HighAltitudeFactorLD(double d); // ft per ft above 9500 ft
