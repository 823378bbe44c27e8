// clang-format off
// Climb-limit weight chart, flaps 20: six option cases, lines at 0 to 14000 ft.
//
// Lines copied from the chart readings: APR armed anti-ice off at 6000 ft (L3) and 14000 ft (L7),
// the warm piece of its 12000-ft line (T >= 66.7038, G6), APR off anti-ice off at 12000 ft (O6); the
// non-limiting lines 25000 - 10 T and 24863.636 - 4.545455 T.
// Every other line is the node fit (pieces through equally spaced nodes; the coldest piece from
// min(b1 - 20, -49 deg F), the hottest to the page's hottest temperature at the line's altitude,
// 9/5 (54 - 0.0023571 A) + 32, or to bm + 20 when that lies less than 5 above the last break bm) of this
// target:
// - APR armed: B20(T, A) = L3 + (A - 6000) / 8000 (L7 - L3), linear in altitude; the 12000-ft line below
//   66.7038 deg F is B20 + s, s = G6(66.7038) - B20(66.7038, 12000), so it meets G6;
// - APR off: the APR-armed target + min(O6 - the APR-armed 12000-ft line, 0), at every altitude (APR off
//   never above APR armed);
// - NAC HT: the anti-ice-off target - 369 lb; full anti-ice: - 1460 lb.
// The weights fall with temperature and altitude since L3 and L7 fall and L7 < L3.
// The given lines do not agree with the second-segment gradient chart of flaps 20 (at the given 14000-ft
// line its net gradient is 1.0 to 3.5 %); these lines keep the given lines' rule until that chart is
// derived from the same climb model.
// A fitted piece that the chart gives as of degree 2 where the target is straight takes the bow
// k (T - a) (T - b), zero at its breaks a and b, that lowers its middle by 0.1 % of the fit there.
//
// The given lines are copied as the chart states them; every other line is supplied by the rule above.
// The supplied lines are not the aircraft's certified chart data.
// Written by tools/limit_charts.py --write; edit the generator, not this file.
#include "charts/band_helpers.h"
#include "takeoff/limits/limit_chart_tables.h"

