// Folder src/richtext/: rich text as the program keeps it, its RTF reader and writer and the code-page
// encoding they share; plain C++ that includes only src/base/. The platform layer (the rich-text box), the
// output editor and the help viewer build on it.
//
// Rich text as the program keeps it: paragraphs of formatted runs, independent of any file format.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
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

// A font name held once and shared by every run that uses it, so that copying and comparing formats
// costs the same whatever the name's length.
class RtfFontName {
  public:
    RtfFontName() = default;
    RtfFontName(std::string name); // NOLINT: a name converts implicitly
    RtfFontName(const char* name) : RtfFontName(std::string(name)) {}

    const std::string& str() const;
    operator const std::string&() const { return str(); } // NOLINT
    bool empty() const { return !shared_; }

    bool operator==(const RtfFontName& other) const;
    bool operator==(const std::string& name) const { return str() == name; }
    bool operator==(const char* name) const { return str() == name; }

  private:
    struct Shared {
        std::string Name;
        size_t Hash = 0;
    };
    std::shared_ptr<const Shared> shared_; // nothing for the empty name
};

std::ostream& operator<<(std::ostream& out, const RtfFontName& name);

struct RtfCharFormat {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    // Empty: the document's default font.
    RtfFontName FontName;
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
