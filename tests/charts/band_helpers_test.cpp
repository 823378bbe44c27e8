/*
 * Tests the interpolation helpers that take one input from a global register, read
 * ChartRegisters.BandValue and write ChartResult. Each case fills the fifteen slots with uneven
 * values, sets the input the case names, runs the helper and compares the result with a formula
 * over slots. That formula shows which segment, break, extension or clamp the helper took. Two
 * more tests show that slots above a helper's grid are not read and that no helper writes the
 * slots.
 */
#include "charts/band_helpers.h"

#include <gtest/gtest.h>

#include "base/shared_state.h"

namespace {

// Slot k holds a value that no linear rule over k would give, so a wrong segment shows.
void FillSlots() {
    // The slope changes between neighbouring slots, so a result taken from the wrong segment
    // cannot match. Example: k = 0..3 give 100, 108.75, 118 and 123.25, with steps of 8.75, 9.25
    // and 5.25.
    for (int k = 0; k < 15; ++k)
        ChartRegisters.BandValue[k] = 100.0 + 7.0 * k + (k % 3) * 1.5 + k * k * 0.25;
}
// Reads the slot at the time the expected formula runs, which is after the helper has run.
double B(int k) {
    return ChartRegisters.BandValue[k];
}

// The helpers take no arguments, so arg says which global receives x before the call. expected is
// a function because the slot values exist only once RunHelper has filled them.
struct HelperCase {
    const char* name;
    void (*helper)();
    enum Arg { Weight, Altitude, Distance } arg;
    double x;
    double (*expected)();
};

double RunHelper(const HelperCase& c) {
    FillSlots();
    // Distance helpers read their input from ChartResult, the same register they overwrite with
    // the answer.
    switch (c.arg) {
    case HelperCase::Weight:
        ChartRegisters.ChartWeight = c.x;
        break;
    case HelperCase::Altitude:
        PerfInputs.PressureAlt = c.x;
        break;
    case HelperCase::Distance:
        ChartRegisters.ChartResult = c.x;
        break;
    }
    c.helper();
    return ChartRegisters.ChartResult;
}

} // namespace

