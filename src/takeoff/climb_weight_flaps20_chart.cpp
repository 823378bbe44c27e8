// Climb-limit weight chart, flaps 20: six option cases, lines at 0 to 14000 ft.
//
// Lines copied from the chart readings: flaps 20 APR armed anti-ice off at 6000 ft (L3) and
// 14000 ft (L7), the warm piece of its 12000-ft line (T >= 66.7038, G6), flaps 20 APR off anti-ice off at
// 12000 ft (O6), flaps 8 APR armed anti-ice off at 10000 ft (E3); the non-limiting lines 25000 - 10 T,
// 24863.636 - 4.545455 T (flaps 20) and 25000 (flaps 8).
// Every other line is the node fit (pieces through equally spaced nodes; end pieces to -49 deg F and to the
// page's hottest temperature at the line's altitude, 9/5 (54 - 0.0023571 A) + 32) of this target:
// - flaps 20, APR armed: B20(T, A) = L3 + (A - 6000) / 8000 (L7 - L3), linear in altitude; the 12000-ft
//   line below 66.7038 deg F is B20 + s, s = G6(66.7038) - B20(66.7038, 12000), so it meets G6;
// - APR off: the APR-armed target + (O6 - the APR-armed 12000-ft line), at every altitude and both flaps;
// - flaps 8: E3 + B20(T, A) - B20(T, 10000);
// - NAC HT: the anti-ice-off target - 369 lb; full anti-ice: - 1460 lb; the flaps 8 APR armed NAC HT
//   12000-ft line is the straight line through (30 deg F, 24879.79608) with the target's chord slope over
//   -49 to 50 deg F (rounded to 6 decimals).
// The weights fall with temperature and altitude since L3 and L7 fall and L7 < L3.
// Written by tools/limit_charts.py from the rule above; do not edit by hand.
// clang-format off
#include "charts/band_helpers.h"
#include "takeoff/limit_chart_tables.h"

