// The landing page's entry checks without windows: the message lists and what is stored.
#include "pages/landing_entry_checks.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "base/shared_state.h"

namespace {

std::string List(const std::vector<std::string>& items) {
    if (items.empty()) return "";
    std::string text = "Please check the following:\r\n";
    for (const std::string& item : items)
        text += item + "\r\n";
    return text;
}

// Returns the ten box texts, indexed as the page's boxes; every case below starts from these. Slot
// 0 is unused, and the boxes are 1 elevation, 2 runway heading, 3 runway length, 4 slope, 5
// altimeter, 6 temperature, 7 wind direction, 8 wind speed and 9 weight, as the second test's
// pairs show. As given, they raise no item: the wind blows from 90 at 10 kt onto heading 90.
LandingBoxTexts GoodBoxes() {
    return {"", "0", "90", "6000", "0", "29.92", "15", "90", "10", "18000"};
}

class LandingEntryChecksTest : public ::testing::Test {
  protected:
    // LandingEntryChecks writes stored entries and output texts into shared state. Each test must
    // therefore begin from the reset state with the startup constants set.
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
    }
};

// One row of the table. It holds the name printed on failure, the edit made to the good boxes and
// to default options, and the item lines expected in the order the page lists them.
struct Case {
    const char* name;
    std::function<void(LandingBoxTexts&, LandingOptionStates&)> change;
    std::vector<std::string> expected;
};

TEST_F(LandingEntryChecksTest, EachCheckListsItsItemAtItsBounds) {
    using B = LandingBoxTexts;
    using O = LandingOptionStates;
    // In the "empty page" row, only the altimeter and the runway length are required, so the other
    // empty boxes raise nothing. "3012" is accepted as an altimeter shorthand, and the third test
    // shows it stored as 30.12.
    const Case cases[] = {
        {"good", [](B&, O&) {}, {}},
        {"empty page", [](B& b, O&) { b = {}; }, {"Barometric Pressure", "Runway Length"}},
        {"elevation below 0", [](B& b, O&) { b[1] = "-1"; }, {"Field Elevation"}},
        {"altimeter shorthand", [](B& b, O&) { b[5] = "3012"; }, {}},
        {"altimeter 17.9", [](B& b, O&) { b[5] = "17.9"; }, {"Barometric Pressure"}},
        {"heading 361", [](B& b, O&) { b[2] = "361"; }, {"Runway Heading"}},
        {"wind direction 361", [](B& b, O&) { b[7] = "361"; }, {"Wind Direction"}},
        {"tailwind 10.5",
         [](B& b, O&) {
             // A wind from 270 onto heading 90 is straight behind the aircraft, so 10.5 kt passes
             // the 10 kt named in the message.
             b[7] = "270";
             b[8] = "10.5";
         },
         {"10 Kts of Tailwind Exceeded!"}},
        {"runway 1500", [](B& b, O&) { b[3] = "1500"; }, {}},
        {"runway 17500", [](B& b, O&) { b[3] = "17500"; }, {}},
        {"runway 1499", [](B& b, O&) { b[3] = "1499"; }, {"Runway Length"}},
        {"runway 17501", [](B& b, O&) { b[3] = "17501"; }, {"Runway Length"}},
        {"slope 2.41", [](B& b, O&) { b[4] = "2.41"; }, {"Runway Slope"}},
        {"temperature 55", [](B& b, O&) { b[6] = "55"; }, {}},
        {"temperature 55.5", [](B& b, O&) { b[6] = "55.5"; }, {"Temperature Too High"}},
        {"temperature -60", [](B& b, O&) { b[6] = "-60"; }, {}},
        {"11 with nacelle heat",
         [](B& b, O& o) {
             b[6] = "11";
             // EAI1 is cleared so that only one anti-ice option is chosen. Here EAI2 is set at 11
             // degrees, which raises the anti-ice item; the next row sets EAI3 at the same
             // temperature and raises nothing.
             o.EAI1 = false;
             o.EAI2 = true;
         },
         {"Temp > 10 Deg. With Anti-Ice On!"}},
        {"11 with full anti-ice",
         [](B& b, O& o) {
             b[6] = "11";
             o.EAI1 = false;
             o.EAI3 = true;
         },
         {}},
        {"every box refused, in the page's order: no line computed from them",
         [](B& b, O& o) {
             // Every box is out of range: runway 100, slope 3, altimeter 15, wind direction 541
             // and weight 100. Temperature 60 is still not reported as too high, because checks
             // computed from the boxes are skipped once any box is refused. The anti-ice line is
             // still listed.
             b = {"", "-1", "361", "100", "3", "15", "60", "541", "20", "100"};
             o.EAI1 = false;
             o.EAI2 = true;
         },
         {"Field Elevation", "Barometric Pressure", "Runway Heading", "Wind Direction", "Runway Length",
          "Runway Slope", "Temp > 10 Deg. With Anti-Ice On!", "Weight"}},
        {"every computed check fails, in the page's order",
         [](B& b, O& o) {
             // Elevation 16000 at 29.92 raises both altitude lines. A tailwind of 11 kt,
             // temperature 60 and NAC HT raise the rest. Weight 0 still passes.
             b = {"", "16000", "90", "6000", "0", "29.92", "60", "270", "11", "0"};
             o.EAI1 = false;
             o.EAI2 = true;
         },
         {"Pressure Altitude", "Above 14,000 ft!", "10 Kts of Tailwind Exceeded!", "Temperature Too High",
          "Temp > 10 Deg. With Anti-Ice On!"}},
        {"weight 0", [](B& b, O&) { b[9] = "0"; }, {}},
        {"weight 14999", [](B& b, O&) { b[9] = "14999"; }, {"Weight"}},
        {"weight 15000", [](B& b, O&) { b[9] = "15000"; }, {}},
        {"weight 21000", [](B& b, O&) { b[9] = "21000"; }, {}},
        {"weight 23501", [](B& b, O&) { b[9] = "23501"; }, {"Weight"}},
    };
    for (const Case& c : cases) {
        // The fixture's SetUp runs once per TEST_F, so each row resets the shared state itself.
        // Without this, values stored by an earlier row would carry into the next.
        ResetSharedState();
        SetStartupConstants();
        LandingBoxTexts boxes = GoodBoxes();
        LandingOptionStates options;
        c.change(boxes, options);
        EXPECT_EQ(LandingEntryChecks(boxes, options), List(c.expected)) << c.name;
    }
}

