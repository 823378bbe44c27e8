// Takeoff-distance corrections with rudder boost off: the same steps as with rudder boost on, with a
// piecewise tailwind coefficient, unbroken headwind lines and an additive downhill correction.
#include <cstddef>

#include "base/shared_state.h"
#include "charts/band_helpers.h"
#include "charts/piecewise.h"
#include "takeoff/distance/correction_steps.h"
#include "takeoff/distance/takeoff_distance.h"

namespace {

constexpr double TailwindBreaks[] = {2500, 5500, 9500};
constexpr PolyPiece TailwindPieces[] = {
    {-37.8245, -0.0211371999999997},
    {213.31483, -0.327123023088092, 0.000134091001429894, -2.49268262480958e-8, 1.67810302939737e-12},
    {2679.62267, -1.52740955845171, 0.000310629306055796, -2.81227885287157e-8, 9.42687198638257e-13},
    {-218.233, -0.001236},
};

// Headwind guide lines, one polynomial each, at 2000..13000 ft.
constexpr PolyPiece HeadwindPieces[12] = {
    {2000, 8.630417, -1.96891231, 0.078263868, -0.00111105229811095},
    {3000, -0.39404, -1.49914227, 0.0688069939, -0.00111532666081474},
    {4000.854, -13.850986, -0.11441387},
    {4999.862, -16.424409, -0.16040369},
    {6000, -22.809506, 0.5330127, -0.0364624169, 0.000573713575466745},
    {7000.522, -26.319824, 0.07525774, -0.0049293996},
    {7997.507, -24.653459, -0.19971521},
    {8999.962, -30.919587, 0.08422556, -0.0067273473},
    {9997.919, -27.475199, -0.32961683},
    {10997.82, -33.129903, -0.27114295},
    {11999.729, -40.188862, 0.19949221, -0.0101139225},
    {12997.855, -37.063988, -0.32903341},
};

constexpr double DownhillBreaks[] = {2500, 3500, 7000, 8000};
constexpr PolyPiece DownhillPieces[] = {
    {-97.20227, -0.00168545459999982},
    {237.09773, -0.253394090869931, 4.71954545399884e-5},
    {-1767.81756, 1.30885024115307, -0.000372428694393852, 4.68584046546481e-8, -2.20486915330634e-12},
    {-3609.36727, 0.882676363333941, -5.39381817982627e-5},
    {0},
};

// Uphill guide lines at 2500..7500 by 500, 8500, 9500 and 10500 ft (slots 1..14).
constexpr PolyPiece UphillPieces[14] = {
    {2500, 149.610942, -14.30076911},
    {3000, 171.866728, 16.10790262},
    {3500, 209.287651, 39.543347},
    {4000, 241.010749, 26.71566893, 20.6642207168},
    {4499.93, 217.733352, 129.78897304},
    {5000, 353.830879, 52.1934367, 25.653378821},
    {5500, 585.893613, 52.06633303},
    {6000, 842.845889, 12.16458852},
    {6500, 1157.530239, -16.52473351},
    {7000, 1140.899727, 213.68971635},
    {7500.152, -93.75387, 4162.28652754, -3158.8811173923, 814.46005450813},
    {8500, 2648.27416, -3047.27938664, 3574.3879272233, -1158.83476103233},
    {9500, 2622.711696, -1106.28686562, 993.3420868882},
    {10500, 2993.39092},
};

constexpr double AntiSkidBreaks[] = {2500, 3500, 4500, 6000, 7000};
constexpr PolyPiece AntiSkidPieces[] = {
    {715.879, 1.96278},
    {605.874, 2.006203},
    {-1064.548, 2.909445, -0.00012159},
    {-8672.38, 5.824617, -0.00039371},
    {5952.88, 1.02481},
    {7755.975, 0.767225},
};
constexpr double NacHtBreaks[] = {2500, 10500};
constexpr PolyPiece NacHtPieces[] = {
    {-228.288, 1.114144},
    {-332.514, 1.147209, 3.83e-6},
    {-447.77, 1.1985},
};
constexpr double FullIceBreaks[] = {2500, 6500, 10000};
constexpr PolyPiece FullIcePieces[] = {
    {-367.248, 1.183624},
    {314.033, 0.464598, 0.00024715, -3.13e-8, 1.41709557099348e-12},
    {4626.309, -3.21795, 0.00119976, -1.289e-7, 4.86774261771408e-12},
    {924.24, 1.12904},
};
constexpr double AprOffBreaks[] = {6000};
constexpr PolyPiece AprOffPieces[] = {{629.032, 1.030604}, {597.446, 1.035868}};

} // namespace

