// Folder src/takeoff/: the takeoff driver, the two weight searches and the procedure table, with one
// subfolder per chart family (limits/, gradients/, thrust/, distance/, speeds/); it includes src/base/,
// src/charts/, its subfolders and the landing Vref.
//
// The takeoff computation: limit weights, maximum takeoff weight and the results at that weight.
#pragma once

struct TakeoffProcedures;

// Works on the shared state. On entry PerfInputs holds the page's entries (ChartTemp and OatC in
// degrees C, PressureAlt in whole feet, EnteredWeight the proposed weight or 0). On return ChartWeight
// holds the maximum takeoff weight, OffChart says whether a limit fell below the chart, PressureAlt is
// as on entry and ChartTemp holds the field temperature in degrees F.
void CalcTakeoff();

// The same over the given chart procedures.
void CalcTakeoff(const TakeoffProcedures& procedures);
