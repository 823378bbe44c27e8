// TurnAroundLimitManual: eight altitude lines (0 to 14000 ft by 2000 ft) in ChartTemp (°F), interpolated at
// PressureAlt by InterpAlt0to14000, then corrected by the wind and slope factors of its case.
//
// Supplied lines, not the aircraft's certified chart data. Rule: R(k, T) are the given lines of
// TurnAroundLimitAutoAntiIce; with anti-ice off a line adds (b/14000)(-223.82 - 12.875884 T), the difference
// of the two given 14000-ft lines; manual spoilers take 0.95 x the AUTO line of the same anti-ice case; a
// brake-energy line is 1.15 x the turn-around line of its case (the two ratios are engineering guesses). This
// chart: 0.95 (R + (b/14000) D). Pieces over the span -30 to 84 °F: p - 1 evenly spaced breaks from -30 to 84
// for p >= 3, the midpoint for p = 2, none for p = 1 (the straight line through the model at both ends);
// straight end pieces, quadratic inner ones, by node interpolation (end spans down to min(-40, -30 - 20) and
// up to 130 °F).
//
// The given lines are copied as the chart states them; every other line is supplied by the rule above.
// The supplied lines are not the aircraft's certified chart data.
// Written by tools/landing_charts.py --write; edit the generator, not this file.
#include "base/shared_state.h"
#include "landing/landing_brake_tables.h"

namespace {

// clang-format off
// 0 ft
constexpr double Line0Breaks[] = {-30, 27, 84};
constexpr PolyPiece Line0Pieces[] = {{18672.80575, -15.13528695}, {18676.72744836921, -14.356745703219298, 0.021593932260233917}, {18667.667632315788, -13.494552578947369, 0.0020885847953216376}, {18657.93065, -13.203195}};
// 2000 ft
constexpr double Line1Breaks[] = {-30, 84};
constexpr PolyPiece Line1Pieces[] = {{17946.52857857143, -17.34826825}, {17976.228320045113, -15.935948051754385, 0.014077627192982457}, {17945.60422857143, -14.38885485}};
// 4000 ft
constexpr double Line2Breaks[] = {-30, 27, 84};
constexpr PolyPiece Line2Pieces[] = {{17266.809007142856, -18.4534536}, {17282.127179527066, -17.323271664385963, 0.02065253964912281}, {17272.242057142856, -16.39953745}, {17272.242057142856, -16.39953745}};
// 6000 ft
constexpr double Line3Breaks[] = {-30, 27, 84};
constexpr PolyPiece Line3Pieces[] = {{16407.300035714285, -20.02892125}, {16446.7517887006, -17.953861946245613, 0.025333362362573098}, {16427.47272307218, -16.261850289473685, -0.010887829824561403}, {16478.231785714284, -17.78070255}};
// 8000 ft
constexpr double Line4Breaks[] = {-30, 27, 84};
constexpr PolyPiece Line4Pieces[] = {{15623.835714285715, -20.60274785}, {15641.771393815978, -19.29979023714912, 0.023503387616959064}, {15622.096449254135, -18.007605142105263, 0.0026336304093567253}, {15609.818464285714, -17.6402137}};
// 10000 ft
constexpr double Line5Breaks[] = {-30, 27, 84};
constexpr PolyPiece Line5Pieces[] = {{14879.163692857142, -19.69029185}, {14872.308080684248, -19.738265037692983, 0.006018240602339181}, {14876.608388092616, -20.150671150868423, 0.015393628321637426}, {14804.843292857144, -18.00326}};
// 12000 ft
constexpr double Line6Breaks[] = {-30, 27, 84};
constexpr PolyPiece Line6Pieces[] = {{14147.569371428572, -20.10144045}, {14141.043040086466, -20.22340605614035, 0.0031859590643274855}, {14141.172071428571, -20.1421641}, {14141.172071428571, -20.1421641}};
// 14000 ft
constexpr double Line7Breaks[] = {-30, 84};
constexpr PolyPiece Line7Pieces[] = {{12350, -35.625}, {12350, -35.625}, {12350, -35.625}};

constexpr PiecewiseLine Lines[] = {
    MakeLine(Line0Breaks, Line0Pieces),
    MakeLine(Line1Breaks, Line1Pieces),
    MakeLine(Line2Breaks, Line2Pieces),
    MakeLine(Line3Breaks, Line3Pieces),
    MakeLine(Line4Breaks, Line4Pieces),
    MakeLine(Line5Breaks, Line5Pieces),
    MakeLine(Line6Breaks, Line6Pieces),
    MakeLine(Line7Breaks, Line7Pieces),
};
// clang-format on

} // namespace

const BrakeLimitChartTable TurnAroundLimitManualTable{Lines, &FactorsManual};

void TurnAroundLimitManual() {
    LandingResults.MlwTurnAround = RunBrakeLimitChart(TurnAroundLimitManualTable);
}
