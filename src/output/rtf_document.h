// Folder src/output/: rich text (document, reader, writer), worksheets and print zones, and the output editor
// and printing windows (*_form, *_qt); the core includes only src/base/, the windows also src/ui/.
//
// Rich text as the program keeps it: paragraphs of formatted runs, independent of any file format.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct RtfColor {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    bool operator==(const RtfColor&) const = default;
};

enum class RtfAlignment : uint8_t { Left, Center, Right, Justify };

struct RtfCharFormat {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    // Empty: the document's default font.
    std::string FontName;
    // Font size in half points (24 is 12 pt).
    int HalfPoints = 24;
    // Nothing: the automatic text colour.
    std::optional<RtfColor> Color;
    bool operator==(const RtfCharFormat&) const = default;
};

// Text in UTF-8; "\t" is a tab and "\n" a line break inside the paragraph.
struct RtfRun {
    std::string Text;
    RtfCharFormat Format;
    bool operator==(const RtfRun&) const = default;
};

// Indents and spacing in twips; the first-line indent is relative to the left indent.
struct RtfParagraphFormat {
    int LeftIndent = 0;
    int RightIndent = 0;
    int FirstLineIndent = 0;
    int SpaceBefore = 0;
    int SpaceAfter = 0;
    RtfAlignment Alignment = RtfAlignment::Left;
    bool operator==(const RtfParagraphFormat&) const = default;
};

struct RtfParagraph : RtfParagraphFormat {
    std::vector<RtfRun> Runs;
    bool operator==(const RtfParagraph&) const = default;

    std::string Text() const;
    // Appends text, joining it to the last run when the format is the same.
    void Append(std::string_view text, const RtfCharFormat& format);
};

struct RtfDocument {
    std::vector<RtfParagraph> Paragraphs;
    bool operator==(const RtfDocument&) const = default;

    // The paragraphs' texts joined by "\n".
    std::string PlainText() const;
};

// One paragraph per line of a plain text (CR LF or LF), all in one format.
RtfDocument RtfFromPlainText(std::string_view text, const RtfCharFormat& format = {});

// The font the writer names first and a reader falls back to.
inline constexpr const char* RtfDefaultFont = "Arial";
