// Folder src/output/: worksheets and print zones, and the output editor and printing windows (*_form) with
// the pages they serve (output_pages); the core includes only src/base/, the windows also src/ui/ and
// src/richtext/.
//
// The worksheets of the output editor: the takeoff, landing and weight-and-balance sheets as plain text
// with CR LF line ends. A sheet is the record of one computation: each page keeps, at its Go, what that Go
// computed with and what it answered, and the builders read that record alone.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/shared_state.h"

// One entry line's value: the number a Go read, or, before the page's first Go, the box's text when it is
// no number (an empty box stays empty on the sheet, never a 0 the page does not show).
struct SheetEntry {
    double Value = 0;
    bool IsNumber = true;
    std::string Text;
};
// The box's text as an entry line shows it before any Go: a number when it is wholly one.
SheetEntry SheetEntryOfBox(const std::string& text);

// The eight entries both performance sheets start with, in their order.
struct SheetEntries {
    SheetEntry FieldElevation, RunwayHeading, RunwayLength, RunwaySlope, AltimeterSetting, Temperature,
        WindDirection, WindSpeed;
};

// What the takeoff sheet shows: the entries, the Obstacle/SID choice with its two entries, the option
// buttons selected, the runway condition, the limit message and the two result texts of one Go.
struct TakeoffSheetRecord {
    SheetEntries Entries;
    double ObstacleMode = ObstacleSidChoice::Neither;
    SheetEntry SidGradientRequired, SidAltitude, ObstacleHeight, ObstacleDistDER;
    bool OptionFlaps1 = false, OptionFlaps2 = false;
    bool OptionEAI1 = false, OptionEAI2 = false, OptionEAI3 = false;
    bool OptionRB1 = false, OptionRB2 = false;
    bool OptionAPR1 = false, OptionAPR2 = false;
    bool OptionASK1 = false, OptionASK2 = false;
    int16_t RunwayCondition = RunwayConditionKind::Dry;
    std::string LabelWarning;
    std::string Output1, Output2;
};

// What the landing sheet shows, as the takeoff sheet.
struct LandingSheetRecord {
    SheetEntries Entries;
    bool OptionEAI1 = false, OptionEAI2 = false, OptionEAI3 = false;
    bool OptionSPL1 = false, OptionSPL2 = false;
    bool OptionASK1 = false, OptionASK2 = false;
    int16_t RunwayCondition = RunwayConditionKind::Dry;
    std::string LabelWarning;
    std::string Output1, Output2;
};

// Takes what a takeoff Go read and answered from the shared records, right after the Go: the entries as
// its checks stored them, the Obstacle/SID choice, the takeoff page's runway condition and the takeoff
// output texts (the check list after a failed Go). The options and the limit message are the page's.
void TakeTakeoffGo(TakeoffSheetRecord& sheet);
// The same for a landing Go, with the runway condition it used (the landing page's).
void TakeLandingGo(LandingSheetRecord& sheet);

// A station or fuel row of the weight-and-balance page: the name label's caption and the box's text.
struct WBRowView {
    std::string Caption;
    std::string Text;
};

// What the weight-and-balance sheet shows: the rows as they were at the Go that made its results, the
// warning, the station counts and those results, and today's date in the system's short form.
struct WBSheetRecord {
    std::array<WBRowView, 24> Seats; // stations 1 to 24
    std::array<WBRowView, 10> Baggs; // stations 1 to 10
    std::array<WBRowView, 3> Fuel;   // the first three fuel rows
    int16_t NumSeats = 0, NumBaggs = 0;
    bool WarningVisible = false;
    // The line beside the page's warning that names what is out (a BOW outside its range, each weight or
    // CG over its limit); "" when the page shows none.
    std::string WarningNames;
    // Whether the sheet shows results. Before the page's first Go, after Clear and after a configuration
    // is chosen it shows none: the records then hold placeholders (the maximum weights at 41 %MAC), not a
    // loading.
    bool HasResults = true;
    WBResultsRecord Results;
    std::string DateText;
};

// Which sheet the editor builds for the page in front: "Takeoff", "Landing" (only with sheet 1) or "WB",
// compared exactly; anything else builds none.
enum class WorksheetKind { None, Takeoff, Landing, WeightBalance };
WorksheetKind WorksheetFor(const std::string& currentPage, int sheetNumber);

// The takeoff sheet of one takeoff Go. No line end after the last text.
std::string TakeoffWorksheet(const TakeoffSheetRecord& sheet);

// The landing sheet of one landing Go, laid out as the takeoff sheet.
std::string LandingWorksheet(const LandingSheetRecord& sheet);

// Rounds the ramp, zero-fuel, takeoff and landing weights to whole pounds in place, a half going up: of
// the last weight-and-balance computation, or of the results given.
void RoundWBWeights();
void RoundWBWeights(WBResultsRecord& results);

// The weight-and-balance sheet from the record's (rounded) results and rows, laid out in print zones;
// every line ends with CR LF. Without results, the four weight rows carry their names only. The warning's
// naming line follows the warning (or stands alone when only the BOW is out), broken at blanks to the
// table's width.
std::string WBWorksheet(const WBSheetRecord& sheet);
