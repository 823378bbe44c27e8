// clang-format off
// Takeoff-distance chart, flaps 8, rudder boost on: 13 bands of 11 weight lines in ChartTemp (deg F), ft.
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
// Flaps 8, rudder boost on: the surface M itself. Knots and quadratic midpoints rounded to 10 ft, open
// slopes to 0.5 ft/F; quadratic pieces always over 60..80 and 80..100 F, and over -20..20 and 20..60 F
// where the surface bends most, the threshold taken (from 5 ft) so that the chart has its 393 quadratic
// pieces; a piece so chosen whose rounded midpoint falls on the chord bends by 10 ft to the surface's
// side. The 6000-ft 23500-lb piece over 20..60 F is 1.2 T^2 - 52.5 T + 7430, fixed by
// the stated dip (6860 ft at 20 F, minimum 6855.78125 ft at 21.875 F). Stated 59 F values are met
// with grid knots nearest to the surface.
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
// The line's 6 breaks give 7 pieces: one open below -20 F, one for each gap, and one open above
// 110 F. The pieces read as c0 + c1·T + c2·T² in ChartTemp, and neighbours agree at every break.
// For example, at 20 F, {2660, 4.5} gives 2660 + 90 = 2750, and {2660, 4.25, 0.0125} gives 2660 +
// 85 + 5 = 2750. At 100 F, {4630, -51, 0.4} and {830, 27} both give 3530. A new piece must meet
// its neighbours the same way.
constexpr PolyPiece Line0Pieces[] = {{2670, 5}, {2660, 4.5}, {2660, 4.25, 0.0125}, {3230, -13.5, 0.15}, {4630, -51, 0.4}, {830, 27}, {60, 34}};
constexpr double Line1Breaks[] = {-20, 20, 60, 80, 100, 110};
// The first two pieces are the same, so the line runs straight through -20 F at 5 ft/F. At 20 F it
// reaches 2910, where the quadratic 20..60 piece also starts (2810 + 95 + 5).
constexpr PolyPiece Line1Pieces[] = {{2810, 5}, {2810, 5}, {2810, 4.75, 0.0125}, {3620, -20, 0.2}, {4740, -50, 0.4}, {840, 29}, {70, 36}};
constexpr double Line2Breaks[] = {-20, 20, 60, 80, 100, 110};
// The 20..60 F piece {3010, 6} is straight, which shows a middle piece need not be quadratic. It
// still starts at 3130 at 20 F, the value the -20..20 piece {3030, 5} ends on.
constexpr PolyPiece Line2Pieces[] = {{3040, 5.5}, {3030, 5}, {3010, 6}, {3580, -12.5, 0.15}, {4820, -48, 0.4}, {920, 31}, {95, 38.5}};
constexpr double Line3Breaks[] = {-20, 20, 60, 80, 100, 110};
// A quadratic piece's midpoint lies c2·(w/2)² away from its chord, where w is the piece's width.
// Here c2 = 0.025 over the 40-F piece 20..60 bends 0.025·400 = 10 ft below the chord at 40 F. The
// 0.0125 steps used on other 40-F pieces are 5 ft each.
constexpr PolyPiece Line3Pieces[] = {{3280, 6}, {3270, 5.5}, {3280, 4.5, 0.025}, {4060, -19, 0.2}, {5740, -64, 0.5}, {1040, 33}, {50, 42}};
constexpr double Line4Breaks[] = {-20, 20, 60, 80, 100, 110};
// The c2 terms on the 20-F pieces over 60..80 and 80..100 F move in steps of 0.05, which is again
// 5 ft of midpoint bend (0.05·10²). This line bends 20 ft and 50 ft there.
constexpr PolyPiece Line4Pieces[] = {{3550, 6.5}, {3540, 6}, {3550, 5, 0.025}, {4300, -18, 0.2}, {5900, -62, 0.5}, {1100, 36}, {55, 45.5}};
constexpr double Line5Breaks[] = {-20, 20, 60, 80, 100, 110};
// Over 80..100 F, c2 = 0.55 bends the piece 55 ft below its chord at 90 F, the most in the lines
// above. It still starts on the 60..80 piece's value at 80 F: 4590 - 1360 + 1280 = 4510 = 6470 -
// 5480 + 3520.
constexpr PolyPiece Line5Pieces[] = {{3880, 7.5}, {3860, 6.5}, {3870, 5.5, 0.025}, {4590, -17, 0.2}, {6470, -68.5, 0.55}, {1220, 39}, {65, 49.5}};
constexpr double Line6Breaks[] = {-20, 20, 60, 80, 100, 110};
// Coefficients need not be round even where the knots are. The c0 of 4205 is the straight piece's
// value carried back to 0 F, and at -20 F it gives 4205 - 145 = 4060, matching the open piece 4220
// - 160.
constexpr PolyPiece Line6Pieces[] = {{4220, 8}, {4205, 7.25}, {4200, 7.25, 0.0125}, {4920, -16, 0.2}, {7080, -75, 0.6}, {1280, 43}, {70, 54}};
constexpr double Line7Breaks[] = {-20, 20, 60, 80, 100, 110};
// The open slope above 110 F, 58.5 ft/F, is a multiple of 0.5 ft/F, as are all the open-end slopes
// in this band.
constexpr PolyPiece Line7Pieces[] = {{4610, 8.5}, {4595, 7.75}, {4600, 7, 0.025}, {5770, -29, 0.3}, {8090, -90, 0.7}, {1390, 47}, {125, 58.5}};
constexpr double Line8Breaks[] = {-20, 20, 60, 80, 100, 110};
// At 100 F, {8660, -96.5, 0.75} gives 8660 - 9650 + 7500 = 6510, and {1510, 50} gives 1510 + 5000
// = 6510. The straight 100..110 piece then reaches 7010, where the open piece {135, 62.5} takes
// over.
constexpr PolyPiece Line8Pieces[] = {{4920, 9}, {4885, 7.25}, {4830, 9.75, 0.0125}, {6060, -28, 0.3}, {8660, -96.5, 0.75}, {1510, 50}, {135, 62.5}};
constexpr double Line9Breaks[] = {-20, 20, 60, 80, 100, 110};
// The 20..60 piece {4920, 11} is straight here, while the lines on either side bend over the same
// range.
constexpr PolyPiece Line9Pieces[] = {{5030, 9.5}, {4990, 7.5}, {4920, 11}, {6180, -28, 0.3}, {8700, -95.5, 0.75}, {1550, 51}, {120, 64}};
constexpr double Line10Breaks[] = {-20, 20, 60, 80, 100, 110};
// The 20..60 F piece has c2 = -0.0125, so it bows 5 ft above its chord, the opposite of this
// band's other bent pieces there. It still joins 5210 + 150 = 5360 at 20 F and 6370 - 1620 + 1080
// = 5830 at 60 F.
constexpr PolyPiece Line10Pieces[] = {{5260, 10}, {5210, 7.5}, {5110, 12.75, -0.0125}, {6370, -27, 0.3}, {9250, -103, 0.8}, {1650, 53}, {110, 67}};

