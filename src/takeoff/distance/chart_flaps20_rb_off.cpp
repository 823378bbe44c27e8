// clang-format off
// Takeoff-distance chart, flaps 20, rudder boost off: 13 bands of 11 weight lines in ChartTemp (deg F), ft.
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
// Flaps 20, rudder boost off: the flaps-20 rudder-boost-on surface plus the boost-off excess
//   E(T) (1 + 0.027 h/1000) q(W),
// E(T) the given band-0 15000-lb boost-off line minus the given boost-on line; q(W) straight from 1 at
// 15000 lb through q17 at 17000 lb to 0 at 21000 lb and above, q17 the mean share of E that the given
// 0-ft 17000-lb piece shows over the boost-on surface at -20, 0, 20 and 40 F. Knots to 0.1 ft, open
// slopes to 0.01 ft/F; bend threshold taken so that the chart has its 384 quadratic pieces; cubic
// pieces over -20..40 F in the lines of the boost-on chart that have them and in the 16000 to
// 20000-lb lines of band 0. The 4000-ft 15000-lb line has its 60 F knot solved so that at 59 F it lies
// the stated 940.0 ft above the boost-on line.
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
constexpr double Line0Breaks[] = {-20, 40, 70, 90, 110};
// Six pieces go with five breaks. The first piece runs below -20 F, the last runs above 110 F, and
// each other piece spans two neighbouring breaks. The coefficients are read as c0 + c1 T + c2 T^2
// in ChartTemp itself, not offset from a break. On that reading neighbouring pieces meet at every
// break: 3210 ft at -20 F, 3510 at 40, 3680 at 70, 3910 at 90 and 4210 at 110. A changed
// coefficient has to keep each of these joins.
constexpr PolyPiece Line0Pieces[] = {{3300, 4.5}, {3300, 4.75, 0.0125}, {3330, 3.83333, 0.016667}, {4450, -28.5, 0.25}, {3550, -5, 0.1}, {2230, 18}};
constexpr double Line1Breaks[] = {-20, 40, 70, 90, 110};
// The second piece is cubic: its fourth coefficient multiplies T^3. It still joins its neighbours.
// At -20 F it gives 3346.6 - 92.1 + 4.35 - 1.65 = 3257.2 ft, the same as the straight piece, and
// at 40 F it gives 3346.6 + 184.2 + 17.4 + 13.2 = 3561.4 ft, the value the next quadratic starts
// from.
constexpr PolyPiece Line1Pieces[] = {{3365.2, 5.4}, {3346.6, 4.605, 0.010875, 0.00020625}, {3385.311111111111, 3.371111111111111, 0.025777777777777778}, {5158.8, -44.87, 0.353}, {2398.95, 17.565}, {1859.4, 22.47}};
constexpr double Line2Breaks[] = {-20, 40, 70, 90, 110};
// The 40 to 70 F piece has only two coefficients, so this line is straight there while its
// neighbours bend. The straight piece and the quadratic after it both give 3857.9 ft at 70 F, so
// the kink at that break lies in the slope only.
constexpr PolyPiece Line2Pieces[] = {{3434.000064, 5.7}, {3440, 5.58333, -0.0125, 0.000416667}, {3419.466405333333, 6.263337066666667}, {5421.7, -49.64, 0.39}, {2931.4, 6.92, 0.069}, {1593.8, 26.67}};
constexpr double Line3Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line3Pieces[] = {{3530.3, 6.04}, {3513.2, 5.225833333333333, 0.006875, 0.00024166666666666667}, {3472.8333333333335, 6.8966666666666665}, {5690.2, -55.055, 0.4325}, {2883.1, 7.185, 0.0875}, {1216.6, 31.96}};
constexpr double Line4Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line4Pieces[] = {{3640.3, 6.43}, {3624.2, 5.613333333333333, 0.004625, 0.00026041666666666666}, {3579.733333333333, 7.326666666666667}, {6027.4, -61.345, 0.4815}, {2846.8, 7.79, 0.106}, {840.4, 37.69}};
constexpr double Line5Breaks[] = {-20, 40, 70, 90, 110};
// The last constant, 464.1, is the straight piece's value carried back to 0 F, not a distance the
// line ever shows. Only T above 110 F uses this piece, where 464.1 + 43.87 × 110 = 5289.8 ft
// matches the quadratic before it, 2847.8 + 905.3 + 1536.7.
constexpr PolyPiece Line5Pieces[] = {{3785.3, 6.9}, {3769.8, 6.055833333333333, 0.00225, 0.0002854166666666667}, {3720.5666666666666, 7.833333333333333}, {6417.2, -68.105, 0.5345}, {2847.8, 8.23, 0.127}, {464.1, 43.87}};
constexpr double Line6Breaks[] = {-20, 40, 70, 90, 110};
// Line1 to Line5 carry the cubic -20 to 40 F pieces of band 0. From this line on that piece is a
// quadratic again, three coefficients long.
constexpr PolyPiece Line6Pieces[] = {{3964.8, 7.42}, {3948.3333333333335, 6.763333333333334, 0.008333333333333333}, {3895.6666666666665, 8.413333333333334}, {6878.6, -75.815, 0.5945}, {2870.9, 8.81, 0.149}, {89, 50.49}};
constexpr double Line7Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line7Pieces[] = {{4330.9, 8.11}, {4312.822222222222, 7.387222222222222, 0.009055555555555556}, {4255.066666666667, 9.193333333333333}, {7508.2, -82.675, 0.6485}, {3133.3, 9.675, 0.1625}, {97.3, 55.15}};
constexpr double Line8Breaks[] = {-20, 40, 70, 90, 110};
// This line has three bent pieces in a row, from -20 to 90 F, and two straight open ends. The hot
// end climbs 58.95 ft for each degree past 110 F.
constexpr PolyPiece Line8Pieces[] = {{4629, 8.67}, {4609.7444444444445, 7.899444444444445, 0.009611111111111112}, {4622.211111111111, 6.914444444444444, 0.026444444444444444}, {8030.2, -88.5, 0.694}, {3347.5, 10.375, 0.1735}, {103.6, 58.95}};
constexpr double Line9Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line9Pieces[] = {{4731.8, 8.86}, {4712.0888888888885, 8.072222222222223, 0.009888888888888888}, {4724.355555555556, 7.085555555555556, 0.02688888888888889}, {8206, -90.4, 0.709}, {3423.4, 10.575, 0.1775}, {105.8, 60.26}};
constexpr double Line10Breaks[] = {-20, 40, 70, 90, 110};
// This is the last line of band 0, and it gives the longest distances of the band. At 59 F it
// reads 4937.96 + 436.14 + 98.24 = 5472.3 ft, against 3330 + 226.17 + 58.02 = 3614.2 ft on Line0
// at the same temperature.
constexpr PolyPiece Line10Pieces[] = {{4945.4, 9.26}, {4924.8, 8.436666666666667, 0.010333333333333333}, {4937.955555555555, 7.392222222222222, 0.02822222222222222}, {8576.4, -94.48, 0.741}, {3577.8, 11.055, 0.1855}, {110.6, 62.98}};

