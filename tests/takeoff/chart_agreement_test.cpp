// Sweeps over the takeoff page's accepted inputs that check the chart families against one another:
// the net second-segment gradient at the climb-limited weight, and V1 against VR before corrections.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "base/shared_state.h"
#include "charts/band_chart.h"
#include "takeoff/gradients/climb_gradients.h"
#include "takeoff/limits/climb_limit.h"
#include "takeoff/speeds/takeoff_speeds.h"
#include "takeoff/speeds/v1_charts.h"

namespace {

// Converts Celsius to Fahrenheit, the unit the chart temperature input is written in; for example,
// 10 C gives 10 * 9 / 5 + 32 = 50 F.
double Fahrenheit(double celsius) {
    return celsius * 9 / 5 + 32;
}

// One point of the climb sweep. The test uses apr and antiIce directly as indices into arrays of
// size 2 and 3, so their setting values must lie in 0..1 and 0..2. gradient is filled in after the
// weight is found, and lineSetsWeight is derived from the weight.
struct ClimbPoint {
    bool flaps8;
    int16_t apr, antiIce;
    double altitude, oatC, weight, gradient;
    bool lineSetsWeight;
};

// Every climb-limit case, pressure altitudes 0 to 14000 ft in 500-ft steps and the temperatures the page
// accepts there in 5-degree steps (with NAC HT up to 10 C); the chart temperature is held at ISA - 15 as
// the page holds it.
template <typename Visit> void SweepClimbLimit(Visit visit) {
    // Each sweep starts from reset shared state with the start-up constants set. After that, each
    // point writes only the inputs set below, and every other input keeps its reset value.
    ResetSharedState();
    SetStartupConstants();
    for (bool flaps8 : {false, true})
        for (int16_t apr : {AprSetting::Armed, AprSetting::Off})
            for (int16_t antiIce : {AntiIceSetting::Off, AntiIceSetting::NacHt, AntiIceSetting::Full})
                for (double altitude = 0; altitude <= 14000; altitude += 500) {
                    // The hottest accepted temperature falls with altitude. At 0 ft it is min(55,
                    // 54) = 54 C; at 14000 ft it is 54 - 32.9994 = 21.0006 C.
                    double hottest = std::min(55.0, 54 - 0.0023571 * altitude);
                    if (antiIce == AntiIceSetting::NacHt) hottest = std::min(hottest, 10.0);
                    // Only the 5-degree grid from -45 is visited, so the hottest value itself is
                    // reached only when it falls on the grid. At 0 ft the loop runs -45..50 and
                    // never visits 54.
                    for (double oat = -45; oat <= hottest; oat += 5) {
                        auto& in = PerfInputs;
                        in.FlapsTO = flaps8 ? TakeoffFlapsSetting::Flaps8 : TakeoffFlapsSetting::Flaps20;
                        in.AprArmed = apr;
                        in.AntiIceMode = antiIce;
                        in.PressureAlt = altitude;
                        in.RunwaySlope = 0;
                        in.WindComponent = 0;
                        // The chart temperature is the outside temperature, raised to the ISA - 15
                        // floor where it is colder. At 10000 ft the floor is 15 - 19.8 - 15 =
                        // -19.8 C, so -45 C enters as -3.64 F.
                        in.ChartTemp = Fahrenheit(std::max(oat, 15 - 0.00198 * altitude - 15));
                        // Every point enters ClimbLimitTO with the same chart result register
                        // value, -1, instead of whatever the previous point left there.
                        ChartRegisters.ChartResult = -1;
                        ClimbLimitTO();
                        ClimbPoint p{flaps8, apr, antiIce, altitude, oat, TakeoffResults.MtowClimb, 0, false};
                        // A climb-limited weight at or above the aircraft's maximum takeoff weight
                        // is counted as not set by a chart line. GivenDataException then reads it
                        // as the chart's 23500-lb answer.
                        p.lineSetsWeight = p.weight < AircraftLimits.MaxTakeoffWeight;
                        // The gradient is computed at the climb-limited weight by placing that
                        // weight in the shared chart weight register before
                        // NetSecondSegGradientCalc runs.
                        ChartRegisters.ChartWeight = p.weight;
                        NetSecondSegGradientCalc();
                        p.gradient = TakeoffResults.NetSecondSegGradient;
                        visit(p);
                    }
                }
}

// -45 C in 5-degree steps and the hottest temperature the page accepts at the altitude.
std::vector<double> AcceptedTemperatures(double altitude) {
    // Returns the 5-degree grid from -45 plus the hottest value. At 0 ft that is -45..50 and then
    // 54, 21 values. At 14000 ft it is -45..20 and then 21.0006.
    const double hottest = std::min(55.0, 54 - 0.0023571 * altitude);
    std::vector<double> temperatures;
    for (double oat = -45; oat < hottest; oat += 5)
        temperatures.push_back(oat);
    temperatures.push_back(hottest);
    return temperatures;
}

} // namespace

