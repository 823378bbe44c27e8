// GoAroundThrustNacHt: limit lines by pressure-altitude band and fourteen altitude lines (0 to 13000 ft by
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
constexpr double LimitLine0Breaks[] = {43.4954};
constexpr PolyPiece LimitLine0Pieces[] = {{99.001, -0.097273}, {98.753, -0.091572}};
// limit, above 4000 ft up to 8000 ft
constexpr double LimitLine1Breaks[] = {16.7593, 32.963, 44.6296};
constexpr PolyPiece LimitLine1Pieces[] = {{99.63735294826816, -0.1196567841955307}, {99.58032596688551, -0.11625407755607423}, {99.97116119435111, -0.14129837521327906, 0.00040007013754703646}, {98.43173658820929, -0.08895005067853297}};
// limit, above 8000 ft up to 10000 ft
constexpr double LimitLine2Breaks[] = {-7.5463, 6.2269, 19.1898, 30.0463, 42.1991};
constexpr PolyPiece LimitLine2Pieces[] = {{99.611, -0.120096}, {99.61139357721723, -0.11944724470887978, 7.905865112359546e-05}, {99.603, -0.117607}, {99.69877324313285, -0.1264882078793512, 0.00020273096897819012}, {99.693, -0.12569, 0.00018256}, {98.48498999400616, -0.08935969226158585}};
// limit, above 10000 ft
constexpr double LimitLine3Breaks[] = {-21.4815, -10.1389, 0.5556, 11.7361, 23.5648, 37.5, 47.2222};
constexpr PolyPiece LimitLine3Pieces[] = {{99.611, -0.120096}, {99.611, -0.120096}, {99.611, -0.120096}, {99.61063627852992, -0.11950017551607679, 0.00010587075324988541}, {99.603, -0.117607}, {99.68237222195667, -0.12505851061215398, 0.00017327781404380817}, {101.51522168785996, -0.21729897045408983, 0.0013296637896308694}, {98.41231321524019, -0.08880064011723227}};

constexpr PiecewiseLine LimitLines[] = {
    MakeLine(LimitLine0Breaks, LimitLine0Pieces),
    MakeLine(LimitLine1Breaks, LimitLine1Pieces),
    MakeLine(LimitLine2Breaks, LimitLine2Pieces),
    MakeLine(LimitLine3Breaks, LimitLine3Pieces),
};

// 0 ft (given)
constexpr double AltitudeLine0Breaks[] = {-37.6852, 6.713, 39.9306};
constexpr PolyPiece AltitudeLine0Pieces[] = {{87.528, 0.098748}, {87.473, 0.097164}, {87.476, 0.096245, -9.368e-05}, {87.616, 0.08898}};
// 1000 ft
constexpr double AltitudeLine1Breaks[] = {-43.6806, -1.5509, 41.875};
constexpr PolyPiece AltitudeLine1Pieces[] = {{89.206, 0.1017383076923077}, {89.15571295886859, 0.10058706340694058}, {89.15452715372376, 0.09968205483831437, -9.053900814986472e-05}, {89.28723076923077, 0.09272169230769231}};
// 2000 ft
constexpr double AltitudeLine2Breaks[] = {-47.5694, -11.9213, 26.6435, 39.1204};
constexpr PolyPiece AltitudeLine2Pieces[] = {{90.884, 0.10472861538461538}, {90.84321990722808, 0.10387133964071447}, {90.83985670022862, 0.1026355378897528, -7.999834586810728e-05}, {90.9226210626787, 0.09739773971753846}, {90.9594798422636, 0.09645555150921487}};
// 3000 ft
constexpr double AltitudeLine3Breaks[] = {-45.463, -15.4861, 14.0046, 28.588};
constexpr PolyPiece AltitudeLine3Pieces[] = {{92.562, 0.10771892307692307}, {92.52645318253649, 0.10693703852325265}, {92.51911918200503, 0.10568974249246489, -4.996157886445306e-05}, {92.55085081009975, 0.10272425017846154}, {92.6209454292776, 0.10027236060319003}};
// 4000 ft
constexpr double AltitudeLine4Breaks[] = {-44.0046, -9.8148, 26.6435};
constexpr PolyPiece AltitudeLine4Pieces[] = {{94.24, 0.11070923076923077}, {94.19732325774841, 0.10897301849869029, -1.7416081523917307e-05}, {94.18552471077902, 0.10794183593479965}, {94.28965862007732, 0.1040334188988135}};
// 5000 ft
constexpr double AltitudeLine5Breaks[] = {-42.5463, -9.6528, 11.8981};
constexpr PolyPiece AltitudeLine5Pieces[] = {{95.918, 0.11369953846153846}, {95.88639193948077, 0.11295662872510467}, {95.87831144506916, 0.11211951468445303}, {95.92688982081398, 0.10803664634876824}};
// 6000 ft
constexpr double AltitudeLine6Breaks[] = {-41.7361, -8.5185, 9.6296};
constexpr PolyPiece AltitudeLine6Pieces[] = {{97.596, 0.11668984615384616}, {97.56406364015895, 0.1154720915077411, -1.0843301962859395e-05}, {97.56271055988339, 0.11540561997177123}, {97.5976013672045, 0.11178233267830852}};
// 7000 ft
constexpr double AltitudeLine7Breaks[] = {-40.9259, -9.0046, 5.4167};
constexpr PolyPiece AltitudeLine7Pieces[] = {{99.274, 0.11968015384615385}, {99.24661422602, 0.11864668179291567, -8.90186827911389e-06}, {99.24861538461539, 0.11894907692307692}, {99.26709550328297, 0.11553738370255699}};
// 8000 ft
constexpr double AltitudeLine8Breaks[] = {-48.2176, -18.5648, -4.1435};
constexpr PolyPiece AltitudeLine8Pieces[] = {{100.952, 0.12267046153846153}, {100.91925336952119, 0.1210896002166063, -1.870102688090842e-05}, {100.93084615384615, 0.12206123076923077}, {100.91990542470162, 0.11942077483957335}};
// 9000 ft
constexpr double AltitudeLine9Breaks[] = {-46.5972, -13.7037};
constexpr PolyPiece AltitudeLine9Pieces[] = {{102.63, 0.12566076923076924}, {102.60865668068558, 0.12470422011661211, -1.0698291923854318e-05}, {102.58605548638462, 0.12320154951301773}};
// 10000 ft
constexpr double AltitudeLine10Breaks[] = {-44.4907, -15.8102};
constexpr PolyPiece AltitudeLine10Pieces[] = {{104.308, 0.12865107692307692}, {104.29727607989653, 0.1284100395803635}, {104.27226414868728, 0.1268280272586185}};
// 11000 ft
constexpr double AltitudeLine11Breaks[] = {-47.4074, -32.8241};
constexpr PolyPiece AltitudeLine11Pieces[] = {{105.986, 0.1316413846153846}, {105.98449631688861, 0.13160966629479767}, {105.94897685126087, 0.13052755084828918}};
// 12000 ft
constexpr double AltitudeLine12Breaks[] = {-46.4352};
constexpr PolyPiece AltitudeLine12Pieces[] = {{107.664, 0.1346316923076923}, {107.64007359670074, 0.13411642795437295}};
// 13000 ft (given)
constexpr PolyPiece AltitudeLine13Pieces[] = {{109.342, 0.137622}};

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

constexpr double LimitBounds[] = {4000, 8000, 10000};
// clang-format on

} // namespace

const GoAroundChartTable GoAroundThrustNacHtTable{LimitLines, 4, LimitBounds, AltitudeLines};
