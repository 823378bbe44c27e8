// The takeoff page's Go over 100,000 accepted entries: envelope corners, then a uniform draw over the
// accepted inputs with short runways, SIDs at field elevation and obstacles at the heights where the
// searches change their rule. Every result is a number, every weight lies on the chart, V1 <= VR <= V2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "base/shared_state.h"
#include "charts/band_chart.h"
#include "pages/takeoff_entry_checks.h"
#include "takeoff/speeds/takeoff_speeds.h"
#include "takeoff/speeds/v1_charts.h"
#include "takeoff/takeoff_driver.h"
#include "takeoff/takeoff_procedures.h"

namespace {

// What the V1 step of the last computation gave before the driver's cap at VR, and the chart's value
// before its corrections.
struct V1Record {
    // corrected is TakeoffResults.V1 straight after V1Calc; chart is ChartResult read from the V1
    // chart alone.
    double corrected = 0, chart = 0;
} LastV1;

// Replaces V1Calc in the sweep's procedures. It reads the V1 chart for the flap and boost setting
// at pressure altitude clamped to 0..14000 ft, keeps that raw value, then runs V1Calc and keeps
// its result. The sweep can then tell whether the chart line or the corrections put V1 above VR.
void RecordingV1Calc() {
    const bool boost = PerfInputs.RudderBoost == RudderBoostSetting::On;
    // Only Flaps8 picks the flaps-8 charts; any other setting uses the flaps-20 ones.
    void (*chart)(double) = PerfInputs.FlapsTO == TakeoffFlapsSetting::Flaps8
                                ? (boost ? V1ChartFlaps8RbOn : V1ChartFlaps8RbOff)
                                : (boost ? V1ChartFlaps20RbOn : V1ChartFlaps20RbOff);
    InterpBetweenBands(chart, std::clamp(PerfInputs.PressureAlt, 0.0, 14000.0), BandStep::Step1000Below10000);
    LastV1.chart = ChartRegisters.ChartResult;
    V1Calc();
    LastV1.corrected = TakeoffResults.V1;
}

// One set of page entries as numbers, which Go turns into box texts. Zero box9, box10 and
// proposedWeight mean unused, and the options default to flaps 8, boost on, APR armed and
// anti-skid on.
struct Entry {
    double elevation, heading, length, slope, altimeter, temperature, windDirection, windSpeed;
    double box9 = 0, box10 = 0, proposedWeight = 0;
    int16_t condition = 0;
    bool flaps8 = true, boostOn = true, aprArmed = true, antiSkidOn = true;
    int antiIce = 0;
    double obstacleMode = 0;
};

std::string Text(double x) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.6g", x);
    return buffer;
}

// Runs the page's checks and the computation; false when the page refuses the entries.
bool Go(const Entry& e, const TakeoffProcedures& procedures) {
    // State is reset for every entry, so nothing from the previous computation reaches the checks.
    ResetSharedState();
    SetStartupConstants();
    TakeoffBoxTexts boxes;
    boxes[1] = Text(e.elevation);
    boxes[2] = Text(e.heading);
    boxes[3] = Text(e.length);
    boxes[4] = Text(e.slope);
    boxes[5] = Text(e.altimeter);
    boxes[6] = Text(e.temperature);
    boxes[7] = Text(e.windDirection);
    boxes[8] = Text(e.windSpeed);
    boxes[9] = Text(e.box9);
    boxes[10] = Text(e.box10);
    boxes[13] = Text(e.proposedWeight);
    TakeoffOptionStates options;
    options.Flaps1 = e.flaps8;
    options.Flaps2 = !e.flaps8;
    options.RB1 = e.boostOn;
    options.RB2 = !e.boostOn;
    options.APR1 = e.aprArmed;
    options.APR2 = !e.aprArmed;
    options.ASK1 = e.antiSkidOn;
    options.ASK2 = !e.antiSkidOn;
    options.EAI1 = e.antiIce == 0;
    options.EAI2 = e.antiIce == 1;
    options.EAI3 = e.antiIce == 2;
    // A zero weight switches the proposed weight off; box 13 then reads "0".
    options.UseProposedWeight = e.proposedWeight != 0;
    AppState.TORwyCondSaved = e.condition;
    PerfInputs.ObstacleMode = e.obstacleMode;
    // Refused entries are not computed; the caller counts them and draws again.
    if (!TakeoffEntryChecks(boxes, options).empty()) return false;
    CalcTakeoff(procedures);
    return true;
}

