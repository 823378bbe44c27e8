// Folder src/weightbalance/: the weight-and-balance computation, checks, configuration files and CG-envelope
// geometry, and its page (*_form, form1wb_shared.h, wb_output); the core includes src/base/ and
// src/charts/, the windows also src/ui/, src/richtext/ and src/output/ with its windows.
//
// The weight-and-balance computation: the four weights and centres of gravity from the loading, with the
// fuel-moment curves and the CG limits of the aircraft type.
#pragma once

// The mean aerodynamic chord: where it begins and how long it is, in inches.
inline constexpr double MacLeadingEdgeArm = 365.085;
inline constexpr double MacLength = 80.09;

// An arm in inches as percent of the mean aerodynamic chord.
double PercentMAC(double arm);

// Moment of this much fuel (lb) in the wing tanks, in thousands of inch-pounds.
double WingFuelMoment(double fuel);
// The same for the fuselage tank.
double FuselageFuelMoment(double fuel);
// Forward and aft CG limits at an aircraft weight (lb), in %MAC.
double FwdCGLimit(double weight);
double AftCGLimit(double weight);

// Reads WBData (BOW and arm, the stations in use, fuel 1 to 5) and writes every member of WBResults but
// TransferWeight. A weight of exactly 0 leaves its CG NaN; nothing traps.
void CalcWeightBalance();