// Band 1000 ft: the lines of 15000 to 23500 lb.
constexpr double Line11Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line11Pieces[] = {{3372.5, 5}, {3356.8, 4.471666666666667, 0.016125, 0.00016458333333333334}, {3529.822222222222, -2.261111111111111, 0.08288888888888889}, {4764, -37.96, 0.341}, {4505.7, -22.985, 0.2065}, {2443.2, 18.48}};
constexpr double Line12Breaks[] = {-20, 40, 70, 90, 110};
// The 70 to 90 F and 90 to 110 F pieces are both quadratics. Past 110 F the line goes straight at
// 22.19 ft per degree.
constexpr PolyPiece Line12Pieces[] = {{3418.8, 5.21}, {3404.1, 4.696666666666666, 0.014625, 0.00017708333333333335}, {3580.5222222222224, -2.267777777777778, 0.08555555555555555}, {4923.9, -41.44, 0.371}, {4552.2, -24.575, 0.2295}, {2185, 22.19}};
constexpr double Line13Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line13Pieces[] = {{3509.1, 5.5}, {3495.2, 4.998333333333333, 0.013375, 0.00018541666666666666}, {3676.177777777778, -2.258888888888889, 0.08911111111111111}, {5159.4, -45.805, 0.4085}, {4651.8, -26.485, 0.2565}, {1932.6, 26.45}};
constexpr double Line14Breaks[] = {-20, 40, 70, 90, 110};
// Unlike its neighbours above and below, this line's -20 to 40 F piece is quadratic, not cubic.
// The cubic pieces of this band are on Line11, 12, 13, 15, 18 and 19 only.
constexpr PolyPiece Line14Pieces[] = {{3584.5, 5.82}, {3569.777777777778, 5.442777777777778, 0.017944444444444443}, {3757.5777777777776, -2.258888888888889, 0.09311111111111112}, {5414.4, -51.225, 0.4545}, {4725.9, -28.725, 0.2895}, {1568.9, 31.82}};
constexpr double Line15Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line15Pieces[] = {{3695, 6.19}, {3683.9, 5.733333333333333, 0.00925, 0.00021666666666666666}, {3877.411111111111, -2.3255555555555554, 0.09844444444444445}, {5720.2, -57.11, 0.505}, {4849, -31.365, 0.3265}, {1210.2, 37.63}};
constexpr double Line16Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line16Pieces[] = {{3841, 6.63}, {3828.5444444444443, 6.312777777777778, 0.015277777777777777}, {4032.9222222222224, -2.3544444444444443, 0.10422222222222222}, {6083.3, -63.62, 0.561}, {5007.8, -34.12, 0.366}, {854.2, 43.9}};
constexpr double Line17Breaks[] = {-20, 40, 70, 90, 110};
// The join at 40 F holds between a quadratic and the piece after it. 4011.1 + 273.6 + 22.4 and
// 4225.94 - 96.62 + 177.78 both come to 4307.1 ft.
constexpr PolyPiece Line17Pieces[] = {{4022.7, 7.14}, {4011.1, 6.84, 0.014}, {4225.944444444444, -2.4155555555555557, 0.1111111111111111}, {6504.6, -70.765, 0.6225}, {5220.3, -37.37, 0.41}, {504.6, 50.6}};
constexpr double Line18Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line18Pieces[] = {{4395.5, 7.8}, {4385.8, 7.323333333333333, 0.006, 0.00027916666666666666}, {4617.888888888889, -2.6544444444444446, 0.12155555555555556}, {7112.3, -77.45, 0.681}, {5704.7, -40.84, 0.448}, {551.2, 55.29}};
constexpr double Line19Breaks[] = {-20, 40, 70, 90, 110};
// This is another cubic -20 to 40 F piece. Its T^3 term adds 0.0003 × 64000 = 19.2 ft at 40 F on
// top of the quadratic part.
constexpr PolyPiece Line19Pieces[] = {{4699.2, 8.34}, {4688.8, 7.8275, 0.006375, 0.0003}, {4935.788888888889, -2.7944444444444443, 0.12955555555555556}, {7596.8, -82.63, 0.727}, {6099.2, -43.67, 0.479}, {589.3, 59.11}};
constexpr double Line20Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line20Pieces[] = {{4803.8, 8.52}, {4789.966666666666, 8.165, 0.016833333333333332}, {5047.055555555556, -2.9044444444444446, 0.1328888888888889}, {7768.5, -84.525, 0.7435}, {6233.1, -44.605, 0.4895}, {602.2, 60.43}};
constexpr double Line21Breaks[] = {-20, 40, 70, 90, 110};
// This is the last line of the 1000-ft band. Past 110 F it rises 63.17 ft for each degree, the
// steepest open end so far.
constexpr PolyPiece Line21Pieces[] = {{5021.5, 8.91}, {5006.988888888889, 8.535555555555556, 0.017555555555555557}, {5275.655555555555, -3.0344444444444445, 0.1388888888888889}, {8122.4, -88.405, 0.7775}, {6508.7, -46.49, 0.511}, {629.2, 63.17}};

