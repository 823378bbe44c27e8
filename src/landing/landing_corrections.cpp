// The landing-distance correction curves, each a piecewise polynomial of the distance d (ft) with which
// its step begins; pieces {c0, c1, c2, c3, c4} in powers of d. The chart's own coefficients, used as
// they stand: the small steps of the anti-skid and spoiler curves at their breaks are the chart's.
#include "charts/piecewise.h"
#include "landing/landing_distance.h"

namespace {

// clang-format off
constexpr double TailwindBreaks[] = {2500, 4000, 5000, 7000, 9000, 10500, 11500};
// Eight pieces for seven breaks, one for each span including both open ends. Below 2500 ft, d =
// 2000 gives 11.4902 − 0.0177738·2000 ≈ −24.06 ft per kt; LandingDistChart multiplies it by the
// negative wind, so a 10-kt tailwind adds about 241 ft.
constexpr PolyPiece TailwindPieces[] = {
    {11.4902, -0.0177738},
    {-139.3108, 0.127521766663667, -4.59583999990619e-05, 4.78733333323712e-09},
    {12.92598, -0.0177737},
    {-3872.50044, 2.54163660895613, -0.000634168446391695, 6.99046941786239e-08, -2.87280114608661e-12},
    {-11132.56533, 5.64354106471151, -0.00107662165845233, 9.09751251102952e-08, -2.87289140660886e-12},
    {-1023.80698, 0.286182859610205, -2.86959992749822e-05, 9.56533308547249e-10},
    {-69.65433, -0.000539},
    {-102.694, 0.00233399999999814},
};

constexpr double HeadwindBreaks[] = {3000, 5000, 7500, 8500, 9500, 10500, 12000};
// At d = 2000 the first piece gives −0.47863 − 0.0031718·2000 ≈ −6.82 ft per kt, so a 10-kt
// headwind takes off about 68 ft.
constexpr PolyPiece HeadwindPieces[] = {
    {-0.47863, -0.00317180000000005},
    {-122.78073, 0.121961764676356, -4.72688659254337e-05, 7.81826654604778e-09, -4.78666659421812e-13},
    {41.73957, -0.0238320309961747, 3.31691860145424e-06, -1.76482830173637e-10, -3.33285415360481e-17},
    {-55.05953, 0.00760093300950898, -4.78799979969319e-07},
    {-26.57092, 0.000179533330000006},
    {23.4567, -0.00963450013268056, 4.7873334013399e-07},
    {-506.35813, 0.126333955453357, -1.10185333178068e-05, 3.19377777120716e-10},
    {-27.28667, 0.00017933333999943},
};

constexpr double DownhillBreaks[] = {3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000};
// Multiplied by a slope already clamped to −2.2 %; at d = 2000 the first piece gives about 4.90,
// so a 1 % downhill slope takes off 4.9 ft before the fixed 50 ft goes on.
constexpr PolyPiece DownhillPieces[] = {
    {48.96364, -0.02203363637},
    {-39.16682, 0.0269277272899286, -6.52818181998981e-06},
    {26.11326, -0.015505},
    {238.30636, -0.0905890908104383, 6.52909090003979e-06},
    {316.69636, -0.103659545459933, 6.52999999999485e-06},
    {-323.0941, 0.0791400013451018, -6.52727281967352e-06},
    {-427.59229, 0.0922095486070152, -6.52818200041248e-06},
    {13.06833, -0.0155063636000007},
    {-673.31365, 0.118495457914645, -6.5363638006971e-06},
    {9.78561, -0.015504545400003},
    {88.16818, -0.0220363636000082},
};

constexpr double UphillBreaks[] = {3000, 4000, 5000, 6000, 7500, 8500, 9500, 10500, 11500, 12500};
// At d = 2000 the first piece gives 19.58636 − 0.0106091·2000 ≈ −1.63 ft per %, multiplied by a
// slope capped at 2.2 %.
constexpr PolyPiece UphillPieces[] = {
    {19.58636, -0.010609090908},
    {39.17091, -0.01713727273},
    {-248.08909, 0.106906818121327, -1.30572727201473e-05},
    {13.05864, -0.0106090909099998},
    {-2618.00503, 1.17216879945187, -0.000176273638079953, 8.70484856936944e-09},
    {450.50182, -0.118338181667773, 6.52909089986078e-06},
    {6.53136, -0.0106090909099998},
    {688.89911, -0.144472276730095, 6.53000020150436e-06},
    {-750.6318, 0.129727269917447, -6.52727260079277e-06},
    {0.00455, -0.0106090909000002},
    {0.00455, -0.0106090909999982},
};

constexpr double AntiSkidOffBreaks[] = {2500, 3500, 5000, 6000};
// A distance, not a factor: the step's result replaces d. At d = 2000 it gives −3123.88 +
// 2.714542·2000 ≈ 2305 ft.
constexpr PolyPiece AntiSkidOffPieces[] = {
    {-3123.88, 2.71454200000001},
    {-3554.72, 2.99458999999827, -4.30839999997114e-05},
    {-3586.07, 2.92786710000443, -2.15490000005188e-05},
    {5522.41, 0.99821000000003},
    {5522.47, 0.9982},
};

constexpr double ManualSpoilerBreaks[] = {2500, 4000, 5500, 7000, 9000, 10500, 12000};
// Also replaces d, and is applied after the anti-skid step when both are off; d = 2000 gives
// 761.22 + 0.876122·2000 ≈ 2513 ft.
constexpr PolyPiece ManualSpoilerPieces[] = {
    {761.22, 0.876122},
    {1371.57, 0.284922000339734, 0.000186693999893951, -1.91479999891431e-08},
    {-2965.52, 3.51382599975506, -0.00061754399994804, 4.78719999963537e-08},
    {-438.08, 1.1849236999939, -1.43629999995117e-05},
    {176.66, 0.996768599999976},
    {817.37, 0.8610869, 7.179e-06},
    {154.37, 0.999644},
    {86.25, 1.00538},
};

constexpr double HighAltitudeBreaks[] = {3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 11000};
// A factor per foot above 9500 ft, read at the distance left after the earlier steps; at d = 2000
// it is about 0.0398, so at 10500 ft the distance grows by about 40 ft.
constexpr PolyPiece HighAltitudePieces[] = {
    {0.00653, 1.66476379999999e-05},
    {-0.00131, 1.92589090000004e-05},
    {-0.05876, 4.40694330001483e-05, -2.61163400001644e-09},
    {-0.01306, 2.18703639999994e-05},
    {0.00261, 1.92590900000005e-05},
    {0.00261, 1.9259090999999e-05},
    {0.00261, 1.92589090000001e-05},
    {0.47303, -8.0051941021006e-05, 5.2269060011053e-09},
    {-0.27153, 7.27818370051454e-05, -2.61091000024491e-09},
    {-0.02745, 2.18727279999948e-05},
};
// clang-format on

constexpr PiecewiseLine Tailwind = MakeLine(TailwindBreaks, TailwindPieces);
constexpr PiecewiseLine Headwind = MakeLine(HeadwindBreaks, HeadwindPieces);
constexpr PiecewiseLine Downhill = MakeLine(DownhillBreaks, DownhillPieces);
constexpr PiecewiseLine Uphill = MakeLine(UphillBreaks, UphillPieces);
constexpr PiecewiseLine AntiSkidOff = MakeLine(AntiSkidOffBreaks, AntiSkidOffPieces);
constexpr PiecewiseLine ManualSpoiler = MakeLine(ManualSpoilerBreaks, ManualSpoilerPieces);
constexpr PiecewiseLine HighAltitude = MakeLine(HighAltitudeBreaks, HighAltitudePieces);

} // namespace

// LandingDistChart calls this for a negative WindComponent, HeadwindFactorLD for a positive one,
// and neither for zero.
double TailwindFactorLD(double d) {
    return Evaluate(Tailwind, d);
}
double HeadwindFactorLD(double d) {
    return Evaluate(Headwind, d);
}
// Takes the distance after the wind step, since LandingDistChart applies the slope second.
double DownhillFactorLD(double d) {
    return Evaluate(Downhill, d);
}
double UphillFactorLD(double d) {
    return Evaluate(Uphill, d);
}
double AntiSkidOffDistance(double d) {
    return Evaluate(AntiSkidOff, d);
}
double ManualSpoilerDistance(double d) {
    return Evaluate(ManualSpoiler, d);
}
// LandingDistChart calls it when PressureAlt is above 9500 ft.
double HighAltitudeFactorLD(double d) {
    return Evaluate(HighAltitude, d);
}
