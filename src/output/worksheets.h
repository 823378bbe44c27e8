// Folder src/output/: worksheets and print zones, and the output editor and printing windows (*_form) with
// the pages they serve (output_pages); the core includes only src/base/, the windows also src/ui/ and
// src/richtext/.
//
// The worksheets of the output editor: the takeoff, landing and weight-and-balance sheets as plain text
// with CR LF line ends. Each builder reads the shared records and a view of what its page shows now.
#pragma once

#include <array>
#include <string>

// What the takeoff sheet reads off the takeoff page: the option buttons selected and the limit message.
struct TakeoffPageView {
    bool OptionFlaps1 = false, OptionFlaps2 = false;
    bool OptionEAI1 = false, OptionEAI2 = false, OptionEAI3 = false;
    bool OptionRB1 = false, OptionRB2 = false;
    bool OptionAPR1 = false, OptionAPR2 = false;
    bool OptionASK1 = false, OptionASK2 = false;
    std::string LabelWarning;
};

// What the landing sheet reads off the landing page.
struct LandingPageView {
    bool OptionEAI1 = false, OptionEAI2 = false, OptionEAI3 = false;
    bool OptionSPL1 = false, OptionSPL2 = false;
    bool OptionASK1 = false, OptionASK2 = false;
    std::string LabelWarning;
};

// A station or fuel row of the weight-and-balance page: the name label's caption and the box's text.
struct WBRowView {
    std::string Caption;
    std::string Text;
};

// What the weight-and-balance sheet reads off its page, and today's date in the system's short form.
struct WBPageView {
    std::array<WBRowView, 24> Seats; // stations 1 to 24
    std::array<WBRowView, 10> Baggs; // stations 1 to 10
    std::array<WBRowView, 3> Fuel;   // the first three fuel rows
    bool WarningVisible = false;
    // Whether the page shows the results of a computation. After the page's load and after Clear it
    // shows none: the records then hold placeholders (the maximum weights at 41 %MAC), not a loading.
    bool HasResults = true;
    std::string DateText;
};

// Which sheet the editor builds for the page in front: "Takeoff", "Landing" (only with sheet 1) or "WB",
// compared exactly; anything else builds none.
enum class WorksheetKind { None, Takeoff, Landing, WeightBalance };
WorksheetKind WorksheetFor(const std::string& currentPage, int sheetNumber);

// The takeoff sheet: entries of the last Go on either page, the takeoff page's options and runway
// condition, its limit message and the kept takeoff result texts. No line end after the last text.
std::string TakeoffWorksheet(const TakeoffPageView& page);

// The landing sheet, laid out as the takeoff sheet with the landing page's options, the runway
// condition in use and the kept landing result texts.
std::string LandingWorksheet(const LandingPageView& page);

// Rounds the ramp, zero-fuel, takeoff and landing weights of the last weight-and-balance computation to
// whole pounds in place, a half going up.
void RoundWBWeights();

// The weight-and-balance sheet from the (rounded) results and the page's rows, laid out in print zones;
// every line ends with CR LF. Without results on the page, the four weight rows carry their names only.
std::string WBWorksheet(const WBPageView& page);