// Band 2000 ft: the lines of 15000 to 23500 lb.
constexpr double Line22Breaks[] = {-20, 40, 70, 90, 110};
// The 2000-ft band keeps the break set of the lower bands. Here the 70 to 90 F piece starts where
// the 40 to 70 F quadratic ends: 3847.94 - 872.59 + 965.84 and 3601 - 578.55 + 918.75 both give
// 3941.2 ft.
constexpr PolyPiece Line22Pieces[] = {{3450.9, 4.87}, {3438.6, 4.6691666666666665, 0.022, 6.458333333333334e-05}, {3847.9444444444443, -12.465555555555556, 0.1971111111111111}, {3601, -8.265, 0.1875}, {3144.7, 7.74, 0.066}, {2765.2, 18.45}};
constexpr double Line23Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line23Pieces[] = {{3499.4, 5.07}, {3488.4, 4.910833333333334, 0.020875, 6.666666666666667e-05}, {3914.277777777778, -13.052222222222222, 0.20644444444444446}, {3694.4, -10.125, 0.2095}, {3095.9, 8.18, 0.08}, {2517.3, 22.24}};
constexpr double Line24Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line24Pieces[] = {{3593.3, 5.35}, {3582.4444444444443, 5.259444444444444, 0.02261111111111111}, {4034.6444444444446, -13.932222222222222, 0.21977777777777777}, {3837.4, -12.215, 0.2355}, {3089.5, 8.56, 0.097}, {2279.9, 26.59}};
constexpr double Line25Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line25Pieces[] = {{3671.9, 5.65}, {3664, 5.585833333333333, 0.018125, 7.916666666666666e-05}, {4141.322222222222, -14.864444444444445, 0.23422222222222222}, {3980.4, -14.895, 0.2675}, {3039.9, 8.965, 0.1185}, {1930, 32.09}};
constexpr double Line26Breaks[] = {-20, 40, 70, 90, 110};
// In this band the coefficients change from one weight line to the next in small steady steps.
// Hand edits to one line should keep that trend with the lines beside it, or interpolation across
// weights will wobble.
constexpr PolyPiece Line26Pieces[] = {{3787, 6.01}, {3780.9, 6.006666666666667, 0.01675, 8.333333333333333e-05}, {4289.477777777778, -15.948888888888888, 0.2511111111111111}, {4162, -17.725, 0.3025}, {3005.5, 9.705, 0.1405}, {1588.7, 38.04}};
constexpr double Line27Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line27Pieces[] = {{3939, 6.44}, {3934.5, 6.485, 0.015375, 9.375e-05}, {4480.944444444444, -17.255555555555556, 0.27111111111111114}, {4385.2, -20.78, 0.341}, {3006.4, 10.38, 0.165}, {1256.3, 44.44}};
constexpr double Line28Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line28Pieces[] = {{4127.7, 6.93}, {4123.444444444444, 7.0761111111111115, 0.017944444444444443}, {4713.066666666667, -18.68, 0.29333333333333333}, {4654.5, -24.155, 0.3835}, {3021.9, 11.4, 0.19}, {931.9, 51.3}};
constexpr double Line29Breaks[] = {-20, 40, 70, 90, 110};
// The cubic -20 to 40 F piece keeps a T^3 term of 0.0001125. That term adds 7.2 ft at 40 F.
constexpr PolyPiece Line29Pieces[] = {{4512.9, 7.57}, {4510, 7.6875, 0.015375, 0.0001125}, {5153.655555555555, -20.444444444444443, 0.3208888888888889}, {5087, -26.36, 0.419}, {3301.4, 12.515, 0.2075}, {1018.9, 56.09}};
constexpr double Line30Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line30Pieces[] = {{4827.1, 8.1}, {4822.155555555555, 8.273888888888889, 0.021055555555555557}, {5512.044444444445, -21.855555555555554, 0.3431111111111111}, {5442.9, -28.245, 0.4485}, {3532.2, 13.37, 0.222}, {1090.2, 59.99}};
constexpr double Line31Breaks[] = {-20, 40, 70, 90, 110};
constexpr PolyPiece Line31Pieces[] = {{4935.4, 8.28}, {4930.444444444444, 8.46111111111111, 0.021444444444444443}, {5635.2, -22.326666666666668, 0.3506666666666667}, {5561.7, -28.79, 0.458}, {3611.4, 13.67, 0.227}, {1114.4, 61.34}};
constexpr double Line32Breaks[] = {-20, 40, 70, 90, 110};
// This is the last line of the 2000-ft band. At 110 F the quadratic, 3777.7 + 1569.15 + 2873.75,
// and the open end, 1165.2 + 64.14 × 110, both give 8220.6 ft.
constexpr PolyPiece Line32Pieces[] = {{5160.7, 8.66}, {5157.3, 8.791666666666666, 0.017625, 0.00012708333333333332}, {5892.5, -23.346666666666668, 0.36666666666666664}, {5816.2, -30.12, 0.479}, {3777.7, 14.265, 0.2375}, {1165.2, 64.14}};

// Band 3000 ft: the lines of 15000 to 23500 lb.
constexpr double Line33Breaks[] = {-20, 20, 60, 80, 100, 110};
// The 3000-ft band adds a break at 110 F, so these lines have seven pieces. The 80 to 100 F piece
// curves downward, with a negative T^2. It joins 4427.7 ft at 80 F and 4925.4 ft at 100 F. Past
// 110 F, at 5143.8 ft, the slope eases from 21.84 to 18.59 ft per degree.
constexpr PolyPiece Line33Pieces[] = {{3546.9, 4.86}, {3537.4, 4.92, 0.02675}, {3590.6, 1.025, 0.0885}, {3521.3, -4.03, 0.192}, {864.9, 60.255, -0.1965}, {2741.4, 21.84}, {3098.9, 18.59}};
constexpr double Line34Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line34Pieces[] = {{3599.8, 5.06}, {3591.9, 5.18, 0.02575}, {3652.4, 0.74, 0.0965}, {3661.4, -7.06, 0.224}, {1232.6, 52.1, -0.136}, {2551.6, 25.31}, {2860.7, 22.5}};
constexpr double Line35Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line35Pieces[] = {{3699.8, 5.34}, {3693.4, 5.52, 0.025}, {3762.8, 0.4175, 0.106625}, {3865.1, -10.67, 0.263}, {1647.5, 43.85, -0.072}, {2375.5, 29.37}, {2638.4, 26.98}};
constexpr double Line36Breaks[] = {-20, 20, 60, 80, 100, 110};
// The three hot pieces are straight, with slopes 34.87, 34.43 and 32.63. The line above 80 F is
// close to a single straight line.
constexpr PolyPiece Line36Pieces[] = {{3784.9, 5.65}, {3780.6, 5.9075, 0.023625}, {3861, -0.0125, 0.118625}, {4082.7, -15.25, 0.311}, {2063.5, 34.87}, {2107.5, 34.43}, {2305.5, 32.63}};
constexpr double Line37Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line37Pieces[] = {{3907.9, 6.01}, {3905.9, 6.36, 0.0225}, {3998.5, -0.465, 0.13225}, {4344.1, -20.07, 0.363}, {2749.7, 20.58, 0.104}, {1853.7, 39.94}, {1985.7, 38.74}};
constexpr double Line38Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line38Pieces[] = {{4069.6, 6.44}, {4069.7, 6.8775, 0.021625}, {4175.3, -0.9125, 0.147125}, {4651.1, -25.185, 0.4195}, {3355.5, 8.89, 0.196}, {1611.5, 45.93}, {1677.5, 45.33}};
constexpr double Line39Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line39Pieces[] = {{4270.1, 6.94}, {4272.2, 7.4625, 0.020875}, {4392, -1.3825, 0.163625}, {5004, -30.595, 0.4805}, {4004.8, -2.985, 0.2915}, {1381.3, 52.4}, {1381.3, 52.4}};
constexpr double Line40Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line40Pieces[] = {{4673.1, 7.59}, {4675.5, 8.1675, 0.022875}, {4806.4, -1.4975, 0.178875}, {5474.8, -33.435, 0.5255}, {4382.4, -3.26, 0.319}, {1512.4, 57.34}, {1511.3, 57.35}};
constexpr double Line41Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line41Pieces[] = {{5001.9, 8.12}, {5004.5, 8.7425, 0.024625}, {5145, -1.625, 0.19175}, {5862.6, -35.86, 0.563}, {4691.8, -3.505, 0.3415}, {1618.3, 61.38}, {1618.3, 61.38}};
constexpr double Line42Breaks[] = {-20, 20, 60, 80, 100};
// The two heaviest lines of the 3000-ft band stop their breaks at 100 F and have six pieces. Lines
// of one band need not share a break count. At 100 F this line joins at 4791.9 - 344.5 + 3485 =
// 7932.4 ft and 1655.4 + 6277 = 7932.4 ft.
constexpr PolyPiece Line42Pieces[] = {{5115.6, 8.31}, {5118.1, 8.94, 0.02525}, {5261.7, -1.655, 0.196}, {5994.3, -36.635, 0.5755}, {4791.9, -3.445, 0.3485}, {1655.4, 62.77}};
constexpr double Line43Breaks[] = {-20, 20, 60, 80, 100};
// This is the last line of the 3000-ft band. Its open hot end rises 65.67 ft for each degree past
// 100 F.
constexpr PolyPiece Line43Pieces[] = {{5351.5, 8.69}, {5354.3, 9.355, 0.02625}, {5504.5, -1.73, 0.205}, {6268, -38.245, 0.6015}, {5016.4, -3.68, 0.365}, {1731.4, 65.67}};

