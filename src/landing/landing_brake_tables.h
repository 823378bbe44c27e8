// The brake-energy and turn-around landing weight charts' tables and the one procedure they share.
#pragma once

#include "charts/piecewise.h"

// A case's four factors in the weight: tailwind and headwind in lb per kt, downhill and uphill in lb per %.
struct BrakeLimitFactors {
    PiecewiseLine Tailwind;
    PiecewiseLine Headwind;
    PiecewiseLine Downhill;
    PiecewiseLine Uphill;
};

// A chart: eight altitude lines in ChartTemp (0 to 14000 ft by 2000 ft) and its case's factors.
struct BrakeLimitChartTable {
    const PiecewiseLine* Lines;
    const BrakeLimitFactors* Factors;
};

// AUTO or manual spoilers, anti-ice on or off.
extern const BrakeLimitFactors FactorsAutoAntiIce;
extern const BrakeLimitFactors FactorsAuto;
extern const BrakeLimitFactors FactorsManualAntiIce;
extern const BrakeLimitFactors FactorsManual;

extern const BrakeLimitChartTable TurnAroundLimitAutoAntiIceTable;
extern const BrakeLimitChartTable BrakeEnergyLimitAutoAntiIceTable;
extern const BrakeLimitChartTable TurnAroundLimitManualAntiIceTable;
extern const BrakeLimitChartTable BrakeEnergyLimitManualAntiIceTable;
extern const BrakeLimitChartTable TurnAroundLimitAutoTable;
extern const BrakeLimitChartTable BrakeEnergyLimitAutoTable;
extern const BrakeLimitChartTable TurnAroundLimitManualTable;
extern const BrakeLimitChartTable BrakeEnergyLimitManualTable;

// The lines at ChartTemp into BandValue slots 0 to 7, interpolated at PressureAlt, then the wind and the
// runway slope; returns the weight, which ChartResult also holds.
double RunBrakeLimitChart(const BrakeLimitChartTable& chart);
