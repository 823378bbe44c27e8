// Worksheet texts.
#include "output/worksheets.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "base/numbers.h"
#include "base/shared_state.h"
#include "output/print_zone.h"

namespace {

// Every line the builders add ends with CR LF, as the worksheet header promises.
constexpr const char* LineEnd = "\r\n";

void AddLine(std::string& sheet, std::string_view line) {
    sheet.append(line);
    sheet += LineEnd;
}

void AddEntry(std::string& sheet, const char* label, const SheetEntry& entry, const char* unit) {
    // The entry prints through NumberTextShown when it holds a number and as the box's text
    // otherwise, so an empty box gives the label and unit with nothing between them, never a 0.
    AddLine(sheet, std::string(label) + (entry.IsNumber ? NumberTextShown(entry.Value) : entry.Text) + unit);
}

// The eight entry lines both performance sheets start with.
void AddEntries(std::string& sheet, const SheetEntries& entries) {
    // The labels' exact padding differs, with two trailing spaces after some of them, and it
    // appears verbatim on the sheet.
    AddEntry(sheet, "Field Elevation...... ", entries.FieldElevation, " ft");
    AddEntry(sheet, "Runway Heading.......  ", entries.RunwayHeading, " Deg");
    AddEntry(sheet, "Runway Length........ ", entries.RunwayLength, " ft");
    AddEntry(sheet, "Runway Slope......... ", entries.RunwaySlope, " %");
    AddEntry(sheet, "Altimeter Setting.... ", entries.AltimeterSetting, "");
    AddEntry(sheet, "Temperature..........  ", entries.Temperature, " \u00BAC");
    AddEntry(sheet, "Wind Direction.......  ", entries.WindDirection, " Deg");
    AddEntry(sheet, "Wind Speed...........  ", entries.WindSpeed, " Kts");
}

// The entries as the checks of the last Go stored them.
SheetEntries EntriesOfGo() {
    // Aggregate initialisation assigns by position, so this list must follow SheetEntries' member
    // order; every entry of a Go is marked as a number.
    auto read = [](double value) { return SheetEntry{value, true, {}}; };
    return {read(PageEntries.FieldElevation),     read(PageEntries.RunwayHeadingIn[1]),
            read(PageEntries.RunwayLengthIn[1]),  read(PageEntries.RunwaySlopeIn[1]),
            read(PageEntries.AltimeterSetting),   read(PageEntries.TemperatureIn[1]),
            read(PageEntries.WindDirectionIn[1]), read(PageEntries.WindSpeedIn[1])};
}

void AddRunwayCondition(std::string& sheet, int condition) {
    static const char* const Conditions[] = {"Dry",
                                             "Wet",
                                             "Standing Water  (19.1mm)",
                                             "Slush",
                                             "Loose Snow (wet)",
                                             "Loose Snow (dry)",
                                             "Compacted Snow",
                                             "Wet Ice"};
    // Only 0 to 7 index the table; any other value writes no runway-condition line instead of
    // reading past it.
    if (condition < 0 || condition > 7) return;
    AddLine(sheet, std::string("Runway Condition: ") + Conditions[condition]);
}

void AddOption(std::string& sheet, bool selected, const char* line) {
    // Unselected buttons write nothing, so the sheet lists only the options that are chosen.
    if (selected) AddLine(sheet, line);
}

std::string Heading(const char* start) {
    return start + AppState.TailNumber + "   " + AppState.AircraftName;
}

// A station row: the value starts in column 28 for every caption up to 27 characters.
std::string StationLine(const WBRowView& row) {
    // Trace: "Seat 1" (6 characters) reaches column 14, then 28, because 14 <= 14; a 20-character
    // caption reaches 28 after one zone; a 28-character caption reaches 42.
    PrintZoneLine line;
    line.Text(row.Caption).Zone();
    if (line.Column() <= PrintZoneWidth) line.Zone();
    return line.Text(row.Text).Line();
}

// The warning's naming line no wider than the weight table: five print zones.
constexpr std::size_t WarningLineWidth = 5 * PrintZoneWidth;

// A text in lines of at most width characters, broken at blanks (a word longer than that stands alone).
std::vector<std::string> BrokenAtBlanks(std::string_view text, std::size_t width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    // An empty text yields no lines, so an empty WarningNames adds nothing to the sheet.
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(start, end - start);
        // Breaks before a word that would pass the width. With width 10, "ab cdefg hij" gives "ab
        // cdefg" (8), because adding " hij" would make 12. An over-long word on an empty line is
        // kept whole.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(std::move(line));
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line.append(word);
        // After the last word, end is text.size(), so start passes the size and the loop ends.
        // Doubled blanks produce empty words that keep their spaces inside the line.
        start = end + 1;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

double Tenths(double value) {
    // CG values and limits are rounded here for the sheet only; weights arrive already rounded by
    // RoundWBWeights.
    return RoundHalfUp(value, 1);
}

} // namespace

WorksheetKind WorksheetFor(const std::string& currentPage, int sheetNumber) {
    if (currentPage == PageName::Takeoff) return WorksheetKind::Takeoff;
    // Only the landing page depends on the sheet number; takeoff and weight-and-balance ignore it.
    if (currentPage == PageName::Landing)
        return sheetNumber == 1 ? WorksheetKind::Landing : WorksheetKind::None;
    if (currentPage == PageName::WB) return WorksheetKind::WeightBalance;
    return WorksheetKind::None;
}

std::string TakeoffWorksheet(const TakeoffSheetRecord& page) {
    std::string sheet;
    AddLine(sheet, Heading("TAKEOFF, For  "));
    AddLine(sheet, "");
    AddEntries(sheet, page.Entries);
    // ObstacleMode is a double compared exactly with the choice constants; any other value,
    // Neither included, prints neither pair.
    if (page.ObstacleMode == ObstacleSidChoice::SidGradient) {
        AddEntry(sheet, "Required SID Grd..... ", page.SidGradientRequired, " ft/Nm");
        AddEntry(sheet, "SID Altitude......... ", page.SidAltitude, " ft");
    } else if (page.ObstacleMode == ObstacleSidChoice::Obstacle) {
        AddEntry(sheet, "Obstacle True Height. ", page.ObstacleHeight, " ft");
        AddEntry(sheet, "Obstacle Distance.... ", page.ObstacleDistDER, " ft");
    }
    AddOption(sheet, page.OptionFlaps1, "Flaps 8 Deg.");
    AddOption(sheet, page.OptionFlaps2, "Flaps 20 Deg.");
    AddOption(sheet, page.OptionEAI1, "Anti-Ice Off");
    AddOption(sheet, page.OptionEAI2, "NAC HT");
    AddOption(sheet, page.OptionEAI3, "Full");
    AddOption(sheet, page.OptionRB1, "Rudder Boost On");
    AddOption(sheet, page.OptionRB2, "Rudder Boost Off");
    AddOption(sheet, page.OptionAPR1, "APR/Autospoilers Armed");
    AddOption(sheet, page.OptionAPR2, "APR/Autospoilers Off");
    AddOption(sheet, page.OptionASK1, "Anti-Skid On");
    AddOption(sheet, page.OptionASK2, "Anti-Skid Off");
    AddRunwayCondition(sheet, page.RunwayCondition);
    AddLine(sheet, "");
    // Printed even when LabelWarning is empty, as "---  ----".
    AddLine(sheet, "--- " + page.LabelWarning + " ----");
    AddLine(sheet, "");
    AddLine(sheet, "Output:");
    AddLine(sheet, page.Output1);
    // Output2 is appended without a line end, so the sheet ends on its text.
    sheet += page.Output2;
    return sheet;
}

std::string LandingWorksheet(const LandingSheetRecord& page) {
    std::string sheet;
    AddLine(sheet, Heading("Landing - 1, For  "));
    AddLine(sheet, "");
    AddEntries(sheet, page.Entries);
    AddOption(sheet, page.OptionEAI1, "Anti-Ice Off");
    AddOption(sheet, page.OptionEAI2, "Anti-Ice NAC HT Only");
    AddOption(sheet, page.OptionEAI3, "Anti-Ice On-Full");
    AddOption(sheet, page.OptionSPL1, "Spoilers Auto");
    AddOption(sheet, page.OptionSPL2, "Spoilers Manual");
    AddOption(sheet, page.OptionASK1, "Anti-Skid On");
    AddOption(sheet, page.OptionASK2, "Anti-Skid Off");
    AddRunwayCondition(sheet, page.RunwayCondition);
    AddLine(sheet, "");
    // Unlike the takeoff sheet, no blank line separates the warning from "Output:".
    AddLine(sheet, "--- " + page.LabelWarning + " ----");
    AddLine(sheet, "Output:");
    AddLine(sheet, page.Output1);
    sheet += page.Output2;
    return sheet;
}

SheetEntry SheetEntryOfBox(const std::string& text) {
    // A box that is wholly a number is stored as that number. Any other text, empty included, is
    // kept with Value 0 and IsNumber false, so AddEntry shows the text.
    if (const std::optional<double> value = StrictNumber(text)) return {*value, true, {}};
    return {0, false, text};
}

void TakeTakeoffGo(TakeoffSheetRecord& sheet) {
    sheet.Entries = EntriesOfGo();
    // All four obstacle and SID values are stored whatever the mode; at print time only
    // ObstacleMode decides which pair appears.
    sheet.ObstacleMode = PerfInputs.ObstacleMode;
    sheet.SidGradientRequired = {PageEntries.SidGradientRequired, true, {}};
    sheet.SidAltitude = {PageEntries.SidAltitude, true, {}};
    sheet.ObstacleHeight = {PerfInputs.ObstacleHeight, true, {}};
    sheet.ObstacleDistDER = {PerfInputs.ObstacleDistDER, true, {}};
    // The page's own: the takeoff Go puts it in use only once its checks have passed.
    sheet.RunwayCondition = AppState.TORwyCondSaved;
    sheet.Output1 = OutputTexts.TakeoffOutput1;
    sheet.Output2 = OutputTexts.TakeoffOutput2;
}

void TakeLandingGo(LandingSheetRecord& sheet) {
    sheet.Entries = EntriesOfGo();
    // The landing Go puts its page's condition in use before its checks.
    sheet.RunwayCondition = PerfInputs.RwyCondition;
    sheet.Output1 = OutputTexts.LandingOutput1;
    sheet.Output2 = OutputTexts.LandingOutput2;
}

void RoundWBWeights() {
    // This overload works on the shared WBResults in place, the record the last computation
    // filled.
    RoundWBWeights(WBResults);
}

void RoundWBWeights(WBResultsRecord& results) {
    // Only the ramp weight and element [1] of each per-phase weight are rounded; CGs and limits
    // keep their full values.
    results.RampWeight = RoundHalfUp(results.RampWeight);
    results.ZeroFuelWeight[1] = RoundHalfUp(results.ZeroFuelWeight[1]);
    results.TakeoffWeight[1] = RoundHalfUp(results.TakeoffWeight[1]);
    results.LandingWeight[1] = RoundHalfUp(results.LandingWeight[1]);
}

std::string WBWorksheet(const WBSheetRecord& page) {
    std::string sheet;
    auto add = [&sheet](std::string_view line) { AddLine(sheet, line); };
    // This heading ends with three spaces and no aircraft name, unlike Heading().
    add("Weight & Balance, For  " + AppState.TailNumber + "   ");
    add("");
    add("Date: " + page.DateText);
    add("");
    for (const char* blank : {"Route: ", "Leg #: ", "PIC: ", "SIC: "}) {
        add(blank);
        add("");
    }
    add("Signature: ");
    add("          ______________________________");
    add(" ");
    add("");
    // The naming line can stand without the warning line; a blank line follows whenever either one
    // appears.
    if (page.WarningVisible) add("- WARNING! MAX. WEIGHT AND/OR CG LIMITS EXCEEDED! -");
    for (const std::string& line : BrokenAtBlanks(page.WarningNames, WarningLineWidth))
        add(line);
    if (page.WarningVisible || !page.WarningNames.empty()) add("");
    // " " then Zone puts "(Weight)" at column 14, and the next Zone puts the caption text at
    // column 28.
    add(PrintZoneLine()
            .Text(" ")
            .Zone()
            .Text("(Weight)")
            .Zone()
            .Text("(C.G.)     (Fwd. CG Lim.)            (Aft CG Lim.)")
            .Line());
    struct Row {
        const char* name;
        double weight, cg, forward, aft;
    };
    const WBResultsRecord& results = page.Results;
    // The ramp row reads scalar fields, and the other rows read element [1] of their arrays.
    const Row rows[] = {
        {"Ramp    ", results.RampWeight, results.RampCG, results.RampFwdLimit, results.RampAftLimit},
        {"Takeoff", results.TakeoffWeight[1], results.TakeoffCG[1], results.TOFwdLimit[1],
         results.TOAftLimit[1]},
        {"Landing", results.LandingWeight[1], results.LandingCG[1], results.LDFwdLimit[1],
         results.LDAftLimit[1]},
        {"Zero-Fuel", results.ZeroFuelWeight[1], results.ZeroFuelCG[1], results.ZFWFwdLimit[1],
         results.ZFWAftLimit[1]},
    };
    for (const Row& row : rows) {
        // Without results, the records hold placeholders, so only the row name prints.
        if (!page.HasResults) {
            add(row.name);
            continue;
        }
        // Trace for "Takeoff": the weight " 23500 " starts at 14 and ends at 21; the CG starts at
        // 28; the forward limit at 42; the doubled Zone leaves 56 to 70 empty, so the aft limit
        // starts at 70. A number item that crosses a boundary shifts every later column by one
        // zone.
        add(PrintZoneLine()
                .Text(row.name)
                .Zone()
                .Number(row.weight)
                .Zone()
                .Number(Tenths(row.cg))
                .Zone()
                .Number(Tenths(row.forward))
                .Zone()
                .Zone()
                .Number(Tenths(row.aft))
                .Line());
    }
    add(" ");
    add("Seat Stations and Baggage Stations (lbs):");
    add("    ");
    auto addStations = [&](const auto& stations, int count) {
        // The clamp keeps a count outside 0 to the array size from indexing past the array.
        // Stations count from 1 and are stored from element 0.
        count = std::clamp(count, 0, static_cast<int>(stations.size()));
        for (int i = 1; i <= count; ++i) {
            add(StationLine(stations[static_cast<size_t>(i - 1)]));
            // After the ninth station row, a line of 12 spaces is inserted.
            if (i == 9) add(std::string(12, ' '));
        }
    };
    addStations(page.Seats, page.NumSeats);
    // The divider prints even when both counts are 0.
    add(std::string(35, '-'));
    addStations(page.Baggs, page.NumBaggs);
    add("    ");
    // All three fuel rows print every time, without a count.
    for (const WBRowView& fuel : page.Fuel)
        add(PrintZoneLine().Text(fuel.Caption).Zone().Text(fuel.Text).Line());
    add("    ");
    add("Structural Limits:    ");
    // These limits are fixed text, not read from the results.
    const std::pair<const char*, const char*> limits[] = {{"Max. Ramp Weight:", "23750 lb"},
                                                          {"Max. Takeoff Weight", "23500 lb"},
                                                          {"Max. Landing Weight:", "19500 lb"},
                                                          {"Max. Zero Fuel Weight", "17000 lb"}};
    // Each label is 17 to 21 characters long, so one Zone puts every value at column 28.
    for (const auto& [label, value] : limits)
        add(PrintZoneLine().Text(label).Zone().Text(value).Line());
    return sheet;
}