// Band 4000 ft: the lines of 15000 to 23500 lb.
constexpr double Line44Breaks[] = {-20, 20, 60, 80, 100};
// The 60 to 80 F piece is straight, and it meets the quadratic before it at 4192.87 ft at 60 F.
// The negative constant -531 belongs to the 80 to 100 F piece and is not a distance. That piece
// gives 4733 ft at 80 F and 5273 ft at 100 F. It bends downward and joins the last straight piece,
// 3238 + 20.35 × 100.
constexpr PolyPiece Line44Pieces[] = {{3641.1, 4.93}, {3635.2, 5.185, 0.0275}, {3767.473819163293, -4.863036437246943, 0.1992172739541157}, {2572.49527665317, 27.006309041835372}, {-531, 96.84, -0.388}, {3238, 20.35}};
constexpr double Line45Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line45Pieces[] = {{3699.7, 5.15}, {3695.4, 5.465, 0.0265}, {3842.2, -5.685, 0.217}, {2562.4, 28.665}, {-235.6, 90.6, -0.337}, {3038.4, 24.16}};
constexpr double Line46Breaks[] = {-20, 20, 60, 80, 100};
// Across this band the 80 to 100 F piece curves less from line to line: -0.388, -0.337, -0.2865,
// and so on. From Line50 on it turns straight.
constexpr PolyPiece Line46Pieces[] = {{3806.7, 5.43}, {3804.5, 5.835, 0.02575}, {3967, -6.505, 0.2365}, {2879.2, 22.005, 0.0635}, {76.8, 85.035, -0.2865}, {2860.3, 28.55}};
constexpr double Line47Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line47Pieces[] = {{3899.5, 5.75}, {3899.7, 6.25, 0.0245}, {4081.2, -7.5275, 0.259625}, {3012.6, 20.16, 0.095}, {489.8, 76.535, -0.2155}, {2582.3, 34.06}};
constexpr double Line48Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line48Pieces[] = {{4032.2, 6.13}, {4035, 6.74, 0.0235}, {4237.7, -8.64, 0.28575}, {3182, 18.36, 0.129}, {927.2, 68.345, -0.1435}, {2320.7, 40.06}};
constexpr double Line49Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line49Pieces[] = {{4205.4, 6.57}, {4211, 7.3, 0.0225}, {4437.3, -9.87, 0.31525}, {3392.1, 16.475, 0.1665}, {1382.5, 60.635, -0.0715}, {2077, 46.54}};
constexpr double Line50Breaks[] = {-20, 20, 60, 80, 100};
// The last two pieces are identical, so the 100 F break joins two copies of one straight line at
// 5352 ft.
constexpr PolyPiece Line50Pieces[] = {{4419.5, 7.08}, {4427.9, 7.9375, 0.021875}, {4680.3, -11.205, 0.348}, {3629.7, 14.915, 0.2045}, {1850.1, 53.52}, {1850.1, 53.52}};
constexpr double Line51Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line51Pieces[] = {{4843, 7.76}, {4852.1, 8.695, 0.024}, {5128.5, -12.27, 0.38125}, {3974.7, 16.425, 0.2235}, {2027.1, 58.65}, {2027.1, 58.65}};
constexpr double Line52Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line52Pieces[] = {{5188.9, 8.32}, {5198.5, 9.3175, 0.025875}, {5494.8, -13.15, 0.4085}, {4258.5, 17.595, 0.2395}, {2172.1, 62.835}, {2171.6, 62.84}};
constexpr double Line53Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line53Pieces[] = {{5308.4, 8.51}, {5318.2, 9.53, 0.0265}, {5621.4, -13.46, 0.418}, {4356.6, 18, 0.245}, {2221.8, 64.285}, {2222.3, 64.28}};
constexpr double Line54Breaks[] = {-20, 20, 60, 80, 100};
// This is the last line of the 4000-ft band. Its straight hot pieces carry 67.29 ft per degree on
// both sides of 100 F.
constexpr PolyPiece Line54Pieces[] = {{5556.9, 8.91}, {5567.2, 9.9775, 0.027625}, {5884.4, -14.0775, 0.437375}, {4560.2, 18.845, 0.2565}, {2326.2, 67.29}, {2326.2, 67.29}};

// Band 5000 ft: the lines of 15000 to 23500 lb.
constexpr double Line55Breaks[] = {-20, 20, 60, 80, 100};
// The 80 to 100 F quadratic with its negative constant gives 5092.2 ft at 80 F and 5639.8 ft at
// 100 F. Those are the values the pieces on either side reach: 3599.8 + 228.4 + 1264 and 3582.8 +
// 2057.
constexpr PolyPiece Line55Pieces[] = {{3744, 5.03}, {3742.8, 5.4725, 0.025125}, {3943, -10.545, 0.3255}, {3599.8, 2.855, 0.1975}, {-282.2, 99.02, -0.398}, {3582.8, 20.57}};
constexpr double Line56Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line56Pieces[] = {{3809.5, 5.25}, {3810.5, 5.78, 0.024}, {4028.4, -11.6325, 0.349875}, {3758.7, -0.155, 0.2335}, {42.7, 92.615, -0.3455}, {3398.2, 24.51}};
constexpr double Line57Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line57Pieces[] = {{3926.2, 5.56}, {3929.3, 6.18, 0.02325}, {4169.1, -12.955, 0.3805}, {3972.3, -3.315, 0.2745}, {389.1, 86.915, -0.2935}, {3240.6, 29.05}};
constexpr double Line58Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line58Pieces[] = {{4028.9, 5.89}, {4035.2, 6.635, 0.0215}, {4301, -14.5525, 0.416375}, {4208.3, -7.615, 0.3265}, {847.1, 78.12, -0.22}, {2984.1, 34.75}};
constexpr double Line59Breaks[] = {-20, 20, 60, 80, 100};
// Across the 5000-ft band, the upward bend of the 20 to 60 F piece grows with each heavier line:
// 0.3255, 0.349875, 0.3805, 0.416375, 0.45725 and on.
constexpr PolyPiece Line59Pieces[] = {{4174, 6.29}, {4183.5, 7.17, 0.02025}, {4478.7, -16.33, 0.45725}, {4486.8, -11.95, 0.382}, {1326.4, 69.835, -0.1465}, {2749.9, 40.95}};
constexpr double Line60Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line60Pieces[] = {{4362, 6.75}, {4375.1, 7.7825, 0.018875}, {4703, -18.3025, 0.503375}, {4819.7, -16.655, 0.4435}, {1828.1, 62.06, -0.073}, {2538.1, 47.66}};
constexpr double Line61Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line61Pieces[] = {{4594, 7.29}, {4610.5, 8.4725, 0.017875}, {4974.7, -20.4775, 0.554875}, {5198.2, -21.45, 0.509}, {2347.4, 54.905}, {2347.9, 54.9}};
constexpr double Line62Breaks[] = {-20, 20, 60, 80, 100};
// The 80 to 100 F piece is straight at 79.5 ft per degree. The open end past 100 F is flatter, at
// 60.26, and both give 9208.3 ft at 100 F.
constexpr PolyPiece Line62Pieces[] = {{5042.1, 8}, {5060.2, 9.3, 0.01975}, {5460, -22.475, 0.609}, {5041.5, -12.47, 0.5585}, {1258.3, 79.5}, {3182.3, 60.26}};
constexpr double Line63Breaks[] = {-20, 20, 60, 80, 90};
// The three heaviest lines of the 5000-ft band move their last break from 100 to 90 F. Their last
// two pieces are identical, so the hot end is one straight line from 80 F upward.
constexpr PolyPiece Line63Pieces[] = {{5408.6, 8.58}, {5428, 9.975, 0.02125}, {5856.7, -24.0975, 0.653125}, {6116.2, -25.145, 0.5985}, {2763.8, 64.64}, {2763.8, 64.64}};
constexpr double Line64Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line64Pieces[] = {{5535.3, 8.78}, {5555.2, 10.21, 0.02175}, {5994.2, -24.6775, 0.668625}, {6261.8, -25.8, 0.613}, {2829, 66.15}, {2829, 66.15}};
constexpr double Line65Breaks[] = {-20, 20, 60, 80, 90};
// This is the last line of the 5000-ft band. It rises 69.3 ft for each degree above 80 F.
constexpr PolyPiece Line65Pieces[] = {{5799.1, 9.2}, {5819.9, 10.695, 0.02275}, {6279.5, -25.835, 0.70025}, {6559.1, -27, 0.642}, {2963.9, 69.3}, {2963.9, 69.3}};

