// TurnAroundLimitAutoAntiIce: eight altitude lines (0 to 14000 ft by 2000 ft) in ChartTemp (°F), interpolated
// at PressureAlt by InterpAlt0to14000, then corrected by the wind and slope factors of its case.
//
// Every line is the chart's own, as stated.
//
// The given lines are copied as the chart states them; every other line is supplied by the rule above.
// The supplied lines are not the aircraft's certified chart data.
// Written by tools/landing_charts.py --write; edit the generator, not this file.
#include "base/shared_state.h"
#include "landing/landing_brake_tables.h"

namespace {

// clang-format off
// 0 ft
constexpr double Line0Breaks[] = {-25.9759, 15.5533, 36.4789};
constexpr PolyPiece Line0Pieces[] = {{19655.585, -15.931881}, {19659.753, -15.079931, 0.02662063}, {19653.671, -14.27486}, {19639.927, -13.8981}};
// 2000 ft
constexpr double Line1Breaks[] = {-21.6298, 17.9678, 33.9034};
constexpr PolyPiece Line1Pieces[] = {{18923.057, -16.421923}, {18948.775, -15.057592, 0.00810643}, {18917.508, -13.171766}, {18922.084, -13.306751}};
// 4000 ft
constexpr double Line2Breaks[] = {-25.9759, 11.2072, 26.1771};
constexpr PolyPiece Line2Pieces[] = {{18239.537, -15.745864}, {18256.015, -14.306588, 0.0309876}, {18256.711, -14.02147}, {18245.256, -13.583847}};
// 6000 ft
constexpr double Line3Breaks[] = {-25.8149, 15.0704, 43.7223};
constexpr PolyPiece Line3Pieces[] = {{17366.765, -15.564839}, {17408.292, -13.388343, 0.02199808}, {17393.517, -12.1133}, {17441.43, -13.198293}};
// 8000 ft
constexpr double Line4Breaks[] = {-26.4588, 16.841, 36.1569};
constexpr PolyPiece Line4Pieces[] = {{16574.04, -14.329455}, {16592.831, -13.020178, 0.02264115}, {16577.067, -11.702794}, {16559.285, -11.210998}};
// 10000 ft
constexpr double Line5Breaks[] = {-25.9759, 15.0704, 44.0443};
constexpr PolyPiece Line5Pieces[] = {{15822.149, -11.529563}, {15814.614, -11.801941}, {15796.694, -10.387392, -0.01281933}, {15743.917, -9.75374}};
// 12000 ft
constexpr double Line6Breaks[] = {-21.9517, -5.0503};
constexpr PolyPiece Line6Pieces[] = {{15084.024, -10.122939}, {15075.558, -10.508597}, {15077.29, -10.165806}};
// 14000 ft
constexpr PolyPiece Line7Pieces[] = {{13223.82, -24.624116}};

constexpr PiecewiseLine Lines[] = {
    MakeLine(Line0Breaks, Line0Pieces),
    MakeLine(Line1Breaks, Line1Pieces),
    MakeLine(Line2Breaks, Line2Pieces),
    MakeLine(Line3Breaks, Line3Pieces),
    MakeLine(Line4Breaks, Line4Pieces),
    MakeLine(Line5Breaks, Line5Pieces),
    MakeLine(Line6Breaks, Line6Pieces),
    MakeLine(Line7Pieces),
};
// clang-format on

} // namespace

const BrakeLimitChartTable TurnAroundLimitAutoAntiIceTable{Lines, &FactorsAutoAntiIce};

void TurnAroundLimitAutoAntiIce() {
    LandingResults.MlwTurnAround = RunBrakeLimitChart(TurnAroundLimitAutoAntiIceTable);
}
