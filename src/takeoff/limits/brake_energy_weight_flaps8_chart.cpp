// clang-format off
// Brake-energy weight chart, flaps 8: four option cases, lines at 0 to 14000 ft, wind factors.
//
// Lines copied from the chart readings: flaps 20 APR armed anti-ice off at 6000 ft (L3b) and 8000 ft
// (L4b) with its tailwind factor and the light and heavy pieces of its headwind factor; flaps 8 APR off
// anti-ice off at 0 ft (E0) and 2000 ft (E1) with both factors (and the 4 lb term); the flaps 8 APR armed
// anti-ice off tailwind factor; the non-limiting constant 25000.
// Every other line is the node fit (pieces through equally spaced nodes; the coldest piece from
// min(b1 - 20, -49 deg F), the hottest to the page's hottest temperature at the line's altitude, or to
// bm + 20 when that lies less than 5 above the last break bm) of this target:
// - the weight falls by d_j(T) from the line of 2000 (j - 1) ft to that of 2000 j ft, with
//   d_j = d_ref (1 + 0.23 (j - 1)) / (1 + 0.23 (j_ref - 1)): flaps 20 d_ref = L3b - L4b (j_ref 4), flaps 8
//   d_ref = E0 - E1 (j_ref 1); flaps 20 4000 ft = L3b + d_3, 10000 ft = L4b - d_5, and so on up;
//   flaps 8 2000 j ft = 2000 (j - 1) ft line - d_j;
// - APR off has the APR-armed lines of the same flaps; anti-ice on the anti-ice-off lines + 500 lb.
// Wind factors (W from 14000 to 25000 lb): the flaps 20 headwind factor's two quartics pass through five
// equally spaced nodes of min(light piece, heavy piece); every other missing factor is the node fit of the
// flaps 20 APR armed anti-ice off factor (flaps 20) or of the flaps 8 APR off anti-ice off factor (flaps 8,
// the tailwind factor without the 4 lb) onto its own breaks; a factor with the same structure is a copy.
// A fitted piece that the chart gives as of degree d >= 2 where the target is of lower degree takes the
// bow k (x - a)^ceil(d/2) (x - b)^floor(d/2), zero at its breaks a and b, that moves its middle by 0.1 % of
// the fit there: down, except a tailwind factor, which goes up (both on the cautious side).
//
// The given lines are copied as the chart states them; every other line is supplied by the rule above.
// The supplied lines are not the aircraft's certified chart data.
// Written by tools/takeoff/limit_charts.py --write; edit the generator, not this file.
#include "charts/band_helpers.h"
#include "takeoff/limits/limit_chart_tables.h"