namespace {

// APR armed, anti-ice off
constexpr PolyPiece L0P[] = {{25000, -10}};
constexpr PolyPiece L1P[] = {{37938.810788502815, -135.83943336728942}};
constexpr PolyPiece L2P[] = {{35639.72055684171, -129.24281948792424}};
constexpr double L3B[] = {89.3541};
constexpr PolyPiece L3P[] = {{33366.042, -122.1276}, {33642.963, -125.226744}};
constexpr double L4B[] = {78.1292};
constexpr PolyPiece L4P[] = {{31102.017784718657, -114.81535313329275}, {31457.515912410247, -119.36548455268}};
constexpr double L5B[] = {58.8864, 79.9332};
constexpr PolyPiece L5P[] = {{28895.324337475628, -106.33309059233416}, {29353.03268074491, -114.10582492945245}, {29455.150501111708, -115.38336442952}};
constexpr double L6B[] = {39.6437, 57.2829, 66.7038};
constexpr PolyPiece L6P[] = {{26643.677908240184, -96.33652816983094}, {26441.091917144877, -79.4288630092725, -0.297588180627277}, {27128.752103048297, -108.48020990055886}, {26989.998, -106.400057}};
constexpr double L7B[] = {24.2094, 37.2383, 55.4788, 62.0935};
constexpr PolyPiece L7P[] = {{24572.336, -87.523697}, {24170.778, -59.984573, -0.45239674}, {24012.466, -52.393038, -0.5420952}, {25040.066, -100.990219}, {25413.223, -106.99981}};
constexpr PiecewiseLine Case0Lines[] = {
    MakeLine(L0P),
    MakeLine(L1P),
    MakeLine(L2P),
    MakeLine(L3B, L3P),
    MakeLine(L4B, L4P),
    MakeLine(L5B, L5P),
    MakeLine(L6B, L6P),
    MakeLine(L7B, L7P),
};
// APR off, anti-ice off
constexpr PolyPiece L8P[] = {{40264.558512502255, -151.30579867726206}};
constexpr PolyPiece L9P[] = {{37931.96677226316, -145.39288905459063}};
constexpr double L10B[] = {94.8292};
constexpr PolyPiece L10P[] = {{35545.440976555656, -140.5806744414785}, {34452.816, -129.0586435}};
constexpr double L11B[] = {81.5034, 93.8041};
constexpr PolyPiece L11P[] = {{33207.87549733502, -134.7692696959811}, {32209.84074309382, -122.52395533803767}, {32395.381, -124.50191}};
constexpr double L12B[] = {63.6674, 83.9636};
constexpr PolyPiece L12P[] = {{30859.62402565512, -129.17594642924445}, {30104.12578253154, -117.30961855778149}, {30272.816523215788, -119.31871226844}};
constexpr double L13B[] = {46.8565, 71.4579};
constexpr PolyPiece L13P[] = {{28520.817621085433, -123.38986669087076}, {27942.33091088891, -111.04394434932752}, {28153.698498629565, -114.00187605094}};
constexpr double L14B[] = {33.3257, 62.4374};
constexpr PolyPiece L14P[] = {{26143.043, -115.967349}, {26082.863, -117.63437, 0.10420895}, {25742.416, -105.675223}};
constexpr double L15B[] = {15.8998, 51.3667};
constexpr PolyPiece L15P[] = {{24071.701091759816, -107.15451783016906}, {24087.27500585057, -108.9851202482522, 0.05352888998806699}, {23893.237312804176, -102.45801813035176}};
constexpr PiecewiseLine Case1Lines[] = {
    MakeLine(L8P),
    MakeLine(L9P),
    MakeLine(L10B, L10P),
    MakeLine(L11B, L11P),
    MakeLine(L12B, L12P),
    MakeLine(L13B, L13P),
    MakeLine(L14B, L14P),
    MakeLine(L15B, L15P),
};
// APR armed, NAC HT
constexpr PolyPiece L16P[] = {{24863.636, -4.545455}};
constexpr PolyPiece L17P[] = {{24863.636, -4.545455}};
constexpr PolyPiece L18P[] = {{24863.636, -4.545455}};
constexpr PolyPiece L19P[] = {{24863.636, -4.545455}};
constexpr PolyPiece L20P[] = {{24863.636, -4.545455}};
constexpr PolyPiece L21P[] = {{28446.96981945173, -107.9525705520055}};
constexpr PolyPiece L22P[] = {{26104.71137775462, -99.80523287361801}};
constexpr double L23B[] = {12.623, 36.8197, 44.4918};
constexpr PolyPiece L23P[] = {{24203.336, -87.523697}, {24203.79799797435, -87.56029669693022}, {24533.81661814985, -96.52339580353615}, {24922.069409177227, -105.24978563328861}};
constexpr PiecewiseLine Case2Lines[] = {
    MakeLine(L16P),
    MakeLine(L17P),
    MakeLine(L18P),
    MakeLine(L19P),
    MakeLine(L20P),
    MakeLine(L21P),
    MakeLine(L22P),
    MakeLine(L23B, L23P),
};
// APR armed, full anti-ice
constexpr PolyPiece L24P[] = {{24863.636, -4.545455}};
constexpr PolyPiece L25P[] = {{24863.636, -4.545455}};
constexpr PolyPiece L26P[] = {{24863.636, -4.545455}};
constexpr PolyPiece L27P[] = {{24863.636, -4.545455}};
constexpr PolyPiece L28P[] = {{29616.817232450994, -115.32965011834705}};
constexpr PolyPiece L29P[] = {{27355.96981945173, -107.9525705520055}};
constexpr double L30B[] = {19.5082, 32.0984, 44.0984};
constexpr PolyPiece L30P[] = {{25183.677908240184, -96.33652816983094}, {25183.677908240184, -96.33652816983094}, {25279.158569779305, -99.31115187503491}, {25671.443167487356, -108.20681697191034}};
constexpr double L31B[] = {1.0164, 14.7869, 36.4262, 43.1148};
constexpr PolyPiece L31P[] = {{23112.336, -87.523697}, {23112.336, -87.523697}, {23082.306094226842, -84.6931512860235, -0.05408168406545753}, {23408.98298983994, -95.63132639342463}, {23811.743995963458, -104.9729215329943}};
constexpr PiecewiseLine Case3Lines[] = {
    MakeLine(L24P),
    MakeLine(L25P),
    MakeLine(L26P),
    MakeLine(L27P),
    MakeLine(L28P),
    MakeLine(L29P),
    MakeLine(L30B, L30P),
    MakeLine(L31B, L31P),
};
// APR off, NAC HT
constexpr PolyPiece L32P[] = {{24863.636, -4.545455}};
constexpr PolyPiece L33P[] = {{24863.636, -4.545455}};
constexpr PolyPiece L34P[] = {{24863.636, -4.545455}};
constexpr PolyPiece L35P[] = {{24863.636, -4.545455}};
constexpr PolyPiece L36P[] = {{30612.098236838792, -126.69688089488385}};
constexpr PolyPiece L37P[] = {{28314.219759173313, -120.07553734213852}};
constexpr double L38B[] = {19.3538, 37.2615, 44.6462};
constexpr PolyPiece L38P[] = {{25774.043, -115.967349}, {25749.844916103648, -114.7170475658448}, {25540.502618388327, -109.098854586085}, {25406.54188790664, -106.0983589004121}};
constexpr double L39B[] = {6.9846, 38.9231};
constexpr PolyPiece L39P[] = {{23702.701091759816, -107.15451783016906}, {23698.533429302013, -106.5578247542875}, {23549.97723069627, -102.7411657881275}};
constexpr PiecewiseLine Case4Lines[] = {
    MakeLine(L32P),
    MakeLine(L33P),
    MakeLine(L34P),
    MakeLine(L35P),
    MakeLine(L36P),
    MakeLine(L37P),
    MakeLine(L38B, L38P),
    MakeLine(L39B, L39P),
};
// APR off, full anti-ice
constexpr PolyPiece L40P[] = {{24863.636, -4.545455}};
constexpr PolyPiece L41P[] = {{24863.636, -4.545455}};
constexpr PolyPiece L42P[] = {{24863.636, -4.545455}};
constexpr PolyPiece L43P[] = {{24863.636, -4.545455}};
constexpr PolyPiece L44P[] = {{29521.098236838792, -126.69688089488385}};
constexpr double L45B[] = {35.0462};
constexpr PolyPiece L45P[] = {{27016.341542921324, -124.29754175544441}, {26627.95732163253, -113.21547804272255}};
constexpr double L46B[] = {18.2462, 38.5538};
constexpr PolyPiece L46P[] = {{24683.043, -115.967349}, {24759.555044663543, -122.85474901156445, 0.1476518990092322}, {24349.94330581371, -106.53778787459046}};
constexpr double L47B[] = {5.6923, 37.6308};
constexpr PolyPiece L47P[] = {{22611.701091759816, -107.15451783016906}, {22608.291116662305, -106.55546734134874}, {22471.515424424775, -102.92079329143412}};
constexpr PiecewiseLine Case5Lines[] = {
    MakeLine(L40P),
    MakeLine(L41P),
    MakeLine(L42P),
    MakeLine(L43P),
    MakeLine(L44P),
    MakeLine(L45B, L45P),
    MakeLine(L46B, L46P),
    MakeLine(L47B, L47P),
};

constexpr LimitWeightCase Cases[] = {
    {1, 0, 1000, Case0Lines, 8, PiecewiseLine{}, PiecewiseLine{}, 0},
    {0, 0, NoCutOff, Case1Lines, 8, PiecewiseLine{}, PiecewiseLine{}, 0},
    {1, 1, 9000, Case2Lines, 8, PiecewiseLine{}, PiecewiseLine{}, 0},
    {1, 2, 7000, Case3Lines, 8, PiecewiseLine{}, PiecewiseLine{}, 0},
    {0, 1, 7000, Case4Lines, 8, PiecewiseLine{}, PiecewiseLine{}, 0},
    {0, 2, 7000, Case5Lines, 8, PiecewiseLine{}, PiecewiseLine{}, 0},
};

constexpr LimitWeightChart Chart{Cases, 6, false, InterpAlt0to14000};

} // namespace

const LimitWeightChart& ClimbWeightFlaps20Table() { return Chart; }
// clang-format on
