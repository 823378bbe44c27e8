// The landing result texts and warning, built from the shared results.
#include "pages/landing_results_text.h"

#include "base/numbers.h"
#include "base/shared_state.h"

namespace {

// Used for caption-only lines, which carry no value and no unit.
std::string HeadingLine(const char* text) {
    return std::string(text) + ResultLineEnd;
}

// Distances to whole feet, and the 60 % field lengths from the rounded distances.
void RoundDistances() {
    // The factored length divides the already rounded distance. For example, 2999.6 rounds to
    // 3000, and 3000 / 0.6 gives 5000.
    auto& r = LandingResults;
    r.LandingDistance = RoundHalfUp(r.LandingDistance);
    r.FactoredLandingDist = RoundHalfUp(r.LandingDistance / 0.6);
    r.LandingDistanceDry = RoundHalfUp(r.LandingDistanceDry);
    r.DryFieldLength = RoundHalfUp(r.LandingDistanceDry / 0.6);
}

void RoundOtherResults() {
    auto& r = LandingResults;
    // Everything is rounded in place in the shared state, PressureAlt and ChartWeight included, so
    // every later reader sees the rounded values.
    for (double* whole : {&PerfInputs.PressureAlt, &ChartRegisters.ChartWeight, &r.MlwTurnAround,
                          &r.MlwLandingDist, &r.MlwClimb, &r.MlwBrakeEnergy, &r.ApproachClimbSpeed, &r.Vref,
                          &r.VappFlapsUp, &r.VappFlaps8, &r.VappFlaps20})
        *whole = RoundHalfUp(*whole);
    // These are kept to one decimal, for example 2.46 becomes 2.5.
    for (double* tenths : {&r.ApprClimbGradient, &r.LandClimbGradient, &r.GoAroundThrustPct})
        *tenths = RoundHalfUp(*tenths, 1);
}

} // namespace

// Reads the results as they stand. ShowLandingResults calls it only after both rounding steps.
std::string LandingResultText1() {
    const auto& r = LandingResults;
    constexpr double One = ResultLine::NoThreshold;
    std::string text = BuildResultLines({
        {"Landing Weight ....... ", "Landing Weight ....... ", One, ChartRegisters.ChartWeight, " (lb)",
         false},
    });
    text += HeadingLine("Weight Limited By:");
    text += BuildResultLines({
        {" By Landing Distance........ ", " By Landing Distance....... ", 10000, r.MlwLandingDist, " (lb)",
         false},
        {" By Climb Requirements.....  ", " By Climb Requirements..... ", 10000, r.MlwClimb, " (lb)", false},
        {" By Brake Energy...........  ", " By Brake Energy........... ", 10000, r.MlwBrakeEnergy, " (lb)",
         false},
        {" By Turn-Around Limit....... ", " By Turn-Around Limit...... ", 10000, r.MlwTurnAround, " (lb)",
         true},
        {"Landing Distance .........  ", "Landing Distance ........  ", 10000, r.LandingDistance, " (ft)",
         false},
        {"Factored Land. Dist. (60%)  ", "Factored Land. Dist. (60%) ", 10000, r.FactoredLandingDist, " (ft)",
         true},
        {"Appr. Climb Gradient: ", "Appr. Climb Gradient: ", One, r.ApprClimbGradient, " (%)", false},
        {"Land. Climb Gradient: ", "Land. Climb Gradient: ", One, r.LandClimbGradient, " (%)", false},
    });
    return text;
}