// Band 1000 ft: the lines of 15000 to 23500 lb.
constexpr double Line11Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line11Pieces[] = {{2710, 5}, {2700, 4.5}, {2680, 5.5}, {4000, -37.5, 0.35}, {2400, -1.5, 0.15}, {450, 33}, {340, 34}};
constexpr double Line12Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line12Pieces[] = {{2870, 5}, {2865, 4.75}, {2845, 5.75}, {4120, -36.5, 0.35}, {2880, -9, 0.2}, {480, 35}, {370, 36}};
constexpr double Line13Breaks[] = {-20, 20, 60, 80, 100, 110};
// Over 60..80 F, c2 = 0.45 bends the piece 45 ft below its chord. Its value is 4780 - 2970 + 1620
// = 3430 at 60 F, equal to the straight 20..60 piece 3055 + 375.
constexpr PolyPiece Line13Pieces[] = {{3080, 5.5}, {3075, 5.25}, {3055, 6.25}, {4780, -49.5, 0.45}, {3420, -16.5, 0.25}, {470, 38}, {415, 38.5}};
constexpr double Line14Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line14Pieces[] = {{3330, 6}, {3320, 5.5}, {3295, 6.75}, {4990, -48.5, 0.45}, {3110, -5, 0.2}, {510, 41}, {400, 42}};
constexpr double Line15Breaks[] = {-20, 20, 60, 80, 100, 110};
// The quadratic 20..60 piece {3590, 6.25, 0.0125} starts at 3590 + 125 + 5 = 3720, which the
// straight -20..20 piece also reaches at 20 F (3600 + 120).
constexpr PolyPiece Line15Pieces[] = {{3610, 6.5}, {3600, 6}, {3590, 6.25, 0.0125}, {5450, -54, 0.5}, {3650, -11.5, 0.25}, {600, 44}, {435, 45.5}};
constexpr double Line16Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line16Pieces[] = {{3930, 7}, {3920, 6.5}, {3920, 6, 0.025}, {5750, -53, 0.5}, {4150, -17, 0.3}, {750, 47}, {475, 49.5}};
constexpr double Line17Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line17Pieces[] = {{4280, 7.5}, {4275, 7.25}, {4280, 6.5, 0.025}, {6020, -51, 0.5}, {4340, -14, 0.3}, {740, 52}, {520, 54}};
constexpr double Line18Breaks[] = {-20, 20, 60, 80, 100, 110};
// Each piece's coefficients describe it only between its own breaks. Evaluating {4490, -10, 0.3}
// outside 80..100 F would not follow the chart line.
constexpr PolyPiece Line18Pieces[] = {{4680, 8.5}, {4670, 8}, {4660, 8.25, 0.0125}, {6610, -56.5, 0.55}, {4490, -10, 0.3}, {790, 57}, {570, 59}};
constexpr double Line19Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line19Pieces[] = {{5000, 9}, {4990, 8.5}, {4990, 8, 0.025}, {7120, -62, 0.6}, {5440, -25, 0.4}, {940, 60}, {610, 63}};
constexpr double Line20Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line20Pieces[] = {{5110, 9}, {5100, 8.5}, {5080, 9.25, 0.0125}, {7450, -68.5, 0.65}, {5490, -24, 0.4}, {890, 62}, {670, 64}};
constexpr double Line21Breaks[] = {-20, 20, 60, 80, 100, 110};
// The heaviest line of the band has the largest 20..60 F bend of the band, c2 = 0.0375, which is
// 15 ft at 40 F.
constexpr PolyPiece Line21Pieces[] = {{5340, 9.5}, {5330, 9}, {5340, 7.75, 0.0375}, {7920, -75, 0.7}, {5160, -12.5, 0.35}, {1010, 64}, {680, 67}};

