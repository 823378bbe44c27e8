// The landing page's Go over 100,000 drawn entries: every accepted computation ends with numbers, the
// landing distance does not fall with weight (but for the charts' own steps), and the go-around thrust stays
// at or below the APR setting at the same pressure altitude, temperature and anti-ice selection (but for
// the given sea-level go-around lines below 1000 ft).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "base/shared_state.h"
#include "landing/landing_distance.h"
#include "landing/landing_driver.h"
#include "pages/landing_entry_checks.h"
#include "takeoff/thrust/thrust.h"

namespace {

std::string Text(double x) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.6g", x);
    return buffer;
}

class Draw {
  public:
    double Uniform(double lo, double hi) {
        return lo + (hi - lo) * static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    }
    int Index(int n) { return static_cast<int>(engine_() % static_cast<uint64_t>(n)); }
    bool Chance(double p) { return Uniform(0, 1) < p; }

  private:
    std::mt19937_64 engine_{20261229};
};

bool AllFinite(const LandingResultsRecord& r) {
    for (double v : {r.MlwLandingDist, r.MlwFactoredDist, r.MlwClimb, r.MlwBrakeEnergy, r.MlwTurnAround,
                     r.LandingDistance, r.FactoredLandingDist, r.LandingDistanceDry, r.DryFieldLength,
                     r.LandClimbGradient, r.ApprClimbGradient, r.Vref, r.ApproachClimbSpeed, r.VappFlapsUp,
                     r.VappFlaps8, r.VappFlaps20, r.GoAroundThrustPct})
        if (!std::isfinite(v)) return false;
    return true;
}

} // namespace

TEST(LandingRequestSweep, HundredThousandEntries) {
    Draw d;
    int accepted = 0, goAroundAbove = 0, goAroundAboveOver1000 = 0, aboveTakeoff = 0, distanceDrops = 0;
    double worstGoAround = -1e9, worstDrop = 0;
    for (int n = 0; n < 100000; ++n) {
        ResetSharedState();
        SetStartupConstants();
        const double elevation = std::round(d.Uniform(-500, 14500));
        const double altimeter = d.Chance(0.3) ? std::round(d.Uniform(29.0, 30.9) * 100) / 100 : 29.92;
        const double altitude = std::max(elevation + (29.92 - altimeter) * 1000, 0.0);
        const double isa = 15 - 0.00198 * altitude;
        const int antiIce = d.Index(3);
        LandingBoxTexts boxes;
        boxes[1] = Text(elevation);
        boxes[2] = Text(std::round(d.Uniform(0, 360)));
        boxes[3] = Text(std::round(d.Uniform(2000, 12000)));
        boxes[4] = Text(std::round(d.Uniform(-2.4, 2.4) * 100) / 100);
        boxes[5] = Text(altimeter);
        boxes[6] = Text(std::round(d.Uniform(isa - 25, isa + 41) * 10) / 10);
        boxes[7] = Text(std::round(d.Uniform(0, 360)));
        boxes[8] = Text(d.Chance(0.3) ? 0 : std::round(d.Uniform(0, 30)));
        boxes[9] = Text(d.Chance(0.2) ? 0 : std::round(d.Uniform(15000, 23500)));
        LandingOptionStates options;
        options.EAI1 = antiIce == 0;
        options.EAI2 = antiIce == 1;
        options.EAI3 = antiIce == 2;
        options.SPL1 = d.Chance(0.5);
        options.SPL2 = !options.SPL1;
        options.ASK1 = d.Chance(0.5);
        options.ASK2 = !options.ASK1;
        AppState.LDRwyCondSaved = static_cast<int16_t>(d.Index(RunwayConditionKind::Count));
        if (!LandingEntryChecks(boxes, options).empty()) continue;
        ++accepted;
        CalcLanding(); // ends, with ChartTemp in degrees F
        ASSERT_TRUE(AllFinite(LandingResults)) << n;

        // Go-around against APR at the same pressure altitude, temperature and anti-ice selection.
        const double goAround = LandingResults.GoAroundThrustPct;
        AprThrustCalc();
        const double excess = goAround - TakeoffResults.AprThrustPct;
        if (excess > 1e-9) {
            ++goAroundAbove;
            if (PerfInputs.PressureAlt >= 1000) ++goAroundAboveOver1000;
        }
        worstGoAround = std::max(worstGoAround, excess);
        TakeoffThrustCalc();
        if (goAround > TakeoffResults.TakeoffThrustPct + 1e-9) ++aboveTakeoff;

        // The landing distance 100 lb heavier is not shorter, but for the charts' own steps (at most 1.5 ft).
        const double distance = LandingResults.LandingDistance;
        ChartRegisters.ChartWeight += 100;
        CalcLandingDistance();
        const double drop = distance - LandingResults.LandingDistance;
        if (drop > 0) {
            ++distanceDrops;
            worstDrop = std::max(worstDrop, drop);
        }
        EXPECT_LE(drop, 1.5) << n;
    }
    std::printf("%d of 100000 accepted; go-around above APR at %d (%d at or above 1000 ft), at most %.3f; "
                "above the takeoff setting at %d; landing distance shorter 100 lb heavier at %d, by at most "
                "%.3f ft\n",
                accepted, goAroundAbove, goAroundAboveOver1000, worstGoAround, aboveTakeoff, distanceDrops,
                worstDrop);
    EXPECT_GT(accepted, 50000);
    EXPECT_EQ(goAroundAboveOver1000, 0);
    EXPECT_LE(worstGoAround, 0.32);
}
