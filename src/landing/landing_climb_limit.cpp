// Climb-limited landing weight. Every line is the chart's own; none is derived.
#include "landing/landing_climb_limit.h"

#include "base/shared_state.h"
#include "charts/band_helpers.h"
#include "charts/piecewise.h"

namespace {

// This value is reported below a case's cut-off and also caps the computed weight, so MlwClimb
// never exceeds it.
constexpr double NotLimiting = 23100;

// The line of the altitudes below a case's cut-off.
constexpr PolyPiece FlatPieces[] = {{25000, -10}};
// Flat is the lower band when the altitude falls between the last band under the cut-off and the
// first real line. At ChartTemp 50 it gives 25000 - 500 = 24500 lb.
constexpr PiecewiseLine Flat = MakeLine(FlatPieces);

// Case 1: anti-ice off, manual spoilers.
constexpr PolyPiece C1_6000[] = {{35416.814, -129.66339}};
constexpr double C1_8000B[] = {87.8593};
// The two pieces meet at the break: at 87.8593 both give about 22040.6 lb.
constexpr PolyPiece C1_8000[] = {{34411.198, -140.799875}, {34107.268, -137.34059}};
constexpr double C1_10000B[] = {73.1804, 78.685};
constexpr PolyPiece C1_10000[] = {
    {31479.182, -125.91066}, {31625.051, -127.903935}, {31609.379, -127.704765}};
constexpr double C1_12000B[] = {59.7248, 73.6391};
// Only the middle piece is quadratic; both end pieces are straight lines in ChartTemp.
constexpr PolyPiece C1_12000[] = {
    {29920.762, -127.14772}, {31063.161, -158.029969, 0.19681157}, {30001.065, -129.113953}};
constexpr double C1_14000B[] = {47.9511, 65.5352};
constexpr PolyPiece C1_14000[] = {
    {27568.603, -119.801685}, {27478.521, -117.900818}, {27455.439, -117.569777}};

// Case 2: anti-ice off, AUTO spoilers.
constexpr PolyPiece C2_4000[] = {{37003.035, -128.318783}};
constexpr PolyPiece C2_6000[] = {{35391.005, -128.592544}};
constexpr double C2_8000B[] = {85.873};
constexpr PolyPiece C2_8000[] = {{34378.925, -139.518887}, {34464.061, -140.510295}};
constexpr double C2_10000B[] = {74.7619};
constexpr PolyPiece C2_10000[] = {{31785.729, -129.594072}, {31808.676, -129.901}};
constexpr double C2_12000B[] = {57.3016, 74.2857};
constexpr PolyPiece C2_12000[] = {
    {30149.571, -130.991306}, {30745.873, -151.179714, 0.17071134}, {30152.551, -130.511267}};
constexpr double C2_14000B[] = {38.5714, 62.381};
constexpr PolyPiece C2_14000[] = {
    {27748.595, -124.754748}, {27461.129, -117.402036}, {27461.628, -117.360058}};

// Case 3: NAC HT, manual spoilers.
constexpr PolyPiece C3_12000[] = {{29057.259, -137.168126}};
constexpr double C3_14000B[] = {37.4074};
constexpr PolyPiece C3_14000[] = {{26340.787, -119.48859}, {26383.431, -120.62857}};

// Case 4: full anti-ice, manual spoilers.
constexpr PolyPiece C4_8000[] = {{29020.543, -121.128662}};
constexpr double C4_10000B[] = {40, 42};
constexpr PolyPiece C4_10000[] = {{27465.133, -129.128333}, {26244, -98.6}, {27189.872, -121.120771}};
constexpr double C4_12000B[] = {26.7407, 36.5185};
constexpr PolyPiece C4_12000[] = {
    {25542.779, -126.684759}, {25467.603, -123.873468}, {25612.84, -127.850528}};
constexpr double C4_14000B[] = {10.4444, 41.1111};
constexpr PolyPiece C4_14000[] = {
    {23275.521, -119.440194}, {23295.565, -123.141641, 0.1706524}, {22866.756, -105.695437}};

// Case 5: NAC HT, AUTO spoilers.
constexpr PolyPiece C5_12000[] = {{28754.104, -131.251522}};
constexpr double C5_14000B[] = {36.4516};
constexpr PolyPiece C5_14000[] = {{26563.403, -124.305729}, {26442.473, -120.988174}};

// Case 6: full anti-ice, AUTO spoilers.
constexpr PolyPiece C6_8000[] = {{29877.257, -140.386312}};
constexpr double C6_10000B[] = {40};
constexpr PolyPiece C6_10000[] = {{27737.018, -135.925462}, {27126.247, -120.656184}};
constexpr double C6_12000B[] = {23.871, 41.2903};
constexpr PolyPiece C6_12000[] = {
    {25451.95, -124.000248}, {25661.709, -138.092159, 0.2222242}, {25558.443, -126.41547}};
constexpr double C6_14000B[] = {5, 29.6774, 36.7742};
constexpr PolyPiece C6_14000[] = {
    {23190.12, -113.83004}, {23206.08, -116.665716}, {23181.805, -115.908579}, {22596.809, -100.000775}};

struct ClimbLimitCase {
    // CutOff is compared with PressureAlt in ft. Below it, the case reports NotLimiting without
    // reading its lines.
    double CutOff;
    // Slot k holds the line for 2000 k ft, copied into BandValue k before the altitude
    // interpolation.
    PiecewiseLine Lines[8]; // 0, 2000, ..., 14000 ft
};

// Cases by anti-ice (off, NAC HT, full) and spoilers (manual, AUTO).
const ClimbLimitCase Cases[3][2] = {
    {
        {5000,
         {Flat, Flat, Flat, MakeLine(C1_6000), MakeLine(C1_8000B, C1_8000), MakeLine(C1_10000B, C1_10000),
          MakeLine(C1_12000B, C1_12000), MakeLine(C1_14000B, C1_14000)}},
        {3000,
         {Flat, Flat, MakeLine(C2_4000), MakeLine(C2_6000), MakeLine(C2_8000B, C2_8000),
          MakeLine(C2_10000B, C2_10000), MakeLine(C2_12000B, C2_12000), MakeLine(C2_14000B, C2_14000)}},
    },
    {
        {11000, {Flat, Flat, Flat, Flat, Flat, Flat, MakeLine(C3_12000), MakeLine(C3_14000B, C3_14000)}},
        {11000, {Flat, Flat, Flat, Flat, Flat, Flat, MakeLine(C5_12000), MakeLine(C5_14000B, C5_14000)}},
    },
    {
        {8000,
         {Flat, Flat, Flat, Flat, MakeLine(C4_8000), MakeLine(C4_10000B, C4_10000),
          MakeLine(C4_12000B, C4_12000), MakeLine(C4_14000B, C4_14000)}},
        {8000,
         {Flat, Flat, Flat, Flat, MakeLine(C6_8000), MakeLine(C6_10000B, C6_10000),
          MakeLine(C6_12000B, C6_12000), MakeLine(C6_14000B, C6_14000)}},
    },
};

// Every code selects a case, so MlwClimb is always written: spoilers 1 AUTO, anything else manual;
// anti-ice 0 off, 1 NAC HT, anything else full.
const ClimbLimitCase& SelectCase() {
    int antiIce = PerfInputs.AntiIceMode == AntiIceSetting::Off     ? 0
                  : PerfInputs.AntiIceMode == AntiIceSetting::NacHt ? 1
                                                                    : 2;
    int spoilers = PerfInputs.SpoilerMode == SpoilerSetting::Auto ? 1 : 0;
    // Rows are anti-ice and columns are spoilers, with manual first, so case 2 (AUTO, anti-ice
    // off) is Cases[0][1].
    return Cases[antiIce][spoilers];
}

} // namespace