namespace {

// APR armed, anti-ice off
constexpr PolyPiece Line0Pieces[] = {{25000}};
constexpr double Line1Breaks[] = {108.8043};
constexpr PolyPiece Line1Pieces[] = {{27539.707, -44.095411}, {27539.707, -44.095411}};
constexpr double Line2Breaks[] = {80.6522, 95.2989, 100.4348};
constexpr PolyPiece Line2Pieces[] = {{27263.66917, -52.05208789}, {30514.624632, -126.473670253, 0.422967417444}, {27263.66917, -52.05208789}, {27263.66917, -52.05208789}};
constexpr double Line3Breaks[] = {51.3587, 69.4293, 81.9837};
constexpr PolyPiece Line3Pieces[] = {{26936.01451, -61.49659867}, {26936.01451, -61.49659867}, {26936.01451, -61.49659867}, {26936.01451, -61.49659867}};
constexpr double Line4Breaks[] = {-4.7554, 17.8804, 32.7174, 46.6033, 60.2989, 75.3261, 87.6902};
constexpr PolyPiece Line4Pieces[] = {{26556.74302, -72.42894334}, {26539.4303542, -75.1013280278, 0.203610261925}, {26819.5573572, -95.1602642757, 0.449255124447}, {27305.8879379, -111.401322742, 0.491326720539}, {27916.2115137, -124.145515309, 0.483774627363}, {28298.2268104, -124.429059711, 0.383410996281}, {30126.3363189, -160.524342211, 0.54040852891}, {26556.74302, -72.42894334}};
constexpr double Line5Breaks[] = {-29.1033, -9.3207, 9.8913, 23.2065, 39.9457, 56.3043, 70.7609, 77.9891};
constexpr PolyPiece Line5Pieces[] = {{26125.8547, -84.8491219}, {26202.8103519, -73.9484735622, 0.283693741875}, {26099.776077, -85.0105259837, 0.282867304133}, {26253.8829672, -103.309558821, 0.557754198797}, {26125.8547, -84.8491219}, {26866.8918673, -116.561523272, 0.329479494777}, {27706.9940997, -135.2759758, 0.396858100409}, {26125.8547, -84.8491219}, {26125.8547, -84.8491219}};
constexpr double Line6Breaks[] = {-28.913, -5.8967, 19.7826, 40.5163, 59.538, 69.4293};
constexpr PolyPiece Line6Pieces[] = {{25643.34955, -98.75713435}, {25678.5738375, -91.565289534, 0.206604619287}, {25625.6895659, -100.859324221, 0.151390249883}, {25643.34955, -98.75713435}, {26195.4456571, -121.656656655, 0.228870946122}, {25643.34955, -98.75713435}, {25643.34955, -98.75713435}};
constexpr double Line7Breaks[] = {-28.5326, -1.5217, 19.5924, 40.5163, 63.5326};
constexpr PolyPiece Line7Pieces[] = {{25109.22757, -114.15298069}, {25115.6129371, -109.732982397, 0.147067085015}, {25102.7866396, -118.056954543, 0.21603888353}, {25109.22757, -114.15298069}, {25481.8323318, -129.214177622, 0.144751140399}, {25109.22757, -114.15298069}};
constexpr PiecewiseLine Case0Lines[] = {
    MakeLine(Line0Pieces),
    MakeLine(Line1Breaks, Line1Pieces),
    MakeLine(Line2Breaks, Line2Pieces),
    MakeLine(Line3Breaks, Line3Pieces),
    MakeLine(Line4Breaks, Line4Pieces),
    MakeLine(Line5Breaks, Line5Pieces),
    MakeLine(Line6Breaks, Line6Pieces),
    MakeLine(Line7Breaks, Line7Pieces),
};
constexpr PolyPiece Line8Pieces[] = {{4431.09222, -0.602972520635754, 2.83702381322248e-05, -4.43027778349667e-10}};
constexpr double Line9Breaks[] = {17500, 21500};
constexpr PolyPiece Line9Pieces[] = {{38.0435636282, 0.000170596735103}, {-331.508652131, 0.0763224175039, -5.86503065822e-06, 2.00401921259e-10, -2.56925540076e-15}, {45.0134012252, -0.000186830833974}};
// APR off, anti-ice off
constexpr PolyPiece Line10Pieces[] = {{27764.128, -37.626568}};
constexpr PolyPiece Line11Pieces[] = {{27539.707, -44.095411}};
constexpr double Line12Breaks[] = {86.2357};
constexpr PolyPiece Line12Pieces[] = {{27263.66917, -52.05208789}, {27263.66917, -52.05208789}};
constexpr double Line13Breaks[] = {54.8669, 93.6502};
constexpr PolyPiece Line13Pieces[] = {{26936.01451, -61.49659867}, {27241.677801, -70.3314778132, 0.0594872855936}, {26936.01451, -61.49659867}};
constexpr double Line14Breaks[] = {7.9087, 25.5894, 48.0228, 69.5057, 86.8061};
constexpr PolyPiece Line14Pieces[] = {{26556.74302, -72.42894334}, {26622.3719093, -83.2919494579, 0.32428723175}, {26790.0942935, -86.4071800755, 0.189890218408}, {27201.8873461, -95.1449598491, 0.193280919173}, {28241.671219, -116.0807775, 0.279261285202}, {26556.74302, -72.42894334}};
constexpr double Line15Breaks[] = {-19.8479, -2.1673, 11.1407, 27.4905, 48.9734, 72.5475};
constexpr PolyPiece Line15Pieces[] = {{26125.8547, -84.8491219}, {26140.7491616, -77.2263337291, 0.34625114334}, {26111.8148797, -90.066917542, 0.581473649004}, {26125.8547, -84.8491219}, {26125.8547, -84.8491219}, {26662.1189382, -103.191139516, 0.150937144274}, {26125.8547, -84.8491219}};
constexpr double Line16Breaks[] = {-22.5095, -0.4563, 22.7376, 39.6578, 67.9848};
constexpr PolyPiece Line16Pieces[] = {{25643.34955, -98.75713435}, {25645.6115935, -93.6992811262, 0.220234140497}, {25641.4561713, -102.823279896, 0.182491396216}, {25927.6035981, -118.426302408, 0.31523426499}, {25916.5593779, -109.665006887, 0.1013341608}, {25643.34955, -98.75713435}};
constexpr double Line17Breaks[] = {-19.4677, 0.1141, 29.5817, 57.3384};
constexpr PolyPiece Line17Pieces[] = {{25109.22757, -114.15298069}, {25108.6201542, -108.860642866, 0.273454955379}, {25109.5916194, -117.355904327, 0.107857799318}, {25286.6578928, -123.245398031, 0.104606613906}, {25109.22757, -114.15298069}};
constexpr PiecewiseLine Case1Lines[] = {
    MakeLine(Line10Pieces),
    MakeLine(Line11Pieces),
    MakeLine(Line12Breaks, Line12Pieces),
    MakeLine(Line13Breaks, Line13Pieces),
    MakeLine(Line14Breaks, Line14Pieces),
    MakeLine(Line15Breaks, Line15Pieces),
    MakeLine(Line16Breaks, Line16Pieces),
    MakeLine(Line17Breaks, Line17Pieces),
};
constexpr PolyPiece Line18Pieces[] = {{190.83224, 0.000743610714426559, -1.60892857175561e-08}};
constexpr PolyPiece Line19Pieces[] = {{32.20558, 0.000921194630163538, -2.38285046051014e-08}};
// APR armed, anti-ice on
constexpr PolyPiece Line20Pieces[] = {{25000}};
constexpr PolyPiece Line21Pieces[] = {{25000}};
constexpr PolyPiece Line22Pieces[] = {{25000}};
constexpr PolyPiece Line23Pieces[] = {{27436.01451, -61.49659867}};
constexpr double Line24Breaks[] = {11.8644, 24.7458, 40.339, 46.7797};
constexpr PolyPiece Line24Pieces[] = {{27056.74302, -72.42894334}, {27238.8541624, -95.1375946356, 0.620282087931}, {27462.3527358, -98.8750227431, 0.406332652218}, {27056.74302, -72.42894334}, {27056.74302, -72.42894334}};
constexpr double Line25Breaks[] = {-29.8305, -7.9661, -0.8475, 8.8136, 32.5424, 41.1864};
constexpr PolyPiece Line25Pieces[] = {{26625.8547, -84.8491219}, {26681.9843281, -75.9214419546, 0.236203254933}, {26640.2432258, -66.0652907088, 2.13123254869}, {26617.4396691, -93.8235839415, 1.12658164491}, {26676.5316675, -92.1562417451, 0.176688263979}, {26625.8547, -84.8491219}, {26625.8547, -84.8491219}};
constexpr double Line26Breaks[] = {-30, -22.5424, -14.0678, 9.8305, 34.5763};
constexpr PolyPiece Line26Pieces[] = {{26143.34955, -98.75713435}, {27541.1237381, 9.8417881245, 2.06688165129}, {26637.0311618, -41.7639771912, 1.55675623621}, {26117.8254211, -97.975077454, 0.184564910667}, {26196.5270131, -105.704544971, 0.156449251484}, {26143.34955, -98.75713435}};
constexpr double Line27Breaks[] = {-27.1186, -3.2203, 20.5085, 39.8305};
constexpr PolyPiece Line27Pieces[] = {{25609.22757, -114.15298069}, {25625.9500941, -108.34348996, 0.191486531493}, {25597.6752177, -117.177037684, 0.174920292124}, {25609.22757, -114.15298069}, {25609.22757, -114.15298069}};
constexpr PiecewiseLine Case2Lines[] = {
    MakeLine(Line20Pieces),
    MakeLine(Line21Pieces),
    MakeLine(Line22Pieces),
    MakeLine(Line23Pieces),
    MakeLine(Line24Breaks, Line24Pieces),
    MakeLine(Line25Breaks, Line25Pieces),
    MakeLine(Line26Breaks, Line26Pieces),
    MakeLine(Line27Breaks, Line27Pieces),
};
constexpr PolyPiece Line28Pieces[] = {{190.83224, 0.000743610714426559, -1.60892857175561e-08}};
constexpr double Line29Breaks[] = {18000};
constexpr PolyPiece Line29Pieces[] = {{32.20558, 0.000921194630164, -2.38285046051e-08}, {42.9284070723, -0.000103431067856}};
// APR off, anti-ice on
constexpr PolyPiece Line30Pieces[] = {{25000}};
constexpr PolyPiece Line31Pieces[] = {{25000}};
constexpr PolyPiece Line32Pieces[] = {{25000}};
constexpr PolyPiece Line33Pieces[] = {{27436.01451, -61.49659867}};
constexpr double Line34Breaks[] = {7.2881, 18.6441, 36.6102};
constexpr PolyPiece Line34Pieces[] = {{27056.74302, -72.42894334}, {27166.8205317, -93.4368229384, 0.810107881261}, {27268.6782159, -89.5853227472, 0.310498538706}, {27056.74302, -72.42894334}};
constexpr double Line35Breaks[] = {-29.4915, -12.3729, -1.0169, 8.4746, 20, 30.339, 42.3729};
constexpr PolyPiece Line35Pieces[] = {{26625.8547, -84.8491219}, {26767.3166936, -68.6192055899, 0.387678225655}, {26636.4675163, -73.5549345667, 0.843491861961}, {26615.7877071, -93.5609082061, 1.16815992949}, {26755.5832882, -106.643481856, 0.765396527279}, {27181.9219315, -130.980946228, 0.916423137684}, {27461.7716024, -132.129305015, 0.650239962299}, {26625.8547, -84.8491219}};
constexpr double Line36Breaks[] = {-31.0169, -14.9153, 3.0508, 22.3729, 33.7288, 44.0678};
constexpr PolyPiece Line36Pieces[] = {{26143.34955, -98.75713435}, {26346.1389184, -78.6230424309, 0.438343730958}, {26128.277092, -94.8271774032, 0.331236625798}, {26143.34955, -98.75713435}, {26690.4371624, -139.430464419, 0.724992826761}, {26143.34955, -98.75713435}, {26143.34955, -98.75713435}};
constexpr double Line37Breaks[] = {-34.2373, -18.9831, 3.8983, 31.8644, 44.2373};
constexpr PolyPiece Line37Pieces[] = {{25609.22757, -114.15298069}, {25929.2827105, -87.9448348152, 0.492445488474}, {25594.2619516, -111.10233458, 0.202233116128}, {25624.2002743, -118.463697993, 0.120536684943}, {26392.4573289, -156.438257812, 0.555641688972}, {25609.22757, -114.15298069}};
constexpr PiecewiseLine Case3Lines[] = {
    MakeLine(Line30Pieces),
    MakeLine(Line31Pieces),
    MakeLine(Line32Pieces),
    MakeLine(Line33Pieces),
    MakeLine(Line34Breaks, Line34Pieces),
    MakeLine(Line35Breaks, Line35Pieces),
    MakeLine(Line36Breaks, Line36Pieces),
    MakeLine(Line37Breaks, Line37Pieces),
};
constexpr PolyPiece Line38Pieces[] = {{190.83224, 0.000743610714426559, -1.60892857175561e-08}};
constexpr double Line39Breaks[] = {17500, 18500, 19500, 20500, 21500};
constexpr PolyPiece Line39Pieces[] = {{38.0435636282, 0.000170596735103}, {39.9200583659, 6.33684643799e-05}, {32.20558, 0.000921194630164, -2.38285046051e-08}, {41.7310247159, -3.19455540405e-05}, {42.7079934047, -7.96025632507e-05}, {45.0134012252, -0.000186830833974}};

constexpr LimitWeightCase Cases[] = {
    {1, 0, 4000, Case0Lines, 8, MakeLine(Line8Pieces), MakeLine(Line9Breaks, Line9Pieces), 0},
    {0, 0, NoCutOff, Case1Lines, 8, MakeLine(Line18Pieces), MakeLine(Line19Pieces), 4},
    {1, 1, 5000, Case2Lines, 8, MakeLine(Line28Pieces), MakeLine(Line29Breaks, Line29Pieces), 0},
    {0, 1, 5000, Case3Lines, 8, MakeLine(Line38Pieces), MakeLine(Line39Breaks, Line39Pieces), 0},
};

} // namespace

const LimitWeightChartTable BrakeEnergyWeightFlaps8Table{Cases, 4, true, InterpAlt0to14000};
// clang-format on
