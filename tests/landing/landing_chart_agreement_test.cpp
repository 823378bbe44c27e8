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

// Converts Celsius to Fahrenheit, since the sweeps step in C but PerfInputs.ChartTemp is read in
// °F; for example 22.75 C gives 72.95 °F.
double Fahrenheit(double celsius) {
    return celsius * 9 / 5 + 32;
}

// Standard-atmosphere temperature in C at a pressure altitude in ft, falling 0.00198 C per ft; at
// 14000 ft that is 15 - 27.72 = -12.72 C.
double IsaAt(double altitude) {
    return 15 - 0.00198 * altitude;
}

// The temperatures the landing page accepts at a pressure altitude, in the given step from ISA - 15 (the
// page raises anything colder to it) to ISA + 40, with NAC HT up to 10 C; the hottest is always included.
std::vector<double> AcceptedTemperatures(double altitude, int16_t antiIce, double step) {
    // At 0 ft the range runs from 0 C to 55 C, and with NAC HT the top is cut to 10 C.
    const double coldest = IsaAt(altitude) - 15;
    double hottest = IsaAt(altitude) + 40;
    if (antiIce == AntiIceSetting::NacHt) hottest = std::min(hottest, 10.0);
    std::vector<double> temperatures;
    // The loop stops 1e-9 short of the hottest, so a stepped value that lands on it by accumulated
    // rounding is not pushed twice. The last step may therefore be shorter. At 14000 ft by 5 C
    // this gives -27.72, -22.72 … 22.28, and then 27.28 from the push below.
    for (double oat = coldest; oat < hottest - 1e-9; oat += step)
        temperatures.push_back(oat);
    temperatures.push_back(hottest);
    return temperatures;
}

// Indexed by the anti-ice code itself in messages and reports, so its order has to follow the code
// values of Off, NacHt and Full.
const char* const AntiIceNames[] = {"anti-ice off", "NAC HT", "full anti-ice"};

} // namespace

// Where the given 0-ft go-around line lies above the APR and takeoff settings' 0-ft line: between 0 ft and
// the first supplied go-around line the interpolation carries it.
struct GoAroundGivenPlace {
    int16_t antiIce;
    // The range covers altitudes from `from` inclusive to `to` exclusive, as the lookup tests it.
    // `most` is the largest go-around minus APR excess tolerated there.
    double from, to, most;
    const char* why;
};
// Each entry covers 0 up to but not including 1000 ft, so on the 250-ft grid only 0, 250, 500 and
// 750 ft fall in a named place.
const GoAroundGivenPlace GoAroundGivenPlaces[] = {
    {AntiIceSetting::Off, 0, 1000, 0.001,
     "the given 0-ft go-around line 87.543 + 0.091071 T against the given takeoff 0-ft line 87.961 + "
     "0.085334 T, each under its given limit line, where all four meet near 73 F (+0.0005 at 0 ft, 22.75 C)"},
    {AntiIceSetting::NacHt, 0, 1000, 0.13,
     "the given 0-ft go-around line 87.476 + 0.096245 T - 9.368e-05 T^2 against the takeoff 0-ft line less "
     "0.14 (+0.129 at 0 ft, 0 C)"},
    {AntiIceSetting::Full, 0, 1000, 0.32,
     "the given 0-ft go-around line 87.448 + 0.0973 T - 8.992e-05 T^2 against the takeoff 0-ft line less "
     "0.28 "
     "(+0.315 at 0 ft, 15 C)"},
};

