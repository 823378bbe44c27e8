// The band-interpolation helpers, one algorithm over per-helper grids.
#include "charts/band_helpers.h"

#include "base/shared_state.h"

namespace {

// Each grid is strictly ascending. Point k pairs with BandValue slot k, so the caller must fill as
// many slots as the grid has points, in this order.
constexpr double WeightTakeoffGrid[] = {15000, 16000, 17000, 18000, 19000, 20000,
                                        21000, 22000, 22750, 23000, 23500};
constexpr double WeightTo23100Grid[] = {15000, 16000, 17000, 18000, 19000, 20000,
                                        21000, 22000, 22750, 23000, 23100};
constexpr double WeightTo23500Grid[] = {15000, 16000, 17000, 18000, 19000, 19500,
                                        20000, 21000, 22000, 23000, 23500};
constexpr double Alt0to14000Grid[] = {0, 2000, 4000, 6000, 8000, 10000, 12000, 14000};
constexpr double Alt4000to14000Grid[] = {4000, 6000, 8000, 10000, 12000, 14000};
constexpr double Alt11Grid[] = {4000, 5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000, 13000, 14000};
constexpr double Alt14Grid[] = {0,    1000, 2000, 3000,  4000,  5000,  6000,
                                7000, 8000, 9000, 10000, 11000, 12000, 13000};
constexpr double Alt0to14000FineGrid[] = {0,    1000, 2000, 3000,  4000,  5000, 6000,
                                          7000, 8000, 9000, 10000, 12000, 14000};
constexpr double Alt0to51000Grid[] = {0,     5000,  10000, 15000, 20000, 25000,
                                      30000, 35000, 40000, 45000, 50000, 51000};
constexpr double AltM1000to12000Grid[] = {-1000, 0,    1000, 2000, 3000,  4000,  5000,
                                          6000,  7000, 8000, 9000, 10000, 11000, 12000};
constexpr double Dist2000to13000Grid[] = {2000, 3000, 4000,  5000,  6000,  7000,
                                          8000, 9000, 10000, 11000, 12000, 13000};
constexpr double Dist2000to10500Grid[] = {2000, 2500, 3000, 3500, 4000, 4500, 5000, 5500,
                                          6000, 6500, 7000, 7500, 8500, 9500, 10500};

// N is deduced from the array, so Count always matches the table it describes.
template <int N> constexpr HelperGrid Grid(const double (&points)[N], bool clampBelow, bool clampAbove) {
    return HelperGrid{points, N, clampBelow, clampAbove};
}

} // namespace

double InterpolateOnGrid(const HelperGrid& grid, double x) {
    // values[k] is the line's value at point a[k], as the caller left it in BandValue.
    const auto& values = ChartRegisters.BandValue;
    const double* a = grid.Points;
    int n = grid.Count - 1;
    // With the lower clamp, any x below the first point returns slot 0 unchanged.
    if (grid.ClampBelow && x < a[0]) return values[0];
    // The clamped top tests its last point too; otherwise the last segment takes what is left.
    int lastTested = grid.ClampAbove ? n : n - 1;
    int k = 0;
    // k becomes the index of the first point above x, which is the upper end of the segment that x
    // falls in. An x below a[0] without the lower clamp stops at j = 1, so it extrapolates along
    // the first segment.
    for (int j = 1; j <= lastTested; ++j) {
        if (x < a[j]) {
            k = j;
            break;
        }
    }
    // k stays 0 when no test held, meaning x is at or above a[lastTested]. With the upper clamp
    // the last slot is returned; otherwise the last segment, from n − 1 to n, is extended.
    if (k == 0) {
        if (grid.ClampAbove) return values[n];
        k = n;
    }
    double width = a[k] - a[k - 1];
    // t is x's distance below a[k] as a fraction of the segment. It exceeds 1 when extrapolating
    // below and is negative above. For example, Alt0to14000 at 5000 gives k = 3, width 2000 and t
    // = 0.5, so the result is the midpoint of slots 2 and 3.
    double t = (a[k] - x) / width;
    return values[k] - t * (values[k] - values[k - 1]);
}

// The three weight helpers each read 11 slots at ChartWeight and extrapolate at both ends.
void InterpWeightTakeoff() {
    ChartRegisters.ChartResult =
        InterpolateOnGrid(Grid(WeightTakeoffGrid, false, false), ChartRegisters.ChartWeight);
}
void InterpWeightTo23100() {
    ChartRegisters.ChartResult =
        InterpolateOnGrid(Grid(WeightTo23100Grid, false, false), ChartRegisters.ChartWeight);
}
void InterpWeightTo23500() {
    ChartRegisters.ChartResult =
        InterpolateOnGrid(Grid(WeightTo23500Grid, false, false), ChartRegisters.ChartWeight);
}
// Eight altitude slots, 0 to 14000 ft.
void InterpAlt0to14000() {
    ChartRegisters.ChartResult =
        InterpolateOnGrid(Grid(Alt0to14000Grid, false, false), PerfInputs.PressureAlt);
}
void InterpAlt4000to14000Ext() {
    // Without the lower clamp, 3000 ft gives k = 1 and t = 1.5, so the result is v0 − 0.5 × (v1 −
    // v0).
    ChartRegisters.ChartResult =
        InterpolateOnGrid(Grid(Alt4000to14000Grid, false, false), PerfInputs.PressureAlt);
}
void InterpAlt4000to14000() {
    // The same grid, but 3000 ft returns slot 0 instead of extrapolating.
    ChartRegisters.ChartResult =
        InterpolateOnGrid(Grid(Alt4000to14000Grid, true, false), PerfInputs.PressureAlt);
}
void InterpAlt11() {
    ChartRegisters.ChartResult = InterpolateOnGrid(Grid(Alt11Grid, true, false), PerfInputs.PressureAlt);
}
void InterpAlt14() {
    // The upper clamp tests the 13000 point as well, so 13000 and above return slot 13, while
    // 12500 gives k = 13.
    ChartRegisters.ChartResult = InterpolateOnGrid(Grid(Alt14Grid, false, true), PerfInputs.PressureAlt);
}
void InterpAlt0to14000Fine() {
    ChartRegisters.ChartResult =
        InterpolateOnGrid(Grid(Alt0to14000FineGrid, false, false), PerfInputs.PressureAlt);
}
void InterpAlt0to51000() {
    // Twelve slots, with a final 1000-ft segment from 50000 to 51000.
    ChartRegisters.ChartResult =
        InterpolateOnGrid(Grid(Alt0to51000Grid, false, false), PerfInputs.PressureAlt);
}
void InterpAltM1000to12000() {
    // Fourteen slots starting at −1000 ft, clamped to slot 13 from 12000 ft.
    ChartRegisters.ChartResult =
        InterpolateOnGrid(Grid(AltM1000to12000Grid, false, true), PerfInputs.PressureAlt);
}
void InterpDist2000to13000() {
    // The argument is the ChartResult left by an earlier chart and is read before being
    // overwritten, so a reference distance is mapped through the slots.
    ChartRegisters.ChartResult =
        InterpolateOnGrid(Grid(Dist2000to13000Grid, false, false), ChartRegisters.ChartResult);
}
void InterpDist2000to10500() {
    ChartRegisters.ChartResult =
        InterpolateOnGrid(Grid(Dist2000to10500Grid, false, false), ChartRegisters.ChartResult);
}
