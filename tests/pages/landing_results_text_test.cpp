/*
 * Checks ShowLandingResults, which turns the stored landing results and inputs into two output
 * texts, a warning caption and colours, and also keeps the texts in OutputTexts. SetLandingResult
 * builds one baseline landing, and each test changes a few fields before the call. On a normal
 * landing the call rounds the distances, the thrust and the wind component in place, and it
 * derives the factored and dry field lengths from the rounded distance. When the result is off the
 * chart, it shows "No Data!" and rounds nothing.
 */
#include "pages/landing_results_text.h"

#include <gtest/gtest.h>

#include "base/numbers.h"
#include "base/shared_state.h"

namespace {

// A landing at 5280 ft, 19500 lb, on a 6000-ft dry runway; each case changes what it tests.
void SetLandingResult() {
    // ShowLandingResults rounds values in place, so every case first rebuilds the whole state.
    ResetSharedState();
    SetStartupConstants();
    SetDecimalSeparator('.');
    AppState.TailNumber = "N123VK";
    ChartRegisters.ChartWeight = 19500;
    PerfInputs.PressureAlt = 5280;
    PerfInputs.WindComponent = 7.5;
    PerfInputs.RunwayLength = 6000;
    PerfInputs.RwyCondition = 0;
    auto& r = LandingResults;
    r.MlwLandingDist = 19500;
    r.MlwFactoredDist = 19500;
    r.MlwClimb = 23100;
    r.MlwBrakeEnergy = 21345.5;
    r.MlwTurnAround = 9876.4;
    // 3415.7625 rounds to 3416, and 3416 / 0.6 = 5693.3 is shown as 5693. The factored value set
    // two lines down is unrounded and is recomputed by the call.
    r.LandingDistance = 3415.7625;
    r.LandingDistanceDry = 3415.7625;
    r.FactoredLandingDist = 3415.7625 / 0.6;
    r.ApprClimbGradient = 4.25;
    r.LandClimbGradient = 10.04;
    r.Vref = 139.5;
    r.ApproachClimbSpeed = 99.5;
    r.VappFlapsUp = 99.4;
    r.VappFlaps8 = 150.5;
    r.VappFlaps20 = 140;
    r.GoAroundThrustPct = 99.96;
}

// 21345.5 shows as 21346 and 9876.4 as 9876, with one more dot in the leader for the four-digit
// value. The gradient 4.25 shows as 4.3 and 10.04 as 10.
const std::string ExpectedLeft = "Landing Weight ....... 19500 (lb)\r\n"
                                 "Weight Limited By:\r\n"
                                 " By Landing Distance....... 19500 (lb)\r\n"
                                 " By Climb Requirements..... 23100 (lb)\r\n"
                                 " By Brake Energy........... 21346 (lb)\r\n"
                                 " By Turn-Around Limit....... 9876 (lb)\r\n"
                                 "\r\n"
                                 "Landing Distance .........  3416 (ft)\r\n"
                                 "Factored Land. Dist. (60%)  5693 (ft)\r\n"
                                 "\r\n"
                                 "Appr. Climb Gradient: 4.3 (%)\r\n"
                                 "Land. Climb Gradient: 10 (%)\r\n";
// The wind 7.5 shows as 8 kts of headwind, Vref 139.5 as 140, 99.5 as 100, 99.4 as 99, 150.5 as
// 151, and the thrust 99.96 as 100. A three-digit speed takes one fewer dot than a two-digit one.
const std::string ExpectedRight = " (Pr. Alt.=  5280 ft)\r\n"
                                  " (8 kts, Headwind)\r\n"
                                  "\r\n"
                                  "Landing Speed Vref.... 140 (Kts)\r\n"
                                  "Approach Climb Speed.. 100 (Kts)\r\n"
                                  "\r\n"
                                  "Abnormal Landings - Appr. Speeds:\r\n"
                                  "Flaps Up - Vapp...... 99 (Kts)\r\n"
                                  "Flaps 8 - Vapp...... 151 (Kts)\r\n"
                                  "Flaps 20 - Vapp..... 140 (Kts)\r\n"
                                  "\r\n"
                                  "Go-Around Thrust ..... 100 (%)\r\n";

} // namespace

TEST(LandingResultsText, NothingExceeded) {
    SetLandingResult();
    LandingResultsView view = ShowLandingResults();
    EXPECT_EQ(view.LabelWarning, "");
    EXPECT_EQ(view.LabelWarningColour, ResultColour::Green);
    EXPECT_EQ(view.TextOutputAColour, ResultColour::Black);
    EXPECT_EQ(OutputTexts.LandingOutput1, ExpectedLeft);
    EXPECT_EQ(OutputTexts.LandingOutput2, ExpectedRight);
    EXPECT_EQ(view.TextOutputA, "(N123VK)\r\n\r\n" + ExpectedLeft);
    EXPECT_EQ(view.TextOutputB, ExpectedRight);
    // Rounded in place: the factored distance from the rounded distance.
    EXPECT_EQ(LandingResults.LandingDistance, 3416);
    EXPECT_EQ(LandingResults.FactoredLandingDist, 5693);
    // On a dry runway, the dry field length equals the factored distance.
    EXPECT_EQ(LandingResults.DryFieldLength, 5693);
    EXPECT_EQ(LandingResults.GoAroundThrustPct, 100);
    EXPECT_EQ(PerfInputs.WindComponent, 8);
}

