// GoAroundThrustOff: limit lines by pressure-altitude band and fourteen altitude lines (0 to 13000 ft by 1000
// ft) in ChartTemp (°F).
//
// Given lines, as stated: the 0-ft and 13000-ft lines and both limit lines. The altitude lines 1000 to 12000
// ft are supplied, not the aircraft's certified chart data: L_h(T) = B(T) + phi(h/13000)(L_13000(T) - B(T)),
// phi(x) = 0.3977 x + 0.6023 x^2 the altitude shape of the takeoff and APR settings, B(T) the lower of L_0(T)
// and the takeoff settings' 0-ft line of this anti-ice setting (the given takeoff 0-ft line), so that go-
// around thrust stays at or below the APR thrust from 1000 ft up; below 1000 ft the given 0-ft line enters
// and stays below the APR setting too. Each supplied line is the model by node interpolation onto its stated
// breaks and degrees, end spans -60 to b1 and bm to 130 °F. Where a piece stated as a parabola spans
// temperatures over which every line its model is built from is straight, the model has no curvature there
// and the piece is stored straight (T^2 coefficient 0): the given lines offer no curvature to carry, and
// inventing one would be tuning.
//
// The given lines are copied as the chart states them; every other line is supplied by the rule above.
// The supplied lines are not the aircraft's certified chart data.
// Written by tools/landing_charts.py --write; edit the generator, not this file.
#include "landing/go_around_tables.h"