// Go reads each box's whole text: a text whose leading part alone is a number is listed under the box's
// own line (the temperature and wind speed, which have no range here, under "Temperature" and "Wind Speed").
TEST_F(LandingEntryChecksTest, ABoxThatIsNoWholeNumberIsListedUnderItsOwnLine) {
    const std::pair<int, std::vector<std::string>> cases[] = {
        {1, {"1e3", "Field Elevation"}},
        {2, {"90x", "Runway Heading"}},
        {3, {"6000 6", "Runway Length"}},
        {4, {"0,5", "Runway Slope"}},
        {5, {"29,92", "Barometric Pressure"}},
        {6, {"-2,5", "Temperature"}},
        {7, {"90,5", "Wind Direction"}},
        {8, {"10!", "Wind Speed"}},
        {9, {"18000;", "Weight"}},
    };
    for (const auto& [box, textAndLine] : cases) {
        // Labels any failure with the box index and the text that was tried.
        SCOPED_TRACE(std::to_string(box) + " \"" + textAndLine[0] + "\"");
        ResetSharedState();
        SetStartupConstants();
        LandingBoxTexts boxes = GoodBoxes();
        // Only the box under test is changed; all the other boxes keep their good texts.
        boxes[static_cast<size_t>(box)] = textAndLine[0];
        EXPECT_EQ(LandingEntryChecks(boxes, LandingOptionStates{}), List({textAndLine[1]}));
    }
}