// For each anti-ice setting, go-around, takeoff and APR thrust are computed from the same inputs
// at every point. Go-around may exceed APR only inside a named place, and there by no more than
// its `most`. Go-around against takeoff is only reported, never asserted.
TEST(LandingChartAgreement, GoAroundThrustAtOrBelowTheAprAndTakeoffSettings) {
    // The shared state is set up once for the whole sweep, and each point then overwrites only
    // anti-ice, altitude and temperature.
    ResetSharedState();
    SetStartupConstants();
    // `above` counts every point where go-around is above APR. `aboveOutside` counts only those
    // outside the named places.
    int points = 0, above = 0, aboveOutside = 0;
    for (int16_t antiIce : {AntiIceSetting::Off, AntiIceSetting::NacHt, AntiIceSetting::Full}) {
        // The -1e9 starting values are sentinels. `named` stays below -1e8 when no point of the
        // setting fell in a named place, and the report tests exactly that.
        double worst = -1e9, worstAltitude = 0, worstTemp = 0, named = -1e9;
        double worstTakeoff = -1e9, takeoffAltitude = 0, takeoffTemp = 0;
        int caseAbove = 0;
        for (double altitude = 0; altitude <= 14000; altitude += 250)
            // At 0 ft, where the given lines of both families meet, by 0.05 C: their crossings are narrow.
            for (double oat : AcceptedTemperatures(altitude, antiIce, altitude == 0 ? 0.05 : 1)) {
                PerfInputs.AntiIceMode = antiIce;
                PerfInputs.PressureAlt = altitude;
                PerfInputs.ChartTemp = Fahrenheit(oat);
                GoAroundThrustCalc();
                TakeoffThrustCalc();
                AprThrustCalc();
                const double goAround = LandingResults.GoAroundThrustPct;
                // A positive excess means go-around thrust above APR thrust at the same altitude
                // and temperature.
                const double excess = goAround - TakeoffResults.AprThrustPct;
                if (goAround - TakeoffResults.TakeoffThrustPct > worstTakeoff) {
                    worstTakeoff = goAround - TakeoffResults.TakeoffThrustPct;
                    takeoffAltitude = altitude;
                    takeoffTemp = oat;
                }
                ++points;
                // The whole table is scanned and the last match wins. The given entries do not
                // overlap within a setting, so at most one can match.
                const GoAroundGivenPlace* place = nullptr;
                for (const GoAroundGivenPlace& p : GoAroundGivenPlaces)
                    if (p.antiIce == antiIce && altitude >= p.from && altitude < p.to) place = &p;
                // This count is taken before the named-place check, so `above` and `caseAbove`
                // include the tolerated points.
                if (excess > 1e-9) {
                    ++above;
                    ++caseAbove;
                }
                // Inside a named place the looser bound applies, and `continue` keeps the point
                // out of both the strict check and the worst-outside tracking.
                if (place != nullptr) {
                    named = std::max(named, excess);
                    EXPECT_LE(excess, place->most) << place->why << ": " << altitude << " ft " << oat << " C";
                    continue;
                }
                if (excess > 1e-9) ++aboveOutside;
                // The 1e-9 allows only floating-point rounding between two results that should be
                // equal or ordered.
                EXPECT_LE(excess, 1e-9) << AntiIceNames[antiIce] << " " << altitude << " ft " << oat << " C";
                if (excess > worst) {
                    worst = excess;
                    worstAltitude = altitude;
                    worstTemp = oat;
                }
            }
        // `worst` reports only points outside the named places, and `named` reports the largest
        // excess inside them.
        std::printf("%s: go-around above APR at %d points; go-around - APR at most %.3f (%g ft, %.2f C) "
                    "outside the named places",
                    AntiIceNames[antiIce], caseAbove, worst, worstAltitude, worstTemp);
        if (named > -1e8) std::printf(", %.3f in them", named);
        std::printf("; go-around - takeoff at most %.3f (%g ft, %.2f C)\n", worstTakeoff, takeoffAltitude,
                    takeoffTemp);
    }
    std::printf("go-around against APR: %d points, above at %d, above outside the named places at %d\n",
                points, above, aboveOutside);
    // This repeats the per-point checks as one total, so the summary shows how many points failed.
    EXPECT_EQ(aboveOutside, 0);
    // This floor catches a sweep that has silently shrunk, for example through a changed step or a
    // narrower range from AcceptedTemperatures.
    EXPECT_GT(points, 7000);
}

