/*
 * Checks how ShowTakeoffResults turns the computed takeoff figures in shared state into the two
 * result texts, the limit message and the colours. SetClimbLimitedResult sets one complete result,
 * and each test changes a few fields before the call. Besides returning the view, the call stores
 * the texts in OutputTexts. On the chart it writes the rounded values back into the shared state;
 * off the chart it shows No Data and rounds nothing.
 */
#include "pages/takeoff_results_text.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/numbers.h"
#include "base/shared_state.h"

namespace {

// A climb-limited result at 5280 ft with no obstacle; each case changes what it tests.
void SetClimbLimitedResult() {
    ResetSharedState();
    SetStartupConstants();
    // The separator is shared state, so it is set here and the expected texts use points.
    SetDecimalSeparator('.');
    // The weight equals the climb limit and lies below the field length, brake energy and obstacle
    // limits, so the result is climb limited.
    ChartRegisters.ChartWeight = 21234.56;
    TakeoffResults.MtowFieldLength = 22000.04;
    TakeoffResults.MtowClimb = 21234.56;
    TakeoffResults.MtowBrakeEnergy = 23500;
    TakeoffResults.MtowObstacle = 23500;
    TakeoffResults.TakeoffDistance = 4321.7;
    TakeoffResults.NetSecondSegGradient = 2.46;
    TakeoffResults.NetFinalSegGradient = 9.96;
    TakeoffResults.TakeoffThrustPct = 95.25;
    TakeoffResults.AprThrustPct = 99.96;
    TakeoffResults.McThrustPct = 92.04;
    TakeoffResults.V1 = 112.4;
    TakeoffResults.VR = 115.5;
    TakeoffResults.V2 = 99.5;
    LandingResults.Vref = 128.49;
    PerfInputs.PressureAlt = 5280;
    PerfInputs.WindComponent = 7.5;
    PerfInputs.RunwayLength = 6000;
    PerfInputs.ObstacleMode = ObstacleSidChoice::Neither;
}

// Weights and distances are shown as whole numbers, and gradients and thrusts to tenths with a
// trailing .0 dropped: 9.96 shows 10 and 99.96 shows 100. The dotted leaders fill each line to a
// fixed width, so a wider number takes one dot fewer.
const std::string ExpectedLeft = "Max TOW Allowed ........ 21235 (lb)\r\n"
                                 "Takeoff Distance .......  4322 (ft)\r\n"
                                 "\r\n"
                                 "Net 2nd. Seg. Gradient......2.5 (%)\r\n"
                                 "Net Final Seg. Gradient....10 (%)\r\n"
                                 "\r\n"
                                 "Takeoff Thrust .......... 95.3 (%)\r\n"
                                 "APR Thrust Setting ...... 100 (%)\r\n"
                                 "Max. Continuous Thrust .. 92 (%)\r\n"
                                 "\r\n";
const std::string ExpectedRight = "Pressure Altitude = 5280 ft\r\n"
                                  "8 Kts Headwind\r\n"
                                  "\r\n"
                                  " V1 .......... 112 (Kts)\r\n"
                                  " VR .......... 116 (Kts)\r\n"
                                  " V2 .......... 100 (Kts)\r\n"
                                  "\r\n"
                                  " Return Vref.. 128 (Kts)\r\n";

} // namespace

TEST(TakeoffResultsText, BothTextsCharacterForCharacter) {
    SetClimbLimitedResult();
    TakeoffResultsView view = ShowTakeoffResults();
    // The left text's header names TAKEOFF without "For", unlike the off-chart header.
    EXPECT_EQ(view.TextOutputA, "TAKEOFF,  N850VK\r\n\r\n" + ExpectedLeft);
    EXPECT_EQ(view.TextOutputB, ExpectedRight);
    EXPECT_EQ(OutputTexts.TakeoffOutput1, ExpectedLeft);
    EXPECT_EQ(OutputTexts.TakeoffOutput2, ExpectedRight);
    EXPECT_EQ(view.TextOutputAColour, ResultColour::Black);
    EXPECT_EQ(view.LabelWarning, "Climb Limited!");
    EXPECT_EQ(view.LabelWarningColour, ResultColour::Red);
    EXPECT_EQ(view.Label2, "");
    // The shown values stay rounded in the shared state.
    EXPECT_EQ(ChartRegisters.ChartWeight, 21235);
    EXPECT_EQ(TakeoffResults.MtowClimb, 21235);
    EXPECT_EQ(TakeoffResults.TakeoffThrustPct, 95.3);
    EXPECT_EQ(PerfInputs.WindComponent, 8);
}

