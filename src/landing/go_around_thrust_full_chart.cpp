// GoAroundThrustFull: limit lines by pressure-altitude band and fourteen altitude lines (0 to 13000 ft by
// 1000 ft) in ChartTemp (°F).
//
// Given lines, as stated: the 0-ft and 13000-ft lines and the limit line up to 4000 ft. The altitude lines
// 1000 to 12000 ft are supplied, not the aircraft's certified chart data: L_h(T) = B(T) +
// phi(h/13000)(L_13000(T) - B(T)), phi(x) = 0.3977 x + 0.6023 x^2 the altitude shape of the takeoff and APR
// settings, B(T) the lower of L_0(T) and the takeoff settings' 0-ft line of this anti-ice setting (the given
// takeoff 0-ft line less 0.28), so that go-around thrust stays at or below the APR thrust from 1000 ft up;
// below 1000 ft the given 0-ft line enters, up to 0.32 % above the APR setting at 0 ft. So are the limit
// lines above 4000 ft: the anti-ice-off limit above 4000 ft plus (this chart's limit up to 4000 ft - the
// anti-ice-off limit up to 4000 ft), the anti-ice bleed penalty carried to the higher bands. Each supplied
// line is the model by node interpolation onto its stated breaks and degrees, end spans -60 to b1 and bm to
// 130 °F. Where a piece stated as a parabola spans temperatures over which every line its model is built from
// is straight, the model has no curvature there and the piece is stored straight (T^2 coefficient 0): the
// given lines offer no curvature to carry, and inventing one would be tuning.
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
constexpr PolyPiece AltitudeLine1Pieces[] = {{87.94927335147929, 0.09956437655857989}, {87.90770237955446, 0.09869130827046739}, {87.88217247939653, 0.0970436545464239}, {87.90448063945433, 0.09586029822347}, {88.13758923576366, 0.0889633085165199}};
// 2000 ft
constexpr double AltitudeLine2Breaks[] = {-46.0247, -10.7244, 19.0106, 35.2297};
constexpr PolyPiece AltitudeLine2Pieces[] = {{88.84765499053255, 0.10089438266508875}, {88.80018952481839, 0.099863078480289}, {88.78311121728342, 0.09835381999854606, 7.759277399917029e-06}, {88.80821022646795, 0.0971810646023779}, {89.03749401637309, 0.09067281190919203}};
// 3000 ft
constexpr double AltitudeLine3Breaks[] = {-45.0707, -8.0212, 22.6678, 32.6855};
constexpr PolyPiece AltitudeLine3Pieces[] = {{89.90114491715977, 0.10245401831952662}, {89.85223440296404, 0.10136882296654291}, {89.84202859365769, 0.10009646854247335}, {89.87087289946213, 0.09882398926330031}, {90.0647233918246, 0.09289320979342934}};
// 4000 ft
constexpr double AltitudeLine4Breaks[] = {-43.7986, -12.4735, 5, 27.7562};
constexpr PolyPiece AltitudeLine4Pieces[] = {{91.10974313136094, 0.10424328352189349}, {91.06911106955997, 0.10331558122545077}, {91.05394176804734, 0.10176832893727811, -2.654667798816568e-05}, {91.05222684936123, 0.10197857928455786}, {91.23112050489348, 0.09553340107096042}};
// 5000 ft
constexpr double AltitudeLine5Breaks[] = {-47.2968, -17.2438, 11.0601, 23.3039};
constexpr PolyPiece AltitudeLine5Pieces[] = {{92.4734496331361, 0.10626217827218935}, {92.44289890993363, 0.10561624190434916}, {92.42190965680473, 0.1039762287337278, -2.451938579881657e-05}, {92.41081843142926, 0.10470785607865656}, {92.55694036534375, 0.0984375779743699}};
// 6000 ft
constexpr double AltitudeLine6Breaks[] = {-47.9329, -14.5406, 14.3993};
constexpr PolyPiece AltitudeLine6Pieces[] = {{93.9922644224852, 0.1085107025704142}, {93.9616572569949, 0.10787216066098848}, {93.94312331747237, 0.10659752690980065}, {94.01161581102451, 0.10184087252020292}};
// 7000 ft
constexpr double AltitudeLine7Breaks[] = {-45.3887, -16.1307, 5.9717};
constexpr PolyPiece AltitudeLine7Pieces[] = {{95.66618749940828, 0.11098885641656804}, {95.62303225390308, 0.1089949485639631, -2.2981824400278297e-05}, {95.62271967821297, 0.10934628378968396}, {95.64659923276731, 0.10534749708667834}};
// 8000 ft
constexpr double AltitudeLine8Breaks[] = {-48.4099, -17.5618, -3.2509};
constexpr PolyPiece AltitudeLine8Pieces[] = {{97.49521886390532, 0.11369663981065088}, {97.47452760059389, 0.11326922179674376}, {97.46034483642877, 0.11246163008261977}, {97.44926873754748, 0.10905454315860147}};
// 9000 ft
constexpr double AltitudeLine9Breaks[] = {-50, -21.6961, -10.4064};
constexpr PolyPiece AltitudeLine9Pieces[] = {{99.47935851597633, 0.11663405275266273}, {99.46565483762473, 0.11635997918563072}, {99.45289545949458, 0.11577188371547012}, {99.42335607373434, 0.11293330497928519}};
// 10000 ft
constexpr double AltitudeLine10Breaks[] = {-47.2968, -24.7173};
constexpr PolyPiece AltitudeLine10Pieces[] = {{101.6186064556213, 0.11980109524260354}, {101.59295500582867, 0.11859917840511594, -1.3945260495114411e-05}, {101.54839777718243, 0.11714119381138687}};
// 11000 ft
constexpr double AltitudeLine11Breaks[] = {-44.1166, -26.3074};
constexpr PolyPiece AltitudeLine11Pieces[] = {{103.91296268284023, 0.12319776728047337}, {103.90660778797267, 0.12305371957807636}, {103.86267495641671, 0.12138373958932977}};
// 12000 ft
constexpr double AltitudeLine12Breaks[] = {-46.8198};
constexpr PolyPiece AltitudeLine12Pieces[] = {{106.36242719763314, 0.12682406886627218}, {106.32338522374255, 0.12599019144922666}};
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
