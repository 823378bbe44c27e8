// clang-format off
// Near-obstacle climb-gradient chart, flaps 8: 8 bands of 11 weight lines in ChartTemp (deg F), %.
//
// Supplied lines (all but band 0 slot 0 and band 14000 slot 10, which are given): separable in weight and
// temperature, G(T, A, W) = V(A, W) + D(T, A), where V is the 59 °F value of the chart's table, linear in
// A between band 0 and band 14000, and D(T, A) = (1 - A/14000)·[L0(T) - L0(59)] + (A/14000)·[L14(T) -
// L14(59)] with L0, L14 the two given lines. Bands 0 and 14000 hold that exactly; in bands 2000 to 12000
// each line starts from it exactly (breaks: the union of the given lines' breaks) and the chart then gives
// up breaks, one at a time, the line and break whose refit stays closest to the exact line first, until
// the chart holds its 450 pieces. A refit piece that spans a dropped break is the cubic through four
// equispaced nodes from its lower to its upper break (the straight line through its break and 20 °F
// beyond, or the page's temperature limit, at the coldest and hottest ends), so neighbouring pieces meet
// exactly. The 22750 lb line of band 10000 is the 23000 lb line plus a ramp: the difference of their 59 °F
// values below 60 °F, falling linearly to 0 at 90 °F, and -0.01·(T - 90) above; so both read -1.2 at 90 °F
// and the 23000 lb line lies above it beyond. Breaks 60 and 90 are kept in both lines. Coefficients of
// supplied lines are rounded to 8 significant digits.
//
// The given lines are copied as the chart states them; every other line is supplied by the rule above.
// The supplied lines are not the aircraft's certified chart data.
// Written by tools/takeoff/gradient_charts.py --write; edit the generator, not this file.
#include "charts/band_helpers.h"
#include "takeoff/gradients/gradient_charts.h"