std::string LandingResultText2() {
    const auto& r = LandingResults;
    constexpr double One = ResultLine::NoThreshold;
    std::string text = BuildResultLines({
        {" (Pr. Alt.=  ", " (Pr. Alt.=  ", One, PerfInputs.PressureAlt, " ft)", false},
    });
    // The rounding writes back into PerfInputs, so the wind stays rounded after the text is built.
    double& wind = PerfInputs.WindComponent;
    wind = RoundHalfUp(wind);
    // Zero counts as headwind. For example, -7.4 rounds to -7 and shows as "7 kts, Tailwind".
    const bool headwind = wind >= 0;
    text += BuildResultLines({
        {" (", " (", One, headwind ? wind : -wind, headwind ? " kts, Headwind)" : " kts, Tailwind)", true},
        {"Landing Speed Vref....  ", "Landing Speed Vref.... ", 100, r.Vref, " (Kts)", false},
        {"Approach Climb Speed.... ", "Approach Climb Speed.. ", 100, r.ApproachClimbSpeed, " (Kts)", true},
    });
    text += HeadingLine("Abnormal Landings - Appr. Speeds:");
    text += BuildResultLines({
        {"Flaps Up - Vapp...... ", "Flaps Up - Vapp..... ", 100, r.VappFlapsUp, " (Kts)", false},
        {"Flaps 8 - Vapp....... ", "Flaps 8 - Vapp...... ", 100, r.VappFlaps8, " (Kts)", false},
        {"Flaps 20 - Vapp...... ", "Flaps 20 - Vapp..... ", 100, r.VappFlaps20, " (Kts)", true},
        {"Go-Around Thrust .....  ", "Go-Around Thrust ..... ", 100, r.GoAroundThrustPct, " (%)", false},
    });
    // A condition above 0 is a runway that is not dry, so the dry-runway comparison is added only
    // then.
    if (PerfInputs.RwyCondition > 0) {
        text += HeadingLine("--------------------------");
        text += HeadingLine("Dry Runway Landing");
        text += BuildResultLines({
            {"Distance ...  ", "Distance ..  ", 10000, r.LandingDistanceDry, " (ft)", false},
            {"Field Length. ", "Field Length ", 10000, r.DryFieldLength, " (ft)", true},
        });
    }
    return text;
}

LandingResultsView ShowLandingResults() {
    LandingResultsView view;
    // These defaults stand when no limit is exceeded: black results and an empty green warning.
    view.TextOutputAColour = ResultColour::Black;
    view.LabelWarning = "";
    view.LabelWarningColour = ResultColour::Green;

    const std::string header = "(" + AppState.TailNumber + ")" + ResultLineEnd + ResultLineEnd;
    // Off the chart, nothing is rounded or compared. Both texts are kept as the landing output so
    // the worksheets read "No Data!".
    if (PerfInputs.OffChart) {
        view.LabelWarning = LandingResultWords::OffChart;
        view.LabelWarningColour = ResultColour::Red;
        // No line end after the last line, as on the takeoff page: the worksheets append their own.
        view.TextOutputA = header + LandingResultWords::NoData;
        view.TextOutputB = std::string(ResultLineEnd) + LandingResultWords::NoData;
        OutputTexts.LandingOutput1 = view.TextOutputA;
        OutputTexts.LandingOutput2 = view.TextOutputB;
        return view;
    }

    // ChartWeight is compared here before RoundOtherResults rounds it.
    if (ChartRegisters.ChartWeight > AircraftLimits.MaxLandingWeight) {
        view.LabelWarning = "Weight > " + NumberTextShown(AircraftLimits.MaxLandingWeight) + " lb!";
        view.LabelWarningColour = ResultColour::Red;
    }
    // The distances are rounded before the runway comparisons, so both comparisons use whole feet.
    RoundDistances();
    // The later warning replaces the earlier one.
    if (LandingResults.FactoredLandingDist > PerfInputs.RunwayLength) {
        view.LabelWarning = LandingResultWords::FieldLengthOverRunway;
        view.LabelWarningColour = ResultColour::Red;
    }
    // With a distance of 5200 ft on a 5000 ft runway, the factored length of 8667 also exceeds it,
    // and the distance message is what stays.
    if (LandingResults.LandingDistance > PerfInputs.RunwayLength) {
        view.LabelWarning = LandingResultWords::DistanceOverRunway;
        view.LabelWarningColour = ResultColour::Red;
    }
    RoundOtherResults();

    // The tail-number header goes only into the shown box; OutputTexts keeps the text without it.
    OutputTexts.LandingOutput1 = LandingResultText1();
    view.TextOutputA = header + OutputTexts.LandingOutput1;
    OutputTexts.LandingOutput2 = LandingResultText2();
    view.TextOutputB = OutputTexts.LandingOutput2;
    return view;
}