// Band 6000 ft: the lines of 15000 to 23500 lb.
constexpr double Line66Breaks[] = {-20, 20, 60, 80, 90};
// In the 6000-ft band the last break sits at 90 F. Here the 60 to 80 F piece bends downward after
// joining 4845.7 ft at 60 F. The two straight hot pieces then flatten from 32.39 to 23.68 ft per
// degree.
constexpr PolyPiece Line66Pieces[] = {{3901.8, 5.35}, {3901.6, 5.89, 0.0275}, {4012, -5.5675, 0.324375}, {2362.3, 46.61, -0.087}, {2943.1, 32.39}, {3727, 23.68}};
constexpr double Line67Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line67Pieces[] = {{3979.5, 5.6}, {3981.6, 6.235, 0.0265}, {4104.2, -6.355, 0.3495}, {2437.7, 46.59, -0.07}, {2911.3, 35.07}, {3592.6, 27.5}};
constexpr double Line68Breaks[] = {-20, 20, 60, 80, 90};
// From this line on the 60 to 80 F piece is straight. Only the two lightest lines of the band keep
// it bent.
constexpr PolyPiece Line68Pieces[] = {{4111.6, 5.94}, {4116.3, 6.685, 0.0255}, {4253.5, -7.2825, 0.380875}, {2800.9, 39.78}, {2911.3, 38.4}, {3491.8, 31.95}};
constexpr double Line69Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line69Pieces[] = {{4231.7, 6.31}, {4239.6, 7.1925, 0.024375}, {4394.5, -8.415, 0.4175}, {2798.2, 43.24}, {2872.6, 42.31}, {3307.3, 37.48}};
constexpr double Line70Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line70Pieces[] = {{4397.6, 6.75}, {4409.1, 7.7875, 0.023125}, {4583.9, -9.6825, 0.459625}, {2823.5, 47.235}, {2861.5, 46.76}, {3150.4, 43.55}};
constexpr double Line71Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line71Pieces[] = {{4610.4, 7.27}, {4625.6, 8.4725, 0.022125}, {4822.2, -11.0525, 0.506875}, {2877.3, 51.775}, {2876.9, 51.78}, {3022.7, 50.16}};
constexpr double Line72Breaks[] = {-20, 20, 60, 80, 90};
// The 80 to 90 F piece and the open end past 90 F are identical, so this line is straight from 60
// F up.
constexpr PolyPiece Line72Pieces[] = {{4871, 7.87}, {4890, 9.25, 0.0215}, {5111.1, -12.575, 0.56}, {2960.1, 56.875}, {2922.9, 57.34}, {2922.9, 57.34}};
constexpr double Line73Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line73Pieces[] = {{5356.6, 8.66}, {5377.4, 10.17, 0.0235}, {5620.3, -13.82, 0.61575}, {3255.4, 62.54}, {3213.8, 63.06}, {3213.8, 63.06}};
constexpr double Line74Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line74Pieces[] = {{5754.2, 9.3}, {5776.6, 10.925, 0.02525}, {6037.5, -14.8425, 0.661375}, {3496.8, 67.185}, {3452.4, 67.74}, {3452.4, 67.74}};
constexpr double Line75Breaks[] = {-20, 20, 60, 80};
// This line and the next end their breaks at 80 F, so they have five pieces in place of six.
constexpr PolyPiece Line75Pieces[] = {{5891.8, 9.52}, {5914.8, 11.1875, 0.025875}, {6182, -15.2, 0.67725}, {3580.7, 68.79}, {3535.1, 69.36}};
constexpr double Line76Breaks[] = {-20, 20, 60, 80};
// The last break is at 80 F, where 3478.3 + 6200 and 3859.1 + 5819.2 both give 9678.3 ft. The open
// end carries 72.74 ft per degree.
constexpr PolyPiece Line76Pieces[] = {{6178.6, 9.99}, {6202.5, 11.73, 0.02725}, {6460.15, -14.8125, 0.71025}, {3478.3, 77.5}, {3859.1, 72.74}};

