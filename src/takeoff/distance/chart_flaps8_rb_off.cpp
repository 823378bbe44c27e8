// clang-format off
// Takeoff-distance chart, flaps 8, rudder boost off: 13 bands of 11 weight lines in ChartTemp (deg F), ft.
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
// Flaps 8, rudder boost off: the flaps-8 rudder-boost-on surface plus the boost-off excess
//   E(T) (1 + 0.027 h/1000) (24000 - W)/9000,
// E(T) the given band-0 15000-lb boost-off line minus the given boost-on line; the excess shrinks with
// weight but stays above 0 at 23500 lb, so that only the five shared lines agree with the rudder-boost-on
// chart. Knots rounded to 10 ft, open slopes to 0.5 ft/F (from 70, 90 and 110 F to 1 ft/F); quadratic
// pieces allowed between -20 and 100 F; a straight piece over 40 F that rises by an odd multiple of
// 10 ft bends by 5 ft at its middle, to the surface's side, so that every coefficient lies on the grid
// (quadratic 0.0125, linear 0.25, constant 10). The shared lines (9000 ft 20000 and 21000 lb, 10000 ft 23500 lb, 12000 ft 23000 lb, 14000 ft
// 23500 lb) are copied from the rudder-boost-on chart.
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
// Each line is a Breaks array and a Pieces array with one more entry; read as a + bT + cT² in deg
// F, the first piece runs below the first break, the last above the last break, and the rest lie
// between breaks. Coefficients are in absolute T, not offset from the break. So pieces meet at
// each break: at 20 F, piece 1 gives 3350 + 95 + 5 = 3450 and piece 2 gives 3370 + 70 + 10 = 3450.
// Editing one coefficient without re-solving its neighbours opens a step in distance at that
// break.
constexpr PolyPiece Line0Pieces[] = {{3350, 4.5}, {3350, 4.75, 0.0125}, {3370, 3.5, 0.025}, {3940, -13.5, 0.15}, {2700, 14}, {2500, 16}, {2390, 17}};
constexpr double Line1Breaks[] = {-20, 20, 60, 80, 100, 110};
// The open piece and the first inner piece are the same straight line, so the break at -20 F
// carries no kink. It still splits the pieces, and so it must stay in Line1Breaks to keep the
// piece count one above the break count.
constexpr PolyPiece Line1Pieces[] = {{3440, 5}, {3440, 5}, {3440, 4.75, 0.0125}, {4250, -20, 0.2}, {3450, -2, 0.1}, {2350, 19}, {2130, 21}};
constexpr double Line2Breaks[] = {-20, 20, 60, 80, 100, 110};
// Pieces 1 and 2 repeat, and so do pieces 3 and 4, so the breaks at 20 and 80 F are kept only for
// layout and the line runs smooth through them. At -20 F the open piece gives 3460 - 100 = 3360
// and piece 1 gives 3480 - 120 = 3360.
constexpr PolyPiece Line2Pieces[] = {{3460, 5}, {3480, 6}, {3480, 6}, {3810, -8.5, 0.15}, {3810, -8.5, 0.15}, {2160, 23}, {1940, 25}};
constexpr double Line3Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line3Pieces[] = {{3740, 6}, {3730, 5.75, 0.0125}, {3750, 4.5, 0.025}, {4530, -19, 0.2}, {4570, -23.5, 0.25}, {2120, 26}, {1680, 30}};
constexpr double Line4Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line4Pieces[] = {{3930, 6}, {3930, 6}, {3920, 6.25, 0.0125}, {4700, -18, 0.2}, {5020, -30, 0.3}, {2020, 30}, {1360, 36}};
constexpr double Line5Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line5Pieces[] = {{4170, 7}, {4160, 6.75, 0.0125}, {4190, 4.75, 0.0375}, {5390, -31, 0.3}, {5870, -45, 0.4}, {1970, 34}, {1090, 42}};
constexpr double Line6Breaks[] = {-20, 20, 60, 80, 100, 110};
// The steepest bend in band 0 is piece 4, with c = 0.5 over 80..100 F. It meets piece 3 at 80 F
// (5430 - 1880 + 1600 = 5150 on both sides) and piece 5 at 100 F (6670 - 5900 + 5000 = 5770 = 1870
// + 3900). Its vertex lies at 59 F, below its range, so the piece only rises where it is used.
constexpr PolyPiece Line6Pieces[] = {{4450, 8}, {4430, 7.25, 0.0125}, {4440, 6.5, 0.025}, {5430, -23.5, 0.25}, {6670, -59, 0.5}, {1870, 39}, {880, 48}};
constexpr double Line7Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line7Pieces[] = {{4770, 9}, {4740, 7.75, 0.0125}, {4730, 8.25, 0.0125}, {5930, -29, 0.3}, {7970, -82.5, 0.65}, {1820, 44}, {610, 55}};
constexpr double Line8Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line8Pieces[] = {{5020, 9}, {5000, 8.25, 0.0125}, {5020, 6.75, 0.0375}, {5950, -21.5, 0.25}, {8390, -88, 0.7}, {1790, 48}, {470, 60}};
constexpr double Line9Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line9Pieces[] = {{5100, 9}, {5090, 8.5}, {5090, 8, 0.025}, {6260, -28, 0.3}, {8420, -87, 0.7}, {1820, 49}, {390, 62}};
constexpr double Line10Breaks[] = {-20, 20, 60, 80, 100, 110};
// This is the last of band 0's eleven entries, the 23500 lb end of the band. Its open right slope
// of 66 ft/F takes over past 110 F, where 1680 + 5830 and 250 + 7260 both give 7510.
constexpr PolyPiece Line10Pieces[] = {{5300, 10}, {5280, 9}, {5300, 7.25, 0.0375}, {6200, -20.5, 0.25}, {8480, -85, 0.7}, {1680, 53}, {250, 66}};