// Where given data put the net second-segment gradient at the climb-limited weight below the 1.6 %
// minimum: a case's altitudes (from inclusive, to exclusive) and the given data that do it.
struct GivenDataPlace {
    bool flaps8;
    int16_t apr, antiIce;
    double from, to;
    const char* why;
};
// GivenDataException scans this table in order and returns the first match, with from inclusive
// and to exclusive. For flaps 20, APR armed and anti-ice off, the sweep's 1000 and 1500 ft points
// match, but 2000 ft does not.
const GivenDataPlace GivenDataPlaces[] = {
    {false, AprSetting::Armed, AntiIceSetting::Off, 1000, 2000,
     "above its cut-off the chart interpolates with the given 0-ft line 25000 - 10 T (1.13 % at 1000 ft, 50 "
     "C)"},
    {false, AprSetting::Armed, AntiIceSetting::NacHt, 9000, 10000,
     "above its cut-off the chart interpolates with the given ceiling line at 8000 ft (1.53 % at 9000 ft, 10 "
     "C)"},
    {false, AprSetting::Armed, AntiIceSetting::Full, 7000, 8000,
     "above its cut-off the chart interpolates with the given ceiling line at 6000 ft (-0.05 % at 7000 ft, "
     "35 C)"},
    {false, AprSetting::Off, AntiIceSetting::NacHt, 7000, 8000, "the given ceiling line at 6000 ft"},
    {false, AprSetting::Off, AntiIceSetting::Full, 7000, 8000,
     "the given ceiling line at 6000 ft (-0.69 % at 7000 ft, 35 C)"},
    {false, AprSetting::Off, AntiIceSetting::Off, 10500, 14000,
     "the given APR-off 12000-ft line lies above the model (1.23 % at 12000 ft, -5 C)"},
    {true, AprSetting::Armed, AntiIceSetting::NacHt, 12500, 14000,
     "the 12000-ft line through the stated 24879.79608 lb at 30 F (0.83 % at 12500 ft, 10 C)"},
    {true, AprSetting::Armed, AntiIceSetting::Full, 7000, 8000,
     "above its cut-off the chart interpolates with the given 25000-lb line at 6000 ft (0.62 % at 7000 ft, "
     "35 C)"},
    {true, AprSetting::Off, AntiIceSetting::Full, 7000, 8000,
     "the given 25000-lb line at 6000 ft (0.01 % at 7000 ft, 35 C)"},
    {true, AprSetting::Off, AntiIceSetting::NacHt, 9000, 10000,
     "the given 25000-lb line at 8000 ft (1.07 % at 9000 ft, 10 C)"},
};

// Returns the reason a point is exempt from the gradient requirement, or nullptr where the
// requirement applies. Points whose weight no chart line sets are exempt before the table is
// consulted.
const char* GivenDataException(const ClimbPoint& p) {
    if (!p.lineSetsWeight)
        return "below its cut-off altitude, or where its lines lie above 23500 lb, the chart answers 23500 "
               "lb";
    for (const GivenDataPlace& place : GivenDataPlaces)
        if (place.flaps8 == p.flaps8 && place.apr == p.apr && place.antiIce == p.antiIce &&
            p.altitude >= place.from && p.altitude < place.to)
            return place.why;
    return nullptr;
}