// Band 7000 ft: the lines of 15000 to 23500 lb.
constexpr double Line77Breaks[] = {-20, 20, 60, 80, 90};
// In the 7000-ft band the 20 to 60 F piece starts with slopes near zero or below at low
// temperature. The 60 to 80 F piece keeps a downward bend for the lighter lines.
constexpr PolyPiece Line77Pieces[] = {{4117.7, 5.74}, {4117.9, 6.4925, 0.037125}, {4177, -2.2725, 0.327625}, {2441.8, 53.475, -0.1195}, {3205.4, 34.37}, {4008.2, 25.45}};
constexpr double Line78Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line78Pieces[] = {{4211.8, 6.03}, {4214.3, 6.89, 0.03675}, {4282.1, -2.835, 0.3535}, {2530.4, 53.75, -0.103}, {3190.4, 37.26}, {3887.9, 29.51}};
constexpr double Line79Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line79Pieces[] = {{4364.8, 6.41}, {4369.9, 7.4025, 0.036875}, {4448.1, -3.4875, 0.385875}, {2646.9, 54.995, -0.0885}, {3212.1, 40.85}, {3805.2, 34.26}};
constexpr double Line80Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line80Pieces[] = {{4508.4, 6.83}, {4516.9, 7.9875, 0.036625}, {4608.6, -4.35, 0.42425}, {2774.7, 55.63, -0.066}, {3196.3, 45.08}, {3641.8, 40.13}};
constexpr double Line81Breaks[] = {-20, 20, 60, 80, 90};
// The 60 to 80 F piece has turned straight here. The distance still rises about 50 ft for each
// degree there.
constexpr PolyPiece Line81Pieces[] = {{4702.3, 7.33}, {4714.5, 8.67, 0.0365}, {4820.4, -5.25, 0.46775}, {3143.4, 50.765}, {3214.2, 49.88}, {3510.3, 46.59}};
constexpr double Line82Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line82Pieces[] = {{4948, 7.92}, {4964, 9.455, 0.03675}, {5085.5, -6.2225, 0.516875}, {3228.5, 55.74}, {3263.7, 55.3}, {3411.3, 53.66}};
constexpr double Line83Breaks[] = {-20, 20, 60, 80, 90};
// The last three pieces are identical, so the breaks at 80 and 90 F change nothing. The line is
// one straight piece from 60 F, where it meets the quadratic at 7027.4 ft.
constexpr PolyPiece Line83Pieces[] = {{5246.5, 8.59}, {5266.7, 10.345, 0.03725}, {5405, -7.2575, 0.571625}, {3347, 61.34}, {3347, 61.34}, {3347, 61.34}};
constexpr double Line84Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line84Pieces[] = {{5779.6, 9.46}, {5801.8, 11.3925, 0.041125}, {5954.1, -7.995, 0.62975}, {3687.3, 67.57}, {3686.5, 67.58}, {3687.4, 67.57}};
constexpr double Line85Breaks[] = {-20, 20, 60, 80};
// The breaks for this line and the two after it end at 80 F. Its two hot pieces differ only in the
// last decimal.
constexpr PolyPiece Line85Pieces[] = {{6216.9, 10.18}, {6240.7, 12.255, 0.04425}, {6404.4, -8.59, 0.67725}, {3966, 72.685}, {3966.4, 72.68}};
constexpr double Line86Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line86Pieces[] = {{6368.5, 10.43}, {6392.9, 12.555, 0.04525}, {6560.9, -8.82, 0.694}, {4062.5, 74.46}, {4062.5, 74.46}};
constexpr double Line87Breaks[] = {-20, 20, 60, 80};
// This is the last line of the 7000-ft band. Past 60 F it climbs 78.15 ft for each degree.
constexpr PolyPiece Line87Pieces[] = {{6684.3, 10.95}, {6709.8, 13.1775, 0.047625}, {6886, -9.245, 0.72825}, {4264, 78.15}, {4264, 78.15}};

// Band 8000 ft: the lines of 15000 to 23500 lb.
constexpr double Line88Breaks[] = {-20, 20, 60, 80, 90};
// In the 8000-ft band the bend of the 20 to 60 F piece starts at 0.313125. The slope and constant
// of that piece are small next to the cooler bands.
constexpr PolyPiece Line88Pieces[] = {{4339.1, 6.17}, {4339.2, 7.2325, 0.052875}, {4324.2, 2.7775, 0.313125}, {2707.2, 55.805, -0.1215}, {3484.4, 36.37}, {4305.2, 27.25}};
constexpr double Line89Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line89Pieces[] = {{4450.6, 6.49}, {4453.1, 7.6925, 0.053875}, {4442.1, 2.5425, 0.338875}, {2811.9, 56.375, -0.1055}, {3488.3, 39.48}, {4201.1, 31.56}};
constexpr double Line90Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line90Pieces[] = {{4625.8, 6.92}, {4631.1, 8.2875, 0.055125}, {4623.9, 2.335, 0.37075}, {2960.4, 57.675, -0.0895}, {3533.6, 43.35}, {4140.2, 36.61}};
constexpr double Line91Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line91Pieces[] = {{4794.7, 7.4}, {4803.4, 8.9625, 0.056375}, {4801.9, 1.9975, 0.408375}, {3113.2, 58.695, -0.0675}, {3545.6, 47.89}, {4000.1, 42.84}};
constexpr double Line92Breaks[] = {-20, 20, 60, 80, 90};
// The 60 to 80 F piece is straight at 53.985 ft per degree. After that, the 80 to 90 F piece and
// the open end each flatten a little.
constexpr PolyPiece Line92Pieces[] = {{5018.4, 7.96}, {5031, 9.755, 0.05825}, {5035.2, 1.685, 0.45125}, {3521.7, 53.985}, {3594.1, 53.08}, {3897.4, 49.71}};
constexpr double Line93Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line93Pieces[] = {{5299.2, 8.62}, {5315.8, 10.66, 0.0605}, {5325.5, 1.3925, 0.499625}, {3644.6, 59.385}, {3681, 58.93}, {3832.2, 57.25}};
constexpr double Line94Breaks[] = {-20, 20, 60, 80};
// This line and the next end their breaks at 80 F. Past 60 F the hot pieces are straight and
// alike.
constexpr PolyPiece Line94Pieces[] = {{5638.6, 9.38}, {5659.3, 11.69, 0.06375}, {5675.2, 1.09, 0.554}, {3807.4, 65.46}, {3807.4, 65.46}};
constexpr double Line95Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line95Pieces[] = {{6222.5, 10.35}, {6245.4, 12.9, 0.07025}, {6262.7, 1.215, 0.61125}, {4202, 72.235}, {4201.6, 72.24}};
constexpr double Line96Breaks[] = {-20, 20, 60, 70};
// The breaks end at 70 F. At 60 F the quadratic, 6745.7 + 77.7 + 2370.6, and the straight end,
// 4525.4 + 4668.6, both give 9194.0 ft.
constexpr PolyPiece Line96Pieces[] = {{6702.2, 11.15}, {6726.8, 13.895, 0.07575}, {6745.7, 1.295, 0.6585}, {4525.4, 77.81}, {4525.4, 77.81}};
constexpr double Line97Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line97Pieces[] = {{6868.6, 11.43}, {6893.8, 14.2425, 0.077625}, {6913.1, 1.335, 0.67475}, {4637.9, 79.74}, {4637.9, 79.74}};
constexpr double Line98Breaks[] = {-20, 20, 60, 70};
// This is the last line of the 8000-ft band. Above 60 F it rises 83.76 ft for each degree.
constexpr PolyPiece Line98Pieces[] = {{7215.6, 12.01}, {7242, 14.96, 0.0815}, {7262.4, 1.39, 0.709}, {4872.6, 83.76}, {4871.9, 83.77}};