// Band 2000 ft: the lines of 15000 to 23500 lb.
constexpr double Line22Breaks[] = {-20, 20, 60, 80, 100, 110};
// The open slope above 110 F (34.5 ft/F) is lower than the 100..110 F slope (35 ft/F), so an open
// end need not be steeper than the piece before it.
constexpr PolyPiece Line22Pieces[] = {{2760, 4.5}, {2765, 4.75}, {2770, 4, 0.025}, {3940, -38, 0.4}, {2300, 2.5, 0.15}, {550, 35}, {605, 34.5}};
constexpr double Line23Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line23Pieces[] = {{2930, 5}, {2930, 5}, {2930, 4.5, 0.025}, {4280, -43.5, 0.45}, {3160, -13.5, 0.25}, {710, 36}, {655, 36.5}};
constexpr double Line24Breaks[] = {-20, 20, 60, 80, 100, 110};
// The last two pieces are the same, so the line runs straight through 110 F: 730 + 39·110 = 5020
// on both sides.
constexpr PolyPiece Line24Pieces[] = {{3150, 5.5}, {3150, 5.5}, {3180, 3, 0.05}, {4470, -42.5, 0.45}, {3630, -20, 0.3}, {730, 39}, {730, 39}};
constexpr double Line25Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line25Pieces[] = {{3400, 5.5}, {3405, 5.75}, {3400, 5.5, 0.025}, {5110, -54.5, 0.55}, {3350, -8.5, 0.25}, {800, 42}, {745, 42.5}};
constexpr double Line26Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line26Pieces[] = {{3690, 6}, {3695, 6.25}, {3700, 5.25, 0.0375}, {5590, -60, 0.6}, {3470, -5.5, 0.25}, {820, 46}, {820, 46}};
constexpr double Line27Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line27Pieces[] = {{4020, 6.5}, {4025, 6.75}, {4040, 5, 0.05}, {6050, -64.5, 0.65}, {4010, -11, 0.3}, {910, 50}, {910, 50}};
constexpr double Line28Breaks[] = {-20, 20, 60, 80, 100, 110};
// From this line up, band 2000 bends the -20..20 F piece as well (c2 0.025, 10 ft). Its value at
// -20 F is 4380 - 150 + 10 = 4240, the open piece's 4390 - 150.
constexpr PolyPiece Line28Pieces[] = {{4390, 7.5}, {4380, 7.5, 0.025}, {4390, 6.75, 0.0375}, {6550, -69, 0.7}, {4950, -25, 0.4}, {1050, 54}, {995, 54.5}};
constexpr double Line29Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line29Pieces[] = {{4800, 8}, {4800, 8.25, 0.0125}, {4820, 6.5, 0.05}, {7100, -73.5, 0.75}, {5500, -29.5, 0.45}, {1150, 59}, {1095, 59.5}};
constexpr double Line30Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line30Pieces[] = {{5130, 8.5}, {5130, 8.75, 0.0125}, {5170, 5.5, 0.075}, {7630, -79, 0.8}, {5230, -17, 0.4}, {1130, 64}, {1130, 64}};
constexpr double Line31Breaks[] = {-20, 20, 60, 80, 100, 110};
// The three bent pieces over -20..20, 20..60 and 60..80 F must each start on the previous one's
// value. At 20 F both give 5430 (5240 + 180 + 10 and 5260 + 150 + 20).
constexpr PolyPiece Line31Pieces[] = {{5250, 9}, {5240, 9, 0.025}, {5260, 7.5, 0.05}, {7900, -84.5, 0.85}, {5300, -16, 0.4}, {1200, 65}, {1200, 65}};
constexpr double Line32Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line32Pieces[] = {{5480, 9}, {5480, 9.25, 0.0125}, {5500, 7.25, 0.0625}, {8320, -90, 0.9}, {5800, -22.5, 0.45}, {1250, 68}, {1250, 68}};

// Band 3000 ft: the lines of 15000 to 23500 lb.
constexpr double Line33Breaks[] = {-20, 20, 60, 80, 100, 110};
// The 20..60 F piece {2900, 0, 0.1} has no T term, so its lowest point is at 0 F, outside the
// piece. Over 20..60 F it only rises, from 2940 to 3260, which the 60..80 piece also gives at 60 F
// (3260 - 1080 + 1080).
constexpr PolyPiece Line33Pieces[] = {{2840, 4.5}, {2845, 4.75}, {2900, 0, 0.1}, {3260, -18, 0.3}, {2700, -3, 0.2}, {900, 35}, {900, 35}};
constexpr double Line34Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line34Pieces[] = {{3020, 5}, {3020, 5.25, 0.0125}, {3100, -0.75, 0.1125}, {3340, -16, 0.3}, {2780, -1, 0.2}, {980, 37}, {980, 37}};
constexpr double Line35Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line35Pieces[] = {{3250, 5.5}, {3250, 5.75, 0.0125}, {3360, -2.25, 0.1375}, {3960, -28, 0.4}, {3280, -7.5, 0.25}, {1030, 40}, {1030, 40}};
constexpr double Line36Breaks[] = {-20, 20, 60, 80, 100, 110};
// A c2 of 0.125 on the 40-F piece bends it 50 ft below its chord at 40 F. The small or negative T
// terms in this band come from that bend, not from falling distance.
constexpr PolyPiece Line36Pieces[] = {{3500, 5.5}, {3510, 6.25, 0.0125}, {3600, -0.5, 0.125}, {3870, -18.5, 0.35}, {3390, -4.5, 0.25}, {1140, 43}, {1140, 43}};
constexpr double Line37Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line37Pieces[] = {{3810, 6}, {3810, 6.5, 0.025}, {3920, -1.5, 0.15}, {4310, -23, 0.4}, {3910, -10, 0.3}, {1210, 47}, {1210, 47}};
constexpr double Line38Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line38Pieces[] = {{4150, 6.5}, {4160, 7.25, 0.0125}, {4260, -0.5, 0.15}, {4800, -27.5, 0.45}, {4040, -6, 0.3}, {1340, 51}, {1340, 51}};
constexpr double Line39Breaks[] = {-20, 20, 60, 80, 100, 110};
// The open slope changes from 56 to 55.5 ft/F at 110 F. Both pieces give 1440 + 6160 = 7600 there
// (1495 + 6105).
constexpr PolyPiece Line39Pieces[] = {{4540, 7.5}, {4540, 8, 0.025}, {4670, -1.5, 0.175}, {5270, -31, 0.5}, {4590, -10.5, 0.35}, {1440, 56}, {1495, 55.5}};
constexpr double Line40Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line40Pieces[] = {{4970, 8}, {4970, 8.5, 0.025}, {5100, -1.25, 0.1875}, {5790, -34.5, 0.55}, {4750, -5.5, 0.35}, {1600, 61}, {1600, 61}};
constexpr double Line41Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line41Pieces[] = {{5310, 8.5}, {5320, 9.25, 0.0125}, {5470, -2.25, 0.2125}, {6490, -45.5, 0.65}, {4890, -1.5, 0.35}, {1740, 65}, {1740, 65}};
constexpr double Line42Breaks[] = {-20, 20, 60, 80, 100, 110};
constexpr PolyPiece Line42Pieces[] = {{5440, 9}, {5440, 9.5, 0.025}, {5600, -2.25, 0.2125}, {6290, -37, 0.6}, {5330, -9, 0.4}, {1830, 66}, {1775, 66.5}};
// This line's last break is 100 F, not 110 F, so it has 6 pieces and its open upper piece starts
// at 100 F.
constexpr double Line43Breaks[] = {-20, 20, 60, 80, 100};
// At 100 F, {5410, -6, 0.4} gives 5410 - 600 + 4000 = 8810, and the open {1860, 69.5} gives 1860 +
// 6950 = 8810.
constexpr PolyPiece Line43Pieces[] = {{5680, 9}, {5690, 10, 0.025}, {5860, -2.5, 0.225}, {6730, -42.5, 0.65}, {5410, -6, 0.4}, {1860, 69.5}};

