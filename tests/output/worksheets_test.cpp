/*
 * Checks the plain-text worksheets built from the takeoff, landing and weight & balance records,
 * the choice of worksheet from page name and sheet number, and PrintZoneLine's column layout. The
 * fixtures reset shared state and fill it with fixed entries, inputs, output texts or W&B results.
 * Most checks compare whole sheets or exact "\r\n"-joined fragments, so one space or line ending
 * out of place fails. Takeoff and landing records usually pass through the Go step first, which
 * fills them from those shared records; one test builds records without it.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "base/shared_state.h"
#include "output/print_zone.h"
#include "output/worksheets.h"

namespace {

// Joins lines with "\r\n" and also ends the last one unless endLast is false: {"a", "b"} gives
// "a\r\nb\r\n", or "a\r\nb" without the last break; an empty list gives "".
std::string Lines(const std::vector<std::string>& lines, bool endLast = true) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        if (i + 1 < lines.size() || endLast) text += "\r\n";
    }
    return text;
}

class WorksheetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
        SetDecimalSeparator('.');
        PageEntries.FieldElevation = 1234;
        PageEntries.RunwayHeadingIn[1] = 90;
        PageEntries.RunwayLengthIn[1] = 5500;
        PageEntries.RunwaySlopeIn[1] = -0.5;
        PageEntries.AltimeterSetting = 29.92;
        PageEntries.TemperatureIn[1] = 25;
        PageEntries.WindDirectionIn[1] = 100;
        PageEntries.WindSpeedIn[1] = 12;
        PageEntries.SidGradientRequired = 600;
        PageEntries.SidAltitude = 1200;
        PerfInputs.ObstacleHeight = 300;
        PerfInputs.ObstacleDistDER = 40000;
        OutputTexts.TakeoffOutput1 = "MTOW 21000\r\nV1 120\r\n";
        OutputTexts.TakeoffOutput2 = "N1 95.1\r\n";
        OutputTexts.LandingOutput1 = "MLW 19500\r\n";
        OutputTexts.LandingOutput2 = "Vref 118\r\n";
    }
    // Puts the point back because the decimal separator is shared state and some tests switch it
    // to a comma.
    void TearDown() override { SetDecimalSeparator('.'); }

    // The record a Go leaves, with the shared records as the Go stored them.
    static TakeoffSheetRecord TakeoffAtGo(TakeoffSheetRecord sheet) {
        // The record is taken by value, so the caller's copy stays as it was and the returned one
        // carries what the Go stored.
        TakeTakeoffGo(sheet);
        return sheet;
    }
    static LandingSheetRecord LandingAtGo(LandingSheetRecord sheet) {
        TakeLandingGo(sheet);
        return sheet;
    }

    // Selects the first button of each of the five option groups, giving the five option lines of
    // the golden takeoff sheet, and a warning that becomes its "--- Field Length Limited! ----"
    // line.
    static TakeoffSheetRecord TakeoffPage() {
        TakeoffSheetRecord page;
        page.OptionFlaps1 = page.OptionEAI1 = page.OptionRB1 = page.OptionAPR1 = page.OptionASK1 = true;
        page.LabelWarning = "Field Length Limited!";
        return TakeoffAtGo(page);
    }

    // The entry lines that the SetUp values produce, with the exact dots and spacing the sheet
    // must keep.
    static std::vector<std::string> Entries() {
        return {"Field Elevation...... 1234 ft",  "Runway Heading.......  90 Deg",
                "Runway Length........ 5500 ft",  "Runway Slope......... -0.5 %",
                "Altimeter Setting.... 29.92",    "Temperature..........  25 \u00BAC",
                "Wind Direction.......  100 Deg", "Wind Speed...........  12 Kts"};
    }
};

// Mode 1 adds the SID gradient and altitude lines after the entries, mode 2 adds the obstacle
// height and distance, and modes 0 and 3 add nothing. The two outputs are joined by one line
// break, so Output1's own trailing break shows as the empty line before "N1 95.1".
TEST_F(WorksheetTest, TakeoffSheetsByObstacleMode) {
    struct Case {
        double mode;
        std::vector<std::string> extra;
    };
    const Case cases[] = {
        {0, {}},
        {1, {"Required SID Grd..... 600 ft/Nm", "SID Altitude......... 1200 ft"}},
        {2, {"Obstacle True Height. 300 ft", "Obstacle Distance.... 40000 ft"}},
        {3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        PerfInputs.ObstacleMode = c.mode;
        std::vector<std::string> lines{"TAKEOFF, For  N850VK   Varkel", ""};
        for (const std::string& line : Entries())
            lines.push_back(line);
        for (const std::string& line : c.extra)
            lines.push_back(line);
        for (const char* line :
             {"Flaps 8 Deg.", "Anti-Ice Off", "Rudder Boost On", "APR/Autospoilers Armed", "Anti-Skid On",
              "Runway Condition: Dry", "", "--- Field Length Limited! ----", "", "Output:", "MTOW 21000",
              "V1 120", "", "N1 95.1"})
            lines.push_back(line);
        EXPECT_EQ(TakeoffWorksheet(TakeoffPage()), Lines(lines));
    }
}

TEST_F(WorksheetTest, TakeoffOptionLinesInPageOrder) {
    struct Case {
        // A pointer to member lets one loop set each flag both on a fresh record and on the
        // cumulative one.
        bool TakeoffSheetRecord::*option;
        const char* line;
    };
    const Case cases[] = {
        {&TakeoffSheetRecord::OptionFlaps1, "Flaps 8 Deg."},
        {&TakeoffSheetRecord::OptionFlaps2, "Flaps 20 Deg."},
        {&TakeoffSheetRecord::OptionEAI1, "Anti-Ice Off"},
        {&TakeoffSheetRecord::OptionEAI2, "NAC HT"},
        {&TakeoffSheetRecord::OptionEAI3, "Full"},
        {&TakeoffSheetRecord::OptionRB1, "Rudder Boost On"},
        {&TakeoffSheetRecord::OptionRB2, "Rudder Boost Off"},
        {&TakeoffSheetRecord::OptionAPR1, "APR/Autospoilers Armed"},
        {&TakeoffSheetRecord::OptionAPR2, "APR/Autospoilers Off"},
        {&TakeoffSheetRecord::OptionASK1, "Anti-Skid On"},
        {&TakeoffSheetRecord::OptionASK2, "Anti-Skid Off"},
    };
    const std::string afterEntries = Lines(Entries());
    TakeoffSheetRecord all;
    std::string allLines;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TakeoffSheetRecord one;
        one.*c.option = true;
        all.*c.option = true;
        allLines += std::string(c.line) + "\r\n";
        const std::string sheet = TakeoffWorksheet(TakeoffAtGo(one));
        // Alone, each option's line sits right between the entries and the runway condition line.
        EXPECT_NE(sheet.find(afterEntries + c.line + "\r\nRunway Condition: Dry\r\n"), std::string::npos)
            << sheet;
    }
    // All eleven options together keep the order of the table above.
    EXPECT_NE(TakeoffWorksheet(TakeoffAtGo(all)).find(afterEntries + allLines + "Runway"), std::string::npos);
    // No button selected in any group: straight from the entries to the runway condition.
    EXPECT_NE(TakeoffWorksheet(TakeoffAtGo({})).find(afterEntries + "Runway Condition: Dry\r\n"),
              std::string::npos);
}

// Conditions 0 to 7 each give one line; -1 and 8 give none, so the entries run straight into the
// blank line before the "--- " limit line. The takeoff sheet reads AppState.TORwyCondSaved and the
// landing sheet reads PerfInputs.RwyCondition.
TEST_F(WorksheetTest, RunwayConditionLines) {
    const char* const expected[] = {"Runway Condition: Dry",
                                    "Runway Condition: Wet",
                                    "Runway Condition: Standing Water  (19.1mm)",
                                    "Runway Condition: Slush",
                                    "Runway Condition: Loose Snow (wet)",
                                    "Runway Condition: Loose Snow (dry)",
                                    "Runway Condition: Compacted Snow",
                                    "Runway Condition: Wet Ice"};
    const std::string afterEntries = Lines(Entries());
    for (int16_t condition = -1; condition <= 8; ++condition) {
        SCOPED_TRACE(condition);
        AppState.TORwyCondSaved = condition;
        // Condition 2, for example, expects "Runway Condition: Standing Water  (19.1mm)" with its
        // two spaces, while 8 expects an empty string.
        const std::string line =
            condition >= 0 && condition <= 7 ? std::string(expected[condition]) + "\r\n" : "";
        EXPECT_NE(TakeoffWorksheet(TakeoffAtGo({})).find(afterEntries + line + "\r\n--- "),
                  std::string::npos);
        // The landing sheet takes the condition in use, not the takeoff page's.
        AppState.TORwyCondSaved = 0;
        PerfInputs.RwyCondition = condition;
        // With the takeoff value held at 0, a match here for, say, condition 1's "Wet" shows that
        // the landing sheet did not read the takeoff page's Dry.
        EXPECT_NE(LandingWorksheet(LandingAtGo({})).find(afterEntries + line + "\r\n--- "),
                  std::string::npos);
        PerfInputs.RwyCondition = 0;
    }
}

// An empty warning label still gives the limit line, as "--- " plus "" plus " ----". Empty outputs
// leave only line breaks after "Output:". With a comma separator only the fractional numbers
// change, while the heading's 90 stays as it was.
TEST_F(WorksheetTest, EmptyCaptionEmptyOutputsAndRegionalSeparator) {
    OutputTexts.TakeoffOutput1.clear();
    OutputTexts.TakeoffOutput2.clear();
    SetDecimalSeparator(',');
    const std::string sheet = TakeoffWorksheet(TakeoffAtGo({}));
    EXPECT_NE(sheet.find("\r\n---  ----\r\n"), std::string::npos);
    EXPECT_TRUE(sheet.ends_with("\r\n\r\nOutput:\r\n\r\n")) << sheet;
    EXPECT_NE(sheet.find("Runway Slope......... -0,5 %\r\n"), std::string::npos);
    EXPECT_NE(sheet.find("Altimeter Setting.... 29,92\r\n"), std::string::npos);
    EXPECT_NE(sheet.find("Runway Heading.......  90 Deg\r\n"), std::string::npos);
    // U+00BA, the masculine ordinal, before "C": not the degree sign.
    EXPECT_NE(sheet.find(" \xC2\xBA"
                         "C\r\n"),
              std::string::npos);
}

// ObstacleMode is 1, yet no SID lines appear, and RwyCondition 1 gives Wet. Unlike the takeoff
// sheet, no empty line separates the limit line from "Output:".
TEST_F(WorksheetTest, LandingSheet) {
    PerfInputs.ObstacleMode = 1; // never shown on the landing sheet
    PerfInputs.RwyCondition = 1;
    LandingSheetRecord page;
    page.OptionEAI2 = page.OptionSPL2 = page.OptionASK2 = true;
    page.LabelWarning = "Landing Distance Limited!";
    std::vector<std::string> lines{"Landing - 1, For  N850VK   Varkel", ""};
    for (const std::string& line : Entries())
        lines.push_back(line);
    for (const char* line :
         {"Anti-Ice NAC HT Only", "Spoilers Manual", "Anti-Skid Off", "Runway Condition: Wet", "",
          "--- Landing Distance Limited! ----", "Output:", "MLW 19500", "", "Vref 118"})
        lines.push_back(line);
    EXPECT_EQ(LandingWorksheet(LandingAtGo(page)), Lines(lines));

    // The other button of each group selects the other wording of each line.
    LandingSheetRecord others;
    others.OptionEAI1 = others.OptionEAI3 = others.OptionSPL1 = others.OptionASK1 = true;
    EXPECT_NE(LandingWorksheet(LandingAtGo(others))
                  .find("Anti-Ice Off\r\nAnti-Ice On-Full\r\nSpoilers Auto\r\nAnti-Skid On\r\n"),
              std::string::npos);
}

// Records built without a Go show each entry through SheetEntryOfBox: " 05500.0 " reads as a
// number and shows as 5500, while "1 200" and "abc" show as typed.
TEST_F(WorksheetTest, BeforeAnyGoTheEntriesAreAsTheBoxesShowThem) {
    struct Case {
        const char* box;
        const char* shown;
    };
    // A number is written as a Go would write it; anything else as it stands, an empty box empty.
    const Case cases[] = {{"5500", "5500"}, {" 05500.0 ", "5500"}, {"-0.5", "-0.5"},
                          {"", ""},         {"1 200", "1 200"},    {"abc", "abc"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        TakeoffSheetRecord takeoff;
        takeoff.Entries.RunwayLength = SheetEntryOfBox(c.box);
        const std::string sheet = TakeoffWorksheet(takeoff);
        EXPECT_NE(sheet.find(std::string("\r\nRunway Length........ ") + c.shown + " ft\r\n"),
                  std::string::npos)
            << sheet;
        // No results: an empty limit line and nothing after "Output:".
        EXPECT_TRUE(sheet.ends_with("\r\n---  ----\r\n\r\nOutput:\r\n\r\n")) << sheet;
        LandingSheetRecord landing;
        landing.Entries.Temperature = SheetEntryOfBox(c.box);
        EXPECT_NE(
            LandingWorksheet(landing).find(std::string("Temperature..........  ") + c.shown + " \u00BAC\r\n"),
            std::string::npos);
    }
}

// Page names must match exactly, so case and a trailing space matter. Takeoff and WB give their
// sheet for sheets 1 and 2 alike, while Landing does so only for sheet 1.
TEST(WorksheetChoice, ByPageAndSheetNumber) {
    struct Case {
        const char* page;
        int sheet;
        WorksheetKind kind;
    };
    const Case cases[] = {
        {"Takeoff", 1, WorksheetKind::Takeoff},  {"Takeoff", 2, WorksheetKind::Takeoff},
        {"Landing", 1, WorksheetKind::Landing},  {"Landing", 2, WorksheetKind::None},
        {"Landing", 0, WorksheetKind::None},     {"WB", 1, WorksheetKind::WeightBalance},
        {"WB", 2, WorksheetKind::WeightBalance}, {"takeoff", 1, WorksheetKind::None},
        {"Landing ", 1, WorksheetKind::None},    {"", 1, WorksheetKind::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + std::to_string(c.sheet));
        EXPECT_EQ(WorksheetFor(c.page, c.sheet), c.kind);
    }
}

// Print zones are 14 columns wide, and Zone moves to the next boundary past the current column:
// from 0 to 14, from 13 to 14, from 14 (already on a boundary) to 28, and from 20 to 28. Numbers
// get a leading blank where a positive sign would go and a trailing blank, so 23500, -0.5 and 0
// print as " 23500 -0.5  0 ". Columns count characters, so two U+00BA characters take two columns.
TEST(PrintZone, ItemsAndZoneMoves) {
    struct Case {
        const char* name;
        PrintZoneLine line;
        const char* expected;
    };
    const Case cases[] = {
        {"FromColumn0", PrintZoneLine().Zone().Text("x"), "              x"},
        {"From13", PrintZoneLine().Text("Pilot/Copilot").Zone().Text("x"), "Pilot/Copilot x"},
        {"From14", PrintZoneLine().Text("Pilot/Copilot.").Zone().Text("x"), "Pilot/Copilot.              x"},
        {"From20", PrintZoneLine().Text("RH Service Cabinet..").Zone().Text("x"),
         "RH Service Cabinet..        x"},
        {"EmptyItemSkipsAZone", PrintZoneLine().Text("ab").Zone().Text("").Zone().Text("x"),
         "ab                          x"},
        {"Numbers", PrintZoneLine().Number(23500).Number(-0.5).Number(0), " 23500 -0.5  0 "},
        {"CharactersNotBytes", PrintZoneLine().Text("\u00BA\u00BA").Zone().Text("x"),
         "\u00BA\u00BA            x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.line.Line(), c.expected);
    }
    // From column 2, two zone moves land on 14 and then 28.
    EXPECT_EQ(PrintZoneLine().Text("ab").Zone().Zone().Column(), 28);
}

class WBWorksheetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
        SetDecimalSeparator('.');
        // The weights sit at or just under a half so that rounding shows: 20100.5 and 17000.5 go
        // up to 20101 and 17001, and 19900.49 goes down to 19900. CGs and limits print in tenths
        // with a trailing zero dropped, so 25.25 shows as 25.3 and 24.96 as 25.
        WBResults.RampWeight = 20100.5;
        WBResults.TakeoffWeight[1] = 19900.49;
        WBResults.LandingWeight[1] = 17000.5;
        WBResults.ZeroFuelWeight[1] = 15000.2;
        WBResults.RampCG = 25.25;
        WBResults.TakeoffCG[1] = 25.24;
        WBResults.LandingCG[1] = 25.0;
        WBResults.ZeroFuelCG[1] = 24.96;
        WBResults.RampFwdLimit = 20.1;
        WBResults.TOFwdLimit[1] = 20.14;
        WBResults.LDFwdLimit[1] = 19.95;
        WBResults.ZFWFwdLimit[1] = 21;
        WBResults.RampAftLimit = 30.5;
        WBResults.TOAftLimit[1] = 30.45;
        WBResults.LDAftLimit[1] = 31;
        WBResults.ZFWAftLimit[1] = 29.99;
        page_.NumBaggs = 2;
        page_.Results = WBResults;
        page_.DateText = "12/14/2026";
        page_.Seats[0] = {"Pilot/Copilot", "340"};
        page_.Seats[1] = {"RH Service Cabinet", "25"};
        // Seats 3 onward are named "Seat 3", "Seat 4" and so on, each at 170; how many print
        // depends on NumSeats.
        for (size_t i = 2; i < page_.Seats.size(); ++i)
            page_.Seats[i] = {"Seat " + std::to_string(i + 1), "170"};
        page_.Baggs[0] = {"Nose", "50"};
        page_.Baggs[1] = {"Aft Cabin Baggage Compartmnt", ""}; // 28 characters, an empty box
        page_.Fuel[0] = {"Taxi Fuel", "200"};
        page_.Fuel[1] = {"Wing (2898 lb Max)", "5000"};
        page_.Fuel[2] = {"Fuselage", ""};
    }
    // Builds the golden sheet for a seat count and warning flag. Its first 16 lines are the header
    // block, and the warning pair follows them, which is where the naming-line test inserts its
    // lines.
    std::vector<std::string> Expected(int seats, bool warning) const {
        std::vector<std::string> lines{"Weight & Balance, For  N850VK   ",
                                       "",
                                       "Date: 12/14/2026",
                                       "",
                                       "Route: ",
                                       "",
                                       "Leg #: ",
                                       "",
                                       "PIC: ",
                                       "",
                                       "SIC: ",
                                       "",
                                       "Signature: ",
                                       "          ______________________________",
                                       " ",
                                       ""};
        if (warning) {
            lines.push_back("- WARNING! MAX. WEIGHT AND/OR CG LIMITS EXCEEDED! -");
            lines.push_back("");
        }
        for (const char* line :
             {"              (Weight)      (C.G.)     (Fwd. CG Lim.)            (Aft CG Lim.)",
              // Columns 14, 28, 42 and 70 hold the items, each with its leading sign space.
              "Ramp           20101         25.3          20.1                        30.5 ",
              "Takeoff        19900         25.2          20.1                        30.5 ",
              "Landing        17001         25            20                          31 ",
              "Zero-Fuel      15000         25            21                          30 ", " ",
              "Seat Stations and Baggage Stations (lbs):", "    ", "Pilot/Copilot               340",
              "RH Service Cabinet          25"})
            lines.push_back(line);
        // Each seat name is padded to 28 columns, so "Seat 3" (6 characters) gets 22 blanks before
        // 170.
        for (int i = 3; i <= seats; ++i) {
            std::string name = "Seat " + std::to_string(i);
            lines.push_back(name + std::string(28 - name.size(), ' ') + "170");
            // A line of 12 blanks follows seat 9, so only the 9- and 18-seat cases reach it.
            if (i == 9) lines.push_back(std::string(12, ' '));
        }
        for (const char* line :
             {"-----------------------------------", "Nose                        50",
              "Aft Cabin Baggage Compartmnt              ", "    ", "Taxi Fuel     200",
              "Wing (2898 lb Max)          5000", "Fuselage      ", "    ", "Structural Limits:    ",
              "Max. Ramp Weight:           23750 lb", "Max. Takeoff Weight         23500 lb",
              "Max. Landing Weight:        19500 lb", "Max. Zero Fuel Weight       17000 lb"})
            lines.push_back(line);
        return lines;
    }
    WBSheetRecord page_;
};

TEST_F(WBWorksheetTest, GoldenSheets) {
    struct Case {
        int seats;
        bool warning;
    };
    for (const Case& c : {Case{8, true}, Case{8, false}, Case{9, false}, Case{18, true}, Case{18, false}}) {
        SCOPED_TRACE(std::to_string(c.seats) + (c.warning ? " warning" : ""));
        // SetUp runs again on each pass because RoundWBWeights rounded page_.Results in place on
        // the last pass, and the seat count and flag were changed.
        SetUp();
        page_.NumSeats = static_cast<int16_t>(c.seats);
        page_.WarningVisible = c.warning;
        // Rounding first makes the ramp row show 20101 rather than the 20100,5 that the unrounded
        // last test prints.
        RoundWBWeights(page_.Results);
        EXPECT_EQ(WBWorksheet(page_), Lines(Expected(c.seats, c.warning)));
    }
}

// The page's naming line follows the warning, or stands alone when only the BOW is out, broken at blanks
// to the table's width (five print zones).
TEST_F(WBWorksheetTest, TheWarningsNamingLineFollowsIt) {
    // Broken at blanks to 70 columns: the first line ends at "ramp weight," (68 characters), since
    // adding " takeoff" would reach 76.
    const std::string longNames =
        "B.O.W. 6999 lb outside 7000 to 17000 lb; out of limits: ramp weight, takeoff "
        "weight, landing CG";
    struct Case {
        const char* name;
        bool warning;
        std::string names;
        std::vector<std::string> lines; // between the one-space line's empty line and the column heading
    };
    const Case cases[] = {
        {"the BOW alone",
         false,
         "B.O.W. 6999 lb outside 7000 to 17000 lb",
         {"B.O.W. 6999 lb outside 7000 to 17000 lb", ""}},
        {"a limit",
         true,
         "out of limits: takeoff CG",
         {"- WARNING! MAX. WEIGHT AND/OR CG LIMITS EXCEEDED! -", "out of limits: takeoff CG", ""}},
        {"a line past the table's width",
         true,
         longNames,
         {"- WARNING! MAX. WEIGHT AND/OR CG LIMITS EXCEEDED! -",
          "B.O.W. 6999 lb outside 7000 to 17000 lb; out of limits: ramp weight,",
          "takeoff weight, landing CG", ""}},
        {"nothing out", false, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        page_.NumSeats = 8;
        page_.WarningVisible = c.warning;
        page_.WarningNames = c.names;
        RoundWBWeights(page_.Results);
        std::vector<std::string> expected = Expected(8, false);
        // Index 16 is right after the header block, where Expected puts the warning. Expected is
        // called without the warning so that each case supplies its own lines.
        expected.insert(expected.begin() + 16, c.lines.begin(), c.lines.end());
        EXPECT_EQ(WBWorksheet(page_), Lines(expected));
    }
}

// With HasResults false, the four weight rows keep just their names, with four trailing blanks
// after Ramp, and the 23500 and 41 set here do not appear.
TEST_F(WBWorksheetTest, WithoutResultsTheWeightRowsCarryTheirNamesOnly) {
    // What the records hold after the page's load: the maximum weights at 41 %MAC, no limits.
    page_.Results.TakeoffWeight[1] = 23500;
    page_.Results.TakeoffCG[1] = 41;
    page_.NumSeats = 8;
    page_.HasResults = false;
    std::vector<std::string> lines = Expected(8, false);
    const auto heading = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("              (Weight)");
    });
    ASSERT_NE(heading, lines.end());
    const char* names[] = {"Ramp    ", "Takeoff", "Landing", "Zero-Fuel"};
    for (int row = 0; row < 4; ++row)
        *(heading + 1 + row) = names[row];
    EXPECT_EQ(WBWorksheet(page_), Lines(lines));
}

TEST_F(WBWorksheetTest, WeightsRoundedInPlaceHalfUp) {
    // Called with no argument, it rounds the shared WBResults rather than a page's copy.
    RoundWBWeights();
    EXPECT_EQ(WBResults.RampWeight, 20101);
    EXPECT_EQ(WBResults.TakeoffWeight[1], 19900);
    EXPECT_EQ(WBResults.LandingWeight[1], 17001);
    EXPECT_EQ(WBResults.ZeroFuelWeight[1], 15000);
    // The CGs stay as computed; only the sheet shows them in tenths.
    EXPECT_EQ(WBResults.RampCG, 25.25);
}

// Forty seats print only up to Seat 24 before the divider, a baggage count of -1 prints no baggage
// lines, and unrounded weights show their fraction with the comma.
TEST_F(WBWorksheetTest, StationCountsOutOfRangeAndRegionalSeparator) {
    page_.NumSeats = 40;
    page_.NumBaggs = -1;
    SetDecimalSeparator(',');
    const std::string sheet = WBWorksheet(page_);
    EXPECT_NE(sheet.find("Seat 24                     170\r\n---"), std::string::npos);
    EXPECT_NE(sheet.find("---\r\n    \r\nTaxi Fuel"), std::string::npos);
    EXPECT_NE(sheet.find("Ramp           20100,5       25,3          20,1"), std::string::npos);
}

} // namespace
