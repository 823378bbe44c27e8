// Takeoff safety speed, flaps 20: thirteen altitude curves of weight per rudder-boost setting, as the chart
// gives them.
#include "takeoff/speeds/speed_curves.h"
#include "takeoff/speeds/takeoff_speeds.h"

#include "base/shared_state.h"

namespace {

// 0 to 4000 ft, rudder boost on and off.
constexpr double Curve0Breaks[] = {18000, 20000, 22000, 23000};
constexpr PolyPiece Curve0Pieces[] = {{138},
                                      {273, -0.0165, 5.00000000057196e-07},
                                      {83, 0.003},
                                      {757.667, -0.057, 1.33333332065437e-06},
                                      {106, 0.002}};
constexpr PiecewiseLine Curve0 = MakeLine(Curve0Breaks, Curve0Pieces);

// 5000 and 6000 ft, rudder boost on and off.
constexpr double Curve1Breaks[] = {18000, 20000, 22000, 23000};
constexpr PolyPiece Curve1Pieces[] = {{138},
                                      {84, 0.003},
                                      {-126, 0.0235, -5.00000000028482e-07},
                                      {757.667, -0.057, 1.33333332065437e-06},
                                      {106, 0.002}};
constexpr PiecewiseLine Curve1 = MakeLine(Curve1Breaks, Curve1Pieces);

// 7000 and 8000 ft, rudder boost on and off.
constexpr double Curve2Breaks[] = {18000, 22000, 23000};
constexpr PolyPiece Curve2Pieces[] = {
    {138}, {84, 0.003}, {758.667, -0.057, 1.33333332065437e-06}, {107, 0.002}};
constexpr PiecewiseLine Curve2 = MakeLine(Curve2Breaks, Curve2Pieces);

// 9000 and 10000 ft, rudder boost on.
constexpr double Curve3Breaks[] = {17000, 18000, 22000, 23000};
constexpr PolyPiece Curve3Pieces[] = {
    {138}, {121, 0.001}, {85, 0.003}, {759.667, -0.057, 1.33333332065437e-06}, {108, 0.002}};
constexpr PiecewiseLine Curve3 = MakeLine(Curve3Breaks, Curve3Pieces);

// 9000 and 10000 ft, rudder boost off.
constexpr double Curve4Breaks[] = {17000, 18000, 21000, 22750, 23000};
constexpr PolyPiece Curve4Pieces[] = {
    {138}, {121, 0.001}, {85, 0.003}, {-3, 0.01119, -1.9047619065419e-07}, {62, 0.004}, {108, 0.002}};
constexpr PiecewiseLine Curve4 = MakeLine(Curve4Breaks, Curve4Pieces);

// 12000 ft, rudder boost on.
constexpr double Curve5Breaks[] = {17000, 18000, 22000, 23000};
constexpr PolyPiece Curve5Pieces[] = {
    {138}, {104, 0.002}, {86, 0.003}, {760.667, -0.057, 1.33333332065437e-06}, {109, 0.002}};
constexpr PiecewiseLine Curve5 = MakeLine(Curve5Breaks, Curve5Pieces);

// 12000 ft, rudder boost off.
constexpr double Curve6Breaks[] = {17000, 18000, 21000, 22750, 23000};
constexpr PolyPiece Curve6Pieces[] = {
    {138}, {104, 0.002}, {86, 0.003}, {-2, 0.01119, -1.9047619065419e-07}, {63, 0.004}, {109, 0.002}};
constexpr PiecewiseLine Curve6 = MakeLine(Curve6Breaks, Curve6Pieces);

// 14000 ft, rudder boost on and off.
constexpr double Curve7Breaks[] = {16000, 18000, 20000, 22000, 23000};
constexpr PolyPiece Curve7Pieces[] = {
    {138},       {394, -0.032, 1.0000000000279e-06},      {259, -0.0155, 5.00000000057196e-07},
    {89, 0.003}, {763.667, -0.057, 1.33333332065437e-06}, {112, 0.002}};
constexpr PiecewiseLine Curve7 = MakeLine(Curve7Breaks, Curve7Pieces);

constexpr SpeedCurveSet Curves = {
    {&Curve0, &Curve0, &Curve0, &Curve0, &Curve0, &Curve1, &Curve1, &Curve2, &Curve2, &Curve3, &Curve3,
     &Curve5, &Curve7},
    {&Curve0, &Curve0, &Curve0, &Curve0, &Curve0, &Curve1, &Curve1, &Curve2, &Curve2, &Curve4, &Curve4,
     &Curve6, &Curve7},
};

} // namespace

void V2Flaps20() {
    EvaluateSpeedCurves(Curves);
    TakeoffResults.V2 = ChartRegisters.ChartResult;
}
