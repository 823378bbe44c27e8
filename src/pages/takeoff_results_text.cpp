// The takeoff result texts and limit message, built from the shared results.
#include "pages/takeoff_results_text.h"

#include "base/numbers.h"
#include "base/shared_state.h"

namespace {

// True in either entry mode, SID gradient or obstacle.
bool ObstacleOrSidEntered() {
    return PerfInputs.ObstacleMode == ObstacleSidChoice::SidGradient ||
           PerfInputs.ObstacleMode == ObstacleSidChoice::Obstacle;
}

} // namespace

std::string TakeoffLimitMessage() {
    auto& weight = ChartRegisters.ChartWeight;
    auto& results = TakeoffResults;
    // An exact match before rounding returns with nothing rounded.
    if (weight == AircraftLimits.MaxTakeoffWeight) return {};
    // The rounding to tenths is written back into the shared results, which changes what is
    // compared and what is later rounded to whole units.
    weight = RoundHalfUp(weight, 1);
    results.MtowFieldLength = RoundHalfUp(results.MtowFieldLength, 1);
    results.MtowClimb = RoundHalfUp(results.MtowClimb, 1);
    results.MtowBrakeEnergy = RoundHalfUp(results.MtowBrakeEnergy, 1);
    results.MtowObstacle = RoundHalfUp(results.MtowObstacle, 1);
    // A weight within 0.05 below MaxTakeoffWeight rounds up to it and so counts as not limited.
    if (!(weight < AircraftLimits.MaxTakeoffWeight)) return {};

    // Later matches replace earlier ones.
    const double mode = PerfInputs.ObstacleMode;
    const bool fieldLength = weight == results.MtowFieldLength;
    const bool distanceFits = results.TakeoffDistance < PerfInputs.RunwayLength;
    std::string message;
    // The last match wins, in this order: field length, then climb, then brake energy, then SID or
    // obstacle.
    if (fieldLength) message = TakeoffResultWords::FieldLength;
    if (weight == results.MtowClimb) message = TakeoffResultWords::Climb;
    if (weight == results.MtowBrakeEnergy) message = TakeoffResultWords::BrakeEnergy;
    if (mode == ObstacleSidChoice::SidGradient && weight == results.MtowObstacle)
        message = TakeoffResultWords::Sid;
    if (mode == ObstacleSidChoice::Obstacle && weight == results.MtowObstacle)
        message = TakeoffResultWords::Obstacle;
    // Example: in obstacle mode, with the weight equal to MtowFieldLength and a takeoff distance
    // of 4000 on a 5000 ft runway, the message reads "Obstacle Limited!" rather than field length.
    if (mode == ObstacleSidChoice::SidGradient && fieldLength && distanceFits)
        message = TakeoffResultWords::Sid;
    if (mode == ObstacleSidChoice::Obstacle && fieldLength && distanceFits)
        message = TakeoffResultWords::Obstacle;
    return message;
}

void RoundTakeoffResults() {
    auto& r = TakeoffResults;
    // ShowTakeoffResults calls this only after TakeoffLimitMessage, whose equality tests rely on
    // the tenths rounding, not on whole units.
    for (double* whole : {&r.MtowFieldLength, &r.MtowClimb, &r.MtowBrakeEnergy, &r.MtowObstacle,
                          &PerfInputs.PressureAlt, &ChartRegisters.ChartWeight, &r.TakeoffDistance})
        *whole = RoundHalfUp(*whole);
    for (double* tenths : {&r.NetSecondSegGradient, &r.NetFinalSegGradient, &r.TakeoffThrustPct,
                           &r.AprThrustPct, &r.McThrustPct})
        *tenths = RoundHalfUp(*tenths, 1);
    // The landing Vref is rounded here as well, because the right text shows it as the return
    // Vref.
    for (double* whole : {&r.V1, &r.VR, &r.V2, &LandingResults.Vref})
        *whole = RoundHalfUp(*whole);
    // The floor of 1.6 is applied after rounding, so a gradient of 1.23 is shown as 1.6.
    if (r.NetSecondSegGradient < 1.6) r.NetSecondSegGradient = 1.6;
}

