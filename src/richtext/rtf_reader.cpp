// RTF reader: a single pass over the bytes with a stack of group states.
#include "richtext/rtf_reader.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/ascii_text.h"
#include "base/file_io.h"
#include "richtext/rtf_encoding.h"

namespace {

// Deeper groups than this are read as part of their parent, so that a hostile file cannot
// exhaust memory through nesting alone.
constexpr size_t MaxGroupDepth = 200;
// A parameter's digits stop growing at this value. For example, "\fs12345678" reaches 1234567
// after seven digits and is held at 1000000, so the value never overflows a long and fits the int
// that Word takes.
constexpr long ParamLimit = 1000000;
// Bounds on what a file may make the reader keep besides its text: real documents stay far below them.
// Longer font names are cut (no font has such a name), further font and colour entries are ignored, and
// text beyond the run or paragraph bound joins the last run or paragraph (as a line break), so that
// nothing of the text is lost and memory grows only with the text itself.
constexpr size_t MaxFontNameBytes = 255;
// This bound applies both to fonts_ and to the shared names in names_.
constexpr size_t MaxFonts = 1024;
constexpr size_t MaxColors = 1024;
// This bound is compared with runCount_, which counts runs across the whole document, not per
// paragraph.
constexpr size_t MaxRuns = 100000;
// A paragraph is laid out (and wrapped) as a whole, at a cost that grows with the square of its runs: past
// this bound a paragraph's text keeps the last run's format.
constexpr size_t MaxRunsPerParagraph = 2000;
// Paragraph compares Paragraphs.size() + 1 with this bound, so the last paragraph allowed is never
// ended early.
constexpr size_t MaxParagraphs = 100000;

// Where the current group's characters go: document text, the name of a font, colour entries ended
// by ';', or nowhere. A nested group copies its parent's destination, so everything inside a
// skipped group stays skipped.
enum class Destination : uint8_t { Text, FontTable, ColorTable, Skip };

// Each '{' pushes a copy of the top state and each '}' pops it, so formatting set inside a group
// ends with the group.
struct GroupState {
    Destination Dest = Destination::Text;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    // No entry in fonts_ has a negative number, so -1 makes CurrentFormat fall back to the "\deff"
    // font.
    int FontNumber = -1; // -1: the default font
    int HalfPoints = 24;
    // Number 0 means the automatic colour, because CurrentFormat only looks up numbers from 1
    // upward.
    int ColorNumber = 0;
    int UnicodeSkip = 1;
    RtfParagraphFormat Paragraph;
};

// Destinations whose content is not document text.
constexpr std::string_view SkippedDestinations[] = {"annotation", "atnauthor",    "atndate",
                                                    "atnid",      "author",       "bkmkend",
                                                    "bkmkstart",  "buptim",       "colorschememapping",
                                                    "comment",    "company",      "creatim",
                                                    "datastore",  "doccomm",      "fldinst",
                                                    "filetbl",    "footer",       "footerf",
                                                    "footerl",    "footerr",      "footnote",
                                                    "generator",  "header",       "headerf",
                                                    "headerl",    "headerr",      "info",
                                                    "keywords",   "latentstyles", "listoverridetable",
                                                    "listtable",  "mmathPr",      "nonshppict",
                                                    "object",     "objdata",      "operator",
                                                    "pgdsctbl",   "pict",         "printim",
                                                    "private",    "revtbl",       "revtim",
                                                    "rsidtbl",    "shp",          "shpinst",
                                                    "stylesheet", "subject",      "tc",
                                                    "themedata",  "title",        "txe",
                                                    "xe",         "xmlnstbl"};

// A Reader serves one call of Run, which moves the finished document out. It keeps a view of the
// caller's text, so that text must outlive it.
class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    RtfDocument Run() {
        // Skip the mark and blanks before the first brace; LooksLikeRtf has checked them.
        while (position_ < text_.size() && text_[position_] != '{')
            ++position_;
        // finished_ stops the pass at the brace that closes the outermost group, so bytes after it
        // are ignored.
        while (position_ < text_.size() && !finished_)
            Step();
        // These matter only for a file cut off before its last '}': the font name being read and
        // the pending text are still kept.
        FlushFontName();
        if (!paragraph_.Runs.empty()) EndParagraph();
        return std::move(document_);
    }