TEST(TakeoffResultsText, RegionalDecimalSeparator) {
    SetClimbLimitedResult();
    SetDecimalSeparator(',');
    ShowTakeoffResults();
    // The separator is put back at once because the expected texts are built with points. Only the
    // two tenths values change, and the whole-number text on the right is untouched.
    SetDecimalSeparator('.');
    std::string left = ExpectedLeft;
    left.replace(left.find("2.5 (%)"), 3, "2,5");
    left.replace(left.find("95.3 (%)"), 4, "95,3");
    EXPECT_EQ(OutputTexts.TakeoffOutput1, left);
    EXPECT_EQ(OutputTexts.TakeoffOutput2, ExpectedRight); // whole numbers only; leaders keep their dots
}

TEST(TakeoffResultsText, LimitMessages) {
    constexpr double SID = ObstacleSidChoice::SidGradient, OBS = ObstacleSidChoice::Obstacle;
    struct Case {
        const char* name;
        double weight, fieldLength, climb, brakeEnergy, obstacle, mode, distance;
        const char* message;
    };
    // By these cases, the weight is not limited at the 23500 maximum (also after rounding) or
    // below every limit. Otherwise the weight is compared with each limit in tenths. When several
    // match, the later one in the order field length, climb, brake energy, SID or obstacle is
    // named. In SID or obstacle mode, a field-length match is named as that limit when the takeoff
    // distance is shorter than the 6000 ft runway. Without a mode, the obstacle limit is ignored.
    const Case cases[] = {
        {"at the maximum", 23500, 23500, 23500, 23500, 23500, 0, 5000, "Weight Not Limited!"},
        {"proposed weight below every limit", 20000, 22000, 21000, 23500, 23500, 0, 5000,
         "Weight Not Limited!"},
        {"rounds up to the maximum", 23499.96, 23499.96, 23500, 23500, 23500, 0, 5000, "Weight Not Limited!"},
        {"field length", 22000.01, 22000.04, 23500, 23500, 23500, 0, 5000, "Field Length Limited!"},
        {"climb equal to field length in tenths", 20999.96, 21000.04, 20999.96, 23500, 23500, 0, 5000,
         "Climb Limited!"},
        {"brake energy", 21500, 22000, 23000, 21500.02, 23500, 0, 5000, "Brake Energy Limited!"},
        {"brake energy after climb", 21500, 22000, 21500, 21500, 23500, 0, 5000, "Brake Energy Limited!"},
        {"SID weight", 21000, 22000, 23000, 23500, 21000, SID, 5000, "SID Limited!"},
        {"SID equal to field length, distance short of the runway", 21000, 21000, 23000, 23500, 21000, SID,
         5999.9, "SID Limited!"},
        {"SID mode, field length on a full runway", 21000, 21000, 23000, 23500, 22000, SID, 6000,
         "Field Length Limited!"},
        {"SID mode, field length with runway left over", 21000, 21000, 23000, 23500, 22000, SID, 5800,
         "SID Limited!"},
        {"obstacle weight", 21000, 22000, 23000, 23500, 21000, OBS, 5000, "Obstacle Limited!"},
        {"obstacle mode, field length with runway left over", 21000, 21000, 23000, 23500, 22000, OBS, 5800,
         "Obstacle Limited!"},
        {"obstacle weight without an obstacle", 21000, 22000, 23000, 23500, 21000, 0, 5000,
         "Weight Not Limited!"},
    };
    for (const Case& c : cases) {
        SetClimbLimitedResult();
        // Only the weight, the limits, the mode and the takeoff distance change; the runway stays
        // at 6000 ft.
        ChartRegisters.ChartWeight = c.weight;
        TakeoffResults.MtowFieldLength = c.fieldLength;
        TakeoffResults.MtowClimb = c.climb;
        TakeoffResults.MtowBrakeEnergy = c.brakeEnergy;
        TakeoffResults.MtowObstacle = c.obstacle;
        PerfInputs.ObstacleMode = c.mode;
        TakeoffResults.TakeoffDistance = c.distance;
        TakeoffResultsView view = ShowTakeoffResults();
        EXPECT_EQ(view.LabelWarning, c.message) << c.name;
        EXPECT_EQ(view.LabelWarningColour,
                  std::string(c.message) == "Weight Not Limited!" ? ResultColour::Green : ResultColour::Red)
            << c.name;
    }
}