// Band 1000 ft: the lines of 15000 to 23500 lb.
constexpr double Line11Breaks[] = {-20, 20, 60, 80, 100, 110};
// Band 1000 starts here at Lines index 11. Piece 4 bends the other way (c = -0.25): it takes 3970
// from piece 3 at 80 F and hands 490 + 6350 - 2500 = 4340 to piece 5 at 100 F. The open slope then
// drops from 21 to 17 ft/F.
constexpr PolyPiece Line11Pieces[] = {{3400, 4}, {3410, 4.75, 0.0125}, {3440, 2.75, 0.0375}, {4730, -37.5, 0.35}, {490, 63.5, -0.25}, {2240, 21}, {2680, 17}};
constexpr double Line12Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line12Pieces[] = {{3500, 5}, {3490, 5, 0.025}, {3510, 4, 0.025}, {4770, -36.5, 0.35}, {1250, 47.5, -0.15}, {2000, 25}, {2440, 21}};
constexpr double Line13Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line13Pieces[] = {{3620, 5}, {3620, 5.5, 0.025}, {3630, 5.25, 0.0125}, {4860, -35.5, 0.35}, {1180, 50.5, -0.15}, {1930, 28}, {2260, 25}};
constexpr double Line14Breaks[] = {-20, 20, 60, 80, 100, 110};
// Over 80..100 F piece 4 is straight at 26.5 ft/F. It starts at 4990 - 2760 + 2240 = 4470 where
// piece 3 ends and reaches 5000, which 1700 + 3300 matches at 100 F.
constexpr PolyPiece Line14Pieces[] = {{3800, 6}, {3790, 5.75, 0.0125}, {3790, 5.75, 0.0125}, {4990, -34.5, 0.35}, {2350, 26.5}, {1700, 33}, {2030, 30}};
constexpr double Line15Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line15Pieces[] = {{3990, 6}, {3990, 6.25, 0.0125}, {4000, 5.5, 0.025}, {5650, -47.5, 0.45}, {2330, 30}, {1630, 37}, {1740, 36}};
constexpr double Line16Breaks[] = {-20, 20, 60, 80, 100, 110};
// The last two pieces are identical, so the line is straight from 100 F upward and the 110 F break
// has no effect on the value.
constexpr PolyPiece Line16Pieces[] = {{4240, 7}, {4230, 6.75, 0.0125}, {4240, 6, 0.025}, {6070, -53, 0.5}, {3110, 16, 0.1}, {1510, 42}, {1510, 42}};
constexpr double Line17Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line17Pieces[] = {{4510, 7}, {4510, 7.25, 0.0125}, {4530, 5.75, 0.0375}, {6540, -58.5, 0.55}, {3940, 2, 0.2}, {1340, 48}, {1340, 48}};
constexpr double Line18Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line18Pieces[] = {{4830, 8}, {4830, 8}, {4820, 8.25, 0.0125}, {6770, -56.5, 0.55}, {4370, -2.5, 0.25}, {1220, 54}, {1110, 55}};
constexpr double Line19Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line19Pieces[] = {{5100, 9}, {5090, 8.5}, {5090, 8, 0.025}, {7220, -62, 0.6}, {4820, -8, 0.3}, {1120, 59}, {1010, 60}};
constexpr double Line20Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line20Pieces[] = {{5180, 9}, {5170, 8.75, 0.0125}, {5160, 9.25, 0.0125}, {7530, -68.5, 0.65}, {4850, -7, 0.3}, {1050, 61}, {940, 62}};
constexpr double Line21Breaks[] = {-20, 20, 60, 80, 100, 110};
// This is the 23500 lb end of band 1000, Lines index 21; the next entry starts band 2000.
constexpr PolyPiece Line21Pieces[] = {{5370, 9}, {5370, 9}, {5380, 7.75, 0.0375}, {7690, -67.5, 0.65}, {5290, -13.5, 0.35}, {1040, 64}, {820, 66}};

