// Steps that the corrections of both rudder-boost settings share.
#include "takeoff/distance/correction_steps.h"

#include <algorithm>

#include "base/shared_state.h"
#include "charts/band_helpers.h"
#include "charts/piecewise.h"

// Works on the distance in ChartRegisters.ChartResult and leaves the corrected distance there; a
// RunwaySlope above 2.2 is held at 2.2 only while the guide lines are evaluated, and is restored
// before returning.
void UphillSlopeStep(double enteredSlope, const PolyPiece (&guideLines)[14], bool orderGuideLines) {
    auto& values = ChartRegisters.BandValue;
    // The incoming distance is kept so that the ordered variant can refuse a smaller result.
    double received = ChartRegisters.ChartResult;
    if (enteredSlope > 2.2) PerfInputs.RunwaySlope = 2.2;
    double slope = PerfInputs.RunwaySlope;
    values[0] = 2000;
    for (int k = 0; k < 14; ++k)
        values[k + 1] = EvaluatePiece(guideLines[k], slope);
    // This is a running maximum from slot 0, so slot values 2000, 2600, 2550 become 2000, 2600,
    // 2600.
    if (orderGuideLines)
        for (int slot = 1; slot <= 14; ++slot)
            values[slot] = std::max(values[slot], values[slot - 1]);
    InterpDist2000to10500();
    // Guide lines that lost their order at steep slopes must not turn an uphill runway into a shorter one.
    if (orderGuideLines) ChartRegisters.ChartResult = std::max(ChartRegisters.ChartResult, received);
    if (enteredSlope > 2.2) {
        PerfInputs.RunwaySlope = enteredSlope;
        // Slopes beyond the limit still lengthen the distance: an entered 3.0 uses the 2.2 lines,
        // and then 5000 becomes 5100.
        ChartRegisters.ChartResult = ChartRegisters.ChartResult * 1.02;
    }
}

void AltitudeStep() {
    if (!(PerfInputs.PressureAlt > 9500)) return;
    double d = ChartRegisters.ChartResult;
    constexpr double breaks[] = {8000};
    constexpr PolyPiece pieces[] = {{0.00318, 1.68987272499994e-5, 2.60787875000054e-10},
                                    {0.22552, -8.80727257142852e-6}};
    // The rate per foot depends on the distance itself, with one piece on each side of 8000.
    double k = Evaluate(MakeLine(breaks, pieces), d);
    // Only the height above 9500 counts, so at 10500 the distance grows by 1000 × k.
    ChartRegisters.ChartResult = d + (PerfInputs.PressureAlt - 9500) * k;
}
