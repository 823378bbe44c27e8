// The weight-and-balance computation. The curve coefficients are the aircraft type's, digit for digit.
#include "weightbalance/wb_computation.h"

#include <limits>

#include "base/shared_state.h"
#include "charts/piecewise.h"

namespace {

// Pieces written a0, a1, a2: the moment is a2·f² + a1·f + a0.
constexpr double WingBreaks[] = {200,  400,  600,  800,  1000, 1200, 1300, 1400,
                                 1600, 1800, 2000, 2200, 2400, 2600, 2800};
// Each piece list has one more piece than its break list (16 pieces for 15 wing breaks, 28 for 27
// fuselage breaks), and the two arrays must be edited in step.
constexpr PolyPiece WingPieces[] = {
    {-0.03, 0.384399999999999, 0},
    {6.36, 0.334750000000044, 8.84999999999271e-05},
    {35.3, 0.251000000000036, 0.000116999999999964},
    {-2.03, 0.383400000000006, 0},
    {-3.365, 0.385050000000006, 0},
    {-4.893, 0.386600000000012, 0},
    {-7.05, 0.3884, 0},
    {-8.35, 0.389400000000047, 0},
    {-9.343, 0.3901, 0},
    {-13.027, 0.392400000000023, 0},
    {21.37, 0.351700000003775, 1.19999999990066e-05},
    {18.87, 0.355949999992825, 1.05000000017079e-05},
    {-34.94, 0.403500000000047, 0},
    {-37.567, 0.4046, 0},
    {-38.205, 0.404850000000093, 0},
    {-41.201, 0.405918367346884, 0},
};

constexpr double FuselageBreaks[] = {200,  400,  600,  800,  1000, 1200, 1400, 1600, 1800,
                                     2000, 2200, 2400, 2500, 2600, 2800, 2900, 3100, 3300,
                                     3500, 3700, 3900, 4100, 4300, 4500, 4700, 4900, 5000};
constexpr PolyPiece FuselagePieces[] = {
    {-0.08, 0.446299999999999, 0},
    {0.305, 0.444450000000001, 0},
    {1.59, 0.437600000000453, 8.99999999955022e-06},
    {-11.01, 0.477799999999628, -2.29999999997344e-05},
    {-20.49, 0.502049999998843, -3.8499999999357e-05},
    {19.067, 0.424, 0},
    {19.297, 0.4238, 0},
    {18.74, 0.4242, 0},
    {19.145, 0.423950000000023, 0},
    {20.673, 0.4231, 0},
    {19.362, 0.42375, 0},
    {17.28, 0.424700000000047, 0},
    {17.28, 0.4247, 0},
    {17.53, 0.4246, 0},
    {17.27, 0.4247, 0},
    {18.692, 0.4241921664626, 0},
    {22.46, 0.4229, 0},
    {21.8, 0.423100000000093, 0},
    {17.517, 0.4244, 0},
    {20.157, 0.42365, 0},
    {16.997, 0.4245, 0},
    {-99.6, 0.483649999925, -7.499999990625e-06},
    {26.89, 0.42205, 0},
    {29.7, 0.4214, 0},
    {40.047, 0.4191, 0},
    {-295.55, 0.558650004734666, -1.45000004931703e-05},
    {51.86, 0.4167, 0},
    {27.027, 0.421666666606648, 0},
};

// MakeLine pairs each break list with its pieces. Evaluate of these lines gives the moment in
// thousands of inch-pounds for a fuel weight in pounds.
constexpr PiecewiseLine WingLine = MakeLine(WingBreaks, WingPieces);
constexpr PiecewiseLine FuselageLine = MakeLine(FuselageBreaks, FuselagePieces);

// CG-limit arms in inches, straight pieces a0 + a1·w.
constexpr double FwdBreaks[] = {16500, 20000, 23500};
// As above, there are four pieces for three breaks. Evaluate gives an arm in inches, which
// FwdCGLimit and AftCGLimit convert to %MAC.
constexpr PolyPiece FwdPieces[] = {
    {361.881, 0},
    {322.238571428571, 0.00240257142857143},
    {322.232857142857, 0.00240285714285714},
    {322.206, 0.002404},
};
constexpr double AftBreaks[] = {16000, 18500, 23500};
constexpr PolyPiece AftPieces[] = {
    {379.1, 0},
    {340.636, 0.002404},
    {385.11, 0},
    {664.29, -0.01188},
};

constexpr PiecewiseLine FwdLine = MakeLine(FwdBreaks, FwdPieces);
constexpr PiecewiseLine AftLine = MakeLine(AftBreaks, AftPieces);

// The CG of a moment and weight; a weight of 0 has no CG.
double CGOf(double moment, double weight) {
    // A weight of exactly 0 gives NaN instead of a division. Negative weights still divide.
    if (weight == 0) return std::numeric_limits<double>::quiet_NaN();
    return PercentMAC(moment / weight);
}

} // namespace

