// clang-format off
// Maximum continuous thrust chart, anti-ice off. 12 altitude lines at 0 to 50000 ft by 5000 and 51000 ft, over the climb-out temperature.
//
// Lines copied from the chart readings: anti-ice off, 0 ft and 10000 ft.
// Every other line is the node fit (pieces through equally spaced nodes; the coldest piece from
// min(b1 - 20, -70 deg C), the hottest to 55 deg C, or to bm + 20 when 55 lies less than 5 above the last
// break bm) of this target:
// - anti-ice off: 5000 ft = (0 ft + 10000 ft) / 2; 15000 ft = 10000 ft + 2.125; the line of altitude A above
//   15000 ft = the 15000-ft line at T + 5 n, - 0.7 n, with n = (A - 15000) / 5000 (7.2 at 51000 ft);
// - NAC HT = anti-ice off - n(T), n = 0 below 5 deg C, rising linearly to 0.4 at 10 deg C, 0.4 above;
// - full = NAC HT - f(T), f = 0 below 10 deg C, rising linearly to 0.4 at 15 deg C, 0.4 above
//   (so that every chart's 0-ft line lies at 92 to 93 % at 15 deg C, as the chart states).
// Anti-ice-off lines keep the stated breaks and degrees. A NAC HT or full line takes the breaks of the
// anti-ice-off line plus the ramps' corners (5 and 10; full also 15), the coldest dropped until the stated
// piece count is met, so the lines are exact where anti-ice changes them; a piece keeps the highest degree
// of the anti-ice-off pieces it covers, the outer pieces are straight.
// A fitted piece that the chart gives as of degree d >= 2 where the target is of lower degree takes the
// bow k (T - a)^ceil(d/2) (T - b)^floor(d/2), zero at its breaks a and b, that lowers its middle by 0.1 % of
// the fit there (the NAC HT and full lines keep the degree of their target).
//
// The given lines are copied as the chart states them; every other line is supplied by the rule above.
// The supplied lines are not the aircraft's certified chart data.
// Written by tools/takeoff/limit_charts.py --write; edit the generator, not this file.
#include "takeoff/thrust/thrust_chart_tables.h"