// Weight charts run from B(0) at 15000 lb to B(10) at 23500 lb, and points past the ends extend
// the nearest segment. Example: the "Ext" altitude helper at 3000 ft lies half a step below its
// 4000-ft band, giving 100 - 0.5 * 8.75 = 95.625. The clamping InterpAlt4000to14000 gives B(0) =
// 100 instead.
TEST(BandHelpers, SegmentsBreaksExtensionsAndClamps) {
    const HelperCase cases[] = {
        {"WT 22750 on a break", InterpWeightTakeoff, HelperCase::Weight, 22750, [] { return B(8); }},
        {"WT 22875 mid 8-9", InterpWeightTakeoff, HelperCase::Weight, 22875,
         [] { return (B(8) + B(9)) / 2; }},
        {"WT 15000", InterpWeightTakeoff, HelperCase::Weight, 15000, [] { return B(0); }},
        {"WT 14000 extended", InterpWeightTakeoff, HelperCase::Weight, 14000, [] { return 2 * B(0) - B(1); }},
        {"WT 24000 extended", InterpWeightTakeoff, HelperCase::Weight, 24000,
         [] { return B(10) + (B(10) - B(9)); }},
        {"WT 23500", InterpWeightTakeoff, HelperCase::Weight, 23500, [] { return B(10); }},
        {"W23100 at 23100", InterpWeightTo23100, HelperCase::Weight, 23100, [] { return B(10); }},
        {"W23100 at 23200", InterpWeightTo23100, HelperCase::Weight, 23200,
         [] { return B(10) + (B(10) - B(9)); }},
        {"W23100 at 23500", InterpWeightTo23100, HelperCase::Weight, 23500,
         [] { return B(10) + 4 * (B(10) - B(9)); }},
        {"W23100 at 22875", InterpWeightTo23100, HelperCase::Weight, 22875, [] { return (B(8) + B(9)) / 2; }},
        {"W23500 at 19250", InterpWeightTo23500, HelperCase::Weight, 19250, [] { return (B(4) + B(5)) / 2; }},
        {"W23500 at 14000", InterpWeightTo23500, HelperCase::Weight, 14000,
         [] { return B(0) - (B(1) - B(0)); }},
        {"A4000Ext at 3000", InterpAlt4000to14000Ext, HelperCase::Altitude, 3000,
         [] { return B(0) - 0.5 * (B(1) - B(0)); }},
        {"A4000 at 3000 clamps", InterpAlt4000to14000, HelperCase::Altitude, 3000, [] { return B(0); }},
        {"A4000 at 3999 clamps", InterpAlt4000to14000, HelperCase::Altitude, 3999, [] { return B(0); }},
        {"A4000 at 4000", InterpAlt4000to14000, HelperCase::Altitude, 4000, [] { return B(0); }},
        {"A4000 at 15000", InterpAlt4000to14000, HelperCase::Altitude, 15000,
         [] { return B(5) + 0.5 * (B(5) - B(4)); }},
        {"A11 at 0", InterpAlt11, HelperCase::Altitude, 0, [] { return B(0); }},
        {"A11 at 3999", InterpAlt11, HelperCase::Altitude, 3999, [] { return B(0); }},
        {"A11 at 14500", InterpAlt11, HelperCase::Altitude, 14500,
         [] { return B(10) + 0.5 * (B(10) - B(9)); }},
        {"A14 at 13500", InterpAlt14, HelperCase::Altitude, 13500, [] { return B(13); }},
        {"A14 at 13000", InterpAlt14, HelperCase::Altitude, 13000, [] { return B(13); }},
        {"A14 at 12500", InterpAlt14, HelperCase::Altitude, 12500, [] { return (B(12) + B(13)) / 2; }},
        {"A14 at 0", InterpAlt14, HelperCase::Altitude, 0, [] { return B(0); }},
        {"A14 at -500", InterpAlt14, HelperCase::Altitude, -500, [] { return B(0) - 0.5 * (B(1) - B(0)); }},
        {"AM1000 at 12000", InterpAltM1000to12000, HelperCase::Altitude, 12000, [] { return B(13); }},
        {"AM1000 at 12500", InterpAltM1000to12000, HelperCase::Altitude, 12500, [] { return B(13); }},
        {"AM1000 at -1000", InterpAltM1000to12000, HelperCase::Altitude, -1000, [] { return B(0); }},
        {"AM1000 at 500", InterpAltM1000to12000, HelperCase::Altitude, 500, [] { return (B(1) + B(2)) / 2; }},
        {"A0to14000 at 14000", InterpAlt0to14000, HelperCase::Altitude, 14000, [] { return B(7); }},
        {"A0to14000 at 500", InterpAlt0to14000, HelperCase::Altitude, 500,
         [] { return B(0) + 0.25 * (B(1) - B(0)); }},
        {"A0to14000 at 7000", InterpAlt0to14000, HelperCase::Altitude, 7000,
         [] { return (B(3) + B(4)) / 2; }},
        {"Fine at 11000", InterpAlt0to14000Fine, HelperCase::Altitude, 11000,
         [] { return (B(10) + B(11)) / 2; }},
        {"Fine at 13000", InterpAlt0to14000Fine, HelperCase::Altitude, 13000,
         [] { return (B(11) + B(12)) / 2; }},
        {"Fine at 16000", InterpAlt0to14000Fine, HelperCase::Altitude, 16000,
         [] { return B(12) + (B(12) - B(11)); }},
        {"A51000 at 50500", InterpAlt0to51000, HelperCase::Altitude, 50500,
         [] { return (B(10) + B(11)) / 2; }},
        {"A51000 at 52000", InterpAlt0to51000, HelperCase::Altitude, 52000,
         [] { return B(11) + (B(11) - B(10)); }},
        {"A51000 at 7500", InterpAlt0to51000, HelperCase::Altitude, 7500, [] { return (B(1) + B(2)) / 2; }},
        {"D13000 at 2000", InterpDist2000to13000, HelperCase::Distance, 2000, [] { return B(0); }},
        {"D13000 at 7000", InterpDist2000to13000, HelperCase::Distance, 7000, [] { return B(5); }},
        {"D10500 at 2000", InterpDist2000to10500, HelperCase::Distance, 2000, [] { return B(0); }},
        {"D10500 at 8500", InterpDist2000to10500, HelperCase::Distance, 8500, [] { return B(12); }},
        {"D13000 at 2500", InterpDist2000to13000, HelperCase::Distance, 2500,
         [] { return (B(0) + B(1)) / 2; }},
        {"D13000 at 14000", InterpDist2000to13000, HelperCase::Distance, 14000,
         [] { return B(11) + (B(11) - B(10)); }},
        {"D10500 at 8000", InterpDist2000to10500, HelperCase::Distance, 8000,
         [] { return (B(11) + B(12)) / 2; }},
        {"D10500 at 7250", InterpDist2000to10500, HelperCase::Distance, 7250,
         [] { return (B(10) + B(11)) / 2; }},
        {"D10500 at 10500", InterpDist2000to10500, HelperCase::Distance, 10500, [] { return B(14); }},
        {"D10500 at 1500", InterpDist2000to10500, HelperCase::Distance, 1500,
         [] { return B(0) - (B(1) - B(0)); }},
    };
    // All cases run in one test, so the case name is streamed with each failure.
    for (const HelperCase& c : cases) {
        double got = RunHelper(c);
        EXPECT_NEAR(got, c.expected(), 1e-9) << c.name;
    }
}

// Each helper is run above its range, then the slots past its grid are overwritten with -1e9. An
// unchanged result shows that the extension above the top reads only grid slots: up to 10 for
// takeoff weight and up to 7 for the 0 to 14000 ft helper.
TEST(BandHelpers, SlotsAboveTheGridAreNotRead) {
    FillSlots();
    ChartRegisters.ChartWeight = 24000;
    InterpWeightTakeoff();
    double before = ChartRegisters.ChartResult;
    for (int k = 11; k < 15; ++k)
        ChartRegisters.BandValue[k] = -1e9;
    InterpWeightTakeoff();
    EXPECT_EQ(ChartRegisters.ChartResult, before);

    FillSlots();
    PerfInputs.PressureAlt = 20000;
    InterpAlt0to14000();
    before = ChartRegisters.ChartResult;
    for (int k = 8; k < 15; ++k)
        ChartRegisters.BandValue[k] = -1e9;
    InterpAlt0to14000();
    EXPECT_EQ(ChartRegisters.ChartResult, before);
}

// Two helpers run and then the whole slot array is compared, so any write into BandValue fails the
// test.
TEST(BandHelpers, HelpersNeverWriteTheirSlots) {
    FillSlots();
    auto saved = ChartRegisters.BandValue;
    // 6000 is the distance input read by InterpDist2000to10500.
    ChartRegisters.ChartResult = 6000;
    InterpDist2000to10500();
    PerfInputs.PressureAlt = 3000;
    InterpAlt14();
    EXPECT_EQ(ChartRegisters.BandValue, saved);
}