// Band 2000 ft: the lines of 15000 to 23500 lb.
constexpr double Line22Breaks[] = {-20, 20, 60, 80, 100, 110};
// Band 2000 starts at Lines index 22, still with six breaks from -20 to 110 F.
constexpr PolyPiece Line22Pieces[] = {{3480, 4}, {3490, 5, 0.025}, {3550, 1.25, 0.0625}, {4690, -38, 0.4}, {1210, 49.5, -0.15}, {2460, 22}, {3120, 16}};
constexpr double Line23Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line23Pieces[] = {{3560, 4}, {3580, 5.25, 0.0125}, {3600, 3.75, 0.0375}, {5220, -51, 0.5}, {740, 61, -0.2}, {2240, 26}, {2790, 21}};
constexpr double Line24Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line24Pieces[] = {{3710, 5}, {3710, 5.5, 0.025}, {3730, 4.25, 0.0375}, {5050, -42.5, 0.45}, {1490, 46, -0.1}, {1990, 31}, {2650, 25}};
constexpr double Line25Breaks[] = {-20, 20, 60, 80, 100, 110};
// Piece 1 is straight at 6 ft/F. At 20 F it gives 3890 + 120 = 4010, and piece 2 gives 3900 + 95 +
// 15 = 4010, so the bend begins only above 20 F.
constexpr PolyPiece Line25Pieces[] = {{3870, 5}, {3890, 6}, {3900, 4.75, 0.0375}, {5610, -54.5, 0.55}, {2250, 31.5}, {2000, 34}, {2440, 30}};
constexpr double Line26Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line26Pieces[] = {{4090, 6}, {4090, 6.5, 0.025}, {4120, 4.5, 0.05}, {6010, -60, 0.6}, {2610, 26.5, 0.05}, {1860, 39}, {2190, 36}};
constexpr double Line27Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line27Pieces[] = {{4350, 7}, {4340, 7, 0.025}, {4370, 5, 0.05}, {6380, -64.5, 0.65}, {3780, 4, 0.2}, {1780, 44}, {2000, 42}};
constexpr double Line28Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line28Pieces[] = {{4630, 7}, {4630, 7.5, 0.025}, {4670, 4.75, 0.0625}, {6800, -69, 0.7}, {4200, -0.5, 0.25}, {1550, 51}, {1770, 49}};
constexpr double Line29Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line29Pieces[] = {{4960, 8}, {4960, 8.25, 0.0125}, {4990, 5.75, 0.0625}, {7060, -67, 0.7}, {4580, -4, 0.3}, {1480, 57}, {1590, 56}};
constexpr double Line30Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line30Pieces[] = {{5240, 9}, {5230, 8.75, 0.0125}, {5240, 7.5, 0.05}, {7940, -85.5, 0.85}, {5420, -18, 0.4}, {1420, 62}, {1530, 61}};
constexpr double Line31Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line31Pieces[] = {{5330, 9}, {5320, 9, 0.025}, {5350, 6.75, 0.0625}, {7780, -78, 0.8}, {5020, -7.5, 0.35}, {1370, 64}, {1480, 63}};
constexpr double Line32Breaks[] = {-20, 20, 60, 80, 100, 110};
// The identical last pair makes the band 2000, 23500 lb line straight at 67 ft/F from 100 F
// onward.
constexpr PolyPiece Line32Pieces[] = {{5520, 9}, {5520, 9.5, 0.025}, {5570, 6, 0.075}, {8360, -90, 0.9}, {5840, -22.5, 0.45}, {1390, 67}, {1390, 67}};

// Band 3000 ft: the lines of 15000 to 23500 lb.
constexpr double Line33Breaks[] = {-20, 20, 60, 80, 100, 110};
// Band 3000 starts at Lines index 33. Piece 2 has a negative linear term but a steep bend. It
// meets piece 1 at 20 F (3690 - 40 + 50 = 3700 = 3590 + 105 + 5) and piece 3 at 60 F (4020 on
// both).
constexpr PolyPiece Line33Pieces[] = {{3570, 4}, {3590, 5.25, 0.0125}, {3690, -2, 0.125}, {3750, -10.5, 0.25}, {470, 70.5, -0.25}, {2720, 23}, {3490, 16}};
constexpr double Line34Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line34Pieces[] = {{3660, 4}, {3680, 5.5, 0.025}, {3780, -1.5, 0.125}, {4020, -16, 0.3}, {1180, 55.5, -0.15}, {2630, 26}, {3180, 21}};
constexpr double Line35Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line35Pieces[] = {{3820, 5}, {3830, 5.75, 0.0125}, {3930, -1.75, 0.1375}, {4560, -28, 0.4}, {1160, 58.5, -0.15}, {2410, 31}, {2960, 26}};
constexpr double Line36Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line36Pieces[] = {{3990, 5}, {4010, 6.25, 0.0125}, {4120, -2, 0.15}, {4660, -26, 0.4}, {2300, 35.5}, {2350, 35}, {2790, 31}};
constexpr double Line37Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line37Pieces[] = {{4220, 6}, {4230, 6.75, 0.0125}, {4320, -0.25, 0.1375}, {5010, -30.5, 0.45}, {2250, 40}, {2250, 40}, {2580, 37}};
constexpr double Line38Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line38Pieces[] = {{4490, 7}, {4490, 7.5, 0.025}, {4630, -2.5, 0.175}, {5140, -27.5, 0.45}, {3020, 27, 0.1}, {2220, 45}, {2440, 43}};
constexpr double Line39Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line39Pieces[] = {{4780, 7}, {4790, 8, 0.025}, {4920, -1.5, 0.175}, {5520, -31, 0.5}, {3400, 23.5, 0.15}, {2150, 51}, {2260, 50}};
constexpr double Line40Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line40Pieces[] = {{5130, 8}, {5130, 8.75, 0.0375}, {5270, -1.25, 0.1875}, {5960, -34.5, 0.55}, {3840, 20, 0.2}, {2040, 58}, {2150, 57}};
constexpr double Line41Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line41Pieces[] = {{5420, 9}, {5420, 9.5, 0.025}, {5570, -1.5, 0.2}, {6110, -31.5, 0.55}, {4630, 7, 0.3}, {2030, 63}, {2030, 63}};
constexpr double Line42Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line42Pieces[] = {{5520, 9}, {5520, 9.5, 0.025}, {5660, -1, 0.2}, {6650, -44.5, 0.65}, {4690, 8, 0.3}, {1890, 66}, {2000, 65}};
constexpr double Line43Breaks[] = {-20, 20, 60, 80, 100, 110};
// This is the 23500 lb end of band 3000. The repeated last piece keeps 69 ft/F on both sides of
// 110 F.
constexpr PolyPiece Line43Pieces[] = {{5720, 9}, {5730, 10, 0.025}, {5900, -2.5, 0.225}, {6500, -35, 0.6}, {5100, 2.5, 0.35}, {1950, 69}, {1950, 69}};

