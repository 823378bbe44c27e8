// The takeoff page's Go end to end without windows: entry checks, the computation over the aircraft's
// charts, and the result texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/numbers.h"
#include "base/shared_state.h"
#include "pages/takeoff_entry_checks.h"
#include "pages/takeoff_results_text.h"
#include "takeoff/takeoff_driver.h"

namespace {

// Whether a case should end on the chart with results, or off it with the No Data texts.
enum class Expect { OnChart, OffChart };

// One request as typed into the page: box texts, option choices, runway condition and obstacle
// mode, with what the case expects.
struct GoCase {
    const char* name;
    // Boxes 1 to 10 and 13: elevation, heading, length, slope, altimeter, temperature, wind direction,
    // wind speed, SID gradient or obstacle height, SID altitude or obstacle distance, proposed weight.
    const char* elevation;
    const char* length;
    const char* temperature;
    const char* windSpeed;
    // The page reads this through AppState.TORwyCondSaved; each case's name tells which surface it
    // is.
    int16_t runwayCondition;
    bool flaps20, rudderBoostOff, aprOff;
    int antiIce; // 0 off, 1 NAC HT, 2 full
    // 1 is a SID and 2 an obstacle, as MessageByTheLimits reads them; cases with neither use 0.
    double obstacleMode;
    // Boxes 9 and 10 are empty unless the case uses mode 1 or 2.
    const char* box9;
    const char* box10;
    const char* proposedWeight; // nullptr: not used
    Expect expect;
    const char* message; // the limit message when it is plain from the case; nullptr: by the limits
};

// The cases cover each runway condition, both flap settings, boost and APR off, each anti-ice
// setting, a headwind, a proposed weight, a SID and two obstacles, plus two runways too short to
// reach the chart.
const GoCase Cases[] = {
    {"sea level standard day", "0", "10000", "15", "0", 0, false, false, false, 0, 0, "", "", nullptr,
     Expect::OnChart, "Weight Not Limited!"},
    {"sea level, short dry runway", "0", "5000", "15", "0", 0, false, false, false, 0, 0, "", "", nullptr,
     Expect::OnChart, "Field Length Limited!"},
    {"hot and high", "8000", "12000", "35", "0", 0, false, false, false, 0, 0, "", "", nullptr,
     Expect::OnChart, nullptr},
    {"hot and high, flaps 20", "5000", "12000", "40", "0", 0, true, false, false, 0, 0, "", "", nullptr,
     Expect::OnChart, nullptr},
    {"wet", "0", "6000", "15", "0", 1, false, false, false, 0, 0, "", "", nullptr, Expect::OnChart, nullptr},
    {"standing water", "0", "6000", "15", "0", 2, false, false, false, 0, 0, "", "", nullptr, Expect::OnChart,
     nullptr},
    {"slush", "0", "6000", "15", "0", 3, false, false, false, 0, 0, "", "", nullptr, Expect::OnChart,
     nullptr},
    {"loose snow, wet", "0", "6000", "-5", "0", 4, false, false, false, 0, 0, "", "", nullptr,
     Expect::OnChart, nullptr},
    {"loose snow, dry", "0", "6000", "-5", "0", 5, false, false, false, 0, 0, "", "", nullptr,
     Expect::OnChart, nullptr},
    {"compacted snow", "0", "6000", "-5", "0", 6, false, false, false, 0, 0, "", "", nullptr, Expect::OnChart,
     nullptr},
    {"wet ice", "0", "9000", "-5", "0", 7, false, false, false, 0, 0, "", "", nullptr, Expect::OnChart,
     nullptr},
    {"flaps 20, short runway", "0", "5000", "15", "0", 0, true, false, false, 0, 0, "", "", nullptr,
     Expect::OnChart, nullptr},
    {"rudder boost off", "0", "5500", "15", "0", 0, false, true, false, 0, 0, "", "", nullptr,
     Expect::OnChart, "Field Length Limited!"},
    {"APR off", "0", "5500", "15", "0", 0, false, false, true, 0, 0, "", "", nullptr, Expect::OnChart,
     "Field Length Limited!"},
    {"anti-ice NAC HT", "2000", "6000", "5", "0", 0, false, false, false, 1, 0, "", "", nullptr,
     Expect::OnChart, nullptr},
    {"anti-ice full", "2000", "6000", "5", "0", 0, false, false, false, 2, 0, "", "", nullptr,
     Expect::OnChart, nullptr},
    {"headwind", "0", "5000", "15", "15", 0, false, false, false, 0, 0, "", "", nullptr, Expect::OnChart,
     nullptr},
    {"proposed weight below the limits", "0", "10000", "15", "0", 0, false, false, false, 0, 0, "", "",
     "20000", Expect::OnChart, "Weight Not Limited!"},
    {"steep SID", "0", "10000", "15", "0", 0, false, false, false, 0, 1, "600", "1200", nullptr,
     Expect::OnChart, "SID Limited!"},
    {"low obstacle", "0", "10000", "15", "0", 0, false, false, false, 0, 2, "500", "2000", nullptr,
     Expect::OnChart, "Obstacle Limited!"},
    {"high obstacle", "0", "10000", "15", "0", 0, false, false, false, 0, 2, "2500", "25000", nullptr,
     Expect::OnChart, "Obstacle Limited!"},
    {"runway too short", "0", "1800", "15", "0", 0, false, false, false, 0, 0, "", "", nullptr,
     Expect::OffChart, nullptr},
    {"wet ice, short runway", "0", "5000", "15", "0", 7, false, false, false, 0, 0, "", "", nullptr,
     Expect::OffChart, nullptr},
};

// What the limit rules say for the limits the computation left (before the page rounds them).
std::string MessageByTheLimits(double weight, double runwayLength) {
    // Exact equality with the maximum returns at once, before a limit that ties with it in tenths
    // could name a cause.
    if (weight == AircraftLimits.MaxTakeoffWeight) return "Weight Not Limited!";
    auto tenths = [](double x) { return RoundHalfUp(x, 1); };
    const auto& r = TakeoffResults;
    // Weight and limits are compared in tenths, so a limit that differs from the weight only past
    // the first decimal still counts as the one that set it.
    double w = tenths(weight), mode = PerfInputs.ObstacleMode;
    std::string message = "Weight Not Limited!";
    // Later checks overwrite earlier ones, so on a tie brake energy wins over climb, and climb
    // over field length.
    if (w == tenths(r.MtowFieldLength)) message = "Field Length Limited!";
    if (w == tenths(r.MtowClimb)) message = "Climb Limited!";
    if (w == tenths(r.MtowBrakeEnergy)) message = "Brake Energy Limited!";
    // With a SID or obstacle, its own limit is reported as SID or obstacle limited, overriding the
    // others. So is a field-length limit whose distance is shorter than the runway.
    if (w == tenths(r.MtowObstacle) || (w == tenths(r.MtowFieldLength) && r.TakeoffDistance < runwayLength)) {
        if (mode == 1) message = "SID Limited!";
        if (mode == 2) message = "Obstacle Limited!";
    }
    return message;
}

} // namespace