// Band 4000 ft: the lines of 15000 to 23500 lb.
constexpr double Line44Breaks[] = {-20, 20, 60, 80, 100};
// All of band 4000 ends its breaks at 100 F. In this line the 80..100 F piece has c2 = -0.05,
// bowing 5 ft above its chord. The value at 80 F is 2480 + 600 + 960 = 4040 = 800 + 3560 - 320,
// and at 100 F it is 4750 on both sides.
constexpr PolyPiece Line44Pieces[] = {{2910, 4.5}, {2920, 5.25, 0.0125}, {3080, -7, 0.225}, {2480, 7.5, 0.15}, {800, 44.5, -0.05}, {1200, 35.5}};
constexpr double Line45Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line45Pieces[] = {{3100, 5}, {3100, 5.5, 0.025}, {3270, -7.25, 0.2375}, {2580, 9.5, 0.15}, {900, 46.5, -0.05}, {1300, 37.5}};
constexpr double Line46Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line46Pieces[] = {{3340, 5.5}, {3340, 6, 0.025}, {3530, -8.25, 0.2625}, {2750, 11.5, 0.15}, {990, 49.5, -0.05}, {1390, 40.5}};
constexpr double Line47Breaks[] = {-20, 20, 60, 80, 100};
// The 80..100 F bend changes sign from the three lighter lines (c2 +0.05 here, -0.05 there).
// Neighbouring weight lines need not bend the same way over a range.
constexpr PolyPiece Line47Pieces[] = {{3620, 6}, {3620, 6.5, 0.025}, {3820, -8.5, 0.275}, {3100, 8, 0.2}, {1940, 34.5, 0.05}, {1490, 44}};
constexpr double Line48Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line48Pieces[] = {{3940, 6.5}, {3940, 7, 0.025}, {4170, -10.25, 0.3125}, {3300, 11, 0.2}, {2060, 38.5, 0.05}, {1660, 47.5}};
constexpr double Line49Breaks[] = {-20, 20, 60, 80, 100};
// The -0.1 on the 80..100 F piece bows it 10 ft above the chord. The piece starts at 3760 + 600 +
// 1600 = 5960 at 80 F and ends at 1000 + 7000 - 1000 = 7000, where {1800, 52} also gives 7000.
constexpr PolyPiece Line49Pieces[] = {{4300, 7}, {4300, 7.5, 0.025}, {4540, -10.75, 0.3375}, {3760, 7.5, 0.25}, {1000, 70, -0.1}, {1800, 52}};
constexpr double Line50Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line50Pieces[] = {{4700, 7.5}, {4710, 8.25, 0.0125}, {4960, -11.25, 0.3625}, {4000, 11.5, 0.25}, {1600, 65.5, -0.05}, {1950, 57}};
constexpr double Line51Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line51Pieces[] = {{5140, 8}, {5150, 9.25, 0.0375}, {5460, -13.75, 0.4125}, {4020, 23, 0.2}, {1380, 80, -0.1}, {2130, 62.5}};
constexpr double Line52Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line52Pieces[] = {{5510, 9}, {5520, 10, 0.025}, {5840, -14.25, 0.4375}, {4280, 26, 0.2}, {1480, 85, -0.1}, {2330, 66.5}};
constexpr double Line53Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line53Pieces[] = {{5630, 9}, {5650, 10.25, 0.0125}, {5960, -13.75, 0.4375}, {4580, 20.5, 0.25}, {1580, 86, -0.1}, {2380, 68}};
constexpr double Line54Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line54Pieces[] = {{5900, 9.5}, {5910, 10.5, 0.025}, {6240, -14.75, 0.4625}, {4980, 16, 0.3}, {2060, 80.5, -0.05}, {2460, 71.5}};

// Band 5000 ft: the lines of 15000 to 23500 lb.
constexpr double Line55Breaks[] = {-20, 20, 60, 80, 100};
// Band 5000 also ends at 100 F. At 100 F, {720, 54, -0.1} gives 720 + 5400 - 1000 = 5120, and the
// open piece gives 1520 + 3600 = 5120.
constexpr PolyPiece Line55Pieces[] = {{3000, 5}, {3010, 5.5}, {3240, -13.25, 0.3625}, {3480, -16.5, 0.35}, {720, 54, -0.1}, {1520, 36}};
constexpr double Line56Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line56Pieces[] = {{3190, 5}, {3210, 6}, {3460, -14.25, 0.3875}, {3610, -14.5, 0.35}, {850, 56, -0.1}, {1650, 38}};
constexpr double Line57Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line57Pieces[] = {{3450, 5.5}, {3465, 6.25}, {3710, -14, 0.4}, {3740, -11.5, 0.35}, {980, 59, -0.1}, {1780, 41}};
constexpr double Line58Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line58Pieces[] = {{3740, 6}, {3750, 7, 0.025}, {4070, -17.75, 0.4625}, {3920, -8.5, 0.35}, {1080, 63, -0.1}, {1930, 44.5}};
constexpr double Line59Breaks[] = {-20, 20, 60, 80, 100};
// This line's 80..100 F piece bends the other way (c2 +0.05) from the lines on either side.
constexpr PolyPiece Line59Pieces[] = {{4070, 6.5}, {4080, 7.5, 0.025}, {4400, -17.75, 0.4875}, {4580, -18.5, 0.45}, {2500, 39.5, 0.05}, {2100, 48.5}};
constexpr double Line60Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line60Pieces[] = {{4450, 7}, {4470, 8.25, 0.0125}, {4820, -19.75, 0.5375}, {5090, -22, 0.5}, {1850, 62.5, -0.05}, {2300, 53}};
constexpr double Line61Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line61Pieces[] = {{4880, 7.5}, {4900, 9, 0.025}, {5290, -21.75, 0.5875}, {5320, -17, 0.5}, {2880, 49.5, 0.05}, {2480, 58.5}};
constexpr double Line62Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line62Pieces[] = {{5350, 8.5}, {5370, 10, 0.025}, {5790, -23.25, 0.6375}, {6090, -26, 0.6}, {1930, 82, -0.1}, {2730, 64}};
constexpr double Line63Breaks[] = {-20, 20, 60, 80, 100};
constexpr PolyPiece Line63Pieces[] = {{5740, 9}, {5760, 10.5, 0.025}, {6220, -26, 0.7}, {6340, -22, 0.6}, {2540, 77.5, -0.05}, {2940, 68.5}};
constexpr double Line64Breaks[] = {-20, 20, 60, 80, 90};
// The last break drops to 90 F. The 80..90 F piece and the open piece are the same straight {3020,
// 70}, so nothing changes at 90 F.
constexpr PolyPiece Line64Pieces[] = {{5880, 9.5}, {5890, 10.75, 0.0375}, {6350, -25.5, 0.7}, {6380, -20, 0.6}, {3020, 70}, {3020, 70}};
constexpr double Line65Breaks[] = {-20, 20, 60, 80, 90};
// At 90 F the slope steps from 73 to 73.5 ft/F. Both pieces give 9760 there (3190 + 6570 and 3145
// + 6615).
constexpr PolyPiece Line65Pieces[] = {{6160, 10}, {6170, 11.25, 0.0375}, {6670, -28, 0.75}, {7030, -31, 0.7}, {3190, 73}, {3145, 73.5}};