TEST_F(LandingEntryChecksTest, PassingEntriesAreStoredForTheComputation) {
    LandingBoxTexts boxes = GoodBoxes();
    // The altimeter shorthand is rewritten in the box itself and stored as a number (checked
    // below).
    boxes[5] = "3012";
    boxes[8] = "25"; // straight down the runway: 25 kt of headwind, capped at 20
    boxes[6] = "-60";
    // A weight of 0 is stored as 19500, both as the entered weight and as the chart weight.
    boxes[9] = "0";
    LandingOptionStates options;
    options.EAI1 = false;
    options.EAI3 = true;
    options.SPL1 = false;
    options.SPL2 = true;
    options.ASK1 = false;
    options.ASK2 = true;
    // The runway condition is taken from the landing copy in AppState, not from the options.
    // TOAntiIceSaved is set so the test can show that only the landing copy of anti-ice changes.
    AppState.LDRwyCondSaved = RunwayConditionKind::CompactedSnow;
    AppState.TOAntiIceSaved = AntiIceSetting::NacHt;

    ASSERT_EQ(LandingEntryChecks(boxes, options), "");
    EXPECT_EQ(boxes[5], "30.12");
    EXPECT_EQ(PageEntries.AltimeterSetting, 30.12);
    EXPECT_EQ(PerfInputs.PressureAlt, 0); // -200 raised to 0
    EXPECT_EQ(PerfInputs.WindComponent, 20);
    EXPECT_EQ(PageEntries.TemperatureIn[1], -60);
    // The entered -60 is kept in TemperatureIn, while the chart and outside temperatures are
    // stored as 0.
    EXPECT_EQ(PerfInputs.ChartTemp, 0);
    EXPECT_EQ(PerfInputs.OatC, 0);
    EXPECT_EQ(PerfInputs.AntiIceMode, AntiIceSetting::Full);
    EXPECT_EQ(AppState.LDAntiIceSaved, AntiIceSetting::Full);
    EXPECT_EQ(AppState.TOAntiIceSaved, AntiIceSetting::NacHt);
    EXPECT_EQ(PerfInputs.SpoilerMode, SpoilerSetting::Manual);
    EXPECT_EQ(AppState.LDSpoilerSaved, SpoilerSetting::Manual);
    EXPECT_EQ(PerfInputs.AntiSkid, AntiSkidSetting::Off);
    EXPECT_EQ(AppState.LDAntiSkidSaved, AntiSkidSetting::Off);
    EXPECT_EQ(PerfInputs.RwyCondition, RunwayConditionKind::CompactedSnow);
    EXPECT_EQ(PerfInputs.RwyCondFactorLD, 1.1);
    EXPECT_EQ(PerfInputs.EnteredWeight, 19500);
    EXPECT_EQ(ChartRegisters.ChartWeight, 19500);
    EXPECT_EQ(PerfInputs.RunwayLength, 6000);
    EXPECT_FALSE(PerfInputs.OffChart);
}

TEST_F(LandingEntryChecksTest, FailedGoLeavesTheDriverInputsAlone) {
    // 777 is a marker: if Go wrote a weight, this value would be overwritten.
    ChartRegisters.ChartWeight = 777;
    PerfInputs.WindComponent = 0;
    LandingBoxTexts boxes = GoodBoxes();
    boxes[8] = "25";
    boxes[9] = "14999";
    AppState.LDRwyCondSaved = RunwayConditionKind::Slush;
    LandingOptionStates options;
    options.SPL1 = false;
    options.SPL2 = true;
    EXPECT_EQ(LandingEntryChecks(boxes, options), List({"Weight"}));
    // The options, their saved copies and the runway condition were read before the failure and stay.
    EXPECT_EQ(PerfInputs.SpoilerMode, SpoilerSetting::Manual);
    EXPECT_EQ(AppState.LDSpoilerSaved, SpoilerSetting::Manual);
    EXPECT_EQ(PerfInputs.RwyCondition, RunwayConditionKind::Slush);
    EXPECT_EQ(PageEntries.WindSpeedIn[1], 25);
    EXPECT_EQ(PerfInputs.WindComponent, 25); // the cap belongs to a passing Go
    EXPECT_EQ(ChartRegisters.ChartWeight, 777);
    // On failure, the item list becomes the first kept output and the second kept output is
    // cleared.
    EXPECT_EQ(OutputTexts.LandingOutput1, List({"Weight"}));
    EXPECT_EQ(OutputTexts.LandingOutput2, "");
}

// The loaded and cleared headers differ only by " - 1" after LANDING.
TEST_F(LandingEntryChecksTest, OutputHeaders) {
    EXPECT_EQ(LandingLoadedOutputA(), "LANDING, For  N850VK\r\n\r\n");
    EXPECT_EQ(LandingClearedOutputA(), "LANDING - 1, For  N850VK\r\n\r\n");
}

} // namespace
