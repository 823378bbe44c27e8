// GoAroundThrustFull: limit lines by pressure-altitude band and fourteen altitude lines (0 to 13000 ft by
// 1000 ft) in ChartTemp (°F).
//
// Given lines, as stated: the 0-ft and 13000-ft lines and the limit line up to 4000 ft. The altitude lines
// 1000 to 12000 ft are supplied, not the aircraft's certified chart data: L_h(T) = L_0(T) +
// (h/13000)(L_13000(T) - L_0(T)). So are the limit lines above 4000 ft: the anti-ice-off limit above 4000 ft
// plus (this chart's limit up to 4000 ft - the anti-ice-off limit up to 4000 ft), the anti-ice bleed penalty
// carried to the higher bands. Each supplied line is the model by node interpolation onto its stated breaks
// and degrees, end spans -60 to b1 and bm to 130 °F.
//
// The given lines are copied as the chart states them; every other line is supplied by the rule above.
// The supplied lines are not the aircraft's certified chart data.
// Written by tools/landing_charts.py --write; edit the generator, not this file.
#include "landing/go_around_tables.h"

namespace {

// clang-format off
// limit, up to 4000 ft
constexpr double LimitLine0Breaks[] = {41.9081};
constexpr PolyPiece LimitLine0Pieces[] = {{98.613, -0.094409}, {98.551, -0.092945}};
// limit, above 4000 ft up to 10000 ft
constexpr double LimitLine1Breaks[] = {2.4735, 31.4134, 41.5901};
constexpr PolyPiece LimitLine1Pieces[] = {{99.22122952916037, -0.11726150784732726}, {99.21662490849285, -0.11549582868871001, 3.877172721307984e-05}, {99.06648783417361, -0.10949848104}, {98.28744068423725, -0.09076692834028662}};
// limit, above 10000 ft
constexpr double LimitLine2Breaks[] = {-20.583, -9.9293, -3.2509, 10.424, 29.6643, 42.7032};
constexpr PolyPiece LimitLine2Pieces[] = {{99.223, -0.117232}, {99.223, -0.117232}, {99.223, -0.117232}, {99.22143412112068, -0.11715419938422876, 0.00017209883867719378}, {99.22727140775856, -0.11653244529212646, 5.873166871393438e-05}, {99.31153421413917, -0.12322685619781776, 0.0001886475940565856}, {98.2605783430161, -0.0905602949462777}};

constexpr PiecewiseLine LimitLines[] = {
    MakeLine(LimitLine0Breaks, LimitLine0Pieces),
    MakeLine(LimitLine1Breaks, LimitLine1Pieces),
    MakeLine(LimitLine2Breaks, LimitLine2Pieces),
};

// 0 ft (given)
constexpr double AltitudeLine0Breaks[] = {-37.5972, 2.1555, 37.2968};
constexpr PolyPiece AltitudeLine0Pieces[] = {{87.656, 0.10184}, {87.454, 0.094388, -5.559e-05}, {87.448, 0.0973, -8.992e-05}, {87.494, 0.0927}};
// 1000 ft
constexpr double AltitudeLine1Breaks[] = {-47.6148, -15.4947, 18.8516, 33.7986};
constexpr PolyPiece AltitudeLine1Pieces[] = {{89.29530769230769, 0.10405846153846154}, {89.15863526745702, 0.10118808457897253}, {89.10913848839144, 0.09799365170414534}, {89.15619374087697, 0.09549756370707692}, {89.15419388785641, 0.09555673340702167}};
// 2000 ft
constexpr double AltitudeLine2Breaks[] = {-46.0247, -10.7244, 19.0106, 35.2297};
constexpr PolyPiece AltitudeLine2Pieces[] = {{90.93461538461538, 0.10627692307692307}, {90.79287890370055, 0.10319734882842554}, {90.76482304932607, 0.10061053359885294, 2.7285071597186893e-06}, {90.80957315294347, 0.09830844880492308}, {90.8027082849411, 0.0985033090507489}};
// 3000 ft
constexpr double AltitudeLine3Breaks[] = {-45.0707, -8.0212, 22.6678, 32.6855};
constexpr PolyPiece AltitudeLine3Pieces[] = {{92.57392307692308, 0.10849538461538462}, {92.43748548584114, 0.105468194199395}, {92.41928187522926, 0.10319875688180222}, {92.46517113942373, 0.10117433174153846}, {92.45782440403136, 0.10139910221751032}};
// 4000 ft
constexpr double AltitudeLine4Breaks[] = {-43.7986, -12.4735, 5, 27.7562};
constexpr PolyPiece AltitudeLine4Pieces[] = {{94.21323076923078, 0.11071384615384615}, {94.0993026485372, 0.10811266436507735}, {94.07501256566167, 0.10612094134364818, -3.558587503746047e-06}, {94.07787020674462, 0.10553162018953846}, {94.11199513969673, 0.10430216756446298}};
// 5000 ft
constexpr double AltitudeLine5Breaks[] = {-47.2968, -17.2438, 11.0601, 23.3039};
constexpr PolyPiece AltitudeLine5Pieces[] = {{95.85253846153846, 0.11293230769230769}, {95.76534737558165, 0.11108881963483222}, {95.73003340288827, 0.10903402713985227, -3.9838128122654276e-07}, {95.73880079527258, 0.10823691638153846}, {95.76211729142027, 0.10723637586481452}};
// 6000 ft
constexpr double AltitudeLine6Breaks[] = {-47.9329, -14.5406, 14.3993};
constexpr PolyPiece AltitudeLine6Pieces[] = {{97.49184615384615, 0.11515076923076924}, {97.41038145774057, 0.11345121222283551}, {97.38460486465986, 0.11167847979909107}, {97.4055798658687, 0.11022181168266683}};
// 7000 ft
constexpr double AltitudeLine7Breaks[] = {-45.3887, -16.1307, 5.9717};
constexpr PolyPiece AltitudeLine7Pieces[] = {{99.13115384615385, 0.11736923076923077}, {99.02630542033309, 0.11283193508713094, -4.907133341923658e-05}, {99.03887568247535, 0.11440276572083206}, {99.0458691917995, 0.11323165710450088}};
// 8000 ft
constexpr double AltitudeLine8Breaks[] = {-48.4099, -17.5618, -3.2509};
constexpr PolyPiece AltitudeLine8Pieces[] = {{100.77046153846153, 0.11958769230769231}, {100.71718119912379, 0.11848708397473237}, {100.69398989428305, 0.11716652999730769}, {100.69086502715842, 0.11620529860765705}};
// 9000 ft
constexpr double AltitudeLine9Breaks[] = {-50, -21.6961, -10.4064};
constexpr PolyPiece AltitudeLine9Pieces[] = {{102.40976923076923, 0.12180615384615384}, {102.37362959054997, 0.12108336104176864}, {102.35147723551424, 0.12006233168461539}, {102.34180822745246, 0.11913319114977394}};
// 10000 ft
constexpr double AltitudeLine10Breaks[] = {-47.2968, -24.7173};
constexpr PolyPiece AltitudeLine10Pieces[] = {{104.04907692307692, 0.12402461538461539}, {103.98143172315254, 0.12087006230377187, -3.6457545639834605e-05}, {103.98926070557735, 0.12208793540088426}};
// 11000 ft
constexpr double AltitudeLine11Breaks[] = {-44.1166, -26.3074};
constexpr PolyPiece AltitudeLine11Pieces[] = {{105.68838461538462, 0.12624307692307693}, {105.67145215669008, 0.12585926541687434}, {105.64773872825604, 0.12495786777081148}};
// 12000 ft
constexpr double AltitudeLine12Breaks[] = {-46.8198};
constexpr PolyPiece AltitudeLine12Pieces[] = {{107.3276923076923, 0.12846153846153846}, {107.30019099585698, 0.12787415210287537}};
// 13000 ft (given)
constexpr PolyPiece AltitudeLine13Pieces[] = {{108.967, 0.13068}};

constexpr PiecewiseLine AltitudeLines[] = {
    MakeLine(AltitudeLine0Breaks, AltitudeLine0Pieces),
    MakeLine(AltitudeLine1Breaks, AltitudeLine1Pieces),
    MakeLine(AltitudeLine2Breaks, AltitudeLine2Pieces),
    MakeLine(AltitudeLine3Breaks, AltitudeLine3Pieces),
    MakeLine(AltitudeLine4Breaks, AltitudeLine4Pieces),
    MakeLine(AltitudeLine5Breaks, AltitudeLine5Pieces),
    MakeLine(AltitudeLine6Breaks, AltitudeLine6Pieces),
    MakeLine(AltitudeLine7Breaks, AltitudeLine7Pieces),
    MakeLine(AltitudeLine8Breaks, AltitudeLine8Pieces),
    MakeLine(AltitudeLine9Breaks, AltitudeLine9Pieces),
    MakeLine(AltitudeLine10Breaks, AltitudeLine10Pieces),
    MakeLine(AltitudeLine11Breaks, AltitudeLine11Pieces),
    MakeLine(AltitudeLine12Breaks, AltitudeLine12Pieces),
    MakeLine(AltitudeLine13Pieces),
};

constexpr double LimitBounds[] = {4000, 10000};
// clang-format on

} // namespace

const GoAroundChartTable GoAroundThrustFullTable{LimitLines, 3, LimitBounds, AltitudeLines};
