// BrakeEnergyLimitManual: eight altitude lines (0 to 14000 ft by 2000 ft) in ChartTemp (°F), interpolated at
// PressureAlt by InterpAlt0to14000, then corrected by the wind and slope factors of its case.
//
// Supplied lines, not the aircraft's certified chart data. Rule: R(k, T) are the given lines of
// TurnAroundLimitAutoAntiIce; with anti-ice off a line adds (b/14000)(-223.82 - 12.875884 T), the difference
// of the two given 14000-ft lines; manual spoilers take 0.95 x the AUTO line of the same anti-ice case; a
// brake-energy line is 1.15 x the turn-around line of its case (the two ratios are engineering guesses). This
// chart: 1.15 x 0.95 (R + (b/14000) D). Pieces over the span -30 to 76 °F: p - 1 evenly spaced breaks from
// -30 to 76 for p >= 3, the midpoint for p = 2, none for p = 1 (the straight line through the model at both
// ends); straight end pieces, quadratic inner ones, by node interpolation (end spans down to min(-40, -30 -
// 20) and up to 130 °F).
//
// The given lines are copied as the chart states them; every other line is supplied by the rule above.
// The supplied lines are not the aircraft's certified chart data.
// Written by tools/landing_charts.py --write; edit the generator, not this file.
#include "base/shared_state.h"
#include "landing/landing_brake_tables.h"

namespace {

// clang-format off
// 0 ft
constexpr PolyPiece Line0Pieces[] = {{21516.677123282076, -15.973896299764151}};
// 2000 ft
constexpr PolyPiece Line1Pieces[] = {{20711.41061875148, -17.52041670768868}};
// 4000 ft
constexpr double Line2Breaks[] = {23};
constexpr PolyPiece Line2Pieces[] = {{19899.35933440264, -20.370892116232877}, {19864.922926684147, -18.873656998037383}};
// 6000 ft
constexpr double Line3Breaks[] = {-30, 76};
constexpr PolyPiece Line3Pieces[] = {{18868.395041071428, -23.0332594375}, {18928.361196968082, -20.787917579075295, 0.008215666506763973}, {18949.96655357143, -20.4478079325}};
// 8000 ft
constexpr double Line4Breaks[] = {-30, 76};
constexpr PolyPiece Line4Pieces[] = {{17967.41107142857, -23.6931600275}, {17993.845835887543, -22.255635226147206, 0.018545532868458527}, {17951.291233928572, -20.286245755}};
// 10000 ft
constexpr double Line5Breaks[] = {-30, 23, 76};
constexpr PolyPiece Line5Pieces[] = {{17111.038246785713, -22.6438356275}, {17103.485881810288, -22.72763727949807, 0.005598128239426842}, {17117.518676798973, -23.771156149565158, 0.024441491231594874}, {17025.569786785712, -20.703749}};
// 12000 ft
constexpr double Line6Breaks[] = {-30, 23, 76};
constexpr PolyPiece Line6Pieces[] = {{16269.704777142857, -23.1166565175}, {16262.006742740552, -23.24612496773229, 0.004237756550373798}, {16262.347882142858, -23.163488715}, {16262.347882142858, -23.163488715}};
// 14000 ft
constexpr double Line7Breaks[] = {-30, 76};
constexpr PolyPiece Line7Pieces[] = {{14202.5, -40.96875}, {14202.5, -40.96875}, {14202.5, -40.96875}};

constexpr PiecewiseLine Lines[] = {
    MakeLine(Line0Pieces),
    MakeLine(Line1Pieces),
    MakeLine(Line2Breaks, Line2Pieces),
    MakeLine(Line3Breaks, Line3Pieces),
    MakeLine(Line4Breaks, Line4Pieces),
    MakeLine(Line5Breaks, Line5Pieces),
    MakeLine(Line6Breaks, Line6Pieces),
    MakeLine(Line7Breaks, Line7Pieces),
};
// clang-format on

} // namespace

const BrakeLimitChartTable BrakeEnergyLimitManualTable{Lines, &FactorsManual};

void BrakeEnergyLimitManual() {
    LandingResults.MlwBrakeEnergy = RunBrakeLimitChart(BrakeEnergyLimitManualTable);
}