// Band 9000 ft: the lines of 15000 to 23500 lb.
constexpr double Line99Breaks[] = {-20, 20, 60, 80};
// In the 9000-ft band the lighter lines end their breaks at 80 F. At 80 F the downward-bent piece,
// 2991.6 + 4674.8 - 796.8, and the open end, 4136 + 2733.6, both give 6869.6 ft.
constexpr PolyPiece Line99Pieces[] = {{4577, 6.65}, {4576.7, 8.15, 0.07575}, {4455.3, 10.3175, 0.270875}, {2991.6, 58.435, -0.1245}, {4136, 34.17}};
constexpr double Line100Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line100Pieces[] = {{4708.1, 7.02}, {4710.2, 8.69, 0.07825}, {4585, 10.63, 0.29425}, {3118.6, 59.235, -0.1085}, {4115, 38.1}};
constexpr double Line101Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line101Pieces[] = {{4908, 7.5}, {4912.9, 9.3825, 0.081875}, {4781.8, 11.115, 0.323}, {3294.4, 60.835, -0.0925}, {4142.8, 42.83}};
constexpr double Line102Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line102Pieces[] = {{5104.8, 8.04}, {5113.3, 10.175, 0.0855}, {4976.5, 11.585, 0.357}, {3486.4, 61.98, -0.069}, {4120.8, 48.53}};
constexpr double Line103Breaks[] = {-20, 20, 60, 80};
// Here the 60 to 80 F piece has turned straight. Its slope, 57.46, is above the open end's 54.93.
constexpr PolyPiece Line103Pieces[] = {{5362.1, 8.68}, {5374.4, 11.1, 0.09025}, {5229.9, 12.22, 0.3955}, {3939.3, 57.46}, {4141.7, 54.93}};
constexpr double Line104Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line104Pieces[] = {{5682.1, 9.43}, {5698.3, 12.1625, 0.096125}, {5544.9, 12.965, 0.4395}, {4106.1, 63.315}, {4207.3, 62.05}};
constexpr double Line105Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line105Pieces[] = {{6066.7, 10.28}, {6087.3, 13.3675, 0.102875}, {5922.6, 13.895, 0.48825}, {4318.5, 69.925}, {4318.9, 69.92}};
constexpr double Line106Breaks[] = {-20, 20, 60, 70};
// The breaks end at 70 F, and the last two pieces are identical.
constexpr PolyPiece Line106Pieces[] = {{6706.9, 11.37}, {6729.6, 14.7775, 0.113625}, {6547.7, 15.345, 0.54}, {4774.4, 77.3}, {4774.4, 77.3}};
constexpr double Line107Breaks[] = {-20, 20, 60};
// Three breaks and four pieces remain, and the last break is 60 F. Above 60 F the line is straight
// at 83.37 ft per degree.
constexpr PolyPiece Line107Pieces[] = {{7233.4, 12.26}, {7257.9, 15.9375, 0.122625}, {7061.6, 16.56, 0.58225}, {5149.1, 83.37}};
constexpr double Line108Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line108Pieces[] = {{7416.3, 12.57}, {7441.4, 16.34, 0.12575}, {7240.3, 16.9675, 0.597125}, {5279.2, 85.48}};
constexpr double Line109Breaks[] = {-20, 20, 60};
// This is the last line of the 9000-ft band. It climbs 89.87 ft for each degree past 60 F.
constexpr PolyPiece Line109Pieces[] = {{7797.8, 13.22}, {7824.2, 17.1825, 0.132125}, {7613, 17.825, 0.628}, {5551.1, 89.87}};

// Band 10000 ft: the lines of 15000 to 23500 lb.
constexpr double Line110Breaks[] = {-20, 20, 60, 80};
// The 10000-ft band starts with four breaks. Its -20 to 20 F piece bends more sharply than in
// lower bands, at 0.135 against 0.07575 at 9000 ft.
constexpr PolyPiece Line110Pieces[] = {{4831.6, 7.13}, {4828.2, 9.66, 0.135}, {4660.5, 15.6425, 0.255125}, {3307.8, 61.085, -0.1265}, {4473.8, 36.39}};
constexpr double Line111Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line111Pieces[] = {{4984.1, 7.54}, {4983.1, 10.33, 0.142}, {4807.9, 16.375, 0.27775}, {3456.7, 62.22, -0.111}, {4475.9, 40.6}};
constexpr double Line112Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line112Pieces[] = {{5211.5, 8.08}, {5212.9, 11.1825, 0.151625}, {5027.7, 17.355, 0.306}, {3671.7, 63.925, -0.0935}, {4533.7, 45.67}};
constexpr double Line113Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line113Pieces[] = {{5439.3, 8.68}, {5444.2, 12.16, 0.16175}, {5247.7, 18.4425, 0.338875}, {3899.8, 65.44, -0.07}, {4545.4, 51.77}};
constexpr double Line114Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line114Pieces[] = {{5733.6, 9.4}, {5742, 13.3025, 0.174125}, {5532, 19.7525, 0.376625}, {4400.1, 61.215}, {4606.9, 58.63}};
constexpr double Line115Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line115Pieces[] = {{6096.8, 10.23}, {6109, 14.615, 0.18875}, {5882.9, 21.31, 0.41925}, {4616.3, 67.575}, {4719.9, 66.28}};
constexpr double Line116Breaks[] = {-20, 20, 60};
// This line and the two after it end their breaks at 60 F. Their open ends rise 74.75 to 89.41 ft
// per degree.
constexpr PolyPiece Line116Pieces[] = {{6531.9, 11.19}, {6548, 16.1025, 0.205375}, {6303.2, 23.105, 0.46725}, {4886.6, 74.75}};
constexpr double Line117Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line117Pieces[] = {{7233.8, 12.39}, {7251.7, 17.8325, 0.227375}, {6980.4, 25.5975, 0.517375}, {5411.4, 82.79}};
constexpr double Line118Breaks[] = {-20, 20, 60};
// Every piece of this line is straight, unlike its neighbours. The joins still hold at 7544.5 ft
// at -20 F, 7701.7 ft at 20 F and 11091.7 ft at 60 F. The slope jumps from 3.93 to 84.75 ft per
// degree at 20 F.
constexpr PolyPiece Line118Pieces[] = {{7812.1, 13.38}, {7623.1, 3.93}, {6006.7, 84.75}, {5727.1, 89.41}};
constexpr double Line119Breaks[] = {-20, 20, 40};
// The last break moves down to 40 F. There the quadratic, 8003.6 + 320.8 + 1459.2, and the open
// end, 6356.8 + 3426.8, both give 9783.6 ft.
constexpr PolyPiece Line119Pieces[] = {{8013.3, 13.73}, {8032.9, 19.7525, 0.252125}, {8003.6, 8.02, 0.912}, {6356.8, 85.67}};
constexpr double Line120Breaks[] = {-20, 20, 40};
// This is the last line of the 10000-ft band. The open end starts from the quadratic's 10295.8 ft
// at 40 F.
constexpr PolyPiece Line120Pieces[] = {{8432.9, 14.45}, {8453.5, 20.785, 0.26525}, {8422.4, 8.455, 0.9595}, {6701.694736842105, 89.85263157894737}};