// Band 6000 ft: the lines of 15000 to 23500 lb.
constexpr double Line66Breaks[] = {-20, 20, 60, 80, 90};
// In band 6000 the last break is 90 F for all but the two heaviest lines. At 80 F, 2160 + 2360 +
// 320 = 4840 = 1880 + 2960.
constexpr PolyPiece Line66Pieces[] = {{3140, 5}, {3160, 6}, {3300, -8.25, 0.3625}, {2160, 29.5, 0.05}, {1880, 37}, {1880, 37}};
constexpr double Line67Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line67Pieces[] = {{3360, 5.5}, {3370, 6.25, 0.0125}, {3520, -8.75, 0.3875}, {2530, 25, 0.1}, {1970, 40}, {2015, 39.5}};
constexpr double Line68Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line68Pieces[] = {{3630, 6}, {3640, 6.75, 0.0125}, {3780, -8, 0.4}, {2430, 35.5, 0.05}, {2150, 43}, {2195, 42.5}};
constexpr double Line69Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line69Pieces[] = {{3940, 6.5}, {3950, 7.5, 0.025}, {4130, -10, 0.45}, {2870, 32, 0.1}, {2310, 47}, {2355, 46.5}};
constexpr double Line70Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line70Pieces[] = {{4300, 7}, {4320, 8.25, 0.0125}, {4520, -11.5, 0.5}, {3110, 36, 0.1}, {2550, 51}, {2595, 50.5}};
constexpr double Line71Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line71Pieces[] = {{4710, 7.5}, {4730, 9, 0.025}, {4960, -13, 0.55}, {3340, 41, 0.1}, {2780, 56}, {2825, 55.5}};
constexpr double Line72Breaks[] = {-20, 20, 60, 80, 90};
// The -20..20 F bend here (c2 0.0375) is 15 ft, against 5 ft in the lightest lines of the band.
constexpr PolyPiece Line72Pieces[] = {{5180, 8.5}, {5190, 9.75, 0.0375}, {5450, -14.75, 0.6125}, {3650, 46, 0.1}, {3090, 61}, {3090, 61}};
constexpr double Line73Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line73Pieces[] = {{5680, 9}, {5710, 10.75, 0.0125}, {5970, -15.25, 0.6625}, {3960, 52, 0.1}, {3400, 67}, {3400, 67}};
constexpr double Line74Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line74Pieces[] = {{6110, 10}, {6130, 11.5, 0.025}, {6400, -15.5, 0.7}, {4210, 57, 0.1}, {3650, 72}, {3650, 72}};
// The two heaviest lines of band 6000 stop their breaks at 80 F, giving 5 pieces.
constexpr double Line75Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line75Pieces[] = {{6250, 10}, {6270, 11.75, 0.0375}, {6560, -16.5, 0.725}, {4070, 65.5, 0.05}, {3750, 73.5}};
constexpr double Line76Breaks[] = {-20, 20, 60, 80};
// The 20..60 F piece 1.2·T² - 52.5·T + 7430 has its lowest point inside the piece. It gives 6860
// at 20 F, falls to 6855.78125 at T = 52.5 / 2.4 = 21.875 F, then rises to 8600 at 60 F. The
// 60..80 F piece also gives 4580 + 3660 + 360 = 8600 there. Editing c1 or c2 moves that low point.
constexpr PolyPiece Line76Pieces[] = {{6550, 10.5}, {6590, 13, 0.025}, {7430, -52.5, 1.2}, {4580, 61, 0.1}, {3940, 77}};

