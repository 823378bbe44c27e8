// The climb-gradient procedures and their correction curves.
#include "takeoff/gradients/climb_gradients.h"

#include "base/shared_state.h"
#include "charts/band_chart.h"
#include "charts/piecewise.h"
#include "takeoff/gradients/gradient_charts.h"

namespace ClimbCorrections {

namespace {
// Every correction table is broken at the same gradients; G on a break takes the piece above it.
constexpr double Breaks2To20[] = {2, 12, 20};
// Six breaks give seven pieces; the final-segment tailwind and full anti-ice curves use these
// breaks.
constexpr double Breaks2To20By4[] = {2, 6, 10, 14, 18, 20};
// Five breaks give six pieces. Only the final-segment headwind curve uses them, so its last piece
// covers every G from 18 up.
constexpr double Breaks2To18By4[] = {2, 6, 10, 14, 18};
} // namespace

double SecondSegHeadwindFactor(double g) {
    // One straight line serves every G: G = 10 gives about 0.03408 percent per knot, so a 10-kt
    // headwind adds about 0.34.
    return 0.00308790910909091 * g + 0.0032;
}

double SecondSegTailwindFactor(double g) {
    // Pieces read as ascending powers of G, and the first covers G below 2. G = 1 gives 0.02167 +
    // 0.01255 = 0.03422 per knot, so a 10-kt tailwind (wind -10) brings the caller's G of 1 down
    // to about 0.658.
    static constexpr PolyPiece Pieces[] = {
        {0.02167, 0.01255},
        {0.01849, 0.0186937896825346, -0.00286947916666491, 0.000308576388888673, -0.00000992187499999142},
        {-0.00301, -0.0118383339989558, 0.00589791673051318, -0.00043541666935603, 0.00000989583337532498},
        {0.02549, 0.00969500000000068},
    };
    return Evaluate(MakeLine(Breaks2To20, Pieces), g);
}

double SecondSegNacHeat(double g) {
    // Returns the corrected gradient itself rather than a factor. Above G = 20, for example, G =
    // 22 maps to -1.5288 + 0.9791·22 ≈ 20.01.
    static constexpr PolyPiece Pieces[] = {
        {-0.9962, 0.95055},
        {-0.63565, 0.669399404762602, 0.0614546874998161, -0.00506927083331434, 0.00014804687499933},
        {-0.66918, 0.936309999999998},
        {-1.5288, 0.979100000000017},
    };
    return Evaluate(MakeLine(Breaks2To20, Pieces), g);
}

double SecondSegFullAntiIce(double g) {
    // Below G = 2 the first piece gives -1.3574 + 0.91255·G, which is below zero for any G under
    // about 1.49.
    static constexpr PolyPiece Pieces[] = {
        {-1.3574, 0.91255},
        {-1.61087, 1.07510343914108, -0.0198673611078457, 0.0016057870366996, -0.0000494791666547648},
        {-69.4151, 19.1422584416761, -1.79292709372636, 0.0773854171044774, -0.00123697917350312},
        {-2.3451, 0.988550000000032},
    };
    return Evaluate(MakeLine(Breaks2To20, Pieces), g);
}

double SecondSegAprOff(double g) {
    static constexpr PolyPiece Pieces[] = {
        {-1.0532, 0.94105},
        {-0.94527, 0.860865542330368, 0.0136628472215819, -0.000711226851783481, 0.000000260416664192823},
        {93.3456, -23.7422084063669, 2.38450000700783, -0.101004166961955, 0.00158437500461217},
        {-1.0529, 0.941050000000018},
    };
    return Evaluate(MakeLine(Breaks2To20, Pieces), g);
}

double FinalSegTailwindFactor(double g) {
    // The caller multiplies this factor by a negative wind, so a larger factor takes more gradient
    // off. The pieces between 2 and 18 are quadratics; the rest are straight lines.
    static constexpr PolyPiece Pieces[] = {
        {0.01685, 0.010595},
        {0.01113, 0.0144075000000004, -0.000476250000000046},
        {0.07953, -0.00697500000001164, 0.00118750000000072},
        {0.24138, -0.0279350000000039, 0.00166500000000016},
        {0.42793, -0.0379349999999432, 0.00142749999999822},
        {0.0853, 0.00679500000000033},
        {0.0854, 0.00678999999999963},
    };
    return Evaluate(MakeLine(Breaks2To20By4, Pieces), g);
}

double FinalSegHeadwindFactor(double g) {
    // Beyond 18 the last piece is straight: G = 20 gives 0.02099 + 0.002175·20 = 0.06449 per knot.
    static constexpr PolyPiece Pieces[] = {
        {0.00453, 0.00249},
        {0.00199, 0.00407500024999985, -0.000158333374999981},
        {-0.00181, 0.00423333274999921, -0.0000791666249999503},
        {0.00769, 0.00169999800000429, 0.0000791667499998234},
        {-0.01891, 0.00581666525001508, -0.0000791666250004701},
        {0.02099, 0.00217499999999982},
    };
    return Evaluate(MakeLine(Breaks2To18By4, Pieces), g);
}

double FinalSegNacHeat(double g) {
    static constexpr PolyPiece Pieces[] = {
        {-0.6821, 0.9511},
        {-1.0942, 1.32862083332235, -0.107722916663762, 0.0118666666663662, -0.000445833333322729},
        {-16.35328, 3.97364702397027, -0.191510714295917, 0.0039614583335454},
        {-1.9565, 1.00815000000006},
    };
    return Evaluate(MakeLine(Breaks2To20, Pieces), g);
}

double FinalSegFullAntiIce(double g) {
    static constexpr PolyPiece Pieces[] = {
        {-0.8723, 0.8845},
        {-1.0625, 0.989099999999982, -0.00474999999999788},
        {-1.4042, 1.07455000000031, -0.0095000000000191},
        {0.4988, 0.670250000003956, 0.0118999999998354},
        {-0.63767, 0.9178},
        {-1.4049, 0.960599999999999},
        {-1.0239, 0.941550000000007},
    };
    return Evaluate(MakeLine(Breaks2To20By4, Pieces), g);
}

} // namespace ClimbCorrections