TEST(TakeoffResultsText, LimitWeightsRoundToTenthsOnlyBelowTheMaximum) {
    // 23499.45 shows 23499 when rounded once, 23500 when first rounded to tenths (23499.5).
    SetClimbLimitedResult();
    // At the 23500 maximum the limit is rounded once; below it, it is rounded to tenths first.
    ChartRegisters.ChartWeight = 23500;
    TakeoffResults.MtowFieldLength = 23499.45;
    ShowTakeoffResults();
    EXPECT_EQ(TakeoffResults.MtowFieldLength, 23499);

    SetClimbLimitedResult();
    ChartRegisters.ChartWeight = 23499;
    TakeoffResults.MtowFieldLength = 23499.45;
    ShowTakeoffResults();
    EXPECT_EQ(TakeoffResults.MtowFieldLength, 23500);
}

TEST(TakeoffResultsText, RoundingAndSecondLeaders) {
    struct Case {
        const char* name;
        std::function<void()> set;
        bool left; // which text holds the line
        const char* line;
    };
    // These cases show that a second-segment gradient of 1.2 is shown as 1.6, and a final gradient
    // under 10 takes a leading blank, also when negative. Values round half up: 9999.5 to 10000,
    // 99.95 to 100. Wind -0.4 shows 0 Kts Headwind and -0.6 shows 1 Kts Tailwind. Each leader
    // gains or loses a dot as the number narrows or widens, as APR 98 and VR 99 show.
    const Case cases[] = {
        {"gradient 1.2 shows 1.6", [] { TakeoffResults.NetSecondSegGradient = 1.2; }, true,
         "Net 2nd. Seg. Gradient......1.6 (%)\r\n"},
        {"gradient 1.55", [] { TakeoffResults.NetSecondSegGradient = 1.55; }, true,
         "Net 2nd. Seg. Gradient......1.6 (%)\r\n"},
        {"gradient 1.64", [] { TakeoffResults.NetSecondSegGradient = 1.64; }, true,
         "Net 2nd. Seg. Gradient......1.6 (%)\r\n"},
        {"gradient 2.0", [] { TakeoffResults.NetSecondSegGradient = 2.0; }, true,
         "Net 2nd. Seg. Gradient......2 (%)\r\n"},
        {"final gradient 9.94", [] { TakeoffResults.NetFinalSegGradient = 9.94; }, true,
         "Net Final Seg. Gradient.... 9.9 (%)\r\n"},
        {"negative final gradient", [] { TakeoffResults.NetFinalSegGradient = -0.26; }, true,
         "Net Final Seg. Gradient.... -0.3 (%)\r\n"},
        {"distance 9999.4", [] { TakeoffResults.TakeoffDistance = 9999.4; }, true,
         "Takeoff Distance .......  9999 (ft)\r\n"},
        {"distance 9999.5", [] { TakeoffResults.TakeoffDistance = 9999.5; }, true,
         "Takeoff Distance ......  10000 (ft)\r\n"},
        {"takeoff thrust 99.94", [] { TakeoffResults.TakeoffThrustPct = 99.94; }, true,
         "Takeoff Thrust .......... 99.9 (%)\r\n"},
        {"takeoff thrust 99.95", [] { TakeoffResults.TakeoffThrustPct = 99.95; }, true,
         "Takeoff Thrust ......... 100 (%)\r\n"},
        {"APR 98", [] { TakeoffResults.AprThrustPct = 98; }, true, "APR Thrust Setting....... 98 (%)\r\n"},
        {"continuous 101.26", [] { TakeoffResults.McThrustPct = 101.26; }, true,
         "Max. Continuous Thrust . 101.3 (%)\r\n"},
        {"wind -0.4", [] { PerfInputs.WindComponent = -0.4; }, false, "\r\n0 Kts Headwind\r\n\r\n"},
        {"wind -0.6", [] { PerfInputs.WindComponent = -0.6; }, false, "\r\n1 Kts Tailwind\r\n\r\n"},
        {"wind 0", [] { PerfInputs.WindComponent = 0; }, false, "\r\n0 Kts Headwind\r\n\r\n"},
        {"V1 99.6", [] { TakeoffResults.V1 = 99.6; }, false, " V1 .......... 100 (Kts)\r\n"},
        {"VR 99.4", [] { TakeoffResults.VR = 99.4; }, false, " VR ........... 99 (Kts)\r\n"},
        {"Vref 131.5", [] { LandingResults.Vref = 131.5; }, false, " Return Vref.. 132 (Kts)\r\n"},
    };
    for (const Case& c : cases) {
        SetClimbLimitedResult();
        c.set();
        ShowTakeoffResults();
        // The left text holds the figures, and the right one the altitude, wind and speeds.
        const std::string& text = c.left ? OutputTexts.TakeoffOutput1 : OutputTexts.TakeoffOutput2;
        EXPECT_NE(text.find(c.line), std::string::npos) << c.name << ":\n" << text;
    }
}

