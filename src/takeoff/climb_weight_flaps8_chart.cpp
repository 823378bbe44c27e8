// Climb-limit weight chart, flaps 8: six option cases, lines at 4000 to 14000 ft.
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
constexpr PolyPiece L0P[] = {{37532.012848625964, -138.85373813518447}};
constexpr double L1B[] = {96};
constexpr PolyPiece L1P[] = {{35251.52936722759, -131.8773946586207}, {35538.435, -134.865995}};
constexpr double L2B[] = {83.7027};
constexpr PolyPiece L2P[] = {{32990.57671065155, -124.50246292037653}, {33458.29652407667, -130.09033300611}};
constexpr double L3B[] = {66.6757, 78.2162};
constexpr PolyPiece L3P[] = {{30783.559, -116.026818}, {29809.087, -80.037162, -0.3205748}, {31423.565, -125.752528}};
constexpr double L4B[] = {53.4324, 73.4865};
constexpr PolyPiece L4P[] = {{28557.572983020647, -107.9382813720276}, {28929.530680969558, -114.89955763790581}, {29488.07889092355, -122.50024905679213}};
constexpr double L5B[] = {38.1081, 58.1622, 65.5405};
constexpr PolyPiece L5P[] = {{26384.356700937024, -98.77281137883624}, {26674.372060864098, -106.38314513798649}, {26702.216273722017, -106.86187896954583}, {27436.128885830043, -118.05972781275}};
constexpr PiecewiseLine Case0Lines[] = {
    MakeLine(L0P),
    MakeLine(L1B, L1P),
    MakeLine(L2B, L2P),
    MakeLine(L3B, L3P),
    MakeLine(L4B, L4P),
    MakeLine(L5B, L5P),
};
// APR off, anti-ice off
constexpr PolyPiece L6P[] = {{37498.662196924284, -148.94814556660853}};
constexpr PolyPiece L7P[] = {{35181.303115698065, -142.72436535183743}};
constexpr double L8B[] = {84.4601};
constexpr PolyPiece L8P[] = {{32845.520982385475, -136.87656579189024}, {32213.613686661873, -129.39484015193}};
constexpr double L9B[] = {71.5023};
constexpr PolyPiece L9P[] = {{30554.731161595548, -130.11055577229695}, {30246.036494259388, -125.79328671471197}};
constexpr double L10B[] = {61.1737};
constexpr PolyPiece L10P[] = {{28260.88550435925, -123.4069097618133}, {27947.913624714798, -118.29079156650303}};
constexpr double L11B[] = {31.8779, 50.6573, 64.9296};
constexpr PolyPiece L11P[] = {{25891.10136915735, -118.2530286077704}, {26283.69992852376, -142.89731341571414, 0.38674403728419615}, {25280.042179441138, -103.50502868689297, 0.0002333573744174832}, {26147.72335386263, -116.8532916369915}};
constexpr PiecewiseLine Case1Lines[] = {
    MakeLine(L6P),
    MakeLine(L7P),
    MakeLine(L8B, L8P),
    MakeLine(L9B, L9P),
    MakeLine(L10B, L10P),
    MakeLine(L11B, L11P),
};
// APR armed, NAC HT
constexpr PolyPiece L12P[] = {{25000}};
constexpr PolyPiece L13P[] = {{25000}};
constexpr PolyPiece L14P[] = {{25000}};
constexpr PolyPiece L15P[] = {{25000}};
constexpr PolyPiece L16P[] = {{28113.084600, -107.776284}};
constexpr PolyPiece L17P[] = {{25900.758711781447, -101.11154585139903}};
constexpr PiecewiseLine Case2Lines[] = {
    MakeLine(L12P),
    MakeLine(L13P),
    MakeLine(L14P),
    MakeLine(L15P),
    MakeLine(L16P),
    MakeLine(L17P),
};
// APR armed, full anti-ice
constexpr PolyPiece L18P[] = {{25000}};
constexpr PolyPiece L19P[] = {{25000}};
constexpr PolyPiece L20P[] = {{31509.272848247438, -124.93723562250128}};
constexpr double L21B[] = {38.9831, 44.4068};
constexpr PolyPiece L21P[] = {{29323.559, -116.026818}, {29323.559, -116.026818}, {29537.300021412637, -120.84006780436866}};
constexpr double L22B[] = {19.8305, 31.5254, 45.2542};
constexpr PolyPiece L22P[] = {{27125.1325, -107.37584225}, {27117.922149363865, -107.0122432163834}, {27022.646332710727, -100.39775308153419, -0.11394932267306451}, {27478.10132084022, -115.61880797329837}};
constexpr double L23B[] = {5.7627, 18.1356, 28.1356, 40.5085};
constexpr PolyPiece L23P[] = {{24926.706, -98.7248665}, {24926.706, -98.7248665}, {24990.268267013973, -104.97707970806862, 0.15149094787814793}, {24738.66921083014, -85.77944456108271, -0.21300318796733125}, {25287.447182343327, -107.95511432572467}};
constexpr PiecewiseLine Case3Lines[] = {
    MakeLine(L18P),
    MakeLine(L19P),
    MakeLine(L20P),
    MakeLine(L21B, L21P),
    MakeLine(L22B, L22P),
    MakeLine(L23B, L23P),
};
// APR off, NAC HT
constexpr PolyPiece L24P[] = {{25000}};
constexpr PolyPiece L25P[] = {{25000}};
constexpr PolyPiece L26P[] = {{25000}};
constexpr PolyPiece L27P[] = {{30208.21620564319, -129.65167732234508}};
constexpr PolyPiece L28P[] = {{27928.873399075284, -122.65205476760845}};
constexpr double L29B[] = {27.7966, 40};
constexpr PolyPiece L29P[] = {{25521.662248405126, -118.26199025577499}, {25469.371516873893, -116.38079861610562}, {25066.420047064366, -106.30701187086748}};
constexpr PiecewiseLine Case4Lines[] = {
    MakeLine(L24P),
    MakeLine(L25P),
    MakeLine(L26P),
    MakeLine(L27P),
    MakeLine(L28P),
    MakeLine(L29B, L29P),
};
// APR off, full anti-ice
constexpr PolyPiece L30P[] = {{25000}};
constexpr PolyPiece L31P[] = {{25000}};
constexpr PolyPiece L32P[] = {{31413.553852635232, -136.3044663990381}};
constexpr double L33B[] = {34.0678, 45.9322};
constexpr PolyPiece L33P[] = {{28825.26870514077, -135.60978957749654}, {29697.187432835875, -188.462185616833, 0.8001328025419435}, {28196.736066389323, -119.04366992765105}};
constexpr double L34B[] = {22.5424, 42.0339};
constexpr PolyPiece L34P[] = {{26624.497591759817, -127.00666308016906}, {26553.59529498673, -123.86137700712078}, {26114.212633638126, -113.40832217878919}};
constexpr double L35B[] = {1.1864, 16.4407, 35.4237, 42.0339};
constexpr PolyPiece L35P[] = {{24426.071091759815, -118.35568733016906}, {24426.071091759815, -118.35568733016906}, {24413.356455464313, -117.58232389092977}, {24245.805850444496, -112.85242258135966}, {23963.496259071493, -106.13618660580175}};
constexpr PiecewiseLine Case5Lines[] = {
    MakeLine(L30P),
    MakeLine(L31P),
    MakeLine(L32P),
    MakeLine(L33B, L33P),
    MakeLine(L34B, L34P),
    MakeLine(L35B, L35P),
};

constexpr LimitWeightCase Cases[] = {
    {1, 0, 4000, Case0Lines, 6, PiecewiseLine{}, PiecewiseLine{}, 0},
    {0, 0, 4000, Case1Lines, 6, PiecewiseLine{}, PiecewiseLine{}, 0},
    {1, 1, 10000, Case2Lines, 6, PiecewiseLine{}, PiecewiseLine{}, 0},
    {1, 2, 7000, Case3Lines, 6, PiecewiseLine{}, PiecewiseLine{}, 0},
    {0, 1, 9000, Case4Lines, 6, PiecewiseLine{}, PiecewiseLine{}, 0},
    {0, 2, 7000, Case5Lines, 6, PiecewiseLine{}, PiecewiseLine{}, 0},
};

constexpr LimitWeightChart Chart{Cases, 6, false, InterpAlt4000to14000Ext};

} // namespace

const LimitWeightChart& ClimbWeightFlaps8Table() { return Chart; }
// clang-format on
