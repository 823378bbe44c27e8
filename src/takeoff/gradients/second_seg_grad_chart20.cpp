// clang-format off
// Second-segment climb-gradient chart, flaps 20: 8 bands of 11 weight lines in ChartTemp (deg F), %.
//
// Supplied lines (all but the given ones): separable in weight and temperature, G(T, A, W) = V(A, W) +
// D(T, A), with D(T, A) = (1 - A/14000)·[L0(T) - L0(59)] + (A/14000)·[L14(T) - L14(59)], where V = V8(A,
// W) - 1.6, V8 the 59 °F values of the flaps-8 second-segment chart (linear in A between its bands 0 and
// 14000); L0 is the given band 0 line of 15000 lb and L14 the flaps-8 second-segment chart's given band
// 14000 line of 23500 lb. Each line is that target projected onto the target's own breaks that its band
// allows: while more than seven remain, the inner break whose removal moves the line least goes. A piece
// on which the target is one polynomial of degree <= 2 (<= 1 for the coldest and hottest pieces) takes it;
// any other piece is the quadratic through its two breaks and their midpoint; the coldest and hottest
// pieces are the straight lines through their break and 20 °F beyond it, or the page's temperature limit
// if further (-49 °F at the cold end, the page's highest temperature at the band at the hot end). The four
// pieces of bands 0 and 2000 that gain most from it (with the given line's one, five in all) are cubics
// through four equispaced nodes instead. Neighbouring pieces meet exactly; coefficients of supplied lines
// are rounded to 8 significant digits.
//
// The given lines are copied as the chart states them; every other line is supplied by the rule above.
// The supplied lines are not the aircraft's certified chart data.
// Written by tools/gradient_charts.py --write; edit the generator, not this file.
#include "charts/band_helpers.h"
#include "takeoff/gradients/gradient_charts.h"

