// clang-format off
// Climb-limit weight chart, flaps 20: six option cases, lines at 0 to 14000 ft.
//
// Lines copied from the chart readings: APR armed anti-ice off at 6000 ft (L3) and 14000 ft (L7),
// the warm piece of its 12000-ft line (T >= 66.7038, G6), APR off anti-ice off at 12000 ft (O6); the
// non-limiting lines 25000 - 10 T and 24863.636 - 4.545455 T.
// Every other line is the climb-limited weight of one climb model per case: the weight at which the net
// second-segment gradient of its APR and anti-ice case (the flaps-20 second-segment gradient chart, itself
// built from L3 and L7 as the weights where APR armed climbs 1.733 %, the gradient of the given pair at
// 12000 ft and 80 deg F; corrected for anti-ice and APR off as the program corrects it; calm, level) equals
// 1.733 %.
// The target never rises with temperature (the least weight at any colder temperature); a supplied line lies
// at or above L3 below 6000 ft, between L3 and L7 from 8000 to 10000 ft, at or above O6 (APR armed, and APR
// off below 12000 ft) and at or below it above, at most the line of the same case below it in altitude, and
// with APR off at most the APR-armed line of its slot (so the weight never rises with altitude nor with APR
// off beside the given lines). The APR-armed 12000-ft line follows the model to 57.2829 deg F and then runs
// straight to G6 at 66.7038 deg F.
// Each target is node-fitted over the temperatures where it lies below 23500 lb (pieces through equally
// spaced nodes; the coldest piece from min(b1 - 20, the coldest such temperature), the hottest to the page's
// hottest temperature at the line's altitude, 9/5 (54 - 0.0023571 A) + 32, or to bm + 20 when that lies less
// than 5 above the last break bm), then lowered by its largest excess over the target there, so a supplied
// line never limits heavier than the model allows. Straight lines cannot follow the model's bend where the
// engines stop being flat rated: there they lie below it (a steeper climb than 1.733 % at their weight).
// Exception: the APR off full anti-ice 14000-ft line runs from the model at 37.6308 deg F straight to the
// stated lowest answer, 15290 lb, at 69.8 deg F (the model gives about 15150 lb there).
// A fitted piece that the chart gives as of degree 2 where the target is straight takes the bow
// k (T - a) (T - b), zero at its breaks a and b, that lowers its middle by 0.1 % of the fit there.
//
// The given lines are copied as the chart states them; every other line is supplied by the rule above.
// The supplied lines are not the aircraft's certified chart data.
// Written by tools/takeoff/limit_charts.py --write; edit the generator, not this file.
#include "charts/band_helpers.h"
#include "takeoff/limits/limit_chart_tables.h"

