// BrakeEnergyLimitManualAntiIce: eight altitude lines (0 to 14000 ft by 2000 ft) in ChartTemp (°F),
// interpolated at PressureAlt by InterpAlt0to14000, then corrected by the wind and slope factors of its case.
//
// Supplied lines, not the aircraft's certified chart data. Rule: R(k, T) are the given lines of
// TurnAroundLimitAutoAntiIce; with anti-ice off a line adds (b/14000)(-223.82 - 12.875884 T), the difference
// of the two given 14000-ft lines; manual spoilers take 0.95 x the AUTO line of the same anti-ice case; a
// brake-energy line is 1.15 x the turn-around line of its case (the two ratios are engineering guesses). This
// chart: 1.15 x 0.95 R. Pieces over the span -25.6877 to 42.5651 °F: p - 1 evenly spaced breaks from -25.6877
// to 42.5651 for p >= 3, the midpoint for p = 2, none for p = 1 (the straight line through the model at both
// ends); straight end pieces, quadratic inner ones, by node interpolation (end spans down to min(-40,
// -25.6877 - 20) and up to 130 °F).
//
// The given lines are copied as the chart states them; every other line is supplied by the rule above.
// The supplied lines are not the aircraft's certified chart data.
// Written by tools/landing_charts.py --write; edit the generator, not this file.
#include "base/shared_state.h"
#include "landing/landing_brake_tables.h"

namespace {

// clang-format off
// 0 ft
constexpr double Line0Breaks[] = {8.4387};
constexpr PolyPiece Line0Pieces[] = {{21485.948194431778, -17.138077318218375}, {21470.34659255225, -15.289261519632706}};
// 2000 ft
constexpr double Line1Breaks[] = {-25.6877, 42.5651};
constexpr PolyPiece Line1Pieces[] = {{20673.4397725, -17.9409508775}, {20698.83697197955, -16.27744675272966, 0.026269890235960842}, {20672.37677, -14.5376254675}};
// 4000 ft
constexpr double Line2Breaks[] = {-25.6877, 8.4387, 42.5651};
constexpr PolyPiece Line2Pieces[] = {{19926.578680739363, -17.204884272368105}, {19944.6963875, -15.62994739, 0.033853953}, {19946.529265735935, -15.660844867428466, 0.011776897863851837}, {19932.94218, -14.8403528475}};
// 6000 ft
constexpr double Line3Breaks[] = {-25.6877, 8.4387, 42.5651};
constexpr PolyPiece Line3Pieces[] = {{18973.523765647868, -16.997297924815875}, {19018.55901, -14.6267647275, 0.0240329024}, {19013.785008634204, -13.94660453550084, 0.010472391694959969}, {19051.95187998816, -14.397516679331995}};
// 8000 ft
constexpr double Line4Breaks[] = {-25.6877, 8.4387, 42.5651};
constexpr PolyPiece Line4Pieces[] = {{18107.384843995736, -15.649542054406085}, {18127.6678675, -14.224544465, 0.024735456375}, {18124.465506812372, -13.785317246544263, 0.017655912700423184}, {18091.0188625, -12.248015315}};
// 10000 ft
constexpr double Line5Breaks[] = {-25.6877, 8.4387, 42.5651};
constexpr PolyPiece Line5Pieces[] = {{17284.35451284248, -12.625448699848475}, {17277.465795, -12.8936205425}, {17271.932155432096, -12.228869009859684, -0.0010672296229889714}, {17204.419555104403, -10.68819350849542}};
// 12000 ft
constexpr double Line6Breaks[] = {-25.6877, 8.4387, 42.5651};
constexpr PolyPiece Line6Pieces[] = {{16479.29622, -11.0593108575}, {16472.16610183082, -11.183427452449132, 0.005973783334540719}, {16471.939325, -11.106143055}, {16471.939325, -11.106143055}};
// 14000 ft
constexpr double Line7Breaks[] = {-25.6877, 8.4387, 42.5651};
constexpr PolyPiece Line7Pieces[] = {{14447.02335, -26.90184673}, {14447.02335, -26.90184673}, {14447.02335, -26.90184673}, {14447.02335, -26.90184673}};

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

const BrakeLimitChartTable BrakeEnergyLimitManualAntiIceTable{Lines, &FactorsManualAntiIce};

void BrakeEnergyLimitManualAntiIce() {
    LandingResults.MlwBrakeEnergy = RunBrakeLimitChart(BrakeEnergyLimitManualAntiIceTable);
}
