// Rotation speed, flaps 8: thirteen altitude curves of weight per rudder-boost setting, as the chart gives
// them.
#include "takeoff/speeds/speed_curves.h"
#include "takeoff/speeds/takeoff_speeds.h"

#include "base/shared_state.h"

namespace {

// 0 to 3000 ft, rudder boost on and off.
constexpr double Curve0Breaks[] = {16000, 18000, 22000, 22750, 23000};
// Each curve has one more piece than breaks, and the first piece lies below the lowest break.
// Example at 20000 lb: 20000 lies between 18000 and 22000, so the third piece gives 76 + 0.003 *
// 20000 = 136 kt. Below 16000 lb the constant 125 applies.
constexpr PolyPiece Curve0Pieces[] = {
    {125}, {229, -0.0145, 5.00000000049134e-07}, {76, 0.003}, {83.333, 0.002667}, {144}, {98, 0.002}};
// Neighbouring pieces meet at the breaks. At 18000 the quadratic gives 229 - 261 + 162 = 130, and
// the line gives 76 + 54 = 130.
constexpr PiecewiseLine Curve0 = MakeLine(Curve0Breaks, Curve0Pieces);

// 4000 ft, rudder boost on.
constexpr double Curve1Breaks[] = {16000, 18000, 22000, 23000};
// Differs from Curve0 above 22000: one quadratic runs up to 23000, reaching 750.667 - 1311 +
// 705.333 = 145, and the constant 145 follows.
constexpr PolyPiece Curve1Pieces[] = {
    {125}, {229, -0.0145, 5.00000000049134e-07}, {76, 0.003}, {750.667, -0.057, 1.33333332065437e-06}, {145}};
constexpr PiecewiseLine Curve1 = MakeLine(Curve1Breaks, Curve1Pieces);

// 4000 ft, rudder boost off.
constexpr double Curve2Breaks[] = {16000, 18000, 22000, 22750, 23000};
// Same as Curve0 up to 22750; then 53 + 0.004 * W climbs to 145 at 23000, and 145 is held beyond.
constexpr PolyPiece Curve2Pieces[] = {
    {125}, {229, -0.0145, 5.00000000049134e-07}, {76, 0.003}, {83.333, 0.002667}, {53, 0.004}, {145}};
constexpr PiecewiseLine Curve2 = MakeLine(Curve2Breaks, Curve2Pieces);

// 5000 and 6000 ft, rudder boost on and off.
constexpr double Curve3Breaks[] = {16000, 18000, 20000, 22000, 23000};
// Three quadratic pieces (16000 to 18000, 20000 to 22000 and 22000 to 23000) surround one straight
// piece from 18000 to 20000.
constexpr PolyPiece Curve3Pieces[] = {{125},
                                      {365, -0.031, 1.0000000000279e-06},
                                      {77, 0.003},
                                      {307, -0.0185, 4.99999999956912e-07},
                                      {750.667, -0.057, 1.33333332065437e-06},
                                      {99, 0.002}};
constexpr PiecewiseLine Curve3 = MakeLine(Curve3Breaks, Curve3Pieces);

// 7000 ft, rudder boost on and off.
constexpr double Curve4Breaks[] = {16000, 22000, 23000};
// A single straight piece spans 16000 to 22000; the quadratic then runs from 143 at 22000 to 145
// at 23000.
constexpr PolyPiece Curve4Pieces[] = {
    {125}, {77, 0.003}, {1448.333, -0.118, 2.66666664322763e-06}, {99, 0.002}};
constexpr PiecewiseLine Curve4 = MakeLine(Curve4Breaks, Curve4Pieces);

// 8000 ft, rudder boost on and off.
constexpr double Curve5Breaks[] = {16000, 22000, 22750, 23000};
// The flat piece of 145 from 22750 to 23000 meets 99 + 0.002 * 23000 = 145 beyond it.
constexpr PolyPiece Curve5Pieces[] = {{125}, {77, 0.003}, {84.333, 0.002667}, {145}, {99, 0.002}};
constexpr PiecewiseLine Curve5 = MakeLine(Curve5Breaks, Curve5Pieces);

// 9000 ft, rudder boost on and off.
constexpr double Curve6Breaks[] = {16000, 18000, 20000, 22000, 22750, 23000};
constexpr PolyPiece Curve6Pieces[] = {{125},
                                      {213, -0.0135, 5.00000000001659e-07},
                                      {78, 0.003},
                                      {-132, 0.0235, -5.00000000028482e-07},
                                      {84.333, 0.002667},
                                      {54, 0.004},
                                      {100, 0.002}};
constexpr PiecewiseLine Curve6 = MakeLine(Curve6Breaks, Curve6Pieces);

// 10000 ft, rudder boost on and off.
constexpr double Curve7Breaks[] = {16000, 18000, 20000, 22000, 22750, 23000};
constexpr PolyPiece Curve7Pieces[] = {{125},
                                      {-75, 0.0205, -5.00000000073721e-07},
                                      {78, 0.003},
                                      {-132, 0.0235, -5.00000000028482e-07},
                                      {84.333, 0.002667},
                                      {54, 0.004},
                                      {100, 0.002}};
constexpr PiecewiseLine Curve7 = MakeLine(Curve7Breaks, Curve7Pieces);

// 12000 ft, rudder boost on and off.
constexpr double Curve8Breaks[] = {16000, 18000, 22000, 22750, 23000};
constexpr PolyPiece Curve8Pieces[] = {
    {126}, {-74, 0.0205, -5.00000000073721e-07}, {79, 0.003}, {86.333, 0.002667}, {147}, {101, 0.002}};
constexpr PiecewiseLine Curve8 = MakeLine(Curve8Breaks, Curve8Pieces);

// 14000 ft, rudder boost on.
constexpr double Curve9Breaks[] = {16000, 17000, 22000, 22750, 23000};
// Unlike the lower altitudes, the first piece slopes: 96 + 0.002 * W gives 128 kt at 16000 lb.
constexpr PolyPiece Curve9Pieces[] = {{96, 0.002},        {64, 0.004}, {81, 0.003},
                                      {88.333, 0.002667}, {58, 0.004}, {104, 0.002}};
constexpr PiecewiseLine Curve9 = MakeLine(Curve9Breaks, Curve9Pieces);

// 14000 ft, rudder boost off.
constexpr double Curve10Breaks[] = {16000, 18000, 22000, 22750, 23000};
// Differs from Curve9 only between 16000 and 18000, where a quadratic replaces 64 + 0.004 * W.
constexpr PolyPiece Curve10Pieces[] = {{96, 0.002}, {-72, 0.0205, -5.00000000073721e-07},
                                       {81, 0.003}, {88.333, 0.002667},
                                       {58, 0.004}, {104, 0.002}};
constexpr PiecewiseLine Curve10 = MakeLine(Curve10Breaks, Curve10Pieces);

// The on and off sets differ only in slot 4 (4000 ft, Curve1 against Curve2) and slot 12 (14000
// ft, Curve9 against Curve10). Repeated pointers give several altitudes one curve.
constexpr SpeedCurveSet Curves = {
    {&Curve0, &Curve0, &Curve0, &Curve0, &Curve1, &Curve3, &Curve3, &Curve4, &Curve5, &Curve6, &Curve7,
     &Curve8, &Curve9},
    {&Curve0, &Curve0, &Curve0, &Curve0, &Curve2, &Curve3, &Curve3, &Curve4, &Curve5, &Curve6, &Curve7,
     &Curve8, &Curve10},
};

} // namespace

// ChartResult is copied to VR at once, since V2 and the other charts leave their results in the
// same register.
void VRFlaps8() {
    EvaluateSpeedCurves(Curves);
    TakeoffResults.VR = ChartRegisters.ChartResult;
}
