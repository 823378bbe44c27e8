// The approach and landing climb gradients: the chart between two bands, then wind and anti-ice.
#include "landing/landing_climb_gradients.h"

#include "base/shared_state.h"
#include "charts/band_chart.h"
#include "charts/piecewise.h"
#include "landing/landing_climb_charts.h"

// Pieces are {constant, g, g², g³, g⁴}.

double LandTailwindFactor(double g) {
    // One quartic for every gradient: from about -3.9 % down it turns negative, as a tailwind then
    // flattens a descent.
    return EvaluatePieces(
        g, {},
        {{0.05027, 0.0119706375661364, -0.000214738888888646, 1.24703703703547e-05, -1.57999999999688e-07}});
}

// This has three breaks and four pieces. The first two pieces share the constant -0.00264, so both
// sides agree where g is 0.
double LandHeadwindFactor(double g) {
    return EvaluatePieces(
        g, {0, 20, 35},
        {{-0.00264, 0.0027426666},
         {-0.00264, 0.00567061171666611, -0.000514394584999836, 4.11488993333196e-05, -9.49555799999651e-07},
         {0.03059, 0.00195196686999869, 3.16333300000238e-05},
         {0.00844, 0.00369200000000006}});
}

// This returns the NAC HT gradient itself, not a correction, so its result replaces the
// wind-corrected gradient it receives.
double LandNacHtGradient(double g) {
    return EvaluatePieces(
        g, {0, 25, 45},
        {{-0.7437, 0.93986},
         {-0.73767, 0.871403465608612, 0.00350222222219161, -0.000164992592590625, 3.15999999996095e-06},
         {-83.7388, 10.6987583272436, -0.425909499730902, 0.00810366666146499, -5.69799999628618e-05},
         {1.1543, 0.863939999999966}});
}

// There are six breaks and seven pieces from 0 to 45 %. The first two pieces both start at -2.5,
// so at g = 0 full anti-ice gives -2.5 % on either side.
double LandFullAntiIceGradient(double g) {
    return EvaluatePieces(g, {0, 10, 20, 30, 40, 45},
                          {{-2.5, 0.88292},
                           {-2.5, 0.901889999999999, -0.00189799999999991},
                           {-2.8244, 0.916139999999999},
                           {-8.4345, 1.42412999999836, -0.0113939999999672},
                           {-14.9847, 1.58547000000119, -0.00949400000001703},
                           {-1.3131, 0.863919999999998},
                           {-0.459, 0.844939999999988}});
}

// The approach curves start their breaks at 2 %, while the landing curves start at 0.
double ApprTailwindFactor(double g) {
    return EvaluatePieces(
        g, {2, 12, 20},
        {{0.00819, 0.008345},
         {-0.03777, 0.0450798743382996, -0.00848461805546911, 0.000847997685176198, -2.95052083330149e-05},
         {-7.00579, 1.88199542482736, -0.184753021616263, 0.00799489586631867, -0.000127994792181798},
         {-0.06739, 0.0140149999999997}});
}

// Of the approach curves, only this one has five breaks, from 2 to 18 %, each 4 % apart.
double ApprHeadwindFactor(double g) {
    return EvaluatePieces(g, {2, 6, 10, 14, 18},
                          {{0, 0.0046716665},
                           {0.00483, 0.00193916799999997, 0.000157916500000003},
                           {0.00672, 0.00257166675000001},
                           {0.01296, 0.00116500199999269, 7.83332500003041e-05},
                           {0.06595, -0.00483083724999741, 0.00023625012499992},
                           {-0.01913, 0.00414833300000006}});
}

double ApprNacHtGradient(double g) {
    return EvaluatePieces(
        g, {2, 12, 20},
        {{-0.5732, 0.88815},
         {-0.26122, 0.577747089950128, 0.0934800347214166, -0.00942424768510176, 0.00032018229166372},
         {2.95322, 0.20231964273462, 0.047248214293497, -0.000984375000161877},
         {-0.687, 0.935449999999889}});
}

double ApprFullAntiIceGradient(double g) {
    return EvaluatePieces(
        g, {2, 12, 20},
        {{-1.8772, 0.82205},
         {-2.12283, 0.968138227513395, -0.0134900793651068, 0.000590046296297591},
         {-32.7347, 8.75088751819792, -0.749655210081347, 0.0315156250737329, -0.00049244791781948},
         {-1.8207, 0.878750000000025}});
}

// Order matters here. Each wind factor is taken at the gradient entering that step, and the
// anti-ice curve then maps the wind-corrected gradient, so swapping the steps changes the result.
double LandClimbCorrections(double g) {
    double wind = PerfInputs.WindComponent;
    if (wind < 0) g = g + LandTailwindFactor(g) * wind;
    if (wind > 0) {
        g = g + LandHeadwindFactor(g) * wind;
        // The fixed 0.026 is added only with a headwind, after its factor. At 10 kt, a factor of
        // 0.05 % per kt adds 0.5 and then 0.026, for 0.526.
        g = g + 0.026;
    }
    if (PerfInputs.AntiIceMode == AntiIceSetting::NacHt) {
        g = LandNacHtGradient(g);
        // Only the NAC HT branch takes a fixed term, and it is added after the curve.
        g = g + 0.02;
    }
    if (PerfInputs.AntiIceMode == AntiIceSetting::Full) g = LandFullAntiIceGradient(g);
    return g;
}

// This keeps the same order as the landing corrections, but adds no fixed terms after the headwind
// factor or the NAC HT curve.
double ApprClimbCorrections(double g) {
    double wind = PerfInputs.WindComponent;
    if (wind < 0) g = g + ApprTailwindFactor(g) * wind;
    if (wind > 0) g = g + ApprHeadwindFactor(g) * wind;
    if (PerfInputs.AntiIceMode == AntiIceSetting::NacHt) g = ApprNacHtGradient(g);
    if (PerfInputs.AntiIceMode == AntiIceSetting::Full) g = ApprFullAntiIceGradient(g);
    return g;
}

void LandClimbGradientCalc() {
    // InterpBetweenBands runs LandClimbChart at the 2000 ft bands around PressureAlt and leaves
    // the interpolated gradient in ChartResult.
    InterpBetweenBands(LandClimbChart, PerfInputs.PressureAlt, BandStep::Step2000);
    double g = LandClimbCorrections(ChartRegisters.ChartResult);
    // The corrected gradient is written back to ChartResult as well as to the result, so later
    // readers of ChartResult see the corrected value.
    ChartRegisters.ChartResult = g;
    LandingResults.LandClimbGradient = g;
}

void ApprClimbGradientCalc() {
    // This uses the same two-band interpolation as the landing gradient, with the approach chart.
    InterpBetweenBands(ApprClimbChart, PerfInputs.PressureAlt, BandStep::Step2000);
    double g = ApprClimbCorrections(ChartRegisters.ChartResult);
    ChartRegisters.ChartResult = g;
    LandingResults.ApprClimbGradient = g;
}