// Band 7000 ft: the lines of 15000 to 23500 lb.
constexpr double Line77Breaks[] = {-20, 20, 60, 80, 90};
// Band 7000 starts on the 90-F break pattern. At 60 F the 20..60 F piece gives 3430 - 210 + 1260 =
// 4480, and the 60..80 F piece gives 2350 + 1950 + 180 = 4480.
constexpr PolyPiece Line77Pieces[] = {{3350, 5.5}, {3360, 6.5, 0.025}, {3430, -3.5, 0.35}, {2350, 32.5, 0.05}, {2150, 39}, {2150, 39}};
constexpr double Line78Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line78Pieces[] = {{3580, 6}, {3590, 7.25, 0.0375}, {3720, -6.75, 0.4125}, {2550, 34.5, 0.05}, {2270, 42}, {2270, 42}};
constexpr double Line79Breaks[] = {-20, 20, 60, 80, 90};
// The 60..80 F piece bows above its chord (c2 -0.05), unlike the lines on either side.
constexpr PolyPiece Line79Pieces[] = {{3880, 6.5}, {3890, 7.75, 0.0375}, {4020, -6.75, 0.4375}, {2220, 52.5, -0.05}, {2500, 45}, {2455, 45.5}};
constexpr double Line80Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line80Pieces[] = {{4220, 7}, {4230, 8.25, 0.0375}, {4330, -5, 0.45}, {2920, 42.5, 0.05}, {2720, 49}, {2675, 49.5}};
constexpr double Line81Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line81Pieces[] = {{4610, 7.5}, {4630, 9.25, 0.0375}, {4770, -7.25, 0.5125}, {2460, 68, -0.1}, {2940, 54}, {2940, 54}};
constexpr double Line82Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line82Pieces[] = {{5070, 8.5}, {5080, 10, 0.05}, {5220, -7, 0.55}, {3450, 52.5, 0.05}, {3250, 59}, {3250, 59}};
constexpr double Line83Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line83Pieces[] = {{5570, 9}, {5590, 10.75, 0.0375}, {5720, -7, 0.6}, {3080, 79, -0.1}, {3560, 65}, {3560, 65}};
constexpr double Line84Breaks[] = {-20, 20, 60, 80};
// The break list ends at 80 F, so 5 pieces and an open piece from 80 F.
constexpr PolyPiece Line84Pieces[] = {{6130, 10}, {6150, 12, 0.05}, {6290, -7, 0.65}, {3410, 86, -0.1}, {3930, 71.5}};
constexpr double Line85Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line85Pieces[] = {{6600, 11}, {6620, 13, 0.05}, {6790, -8.75, 0.7125}, {3730, 91, -0.1}, {4210, 77}};
constexpr double Line86Breaks[] = {-20, 20, 60, 70};
// The last break is 70 F. The 60..70 F piece and the open piece are both {4300, 79}, one straight
// from 60 F: 6940 - 510 + 2610 = 9040 = 4300 + 4740.
constexpr PolyPiece Line86Pieces[] = {{6750, 11}, {6780, 13.25, 0.0375}, {6940, -8.5, 0.725}, {4300, 79}, {4300, 79}};
constexpr double Line87Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line87Pieces[] = {{7080, 11.5}, {7110, 14, 0.05}, {7300, -10, 0.775}, {4510, 83}, {4510, 83}};

// Band 8000 ft: the lines of 15000 to 23500 lb.
constexpr double Line88Breaks[] = {-20, 20, 60, 80, 90};
// At 60 F the bent 20..60 piece gives 3560 + 105 + 1215 = 4880, and the 60..80 piece gives 2630 +
// 2070 + 180 = 4880. The line then runs 5710 at 80 F and 6120 at 90 F, where the open slope
// becomes 41.5.
constexpr PolyPiece Line88Pieces[] = {{3560, 6}, {3570, 7.25, 0.0375}, {3560, 1.75, 0.3375}, {2630, 34.5, 0.05}, {2430, 41}, {2385, 41.5}};
constexpr double Line89Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line89Pieces[] = {{3820, 6.5}, {3830, 7.75, 0.0375}, {3820, 1.75, 0.3625}, {2110, 58, -0.1}, {2510, 45}, {2555, 44.5}};
constexpr double Line90Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line90Pieces[] = {{4140, 7}, {4150, 8.5, 0.05}, {4170, 0.25, 0.4125}, {3270, 34, 0.1}, {2790, 48}, {2790, 48}};
constexpr double Line91Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line91Pieces[] = {{4510, 7.5}, {4520, 9.25, 0.0625}, {4530, 1.25, 0.4375}, {2790, 59.5, -0.05}, {3070, 52}, {3025, 52.5}};
constexpr double Line92Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line92Pieces[] = {{4930, 8}, {4960, 10.25, 0.0375}, {4970, 0.75, 0.4875}, {3080, 64.5, -0.05}, {3360, 57}, {3315, 57.5}};
constexpr double Line93Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line93Pieces[] = {{5430, 9}, {5450, 11.25, 0.0625}, {5470, 0.75, 0.5375}, {3190, 77, -0.1}, {3670, 63}, {3670, 63}};
constexpr double Line94Breaks[] = {-20, 20, 60, 80, 90};
constexpr PolyPiece Line94Pieces[] = {{5980, 10}, {6000, 12.5, 0.075}, {6020, 1.25, 0.5875}, {3590, 83, -0.1}, {3990, 70}, {4035, 69.5}};
constexpr double Line95Breaks[] = {-20, 20, 60, 70};
// From here band 8000 ends at 70 F. At 60 F the piece {6620, 2.25, 0.6375} gives 6620 + 135 + 2295
// = 9050, and {4430, 77} gives 4430 + 4620 = 9050.
constexpr PolyPiece Line95Pieces[] = {{6600, 11}, {6620, 13.5, 0.075}, {6620, 2.25, 0.6375}, {4430, 77}, {4465, 76.5}};
constexpr double Line96Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line96Pieces[] = {{7110, 12}, {7130, 14.75, 0.0875}, {7160, 1, 0.7}, {4760, 83}, {4795, 82.5}};
constexpr double Line97Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line97Pieces[] = {{7280, 12}, {7300, 15, 0.1}, {7310, 2.5, 0.7}, {4880, 85}, {4915, 84.5}};
constexpr double Line98Breaks[] = {-20, 20, 60};
// Three breaks give 4 pieces; the open upper piece starts at 60 F with slope 88.5.
constexpr PolyPiece Line98Pieces[] = {{7640, 12.5}, {7670, 15.75, 0.0875}, {7700, 0.75, 0.7625}, {5180, 88.5}};