// The hottest temperature the page accepts at a field elevation with a standard altimeter.
double Hottest(double elevation, int antiIce) {
    // Falls from 54 °C at sea level by about 2.36 °C per 1000 ft, so 14000 ft gives 54 − 0.0023571
    // × 14000 ≈ 21.0. Anti-ice setting 1 caps it at 10 °C.
    double hottest = std::min(55.0, 54 - 0.0023571 * elevation);
    return antiIce == 1 ? std::min(hottest, 10.0) : hottest;
}

// The fixed seed makes every run draw the same entries.
class Draw {
  public:
    double Uniform(double lo, double hi) {
        // The top 53 bits of a 64-bit draw, scaled by 2^-53, give a fraction from 0 up to 1,
        // spread over [lo, hi).
        return lo + (hi - lo) * static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    }
    // The remainder gives 0..n-1, so n must be positive.
    int Index(int n) { return static_cast<int>(engine_() % static_cast<uint64_t>(n)); }
    bool Chance(double p) { return Uniform(0, 1) < p; }

  private:
    std::mt19937_64 engine_{20261214};
};

Entry RandomEntry(Draw& d) {
    Entry e{};
    e.elevation = std::round(d.Uniform(0, 14000));
    e.altimeter = 29.92;
    if (d.Chance(0.3)) e.altimeter = std::round(d.Uniform(29.0, 30.9) * 100) / 100;
    // Pressure altitude rises 1000 ft per inch below 29.92, so 29.42 at a 2000 ft field gives 2500
    // ft. This caps the temperature drawn below.
    const double altitude = e.elevation + (29.92 - e.altimeter) * 1000;
    e.heading = std::round(d.Uniform(0, 360));
    e.windDirection = std::round(d.Uniform(0, 360));
    e.windSpeed = d.Chance(0.3) ? 0 : std::round(d.Uniform(0, 40));
    // A quarter of the runways are drawn from 1800 to 5000 ft, to reach field-length and off-chart
    // results often.
    e.length = d.Chance(0.25) ? std::round(d.Uniform(1800, 5000)) : std::round(d.Uniform(1800, 18000));
    e.slope = std::round(d.Uniform(-2.4, 2.4) * 100) / 100;
    e.flaps8 = d.Chance(0.5);
    e.boostOn = d.Chance(0.5);
    e.aprArmed = d.Chance(0.5);
    e.antiSkidOn = d.Chance(0.5);
    e.antiIce = d.Index(3);
    // Any runway condition from 0 to RunwayConditionKind::Count - 1.
    e.condition = static_cast<int16_t>(d.Index(RunwayConditionKind::Count));
    // Drawn to a tenth between -45 °C and the hottest accepted; an altitude below sea level counts
    // as 0.
    e.temperature = std::round(d.Uniform(-45, Hottest(std::max(altitude, 0.0), e.antiIce)) * 10) / 10;
    if (d.Chance(0.2)) e.proposedWeight = std::round(d.Uniform(15000, 23500));
    // Draws 0 and 1 give a SID, 2 and 3 an obstacle, and the other six neither.
    const int mode = d.Index(10);
    if (mode < 2) { // a SID, sometimes at the field's own elevation
        e.obstacleMode = ObstacleSidChoice::SidGradient;
        e.box9 = std::round(d.Uniform(0.1, 12) * 10) / 10;
        // A fifth of the SIDs end at the field's own elevation, leaving no height to climb.
        e.box10 = d.Chance(0.2) ? e.elevation : std::round(d.Uniform(e.elevation, 18000));
    } else if (mode < 4) { // an obstacle, often at a height where the search changes its rule
        static const double heights[] = {35, 700, 700.5, 1500, 1500.5};
        e.obstacleMode = ObstacleSidChoice::Obstacle;
        // Half the obstacles take one of the listed heights: 35, or at or just past 700 and 1500
        // ft. The rest lie anywhere up to 18000 ft above sea level.
        e.box9 = d.Chance(0.5) ? heights[d.Index(5)] : std::round(d.Uniform(1, 18000 - e.elevation));
        e.box10 = std::round(d.Uniform(100, 100000));
    }
    return e;
}

