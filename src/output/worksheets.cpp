// Worksheet texts.
#include "output/worksheets.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "base/shared_state.h"
#include "output/print_zone.h"

namespace {

constexpr const char* LineEnd = "\r\n";

void AddLine(std::string& sheet, std::string_view line) {
    sheet.append(line);
    sheet += LineEnd;
}

void AddEntry(std::string& sheet, const char* label, double value, const char* unit) {
    AddLine(sheet, std::string(label) + NumberTextShown(value) + unit);
}

// The eight entry lines both performance sheets start with.
void AddEntries(std::string& sheet) {
    AddEntry(sheet, "Field Elevation...... ", PageEntries.FieldElevation, " ft");
    AddEntry(sheet, "Runway Heading.......  ", PageEntries.RunwayHeadingIn[1], " Deg");
    AddEntry(sheet, "Runway Length........ ", PageEntries.RunwayLengthIn[1], " ft");
    AddEntry(sheet, "Runway Slope......... ", PageEntries.RunwaySlopeIn[1], " %");
    AddEntry(sheet, "Altimeter Setting.... ", PageEntries.AltimeterSetting, "");
    AddEntry(sheet, "Temperature..........  ", PageEntries.TemperatureIn[1], " \u00BAC");
    AddEntry(sheet, "Wind Direction.......  ", PageEntries.WindDirectionIn[1], " Deg");
    AddEntry(sheet, "Wind Speed...........  ", PageEntries.WindSpeedIn[1], " Kts");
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
    if (condition < 0 || condition > 7) return;
    AddLine(sheet, std::string("Runway Condition: ") + Conditions[condition]);
}

void AddOption(std::string& sheet, bool selected, const char* line) {
    if (selected) AddLine(sheet, line);
}

std::string Heading(const char* start) {
    return start + AppState.TailNumber + "   " + AppState.AircraftName;
}

// A station row: the value starts in column 28 for every caption up to 27 characters.
std::string StationLine(const WBRowView& row) {
    PrintZoneLine line;
    line.Text(row.Caption).Zone();
    if (line.Column() <= PrintZoneWidth) line.Zone();
    return line.Text(row.Text).Line();
}

double Tenths(double value) {
    return RoundHalfUp(value, 1);
}

} // namespace

WorksheetKind WorksheetFor(const std::string& currentPage, int sheetNumber) {
    if (currentPage == PageName::Takeoff) return WorksheetKind::Takeoff;
    if (currentPage == PageName::Landing)
        return sheetNumber == 1 ? WorksheetKind::Landing : WorksheetKind::None;
    if (currentPage == PageName::WB) return WorksheetKind::WeightBalance;
    return WorksheetKind::None;
}