// Band 4000 ft: the lines of 15000 to 23500 lb.
constexpr double Line44Breaks[] = {-20, 20, 60, 80, 100};
// From band 4000 the breaks stop at 100 F, giving five breaks and six pieces. Piece 4's constant
// of -970 is only ever used over 80..100 F, where it gives 4830 at 80 F and 5380 at 100 F. Both
// match the neighbours (3270 + 600 + 960, and 3380 + 2000).
constexpr PolyPiece Line44Pieces[] = {{3670, 4}, {3680, 5.5, 0.05}, {3900, -9.75, 0.2625}, {3270, 7.5, 0.15}, {-970, 108.5, -0.45}, {3380, 20}};
constexpr double Line45Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line45Pieces[] = {{3770, 4.5}, {3790, 5.75, 0.0125}, {3970, -8, 0.25}, {3280, 9.5, 0.15}, {-1040, 111.5, -0.45}, {3210, 24}};
constexpr double Line46Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line46Pieces[] = {{3930, 5}, {3940, 6.25, 0.0375}, {4170, -10.25, 0.2875}, {3570, 5, 0.2}, {130, 88, -0.3}, {3080, 28.5}};
constexpr double Line47Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line47Pieces[] = {{4120, 5.5}, {4130, 6.75, 0.0375}, {4380, -11.25, 0.3125}, {3420, 14.5, 0.15}, {-340, 101.5, -0.35}, {2960, 33.5}};
constexpr double Line48Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line48Pieces[] = {{4350, 6}, {4370, 7.25, 0.0125}, {4610, -11, 0.325}, {3530, 17.5, 0.15}, {410, 88.5, -0.25}, {2860, 39}};
constexpr double Line49Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line49Pieces[] = {{4630, 6.5}, {4640, 7.75, 0.0375}, {4890, -10.75, 0.3375}, {4110, 7.5, 0.25}, {1230, 75.5, -0.15}, {2780, 45}};
constexpr double Line50Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line50Pieces[] = {{4950, 7.5}, {4960, 8.5, 0.025}, {5220, -11.25, 0.3625}, {4260, 11.5, 0.25}, {1220, 81.5, -0.15}, {2720, 51.5}};
constexpr double Line51Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line51Pieces[] = {{5310, 8}, {5320, 9.25, 0.0375}, {5610, -12.5, 0.4}, {4470, 15.5, 0.25}, {1270, 87.5, -0.15}, {2620, 59}};
constexpr double Line52Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line52Pieces[] = {{5620, 9}, {5630, 10, 0.025}, {5950, -14.25, 0.4375}, {4870, 12, 0.3}, {1670, 84, -0.1}, {2620, 64.5}};
constexpr double Line53Breaks[] = {-20, 20, 60, 80, 100};
// Above 80 F two straight pieces meet at 100 F: 2550 + 6700 = 9250 = 2600 + 6650. The open slope
// eases from 67 to 66.5 ft/F.
constexpr PolyPiece Line53Pieces[] = {{5720, 9}, {5730, 10.25, 0.0375}, {6080, -15.75, 0.4625}, {5150, 6.5, 0.35}, {2550, 67}, {2600, 66.5}};
constexpr double Line54Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line54Pieces[] = {{5940, 9.5}, {5950, 10.75, 0.0375}, {6310, -16, 0.475}, {4750, 23.5, 0.25}, {2550, 71}, {2600, 70.5}};

// Band 5000 ft: the lines of 15000 to 23500 lb.
constexpr double Line55Breaks[] = {-20, 20, 60, 80, 100};
// Band 5000 starts at Lines index 55 with the same five breaks as band 4000.
constexpr PolyPiece Line55Pieces[] = {{3770, 4}, {3790, 5.75, 0.0375}, {4050, -14, 0.375}, {4290, -16.5, 0.35}, {-590, 108.5, -0.45}, {3760, 20}};
constexpr double Line56Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line56Pieces[] = {{3880, 4.5}, {3900, 6.25, 0.0375}, {4170, -14.25, 0.3875}, {4530, -21, 0.4}, {-270, 103, -0.4}, {3630, 24}};
constexpr double Line57Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line57Pieces[] = {{4050, 5}, {4070, 6.5, 0.025}, {4370, -16.75, 0.4375}, {4850, -25.5, 0.45}, {490, 89, -0.3}, {3490, 29}};
constexpr double Line58Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line58Pieces[] = {{4250, 5.5}, {4270, 7.25, 0.0375}, {4610, -18.5, 0.475}, {4940, -22.5, 0.45}, {60, 102.5, -0.35}, {3410, 34}};
constexpr double Line59Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line59Pieces[] = {{4500, 6}, {4520, 7.75, 0.0375}, {4880, -19.75, 0.5125}, {4820, -12, 0.4}, {860, 89.5, -0.25}, {3310, 40}};
constexpr double Line60Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line60Pieces[] = {{4800, 7}, {4820, 8.25, 0.0125}, {5180, -20.5, 0.55}, {5450, -22, 0.5}, {1290, 86, -0.2}, {3290, 46}};
constexpr double Line61Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line61Pieces[] = {{5140, 7.5}, {5160, 9, 0.025}, {5560, -22.5, 0.6}, {5590, -17, 0.5}, {1790, 82.5, -0.15}, {3240, 53}};
constexpr double Line62Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line62Pieces[] = {{5530, 8.5}, {5550, 10, 0.025}, {6000, -25.25, 0.6625}, {6270, -26, 0.6}, {1830, 89.5, -0.15}, {3230, 60.5}};
constexpr double Line63Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line63Pieces[] = {{5850, 9}, {5870, 10.5, 0.025}, {6330, -26, 0.7}, {6450, -22, 0.6}, {2730, 76.5, -0.05}, {3230, 66.5}};
constexpr double Line64Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line64Pieces[] = {{5960, 9.5}, {5980, 11, 0.025}, {6440, -25.5, 0.7}, {6470, -20, 0.6}, {2390, 87, -0.1}, {3240, 68.5}};
constexpr double Line65Breaks[] = {-20, 20, 60, 80, 100};
// This is the 23500 lb end of band 5000. Pieces 4 and 5 are both straight and meet at 100 F, 3230
// + 7300 = 10530 = 3280 + 7250.
constexpr PolyPiece Line65Pieces[] = {{6190, 9.5}, {6220, 11.25, 0.0125}, {6690, -26.75, 0.7375}, {6870, -24.5, 0.65}, {3230, 73}, {3280, 72.5}};

