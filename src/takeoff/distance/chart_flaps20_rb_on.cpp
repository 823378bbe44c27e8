// clang-format off
// Takeoff-distance chart, flaps 20, rudder boost on: 13 bands of 11 weight lines in ChartTemp (deg F), ft.
//
// Lines not given are supplied from a model surface and resampled to the chart's stated structure
// (breaks per line as tabulated; first and last piece straight):
//   M(h, W, T) = S59(h, W) * Phi(T + Delta(h)) / Phi(59 + Delta(h)), Phi the given flaps-8
//   rudder-boost-on band-0 15000-lb line (a higher band behaves like band 0 at a hotter temperature);
//   Delta(h) = 0.0082 h (h <= 6000 ft), 49.2 + 0.0036 (h - 6000) above [deg F];
//   S59(h, W) = S0(W) exp(A(h) g(W)); S0 the stated band-0 59 F values at 15000, 16000, 22750, 23000
//   and 23500 lb, else 2954.2625 + 164.3642 x + 20.30974 x^2 with x = (W - 15000)/1000;
//   A(h) = 0.00893 k + 0.00907 k^2 (k = h/1000 <= 6), 0.3801 + 0.10015 (k - 6) (k <= 10),
//   0.7807 + 0.0926 (k - 10) above; g(W) = 1 - 0.15 (23500 - W)/8500.
//   Band 14000: W <= 22000 lb takes M * G22(T)/M(14000, 22000, T); heavier lines blend the given
//   22000 and 23500 lb lines, G22 + (G23500 - G22) f, f = (S59(W) - S59(22000))/(S59(23500) - S59(22000));
//   band 12000 takes half of that residual, M * (1 + (G22/M(14000, 22000) - 1)/2).
// Resampling: the knots are the surface's values at the line's breaks; a piece is quadratic (through
// the surface at its middle) where the chart allows it and the surface bends more than 5 ft against
// the chord; the open ends take the surface's secant slope over -40..-20 F and over bm..bm+20 F, or
// bm..60 F when the last break bm lies below 40 F.
// Given lines and pieces replace the supplied ones; a neighbouring piece of a given piece ends on the
// given piece's value and keeps the surface's bend; a supplied quadratic piece that would fall within
// its range is made straight. A stated 59 F value is met exactly by solving one knot (or the open slope
// when 59 F lies in the last piece).
//
// Flaps 20, rudder boost on: the flaps-8 rudder-boost-on surface times
//   r20 = 0.9359 + 0.00045 h/1000 + 0.000529 (W - 15000)/1000.
// Knots to 0.1 ft, open slopes to 0.01 ft/F; every piece within -20..110 F may be quadratic, the bend
// threshold taken (from 5 ft) so that the chart has its 391 quadratic pieces; the listed 1000 and
// 2000-ft lines take a cubic piece over -20..40 F through the surface at -20, 0, 20 and 40 F.
//
// The given lines are copied as the chart states them; every other line is supplied by the rule above.
// The supplied lines are not the aircraft's certified chart data.
// Written by tools/takeoff/takeoff_distance_gen.py --write; edit the generator, not this file.
#include "base/shared_state.h"
#include "charts/band_helpers.h"
#include "takeoff/distance/takeoff_distance.h"
#include "takeoff/distance/takeoff_distance_tables.h"