namespace {

// clang-format off
// limit, up to 4000 ft
constexpr double LimitLine0Breaks[] = {56.6312, 75.233, 101.5979, 115.5126};
constexpr PolyPiece LimitLine0Pieces[] = {{100.123, -0.080283}, {100.346, -0.084243}, {100.825, -0.090564}, {101.14, -0.093692}, {102.394, -0.104549}};
// limit, above 4000 ft
constexpr double LimitLine1Breaks[] = {1.9973, 25.2863, 43.8881, 69.9601, 96.7643, 109.5073};
constexpr PolyPiece LimitLine1Pieces[] = {{100.733, -0.103106}, {100.725, -0.100617}, {100.815, -0.1087, 0.00018256}, {99.73, -0.070026, -0.00013506}, {99.565, -0.068458, -0.00012369}, {100.347, -0.088511}, {100.445, -0.089406}};

constexpr PiecewiseLine LimitLines[] = {
    MakeLine(LimitLine0Breaks, LimitLine0Pieces),
    MakeLine(LimitLine1Breaks, LimitLine1Pieces),
};

// 0 ft (given)
constexpr double AltitudeLine0Breaks[] = {-35.3529, 20, 48.8682, 64.2477};
constexpr PolyPiece AltitudeLine0Pieces[] = {{87.427, 0.09848}, {87.368, 0.096761}, {87.893, 0.061062, 0.00046504}, {87.519, 0.09144}, {87.543, 0.091071}};
// 1000 ft
constexpr double AltitudeLine1Breaks[] = {-43.9947, 0.3862, 44.1811, 60};
constexpr PolyPiece AltitudeLine1Pieces[] = {{88.1391228852071, 0.09928454959763314}, {88.0819983574888, 0.09798610847362713}, {88.08336863906544, 0.09443799460350051}, {88.00675083064087, 0.09617217072008806}, {88.5192072513677, 0.08763123037464074}};
// 2000 ft
constexpr double AltitudeLine2Breaks[] = {-46.1917, -11.3316, 23.968, 44.3276};
constexpr PolyPiece AltitudeLine2Pieces[] = {{88.99985349467455, 0.10025699477514793}, {88.95143648007443, 0.09920881913753077}, {88.9520493941628, 0.09819536896763997, -9.420903466148022e-05}, {88.97389285590633, 0.09502600743971298}, {89.17068917799263, 0.09058641851348413}};
// 3000 ft
constexpr double AltitudeLine3Breaks[] = {-47.3635, -18.8016, 18.1092, 45.9387};
constexpr PolyPiece AltitudeLine3Pieces[] = {{90.00919182840236, 0.10139733553254437}, {89.92754742541804, 0.09739283686470031, -4.8153441424852046e-05}, {89.95749910059172, 0.09989123724260356}, {90.03364629380425, 0.09568634728542541}, {90.20386839758523, 0.0919809288956803}};
// 4000 ft
constexpr double AltitudeLine4Breaks[] = {-50.4394, -19.6804, 12.3968, 31.5846};
constexpr PolyPiece AltitudeLine4Pieces[] = {{91.16713788639053, 0.10270557186982249}, {91.08556086405848, 0.0986641213093897, -4.8060111475386434e-05}, {91.11872199763313, 0.1012949462295858}, {91.19221545856219, 0.09536652430384317}, {91.20351215364657, 0.09500885964814428}};
// 5000 ft
constexpr double AltitudeLine5Breaks[] = {-47.3635, -12.6498, 26.0186};
constexpr PolyPiece AltitudeLine5Pieces[] = {{92.47369166863905, 0.10418170378698224}, {92.43516489161874, 0.10336827621046643}, {92.43660433661705, 0.10234042836170926, -9.02496297397197e-05}, {92.5138859460879, 0.09702201461771254}};
// 6000 ft
constexpr double AltitudeLine6Breaks[] = {-47.8029, -11.6245, 19.281};
constexpr PolyPiece AltitudeLine6Pieces[] = {{93.92885317514794, 0.10582573128402367}, {93.87983614869135, 0.10363553212741525, -2.4366734287091577e-05}, {93.88825258698225, 0.1046428090627219}, {93.99520751610063, 0.09909564194906656}};
// 7000 ft
constexpr double AltitudeLine7Breaks[] = {-46.0453, -14.9933, 14.5939};
constexpr PolyPiece AltitudeLine7Pieces[] = {{95.53262240591717, 0.10763765436094674}, {95.50250761349095, 0.10698362903314555}, {95.49656027928994, 0.10658696290887575}, {95.56554533421055, 0.10185998417662338}};
// 8000 ft
constexpr double AltitudeLine8Breaks[] = {-50.2929, -21.4381, 2.7297};
constexpr PolyPiece AltitudeLine8Pieces[] = {{97.28499936094674, 0.10961747301775147}, {97.26464894512486, 0.10921283507040942}, {97.25389623668639, 0.10871126504142012}, {97.26398767213465, 0.10501436228717541}};
// 9000 ft
constexpr double AltitudeLine9Breaks[] = {-49.5606, -20.1198, 3.1691};
constexpr PolyPiece AltitudeLine9Pieces[] = {{99.18598404023669, 0.11176518725443788}, {99.16806534264639, 0.11140363599012097}, {99.1602604591716, 0.11101571546035503}, {99.16998352836517, 0.10794763013847458}};
// 10000 ft
constexpr double AltitudeLine10Breaks[] = {-48.0959, -22.4634, -10.4527};
constexpr PolyPiece AltitudeLine10Pieces[] = {{101.23557644378698, 0.11408079707100592}, {101.22265978421643, 0.11381223655814403}, {101.21565294674556, 0.11350031416568047}, {101.19322316526592, 0.11135447802003001}};
// 11000 ft
constexpr double AltitudeLine11Breaks[] = {-43.9947, -19.0945};
constexpr PolyPiece AltitudeLine11Pieces[] = {{103.43377657159763, 0.11656430246745562}, {103.41257081525536, 0.11553427681587308, -1.2456468253254282e-05}, {103.3935264607681, 0.11477475302467867}};
// 12000 ft
constexpr double AltitudeLine12Breaks[] = {-45.6059};
constexpr PolyPiece AltitudeLine12Pieces[] = {{105.78058442366864, 0.11921570344378699}, {105.74406112001682, 0.11841485742053516}};
// 13000 ft (given)
constexpr PolyPiece AltitudeLine13Pieces[] = {{108.276, 0.122035}};

constexpr PiecewiseLine AltitudeLines[] = {
    MakeLine(AltitudeLine0Breaks, AltitudeLine0Pieces),
    MakeLine(AltitudeLine1Breaks, AltitudeLine1Pieces),
    MakeLine(AltitudeLine2Breaks, AltitudeLine2Pieces),
    MakeLine(AltitudeLine3Breaks, AltitudeLine3Pieces),
    MakeLine(AltitudeLine4Breaks, AltitudeLine4Pieces),
    MakeLine(AltitudeLine5Breaks, AltitudeLine5Pieces),
    MakeLine(AltitudeLine6Breaks, AltitudeLine6Pieces),
    MakeLine(AltitudeLine7Breaks, AltitudeLine7Pieces),
    MakeLine(AltitudeLine8Breaks, AltitudeLine8Pieces),
    MakeLine(AltitudeLine9Breaks, AltitudeLine9Pieces),
    MakeLine(AltitudeLine10Breaks, AltitudeLine10Pieces),
    MakeLine(AltitudeLine11Breaks, AltitudeLine11Pieces),
    MakeLine(AltitudeLine12Breaks, AltitudeLine12Pieces),
    MakeLine(AltitudeLine13Pieces),
};

constexpr double LimitBounds[] = {4000};
// clang-format on

} // namespace

const GoAroundChartTable GoAroundThrustOffTable{LimitLines, 2, LimitBounds, AltitudeLines};
