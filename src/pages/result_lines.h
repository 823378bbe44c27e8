// What the performance pages' result texts are made of: the colours the core asks the page for, and
// the lines of the fixed-pitch result boxes (leader, value, unit).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

// A text colour as RGB; the page turns it into its controls' colour.
struct TextColour {
    uint8_t Red = 0, Green = 0, Blue = 0;
    friend bool operator==(const TextColour&, const TextColour&) = default;
};

namespace ResultColour {
constexpr TextColour Black{0, 0, 0};
constexpr TextColour Green{0, 128, 0};
constexpr TextColour Red{255, 0, 0};
} // namespace ResultColour

// The colour of a page's limit message: green while the weight is not limited, red once it is (and for
// every other warning the message box shows).
constexpr TextColour LimitMessageColour(bool limited) {
    return limited ? ResultColour::Red : ResultColour::Green;
}

// Every line of a result text ends so; the worksheets copy the texts as they stand.
constexpr const char* ResultLineEnd = "\r\n";

// One result line: its leader below and at or above the threshold, the value, and the unit. The second
// leader keeps the numbers in line in the fixed-pitch box when the value gains a digit.
struct ResultLine {
    // A leader with one form only: this threshold is never reached.
    static constexpr double NoThreshold = 1e308;

    const char* Leader;
    const char* LongValueLeader;
    double Threshold;
    double Value;
    const char* Unit;
    bool EmptyLineAfter;
};

// The lines one after the other, each value in its shortest form with the regional decimal separator
// and each line ended by ResultLineEnd (and an empty line after it where the line asks for one).
std::string BuildResultLines(std::initializer_list<ResultLine> lines);