namespace {

// APR armed, anti-ice off
constexpr PolyPiece Line0Pieces[] = {{25000, -10}};
constexpr PolyPiece Line1Pieces[] = {{36283.8026182, -127.013078484}};
constexpr PolyPiece Line2Pieces[] = {{34931.1977885, -125.817772922}};
constexpr double Line3Breaks[] = {89.3541};
constexpr PolyPiece Line3Pieces[] = {{33366.042, -122.1276}, {33642.963, -125.226744}};
constexpr double Line4Breaks[] = {78.1292};
constexpr PolyPiece Line4Pieces[] = {{31270.1693463, -116.946968319}, {31440.0752252, -119.12164666}};
constexpr double Line5Breaks[] = {58.8864, 79.9332};
constexpr PolyPiece Line5Pieces[] = {{28771.9306745, -104.071491424}, {29442.3485329, -115.456426797}, {29390.9316763, -114.813178978}};
constexpr double Line6Breaks[] = {39.6437, 57.2829, 66.7038};
constexpr PolyPiece Line6Pieces[] = {{26915.900961, -100.19473755}, {26829.6127041, -91.5068865888, -0.164244420235}, {28078.9535055, -122.725296423}, {26989.998, -106.400057}};
constexpr double Line7Breaks[] = {24.2094, 37.2383, 55.4788, 62.0935};
constexpr PolyPiece Line7Pieces[] = {{24572.336, -87.523697}, {24170.778, -59.984573, -0.45239674}, {24012.466, -52.393038, -0.5420952}, {25040.066, -100.990219}, {25413.223, -106.99981}};
constexpr PiecewiseLine Case0Lines[] = {
    MakeLine(Line0Pieces),
    MakeLine(Line1Pieces),
    MakeLine(Line2Pieces),
    MakeLine(Line3Breaks, Line3Pieces),
    MakeLine(Line4Breaks, Line4Pieces),
    MakeLine(Line5Breaks, Line5Pieces),
    MakeLine(Line6Breaks, Line6Pieces),
    MakeLine(Line7Breaks, Line7Pieces),
};
// APR off, anti-ice off
constexpr PolyPiece Line8Pieces[] = {{34703.0249371, -117.891953728}};
constexpr PolyPiece Line9Pieces[] = {{33134.6505502, -114.076249691}};
constexpr double Line10Breaks[] = {94.8292};
constexpr PolyPiece Line10Pieces[] = {{30863.8556922, -101.390499817}, {32298.5947242, -116.520217583}};
constexpr double Line11Breaks[] = {81.5034, 93.8041};
constexpr PolyPiece Line11Pieces[] = {{30832.8473387, -112.984021846}, {30918.8242603, -114.038909391}, {31118.8706259, -116.17150664}};
constexpr double Line12Breaks[] = {63.6674, 83.9636};
constexpr PolyPiece Line12Pieces[] = {{28006.8226279, -94.0684666928}, {28953.3146877, -108.93466289}, {29040.4833068, -109.972834421}};
constexpr double Line13Breaks[] = {46.8565, 71.4579};
constexpr PolyPiece Line13Pieces[] = {{25293.8803268, -65.0973992552}, {27390.0628734, -109.833616144}, {27175.3078058, -106.828279189}};
constexpr double Line14Breaks[] = {33.3257, 62.4374};
constexpr PolyPiece Line14Pieces[] = {{26143.043, -115.967349}, {26082.863, -117.63437, 0.10420895}, {25742.416, -105.675223}};
constexpr double Line15Breaks[] = {15.8998, 51.3667};
constexpr PolyPiece Line15Pieces[] = {{21814.1950889, -23.9078021247}, {22760.2535261, -81.8741136013, -0.0965400577864}, {23316.1823964, -97.6558061895}};
constexpr PiecewiseLine Case1Lines[] = {
    MakeLine(Line8Pieces),
    MakeLine(Line9Pieces),
    MakeLine(Line10Breaks, Line10Pieces),
    MakeLine(Line11Breaks, Line11Pieces),
    MakeLine(Line12Breaks, Line12Pieces),
    MakeLine(Line13Breaks, Line13Pieces),
    MakeLine(Line14Breaks, Line14Pieces),
    MakeLine(Line15Breaks, Line15Pieces),
};
// APR armed, NAC HT
constexpr PolyPiece Line16Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line17Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line18Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line19Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line20Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line21Pieces[] = {{26612.797039, -98.8811732796}};
constexpr PolyPiece Line22Pieces[] = {{23653.5617205, -80.1143632802}};
constexpr double Line23Breaks[] = {12.623, 36.8197, 44.4918};
constexpr PolyPiece Line23Pieces[] = {{22070.9048996, -20.4018022251}, {22912.8080646, -87.0977671301}, {23041.8362789, -90.6020926466}, {23324.5841347, -96.9571480911}};
constexpr PiecewiseLine Case2Lines[] = {
    MakeLine(Line16Pieces),
    MakeLine(Line17Pieces),
    MakeLine(Line18Pieces),
    MakeLine(Line19Pieces),
    MakeLine(Line20Pieces),
    MakeLine(Line21Pieces),
    MakeLine(Line22Pieces),
    MakeLine(Line23Breaks, Line23Pieces),
};
// APR armed, full anti-ice
constexpr PolyPiece Line24Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line25Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line26Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line27Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line28Pieces[] = {{28079.5234855, -102.971335039}};
constexpr PolyPiece Line29Pieces[] = {{21339.1526272, -42.123663874}};
constexpr double Line30Breaks[] = {19.5082, 32.0984, 44.0984};
constexpr PolyPiece Line30Pieces[] = {{21238.9956605, -36.9895681256}, {21339.1526272, -42.123663874}, {21339.1526272, -42.123663874}, {22652.4478484, -71.9046813534}};
constexpr double Line31Breaks[] = {1.0164, 14.7869, 36.4262, 43.1148};
constexpr PolyPiece Line31Pieces[] = {{21195.6179986, -30.0850834769}, {21202.6357168, -36.9895681256}, {20627.8696336, 25.9974892143, -1.63097782583}, {22629.0929249, -88.3519530243}, {22912.7841034, -94.9318554835}};
constexpr PiecewiseLine Case3Lines[] = {
    MakeLine(Line24Pieces),
    MakeLine(Line25Pieces),
    MakeLine(Line26Pieces),
    MakeLine(Line27Pieces),
    MakeLine(Line28Pieces),
    MakeLine(Line29Pieces),
    MakeLine(Line30Breaks, Line30Pieces),
    MakeLine(Line31Breaks, Line31Pieces),
};
// APR off, NAC HT
constexpr PolyPiece Line32Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line33Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line34Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line35Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line36Pieces[] = {{20661.8799434, -35.9302369084}};
constexpr PolyPiece Line37Pieces[] = {{20135.1555241, -39.7406693106}};
constexpr double Line38Breaks[] = {19.3538, 37.2615, 44.6462};
constexpr PolyPiece Line38Pieces[] = {{20043.1401344, -34.9862856907}, {20135.1555241, -39.7406693106}, {20135.1555241, -39.7406693106}, {21408.7990902, -68.2681490533}};
constexpr double Line39Breaks[] = {6.9846, 38.9231};
constexpr PolyPiece Line39Pieces[] = {{20002.7817011, -29.2080831728}, {20160.5596316, -51.7974842078}, {21598.7537859, -88.7471144884}};
constexpr PiecewiseLine Case4Lines[] = {
    MakeLine(Line32Pieces),
    MakeLine(Line33Pieces),
    MakeLine(Line34Pieces),
    MakeLine(Line35Pieces),
    MakeLine(Line36Pieces),
    MakeLine(Line37Pieces),
    MakeLine(Line38Breaks, Line38Pieces),
    MakeLine(Line39Breaks, Line39Pieces),
};
// APR off, full anti-ice
constexpr PolyPiece Line40Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line41Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line42Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line43Pieces[] = {{24863.636, -4.545455}};
constexpr PolyPiece Line44Pieces[] = {{20337.9884812, -35.4045301501}};
constexpr double Line45Breaks[] = {35.0462};
constexpr PolyPiece Line45Pieces[] = {{20202.7285273, -31.5450545483}, {20903.42963, -51.538694449}};
constexpr double Line46Breaks[] = {18.2462, 38.5538};
constexpr PolyPiece Line46Pieces[] = {{20106.1616144, -26.7324719478}, {20017.7325497, -15.6803864063, -0.340106335392}, {21909.5402205, -77.862070061}};
constexpr double Line47Breaks[] = {5.6923, 37.6308};
constexpr PolyPiece Line47Pieces[] = {{20072.8771947, -20.8852011315}, {20308.9832442, -62.3633469479}, {21087.9752866, -83.0642632839}};
constexpr PiecewiseLine Case5Lines[] = {
    MakeLine(Line40Pieces),
    MakeLine(Line41Pieces),
    MakeLine(Line42Pieces),
    MakeLine(Line43Pieces),
    MakeLine(Line44Pieces),
    MakeLine(Line45Breaks, Line45Pieces),
    MakeLine(Line46Breaks, Line46Pieces),
    MakeLine(Line47Breaks, Line47Pieces),
};

constexpr LimitWeightCase Cases[] = {
    {1, 0, 1000, Case0Lines, 8, PiecewiseLine{}, PiecewiseLine{}, 0},
    {0, 0, NoCutOff, Case1Lines, 8, PiecewiseLine{}, PiecewiseLine{}, 0},
    {1, 1, 9000, Case2Lines, 8, PiecewiseLine{}, PiecewiseLine{}, 0},
    {1, 2, 7000, Case3Lines, 8, PiecewiseLine{}, PiecewiseLine{}, 0},
    {0, 1, 7000, Case4Lines, 8, PiecewiseLine{}, PiecewiseLine{}, 0},
    {0, 2, 7000, Case5Lines, 8, PiecewiseLine{}, PiecewiseLine{}, 0},
};

} // namespace

const LimitWeightChartTable ClimbWeightFlaps20Table{Cases, 6, false, InterpAlt0to14000};
// clang-format on
