// clang-format off
// Climb-limit weight chart, flaps 8: six option cases, lines at 4000 to 14000 ft.
//
// Lines copied from the chart readings: APR armed anti-ice off at 10000 ft (E3); the non-limiting
// line 25000; the APR armed NAC HT 12000-ft line passes through the stated (30 deg F, 24879.79608).
// Every other line is the climb-limited weight of one climb model per case: the weight at which the net
// second-segment gradient of its APR and anti-ice case (the flaps-8 second-segment gradient chart, corrected
// for anti-ice and APR off as the program corrects it; calm, level) equals 2.30 %. The given 10000-ft line
// meets that chart at 2.33 % at 80 deg F (21363 lb, the temperature of the flaps-20 pair at 1.73 %): the
// flaps-8 limit keeps about 0.7 % above the 1.6 % minimum, and the supplied lines keep it too (2.30 % and
// the fit's margin).
// The target never rises with temperature (the least weight at any colder temperature); a supplied line lies
// at or above E3 below 10000 ft and at or below it above, at most the line of the same case below it in
// altitude, and with APR off at most the APR-armed line of its slot (so the weight never rises with altitude
// nor with APR off beside the given lines).
// Each target is node-fitted over the temperatures where it lies below 23500 lb (pieces through equally
// spaced nodes; the coldest piece from min(b1 - 20, the coldest such temperature), the hottest to the page's
// hottest temperature at the line's altitude, 9/5 (54 - 0.0023571 A) + 32, or to bm + 20 when that lies less
// than 5 above the last break bm), then lowered by its largest excess over the target there, so a supplied
// line never limits heavier than the model allows.
// The NAC HT 12000-ft line with APR armed is the straight line through the stated point with the target's
// chord slope over -49 to 50 deg F (rounded to 6 decimals).
// A fitted piece that the chart gives as of degree 2 where the target is straight takes the bow
// k (T - a) (T - b), zero at its breaks a and b, that lowers its middle by 0.1 % of the fit there.
//
// The given lines are copied as the chart states them; every other line is supplied by the rule above.
// The supplied lines are not the aircraft's certified chart data.
// Written by tools/takeoff/limit_charts.py --write; edit the generator, not this file.
#include "charts/band_helpers.h"
#include "takeoff/limits/limit_chart_tables.h"

