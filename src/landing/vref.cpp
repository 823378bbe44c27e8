// Vref and approach climb speed charts: eleven speed-versus-weight lines, 4000 to 14000 ft by 1000 ft,
// interpolated at the pressure altitude. Every line is the chart's own; none is derived.
#include "landing/vref.h"

#include "base/shared_state.h"
#include "charts/band_helpers.h"
#include "landing/speed_curve_shapes.h"

namespace {

using namespace SpeedCurveShape;

// One row per altitude line: row i is the line for 4000 + 1000 × i ft, so row 0 is 4000 ft and row
// 10 is 14000 ft; InterpAlt11 reads the eleven band slots in this same order.
constexpr int LineCount = 11;
// Six weight pieces per row, matching the five weight breaks listed above the Vref chart, so each
// row pairs piece for piece with WeightBreaks in MakeLine.
constexpr int PieceCount = 6;
using SpeedChart = PolyPiece[LineCount][PieceCount];

// Pieces below 16000, 16000-18000, 18000-19500, 19500-21000, 21000-23000 and from 23000 lb.
constexpr SpeedChart VrefChart = {
    {Straight(0.004, 64), Parabola(Q1, 216), Parabola(Q6, -147), Parabola(Q7, -199), Parabola(Q3, -150),
     Constant(149)},
    {Straight(0.004, 64), Parabola(Q1, 216), Parabola(Q6, -147), Parabola(Q7, -199), Parabola(Q3, -150),
     Straight(0.01, -81)},
    {Straight(0.004, 64), Parabola(Q1, 216), Parabola(Q6, -147), Parabola(Q7, -199), Parabola(Q3, -150),
     Straight(0.01, -81)},
    {Straight(0.004, 64), Parabola(Q2, -72), Parabola(Q8, 309), Parabola(Q9, 361), Straight(0.003, 81),
     Constant(150)},
    {Straight(0.004, 64), Parabola(Q2, -72), Parabola(Q8, 309), Parabola(Q9, 361), Straight(0.003, 81),
     Constant(150)},
    {Straight(0.004, 64), Parabola(Q2, -72), Parabola(Q10, -393), Parabola(Q7, -198), Parabola(Q5, 334),
     Constant(150)},
    {Straight(0.004, 64), Parabola(Q2, -72), Parabola(Q10, -393), Parabola(Q7, -198), Parabola(Q5, 334),
     Constant(150)},
    {Straight(0.004, 65), Parabola(Q2, -71), Parabola(Q8, 310), Parabola(Q9, 362), Straight(0.003, 82),
     Constant(151)},
    {Straight(0.004, 65), Parabola(Q2, -71), Parabola(Q8, 310), Parabola(Q9, 362), Straight(0.003, 82),
     Constant(151)},
    {Straight(0.004, 66), Parabola(Q2, -70), Parabola(Q10, -391), Parabola(Q7, -196), Parabola(Q3, -147),
     Straight(0.01, -78)},
    {Straight(0.004, 66), Parabola(Q2, -70), Parabola(Q10, -391), Parabola(Q7, -196), Parabola(Q3, -147),
     Straight(0.01, -78)},
};

// Same layout as VrefChart: the same eleven altitude rows and the same six weight pieces, so one
// evaluator serves both charts.
constexpr SpeedChart ApproachClimbSpeedChart = {
    {Straight(0.004, 75), Straight(0.004, 75), Parabola(Q8, 321), Parabola(Q7, -186), Straight(0.003, 94),
     Constant(163)},
    {Straight(0.005, 60), Parabola(Q2, -60), Parabola(Q10, -381), Parabola(Q7, -186), Straight(0.003, 94),
     Constant(163)},
    {Straight(0.005, 60), Parabola(Q2, -60), Parabola(Q10, -381), Parabola(Q7, -186), Straight(0.003, 94),
     Constant(163)},
    {Straight(0.005, 60), Straight(0.004, 76), Parabola(Q8, 322), Parabola(Q11, 634), Straight(0.003, 95),
     Constant(164)},
    {Straight(0.005, 60), Straight(0.004, 76), Parabola(Q8, 322), Parabola(Q11, 634), Straight(0.003, 95),
     Constant(164)},
    {Straight(0.005, 61), Parabola(Q2, -59), Parabola(Q10, -380), Parabola(Q7, -185), Straight(0.003, 95),
     Straight(0.01, -66)},
    {Straight(0.005, 61), Parabola(Q2, -59), Parabola(Q10, -380), Parabola(Q7, -185), Straight(0.003, 95),
     Straight(0.01, -66)},
    {Straight(0.005, 62), Straight(0.004, 78), Parabola(Q8, 324), Parabola(Q11, 636), Straight(0.003, 97),
     Constant(166)},
    {Straight(0.005, 62), Straight(0.004, 78), Parabola(Q8, 324), Parabola(Q11, 636), Straight(0.003, 97),
     Constant(166)},
    {Straight(0.005, 64), Straight(0.004, 80), Parabola(Q8, 326), Parabola(Q7, -181), Straight(0.003, 99),
     Straight(0.01, -62)},
    {Straight(0.005, 64), Straight(0.004, 80), Parabola(Q8, 326), Parabola(Q7, -181), Straight(0.003, 99),
     Straight(0.01, -62)},
};

// Fills the eleven altitude lines at ChartWeight and interpolates them at PressureAlt.
double EvaluateSpeedChart(const SpeedChart& chart) {
    // The weight is read once, so all eleven lines are evaluated at the same weight.
    double weight = ChartRegisters.ChartWeight;
    for (int line = 0; line < LineCount; ++line) {
        // Joins this altitude's six pieces at the weight breaks into one curve over the whole
        // weight range.
        PiecewiseLine curve = MakeLine(WeightBreaks, chart[line]);
        // Slot index equals row index, so BandValue[3] holds the 7000 ft speed; all eleven slots
        // must be filled before the altitude interpolation reads them.
        ChartRegisters.BandValue[line] = Evaluate(curve, weight);
    }
    // Reads PressureAlt from the shared state and interpolates between the filled slots; 6500 ft,
    // for example, falls between slot 2 (6000 ft) and slot 3 (7000 ft).
    InterpAlt11();
    // The result is read back from the shared state, so it must be read before another chart
    // evaluation overwrites it.
    return ChartRegisters.ChartResult;
}

} // namespace

// ChartWeight and PressureAlt must be set before this call.
void VrefCalc() {
    LandingResults.Vref = EvaluateSpeedChart(VrefChart);
}

// It uses the same scratch slots as VrefCalc, so whichever of the two runs last leaves its own
// speed in ChartResult.
void ApproachClimbSpeedCalc() {
    LandingResults.ApproachClimbSpeed = EvaluateSpeedChart(ApproachClimbSpeedChart);
}
