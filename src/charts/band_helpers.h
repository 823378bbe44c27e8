// The band-interpolation helpers: each reads its argument from one shared value and its breakpoint values
// from BandValue, interpolates linearly and writes ChartResult.
#pragma once

// Weight lines (X = ChartWeight).
void InterpWeightTakeoff(); // 15000..22000 by 1000, 22750, 23000, 23500; both ends extended
void InterpWeightTo23100(); // 15000..22000 by 1000, 22750, 23000, 23100; both ends extended
void InterpWeightTo23500(); // 15000..19000 by 1000, 19500, 20000..23000 by 1000, 23500; both ends extended

// Altitude lines (X = PressureAlt).
void InterpAlt0to14000();       // 0..14000 by 2000; both ends extended
void InterpAlt4000to14000Ext(); // 4000..14000 by 2000; both ends extended
void InterpAlt4000to14000();    // 4000..14000 by 2000; below 4000 slot 0
void InterpAlt11();             // 4000..14000 by 1000; below 4000 slot 0
void InterpAlt14();             // 0..13000 by 1000; at and above 13000 slot 13
void InterpAlt0to14000Fine();   // 0..10000 by 1000, 12000, 14000; both ends extended
void InterpAlt0to51000();       // 0..50000 by 5000, 51000; both ends extended
void InterpAltM1000to12000();   // -1000..12000 by 1000; at and above 12000 slot 13

// Reference distances (X = ChartResult, which receives the result).
void InterpDist2000to13000(); // 2000..13000 by 1000; both ends extended
void InterpDist2000to10500(); // 2000..7500 by 500, 8500, 9500, 10500; both ends extended

// The grid and end rules of one helper, for the shared algorithm.
struct HelperGrid {
    const double* Points; // A0 < A1 < ... < An
    int Count;            // n + 1
    bool ClampBelow;      // X < A0 gives slot 0
    bool ClampAbove;      // when no test up to An holds, slot n
};

// The shared algorithm over a grid, for argument x and the values in BandValue.
double InterpolateOnGrid(const HelperGrid& grid, double x);
