// TurnAroundLimitAuto: eight altitude lines (0 to 14000 ft by 2000 ft) in ChartTemp (°F), interpolated at
// PressureAlt by InterpAlt0to14000, then corrected by the wind and slope factors of its case.
//
// Supplied lines, not the aircraft's certified chart data (the 14000-ft line, 13000 - 37.5 T, is given).
// Rule: R(k, T) are the given lines of TurnAroundLimitAutoAntiIce; with anti-ice off a line adds
// (b/14000)(-223.82 - 12.875884 T), the difference of the two given 14000-ft lines; manual spoilers take 0.95
// x the AUTO line of the same anti-ice case; a brake-energy line is 1.15 x the turn-around line of its case
// (the two ratios are engineering guesses). This chart: R + (b/14000) D. Pieces over the span -27.3073 to
// 114.6146 °F: p - 1 evenly spaced breaks from -27.3073 to 114.6146 for p >= 3, the midpoint for p = 2, none
// for p = 1 (the straight line through the model at both ends); straight end pieces, quadratic inner ones, by
// node interpolation (end spans down to min(-40, -27.3073 - 20) and up to 130 °F).
//
// The given lines are copied as the chart states them; every other line is supplied by the rule above.
// The supplied lines are not the aircraft's certified chart data.
// Written by tools/landing_charts.py --write; edit the generator, not this file.
#include "base/shared_state.h"
#include "landing/landing_brake_tables.h"

namespace {

// clang-format off
// 0 ft
constexpr double Line0Breaks[] = {-27.3073, 1.0771, 29.4615, 57.8458, 86.2302, 114.6146};
constexpr PolyPiece Line0Pieces[] = {{19655.585, -15.931881}, {19659.77944915268, -15.102470198603829, 0.024748292518372822}, {19659.529694577162, -14.857985554180244, 0.013042995424817915}, {19656.501539381872, -14.564312478564998, 0.006563705306432682}, {19639.927, -13.8981}, {19639.927, -13.8981}, {19639.927, -13.8981}};
// 2000 ft
constexpr double Line1Breaks[] = {-27.3073, 1.0771, 29.4615, 57.8458, 86.2302, 114.6146};
constexpr PolyPiece Line1Pieces[] = {{18891.082714285716, -18.261335}, {18916.608080108028, -16.732846756801298, 0.02174301773871928}, {18917.505223934368, -17.597223036629018, 0.05094271423561251}, {18886.35398821149, -14.99520184692821, -0.001487310060022899}, {18890.109714285714, -15.146163}, {18890.109714285714, -15.146163}, {18890.109714285714, -15.146163}};
// 4000 ft
constexpr double Line2Breaks[] = {-27.3073, 20, 67.3073, 114.6146};
constexpr PolyPiece Line2Pieces[] = {{18175.588428571427, -19.424688}, {18191.550191934657, -18.14720728854078, 0.025376256018969617}, {18188.4036724696, -17.53065938323472, 0.002415159416305639}, {18181.30742857143, -17.262671}, {18181.30742857143, -17.262671}};
// 6000 ft
constexpr double Line3Breaks[] = {-27.3073, 8.1732, 43.6536, 79.1341, 114.6146};
constexpr PolyPiece Line3Pieces[] = {{17270.842142857142, -21.083075}, {17312.182364171127, -18.903249544726016, 0.024386755448566978}, {17308.059832481722, -18.27515174922019, 0.00925173931922016}, {17341.268471734296, -18.59392520994271, -0.0008724512814517518}, {17345.507142857143, -18.716529}, {17345.507142857143, -18.716529}};
// 8000 ft
constexpr double Line4Breaks[] = {-27.3073, 20, 67.3073, 114.6146};
constexpr PolyPiece Line4Pieces[] = {{16446.14285714286, -21.687103}, {16465.064896065942, -20.33671767034466, 0.02407618620951847}, {16452.252422224, -19.356592573317595, 0.007101115963026601}, {16431.387857142858, -18.568646}, {16431.387857142858, -18.568646}};
// 10000 ft
constexpr double Line5Breaks[] = {-27.3073, 20, 67.3073, 114.6146};
constexpr PolyPiece Line5Pieces[] = {{15662.27757142857, -20.726623}, {15655.203729069959, -20.855345748451057, 0.0047724633190853825}, {15674.232758635502, -22.311938662517893, 0.030029535108566298}, {15584.04557142857, -18.9508}, {15584.04557142857, -18.9508}};
// 12000 ft
constexpr double Line6Breaks[] = {-27.3073, 114.6146};
constexpr PolyPiece Line6Pieces[] = {{14892.178285714286, -21.159411}, {14888.208255915002, -21.289709242768616, 0.0005524243982518151}, {14885.444285714286, -21.202278}};
// 14000 ft (given)
constexpr PolyPiece Line7Pieces[] = {{13000, -37.5}};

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

const BrakeLimitChartTable TurnAroundLimitAutoTable{Lines, &FactorsAuto};

void TurnAroundLimitAuto() {
    LandingResults.MlwTurnAround = RunBrakeLimitChart(TurnAroundLimitAutoTable);
}