TEST(LandingResultsText, Warnings) {
    struct {
        const char* name;
        double weight;
        double distance;
        double runway;
        const char* warning;
    } cases[] = {
        {"heavy", 21000, 4000, 7000, "Weight > 19500 lb!"},
        // 4000 / 0.6 = 6666.67 shows 6667.
        {"factored 1 ft over", 21000, 4000, 6666, "Lnding Field Length > Runway Length!"},
        {"factored exactly equal", 19500, 4000, 6667, ""},
        {"distance over too", 21000, 4000, 3999, "Landing Distance > Runway Length!"},
        // The comparison is with the rounded distance: 3999.4 shows 3999.
        {"rounded distance fits", 19500, 3999.4, 6665, ""},
    };
    // The factored distance must strictly exceed the runway to warn, so 6667 against 6667 raises
    // nothing. The weight warning is overwritten by either distance warning.
    for (const auto& c : cases) {
        SetLandingResult();
        ChartRegisters.ChartWeight = c.weight;
        LandingResults.LandingDistance = c.distance;
        PerfInputs.RunwayLength = c.runway;
        LandingResultsView view = ShowLandingResults();
        EXPECT_EQ(view.LabelWarning, c.warning) << c.name;
        EXPECT_EQ(view.LabelWarningColour, *c.warning ? ResultColour::Red : ResultColour::Green) << c.name;
    }
}

// A distance of 6000 gives a factored distance of 10000. Its five digits shorten that leader by
// one space.
TEST(LandingResultsText, SecondLeadersRoundingAndTailwind) {
    SetLandingResult();
    LandingResults.LandingDistance = 6000;
    LandingResults.MlwClimb = 18765.5;
    // -3.5 is rounded to -3 and shown as 3 kts. The sign selects the word Tailwind.
    PerfInputs.WindComponent = -3.5;
    PerfInputs.RunwayLength = 12000;
    ShowLandingResults();
    const std::string& left = OutputTexts.LandingOutput1;
    EXPECT_NE(left.find("Landing Distance .........  6000 (ft)\r\n"), std::string::npos) << left;
    EXPECT_NE(left.find("Factored Land. Dist. (60%) 10000 (ft)\r\n"), std::string::npos) << left;
    EXPECT_NE(left.find(" By Climb Requirements..... 18766 (lb)\r\n"), std::string::npos) << left;
    const std::string start = " (Pr. Alt.=  5280 ft)\r\n (3 kts, Tailwind)\r\n\r\n";
    EXPECT_EQ(OutputTexts.LandingOutput2.substr(0, start.size()), start);
    EXPECT_EQ(PerfInputs.WindComponent, -3);
}

TEST(LandingResultsText, DryRunwayBlockOnAWetRunway) {
    SetLandingResult();
    PerfInputs.RwyCondition = 1;
    // The dry block's field length is 9000 / 0.6 = 15000. The five-digit wet distance 10350 takes
    // a leader one dot shorter, and its factored distance is 10350 / 0.6 = 17250.
    PerfInputs.RunwayLength = 17000;
    LandingResults.LandingDistance = 10350;
    LandingResults.LandingDistanceDry = 9000;
    ShowLandingResults();
    EXPECT_EQ(OutputTexts.LandingOutput2, ExpectedRight + "--------------------------\r\n"
                                                          "Dry Runway Landing\r\n"
                                                          "Distance ...  9000 (ft)\r\n"
                                                          "Field Length 15000 (ft)\r\n"
                                                          "\r\n");
    EXPECT_NE(OutputTexts.LandingOutput1.find("Landing Distance ........  10350 (ft)"), std::string::npos);
    EXPECT_NE(OutputTexts.LandingOutput1.find("Factored Land. Dist. (60%) 17250 (ft)"), std::string::npos);
}

TEST(LandingResultsText, OffTheChart) {
    SetLandingResult();
    PerfInputs.OffChart = true;
    // These values are not whole numbers, so any rounding would show in the checks at the end.
    ChartRegisters.ChartWeight = 19500.4;
    LandingResults.LandingDistance = 3415.7625;
    LandingResultsView view = ShowLandingResults();
    EXPECT_EQ(view.LabelWarning, "Off the Landing Chart!");
    EXPECT_EQ(view.LabelWarningColour, ResultColour::Red);
    EXPECT_EQ(view.TextOutputA, "(N123VK)\r\n\r\n    No Data!");
    EXPECT_EQ(view.TextOutputB, "\r\n    No Data!");
    EXPECT_EQ(OutputTexts.LandingOutput1, view.TextOutputA);
    EXPECT_EQ(OutputTexts.LandingOutput2, view.TextOutputB);
    // Nothing rounded.
    EXPECT_EQ(ChartRegisters.ChartWeight, 19500.4);
    EXPECT_EQ(LandingResults.LandingDistance, 3415.7625);
    EXPECT_EQ(PerfInputs.WindComponent, 7.5);
}

TEST(LandingResultsText, RegionalDecimalSeparator) {
    SetLandingResult();
    SetDecimalSeparator(',');
    ShowLandingResults();
    EXPECT_NE(OutputTexts.LandingOutput1.find("Appr. Climb Gradient: 4,3 (%)"), std::string::npos);
    // The separator is set globally, so it is set back to '.' for any code that runs after this
    // test.
    SetDecimalSeparator('.');
}

TEST(LandingResultsText, FactoredDistanceFromTheRoundedDistance) {
    // 3000.4 / 0.6 = 5000.67, but the page shows 3000 and 3000 / 0.6 = 5000.
    SetLandingResult();
    LandingResults.LandingDistance = 3000.4;
    // The dry distance is also set unrounded, so the dry field length is shown to be derived from
    // the rounded value.
    LandingResults.FactoredLandingDist = 3000.4 / 0.6;
    LandingResults.LandingDistanceDry = 3000.4;
    ShowLandingResults();
    EXPECT_EQ(LandingResults.LandingDistance, 3000);
    EXPECT_EQ(LandingResults.FactoredLandingDist, 5000);
    EXPECT_EQ(LandingResults.DryFieldLength, 5000);
}