namespace {

// Band 0 ft: the lines of 15000 to 23500 lb.
constexpr double Line0Breaks[] = {20, 70, 80, 90};
// Coefficients run in ascending powers of ChartTemp, and each piece ends at the break where the
// next begins, so neighbours agree there. The flat 14.7 below 20 meets the cubic at 20 (14.96 -
// 0.39334 + 0.16 - 0.02667 = 14.70). The cubic gives 14.40 at 70, as 17.9 - 0.05·70 does, and the
// straight pieces hand over at 13.9 at 80 and 13.0 at 90. Four breaks carry five pieces: one below
// the first break, one between each pair and one above the last.
constexpr PolyPiece Line0Pieces[] = {{14.7}, {14.96, -0.019667, 0.0004, -0.0000033333}, {17.9, -0.05}, {21.1, -0.09}, {24.7, -0.13}};
// Every band 0 line uses these same four breaks. If one line's break moved alone, that line would
// bend at a temperature where its neighbours don't, and the gap between weight lines would stop
// being constant in temperature.
constexpr double Line1Breaks[] = {20, 70, 80, 90};
// This is Line0's shape shifted down by 1.704457 in every constant term (14.7 - 12.995543, 14.96 -
// 13.255543, 17.9 - 16.195543), with all other coefficients kept. At every temperature it lies
// 1.704457 below the 15000 lb line. That fixed gap is the V(A, W) part of the separable form, and
// retuning one coefficient of a single line breaks it.
constexpr PolyPiece Line1Pieces[] = {{12.995543}, {13.255543, -0.019667, 0.0004, -3.3333e-06}, {16.195543, -0.05}, {19.395543, -0.09}, {22.995543, -0.13}};
constexpr double Line2Breaks[] = {20, 70, 80, 90};
// This line repeats the same cubic shape, with all five constants 3.102457 below Line0's. Each
// step to a heavier line lowers all five constants together.
constexpr PolyPiece Line2Pieces[] = {{11.597543}, {11.857543, -0.019667, 0.0004, -3.3333e-06}, {14.797543, -0.05}, {17.997543, -0.09}, {21.597543, -0.13}};
constexpr double Line3Breaks[] = {20, 70, 80, 90};
constexpr PolyPiece Line3Pieces[] = {{10.197543}, {10.457543, -0.019667, 0.0004, -3.3333e-06}, {13.397543, -0.05}, {16.597543, -0.09}, {20.197543, -0.13}};
constexpr double Line4Breaks[] = {20, 70, 80, 90};
constexpr PolyPiece Line4Pieces[] = {{8.9975428}, {9.2575428, -0.019667, 0.0004, -3.3333e-06}, {12.197543, -0.05}, {15.397543, -0.09}, {18.997543, -0.13}};
constexpr double Line5Breaks[] = {20, 70, 80, 90};
constexpr PolyPiece Line5Pieces[] = {{7.8975428}, {7.9475535, -0.0015011338, -4.998598e-05}, {11.097543, -0.05}, {14.297543, -0.09}, {17.897543, -0.13}};
constexpr double Line6Breaks[] = {20, 70, 80, 90};
constexpr PolyPiece Line6Pieces[] = {{6.8975428}, {6.9475535, -0.0015011338, -4.998598e-05}, {10.097543, -0.05}, {13.297543, -0.09}, {16.897543, -0.13}};
constexpr double Line7Breaks[] = {20, 70, 80, 90};
constexpr PolyPiece Line7Pieces[] = {{5.9975428}, {6.0475535, -0.0015011338, -4.998598e-05}, {9.1975428, -0.05}, {12.397543, -0.09}, {15.997543, -0.13}};
constexpr double Line8Breaks[] = {20, 70, 80, 90};
constexpr PolyPiece Line8Pieces[] = {{5.3975428}, {5.4475535, -0.0015011338, -4.998598e-05}, {8.5975428, -0.05}, {11.797543, -0.09}, {15.397543, -0.13}};
constexpr double Line9Breaks[] = {20, 70, 80, 90};
constexpr PolyPiece Line9Pieces[] = {{5.1975428}, {5.2475535, -0.0015011338, -4.998598e-05}, {8.3975428, -0.05}, {11.597543, -0.09}, {15.197543, -0.13}};
constexpr double Line10Breaks[] = {20, 70, 80, 90};
// This is the heaviest band 0 line. On every straight piece it sits 9.9024572 below Line0 (14.7 -
// 4.7975428). It reads 4.7975428 at 20 °F and 14.797543 - 0.13·90 = 3.097543 at 90 °F.
constexpr PolyPiece Line10Pieces[] = {{4.7975428}, {4.8475535, -0.0015011338, -4.998598e-05}, {7.9975428, -0.05}, {11.197543, -0.09}, {14.797543, -0.13}};

// Band 2000 ft: the lines of 15000 to 23500 lb.
constexpr double Line11Breaks[] = {-20, 20, 60, 70, 90};
// Band 2000 has five breaks and six pieces. Its coldest slope, -0.0035714286, equals
// -0.025·2000/14000: D weights band 0's line (flat below 20) by 1 - A/14000 and the band 14000
// line (slope -0.025 there) by A/14000. The pieces still meet: at -20 both sides give 13.80575,
// and at 20 both give 13.57718.
constexpr PolyPiece Line11Pieces[] = {{13.734322, -0.0035714286}, {13.720037, -0.0057142857, -7.1428571e-05}, {13.820038, -0.012143269, 3.4285714e-09}, {13.135126, 0.01211671, -0.00021407614}, {6.8343224, 0.20714286, -0.0017142857}, {22.262894, -0.11857143}};
// This band adds breaks at -20 and 60 that band 0 lacks. It has none at 80, so its 70 to 90
// stretch is one quadratic rather than two straight pieces.
constexpr double Line12Breaks[] = {-20, 20, 60, 70, 90};
constexpr PolyPiece Line12Pieces[] = {{12.129322, -0.0035714286}, {12.115037, -0.0057142857, -7.1428571e-05}, {12.215038, -0.012143269, 3.4285714e-09}, {11.530126, 0.01211671, -0.00021407614}, {5.2293224, 0.20714286, -0.0017142857}, {20.657894, -0.11857143}};
constexpr double Line13Breaks[] = {-20, 20, 60, 70, 90};
// The 20 to 60 piece has a quadratic term of only 3.4285714e-09, so it is nearly straight. At 59
// °F this line gives 10.887467 - 0.716453 + 0.000012 = 10.171026.
constexpr PolyPiece Line13Pieces[] = {{10.801751, -0.0035714286}, {10.787465, -0.0057142857, -7.1428571e-05}, {10.887467, -0.012143269, 3.4285714e-09}, {10.202554, 0.01211671, -0.00021407614}, {3.901751, 0.20714286, -0.0017142857}, {19.330322, -0.11857143}};
constexpr double Line14Breaks[] = {-20, 20, 60, 70, 90};
constexpr PolyPiece Line14Pieces[] = {{9.486751, -0.0035714286}, {9.4724653, -0.0057142857, -7.1428571e-05}, {9.5724666, -0.012143269, 3.4285714e-09}, {8.8875544, 0.01211671, -0.00021407614}, {2.586751, 0.20714286, -0.0017142857}, {18.015322, -0.11857143}};
constexpr double Line15Breaks[] = {-20, 20, 60, 70, 90};
constexpr PolyPiece Line15Pieces[] = {{8.3574653, -0.0035714286}, {8.3431796, -0.0057142857, -7.1428571e-05}, {8.4431809, -0.012143269, 3.4285714e-09}, {7.7582687, 0.01211671, -0.00021407614}, {1.4574653, 0.20714286, -0.0017142857}, {16.886037, -0.11857143}};
constexpr double Line16Breaks[] = {-20, 20, 60, 70, 90};
constexpr PolyPiece Line16Pieces[] = {{7.3136081, -0.0035714286}, {7.2993224, -0.0057142857, -7.1428571e-05}, {7.3993238, -0.012143269, 3.4285714e-09}, {6.7144115, 0.01211671, -0.00021407614}, {0.41360813, 0.20714286, -0.0017142857}, {15.84218, -0.11857143}};
constexpr double Line17Breaks[] = {-20, 20, 60, 70, 90};
// A piece's constant is not a gradient. This line's 70 to 90 piece starts at -0.53024901, yet at
// 70 it gives -0.530249 + 14.5 - 8.4 = 5.56975, the same value the 60 to 70 piece reaches there.
constexpr PolyPiece Line17Pieces[] = {{6.369751, -0.0035714286}, {6.3554653, -0.0057142857, -7.1428571e-05}, {6.4554666, -0.012143269, 3.4285714e-09}, {5.7705544, 0.01211671, -0.00021407614}, {-0.53024901, 0.20714286, -0.0017142857}, {14.898322, -0.11857143}};
constexpr double Line18Breaks[] = {-20, 20, 60, 70, 90};
constexpr PolyPiece Line18Pieces[] = {{5.5261796, -0.0035714286}, {5.5118938, -0.0057142857, -7.1428571e-05}, {5.6118952, -0.012143269, 3.4285714e-09}, {4.926983, 0.01211671, -0.00021407614}, {-1.3738204, 0.20714286, -0.0017142857}, {14.054751, -0.11857143}};
constexpr double Line19Breaks[] = {-20, 20, 60, 70, 90};
constexpr PolyPiece Line19Pieces[] = {{4.9550367, -0.0035714286}, {4.940751, -0.0057142857, -7.1428571e-05}, {5.0407524, -0.012143269, 3.4285714e-09}, {4.3558401, 0.01211671, -0.00021407614}, {-1.9449633, 0.20714286, -0.0017142857}, {13.483608, -0.11857143}};
constexpr double Line20Breaks[] = {-20, 20, 60, 70, 90};
constexpr PolyPiece Line20Pieces[] = {{4.7693224, -0.0035714286}, {4.7550367, -0.0057142857, -7.1428571e-05}, {4.8550381, -0.012143269, 3.4285714e-09}, {4.1701258, 0.01211671, -0.00021407614}, {-2.1306776, 0.20714286, -0.0017142857}, {13.297894, -0.11857143}};
constexpr double Line21Breaks[] = {-20, 20, 60, 70, 90};
constexpr PolyPiece Line21Pieces[] = {{4.3836081, -0.0035714286}, {4.3693224, -0.0057142857, -7.1428571e-05}, {4.4693238, -0.012143269, 3.4285714e-09}, {3.7844115, 0.01211671, -0.00021407614}, {-2.5163919, 0.20714286, -0.0017142857}, {12.91218, -0.11857143}};

// Band 4000 ft: the lines of 15000 to 23500 lb.
constexpr double Line22Breaks[] = {-20, 20, 60, 70, 80, 90};
// Band 4000 regains the 80 break and has seven pieces. Its coldest slope (-0.0071428571) and its
// 20 to 60 quadratic term (-0.00014285714) are both 4000/14000 of band 14000's -0.025 and -0.0005.
// The hot end hands over at 10.968102 at 80, from both 14.968102 - 4 and 17.253816 - 6.285714, and
// at 10.182388 at 90.
constexpr PolyPiece Line22Pieces[] = {{12.768102, -0.0071428571}, {12.739531, -0.011428571, -0.00014285714}, {12.839532, -0.019286057, 2.8571429e-09}, {12.218772, 0.001763925, -0.00017839679}, {14.968102, -0.05}, {17.253816, -0.078571429}, {19.825245, -0.10714286}};
constexpr double Line23Breaks[] = {-20, 20, 60, 70, 80, 90};
constexpr PolyPiece Line23Pieces[] = {{11.263102, -0.0071428571}, {11.234531, -0.011428571, -0.00014285714}, {11.334532, -0.019286057, 2.8571429e-09}, {10.713772, 0.001763925, -0.00017839679}, {13.463102, -0.05}, {15.748816, -0.078571429}, {18.320245, -0.10714286}};
constexpr double Line24Breaks[] = {-20, 20, 60, 70, 80, 90};
constexpr PolyPiece Line24Pieces[] = {{10.005959, -0.0071428571}, {9.9773877, -0.011428571, -0.00014285714}, {10.077389, -0.019286057, 2.8571429e-09}, {9.4566287, 0.001763925, -0.00017839679}, {12.205959, -0.05}, {14.491673, -0.078571429}, {17.063102, -0.10714286}};
constexpr double Line25Breaks[] = {-20, 20, 60, 70, 80, 90};
// Worked value: at 59 °F this line uses its 20 to 60 piece and gives 8.8473889 - 1.1378774 +
// 0.00001 = 7.70952.
constexpr PolyPiece Line25Pieces[] = {{8.7759592, -0.0071428571}, {8.7473877, -0.011428571, -0.00014285714}, {8.8473889, -0.019286057, 2.8571429e-09}, {8.2266287, 0.001763925, -0.00017839679}, {10.975959, -0.05}, {13.261673, -0.078571429}, {15.833102, -0.10714286}};
constexpr double Line26Breaks[] = {-20, 20, 60, 70, 80, 90};
constexpr PolyPiece Line26Pieces[] = {{7.7173877, -0.0071428571}, {7.6888163, -0.011428571, -0.00014285714}, {7.7888174, -0.019286057, 2.8571429e-09}, {7.1680572, 0.001763925, -0.00017839679}, {9.9173877, -0.05}, {12.203102, -0.078571429}, {14.774531, -0.10714286}};
constexpr double Line27Breaks[] = {-20, 20, 60, 70, 80, 90};
constexpr PolyPiece Line27Pieces[] = {{6.7296734, -0.0071428571}, {6.701102, -0.011428571, -0.00014285714}, {6.8011032, -0.019286057, 2.8571429e-09}, {6.1803429, 0.001763925, -0.00017839679}, {8.9296734, -0.05}, {11.215388, -0.078571429}, {13.786816, -0.10714286}};
constexpr double Line28Breaks[] = {-20, 20, 60, 70, 80, 90};
// Worked value: at 85 °F this line is on its 80 to 90 piece and gives 10.327673 - 0.078571429·85 =
// 3.649102.
constexpr PolyPiece Line28Pieces[] = {{5.8419592, -0.0071428571}, {5.8133877, -0.011428571, -0.00014285714}, {5.9133889, -0.019286057, 2.8571429e-09}, {5.2926287, 0.001763925, -0.00017839679}, {8.0419592, -0.05}, {10.327673, -0.078571429}, {12.899102, -0.10714286}};
constexpr double Line29Breaks[] = {-20, 20, 60, 70, 80, 90};
constexpr PolyPiece Line29Pieces[] = {{5.0548163, -0.0071428571}, {5.0262449, -0.011428571, -0.00014285714}, {5.126246, -0.019286057, 2.8571429e-09}, {4.5054858, 0.001763925, -0.00017839679}, {7.2548163, -0.05}, {9.5405306, -0.078571429}, {12.111959, -0.10714286}};
constexpr double Line30Breaks[] = {-20, 20, 60, 70, 80, 90};
constexpr PolyPiece Line30Pieces[] = {{4.5125306, -0.0071428571}, {4.4839592, -0.011428571, -0.00014285714}, {4.5839603, -0.019286057, 2.8571429e-09}, {3.9632001, 0.001763925, -0.00017839679}, {6.7125306, -0.05}, {8.9982449, -0.078571429}, {11.569673, -0.10714286}};
constexpr double Line31Breaks[] = {-20, 20, 60, 70, 80, 90};
constexpr PolyPiece Line31Pieces[] = {{4.341102, -0.0071428571}, {4.3125306, -0.011428571, -0.00014285714}, {4.4125317, -0.019286057, 2.8571429e-09}, {3.7917715, 0.001763925, -0.00017839679}, {6.541102, -0.05}, {8.8268163, -0.078571429}, {11.398245, -0.10714286}};
constexpr double Line32Breaks[] = {-20, 20, 60, 70, 80, 90};
constexpr PolyPiece Line32Pieces[] = {{3.9696734, -0.0071428571}, {3.941102, -0.011428571, -0.00014285714}, {4.0411032, -0.019286057, 2.8571429e-09}, {3.4203429, 0.001763925, -0.00017839679}, {6.1696734, -0.05}, {8.4553877, -0.078571429}, {11.026816, -0.10714286}};

// Band 6000 ft: the lines of 15000 to 23500 lb.
constexpr double Line33Breaks[] = {-20, 20, 60, 70, 80, 90};
// Band 6000's coldest slope, -0.010714286, is -0.025·6000/14000. The linear coefficient of the 60
// to 70 piece turns negative here (-0.00858886, against band 4000's 0.001763925). Its value at 60
// still matches the piece below: 11.859025 - 1.585731 = 10.27330 from below, and 11.302417 -
// 0.515332 - 0.513783 = 10.27330 from this piece.
constexpr PolyPiece Line33Pieces[] = {{11.801882, -0.010714286}, {11.759024, -0.017142857, -0.00021428571}, {11.859025, -0.026428846, 2.2857143e-09}, {11.302417, -0.00858886, -0.00014271743}, {13.501882, -0.05}, {15.330453, -0.072857143}, {17.387596, -0.095714286}};
constexpr double Line34Breaks[] = {-20, 20, 60, 70, 80, 90};
constexpr PolyPiece Line34Pieces[] = {{10.396882, -0.010714286}, {10.354024, -0.017142857, -0.00021428571}, {10.454025, -0.026428846, 2.2857143e-09}, {9.8974172, -0.00858886, -0.00014271743}, {12.096882, -0.05}, {13.925453, -0.072857143}, {15.982596, -0.095714286}};
constexpr double Line35Breaks[] = {-20, 20, 60, 70, 80, 90};
constexpr PolyPiece Line35Pieces[] = {{9.2101673, -0.010714286}, {9.1673102, -0.017142857, -0.00021428571}, {9.2673111, -0.026428846, 2.2857143e-09}, {8.7107029, -0.00858886, -0.00014271743}, {10.910167, -0.05}, {12.738739, -0.072857143}, {14.795882, -0.095714286}};
constexpr double Line36Breaks[] = {-20, 20, 60, 70, 80, 90};
constexpr PolyPiece Line36Pieces[] = {{8.0651673, -0.010714286}, {8.0223102, -0.017142857, -0.00021428571}, {8.1223111, -0.026428846, 2.2857143e-09}, {7.5657029, -0.00858886, -0.00014271743}, {9.7651673, -0.05}, {11.593739, -0.072857143}, {13.650882, -0.095714286}};
constexpr double Line37Breaks[] = {-20, 20, 60, 70, 80, 90};
constexpr PolyPiece Line37Pieces[] = {{7.0773102, -0.010714286}, {7.034453, -0.017142857, -0.00021428571}, {7.134454, -0.026428846, 2.2857143e-09}, {6.5778458, -0.00858886, -0.00014271743}, {8.7773102, -0.05}, {10.605882, -0.072857143}, {12.663024, -0.095714286}};
constexpr double Line38Breaks[] = {-20, 20, 60, 70, 80, 90};
constexpr PolyPiece Line38Pieces[] = {{6.1457388, -0.010714286}, {6.1028816, -0.017142857, -0.00021428571}, {6.2028825, -0.026428846, 2.2857143e-09}, {5.6462744, -0.00858886, -0.00014271743}, {7.8457388, -0.05}, {9.6743102, -0.072857143}, {11.731453, -0.095714286}};
constexpr double Line39Breaks[] = {-20, 20, 60, 70, 80, 90};
// Worked value: at -40 °F the coldest piece gives 5.3141673 + 0.010714286·40 = 5.742739.
constexpr PolyPiece Line39Pieces[] = {{5.3141673, -0.010714286}, {5.2713102, -0.017142857, -0.00021428571}, {5.3713111, -0.026428846, 2.2857143e-09}, {4.8147029, -0.00858886, -0.00014271743}, {7.0141673, -0.05}, {8.8427388, -0.072857143}, {10.899882, -0.095714286}};
constexpr double Line40Breaks[] = {-20, 20, 60, 70, 80, 90};
constexpr PolyPiece Line40Pieces[] = {{4.583453, -0.010714286}, {4.5405959, -0.017142857, -0.00021428571}, {4.6405968, -0.026428846, 2.2857143e-09}, {4.0839886, -0.00858886, -0.00014271743}, {6.283453, -0.05}, {8.1120245, -0.072857143}, {10.169167, -0.095714286}};
constexpr double Line41Breaks[] = {-20, 20, 60, 70, 80, 90};
constexpr PolyPiece Line41Pieces[] = {{4.0700245, -0.010714286}, {4.0271673, -0.017142857, -0.00021428571}, {4.1271682, -0.026428846, 2.2857143e-09}, {3.5705601, -0.00858886, -0.00014271743}, {5.7700245, -0.05}, {7.5985959, -0.072857143}, {9.6557388, -0.095714286}};
constexpr double Line42Breaks[] = {-20, 20, 60, 70, 80, 90};
constexpr PolyPiece Line42Pieces[] = {{3.9128816, -0.010714286}, {3.8700245, -0.017142857, -0.00021428571}, {3.9700254, -0.026428846, 2.2857143e-09}, {3.4134172, -0.00858886, -0.00014271743}, {5.6128816, -0.05}, {7.441453, -0.072857143}, {9.4985959, -0.095714286}};
constexpr double Line43Breaks[] = {-20, 20, 60, 70, 80, 90};
constexpr PolyPiece Line43Pieces[] = {{3.5557388, -0.010714286}, {3.5128816, -0.017142857, -0.00021428571}, {3.6128825, -0.026428846, 2.2857143e-09}, {3.0562744, -0.00858886, -0.00014271743}, {5.2557388, -0.05}, {7.0843102, -0.072857143}, {9.141453, -0.095714286}};

// Band 8000 ft: the lines of 15000 to 23500 lb.
constexpr double Line44Breaks[] = {-20, 20, 60, 70, 80, 90};
// In the bands with an 80 break, the 80 to 90 slope rises by 0.0057142857 per 2000 ft from band
// 0's -0.09. Here it is -0.067142857, after band 6000's -0.072857143 and band 4000's -0.078571429.
// The 70 to 80 slope stays -0.05 in those bands.
constexpr PolyPiece Line44Pieces[] = {{10.835661, -0.014285714}, {10.778518, -0.022857143, -0.00028571429}, {10.878519, -0.033571634, 1.7142857e-09}, {10.386063, -0.018941645, -0.00010703807}, {12.035661, -0.05}, {13.40709, -0.067142857}, {14.949947, -0.084285714}};
constexpr double Line45Breaks[] = {-20, 20, 60, 70, 80, 90};
constexpr PolyPiece Line45Pieces[] = {{9.5306612, -0.014285714}, {9.4735184, -0.022857143, -0.00028571429}, {9.573519, -0.033571634, 1.7142857e-09}, {9.0810629, -0.018941645, -0.00010703807}, {10.730661, -0.05}, {12.10209, -0.067142857}, {13.644947, -0.084285714}};
constexpr double Line46Breaks[] = {-20, 20, 60, 70, 80, 90};
constexpr PolyPiece Line46Pieces[] = {{8.4143755, -0.014285714}, {8.3572326, -0.022857143, -0.00028571429}, {8.4572333, -0.033571634, 1.7142857e-09}, {7.9647772, -0.018941645, -0.00010703807}, {9.6143755, -0.05}, {10.985804, -0.067142857}, {12.528661, -0.084285714}};
constexpr double Line47Breaks[] = {-20, 20, 60, 70, 80, 90};
constexpr PolyPiece Line47Pieces[] = {{7.3543755, -0.014285714}, {7.2972326, -0.022857143, -0.00028571429}, {7.3972333, -0.033571634, 1.7142857e-09}, {6.9047772, -0.018941645, -0.00010703807}, {8.5543755, -0.05}, {9.9258041, -0.067142857}, {11.468661, -0.084285714}};
constexpr double Line48Breaks[] = {-20, 20, 60, 70, 80, 90};
constexpr PolyPiece Line48Pieces[] = {{6.4372326, -0.014285714}, {6.3800898, -0.022857143, -0.00028571429}, {6.4800905, -0.033571634, 1.7142857e-09}, {5.9876343, -0.018941645, -0.00010703807}, {7.6372326, -0.05}, {9.0086612, -0.067142857}, {10.551518, -0.084285714}};
constexpr double Line49Breaks[] = {-20, 20, 60, 70, 80, 90};
// Worked value: at 75 °F this line is on its 70 to 80 piece and gives 6.7618041 - 0.05·75 =
// 3.0118041.
constexpr PolyPiece Line49Pieces[] = {{5.5618041, -0.014285714}, {5.5046612, -0.022857143, -0.00028571429}, {5.6046619, -0.033571634, 1.7142857e-09}, {5.1122058, -0.018941645, -0.00010703807}, {6.7618041, -0.05}, {8.1332326, -0.067142857}, {9.6760898, -0.084285714}};
constexpr double Line50Breaks[] = {-20, 20, 60, 70, 80, 90};
constexpr PolyPiece Line50Pieces[] = {{4.7863755, -0.014285714}, {4.7292326, -0.022857143, -0.00028571429}, {4.8292333, -0.033571634, 1.7142857e-09}, {4.3367772, -0.018941645, -0.00010703807}, {5.9863755, -0.05}, {7.3578041, -0.067142857}, {8.9006612, -0.084285714}};
constexpr double Line51Breaks[] = {-20, 20, 60, 70, 80, 90};
constexpr PolyPiece Line51Pieces[] = {{4.1120898, -0.014285714}, {4.0549469, -0.022857143, -0.00028571429}, {4.1549476, -0.033571634, 1.7142857e-09}, {3.6624915, -0.018941645, -0.00010703807}, {5.3120898, -0.05}, {6.6835184, -0.067142857}, {8.2263755, -0.084285714}};
constexpr double Line52Breaks[] = {-20, 20, 60, 70, 80, 90};
// Above 90 °F nothing keeps this line positive: at 100 °F it gives 7.7418041 - 8.4285714 =
// -0.68677.
constexpr PolyPiece Line52Pieces[] = {{3.6275184, -0.014285714}, {3.5703755, -0.022857143, -0.00028571429}, {3.6703762, -0.033571634, 1.7142857e-09}, {3.1779201, -0.018941645, -0.00010703807}, {4.8275184, -0.05}, {6.1989469, -0.067142857}, {7.7418041, -0.084285714}};
constexpr double Line53Breaks[] = {-20, 20, 60, 70, 80, 90};
constexpr PolyPiece Line53Pieces[] = {{3.4846612, -0.014285714}, {3.4275184, -0.022857143, -0.00028571429}, {3.527519, -0.033571634, 1.7142857e-09}, {3.0350629, -0.018941645, -0.00010703807}, {4.6846612, -0.05}, {6.0560898, -0.067142857}, {7.5989469, -0.084285714}};
constexpr double Line54Breaks[] = {-20, 20, 60, 70, 80, 90};
constexpr PolyPiece Line54Pieces[] = {{3.1418041, -0.014285714}, {3.0846612, -0.022857143, -0.00028571429}, {3.1846619, -0.033571634, 1.7142857e-09}, {2.6922058, -0.018941645, -0.00010703807}, {4.3418041, -0.05}, {5.7132326, -0.067142857}, {7.2560898, -0.084285714}};

// Band 10000 ft: the lines of 15000 to 23500 lb.
constexpr double Line55Breaks[] = {-20, 20, 60, 70, 80};
// Band 10000's breaks stop at 80, leaving six pieces. The piece above 80, with slope -0.067142857,
// is the hottest, and at 80 it agrees with the 70 to 80 piece on 6.569441 for this line.
constexpr PolyPiece Line55Pieces[] = {{9.8694408, -0.017857143}, {9.7980122, -0.028571429, -0.00035714286}, {9.8980127, -0.040714423, 1.1428571e-09}, {9.4697086, -0.02929443, -7.1358714e-05}, {10.569441, -0.05}, {11.940869, -0.067142857}};
constexpr double Line56Breaks[] = {-20, 20, 60, 70, 80};
constexpr PolyPiece Line56Pieces[] = {{8.6644408, -0.017857143}, {8.5930122, -0.028571429, -0.00035714286}, {8.6930127, -0.040714423, 1.1428571e-09}, {8.2647086, -0.02929443, -7.1358714e-05}, {9.3644408, -0.05}, {10.735869, -0.067142857}};
constexpr double Line57Breaks[] = {-20, 20, 60, 70, 80};
constexpr PolyPiece Line57Pieces[] = {{7.6185837, -0.017857143}, {7.5471551, -0.028571429, -0.00035714286}, {7.6471555, -0.040714423, 1.1428571e-09}, {7.2188515, -0.02929443, -7.1358714e-05}, {8.3185837, -0.05}, {9.6900122, -0.067142857}};
constexpr double Line58Breaks[] = {-20, 20, 60, 70, 80};
constexpr PolyPiece Line58Pieces[] = {{6.6435837, -0.017857143}, {6.5721551, -0.028571429, -0.00035714286}, {6.6721555, -0.040714423, 1.1428571e-09}, {6.2438515, -0.02929443, -7.1358714e-05}, {7.3435837, -0.05}, {8.7150122, -0.067142857}};
constexpr double Line59Breaks[] = {-20, 20, 60, 70, 80};
constexpr PolyPiece Line59Pieces[] = {{5.7971551, -0.017857143}, {5.7257265, -0.028571429, -0.00035714286}, {5.825727, -0.040714423, 1.1428571e-09}, {5.3974229, -0.02929443, -7.1358714e-05}, {6.4971551, -0.05}, {7.8685837, -0.067142857}};
constexpr double Line60Breaks[] = {-20, 20, 60, 70, 80};
constexpr PolyPiece Line60Pieces[] = {{4.9778694, -0.017857143}, {4.9064408, -0.028571429, -0.00035714286}, {5.0064413, -0.040714423, 1.1428571e-09}, {4.5781372, -0.02929443, -7.1358714e-05}, {5.6778694, -0.05}, {7.0492979, -0.067142857}};
constexpr double Line61Breaks[] = {-20, 20, 60, 70, 80};
constexpr PolyPiece Line61Pieces[] = {{4.2585837, -0.017857143}, {4.1871551, -0.028571429, -0.00035714286}, {4.2871555, -0.040714423, 1.1428571e-09}, {3.8588515, -0.02929443, -7.1358714e-05}, {4.9585837, -0.05}, {6.3300122, -0.067142857}};
constexpr double Line62Breaks[] = {-20, 20, 60, 70, 80};
constexpr PolyPiece Line62Pieces[] = {{3.6407265, -0.017857143}, {3.5692979, -0.028571429, -0.00035714286}, {3.6692984, -0.040714423, 1.1428571e-09}, {3.2409943, -0.02929443, -7.1358714e-05}, {4.3407265, -0.05}, {5.7121551, -0.067142857}};
constexpr double Line63Breaks[] = {-20, 20, 60, 70, 80};
constexpr PolyPiece Line63Pieces[] = {{3.1850122, -0.017857143}, {3.1135837, -0.028571429, -0.00035714286}, {3.2135841, -0.040714423, 1.1428571e-09}, {2.78528, -0.02929443, -7.1358714e-05}, {3.8850122, -0.05}, {5.2564408, -0.067142857}};
constexpr double Line64Breaks[] = {-20, 20, 60, 70, 80};
constexpr PolyPiece Line64Pieces[] = {{3.0564408, -0.017857143}, {2.9850122, -0.028571429, -0.00035714286}, {3.0850127, -0.040714423, 1.1428571e-09}, {2.6567086, -0.02929443, -7.1358714e-05}, {3.7564408, -0.05}, {5.1278694, -0.067142857}};
constexpr double Line65Breaks[] = {-20, 20, 60, 70, 80};
constexpr PolyPiece Line65Pieces[] = {{2.7278694, -0.017857143}, {2.6564408, -0.028571429, -0.00035714286}, {2.7564413, -0.040714423, 1.1428571e-09}, {2.3281372, -0.02929443, -7.1358714e-05}, {3.4278694, -0.05}, {4.7992979, -0.067142857}};

// Band 12000 ft: the lines of 15000 to 23500 lb.
constexpr double Line66Breaks[] = {-20, 20, 60, 70};
// Band 12000's breaks stop at 70, leaving five pieces. At 70 this line gives 5.60322 from both
// 8.5533543 - 2.775305 - 0.174829 and 9.3032204 - 3.7.
constexpr PolyPiece Line66Pieces[] = {{8.9032204, -0.021428571}, {8.8175061, -0.034285714, -0.00042857143}, {8.9175063, -0.047857211, 5.7142857e-10}, {8.5533543, -0.039647215, -3.5679357e-05}, {9.3032204, -0.052857143}};
constexpr double Line67Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line67Pieces[] = {{7.7982204, -0.021428571}, {7.7125061, -0.034285714, -0.00042857143}, {7.8125063, -0.047857211, 5.7142857e-10}, {7.4483543, -0.039647215, -3.5679357e-05}, {8.1982204, -0.052857143}};
constexpr double Line68Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line68Pieces[] = {{6.8227918, -0.021428571}, {6.7370775, -0.034285714, -0.00042857143}, {6.8370778, -0.047857211, 5.7142857e-10}, {6.4729257, -0.039647215, -3.5679357e-05}, {7.2227918, -0.052857143}};
constexpr double Line69Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line69Pieces[] = {{5.9327918, -0.021428571}, {5.8470775, -0.034285714, -0.00042857143}, {5.9470778, -0.047857211, 5.7142857e-10}, {5.5829257, -0.039647215, -3.5679357e-05}, {6.3327918, -0.052857143}};
constexpr double Line70Breaks[] = {-20, 20, 60, 70};
// A piece's constant is its value at 0 °F, which falls in the -20 to 20 piece here, so this line
// reads 5.0713633 at 0 °F.
constexpr PolyPiece Line70Pieces[] = {{5.1570775, -0.021428571}, {5.0713633, -0.034285714, -0.00042857143}, {5.1713635, -0.047857211, 5.7142857e-10}, {4.8072114, -0.039647215, -3.5679357e-05}, {5.5570775, -0.052857143}};
constexpr double Line71Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line71Pieces[] = {{4.3939347, -0.021428571}, {4.3082204, -0.034285714, -0.00042857143}, {4.4082206, -0.047857211, 5.7142857e-10}, {4.0440686, -0.039647215, -3.5679357e-05}, {4.7939347, -0.052857143}};
constexpr double Line72Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line72Pieces[] = {{3.7307918, -0.021428571}, {3.6450775, -0.034285714, -0.00042857143}, {3.7450778, -0.047857211, 5.7142857e-10}, {3.3809257, -0.039647215, -3.5679357e-05}, {4.1307918, -0.052857143}};
constexpr double Line73Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line73Pieces[] = {{3.1693633, -0.021428571}, {3.083649, -0.034285714, -0.00042857143}, {3.1836492, -0.047857211, 5.7142857e-10}, {2.8194972, -0.039647215, -3.5679357e-05}, {3.5693633, -0.052857143}};
constexpr double Line74Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line74Pieces[] = {{2.7425061, -0.021428571}, {2.6567918, -0.034285714, -0.00042857143}, {2.7567921, -0.047857211, 5.7142857e-10}, {2.39264, -0.039647215, -3.5679357e-05}, {3.1425061, -0.052857143}};
constexpr double Line75Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line75Pieces[] = {{2.6282204, -0.021428571}, {2.5425061, -0.034285714, -0.00042857143}, {2.6425063, -0.047857211, 5.7142857e-10}, {2.2783543, -0.039647215, -3.5679357e-05}, {3.0282204, -0.052857143}};
constexpr double Line76Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line76Pieces[] = {{2.3139347, -0.021428571}, {2.2282204, -0.034285714, -0.00042857143}, {2.3282206, -0.047857211, 5.7142857e-10}, {1.9640686, -0.039647215, -3.5679357e-05}, {2.7139347, -0.052857143}};

// Band 14000 ft: the lines of 15000 to 23500 lb.
constexpr double Line77Breaks[] = {-20, 20, 60};
// Band 14000 has three breaks and four pieces. With A/14000 = 1, D drops band 0's line entirely
// and keeps only the band 14000 shape. For this line both neighbouring pieces agree on 8.437 at
// -20, 6.837 at 20 and 4.637 at 60.
constexpr PolyPiece Line77Pieces[] = {{7.937, -0.025}, {7.837, -0.04, -0.0005}, {7.937, -0.055}, {7.637, -0.05}};
constexpr double Line78Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line78Pieces[] = {{6.932, -0.025}, {6.832, -0.04, -0.0005}, {6.932, -0.055}, {6.632, -0.05}};
constexpr double Line79Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line79Pieces[] = {{6.027, -0.025}, {5.927, -0.04, -0.0005}, {6.027, -0.055}, {5.727, -0.05}};
constexpr double Line80Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line80Pieces[] = {{5.222, -0.025}, {5.122, -0.04, -0.0005}, {5.222, -0.055}, {4.922, -0.05}};
constexpr double Line81Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line81Pieces[] = {{4.517, -0.025}, {4.417, -0.04, -0.0005}, {4.517, -0.055}, {4.217, -0.05}};
constexpr double Line82Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line82Pieces[] = {{3.81, -0.025}, {3.71, -0.04, -0.0005}, {3.81, -0.055}, {3.51, -0.05}};
constexpr double Line83Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line83Pieces[] = {{3.203, -0.025}, {3.103, -0.04, -0.0005}, {3.203, -0.055}, {2.903, -0.05}};
constexpr double Line84Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line84Pieces[] = {{2.698, -0.025}, {2.598, -0.04, -0.0005}, {2.698, -0.055}, {2.398, -0.05}};
constexpr double Line85Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line85Pieces[] = {{2.3, -0.025}, {2.2, -0.04, -0.0005}, {2.3, -0.055}, {2, -0.05}};
constexpr double Line86Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line86Pieces[] = {{2.2, -0.025}, {2.1, -0.04, -0.0005}, {2.2, -0.055}, {1.9, -0.05}};
constexpr double Line87Breaks[] = {-20, 20, 60};
// No piece keeps this line at or above zero. At 60 both neighbouring pieces give 1.9 - 3.3 = 1.6 -
// 3 = -1.4, and above 60 the value keeps falling by 0.05 per degree.
constexpr PolyPiece Line87Pieces[] = {{1.9, -0.025}, {1.8, -0.04, -0.0005}, {1.9, -0.055}, {1.6, -0.05}};

// The entries are band-major: 0 to 10 are band 0 from lightest to heaviest, 11 to 21 are band
// 2000, and so on. Line w of band b therefore sits at 11·b + w; for example, Line47 is band 8000's
// fourth line at 11·4 + 3. Inserting or dropping one entry shifts every later band onto the wrong
// lines.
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

// The band count 8 and the 11 lines per band must multiply to the 88 entries of Lines. EightBands
// and InterpWeightTakeoff pass through as they stand. Unlike the lines, the table sits outside the
// unnamed namespace, so other translation units can reach it.
const BandChartTable SecondSegGradChart20Table{EightBands, 8, Lines, 11, InterpWeightTakeoff};

// Only the band is an argument, so the temperature and weight that the lines depend on must reach
// EvaluateBandChart some other way. Nothing is returned, so the result is whatever
// EvaluateBandChart leaves behind.
void SecondSegGradChart20(double band) { EvaluateBandChart(SecondSegGradChart20Table, band); }
// clang-format on