namespace {

// Band 0 ft: the lines of 15000 to 23500 lb.
constexpr double Line0Breaks[] = {-20, 20, 60, 80, 100, 110};
// Read as polynomial coefficients in ChartTemp with the constant first, the first entry serves
// below -20 F, the next five cover the gaps between the six breaks, and the last serves above 110
// F. Neighbouring pieces meet at each break. At 60 F, {2500, 3.75, 0.0125} gives 2500 + 225 + 45 =
// 2770, and {3520, -27.5, 0.25} gives 3520 - 1650 + 900 = 2770 ft. Changing one coefficient
// without re-solving its neighbour opens a step in distance at that break.
constexpr PolyPiece Line0Pieces[] = {{2480, 4}, {2490, 4.5}, {2500, 3.75, 0.0125}, {3520, -27.5, 0.25}, {4160, -43.5, 0.35}, {710, 26}, {160, 31}};
constexpr double Line1Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line1Pieces[] = {{2652.2, 4.97}, {2642.2, 4.47}, {2642, 4.235, 0.01225}, {3208.4, -13.41, 0.149}, {4596.4, -50.6, 0.397}, {824.4, 26.82}, {59.9, 33.77}};
constexpr double Line2Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line2Pieces[] = {{2848.7, 5.33}, {2838.2, 4.8025, -0.000125}, {2838.2, 4.5325, 0.013375}, {3446.3, -14.4, 0.16}, {4937.9, -54.365, 0.4265}, {863.4, 29.23, -0.002}, {63.7, 36.28}};
constexpr double Line3Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line3Pieces[] = {{3075.8, 5.76}, {3064.2, 5.1825, 0.000125}, {3064.2, 4.8975, 0.014375}, {3721.8, -15.58, 0.173}, {5327.4, -58.61, 0.46}, {933.4, 31.53, -0.002}, {68.8, 39.17}};
constexpr double Line4Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line4Pieces[] = {{3337.4, 6.25}, {3324.85, 5.6225}, {3324.8, 5.3125, 0.015625}, {4037.3, -16.875, 0.1875}, {5787.3, -63.75, 0.5}, {1037.3, 33.75}, {74.8, 42.5}};
constexpr double Line5Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line5Pieces[] = {{3633.6, 6.8}, {3620.1, 6.125}, {3620.1, 5.785, 0.017}, {4397.7, -18.425, 0.2045}, {6298.1, -69.34, 0.544}, {1151.1, 36.33, 0.002}, {81.9, 46.27}};
constexpr double Line6Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line6Pieces[] = {{3964.8, 7.42}, {3950, 6.6825, 0.000125}, {3950, 6.315, 0.0185}, {4795.4, -20.015, 0.2225}, {6871.4, -75.645, 0.5935}, {1231.9, 40.1}, {89, 50.49}};
constexpr double Line7Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line7Pieces[] = {{4330.9, 8.11}, {4314.65, 7.2975}, {4314.7, 6.8875, 0.020375}, {5240.2, -21.925, 0.2435}, {7511.8, -82.76, 0.649}, {1345.8, 43.8}, {97.3, 55.15}};
constexpr double Line8Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line8Pieces[] = {{4629, 8.67}, {4611.7, 7.8025, -0.000125}, {4611.6, 7.3725, 0.021625}, {5599.8, -23.4, 0.26}, {8023, -88.33, 0.693}, {1439, 46.81}, {103.6, 58.95}};
constexpr double Line9Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line9Pieces[] = {{4731.8, 8.86}, {4714.1, 7.975}, {4714.2, 7.525, 0.02225}, {5725.2, -23.95, 0.266}, {8202.4, -90.315, 0.7085}, {1470.9, 47.85}, {105.8, 60.26}};
constexpr double Line10Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line10Pieces[] = {{4945.4, 9.26}, {4926.9, 8.335}, {4926.9, 7.8725, 0.023125}, {5980.8, -24.955, 0.2775}, {8572.8, -94.395, 0.7405}, {1515.3, 50.43, -0.002}, {110.6, 62.98}};

// Band 1000 ft: the lines of 15000 to 23500 lb.
constexpr double Line11Breaks[] = {-20, 40, 70, 90, 110};
// The 1000 ft band has five breaks at -20, 40, 70, 90 and 110 F. Its -20..40 piece may carry a
// fourth, cubic coefficient. At -20 F this cubic gives 2524.9 - 84.32 + 1.4 - 1.28 = 2440.7 ft,
// matching 2530.5 - 89.8 from the leading piece. At 40 F it gives 2709.4 ft, matching 2658.6 -
// 61.2 + 112.
constexpr PolyPiece Line11Pieces[] = {{2530.5, 4.49}, {2524.9, 4.215833333333333, 0.0035, 0.00016041666666666667}, {2658.6, -1.53, 0.07}, {4094.3, -44.58, 0.392}, {3285.2, -23.53, 0.258}, {317.4, 31.83}};
constexpr double Line12Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line12Pieces[] = {{2686.7, 4.77}, {2680.7, 4.473333333333334, 0.003625, 0.00017291666666666668}, {2821.7, -1.59, 0.074}, {4345.6, -47.3, 0.416}, {3483.4, -24.895, 0.2735}, {336.3, 33.8}};
constexpr double Line13Breaks[] = {-20, 40, 70, 90, 110};
// These coefficients are given to about six significant figures, so the joins hold only to that
// rounding. At -20 F the cubic gives 2880 - 101.667 - 5 - 3.333 = 2770.0, against 2870 - 100. The
// trailing {-60, 40} has a negative constant and is only ever read above 110 F, where it gives -60
// + 4400 = 4340 ft. That matches the 90..110 piece's 2800 - 880 + 2420.
constexpr PolyPiece Line13Pieces[] = {{2870, 5}, {2880, 5.08333, -0.0125, 0.000416667}, {3170, -7.33333, 0.133333}, {4150, -36.5, 0.35}, {2800, -8, 0.2}, {-60, 40}};
constexpr double Line14Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line14Pieces[] = {{3117.6, 5.53}, {3108.6222222222223, 5.2988888888888885, 0.010888888888888889}, {3274.6666666666665, -1.8566666666666667, 0.086}, {5044.5, -54.93, 0.483}, {4043.7, -28.915, 0.3175}, {390.6, 39.22}};
constexpr double Line15Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line15Pieces[] = {{3383.8, 6}, {3376.5, 5.638333333333334, 0.0045, 0.00021666666666666666}, {3555.0555555555557, -2.0411111111111113, 0.09355555555555556}, {5473.6, -59.58, 0.524}, {4392.7, -31.46, 0.345}, {423.9, 42.57}};
constexpr double Line16Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line16Pieces[] = {{3685.5, 6.54}, {3674.8555555555554, 6.265555555555555, 0.012888888888888889}, {3872.366666666667, -2.236666666666667, 0.102}, {5960, -64.855, 0.5705}, {4781.9, -34.215, 0.3755}, {462.2, 46.36}};
constexpr double Line17Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line17Pieces[] = {{4022.7, 7.14}, {4011.1, 6.84, 0.014}, {4225.944444444444, -2.4155555555555557, 0.1111111111111111}, {6504.6, -70.765, 0.6225}, {5220.3, -37.37, 0.41}, {504.6, 50.6}};
constexpr double Line18Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line18Pieces[] = {{4395.5, 7.8}, {4385.8, 7.323333333333333, 0.006, 0.00027916666666666666}, {4617.888888888889, -2.6544444444444446, 0.12155555555555556}, {7112.3, -77.45, 0.681}, {5704.7, -40.84, 0.448}, {551.2, 55.29}};
constexpr double Line19Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line19Pieces[] = {{4699.2, 8.34}, {4688.8, 7.8275, 0.006375, 0.0003}, {4935.788888888889, -2.7944444444444443, 0.12955555555555556}, {7596.8, -82.63, 0.727}, {6099.2, -43.67, 0.479}, {589.3, 59.11}};
constexpr double Line20Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line20Pieces[] = {{4803.8, 8.52}, {4789.966666666666, 8.165, 0.016833333333333332}, {5047.055555555556, -2.9044444444444446, 0.1328888888888889}, {7768.5, -84.525, 0.7435}, {6233.1, -44.605, 0.4895}, {602.2, 60.43}};
constexpr double Line21Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line21Pieces[] = {{5021.5, 8.91}, {5006.988888888889, 8.535555555555556, 0.017555555555555557}, {5275.655555555555, -3.0344444444444445, 0.1388888888888889}, {8122.4, -88.405, 0.7775}, {6508.7, -46.49, 0.511}, {629.2, 63.17}};

// Band 2000 ft: the lines of 15000 to 23500 lb.
constexpr double Line22Breaks[] = {-20, 40, 70, 90, 110};
// A negative linear coefficient does not mean falling distance, because the slope at T is c1 +
// 2·c2·T. For the 70..90 piece the slope at 70 F is -15.08 + 33.6 = 18.52 ft/F. Its values rise
// from 3034.7 ft at 70 F to 3501.1 ft at 90 F, and both ends match the neighbouring pieces.
constexpr PolyPiece Line22Pieces[] = {{2586.6, 4.34}, {2584.9, 4.403333333333333, 0.00875, 6.666666666666667e-05}, {2952.722222222222, -11.677777777777777, 0.18355555555555556}, {2914.3, -15.08, 0.24}, {1898.2, 7.055, 0.1195}, {583.7, 32.15}};
constexpr double Line23Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line23Pieces[] = {{2747.9, 4.61}, {2746.1, 4.68, 0.009375, 6.875e-05}, {3137.9, -12.443333333333333, 0.19533333333333333}, {3096.6, -16.03, 0.255}, {2016.6, 7.49, 0.127}, {620.7, 34.15}};
constexpr double Line24Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line24Pieces[] = {{2954.5, 4.96}, {2951.4666666666667, 5.065, 0.012833333333333334}, {3372.911111111111, -13.348888888888888, 0.20977777777777779}, {3328.5, -17.21, 0.274}, {2163, 8.16, 0.136}, {667, 36.72}};
constexpr double Line25Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line25Pieces[] = {{3192.9, 5.36}, {3190.7, 5.439166666666667, 0.011, 7.708333333333333e-05}, {3645.2, -14.426666666666666, 0.22666666666666666}, {3599, -18.655, 0.2965}, {2338.1, 8.81, 0.147}, {721.1, 39.68}};
constexpr double Line26Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line26Pieces[] = {{3467.7, 5.82}, {3465.4, 5.909166666666667, 0.011875, 8.333333333333333e-05}, {3958.988888888889, -15.671111111111111, 0.24622222222222223}, {3908.9, -20.26, 0.322}, {2537.3, 9.605, 0.1595}, {782.8, 43.1}};
constexpr double Line27Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line27Pieces[] = {{3779.2, 6.34}, {3776.7, 6.4383333333333335, 0.013, 9.166666666666667e-05}, {4315.7, -17.116666666666667, 0.26866666666666666}, {4260.4, -22.09, 0.351}, {2767.3, 10.43, 0.174}, {853.3, 46.97}};
constexpr double Line28Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line28Pieces[] = {{4127.7, 6.93}, {4123.444444444444, 7.0761111111111115, 0.017944444444444443}, {4713.066666666667, -18.68, 0.29333333333333333}, {4654.5, -24.155, 0.3835}, {3021.9, 11.4, 0.19}, {931.9, 51.3}};
constexpr double Line29Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line29Pieces[] = {{4512.9, 7.57}, {4510, 7.6875, 0.015375, 0.0001125}, {5153.655555555555, -20.444444444444443, 0.3208888888888889}, {5087, -26.36, 0.419}, {3301.4, 12.515, 0.2075}, {1018.9, 56.09}};
constexpr double Line30Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line30Pieces[] = {{4827.1, 8.1}, {4822.155555555555, 8.273888888888889, 0.021055555555555557}, {5512.044444444445, -21.855555555555554, 0.3431111111111111}, {5442.9, -28.245, 0.4485}, {3532.2, 13.37, 0.222}, {1090.2, 59.99}};
constexpr double Line31Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line31Pieces[] = {{4935.4, 8.28}, {4930.444444444444, 8.46111111111111, 0.021444444444444443}, {5635.2, -22.326666666666668, 0.3506666666666667}, {5561.7, -28.79, 0.458}, {3611.4, 13.67, 0.227}, {1114.4, 61.34}};
constexpr double Line32Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line32Pieces[] = {{5160.7, 8.66}, {5157.3, 8.791666666666666, 0.017625, 0.00012708333333333332}, {5892.5, -23.346666666666668, 0.36666666666666664}, {5816.2, -30.12, 0.479}, {3777.7, 14.265, 0.2375}, {1165.2, 64.14}};

// Band 3000 ft: the lines of 15000 to 23500 lb.
constexpr double Line33Breaks[] = {-20, 20, 60, 80, 100, 110};
// The 3000 ft band returns to six breaks reaching 110 F. The last two pieces nearly coincide. At
// 110 F, {861.5, 32.64} gives 4451.9 ft, and {860.4, 32.65} also gives 861.5 + 3590.4 = 860.4 +
// 3591.5 = 4451.9 ft. The break at 110 F therefore adds a slope change of only 0.01 ft/F.
constexpr PolyPiece Line33Pieces[] = {{2660.4, 4.32}, {2661.8, 4.6525, 0.013125}, {2736.5, -0.8575, 0.101875}, {3116, -19.01, 0.299}, {2494, -1.835, 0.1815}, {861.5, 32.64}, {860.4, 32.65}};
constexpr double Line34Breaks[] = {-20, 20, 60, 80, 100, 110};
// The 100..110 piece and the open end beyond 110 F are the same straight line, {915, 34.72}. Above
// 100 F the line has a single slope, and the 110 F break changes nothing in the result.
constexpr PolyPiece Line34Pieces[] = {{2829, 4.59}, {2830.6, 4.945, 0.01375}, {2909.9, -0.9125, 0.108375}, {3316.4, -20.295, 0.3185}, {2652, -1.95, 0.193}, {915, 34.72}, {915, 34.72}};
constexpr double Line35Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line35Pieces[] = {{3044.8, 4.95}, {3046.3, 5.3225, 0.014875}, {3131.7, -0.9825, 0.116625}, {3570, -21.87, 0.343}, {2852.8, -2.065, 0.2075}, {985.3, 37.36}, {985.3, 37.36}};
constexpr double Line36Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line36Pieces[] = {{3293.5, 5.35}, {3295.2, 5.7575, 0.016125}, {3387.7, -1.07, 0.12625}, {3859.3, -23.585, 0.3705}, {3082.1, -2.15, 0.224}, {1065.1, 40.42}, {1065.1, 40.42}};
constexpr double Line37Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line37Pieces[] = {{3580.6, 5.82}, {3582.3, 6.2575, 0.017625}, {3682.7, -1.1525, 0.137125}, {4196.6, -25.67, 0.403}, {3358.6, -2.515, 0.2445}, {1158.1, 43.94}, {1158.1, 43.94}};
constexpr double Line38Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line38Pieces[] = {{3905.8, 6.34}, {3907.9, 6.8275, 0.019125}, {4017.5, -1.2625, 0.149625}, {4574.6, -27.91, 0.439}, {3662.2, -2.705, 0.2665}, {1285.7, 47.51, 0.002}, {1263.7, 47.93}};
constexpr double Line39Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line39Pieces[] = {{4270.1, 6.94}, {4272.2, 7.4625, 0.020875}, {4392, -1.3825, 0.163625}, {5004, -30.595, 0.4805}, {4004.8, -2.985, 0.2915}, {1381.3, 52.4}, {1381.3, 52.4}};
constexpr double Line40Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line40Pieces[] = {{4673.1, 7.59}, {4675.5, 8.1675, 0.022875}, {4806.4, -1.4975, 0.178875}, {5474.8, -33.435, 0.5255}, {4382.4, -3.26, 0.319}, {1512.4, 57.34}, {1511.3, 57.35}};
constexpr double Line41Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line41Pieces[] = {{5001.9, 8.12}, {5004.5, 8.7425, 0.024625}, {5145, -1.625, 0.19175}, {5862.6, -35.86, 0.563}, {4691.8, -3.505, 0.3415}, {1618.3, 61.38}, {1618.3, 61.38}};
constexpr double Line42Breaks[] = {-20, 20, 60, 80, 100};
// The two heaviest 3000 ft lines stop their breaks at 100 F. They carry six pieces rather than
// seven, and the open straight piece starts at 100 F. It gives 1655.4 + 6277 = 7932.4 ft there,
// matching the 80..100 quadratic's 4791.9 - 344.5 + 3485.
constexpr PolyPiece Line42Pieces[] = {{5115.6, 8.31}, {5118.1, 8.94, 0.02525}, {5261.7, -1.655, 0.196}, {5994.3, -36.635, 0.5755}, {4791.9, -3.445, 0.3485}, {1655.4, 62.77}};
constexpr double Line43Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line43Pieces[] = {{5351.5, 8.69}, {5354.3, 9.355, 0.02625}, {5504.5, -1.73, 0.205}, {6268, -38.245, 0.6015}, {5016.4, -3.68, 0.365}, {1731.4, 65.67}};

// Band 4000 ft: the lines of 15000 to 23500 lb.
constexpr double Line44Breaks[] = {-20, 20, 60, 80, 100};
// The 4000 ft band's breaks end at 100 F. Its 80..100 piece is nearly straight, with a T² term of
// only -0.0005. At 100 F it gives 1139.6 + 3318.5 - 5 = 4453.1 ft, equal to 1144.1 + 3309 from the
// open piece. At 80 F both it and the 60..80 piece give 3791.2 ft.
constexpr PolyPiece Line44Pieces[] = {{2732.7, 4.38}, {2737.8, 4.905, 0.0135}, {2893.6, -6.915, 0.215}, {2239.6, 9.355, 0.1255}, {1139.6, 33.185, -0.0005}, {1144.1, 33.09}};
constexpr double Line45Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line45Pieces[] = {{2909.5, 4.66}, {2915, 5.225, 0.0145}, {3081.1, -7.37, 0.229}, {2386.3, 9.91, 0.134}, {1213.9, 35.325, -0.0005}, {1217.4, 35.24}};
constexpr double Line46Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line46Pieces[] = {{3135.4, 5.03}, {3141.2, 5.63, 0.0155}, {3320.1, -7.94, 0.24675}, {2571.9, 10.665, 0.1445}, {1312.3, 37.97}, {1312.3, 37.97}};
constexpr double Line47Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line47Pieces[] = {{3395.8, 5.44}, {3402.2, 6.0975, 0.016875}, {3596.1, -8.6075, 0.267375}, {2788.2, 11.48, 0.157}, {1421.8, 41.12}, {1421.8, 41.12}};
constexpr double Line48Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line48Pieces[] = {{3696.4, 5.92}, {3703.4, 6.6375, 0.018375}, {3914.6, -9.3775, 0.291125}, {3035.6, 12.48, 0.171}, {1547.2, 44.765}, {1547.7, 44.76}};
constexpr double Line49Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line49Pieces[] = {{4037.6, 6.47}, {4045.1, 7.2475, 0.020125}, {4275.6, -10.2325, 0.317875}, {3314.1, 13.675, 0.1865}, {1690.1, 48.895}, {1689.6, 48.9}};
constexpr double Line50Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line50Pieces[] = {{4419.5, 7.08}, {4427.9, 7.9375, 0.021875}, {4680.3, -11.205, 0.348}, {3629.7, 14.915, 0.2045}, {1850.1, 53.52}, {1850.1, 53.52}};
constexpr double Line51Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line51Pieces[] = {{4843, 7.76}, {4852.1, 8.695, 0.024}, {5128.5, -12.27, 0.38125}, {3974.7, 16.425, 0.2235}, {2027.1, 58.65}, {2027.1, 58.65}};
constexpr double Line52Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line52Pieces[] = {{5188.9, 8.32}, {5198.5, 9.3175, 0.025875}, {5494.8, -13.15, 0.4085}, {4258.5, 17.595, 0.2395}, {2172.1, 62.835}, {2171.6, 62.84}};
constexpr double Line53Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line53Pieces[] = {{5308.4, 8.51}, {5318.2, 9.53, 0.0265}, {5621.4, -13.46, 0.418}, {4356.6, 18, 0.245}, {2221.8, 64.285}, {2222.3, 64.28}};
constexpr double Line54Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line54Pieces[] = {{5556.9, 8.91}, {5567.2, 9.9775, 0.027625}, {5884.4, -14.0775, 0.437375}, {4560.2, 18.845, 0.2565}, {2326.2, 67.29}, {2326.2, 67.29}};

// Band 5000 ft: the lines of 15000 to 23500 lb.
constexpr double Line55Breaks[] = {-20, 20, 60, 80, 100};
// Pieces agree in value at a break but not necessarily in slope. At 60 F both neighbours give
// 3517.4 ft. The slope c1 + 2·c2·T is -12.535 + 40.77 = 28.2 ft/F from the left and -13.105 +
// 37.38 = 24.3 ft/F from the right. Any code differentiating these lines sees a kink at the break.
constexpr PolyPiece Line55Pieces[] = {{2813.3, 4.46}, {2823.4, 5.1875, 0.011125}, {3046.4, -12.535, 0.33975}, {3182.3, -13.105, 0.3115}, {1437.9, 33.62}, {1437.9, 33.62}};
constexpr double Line56Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line56Pieces[] = {{3000.3, 4.76}, {3011.1, 5.5325, 0.011625}, {3248.9, -13.3725, 0.362375}, {3395, -14.015, 0.3325}, {1537.4, 35.765, 0.0005}, {1532.9, 35.86}};
constexpr double Line57Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line57Pieces[] = {{3238.3, 5.14}, {3249.9, 5.9725, 0.012625}, {3506.5, -14.425, 0.391}, {3662.5, -15.075, 0.3585}, {1651.3, 38.785, -0.0005}, {1654.8, 38.7}};
constexpr double Line58Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line58Pieces[] = {{3512.9, 5.57}, {3525.6, 6.4775, 0.013625}, {3803.7, -15.635, 0.424}, {3971.1, -16.295, 0.3885}, {1795.5, 41.98}, {1795.5, 41.98}};
constexpr double Line59Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line59Pieces[] = {{3830.1, 6.08}, {3843.8, 7.0625, 0.014875}, {4147.1, -17.0525, 0.462375}, {4331.9, -17.83, 0.424}, {1957.5, 45.77}, {1957.5, 45.77}};
constexpr double Line60Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line60Pieces[] = {{4190.2, 6.65}, {4205.2, 7.7275, 0.016375}, {4537.3, -18.67, 0.506}, {4737.4, -19.455, 0.4635}, {2141.4, 50.075}, {2141.9, 50.07}};
constexpr double Line61Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line61Pieces[] = {{4594, 7.29}, {4610.5, 8.4725, 0.017875}, {4974.7, -20.4775, 0.554875}, {5198.2, -21.45, 0.509}, {2347.4, 54.905}, {2347.9, 54.9}};
constexpr double Line62Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line62Pieces[] = {{5042.1, 8}, {5060.2, 9.3, 0.01975}, {5460, -22.475, 0.609}, {5704.2, -23.515, 0.5585}, {2581, 60.165, 0.0005}, {2576.5, 60.26}};
constexpr double Line63Breaks[] = {-20, 20, 60, 80, 90};
// From this line on, the 5000 ft band's last break moves down to 90 F. Beyond 80 F the two
// straight pieces share {2763.8, 64.64}. At 80 F that line gives 2763.8 + 5171.2 = 7935.0 ft,
// matching the 60..80 quadratic's 6116.2 - 2011.6 + 3830.4.
constexpr PolyPiece Line63Pieces[] = {{5408.6, 8.58}, {5428, 9.975, 0.02125}, {5856.7, -24.0975, 0.653125}, {6116.2, -25.145, 0.5985}, {2763.8, 64.64}, {2763.8, 64.64}};
constexpr double Line64Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line64Pieces[] = {{5535.3, 8.78}, {5555.2, 10.21, 0.02175}, {5994.2, -24.6775, 0.668625}, {6261.8, -25.8, 0.613}, {2829, 66.15}, {2829, 66.15}};
constexpr double Line65Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line65Pieces[] = {{5799.1, 9.2}, {5819.9, 10.695, 0.02275}, {6279.5, -25.835, 0.70025}, {6559.1, -27, 0.642}, {2963.9, 69.3}, {2963.9, 69.3}};

// Band 6000 ft: the lines of 15000 to 23500 lb.
constexpr double Line66Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line66Pieces[] = {{2949, 4.77}, {2960.4, 5.6, 0.013}, {3094.2, -7.61, 0.339}, {1931.4, 30.37, 0.029}, {1769.8, 34.71}, {1768.9, 34.72}};
constexpr double Line67Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line67Pieces[] = {{3150.9, 5.09}, {3163.2, 5.9825, 0.013875}, {3306.2, -8.135, 0.36225}, {2058.8, 32.59, 0.03}, {1876.4, 37.43, -0.002}, {1890.8, 37.09}};
constexpr double Line68Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line68Pieces[] = {{3407.4, 5.51}, {3420.6, 6.47, 0.015}, {3575.1, -8.7875, 0.391625}, {2229.3, 35.16, 0.033}, {2043.7, 40.12}, {2044.6, 40.11}};
constexpr double Line69Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line69Pieces[] = {{3703.6, 5.99}, {3717.9, 7.03, 0.01625}, {3885.7, -9.5475, 0.425625}, {2423.5, 38.2, 0.036}, {2221.9, 43.6}, {2221.9, 43.6}};
constexpr double Line70Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line70Pieces[] = {{4045.6, 6.54}, {4061.3, 7.68, 0.01775}, {4244.7, -10.435, 0.465}, {2648.1, 41.705, 0.0395}, {2427.7, 47.62}, {2426.8, 47.63}};
constexpr double Line71Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line71Pieces[] = {{4434.5, 7.17}, {4451.7, 8.4175, 0.019375}, {4652.6, -11.4325, 0.509625}, {2898.8, 45.825, 0.0425}, {2660, 52.21}, {2660.9, 52.2}};
constexpr double Line72Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line72Pieces[] = {{4871, 7.87}, {4890, 9.25, 0.0215}, {5111.1, -12.575, 0.56}, {3188.1, 50.225, 0.0475}, {2922.9, 57.34}, {2922.9, 57.34}};
constexpr double Line73Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line73Pieces[] = {{5356.6, 8.66}, {5377.4, 10.17, 0.0235}, {5620.3, -13.82, 0.61575}, {3505, 55.26, 0.052}, {3213.8, 63.06}, {3213.8, 63.06}};
constexpr double Line74Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line74Pieces[] = {{5754.2, 9.3}, {5776.6, 10.925, 0.02525}, {6037.5, -14.8425, 0.661375}, {3763.2, 59.415, 0.0555}, {3452.4, 67.74}, {3452.4, 67.74}};
constexpr double Line75Breaks[] = {-20, 20, 60, 80};
// These two heaviest 6000 ft lines stop at 80 F with four breaks and five pieces. Above 80 F only
// the open straight piece, with slope 69.36 ft/F on this line, carries the value.
constexpr PolyPiece Line75Pieces[] = {{5891.8, 9.52}, {5914.8, 11.1875, 0.025875}, {6182, -15.2, 0.67725}, {3859.1, 60.67, 0.058}, {3535.1, 69.36}};
constexpr double Line76Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line76Pieces[] = {{6178.6, 9.99}, {6202.5, 11.73, 0.02725}, {6482.8, -15.945, 0.71025}, {4042.6, 63.74, 0.06}, {3706.6, 72.74}};

// Band 7000 ft: the lines of 15000 to 23500 lb.
constexpr double Line77Breaks[] = {-20, 20, 60, 80, 90};
// From 60 F up, three straight pieces carry nearly the same line. At 60 F the quadratic gives
// 3237.5 - 260.55 + 1232.55 = 4209.5 ft, and {2004.8, 36.745} gives 2004.8 + 2204.7 = 4209.5 ft.
// Later slopes differ from it only by 0.005 ft/F.
constexpr PolyPiece Line77Pieces[] = {{3142.8, 5.15}, {3154.8, 6.195, 0.02225}, {3237.5, -4.3425, 0.342375}, {2004.8, 36.745}, {2005.2, 36.74}, {2005.2, 36.74}};
constexpr double Line78Breaks[] = {-20, 20, 60, 80, 90};
// All three pieces above 60 F are the identical {2146, 39.33}. The 80 and 90 F breaks therefore
// have no effect on the values this line yields.
constexpr PolyPiece Line78Pieces[] = {{3364, 5.51}, {3376.9, 6.6325, 0.023875}, {3465.7, -4.6625, 0.366625}, {2146, 39.33}, {2146, 39.33}, {2146, 39.33}};
constexpr double Line79Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line79Pieces[] = {{3644.2, 5.97}, {3658.1, 7.185, 0.026}, {3754.3, -5.0475, 0.397125}, {2324.8, 42.605}, {2324.4, 42.61}, {2324.4, 42.61}};
constexpr double Line80Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line80Pieces[] = {{3967.9, 6.5}, {3983.1, 7.8225, 0.028125}, {4087.7, -5.4925, 0.432375}, {2531.3, 46.39}, {2531.3, 46.39}, {2531.3, 46.39}};
constexpr double Line81Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line81Pieces[] = {{4342, 7.11}, {4358.6, 8.56, 0.031}, {4473.3, -6.02, 0.47325}, {2767.5, 50.835, -0.0005}, {2770.3, 50.76}, {2770.3, 50.76}};
constexpr double Line82Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line82Pieces[] = {{4767.8, 7.81}, {4786.1, 9.4, 0.03375}, {4911.6, -6.5875, 0.519375}, {3041.4, 55.745}, {3041.8, 55.74}, {3041.8, 55.74}};
constexpr double Line83Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line83Pieces[] = {{5246.5, 8.59}, {5266.7, 10.345, 0.03725}, {5405, -7.2575, 0.571625}, {3347, 61.34}, {3347, 61.34}, {3347, 61.34}};
constexpr double Line84Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line84Pieces[] = {{5779.6, 9.46}, {5801.8, 11.3925, 0.041125}, {5954.1, -7.995, 0.62975}, {3687.3, 67.57}, {3687.3, 67.57}};
constexpr double Line85Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line85Pieces[] = {{6216.9, 10.18}, {6240.7, 12.255, 0.04425}, {6404.4, -8.59, 0.67725}, {3966, 72.685}, {3966.4, 72.68}};
constexpr double Line86Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line86Pieces[] = {{6368.5, 10.43}, {6392.9, 12.555, 0.04525}, {6560.9, -8.82, 0.694}, {4062.5, 74.46}, {4062.5, 74.46}};
constexpr double Line87Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line87Pieces[] = {{6684.3, 10.95}, {6709.8, 13.1775, 0.047625}, {6886, -9.245, 0.72825}, {4264, 78.15}, {4264, 78.15}};

// Band 8000 ft: the lines of 15000 to 23500 lb.
constexpr double Line88Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line88Pieces[] = {{3342, 5.56}, {3354.2, 6.9275, 0.037875}, {3363.5, 0.655, 0.32825}, {2254.4, 38.865, -0.0005}, {2256.4, 38.8}, {2256.4, 38.8}};
constexpr double Line89Breaks[] = {-20, 20, 60, 80, 90};
// The three straight pieces above 60 F have slopes of 44.5, 46.56 and then 41.6 ft/F, so the line
// climbs less steeply beyond 90 F. The joins still hold. At 90 F, 1973.5 + 4190.4 = 2419.9 + 3744
// = 6163.9 ft.
constexpr PolyPiece Line89Pieces[] = {{3583.5, 5.96}, {3596.7, 7.43, 0.0405}, {3660.5, -1.99, 0.352}, {2138.3, 44.5}, {1973.5, 46.56}, {2419.9, 41.6}};
constexpr double Line90Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line90Pieces[] = {{3888.9, 6.47}, {3903.1, 8.0625, 0.044125}, {3914.2, 0.7475, 0.382125}, {2625.7, 45.15}, {2626.5, 45.14}, {2625.6, 45.15}};
constexpr double Line91Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line91Pieces[] = {{4241.9, 7.06}, {4257.4, 8.795, 0.048}, {4269.4, 0.82, 0.41675}, {2864.2, 49.245}, {2863.8, 49.25}, {2864.7, 49.24}};
constexpr double Line92Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line92Pieces[] = {{4650.1, 7.74}, {4667.1, 9.64, 0.0525}, {4680.2, 0.8975, 0.456875}, {3139.7, 53.985}, {3140.1, 53.98}, {3140.1, 53.98}};
constexpr double Line93Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line93Pieces[] = {{5115, 8.51}, {5133.8, 10.605, 0.05775}, {5148.1, 0.995, 0.5025}, {3454, 59.38}, {3454, 59.38}, {3454, 59.38}};
constexpr double Line94Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line94Pieces[] = {{5638.6, 9.38}, {5659.3, 11.69, 0.06375}, {5675.2, 1.09, 0.554}, {3807.4, 65.46}, {3807.4, 65.46}};
constexpr double Line95Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line95Pieces[] = {{6222.5, 10.35}, {6245.4, 12.9, 0.07025}, {6262.7, 1.215, 0.61125}, {4199.6, 72.305, -0.0005}, {4201.6, 72.24}};
constexpr double Line96Breaks[] = {-20, 20, 60, 70};
// The heaviest 8000 ft lines end their breaks at 70 F rather than 80 or 90 F. Above 70 F only the
// open piece applies, with 77.81 ft/F on this line.
constexpr PolyPiece Line96Pieces[] = {{6702.2, 11.15}, {6726.8, 13.895, 0.07575}, {6745.7, 1.295, 0.6585}, {4525.4, 77.81}, {4525.4, 77.81}};
constexpr double Line97Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line97Pieces[] = {{6868.6, 11.43}, {6893.8, 14.2425, 0.077625}, {6913.1, 1.335, 0.67475}, {4637.9, 79.74}, {4637.9, 79.74}};
constexpr double Line98Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line98Pieces[] = {{7215.6, 12.01}, {7242, 14.96, 0.0815}, {7262.4, 1.39, 0.709}, {4872.6, 83.76}, {4871.9, 83.77}};

// Band 9000 ft: the lines of 15000 to 23500 lb.
constexpr double Line99Breaks[] = {-20, 20, 60, 80};
// The constant term is the value at 0 F, not at any break. That is why the 20..60 piece can start
// from 3473.5 while its neighbour starts from 3569.9. At 20 F both give the same value: 3569.9 +
// 156.8 + 24.1 = 3473.5 + 162.7 + 114.6 = 3750.8 ft.
constexpr PolyPiece Line99Pieces[] = {{3557.8, 6.03}, {3569.9, 7.84, 0.06025}, {3473.5, 8.135, 0.2865}, {2532.7, 41.005}, {2532.3, 41.01}};
constexpr double Line100Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line100Pieces[] = {{3821.8, 6.48}, {3834.7, 8.42, 0.06475}, {3731.1, 8.74, 0.30775}, {2723.1, 43.975, 0.0005}, {2720.3, 44.05}};
constexpr double Line101Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line101Pieces[] = {{4154.7, 7.04}, {4168.8, 9.1525, 0.070375}, {4056.2, 9.4975, 0.334625}, {2957.9, 47.88}, {2957.9, 47.88}};
constexpr double Line102Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line102Pieces[] = {{4539.7, 7.69}, {4555.2, 10.0025, 0.076875}, {4431.9, 10.3975, 0.365375}, {3234, 52.255, 0.0005}, {3232, 52.32}};
constexpr double Line103Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line103Pieces[] = {{4985.4, 8.45}, {5002.3, 10.985, 0.0845}, {4867.1, 11.4075, 0.401375}, {3548.9, 57.46}, {3548.9, 57.46}};
constexpr double Line104Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line104Pieces[] = {{5493.7, 9.31}, {5512.3, 12.105, 0.09325}, {5363.5, 12.5625, 0.442375}, {3910.9, 63.315}, {3910.5, 63.32}};
constexpr double Line105Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line105Pieces[] = {{6066.7, 10.28}, {6087.3, 13.3675, 0.102875}, {5922.6, 13.895, 0.48825}, {4316.1, 69.995, -0.0005}, {4318.9, 69.92}};
constexpr double Line106Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line106Pieces[] = {{6706.9, 11.37}, {6729.6, 14.7775, 0.113625}, {6547.7, 15.345, 0.54}, {4774.4, 77.3}, {4774.4, 77.3}};
constexpr double Line107Breaks[] = {-20, 20, 60};
// Only three breaks remain here, ending at 60 F, so this line has four pieces. The same holds for
// the two lines after it.
constexpr PolyPiece Line107Pieces[] = {{7233.4, 12.26}, {7257.9, 15.9375, 0.122625}, {7061.6, 16.56, 0.58225}, {5149.1, 83.37}};
constexpr double Line108Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line108Pieces[] = {{7416.3, 12.57}, {7441.4, 16.34, 0.12575}, {7240.3, 16.9675, 0.597125}, {5279.2, 85.48}};
constexpr double Line109Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line109Pieces[] = {{7797.8, 13.22}, {7824.2, 17.1825, 0.132125}, {7613, 17.825, 0.628}, {5551.1, 89.87}};

// Band 10000 ft: the lines of 15000 to 23500 lb.
constexpr double Line110Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line110Pieces[] = {{3790.1, 6.49}, {3799.5, 9.3425, 0.119125}, {3657.2, 13.42, 0.271}, {2835.5, 43.375}, {2835.1, 43.38}};
constexpr double Line111Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line111Pieces[] = {{4078.6, 6.99}, {4088.6, 10.055, 0.12825}, {3935.9, 14.4175, 0.291875}, {3051.2, 46.675}, {3050.8, 46.68}};
constexpr double Line112Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line112Pieces[] = {{4441.8, 7.61}, {4452.6, 10.9475, 0.139875}, {4286, 15.7225, 0.317625}, {3323, 50.83}, {3323, 50.83}};
constexpr double Line113Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line113Pieces[] = {{4862.1, 8.33}, {4874, 11.985, 0.153}, {4691.9, 17.1925, 0.347875}, {3637.4, 55.64}, {3637.4, 55.64}};
constexpr double Line114Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line114Pieces[] = {{5348.7, 9.16}, {5361.9, 13.185, 0.16825}, {5161.6, 18.91, 0.38275}, {4001.5, 61.21}, {4001.5, 61.21}};
constexpr double Line115Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line115Pieces[] = {{5904.6, 10.12}, {5919, 14.5525, 0.185625}, {5697.6, 20.8875, 0.422375}, {4419.3, 67.505, 0.0005}, {4417.3, 67.57}};
constexpr double Line116Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line116Pieces[] = {{6531.9, 11.19}, {6548, 16.1025, 0.205375}, {6303.2, 23.105, 0.46725}, {4886, 74.76}, {4886.7, 74.75}};
constexpr double Line117Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line117Pieces[] = {{7233.8, 12.39}, {7251.7, 17.8325, 0.227375}, {6980.4, 25.5975, 0.517375}, {5411.4, 82.79}};
constexpr double Line118Breaks[] = {-20, 20, 60};
// Every piece of this line has two coefficients, the only such line in the 10000 ft band, so it is
// straight throughout. The joins hold: at 20 F, 7623.9 + 79.4 = 6013.3 + 1690 = 7703.3 ft; at 60
// F, 6013.3 + 5070 = 5718.7 + 5364.6 = 11083.3 ft.
constexpr PolyPiece Line118Pieces[] = {{7812.1, 13.38}, {7623.9, 3.97}, {6013.3, 84.5}, {5718.7, 89.41}};
constexpr double Line119Breaks[] = {-20, 20, 40};
constexpr PolyPiece Line119Pieces[] = {{8013.3, 13.73}, {8032.9, 19.7525, 0.252125}, {8003.6, 8.02, 0.912}, {6356.8, 85.67}};
constexpr double Line120Breaks[] = {-20, 20, 40};
// Here 59 F lies in the open piece beyond the last break at 40 F, so the solved slope carries many
// digits. The line gives 6701.6947 + 89.8526 × 59 ≈ 12003.0 ft at 59 F. At 40 F the line still
// joins: 8422.4 + 338.2 + 1535.2 = 6701.6947 + 3594.1053 = 10295.8 ft.
constexpr PolyPiece Line120Pieces[] = {{8432.9, 14.45}, {8453.5, 20.785, 0.26525}, {8422.4, 8.455, 0.9595}, {6701.694736842105, 89.85263157894737}};

// Band 12000 ft: the lines of 15000 to 23500 lb.
constexpr double Line121Breaks[] = {-20, 20, 60, 70};
// This band is index 11, so its first line is 11 × 11 = 121. The band after 10000 ft is 12000 ft;
// no 11000 ft band appears in the listing. The 60..70 piece bends downward, with a T² term of
// -0.002, and ends at 3811 + 2849.7 - 9.8 = 6650.9 ft, which is also 3823.6 + 2827.3.
constexpr PolyPiece Line121Pieces[] = {{4321.9, 13.11}, {4354.5, 18.08, 0.167}, {4287.7, 20.8175, 0.197125}, {3811, 40.71, -0.002}, {3823.6, 40.39}};
constexpr double Line122Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line122Pieces[] = {{4666.1, 14.16}, {4701.1, 19.5175, 0.180375}, {4629, 22.4725, 0.212875}, {4124.1, 43.66}, {4128.3, 43.6}};
constexpr double Line123Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line123Pieces[] = {{5098.2, 15.47}, {5136.5, 21.325, 0.197}, {5057.6, 24.56, 0.2325}, {4497.2, 47.97, -0.002}, {4510.5, 47.64}};
constexpr double Line124Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line124Pieces[] = {{5598.9, 16.99}, {5641, 23.42, 0.21625}, {5554.4, 26.9675, 0.255375}, {4931, 52.92, -0.004}, {4953.4, 52.32}};
constexpr double Line125Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line125Pieces[] = {{6179.4, 18.75}, {6225.9, 25.85, 0.23875}, {6130.2, 29.775, 0.28175}, {5445, 58.34, -0.004}, {5467.4, 57.74}};
constexpr double Line126Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line126Pieces[] = {{6843.7, 20.76}, {6895.3, 28.6275, 0.264375}, {6789.4, 32.9675, 0.312125}, {6050.5, 64.01}};
constexpr double Line127Breaks[] = {-20, 20, 40};
// The 20..40 piece bends downward, with a T² term of -0.0545. Its slope falls from 58.47 ft/F at
// 20 F to 56.29 ft/F at 40 F, and the open piece then climbs at 71.23 ft/F. The values still meet:
// 7214.8 + 2425.8 - 87.2 = 6704.2 + 2849.2 = 9553.4 ft.
constexpr PolyPiece Line127Pieces[] = {{7595.9, 23.05}, {7653, 31.775, 0.2935}, {7214.8, 60.645, -0.0545}, {6704.2, 71.23}};
constexpr double Line128Breaks[] = {-20, 20, 40};
constexpr PolyPiece Line128Pieces[] = {{8439.7, 25.61}, {8503.2, 35.305, 0.326}, {8015.9, 67.41, -0.061}, {7448.7, 79.15}};
constexpr double Line129Breaks[] = {-20, 20};
// With only two breaks, this line has a single bounded piece, and open straight pieces lie on
// either side. At 20 F the quadratic gives 9205.5 + 764.4 + 141.1 = 10111.0 ft, and 8564 + 20 ×
// 77.35 gives the same.
constexpr PolyPiece Line129Pieces[] = {{9136.6, 27.72}, {9205.5, 38.22, 0.35275}, {8564, 77.35}};
constexpr double Line130Breaks[] = {-20, 20};
constexpr PolyPiece Line130Pieces[] = {{9379.5, 28.46}, {9450.1, 39.235, 0.36225}, {8791.5, 79.41}};
constexpr double Line131Breaks[] = {-20, 20};
constexpr PolyPiece Line131Pieces[] = {{9886.8, 30}, {9961.2, 41.3575, 0.381875}, {9267.1, 83.7}};

// Band 14000 ft: the lines of 15000 to 23500 lb.
constexpr double Line132Breaks[] = {-20, 20, 60, 70};
// The 14000 ft band is index 12, starting at 12 × 11 = 132. Above 20 F this line's three straight
// pieces differ only in the last decimals of their slopes, from 35.74 to 35.75 ft/F. At 60 F, 5028
// + 2144.7 = 5028.3 + 2144.4 = 7172.7 ft.
constexpr PolyPiece Line132Pieces[] = {{4942.7, 21.3}, {5028, 30.655, 0.2545}, {5028, 35.745}, {5028.3, 35.74}, {5027.6, 35.75}};
constexpr double Line133Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line133Pieces[] = {{5353.7, 23.08}, {5446, 33.205, 0.2755}, {5445.95, 38.7175}, {5446.4, 38.71}, {5445.7, 38.72}};
constexpr double Line134Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line134Pieces[] = {{5868.7, 25.3}, {5969.8, 36.3975, 0.302125}, {5969.6, 42.4525, -0.000125}, {5969.9, 42.44}, {5969.9, 42.44}};
constexpr double Line135Breaks[] = {-20, 20, 60};
// The 20..60 piece and the open end past 60 F are the identical {6577.6, 46.76}. The 60 F break
// adds no bend here, and the same holds on the next line.
constexpr PolyPiece Line135Pieces[] = {{6466.1, 27.87}, {6577.6, 40.1025, 0.332875}, {6577.6, 46.76}, {6577.6, 46.76}};
constexpr double Line136Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line136Pieces[] = {{7159.9, 30.86}, {7283.4, 44.4075, 0.368625}, {7283.4, 51.78}, {7283.4, 51.78}};
constexpr double Line137Breaks[] = {-20, 20, 40};
constexpr PolyPiece Line137Pieces[] = {{7955.7, 34.29}, {8092.9, 49.3425, 0.409625}, {8093.3, 57.505, 0.0005}, {8093.1, 57.53}};
constexpr double Line138Breaks[] = {-20, 20};
constexpr PolyPiece Line138Pieces[] = {{8858.8, 38.18}, {8890.15, 48.87, 0.456125}, {8150, 95}};
constexpr double Line139Breaks[] = {-20, 0};
// Breaks at -20 and 0 F make the constant of each adjacent piece its value at the break, so both
// pieces meeting at 0 F carry 9930. The join holds whatever their slopes are: 45.305 ft/F below 0
// F and 62 ft/F above.
constexpr PolyPiece Line139Pieces[] = {{9875.3, 42.57}, {9930, 45.305}, {9930, 62}};
constexpr double Line140Breaks[] = {-20, 0};
constexpr PolyPiece Line140Pieces[] = {{10789.9, 48.73}, {10810, 49.735}, {10810, 84.19}};
constexpr double Line141Breaks[] = {-20, 0};
// The slope rises from 49.265 to 88.65 ft/F at 0 F, and both pieces start at 11076.9 ft there. The
// leading piece joins at -20 F: 11109.2 - 1017.6 = 11076.9 - 985.3 = 10091.6 ft.
constexpr PolyPiece Line141Pieces[] = {{11109.2, 50.88}, {11076.9, 49.265}, {11076.9, 88.65}};
constexpr double Line142Breaks[] = {-20, 0};
// This is the heaviest line of the highest band, index 142 = 12 × 11 + 10 and the last entry of
// the table. Its slope more than doubles at 0 F, from 48.28 to 97.98 ft/F, about a common value of
// 11634.9 ft.
constexpr PolyPiece Line142Pieces[] = {{11776.9, 55.38}, {11634.9, 48.28}, {11634.9, 97.98}};

// MakeLine pairs each breaks array with its pieces array. Each pieces array holds one more entry
// than its breaks array. The array is band-major, so entry = band index × 11 + weight slot; for
// example, 43 = 3 × 11 + 10 is the heaviest 3000 ft line. Inserting, dropping or moving one entry
// shifts every later line into the wrong band or weight.
constexpr PiecewiseLine Lines[] = {
    MakeLine(Line0Breaks, Line0Pieces),
    MakeLine(Line1Breaks, Line1Pieces),
    MakeLine(Line2Breaks, Line2Pieces),
    MakeLine(Line3Breaks, Line3Pieces),
    MakeLine(Line4Breaks, Line4Pieces),
    MakeLine(Line5Breaks, Line5Pieces),
    MakeLine(Line6Breaks, Line6Pieces),
    MakeLine(Line7Breaks, Line7Pieces),
    MakeLine(Line8Breaks, Line8Pieces),
    MakeLine(Line9Breaks, Line9Pieces),
    MakeLine(Line10Breaks, Line10Pieces),
    MakeLine(Line11Breaks, Line11Pieces),
    MakeLine(Line12Breaks, Line12Pieces),
    MakeLine(Line13Breaks, Line13Pieces),
    MakeLine(Line14Breaks, Line14Pieces),
    MakeLine(Line15Breaks, Line15Pieces),
    MakeLine(Line16Breaks, Line16Pieces),
    MakeLine(Line17Breaks, Line17Pieces),
    MakeLine(Line18Breaks, Line18Pieces),
    MakeLine(Line19Breaks, Line19Pieces),
    MakeLine(Line20Breaks, Line20Pieces),
    MakeLine(Line21Breaks, Line21Pieces),
    MakeLine(Line22Breaks, Line22Pieces),
    MakeLine(Line23Breaks, Line23Pieces),
    MakeLine(Line24Breaks, Line24Pieces),
    MakeLine(Line25Breaks, Line25Pieces),
    MakeLine(Line26Breaks, Line26Pieces),
    MakeLine(Line27Breaks, Line27Pieces),
    MakeLine(Line28Breaks, Line28Pieces),
    MakeLine(Line29Breaks, Line29Pieces),
    MakeLine(Line30Breaks, Line30Pieces),
    MakeLine(Line31Breaks, Line31Pieces),
    MakeLine(Line32Breaks, Line32Pieces),
    MakeLine(Line33Breaks, Line33Pieces),
    MakeLine(Line34Breaks, Line34Pieces),
    MakeLine(Line35Breaks, Line35Pieces),
    MakeLine(Line36Breaks, Line36Pieces),
    MakeLine(Line37Breaks, Line37Pieces),
    MakeLine(Line38Breaks, Line38Pieces),
    MakeLine(Line39Breaks, Line39Pieces),
    MakeLine(Line40Breaks, Line40Pieces),
    MakeLine(Line41Breaks, Line41Pieces),
    MakeLine(Line42Breaks, Line42Pieces),
    MakeLine(Line43Breaks, Line43Pieces),
    MakeLine(Line44Breaks, Line44Pieces),
    MakeLine(Line45Breaks, Line45Pieces),
    MakeLine(Line46Breaks, Line46Pieces),
    MakeLine(Line47Breaks, Line47Pieces),
    MakeLine(Line48Breaks, Line48Pieces),
    MakeLine(Line49Breaks, Line49Pieces),
    MakeLine(Line50Breaks, Line50Pieces),
    MakeLine(Line51Breaks, Line51Pieces),
    MakeLine(Line52Breaks, Line52Pieces),
    MakeLine(Line53Breaks, Line53Pieces),
    MakeLine(Line54Breaks, Line54Pieces),
    MakeLine(Line55Breaks, Line55Pieces),
    MakeLine(Line56Breaks, Line56Pieces),
    MakeLine(Line57Breaks, Line57Pieces),
    MakeLine(Line58Breaks, Line58Pieces),
    MakeLine(Line59Breaks, Line59Pieces),
    MakeLine(Line60Breaks, Line60Pieces),
    MakeLine(Line61Breaks, Line61Pieces),
    MakeLine(Line62Breaks, Line62Pieces),
    MakeLine(Line63Breaks, Line63Pieces),
    MakeLine(Line64Breaks, Line64Pieces),
    MakeLine(Line65Breaks, Line65Pieces),
    MakeLine(Line66Breaks, Line66Pieces),
    MakeLine(Line67Breaks, Line67Pieces),
    MakeLine(Line68Breaks, Line68Pieces),
    MakeLine(Line69Breaks, Line69Pieces),
    MakeLine(Line70Breaks, Line70Pieces),
    MakeLine(Line71Breaks, Line71Pieces),
    MakeLine(Line72Breaks, Line72Pieces),
    MakeLine(Line73Breaks, Line73Pieces),
    MakeLine(Line74Breaks, Line74Pieces),
    MakeLine(Line75Breaks, Line75Pieces),
    MakeLine(Line76Breaks, Line76Pieces),
    MakeLine(Line77Breaks, Line77Pieces),
    MakeLine(Line78Breaks, Line78Pieces),
    MakeLine(Line79Breaks, Line79Pieces),
    MakeLine(Line80Breaks, Line80Pieces),
    MakeLine(Line81Breaks, Line81Pieces),
    MakeLine(Line82Breaks, Line82Pieces),
    MakeLine(Line83Breaks, Line83Pieces),
    MakeLine(Line84Breaks, Line84Pieces),
    MakeLine(Line85Breaks, Line85Pieces),
    MakeLine(Line86Breaks, Line86Pieces),
    MakeLine(Line87Breaks, Line87Pieces),
    MakeLine(Line88Breaks, Line88Pieces),
    MakeLine(Line89Breaks, Line89Pieces),
    MakeLine(Line90Breaks, Line90Pieces),
    MakeLine(Line91Breaks, Line91Pieces),
    MakeLine(Line92Breaks, Line92Pieces),
    MakeLine(Line93Breaks, Line93Pieces),
    MakeLine(Line94Breaks, Line94Pieces),
    MakeLine(Line95Breaks, Line95Pieces),
    MakeLine(Line96Breaks, Line96Pieces),
    MakeLine(Line97Breaks, Line97Pieces),
    MakeLine(Line98Breaks, Line98Pieces),
    MakeLine(Line99Breaks, Line99Pieces),
    MakeLine(Line100Breaks, Line100Pieces),
    MakeLine(Line101Breaks, Line101Pieces),
    MakeLine(Line102Breaks, Line102Pieces),
    MakeLine(Line103Breaks, Line103Pieces),
    MakeLine(Line104Breaks, Line104Pieces),
    MakeLine(Line105Breaks, Line105Pieces),
    MakeLine(Line106Breaks, Line106Pieces),
    MakeLine(Line107Breaks, Line107Pieces),
    MakeLine(Line108Breaks, Line108Pieces),
    MakeLine(Line109Breaks, Line109Pieces),
    MakeLine(Line110Breaks, Line110Pieces),
    MakeLine(Line111Breaks, Line111Pieces),
    MakeLine(Line112Breaks, Line112Pieces),
    MakeLine(Line113Breaks, Line113Pieces),
    MakeLine(Line114Breaks, Line114Pieces),
    MakeLine(Line115Breaks, Line115Pieces),
    MakeLine(Line116Breaks, Line116Pieces),
    MakeLine(Line117Breaks, Line117Pieces),
    MakeLine(Line118Breaks, Line118Pieces),
    MakeLine(Line119Breaks, Line119Pieces),
    MakeLine(Line120Breaks, Line120Pieces),
    MakeLine(Line121Breaks, Line121Pieces),
    MakeLine(Line122Breaks, Line122Pieces),
    MakeLine(Line123Breaks, Line123Pieces),
    MakeLine(Line124Breaks, Line124Pieces),
    MakeLine(Line125Breaks, Line125Pieces),
    MakeLine(Line126Breaks, Line126Pieces),
    MakeLine(Line127Breaks, Line127Pieces),
    MakeLine(Line128Breaks, Line128Pieces),
    MakeLine(Line129Breaks, Line129Pieces),
    MakeLine(Line130Breaks, Line130Pieces),
    MakeLine(Line131Breaks, Line131Pieces),
    MakeLine(Line132Breaks, Line132Pieces),
    MakeLine(Line133Breaks, Line133Pieces),
    MakeLine(Line134Breaks, Line134Pieces),
    MakeLine(Line135Breaks, Line135Pieces),
    MakeLine(Line136Breaks, Line136Pieces),
    MakeLine(Line137Breaks, Line137Pieces),
    MakeLine(Line138Breaks, Line138Pieces),
    MakeLine(Line139Breaks, Line139Pieces),
    MakeLine(Line140Breaks, Line140Pieces),
    MakeLine(Line141Breaks, Line141Pieces),
    MakeLine(Line142Breaks, Line142Pieces),
};

} // namespace

// The table is built from the 13 bands and 11 lines per band. 13 × 11 = 143 matches Line0 through
// Line142 in Lines. Adding a band or a weight line requires changing the counts, the arrays and
// the band-major order together.
const BandChartTable TakeoffDistChartFlaps20RbOnTable{ThirteenBands, 13, Lines, 11, InterpWeightTakeoff};

// The band value is passed through unchanged to EvaluateBandChart together with this chart's
// table. This function returns nothing, so whatever that call produces leaves by some route other
// than a return value.
void TakeoffDistChartFlaps20RbOn(double band) { EvaluateBandChart(TakeoffDistChartFlaps20RbOnTable, band); }
// clang-format on