namespace {

// Holds one sweep point: the climb case number with its options, the altitude in ft, the OAT in C,
// the climb-limited weight, and the approach gradient at that weight.
struct ApproachPoint {
    int climbCase;
    int16_t antiIce, spoilers;
    double altitude, oatC, weight, gradient;
};

struct ClimbCase {
    int number;
    int16_t antiIce, spoilers;
    // ApproachException compares against `cutOff` in ft. In cases 4 and 6 `firstLine` equals
    // `cutOff`, so those cases have no named place between them.
    double cutOff, firstLine;
};
// The climb-limit chart's cases, with the altitude of the first line of their own at or above the cut-off.
const ClimbCase ClimbCases[] = {
    {1, AntiIceSetting::Off, SpoilerSetting::Manual, 5000, 6000},
    {2, AntiIceSetting::Off, SpoilerSetting::Auto, 3000, 4000},
    {3, AntiIceSetting::NacHt, SpoilerSetting::Manual, 11000, 12000},
    {4, AntiIceSetting::Full, SpoilerSetting::Manual, 8000, 8000},
    {5, AntiIceSetting::NacHt, SpoilerSetting::Auto, 11000, 12000},
    {6, AntiIceSetting::Full, SpoilerSetting::Auto, 8000, 8000},
};

// Every climb-limit case, 0 to 14000 ft by 500 ft and the accepted temperatures by 5 C; calm wind and a 2 %
// uphill runway, where the climb limit's runway-slope term is 0, so that the weight is the chart's own.
template <typename Visit> void SweepApproachAtClimbLimit(Visit visit) {
    // The state is reset once, and then each point sets all six of the inputs it uses.
    ResetSharedState();
    SetStartupConstants();
    for (const ClimbCase& c : ClimbCases)
        for (double altitude = 0; altitude <= 14000; altitude += 500)
            for (double oat : AcceptedTemperatures(altitude, c.antiIce, 5)) {
                auto& in = PerfInputs;
                in.AntiIceMode = c.antiIce;
                in.SpoilerMode = c.spoilers;
                in.PressureAlt = altitude;
                in.RunwaySlope = 2;
                in.WindComponent = 0;
                in.ChartTemp = Fahrenheit(oat);
                ClimbLimitWeightCalc();
                // The climb-limited weight becomes the chart weight, so the approach chart is
                // entered at exactly that weight.
                ChartRegisters.ChartWeight = LandingResults.MlwClimb;
                ApprClimbGradientCalc();
                // The visitor is called once per point, after both procedures have run for that
                // point.
                visit(ApproachPoint{c.number, c.antiIce, c.spoilers, altitude, oat, LandingResults.MlwClimb,
                                    LandingResults.ApprClimbGradient});
            }
}

} // namespace

// Where the climb-limit chart's given data, not the approach chart, decide the approach gradient at the
// climb-limited weight: a case's altitudes (from inclusive, to exclusive) and why.
struct ApproachGivenPlace {
    int climbCase;
    // The altitude span is from `from` inclusive to `to` exclusive, in ft.
    double from, to;
    const char* why;
};
const ApproachGivenPlace ApproachGivenPlaces[] = {
    {1, 5000, 6000,
     "from the cut-off 5000 ft up to 6000 ft the chart interpolates with the line 25000 - 10 T of the "
     "altitudes "
     "below it (1.82 % at 5000 ft, 45 C)"},
    {3, 11000, 12000,
     "from the cut-off 11000 ft up to 12000 ft the chart interpolates with the line 25000 - 10 T of the "
     "altitudes below it (2.01 % at 11500 ft, 10 C on this grid; 1.96 % near 11250 ft, 10 C)"},
    {5, 11000, 12000,
     "from the cut-off 11000 ft up to 12000 ft the chart interpolates with the line 25000 - 10 T of the "
     "altitudes below it (2.01 % at 11500 ft, 10 C on this grid; 1.96 % near 11250 ft, 10 C)"},
};

// ApproachException returns this very pointer and the test compares pointers, so the text must be
// returned through this constant and not as an equal copy.
const char* const BelowCutOff = "below the case's cut-off the climb limit is 23100 lb without any chart";

// The cut-off is tested first, so a point below it is never attributed to a named place. For case
// 1, 4500 ft gives BelowCutOff, 5500 ft gives the named reason, and 6000 ft gives nullptr, which
// means the point is checked.
const char* ApproachException(const ApproachPoint& p) {
    for (const ClimbCase& c : ClimbCases)
        if (c.number == p.climbCase && p.altitude < c.cutOff) return BelowCutOff;
    for (const ApproachGivenPlace& place : ApproachGivenPlaces)
        if (place.climbCase == p.climbCase && p.altitude >= place.from && p.altitude < place.to)
            return place.why;
    return nullptr;
}

