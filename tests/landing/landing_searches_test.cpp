/*
 * Exercises the landing-distance and factored-distance weight searches by handing them a procedure
 * set whose distance step is replaced: distance equal to the trial weight, NaN, or the real chart
 * behind a call counter. With distance equal to weight, each expected result is the search's own
 * settling point, so the cases pin down the bisection, the cap at the maximum landing weight, the
 * off-chart flag and the number of distance evaluations. Fresh must run before each case, since it
 * resets shared state, sets the runway and zeroes the counter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/shared_state.h"
#include "landing/landing_distance.h"
#include "landing/landing_procedures.h"
#include "landing/landing_searches.h"

namespace {

// Counts the distance evaluations each search makes.
int Evaluations = 0;

// The compared distance equals the trial weight: LandingDistance = w, or w × 0.6 so that the factored
// distance (LandingDistance / 0.6) is w again.
bool FactoredRun = false;
void DistanceIsWeight() {
    ++Evaluations;
    double w = ChartRegisters.ChartWeight;
    LandingResults.LandingDistance = FactoredRun ? w * 0.6 : w;
    LandingResults.LandingDistanceDry = LandingResults.LandingDistance;
}

// Every comparison with NaN is false, so no trial can be judged to fit.
void NotANumber() {
    ++Evaluations;
    LandingResults.LandingDistance = std::numeric_limits<double>::quiet_NaN();
}

// The program's own procedures with each trial's distance replaced.
LandingProcedures WithDistance(void (*distance)()) {
    // Starts from the real procedure set so only the distance step differs.
    LandingProcedures procedures = LandingChartProcedures();
    procedures.CalcLandingDistance = distance;
    return procedures;
}

void Fresh(double runway) {
    ResetSharedState();
    SetStartupConstants();
    PerfInputs.RunwayLength = runway;
    Evaluations = 0;
}

// One case: the expected limit weight, the OffChart flag afterward and the exact evaluation count.
struct SearchCase {
    const char* name;
    bool factored;
    double runway;
    double expected;
    bool offChart;
    int evaluations;
};

} // namespace

TEST(LandingSearches, ReplacedDistanceEqualToTheWeight) {
    const LandingProcedures replaced = WithDistance(DistanceIsWeight);
    // The landing search first tries 23500 lb and the factored one 19500 lb, so a runway equal to
    // that weight fits in one evaluation; the first bisection trials 19250 and 17250 are the
    // midpoints of 15000 with 23500 and with 19500, and runway 14999 fails after two trials.
    const SearchCase cases[] = {
        // The search itself settles at 23499.481201171875 and the cap takes 19500.
        {"landing, 0.1 ft below the upper weight", false, 23499.9, 19500, false, 16},
        {"factored, 0.1 ft below the upper weight", true, 19499.9, 19499.45068359375, false, 15},
        {"landing, runway 15000", false, 15000, 15000.518798828125, false, 16},
        {"factored, runway 15000", true, 15000, 15000.54931640625, false, 15},
        {"landing, runway 14999", false, 14999, 0, true, 2},
        {"factored, runway 14999", true, 14999, 0, false, 2},
        {"landing, upper weight fits", false, 23500, 19500, false, 1},
        {"factored, upper weight fits", true, 19500, 19500, false, 1},
        // A trial equal to the runway ends the search there: 19250 is the first bisection trial.
        {"landing, tie in a pass", false, 19250, 19250, false, 3},
        {"factored, tie in a pass", true, 17250, 17250, false, 3},
    };
    for (const auto& c : cases) {
        Fresh(c.runway);
        FactoredRun = c.factored;
        if (c.factored) {
            FactoredDistLimit(replaced);
            EXPECT_EQ(LandingResults.MlwFactoredDist, c.expected) << c.name;
            // The factored distance is left from the last trial weight, which stays in
            // ChartWeight.
            EXPECT_EQ(LandingResults.FactoredLandingDist, ChartRegisters.ChartWeight) << c.name;
        } else {
            LandingDistLimit(replaced);
            EXPECT_EQ(LandingResults.MlwLandingDist, c.expected) << c.name;
        }
        EXPECT_EQ(PerfInputs.OffChart, c.offChart) << c.name;
        EXPECT_EQ(Evaluations, c.evaluations) << c.name;
    }
}

// Raising MaxLandingWeight to 30000 lifts the 19500 cap so the raw settling weight shows.
TEST(LandingSearches, UncappedSettlingWeightBelowTheTopOfTheLandingSearch) {
    // Capped results hide where the landing search settles: with a heavier cap it shows.
    const LandingProcedures replaced = WithDistance(DistanceIsWeight);
    Fresh(23499.9);
    FactoredRun = false;
    AircraftLimits.MaxLandingWeight = 30000;
    LandingDistLimit(replaced);
    EXPECT_EQ(LandingResults.MlwLandingDist, 23499.481201171875);
}

TEST(LandingSearches, DistanceThatIsNotANumberEndsBothSearches) {
    const LandingProcedures replaced = WithDistance(NotANumber);
    Fresh(5000);
    LandingDistLimit(replaced);
    EXPECT_EQ(LandingResults.MlwLandingDist, 0);
    EXPECT_TRUE(PerfInputs.OffChart);
    EXPECT_EQ(Evaluations, 2);
    Fresh(5000);
    FactoredDistLimit(replaced);
    EXPECT_EQ(LandingResults.MlwFactoredDist, 0);
    // Only the landing search sets OffChart; the factored one leaves it false here.
    EXPECT_FALSE(PerfInputs.OffChart);
    EXPECT_EQ(Evaluations, 2);
}

// Nor does the factored search clear a flag already set.
TEST(LandingSearches, FactoredSearchNeverClearsTheOffChartFlag) {
    const LandingProcedures replaced = WithDistance(DistanceIsWeight);
    Fresh(19500);
    FactoredRun = true;
    PerfInputs.OffChart = true;
    FactoredDistLimit(replaced);
    EXPECT_TRUE(PerfInputs.OffChart);
    EXPECT_EQ(LandingResults.MlwFactoredDist, 19500);
}

namespace {

int RealEvaluations = 0;
// The real chart distance with a counter, to count evaluations against actual chart values.
void CountedRealDistance() {
    ++RealEvaluations;
    CalcLandingDistance();
}

// 0 ft, 59 F, calm, level dry runway, anti-skid on, auto spoilers: band 0 alone counts.
void TellingRowConditions(double runway) {
    Fresh(runway);
    PerfInputs.ChartTemp = 59;
    PerfInputs.RwyCondFactorLD = 1.0;
    PerfInputs.AntiSkid = 1;
    PerfInputs.SpoilerMode = 1;
    RealEvaluations = 0;
}

// Distance at one weight outside any search, used to set runways exactly on chart values.
double DistanceAt(double weight) {
    ChartRegisters.ChartWeight = weight;
    CalcLandingDistance();
    return LandingResults.LandingDistance;
}

} // namespace

// At these conditions 23500 lb needs 4143.025 ft, so 4200 ft fits the first trial and the cap
// gives 19500; 2700 ft is below the 2768.5 ft needed at 15000 lb.
TEST(LandingSearches, OnTheChart) {
    const LandingProcedures counted = WithDistance(CountedRealDistance);
    TellingRowConditions(0);
    const double at23500 = DistanceAt(23500);
    const double at15000 = DistanceAt(15000);
    struct {
        const char* name;
        double runway;
        double landing;
        int landingEvaluations;
        bool offChart;
    } cases[] = {
        {"4200 ft", 4200, 19500, 1, false},
        {"exactly the 23500-lb distance", at23500, 19500, 1, false},
        {"exactly the 15000-lb distance", at15000, 15000.518798828125, 16, false},
        {"2700 ft", 2700, 0, 2, true},
        {"1 ft short of the 15000-lb distance", at15000 - 1, 0, 2, true},
    };
    for (const auto& c : cases) {
        TellingRowConditions(c.runway);
        LandingDistLimit(counted);
        EXPECT_EQ(LandingResults.MlwLandingDist, c.landing) << c.name;
        EXPECT_EQ(PerfInputs.OffChart, c.offChart) << c.name;
        EXPECT_EQ(RealEvaluations, c.landingEvaluations) << c.name;
    }

    // Between the factored and the plain distance at 15000 lb: a landing-distance weight, no factored one.
    TellingRowConditions(3000);
    // 3000 ft lies between 2768.5 and 2768.5 / 0.6 ≈ 4614 ft, so only the landing search finds a
    // weight.
    LandingDistLimit(counted);
    FactoredDistLimit(counted);
    EXPECT_GT(LandingResults.MlwLandingDist, 15000);
    EXPECT_LT(LandingResults.MlwLandingDist, 19500);
    EXPECT_EQ(LandingResults.MlwFactoredDist, 0);
    EXPECT_FALSE(PerfInputs.OffChart);
    // The factored search's last trial was 15000 lb, leaving its factored distance behind.
    EXPECT_NEAR(LandingResults.FactoredLandingDist, 2768.5 / 0.6, 1e-9);

    // 2700 ft: both searches fail, the flag set once.
    TellingRowConditions(2700);
    // 2700 ft is below the 15000-lb distance, so both searches return 0.
    LandingDistLimit(counted);
    FactoredDistLimit(counted);
    EXPECT_EQ(LandingResults.MlwFactoredDist, 0);
    // The flag set by the landing search stays set through the factored search.
    EXPECT_TRUE(PerfInputs.OffChart);
}
