// clang-format off
// Near-obstacle climb-gradient chart, flaps 20: 8 bands of 11 weight lines in ChartTemp (deg F), %.
//
// Supplied lines (all but the given ones): separable in weight and temperature, G(T, A, W) = V(A, W) +
// D(T, A), with D(T, A) = (1 - A/14000)·[L0(T) - L0(59)] + (A/14000)·[L14(T) - L14(59)], where V = V8(A,
// W) - 1.0 + 0.1·A/14000, V8 the 59 °F values of the flaps-8 near-obstacle chart (linear in A between its
// bands 0 and 14000); L0 is the given band 0 line of 15000 lb and L14 the given band 14000 line of 23000
// lb. The given 23500 lb line of band 14000 stands as it is, crossing its neighbours. Each line is that
// target projected onto the target's own breaks that its band allows: while more than seven remain, the
// inner break whose removal moves the line least goes. A piece on which the target is one polynomial of
// degree <= 2 (<= 1 for the coldest and hottest pieces) takes it; any other piece is the quadratic through
// its two breaks and their midpoint; the coldest and hottest pieces are the straight lines through their
// break and 20 °F beyond it, or the page's temperature limit if further (-49 °F at the cold end, the
// page's highest temperature at the band at the hot end). The three pieces of bands 0 and 2000 that gain
// most from it are cubics through four equispaced nodes instead. Neighbouring pieces meet exactly;
// coefficients of supplied lines are rounded to 8 significant digits.
//
// The given lines are copied as the chart states them; every other line is supplied by the rule above.
// The supplied lines are not the aircraft's certified chart data.
// Written by tools/gradient_charts.py --write; edit the generator, not this file.
#include "charts/band_helpers.h"
#include "takeoff/gradients/gradient_charts.h"