double PercentMAC(double arm) {
    // Worked example: an arm of 405.13 in is 40.045 in behind the leading edge, and 40.045 × 100 /
    // 80.09 = 50.0 %MAC.
    return (arm - MacLeadingEdgeArm) * 100 / MacLength;
}

double WingFuelMoment(double fuel) {
    return Evaluate(WingLine, fuel);
}

double FuselageFuelMoment(double fuel) {
    return Evaluate(FuselageLine, fuel);
}

double FwdCGLimit(double weight) {
    return PercentMAC(Evaluate(FwdLine, weight));
}

double AftCGLimit(double weight) {
    return PercentMAC(Evaluate(AftLine, weight));
}

void CalcWeightBalance() {
    const WBDataRecord& d = WBData;
    WBResultsRecord& r = WBResults;
    const double f1 = d.FuelLoad[1], f2 = d.FuelLoad[2], f3 = d.FuelLoad[3], f4 = d.FuelLoad[4],
                 f5 = d.FuelLoad[5];

    // Zero fuel: the base of the other three.
    double w = d.BOW;
    double m = d.BOW * d.BOWarm;
    // The loops are bounded by the array sizes as well as the counts, so a stored count above the
    // arrays cannot index past them.
    for (int i = 1; i <= d.NumSeats && i < static_cast<int>(d.SeatWeight.size()); ++i) {
        w = w + d.SeatWeight[i];
        m = m + d.SeatArm[i] * d.SeatWeight[i];
    }
    for (int j = 1; j <= d.NumBaggs && j < static_cast<int>(d.BaggWeight.size()); ++j) {
        w = w + d.BaggWeight[j];
        m = m + d.BaggArm[j] * d.BaggWeight[j];
    }
    const double wzf = w, mzf = m;
    // Each phase's limits are evaluated at the same weight as its CG, so the limit checks compare
    // like with like.
    r.ZeroFuelCG[1] = CGOf(mzf, wzf);
    r.ZFWFwdLimit[1] = FwdCGLimit(wzf);
    r.ZFWAftLimit[1] = AftCGLimit(wzf);
    r.ZeroFuelWeight[1] = wzf;

    const double wr = wzf + (f1 + f2);
    // The curves give thousands of inch-pounds, so the fuel moments are multiplied by 1000 to
    // match BOW × arm in inch-pounds.
    const double mr = mzf + 1000 * (WingFuelMoment(f1) + FuselageFuelMoment(f2));
    r.RampCG = CGOf(mr, wr);
    r.RampFwdLimit = FwdCGLimit(wr);
    r.RampAftLimit = AftCGLimit(wr);
    r.RampWeight = wr;

    // The taxi fuel comes from the wing tanks alone.
    const double wt = wzf + f1 + f2 - f3;
    // Taxi fuel is taken out of the wing curve's input (f1 − f3) while the fuselage moment keeps
    // f2, matching the weight above.
    const double mt = mzf + 1000 * (WingFuelMoment(f1 - f3) + FuselageFuelMoment(f2));
    r.TakeoffCG[1] = CGOf(mt, wt);
    r.TOFwdLimit[1] = FwdCGLimit(wt);
    r.TOAftLimit[1] = AftCGLimit(wt);
    r.TakeoffWeight[1] = wt;

    const double wl = wzf + (f4 + f5);
    // Landing uses fuel boxes 4 and 5 directly, independent of the ramp fuel and the taxi fuel.
    const double ml = mzf + 1000 * (WingFuelMoment(f4) + FuselageFuelMoment(f5));
    r.LandingCG[1] = CGOf(ml, wl);
    r.LDFwdLimit[1] = FwdCGLimit(wl);
    r.LDAftLimit[1] = AftCGLimit(wl);
    r.LandingWeight[1] = wl;
}
