// Number handling shared by every subsystem.
#include "base/numbers.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

char RegionalSeparator = '.';

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Parses from the start of the text; reports the value, whether a digit was seen and where it stopped.
struct ParsedNumber {
    double Value = 0;
    bool HasDigit = false;
    bool Finite = true;       // false: too large to hold; Value is then 0
    bool BlankInside = false; // a blank or tab after the sign or between the digits
    size_t End = 0;
};

ParsedNumber ParseLeading(std::string_view text) {
    ParsedNumber result;
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    bool hasSign = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        hasSign = true;
        ++i;
    }
    std::string digits;
    bool seenPoint = false;
    bool blankPending = false;
    bool started = hasSign;
    size_t end = i;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (IsBlank(c)) {
            blankPending = started;
            continue;
        }
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
            result.HasDigit = true;
        } else if (c == '.' && !seenPoint) {
            digits.push_back(c);
            seenPoint = true;
        } else {
            break;
        }
        if (blankPending) result.BlankInside = true;
        blankPending = false;
        started = true;
        end = i + 1;
    }
    // Trailing blanks belong to the number's surroundings.
    result.End = end;
    if (!result.HasDigit) return result;
    // std::from_chars never looks at the C library's locale, which Qt sets from the desktop's language.
    double value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    (void)stop;
    if (error == std::errc::result_out_of_range) {
        // Too small to hold reads 0; too large is no finite number. A digit other than 0 before the
        // point makes the value at least 1, so out of range can only mean too large.
        const bool large = digits.find_first_not_of('0') < digits.find('.');
        value = 0;
        if (large) result.Finite = false;
    } else if (error != std::errc() || !std::isfinite(value)) {
        result.Finite = false;
        value = 0;
    }
    result.Value = negative ? -value : value;
    if (result.Value == 0) result.Value = 0; // no minus zero
    return result;
}

} // namespace

double LenientNumber(std::string_view text) {
    return ParseLeading(text).Value;
}

std::optional<double> LenientEntryNumber(std::string_view text) {
    ParsedNumber parsed = ParseLeading(text);
    if (!parsed.Finite) return std::nullopt;
    return parsed.Value;
}

std::optional<double> StrictNumber(std::string_view text) {
    ParsedNumber parsed = ParseLeading(text);
    if (!parsed.HasDigit || !parsed.Finite || parsed.BlankInside) return std::nullopt;
    for (size_t i = parsed.End; i < text.size(); ++i)
        if (!IsBlank(text[i])) return std::nullopt;
    return parsed.Value;
}

std::optional<double> LeadingNumber(std::string_view text) {
    ParsedNumber parsed = ParseLeading(text);
    if (!parsed.HasDigit || !parsed.Finite) return std::nullopt;
    return parsed.Value;
}

double RoundHalfUp(double x) {
    return std::floor(x + 0.5);
}

double RoundHalfUp(double x, int decimals) {
    double scale = std::pow(10.0, decimals);
    return std::floor(x * scale + 0.5) / scale;
}

double RoundHalfEven(double x) {
    return std::nearbyint(x);
}

double FloorWhole(double x) {
    return std::floor(x);
}

std::string NumberText(double x) {
    if (!std::isfinite(x)) return "0";
    if (x == 0) return "0";
    // 15 significant digits in scientific form ("d.dddddddddddddde+NN", "." whatever the locale), then
    // laid out as a plain decimal.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 14);
    std::string text(buffer, written.ptr);
    bool negative = text[0] == '-';
    if (negative) text.erase(0, 1);
    size_t ePos = text.find('e');
    size_t exponentStart = ePos + 1;
    if (text[exponentStart] == '+') ++exponentStart;
    int exponent = 0;
    std::from_chars(text.data() + exponentStart, text.data() + text.size(), exponent);
    std::string digits = text.substr(0, 1) + text.substr(2, ePos - 2); // 15 digits
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out;
    if (exponent >= 0) {
        if (static_cast<int>(digits.size()) <= exponent + 1) {
            out = digits + std::string(exponent + 1 - digits.size(), '0');
        } else {
            out = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
        }
    } else {
        out = "0." + std::string(-exponent - 1, '0') + digits;
    }
    return negative ? "-" + out : out;
}

std::string NumberTextShown(double x) {
    std::string text = NumberText(x);
    if (RegionalSeparator != '.') {
        for (char& c : text)
            if (c == '.') c = RegionalSeparator;
    }
    return text;
}

void SetDecimalSeparator(char separator) {
    RegionalSeparator = separator;
}

char DecimalSeparator() {
    return RegionalSeparator;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}
