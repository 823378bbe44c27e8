// clang-format off
// Final-segment climb-gradient chart: 8 bands of 11 weight lines in ChartTemp (deg F), %.
//
// Supplied lines (all but the given ones): separable in weight and temperature, G(T, A, W) = V(A, W) +
// D(T, A), with D(T, A) = (1 - A/14000)·[L0(T) - L0(59)] + (A/14000)·[L14(T) - L14(59)], where V = V8(A,
// W) - 1.02, V8 the 59 °F values of the flaps-8 second-segment chart (linear in A between its bands 0 and
// 14000); L0 is the given band 0 line of 15000 lb and L14 the flaps-8 second-segment chart's given band
// 14000 line of 23500 lb. Each line is that target projected onto the target's own breaks that its band
// allows: while more than seven remain, the inner break whose removal moves the line least goes. A piece
// on which the target is one polynomial of degree <= 2 (<= 1 for the coldest and hottest pieces) takes it;
// any other piece is the quadratic through its two breaks and their midpoint; the coldest and hottest
// pieces are the straight lines through their break and 20 °F beyond it, or the page's temperature limit
// if further (-49 °F at the cold end, the page's highest temperature at the band at the hot end). The
// chart has no cubic piece. Neighbouring pieces meet exactly; coefficients of supplied lines are rounded
// to 8 significant digits.
//
// The given lines are copied as the chart states them; every other line is supplied by the rule above.
// The supplied lines are not the aircraft's certified chart data.
// Written by tools/takeoff/gradient_charts.py --write; edit the generator, not this file.
#include "charts/band_helpers.h"
#include "takeoff/gradients/gradient_charts.h"

