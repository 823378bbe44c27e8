// Go on the real landing page, end to end: typed entries, the whole landing computation over the
// aircraft's charts, and the result boxes, warning label and kept texts.
#include <QApplication>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "landing/landing_distance.h"
#include "page_form_support.h"

namespace {

using LandingGoPage = PageFormTest;

constexpr ui::Color Red = 0x0000FF;
constexpr ui::Color Green = 0x008000;

// runwayCondition is the list index given to Combo1, and the test treats 0 as dry.
struct PageCase {
    const char* name;
    const char* elevation;
    const char* length;
    const char* temperature;
    const char* weight;
    int runwayCondition;
    int antiIce; // 1 off, 2 NAC HT, 3 full
    bool manualSpoilers;
    bool antiSkidOff;
};

void Fill(Form1LForm& page, const PageCase& c) {
    // Slot 0 is null so that the array index matches Text1(i). The wind is 0 kt, so the fixed
    // heading and wind direction of 90 add no wind component.
    const char* boxes[] = {nullptr, c.elevation,   "90", c.length, "0",
                           "29.92", c.temperature, "90", "0",      c.weight};
    for (int i = 1; i <= 9; ++i)
        page.Text1(i).SetText(boxes[i]);
    page.Combo1.SetListIndex(c.runwayCondition);
    ui::OptionButton* antiIce[] = {nullptr, &page.OptionEAI1, &page.OptionEAI2, &page.OptionEAI3};
    // The same index convention, with slot 0 null, selects one of the three anti-ice options.
    antiIce[c.antiIce]->SetValue(true);
    (c.manualSpoilers ? page.OptionSPL2 : page.OptionSPL1).SetValue(true);
    (c.antiSkidOff ? page.OptionASK2 : page.OptionASK1).SetValue(true);
}

// Splits text on CR LF. A trailing CR LF gives a final empty element: "a\r\nb\r\n" yields {"a",
// "b", ""}. That is why the shape tables end with an entry of {"", ""}.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0, end;
    while ((end = text.find("\r\n", start)) != std::string::npos) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// Each line of a result text: the start that both leader forms share ("" for an empty line), and the
// unit text at its end ("" for a heading or an empty line).
struct LineShape {
    const char* start;
    const char* unit;
};

const LineShape LeftLines[] = {
    {"Landing Weight ....... ", " (lb)"},
    {"Weight Limited By:", ""},
    {" By Landing Distance......", " (lb)"},
    {" By Climb Requirements.....", " (lb)"},
    {" By Brake Energy...........", " (lb)"},
    {" By Turn-Around Limit......", " (lb)"},
    {"", ""},
    {"Landing Distance ........", " (ft)"},
    {"Factored Land. Dist. (60%)", " (ft)"},
    {"", ""},
    {"Appr. Climb Gradient: ", " (%)"},
    {"Land. Climb Gradient: ", " (%)"},
    {"", ""}, // after the last CR LF
};

const LineShape RightLines[] = {
    {" (Pr. Alt.=  ", " ft)"},
    {" (", " kts, Headwind)"},
    {"", ""},
    {"Landing Speed Vref....", " (Kts)"},
    {"Approach Climb Speed..", " (Kts)"},
    {"", ""},
    {"Abnormal Landings - Appr. Speeds:", ""},
    {"Flaps Up - Vapp.....", " (Kts)"},
    {"Flaps 8 - Vapp......", " (Kts)"},
    {"Flaps 20 - Vapp.....", " (Kts)"},
    {"", ""},
    {"Go-Around Thrust .....", " (%)"},
};

const LineShape DryBlockLines[] = {
    {"--------------------------", ""},
    {"Dry Runway Landing", ""},
    {"Distance ..", " (ft)"},
    {"Field Length", " (ft)"},
    {"", ""}, // the empty line after the block
    {"", ""}, // after the last CR LF
};

// For each line from first on, the line must start with start, and an empty start demands an empty
// line. When unit is present, it must end the line with something before it. A heading with no
// unit must equal start exactly.
void ExpectShapes(const std::vector<std::string>& lines, std::size_t first, const LineShape* shapes,
                  std::size_t count, const std::string& text) {
    // The lines are counted before any index into them. An ASSERT here returns only from this
    // helper, not from the calling test.
    ASSERT_GE(lines.size(), first + count) << text;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& line = lines[first + i];
        const std::string start = shapes[i].start, unit = shapes[i].unit;
        // rfind(start, 0) == 0 is a prefix test, since it can only match at position 0.
        EXPECT_EQ(line.rfind(start, 0), 0u) << "line " << first + i << ": " << line;
        if (start.empty()) {
            EXPECT_EQ(line, "") << "line " << first + i;
        }
        if (!unit.empty()) {
            ASSERT_GT(line.size(), unit.size());
            EXPECT_EQ(line.substr(line.size() - unit.size()), unit) << line;
        } else if (!start.empty()) {
            EXPECT_EQ(line, start);
        }
    }
}

