// clang-format off
// APR thrust chart, full anti-ice (one limit line). 14 altitude lines at -1000 to 12000 ft, limit lines below and above 4000 ft.
//
// Lines copied from the chart readings: the takeoff anti-ice-off 0-ft line L0 and 12000-ft line
// L12, the takeoff anti-ice-off limit lines (low and high altitude), the takeoff NAC HT and full low-altitude
// limit lines and the APR NAC HT limit line.
// Altitude lines (all six charts): Line_A = L0 + phi(A / 12000) (L12 - L0) + offset, phi(x) = 0.3977 x +
// 0.6023 x^2, offset 0 (anti-ice off), -0.14 (NAC HT), -0.28 (full); they keep L0's breaks and degrees
// (exact), the 12000-ft line is the straight line L12 + offset. The -1000-ft line is L0 - drop(T) + offset,
// drop straight in T with L0 - drop = 82 at -40 deg F and 96 at 104 deg F, the values the chart states.
// Limit lines (straight pieces, node fit on their breaks; the coldest piece from min(b1 - 20, -49 deg F), the
// hottest to 130 deg F, or to bm + 20 when 130 lies less than 5 above the last break bm): takeoff NAC HT / full high = its low line + (anti-ice-off high - anti-ice-off low);
// APR anti-ice off low / high = takeoff anti-ice-off low / high + (APR NAC HT - takeoff NAC HT low); APR full =
// takeoff full low + (APR NAC HT - takeoff NAC HT low).
// Supplied coefficients are read as the charts are: c0 to 3 decimals, c1 to 6, c2 to 8.
//
// The given lines are copied as the chart states them; every other line is supplied by the rule above.
// The supplied lines are not the aircraft's certified chart data.
// Written by tools/takeoff/limit_charts.py --write; edit the generator, not this file.
#include "takeoff/thrust/thrust_chart_tables.h"

namespace {

constexpr double Line0Breaks[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece Line0Pieces[] = {{85.856, 0.103406}, {85.788, 0.10039, -0.00003235}, {85.737, 0.105572, -0.00011398}, {85.891, 0.096583}, {86.331, 0.090276}};
constexpr double Line1Breaks[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece Line1Pieces[] = {{87.206, 0.098464}, {87.138, 0.095448, -0.00003235}, {87.087, 0.10063, -0.00011398}, {87.241, 0.091641}, {87.681, 0.085334}};
constexpr double Line2Breaks[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece Line2Pieces[] = {{87.987, 0.099842}, {87.922, 0.096939, -0.00003114}, {87.873, 0.101928, -0.00010973}, {88.021, 0.093274}, {88.445, 0.087202}};
constexpr double Line3Breaks[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece Line3Pieces[] = {{88.944, 0.10153}, {88.882, 0.098764, -0.00002966}, {88.835, 0.103516, -0.00010452}, {88.976, 0.095273}, {89.379, 0.08949}};
constexpr double Line4Breaks[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece Line4Pieces[] = {{90.076, 0.103526}, {90.017, 0.100923, -0.00002792}, {89.973, 0.105395, -0.00009836}, {90.106, 0.097638}, {90.485, 0.092196}};
constexpr double Line5Breaks[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece Line5Pieces[] = {{91.382, 0.105831}, {91.328, 0.103417, -0.0000259}, {91.287, 0.107565, -0.00009124}, {91.41, 0.100369}, {91.763, 0.09532}};
constexpr double Line6Breaks[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece Line6Pieces[] = {{92.864, 0.108445}, {92.815, 0.106244, -0.00002361}, {92.777, 0.110026, -0.00008317}, {92.89, 0.103466}, {93.211, 0.098864}};
constexpr double Line7Breaks[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece Line7Pieces[] = {{94.521, 0.111368}, {94.477, 0.109406, -0.00002105}, {94.444, 0.112777, -0.00007415}, {94.544, 0.106929}, {94.83, 0.102826}};
constexpr double Line8Breaks[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece Line8Pieces[] = {{96.353, 0.1146}, {96.315, 0.112902, -0.00001821}, {96.286, 0.11582, -0.00006418}, {96.373, 0.110758}, {96.621, 0.107207}};
constexpr double Line9Breaks[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece Line9Pieces[] = {{98.361, 0.118141}, {98.329, 0.116732, -0.00001511}, {98.305, 0.119153, -0.00005325}, {98.377, 0.114954}, {98.583, 0.112007}};
constexpr double Line10Breaks[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece Line10Pieces[] = {{100.543, 0.121991}, {100.518, 0.120896, -0.00001174}, {100.5, 0.122777, -0.00004137}, {100.556, 0.119515}, {100.715, 0.117226}};
constexpr double Line11Breaks[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece Line11Pieces[] = {{102.901, 0.12615}, {102.884, 0.125395, -0.0000081}, {102.871, 0.126692, -0.00002853}, {102.909, 0.124442}, {103.019, 0.122863}};
constexpr double Line12Breaks[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece Line12Pieces[] = {{105.433, 0.130617}, {105.424, 0.130227, -0.00000418}, {105.418, 0.130898, -0.00001474}, {105.438, 0.129735}, {105.495, 0.128919}};
constexpr PolyPiece Line13Pieces[] = {{108.141, 0.135394}};
constexpr PiecewiseLine Lines[] = {
    MakeLine(Line0Breaks, Line0Pieces),
    MakeLine(Line1Breaks, Line1Pieces),
    MakeLine(Line2Breaks, Line2Pieces),
    MakeLine(Line3Breaks, Line3Pieces),
    MakeLine(Line4Breaks, Line4Pieces),
    MakeLine(Line5Breaks, Line5Pieces),
    MakeLine(Line6Breaks, Line6Pieces),
    MakeLine(Line7Breaks, Line7Pieces),
    MakeLine(Line8Breaks, Line8Pieces),
    MakeLine(Line9Breaks, Line9Pieces),
    MakeLine(Line10Breaks, Line10Pieces),
    MakeLine(Line11Breaks, Line11Pieces),
    MakeLine(Line12Breaks, Line12Pieces),
    MakeLine(Line13Pieces),
};
constexpr double Line14Breaks[] = {10, 38.4127};
constexpr PolyPiece Line14Pieces[] = {{101.874, -0.106683}, {101.901, -0.109384}, {101.982, -0.111481}};

} // namespace

const ThrustChartTable AprThrustFullAntiIceTable{Lines, 14, MakeLine(Line14Breaks, Line14Pieces), MakeLine(Line14Breaks, Line14Pieces)};
// clang-format on