TEST(TakeoffResultsText, OffChart) {
    SetClimbLimitedResult();
    // Off the chart the obstacle warning is still set, since obstacle mode holds a height above
    // 1500 ft.
    PerfInputs.OffChart = true;
    PerfInputs.ObstacleMode = ObstacleSidChoice::Obstacle;
    PerfInputs.ObstacleHeight = 2000;
    TakeoffResultsView view = ShowTakeoffResults();
    EXPECT_EQ(view.LabelWarning, "Off the Takeoff Chart!");
    EXPECT_EQ(view.LabelWarningColour, ResultColour::Red);
    EXPECT_EQ(view.Label2, "Obstacle Height Is Greater Than 1500 ft");
    EXPECT_EQ(view.TextOutputAColour, ResultColour::Black);
    // The off-chart header keeps "For" and three trailing blanks, and each text shows No Data! in
    // place of figures.
    EXPECT_EQ(view.TextOutputA, "TAKEOFF, For  N850VK   \r\n\r\n    No Data!");
    EXPECT_EQ(view.TextOutputB, "\r\n    No Data!");
    EXPECT_EQ(OutputTexts.TakeoffOutput1, view.TextOutputA);
    EXPECT_EQ(OutputTexts.TakeoffOutput2, view.TextOutputB);
    // Nothing is rounded.
    EXPECT_EQ(ChartRegisters.ChartWeight, 21234.56);
    EXPECT_EQ(PerfInputs.WindComponent, 7.5);
    EXPECT_EQ(TakeoffResults.V1, 112.4);
}

TEST(TakeoffResultsText, HighObstacleWarning) {
    struct Case {
        double mode, height;
        const char* label2;
    };
    // The warning is shown only in SID or obstacle mode and only for a height above 1500 ft;
    // exactly 1500 gives none.
    const Case cases[] = {
        {ObstacleSidChoice::Neither, 2000, ""},
        {ObstacleSidChoice::SidGradient, 1500, ""},
        {ObstacleSidChoice::SidGradient, 1500.5, "Obstacle Height Is Greater Than 1500 ft"},
        {ObstacleSidChoice::Obstacle, 2000, "Obstacle Height Is Greater Than 1500 ft"},
    };
    for (const Case& c : cases) {
        SetClimbLimitedResult();
        PerfInputs.ObstacleMode = c.mode;
        PerfInputs.ObstacleHeight = c.height;
        EXPECT_EQ(ShowTakeoffResults().Label2, c.label2) << c.mode << " " << c.height;
    }
}
