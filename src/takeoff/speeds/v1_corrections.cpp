// The V1 corrections for runway slope, full anti-ice and anti-skid off, on the working value in ChartResult.
#include "takeoff/speeds/v1_corrections.h"

#include <algorithm>

#include "base/shared_state.h"
#include "charts/piecewise.h"

namespace {

// The slope as the corrections use it: at most 2.2 % either way. The entered slope stays as it is.
double LimitedSlope(double slope) {
    // Example: a slope of -3.0 is used as -2.2, while RunwaySlope itself keeps -3.0.
    return std::clamp(slope, -2.2, 2.2);
}

} // namespace

void V1SlopeCorrectionRbOn() {
    double v = ChartRegisters.ChartResult;
    double s = PerfInputs.RunwaySlope;
    // The sign of the unclamped slope picks the coefficient, and a zero slope leaves V1 unchanged.
    // Example: V1 120 kt and slope 1 give 120 + (1.2031 + 0.8763) * 1 = 122.08.
    if (s < 0)
        v = v + (0.0394035261757579 * v - 2.67095) * LimitedSlope(s);
    else if (s > 0)
        v = v + (0.0100256060566671 * v + 0.8763) * LimitedSlope(s);
    ChartRegisters.ChartResult = v;
}

void V1SlopeCorrectionRbOff() {
    double v = ChartRegisters.ChartResult;
    double s = PerfInputs.RunwaySlope;
    if (s < 0) {
        // The coefficient is itself piecewise in the uncorrected V1, with breaks at 120, 130 and
        // 140 and four pieces.
        double k = EvaluatePieces(v, {120, 130, 140},
                                  {{-15.205, 0.1345363636},
                                   {38.38918, -0.71331817573197, 0.00334363633932788},
                                   {-170.55214, 2.44624090817302, -0.00859727272360317},
                                   {-21.43877, 0.1775272726}});
        v = v + k * LimitedSlope(s);
    } else if (s > 0) {
        // A positive slope uses its own breaks, at 120, 130 and 135.
        double k = EvaluatePieces(v, {120, 130, 135},
                                  {{4.8405, -0.0246818182000015},
                                   {-16.35586, 0.266499996379691, -0.000954545439918745},
                                   {-0.22286, 0.0183090908000031},
                                   {4.29105, -0.0151272725999934}});
        v = v + k * LimitedSlope(s);
    }
    ChartRegisters.ChartResult = v;
}

void V1AntiIceCorrectionRbOn() {
    if (PerfInputs.AntiIceMode != AntiIceSetting::Full) return;
    // Example: 120 kt becomes 1.033259 * 120 - 2.54643 = 121.44 kt.
    ChartRegisters.ChartResult = 1.03325854545455 * ChartRegisters.ChartResult - 2.54643;
}

void V1AntiIceCorrectionRbOff() {
    if (PerfInputs.AntiIceMode != AntiIceSetting::Full) return;
    // The corrected V1 is a piecewise function of the incoming V1, with breaks at 105, 125 and
    // 140.
    ChartRegisters.ChartResult =
        EvaluatePieces(ChartRegisters.ChartResult, {105, 125, 140},
                       {{1.1372, 0.998260000000009},
                        {785.2274, -19.6620599804402, 0.18081299982962, -0.000525399999506351},
                        {-3.33738, 1.038174},
                        {-9.4758, 1.08232000000018}});
}

void V1AntiSkidCorrection() {
    if (PerfInputs.AntiSkid != AntiSkidSetting::Off) return;
    // Below the first break the result is the constant 100 whatever V1 was. Beyond 145 the last
    // piece, 0 + 1 * V1, passes V1 through unchanged.
    ChartRegisters.ChartResult = EvaluatePieces(ChartRegisters.ChartResult, {115, 120, 140, 145},
                                                {{100},
                                                 {30.1996, 0.606959999999672},
                                                 {-98.21904, 1.67661800000002},
                                                 {-100.9954, 1.69652000000002},
                                                 {0, 1}});
}