// Band 6000 ft: the lines of 15000 to 23500 lb.
constexpr double Line66Breaks[] = {-20, 20, 60, 80, 90};
// From band 6000 the last break drops to 90 F. The straight piece 3 and the concave piece 4 meet
// at 80 F (2750 + 2920 = 5670), and piece 4 hands 6000 to the open piece at 90 F (3840 + 2160).
constexpr PolyPiece Line66Pieces[] = {{3920, 4}, {3960, 6.25, 0.0125}, {4130, -9.75, 0.3875}, {2750, 36.5}, {-1290, 135, -0.6}, {3840, 24}};
constexpr double Line67Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line67Pieces[] = {{4060, 5}, {4080, 6.5, 0.025}, {4250, -9.5, 0.4}, {2750, 39.5}, {150, 104, -0.4}, {3750, 28}};
constexpr double Line68Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line68Pieces[] = {{4230, 5}, {4260, 7.25, 0.0375}, {4460, -10.75, 0.4375}, {2870, 42}, {150, 108, -0.4}, {3660, 33}};
constexpr double Line69Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line69Pieces[] = {{4470, 6}, {4490, 7.5, 0.025}, {4680, -10.75, 0.4625}, {2940, 46}, {220, 112, -0.4}, {3640, 38}};
constexpr double Line70Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line70Pieces[] = {{4750, 7}, {4760, 8.25, 0.0375}, {4970, -11.5, 0.5}, {3050, 50.5}, {1730, 83, -0.2}, {3620, 44}};
constexpr double Line71Breaks[] = {-20, 20, 60, 80, 90};
// All three pieces above 60 F are straight, and the slope falls 55, 54, then 50 ft/F. They meet at
// 80 F (7630) and at 90 F (8170).
constexpr PolyPiece Line71Pieces[] = {{5060, 7}, {5090, 9, 0.025}, {5330, -13.75, 0.5625}, {3230, 55}, {3310, 54}, {3670, 50}};
constexpr double Line72Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line72Pieces[] = {{5430, 8}, {5460, 10, 0.025}, {5690, -12.75, 0.5875}, {3650, 53.5, 0.05}, {3450, 60}, {3720, 57}};
constexpr double Line73Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line73Pieces[] = {{5860, 9}, {5880, 10.75, 0.0375}, {6150, -15.25, 0.6625}, {3870, 59.5, 0.05}, {3670, 66}, {3850, 64}};
constexpr double Line74Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line74Pieces[] = {{6220, 10}, {6240, 11.5, 0.025}, {6510, -15.5, 0.7}, {4050, 64.5, 0.05}, {3850, 71}, {3940, 70}};
constexpr double Line75Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line75Pieces[] = {{6340, 10}, {6360, 11.75, 0.0375}, {6650, -16.5, 0.725}, {4370, 59, 0.1}, {3890, 73}, {3980, 72}};
constexpr double Line76Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line76Pieces[] = {{6600, 11}, {6620, 12.5, 0.025}, {6910, -16.5, 0.75}, {4270, 69.5, 0.05}, {3990, 77}, {4080, 76}};

