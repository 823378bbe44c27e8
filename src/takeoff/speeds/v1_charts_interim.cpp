// Interim V1 charts until the generated tables land: every line of a chart is its sea-level 15000 lb line.
#include "app/shared_state.h"
#include "charts/band_chart.h"
#include "charts/band_helpers.h"
#include "takeoff/speeds/v1_charts.h"

#include <array>

namespace {

// Each line has one more piece than breaks: five breaks and six pieces for both lines.
constexpr double OnBreaks[] = {-20, 0, 60, 80, 90};
constexpr PolyPiece OnPieces[] = {{110, 0.05}, {109},      {109, 0.10833, -0.00375, 0.000041667},
                                  {111},       {103, 0.1}, {94, 0.2}};
constexpr double OffBreaks[] = {40, 60, 90, 100, 110};
constexpr PolyPiece OffPieces[] = {{123}, {125, -0.05}, {122}, {131, -0.1}, {121}, {132, -0.1}};

// The 143 copies fill 13 bands of 11 lines, so every band and every weight line reads the same
// curve.
std::array<PiecewiseLine, 143> Repeat(PiecewiseLine line) {
    std::array<PiecewiseLine, 143> lines;
    lines.fill(line);
    return lines;
}
const std::array<PiecewiseLine, 143> OnLines = Repeat(MakeLine(OnBreaks, OnPieces));
const std::array<PiecewiseLine, 143> OffLines = Repeat(MakeLine(OffBreaks, OffPieces));
} // namespace
// The band count 13 times the line count 11 must equal the 143 lines held in each array.
const BandChartTable V1ChartFlaps20RbOnTable{ThirteenBands, 13, OnLines.data(), 11, InterpWeightTakeoff};
const BandChartTable V1ChartFlaps20RbOffTable{ThirteenBands, 13, OffLines.data(), 11, InterpWeightTakeoff};

// Both charts go through the one band evaluator; only the table differs.
void V1ChartFlaps20RbOn(double band) {
    EvaluateBandChart(V1ChartFlaps20RbOnTable, band);
}
void V1ChartFlaps20RbOff(double band) {
    EvaluateBandChart(V1ChartFlaps20RbOffTable, band);
}