// The corners of the accepted envelope for every option, without wind or obstacle and with them.
std::vector<Entry> CornerEntries() {
    std::vector<Entry> entries;
    for (int options = 0; options < 48; ++options)
        for (double elevation : {0.0, 14000.0})
            for (bool hot : {false, true})
                for (double slope : {-2.4, 2.4})
                    for (double wind : {-10.0, 30.0})
                        for (double length : {1800.0, 5000.0, 18000.0}) {
                            Entry e{};
                            // Bits 0 to 3 of options set flaps, boost, APR and anti-skid; options
                            // / 16 gives anti-ice 0, 1 or 2.
                            e.flaps8 = options & 1;
                            e.boostOn = options & 2;
                            e.aprArmed = options & 4;
                            e.antiSkidOn = options & 8;
                            e.antiIce = options / 16;
                            e.elevation = elevation;
                            e.altimeter = 29.92;
                            e.temperature = hot ? Hottest(elevation, e.antiIce) : -45;
                            e.slope = slope;
                            e.heading = 90;
                            // With heading 90, wind -10 becomes 10 kt from 270, a tailwind, and 30
                            // becomes 30 kt from 90, a headwind.
                            e.windDirection = wind < 0 ? 270 : 90;
                            e.windSpeed = std::abs(wind);
                            e.length = length;
                            entries.push_back(e);
                        }
    return entries;
}

bool Finite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double x) { return std::isfinite(x); });
}

} // namespace

// Only accepted entries count toward 100000, so refused draws lengthen the run. The V1 cap figures
// are printed, not asserted.
TEST(TakeoffSweep, HundredThousandAcceptedEntries) {
    TakeoffProcedures procedures = ChartProcedures();
    // With RecordingV1Calc in place, every computation leaves LastV1 for the cap figures.
    procedures.V1Calc = RecordingV1Calc;
    std::vector<Entry> entries = CornerEntries();
    Draw draw;
    int refused = 0;
    int computed = 0, onChart = 0, capActs = 0, capByLines = 0, failures = 0;
    double largestCap = 0;
    Entry largestCapEntry{};
    size_t next = 0;
    while (computed < 100000) {
        Entry e;
        if (next < entries.size())
            e = entries[next++];
        else
            e = RandomEntry(draw);
        if (!Go(e, procedures)) {
            ++refused;
            continue;
        }
        ++computed;
        const auto& r = TakeoffResults;
        const double weight = ChartRegisters.ChartWeight;
        const bool finite =
            Finite({weight, r.MtowClimb, r.MtowBrakeEnergy, r.MtowFieldLength, r.MtowObstacle,
                    r.TakeoffDistance, r.V1, r.VR, r.V2, r.NetSecondSegGradient, r.NetFinalSegGradient,
                    r.TakeoffThrustPct, r.AprThrustPct, r.McThrustPct});
        // Finiteness is checked for every result, off-chart ones included, before off-chart
        // results are skipped.
        EXPECT_TRUE(finite) << "entry " << computed << " elevation " << e.elevation << " temperature "
                            << e.temperature;
        if (PerfInputs.OffChart) continue;
        ++onChart;
        // A dry, field-length-limited weight under the maximum must also fit the runway within
        // 0.01 ft.
        bool ok = finite && weight >= 15000 && weight <= 23500 && r.V1 <= r.VR && r.VR <= r.V2;
        if (PerfInputs.RwyCondition == RunwayConditionKind::Dry && weight == r.MtowFieldLength &&
            weight < 23500)
            ok = ok && r.TakeoffDistance <= PerfInputs.RunwayLength + 0.01;
        // Every failure is counted, but only the first ten are printed in full.
        if (!ok && ++failures <= 10)
            ADD_FAILURE() << "elevation " << e.elevation << " temperature " << e.temperature << " weight "
                          << weight << " V1 " << r.V1 << " VR " << r.VR << " V2 " << r.V2 << " distance "
                          << r.TakeoffDistance << " runway " << PerfInputs.RunwayLength;
        // The cap acted if V1Calc's result exceeds VR. capByLines counts the cases where the chart
        // value alone was already above VR, and the largest cut is kept with its entry for the
        // report.
        if (LastV1.corrected > r.VR) {
            ++capActs;
            if (LastV1.chart > r.VR) ++capByLines;
            if (LastV1.corrected - r.VR > largestCap) {
                largestCap = LastV1.corrected - r.VR;
                largestCapEntry = e;
            }
        }
    }
    EXPECT_EQ(failures, 0);
    std::printf("%d computations (%d entries refused by the page), %d on the chart\n", computed, refused,
                onChart);
    std::printf("V1 capped at VR in %d results (%.2f %% of those on the chart), %d of them with the chart's "
                "line already above VR; largest cut %.2f kt (elevation %g ft, %g C, slope %g %%, anti-ice "
                "%d, flaps %d)\n",
                capActs, 100.0 * capActs / onChart, capByLines, largestCap, largestCapEntry.elevation,
                largestCapEntry.temperature, largestCapEntry.slope, largestCapEntry.antiIce,
                largestCapEntry.flaps8 ? 8 : 20);
}
