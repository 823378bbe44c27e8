// The takeoff page's entry checks without windows: the message lists and what is stored.
#include "pages/takeoff_entry_checks.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "base/shared_state.h"

namespace {

// Builds the text the checks are expected to return: empty when nothing is listed, otherwise the
// heading line and then each item, with every line ended by CRLF as the page writes it.
std::string List(const std::vector<std::string>& items) {
    if (items.empty()) return "";
    std::string text = "Please check the following:\r\n";
    for (const std::string& item : items)
        text += item + "\r\n";
    return text;
}

// Entries that pass: a sea-level-ish field on a standard day.
TakeoffBoxTexts GoodBoxes() {
    // Index 0 and boxes 9 to 12 are blank. By the cases below, box 1 is field elevation, 2
    // heading, 3 runway length, 4 slope, 5 altimeter, 6 temperature, 7 and 8 wind direction and
    // speed, 9 and 10 the SID or obstacle pair, and 13 weight.
    return {"", "1000", "90", "6000", "0", "29.92", "15", "90", "10", "", "", "", "", "20000"};
}

class TakeoffEntryChecksTest : public ::testing::Test {
  protected:
    // TakeoffEntryChecks reads and writes the shared PageEntries, PerfInputs, AppState and
    // OutputTexts, so each test starts from a reset state with the startup constants set again;
    // otherwise one test's stored values would carry into the next.
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
    }
};

TEST_F(TakeoffEntryChecksTest, EmptyPageListsTheStatedItemsAndFillsZeros) {
    TakeoffBoxTexts boxes{};
    TakeoffOptionStates options;
    // With the weight option off, the empty weight box is neither checked nor filled.
    options.UseProposedWeight = false;
    // Empty boxes read as 0. Field elevation, heading, slope, temperature and wind all pass at 0,
    // while the altimeter setting and the runway length are below their lower bounds.
    const std::string messages = TakeoffEntryChecks(boxes, options);
    // The altimeter setting 0 is refused: nothing computed from it (a pressure altitude of 29920 ft and
    // its temperature limit) is listed.
    EXPECT_EQ(messages, List({"Barometric Pressure", "Runway Length"}));
    // Each empty box from 1 to 10 is written back as "0", so the box holds the value that was
    // checked.
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(boxes[i], "0") << i;
    EXPECT_EQ(boxes[11], "txt11");
    EXPECT_EQ(boxes[12], "txt12");
    EXPECT_EQ(boxes[13], "");
    // The message list also becomes the first output text, and the second output text is cleared.
    EXPECT_EQ(OutputTexts.TakeoffOutput1, messages);
    EXPECT_EQ(OutputTexts.TakeoffOutput2, "");
}

// One row of the bounds table: a name for the failure output, a change applied to the passing
// boxes and options, and the items expected in the order the page lists them.
struct Case {
    const char* name;
    std::function<void(TakeoffBoxTexts&, TakeoffOptionStates&)> change;
    std::vector<std::string> expected;
};

