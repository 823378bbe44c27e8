// Band charts and the two-band altitude interpolation.
#include "charts/band_chart.h"

#include <cmath>

#include "base/shared_state.h"

const double EightBands[8] = {0, 2000, 4000, 6000, 8000, 10000, 12000, 14000};
const double ThirteenBands[13] = {0,    1000, 2000, 3000,  4000,  5000, 6000,
                                  7000, 8000, 9000, 10000, 12000, 14000};

void FillBandValueFromLines(const PiecewiseLine* lines, int count, double x) {
    for (int k = 0; k < count; ++k)
        ChartRegisters.BandValue[k] = Evaluate(lines[k], x);
}

void EvaluateBandChart(const BandChartTable& chart, double band) {
    ChartRegisters.ChartResult = 0;
    for (int b = 0; b < chart.BandCount; ++b) {
        // The match is exact floating equality, so an altitude between tabled bands matches
        // nothing and leaves ChartResult at 0.
        if (band == chart.Bands[b]) {
            // Band b's lines start at b × LinesPerBand in the flat Lines array.
            FillBandValueFromLines(chart.Lines + b * chart.LinesPerBand, chart.LinesPerBand,
                                   PerfInputs.ChartTemp);
            chart.WeightHelper();
            return;
        }
    }
}

void InterpBetweenBands(void (*chart)(double band), double altitude, BandStep step) {
    double width = 2000;
    // The finer step applies only below 10000. With the fine step, 9500 gives width 1000, so a0 is
    // 9000 and the bands read are 9000 and 10000. With the fine step, 11000 gives width 2000, so
    // the bands read are 10000 and 12000.
    if (step == BandStep::Step1000Below10000 && altitude < 10000) width = 1000;
    double a0 = std::floor(altitude / width) * width;
    chart(a0);
    // r0 is taken before the second call, because that call overwrites ChartResult.
    double r0 = ChartRegisters.ChartResult;
    chart(a0 + width);
    double r1 = ChartRegisters.ChartResult;
    // With altitude 9500, a0 9000 and width 1000, the result is r0 + 0.5 × (r1 − r0).
    ChartRegisters.ChartResult = r0 + (altitude - a0) / width * (r1 - r0);
}