  private:
    // Precondition: stack_ is not empty. Step reaches its text branches only after Run has found
    // the first '{'.
    GroupState& State() { return stack_.back(); }

    void Step() {
        char c = text_[position_++];
        // "\*" marks a destination only as the first thing in its group.
        if (c != '{' && c != '\\' && c != '\r' && c != '\n') groupStart_ = false;
        // Raw CR and LF carry no meaning in the text. Paragraphs come from "\par" or from a
        // backslash before a line end.
        switch (c) {
        case '{':
            OpenGroup();
            break;
        case '}':
            CloseGroup();
            break;
        case '\\':
            ControlSequence();
            break;
        case '\r':
        case '\n':
            break;
        case '\t':
            Character(U'\t');
            break;
        default:
            // Other control bytes are dropped; the tab is handled above.
            if (static_cast<uint8_t>(c) < 0x20) break;
            // In the tables ';' ends an entry instead of becoming text. In any other destination
            // it is an ordinary byte.
            if (State().Dest == Destination::ColorTable && c == ';') {
                EndColor();
                break;
            }
            if (State().Dest == Destination::FontTable && c == ';') {
                FlushFontName();
                break;
            }
            Byte(static_cast<uint8_t>(c));
            break;
        }
    }

    void OpenGroup() {
        pendingSkip_ = 0;
        // The outermost '{' starts from the default GroupState, not a copy, and it never marks a
        // group start for "\*".
        if (stack_.empty()) {
            stack_.emplace_back();
            return;
        }
        // Past MaxGroupDepth the brace is only counted. Its matching '}' then pops nothing, and
        // the text inside keeps the parent's state.
        if (stack_.size() >= MaxGroupDepth) {
            ++overflowDepth_;
            return;
        }
        stack_.push_back(State());
        groupStart_ = true;
    }

    void CloseGroup() {
        pendingSkip_ = 0;
        groupStart_ = false;
        // Braces that were only counted are matched first, which keeps stack_ in step with the
        // real nesting.
        if (overflowDepth_ > 0) {
            --overflowDepth_;
            return;
        }
        if (stack_.empty()) return;
        // Text after the last paragraph mark still forms a paragraph, in the format it was written in.
        if (stack_.size() == 1 && !paragraph_.Runs.empty()) EndParagraph();
        // The destination is read before the pop. Only leaving the whole font table ends the last
        // name; closing one entry's subgroup inside the table leaves the name open for a following
        // "\f" to end.
        Destination leaving = State().Dest;
        stack_.pop_back();
        if (leaving == Destination::FontTable && (stack_.empty() || State().Dest != Destination::FontTable)) {
            FlushFontName();
        }
        // Closing the outermost group ends the pass through finished_.
        if (stack_.empty()) finished_ = true;
    }

