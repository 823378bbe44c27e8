// clang-format off
// Climb-limit weight chart, flaps 8: six option cases, lines at 4000 to 14000 ft.
//
// Lines copied from the chart readings: flaps 20 APR armed anti-ice off at 6000 ft (L3) and
// 14000 ft (L7), the warm piece of its 12000-ft line (T >= 66.7038, G6), flaps 20 APR off anti-ice off at
// 12000 ft (O6), flaps 8 APR armed anti-ice off at 10000 ft (E3); the non-limiting lines 25000 - 10 T,
// 24863.636 - 4.545455 T (flaps 20) and 25000 (flaps 8).
// Every other line is the node fit (pieces through equally spaced nodes; the coldest piece from
// min(b1 - 20, -49 deg F), the hottest to the page's hottest temperature at the line's altitude,
// 9/5 (54 - 0.0023571 A) + 32, or to bm + 20 when that lies less than 5 above the last break bm) of this
// target:
// - flaps 20, APR armed: B20(T, A) = L3 + (A - 6000) / 8000 (L7 - L3), linear in altitude; the 12000-ft
//   line below 66.7038 deg F is B20 + s, s = G6(66.7038) - B20(66.7038, 12000), so it meets G6;
// - APR off: the APR-armed target + min(O6 - the APR-armed 12000-ft line, 0), at every altitude and both
//   flaps (APR off never above APR armed);
// - flaps 8: E3 + F20(T, A) - F20(T, 10000), F20 the flaps 20 APR-armed target above (B20, or its
//   12000-ft line);
// - NAC HT: the anti-ice-off target - 369 lb; full anti-ice: - 1460 lb; the flaps 8 APR armed NAC HT
//   12000-ft line is the straight line through (30 deg F, 24879.79608) with the target's chord slope over
//   -49 to 50 deg F (rounded to 6 decimals).
// The weights fall with temperature and altitude since L3 and L7 fall and L7 < L3.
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
constexpr PolyPiece Line0Pieces[] = {{37532.0128486, -138.853738135}};
constexpr double Line1Breaks[] = {96};
constexpr PolyPiece Line1Pieces[] = {{35251.5293672, -131.877394659}, {35538.435, -134.865995}};
constexpr double Line2Breaks[] = {83.7027};
constexpr PolyPiece Line2Pieces[] = {{32990.5767107, -124.50246292}, {33444.9038864, -129.930330549}};
constexpr double Line3Breaks[] = {66.6757, 78.2162};
constexpr PolyPiece Line3Pieces[] = {{30783.559, -116.026818}, {29809.087, -80.037162, -0.3205748}, {31423.565, -125.752528}};
constexpr double Line4Breaks[] = {53.4324, 73.4865};
constexpr PolyPiece Line4Pieces[] = {{28441.9913724, -107.865382074}, {28758.5543831, -113.78993367}, {29064.8847555, -117.958459487}};
constexpr double Line5Breaks[] = {38.1081, 58.1622, 65.5405};
constexpr PolyPiece Line5Pieces[] = {{26384.3567009, -98.7728113788}, {26674.3720609, -106.383145138}, {26702.2162737, -106.86187897}, {27436.1288858, -118.059727813}};
constexpr PiecewiseLine Case0Lines[] = {
    MakeLine(Line0Pieces),
    MakeLine(Line1Breaks, Line1Pieces),
    MakeLine(Line2Breaks, Line2Pieces),
    MakeLine(Line3Breaks, Line3Pieces),
    MakeLine(Line4Breaks, Line4Pieces),
    MakeLine(Line5Breaks, Line5Pieces),
};
// APR off, anti-ice off
constexpr PolyPiece Line6Pieces[] = {{37177.5757285, -146.08714875}};
constexpr PolyPiece Line7Pieces[] = {{34868.0047512, -139.704427639}};
constexpr double Line8Breaks[] = {84.4601};
constexpr PolyPiece Line8Pieces[] = {{32553.6033305, -133.420287006}, {32199.9669262, -129.233263733}};
constexpr double Line9Breaks[] = {71.5023};
constexpr PolyPiece Line9Pieces[] = {{30281.0248027, -126.282617945}, {30262.993608, -126.030441516}};
constexpr double Line10Breaks[] = {61.1737};
constexpr PolyPiece Line10Pieces[] = {{27881.7930028, -119.298001861}, {27577.5795071, -114.325056041}};
constexpr double Line11Breaks[] = {31.8779, 50.6573, 64.9296};
constexpr PolyPiece Line11Pieces[] = {{25709.2904136, -112.549674385}, {26283.6999285, -142.897313412, 0.386744037248}, {25280.0421786, -103.505028656, 0.000233357128125}, {26147.7233542, -116.853291641}};
constexpr PiecewiseLine Case1Lines[] = {
    MakeLine(Line6Pieces),
    MakeLine(Line7Pieces),
    MakeLine(Line8Breaks, Line8Pieces),
    MakeLine(Line9Breaks, Line9Pieces),
    MakeLine(Line10Breaks, Line10Pieces),
    MakeLine(Line11Breaks, Line11Pieces),
};
// APR armed, NAC HT
constexpr PolyPiece Line12Pieces[] = {{25000}};
constexpr PolyPiece Line13Pieces[] = {{25000}};
constexpr PolyPiece Line14Pieces[] = {{25000}};
constexpr PolyPiece Line15Pieces[] = {{25000}};
constexpr PolyPiece Line16Pieces[] = {{28112.559030, -107.758765}};
constexpr PolyPiece Line17Pieces[] = {{25900.7587118, -101.111545851}};
constexpr PiecewiseLine Case2Lines[] = {
    MakeLine(Line12Pieces),
    MakeLine(Line13Pieces),
    MakeLine(Line14Pieces),
    MakeLine(Line15Pieces),
    MakeLine(Line16Pieces),
    MakeLine(Line17Pieces),
};
// APR armed, full anti-ice
constexpr PolyPiece Line18Pieces[] = {{25000}};
constexpr PolyPiece Line19Pieces[] = {{25000}};
constexpr PolyPiece Line20Pieces[] = {{31509.2728482, -124.937235623}};
constexpr double Line21Breaks[] = {38.9831, 44.4068};
constexpr PolyPiece Line21Pieces[] = {{29323.559, -116.026818}, {29323.559, -116.026818}, {29537.3000214, -120.840067804}};
constexpr double Line22Breaks[] = {19.8305, 31.5254, 45.2542};
constexpr PolyPiece Line22Pieces[] = {{26998.0479082, -107.53769767}, {27012.4686095, -108.264895737}, {26600.8899458, -86.7093869151, -0.269625342165}, {27284.7666313, -114.02296034}};
constexpr double Line23Breaks[] = {5.7627, 18.1356, 28.1356, 40.5085};
constexpr PolyPiece Line23Pieces[] = {{24926.706, -98.7248665}, {24926.706, -98.7248665}, {24990.268267, -104.977079708, 0.151490947878}, {24738.6692108, -85.7794445611, -0.213003187967}, {25287.4471823, -107.955114326}};
constexpr PiecewiseLine Case3Lines[] = {
    MakeLine(Line18Pieces),
    MakeLine(Line19Pieces),
    MakeLine(Line20Pieces),
    MakeLine(Line21Breaks, Line21Pieces),
    MakeLine(Line22Breaks, Line22Pieces),
    MakeLine(Line23Breaks, Line23Pieces),
};
// APR off, NAC HT
constexpr PolyPiece Line24Pieces[] = {{25000}};
constexpr PolyPiece Line25Pieces[] = {{25000}};
constexpr PolyPiece Line26Pieces[] = {{25000}};
constexpr PolyPiece Line27Pieces[] = {{29913.4145182, -126.254256404}};
constexpr PolyPiece Line28Pieces[] = {{27545.5535852, -118.629418548}};
constexpr double Line29Breaks[] = {27.7966, 40};
constexpr PolyPiece Line29Pieces[] = {{25354.7032249, -112.25553538}, {25469.3715169, -116.380798616}, {25066.4200472, -106.307011872}};
constexpr PiecewiseLine Case4Lines[] = {
    MakeLine(Line24Pieces),
    MakeLine(Line25Pieces),
    MakeLine(Line26Pieces),
    MakeLine(Line27Pieces),
    MakeLine(Line28Pieces),
    MakeLine(Line29Breaks, Line29Pieces),
};
// APR off, full anti-ice
constexpr PolyPiece Line30Pieces[] = {{25000}};
constexpr PolyPiece Line31Pieces[] = {{25000}};
constexpr PolyPiece Line32Pieces[] = {{31108.959819, -133.106889281}};
constexpr double Line33Breaks[] = {34.0678, 45.9322};
constexpr PolyPiece Line33Pieces[] = {{28636.090286, -130.056791756}, {29697.1874327, -188.462185609, 0.800132802451}, {28196.7360665, -119.043669929}};
constexpr double Line34Breaks[] = {22.5424, 42.0339};
constexpr PolyPiece Line34Pieces[] = {{26352.0690836, -120.720938988}, {26411.407041, -123.353221149}, {25932.5963162, -111.96216001}};
constexpr double Line35Breaks[] = {1.1864, 16.4407, 35.4237, 42.0339};
constexpr PolyPiece Line35Pieces[] = {{24415.1666031, -109.164446028}, {24433.91127, -125.440940267, 0.40195227443}, {24413.3564555, -117.582323891}, {24245.8058504, -112.85242258}, {23963.4962592, -106.136186607}};
constexpr PiecewiseLine Case5Lines[] = {
    MakeLine(Line30Pieces),
    MakeLine(Line31Pieces),
    MakeLine(Line32Pieces),
    MakeLine(Line33Breaks, Line33Pieces),
    MakeLine(Line34Breaks, Line34Pieces),
    MakeLine(Line35Breaks, Line35Pieces),
};

constexpr LimitWeightCase Cases[] = {
    {1, 0, 4000, Case0Lines, 6, PiecewiseLine{}, PiecewiseLine{}, 0},
    {0, 0, 4000, Case1Lines, 6, PiecewiseLine{}, PiecewiseLine{}, 0},
    {1, 1, 10000, Case2Lines, 6, PiecewiseLine{}, PiecewiseLine{}, 0},
    {1, 2, 7000, Case3Lines, 6, PiecewiseLine{}, PiecewiseLine{}, 0},
    {0, 1, 9000, Case4Lines, 6, PiecewiseLine{}, PiecewiseLine{}, 0},
    {0, 2, 7000, Case5Lines, 6, PiecewiseLine{}, PiecewiseLine{}, 0},
};

} // namespace

const LimitWeightChartTable ClimbWeightFlaps8Table{Cases, 6, false, InterpAlt4000to14000Ext};
// clang-format on