namespace {

// APR armed, anti-ice off
constexpr PolyPiece Line0Pieces[] = {{37431.9490673, -144.989119662}};
constexpr double Line1Breaks[] = {96};
constexpr PolyPiece Line1Pieces[] = {{32747.6467665, -107.680097681}, {35708.8610558, -138.526079861}};
constexpr double Line2Breaks[] = {83.7027};
constexpr PolyPiece Line2Pieces[] = {{28483.4423536, -70.1719035176}, {32268.2180299, -115.388792295}};
constexpr double Line3Breaks[] = {66.6757, 78.2162};
constexpr PolyPiece Line3Pieces[] = {{30783.559, -116.026818}, {29809.087, -80.037162, -0.3205748}, {31423.565, -125.752528}};
constexpr double Line4Breaks[] = {53.4324, 73.4865};
constexpr PolyPiece Line4Pieces[] = {{26297.5010258, -83.975713489}, {25889.4137293, -76.3382632429}, {25687.7730695, -73.5943489218}};
constexpr double Line5Breaks[] = {38.1081, 58.1622, 65.5405};
constexpr PolyPiece Line5Pieces[] = {{25613.0866459, -102.34127069}, {25384.0262881, -96.3304656943}, {23996.9992821, -72.4828979265}, {23859.7680786, -70.3890597134}};
constexpr PiecewiseLine Case0Lines[] = {
    MakeLine(Line0Pieces),
    MakeLine(Line1Breaks, Line1Pieces),
    MakeLine(Line2Breaks, Line2Pieces),
    MakeLine(Line3Breaks, Line3Pieces),
    MakeLine(Line4Breaks, Line4Pieces),
    MakeLine(Line5Breaks, Line5Pieces),
};
// APR off, anti-ice off
constexpr PolyPiece Line6Pieces[] = {{33903.6401395, -126.926857052}};
constexpr PolyPiece Line7Pieces[] = {{28802.2318666, -86.9959150822}};
constexpr double Line8Breaks[] = {84.4601};
constexpr PolyPiece Line8Pieces[] = {{25566.8333167, -58.3581331441}, {28669.9273171, -95.0984874694}};
constexpr double Line9Breaks[] = {71.5023};
constexpr PolyPiece Line9Pieces[] = {{24563.6281742, -63.3526210719}, {24790.8966949, -66.5310995359}};
constexpr double Line10Breaks[] = {61.1737};
constexpr PolyPiece Line10Pieces[] = {{23768.7854436, -75.8926880149}, {22855.6153269, -60.9651927561}};
constexpr double Line11Breaks[] = {31.8779, 50.6573, 64.9296};
constexpr PolyPiece Line11Pieces[] = {{22999.7807268, -91.8079679114}, {22682.3283778, -83.9412897104, 0.0656161530031}, {25211.0031269, -176.570028578, 0.908761296544}, {21377.9244047, -58.5301404437}};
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
constexpr PolyPiece Line16Pieces[] = {{26598.688260, -57.296406}};
constexpr PolyPiece Line17Pieces[] = {{22844.0641938, -83.5192437731}};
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
constexpr PolyPiece Line20Pieces[] = {{25267.7839884, -62.1749136241}};
constexpr double Line21Breaks[] = {38.9831, 44.4068};
constexpr PolyPiece Line21Pieces[] = {{24312.7816181, -66.4075667902}, {24299.7681329, -66.0737430255}, {24037.0744915, -60.1581255672}};
constexpr double Line22Breaks[] = {19.8305, 31.5254, 45.2542};
constexpr PolyPiece Line22Pieces[] = {{23461.5935625, -74.9056964641}, {23658.6031891, -84.8403741875}, {23263.5499073, -72.2795290517, -0.000938154313212}, {22771.0072459, -61.4380739994}};
constexpr double Line23Breaks[] = {5.7627, 18.1356, 28.1356, 40.5085};
constexpr PolyPiece Line23Pieces[] = {{22504.4422429, -66.844676693}, {22703.46396, -101.380869293}, {22658.2840374, -103.421453207, 0.249884886985}, {22244.4811501, -84.027135714, 0.0833034379527}, {21845.4518102, -70.8021294951}};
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
constexpr PolyPiece Line27Pieces[] = {{21996.553996, -50.0442936867}};
constexpr PolyPiece Line28Pieces[] = {{21007.1390482, -54.2202053557}};
constexpr double Line29Breaks[] = {27.7966, 40};
constexpr PolyPiece Line29Pieces[] = {{20178.624255, -60.5791678726}, {20554.3549256, -74.0963127972}, {20024.7391995, -60.8559196449}};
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
constexpr PolyPiece Line32Pieces[] = {{22271.916562, -45.9844709115}};
constexpr double Line33Breaks[] = {34.0678, 45.9322};
constexpr PolyPiece Line33Pieces[] = {{21535.2191662, -43.0248382172}, {21997.1428705, -61.0322695016, 0.130577205715}, {21836.1222656, -51.5289562675}};
constexpr double Line34Breaks[] = {22.5424, 42.0339};
constexpr PolyPiece Line34Pieces[] = {{20725.8185023, -49.0445564422}, {21021.3594298, -62.1550028684}, {20663.3736424, -53.6384058492}};
constexpr double Line35Breaks[] = {1.1864, 16.4407, 35.4237, 42.0339};
constexpr PolyPiece Line35Pieces[] = {{20139.1558901, -50.0939061944}, {20153.1273961, -61.2508190795, -0.522146399731}, {20256.3535757, -76.1139687471}, {19980.367976, -68.3229813665}, {19540.1855716, -57.8509003929}};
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