namespace {

// APR armed, anti-ice off
constexpr PolyPiece Line0Pieces[] = {{25000, -10}};
constexpr PolyPiece Line1Pieces[] = {{37938.8107885, -135.839433367}};
constexpr PolyPiece Line2Pieces[] = {{35639.7205568, -129.242819488}};
constexpr double Line3Breaks[] = {89.3541};
constexpr PolyPiece Line3Pieces[] = {{33366.042, -122.1276}, {33642.963, -125.226744}};
constexpr double Line4Breaks[] = {78.1292};
constexpr PolyPiece Line4Pieces[] = {{31102.0177847, -114.815353133}, {31440.4297318, -119.146793198}};
constexpr double Line5Breaks[] = {58.8864, 79.9332};
constexpr PolyPiece Line5Pieces[] = {{28895.3243375, -106.333090592}, {29353.0326807, -114.105824929}, {29389.6325, -114.563705}};
constexpr double Line6Breaks[] = {39.6437, 57.2829, 66.7038};
constexpr PolyPiece Line6Pieces[] = {{26643.6779082, -96.3365281698}, {26441.0919171, -79.4288630093, -0.297588180627}, {27128.752103, -108.480209901}, {26989.998, -106.400057}};
constexpr double Line7Breaks[] = {24.2094, 37.2383, 55.4788, 62.0935};
constexpr PolyPiece Line7Pieces[] = {{24572.336, -87.523697}, {24170.778, -59.984573, -0.45239674}, {24012.466, -52.393038, -0.5420952}, {25040.066, -100.990219}, {25413.223, -106.99981}};
constexpr PiecewiseLine Case0Lines[] = {
    MakeLine(Line0Pieces),
    MakeLine(Line1Pieces),
    MakeLine(Line2Pieces),
    MakeLine(Line3Breaks, Line3Pieces),
    MakeLine(Line4Breaks, Line4Pieces),
    MakeLine(Line5Breaks, Line5Pieces),
    MakeLine(Line6Breaks, Line6Pieces),
    MakeLine(Line7Breaks, Line7Pieces),
};
// APR off, anti-ice off
constexpr PolyPiece Line8Pieces[] = {{39930.1209684, -148.717272794}};
constexpr PolyPiece Line9Pieces[] = {{37603.8709955, -142.674939348}};
constexpr double Line10Breaks[] = {94.8292};
constexpr PolyPiece Line10Pieces[] = {{35241.3137975, -137.373569678}, {34452.816, -129.0586435}};
constexpr double Line11Breaks[] = {81.5034, 93.8041};
constexpr PolyPiece Line11Pieces[] = {{32919.794832, -131.234685061}, {32209.8407431, -122.523955338}, {32395.381, -124.50191}};
constexpr double Line12Breaks[] = {63.6674, 83.9636};
constexpr PolyPiece Line12Pieces[] = {{30598.9612268, -125.081813499}, {30104.1257828, -117.309618562}, {30232.2708911, -118.835816917}};
constexpr double Line13Breaks[] = {46.8565, 71.4579};
constexpr PolyPiece Line13Pieces[] = {{28295.3373806, -118.577722366}, {27942.330911, -111.043944351}, {28142.0505, -113.838871}};
constexpr double Line14Breaks[] = {33.3257, 62.4374};
constexpr PolyPiece Line14Pieces[] = {{26143.043, -115.967349}, {26082.863, -117.63437, 0.10420895}, {25742.416, -105.675223}};
constexpr double Line15Breaks[] = {15.8998, 51.3667};
constexpr PolyPiece Line15Pieces[] = {{23958.6932672, -100.047018077}, {24087.2750059, -108.985120249, 0.0535288899991}, {23876.585679, -102.133846364}};
constexpr PiecewiseLine Case1Lines[] = {
    MakeLine(Line8Pieces),
    MakeLine(Line9Pieces),
    MakeLine(Line10Breaks, Line10Pieces),
    MakeLine(Line11Breaks, Line11Pieces),
    MakeLine(Line12Breaks, Line12Pieces),
    MakeLine(Line13Breaks, Line13Pieces),
    MakeLine(Line14Breaks, Line14Pieces),
    MakeLine(Line15Breaks, Line15Pieces),
};
// APR armed, NAC HT
constexpr PolyPiece Line16Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line17Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line18Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line19Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line20Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line21Pieces[] = {{28446.9698195, -107.952570552}};
constexpr PolyPiece Line22Pieces[] = {{26104.7113777, -99.8052328733}};
constexpr double Line23Breaks[] = {12.623, 36.8197, 44.4918};
constexpr PolyPiece Line23Pieces[] = {{24203.336, -87.523697}, {24203.797998, -87.5602966969}, {24533.8166181, -96.5233958035}, {24922.0694092, -105.249785633}};
constexpr PiecewiseLine Case2Lines[] = {
    MakeLine(Line16Pieces),
    MakeLine(Line17Pieces),
    MakeLine(Line18Pieces),
    MakeLine(Line19Pieces),
    MakeLine(Line20Pieces),
    MakeLine(Line21Pieces),
    MakeLine(Line22Pieces),
    MakeLine(Line23Breaks, Line23Pieces),
};
// APR armed, full anti-ice
constexpr PolyPiece Line24Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line25Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line26Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line27Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line28Pieces[] = {{29616.8172325, -115.329650118}};
constexpr PolyPiece Line29Pieces[] = {{27355.9698195, -107.952570552}};
constexpr double Line30Breaks[] = {19.5082, 32.0984, 44.0984};
constexpr PolyPiece Line30Pieces[] = {{25183.6779082, -96.3365281698}, {25183.6779082, -96.3365281698}, {25279.1585698, -99.3111518756}, {25671.4431674, -108.206816971}};
constexpr double Line31Breaks[] = {1.0164, 14.7869, 36.4262, 43.1148};
constexpr PolyPiece Line31Pieces[] = {{23112.336, -87.523697}, {23112.336, -87.523697}, {23082.3060942, -84.693151286, -0.0540816840655}, {23408.9829898, -95.6313263934}, {23811.743996, -104.972921533}};
constexpr PiecewiseLine Case3Lines[] = {
    MakeLine(Line24Pieces),
    MakeLine(Line25Pieces),
    MakeLine(Line26Pieces),
    MakeLine(Line27Pieces),
    MakeLine(Line28Pieces),
    MakeLine(Line29Pieces),
    MakeLine(Line30Breaks, Line30Pieces),
    MakeLine(Line31Breaks, Line31Pieces),
};
// APR off, NAC HT
constexpr PolyPiece Line32Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line33Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line34Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line35Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line36Pieces[] = {{30307.5042032, -123.499303777}};
constexpr PolyPiece Line37Pieces[] = {{28019.4180717, -116.678116424}};
constexpr double Line38Breaks[] = {19.3538, 37.2615, 44.6462};
constexpr PolyPiece Line38Pieces[] = {{25643.436799, -109.218999786}, {25749.8449161, -114.717047566}, {25540.5026184, -109.098854586}, {25406.5418879, -106.0983589}};
constexpr double Line39Breaks[] = {6.9846, 38.9231};
constexpr PolyPiece Line39Pieces[] = {{23645.1527026, -98.9151928644}, {23698.5334293, -106.557824754}, {23549.9772308, -102.741165789}};
constexpr PiecewiseLine Case4Lines[] = {
    MakeLine(Line32Pieces),
    MakeLine(Line33Pieces),
    MakeLine(Line34Pieces),
    MakeLine(Line35Pieces),
    MakeLine(Line36Pieces),
    MakeLine(Line37Pieces),
    MakeLine(Line38Breaks, Line38Pieces),
    MakeLine(Line39Breaks, Line39Pieces),
};
// APR off, full anti-ice
constexpr PolyPiece Line40Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line41Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line42Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line43Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line44Pieces[] = {{29216.5042032, -123.499303777}};
constexpr double Line45Breaks[] = {35.0462};
constexpr PolyPiece Line45Pieces[] = {{26823.9955849, -118.809187583}, {26627.9573217, -113.215478043}};
constexpr double Line46Breaks[] = {18.2462, 38.5538};
constexpr PolyPiece Line46Pieces[] = {{24557.8831901, -109.107848947}, {24759.5550447, -122.854749012, 0.147651899009}, {24349.9433058, -106.537787875}};
constexpr double Line47Breaks[] = {5.6923, 37.6308};
constexpr PolyPiece Line47Pieces[] = {{22563.6921863, -98.7205095241}, {22608.2911167, -106.555467341}, {22471.5154245, -102.920793293}};
constexpr PiecewiseLine Case5Lines[] = {
    MakeLine(Line40Pieces),
    MakeLine(Line41Pieces),
    MakeLine(Line42Pieces),
    MakeLine(Line43Pieces),
    MakeLine(Line44Pieces),
    MakeLine(Line45Breaks, Line45Pieces),
    MakeLine(Line46Breaks, Line46Pieces),
    MakeLine(Line47Breaks, Line47Pieces),
};

constexpr LimitWeightCase Cases[] = {
    {1, 0, 1000, Case0Lines, 8, PiecewiseLine{}, PiecewiseLine{}, 0},
    {0, 0, NoCutOff, Case1Lines, 8, PiecewiseLine{}, PiecewiseLine{}, 0},
    {1, 1, 9000, Case2Lines, 8, PiecewiseLine{}, PiecewiseLine{}, 0},
    {1, 2, 7000, Case3Lines, 8, PiecewiseLine{}, PiecewiseLine{}, 0},
    {0, 1, 7000, Case4Lines, 8, PiecewiseLine{}, PiecewiseLine{}, 0},
    {0, 2, 7000, Case5Lines, 8, PiecewiseLine{}, PiecewiseLine{}, 0},
};

} // namespace

const LimitWeightChartTable ClimbWeightFlaps20Table{Cases, 6, false, InterpAlt0to14000};
// clang-format on
