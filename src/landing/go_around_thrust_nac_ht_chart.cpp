// GoAroundThrustNacHt: limit lines by pressure-altitude band and fourteen altitude lines (0 to 13000 ft by
// 1000 ft) in ChartTemp (°F).
//
// Given lines, as stated: the 0-ft and 13000-ft lines and the limit line up to 4000 ft. The altitude lines
// 1000 to 12000 ft are supplied, not the aircraft's certified chart data: L_h(T) = B(T) +
// phi(h/13000)(L_13000(T) - B(T)), phi(x) = 0.3977 x + 0.6023 x^2 the altitude shape of the takeoff and APR
// settings, B(T) the lower of L_0(T) and the takeoff settings' 0-ft line of this anti-ice setting (the given
// takeoff 0-ft line less 0.14), so that go-around thrust stays at or below the APR thrust from 1000 ft up;
// below 1000 ft the given 0-ft line enters, up to 0.13 % above the APR setting at 0 ft. So are the limit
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
constexpr PolyPiece AltitudeLine1Pieces[] = {{88.09730006153846, 0.09980148898934911}, {88.03381107277481, 0.09834800646475818}, {88.0335909824753, 0.09812946093871955, -4.9412718134959573e-05}, {88.33759029687116, 0.08880061824691741}};
// 2000 ft
constexpr double AltitudeLine2Breaks[] = {-47.5694, -11.9213, 26.6435, 39.1204};
constexpr PolyPiece AltitudeLine2Pieces[] = {{89.00538344615384, 0.10141808878816568}, {88.96017541415712, 0.10046772927140221}, {88.93933627375195, 0.09879471750313122, 6.295254851266534e-06}, {89.0052002473513, 0.09649039852530122}, {89.21964978806477, 0.09100861560095834}};
// 3000 ft
constexpr double AltitudeLine3Breaks[] = {-45.463, -15.4861, 14.0046, 28.588};
constexpr PolyPiece AltitudeLine3Pieces[] = {{90.07025015384616, 0.1033137993964497}, {90.0316467153835, 0.10246468168616549}, {90.01080064394078, 0.10085317752788983, -1.7137249667212433e-05}, {90.00597018747834, 0.10095809647504253}, {90.20578209890157, 0.09396873340580951}};
// 4000 ft
constexpr double AltitudeLine4Breaks[] = {-44.0046, -9.8148, 26.6435};
constexpr PolyPiece AltitudeLine4Pieces[] = {{91.29190018461539, 0.10548862081420118}, {91.23532930405031, 0.10290666618914678, -2.946026538728696e-05}, {91.2355897044534, 0.10322234420374185}, {91.40572125164663, 0.09683686379789352}};
// 5000 ft
constexpr double AltitudeLine5Breaks[] = {-42.5463, -9.6528, 11.8981};
constexpr PolyPiece AltitudeLine5Pieces[] = {{92.67033353846153, 0.10794255304142011}, {92.62925493046696, 0.10697704939023096}, {92.61597751116942, 0.1056015501260245}, {92.67390762214013, 0.10073269619382422}};
// 6000 ft
constexpr double AltitudeLine6Breaks[] = {-41.7361, -8.5185, 9.6296};
constexpr PolyPiece AltitudeLine6Pieces[] = {{94.20555021538462, 0.11067559607810651}, {94.15834902297439, 0.10853612693309155, -2.416433572548703e-05}, {94.15693021120063, 0.10857541430014431}, {94.19901670195709, 0.10420488065840929}};
// 7000 ft
constexpr double AltitudeLine7Breaks[] = {-40.9259, -9.0046, 5.4167};
constexpr PolyPiece AltitudeLine7Pieces[] = {{95.89755021538461, 0.11368774992426035}, {95.85565036159086, 0.11179342041517401, -2.127091958904775e-05}, {95.85502265171658, 0.11191524662562946}, {95.87589287212478, 0.10806230656836197}};
// 8000 ft
constexpr double AltitudeLine8Breaks[] = {-48.2176, -18.5648, -4.1435};
constexpr PolyPiece AltitudeLine8Pieces[] = {{97.74633353846154, 0.11697901457988166}, {97.70884123245237, 0.1152512224082786, -1.9707065952496485e-05}, {97.71179771899855, 0.11577633241649385}, {97.69763413304763, 0.11235806622826362}};
// 9000 ft
constexpr double AltitudeLine9Breaks[] = {-46.5972, -13.7037};
constexpr PolyPiece AltitudeLine9Pieces[] = {{99.75190018461538, 0.12054939004497041}, {99.72148826343792, 0.1191533016228693, -1.595445375399671e-05}, {99.6877668919418, 0.11691118727491288}};
// 10000 ft
constexpr double AltitudeLine10Breaks[] = {-44.4907, -15.8102};
constexpr PolyPiece AltitudeLine10Pieces[] = {{101.91425015384615, 0.12439887631952663}, {101.89937176072404, 0.12406446051752508}, {101.86059248497196, 0.12161165943012014}};
// 11000 ft
constexpr double AltitudeLine11Breaks[] = {-47.4074, -32.8241};
constexpr PolyPiece AltitudeLine11Pieces[] = {{104.23338344615385, 0.1285274734035503}, {104.23047131478961, 0.12846604562298775}, {104.17499034984631, 0.12677579471151446}};
// 12000 ft
constexpr double AltitudeLine12Breaks[] = {-46.4352};
constexpr PolyPiece AltitudeLine12Pieces[] = {{106.70930006153846, 0.13293518129704143}, {106.6704943908521, 0.13209948616304032}};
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
