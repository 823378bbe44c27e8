// What the takeoff and landing pages' Go share: the collected message list, the checks of the airport,
// runway and weather boxes 1 to 8, the temperature, the altimeter shorthand, the runway-condition factor
// and the last steps before the computation.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The list shown when entries fail: a heading line, then one line per failed item, each ended by CR LF.
class EntryMessageList {
  public:
    void Add(const std::string& item);
    bool Empty() const { return text_.empty(); }
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
};

constexpr const char* EntryMessageHeading = "Please check the following:";

// Whether Go may read a box's text as a number: the whole text, blanks around it aside, is one number
// ("29,92", "1e5" and "12abc" are not; their leading part is never taken). A box of blanks alone reads 0,
// as an empty one does. A box that is not such a number is listed under its own check line.
bool IsEntryNumber(std::string_view text);

// "2992" typed for 29.92: a text that is wholly a number above 1700 with no "." becomes its first two
// characters, ".", and its third and fourth characters (blanks around it left out). Any other text, one
// that is no whole number above all ("29 92"), is returned as it stands.
std::string AltimeterShorthand(const std::string& text);

// The distance factor of a runway-condition code; a code outside the list leaves the factor as it was.
void ApplyRunwayConditionFactor(int16_t condition, double& factor);

// ISA temperature (deg C) at a pressure altitude (ft).
double IsaTempAt(double pressureAlt);

// The runway lengths (ft) a page accepts, both inclusive.
struct RunwayLengthRange {
    double Shortest;
    double Longest;
};

// Which of the values the later checks build on came from boxes that passed their own checks. A check
// computed from a refused box would name what no box says ("Above 14,000 ft!" from "30 1"), so it is
// left out; the refused box is listed under its own line.
struct EntriesPassed {
    bool Elevation = true;
    bool PressureAlt = true; // elevation and altimeter setting
};

// The first checks of Go on both pages, over the box texts indexed from 1 (element 0 unused, boxes 1 to 8
// present): empty boxes 1 to lastFilled become "0"; then field elevation, altimeter setting (the
// shorthand put into box 5 only when the box then passes), pressure altitude (at least 0), runway
// heading, wind direction, the runway wind component with its tailwind limit, runway length and slope
// are checked and stored in that order. The headwind is not capped here: each page caps it at its own
// point.
EntriesPassed CheckAirportAndWeather(std::span<std::string> boxes, int lastFilled, RunwayLengthRange lengths,
                                     EntryMessageList& messages);

// Stores the entered temperature and the ISA temperature at the pressure altitude, lists "Temperature Too
// High" above the page's highest temperature (only when the temperature and the pressure altitude both
// come from boxes that passed), then raises the chart temperature to ISA - 15 when colder (the entry
// itself is kept).
void CheckTemperature(double entered, double highest, bool fromPassedBoxes, EntryMessageList& messages);

// A failed Go: keeps the list as the page's two output texts (the second empty) and returns it.
std::string KeepFailedList(const EntryMessageList& messages, std::string& output1, std::string& output2);

// Every check passed: runway length and slope for the computation, the distance factor of RwyCondition,
// the off-chart flag cleared and the Celsius temperature kept for after the computation.
void PrepareComputation(double& conditionFactor);
