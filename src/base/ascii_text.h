// Case mapping and character tests in ASCII for protocol and data text (header names, schemes, hosts,
// airport identifiers, file-name extensions, rich-text control words): the C library's and Qt's case
// rules follow the desktop's language (a Turkish "I" lowers to a dotless i), these never do.
#pragma once

#include <string>
#include <string_view>

constexpr bool IsAsciiUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
constexpr bool IsAsciiLower(char c) {
    return c >= 'a' && c <= 'z';
}
constexpr bool IsAsciiLetter(char c) {
    return IsAsciiUpper(c) || IsAsciiLower(c);
}
constexpr bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
// Letters A to Z mapped; every other byte, UTF-8 sequences included, stays as it is.
constexpr char AsciiLower(char c) {
    return IsAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char AsciiUpper(char c) {
    return IsAsciiLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string AsciiLowered(std::string_view text);
std::string AsciiUppered(std::string_view text);