TEST_F(TakeoffEntryChecksTest, EachCheckListsItsItemAtItsBounds) {
    using B = TakeoffBoxTexts;
    using O = TakeoffOptionStates;
    // ObstacleMode is shared state rather than part of the boxes, so these helpers set it as well
    // as boxes 9 and 10; the loop resets it before each case.
    const auto sid = [](B& b, const char* gradient, const char* altitude) {
        PerfInputs.ObstacleMode = ObstacleSidChoice::SidGradient;
        b[9] = gradient;
        b[10] = altitude;
    };
    const auto obstacle = [](B& b, const char* height, const char* distance) {
        PerfInputs.ObstacleMode = ObstacleSidChoice::Obstacle;
        b[9] = height;
        b[10] = distance;
    };
    // The bounds shown by the pairs below: the altimeter setting is taken from 18 to 1700, or as a
    // whole number such as 2992 but not 2992.0. Runway length is 1800 to 18000 ft, slope within
    // 2.4 either way, temperature from -45, tailwind up to 10 kt. SID gradient is above 0 and up
    // to 1094, SID altitude up to 18000 ft and not below the field, and weight 15000 to 23500 lb.
    const Case cases[] = {
        {"good", [](B&, O&) {}, {}},
        {"elevation below 0", [](B& b, O&) { b[1] = "-1"; }, {"Field Elevation"}},
        {"altimeter shorthand", [](B& b, O&) { b[5] = "2992"; }, {}},
        {"altimeter hPa", [](B& b, O&) { b[5] = "1013"; }, {}},
        {"altimeter 18", [](B& b, O&) { b[5] = "18"; }, {}},
        {"altimeter 1700", [](B& b, O&) { b[5] = "1700"; }, {}},
        {"altimeter 17.9", [](B& b, O&) { b[5] = "17.9"; }, {"Barometric Pressure"}},
        {"altimeter with point above 1700", [](B& b, O&) { b[5] = "2992.0"; }, {"Barometric Pressure"}},
        {"pressure altitude above 14000",
         [](B& b, O&) { b[1] = "14001"; },
         {"Pressure Altitude", "Above 14,000 ft!"}},
        {"heading 361", [](B& b, O&) { b[2] = "361"; }, {"Runway Heading"}},
        {"wind direction below 0", [](B& b, O&) { b[7] = "-1"; }, {"Wind Direction"}},
        {"tailwind 10", [](B& b, O&) { b[7] = "270"; }, {}},
        {"tailwind 10.5",
         [](B& b, O&) {
             // Wind from 270 on runway 90 is a direct tailwind: 10 kt passes, 10.5 kt is over the
             // limit.
             b[7] = "270";
             b[8] = "10.5";
         },
         {"10 Kts of Tailwind Exceeded!"}},
        {"runway 1800", [](B& b, O&) { b[3] = "1800"; }, {}},
        {"runway 18000", [](B& b, O&) { b[3] = "18000"; }, {}},
        {"runway 1799", [](B& b, O&) { b[3] = "1799"; }, {"Runway Length"}},
        {"runway 18001", [](B& b, O&) { b[3] = "18001"; }, {"Runway Length"}},
        {"slope 2.4", [](B& b, O&) { b[4] = "2.4"; }, {}},
        {"slope -2.4", [](B& b, O&) { b[4] = "-2.4"; }, {}},
        {"slope -2.5", [](B& b, O&) { b[4] = "-2.5"; }, {"Runway Slope"}},
        {"temperature -45", [](B& b, O&) { b[6] = "-45"; }, {}},
        {"temperature -46", [](B& b, O&) { b[6] = "-46"; }, {"Temperature"}},
        {"temperature 54 at sea level",
         [](B& b, O&) {
             b[1] = "0";
             b[6] = "54";
         },
         {}},
        {"temperature 55 at sea level",
         [](B& b, O&) {
             // At sea level 54 passes and 55 fails the computed limit, which is listed under its
             // own line rather than as the entry Temperature.
             b[1] = "0";
             b[6] = "55";
         },
         {"Temperature Too High"}},
        {"temperature 55.5",
         [](B& b, O&) {
             // 55.5 is refused by the entry check itself, and a refused entry is kept out of the
             // computed checks, so only Temperature is listed.
             b[1] = "0";
             b[6] = "55.5";
         },
         {"Temperature"}},
        {"11 with nacelle heat",
         [](B& b, O& o) {
             // With EAI2 chosen a temperature of 11 is listed and 10 is not; with EAI3 chosen, 11
             // passes.
             b[6] = "11";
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
        {"10 with nacelle heat",
         [](B& b, O& o) {
             b[6] = "10";
             o.EAI1 = false;
             o.EAI2 = true;
         },
         {}},
        {"SID good", [&](B& b, O&) { sid(b, "300", "5000"); }, {}},
        {"SID gradient 1095", [&](B& b, O&) { sid(b, "1095", "5000"); }, {"SID Gradient"}},
        {"SID gradient 0", [&](B& b, O&) { sid(b, "0", "5000"); }, {"SID Gradient"}},
        {"SID gradient below 0", [&](B& b, O&) { sid(b, "-5", "5000"); }, {"SID Gradient"}},
        {"SID gradient 1094", [&](B& b, O&) { sid(b, "1094", "5000"); }, {}},
        {"SID altitude 18000", [&](B& b, O&) { sid(b, "300", "18000"); }, {}},
        {"SID altitude below field", [&](B& b, O&) { sid(b, "300", "999"); }, {"SID Altitude"}},
        {"SID altitude twice",
         [&](B& b, O&) {
             // 18500 fails two separate checks, above 18000 ft and below the 20000 ft field, and
             // each adds its own line; the high field also fails the pressure altitude and
             // temperature limits.
             b[1] = "20000";
             sid(b, "300", "18500");
         },
         {"Pressure Altitude", "Above 14,000 ft!", "Temperature Too High", "SID Altitude", "SID Altitude"}},
        {"obstacle good", [&](B& b, O&) { obstacle(b, "500", "3000"); }, {}},
        {"obstacle height 0", [&](B& b, O&) { obstacle(b, "0", "3000"); }, {"Obstacle Height"}},
        {"obstacle height 18001", [&](B& b, O&) { obstacle(b, "18001", "3000"); }, {"Obstacle Height"}},
        {"obstacle distance 0", [&](B& b, O&) { obstacle(b, "500", "0"); }, {"Obstacle Distance"}},
        {"neither ignores boxes 9 and 10", [](B& b, O&) { b[9] = "-5"; }, {}},
        {"weight 0 checked", [](B& b, O&) { b[13] = "0"; }, {"Weight"}},
        {"weight 15000", [](B& b, O&) { b[13] = "15000"; }, {}},
        {"weight 23500", [](B& b, O&) { b[13] = "23500"; }, {}},
        {"weight 23501", [](B& b, O&) { b[13] = "23501"; }, {"Weight"}},
        {"every box refused, in the page's order: no line computed from them",
         [&](B& b, O& o) {
             // The order listed is not box order: the altimeter setting (box 5) comes before the
             // heading (box 2), and wind direction (box 7) before runway length (box 3). Wind
             // speed 20 is not refused, so it is not listed.
             b = {"", "-1", "361", "100", "3", "15", "60", "541", "20", "", "", "", "", "100"};
             o.EAI1 = false;
             o.EAI2 = true;
             sid(b, "2000", "20000");
         },
         {"Field Elevation", "Barometric Pressure", "Runway Heading", "Wind Direction", "Runway Length",
          "Runway Slope", "Temperature", "SID Gradient", "SID Altitude", "Weight"}},
        {"every computed check fails, in the page's order",
         [&](B& b, O& o) {
             // At 16000 ft the pressure altitude is above 14000, and wind from 270 at 11 kt is
             // over the tailwind limit. 20 degrees is above 10 with EAI2 and over the temperature
             // limit at that altitude, and a SID altitude of 15000 is below the field.
             b = {"", "16000", "90", "6000", "0", "29.92", "20", "270", "11", "", "", "", "", "20000"};
             o.EAI1 = false;
             o.EAI2 = true;
             sid(b, "300", "15000");
         },
         {"Pressure Altitude", "Above 14,000 ft!", "10 Kts of Tailwind Exceeded!",
          "Temp > 10 Deg. With Anti-Ice On!", "Temperature Too High", "SID Altitude"}},
        {"weight unchecked",
         [](B& b, O& o) {
             // The weight box is read only when the proposed weight is used, so 0 passes here.
             b[13] = "0";
             o.UseProposedWeight = false;
         },
         {}},
    };
    // Each case starts again from reset shared state and the passing boxes; default options check
    // the weight, as the weight cases show.
    for (const Case& c : cases) {
        ResetSharedState();
        SetStartupConstants();
        TakeoffBoxTexts boxes = GoodBoxes();
        TakeoffOptionStates options;
        c.change(boxes, options);
        EXPECT_EQ(TakeoffEntryChecks(boxes, options), List(c.expected)) << c.name;
    }
}

// Go reads each box's whole text: a text whose leading part alone is a number ("29,92" from a file
// written before the comma became the decimal point) is listed under the box's own line, never read as 29.
TEST_F(TakeoffEntryChecksTest, ABoxThatIsNoWholeNumberIsListedUnderItsOwnLine) {
    // mode is a double because ObstacleMode and the ObstacleSidChoice values are assigned and
    // compared as doubles.
    struct NotNumber {
        int box;
        const char* text;
        double mode;
        const char* expected;
    };
    // Each text would be partly accepted by a parse of its leading number: an exponent, trailing
    // letters or signs, a second number after a blank, a comma, a second point, or a lone minus
    // sign. Each fails only its own box.
    const NotNumber cases[] = {
        {1, "1e3", ObstacleSidChoice::Neither, "Field Elevation"},
        {2, "90x", ObstacleSidChoice::Neither, "Runway Heading"},
        {3, "6000 6", ObstacleSidChoice::Neither, "Runway Length"},
        {4, "0,5", ObstacleSidChoice::Neither, "Runway Slope"},
        {5, "29,92", ObstacleSidChoice::Neither, "Barometric Pressure"},
        {4, "-", ObstacleSidChoice::Neither, "Runway Slope"},
        {6, "-2,5", ObstacleSidChoice::Neither, "Temperature"},
        {7, "90;", ObstacleSidChoice::Neither, "Wind Direction"},
        {8, "10!", ObstacleSidChoice::Neither, "Wind Speed"},
        {9, "300'", ObstacleSidChoice::SidGradient, "SID Gradient"},
        {10, "5000ft", ObstacleSidChoice::SidGradient, "SID Altitude"},
        {9, "500*", ObstacleSidChoice::Obstacle, "Obstacle Height"},
        {10, "3000.0.0", ObstacleSidChoice::Obstacle, "Obstacle Distance"},
        {13, "20000#", ObstacleSidChoice::Neither, "Weight"},
    };
    for (const NotNumber& c : cases) {
        SCOPED_TRACE(std::to_string(c.box) + " \"" + c.text + "\"");
        ResetSharedState();
        SetStartupConstants();
        PerfInputs.ObstacleMode = c.mode;
        TakeoffBoxTexts boxes = GoodBoxes();
        // The pair for the chosen mode is set to passing values first, so only the box under test
        // can be listed.
        if (c.mode == ObstacleSidChoice::SidGradient) {
            boxes[9] = "300";
            boxes[10] = "5000";
        } else if (c.mode == ObstacleSidChoice::Obstacle) {
            boxes[9] = "500";
            boxes[10] = "3000";
        }
        boxes[static_cast<size_t>(c.box)] = c.text;
        EXPECT_EQ(TakeoffEntryChecks(boxes, TakeoffOptionStates{}), List({c.expected}));
        EXPECT_EQ(boxes[static_cast<size_t>(c.box)], c.text); // the box keeps its text for the pilot
    }

    // Blanks around a number are no part of it; a box of blanks alone reads 0 as an empty one does.
    TakeoffBoxTexts boxes = GoodBoxes();
    boxes[5] = " 29.92\t";
    boxes[4] = "  ";
    EXPECT_EQ(TakeoffEntryChecks(boxes, TakeoffOptionStates{}), "");
    EXPECT_EQ(PageEntries.AltimeterSetting, 29.92);
    EXPECT_EQ(PageEntries.RunwaySlopeIn[1], 0);
    // In neither mode boxes 9 and 10 are not read, whatever they hold.
    boxes = GoodBoxes();
    boxes[9] = "abc";
    EXPECT_EQ(TakeoffEntryChecks(boxes, TakeoffOptionStates{}), "");
}

TEST_F(TakeoffEntryChecksTest, PassingEntriesAreStoredForTheComputation) {
    TakeoffBoxTexts boxes = GoodBoxes();
    // The shorthand 2992 is stored as 29.92 and written back into the box in that form.
    boxes[5] = "2992";
    boxes[7] = "60"; // 30 degrees off the nose
    boxes[8] = "50"; // 43.3 kt of headwind, capped
    boxes[6] = "-40";
    TakeoffOptionStates options;
    options.Flaps1 = false;
    options.Flaps2 = true;
    options.EAI1 = false;
    options.EAI3 = true;
    options.RB1 = false;
    options.RB2 = true;
    options.APR1 = false;
    options.APR2 = true;
    options.ASK1 = false;
    options.ASK2 = true;
    // The runway condition is taken from AppState rather than the options, and here gives a
    // takeoff factor of 2.4.
    AppState.TORwyCondSaved = RunwayConditionKind::WetIce;

    ASSERT_EQ(TakeoffEntryChecks(boxes, options), "");
    EXPECT_EQ(boxes[5], "29.92");
    EXPECT_EQ(PageEntries.FieldElevation, 1000);
    EXPECT_EQ(PageEntries.AltimeterSetting, 29.92);
    EXPECT_EQ(PerfInputs.PressureAlt, 1000);
    EXPECT_EQ(PageEntries.RunwayHeadingIn[1], 90);
    EXPECT_EQ(PageEntries.WindDirectionIn[1], 60);
    EXPECT_EQ(PageEntries.WindSpeedIn[1], 50);
    EXPECT_EQ(PerfInputs.WindComponent, 30);
    EXPECT_EQ(PageEntries.RunwayLengthIn[1], 6000);
    EXPECT_EQ(PerfInputs.RunwayLength, 6000);
    EXPECT_EQ(PerfInputs.RunwaySlope, 0);
    // -40 is colder than ISA - 15 at 1000 ft (-1.98): raised for the charts, the entry kept.
    EXPECT_EQ(PageEntries.TemperatureIn[1], -40);
    EXPECT_DOUBLE_EQ(PageEntries.IsaTemp, 15 - 1.98);
    EXPECT_DOUBLE_EQ(PerfInputs.ChartTemp, -1.98);
    EXPECT_DOUBLE_EQ(PerfInputs.OatC, -1.98);
    // Each second option button maps to its setting: Flaps2 to flaps 20, EAI3 to full anti-ice
    // (also saved in AppState), and RB2, APR2 and ASK2 to Off.
    EXPECT_EQ(PerfInputs.FlapsTO, TakeoffFlapsSetting::Flaps20);
    EXPECT_EQ(PerfInputs.AntiIceMode, AntiIceSetting::Full);
    EXPECT_EQ(AppState.TOAntiIceSaved, AntiIceSetting::Full);
    EXPECT_EQ(PerfInputs.RudderBoost, RudderBoostSetting::Off);
    EXPECT_EQ(PerfInputs.AprArmed, AprSetting::Off);
    EXPECT_EQ(PerfInputs.AntiSkid, AntiSkidSetting::Off);
    EXPECT_EQ(PageEntries.UseProposedWeight, 1);
    EXPECT_EQ(PerfInputs.EnteredWeight, 20000);
    EXPECT_EQ(PerfInputs.RwyCondition, RunwayConditionKind::WetIce);
    EXPECT_EQ(PerfInputs.RwyCondFactorTO, 2.4);
    EXPECT_FALSE(PerfInputs.OffChart);
}

TEST_F(TakeoffEntryChecksTest, SidBecomesAnObstacleAndAZeroGradientIsNeverDividedBy) {
    TakeoffBoxTexts boxes = GoodBoxes();
    PerfInputs.ObstacleMode = ObstacleSidChoice::SidGradient;
    boxes[9] = "400";
    boxes[10] = "3000";
    ASSERT_EQ(TakeoffEntryChecks(boxes, {}), "");
    EXPECT_EQ(PageEntries.SidGradientRequired, 400);
    EXPECT_EQ(PageEntries.SidAltitude, 3000);
    // The SID becomes an obstacle of SID altitude minus field elevation, 3000 - 1000 = 2000 ft. It
    // stands at the distance 2000 × 6076.115 / 400 = 30380.6 ft.
    EXPECT_EQ(PerfInputs.ObstacleHeight, 2000);
    EXPECT_DOUBLE_EQ(PerfInputs.ObstacleDistDER, 2000 * 6076.115 / 400);

    // A gradient of 0 is refused before the division, so the obstacle from the previous Go is left
    // as it was.
    boxes[9] = "0";
    EXPECT_NE(TakeoffEntryChecks(boxes, {}), "");
    EXPECT_EQ(PerfInputs.ObstacleHeight, 2000);
    EXPECT_DOUBLE_EQ(PerfInputs.ObstacleDistDER, 2000 * 6076.115 / 400);

    // In obstacle mode boxes 9 and 10 are stored unchanged as height and distance.
    PerfInputs.ObstacleMode = ObstacleSidChoice::Obstacle;
    boxes[9] = "700";
    boxes[10] = "12000";
    ASSERT_EQ(TakeoffEntryChecks(boxes, {}), "");
    EXPECT_EQ(PerfInputs.ObstacleHeight, 700);
    EXPECT_EQ(PerfInputs.ObstacleDistDER, 12000);
}

TEST_F(TakeoffEntryChecksTest, FailedGoKeepsWhatItReadButPreparesNothing) {
    // Values set before Go: a refused Go must leave them as they were.
    PerfInputs.RunwayLength = 1234;
    PerfInputs.OffChart = true;
    AppState.TORwyCondSaved = RunwayConditionKind::Wet;
    TakeoffBoxTexts boxes = GoodBoxes();
    boxes[3] = "1000";
    boxes[6] = "5";
    TakeoffOptionStates options;
    options.EAI1 = false;
    options.EAI2 = true;
    options.UseProposedWeight = false;
    EXPECT_EQ(TakeoffEntryChecks(boxes, options), List({"Runway Length"}));
    // What was read (the runway length entry, the anti-ice choice and the weight option) is kept.
    // The prepared inputs below keep their earlier values, and the saved Wet condition is not
    // copied into RwyCondition.
    EXPECT_EQ(PageEntries.RunwayLengthIn[1], 1000);
    EXPECT_EQ(PerfInputs.AntiIceMode, AntiIceSetting::NacHt);
    EXPECT_EQ(AppState.TOAntiIceSaved, AntiIceSetting::NacHt);
    EXPECT_EQ(PageEntries.UseProposedWeight, 0);
    EXPECT_EQ(PerfInputs.EnteredWeight, 0);
    EXPECT_EQ(PerfInputs.RunwayLength, 1234);
    EXPECT_EQ(PerfInputs.RwyCondition, 0);
    EXPECT_TRUE(PerfInputs.OffChart);
}

TEST_F(TakeoffEntryChecksTest, OptionsWithNoButtonChosenKeepTheirCodes) {
    // Neither the flaps nor the anti-skid button is chosen, so the codes set beforehand stay.
    PerfInputs.FlapsTO = TakeoffFlapsSetting::Flaps20;
    PerfInputs.AntiSkid = AntiSkidSetting::Off;
    TakeoffBoxTexts boxes = GoodBoxes();
    TakeoffOptionStates options;
    options.Flaps1 = options.Flaps2 = false;
    options.ASK1 = options.ASK2 = false;
    EXPECT_EQ(TakeoffEntryChecks(boxes, options), "");
    EXPECT_EQ(PerfInputs.FlapsTO, TakeoffFlapsSetting::Flaps20);
    EXPECT_EQ(PerfInputs.AntiSkid, AntiSkidSetting::Off);
}

TEST_F(TakeoffEntryChecksTest, OutputHeaders) {
    // The two headers differ only by the " - 1" after TAKEOFF.
    EXPECT_EQ(TakeoffLoadedOutputA(), "TAKEOFF, For  N850VK\r\n\r\n");
    EXPECT_EQ(TakeoffClearedOutputA(), "TAKEOFF - 1, For  N850VK\r\n\r\n");
}

} // namespace
