// The two landing weight searches: an upper trial, a lower trial, then halving steps around the trial
// weight until the step falls below half a pound.
#include "landing/landing_searches.h"

#include "base/shared_state.h"
#include "landing/landing_procedures.h"

namespace {

// A search needs 14 passes at most; the bound only guards against a step that never shrinks.
constexpr int MaxPasses = 64;

struct SearchOutcome {
    bool Failed = false;
    double Result = 0;
};

// One trial: the distance compared with the runway at weight w.
double Trial(const LandingProcedures& procedures, double w, bool factored) {
    ChartRegisters.ChartWeight = w;
    procedures.CalcLandingDistance();
    if (!factored) return LandingResults.LandingDistance;
    LandingResults.FactoredLandingDist = LandingResults.LandingDistance / 0.6;
    return LandingResults.FactoredLandingDist;
}

SearchOutcome Search(const LandingProcedures& procedures, double upper, bool factored) {
    double runway = PerfInputs.RunwayLength;
    double lowest = AircraftLimits.MinChartWeightLD;
    if (Trial(procedures, upper, factored) <= runway) return {false, upper};
    // A distance that is not a number is no success either.
    if (!(Trial(procedures, lowest, factored) <= runway)) return {true, 0};

    double step = (upper - lowest) / 2;
    double w = upper - step;
    step = step / 2;
    bool found = false;
    double result = w;
    for (int pass = 0; !found && pass < MaxPasses; ++pass) {
        if (step < 0.5) {
            result = w;
            found = true;
        }
        double d = Trial(procedures, w, factored);
        if (d == runway) {
            result = w;
            found = true;
        }
        if (d < runway)
            w = w + step;
        else // longer, or not a number
            w = w - step;
        step = step / 2;
    }
    if (!found) result = w;
    return {false, result};
}

double CappedAtMaxLanding(double w) {
    return w > AircraftLimits.MaxLandingWeight ? AircraftLimits.MaxLandingWeight : w;
}

} // namespace

void LandingDistLimit(const LandingProcedures& procedures) {
    SearchOutcome outcome = Search(procedures, AircraftLimits.MaxTakeoffWeight, false);
    if (outcome.Failed) {
        LandingResults.MlwLandingDist = 0;
        PerfInputs.OffChart = true;
        return;
    }
    LandingResults.MlwLandingDist = CappedAtMaxLanding(outcome.Result);
}

void FactoredDistLimit(const LandingProcedures& procedures) {
    SearchOutcome outcome = Search(procedures, AircraftLimits.MaxLandingWeight, true);
    if (outcome.Failed) {
        LandingResults.MlwFactoredDist = 0;
        return;
    }
    LandingResults.MlwFactoredDist = CappedAtMaxLanding(outcome.Result);
}
