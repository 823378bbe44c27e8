// GoAroundThrustOff: limit lines by pressure-altitude band and fourteen altitude lines (0 to 13000 ft by 1000
// ft) in ChartTemp (°F).
//
// Given lines, as stated: the 0-ft and 13000-ft lines and both limit lines. The altitude lines 1000 to 12000
// ft are supplied, not the aircraft's certified chart data: L_h(T) = L_0(T) + (h/13000)(L_13000(T) - L_0(T)).
// Each supplied line is the model by node interpolation onto its stated breaks and degrees, end spans -60 to
// b1 and bm to 130 °F.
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
constexpr PolyPiece AltitudeLine1Pieces[] = {{89.03076923076924, 0.10029192307692307}, {88.97617413579721, 0.09905097598620474}, {88.97748374229731, 0.09565997003047327}, {88.9042585149814, 0.09731735808364356}, {89.13465758241759, 0.09347737362637362}};
// 2000 ft
constexpr double AltitudeLine2Breaks[] = {-46.1917, -11.3316, 23.968, 44.3276};
constexpr PolyPiece AltitudeLine2Pieces[] = {{90.63453846153845, 0.10210384615384616}, {90.59022737993098, 0.1011445594939597}, {90.59078831675065, 0.1002170534600988, -8.621977743824134e-05}, {90.61077937617266, 0.097316464928}, {90.64736919339832, 0.0964910239561076}};
// 3000 ft
constexpr double AltitudeLine3Breaks[] = {-47.3635, -18.8016, 18.1092, 45.9387};
constexpr PolyPiece AltitudeLine3Pieces[] = {{92.23830769230769, 0.10391576923076923}, {92.16662643297614, 0.1003999433197431, -4.2277231461215824e-05}, {92.19292307692308, 0.10259346153846154}, {92.25977795618631, 0.09890169827651503}, {92.27142381614534, 0.09864818957994703}};
// 4000 ft
constexpr double AltitudeLine4Breaks[] = {-50.4394, -19.6804, 12.3968, 31.5846};
constexpr PolyPiece AltitudeLine4Pieces[] = {{93.84207692307692, 0.10572769230769231}, {93.77325431772968, 0.10231811508852284, -4.05460016860073e-05}, {93.80123076923077, 0.10453761538461538}, {93.86323366309142, 0.09953609129286148}, {93.79993022251716, 0.10154034148359585}};
// 5000 ft
constexpr double AltitudeLine5Breaks[] = {-47.3635, -12.6498, 26.0186};
constexpr PolyPiece AltitudeLine5Pieces[] = {{95.44584615384615, 0.10753961538461539}, {95.41456563039338, 0.1068791801665093}, {95.41573433944487, 0.10604465360535992, -7.327515764396566e-05}, {95.42800313442164, 0.10366659719083937}};
// 6000 ft
constexpr double AltitudeLine6Breaks[] = {-47.8029, -11.6245, 19.281};
constexpr PolyPiece AltitudeLine6Pieces[] = {{97.04961538461538, 0.10935153846153846}, {97.0112604421016, 0.10763774697278156, -1.90665317827463e-05}, {97.01784615384615, 0.10842592307692307}, {97.07079784992779, 0.10567960825499341}};
// 7000 ft
constexpr double AltitudeLine7Breaks[] = {-46.0453, -14.9933, 14.5939};
constexpr PolyPiece AltitudeLine7Pieces[] = {{98.65338461538461, 0.11116346153846154}, {98.63064472066162, 0.11066960234494991}, {98.62615384615384, 0.11037007692307692}, {98.65911241058915, 0.10811169743333791}};
// 8000 ft
constexpr double AltitudeLine8Breaks[] = {-50.2929, -21.4381, 2.7297};
constexpr PolyPiece AltitudeLine8Pieces[] = {{100.25715384615384, 0.11297538461538462}, {100.2423065306999, 0.11268016768707192}, {100.23446153846155, 0.11231423076923076}, {100.23911989034967, 0.11060768723399664}};
// 9000 ft
constexpr double AltitudeLine9Breaks[] = {-49.5606, -20.1198, 3.1691};
constexpr PolyPiece AltitudeLine9Pieces[] = {{101.86092307692307, 0.11478730769230769}, {101.84827735397694, 0.11453215091563147}, {101.84276923076924, 0.11425838461538461}, {101.84711078565725, 0.11288841999198569}};
// 10000 ft
constexpr double AltitudeLine10Breaks[] = {-48.0959, -22.4634, -10.4527};
constexpr PolyPiece AltitudeLine10Pieces[] = {{103.4646923076923, 0.11659923076923077}, {103.4558652786003, 0.11641570100698483}, {103.45107692307693, 0.11620253846153847}, {103.44137865724957, 0.11527471447086128}};
// 11000 ft
constexpr double AltitudeLine11Breaks[] = {-43.9947, -19.0945};
constexpr PolyPiece AltitudeLine11Pieces[] = {{105.06846153846153, 0.11841115384615385}, {105.05441462797103, 0.11772885429044906, -8.25129232634944e-06}, {105.04825830685081, 0.11756399527274519}};
// 12000 ft
constexpr double AltitudeLine12Breaks[] = {-45.6059};
constexpr PolyPiece AltitudeLine12Pieces[] = {{106.67223076923077, 0.12022307692307692}, {106.65530653048279, 0.11985197935131582}};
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