namespace {

// Band 0 ft: the lines of 15000 to 23500 lb.
constexpr double Line0Breaks[] = {-20, 20, 40, 70, 90, 110};
// Read as ascending powers of temperature T, piece k covers the span between breaks k-1 and k; the
// first piece lies below -20 and the last above 110. The pieces meet: at 40 both give 16.0, at 70
// both 13.9, at 110 both 8.9, so the piece a break falls into does not change the value. At 59 °F
// this line gives 13.2 + 0.15·59 - 0.002·59² = 15.088.
constexpr PolyPiece Line0Pieces[] = {{16.4, -0.005}, {16.5}, {17.0, -0.025}, {13.2, 0.15, -0.002}, {25.8, -0.205, 0.0005}, {27.6, -0.225, 0.0005}, {22.1, -0.12}};
constexpr double Line1Breaks[] = {-20, 20, 40, 70, 90, 110};
// Every coefficient but the constant matches Line0, and each constant is 1.705 lower. Within a
// band the temperature shape D is shared and only V changes with weight, so this line is Line0
// shifted down by 1.705 at every temperature.
constexpr PolyPiece Line1Pieces[] = {{14.695, -0.005}, {14.795}, {15.295, -0.025}, {11.495, 0.15, -0.002}, {24.095, -0.205, 0.0005}, {25.895, -0.225, 0.0005}, {20.395, -0.12}};
constexpr double Line2Breaks[] = {-20, 20, 40, 70, 90, 110};
// Shifted 1.398 below Line1. Between neighbouring band-0 lines the constant gaps run 1.705, 1.398,
// 1.4, 1.2, 1.1, 1.0, 0.9, 0.6, 0.2 and 0.4; all are positive and the shapes are shared, so the
// lines of this band never cross.
constexpr PolyPiece Line2Pieces[] = {{13.297, -0.005}, {13.397}, {13.897, -0.025}, {10.097, 0.15, -0.002}, {22.697, -0.205, 0.0005}, {24.497, -0.225, 0.0005}, {18.997, -0.12}};
constexpr double Line3Breaks[] = {-20, 20, 40, 70, 90, 110};
constexpr PolyPiece Line3Pieces[] = {{11.897, -0.005}, {11.997}, {12.497, -0.025}, {8.697, 0.15, -0.002}, {21.297, -0.205, 0.0005}, {23.097, -0.225, 0.0005}, {17.597, -0.12}};
constexpr double Line4Breaks[] = {-20, 20, 40, 70, 90, 110};
// From Line4 to Line7 the gap to the lighter neighbour shrinks by 0.1 per line: 1.2, 1.1, 1.0 and
// 0.9.
constexpr PolyPiece Line4Pieces[] = {{10.697, -0.005}, {10.797}, {11.297, -0.025}, {7.497, 0.15, -0.002}, {20.097, -0.205, 0.0005}, {21.897, -0.225, 0.0005}, {16.397, -0.12}};
constexpr double Line5Breaks[] = {-20, 20, 40, 70, 90, 110};
constexpr PolyPiece Line5Pieces[] = {{9.597, -0.005}, {9.697}, {10.197, -0.025}, {6.397, 0.15, -0.002}, {18.997, -0.205, 0.0005}, {20.797, -0.225, 0.0005}, {15.297, -0.12}};
constexpr double Line6Breaks[] = {-20, 20, 40, 70, 90, 110};
constexpr PolyPiece Line6Pieces[] = {{8.597, -0.005}, {8.697}, {9.197, -0.025}, {5.397, 0.15, -0.002}, {17.997, -0.205, 0.0005}, {19.797, -0.225, 0.0005}, {14.297, -0.12}};
constexpr double Line7Breaks[] = {-20, 20, 40, 70, 90, 110};
constexpr PolyPiece Line7Pieces[] = {{7.697, -0.005}, {7.797}, {8.297, -0.025}, {4.497, 0.15, -0.002}, {17.097, -0.205, 0.0005}, {18.897, -0.225, 0.0005}, {13.397, -0.12}};
constexpr double Line8Breaks[] = {-20, 20, 40, 70, 90, 110};
// Lies 0.6 below Line7; the three heaviest band-0 lines, Line8 to Line10, span only 0.6 at every
// temperature.
constexpr PolyPiece Line8Pieces[] = {{7.097, -0.005}, {7.197}, {7.697, -0.025}, {3.897, 0.15, -0.002}, {16.497, -0.205, 0.0005}, {18.297, -0.225, 0.0005}, {12.797, -0.12}};
constexpr double Line9Breaks[] = {-20, 20, 40, 70, 90, 110};
// Only 0.2 below Line8, the narrowest gap in band 0.
constexpr PolyPiece Line9Pieces[] = {{6.897, -0.005}, {6.997}, {7.497, -0.025}, {3.697, 0.15, -0.002}, {16.297, -0.205, 0.0005}, {18.097, -0.225, 0.0005}, {12.597, -0.12}};
constexpr double Line10Breaks[] = {-20, 20, 40, 70, 90, 110};
// The heaviest band-0 line lies 9.903 below Line0 at every temperature, for example 5.185 at 59 °F
// against 15.088.
constexpr PolyPiece Line10Pieces[] = {{6.497, -0.005}, {6.597}, {7.097, -0.025}, {3.297, 0.15, -0.002}, {15.897, -0.205, 0.0005}, {17.697, -0.225, 0.0005}, {12.197, -0.12}};

// Band 2000 ft: the lines of 15000 to 23500 lb.
constexpr double Line11Breaks[] = {-20, 20, 40, 60, 70, 90, 110};
// Band 2000 keeps seven breaks, the most any band holds, with a quadratic piece from -20 to 20
// that meets its neighbours at 15.431 and 15.2024. At 59 °F this line gives about 13.6857, which
// is (6·15.088 + 5.272)/7: the 59 °F values of Line0 and Line77 weighted for 2000 of 14000 ft, as
// V linear in altitude with D zero at 59 requires.
constexpr PolyPiece Line11Pieces[] = {{15.273857, -0.0078571429}, {15.345286, -0.0057142857, -7.1428571e-05}, {15.788143, -0.029285714}, {12.531, 0.12071429, -0.0017142857}, {12.488143, 0.12142857, -0.0017142857}, {23.288143, -0.18285714, 0.00042857143}, {24.831, -0.2, 0.00042857143}, {20.116714, -0.11}};
constexpr double Line12Breaks[] = {-20, 20, 40, 60, 70, 90, 110};
// Lies 1.605 below Line11, which is (6·1.705 + 1.005)/7: the first weight gaps of bands 0 and
// 14000 weighted by altitude, so the weight offsets are linear in altitude too.
constexpr PolyPiece Line12Pieces[] = {{13.668857, -0.0078571429}, {13.740286, -0.0057142857, -7.1428571e-05}, {14.183143, -0.029285714}, {10.926, 0.12071429, -0.0017142857}, {10.883143, 0.12142857, -0.0017142857}, {21.683143, -0.18285714, 0.00042857143}, {23.226, -0.2, 0.00042857143}, {18.511714, -0.11}};
constexpr double Line13Breaks[] = {-20, 20, 40, 60, 70, 90, 110};
// Lies 1.327571 below Line12, which is (6·1.398 + 0.905)/7, the second gaps of bands 0 and 14000
// weighted the same way.
constexpr PolyPiece Line13Pieces[] = {{12.341286, -0.0078571429}, {12.412714, -0.0057142857, -7.1428571e-05}, {12.855571, -0.029285714}, {9.5984286, 0.12071429, -0.0017142857}, {9.5555714, 0.12142857, -0.0017142857}, {20.355571, -0.18285714, 0.00042857143}, {21.898429, -0.2, 0.00042857143}, {17.184143, -0.11}};
constexpr double Line14Breaks[] = {-20, 20, 40, 60, 70, 90, 110};
// As in every band-2000 line, the pieces on either side of the 60 °F break share the curvature
// -0.0017142857 and differ only slightly in slope and constant; for Line11 both give 13.6024 at
// 60.
constexpr PolyPiece Line14Pieces[] = {{11.026286, -0.0078571429}, {11.097714, -0.0057142857, -7.1428571e-05}, {11.540571, -0.029285714}, {8.2834286, 0.12071429, -0.0017142857}, {8.2405714, 0.12142857, -0.0017142857}, {19.040571, -0.18285714, 0.00042857143}, {20.583429, -0.2, 0.00042857143}, {15.869143, -0.11}};
constexpr double Line15Breaks[] = {-20, 20, 40, 60, 70, 90, 110};
constexpr PolyPiece Line15Pieces[] = {{9.897, -0.0078571429}, {9.9684286, -0.0057142857, -7.1428571e-05}, {10.411286, -0.029285714}, {7.1541429, 0.12071429, -0.0017142857}, {7.1112857, 0.12142857, -0.0017142857}, {17.911286, -0.18285714, 0.00042857143}, {19.454143, -0.2, 0.00042857143}, {14.739857, -0.11}};
constexpr double Line16Breaks[] = {-20, 20, 40, 60, 70, 90, 110};
// Every line in a band shares its coldest slope, and the slope moves linearly with altitude: here
// -0.0078571429 = (6·(-0.005) + (-0.025))/7, between band 0's -0.005 and band 14000's -0.025.
constexpr PolyPiece Line16Pieces[] = {{8.8531429, -0.0078571429}, {8.9245714, -0.0057142857, -7.1428571e-05}, {9.3674286, -0.029285714}, {6.1102857, 0.12071429, -0.0017142857}, {6.0674286, 0.12142857, -0.0017142857}, {16.867429, -0.18285714, 0.00042857143}, {18.410286, -0.2, 0.00042857143}, {13.696, -0.11}};
constexpr double Line17Breaks[] = {-20, 20, 40, 60, 70, 90, 110};
constexpr PolyPiece Line17Pieces[] = {{7.9092857, -0.0078571429}, {7.9807143, -0.0057142857, -7.1428571e-05}, {8.4235714, -0.029285714}, {5.1664286, 0.12071429, -0.0017142857}, {5.1235714, 0.12142857, -0.0017142857}, {15.923571, -0.18285714, 0.00042857143}, {17.466429, -0.2, 0.00042857143}, {12.752143, -0.11}};
constexpr double Line18Breaks[] = {-20, 20, 40, 60, 70, 90, 110};
constexpr PolyPiece Line18Pieces[] = {{7.0657143, -0.0078571429}, {7.1371429, -0.0057142857, -7.1428571e-05}, {7.58, -0.029285714}, {4.3228571, 0.12071429, -0.0017142857}, {4.28, 0.12142857, -0.0017142857}, {15.08, -0.18285714, 0.00042857143}, {16.622857, -0.2, 0.00042857143}, {11.908571, -0.11}};
constexpr double Line19Breaks[] = {-20, 20, 40, 60, 70, 90, 110};
constexpr PolyPiece Line19Pieces[] = {{6.4945714, -0.0078571429}, {6.566, -0.0057142857, -7.1428571e-05}, {7.0088571, -0.029285714}, {3.7517143, 0.12071429, -0.0017142857}, {3.7088571, 0.12142857, -0.0017142857}, {14.508857, -0.18285714, 0.00042857143}, {16.051714, -0.2, 0.00042857143}, {11.337429, -0.11}};
constexpr double Line20Breaks[] = {-20, 20, 40, 60, 70, 90, 110};
// Only 0.185714 below Line19, which is (6·0.2 + 0.1)/7; band 0's narrow gap carries over, scaled
// by altitude.
constexpr PolyPiece Line20Pieces[] = {{6.3088571, -0.0078571429}, {6.3802857, -0.0057142857, -7.1428571e-05}, {6.8231429, -0.029285714}, {3.566, 0.12071429, -0.0017142857}, {3.5231429, 0.12142857, -0.0017142857}, {14.323143, -0.18285714, 0.00042857143}, {15.866, -0.2, 0.00042857143}, {11.151714, -0.11}};
constexpr double Line21Breaks[] = {-20, 20, 40, 60, 70, 90, 110};
// Lies 0.385714 below Line20, which is (6·0.4 + 0.3)/7.
constexpr PolyPiece Line21Pieces[] = {{5.9231429, -0.0078571429}, {5.9945714, -0.0057142857, -7.1428571e-05}, {6.4374286, -0.029285714}, {3.1802857, 0.12071429, -0.0017142857}, {3.1374286, 0.12142857, -0.0017142857}, {13.937429, -0.18285714, 0.00042857143}, {15.480286, -0.2, 0.00042857143}, {10.766, -0.11}};

// Band 4000 ft: the lines of 15000 to 23500 lb.
constexpr double Line22Breaks[] = {-20, 20, 40, 60};
// Band 4000 keeps only four breaks, -20 to 60, so its hottest straight piece, slope -0.10136761,
// starts at 60, where both sides give about 12.2049. At 59 °F the 40–60 quadratic gives about
// 12.2834, which is (5·15.088 + 2·5.272)/7.
constexpr PolyPiece Line22Pieces[] = {{14.147714, -0.010714286}, {14.190571, -0.011428571, -0.00014285714}, {14.576286, -0.033571429}, {11.862, 0.091428571, -0.0014285714}, {18.286914, -0.10136761}};
constexpr double Line23Breaks[] = {-20, 20, 40, 60};
// Lies 1.505 below Line22, which is (5·1.705 + 2·1.005)/7. Each band's first gap drops by 0.1 per
// 2000 ft, from 1.705 at 0 ft to 1.005 at 14000 ft.
constexpr PolyPiece Line23Pieces[] = {{12.642714, -0.010714286}, {12.685571, -0.011428571, -0.00014285714}, {13.071286, -0.033571429}, {10.357, 0.091428571, -0.0014285714}, {16.781914, -0.10136761}};
constexpr double Line24Breaks[] = {-20, 20, 40, 60};
// The coldest slope -0.010714286 equals (5·(-0.005) + 2·(-0.025))/7.
constexpr PolyPiece Line24Pieces[] = {{11.385571, -0.010714286}, {11.428429, -0.011428571, -0.00014285714}, {11.814143, -0.033571429}, {9.0998571, 0.091428571, -0.0014285714}, {15.524771, -0.10136761}};
constexpr double Line25Breaks[] = {-20, 20, 40, 60};
constexpr PolyPiece Line25Pieces[] = {{10.155571, -0.010714286}, {10.198429, -0.011428571, -0.00014285714}, {10.584143, -0.033571429}, {7.8698571, 0.091428571, -0.0014285714}, {14.294771, -0.10136761}};
constexpr double Line26Breaks[] = {-20, 20, 40, 60};
constexpr PolyPiece Line26Pieces[] = {{9.097, -0.010714286}, {9.1398571, -0.011428571, -0.00014285714}, {9.5255714, -0.033571429}, {6.8112857, 0.091428571, -0.0014285714}, {13.236199, -0.10136761}};
constexpr double Line27Breaks[] = {-20, 20, 40, 60};
constexpr PolyPiece Line27Pieces[] = {{8.1092857, -0.010714286}, {8.1521429, -0.011428571, -0.00014285714}, {8.5378571, -0.033571429}, {5.8235714, 0.091428571, -0.0014285714}, {12.248485, -0.10136761}};
constexpr double Line28Breaks[] = {-20, 20, 40, 60};
constexpr PolyPiece Line28Pieces[] = {{7.2215714, -0.010714286}, {7.2644286, -0.011428571, -0.00014285714}, {7.6501429, -0.033571429}, {4.9358571, 0.091428571, -0.0014285714}, {11.360771, -0.10136761}};
constexpr double Line29Breaks[] = {-20, 20, 40, 60};
constexpr PolyPiece Line29Pieces[] = {{6.4344286, -0.010714286}, {6.4772857, -0.011428571, -0.00014285714}, {6.863, -0.033571429}, {4.1487143, 0.091428571, -0.0014285714}, {10.573628, -0.10136761}};
constexpr double Line30Breaks[] = {-20, 20, 40, 60};
constexpr PolyPiece Line30Pieces[] = {{5.8921429, -0.010714286}, {5.935, -0.011428571, -0.00014285714}, {6.3207143, -0.033571429}, {3.6064286, 0.091428571, -0.0014285714}, {10.031342, -0.10136761}};
constexpr double Line31Breaks[] = {-20, 20, 40, 60};
constexpr PolyPiece Line31Pieces[] = {{5.7207143, -0.010714286}, {5.7635714, -0.011428571, -0.00014285714}, {6.1492857, -0.033571429}, {3.435, 0.091428571, -0.0014285714}, {9.8599136, -0.10136761}};
constexpr double Line32Breaks[] = {-20, 20, 40, 60};
// The heaviest band-4000 line lies 8.798428 below Line22 at every temperature, which is (5·9.903 +
// 2·6.037)/7, the band-0 and band-14000 spreads weighted by altitude.
constexpr PolyPiece Line32Pieces[] = {{5.3492857, -0.010714286}, {5.3921429, -0.011428571, -0.00014285714}, {5.7778571, -0.033571429}, {3.0635714, 0.091428571, -0.0014285714}, {9.488485, -0.10136761}};

// Band 6000 ft: the lines of 15000 to 23500 lb.
constexpr double Line33Breaks[] = {-20, 20, 60, 90};
// Band 6000 has no break at 40, so its 20–60 piece is the quadratic through 20, 40 and 60 rather
// than the target itself. At 59 °F this line gives about 10.8662, where the altitude-weighted 59
// °F value is 10.8811. At 20 the piece meets the cold quadratic at 12.6073.
constexpr PolyPiece Line33Pieces[] = {{13.021571, -0.013571429}, {13.035857, -0.017142857, -0.00021428571}, {13.078714, -0.016428571, -0.00035714286}, {15.693, -0.075714286, -9.5238095e-05}, {16.464429, -0.092857143}};
constexpr double Line34Breaks[] = {-20, 20, 60, 90};
// Lies 1.405 below Line33, which is (4·1.705 + 3·1.005)/7; the gaps stay exact because the shared
// D cancels between lines of a band.
constexpr PolyPiece Line34Pieces[] = {{11.616571, -0.013571429}, {11.630857, -0.017142857, -0.00021428571}, {11.673714, -0.016428571, -0.00035714286}, {14.288, -0.075714286, -9.5238095e-05}, {15.059429, -0.092857143}};
constexpr double Line35Breaks[] = {-20, 20, 60, 90};
// The coldest slope -0.013571429 equals (4·(-0.005) + 3·(-0.025))/7.
constexpr PolyPiece Line35Pieces[] = {{10.429857, -0.013571429}, {10.444143, -0.017142857, -0.00021428571}, {10.487, -0.016428571, -0.00035714286}, {13.101286, -0.075714286, -9.5238095e-05}, {13.872714, -0.092857143}};
constexpr double Line36Breaks[] = {-20, 20, 60, 90};
constexpr PolyPiece Line36Pieces[] = {{9.2848571, -0.013571429}, {9.2991429, -0.017142857, -0.00021428571}, {9.342, -0.016428571, -0.00035714286}, {11.956286, -0.075714286, -9.5238095e-05}, {12.727714, -0.092857143}};
constexpr double Line37Breaks[] = {-20, 20, 60, 90};
constexpr PolyPiece Line37Pieces[] = {{8.297, -0.013571429}, {8.3112857, -0.017142857, -0.00021428571}, {8.3541429, -0.016428571, -0.00035714286}, {10.968429, -0.075714286, -9.5238095e-05}, {11.739857, -0.092857143}};
constexpr double Line38Breaks[] = {-20, 20, 60, 90};
constexpr PolyPiece Line38Pieces[] = {{7.3654286, -0.013571429}, {7.3797143, -0.017142857, -0.00021428571}, {7.4225714, -0.016428571, -0.00035714286}, {10.036857, -0.075714286, -9.5238095e-05}, {10.808286, -0.092857143}};
constexpr double Line39Breaks[] = {-20, 20, 60, 90};
constexpr PolyPiece Line39Pieces[] = {{6.5338571, -0.013571429}, {6.5481429, -0.017142857, -0.00021428571}, {6.591, -0.016428571, -0.00035714286}, {9.2052857, -0.075714286, -9.5238095e-05}, {9.9767143, -0.092857143}};
constexpr double Line40Breaks[] = {-20, 20, 60, 90};
constexpr PolyPiece Line40Pieces[] = {{5.8031429, -0.013571429}, {5.8174286, -0.017142857, -0.00021428571}, {5.8602857, -0.016428571, -0.00035714286}, {8.4745714, -0.075714286, -9.5238095e-05}, {9.246, -0.092857143}};
constexpr double Line41Breaks[] = {-20, 20, 60, 90};
constexpr PolyPiece Line41Pieces[] = {{5.2897143, -0.013571429}, {5.304, -0.017142857, -0.00021428571}, {5.3468571, -0.016428571, -0.00035714286}, {7.9611429, -0.075714286, -9.5238095e-05}, {8.7325714, -0.092857143}};
constexpr double Line42Breaks[] = {-20, 20, 60, 90};
constexpr PolyPiece Line42Pieces[] = {{5.1325714, -0.013571429}, {5.1468571, -0.017142857, -0.00021428571}, {5.1897143, -0.016428571, -0.00035714286}, {7.804, -0.075714286, -9.5238095e-05}, {8.5754286, -0.092857143}};
constexpr double Line43Breaks[] = {-20, 20, 60, 90};
// The heaviest band-6000 line lies 8.246143 below Line33, which is (4·9.903 + 3·6.037)/7.
constexpr PolyPiece Line43Pieces[] = {{4.7754286, -0.013571429}, {4.7897143, -0.017142857, -0.00021428571}, {4.8325714, -0.016428571, -0.00035714286}, {7.4468571, -0.075714286, -9.5238095e-05}, {8.2182857, -0.092857143}};

// Band 8000 ft: the lines of 15000 to 23500 lb.
constexpr double Line44Breaks[] = {-20, 20, 60, 90};
// Band 8000 uses band 6000's breaks. At 90 the 60–90 quadratic and the hottest line both give
// about 7.0097 for this line.
constexpr PolyPiece Line44Pieces[] = {{11.895429, -0.016428571}, {11.881143, -0.022857143, -0.00028571429}, {11.938286, -0.026071429, -0.00026785714}, {13.824, -0.069285714, -7.1428571e-05}, {14.402571, -0.082142857}};
constexpr double Line45Breaks[] = {-20, 20, 60, 90};
// Lies 1.305 below Line44, which is (3·1.705 + 4·1.005)/7.
constexpr PolyPiece Line45Pieces[] = {{10.590429, -0.016428571}, {10.576143, -0.022857143, -0.00028571429}, {10.633286, -0.026071429, -0.00026785714}, {12.519, -0.069285714, -7.1428571e-05}, {13.097571, -0.082142857}};
constexpr double Line46Breaks[] = {-20, 20, 60, 90};
// The coldest slope -0.016428571 equals (3·(-0.005) + 4·(-0.025))/7.
constexpr PolyPiece Line46Pieces[] = {{9.4741429, -0.016428571}, {9.4598571, -0.022857143, -0.00028571429}, {9.517, -0.026071429, -0.00026785714}, {11.402714, -0.069285714, -7.1428571e-05}, {11.981286, -0.082142857}};
constexpr double Line47Breaks[] = {-20, 20, 60, 90};
constexpr PolyPiece Line47Pieces[] = {{8.4141429, -0.016428571}, {8.3998571, -0.022857143, -0.00028571429}, {8.457, -0.026071429, -0.00026785714}, {10.342714, -0.069285714, -7.1428571e-05}, {10.921286, -0.082142857}};
constexpr double Line48Breaks[] = {-20, 20, 60, 90};
constexpr PolyPiece Line48Pieces[] = {{7.497, -0.016428571}, {7.4827143, -0.022857143, -0.00028571429}, {7.5398571, -0.026071429, -0.00026785714}, {9.4255714, -0.069285714, -7.1428571e-05}, {10.004143, -0.082142857}};
constexpr double Line49Breaks[] = {-20, 20, 60, 90};
constexpr PolyPiece Line49Pieces[] = {{6.6215714, -0.016428571}, {6.6072857, -0.022857143, -0.00028571429}, {6.6644286, -0.026071429, -0.00026785714}, {8.5501429, -0.069285714, -7.1428571e-05}, {9.1287143, -0.082142857}};
constexpr double Line50Breaks[] = {-20, 20, 60, 90};
constexpr PolyPiece Line50Pieces[] = {{5.8461429, -0.016428571}, {5.8318571, -0.022857143, -0.00028571429}, {5.889, -0.026071429, -0.00026785714}, {7.7747143, -0.069285714, -7.1428571e-05}, {8.3532857, -0.082142857}};
constexpr double Line51Breaks[] = {-20, 20, 60, 90};
constexpr PolyPiece Line51Pieces[] = {{5.1718571, -0.016428571}, {5.1575714, -0.022857143, -0.00028571429}, {5.2147143, -0.026071429, -0.00026785714}, {7.1004286, -0.069285714, -7.1428571e-05}, {7.679, -0.082142857}};
constexpr double Line52Breaks[] = {-20, 20, 60, 90};
constexpr PolyPiece Line52Pieces[] = {{4.6872857, -0.016428571}, {4.673, -0.022857143, -0.00028571429}, {4.7301429, -0.026071429, -0.00026785714}, {6.6158571, -0.069285714, -7.1428571e-05}, {7.1944286, -0.082142857}};
constexpr double Line53Breaks[] = {-20, 20, 60, 90};
constexpr PolyPiece Line53Pieces[] = {{4.5444286, -0.016428571}, {4.5301429, -0.022857143, -0.00028571429}, {4.5872857, -0.026071429, -0.00026785714}, {6.473, -0.069285714, -7.1428571e-05}, {7.0515714, -0.082142857}};
constexpr double Line54Breaks[] = {-20, 20, 60, 90};
// The heaviest band-8000 line lies 7.693857 below Line44, which is (3·9.903 + 4·6.037)/7.
constexpr PolyPiece Line54Pieces[] = {{4.2015714, -0.016428571}, {4.1872857, -0.022857143, -0.00028571429}, {4.2444286, -0.026071429, -0.00026785714}, {6.1301429, -0.069285714, -7.1428571e-05}, {6.7087143, -0.082142857}};

// Band 10000 ft: the lines of 15000 to 23500 lb.
constexpr double Line55Breaks[] = {-20, 20, 60, 70};
// Band 10000 ends its breaks at 70, so its hottest straight piece, slope -0.071428571, starts 20
// °F colder than band 8000's. At 70 the 60–70 quadratic and that line both give 7.3407 here.
constexpr PolyPiece Line55Pieces[] = {{10.769286, -0.019285714}, {10.726429, -0.028571429, -0.00035714286}, {10.797857, -0.035714286, -0.00017857143}, {9.6407143, 0.0071428571, -0.00057142857}, {12.340714, -0.071428571}};
constexpr double Line56Breaks[] = {-20, 20, 60, 70};
// Lies 1.205 below Line55, which is (2·1.705 + 5·1.005)/7.
constexpr PolyPiece Line56Pieces[] = {{9.5642857, -0.019285714}, {9.5214286, -0.028571429, -0.00035714286}, {9.5928571, -0.035714286, -0.00017857143}, {8.4357143, 0.0071428571, -0.00057142857}, {11.135714, -0.071428571}};
constexpr double Line57Breaks[] = {-20, 20, 60, 70};
// The coldest slope -0.019285714 equals (2·(-0.005) + 5·(-0.025))/7.
constexpr PolyPiece Line57Pieces[] = {{8.5184286, -0.019285714}, {8.4755714, -0.028571429, -0.00035714286}, {8.547, -0.035714286, -0.00017857143}, {7.3898571, 0.0071428571, -0.00057142857}, {10.089857, -0.071428571}};
constexpr double Line58Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line58Pieces[] = {{7.5434286, -0.019285714}, {7.5005714, -0.028571429, -0.00035714286}, {7.572, -0.035714286, -0.00017857143}, {6.4148571, 0.0071428571, -0.00057142857}, {9.1148571, -0.071428571}};
constexpr double Line59Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line59Pieces[] = {{6.697, -0.019285714}, {6.6541429, -0.028571429, -0.00035714286}, {6.7255714, -0.035714286, -0.00017857143}, {5.5684286, 0.0071428571, -0.00057142857}, {8.2684286, -0.071428571}};
constexpr double Line60Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line60Pieces[] = {{5.8777143, -0.019285714}, {5.8348571, -0.028571429, -0.00035714286}, {5.9062857, -0.035714286, -0.00017857143}, {4.7491429, 0.0071428571, -0.00057142857}, {7.4491429, -0.071428571}};
constexpr double Line61Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line61Pieces[] = {{5.1584286, -0.019285714}, {5.1155714, -0.028571429, -0.00035714286}, {5.187, -0.035714286, -0.00017857143}, {4.0298571, 0.0071428571, -0.00057142857}, {6.7298571, -0.071428571}};
constexpr double Line62Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line62Pieces[] = {{4.5405714, -0.019285714}, {4.4977143, -0.028571429, -0.00035714286}, {4.5691429, -0.035714286, -0.00017857143}, {3.412, 0.0071428571, -0.00057142857}, {6.112, -0.071428571}};
constexpr double Line63Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line63Pieces[] = {{4.0848571, -0.019285714}, {4.042, -0.028571429, -0.00035714286}, {4.1134286, -0.035714286, -0.00017857143}, {2.9562857, 0.0071428571, -0.00057142857}, {5.6562857, -0.071428571}};
constexpr double Line64Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line64Pieces[] = {{3.9562857, -0.019285714}, {3.9134286, -0.028571429, -0.00035714286}, {3.9848571, -0.035714286, -0.00017857143}, {2.8277143, 0.0071428571, -0.00057142857}, {5.5277143, -0.071428571}};
constexpr double Line65Breaks[] = {-20, 20, 60, 70};
// The heaviest band-10000 line lies 7.141571 below Line55, which is (2·9.903 + 5·6.037)/7.
constexpr PolyPiece Line65Pieces[] = {{3.6277143, -0.019285714}, {3.5848571, -0.028571429, -0.00035714286}, {3.6562857, -0.035714286, -0.00017857143}, {2.4991429, 0.0071428571, -0.00057142857}, {5.1991429, -0.071428571}};

// Band 12000 ft: the lines of 15000 to 23500 lb.
constexpr double Line66Breaks[] = {-20, 20, 60, 70};
// Band 12000 shares band 10000's breaks. At 70 the 60–70 quadratic and the hottest line both give
// about 6.0289 here.
constexpr PolyPiece Line66Pieces[] = {{9.6431429, -0.022142857}, {9.5717143, -0.034285714, -0.00042857143}, {9.6574286, -0.045357143, -8.9285714e-05}, {8.9288571, -0.021428571, -0.00028571429}, {10.278857, -0.060714286}};
constexpr double Line67Breaks[] = {-20, 20, 60, 70};
// Lies 1.105 below Line66, which is (1.705 + 6·1.005)/7.
constexpr PolyPiece Line67Pieces[] = {{8.5381429, -0.022142857}, {8.4667143, -0.034285714, -0.00042857143}, {8.5524286, -0.045357143, -8.9285714e-05}, {7.8238571, -0.021428571, -0.00028571429}, {9.1738571, -0.060714286}};
constexpr double Line68Breaks[] = {-20, 20, 60, 70};
// The coldest slope -0.022142857 equals (-0.005 + 6·(-0.025))/7.
constexpr PolyPiece Line68Pieces[] = {{7.5627143, -0.022142857}, {7.4912857, -0.034285714, -0.00042857143}, {7.577, -0.045357143, -8.9285714e-05}, {6.8484286, -0.021428571, -0.00028571429}, {8.1984286, -0.060714286}};
constexpr double Line69Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line69Pieces[] = {{6.6727143, -0.022142857}, {6.6012857, -0.034285714, -0.00042857143}, {6.687, -0.045357143, -8.9285714e-05}, {5.9584286, -0.021428571, -0.00028571429}, {7.3084286, -0.060714286}};
constexpr double Line70Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line70Pieces[] = {{5.897, -0.022142857}, {5.8255714, -0.034285714, -0.00042857143}, {5.9112857, -0.045357143, -8.9285714e-05}, {5.1827143, -0.021428571, -0.00028571429}, {6.5327143, -0.060714286}};
constexpr double Line71Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line71Pieces[] = {{5.1338571, -0.022142857}, {5.0624286, -0.034285714, -0.00042857143}, {5.1481429, -0.045357143, -8.9285714e-05}, {4.4195714, -0.021428571, -0.00028571429}, {5.7695714, -0.060714286}};
constexpr double Line72Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line72Pieces[] = {{4.4707143, -0.022142857}, {4.3992857, -0.034285714, -0.00042857143}, {4.485, -0.045357143, -8.9285714e-05}, {3.7564286, -0.021428571, -0.00028571429}, {5.1064286, -0.060714286}};
constexpr double Line73Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line73Pieces[] = {{3.9092857, -0.022142857}, {3.8378571, -0.034285714, -0.00042857143}, {3.9235714, -0.045357143, -8.9285714e-05}, {3.195, -0.021428571, -0.00028571429}, {4.545, -0.060714286}};
constexpr double Line74Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line74Pieces[] = {{3.4824286, -0.022142857}, {3.411, -0.034285714, -0.00042857143}, {3.4967143, -0.045357143, -8.9285714e-05}, {2.7681429, -0.021428571, -0.00028571429}, {4.1181429, -0.060714286}};
constexpr double Line75Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line75Pieces[] = {{3.3681429, -0.022142857}, {3.2967143, -0.034285714, -0.00042857143}, {3.3824286, -0.045357143, -8.9285714e-05}, {2.6538571, -0.021428571, -0.00028571429}, {4.0038571, -0.060714286}};
constexpr double Line76Breaks[] = {-20, 20, 60, 70};
// The heaviest band-12000 line lies 6.589286 below Line66, which is (9.903 + 6·6.037)/7.
constexpr PolyPiece Line76Pieces[] = {{3.0538571, -0.022142857}, {2.9824286, -0.034285714, -0.00042857143}, {3.0681429, -0.045357143, -8.9285714e-05}, {2.3395714, -0.021428571, -0.00028571429}, {3.6895714, -0.060714286}};

// Band 14000 ft: the lines of 15000 to 23500 lb.
constexpr double Line77Breaks[] = {-20, 20, 60};
// Band 14000 keeps only three breaks, -20, 20 and 60, and a single quadratic piece between -20 and
// 20; the pieces meet at 9.017, 7.417 and 5.217. Its 59 °F value, 8.517 - 0.055·59 = 5.272, is the
// one the lower bands weight against Line0's 15.088.
constexpr PolyPiece Line77Pieces[] = {{8.517, -0.025}, {8.417, -0.04, -0.0005}, {8.517, -0.055}, {8.217, -0.05}};
constexpr double Line78Breaks[] = {-20, 20, 60};
// Lies 1.005 below Line77, the smallest first gap of any band.
constexpr PolyPiece Line78Pieces[] = {{7.512, -0.025}, {7.412, -0.04, -0.0005}, {7.512, -0.055}, {7.212, -0.05}};
constexpr double Line79Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line79Pieces[] = {{6.607, -0.025}, {6.507, -0.04, -0.0005}, {6.607, -0.055}, {6.307, -0.05}};
constexpr double Line80Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line80Pieces[] = {{5.802, -0.025}, {5.702, -0.04, -0.0005}, {5.802, -0.055}, {5.502, -0.05}};
constexpr double Line81Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line81Pieces[] = {{5.097, -0.025}, {4.997, -0.04, -0.0005}, {5.097, -0.055}, {4.797, -0.05}};
constexpr double Line82Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line82Pieces[] = {{4.39, -0.025}, {4.29, -0.04, -0.0005}, {4.39, -0.055}, {4.09, -0.05}};
constexpr double Line83Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line83Pieces[] = {{3.783, -0.025}, {3.683, -0.04, -0.0005}, {3.783, -0.055}, {3.483, -0.05}};
constexpr double Line84Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line84Pieces[] = {{3.278, -0.025}, {3.178, -0.04, -0.0005}, {3.278, -0.055}, {2.978, -0.05}};
constexpr double Line85Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line85Pieces[] = {{2.88, -0.025}, {2.78, -0.04, -0.0005}, {2.88, -0.055}, {2.58, -0.05}};
constexpr double Line86Breaks[] = {-20, 20, 60};
// Lies 0.1 below Line85, the narrowest gap in this band, against 0.2 between the same lines in
// band 0.
constexpr PolyPiece Line86Pieces[] = {{2.78, -0.025}, {2.68, -0.04, -0.0005}, {2.78, -0.055}, {2.48, -0.05}};
constexpr double Line87Breaks[] = {-20, 20, 60};
// The heaviest line of the top band lies 6.037 below Line77 at every temperature. Its 20–60 piece,
// 2.48 - 0.055·T, reaches zero near 45.1 °F and is negative above it.
constexpr PolyPiece Line87Pieces[] = {{2.48, -0.025}, {2.38, -0.04, -0.0005}, {2.48, -0.055}, {2.18, -0.05}};

// Lines are in band-major order: band b, at b·2000 ft, holds Lines[11·b] to Lines[11·b + 10],
// lightest weight first, so 8 bands of 11 lines fill all 88 entries in exactly this order. Each
// MakeLine pairs a line's n breaks with its n + 1 pieces, which holds for every line above.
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
};

} // namespace

// The counts 8 and 11 describe the layout of Lines: 8 bands of 11 weight lines, 88 entries in all.
const BandChartTable FinalSegGradChartTable{EightBands, 8, Lines, 11, InterpWeightTakeoff};

// NetFinalSegGradientCalc reaches this through InterpBetweenBands with 2000-ft steps, once for
// each of the two bands around FinalSegAltitude; the band argument is in feet and matches the 0 to
// 14000 ft bands above.
void FinalSegGradChart(double band) { EvaluateBandChart(FinalSegGradChartTable, band); }
// clang-format on