namespace {

using namespace ClimbCorrections;

// Wind, anti-ice and APR off, in this order, on the interpolated chart value in ChartResult.
void CorrectSecondSegOrNear() {
    // Starts from the band-interpolated chart value. Each step feeds its output to the next, so
    // the anti-ice curve reads the wind-corrected gradient and the APR-off curve reads both
    // corrections.
    double g = ChartRegisters.ChartResult;
    double wind = PerfInputs.WindComponent;
    // The factor is multiplied by the signed wind, so a tailwind enters as a negative term; zero
    // wind skips both factors.
    if (wind < 0)
        g = g + SecondSegTailwindFactor(g) * wind;
    else if (wind > 0)
        g = g + SecondSegHeadwindFactor(g) * wind;
    // NacHt and Full exclude each other; any other AntiIceMode leaves G as it is.
    if (PerfInputs.AntiIceMode == AntiIceSetting::NacHt)
        g = SecondSegNacHeat(g);
    else if (PerfInputs.AntiIceMode == AntiIceSetting::Full)
        g = SecondSegFullAntiIce(g);
    if (PerfInputs.AprArmed == AprSetting::Off) g = SecondSegAprOff(g);
    ChartRegisters.ChartResult = g;
}

void ChartAtFieldAltitude(void (*chart)(double band)) {
    // Interpolates between bands 2000 ft apart around the field's PressureAlt; the chart leaves
    // its value in ChartResult for the corrections.
    InterpBetweenBands(chart, PerfInputs.PressureAlt, BandStep::Step2000);
    CorrectSecondSegOrNear();
}

} // namespace

void SecondSegGradientFlaps8() {
    ChartAtFieldAltitude(SecondSegGradChart8);
    TakeoffResults.NetSecondSegGradient = ChartRegisters.ChartResult;
}

void SecondSegGradientFlaps20() {
    ChartAtFieldAltitude(SecondSegGradChart20);
    TakeoffResults.NetSecondSegGradient = ChartRegisters.ChartResult;
}

void NearObstacleGradientFlaps8() {
    ChartAtFieldAltitude(NearObstacleGradChart8);
}

void NearObstacleGradientFlaps20() {
    ChartAtFieldAltitude(NearObstacleGradChart20);
}

void NetSecondSegGradientCalc() {
    if (PerfInputs.FlapsTO == TakeoffFlapsSetting::Flaps8)
        SecondSegGradientFlaps8();
    else
        SecondSegGradientFlaps20();
}

void NearObstacleGradientCalc() {
    if (PerfInputs.FlapsTO == TakeoffFlapsSetting::Flaps8)
        NearObstacleGradientFlaps8();
    else
        NearObstacleGradientFlaps20();
}

void NetFinalSegGradientCalc() {
    // Banded at FinalSegAltitude rather than PressureAlt, and corrected for wind and anti-ice
    // only, with no APR-off step.
    InterpBetweenBands(FinalSegGradChart, TakeoffWork.FinalSegAltitude, BandStep::Step2000);
    double g = ChartRegisters.ChartResult;
    double wind = PerfInputs.WindComponent;
    // Only the headwind branch also subtracts 0.01: G = 5 with 10 kt gives 5 + 0.018407·10 - 0.01
    // ≈ 5.174.
    if (wind < 0)
        g = g + FinalSegTailwindFactor(g) * wind;
    else if (wind > 0)
        g = g + FinalSegHeadwindFactor(g) * wind - 0.01;
    if (PerfInputs.AntiIceMode == AntiIceSetting::NacHt)
        g = FinalSegNacHeat(g);
    else if (PerfInputs.AntiIceMode == AntiIceSetting::Full)
        g = FinalSegFullAntiIce(g);
    ChartRegisters.ChartResult = g;
    TakeoffResults.NetFinalSegGradient = g;
}
