// The two landing weight searches: an upper trial, a lower trial, then halving steps around the trial
// weight until the step falls below half a pound.
#include "landing/landing_searches.h"

#include "base/shared_state.h"
#include "landing/landing_distance.h"

LandingDistanceProcedure LandingDistanceInUse = CalcLandingDistance;

namespace {

// A search needs 14 passes at most; the bound only guards against a step that never shrinks.
constexpr int MaxPasses = 64;

struct SearchOutcome {
    bool Failed = false;
    double Result = 0;
};

// One trial: the distance compared with the runway at weight w.
double Trial(double w, bool factored) {
    ChartRegisters.ChartWeight = w;
    LandingDistanceInUse();
    if (!factored) return LandingResults.LandingDistance;
    LandingResults.FactoredLandingDist = LandingResults.LandingDistance / 0.6;
    return LandingResults.FactoredLandingDist;
}

SearchOutcome Search(double upper, bool factored) {
    double runway = PerfInputs.RunwayLength;
    double lowest = AircraftLimits.MinChartWeightLD;
    if (Trial(upper, factored) <= runway) return {false, upper};
    // A distance that is not a number is no success either.
    if (!(Trial(lowest, factored) <= runway)) return {true, 0};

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
        double d = Trial(w, factored);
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

void LandingDistLimit() {
    SearchOutcome outcome = Search(AircraftLimits.MaxTakeoffWeight, false);
    if (outcome.Failed) {
        LandingResults.MlwLandingDist = 0;
        PerfInputs.OffChart = true;
        return;
    }
    LandingResults.MlwLandingDist = CappedAtMaxLanding(outcome.Result);
}

void FactoredDistLimit() {
    SearchOutcome outcome = Search(AircraftLimits.MaxLandingWeight, true);
    if (outcome.Failed) {
        LandingResults.MlwFactoredDist = 0;
        return;
    }
    LandingResults.MlwFactoredDist = CappedAtMaxLanding(outcome.Result);
}