// Band 7000 ft: the lines of 15000 to 23500 lb.
constexpr double Line77Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line77Pieces[] = {{4160, 5}, {4180, 6.75, 0.0375}, {4280, -5, 0.375}, {2990, 39}, {350, 104, -0.4}, {4130, 26}};
constexpr double Line78Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line78Pieces[] = {{4290, 5}, {4320, 7.5, 0.05}, {4470, -7.5, 0.425}, {3060, 41.5}, {-1060, 141, -0.6}, {4070, 30}};
constexpr double Line79Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line79Pieces[] = {{4510, 6}, {4530, 7.75, 0.0375}, {4650, -6.25, 0.4375}, {3120, 45.5}, {520, 110, -0.4}, {4030, 35}};
constexpr double Line80Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line80Pieces[] = {{4770, 7}, {4780, 8.5, 0.05}, {4920, -7, 0.475}, {3240, 49.5}, {2000, 81, -0.2}, {3980, 41}};
constexpr double Line81Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line81Pieces[] = {{5060, 7}, {5090, 9.25, 0.0375}, {5240, -8, 0.525}, {3410, 54}, {3570, 52}, {4020, 47}};
constexpr double Line82Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line82Pieces[] = {{5420, 8}, {5450, 10.25, 0.0375}, {5600, -7.75, 0.5625}, {3620, 59}, {3700, 58}, {4150, 53}};
constexpr double Line83Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line83Pieces[] = {{5840, 9}, {5860, 11, 0.05}, {6000, -7, 0.6}, {3840, 65}, {3920, 64}, {4190, 61}};
constexpr double Line84Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line84Pieces[] = {{6310, 10}, {6340, 12.25, 0.0375}, {6510, -9, 0.675}, {4110, 71.5}, {4150, 71}, {4330, 69}};
// Heavier lines in band 7000 have one break fewer, ending at 80 F. Lines picks the break count up
// from this array's size, so its length must stay one below the Pieces array's.
constexpr double Line85Breaks[] = {-20, 20, 60, 80};
// The open piece starts where piece 3 ends: 4330 + 6160 = 10490 = 4410 + 6080 at 80 F.
constexpr PolyPiece Line85Pieces[] = {{6700, 10.5}, {6730, 13, 0.05}, {6910, -9.5, 0.725}, {4330, 77}, {4410, 76}};
constexpr double Line86Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line86Pieces[] = {{6840, 11}, {6870, 13.5, 0.05}, {7070, -10.5, 0.75}, {4400, 79}, {4480, 78}};
constexpr double Line87Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line87Pieces[] = {{7130, 11.5}, {7160, 14, 0.05}, {7350, -10, 0.775}, {4590, 82.5}, {4590, 82.5}};

// Band 8000 ft: the lines of 15000 to 23500 lb.
constexpr double Line88Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line88Pieces[] = {{4380, 5}, {4410, 7.75, 0.0625}, {4450, -0.25, 0.3625}, {3250, 41.5}, {650, 106, -0.4}, {4430, 28}};
constexpr double Line89Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line89Pieces[] = {{4550, 6}, {4570, 8.25, 0.0625}, {4620, -1, 0.4}, {3360, 44}, {-720, 143, -0.6}, {4410, 32}};
constexpr double Line90Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line90Pieces[] = {{4770, 6}, {4800, 8.75, 0.0625}, {4810, 1.5, 0.4}, {3460, 48}, {740, 114, -0.4}, {4340, 38}};
constexpr double Line91Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line91Pieces[] = {{5060, 7}, {5080, 9.5, 0.075}, {5110, 0.5, 0.45}, {3610, 52.5}, {2450, 83, -0.2}, {4430, 43}};
constexpr double Line92Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line92Pieces[] = {{5400, 8}, {5420, 10.5, 0.075}, {5450, 0.75, 0.4875}, {3800, 57.5}, {2560, 89, -0.2}, {4450, 50}};
constexpr double Line93Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line93Pieces[] = {{5800, 9}, {5820, 11.5, 0.075}, {5850, 0.75, 0.5375}, {4050, 63}, {4130, 62}, {4580, 57}};
constexpr double Line94Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line94Pieces[] = {{6260, 10}, {6280, 12.5, 0.075}, {6300, 1.25, 0.5875}, {4320, 69.5}, {4440, 68}, {4710, 65}};
constexpr double Line95Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line95Pieces[] = {{6780, 11}, {6810, 13.75, 0.0625}, {6810, 2.25, 0.6375}, {4650, 76.5}, {4810, 74.5}};
constexpr double Line96Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line96Pieces[] = {{7210, 11.5}, {7250, 14.75, 0.0625}, {7250, 2.25, 0.6875}, {4910, 82.5}, {4990, 81.5}};
// For these band 8000 lines the last break falls to 70 F. The pair of identical pieces on the next
// line runs straight through it.
constexpr double Line97Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line97Pieces[] = {{7370, 12}, {7400, 15, 0.075}, {7410, 1.75, 0.7125}, {5040, 84}, {5040, 84}};
constexpr double Line98Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line98Pieces[] = {{7700, 13}, {7720, 15.75, 0.0875}, {7740, 1.5, 0.75}, {5190, 89}, {5190, 89}};