    void ControlSequence() {
        // A backslash at the very end of the text is ignored.
        if (position_ >= text_.size()) return;
        char c = text_[position_];
        if (IsAsciiLetter(c)) {
            ControlWord();
            return;
        }
        ++position_;
        // The flag is saved before it is cleared, because "\*" counts only as the first item of
        // its group.
        bool wasGroupStart = groupStart_;
        groupStart_ = false;
        switch (c) {
        // For example, "\'e9" gives high 14 and low 9, so the byte is 233, which Byte converts as
        // Windows-1252.
        case '\'': {
            int high = position_ < text_.size() ? HexValue(text_[position_]) : -1;
            int low = position_ + 1 < text_.size() ? HexValue(text_[position_ + 1]) : -1;
            if (high < 0 || low < 0) {
                // If the first digit is bad, nothing is consumed and that character is read again
                // as text. If only the second digit is bad, the first is consumed.
                position_ += high < 0 ? 0 : 1; // a broken escape shows nothing
                return;
            }
            position_ += 2;
            Byte(static_cast<uint8_t>(high * 16 + low));
            return;
        }
        case '*':
            // An ignorable destination: nothing this reader knows is marked so.
            if (wasGroupStart && !stack_.empty()) State().Dest = Destination::Skip;
            return;
        // Escaped braces and backslashes are literal text, and they also count as fallback bytes.
        case '\\':
        case '{':
        case '}':
            Byte(static_cast<uint8_t>(c));
            return;
        case '~':
            Character(0x00A0);
            return;
        case '_':
            Character(0x2011);
            return;
        // A backslash before a raw line end is a paragraph mark.
        case '\r':
        case '\n':
            Paragraph();
            return;
        default: // "\-" optional hyphen and other symbols show nothing
            return;
        }
    }

    void ControlWord() {
        size_t start = position_;
        // A longer name is cut at 32 letters. The letters after it have no digits, so they are
        // read as text by Step.
        while (position_ < text_.size() && position_ - start < 32 && IsAsciiLetter(text_[position_])) {
            ++position_;
        }
        std::string_view word = text_.substr(start, position_ - start);
        bool hasParam = false;
        long param = 0;
        bool negative = false;
        // '-' is taken as a sign only when a digit follows; otherwise it stays to be read as text.
        if (position_ < text_.size() && text_[position_] == '-' && position_ + 1 < text_.size() &&
            IsAsciiDigit(text_[position_ + 1])) {
            negative = true;
            ++position_;
        }
        while (position_ < text_.size() && IsAsciiDigit(text_[position_])) {
            hasParam = true;
            param = std::min(param * 10 + (text_[position_] - '0'), ParamLimit);
            ++position_;
        }
        if (negative) param = -param;
        // One space after the word is its delimiter, not text. A second space is text.
        if (position_ < text_.size() && text_[position_] == ' ') ++position_;
        groupStart_ = false;
        // "\bin" is handled before the stack check and in any destination. Its length is clamped
        // to the bytes that remain.
        if (word == "bin" && hasParam && param > 0) {
            // Raw bytes follow, which may hold braces: skip them whole, in any destination.
            position_ += std::min(static_cast<size_t>(param), text_.size() - position_);
            return;
        }
        // A word before the first group has no state to change.
        if (stack_.empty()) return;
        Word(word, hasParam, static_cast<int>(param));
    }

    // A control word's parameter: absent, or a number within +-ParamLimit.
    struct Param {
        // When no digits were given, Given is false and Value is 0.
        bool Given;
        int Value;
        // A toggle ("\b", "\b1" on; "\b0" off).
        bool On() const { return !Given || Value != 0; }
    };
    using WordAction = void (*)(Reader&, GroupState&, Param);
    using WordTable = std::unordered_map<std::string_view, WordAction>;

    // Words that start a destination, wherever they stand.
    static const WordTable& DestinationWords() {
        // The table is built on the first call and shared by every Reader after that.
        static const WordTable table = [] {
            WordTable words = {
                {"fonttbl", [](Reader&, GroupState& state, Param) { state.Dest = Destination::FontTable; }},
                {"colortbl",
                 [](Reader& reader, GroupState& state, Param) {
                     state.Dest = Destination::ColorTable;
                     // A new colour table replaces any earlier one and drops a partly read entry.
                     reader.colors_.clear();
                     reader.ResetPendingColor();
                 }},
            };
            // Each skipped destination sets Skip. Nested groups copy that state, so nothing inside
            // them reaches the text.
            for (std::string_view name : SkippedDestinations)
                words.emplace(name,
                              [](Reader&, GroupState& state, Param) { state.Dest = Destination::Skip; });
            return words;
        }();
        return table;
    }