// Band 9000 ft: the lines of 15000 to 23500 lb.
constexpr double Line99Breaks[] = {-20, 20, 60, 80};
// Band 9000 starts with breaks ending at 80 F. At 80 F, 2460 + 4040 - 320 = 6180 = 2700 + 3480.
constexpr PolyPiece Line99Pieces[] = {{3790, 6.5}, {3800, 8.25, 0.0625}, {3690, 9, 0.3}, {2460, 50.5, -0.05}, {2700, 43.5}};
constexpr double Line100Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line100Pieces[] = {{4070, 7}, {4080, 8.75, 0.0625}, {3960, 9.5, 0.325}, {3360, 33, 0.1}, {2880, 47}};
constexpr double Line101Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line101Pieces[] = {{4420, 7.5}, {4430, 9.5, 0.075}, {4310, 9.75, 0.3625}, {2930, 57.5, -0.05}, {3130, 51}};
constexpr double Line102Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line102Pieces[] = {{4820, 8}, {4840, 10.5, 0.075}, {4700, 11.25, 0.3875}, {3680, 48.5, 0.05}, {3440, 55.5}};
constexpr double Line103Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line103Pieces[] = {{5290, 9}, {5310, 11.75, 0.0875}, {5180, 11.25, 0.4375}, {3290, 75, -0.1}, {3770, 61}};
constexpr double Line104Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line104Pieces[] = {{5830, 10}, {5850, 12.75, 0.0875}, {5690, 13, 0.475}, {3680, 81, -0.1}, {4160, 67}};
constexpr double Line105Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line105Pieces[] = {{6430, 11}, {6450, 14.25, 0.1125}, {6270, 15.25, 0.5125}, {4110, 88, -0.1}, {4590, 74}};
constexpr double Line106Breaks[] = {-20, 20, 60, 70};
// The last break is 70 F, and its two straight pieces are the same.
constexpr PolyPiece Line106Pieces[] = {{7110, 12}, {7130, 15.5, 0.125}, {6940, 16, 0.575}, {5050, 82}, {5050, 82}};
constexpr double Line107Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line107Pieces[] = {{7660, 13}, {7690, 17, 0.125}, {7480, 17.75, 0.6125}, {5440, 88.5}};
constexpr double Line108Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line108Pieces[] = {{7860, 13.5}, {7880, 17.25, 0.1375}, {7660, 18.5, 0.625}, {5590, 90.5}};
constexpr double Line109Breaks[] = {-20, 20, 40};
// The last break is 40 F, so the open piece starts there. At 20 F, 8280 + 360 + 60 = 8700 = 7520 +
// 1180, and at 40 F, 7520 + 2360 = 9880 = 6460 + 3420.
constexpr PolyPiece Line109Pieces[] = {{8260, 14}, {8280, 18, 0.15}, {7520, 59}, {6460, 85.5}};

// Band 10000 ft: the lines of 15000 to 23500 lb.
constexpr double Line110Breaks[] = {-20, 20, 60, 80};
// At -20 F, {4040, 10, 0.125} gives 4040 - 200 + 50 = 3890, which is also the open piece's 4030 -
// 140.
constexpr PolyPiece Line110Pieces[] = {{4030, 7}, {4040, 10, 0.125}, {3890, 14.25, 0.2875}, {3230, 39.5, 0.05}, {3030, 46}};
constexpr double Line111Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line111Pieces[] = {{4340, 7.5}, {4350, 10.5, 0.125}, {4180, 15.25, 0.3125}, {3010, 56.5, -0.05}, {3250, 49.5}};
constexpr double Line112Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line112Pieces[] = {{4720, 8}, {4730, 11.5, 0.15}, {4550, 16.75, 0.3375}, {3050, 68, -0.1}, {3530, 54}};
constexpr double Line113Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line113Pieces[] = {{5160, 9}, {5170, 12.75, 0.1625}, {4980, 18, 0.375}, {3390, 73, -0.1}, {3870, 59}};
constexpr double Line114Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line114Pieces[] = {{5670, 9.5}, {5690, 14, 0.175}, {5470, 20.5, 0.4}, {3760, 79, -0.1}, {4240, 65}};
constexpr double Line115Breaks[] = {-20, 20, 60, 80};
constexpr PolyPiece Line115Pieces[] = {{6260, 10.5}, {6280, 15.25, 0.1875}, {6040, 22, 0.45}, {5140, 58, 0.1}, {4700, 71.5}};
constexpr double Line116Breaks[] = {-20, 20, 60, 70};
// The last break is 70 F, and the straight 60..70 piece continues unchanged as the open piece.
constexpr PolyPiece Line116Pieces[] = {{6930, 12}, {6940, 17, 0.225}, {6690, 24, 0.5}, {5190, 79}, {5190, 79}};
constexpr double Line117Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line117Pieces[] = {{7660, 13}, {7680, 19, 0.25}, {7420, 25.75, 0.5625}, {5740, 87.5}};
constexpr double Line118Breaks[] = {-20, 20, 40};
constexpr PolyPiece Line118Pieces[] = {{8270, 14}, {8290, 20.25, 0.2625}, {7500, 65}, {6560, 88.5}};
constexpr double Line119Breaks[] = {-20, 20, 40};
constexpr PolyPiece Line119Pieces[] = {{8480, 14.5}, {8500, 21, 0.275}, {7700, 66.5}, {6740, 90.5}};
constexpr double Line120Breaks[] = {-20, 20, 40};
// The heaviest band-10000 line stops at 40 F. At 20 F, 8950 + 440 + 110 = 9500 = 8140 + 1360.
constexpr PolyPiece Line120Pieces[] = {{8930, 15.5}, {8950, 22, 0.275}, {8140, 68}, {6980, 97}};

