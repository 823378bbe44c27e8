// Takeoff-distance corrections with rudder boost on: wind, slope, anti-skid off, anti-ice, APR off and
// altitude, each step on the distance the step before left.
#include <cstddef>

#include "base/shared_state.h"
#include "charts/band_helpers.h"
#include "charts/piecewise.h"
#include "takeoff/distance/correction_steps.h"
#include "takeoff/distance/takeoff_distance.h"

namespace {

// Headwind guide lines, one per reference distance 2000..13000 ft: straight, polynomial, straight.
struct HeadwindLine {
    // These are the wind values where a line switches from the first straight piece to the
    // polynomial, and from the polynomial to the last straight piece; the first line switches at
    // 8.2456 and 25.9649.
    double Breaks[2];
    // Three pieces for two breaks, each one a polynomial of the headwind.
    PolyPiece Pieces[3];
};
constexpr HeadwindLine HeadwindLines[12] = {
    {{8.2456, 25.9649}, {{2000, -6.176991}, {2028.959, -9.12455, -0.07320218}, {2048.233, -11.776106}}},
    {{5.614, 23.6842},
     {{3000, -9.32793}, {3041.689, -19.422134, 0.57282903, -0.0173760231}, {3130.898, -19.368653}}},
    {{4.0351, 24.7368},
     {{4000, -11.200218}, {4037.389, -22.91969, 0.69569491, -0.0217153995}, {4255.233, -27.804758}}},
    {{3.3333, 25.2632},
     {{5000, -13.98854},
      {4964.901, 6.198316, -3.44967542, 0.1763995421, -0.00319471795817056},
      {5105.456, -25.442493}}},
    {{5.0877, 26.8421},
     {{6000, -22.98288}, {5953.911, -9.817797, -0.88774201, 0.0140967094}, {6055.233, -27.259571}}},
    {{2.9825, 26.4912}, {{7000, -28.141157}, {6987.425, -23.213083, -0.19479379}, {7164.484, -35.048314}}},
    {{3.8596, 25.0877}, {{8000, -26.578661}, {7986.541, -21.765029, -0.35577418}, {8184.561, -38.552816}}},
    {{2.807, 25.7895}, {{9000, -27.856074}, {9004.953, -29.434332, -0.19764958}, {9188.254, -41.70804}}},
    {{6.4912, 26.1404},
     {{10000, -33.485334}, {9944.788, -19.269271, -0.969226, 0.013789816}, {10246.672, -46.730905}}},
    {{9.1228, 25.2632},
     {{11000, -32.475775}, {10875.393, -4.487029, -1.75897803, 0.0206290907}, {11303.456, -52.702457}}},
    {{3.8596, 23.3333},
     {{12000, -34.757488}, {12046.558, -49.40134, 0.76390579, -0.024666524}, {12141.306, -49.067042}}},
    {{4.5614, 25.614},
     {{13000, -31.610909},
      {13171.443, -88.364576, 5.22507532, -0.2406428052, 0.00359599435867433},
      {13336.254, -58.41431}}},
};

// Downhill guide lines at 7500 and 13000 ft.
constexpr double Downhill7500Breaks[] = {-1.7759, -0.6552};
constexpr PolyPiece Downhill7500Pieces[] = {
    {7670.075, 306.686747}, {7489.034, 157.13612, -26.80735744}, {7500, 191.437729}};
constexpr double Downhill13000Breaks[] = {-1.8966, -0.6552};
constexpr PolyPiece Downhill13000Pieces[] = {
    {13250.95, 548.143852}, {13049.443, 318.783653, -64.91308801}, {13068.577, 390.517241}};

// Uphill guide lines at 2500..7500 by 500, 8500, 9500 and 10500 ft (slots 1..14).
constexpr PolyPiece UphillPieces[14] = {
    {2500, 174.714278, -63.95865765, 17.5245947925},
    {3000, 158.084408, 4.74688277, 8.38671148},
    {3501.374, 202.264514, 40.01964508},
    {4000, 195.790033, 120.0116497, -12.1926450881},
    {4499.951, 318.671449, 85.66136348},
    {5000.821, 316.974843, 124.06437138},
    {5499.411, 566.657634, 68.39334574},
    {5997.425, 842.948302, 15.46445793},
    {6503.312, 1096.697714},
    {7000, 944.278195, 451.59517938, -61.8774047759},
    {7507.215, 1001.089025, 2091.13749439, -1838.3325988066, 525.548464413472},
    {8497.176, 1303.243441, 854.48000052, 87.183748761, -90.8045769175486},
    {9497.363, 2270.461626, 251.65003883},
    {10500, 3084.21943},
};

constexpr double AntiSkidBreaks[] = {2000, 4000, 8000};
constexpr PolyPiece AntiSkidPieces[] = {
    {660.066, 1.841654},
    {-11362.198, 18.945639, -0.00890842, 2.0138e-6, -1.66378666761795e-10},
    {-9426.86, 10.500494, -0.00242881, 2.704e-7, -1.11167500117187e-11},
    {3775.32, 1.03271},
};
constexpr double NacHtBreaks[] = {2500, 6500, 10500};
constexpr PolyPiece NacHtPieces[] = {
    {-269.362, 1.135972},
    {-745.48, 1.511986, -9.53e-5, 8.3e-9},
    {11267.059, -4.006871, 0.00085946, -6.29e-8, 1.72530068300728e-12},
    {-897.56, 1.23924},
};
constexpr double FullIceBreaks[] = {2500, 6500, 10000};
constexpr PolyPiece FullIcePieces[] = {
    {-385.54, 1.19277},
    {775.759, -0.023009, 0.000437, -6.31e-8, 3.32999533760023e-12},
    {35083.313, -18.330121, 0.00398728, -3.556e-7, 1.1735136894547e-11},
    {1563.74, 1.06712},
};

} // namespace

