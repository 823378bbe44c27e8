// Print-zone lines.
#include "output/print_zone.h"

#include <cmath>

#include "base/numbers.h"

namespace {
// Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx): "ºC" is three
// bytes but two columns, so zones stay aligned after a degree sign.
int CharacterCount(std::string_view text) {
    int count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count; // UTF-8 continuation bytes add nothing
    return count;
}
} // namespace

PrintZoneLine& PrintZoneLine::Text(std::string_view text) {
    line_.append(text);
    column_ += CharacterCount(text);
    return *this;
}

PrintZoneLine& PrintZoneLine::Number(double value) {
    // The extra "value != 0" test makes -0.0 print as " 0 " and not "-0 ".
    std::string item = std::signbit(value) && value != 0 ? "-" : " ";
    item += NumberTextShown(std::fabs(value));
    item += ' ';
    return Text(item);
}

PrintZoneLine& PrintZoneLine::Zone() {
    // Always moves forward at least one column: from column 5 the next boundary is 14, but from
    // column 14 it is (14/14+1)*14 = 28.
    const int next = (column_ / PrintZoneWidth + 1) * PrintZoneWidth;
    line_.append(static_cast<size_t>(next - column_), ' ');
    column_ = next;
    return *this;
}