    // Words inside the font table: a font's number and the escapes of its name.
    static const WordTable& FontTableWords() {
        // Font numbers and names are read only here, so formatting words inside the font table
        // change nothing.
        static const WordTable table = {
            {"f",
             [](Reader& reader, GroupState&, Param param) {
                 // A new font number first ends the previous entry's name, in case no ';' closed
                 // it.
                 reader.FlushFontName();
                 reader.fontNumber_ = param.Value;
             }},
            {"u", [](Reader& reader, GroupState& state, Param param) { reader.UnicodeWord(state, param); }},
        };
        return table;
    }

    // Words inside the colour table: the parts of the colour that the next ";" ends.
    static const WordTable& ColorTableWords() {
        static const WordTable table = {
            {"red", [](Reader& reader, GroupState&,
                       Param param) { reader.ColorPart(reader.pendingColor_.Red, param); }},
            {"green", [](Reader& reader, GroupState&,
                         Param param) { reader.ColorPart(reader.pendingColor_.Green, param); }},
            {"blue", [](Reader& reader, GroupState&,
                        Param param) { reader.ColorPart(reader.pendingColor_.Blue, param); }},
        };
        return table;
    }

    // Words of the document's text: settings, character and paragraph formats, breaks and characters.
    static const WordTable& TextWords() {
        static const WordTable table = [] {
            WordTable words = {
                // Document settings.
                {"deff", [](Reader& reader, GroupState&, Param param) { reader.defaultFont_ = param.Value; }},
                {"uc", [](Reader&, GroupState& state,
                          Param param) { state.UnicodeSkip = std::clamp(param.Value, 0, 10); }},
                {"u",
                 [](Reader& reader, GroupState& state, Param param) { reader.UnicodeWord(state, param); }},
                // Character formatting.
                {"b", [](Reader&, GroupState& state, Param param) { state.Bold = param.On(); }},
                {"i", [](Reader&, GroupState& state, Param param) { state.Italic = param.On(); }},
                {"ulnone", [](Reader&, GroupState& state, Param) { state.Underline = false; }},
                {"plain",
                 [](Reader&, GroupState& state, Param) {
                     // "\plain" resets character formatting to the GroupState defaults. Paragraph
                     // formatting is left as it is.
                     state.Bold = state.Italic = state.Underline = false;
                     state.FontNumber = -1;
                     state.HalfPoints = 24;
                     state.ColorNumber = 0;
                 }},
                {"f", [](Reader&, GroupState& state, Param param) { state.FontNumber = param.Value; }},
                {"fs",
                 [](Reader&, GroupState& state, Param param) {
                     // With no parameter, or a value outside 1..3276, the size is left unchanged.
                     if (param.Given && param.Value > 0 && param.Value <= 3276)
                         state.HalfPoints = param.Value;
                 }},
                {"cf", [](Reader&, GroupState& state,
                          Param param) { state.ColorNumber = std::max(param.Value, 0); }},
                // Paragraph formatting.
                {"pard", [](Reader&, GroupState& state, Param) { state.Paragraph = RtfParagraphFormat{}; }},
                {"li", [](Reader&, GroupState& state,
                          Param param) { state.Paragraph.LeftIndent = Twips(param.Value); }},
                {"ri", [](Reader&, GroupState& state,
                          Param param) { state.Paragraph.RightIndent = Twips(param.Value); }},
                {"fi", [](Reader&, GroupState& state,
                          Param param) { state.Paragraph.FirstLineIndent = Twips(param.Value); }},
                {"sb", [](Reader&, GroupState& state,
                          Param param) { state.Paragraph.SpaceBefore = std::max(Twips(param.Value), 0); }},
                {"sa", [](Reader&, GroupState& state,
                          Param param) { state.Paragraph.SpaceAfter = std::max(Twips(param.Value), 0); }},
                {"ql",
                 [](Reader&, GroupState& state, Param) { state.Paragraph.Alignment = RtfAlignment::Left; }},
                {"qc",
                 [](Reader&, GroupState& state, Param) { state.Paragraph.Alignment = RtfAlignment::Center; }},
                {"qr",
                 [](Reader&, GroupState& state, Param) { state.Paragraph.Alignment = RtfAlignment::Right; }},
                {"qj", [](Reader&, GroupState& state,
                          Param) { state.Paragraph.Alignment = RtfAlignment::Justify; }},
                {"line", [](Reader& reader, GroupState&, Param) { reader.Character(U'\n'); }},
            };
            for (std::string_view name : {"ul", "uld", "uldb", "ulw", "uldash", "ulth", "ulwave"})
                words.emplace(name,
                              [](Reader&, GroupState& state, Param param) { state.Underline = param.On(); });
            // Section, page and row ends become paragraph ends, and cells become tabs, so table
            // text keeps its order.
            for (std::string_view name : {"par", "sect", "page", "row"})
                words.emplace(name, [](Reader& reader, GroupState&, Param) { reader.Paragraph(); });
            for (std::string_view name : {"tab", "cell", "nestcell"})
                words.emplace(name, [](Reader& reader, GroupState&, Param) { reader.Character(U'\t'); });
            for (std::string_view name : {"emspace", "enspace", "qmspace"})
                words.emplace(name, [](Reader& reader, GroupState&, Param) { reader.Character(U' '); });
            // The characters a word stands for.
            words.emplace("emdash", [](Reader& reader, GroupState&, Param) { reader.Character(0x2014); });
            words.emplace("endash", [](Reader& reader, GroupState&, Param) { reader.Character(0x2013); });
            words.emplace("bullet", [](Reader& reader, GroupState&, Param) { reader.Character(0x2022); });
            words.emplace("lquote", [](Reader& reader, GroupState&, Param) { reader.Character(0x2018); });
            words.emplace("rquote", [](Reader& reader, GroupState&, Param) { reader.Character(0x2019); });
            words.emplace("ldblquote", [](Reader& reader, GroupState&, Param) { reader.Character(0x201C); });
            words.emplace("rdblquote", [](Reader& reader, GroupState&, Param) { reader.Character(0x201D); });
            return words;
        }();
        return table;
    }

