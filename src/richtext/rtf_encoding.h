// Character encodings that rich-text files use: UTF-8 inside the program, Windows-1252 bytes in the file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Appends a code point as UTF-8; surrogates and values beyond U+10FFFF become U+FFFD.
void AppendUtf8(std::string& out, char32_t code);

// The next code point of a UTF-8 text from `position`, which it moves past it; a malformed sequence
// gives U+FFFD and skips one byte.
char32_t NextUtf8(std::string_view text, size_t& position);

// A Windows-1252 byte as a code point (U+FFFD for the five unused bytes).
char32_t Cp1252ToUnicode(uint8_t byte);

// The Windows-1252 byte of a code point, when it has one (ASCII included).
std::optional<uint8_t> UnicodeToCp1252(char32_t code);

// Whether the bytes are well-formed UTF-8 (a replacement character written in the text counts as text).
bool IsUtf8(std::string_view bytes);

// Plain text from a file as UTF-8: UTF-8 as it stands (a leading byte-order mark dropped), anything else
// taken as Windows-1252, as older systems wrote it.
std::string PlainTextToUtf8(std::string_view bytes);