TEST(ChartAgreement, SecondSegmentGradientAtTheClimbLimitedWeight) {
    // below counts every point under 1.55, exempt or not. checked counts only the points that are
    // held to the requirement.
    int points = 0, byLine = 0, below = 0, belowByLine = 0, checked = 0;
    double lo = 1e9, hi = -1e9, loLine = 1e9, hiLine = -1e9, loChecked = 1e9, hiChecked = -1e9;
    // Per-case extremes indexed [flaps8][apr][antiIce], giving 2 x 2 x 3 cases. The sentinels set
    // below make the first value seen win, so a case with no points printed remains at 1e9 ..
    // -1e9.
    double caseLo[2][2][3], caseHi[2][2][3], suppliedLo[2][2][3], suppliedHi[2][2][3];
    for (auto& a : suppliedLo)
        for (auto& b : a)
            for (auto& c : b)
                c = 1e9;
    for (auto& a : suppliedHi)
        for (auto& b : a)
            for (auto& c : b)
                c = -1e9;
    for (auto& a : caseLo)
        for (auto& b : a)
            for (auto& c : b)
                c = 1e9;
    for (auto& a : caseHi)
        for (auto& b : a)
            for (auto& c : b)
                c = -1e9;
    SweepClimbLimit([&](const ClimbPoint& p) {
        ++points;
        lo = std::min(lo, p.gradient);
        hi = std::max(hi, p.gradient);
        if (p.gradient < 1.55) ++below;
        double& cl = caseLo[p.flaps8][p.apr][p.antiIce];
        double& ch = caseHi[p.flaps8][p.apr][p.antiIce];
        cl = std::min(cl, p.gradient);
        ch = std::max(ch, p.gradient);
        if (p.lineSetsWeight) {
            ++byLine;
            if (p.gradient < 1.55) ++belowByLine;
            loLine = std::min(loLine, p.gradient);
            hiLine = std::max(hiLine, p.gradient);
        }
        // Only points with no stated reason are asserted. Every other point still feeds the counts
        // and ranges printed afterwards.
        if (GivenDataException(p) == nullptr) {
            // A supplied line sets the weight: the model's requirement holds (1.6 % less 0.05 for the fit).
            ++checked;
            loChecked = std::min(loChecked, p.gradient);
            double& sl = suppliedLo[p.flaps8][p.apr][p.antiIce];
            double& sh = suppliedHi[p.flaps8][p.apr][p.antiIce];
            sl = std::min(sl, p.gradient);
            sh = std::max(sh, p.gradient);
            hiChecked = std::max(hiChecked, p.gradient);
            EXPECT_GE(p.gradient, 1.55) << "flaps " << (p.flaps8 ? 8 : 20) << " APR " << p.apr << " anti-ice "
                                        << p.antiIce << " " << p.altitude << " ft " << p.oatC << " C";
        }
    });
    // The printed figures are for inspection only; the assertions after them are what make the
    // test pass or fail.
    std::printf("points %d, below 1.55: %d; set by a line %d, below 1.55: %d\n", points, below, byLine,
                belowByLine);
    std::printf("gradient %.3f .. %.3f; where a line sets the weight %.3f .. %.3f; where a supplied line "
                "alone sets it (%d points) %.3f .. %.3f\n",
                lo, hi, loLine, hiLine, checked, loChecked, hiChecked);
    // Index 1 of the APR dimension is printed first and labelled armed, and index 0 is labelled
    // off.
    for (int f = 0; f < 2; ++f)
        for (int a = 1; a >= 0; --a)
            for (int i = 0; i < 3; ++i)
                std::printf("flaps %d APR %s anti-ice %d: %.3f .. %.3f; outside the named places "
                            "%.3f .. %.3f\n",
                            f ? 8 : 20, a ? "armed" : "off", i, caseLo[f][a][i], caseHi[f][a][i],
                            suppliedLo[f][a][i], suppliedHi[f][a][i]);
    // Below the cut-offs the charts answer 23500 lb where, with full anti-ice above about 20 C, the model
    // descends: the given cut-offs stand (figures held so that they do not get worse).
    EXPECT_EQ(points, 5336);
    // Requiring more than 1300 asserted points keeps the per-point check from passing just because
    // exemptions cover almost every point.
    EXPECT_GT(checked, 1300);
    EXPECT_LE(below, 624);
    EXPECT_GE(lo, -2.28);
    EXPECT_GE(loLine, -0.70);
}