TEST(TakeoffGo, EndToEndOverTheCharts) {
    for (const GoCase& c : Cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from fresh shared state and startup constants, with the point as
        // decimal separator so texts like "29.92" are read as written.
        ResetSharedState();
        SetStartupConstants();
        SetDecimalSeparator('.');
        TakeoffBoxTexts boxes;
        boxes[1] = c.elevation;
        // Heading and wind direction are both 90, so any wind speed is a straight headwind.
        boxes[2] = "90";
        boxes[3] = c.length;
        boxes[4] = "0";
        boxes[5] = "29.92";
        boxes[6] = c.temperature;
        boxes[7] = "90";
        boxes[8] = c.windSpeed;
        boxes[9] = c.box9;
        boxes[10] = c.box10;
        // Without a proposed weight, box 13 reads "0" and UseProposedWeight stays off.
        boxes[13] = c.proposedWeight ? c.proposedWeight : "0";
        TakeoffOptionStates options;
        options.Flaps1 = !c.flaps20;
        options.Flaps2 = c.flaps20;
        options.RB1 = !c.rudderBoostOff;
        options.RB2 = c.rudderBoostOff;
        options.APR1 = !c.aprOff;
        options.APR2 = c.aprOff;
        options.EAI1 = c.antiIce == 0;
        options.EAI2 = c.antiIce == 1;
        options.EAI3 = c.antiIce == 2;
        options.UseProposedWeight = c.proposedWeight != nullptr;
        AppState.TORwyCondSaved = c.runwayCondition;
        PerfInputs.ObstacleMode = c.obstacleMode;

        // ASSERT ends the whole test, not just this case, if any case's entries are refused.
        ASSERT_EQ(TakeoffEntryChecks(boxes, options), "");
        const double fieldAltitude = PerfInputs.PressureAlt;
        CalcTakeoff();
        // The computation must leave the field's pressure altitude as the checks set it, and hand
        // back ChartTemp as OatC in Fahrenheit.
        EXPECT_EQ(PerfInputs.PressureAlt, fieldAltitude);
        EXPECT_DOUBLE_EQ(PerfInputs.ChartTemp, PerfInputs.OatC * 9 / 5 + 32);
        // Puts ChartTemp back in Celsius, its unit before CalcTakeoff, before the results page
        // runs.
        PerfInputs.ChartTemp = PerfInputs.OatC;

        const double weight = ChartRegisters.ChartWeight;
        const auto r = TakeoffResults;
        const double runway = PerfInputs.RunwayLength;
        // Worked out from the unrounded limits, before ShowTakeoffResults runs.
        const std::string byTheLimits = MessageByTheLimits(weight, runway);
        TakeoffResultsView view = ShowTakeoffResults();

        if (c.expect == Expect::OffChart) {
            EXPECT_TRUE(PerfInputs.OffChart);
            EXPECT_EQ(view.LabelWarning, "Off the Takeoff Chart!");
            EXPECT_EQ(view.TextOutputA, "TAKEOFF, For  N850VK   \r\n\r\n    No Data!");
            EXPECT_EQ(view.TextOutputB, "\r\n    No Data!");
            // Off-chart cases check only the warning and the No Data texts.
            continue;
        }
        ASSERT_FALSE(PerfInputs.OffChart);
        EXPECT_GE(weight, 15000);
        EXPECT_LE(weight, 23500);
        // The weight must be the least limit, capped at 23500 and at any proposed weight. For
        // example, the proposed 20000 under higher limits gives 20000, with no limit matching and
        // so "Weight Not Limited!".
        double least = std::min({r.MtowFieldLength, r.MtowClimb, r.MtowBrakeEnergy, r.MtowObstacle, 23500.0});
        if (c.proposedWeight) least = std::min(least, LenientNumber(c.proposedWeight));
        EXPECT_EQ(weight, least);
        EXPECT_EQ(view.LabelWarning, byTheLimits);
        if (c.message) {
            EXPECT_EQ(view.LabelWarning, c.message);
        }
        EXPECT_EQ(view.LabelWarningColour,
                  byTheLimits == "Weight Not Limited!" ? ResultColour::Green : ResultColour::Red);
        // A dry, field-length-limited weight below the maximum must use the runway closely: its
        // distance must lie between 5 ft short and 0.5 ft over the length.
        if (c.runwayCondition == RunwayConditionKind::Dry && weight == r.MtowFieldLength && weight < 23500) {
            // The field-length-limited weight's distance fits the runway.
            EXPECT_LE(r.TakeoffDistance, runway + 0.5);
            EXPECT_GE(r.TakeoffDistance, runway - 5);
        }
        // No limit lets the distance, factored on a runway that is not dry, exceed the runway.
        EXPECT_LE(r.TakeoffDistance, runway + 0.5);
        EXPECT_LE(r.V1, r.VR);
        const std::string shownWeight =
            "Max TOW Allowed ........ " + NumberText(RoundHalfUp(weight)) + " (lb)\r\n";
        // rfind at position 0 checks that the text starts with the header and the rounded weight
        // line.
        EXPECT_EQ(view.TextOutputA.rfind("TAKEOFF,  N850VK\r\n\r\n" + shownWeight, 0), 0u)
            << view.TextOutputA;
        // After the header, text A must equal TakeoffOutput1 exactly, and text B must equal
        // TakeoffOutput2.
        EXPECT_EQ(view.TextOutputA.substr(std::string("TAKEOFF,  N850VK\r\n\r\n").size()),
                  OutputTexts.TakeoffOutput1);
        EXPECT_EQ(view.TextOutputB, OutputTexts.TakeoffOutput2);
    }
}