namespace {

constexpr double Line0Breaks[] = {-55, -45, -35, -25, -15, -5, 5, 15, 25, 35, 45, 50};
constexpr PolyPiece Line0Pieces[] = {{91.07, 0.186}, {90.41, 0.163, -0.0002}, {90.41, 0.163, -0.0002}, {90.27, 0.152, -0.0004}, {90.52, 0.172}, {90.46, 0.165, -0.0002}, {90.46, 0.165, -0.0002}, {90.45, 0.167, -0.0002}, {88.38, 0.53, -0.0152}, {95.88, -0.145, -0.0002}, {96.37, -0.173, 0.0002}, {95.74, -0.15}, {94.24, -0.12}};
constexpr double Line1Breaks[] = {-55, -45, -35, -25, -15, -5, 5, 15, 25, 35, 40};
constexpr PolyPiece Line1Pieces[] = {{97.72875, 0.20005}, {97.5005, 0.1959}, {97.352, 0.1926}, {97.205, 0.1884}, {92.145, -0.099, -0.0034}, {93.0375, 0.0115}, {93.025, 0.0085, -0.0001}, {93.01, 0.0125, -0.0003}, {91.87, 0.204, -0.008}, {96.345, -0.19, 0.0006}, {95.715, -0.151}, {95.395, -0.143}};
constexpr double Line2Breaks[] = {-55, -45, -35, -25, -15, -5, 5, 15, 25, 30};
constexpr PolyPiece Line2Pieces[] = {{104.38, 0.214}, {104.107, 0.209}, {103.34, 0.174, -0.0004}, {103.797, 0.201}, {93.77, -0.37, -0.0068}, {95.54, -0.162, -0.0008}, {95.59, -0.148}, {95.57, -0.142, -0.0004}, {95.36, -0.122, -0.0008}, {95.76, -0.158}, {95.34, -0.144}};
constexpr double Line3Breaks[] = {-55, -45, -35, -25, -15, -5, 5, 15};
constexpr PolyPiece Line3Pieces[] = {{106.5125, 0.2141}, {106.122, 0.2048, -4e-05}, {105.537, 0.1774, -0.00036}, {105.88, 0.1984, -4e-05}, {98.445, -0.098}, {97.725, -0.146}, {97.617285, -0.148, 0.0039086}, {97.725, -0.15}, {97.69875, -0.14825}};
constexpr double Line4Breaks[] = {-55, -45, -35, -25, -15, -5, 5, 10};
constexpr PolyPiece Line4Pieces[] = {{106.787375, 0.212825}, {106.39, 0.2023, -6e-05}, {105.751, 0.1755, -0.00034}, {74.86, -1.7403, -0.02986}, {94.855, -0.314, -0.0048}, {96.1334275, -0.1567715}, {96.2211425, -0.1392285}, {96.275, -0.15}, {96.2575, -0.14825}};
constexpr double Line5Breaks[] = {-60, -50, -40, -30, -20, -10};
constexpr PolyPiece Line5Pieces[] = {{107.1515, 0.212825}, {106.7, 0.2017, -6e-05}, {106.6, 0.2027}, {64.712, -2.0389, -0.02986}, {92.465, -0.362, -0.0048}, {94.21871, -0.2214005, -0.0021543}, {94.7473180769, -0.146996692308}};
constexpr double Line6Breaks[] = {-65, -55, -45, -35, -25, -15, -10};
constexpr PolyPiece Line6Pieces[] = {{107.515625, 0.212825}, {107.007, 0.2011, -6e-05}, {106.072, 0.1687, -0.00034}, {53.071, -2.3375, -0.02986}, {89.835, -0.41, -0.0048}, {92.35785, -0.2429435, -0.0021543}, {93.59043, -0.128457}, {93.3898076923, -0.148519230769}};
constexpr double Line7Breaks[] = {-65, -55, -45, -35, -25, -20};
constexpr PolyPiece Line7Pieces[] = {{107.76925, 0.21145}, {106.141, 0.163, -0.00036}, {107.131, 0.2008}, {99.834115, 0.214336, 0.0039042}, {95.378475, 0.085324, 0.0038554}, {91.466425, -0.167543}, {91.874009, -0.1471638}};
constexpr double Line8Breaks[] = {-65, -55, -45, -35, -30};
constexpr PolyPiece Line8Pieces[] = {{108.010125, 0.209925}, {106.325, 0.1619, -0.00034}, {25.31, -2.9347, -0.02986}, {83.855, -0.506, -0.0048}, {90.575, -0.146}, {90.5022058824, -0.148426470588}};
constexpr double Line9Breaks[] = {-65, -55, -45, -35};
constexpr PolyPiece Line9Pieces[] = {{108.1745, 0.2075}, {107.596, 0.196, -4e-05}, {100.829295, 0.28682, 0.0038482}, {95.129055, 0.157952, 0.0037994}, {89.0604166667, -0.148416666667}};
constexpr double Line10Breaks[] = {-65, -55, -45, -35};
constexpr PolyPiece Line10Pieces[] = {{108.3495, 0.2055}, {98.3265, 0.0513}, {76.915, -0.602, -0.0048}, {83.83726, -0.3291155, -0.0021543}, {87.5602158333, -0.147344833333}};
constexpr double Line11Breaks[] = {-65, -55, -45, -35};
constexpr PolyPiece Line11Pieces[] = {{108.38426, 0.2051}, {11.05716, -2.844752, -0.0238848}, {78.789, -0.5108, -0.00384}, {85.9621458, -0.2069032, -0.000629032}, {87.2745072, -0.14739104}};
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
};

} // namespace

const McThrustChartTable McThrustNoAntiIceTable{Lines, 12};
// clang-format on