namespace {

// Band 0 ft: the lines of 15000 to 23500 lb.
constexpr double Line0Breaks[] = {0, 60, 70, 80, 90, 110};
// Each piece's coefficients act as ascending powers of ChartTemp in °F, and that is the reading
// under which neighbouring pieces meet. Each line has one more piece than breaks: the first piece
// runs below the first break, piece k between breaks k-1 and k, and the last above the last break.
// Traced on Line0: 12.6 below 0 °F; 12.6 - 0.005·60 = 12.3 at 60 °F, where the constant 12.3 takes
// over; 13.0 - 0.01·80 = 16.2 - 0.05·80 = 12.2 at 80 °F.
constexpr PolyPiece Line0Pieces[] = {{12.6}, {12.6, -0.005}, {12.3}, {13.0, -0.01}, {16.2, -0.05}, {18.9, -0.035, -0.0005}, {23.3, -0.13}};
constexpr double Line1Breaks[] = {0, 60, 70, 80, 90, 110};
constexpr PolyPiece Line1Pieces[] = {{11.1}, {11.1, -0.005}, {10.8}, {11.5, -0.01}, {14.7, -0.05}, {17.4, -0.035, -0.0005}, {21.8, -0.13}};
constexpr double Line2Breaks[] = {0, 60, 70, 80, 90, 110};
constexpr PolyPiece Line2Pieces[] = {{9.8}, {9.8, -0.005}, {9.5}, {10.2, -0.01}, {13.4, -0.05}, {16.1, -0.035, -0.0005}, {20.5, -0.13}};
constexpr double Line3Breaks[] = {0, 60, 70, 80, 90, 110};
// The coldest piece of each band 0 line is a constant, so band 0 is flat below 0 °F. Every line of
// the higher bands except Line87 puts its first break at -20 °F instead and slopes below it.
constexpr PolyPiece Line3Pieces[] = {{8.6}, {8.6, -0.005}, {8.3}, {9, -0.01}, {12.2, -0.05}, {14.9, -0.035, -0.0005}, {19.3, -0.13}};
constexpr double Line4Breaks[] = {0, 60, 70, 80, 90, 110};
constexpr PolyPiece Line4Pieces[] = {{7.4}, {7.4, -0.005}, {7.1}, {7.8, -0.01}, {11, -0.05}, {13.7, -0.035, -0.0005}, {18.1, -0.13}};
constexpr double Line5Breaks[] = {0, 60, 70, 80, 90, 110};
// The steps between neighbouring band 0 lines are uneven. Counting down from Line0 they are 1.5,
// 1.3, 1.2, 1.2, 1.005, 0.989, 0.906, 0.6, 0.2 and 0.305. Each later line still lies lower at
// every temperature.
constexpr PolyPiece Line5Pieces[] = {{6.395}, {6.395, -0.005}, {6.095}, {6.795, -0.01}, {9.995, -0.05}, {12.695, -0.035, -0.0005}, {17.095, -0.13}};
constexpr double Line6Breaks[] = {0, 60, 70, 80, 90, 110};
// The 90 to 110 °F quadratic joins its neighbours at both ends. On Line6 it gives 11.706 - 3.15 -
// 4.05 = 4.506 at 90 °F, which equals 9.006 - 0.05·90. At 110 °F it gives 11.706 - 3.85 - 6.05 =
// 1.806, which equals 16.106 - 0.13·110.
constexpr PolyPiece Line6Pieces[] = {{5.406}, {5.406, -0.005}, {5.106}, {5.806, -0.01}, {9.006, -0.05}, {11.706, -0.035, -0.0005}, {16.106, -0.13}};
constexpr double Line7Breaks[] = {0, 60, 70, 80, 90, 110};
constexpr PolyPiece Line7Pieces[] = {{4.5}, {4.5, -0.005}, {4.2}, {4.9, -0.01}, {8.1, -0.05}, {10.8, -0.035, -0.0005}, {15.2, -0.13}};
constexpr double Line8Breaks[] = {0, 60, 70, 80, 90, 110};
constexpr PolyPiece Line8Pieces[] = {{3.9}, {3.9, -0.005}, {3.6}, {4.3, -0.01}, {7.5, -0.05}, {10.2, -0.035, -0.0005}, {14.6, -0.13}};
constexpr double Line9Breaks[] = {0, 60, 70, 80, 90, 110};
constexpr PolyPiece Line9Pieces[] = {{3.7}, {3.7, -0.005}, {3.4}, {4.1, -0.01}, {7.3, -0.05}, {10, -0.035, -0.0005}, {14.4, -0.13}};
constexpr double Line10Breaks[] = {0, 60, 70, 80, 90, 110};
// Line10 closes band 0 and lies 9.205 below Line0 everywhere. The next array starts band 2000, so
// the arrays are numbered straight through the bands with eleven lines per band, in the same order
// Lines lists them.
constexpr PolyPiece Line10Pieces[] = {{3.395}, {3.395, -0.005}, {3.095}, {3.795, -0.01}, {6.995, -0.05}, {9.695, -0.035, -0.0005}, {14.095, -0.13}};

// Band 2000 ft: the lines of 15000 to 23500 lb.
constexpr double Line11Breaks[] = {-20, 20, 60, 70, 80, 90, 110};
constexpr PolyPiece Line11Pieces[] = {{11.733857, -0.0042857143}, {11.737429, -0.0071428571, -0.00015178571, 3.300931e-21}, {11.791, -0.012857143}, {11.533857, -0.0085714286}, {12.133857, -0.017142857}, {14.876714, -0.051428571}, {17.191, -0.038571429, -0.00042857143}, {20.962429, -0.12}};
constexpr double Line12Breaks[] = {-20, 20, 60, 70, 80, 90, 110};
// Band 2000 is 1/7 of the way from band 0 to band 14000, and the shared slopes blend the two in
// that ratio. Below -20 °F the slope is (1/7)·(-0.03) = -0.0042857143, because band 0 is flat
// there. Above 110 °F it is (6/7)·(-0.13) + (1/7)·(-0.06) = -0.12.
constexpr PolyPiece Line12Pieces[] = {{10.318571, -0.0042857143}, {10.322143, -0.0071428571, -0.00015178571, -1.2159916e-19}, {10.375714, -0.012857143}, {10.118571, -0.0085714286}, {10.718571, -0.017142857}, {13.461429, -0.051428571}, {15.775714, -0.038571429, -0.00042857143}, {19.547143, -0.12}};
constexpr double Line13Breaks[] = {-20, 20, 60, 70, 80, 90, 110};
constexpr PolyPiece Line13Pieces[] = {{9.0895714, -0.0042857143}, {9.0931429, -0.0071428571, -0.00015178571, -1.2159916e-19}, {9.1467143, -0.012857143}, {8.8895714, -0.0085714286}, {9.4895714, -0.017142857}, {12.232429, -0.051428571}, {14.546714, -0.038571429, -0.00042857143}, {18.318143, -0.12}};
constexpr double Line14Breaks[] = {-20, 20, 60, 70, 80, 90, 110};
// At 2000 ft the target changes slope at both -20 and 0 °F, and only seven breaks may stay, so
// this band has no break at 0. The -20 to 20 °F piece is then the quadratic through -20, 0 and 20
// °F. Measured from 0 °F the target is 0.0714286 at -20 °F and -0.2142857 at 20 °F. That gives a
// linear term of (-0.2142857 - 0.0714286)/40 = -0.0071428571 and a square term of (-0.2142857 +
// 0.0714286)/800 = -0.00017857143.
constexpr PolyPiece Line14Pieces[] = {{7.9447143, -0.0042857143}, {7.959, -0.0071428571, -0.00017857143}, {8.0018571, -0.012857143}, {7.7447143, -0.0085714286}, {8.3447143, -0.017142857}, {11.087571, -0.051428571}, {13.401857, -0.038571429, -0.00042857143}, {17.173286, -0.12}};
constexpr double Line15Breaks[] = {-20, 20, 60, 70, 80, 90, 110};
constexpr PolyPiece Line15Pieces[] = {{6.8024286, -0.0042857143}, {6.8167143, -0.0071428571, -0.00017857143}, {6.8595714, -0.012857143}, {6.6024286, -0.0085714286}, {7.2024286, -0.017142857}, {9.9452857, -0.051428571}, {12.259571, -0.038571429, -0.00042857143}, {16.031, -0.12}};
constexpr double Line16Breaks[] = {-20, 20, 60, 70, 80, 90, 110};
constexpr PolyPiece Line16Pieces[] = {{5.8532857, -0.0042857143}, {5.8675714, -0.0071428571, -0.00017857143}, {5.9104286, -0.012857143}, {5.6532857, -0.0085714286}, {6.2532857, -0.017142857}, {8.9961429, -0.051428571}, {11.310429, -0.038571429, -0.00042857143}, {15.081857, -0.12}};
constexpr double Line17Breaks[] = {-20, 20, 60, 70, 80, 90, 110};
// Each straight middle piece is the 1/7 blend of the band 0 and band 14000 slopes. From 20 to 60
// °F: (6/7)·(-0.005) + (1/7)·(-0.06) = -0.012857143. From 70 to 80 °F: (6/7)·(-0.01) +
// (1/7)·(-0.06) = -0.017142857.
constexpr PolyPiece Line17Pieces[] = {{4.9187143, -0.0042857143}, {4.933, -0.0071428571, -0.00017857143}, {4.9758571, -0.012857143}, {4.7187143, -0.0085714286}, {5.3187143, -0.017142857}, {8.0615714, -0.051428571}, {10.375857, -0.038571429, -0.00042857143}, {14.147286, -0.12}};
constexpr double Line18Breaks[] = {-20, 20, 60, 70, 80, 90, 110};
// The 90 to 110 °F quadratic is blended the same way. Its linear term is (6/7)·(-0.035) +
// (1/7)·(-0.06) = -0.038571429. Its square term is (6/7)·(-0.0005) = -0.00042857143, because the
// band 14000 shape is straight there.
constexpr PolyPiece Line18Pieces[] = {{4.0571429, -0.0042857143}, {4.0714286, -0.0071428571, -0.00017857143}, {4.1142857, -0.012857143}, {3.8571429, -0.0085714286}, {4.4571429, -0.017142857}, {7.2, -0.051428571}, {9.5142857, -0.038571429, -0.00042857143}, {13.285714, -0.12}};
constexpr double Line19Breaks[] = {-20, 20, 60, 70, 80, 90, 110};
constexpr PolyPiece Line19Pieces[] = {{3.4857143, -0.0042857143}, {3.5, -0.0071428571, -0.00017857143}, {3.5428571, -0.012857143}, {3.2857143, -0.0085714286}, {3.8857143, -0.017142857}, {6.6285714, -0.051428571}, {8.9428571, -0.038571429, -0.00042857143}, {12.714286, -0.12}};
constexpr double Line20Breaks[] = {-20, 20, 60, 70, 80, 90, 110};
constexpr PolyPiece Line20Pieces[] = {{3.3, -0.0042857143}, {3.3142857, -0.0071428571, -0.00017857143}, {3.3571429, -0.012857143}, {3.1, -0.0085714286}, {3.7, -0.017142857}, {6.4428571, -0.051428571}, {8.7571429, -0.038571429, -0.00042857143}, {12.528571, -0.12}};
constexpr double Line21Breaks[] = {-20, 20, 60, 70, 80, 90, 110};
// Line21 is the band's last line. Its pieces meet as the others do: at 20 °F, 3.01 - 0.1428571 -
// 0.0714286 = 2.7957143 equals 3.0528571 - 0.012857143·20.
constexpr PolyPiece Line21Pieces[] = {{2.9957143, -0.0042857143}, {3.01, -0.0071428571, -0.00017857143}, {3.0528571, -0.012857143}, {2.7957143, -0.0085714286}, {3.3957143, -0.017142857}, {6.1385714, -0.051428571}, {8.4528571, -0.038571429, -0.00042857143}, {12.224286, -0.12}};

// Band 4000 ft: the lines of 15000 to 23500 lb.
constexpr double Line22Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
// Band 4000 keeps a break at 0 °F that band 2000 lacks, so its cold quadratic is split in two.
// Both halves have square term (2/7)·(-0.0005) = -0.00014285714. The slope jumps at 0 °F from
// -0.01 to -0.013571429, a step of (5/7)·0.005.
constexpr PolyPiece Line22Pieces[] = {{10.867714, -0.0085714286}, {10.896286, -0.01, -0.00014285714}, {10.896286, -0.013571429, -0.00014285714}, {10.982, -0.020714286}, {10.767714, -0.017142857}, {11.267714, -0.024285714}, {13.553429, -0.052857143}, {18.985485, -0.11321332}};
constexpr double Line23Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
// The hottest piece has slope -0.11321332, not the plain blend (5/7)·(-0.13) + (2/7)·(-0.06) =
// -0.11. Beyond 90 °F the target still bends, so this piece is a chord from 90 °F. It still starts
// on the 80 to 90 °F piece: for Line22 both give 8.796286 at 90 °F.
constexpr PolyPiece Line23Pieces[] = {{9.5371429, -0.0085714286}, {9.5657143, -0.01, -0.00014285714}, {9.5657143, -0.013571429, -0.00014285714}, {9.6514286, -0.020714286}, {9.4371429, -0.017142857}, {9.9371429, -0.024285714}, {12.222857, -0.052857143}, {17.654913, -0.11321332}};
constexpr double Line24Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
constexpr PolyPiece Line24Pieces[] = {{8.3791429, -0.0085714286}, {8.4077143, -0.01, -0.00014285714}, {8.4077143, -0.013571429, -0.00014285714}, {8.4934286, -0.020714286}, {8.2791429, -0.017142857}, {8.7791429, -0.024285714}, {11.064857, -0.052857143}, {16.496913, -0.11321332}};
constexpr double Line25Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
constexpr PolyPiece Line25Pieces[] = {{7.2894286, -0.0085714286}, {7.318, -0.01, -0.00014285714}, {7.318, -0.013571429, -0.00014285714}, {7.4037143, -0.020714286}, {7.1894286, -0.017142857}, {7.6894286, -0.024285714}, {9.9751429, -0.052857143}, {15.407199, -0.11321332}};
constexpr double Line26Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
// From 20 to 60 °F the slope is (5/7)·(-0.005) + (2/7)·(-0.06) = -0.020714286. From 60 to 70 °F
// band 0 is flat, leaving (2/7)·(-0.06) = -0.017142857.
constexpr PolyPiece Line26Pieces[] = {{6.2048571, -0.0085714286}, {6.2334286, -0.01, -0.00014285714}, {6.2334286, -0.013571429, -0.00014285714}, {6.3191429, -0.020714286}, {6.1048571, -0.017142857}, {6.6048571, -0.024285714}, {8.8905714, -0.052857143}, {14.322628, -0.11321332}};
constexpr double Line27Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
constexpr PolyPiece Line27Pieces[] = {{5.3115714, -0.0085714286}, {5.3401429, -0.01, -0.00014285714}, {5.3401429, -0.013571429, -0.00014285714}, {5.4258571, -0.020714286}, {5.2115714, -0.017142857}, {5.7115714, -0.024285714}, {7.9972857, -0.052857143}, {13.429342, -0.11321332}};
constexpr double Line28Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
constexpr PolyPiece Line28Pieces[] = {{4.4314286, -0.0085714286}, {4.46, -0.01, -0.00014285714}, {4.46, -0.013571429, -0.00014285714}, {4.5457143, -0.020714286}, {4.3314286, -0.017142857}, {4.8314286, -0.024285714}, {7.1171429, -0.052857143}, {12.549199, -0.11321332}};
constexpr double Line29Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
// As in every band, only the constants differ between lines. Line29 lies 0.5428572 above Line30 at
// every temperature.
constexpr PolyPiece Line29Pieces[] = {{3.6142857, -0.0085714286}, {3.6428571, -0.01, -0.00014285714}, {3.6428571, -0.013571429, -0.00014285714}, {3.7285714, -0.020714286}, {3.5142857, -0.017142857}, {4.0142857, -0.024285714}, {6.3, -0.052857143}, {11.732056, -0.11321332}};
constexpr double Line30Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
constexpr PolyPiece Line30Pieces[] = {{3.0714286, -0.0085714286}, {3.1, -0.01, -0.00014285714}, {3.1, -0.013571429, -0.00014285714}, {3.1857143, -0.020714286}, {2.9714286, -0.017142857}, {3.4714286, -0.024285714}, {5.7571429, -0.052857143}, {11.189199, -0.11321332}};
constexpr double Line31Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
constexpr PolyPiece Line31Pieces[] = {{2.9, -0.0085714286}, {2.9285714, -0.01, -0.00014285714}, {2.9285714, -0.013571429, -0.00014285714}, {3.0142857, -0.020714286}, {2.8, -0.017142857}, {3.3, -0.024285714}, {5.5857143, -0.052857143}, {11.01777, -0.11321332}};
constexpr double Line32Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
// Line32 is the lowest line of band 4000. It stays above zero up to 90 °F: 5.2821429 -
// 0.052857143·90 = 0.525.
constexpr PolyPiece Line32Pieces[] = {{2.5964286, -0.0085714286}, {2.625, -0.01, -0.00014285714}, {2.625, -0.013571429, -0.00014285714}, {2.7107143, -0.020714286}, {2.4964286, -0.017142857}, {2.9964286, -0.024285714}, {5.2821429, -0.052857143}, {10.714199, -0.11321332}};

// Band 6000 ft: the lines of 15000 to 23500 lb.
constexpr double Line33Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
// Band 6000 blends in the ratio 3/7. Below -20 °F the slope is (3/7)·(-0.03) = -0.012857143. From
// -20 to 0 °F the piece is -0.015·T - 0.00021428571·T², both terms being 3/7 of the band 14000
// ones. From 0 to 20 °F the linear term steepens by (4/7)·0.005 to -0.017857143.
constexpr PolyPiece Line33Pieces[] = {{10.001571, -0.012857143}, {10.044429, -0.015, -0.00021428571}, {10.044429, -0.017857143, -0.00021428571}, {10.173, -0.028571429}, {10.001571, -0.025714286}, {10.401571, -0.031428571}, {12.230143, -0.054285714}, {16.601571, -0.10285714}};
constexpr double Line34Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
constexpr PolyPiece Line34Pieces[] = {{8.7557143, -0.012857143}, {8.7985714, -0.015, -0.00021428571}, {8.7985714, -0.017857143, -0.00021428571}, {8.9271429, -0.028571429}, {8.7557143, -0.025714286}, {9.1557143, -0.031428571}, {10.984286, -0.054285714}, {15.355714, -0.10285714}};
constexpr double Line35Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
constexpr PolyPiece Line35Pieces[] = {{7.6687143, -0.012857143}, {7.7115714, -0.015, -0.00021428571}, {7.7115714, -0.017857143, -0.00021428571}, {7.8401429, -0.028571429}, {7.6687143, -0.025714286}, {8.0687143, -0.031428571}, {9.8972857, -0.054285714}, {14.268714, -0.10285714}};
constexpr double Line36Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
constexpr PolyPiece Line36Pieces[] = {{6.6341429, -0.012857143}, {6.677, -0.015, -0.00021428571}, {6.677, -0.017857143, -0.00021428571}, {6.8055714, -0.028571429}, {6.6341429, -0.025714286}, {7.0341429, -0.031428571}, {8.8627143, -0.054285714}, {13.234143, -0.10285714}};
constexpr double Line37Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
constexpr PolyPiece Line37Pieces[] = {{5.6072857, -0.012857143}, {5.6501429, -0.015, -0.00021428571}, {5.6501429, -0.017857143, -0.00021428571}, {5.7787143, -0.028571429}, {5.6072857, -0.025714286}, {6.0072857, -0.031428571}, {7.8358571, -0.054285714}, {12.207286, -0.10285714}};
constexpr double Line38Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
// From 20 to 60 °F the slope is (4/7)·(-0.005) + (3/7)·(-0.06) = -0.028571429. The hottest piece,
// at -0.10285714, is again a chord, steeper than the blended -0.1.
constexpr PolyPiece Line38Pieces[] = {{4.7698571, -0.012857143}, {4.8127143, -0.015, -0.00021428571}, {4.8127143, -0.017857143, -0.00021428571}, {4.9412857, -0.028571429}, {4.7698571, -0.025714286}, {5.1698571, -0.031428571}, {6.9984286, -0.054285714}, {11.369857, -0.10285714}};
constexpr double Line39Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
constexpr PolyPiece Line39Pieces[] = {{3.9441429, -0.012857143}, {3.987, -0.015, -0.00021428571}, {3.987, -0.017857143, -0.00021428571}, {4.1155714, -0.028571429}, {3.9441429, -0.025714286}, {4.3441429, -0.031428571}, {6.1727143, -0.054285714}, {10.544143, -0.10285714}};
constexpr double Line40Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
constexpr PolyPiece Line40Pieces[] = {{3.1714286, -0.012857143}, {3.2142857, -0.015, -0.00021428571}, {3.2142857, -0.017857143, -0.00021428571}, {3.3428571, -0.028571429}, {3.1714286, -0.025714286}, {3.5714286, -0.031428571}, {5.4, -0.054285714}, {9.7714286, -0.10285714}};
constexpr double Line41Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
constexpr PolyPiece Line41Pieces[] = {{2.6571429, -0.012857143}, {2.7, -0.015, -0.00021428571}, {2.7, -0.017857143, -0.00021428571}, {2.8285714, -0.028571429}, {2.6571429, -0.025714286}, {3.0571429, -0.031428571}, {4.8857143, -0.054285714}, {9.2571429, -0.10285714}};
constexpr double Line42Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
constexpr PolyPiece Line42Pieces[] = {{2.5, -0.012857143}, {2.5428571, -0.015, -0.00021428571}, {2.5428571, -0.017857143, -0.00021428571}, {2.6714286, -0.028571429}, {2.5, -0.025714286}, {2.9, -0.031428571}, {4.7285714, -0.054285714}, {9.1, -0.10285714}};
constexpr double Line43Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
// Line43 closes band 6000. At 90 °F it gives 4.4257143 - 4.8857143 = -0.46 on both of the last two
// pieces, so the lowest weight lines here go negative in the heat.
constexpr PolyPiece Line43Pieces[] = {{2.1971429, -0.012857143}, {2.24, -0.015, -0.00021428571}, {2.24, -0.017857143, -0.00021428571}, {2.3685714, -0.028571429}, {2.1971429, -0.025714286}, {2.5971429, -0.031428571}, {4.4257143, -0.054285714}, {8.7971429, -0.10285714}};

// Band 8000 ft: the lines of 15000 to 23500 lb.
constexpr double Line44Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
// Band 8000 blends in the ratio 4/7, so the slope below -20 °F is (4/7)·(-0.03) = -0.017142857.
// Line44 meets its next piece at -20 °F: 9.1354286 + 0.3428571 = 9.1925714 + 0.4 - 0.1142857 =
// 9.4782857.
constexpr PolyPiece Line44Pieces[] = {{9.1354286, -0.017142857}, {9.1925714, -0.02, -0.00028571429}, {9.1925714, -0.022142857, -0.00028571429}, {9.364, -0.036428571}, {9.2354286, -0.034285714}, {9.5354286, -0.038571429}, {10.906857, -0.055714286}, {14.185429, -0.092142857}};
constexpr double Line45Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
constexpr PolyPiece Line45Pieces[] = {{7.9742857, -0.017142857}, {8.0314286, -0.02, -0.00028571429}, {8.0314286, -0.022142857, -0.00028571429}, {8.2028571, -0.036428571}, {8.0742857, -0.034285714}, {8.3742857, -0.038571429}, {9.7457143, -0.055714286}, {13.024286, -0.092142857}};
constexpr double Line46Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
constexpr PolyPiece Line46Pieces[] = {{6.9582857, -0.017142857}, {7.0154286, -0.02, -0.00028571429}, {7.0154286, -0.022142857, -0.00028571429}, {7.1868571, -0.036428571}, {7.0582857, -0.034285714}, {7.3582857, -0.038571429}, {8.7297143, -0.055714286}, {12.008286, -0.092142857}};
constexpr double Line47Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
// From 20 to 60 °F the slope is (3/7)·(-0.005) + (4/7)·(-0.06) = -0.036428571. From 60 to 70 °F it
// is (4/7)·(-0.06) = -0.034285714.
constexpr PolyPiece Line47Pieces[] = {{5.9788571, -0.017142857}, {6.036, -0.02, -0.00028571429}, {6.036, -0.022142857, -0.00028571429}, {6.2074286, -0.036428571}, {6.0788571, -0.034285714}, {6.3788571, -0.038571429}, {7.7502857, -0.055714286}, {11.028857, -0.092142857}};
constexpr double Line48Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
constexpr PolyPiece Line48Pieces[] = {{5.0097143, -0.017142857}, {5.0668571, -0.02, -0.00028571429}, {5.0668571, -0.022142857, -0.00028571429}, {5.2382857, -0.036428571}, {5.1097143, -0.034285714}, {5.4097143, -0.038571429}, {6.7811429, -0.055714286}, {10.059714, -0.092142857}};
constexpr double Line49Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
constexpr PolyPiece Line49Pieces[] = {{4.2281429, -0.017142857}, {4.2852857, -0.02, -0.00028571429}, {4.2852857, -0.022142857, -0.00028571429}, {4.4567143, -0.036428571}, {4.3281429, -0.034285714}, {4.6281429, -0.038571429}, {5.9995714, -0.055714286}, {9.2781429, -0.092142857}};
constexpr double Line50Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
constexpr PolyPiece Line50Pieces[] = {{3.4568571, -0.017142857}, {3.514, -0.02, -0.00028571429}, {3.514, -0.022142857, -0.00028571429}, {3.6854286, -0.036428571}, {3.5568571, -0.034285714}, {3.8568571, -0.038571429}, {5.2282857, -0.055714286}, {8.5068571, -0.092142857}};
constexpr double Line51Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
constexpr PolyPiece Line51Pieces[] = {{2.7285714, -0.017142857}, {2.7857143, -0.02, -0.00028571429}, {2.7857143, -0.022142857, -0.00028571429}, {2.9571429, -0.036428571}, {2.8285714, -0.034285714}, {3.1285714, -0.038571429}, {4.5, -0.055714286}, {7.7785714, -0.092142857}};
constexpr double Line52Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
constexpr PolyPiece Line52Pieces[] = {{2.2428571, -0.017142857}, {2.3, -0.02, -0.00028571429}, {2.3, -0.022142857, -0.00028571429}, {2.4714286, -0.036428571}, {2.3428571, -0.034285714}, {2.6428571, -0.038571429}, {4.0142857, -0.055714286}, {7.2928571, -0.092142857}};
constexpr double Line53Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
constexpr PolyPiece Line53Pieces[] = {{2.1, -0.017142857}, {2.1571429, -0.02, -0.00028571429}, {2.1571429, -0.022142857, -0.00028571429}, {2.3285714, -0.036428571}, {2.2, -0.034285714}, {2.5, -0.038571429}, {3.8714286, -0.055714286}, {7.15, -0.092142857}};
constexpr double Line54Breaks[] = {-20, 0, 20, 60, 70, 80, 90};
// Line54 ends band 8000 and lies 0.3021429 below Line53 on each piece.
constexpr PolyPiece Line54Pieces[] = {{1.7978571, -0.017142857}, {1.855, -0.02, -0.00028571429}, {1.855, -0.022142857, -0.00028571429}, {2.0264286, -0.036428571}, {1.8978571, -0.034285714}, {2.1978571, -0.038571429}, {3.5692857, -0.055714286}, {6.8478571, -0.092142857}};

// Band 10000 ft: the lines of 15000 to 23500 lb.
constexpr double Line55Breaks[] = {-20, 0, 20, 60, 70, 80};
// Band 10000 has no break above 80 °F, so one chord of slope -0.068571429 covers everything
// hotter. For Line55 both pieces give 5.0121428 at 80 °F. The 20 to 60 °F slope is (2/7)·(-0.005)
// + (5/7)·(-0.06) = -0.044285714.
constexpr PolyPiece Line55Pieces[] = {{8.2692857, -0.021428571}, {8.3407143, -0.025, -0.00035714286}, {8.3407143, -0.026428571, -0.00035714286}, {8.555, -0.044285714}, {8.4692857, -0.042857143}, {8.6692857, -0.045714286}, {10.497857, -0.068571429}};
constexpr double Line56Breaks[] = {-20, 0, 20, 60, 70, 80};
constexpr PolyPiece Line56Pieces[] = {{7.1928571, -0.021428571}, {7.2642857, -0.025, -0.00035714286}, {7.2642857, -0.026428571, -0.00035714286}, {7.4785714, -0.044285714}, {7.3928571, -0.042857143}, {7.5928571, -0.045714286}, {9.4214286, -0.068571429}};
constexpr double Line57Breaks[] = {-20, 0, 20, 60, 70, 80};
constexpr PolyPiece Line57Pieces[] = {{6.2478571, -0.021428571}, {6.3192857, -0.025, -0.00035714286}, {6.3192857, -0.026428571, -0.00035714286}, {6.5335714, -0.044285714}, {6.4478571, -0.042857143}, {6.6478571, -0.045714286}, {8.4764286, -0.068571429}};
constexpr double Line58Breaks[] = {-20, 0, 20, 60, 70, 80};
constexpr PolyPiece Line58Pieces[] = {{5.3235714, -0.021428571}, {5.395, -0.025, -0.00035714286}, {5.395, -0.026428571, -0.00035714286}, {5.6092857, -0.044285714}, {5.5235714, -0.042857143}, {5.7235714, -0.045714286}, {7.5521429, -0.068571429}};
constexpr double Line59Breaks[] = {-20, 0, 20, 60, 70, 80};
// Each line of band 10000 has six breaks and seven pieces, against seven and eight in bands 2000
// to 8000. MakeLine is handed both arrays, so the piece count follows the breaks line by line.
constexpr PolyPiece Line59Pieces[] = {{4.4121429, -0.021428571}, {4.4835714, -0.025, -0.00035714286}, {4.4835714, -0.026428571, -0.00035714286}, {4.6978571, -0.044285714}, {4.6121429, -0.042857143}, {4.8121429, -0.045714286}, {6.6407143, -0.068571429}};
constexpr double Line60Breaks[] = {-20, 0, 20, 60, 70, 80};
constexpr PolyPiece Line60Pieces[] = {{3.6864286, -0.021428571}, {3.7578571, -0.025, -0.00035714286}, {3.7578571, -0.026428571, -0.00035714286}, {3.9721429, -0.044285714}, {3.8864286, -0.042857143}, {4.0864286, -0.045714286}, {5.915, -0.068571429}};
constexpr double Line61Breaks[] = {-20, 0, 20, 60, 70, 80};
constexpr PolyPiece Line61Pieces[] = {{2.9695714, -0.021428571}, {3.041, -0.025, -0.00035714286}, {3.041, -0.026428571, -0.00035714286}, {3.2552857, -0.044285714}, {3.1695714, -0.042857143}, {3.3695714, -0.045714286}, {5.1981429, -0.068571429}};
constexpr double Line62Breaks[] = {-20, 0, 20, 60, 70, 80};
constexpr PolyPiece Line62Pieces[] = {{2.2857143, -0.021428571}, {2.3571429, -0.025, -0.00035714286}, {2.3571429, -0.026428571, -0.00035714286}, {2.5714286, -0.044285714}, {2.4857143, -0.042857143}, {2.6857143, -0.045714286}, {4.5142857, -0.068571429}};
constexpr double Line63Breaks[] = {-20, 0, 20, 60, 70, 80};
constexpr PolyPiece Line63Pieces[] = {{1.8285714, -0.021428571}, {1.9, -0.025, -0.00035714286}, {1.9, -0.026428571, -0.00035714286}, {2.1142857, -0.044285714}, {2.0285714, -0.042857143}, {2.2285714, -0.045714286}, {4.0571429, -0.068571429}};
constexpr double Line64Breaks[] = {-20, 0, 20, 60, 70, 80};
constexpr PolyPiece Line64Pieces[] = {{1.7, -0.021428571}, {1.7714286, -0.025, -0.00035714286}, {1.7714286, -0.026428571, -0.00035714286}, {1.9857143, -0.044285714}, {1.9, -0.042857143}, {2.1, -0.045714286}, {3.9285714, -0.068571429}};
constexpr double Line65Breaks[] = {-20, 0, 20, 60, 70, 80};
// Line65 closes band 10000. Like Line54, Line43 and Line32 before it, it lies about 0.3 below the
// line above it.
constexpr PolyPiece Line65Pieces[] = {{1.3985714, -0.021428571}, {1.47, -0.025, -0.00035714286}, {1.47, -0.026428571, -0.00035714286}, {1.6842857, -0.044285714}, {1.5985714, -0.042857143}, {1.7985714, -0.045714286}, {3.6271429, -0.068571429}};

// Band 12000 ft: the lines of 15000 to 23500 lb.
constexpr double Line66Breaks[] = {-20, 20, 60, 70};
// Band 12000 has no break at 0 °F. Its -20 to 20 °F piece is the quadratic through -20, 0 and 20
// °F, with the band 0 kink folded in. Measured from 0 °F the target is 0.4285714 at -20 °F and
// -0.7857143 at 20 °F. That gives a square term of (-0.7857143 + 0.4285714)/800 = -0.00044642857,
// steeper than the (6/7)·(-0.0005) of the band 14000 shape alone.
constexpr PolyPiece Line66Pieces[] = {{7.4031429, -0.025714286}, {7.4888571, -0.030357143, -0.00044642857}, {7.746, -0.052142857}, {7.7031429, -0.051428571}, {8.0031429, -0.055714286}};
constexpr double Line67Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line67Pieces[] = {{6.4114286, -0.025714286}, {6.4971429, -0.030357143, -0.00044642857}, {6.7542857, -0.052142857}, {6.7114286, -0.051428571}, {7.0114286, -0.055714286}};
constexpr double Line68Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line68Pieces[] = {{5.5374286, -0.025714286}, {5.6231429, -0.030357143, -0.00044642857}, {5.8802857, -0.052142857}, {5.8374286, -0.051428571}, {6.1374286, -0.055714286}};
constexpr double Line69Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line69Pieces[] = {{4.6682857, -0.025714286}, {4.754, -0.030357143, -0.00044642857}, {5.0111429, -0.052142857}, {4.9682857, -0.051428571}, {5.2682857, -0.055714286}};
constexpr double Line70Breaks[] = {-20, 20, 60, 70};
// From 20 to 60 °F the target is one straight line, so the piece takes it exactly: (1/7)·(-0.005)
// + (6/7)·(-0.06) = -0.052142857. From 60 to 70 °F the slope is (6/7)·(-0.06) = -0.051428571.
constexpr PolyPiece Line70Pieces[] = {{3.8145714, -0.025714286}, {3.9002857, -0.030357143, -0.00044642857}, {4.1574286, -0.052142857}, {4.1145714, -0.051428571}, {4.4145714, -0.055714286}};
constexpr double Line71Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line71Pieces[] = {{3.1447143, -0.025714286}, {3.2304286, -0.030357143, -0.00044642857}, {3.4875714, -0.052142857}, {3.4447143, -0.051428571}, {3.7447143, -0.055714286}};
constexpr double Line72Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line72Pieces[] = {{2.4822857, -0.025714286}, {2.568, -0.030357143, -0.00044642857}, {2.8251429, -0.052142857}, {2.7822857, -0.051428571}, {3.0822857, -0.055714286}};
constexpr double Line73Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line73Pieces[] = {{1.8428571, -0.025714286}, {1.9285714, -0.030357143, -0.00044642857}, {2.1857143, -0.052142857}, {2.1428571, -0.051428571}, {2.4428571, -0.055714286}};
constexpr double Line74Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line74Pieces[] = {{1.4142857, -0.025714286}, {1.5, -0.030357143, -0.00044642857}, {1.7571429, -0.052142857}, {1.7142857, -0.051428571}, {2.0142857, -0.055714286}};
constexpr double Line75Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line75Pieces[] = {{1.3, -0.025714286}, {1.3857143, -0.030357143, -0.00044642857}, {1.6428571, -0.052142857}, {1.6, -0.051428571}, {1.9, -0.055714286}};
constexpr double Line76Breaks[] = {-20, 20, 60, 70};
// Line76 ends band 12000. It lies 0.30071429 below Line75 and crosses zero on its 20 to 60 °F
// piece, near 1.3421429/0.052142857 ≈ 25.7 °F.
constexpr PolyPiece Line76Pieces[] = {{0.99928571, -0.025714286}, {1.085, -0.030357143, -0.00044642857}, {1.3421429, -0.052142857}, {1.2992857, -0.051428571}, {1.5992857, -0.055714286}};

// Band 14000 ft: the lines of 15000 to 23500 lb.
constexpr double Line77Breaks[] = {-20, 20};
constexpr PolyPiece Line77Pieces[] = {{6.537, -0.03}, {6.637, -0.035, -0.0005}, {6.937, -0.06}};
constexpr double Line78Breaks[] = {-20, 20};
// Line78 is Line77 lowered by 0.907 on every piece, so the two never cross.
constexpr PolyPiece Line78Pieces[] = {{5.63, -0.03}, {5.73, -0.035, -0.0005}, {6.03, -0.06}};
constexpr double Line79Breaks[] = {-20, 20};
constexpr PolyPiece Line79Pieces[] = {{4.827, -0.03}, {4.927, -0.035, -0.0005}, {5.227, -0.06}};
constexpr double Line80Breaks[] = {-20, 20};
constexpr PolyPiece Line80Pieces[] = {{4.013, -0.03}, {4.113, -0.035, -0.0005}, {4.413, -0.06}};
constexpr double Line81Breaks[] = {-20, 20};
constexpr PolyPiece Line81Pieces[] = {{3.217, -0.03}, {3.317, -0.035, -0.0005}, {3.617, -0.06}};
constexpr double Line82Breaks[] = {-20, 20};
constexpr PolyPiece Line82Pieces[] = {{2.603, -0.03}, {2.703, -0.035, -0.0005}, {3.003, -0.06}};
constexpr double Line83Breaks[] = {-20, 20};
constexpr PolyPiece Line83Pieces[] = {{1.995, -0.03}, {2.095, -0.035, -0.0005}, {2.395, -0.06}};
constexpr double Line84Breaks[] = {-20, 20};
constexpr PolyPiece Line84Pieces[] = {{1.4, -0.03}, {1.5, -0.035, -0.0005}, {1.8, -0.06}};
constexpr double Line85Breaks[] = {-20, 20};
constexpr PolyPiece Line85Pieces[] = {{1, -0.03}, {1.1, -0.035, -0.0005}, {1.4, -0.06}};
constexpr double Line86Breaks[] = {-20, 20};
constexpr PolyPiece Line86Pieces[] = {{0.9, -0.03}, {1.0, -0.035, -0.0005}, {1.3, -0.06}};
constexpr double Line87Breaks[] = {0};
// Line87 is the band's last line and the only one outside the shared shape. It has a single break
// at 0 °F and two straight pieces. It crosses Line86 once, at 40 °F, where 1.3 - 0.06·40 = 0.7 -
// 0.045·40 = -1.1. Below 40 °F it lies under Line86, for example 0.7 against 1.0 at 0 °F. Above 40
// °F it lies over it, -2.0 against -2.3 at 60 °F.
constexpr PolyPiece Line87Pieces[] = {{0.7, -0.025}, {0.7, -0.045}};

// The entries run band by band from 0 to 14000 ft, with the eleven lines of each band in weight
// order. That makes 88 entries, Line0 to Line87. The table below reads this array through its band
// and line counts, so reordering or removing an entry moves every line after it into the wrong
// band or weight.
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

// The table joins EightBands, the 8 bands, the Lines array, 11 lines per band and
// InterpWeightTakeoff. The 8 and 11 must multiply to the 88 entries of Lines. The header exports
// this object so that the data checks can read the same table the chart evaluates.
const BandChartTable NearObstacleGradChart20Table{EightBands, 8, Lines, 11, InterpWeightTakeoff};

// The function keeps no state of its own and passes the band straight to EvaluateBandChart with
// this chart's table. The temperature and weight inputs and the result travel through whatever
// that shared evaluator reads and writes.
void NearObstacleGradChart20(double band) { EvaluateBandChart(NearObstacleGradChart20Table, band); }
// clang-format on