// Follows the same order as the rudder-boost-off corrections, but here the downhill step
// interpolates between guide lines instead of adding a term, and the uphill guide lines are not
// ordered.
void TakeoffDistCorrRbOn() {
    auto& values = ChartRegisters.BandValue;
    double& d = ChartRegisters.ChartResult;
    d = TakeoffResults.TakeoffDistance;
    // Needed to restore RunwaySlope after the downhill limit and for the uphill step's 1.02
    // factor.
    const double enteredSlope = PerfInputs.RunwaySlope;

    double wind = PerfInputs.WindComponent;
    if (wind < 0) {
        // A single polynomial of the distance with no breaks, unlike the piecewise tailwind
        // coefficient with rudder boost off.
        double k = EvaluatePiece({-44.28462, -0.0174262440729987, -2.44199206600692e-7}, d);
        d = d + k * wind;
    }
    if (wind > 0) {
        for (std::size_t k = 0; k < 12; ++k) {
            const HeadwindLine& line = HeadwindLines[k];
            // Slot k holds line k at the current wind, for the reference distance 2000 + 1000·k
            // ft.
            values[k] = Evaluate(MakeLine(line.Breaks, line.Pieces), wind);
        }
        InterpDist2000to13000();
    }

    if (PerfInputs.RunwaySlope < 0) {
        double slope = PerfInputs.RunwaySlope;
        // The slope is limited to −2.2 in both the local value and RunwaySlope, and the field is
        // restored after the step.
        if (PerfInputs.RunwaySlope < -2.2) {
            slope = -2.2;
            PerfInputs.RunwaySlope = -2.2;
        }
        // This is a three-point frame: 2000 stays 2000 at any slope, and the 7500 and 13000 lines
        // give the other two points.
        values[0] = 2000;
        values[1] = Evaluate(MakeLine(Downhill7500Breaks, Downhill7500Pieces), slope);
        values[2] = Evaluate(MakeLine(Downhill13000Breaks, Downhill13000Pieces), slope);
        // The result is linear in distance on 2000–7500 or 7500–13000, both 5500 wide; both
        // branches give values[1] at 7500, and beyond 13000 the upper segment extrapolates. For
        // example, 4750 lands halfway, at (2000 + values[1]) / 2.
        if (d > 7500)
            d = values[2] - (13000 - d) / 5500 * (values[2] - values[1]);
        else
            d = values[1] - (7500 - d) / 5500 * (values[1] - values[0]);
        // After the restore a negative slope fails the uphill test, so only one slope step runs.
        PerfInputs.RunwaySlope = enteredSlope;
    }
    // false leaves the guide lines unordered, so the result may fall below the distance received.
    if (PerfInputs.RunwaySlope > 0) UphillSlopeStep(enteredSlope, UphillPieces, false);

    // Each later setting maps the distance to a new one; NacHt and Full are exclusive values of
    // one field.
    if (PerfInputs.AntiSkid == AntiSkidSetting::Off)
        d = Evaluate(MakeLine(AntiSkidBreaks, AntiSkidPieces), d);
    if (PerfInputs.AntiIceMode == AntiIceSetting::NacHt) d = Evaluate(MakeLine(NacHtBreaks, NacHtPieces), d);
    if (PerfInputs.AntiIceMode == AntiIceSetting::Full)
        d = Evaluate(MakeLine(FullIceBreaks, FullIcePieces), d);
    // APR off is one straight line, so 5000 ft becomes 1.032045 × 5000 + 632.677 = 5792.902 ft.
    if (PerfInputs.AprArmed == AprSetting::Off) d = 1.032045 * d + 632.677;
    // Acts on ChartResult, which d aliases, before the write-back.
    AltitudeStep();
    TakeoffResults.TakeoffDistance = d;
}
