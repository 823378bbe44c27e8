// Case mapping in ASCII.
#include "base/ascii_text.h"

#include <algorithm>

// Copies the view, then maps each byte in place, so the input is never changed; an empty view
// gives an empty string.
std::string AsciiLowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), AsciiLower);
    return lowered;
}

std::string AsciiUppered(std::string_view text) {
    std::string uppered(text);
    std::transform(uppered.begin(), uppered.end(), uppered.begin(), AsciiUpper);
    return uppered;
}
