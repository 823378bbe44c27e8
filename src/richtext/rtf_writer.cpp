// RTF writer: font and colour tables from the runs, one group per run.
#include "richtext/rtf_writer.h"

#include <algorithm>
#include <vector>

#include "richtext/rtf_encoding.h"

namespace {

void AppendEscaped(std::string& out, std::string_view text, bool inFontTable) {
    size_t position = 0;
    while (position < text.size()) {
        char32_t code = NextUtf8(text, position);
        if (code == U'\\' || code == U'{' || code == U'}') {
            out += '\\';
            out += static_cast<char>(code);
        } else if (code == U'\t' && !inFontTable) {
            out += "\\tab ";
        } else if (code == U'\n' && !inFontTable) {
            out += "\\line ";
        } else if (code < 0x20 || (inFontTable && code == U';')) {
            // Other control characters have no place in rich text; ";" would end a font name.
        } else if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code == 0x00BA) {
            // The ordinal mark of the worksheets' temperature unit, as older readers expect it.
            out += "\\'ba";
        } else {
            auto unit = [&](char32_t value) {
                int signedValue = value > 32767 ? static_cast<int>(value) - 65536 : static_cast<int>(value);
                out += "\\u" + std::to_string(signedValue) + "?";
            };
            if (code >= 0x10000) {
                char32_t offset = code - 0x10000;
                unit(0xD800 + (offset >> 10));
                unit(0xDC00 + (offset & 0x3FF));
            } else {
                unit(code);
            }
        }
    }
}

// Returns the zero-based position of value, appending it first when absent, so equal values share
// the first entry. The writing pass finds every value already present.
template <typename T> int IndexOf(std::vector<T>& table, const T& value) {
    auto found = std::find(table.begin(), table.end(), value);
    if (found != table.end()) return static_cast<int>(found - table.begin());
    table.push_back(value);
    return static_cast<int>(table.size() - 1);
}

// Appends a control word with its number, e.g. \fs24, with no delimiter.
void AppendWord(std::string& out, const char* word, int value) {
    out += '\\';
    out += word;
    out += std::to_string(value);
}

} // namespace

std::string WriteRtf(const RtfDocument& document) {
    // Font 0 is the default named by \deff0, used by unnamed runs.
    std::vector<std::string> fonts{RtfDefaultFont};
    std::vector<RtfColor> colors;
    for (const RtfParagraph& paragraph : document.Paragraphs) {
        for (const RtfRun& run : paragraph.Runs) {
            // A first pass fills both tables, which must come before the body that refers to them
            // by index.
            if (!run.Format.FontName.empty()) IndexOf(fonts, run.Format.FontName.str());
            if (run.Format.Color) IndexOf(colors, *run.Format.Color);
        }
    }

    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
    for (size_t i = 0; i < fonts.size(); ++i) {
        out += "{\\f" + std::to_string(i) + "\\fnil ";
        AppendEscaped(out, fonts[i], true);
        out += ";}";
    }
    // The colour table opens with an empty entry, so a run's colour index is its position plus
    // one.
    out += "}\r\n{\\colortbl ;";
    for (const RtfColor& color : colors) {
        AppendWord(out, "red", std::clamp(color.Red, 0, 255));
        AppendWord(out, "green", std::clamp(color.Green, 0, 255));
        AppendWord(out, "blue", std::clamp(color.Blue, 0, 255));
        out += ';';
    }
    out += "}\r\n";

    for (const RtfParagraph& paragraph : document.Paragraphs) {
        // \pard resets paragraph formatting, so only non-default values are written.
        out += "\\pard";
        if (paragraph.LeftIndent != 0) AppendWord(out, "li", paragraph.LeftIndent);
        if (paragraph.RightIndent != 0) AppendWord(out, "ri", paragraph.RightIndent);
        if (paragraph.FirstLineIndent != 0) AppendWord(out, "fi", paragraph.FirstLineIndent);
        if (paragraph.SpaceBefore != 0) AppendWord(out, "sb", paragraph.SpaceBefore);
        if (paragraph.SpaceAfter != 0) AppendWord(out, "sa", paragraph.SpaceAfter);
        switch (paragraph.Alignment) {
        case RtfAlignment::Left:
            break;
        case RtfAlignment::Center:
            out += "\\qc";
            break;
        case RtfAlignment::Right:
            out += "\\qr";
            break;
        case RtfAlignment::Justify:
            out += "\\qj";
            break;
        }
        for (const RtfRun& run : paragraph.Runs) {
            if (run.Text.empty()) continue;
            const RtfCharFormat& format = run.Format;
            // Each run is its own group, so its character formatting ends at the closing brace.
            out += '{';
            int font = format.FontName.empty() ? 0 : IndexOf(fonts, format.FontName.str());
            AppendWord(out, "f", font);
            // \fs counts half-points, e.g. 24 for 12 pt; values are kept within 1 to 3276.
            AppendWord(out, "fs", std::clamp(format.HalfPoints, 1, 3276));
            if (format.Bold) out += "\\b";
            if (format.Italic) out += "\\i";
            if (format.Underline) out += "\\ul";
            if (format.Color) AppendWord(out, "cf", IndexOf(colors, *format.Color) + 1);
            // The space ends the last control word, so text that starts with a letter or digit is
            // not read as part of it.
            out += ' ';
            AppendEscaped(out, run.Text, false);
            out += '}';
        }
        out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}