// The landing distance at a weight, with the conditions the page stored.
double DistanceAt(double weight) {
    // CalcLandingDistance overwrites LandingResults, so the results, chart temperature and chart
    // weight are saved here and restored afterwards. The page's own results, checked after this
    // call, stay as Go left them.
    double savedTemp = PerfInputs.ChartTemp, savedWeight = ChartRegisters.ChartWeight;
    LandingResultsRecord saved = LandingResults;
    // The chart temperature is set to OatC in Fahrenheit for this call, for example 15 C becomes
    // 59. After Go, by contrast, ChartTemp equals OatC (checked in the test).
    PerfInputs.ChartTemp = PerfInputs.OatC * 9 / 5 + 32;
    ChartRegisters.ChartWeight = weight;
    CalcLandingDistance();
    double distance = LandingResults.LandingDistance;
    LandingResults = saved;
    PerfInputs.ChartTemp = savedTemp;
    ChartRegisters.ChartWeight = savedWeight;
    return distance;
}

} // namespace

TEST_F(LandingGoPage, GoComputesAndShowsEveryLandingValue) {
    // The decimal separator is set to '.' so that formatted numbers read the same on any machine.
    SetDecimalSeparator('.');
    const PageCase cases[] = {
        {"dry", "0", "6000", "15", "0", 0, 1, false, false},
        {"wet", "0", "6000", "15", "0", 1, 1, false, false},
        {"slush", "0", "6000", "15", "0", 3, 1, false, false},
        {"NAC HT at 5 °C", "2000", "6000", "5", "0", 0, 2, false, false},
        {"full anti-ice", "5000", "6000", "-10", "18000", 0, 3, false, false},
        {"manual spoilers", "0", "6000", "15", "0", 0, 1, true, false},
        {"anti-skid off", "0", "6000", "15", "0", 0, 1, false, true},
        {"21000 lb", "0", "8000", "15", "21000", 0, 1, false, false},
        {"short runway, weight limited by distance", "0", "3300", "15", "0", 0, 1, false, false},
        {"hot and high", "8000", "9000", "35", "0", 0, 1, false, false},
    };
    // Cases run in order, so the "dry" row sets this before any worse row compares against it.
    double dryDistance = 0;
    // Counts the cases in which the runway length, rather than the 19500 cap, limits the weight.
    int bracketed = 0;
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh page is shown for each case and unloaded at the end of the loop.
        Form1LForm& page = Form1L();
        ShowActive(page);
        Fill(page, c);
        page.CommandGo1.Click();
        ASSERT_FALSE(PerfInputs.OffChart);
        EXPECT_EQ(PerfInputs.ChartTemp, PerfInputs.OatC);

        const std::string left = page.TextOutputA.Text(), right = page.TextOutputB.Text();
        // The left box shows the tail number in parentheses and an empty line above the kept text;
        // LandingOutput1 has no header.
        const std::string header = "(" + AppState.TailNumber + ")\r\n\r\n";
        ASSERT_EQ(left.rfind(header, 0), 0u) << left;
        EXPECT_EQ(left, header + OutputTexts.LandingOutput1);
        EXPECT_EQ(right, OutputTexts.LandingOutput2);
        EXPECT_EQ(page.TextOutputA.ForeColor(), ui::Colors::Black);

        // Every line in its order; the dry-runway block exactly when the runway is not dry.
        ExpectShapes(Lines(OutputTexts.LandingOutput1), 0, LeftLines, std::size(LeftLines), left);
        std::vector<std::string> rightLines = Lines(right);
        ExpectShapes(rightLines, 0, RightLines, std::size(RightLines), right);
        bool dry = c.runwayCondition == 0;
        // A dry runway adds only the trailing empty element. Any other runway adds the whole
        // six-entry dry block.
        EXPECT_EQ(rightLines.size(), std::size(RightLines) + (dry ? 1 : std::size(DryBlockLines))) << right;
        if (!dry)
            ExpectShapes(rightLines, std::size(RightLines), DryBlockLines, std::size(DryBlockLines), right);

        // The limit weights.
        const LandingResultsRecord& r = LandingResults;
        for (double limit : {r.MlwLandingDist, r.MlwClimb, r.MlwBrakeEnergy, r.MlwTurnAround})
            EXPECT_GT(limit, 0);
        // The distance-limited weight is capped at 19500 and the climb-limited weight at 23100.
        EXPECT_LE(r.MlwLandingDist, 19500);
        EXPECT_LE(r.MlwClimb, 23100);
        if (r.MlwLandingDist < 19500) {
            // The distance at 2 lb under the limit fits the runway and the distance at 2 lb over
            // does not. This proves the limit sits within 2 lb of where the distance crosses the
            // runway length.
            EXPECT_LE(DistanceAt(r.MlwLandingDist - 2), PerfInputs.RunwayLength);
            EXPECT_GT(DistanceAt(r.MlwLandingDist + 2), PerfInputs.RunwayLength);
            ++bracketed;
        }
        for (double v :
             {r.Vref, r.ApproachClimbSpeed, r.VappFlapsUp, r.VappFlaps8, r.VappFlaps20, r.GoAroundThrustPct})
            EXPECT_GT(v, 0);

        // The warning: the weight, then the factored distance, then the distance, the last that holds.
        std::string warning;
        // Each later condition overwrites the one before. Exceeding the runway with the distance
        // therefore wins over the factored distance, which wins over the weight.
        if (ChartRegisters.ChartWeight > 19500) warning = "Weight > 19500 lb!";
        if (r.FactoredLandingDist > PerfInputs.RunwayLength) warning = "Lnding Field Length > Runway Length!";
        if (r.LandingDistance > PerfInputs.RunwayLength) warning = "Landing Distance > Runway Length!";
        EXPECT_EQ(page.LabelWarning.Caption(), warning);
        EXPECT_EQ(page.LabelWarning.ForeColor(), warning.empty() ? Green : Red);
        // A weight above 19500 is shown as entered, not capped.
        if (std::string(c.weight) == "21000") {
            EXPECT_EQ(warning, "Weight > 19500 lb!");
            EXPECT_NE(left.find("Landing Weight ....... 21000 (lb)\r\n"), std::string::npos) << left;
        }

        // Every worse runway or configuration stops longer than the dry one at the same conditions.
        if (std::string(c.name) == "dry") dryDistance = r.LandingDistance;
        // The wet, slush, manual-spoiler and anti-skid-off rows share every other entry with the
        // dry row, so their distances can be compared directly.
        if (c.runwayCondition != 0 || c.manualSpoilers || c.antiSkidOff) {
            EXPECT_GT(r.LandingDistance, dryDistance);
        }
        ExpectWholeTextShown(page.TextOutputA);
        ExpectWholeTextShown(page.TextOutputB);
        page.Unload();
    }
    EXPECT_GE(bracketed, 2); // the short runway and the hot and high case
}

// With 2700 ft of runway, even 15000 lb is off the chart. Both boxes show "No Data!", and the kept
// texts copy the page texts, header included.
TEST_F(LandingGoPage, RunwayTooShortForTheLightestWeightShowsNoResults) {
    Form1LForm& page = Form1L();
    ShowActive(page);
    Fill(page, {"short", "0", "2700", "15", "15000", 0, 1, false, false});
    page.CommandGo1.Click();
    EXPECT_TRUE(PerfInputs.OffChart);
    EXPECT_EQ(page.LabelWarning.Caption(), "Off the Landing Chart!");
    EXPECT_EQ(page.LabelWarning.ForeColor(), Red);
    EXPECT_EQ(page.TextOutputA.Text(), "(" + AppState.TailNumber + ")\r\n\r\n    No Data!");
    EXPECT_EQ(page.TextOutputB.Text(), "\r\n    No Data!");
    EXPECT_EQ(OutputTexts.LandingOutput1, page.TextOutputA.Text());
    EXPECT_EQ(OutputTexts.LandingOutput2, page.TextOutputB.Text());
}