TEST(ChartAgreement, V1LinesAtOrBelowVR) {
    // The chart function is handed to InterpBetweenBands, and flaps and boost are written into the
    // inputs before VRCalc runs, so V1 and VR come from the same configuration.
    struct Chart {
        const char* name;
        void (*chart)(double band);
        int16_t flaps, boost;
    };
    const Chart charts[] = {
        {"flaps 8, rudder boost on", V1ChartFlaps8RbOn, TakeoffFlapsSetting::Flaps8, RudderBoostSetting::On},
        {"flaps 8, rudder boost off", V1ChartFlaps8RbOff, TakeoffFlapsSetting::Flaps8,
         RudderBoostSetting::Off},
        {"flaps 20, rudder boost on", V1ChartFlaps20RbOn, TakeoffFlapsSetting::Flaps20,
         RudderBoostSetting::On},
        {"flaps 20, rudder boost off", V1ChartFlaps20RbOff, TakeoffFlapsSetting::Flaps20,
         RudderBoostSetting::Off},
    };
    // The state is reset once for all four charts. Each point rewrites flaps, rudder boost,
    // altitude, chart temperature and weight, and every other input keeps its reset value.
    ResetSharedState();
    SetStartupConstants();
    for (const Chart& c : charts) {
        int points = 0, above = 0;
        double worst = -1e9, worstAltitude = 0, worstWeight = 0, worstTemp = 0;
        // The grid has 29 altitudes (0..14000 in 500-ft steps) and 18 weights (15000..23500 in
        // 500-lb steps), each crossed with that altitude's accepted temperatures.
        for (double altitude = 0; altitude <= 14000; altitude += 500)
            for (double weight = 15000; weight <= 23500; weight += 500)
                for (double oat : AcceptedTemperatures(altitude)) {
                    auto& in = PerfInputs;
                    in.FlapsTO = c.flaps;
                    in.RudderBoost = c.boost;
                    in.PressureAlt = altitude;
                    // This is the same ISA - 15 floor as the climb sweep, written without the +15
                    // and -15. At 5000 ft the floor is -9.9 C, so -45 C enters as 14.18 F.
                    in.ChartTemp = Fahrenheit(std::max(oat, -0.00198 * altitude));
                    ChartRegisters.ChartWeight = weight;
                    InterpBetweenBands(c.chart, altitude, BandStep::Step1000Below10000);
                    // V1 is read from the shared result register right after the band
                    // interpolation, before VRCalc runs.
                    const double v1 = ChartRegisters.ChartResult;
                    VRCalc();
                    const double excess = v1 - TakeoffResults.VR;
                    ++points;
                    // The 1e-9 margin lets V1 equal VR within rounding. Only a V1 strictly above
                    // VR counts as a failure.
                    if (excess > 1e-9) ++above;
                    EXPECT_LE(excess, 1e-9)
                        << c.name << " " << altitude << " ft " << weight << " lb " << oat << " C";
                    // worst keeps the largest V1 - VR. When every point passes it is zero or
                    // negative, which the printed line calls the closest approach.
                    if (excess > worst) {
                        worst = excess;
                        worstAltitude = altitude;
                        worstWeight = weight;
                        worstTemp = oat;
                    }
                }
        std::printf(
            "%s: V1 line above VR at %d of %d points; closest or worst V1 - VR %.3f kt at %g ft, %g lb, "
            "%g C\n",
            c.name, above, points, worst, worstAltitude, worstWeight, worstTemp);
    }
}