// Band 9000 ft: the lines of 15000 to 23500 lb.
constexpr double Line99Breaks[] = {-20, 20, 60, 80};
// Band 9000 starts at Lines index 99, with four breaks ending at 80 F. At 20 F piece 1 gives 4660
// + 175 + 25 = 4860, and piece 2 gives 4570 + 165 + 125 = 4860.
constexpr PolyPiece Line99Pieces[] = {{4630, 6}, {4660, 8.75, 0.0625}, {4570, 8.25, 0.3125}, {3550, 44}, {4270, 35}};
constexpr double Line100Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line100Pieces[] = {{4820, 6.5}, {4840, 9.25, 0.0875}, {4750, 8.75, 0.3375}, {3700, 46.5}, {4300, 39}};
constexpr double Line101Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line101Pieces[] = {{5070, 7}, {5100, 10, 0.075}, {4990, 9.75, 0.3625}, {3820, 51}, {4380, 44}};
constexpr double Line102Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line102Pieces[] = {{5390, 8}, {5410, 10.75, 0.0875}, {5290, 10.5, 0.4}, {4030, 55.5}, {4470, 50}};
constexpr double Line103Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line103Pieces[] = {{5760, 8.5}, {5790, 11.75, 0.0875}, {5640, 12.5, 0.425}, {4260, 61}, {4660, 56}};
constexpr double Line104Breaks[] = {-20, 20, 60, 80};
// Piece 3 here is concave over 60..80 F. It starts at 3680 + 4860 - 360 = 8180, matching piece 2,
// and ends at 9520, matching 4160 + 5360.
constexpr PolyPiece Line104Pieces[] = {{5830, 10}, {5850, 12.75, 0.0875}, {5690, 13, 0.475}, {3680, 81, -0.1}, {4160, 67}};
constexpr double Line105Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line105Pieces[] = {{6430, 11}, {6450, 14.25, 0.1125}, {6270, 15.25, 0.5125}, {4110, 88, -0.1}, {4590, 74}};
constexpr double Line106Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line106Pieces[] = {{7300, 12}, {7320, 15.75, 0.1375}, {7140, 16, 0.575}, {5250, 82}, {5250, 82}};
constexpr double Line107Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line107Pieces[] = {{7780, 13}, {7810, 17, 0.125}, {7610, 17, 0.625}, {5600, 88}, {5600, 88}};
constexpr double Line108Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line108Pieces[] = {{7940, 13}, {7980, 17.5, 0.125}, {7760, 18.5, 0.625}, {5660, 91}, {5730, 90}};
// With three breaks ending at 60 F, the line has four pieces. The open piece takes over at 11640
// (5940 + 5700).
constexpr double Line109Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line109Pieces[] = {{8300, 14}, {8330, 18.25, 0.1375}, {8100, 19.25, 0.6625}, {5940, 95}};

// Band 10000 ft: the lines of 15000 to 23500 lb.
constexpr double Line110Breaks[] = {-20, 20, 60, 80};
// Band 10000 starts at Lines index 110.
constexpr PolyPiece Line110Pieces[] = {{4900, 6.5}, {4920, 10.25, 0.1375}, {4790, 13.5, 0.3}, {3890, 46.5}, {4650, 37}};
constexpr double Line111Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line111Pieces[] = {{5110, 7}, {5120, 10.75, 0.1625}, {4980, 14.5, 0.325}, {4050, 49.5}, {4690, 41.5}};
constexpr double Line112Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line112Pieces[] = {{5390, 7.5}, {5410, 11.75, 0.1625}, {5250, 16, 0.35}, {4230, 54}, {4790, 47}};
constexpr double Line113Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line113Pieces[] = {{5740, 8.5}, {5760, 13, 0.175}, {5610, 16, 0.4}, {4470, 59}, {4950, 53}};
constexpr double Line114Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line114Pieces[] = {{6160, 9.5}, {6180, 14, 0.175}, {5970, 19.75, 0.4125}, {4740, 65}, {5140, 60}};
constexpr double Line115Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line115Pieces[] = {{6650, 10.5}, {6670, 15.5, 0.2}, {6440, 22, 0.45}, {5060, 72}, {5420, 67.5}};
constexpr double Line116Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line116Pieces[] = {{7210, 11.5}, {7230, 17, 0.225}, {6960, 25.25, 0.4875}, {5460, 79.5}, {5700, 76.5}};
constexpr double Line117Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line117Pieces[] = {{7850, 13}, {7880, 19, 0.225}, {7590, 27, 0.55}, {5910, 88}, {5980, 87}};
constexpr double Line118Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line118Pieces[] = {{8390, 14}, {8410, 20.5, 0.275}, {8120, 28.5, 0.6}, {6320, 94.5}};
constexpr double Line119Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line119Pieces[] = {{8580, 14.5}, {8600, 21, 0.275}, {8280, 30.5, 0.6}, {6450, 97}};
// The last break here is 40 F, and the bend ends at 20 F. This is band 10000's 23500 lb entry, one
// of the lines the header lists as copied from the rudder-boost-on chart.
constexpr double Line120Breaks[] = {-20, 20, 40};
// At 20 F, 8950 + 440 + 110 = 9500 = 8140 + 1360; at 40 F, 8140 + 2720 = 10860 = 6980 + 3880.
constexpr PolyPiece Line120Pieces[] = {{8930, 15.5}, {8950, 22, 0.275}, {8140, 68}, {6980, 97}};