// Band 12000 ft: the lines of 15000 to 23500 lb.
constexpr double Line121Breaks[] = {-20, 20, 60, 70};
// The 12000-ft band uses 70 F as the last break for its lighter lines. Here the 60 to 70 F piece
// bends downward. It joins 7371.8 ft at 60 F and 7789.5 ft at 70 F, then runs straight at 38.4 ft
// per degree.
constexpr PolyPiece Line121Pieces[] = {{5407.7, 13.78}, {5426.9, 18.41, 0.1835}, {5333.3, 23.1525, 0.180375}, {3546.8, 82.59, -0.314}, {5101.5, 38.4}};
constexpr double Line122Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line122Pieces[] = {{5610, 14.73}, {5633.7, 19.805, 0.1945}, {5538.2, 24.505, 0.19825}, {3890.6, 80.18, -0.272}, {5239.5, 41.87}};
constexpr double Line123Breaks[] = {-20, 20, 60, 70};
// From this line on the 60 to 70 F piece is straight. Its slope, 48.68, is above the 46.17 of the
// open end.
constexpr PolyPiece Line123Pieces[] = {{5900.6, 15.96}, {5929.1, 21.57, 0.20925}, {5830.6, 26.275, 0.22025}, {5279.2, 48.68}, {5454.9, 46.17}};
constexpr double Line124Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line124Pieces[] = {{6200.5, 17.35}, {6235.4, 23.605, 0.2255}, {6134.1, 28.2575, 0.246125}, {5527.8, 53.13}, {5661.5, 51.22}};
constexpr double Line125Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line125Pieces[] = {{6580.5, 18.99}, {6622.3, 25.9725, 0.244625}, {6516.9, 30.62, 0.27575}, {5847.6, 58.32}, {5939.3, 57.01}};
constexpr double Line126Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line126Pieces[] = {{7044.4, 20.89}, {7093.5, 28.69, 0.26725}, {6982.7, 33.3925, 0.309125}, {6258.5, 64.01}};
constexpr double Line127Breaks[] = {-20, 20, 40};
// The breaks end at 40 F. Between 20 and 40 F the piece is straight, at 57.375 ft per degree.
constexpr PolyPiece Line127Pieces[] = {{7595.9, 23.05}, {7653, 31.775, 0.2935}, {7258.4, 57.375}, {6704.2, 71.23}};
constexpr double Line128Breaks[] = {-20, 20};
// Only two breaks remain, so this line is straight, then quadratic from -20 to 20 F, then straight
// again. At 20 F, 8503.2 + 706.1 + 130.4 and 7910.7 + 1429 both give 9339.7 ft.
constexpr PolyPiece Line128Pieces[] = {{8439.7, 25.61}, {8503.2, 35.305, 0.326}, {7910.7, 71.45}};
constexpr double Line129Breaks[] = {-20, 20};
constexpr PolyPiece Line129Pieces[] = {{9136.6, 27.72}, {9205.5, 38.22, 0.35275}, {8564, 77.35}};
constexpr double Line130Breaks[] = {-20, 20};
constexpr PolyPiece Line130Pieces[] = {{9379.5, 28.46}, {9450.1, 39.235, 0.36225}, {8791.5, 79.41}};
constexpr double Line131Breaks[] = {-20, 20};
// This is the last line of the 12000-ft band. It rises 83.7 ft for each degree past 20 F.
constexpr PolyPiece Line131Pieces[] = {{9886.8, 30}, {9961.2, 41.3575, 0.381875}, {9267.1, 83.7}};

// Band 14000 ft: the lines of 15000 to 23500 lb.
constexpr double Line132Breaks[] = {-20, 20, 60, 70};
// In the 14000-ft band the 20 to 60 F piece has a small negative T^2, and the 60 to 70 F piece a
// larger one. At 70 F, 4772.8 + 5510.4 - 1568 and 6357.6 + 2357.6 both give 8715.2 ft.
constexpr PolyPiece Line132Pieces[] = {{6072.6, 21.99}, {6144.2, 31, 0.2715}, {6116.5, 38.16, -0.01725}, {4772.8, 78.72, -0.32}, {6357.6, 33.68}};
constexpr double Line133Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line133Pieces[] = {{6336.3, 23.68}, {6416.5, 33.505, 0.29075}, {6392.6, 40.815, -0.015}, {5225.3, 76.05, -0.278}, {6602.2, 36.92}};
constexpr double Line134Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line134Pieces[] = {{6703.9, 25.81}, {6794.8, 36.6525, 0.314875}, {6789.7, 43.205}, {5775.4, 74.39, -0.238}, {6952.8, 40.91}};
constexpr double Line135Breaks[] = {-20, 20, 60};
// The two hot pieces are straight and almost the same. At 60 F, 7192.4 + 2840.1 and 7226.9 +
// 2805.6 both give 10032.5 ft.
constexpr PolyPiece Line135Pieces[] = {{7092.4, 28.25}, {7196.3, 40.2925, 0.342375}, {7192.4, 47.335}, {7226.9, 46.76}};
constexpr double Line136Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line136Pieces[] = {{7577.6, 31.12}, {7695.9, 44.535, 0.375}, {7693.4, 52.16}, {7716.2, 51.78}};
constexpr double Line137Breaks[] = {-20, 20, 40};
// The breaks end at 40 F. The straight pieces on either side of it differ by only 0.125 in slope.
constexpr PolyPiece Line137Pieces[] = {{8164.5, 34.42}, {8299.1, 49.4075, 0.412875}, {8296.7, 57.785}, {8301.7, 57.66}};
constexpr double Line138Breaks[] = {-20, 20};
constexpr PolyPiece Line138Pieces[] = {{8858.8, 38.18}, {9011.6, 54.9425, 0.456125}, {9011.5, 64.07}};
constexpr double Line139Breaks[] = {-20, 20};
// The open end past 20 F is much steeper, at 121.5 ft per degree, than the pieces of the lighter
// lines. It starts from 11170.0 ft at 20 F, where 9893.6 + 1073.05 + 203.35 meets 8740 + 2430.
constexpr PolyPiece Line139Pieces[] = {{9875.3, 42.57}, {9893.6, 53.6525, 0.508375}, {8740, 121.5}};
constexpr double Line140Breaks[] = {-20, 0};
// The three heaviest lines of the 14000-ft band break at -20 and 0 F only. Here the pieces join at
// 9815.3 ft at -20 F and at 10470 ft at 0 F, where the slope rises from 32.735 to 83.5.
constexpr PolyPiece Line140Pieces[] = {{10789.9, 48.73}, {10470, 32.735}, {10470, 83.5}};
constexpr double Line141Breaks[] = {-20, 0};
constexpr PolyPiece Line141Pieces[] = {{11109.2, 50.88}, {11076.9, 49.265}, {11076.9, 88.65}};
constexpr double Line142Breaks[] = {-20, 0};
// This is the last of the 143 lines. It joins 10669.3 ft at -20 F and 11634.9 ft at 0 F, then
// climbs 97.98 ft for each degree.
constexpr PolyPiece Line142Pieces[] = {{11776.9, 55.38}, {11634.9, 48.28}, {11634.9, 97.98}};

// The entries run band by band, 11 to a band, so line number = band index × 11 + weight slot. For
// example, Line58 is slot 3 of the sixth band, 5000 ft. Adding or removing an entry shifts every
// later band, so the order here has to match the counts in the table below.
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

// This table has external linkage, unlike the lines. The 13 bands and 11 lines per band it
// declares must multiply to the 143 entries of Lines. The weight interpolation mode it names is
// shared through the header, not defined here.
const BandChartTable TakeoffDistChartFlaps20RbOffTable{ThirteenBands, 13, Lines, 11, InterpWeightTakeoff};

// The function returns nothing and only hands this table and the band value to EvaluateBandChart.
// Whatever reading comes out of that call is not passed back from this function.
void TakeoffDistChartFlaps20RbOff(double band) { EvaluateBandChart(TakeoffDistChartFlaps20RbOffTable, band); }
// clang-format on
