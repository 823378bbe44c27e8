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
struct BrakeLimitChart {
    const PiecewiseLine* Lines;
    const BrakeLimitFactors* Factors;
};

// AUTO or manual spoilers, anti-ice on or off.
extern const BrakeLimitFactors FactorsAutoAntiIce;
extern const BrakeLimitFactors FactorsAuto;
extern const BrakeLimitFactors FactorsManualAntiIce;
extern const BrakeLimitFactors FactorsManual;

extern const BrakeLimitChart TurnAroundLimitAutoAntiIceTable;
extern const BrakeLimitChart BrakeEnergyLimitAutoAntiIceTable;
extern const BrakeLimitChart TurnAroundLimitManualAntiIceTable;
extern const BrakeLimitChart BrakeEnergyLimitManualAntiIceTable;
extern const BrakeLimitChart TurnAroundLimitAutoTable;
extern const BrakeLimitChart BrakeEnergyLimitAutoTable;
extern const BrakeLimitChart TurnAroundLimitManualTable;
extern const BrakeLimitChart BrakeEnergyLimitManualTable;

// The lines at ChartTemp into BandValue slots 0 to 7, interpolated at PressureAlt, then the wind and the
// runway slope; returns the weight, which ChartResult also holds.
double RunBrakeLimitChart(const BrakeLimitChart& chart);