// Every point outside the cut-off and named exceptions must hold at least 2.05 %. Minima for the
// exempt points are kept with their place, only to report them.
TEST(LandingChartAgreement, ApproachGradientAtTheClimbLimitedWeight) {
    int points = 0, below = 0, checked = 0, checkedBelow = 0;
    // Arrays of 7 are indexed by case number 1 to 6 directly, leaving slot 0 unused. The minima
    // start at 1e9 and the maxima at -1e9.
    double lo = 1e9, caseLo[7], caseHi[7], checkedLo[7], checkedHi[7], limitedLo[7], limitedHi[7];
    // Each `At` pair records the altitude and the OAT of the matching minimum.
    double belowCutOffLo[7], namedLo[7], belowCutOffAt[7][2] = {}, namedAt[7][2] = {};
    int caseBelow[7] = {}, limited[7] = {};
    for (int i = 0; i < 7; ++i) {
        caseLo[i] = checkedLo[i] = limitedLo[i] = belowCutOffLo[i] = namedLo[i] = 1e9;
        caseHi[i] = checkedHi[i] = limitedHi[i] = -1e9;
    }
    SweepApproachAtClimbLimit([&](const ApproachPoint& p) {
        ++points;
        lo = std::min(lo, p.gradient);
        caseLo[p.climbCase] = std::min(caseLo[p.climbCase], p.gradient);
        caseHi[p.climbCase] = std::max(caseHi[p.climbCase], p.gradient);
        // This count covers all points, exempt ones included, unlike `checkedBelow`.
        if (p.gradient < 2.05) {
            ++below;
            ++caseBelow[p.climbCase];
        }
        if (const char* why = ApproachException(p)) {
            const bool belowCutOff = why == BelowCutOff;
            // `l` and `at` point into the below-cut-off or the named-place record of this case, so
            // one update serves both kinds.
            double& l = belowCutOff ? belowCutOffLo[p.climbCase] : namedLo[p.climbCase];
            double* at = belowCutOff ? belowCutOffAt[p.climbCase] : namedAt[p.climbCase];
            if (p.gradient < l) {
                l = p.gradient;
                at[0] = p.altitude;
                at[1] = p.oatC;
            }
            // Exempt points leave here, before the checked counters and the assertion.
            return;
        }
        ++checked;
        if (p.gradient < 2.05) ++checkedBelow;
        checkedLo[p.climbCase] = std::min(checkedLo[p.climbCase], p.gradient);
        checkedHi[p.climbCase] = std::max(checkedHi[p.climbCase], p.gradient);
        // A weight under 23100 lb is one the climb limit actually lowered. Points at 23100 count
        // as checked but not as limited.
        if (p.weight < 23100) {
            ++limited[p.climbCase];
            limitedLo[p.climbCase] = std::min(limitedLo[p.climbCase], p.gradient);
            limitedHi[p.climbCase] = std::max(limitedHi[p.climbCase], p.gradient);
        }
        // The approach climb requirement of a twin, 2.1 %, less 0.05 for the fit of the chart's lines.
        EXPECT_GE(p.gradient, 2.05) << "case " << p.climbCase << " " << p.altitude << " ft " << p.oatC
                                    << " C " << p.weight << " lb";
    });
    std::printf("approach gradient at the climb-limited weight: %d points, minimum %.3f, below 2.05 at %d; "
                "outside the named places %d points, below 2.05 at %d\n",
                points, lo, below, checked, checkedBelow);
    for (const ClimbCase& c : ClimbCases)
        std::printf(
            "case %d (%s, %s): %.3f .. %.3f, below 2.05 at %d; outside the named places %.3f .. %.3f; "
            "there, below 23100 lb (%d points) %.3f .. %.3f\n",
            c.number, AntiIceNames[c.antiIce], c.spoilers == SpoilerSetting::Auto ? "AUTO" : "Manual",
            caseLo[c.number], caseHi[c.number], caseBelow[c.number], checkedLo[c.number], checkedHi[c.number],
            limited[c.number], limitedLo[c.number], limitedHi[c.number]);
    for (const ClimbCase& c : ClimbCases) {
        std::printf("case %d: minimum below the cut-off %.3f (%g ft, %.2f C)", c.number,
                    belowCutOffLo[c.number], belowCutOffAt[c.number][0], belowCutOffAt[c.number][1]);
        // Only cases with a named place and a point in it have a value here: cases 1, 3 and 5.
        if (namedLo[c.number] < 1e8)
            std::printf(", from the cut-off up to its first line of its own %.3f (%g ft, %.2f C)",
                        namedLo[c.number], namedAt[c.number][0], namedAt[c.number][1]);
        std::printf("\n");
    }
    EXPECT_EQ(checkedBelow, 0);
    // This floor keeps the assertion from passing on a sweep in which nearly everything has been
    // exempted.
    EXPECT_GT(checked, 600);
}
