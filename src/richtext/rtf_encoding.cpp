// Character encodings of rich-text files.
#include "richtext/rtf_encoding.h"

#include "base/file_io.h"

namespace {
constexpr char32_t ReplacementCharacter = 0xFFFD;

// 0x80 to 0x9F of Windows-1252; 0 marks an unused byte.
constexpr char32_t Cp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                     0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
} // namespace

// Picks the byte count from the size of the code point. For example, 0xE9 is below 0x800, so it
// becomes two bytes: 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t code) {
    // The value is replaced before the length is chosen, so the last branch only sees U+10000 to
    // U+10FFFF and always writes four bytes.
    if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) code = ReplacementCharacter;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Precondition: position is below text.size(), because the lead byte is read without a check.
char32_t NextUtf8(std::string_view text, size_t& position) {
    auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    uint8_t lead = byte(position);
    int length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        ++position;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        // least is the smallest code point that needs this many bytes. Anything smaller is an
        // overlong form and is rejected below.
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        ++position;
        return ReplacementCharacter;
    }
    // A sequence cut short by the end, or one with a bad continuation byte, advances only one
    // byte. The following byte is then read again as a possible lead.
    if (position + length > text.size()) {
        ++position;
        return ReplacementCharacter;
    }
    for (int i = 1; i < length; ++i) {
        uint8_t next = byte(position + i);
        if ((next & 0xC0) != 0x80) {
            ++position;
            return ReplacementCharacter;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // For example, C0 80 decodes to 0, which is below least (0x80), so it gives U+FFFD.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++position;
        return ReplacementCharacter;
    }
    position += length;
    return code;
}

// Bytes outside 0x80 to 0x9F are their own code points. Byte 0x85, for instance, reads table entry
// 5, and an entry of 0 gives U+FFFD.
char32_t Cp1252ToUnicode(uint8_t byte) {
    if (byte < 0x80 || byte >= 0xA0) return byte;
    char32_t code = Cp1252High[byte - 0x80];
    return code == 0 ? ReplacementCharacter : code;
}

std::optional<uint8_t> UnicodeToCp1252(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<uint8_t>(code);
    // This is the reverse of Cp1252ToUnicode, done as a linear search of the 32 entries that skips
    // the unused ones.
    for (int i = 0; i < 32; ++i) {
        if (Cp1252High[i] != 0 && Cp1252High[i] == code) return static_cast<uint8_t>(0x80 + i);
    }
    return std::nullopt;
}

bool IsUtf8(std::string_view bytes) {
    size_t position = 0;
    while (position < bytes.size()) {
        // The start is kept so the check below can tell two cases apart: a U+FFFD encoded in the
        // text, consumed as its three bytes, and the U+FFFD that NextUtf8 returns for a single bad
        // byte.
        size_t before = position;
        char32_t code = NextUtf8(bytes, position);
        // A replacement character that was not in the file marks a malformed sequence.
        if (code == 0xFFFD && bytes.substr(before, 3) != "\xEF\xBF\xBD") return false;
    }
    return true;
}

std::string PlainTextToUtf8(std::string_view bytes) {
    // The mark is dropped before the test and is not kept in the result either way.
    bytes = WithoutByteOrderMark(bytes);
    if (IsUtf8(bytes)) return std::string(bytes);
    // Each byte becomes a code point on its own, so any byte from 0x80 upward grows to two or
    // three UTF-8 bytes.
    std::string text;
    for (char c : bytes)
        AppendUtf8(text, Cp1252ToUnicode(static_cast<uint8_t>(c)));
    return text;
}