void ClimbLimitSlopeTerm() {
    // Only a steep uphill runway costs weight, as on takeoff; a level or gentle slope keeps the chart's
    // answer.
    double slope = PerfInputs.RunwaySlope;
    if (slope > 2) {
        // The charge starts from zero at 2 %, so it has no jump: 3 % costs 3750 - 2500 = 1250 lb,
        // and 4 % costs 2500 lb.
        double term = slope * 1250 - 2500;
        // It is kept in BandValue 11, away from the altitude lines in slots 0 to 7.
        ChartRegisters.BandValue[11] = term;
        ChartRegisters.ChartResult = ChartRegisters.ChartResult - term;
    }
}

void ClimbLimitWeightCalc() {
    const ClimbLimitCase& chosen = SelectCase();
    // Below the cut-off nothing is evaluated and ChartRegisters stay as they were. Case 2, for
    // example, reports 23100 at 2500 ft.
    if (PerfInputs.PressureAlt < chosen.CutOff) {
        LandingResults.MlwClimb = NotLimiting;
        return;
    }
    double t = PerfInputs.ChartTemp;
    for (int k = 0; k < 8; ++k)
        ChartRegisters.BandValue[k] = Evaluate(chosen.Lines[k], t);
    // This interpolates the eight slots at PressureAlt and leaves the weight in ChartResult.
    InterpAlt0to14000();
    // The slope charge must follow the interpolation, because it subtracts from the ChartResult
    // the interpolation wrote.
    ClimbLimitSlopeTerm();
    double weight = ChartRegisters.ChartResult;
    // The weight is capped at NotLimiting, and a weight equal to it passes unchanged. A chart
    // weight of 24000 lb reports 23100, while 22000 lb stays 22000.
    LandingResults.MlwClimb = weight <= NotLimiting ? weight : NotLimiting;
}
