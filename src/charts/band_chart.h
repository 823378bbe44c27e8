// Band charts: per altitude band, eleven weight lines in ChartTemp, interpolated at ChartWeight by the
// chart's weight helper; and the two-band altitude interpolation their callers perform.
#pragma once

#include "charts/piecewise.h"

// A band chart's constant table: BandCount bands in ascending order, each with LinesPerBand lines
// (Lines[band * LinesPerBand + slot]), and the weight helper that interpolates the slots.
struct BandChartTable {
    const double* Bands = nullptr;
    int BandCount = 0;
    const PiecewiseLine* Lines = nullptr;
    int LinesPerBand = 11;
    void (*WeightHelper)() = nullptr;
};

// BandValue slots 0..count-1 take the lines' values at x, in order.
void FillBandValueFromLines(const PiecewiseLine* lines, int count, double x);

// The band-chart form: ChartResult = 0; the band is matched exactly; on a match the band's lines are
// evaluated at ChartTemp into BandValue slots 0.. and the weight helper writes ChartResult. A band the
// chart does not hold leaves ChartResult 0 and BandValue as it was.
void EvaluateBandChart(const BandChartTable& chart, double band);

// The band altitudes of the two chart families.
extern const double EightBands[8];     // 0 to 14000 by 2000
extern const double ThirteenBands[13]; // 0 to 10000 by 1000, 12000, 14000

enum class BandStep {
    Step2000,           // the 8-band charts
    Step1000Below10000, // the 13-band charts: 1000 ft below 10000 ft, 2000 ft from there
};

// The two-band interpolation: a0 = floor(A / step) × step; R0 = chart(a0), R1 = chart(a0 + step);
// ChartResult = R0 + (A − a0) / step × (R1 − R0). A band above the chart reads 0.
void InterpBetweenBands(void (*chart)(double band), double altitude, BandStep step);