std::string TakeoffResultText1() {
    const auto& r = TakeoffResults;
    // Weights and distances switch to the shorter leader from 10000 upward, and thrust settings
    // from 100.
    return BuildResultLines({
        {"Max TOW Allowed ......... ", "Max TOW Allowed ........ ", 10000, ChartRegisters.ChartWeight,
         " (lb)", false},
        {"Takeoff Distance .......  ", "Takeoff Distance ......  ", 10000, r.TakeoffDistance, " (ft)", true},
        {"Net 2nd. Seg. Gradient......", "Net 2nd. Seg. Gradient......", ResultLine::NoThreshold,
         r.NetSecondSegGradient, " (%)", false},
        {"Net Final Seg. Gradient.... ", "Net Final Seg. Gradient....", 10, r.NetFinalSegGradient, " (%)",
         true},
        {"Takeoff Thrust .......... ", "Takeoff Thrust ......... ", 100, r.TakeoffThrustPct, " (%)", false},
        {"APR Thrust Setting....... ", "APR Thrust Setting ...... ", 100, r.AprThrustPct, " (%)", false},
        {"Max. Continuous Thrust .. ", "Max. Continuous Thrust . ", 100, r.McThrustPct, " (%)", true},
    });
}

std::string TakeoffResultText2() {
    const auto& r = TakeoffResults;
    double& wind = PerfInputs.WindComponent;
    // The rounding is written back into the shared inputs. A wind of exactly 0 is shown as
    // headwind; -7 is shown as "7 Kts Tailwind".
    wind = RoundHalfUp(wind);
    const bool headwind = wind >= 0;
    std::string text = BuildResultLines({
        {"Pressure Altitude = ", "Pressure Altitude = ", ResultLine::NoThreshold, PerfInputs.PressureAlt,
         " ft", false},
    });
    text += NumberTextShown(headwind ? wind : -wind);
    text += headwind ? " Kts Headwind" : " Kts Tailwind";
    text += ResultLineEnd;
    text += ResultLineEnd;
    text += BuildResultLines({
        {" V1 ........... ", " V1 .......... ", 100, r.V1, " (Kts)", false},
        {" VR ........... ", " VR .......... ", 100, r.VR, " (Kts)", false},
        {" V2 ........... ", " V2 .......... ", 100, r.V2, " (Kts)", true},
        {" Return Vref.. ", " Return Vref.. ", ResultLine::NoThreshold, LandingResults.Vref, " (Kts)", false},
    });
    return text;
}

TakeoffResultsView ShowTakeoffResults() {
    TakeoffResultsView view;
    view.TextOutputAColour = ResultColour::Black;
    view.LabelWarning = TakeoffResultWords::NotLimited;
    view.LabelWarningColour = ResultColour::Green;
    // The obstacle warning is set before the off-chart branch, so it also shows with an off-chart
    // result.
    if (ObstacleOrSidEntered() && PerfInputs.ObstacleHeight > 1500)
        view.Label2 = TakeoffResultWords::HighObstacle;

    const std::string& tail = AppState.TailNumber;
    // Off the chart, nothing is rounded and no limit message is computed; both no-data texts are
    // still kept in OutputTexts for the worksheets.
    if (PerfInputs.OffChart) {
        view.LabelWarning = TakeoffResultWords::OffChart;
        view.LabelWarningColour = LimitMessageColour(true);
        // No line end after the last line: the worksheets append their own.
        view.TextOutputA =
            "TAKEOFF, For  " + tail + "   " + ResultLineEnd + ResultLineEnd + TakeoffResultWords::NoData;
        view.TextOutputB = std::string(ResultLineEnd) + TakeoffResultWords::NoData;
        OutputTexts.TakeoffOutput1 = view.TextOutputA;
        OutputTexts.TakeoffOutput2 = view.TextOutputB;
        return view;
    }

    view.TextOutputA = "TAKEOFF,  " + tail + ResultLineEnd + ResultLineEnd;
    // The message is taken before RoundTakeoffResults, because rounding to whole units would upset
    // its tenths comparisons.
    std::string message = TakeoffLimitMessage();
    if (!message.empty()) view.LabelWarning = message;
    view.LabelWarningColour = LimitMessageColour(!message.empty());
    RoundTakeoffResults();
    // OutputTexts keeps the lines without the header, while the left box shows the header in front
    // of them.
    OutputTexts.TakeoffOutput1 = TakeoffResultText1();
    view.TextOutputA += OutputTexts.TakeoffOutput1;
    OutputTexts.TakeoffOutput2 = TakeoffResultText2();
    view.TextOutputB = OutputTexts.TakeoffOutput2;
    return view;
}
