// clang-format off
// Brake-energy weight chart, flaps 20: four option cases, lines at 0 to 14000 ft, wind factors.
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
constexpr PolyPiece Line1Pieces[] = {{25000}};
constexpr PolyPiece Line2Pieces[] = {{26378.4556096, -33.2591906587}};
constexpr double Line3Breaks[] = {78.8664};
constexpr PolyPiece Line3Pieces[] = {{25680.054, -35.922959}, {25575.244, -34.594}};
constexpr double Line4Breaks[] = {42.0243, 53.1579, 74.413, 85.9514};
constexpr PolyPiece Line4Pieces[] = {{24861.873, -39.205489}, {25332.68, -50.408676}, {25916.976, -76.797742, 0.28965309}, {24241.001, -32.721175}, {24172.606, -31.925439}};
constexpr double Line5Breaks[] = {0.5263, 18.9474, 33.1174, 58.6235, 73.1984};
constexpr PolyPiece Line5Pieces[] = {{23932.3419231, -42.9347538521}, {23935.1059596, -48.3324603444, 0.277179297838}, {24217.535609, -66.5982142418, 0.454500168822}, {23502.4221845, -15.3699823654, -0.440345074118}, {23531.0961583, -41.6736726275}, {22684.8503904, -30.1126853939}};
constexpr double Line6Breaks[] = {-26.3968, -4.5344, 23.4008, 43.0364, 68.5425};
constexpr PolyPiece Line6Pieces[] = {{22891.4607692, -47.1107535562}, {22915.1208579, -40.9965199635, 0.197672046113}, {22879.252156, -49.2814787249, 0.115057730607}, {22937.5131956, -49.0787386819}, {27085.3038599, -194.671164613, 1.14353811152}, {21204.4060959, -30.4909146384}};
constexpr double Line7Breaks[] = {-28.6235, -2.7126, 29.4737, 57.4089};
constexpr PolyPiece Line7Pieces[] = {{21739.2295385, -51.7334881124}, {21749.6610211, -47.5234843139, 0.134349960541}, {21732.7323024, -53.9082523774, 0.0812658771476}, {22493.3409014, -77.3193956489}, {21230.6202044, -55.324187641}};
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
constexpr double Line8Breaks[] = {19000, 23000};
constexpr PolyPiece Line8Pieces[] = {{240.82, -0.002041}, {103117.09425, -19.8552003517495, 0.00143473907345311, -4.60224084735997e-08, 5.52947319716839e-13}, {230.626, -0.001021}};
constexpr double Line9Breaks[] = {17500, 19500, 21500};
constexpr PolyPiece Line9Pieces[] = {{22.10667, 0.0013606666600015}, {158343.528401, -34.3154586714, 0.00278713708544, -1.00523744669e-07, 1.35843801995e-12}, {-8011.17468888, 1.577911963, -0.000115690401, 3.765276e-09, -4.5918e-14}, {59.858, -0.00068}};
// APR off, anti-ice off
constexpr PolyPiece Line10Pieces[] = {{25000}};
constexpr PolyPiece Line11Pieces[] = {{25000}};
constexpr PolyPiece Line12Pieces[] = {{26378.4556096, -33.2591906587}};
constexpr double Line13Breaks[] = {69.1322, 86.4876, 93.719};
constexpr PolyPiece Line13Pieces[] = {{25680.054, -35.922959}, {26041.8135548, -45.8050993553, 0.0672519336209}, {25575.244, -34.594}, {25575.244, -34.594}};
constexpr double Line14Breaks[] = {41.2397, 65.2066, 81.5289, 88.3471};
constexpr PolyPiece Line14Pieces[] = {{24861.873, -39.205489}, {25948.073317, -77.8589282235, 0.298613560013}, {25637.7831071, -68.7106859609, 0.231294122131}, {24218.2103116, -32.4416337772}, {24172.606, -31.925439}};
constexpr double Line15Breaks[] = {10.8678, 41.8595, 62.314, 79.6694};
constexpr PolyPiece Line15Pieces[] = {{23932.3419231, -42.9347538521}, {23932.3419231, -42.9347538521}, {24643.5232465, -59.9244771743}, {25967.8554317, -116.65754243, 0.569382525045}, {22709.5345804, -30.3971565729}};
constexpr double Line16Breaks[] = {-30.4545, -6.9008, 18.719, 36.4876, 57.9752, 74.0909};
constexpr PolyPiece Line16Pieces[] = {{22891.4607692, -47.1107535562}, {22927.4810424, -40.708272287, 0.171394186882}, {22873.6595275, -48.7393727507, 0.137806027523}, {22891.4607692, -47.1107535562}, {22699.47209, -23.4878683663, -0.503215717675}, {26487.5514675, -175.23582887, 0.987219999053}, {20879.5725275, -26.4012880552}};
constexpr double Line17Breaks[] = {-24.876, -0.9091, 30.0826, 55.9091, 66.0331};
constexpr PolyPiece Line17Pieces[] = {{21739.2295385, -51.7334881124}, {21742.7580927, -47.7102715493, 0.156028736097}, {21736.8395432, -54.2830088509, 0.0873916649879}, {19629.5792988, 70.3017501086, -1.72547090149}, {21670.5784866, -62.6734456653}, {19457.361511, -29.1566642985}};
constexpr PiecewiseLine Case1Lines[] = {
    MakeLine(Line10Pieces),
    MakeLine(Line11Pieces),
    MakeLine(Line12Pieces),
    MakeLine(Line13Breaks, Line13Pieces),
    MakeLine(Line14Breaks, Line14Pieces),
    MakeLine(Line15Breaks, Line15Pieces),
    MakeLine(Line16Breaks, Line16Pieces),
    MakeLine(Line17Breaks, Line17Pieces),
};
constexpr double Line18Breaks[] = {19000, 23000};
constexpr PolyPiece Line18Pieces[] = {{240.82, -0.002041}, {103117.09425, -19.8552003517495, 0.00143473907345311, -4.60224084735997e-08, 5.52947319716839e-13}, {230.626, -0.001021}};
constexpr double Line19Breaks[] = {17500, 18500, 19500, 20500, 21500};
constexpr PolyPiece Line19Pieces[] = {{22.1066660204, 0.00136066694426}, {21.4746503682, 0.0014318940931, -2.0063982125e-09}, {59.8580254888, -0.000680001307372}, {65.34233112, -0.001185098, 1.14795e-08}, {63.930356925, -0.001116221415, 1.147951e-08}, {59.858, -0.00068}};
// APR armed, anti-ice on
constexpr PolyPiece Line20Pieces[] = {{25000}};
constexpr PolyPiece Line21Pieces[] = {{25000}};
constexpr PolyPiece Line22Pieces[] = {{25000}};
constexpr PolyPiece Line23Pieces[] = {{25000}};
constexpr double Line24Breaks[] = {32.266, 42.5123};
constexpr PolyPiece Line24Pieces[] = {{25361.873, -39.205489}, {25379.0864249, -39.738973936}, {25348.6043676, -39.0219565711}};
constexpr double Line25Breaks[] = {5.8621, 36.0099};
constexpr PolyPiece Line25Pieces[] = {{24432.3419231, -42.9347538521}, {24432.3419231, -42.9347538521}, {24528.0322961, -45.5920890014}};
constexpr double Line26Breaks[] = {-30.197, -11.2808, 5.2709, 25.5665, 45.468};
constexpr PolyPiece Line26Pieces[] = {{23391.4607692, -47.1107535562}, {23484.2557407, -35.8118459497, 0.27240855606}, {23371.0303521, -45.045754756, 0.343599527475}, {23391.4607692, -47.1107535562}, {22788.5383529, -6.55275534286, -0.663973613495}, {23612.4987983, -54.8640733585}};
constexpr double Line27Breaks[] = {-31.1823, -10.6897, 10, 29.9015, 44.0887};
constexpr PolyPiece Line27Pieces[] = {{22239.2295385, -51.7334881124}, {22313.2771939, -42.4318089658, 0.222145566169}, {22216.9972018, -51.5900449607, 0.207979051296}, {22303.2712287, -60.2794122375, 0.214175510321}, {21014.8110781, 22.3116817064, -1.10685998719}, {23238.6999745, -76.92958071}};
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
constexpr double Line28Breaks[] = {19000, 23000};
constexpr PolyPiece Line28Pieces[] = {{240.82, -0.002041}, {103117.09425, -19.8552003517495, 0.00143473907345311, -4.60224084735997e-08, 5.52947319716839e-13}, {230.626, -0.001021}};
constexpr double Line29Breaks[] = {17500, 19500, 21500};
constexpr PolyPiece Line29Pieces[] = {{22.10667, 0.0013606666600015}, {158343.528401, -34.3154586714, 0.00278713708544, -1.00523744669e-07, 1.35843801995e-12}, {-8011.17468888, 1.577911963, -0.000115690401, 3.765276e-09, -4.5918e-14}, {59.858, -0.00068}};
// APR off, anti-ice on
constexpr PolyPiece Line30Pieces[] = {{25000}};
constexpr PolyPiece Line31Pieces[] = {{25000}};
constexpr PolyPiece Line32Pieces[] = {{25000}};
constexpr PolyPiece Line33Pieces[] = {{25000}};
constexpr double Line34Breaks[] = {30.6849, 44.0183};
constexpr PolyPiece Line34Pieces[] = {{25361.873, -39.205489}, {25073.847342, -22.1077288992, -0.25130275809}, {25316.7242869, -38.6872848267}};
constexpr double Line35Breaks[] = {3.653, 38.5388};
constexpr PolyPiece Line35Pieces[] = {{24432.3419231, -42.9347538521}, {24443.2279536, -46.1972480027, 0.0773253132263}, {24540.1218623, -45.7314143415}};
constexpr double Line36Breaks[] = {-33.6073, -21.1872, -3.2877, 23.5616, 37.8082};
constexpr PolyPiece Line36Pieces[] = {{23391.4607692, -47.1107535562}, {23847.1830493, -12.0412158499, 0.640019303148}, {23412.3044928, -39.7870546046, 0.299233049025}, {23381.6118164, -49.6884418344, 0.127143187949}, {23391.4607692, -47.1107535562}, {23751.9445848, -56.6452940943}};
constexpr double Line37Breaks[] = {-34.7032, -23.7443, -9.863, 7.1233, 31.2329, 40.1826};
constexpr PolyPiece Line37Pieces[] = {{22239.2295385, -51.7334881124}, {22891.0653965, -5.49801633872, 0.791059870374}, {22351.5711477, -35.6119728253, 0.479702781453}, {22239.2295385, -51.7334881124}, {22271.7586926, -57.3415758456, 0.14621072299}, {22239.2295385, -51.7334881124}, {23269.2756288, -77.367620556}};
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
constexpr double Line38Breaks[] = {19000, 21000, 23000, 24000};
constexpr PolyPiece Line38Pieces[] = {{240.819955956, -0.00204099685399}, {609.451311097, -0.0408431609925, 1.02107967726e-06}, {1873.78080773, -0.154620133693, 3.57207044841e-06}, {230.626, -0.001021}, {230.626, -0.001021}};
constexpr double Line39Breaks[] = {17500, 18500, 19500, 20500, 21500};
constexpr PolyPiece Line39Pieces[] = {{22.1066660204, 0.00136066694426}, {22.1242217895, 0.00135966375745}, {59.8568360757, -0.000679876019234, -3.29705625e-12}, {65.34233112, -0.001185098, 1.14795e-08}, {63.930356925, -0.001116221415, 1.147951e-08}, {59.858, -0.00068}};

constexpr LimitWeightCase Cases[] = {
    {1, 0, 3000, Case0Lines, 8, MakeLine(Line8Breaks, Line8Pieces), MakeLine(Line9Breaks, Line9Pieces), 0},
    {0, 0, 3000, Case1Lines, 8, MakeLine(Line18Breaks, Line18Pieces), MakeLine(Line19Breaks, Line19Pieces), 0},
    {1, 1, 7000, Case2Lines, 8, MakeLine(Line28Breaks, Line28Pieces), MakeLine(Line29Breaks, Line29Pieces), 0},
    {0, 1, 7000, Case3Lines, 8, MakeLine(Line38Breaks, Line38Pieces), MakeLine(Line39Breaks, Line39Pieces), 0},
};

} // namespace

const LimitWeightChartTable BrakeEnergyWeightFlaps20Table{Cases, 4, true, InterpAlt0to14000};
// clang-format on