// Band 12000 ft: the lines of 15000 to 23500 lb.
constexpr double Line121Breaks[] = {-20, 20, 60, 70};
// Band 12000 skips 11000 ft; the band list (13 entries) goes straight from 10000 to 12000. At 20
// F, 4630 + 385 + 65 = 5080 = 4570 + 420 + 90. At 60 F, 4570 + 1260 + 810 = 6640 = 4060 + 2580.
constexpr PolyPiece Line121Pieces[] = {{4590, 14}, {4630, 19.25, 0.1625}, {4570, 21, 0.225}, {4060, 43}, {4060, 43}};
constexpr double Line122Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line122Pieces[] = {{4950, 15}, {4990, 20.75, 0.1875}, {4910, 24, 0.225}, {4400, 46}, {4365, 46.5}};
constexpr double Line123Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line123Pieces[] = {{5410, 16.5}, {5450, 22.75, 0.2125}, {5390, 24.75, 0.2625}, {4760, 51}, {4795, 50.5}};
constexpr double Line124Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line124Pieces[] = {{5940, 18}, {5980, 24.75, 0.2375}, {5880, 29.25, 0.2625}, {5220, 56}, {5255, 55.5}};
constexpr double Line125Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line125Pieces[] = {{6550, 20}, {6600, 27.5, 0.25}, {6500, 31.5, 0.3}, {5810, 61}, {5810, 61}};
constexpr double Line126Breaks[] = {-20, 20, 60};
// Three breaks ending at 60 F give 4 pieces.
constexpr PolyPiece Line126Pieces[] = {{7250, 22}, {7300, 30.25, 0.2875}, {7180, 35.5, 0.325}, {6400, 68}};
constexpr double Line127Breaks[] = {-20, 20, 40};
constexpr PolyPiece Line127Pieces[] = {{8040, 24.5}, {8100, 33.75, 0.3125}, {7680, 61}, {7100, 75.5}};
constexpr double Line128Breaks[] = {-20, 20};
// Only two breaks remain, so 3 pieces. At -20 F, 9000 - 745 + 135 = 8390 = 8930 - 540. At 20 F,
// 9000 + 745 + 135 = 9880 = 8370 + 1510, and above that the open piece rises 75.5 ft/F.
constexpr PolyPiece Line128Pieces[] = {{8930, 27}, {9000, 37.25, 0.3375}, {8370, 75.5}};
constexpr double Line129Breaks[] = {-20, 20};
constexpr PolyPiece Line129Pieces[] = {{9670, 29.5}, {9740, 40.25, 0.3625}, {9050, 82}};
constexpr double Line130Breaks[] = {-20, 20};
constexpr PolyPiece Line130Pieces[] = {{9920, 30}, {9990, 41.5, 0.4}, {9300, 84}};
constexpr double Line131Breaks[] = {-20, 20};
// The heaviest band-12000 line keeps the same two-break shape. Its -20 F value is 10450 - 630 =
// 9820 = 10530 - 875 + 165.
constexpr PolyPiece Line131Pieces[] = {{10450, 31.5}, {10530, 43.75, 0.4125}, {9800, 88.5}};

// Band 14000 ft: the lines of 15000 to 23500 lb.
constexpr double Line132Breaks[] = {-20, 20, 60, 70};
// Band 14000 bends only the -20..20 F piece. From 20 F upward the pieces are straight, with slopes
// 37.75, then 38, then 38. The value at 60 F is 5345 + 2265 = 7610 = 5330 + 2280.
constexpr PolyPiece Line132Pieces[] = {{5240, 22.5}, {5340, 32.75, 0.2625}, {5345, 37.75}, {5330, 38}, {5330, 38}};
constexpr double Line133Breaks[] = {-20, 20, 60, 70};
// The last three pieces are the same, so the line is one straight from 20 F upward: 5780 + 820 =
// 6600 at 20 F, matching the bent piece's 5780 + 705 + 115.
constexpr PolyPiece Line133Pieces[] = {{5680, 24.5}, {5780, 35.25, 0.2875}, {5780, 41}, {5780, 41}, {5780, 41}};
constexpr double Line134Breaks[] = {-20, 20, 60, 70};
constexpr PolyPiece Line134Pieces[] = {{6230, 27}, {6330, 38.5, 0.325}, {6330, 45}, {6330, 45}, {6330, 45}};
constexpr double Line135Breaks[] = {-20, 20, 60};
constexpr PolyPiece Line135Pieces[] = {{6850, 29.5}, {6970, 42.5, 0.35}, {6970, 49.5}, {6970, 49.5}};
constexpr double Line136Breaks[] = {-20, 20, 40};
// The last break is 40 F, with the two upper pieces the same straight {7710, 55}.
constexpr PolyPiece Line136Pieces[] = {{7580, 32.5}, {7710, 47, 0.4}, {7710, 55}, {7710, 55}};
constexpr double Line137Breaks[] = {-20, 20};
// Two breaks and 3 pieces. The slope steps from the bent piece's 52.25 + 0.825 = 53.075 ft/F at 20
// F to 61.
constexpr PolyPiece Line137Pieces[] = {{8420, 36.5}, {8570, 52.25, 0.4125}, {8560, 61}};
constexpr double Line138Breaks[] = {-20, 20};
constexpr PolyPiece Line138Pieces[] = {{9370, 40.5}, {9530, 58.25, 0.4875}, {9530, 68}};
constexpr double Line139Breaks[] = {-20, 0};
// The breaks move down to -20 and 0 F, and every piece is straight. At -20 F, 10440 - 900 = 9540 =
// 10620 - 1080, and from 0 F the open slope is 75.5.
constexpr PolyPiece Line139Pieces[] = {{10440, 45}, {10620, 54}, {10620, 75.5}};
constexpr double Line140Breaks[] = {-20, 0};
// The slope rises from 52.5 to 89 ft/F at 0 F. Both pieces give 11420 there.
constexpr PolyPiece Line140Pieces[] = {{11400, 51.5}, {11420, 52.5}, {11420, 89}};
constexpr double Line141Breaks[] = {-20, 0};
// The -20..0 F slope (52) is lower than the open slope below -20 F (54). Both pieces give 10660 at
// -20 F (11740 - 1080 and 11700 - 1040).
constexpr PolyPiece Line141Pieces[] = {{11740, 54}, {11700, 52}, {11700, 93.5}};
constexpr double Line142Breaks[] = {-20, 0};
constexpr PolyPiece Line142Pieces[] = {{12440, 58.5}, {12290, 51}, {12290, 103.5}};

// Lines are stored band by band from 0 ft upward, with the 15000-lb line first in each band, for
// 143 entries, which is 13 × 11. MakeLine pairs each break list with its piece list. Each pair
// here has one more piece than breaks, and each break list ascends.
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

// The counts 13 and 11 here describe Lines as 13 groups of 11 lines, which its 143 entries match.
// The bands are taken from ThirteenBands, and InterpWeightTakeoff is passed along for the table's
// evaluation.
const BandChartTable TakeoffDistChartFlaps8RbOnTable{ThirteenBands, 13, Lines, 11, InterpWeightTakeoff};

// The function hands this chart's table and the caller's band to EvaluateBandChart and returns
// nothing itself, so any result comes from that call.
void TakeoffDistChartFlaps8RbOn(double band) { EvaluateBandChart(TakeoffDistChartFlaps8RbOnTable, band); }
// clang-format on
