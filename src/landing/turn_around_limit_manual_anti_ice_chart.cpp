// TurnAroundLimitManualAntiIce: eight altitude lines (0 to 14000 ft by 2000 ft) in ChartTemp (°F),
// interpolated at PressureAlt by InterpAlt0to14000, then corrected by the wind and slope factors of its case.
//
// Supplied lines, not the aircraft's certified chart data. Rule: R(k, T) are the given lines of
// TurnAroundLimitAutoAntiIce; with anti-ice off a line adds (b/14000)(-223.82 - 12.875884 T), the difference
// of the two given 14000-ft lines; manual spoilers take 0.95 x the AUTO line of the same anti-ice case; a
// brake-energy line is 1.15 x the turn-around line of its case (the two ratios are engineering guesses). This
// chart: 0.95 R. Pieces over the span -29.7026 to 43.0112 °F: p - 1 evenly spaced breaks from -29.7026 to
// 43.0112 for p >= 3, the midpoint for p = 2, none for p = 1 (the straight line through the model at both
// ends); straight end pieces, quadratic inner ones, by node interpolation (end spans down to min(-40,
// -29.7026 - 20) and up to 130 °F).
//
// The given lines are copied as the chart states them; every other line is supplied by the rule above.
// The supplied lines are not the aircraft's certified chart data.
// Written by tools/landing_charts.py --write; edit the generator, not this file.
#include "base/shared_state.h"
#include "landing/landing_brake_tables.h"

namespace {

// clang-format off
// 0 ft
constexpr double Line0Breaks[] = {-29.7026, 6.6543, 43.0112};
constexpr PolyPiece Line0Pieces[] = {{18672.80575, -15.13528695}, {18677.02425010058, -14.342375764031436, 0.021913454669812964}, {18674.49447602828, -13.858131626263186, 0.006273521226962272}, {18657.93065, -13.203195}};
// 2000 ft
constexpr double Line1Breaks[] = {-29.7026, 6.6543, 43.0112};
constexpr PolyPiece Line1Pieces[] = {{17976.90415, -15.60082685}, {18000.492530487256, -14.251132438337697, 0.018703492898349584}, {18000.6290768712, -14.317901521128507, 0.02565374469920211}, {17975.9798, -12.64141345}};
// 4000 ft
constexpr double Line2Breaks[] = {-29.7026, 6.6543, 43.0112};
constexpr PolyPiece Line2Pieces[] = {{17327.56015, -14.9585708}, {17343.331796796003, -13.598723347144285, 0.02790537049862241}, {17343.750667340373, -13.534771391034983, 0.00883509938108778}, {17332.9932, -12.90465465}};
// 6000 ft
constexpr double Line3Breaks[] = {-29.7026, 6.6543, 43.0112};
constexpr PolyPiece Line3Pieces[] = {{16498.42675, -14.78659705}, {16537.468134474984, -12.692935659173802, 0.026235135213568867}, {16534.99423465815, -12.216069574514682, 0.010442118634228715}, {16567.589313493434, -12.524769223026412}};
// 8000 ft
constexpr double Line4Breaks[] = {-29.7026, 6.6543, 43.0112};
constexpr PolyPiece Line4Pieces[] = {{15745.338, -13.61298225}, {15763.175902763267, -12.368308789892417, 0.02168575299418001}, {15761.296905494151, -12.05039494045853, 0.016344777020369614}, {15731.32075, -10.6504481}};
// 10000 ft
constexpr double Line5Breaks[] = {-29.7026, 6.6543, 43.0112};
constexpr PolyPiece Line5Pieces[] = {{15031.04155, -10.95308485}, {15023.94451333829, -11.215731270690506, -0.0007982423874465659}, {15020.791621289276, -10.752991752165618, 0.0008658261759492821}, {14959.287408271175, -9.285793448239806}};
// 12000 ft
constexpr double Line6Breaks[] = {-29.7026, 6.6543, 43.0112};
constexpr PolyPiece Line6Pieces[] = {{14329.8228, -9.61679205}, {14324.084071363013, -9.766279385123473, 0.0014718892496487811}, {14323.4255, -9.6575157}, {14323.4255, -9.6575157}};
// 14000 ft
constexpr double Line7Breaks[] = {-29.7026, 43.0112};
constexpr PolyPiece Line7Pieces[] = {{12562.629, -23.3929102}, {12562.629, -23.3929102}, {12562.629, -23.3929102}};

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

const BrakeLimitChartTable TurnAroundLimitManualAntiIceTable{Lines, &FactorsManualAntiIce};

void TurnAroundLimitManualAntiIce() {
    LandingResults.MlwTurnAround = RunBrakeLimitChart(TurnAroundLimitManualAntiIceTable);
}