    // A control word, by the table of where it stands; a word this reader does not know is ignored and
    // the group's text is kept.
    void Word(std::string_view word, bool hasParam, int param) {
        GroupState& state = State();
        // Inside a skipped destination no word changes anything, not even a destination word. Only
        // braces still count there.
        if (state.Dest == Destination::Skip) return;
        if (word != "u") pendingSkip_ = 0;
        const Param given{hasParam, param};
        // Destination words are tried first in every destination. For example, "\colortbl" turns
        // the current group into a colour table wherever it stands.
        if (RunWord(DestinationWords(), word, state, given)) return;
        switch (state.Dest) {
        case Destination::FontTable:
            // A word not in the table is ignored, so the result of RunWord is not needed here.
            RunWord(FontTableWords(), word, state, given);
            return;
        case Destination::ColorTable:
            RunWord(ColorTableWords(), word, state, given);
            return;
        default:
            RunWord(TextWords(), word, state, given);
            return;
        }
    }

    // Returns whether the word was found and run.
    bool RunWord(const WordTable& table, std::string_view word, GroupState& state, Param param) {
        const auto found = table.find(word);
        if (found == table.end()) return false;
        found->second(*this, state, param);
        return true;
    }

    // "\uN": the character, then the group's count of fallback bytes is dropped.
    void UnicodeWord(const GroupState& state, Param param) {
        Unicode(param.Value);
        // The count is set after the character is added. The next bytes that pass through Byte
        // (plain text, "\'hh" escapes or escaped symbols) are then dropped until the count reaches
        // 0.
        pendingSkip_ = state.UnicodeSkip;
    }

    void ColorPart(int& part, Param param) {
        // Each part is clamped to 0..255 and marks the entry as given, so a later ';' stores a
        // colour instead of nullopt.
        part = std::clamp(param.Value, 0, 255);
        colorGiven_ = true;
    }