// Band 12000 ft: the lines of 15000 to 23500 lb.
constexpr double Line121Breaks[] = {-20, 20, 60, 70};
// The band comments step from 10000 straight to 12000 ft, so band 12000 starts at Lines index 121
// with no 11000 ft group between.
constexpr PolyPiece Line121Pieces[] = {{5490, 13}, {5540, 19.5, 0.2}, {5510, 20.25, 0.2375}, {5000, 43}, {5140, 41}};
constexpr double Line122Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line122Pieces[] = {{5750, 14}, {5800, 21, 0.225}, {5780, 21.25, 0.2625}, {5240, 46}, {5310, 45}};
constexpr double Line123Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line123Pieces[] = {{6110, 16}, {6160, 23, 0.225}, {6090, 26, 0.25}, {5490, 51}, {5630, 49}};
constexpr double Line124Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line124Pieces[] = {{6550, 18}, {6590, 25, 0.25}, {6510, 28.5, 0.275}, {5910, 55}, {5980, 54}};
constexpr double Line125Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line125Pieces[] = {{7060, 20}, {7110, 27.5, 0.25}, {7020, 30.75, 0.3125}, {6330, 61}, {6400, 60}};
constexpr double Line126Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line126Pieces[] = {{7660, 22}, {7710, 30.5, 0.3}, {7630, 33.5, 0.35}, {6880, 67}, {6880, 67}};
constexpr double Line127Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line127Pieces[] = {{8340, 24}, {8410, 33.75, 0.3125}, {8310, 37.25, 0.3875}, {7440, 75}};
constexpr double Line128Breaks[] = {-20, 20, 40};
// Piece 2 is a slight downward bend confined to 20..40 F. It gives 10090 at 20 F and 11440 at 40
// F, and the neighbours match (9200 + 750 + 140, and 8080 + 3360).
constexpr PolyPiece Line128Pieces[] = {{9130, 27}, {9200, 37.5, 0.35}, {8700, 70.5, -0.05}, {8080, 84}};
// Only two breaks remain, so the line is a straight open piece, one quadratic over -20..20 F, and
// a straight open piece above 20 F.
constexpr double Line129Breaks[] = {-20, 20};
// At 20 F the quadratic gives 9860 + 810 + 150 = 10820, matching 9180 + 1640.
constexpr PolyPiece Line129Pieces[] = {{9780, 29}, {9860, 40.5, 0.375}, {9180, 82}};
constexpr double Line130Breaks[] = {-20, 20};
constexpr PolyPiece Line130Pieces[] = {{9920, 30}, {9990, 41.5, 0.4}, {9300, 84}};
constexpr double Line131Breaks[] = {-20, 20};
constexpr PolyPiece Line131Pieces[] = {{10500, 31.5}, {10580, 43.75, 0.4125}, {9850, 88.5}};

// Band 14000 ft: the lines of 15000 to 23500 lb.
constexpr double Line132Breaks[] = {-20, 20, 60, 70};
// Band 14000 starts at Lines index 132. Piece 2's c = 0.0125 is nearly straight. At 60 F it gives
// 8590, as does 6310 + 2280. Past 70 F the slope falls from 38 to 36 ft/F, where both sides give
// 8970.
constexpr PolyPiece Line132Pieces[] = {{6180, 22}, {6290, 33, 0.275}, {6310, 37.25, 0.0125}, {6310, 38}, {6450, 36}};
constexpr double Line133Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line133Pieces[] = {{6510, 24}, {6620, 35.75, 0.3125}, {6650, 40.25, 0.0125}, {6650, 41}, {6790, 39}};
constexpr double Line134Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line134Pieces[] = {{6940, 26}, {7070, 39, 0.325}, {7090, 44.25, 0.0125}, {7090, 45}, {7230, 43}};
constexpr double Line135Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line135Pieces[] = {{7470, 29}, {7600, 42.75, 0.3625}, {7620, 48.75, 0.0125}, {7590, 50}, {7730, 48}};
constexpr double Line136Breaks[] = {-20, 20, 60};
// The last break is at 60 F, and the identical last pair keeps 55 ft/F beyond it.
constexpr PolyPiece Line136Pieces[] = {{8110, 32.5}, {8240, 47.25, 0.4125}, {8250, 55}, {8250, 55}};
constexpr double Line137Breaks[] = {-20, 20, 40};
constexpr PolyPiece Line137Pieces[] = {{8840, 36}, {8990, 52.25, 0.4375}, {8990, 61}, {8990, 61}};
constexpr double Line138Breaks[] = {-20, 20};
constexpr PolyPiece Line138Pieces[] = {{9680, 40}, {9850, 58.25, 0.4875}, {9850, 68}};
// For the heaviest band 14000 lines the breaks are only -20 and 0 F, so all three pieces are
// straight.
constexpr double Line139Breaks[] = {-20, 0};
// At -20 F, 10650 - 900 = 9750 = 10830 - 1080. At 0 F both sides give 10830, and the slope then
// rises from 54 to 75.5 ft/F.
constexpr PolyPiece Line139Pieces[] = {{10650, 45}, {10830, 54}, {10830, 75.5}};
constexpr double Line140Breaks[] = {-20, 0};
constexpr PolyPiece Line140Pieces[] = {{11530, 51.5}, {11560, 53}, {11560, 89}};
constexpr double Line141Breaks[] = {-20, 0};
// Here the open left slope (53.5) is steeper than the middle one (52). At -20 F both give 10770.
constexpr PolyPiece Line141Pieces[] = {{11840, 53.5}, {11810, 52}, {11810, 93.5}};
constexpr double Line142Breaks[] = {-20, 0};
// This is the final entry, band 14000's 23500 lb line, which the header lists as copied from the
// rudder-boost-on chart. At -20 F both pieces give 11270; at 0 F the value is 12290, and the slope
// then jumps to 103.5 ft/F.
constexpr PolyPiece Line142Pieces[] = {{12440, 58.5}, {12290, 51}, {12290, 103.5}};

// Order is the lookup key: thirteen bands of eleven entries each, so the line for band group b and
// weight slot i sits at b * 11 + i. Band 14000's 23500 lb line is therefore index 12 * 11 + 10 =
// 142. Inserting or dropping one entry shifts every later band.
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

// The counts 13 and 11 must match the layout of Lines (143 entries = 13 × 11). ThirteenBands and
// InterpWeightTakeoff are passed through as they stand.
const BandChartTable TakeoffDistChartFlaps8RbOffTable{ThirteenBands, 13, Lines, 11, InterpWeightTakeoff};

// The function returns nothing. It only forwards the band argument, unchanged, with this file's
// table to EvaluateBandChart.
void TakeoffDistChartFlaps8RbOff(double band) { EvaluateBandChart(TakeoffDistChartFlaps8RbOffTable, band); }
// clang-format on