namespace {

// Band 0 ft: the lines of 15000 to 23500 lb.
constexpr double Line0Breaks[] = {20, 60, 80, 90, 110};
constexpr PolyPiece Line0Pieces[] = {{13.5}, {13.6, -0.005}, {13.9, -0.01}, {16.3, -0.04}, {29.8, -0.235, 0.0005}, {25.4, -0.14}};
constexpr double Line1Breaks[] = {20, 60, 80, 90, 110};
constexpr PolyPiece Line1Pieces[] = {{12}, {12.1, -0.005}, {12.4, -0.01}, {14.8, -0.04}, {28.3, -0.235, 0.0005}, {23.9, -0.14}};
constexpr double Line2Breaks[] = {20, 60, 80, 90, 110};
// Going down the band, the gap to the previous line is 1.3 here, then 1.2, 1.2, 1.005, 0.989,
// 0.906, 0.6, 0.2 and 0.305. A different 59 °F value for one slot shifts all of that line's
// constants by the same amount and leaves its temperature terms alone.
constexpr PolyPiece Line2Pieces[] = {{10.7}, {10.8, -0.005}, {11.1, -0.01}, {13.5, -0.04}, {27, -0.235, 0.0005}, {22.6, -0.14}};
constexpr double Line3Breaks[] = {20, 60, 80, 90, 110};
constexpr PolyPiece Line3Pieces[] = {{9.5}, {9.6, -0.005}, {9.9, -0.01}, {12.3, -0.04}, {25.8, -0.235, 0.0005}, {21.4, -0.14}};
constexpr double Line4Breaks[] = {20, 60, 80, 90, 110};
constexpr PolyPiece Line4Pieces[] = {{8.3}, {8.4, -0.005}, {8.7, -0.01}, {11.1, -0.04}, {24.6, -0.235, 0.0005}, {20.2, -0.14}};
constexpr double Line5Breaks[] = {20, 60, 80, 90, 110};
// Reads 7.395 - 0.295 = 7.1 at 59 °F. The three-decimal constants carry this slot's 59 °F value,
// while the slope terms stay exactly the given line's.
constexpr PolyPiece Line5Pieces[] = {{7.295}, {7.395, -0.005}, {7.695, -0.01}, {10.095, -0.04}, {23.595, -0.235, 0.0005}, {19.195, -0.14}};
constexpr double Line6Breaks[] = {20, 60, 80, 90, 110};
constexpr PolyPiece Line6Pieces[] = {{6.306}, {6.406, -0.005}, {6.706, -0.01}, {9.106, -0.04}, {22.606, -0.235, 0.0005}, {18.206, -0.14}};
constexpr double Line7Breaks[] = {20, 60, 80, 90, 110};
constexpr PolyPiece Line7Pieces[] = {{5.4}, {5.5, -0.005}, {5.8, -0.01}, {8.2, -0.04}, {21.7, -0.235, 0.0005}, {17.3, -0.14}};
constexpr double Line8Breaks[] = {20, 60, 80, 90, 110};
constexpr PolyPiece Line8Pieces[] = {{4.8}, {4.9, -0.005}, {5.2, -0.01}, {7.6, -0.04}, {21.1, -0.235, 0.0005}, {16.7, -0.14}};
constexpr double Line9Breaks[] = {20, 60, 80, 90, 110};
constexpr PolyPiece Line9Pieces[] = {{4.6}, {4.7, -0.005}, {5, -0.01}, {7.4, -0.04}, {20.9, -0.235, 0.0005}, {16.5, -0.14}};
constexpr double Line10Breaks[] = {20, 60, 80, 90, 110};
constexpr PolyPiece Line10Pieces[] = {{4.295}, {4.395, -0.005}, {4.695, -0.01}, {7.095, -0.04}, {20.595, -0.235, 0.0005}, {16.195, -0.14}};

// Band 2000 ft: the lines of 15000 to 23500 lb.
constexpr double Line11Breaks[] = {-20, 80, 90, 110};
constexpr PolyPiece Line11Pieces[] = {{12.633857, -0.0042857143}, {12.664714, -0.0055571429, -0.00013, 5.3571429e-07}, {15.091, -0.042857143}, {26.662429, -0.21, 0.00042857143}, {22.891, -0.12857143}};
constexpr double Line12Breaks[] = {-20, 80, 90, 110};
constexpr PolyPiece Line12Pieces[] = {{11.218571, -0.0042857143}, {11.249429, -0.0055571429, -0.00013, 5.3571429e-07}, {13.675714, -0.042857143}, {25.247143, -0.21, 0.00042857143}, {21.475714, -0.12857143}};
constexpr double Line13Breaks[] = {-20, 80, 90, 110};
// The 80–90 and 90–110 pieces are still exact. Their slope is 6/7·(-0.04) + 1/7·(-0.06) =
// -0.042857, and the quadratic term 6/7·0.0005 = 0.00042857 comes only from band 0, since band
// 14000 is straight above 20.
constexpr PolyPiece Line13Pieces[] = {{9.9895714, -0.0042857143}, {10.020429, -0.0055571429, -0.00013, 5.3571429e-07}, {12.446714, -0.042857143}, {24.018143, -0.21, 0.00042857143}, {20.246714, -0.12857143}};
constexpr double Line14Breaks[] = {-20, 80, 90, 110};
// Lines inside a band that share breaks differ only in their constants; here the gap to the line
// above is 9.9895714 - 8.8447143 = 1.1448571.
constexpr PolyPiece Line14Pieces[] = {{8.8447143, -0.0042857143}, {8.8755714, -0.0055571429, -0.00013, 5.3571429e-07}, {11.301857, -0.042857143}, {22.873286, -0.21, 0.00042857143}, {19.101857, -0.12857143}};
constexpr double Line15Breaks[] = {-20, 80, 90, 110};
constexpr PolyPiece Line15Pieces[] = {{7.7024286, -0.0042857143}, {7.7332857, -0.0055571429, -0.00013, 5.3571429e-07}, {10.159571, -0.042857143}, {21.731, -0.21, 0.00042857143}, {17.959571, -0.12857143}};
constexpr double Line16Breaks[] = {-20, 80, 90, 110};
constexpr PolyPiece Line16Pieces[] = {{6.7532857, -0.0042857143}, {6.7841429, -0.0055571429, -0.00013, 5.3571429e-07}, {9.2104286, -0.042857143}, {20.781857, -0.21, 0.00042857143}, {17.010429, -0.12857143}};
constexpr double Line17Breaks[] = {-20, 80, 90, 110};
constexpr PolyPiece Line17Pieces[] = {{5.8187143, -0.0042857143}, {5.8495714, -0.0055571429, -0.00013, 5.3571429e-07}, {8.2758571, -0.042857143}, {19.847286, -0.21, 0.00042857143}, {16.075857, -0.12857143}};
constexpr double Line18Breaks[] = {-20, 80, 90, 110};
// The constants step down by amounts that shrink toward the heavy slots; each step is the gap
// between the two slots' V values at this altitude.
constexpr PolyPiece Line18Pieces[] = {{4.9571429, -0.0042857143}, {4.988, -0.0055571429, -0.00013, 5.3571429e-07}, {7.4142857, -0.042857143}, {18.985714, -0.21, 0.00042857143}, {15.214286, -0.12857143}};
constexpr double Line19Breaks[] = {-20, 80, 90, 110};
constexpr PolyPiece Line19Pieces[] = {{4.3857143, -0.0042857143}, {4.4165714, -0.0055571429, -0.00013, 5.3571429e-07}, {6.8428571, -0.042857143}, {18.414286, -0.21, 0.00042857143}, {14.642857, -0.12857143}};
constexpr double Line20Breaks[] = {-20, 80, 90, 110};
constexpr PolyPiece Line20Pieces[] = {{4.2, -0.0042857143}, {4.2308571, -0.0055571429, -0.00013, 5.3571429e-07}, {6.6571429, -0.042857143}, {18.228571, -0.21, 0.00042857143}, {14.457143, -0.12857143}};
constexpr double Line21Breaks[] = {-20, 80, 90, 110};
// At -20 this line reads 3.8957143 + 0.0857143 = 3.981429. That is slot 10's V, 6/7·4.1 +
// 1/7·(-1.64) = 3.28, plus the same D of 0.701429 that every band-2000 line adds at that
// temperature.
constexpr PolyPiece Line21Pieces[] = {{3.8957143, -0.0042857143}, {3.9265714, -0.0055571429, -0.00013, 5.3571429e-07}, {6.3528571, -0.042857143}, {17.924286, -0.21, 0.00042857143}, {14.152857, -0.12857143}};

// Band 4000 ft: the lines of 15000 to 23500 lb.
constexpr double Line22Breaks[] = {-20, 80, 90, 110};
// Band 4000 uses A/14000 = 2/7. The slope below -20 is twice band 2000's, -0.0085714. Above 110 it
// is 5/7·(-0.14) + 2/7·(-0.06) = -0.117143, and the 90–110 quadratic term is 5/7·0.0005 =
// 0.00035714.
constexpr PolyPiece Line22Pieces[] = {{11.767714, -0.0085714286}, {11.813429, -0.010714286, -0.0002, 1.0714286e-06}, {13.882, -0.045714286}, {23.524857, -0.185, 0.00035714286}, {20.382, -0.11714286}};
constexpr double Line23Breaks[] = {-20, 80, 90, 110};
constexpr PolyPiece Line23Pieces[] = {{10.437143, -0.0085714286}, {10.482857, -0.010714286, -0.0002, 1.0714286e-06}, {12.551429, -0.045714286}, {22.194286, -0.185, 0.00035714286}, {19.051429, -0.11714286}};
constexpr double Line24Breaks[] = {-20, 80, 90, 110};
constexpr PolyPiece Line24Pieces[] = {{9.2791429, -0.0085714286}, {9.3248571, -0.010714286, -0.0002, 1.0714286e-06}, {11.393429, -0.045714286}, {21.036286, -0.185, 0.00035714286}, {17.893429, -0.11714286}};
constexpr double Line25Breaks[] = {-20, 80, 90, 110};
constexpr PolyPiece Line25Pieces[] = {{8.1894286, -0.0085714286}, {8.2351429, -0.010714286, -0.0002, 1.0714286e-06}, {10.303714, -0.045714286}, {19.946571, -0.185, 0.00035714286}, {16.803714, -0.11714286}};
constexpr double Line26Breaks[] = {-20, 80, 90, 110};
// Like the ten lines around it except slot 10, this line has dropped 20 and 60, so one cubic spans
// -20 to 80.
constexpr PolyPiece Line26Pieces[] = {{7.1048571, -0.0085714286}, {7.1505714, -0.010714286, -0.0002, 1.0714286e-06}, {9.2191429, -0.045714286}, {18.862, -0.185, 0.00035714286}, {15.719143, -0.11714286}};
constexpr double Line27Breaks[] = {-20, 80, 90, 110};
constexpr PolyPiece Line27Pieces[] = {{6.2115714, -0.0085714286}, {6.2572857, -0.010714286, -0.0002, 1.0714286e-06}, {8.3258571, -0.045714286}, {17.968714, -0.185, 0.00035714286}, {14.825857, -0.11714286}};
constexpr double Line28Breaks[] = {-20, 80, 90, 110};
constexpr PolyPiece Line28Pieces[] = {{5.3314286, -0.0085714286}, {5.3771429, -0.010714286, -0.0002, 1.0714286e-06}, {7.4457143, -0.045714286}, {17.088571, -0.185, 0.00035714286}, {13.945714, -0.11714286}};
constexpr double Line29Breaks[] = {-20, 80, 90, 110};
constexpr PolyPiece Line29Pieces[] = {{4.5142857, -0.0085714286}, {4.56, -0.010714286, -0.0002, 1.0714286e-06}, {6.6285714, -0.045714286}, {16.271429, -0.185, 0.00035714286}, {13.128571, -0.11714286}};
constexpr double Line30Breaks[] = {-20, 80, 90, 110};
constexpr PolyPiece Line30Pieces[] = {{3.9714286, -0.0085714286}, {4.0171429, -0.010714286, -0.0002, 1.0714286e-06}, {6.0857143, -0.045714286}, {15.728571, -0.185, 0.00035714286}, {12.585714, -0.11714286}};
constexpr double Line31Breaks[] = {-20, 80, 90, 110};
constexpr PolyPiece Line31Pieces[] = {{3.8, -0.0085714286}, {3.8457143, -0.010714286, -0.0002, 1.0714286e-06}, {5.9142857, -0.045714286}, {15.557143, -0.185, 0.00035714286}, {12.414286, -0.11714286}};
constexpr double Line32Breaks[] = {-20, 20, 80, 90, 110};
// This line keeps break 20, unlike slots 0 to 9. Its -20 to 20 piece is the exact quadratic with
// -0.01 and -0.00014286 (2/7 of -0.035 and -0.0005), and its cubic runs from 20 to 80 over the
// dropped 60 alone. The extra break gives band 4000 56 pieces; with 66, 55, 66, 66, 64, 44 and 33
// in the other bands, the chart totals 450.
constexpr PolyPiece Line32Pieces[] = {{3.4964286, -0.0085714286}, {3.525, -0.01, -0.00014285714}, {3.7535714, -0.027261905, 0.00017857143, -1.4880952e-06}, {5.6107143, -0.045714286}, {15.253571, -0.185, 0.00035714286}, {12.110714, -0.11714286}};

// Band 6000 ft: the lines of 15000 to 23500 lb.
constexpr double Line33Breaks[] = {-20, 20, 80, 90, 110};
// Band 6000 (3/7) keeps 20 in every line and drops only 60. The -20 to 20 piece is exact with
// -0.015 and -0.00021429. The 20–80 cubic uses nodes 20, 40, 60 and 80, so it still meets the
// exact line at 60. Above 110 the slope is 4/7·(-0.14) + 3/7·(-0.06) = -0.105714.
constexpr PolyPiece Line33Pieces[] = {{10.901571, -0.012857143}, {10.944429, -0.015, -0.00021428571}, {11.187286, -0.033809524, 0.00014285714, -1.1904762e-06}, {12.673, -0.048571429}, {20.387286, -0.16, 0.00028571429}, {17.873, -0.10571429}};
constexpr double Line34Breaks[] = {-20, 20, 80, 90, 110};
// The gap to slot 0 is 1.2458567, which is 4/7·1.5 + 3/7·0.907, the band-0 and band-14000 gaps
// between slots 0 and 1 weighted by altitude.
constexpr PolyPiece Line34Pieces[] = {{9.6557143, -0.012857143}, {9.6985714, -0.015, -0.00021428571}, {9.9414286, -0.033809524, 0.00014285714, -1.1904762e-06}, {11.427143, -0.048571429}, {19.141429, -0.16, 0.00028571429}, {16.627143, -0.10571429}};
constexpr double Line35Breaks[] = {-20, 20, 80, 90, 110};
constexpr PolyPiece Line35Pieces[] = {{8.5687143, -0.012857143}, {8.6115714, -0.015, -0.00021428571}, {8.8544286, -0.033809524, 0.00014285714, -1.1904762e-06}, {10.340143, -0.048571429}, {18.054429, -0.16, 0.00028571429}, {15.540143, -0.10571429}};
constexpr double Line36Breaks[] = {-20, 20, 80, 90, 110};
constexpr PolyPiece Line36Pieces[] = {{7.5341429, -0.012857143}, {7.577, -0.015, -0.00021428571}, {7.8198571, -0.033809524, 0.00014285714, -1.1904762e-06}, {9.3055714, -0.048571429}, {17.019857, -0.16, 0.00028571429}, {14.505571, -0.10571429}};
constexpr double Line37Breaks[] = {-20, 20, 80, 90, 110};
constexpr PolyPiece Line37Pieces[] = {{6.5072857, -0.012857143}, {6.5501429, -0.015, -0.00021428571}, {6.793, -0.033809524, 0.00014285714, -1.1904762e-06}, {8.2787143, -0.048571429}, {15.993, -0.16, 0.00028571429}, {13.478714, -0.10571429}};
constexpr double Line38Breaks[] = {-20, 20, 80, 90, 110};
constexpr PolyPiece Line38Pieces[] = {{5.6698571, -0.012857143}, {5.7127143, -0.015, -0.00021428571}, {5.9555714, -0.033809524, 0.00014285714, -1.1904762e-06}, {7.4412857, -0.048571429}, {15.155571, -0.16, 0.00028571429}, {12.641286, -0.10571429}};
constexpr double Line39Breaks[] = {-20, 20, 80, 90, 110};
constexpr PolyPiece Line39Pieces[] = {{4.8441429, -0.012857143}, {4.887, -0.015, -0.00021428571}, {5.1298571, -0.033809524, 0.00014285714, -1.1904762e-06}, {6.6155714, -0.048571429}, {14.329857, -0.16, 0.00028571429}, {11.815571, -0.10571429}};
constexpr double Line40Breaks[] = {-20, 20, 80, 90, 110};
// Slot 7 ends in round-looking constants because its V values in both given bands take only a few
// decimals. The temperature terms match every other line of the band.
constexpr PolyPiece Line40Pieces[] = {{4.0714286, -0.012857143}, {4.1142857, -0.015, -0.00021428571}, {4.3571429, -0.033809524, 0.00014285714, -1.1904762e-06}, {5.8428571, -0.048571429}, {13.557143, -0.16, 0.00028571429}, {11.042857, -0.10571429}};
constexpr double Line41Breaks[] = {-20, 20, 80, 90, 110};
constexpr PolyPiece Line41Pieces[] = {{3.5571429, -0.012857143}, {3.6, -0.015, -0.00021428571}, {3.8428571, -0.033809524, 0.00014285714, -1.1904762e-06}, {5.3285714, -0.048571429}, {13.042857, -0.16, 0.00028571429}, {10.528571, -0.10571429}};
constexpr double Line42Breaks[] = {-20, 20, 80, 90, 110};
constexpr PolyPiece Line42Pieces[] = {{3.4, -0.012857143}, {3.4428571, -0.015, -0.00021428571}, {3.6857143, -0.033809524, 0.00014285714, -1.1904762e-06}, {5.1714286, -0.048571429}, {12.885714, -0.16, 0.00028571429}, {10.371429, -0.10571429}};
constexpr double Line43Breaks[] = {-20, 20, 80, 90, 110};
constexpr PolyPiece Line43Pieces[] = {{3.0971429, -0.012857143}, {3.14, -0.015, -0.00021428571}, {3.3828571, -0.033809524, 0.00014285714, -1.1904762e-06}, {4.8685714, -0.048571429}, {12.582857, -0.16, 0.00028571429}, {10.068571, -0.10571429}};

// Band 8000 ft: the lines of 15000 to 23500 lb.
constexpr double Line44Breaks[] = {-20, 20, 80, 90, 110};
constexpr PolyPiece Line44Pieces[] = {{10.035429, -0.017142857}, {10.092571, -0.02, -0.00028571429}, {10.349714, -0.040357143, 0.00010714286, -8.9285714e-07}, {11.464, -0.051428571}, {17.249714, -0.135, 0.00021428571}, {15.364, -0.094285714}};
constexpr double Line45Breaks[] = {-20, 20, 80, 90, 110};
// This line sits 10.035429 - 8.8742857 = 1.1611433 below slot 0, which is 3/7·1.5 + 4/7·0.907.
constexpr PolyPiece Line45Pieces[] = {{8.8742857, -0.017142857}, {8.9314286, -0.02, -0.00028571429}, {9.1885714, -0.040357143, 0.00010714286, -8.9285714e-07}, {10.302857, -0.051428571}, {16.088571, -0.135, 0.00021428571}, {14.202857, -0.094285714}};
constexpr double Line46Breaks[] = {-20, 20, 80, 90, 110};
constexpr PolyPiece Line46Pieces[] = {{7.8582857, -0.017142857}, {7.9154286, -0.02, -0.00028571429}, {8.1725714, -0.040357143, 0.00010714286, -8.9285714e-07}, {9.2868571, -0.051428571}, {15.072571, -0.135, 0.00021428571}, {13.186857, -0.094285714}};
constexpr double Line47Breaks[] = {-20, 20, 80, 90, 110};
constexpr PolyPiece Line47Pieces[] = {{6.8788571, -0.017142857}, {6.936, -0.02, -0.00028571429}, {7.1931429, -0.040357143, 0.00010714286, -8.9285714e-07}, {8.3074286, -0.051428571}, {14.093143, -0.135, 0.00021428571}, {12.207429, -0.094285714}};
constexpr double Line48Breaks[] = {-20, 20, 80, 90, 110};
constexpr PolyPiece Line48Pieces[] = {{5.9097143, -0.017142857}, {5.9668571, -0.02, -0.00028571429}, {6.224, -0.040357143, 0.00010714286, -8.9285714e-07}, {7.3382857, -0.051428571}, {13.124, -0.135, 0.00021428571}, {11.238286, -0.094285714}};
constexpr double Line49Breaks[] = {-20, 20, 80, 90, 110};
constexpr PolyPiece Line49Pieces[] = {{5.1281429, -0.017142857}, {5.1852857, -0.02, -0.00028571429}, {5.4424286, -0.040357143, 0.00010714286, -8.9285714e-07}, {6.5567143, -0.051428571}, {12.342429, -0.135, 0.00021428571}, {10.456714, -0.094285714}};
constexpr double Line50Breaks[] = {-20, 20, 80, 90, 110};
constexpr PolyPiece Line50Pieces[] = {{4.3568571, -0.017142857}, {4.414, -0.02, -0.00028571429}, {4.6711429, -0.040357143, 0.00010714286, -8.9285714e-07}, {5.7854286, -0.051428571}, {11.571143, -0.135, 0.00021428571}, {9.6854286, -0.094285714}};
constexpr double Line51Breaks[] = {-20, 20, 80, 90, 110};
constexpr PolyPiece Line51Pieces[] = {{3.6285714, -0.017142857}, {3.6857143, -0.02, -0.00028571429}, {3.9428571, -0.040357143, 0.00010714286, -8.9285714e-07}, {5.0571429, -0.051428571}, {10.842857, -0.135, 0.00021428571}, {8.9571429, -0.094285714}};
constexpr double Line52Breaks[] = {-20, 20, 80, 90, 110};
constexpr PolyPiece Line52Pieces[] = {{3.1428571, -0.017142857}, {3.2, -0.02, -0.00028571429}, {3.4571429, -0.040357143, 0.00010714286, -8.9285714e-07}, {4.5714286, -0.051428571}, {10.357143, -0.135, 0.00021428571}, {8.4714286, -0.094285714}};
constexpr double Line53Breaks[] = {-20, 20, 80, 90, 110};
// The constant 3 is this slot's value at 0 °F on the -20 to 20 quadratic. Like every coefficient
// here, it is rounded to 8 significant digits.
constexpr PolyPiece Line53Pieces[] = {{3, -0.017142857}, {3.0571429, -0.02, -0.00028571429}, {3.3142857, -0.040357143, 0.00010714286, -8.9285714e-07}, {4.4285714, -0.051428571}, {10.214286, -0.135, 0.00021428571}, {8.3285714, -0.094285714}};
constexpr double Line54Breaks[] = {-20, 20, 80, 90, 110};
constexpr PolyPiece Line54Pieces[] = {{2.6978571, -0.017142857}, {2.755, -0.02, -0.00028571429}, {3.0121429, -0.040357143, 0.00010714286, -8.9285714e-07}, {4.1264286, -0.051428571}, {9.9121429, -0.135, 0.00021428571}, {8.0264286, -0.094285714}};

// Band 10000 ft: the lines of 15000 to 23500 lb.
constexpr double Line55Breaks[] = {-20, 20, 80, 90, 110};
// Band 10000 uses 5/7. Below -20 the slope is -0.021429. Above 110 it is 2/7·(-0.14) + 5/7·(-0.06)
// = -0.082857, and the 90–110 quadratic term is 2/7·0.0005 = 0.00014286.
constexpr PolyPiece Line55Pieces[] = {{9.1692857, -0.021428571}, {9.2407143, -0.025, -0.00035714286}, {9.5121429, -0.046904762, 7.1428571e-05, -5.952381e-07}, {10.255, -0.054285714}, {14.112143, -0.11, 0.00014285714}, {12.855, -0.082857143}};
constexpr double Line56Breaks[] = {-20, 20, 80, 90, 110};
constexpr PolyPiece Line56Pieces[] = {{8.0928571, -0.021428571}, {8.1642857, -0.025, -0.00035714286}, {8.4357143, -0.046904762, 7.1428571e-05, -5.952381e-07}, {9.1785714, -0.054285714}, {13.035714, -0.11, 0.00014285714}, {11.778571, -0.082857143}};
constexpr double Line57Breaks[] = {-20, 20, 80, 90, 110};
constexpr PolyPiece Line57Pieces[] = {{7.1478571, -0.021428571}, {7.2192857, -0.025, -0.00035714286}, {7.4907143, -0.046904762, 7.1428571e-05, -5.952381e-07}, {8.2335714, -0.054285714}, {12.090714, -0.11, 0.00014285714}, {10.833571, -0.082857143}};
constexpr double Line58Breaks[] = {-20, 20, 80, 90, 110};
constexpr PolyPiece Line58Pieces[] = {{6.2235714, -0.021428571}, {6.295, -0.025, -0.00035714286}, {6.5664286, -0.046904762, 7.1428571e-05, -5.952381e-07}, {7.3092857, -0.054285714}, {11.166429, -0.11, 0.00014285714}, {9.9092857, -0.082857143}};
constexpr double Line59Breaks[] = {-20, 20, 80, 90, 110};
constexpr PolyPiece Line59Pieces[] = {{5.3121429, -0.021428571}, {5.3835714, -0.025, -0.00035714286}, {5.655, -0.046904762, 7.1428571e-05, -5.952381e-07}, {6.3978571, -0.054285714}, {10.255, -0.11, 0.00014285714}, {8.9978571, -0.082857143}};
constexpr double Line60Breaks[] = {-20, 20, 80, 90, 110};
// Slots 0 to 7 and 10 of this band share the full set of breaks -20, 20, 80, 90 and 110 and differ
// only in their constants.
constexpr PolyPiece Line60Pieces[] = {{4.5864286, -0.021428571}, {4.6578571, -0.025, -0.00035714286}, {4.9292857, -0.046904762, 7.1428571e-05, -5.952381e-07}, {5.6721429, -0.054285714}, {9.5292857, -0.11, 0.00014285714}, {8.2721429, -0.082857143}};
constexpr double Line61Breaks[] = {-20, 20, 80, 90, 110};
constexpr PolyPiece Line61Pieces[] = {{3.8695714, -0.021428571}, {3.941, -0.025, -0.00035714286}, {4.2124286, -0.046904762, 7.1428571e-05, -5.952381e-07}, {4.9552857, -0.054285714}, {8.8124286, -0.11, 0.00014285714}, {7.5552857, -0.082857143}};
constexpr double Line62Breaks[] = {-20, 20, 80, 90, 110};
constexpr PolyPiece Line62Pieces[] = {{3.1857143, -0.021428571}, {3.2571429, -0.025, -0.00035714286}, {3.5285714, -0.046904762, 7.1428571e-05, -5.952381e-07}, {4.2714286, -0.054285714}, {8.1285714, -0.11, 0.00014285714}, {6.8714286, -0.082857143}};
constexpr double Line63Breaks[] = {-20, 60, 90, 110};
constexpr PolyPiece Line63Pieces[] = {{2.7285714, -0.021428571}, {2.8151786, -0.026964286, -0.00042633929, 3.3482143e-06}, {8.1857143, -0.25857143, 0.003, -1.4285714e-05}, {8.4428571, -0.12, 0.00014285714}, {7.1857143, -0.092857143}};
constexpr double Line64Breaks[] = {-20, 60, 90, 110};
// At 90 this line reads 7.8 - 22.885714 + 24.3 - 10.414286 = -1.2, and so does slot 8's middle
// cubic. Keeping 60 and 90 as breaks in both lines puts the ramp's kinks exactly on piece ends.
constexpr PolyPiece Line64Pieces[] = {{2.6, -0.021428571}, {2.6866071, -0.026964286, -0.00042633929, 3.3482143e-06}, {7.8, -0.25428571, 0.003, -1.4285714e-05}, {7.5428571, -0.11, 0.00014285714}, {6.2857143, -0.082857143}};
constexpr double Line65Breaks[] = {-20, 20, 80, 90, 110};
// Slot 10 has the band's shared shape again: every one of its constants sits 0.8871429 below slot
// 7's.
constexpr PolyPiece Line65Pieces[] = {{2.2985714, -0.021428571}, {2.37, -0.025, -0.00035714286}, {2.6414286, -0.046904762, 7.1428571e-05, -5.952381e-07}, {3.3842857, -0.054285714}, {7.2414286, -0.11, 0.00014285714}, {5.9842857, -0.082857143}};

// Band 12000 ft: the lines of 15000 to 23500 lb.
constexpr double Line66Breaks[] = {-20, 20, 90};
// Band 12000 (6/7) drops 60, 80 and 110. The 20–90 piece is the cubic through 20, 43.33, 66.67 and
// 90 °F. Above 90 a single straight line runs through the exact values at 90 and 110, with slope
// 1/7·(-2.7/20) + 6/7·(-0.06) = -0.070714; -2.7 is band 0's fall from 12.7 at 90 to 10.0 at 110.
constexpr PolyPiece Line66Pieces[] = {{8.3031429, -0.025714286}, {8.3888571, -0.03, -0.00042857143}, {8.6943965, -0.055204082, 8.090379e-05, -6.5597668e-07}, {10.267429, -0.070714286}};
constexpr double Line67Breaks[] = {-20, 20, 90};
// The -20 to 20 piece is still exact: -0.03 and -0.00042857 are 6/7 of the band-14000 terms.
constexpr PolyPiece Line67Pieces[] = {{7.3114286, -0.025714286}, {7.3971429, -0.03, -0.00042857143}, {7.7026822, -0.055204082, 8.090379e-05, -6.5597668e-07}, {9.2757143, -0.070714286}};
constexpr double Line68Breaks[] = {-20, 20, 90};
constexpr PolyPiece Line68Pieces[] = {{6.4374286, -0.025714286}, {6.5231429, -0.03, -0.00042857143}, {6.8286822, -0.055204082, 8.090379e-05, -6.5597668e-07}, {8.4017143, -0.070714286}};
constexpr double Line69Breaks[] = {-20, 20, 90};
constexpr PolyPiece Line69Pieces[] = {{5.5682857, -0.025714286}, {5.654, -0.03, -0.00042857143}, {5.9595394, -0.055204082, 8.090379e-05, -6.5597668e-07}, {7.5325714, -0.070714286}};
constexpr double Line70Breaks[] = {-20, 20, 90};
constexpr PolyPiece Line70Pieces[] = {{4.7145714, -0.025714286}, {4.8002857, -0.03, -0.00042857143}, {5.1058251, -0.055204082, 8.090379e-05, -6.5597668e-07}, {6.6788571, -0.070714286}};
constexpr double Line71Breaks[] = {-20, 20, 90};
constexpr PolyPiece Line71Pieces[] = {{4.0447143, -0.025714286}, {4.1304286, -0.03, -0.00042857143}, {4.4359679, -0.055204082, 8.090379e-05, -6.5597668e-07}, {6.009, -0.070714286}};
constexpr double Line72Breaks[] = {-20, 20, 90};
constexpr PolyPiece Line72Pieces[] = {{3.3822857, -0.025714286}, {3.468, -0.03, -0.00042857143}, {3.7735394, -0.055204082, 8.090379e-05, -6.5597668e-07}, {5.3465714, -0.070714286}};
constexpr double Line73Breaks[] = {-20, 20, 90};
// Same four pieces as the rest of the band; only the constants carry this slot's V.
constexpr PolyPiece Line73Pieces[] = {{2.7428571, -0.025714286}, {2.8285714, -0.03, -0.00042857143}, {3.1341108, -0.055204082, 8.090379e-05, -6.5597668e-07}, {4.7071429, -0.070714286}};
constexpr double Line74Breaks[] = {-20, 20, 90};
constexpr PolyPiece Line74Pieces[] = {{2.3142857, -0.025714286}, {2.4, -0.03, -0.00042857143}, {2.7055394, -0.055204082, 8.090379e-05, -6.5597668e-07}, {4.2785714, -0.070714286}};
constexpr double Line75Breaks[] = {-20, 20, 90};
constexpr PolyPiece Line75Pieces[] = {{2.2, -0.025714286}, {2.2857143, -0.03, -0.00042857143}, {2.5912536, -0.055204082, 8.090379e-05, -6.5597668e-07}, {4.1642857, -0.070714286}};
constexpr double Line76Breaks[] = {-20, 20, 90};
// Slot 10 of band 12000 ends at 3.8635714 - 0.070714286·T above 90, the lowest line of the band.
constexpr PolyPiece Line76Pieces[] = {{1.8992857, -0.025714286}, {1.985, -0.03, -0.00042857143}, {2.2905394, -0.055204082, 8.090379e-05, -6.5597668e-07}, {3.8635714, -0.070714286}};

// Band 14000 ft: the lines of 15000 to 23500 lb.
constexpr double Line77Breaks[] = {-20, 20};
// Band 14000 lines take the given line's whole shape (A/14000 = 1): slope -0.03 below -20, terms
// -0.035 and -0.0005 up to 20, then slope -0.06. The pieces meet at -20 at 7.437 + 0.6 = 8.037 and
// 7.537 + 0.7 - 0.2 = 8.037. At 59 °F this line reads 7.837 - 3.54 = 4.297, slot 0's V here.
constexpr PolyPiece Line77Pieces[] = {{7.437, -0.03}, {7.537, -0.035, -0.0005}, {7.837, -0.06}};
constexpr double Line78Breaks[] = {-20, 20};
constexpr PolyPiece Line78Pieces[] = {{6.53, -0.03}, {6.63, -0.035, -0.0005}, {6.93, -0.06}};
constexpr double Line79Breaks[] = {-20, 20};
constexpr PolyPiece Line79Pieces[] = {{5.727, -0.03}, {5.827, -0.035, -0.0005}, {6.127, -0.06}};
constexpr double Line80Breaks[] = {-20, 20};
constexpr PolyPiece Line80Pieces[] = {{4.913, -0.03}, {5.013, -0.035, -0.0005}, {5.313, -0.06}};
constexpr double Line81Breaks[] = {-20, 20};
constexpr PolyPiece Line81Pieces[] = {{4.117, -0.03}, {4.217, -0.035, -0.0005}, {4.517, -0.06}};
constexpr double Line82Breaks[] = {-20, 20};
constexpr PolyPiece Line82Pieces[] = {{3.503, -0.03}, {3.603, -0.035, -0.0005}, {3.903, -0.06}};
constexpr double Line83Breaks[] = {-20, 20};
constexpr PolyPiece Line83Pieces[] = {{2.895, -0.03}, {2.995, -0.035, -0.0005}, {3.295, -0.06}};
constexpr double Line84Breaks[] = {-20, 20};
constexpr PolyPiece Line84Pieces[] = {{2.3, -0.03}, {2.4, -0.035, -0.0005}, {2.7, -0.06}};
constexpr double Line85Breaks[] = {-20, 20};
constexpr PolyPiece Line85Pieces[] = {{1.9, -0.03}, {2, -0.035, -0.0005}, {2.3, -0.06}};
constexpr double Line86Breaks[] = {-20, 20};
constexpr PolyPiece Line86Pieces[] = {{1.8, -0.03}, {1.9, -0.035, -0.0005}, {2.2, -0.06}};
constexpr double Line87Breaks[] = {-20, 20};
// The given band-14000 line, copied as stated: 2.1 at -20, 0.7 at 20 and -1.64 at 59 °F. Each line
// above it in the band is this one raised by a constant, for example 5.937 for slot 0.
constexpr PolyPiece Line87Pieces[] = {{1.5, -0.03}, {1.6, -0.035, -0.0005}, {1.9, -0.06}};

// Entries run band by band from 0 to 14000 ft, with 11 weight slots in each, so entry band
// index·11 + slot is that line. Reordering entries would attach curves to the wrong weight or
// altitude. Every MakeLine pairs a break array with a piece array exactly one entry longer.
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

// The counts 8 and 11 match the 88 entries of Lines read as 8 bands of 11 lines, so they must
// change together with that array.
const BandChartTable NearObstacleGradChart8Table{EightBands, 8, Lines, 11, InterpWeightTakeoff};

// Passes band and the table to EvaluateBandChart and returns nothing itself, so whatever the
// lookup produces comes only through that call.
void NearObstacleGradChart8(double band) { EvaluateBandChart(NearObstacleGradChart8Table, band); }
// clang-format on