    // Bounds indents and spacing to +-31680 before they reach RtfParagraphFormat. "\sb" and "\sa"
    // are also floored at 0.
    static int Twips(int value) { return std::clamp(value, -31680, 31680); }

    static int HexValue(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // A byte of the file's code page: a fallback byte after "\u" is dropped.
    void Byte(uint8_t byte) {
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        Character(Cp1252ToUnicode(byte));
    }

    void Unicode(int param) {
        if (param < -32768 || param > 65535) {
            Character(0xFFFD);
            return;
        }
        char32_t code = static_cast<char32_t>(param < 0 ? param + 65536 : param) & 0xFFFF;
        // A high surrogate waits for a low one. A second high surrogate first shows the waiting
        // one as U+FFFD.
        if (code >= 0xD800 && code <= 0xDBFF) {
            FlushSurrogate();
            highSurrogate_ = code;
            return;
        }
        if (code >= 0xDC00 && code <= 0xDFFF && highSurrogate_ != 0) {
            char32_t combined = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (code - 0xDC00);
            highSurrogate_ = 0;
            Emit(combined);
            return;
        }
        Character(code);
    }

    // A high surrogate with no low surrogate after it shows as U+FFFD, placed before whatever came
    // next.
    void FlushSurrogate() {
        if (highSurrogate_ != 0) {
            highSurrogate_ = 0;
            Emit(0xFFFD);
        }
    }

    // A waiting high surrogate is flushed first, so it appears before this character.
    void Character(char32_t code) {
        FlushSurrogate();
        Emit(code);
    }

    void Emit(char32_t code) {
        if (stack_.empty()) return;
        GroupState& state = State();
        // In the font table, characters build the current name up to MaxFontNameBytes. A
        // multi-byte character that starts just below the bound is still added whole.
        if (state.Dest == Destination::FontTable) {
            if (fontName_.size() < MaxFontNameBytes) AppendUtf8(fontName_, code);
            return;
        }
        // Characters in the colour table and in skipped destinations are dropped.
        if (state.Dest != Destination::Text) return;
        std::string text;
        AppendUtf8(text, code);
        // Past either run bound, the character joins the last run's text in that run's format. At
        // the start of a paragraph a new run is still made.
        if ((runCount_ >= MaxRuns || paragraph_.Runs.size() >= MaxRunsPerParagraph) &&
            !paragraph_.Runs.empty()) {
            paragraph_.Runs.back().Text += text;
            return;
        }
        // Append adds either no run or one, so the difference keeps runCount_ exact.
        const size_t before = paragraph_.Runs.size();
        paragraph_.Append(text, CurrentFormat());
        runCount_ += paragraph_.Runs.size() - before;
    }

    RtfCharFormat CurrentFormat() const {
        const GroupState& state = stack_.back();
        RtfCharFormat format;
        format.Bold = state.Bold;
        format.Italic = state.Italic;
        format.Underline = state.Underline;
        format.HalfPoints = state.HalfPoints;
        // An unknown font number falls back to the "\deff" font. If that is also unknown, the name
        // stays empty, which means the document's default font.
        auto font = fonts_.find(state.FontNumber);
        if (font == fonts_.end()) font = fonts_.find(defaultFont_);
        if (font != fonts_.end()) format.FontName = font->second;
        // Number 0 and numbers past the table give no colour. So does an entry read with no parts,
        // since it is stored as nullopt.
        if (state.ColorNumber > 0 && state.ColorNumber < static_cast<int>(colors_.size())) {
            format.Color = colors_[state.ColorNumber];
        }
        return format;
    }

    void Paragraph() {
        // Paragraph marks in the tables or in skipped groups do nothing.
        if (stack_.empty() || State().Dest != Destination::Text) return;
        FlushSurrogate();
        // The last paragraph there may be takes the rest of the text, its paragraph marks as line breaks.
        if (document_.Paragraphs.size() + 1 >= MaxParagraphs) {
            Emit(U'\n');
            return;
        }
        EndParagraph();
    }

    void EndParagraph() {
        if (stack_.empty()) return;
        // The paragraph takes the format in force at its end mark, not at its start. Only the base
        // part is assigned, so Runs is kept.
        static_cast<RtfParagraphFormat&>(paragraph_) = State().Paragraph;
        document_.Paragraphs.push_back(std::move(paragraph_));
        paragraph_ = RtfParagraph{};
    }

    void FlushFontName() {
        size_t first = fontName_.find_first_not_of(' ');
        size_t last = fontName_.find_last_not_of(' ');
        // A name is kept only if a font number was seen and the name has a non-space character.
        // Once MaxFonts entries exist, only existing numbers can be renamed.
        if (fontNumber_ >= 0 && first != std::string::npos &&
            (fonts_.size() < MaxFonts || fonts_.count(fontNumber_) > 0)) {
            // Spaces are trimmed at both ends. For example, "  Abc " has first 2 and last 4,
            // giving a length of 3.
            fonts_[fontNumber_] = SharedName(fontName_.substr(first, last - first + 1));
        }
        fontName_.clear();
    }

    // Fonts of the same name share one name, so that their runs compare at once.
    RtfFontName SharedName(const std::string& name) {
        const auto known = names_.find(name);
        if (known != names_.end()) return known->second;
        RtfFontName shared(name);
        // Once names_ holds MaxFonts names, new names are still returned but are no longer shared.
        if (names_.size() < MaxFonts) names_.emplace(name, shared);
        return shared;
    }

    void ResetPendingColor() {
        pendingColor_ = RtfColor{};
        colorGiven_ = false;
    }

    void EndColor() {
        if (colors_.size() >= MaxColors) {
            ResetPendingColor();
            return;
        }
        // Each ';' adds one entry, so "\cfN" finds entry N. A ';' with no parts before it adds
        // nullopt.
        colors_.push_back(colorGiven_ ? std::optional<RtfColor>(pendingColor_) : std::nullopt);
        ResetPendingColor();
    }

    std::string_view text_;
    size_t position_ = 0;
    bool finished_ = false;
    // True from a pushed '{' until the group's first content, the only place where "\*" marks a
    // destination.
    bool groupStart_ = false;
    // Counts the braces past MaxGroupDepth that were not pushed.
    size_t overflowDepth_ = 0;
    std::vector<GroupState> stack_;
    int pendingSkip_ = 0;
    // 0 means no high surrogate is waiting.
    char32_t highSurrogate_ = 0;

    // Maps font-table numbers to names; only non-negative numbers are stored.
    std::map<int, RtfFontName> fonts_;
    // Maps a name to its shared RtfFontName, so fonts with the same name share it.
    std::unordered_map<std::string, RtfFontName> names_;
    // Stays 0 until "\deff" sets it.
    int defaultFont_ = 0;
    // Stays -1 until a "\f" inside the table, so a name read before any number is dropped.
    int fontNumber_ = -1;
    std::string fontName_;

    // Indexed by "\cf" numbers; nullopt marks an entry with no parts given.
    std::vector<std::optional<RtfColor>> colors_;
    RtfColor pendingColor_;
    bool colorGiven_ = false;

    RtfDocument document_;
    RtfParagraph paragraph_;
    // Counts runs across all paragraphs, for MaxRuns.
    size_t runCount_ = 0;
};

} // namespace

bool LooksLikeRtf(std::string_view text) {
    text = WithoutByteOrderMark(text);
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return false;
    // Only the first five characters after the mark and leading blanks are checked, so no version
    // number is required.
    return text.substr(first, 5) == "{\\rtf";
}

std::optional<RtfDocument> ReadRtf(std::string_view text) {
    if (!LooksLikeRtf(text)) return std::nullopt;
    // A body that is malformed still gives a document, which may be empty. Only text that fails
    // LooksLikeRtf gives nullopt.
    return Reader(text).Run();
}