// Takes TakeoffResults.TakeoffDistance, passes it through the wind, slope, anti-skid, anti-ice,
// APR and altitude steps in that order, and writes it back; each step reads the distance the one
// before left, so moving a step changes the result.
void TakeoffDistCorrRbOff() {
    auto& values = ChartRegisters.BandValue;
    // d aliases ChartResult, so the shared helpers that read and write ChartResult (the
    // interpolation, UphillSlopeStep, AltitudeStep) work on the same distance.
    double& d = ChartRegisters.ChartResult;
    d = TakeoffResults.TakeoffDistance;
    // Captured before any step so that UphillSlopeStep can restore the slope as entered and scale
    // by it.
    const double enteredSlope = PerfInputs.RunwaySlope;

    double wind = PerfInputs.WindComponent;
    // Negative wind is tailwind; the coefficient is chosen by the uncorrected distance and
    // multiplied by the signed wind, and zero wind takes neither branch.
    if (wind < 0) d = d + Evaluate(MakeLine(TailwindBreaks, TailwindPieces), d) * wind;
    if (wind > 0) {
        // Slots 0..11 receive each headwind line evaluated at the wind, for reference distances
        // 2000..13000 ft, before the interpolation reads them.
        for (std::size_t k = 0; k < 12; ++k)
            values[k] = EvaluatePiece(HeadwindPieces[k], wind);
        InterpDist2000to13000();
    }

    if (PerfInputs.RunwaySlope < 0) {
        // The fifth piece, used past 8000, is the constant 0, so the downhill step adds nothing
        // there.
        double k = Evaluate(MakeLine(DownhillBreaks, DownhillPieces), d);
        // The limit stays local because RunwaySlope is not rewritten, so slope −3.0 adds k × −2.2
        // and the uphill test below still sees −3.0.
        double slope = PerfInputs.RunwaySlope < -2.2 ? -2.2 : PerfInputs.RunwaySlope;
        d = d + k * slope;
    }
    // true orders the guide lines and stops the uphill step from shortening the distance.
    if (PerfInputs.RunwaySlope > 0) UphillSlopeStep(enteredSlope, UphillPieces, true);

    // From here each setting maps the distance to a new one rather than adding a correction.
    if (PerfInputs.AntiSkid == AntiSkidSetting::Off)
        d = Evaluate(MakeLine(AntiSkidBreaks, AntiSkidPieces), d);
    if (PerfInputs.AntiIceMode == AntiIceSetting::NacHt) d = Evaluate(MakeLine(NacHtBreaks, NacHtPieces), d);
    // NacHt and Full are values of one field, so at most one anti-ice line applies.
    if (PerfInputs.AntiIceMode == AntiIceSetting::Full)
        d = Evaluate(MakeLine(FullIceBreaks, FullIcePieces), d);
    if (PerfInputs.AprArmed == AprSetting::Off) d = Evaluate(MakeLine(AprOffBreaks, AprOffPieces), d);
    // AltitudeStep works on ChartResult, which d aliases, so the write-back below picks up its
    // change.
    AltitudeStep();
    TakeoffResults.TakeoffDistance = d;
}