std::string TakeoffWorksheet(const TakeoffPageView& page) {
    std::string sheet;
    AddLine(sheet, Heading("TAKEOFF, For  "));
    AddLine(sheet, "");
    AddEntries(sheet);
    if (PerfInputs.ObstacleMode == ObstacleSidChoice::SidGradient) {
        AddEntry(sheet, "Required SID Grd..... ", PageEntries.SidGradientRequired, " ft/Nm");
        AddEntry(sheet, "SID Altitude......... ", PageEntries.SidAltitude, " ft");
    } else if (PerfInputs.ObstacleMode == ObstacleSidChoice::Obstacle) {
        AddEntry(sheet, "Obstacle True Height. ", PerfInputs.ObstacleHeight, " ft");
        AddEntry(sheet, "Obstacle Distance.... ", PerfInputs.ObstacleDistDER, " ft");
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
    AddRunwayCondition(sheet, AppState.TORwyCondSaved);
    AddLine(sheet, "");
    AddLine(sheet, "--- " + page.LabelWarning + " ----");
    AddLine(sheet, "");
    AddLine(sheet, "Output:");
    AddLine(sheet, OutputTexts.TakeoffOutput1);
    sheet += OutputTexts.TakeoffOutput2;
    return sheet;
}

std::string LandingWorksheet(const LandingPageView& page) {
    std::string sheet;
    AddLine(sheet, Heading("Landing - 1, For  "));
    AddLine(sheet, "");
    AddEntries(sheet);
    AddOption(sheet, page.OptionEAI1, "Anti-Ice Off");
    AddOption(sheet, page.OptionEAI2, "Anti-Ice NAC HT Only");
    AddOption(sheet, page.OptionEAI3, "Anti-Ice On-Full");
    AddOption(sheet, page.OptionSPL1, "Spoilers Auto");
    AddOption(sheet, page.OptionSPL2, "Spoilers Manual");
    AddOption(sheet, page.OptionASK1, "Anti-Skid On");
    AddOption(sheet, page.OptionASK2, "Anti-Skid Off");
    AddRunwayCondition(sheet, PerfInputs.RwyCondition);
    AddLine(sheet, "");
    AddLine(sheet, "--- " + page.LabelWarning + " ----");
    AddLine(sheet, "Output:");
    AddLine(sheet, OutputTexts.LandingOutput1);
    sheet += OutputTexts.LandingOutput2;
    return sheet;
}

void RoundWBWeights() {
    WBResults.RampWeight = RoundHalfUp(WBResults.RampWeight);
    WBResults.ZeroFuelWeight[1] = RoundHalfUp(WBResults.ZeroFuelWeight[1]);
    WBResults.TakeoffWeight[1] = RoundHalfUp(WBResults.TakeoffWeight[1]);
    WBResults.LandingWeight[1] = RoundHalfUp(WBResults.LandingWeight[1]);
}

std::string WBWorksheet(const WBPageView& page) {
    std::string sheet;
    auto add = [&sheet](std::string_view line) { AddLine(sheet, line); };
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
    if (page.WarningVisible) {
        add("- WARNING! MAX. WEIGHT AND/OR CG LIMITS EXCEEDED! -");
        add("");
    }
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
    const Row rows[] = {
        {"Ramp    ", WBResults.RampWeight, WBResults.RampCG, WBResults.RampFwdLimit, WBResults.RampAftLimit},
        {"Takeoff", WBResults.TakeoffWeight[1], WBResults.TakeoffCG[1], WBResults.TOFwdLimit[1],
         WBResults.TOAftLimit[1]},
        {"Landing", WBResults.LandingWeight[1], WBResults.LandingCG[1], WBResults.LDFwdLimit[1],
         WBResults.LDAftLimit[1]},
        {"Zero-Fuel", WBResults.ZeroFuelWeight[1], WBResults.ZeroFuelCG[1], WBResults.ZFWFwdLimit[1],
         WBResults.ZFWAftLimit[1]},
    };
    for (const Row& row : rows) {
        if (!page.HasResults) {
            add(row.name);
            continue;
        }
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
        count = std::clamp(count, 0, static_cast<int>(stations.size()));
        for (int i = 1; i <= count; ++i) {
            add(StationLine(stations[static_cast<size_t>(i - 1)]));
            if (i == 9) add(std::string(12, ' '));
        }
    };
    addStations(page.Seats, WBData.NumSeats);
    add(std::string(35, '-'));
    addStations(page.Baggs, WBData.NumBaggs);
    add("    ");
    for (const WBRowView& fuel : page.Fuel)
        add(PrintZoneLine().Text(fuel.Caption).Zone().Text(fuel.Text).Line());
    add("    ");
    add("Structural Limits:    ");
    const std::pair<const char*, const char*> limits[] = {{"Max. Ramp Weight:", "23750 lb"},
                                                          {"Max. Takeoff Weight", "23500 lb"},
                                                          {"Max. Landing Weight:", "19500 lb"},
                                                          {"Max. Zero Fuel Weight", "17000 lb"}};
    for (const auto& [label, value] : limits)
        add(PrintZoneLine().Text(label).Zone().Text(value).Line());
    return sheet;
}
