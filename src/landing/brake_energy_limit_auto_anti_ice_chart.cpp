// BrakeEnergyLimitAutoAntiIce: eight altitude lines (0 to 14000 ft by 2000 ft) in ChartTemp (°F),
// interpolated at PressureAlt by InterpAlt0to14000, then corrected by the wind and slope factors of its case.
//
// Supplied lines, not the aircraft's certified chart data. Rule: R(k, T) are the given lines of
// TurnAroundLimitAutoAntiIce; with anti-ice off a line adds (b/14000)(-223.82 - 12.875884 T), the difference
// of the two given 14000-ft lines; manual spoilers take 0.95 x the AUTO line of the same anti-ice case; a
// brake-energy line is 1.15 x the turn-around line of its case (the two ratios are engineering guesses). This
// chart: 1.15 R. Pieces over the span -26.9417 to 41.7907 °F: p - 1 evenly spaced breaks from -26.9417 to
// 41.7907 for p >= 3, the midpoint for p = 2, none for p = 1 (the straight line through the model at both
// ends); straight end pieces, quadratic inner ones, by node interpolation (end spans down to min(-40,
// -26.9417 - 20) and up to 130 °F).
//
// The given lines are copied as the chart states them; every other line is supplied by the rule above.
// The supplied lines are not the aircraft's certified chart data.
// Written by tools/landing_charts.py --write; edit the generator, not this file.
#include "base/shared_state.h"
#include "landing/landing_brake_tables.h"

namespace {

// clang-format off
// 0 ft
constexpr double Line0Breaks[] = {-26.9417, 7.4245, 41.7907};
constexpr PolyPiece Line0Pieces[] = {{22603.92275, -18.32166315}, {22608.79182400099, -17.344364968056997, 0.02956650370526271}, {22605.582179341614, -16.744208548340065, 0.0069586603078929206}, {22585.91605, -15.982815}};
// 2000 ft
constexpr double Line1Breaks[] = {-26.9417, 7.4245, 41.7907};
constexpr PolyPiece Line1Pieces[] = {{21761.51555, -18.88521145}, {21790.363849388876, -17.292797233491306, 0.01936205283027414}, {21790.227955141123, -17.371441767375945, 0.03241990481118516}, {21760.3966, -15.30276365}};
// 4000 ft
constexpr double Line2Breaks[] = {-26.9417, 41.7907};
constexpr PolyPiece Line2Pieces[] = {{20975.46755, -18.1077436}, {20997.764698699426, -16.777404830280737, 0.018659974266811093}, {20982.0444, -15.62142405}};
// 6000 ft
constexpr double Line3Breaks[] = {-26.9417, 7.4245, 41.7907};
constexpr PolyPiece Line3Pieces[] = {{19971.77975, -17.89956485}, {20019.374372872102, -15.391393996109707, 0.02752582588470636}, {20015.604186788583, -14.77351161319972, 0.0126993705139999}, {20053.288130958215, -15.144526418909344}};
// 8000 ft
constexpr double Line4Breaks[] = {-26.9417, 7.4245, 41.7907};
constexpr PolyPiece Line4Pieces[] = {{19060.146, -16.47887325}, {19081.74874303197, -14.972982188646272, 0.026132653185800818}, {19079.094504509925, -14.566074582286527, 0.019477615022066887}, {19043.17775, -12.8926477}};
// 10000 ft
constexpr double Line5Breaks[] = {-26.9417, 7.4245, 41.7907};
constexpr PolyPiece Line5Pieces[] = {{18195.47135, -13.25899745}, {18186.778349827444, -13.571338164616623, 0.00038301074648755643}, {18182.468600744105, -12.996032047890541, 0.0010794293058812002}, {18112.127547261203, -11.267747132778474}};
// 12000 ft
constexpr double Line6Breaks[] = {-26.9417, 7.4245, 41.7907};
constexpr PolyPiece Line6Pieces[] = {{17346.6276, -11.64137985}, {17339.35309916576, -11.787945045871496, 0.0045818853425770275}, {17338.8835, -11.6906769}, {17338.8835, -11.6906769}};
// 14000 ft
constexpr double Line7Breaks[] = {-26.9417, 7.4245, 41.7907};
constexpr PolyPiece Line7Pieces[] = {{15207.393, -28.3177334}, {15207.393, -28.3177334}, {15207.393, -28.3177334}, {15207.393, -28.3177334}};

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

const BrakeLimitChartTable BrakeEnergyLimitAutoAntiIceTable{Lines, &FactorsAutoAntiIce};

void BrakeEnergyLimitAutoAntiIce() {
    LandingResults.MlwBrakeEnergy = RunBrakeLimitChart(BrakeEnergyLimitAutoAntiIceTable);
}
