// Abnormal-landing approach speed charts: six speed-versus-weight lines, 4000 to 14000 ft by 2000 ft,
// interpolated at the pressure altitude. Every line is the chart's own; none is derived.
#include "landing/abnormal_speeds.h"

#include "base/shared_state.h"
#include "charts/band_helpers.h"
#include "landing/speed_curve_shapes.h"

namespace {

using namespace SpeedCurveShape;

// The six lines fill BandValue slots 0 to 5, which InterpAlt4000to14000 reads as the 4000 to 14000
// ft lines by 2000 ft.
constexpr int LineCount = 6;
// Six pieces per line means MakeLine deduces five breaks from WeightBreaks; a row of another
// length would not compile against it.
constexpr int PieceCount = 6;
using SpeedChart = PolyPiece[LineCount][PieceCount];

// A slope of its own, distinct from 0.004.
constexpr double SlopeNear004 = 0.00400000000000079;

// Pieces below 16000, 16000-18000, 18000-19500, 19500-21000, 21000-23000 and from 23000 lb.
constexpr SpeedChart FlapsUpChart = {
    {Straight(0.005, 64), Parabola(Q2, -56), Straight(SlopeNear004, 79), Parabola(Q9, 378),
     Parabola(Q4, -154), Constant(168)},
    {Straight(0.005, 64), Straight(0.004, 80), Parabola(Q8, 326), Parabola(Q11, 638), Straight(0.003, 99),
     Constant(168)},
    {Straight(0.005, 64), Straight(0.004, 80), Parabola(Q8, 326), Parabola(Q7, -181), Straight(0.003, 99),
     Constant(168)},
    {Straight(0.004, 80), Straight(0.004, 80), Parabola(Q10, -376), Parabola(Q7, -181), Straight(0.003, 99),
     Straight(0.01, -62)},
    {Straight(0.004, 81), Straight(0.004, 81), Parabola(Q8, 327), Parabola(Q7, -180), Straight(0.003, 100),
     Straight(0.01, -61)},
    {Straight(0.005, 67), Parabola(Q2, -53), Straight(SlopeNear004, 82), Parabola(Q11, 641),
     Straight(0.003, 102), Constant(171)},
};

// Each row is one altitude line, from 4000 ft at row 0 to 14000 ft at row 5; the pieces cover the
// weight ranges listed above FlapsUpChart.
constexpr SpeedChart Flaps8Chart = {
    {Straight(0.004, 76), Straight(0.004, 76), Parabola(Q8, 322), Parabola(Q7, -185), Straight(0.003, 95),
     Constant(164)},
    {Straight(0.005, 61), Parabola(Q2, -59), Parabola(Q10, -380), Parabola(Q7, -185), Straight(0.003, 95),
     Straight(0.01, -66)},
    {Straight(0.005, 61), Straight(0.004, 77), Parabola(Q8, 323), Parabola(Q11, 635), Straight(0.003, 96),
     Constant(165)},
    {Straight(0.005, 62), Parabola(Q2, -58), Straight(SlopeNear004, 77), Parabola(Q9, 376),
     Parabola(Q4, -156), Constant(166)},
    {Straight(0.005, 63), Straight(0.004, 79), Parabola(Q8, 325), Parabola(Q7, -182), Straight(0.003, 98),
     Constant(167)},
    {Straight(0.005, 65), Straight(0.004, 81), Parabola(Q8, 327), Parabola(Q7, -180), Straight(0.003, 100),
     Straight(0.01, -61)},
};

// The same layout as the other two charts; only the coefficients differ.
constexpr SpeedChart Flaps20Chart = {
    {Straight(0.004, 71), Parabola(Q2, -65), Parabola(Q10, -386), Parabola(Q7, -191), Straight(0.003, 89),
     Constant(158)},
    {Straight(0.004, 71), Straight(0.004, 71), Parabola(Q8, 317), Parabola(Q9, 369), Straight(0.003, 89),
     Constant(158)},
    {Straight(0.005, 56), Parabola(Q1, 224), Parabola(Q8, 317), Parabola(Q11, 629), Parabola(Q3, -141),
     Straight(0.01, -72)},
    {Straight(0.004, 72), Straight(0.004, 72), Parabola(Q8, 318), Parabola(Q9, 370), Straight(0.003, 90),
     Constant(159)},
    {Straight(0.004, 73), Straight(0.004, 73), Parabola(Q8, 319), Parabola(Q9, 371), Straight(0.003, 91),
     Straight(0.01, -70)},
    {Straight(0.004, 75), Straight(0.004, 75), Parabola(Q8, 321), Parabola(Q9, 373), Parabola(Q12, -390),
     Straight(0.01, -68)},
};

// Fills the six altitude lines at ChartWeight and interpolates them at PressureAlt.
double EvaluateSpeedChart(const SpeedChart& chart) {
    // The weight is read once and used for all six lines.
    double weight = ChartRegisters.ChartWeight;
    for (int line = 0; line < LineCount; ++line) {
        PiecewiseLine curve = MakeLine(WeightBreaks, chart[line]);
        // A weight exactly on a break takes the piece above it, so 16000 lb uses the 16000 to
        // 18000 piece.
        ChartRegisters.BandValue[line] = Evaluate(curve, weight);
    }
    // Below 4000 ft the 4000-ft line's speed is used. Above 14000 ft the result extrapolates along
    // the 12000 to 14000 segment. At 9000 ft it is the midpoint of slots 2 and 3, the 8000 and
    // 10000 ft lines.
    InterpAlt4000to14000();
    // The helper has already written ChartResult, so the speed is read back from it and also stays
    // there for later readers.
    return ChartRegisters.ChartResult;
}

} // namespace

void VappFlapsUpCalc() {
    // Each call overwrites BandValue slots 0 to 5 and ChartResult, so those hold the values of
    // whichever of the three ran last.
    LandingResults.VappFlapsUp = EvaluateSpeedChart(FlapsUpChart);
}

void VappFlaps8Calc() {
    LandingResults.VappFlaps8 = EvaluateSpeedChart(Flaps8Chart);
}

void VappFlaps20Calc() {
    LandingResults.VappFlaps20 = EvaluateSpeedChart(Flaps20Chart);
}
