// Sweeps over the landing page's accepted inputs that check the landing chart families against one another
// and against the takeoff charts: go-around thrust against the APR and takeoff settings, and the approach
// climb gradient at the climb-limited landing weight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "base/shared_state.h"
#include "landing/go_around_thrust.h"
#include "landing/landing_climb_gradients.h"
#include "landing/landing_climb_limit.h"
#include "takeoff/thrust/thrust.h"

namespace {

double Fahrenheit(double celsius) {
    return celsius * 9 / 5 + 32;
}

double IsaAt(double altitude) {
    return 15 - 0.00198 * altitude;
}

// The temperatures the landing page accepts at a pressure altitude, in the given step from ISA - 15 (the
// page raises anything colder to it) to ISA + 40, with NAC HT up to 10 C; the hottest is always included.
std::vector<double> AcceptedTemperatures(double altitude, int16_t antiIce, double step) {
    const double coldest = IsaAt(altitude) - 15;
    double hottest = IsaAt(altitude) + 40;
    if (antiIce == AntiIceSetting::NacHt) hottest = std::min(hottest, 10.0);
    std::vector<double> temperatures;
    for (double oat = coldest; oat < hottest - 1e-9; oat += step)
        temperatures.push_back(oat);
    temperatures.push_back(hottest);
    return temperatures;
}

const char* const AntiIceNames[] = {"anti-ice off", "NAC HT", "full anti-ice"};

} // namespace

// Where the given 0-ft go-around line lies above the APR and takeoff settings' 0-ft line: between 0 ft and
// the first supplied go-around line the interpolation carries it.
struct GoAroundGivenPlace {
    int16_t antiIce;
    double from, to, most;
    const char* why;
};
const GoAroundGivenPlace GoAroundGivenPlaces[] = {
    {AntiIceSetting::NacHt, 0, 1000, 0.13,
     "the given 0-ft go-around line 87.476 + 0.096245 T - 9.368e-05 T^2 against the takeoff 0-ft line less "
     "0.14 (+0.129 at 0 ft, 0 C)"},
    {AntiIceSetting::Full, 0, 1000, 0.32,
     "the given 0-ft go-around line 87.448 + 0.0973 T - 8.992e-05 T^2 against the takeoff 0-ft line less "
     "0.28 "
     "(+0.315 at 0 ft, 15 C)"},
};

TEST(LandingChartAgreement, GoAroundThrustAtOrBelowTheAprAndTakeoffSettings) {
    ResetSharedState();
    SetStartupConstants();
    int points = 0, above = 0, aboveOutside = 0;
    for (int16_t antiIce : {AntiIceSetting::Off, AntiIceSetting::NacHt, AntiIceSetting::Full}) {
        double worst = -1e9, worstAltitude = 0, worstTemp = 0, named = -1e9;
        double worstTakeoff = -1e9, takeoffAltitude = 0, takeoffTemp = 0;
        int caseAbove = 0;
        for (double altitude = 0; altitude <= 14000; altitude += 250)
            for (double oat : AcceptedTemperatures(altitude, antiIce, 1)) {
                PerfInputs.AntiIceMode = antiIce;
                PerfInputs.PressureAlt = altitude;
                PerfInputs.ChartTemp = Fahrenheit(oat);
                GoAroundThrustCalc();
                TakeoffThrustCalc();
                AprThrustCalc();
                const double goAround = LandingResults.GoAroundThrustPct;
                const double excess = goAround - TakeoffResults.AprThrustPct;
                if (goAround - TakeoffResults.TakeoffThrustPct > worstTakeoff) {
                    worstTakeoff = goAround - TakeoffResults.TakeoffThrustPct;
                    takeoffAltitude = altitude;
                    takeoffTemp = oat;
                }
                ++points;
                const GoAroundGivenPlace* place = nullptr;
                for (const GoAroundGivenPlace& p : GoAroundGivenPlaces)
                    if (p.antiIce == antiIce && altitude >= p.from && altitude < p.to) place = &p;
                if (excess > 1e-9) {
                    ++above;
                    ++caseAbove;
                }
                if (place != nullptr) {
                    named = std::max(named, excess);
                    EXPECT_LE(excess, place->most) << place->why << ": " << altitude << " ft " << oat << " C";
                    continue;
                }
                if (excess > 1e-9) ++aboveOutside;
                EXPECT_LE(excess, 1e-9) << AntiIceNames[antiIce] << " " << altitude << " ft " << oat << " C";
                if (excess > worst) {
                    worst = excess;
                    worstAltitude = altitude;
                    worstTemp = oat;
                }
            }
        std::printf("%s: go-around above APR at %d points; go-around - APR at most %.3f (%g ft, %.2f C) "
                    "outside the named places",
                    AntiIceNames[antiIce], caseAbove, worst, worstAltitude, worstTemp);
        if (named > -1e8) std::printf(", %.3f in them", named);
        std::printf("; go-around - takeoff at most %.3f (%g ft, %.2f C)\n", worstTakeoff, takeoffAltitude,
                    takeoffTemp);
    }
    std::printf("go-around against APR: %d points, above at %d, above outside the named places at %d\n",
                points, above, aboveOutside);
    EXPECT_EQ(aboveOutside, 0);
    EXPECT_GT(points, 7000);
}
