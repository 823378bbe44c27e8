/*
 * Tests the RTF reader and writer, turning documents built in memory into RTF text and back. Small
 * helpers build formats and paragraphs, and RoundTripCases supplies documents that are reused as
 * round-trip checks, as every truncation point and as fuzzing seeds. Hand-written RTF is checked
 * through the plain text or the runs the reader makes. Hostile input (huge numbers, deep nesting,
 * unbalanced braces, endless runs, paragraphs, fonts and colours) must still read, with the text
 * whole and the formatting capped. Random tests use fixed seeds, so a failure repeats on every
 * run.
 */
#include <gtest/gtest.h>
#include <random>
#include <string>

#include "base/file_io.h"
#include "richtext/rtf_reader.h"
#include "richtext/rtf_writer.h"

namespace {

// Default run format: Arial at 24 half points, which is 12 pt. Bold, Italic, Underline and Color
// keep their default-constructed values.
RtfCharFormat Format(std::string font = "Arial", int halfPoints = 24) {
    RtfCharFormat format;
    format.FontName = std::move(font);
    format.HalfPoints = halfPoints;
    return format;
}

// Starts from Format(), so a bold run is also Arial 24 and differs from the plain run only in
// Bold.
RtfCharFormat Bold() {
    RtfCharFormat format = Format();
    format.Bold = true;
    return format;
}

RtfParagraph Paragraph(std::vector<RtfRun> runs) {
    RtfParagraph paragraph;
    paragraph.Runs = std::move(runs);
    return paragraph;
}

// The name is passed to SCOPED_TRACE, so a failure in a looping test shows which document broke.
struct RoundTripCase {
    const char* name;
    RtfDocument document;
};

// The order matters: the truncation test takes index 1 (BoldItalicUnderlineRuns).
std::vector<RoundTripCase> RoundTripCases() {
    std::vector<RoundTripCase> cases;
    // The middle Paragraph({}) has no runs, so an empty paragraph must survive writing and reading
    // as a paragraph of its own.
    cases.push_back(
        {"PlainParagraphsAndEmptyOnes",
         {{Paragraph({{"First line", Format()}}), Paragraph({}), Paragraph({{"Third", Format()}})}}});

    RtfCharFormat italicUnderline = Format();
    italicUnderline.Italic = true;
    italicUnderline.Underline = true;
    RtfCharFormat all = Bold();
    all.Italic = all.Underline = true;
    cases.push_back({"BoldItalicUnderlineRuns",
                     {{Paragraph({{"Heading", Bold()},
                                  {" normal ", Format()},
                                  {"slanted", italicUnderline},
                                  {"everything", all}})}}});

    // A run without Color means the automatic colour. The second paragraph reuses red, so the
    // writer's colour table must serve several runs.
    RtfCharFormat red = Format();
    red.Color = RtfColor{255, 0, 0};
    RtfCharFormat blue = Bold();
    blue.Color = RtfColor{0, 0, 128};
    cases.push_back(
        {"ColoursAndAutomaticColour",
         {{Paragraph({{"red", red}, {"auto", Format()}, {"blue", blue}}), Paragraph({{"red again", red}})}}});

    cases.push_back({"FontsAndSizes",
                     {{Paragraph({{"Courier 10", Format("Courier New", 20)},
                                  {"Times 18", Format("Times New Roman", 36)},
                                  {"default", Format()}})}}});

    RtfParagraph indented = Paragraph({{"Hanging indent", Format()}});
    // Values are in twips (1440 per inch): 720 is half an inch from the left, and -360 pulls the
    // first line a quarter inch back out.
    indented.LeftIndent = 720;
    indented.FirstLineIndent = -360;
    indented.RightIndent = 144;
    indented.SpaceBefore = 120;
    indented.SpaceAfter = 60;
    RtfParagraph centred = Paragraph({{"Centred", Bold()}});
    centred.Alignment = RtfAlignment::Center;
    RtfParagraph right = Paragraph({{"Right", Format()}});
    right.Alignment = RtfAlignment::Right;
    RtfParagraph justified = Paragraph({{"Justified", Format()}});
    justified.Alignment = RtfAlignment::Justify;
    cases.push_back({"IndentsSpacingAndAlignment", {{indented, centred, right, justified}}});

    // Includes a character outside the 16-bit range (the emoji), which needs a surrogate pair once
    // the ASCII-only writer escapes it.
    cases.push_back({"NonAsciiCharacters",
                     {{Paragraph({{"Zürich – 5 °C, 1013 hPa € ñ Ωμέγα 東京 😀 ‘q’ “dq”", Format()}})}}});
    // Backslash and braces are RTF syntax and must be escaped. The text "\par" must come back as
    // text, not as a paragraph mark, and the tab and newline must survive as characters.
    cases.push_back({"SyntaxCharactersTabsAndLineBreaks",
                     {{Paragraph({{"a\\b {braces} \\par not a word\tTab\nnext line", Format()}})}}});
    cases.push_back({"FontNameWithNonAscii", {{Paragraph({{"text", Format("Façade Sans", 24)}})}}});
    return cases;
}

TEST(RtfRoundTrip, ReaderOpensWhatTheWriterWrites) {
    for (const RoundTripCase& c : RoundTripCases()) {
        SCOPED_TRACE(c.name);
        std::string rtf = WriteRtf(c.document);
        // Every byte must be below 0x80, so any non-ASCII text has to be written as escapes.
        for (unsigned char byte : rtf)
            ASSERT_LT(byte, 0x80) << "the writer writes ASCII only";
        std::optional<RtfDocument> read = ReadRtf(rtf);
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, c.document) << rtf;
        // Writing what was read gives the same file.
        EXPECT_EQ(WriteRtf(*read), rtf);
    }
}

// RtfCharFormat{} leaves FontName empty, and the reader gives such runs RtfDefaultFont rather than
// an empty name.
TEST(RtfRoundTrip, RunsWithoutAFontTakeTheDefaultFont) {
    RtfDocument document{{Paragraph({{"x", RtfCharFormat{}}})}};
    std::optional<RtfDocument> read = ReadRtf(WriteRtf(document));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Paragraphs.at(0).Runs.at(0).Format.FontName, RtfDefaultFont);
}

struct ReadCase {
    const char* name;
    const char* rtf;
    const char* text;
};

TEST(RtfReader, ReadsTextEscapesAndSkipsWhatHoldsNoText) {
    const ReadCase cases[] = {
        {"Paragraphs", R"({\rtf1 Hello\par World})", "Hello\nWorld"},
        {"LineEndsInTheFileAreNotText", "{\\rtf1 Hel\r\nlo\\par\r\n}", "Hello"},
        {"HexEscapesAreWindows1252", R"({\rtf1\ansi caf\'e9 \'80\'96\'93\'92})", "café €–“’"},
        {"UnicodeWithFallback", R"({\rtf1 a\u8364?b\u-3913?c})",
         "a€b\xEF\x82\xB7"
         "c"},
        {"UnicodeFallbackCountAndHexFallback", R"({\rtf1\uc2 x\u8212\'97\'97y{\uc0 \u937 z}})", "x—yΩz"},
        {"SurrogatePairs", R"({\rtf1 \u-10179?\u-8704?!})", "😀!"},
        {"LoneSurrogateIsReplaced", R"({\rtf1 \u-10179?x})", "\xEF\xBF\xBDx"},
        {"LiteralSyntaxCharacters", R"({\rtf1 \{a\}\\b})", "{a}\\b"},
        {"SymbolsAndSpecialCharacters", R"({\rtf1 a\~b\emdash c\endash d\bullet\tab e\line f\-g})",
         "a\xC2\xA0"
         "b—c–d•\te\nfg"},
        {"StarredUnknownDestinationIsSkipped", R"({\rtf1 a{\*\mystery hidden {\b deeper}}b})", "ab"},
        {"StarAfterTextInAGroupMarksNothing", R"({\rtf1 {ab\*\mystery cd}e})", "abcde"},
        {"UnknownWordKeepsItsGroupText", R"({\rtf1 a{\newfangled kept}b\unknownword99 c})", "akeptbc"},
        {"TablesAndInformationAreSkipped",
         R"({\rtf1{\fonttbl{\f0\fswiss{\*\panose 020b}Arial;}}{\colortbl;\red1\green2\blue3;})"
         R"({\stylesheet{\s0 Normal;}}{\info{\title T}{\author A}}{\*\generator G;}Body})",
         "Body"},
        {"PicturesHeadersAndFieldCodesAreSkipped",
         R"({\rtf1{\header H}{\pict\pngblip 89504e47}{\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}})",
         "link"},
        {"TableCellsBecomeTabsAndRowsParagraphs", R"({\rtf1 \trowd a\cell b\cell\row c})", "a\tb\t\nc"},
        {"BinaryDataIsSkippedWhole", R"({\rtf1 a{\*\blob \bin2 {}}b\bin2 }{c})", "abc"},
        {"TextAfterTheDocumentIsIgnored", R"({\rtf1 in}out)", "in"},
        {"ExtraClosingBracesEndTheDocument", R"({\rtf1 a}}}b)", "a"},
        {"CutOffDocumentKeepsItsText", R"({\rtf1 {\b Hello )", "Hello "},
        {"CutOffEscapes", "{\\rtf1 ab\\'4", "ab"},
        {"HugeParameters", R"({\rtf1\fs99999999999999\u99999999999? a\li-999999999999 b})",
         "\xEF\xBF\xBD ab"},
        {"ControlBytesAreDropped",
         "{\\rtf1 a\x01\x02\x7f"
         "b}",
         "a\x7f"
         "b"},
        {"Utf8MarkAndBlanksBefore", "\xEF\xBB\xBF \r\n{\\rtf1 x}", "x"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<RtfDocument> document = ReadRtf(c.rtf);
        ASSERT_TRUE(document);
        EXPECT_EQ(document->PlainText(), c.text);
    }
}

// Blank text, plain words, a header cut short ("{\rt") and a wrong control word ("\rtx1") all give
// no document.
TEST(RtfReader, RefusesWhatIsNotRtf) {
    for (const char* text : {"", "   ", "plain text", "{\\rt", "{\\rtx1 a}", "\x89PNG\r\n"}) {
        EXPECT_FALSE(ReadRtf(text)) << text;
    }
}

// \deff1 makes Arial the default font. Seven runs come out of the first paragraph: A (Arial,
// fs28), B (bold red), C (bold italic Courier New), D (underlined, no longer bold), E (underline
// off), F (Times, green), and G (reset by \plain).
TEST(RtfReader, ResolvesFormattingThroughGroupsAndTables) {
    std::optional<RtfDocument> document = ReadRtf(
        R"({\rtf1\ansi\deff1{\fonttbl{\f0\froman Times New Roman;}{\f1\fswiss Arial;}{\f2\fmodern Courier New;}})"
        R"({\colortbl;\red255\green0\blue0;\red0\green128\blue0;})"
        R"(\pard\li1440\ri360\fi-720\sb100\sa50\qc\fs28 A{\b\cf1 B{\i\f2 C}}{\ul D\ulnone E}\cf2\f0 F\plain G\par)"
        R"(\pard H\f9 I\cf7 J})");
    ASSERT_TRUE(document);
    ASSERT_EQ(document->Paragraphs.size(), 2u);
    const RtfParagraph& first = document->Paragraphs[0];
    EXPECT_EQ(first.LeftIndent, 1440);
    EXPECT_EQ(first.RightIndent, 360);
    EXPECT_EQ(first.FirstLineIndent, -720);
    EXPECT_EQ(first.SpaceBefore, 100);
    EXPECT_EQ(first.SpaceAfter, 50);
    EXPECT_EQ(first.Alignment, RtfAlignment::Center);
    ASSERT_EQ(first.Runs.size(), 7u);
    // Returns the run by value; the reads below only compare fields, so the copy changes nothing.
    auto run = [&](size_t i) { return first.Runs[i]; };
    EXPECT_EQ(run(0).Text, "A");
    EXPECT_EQ(run(0).Format.FontName, "Arial"); // the default font of "\deff1"
    EXPECT_EQ(run(0).Format.HalfPoints, 28);
    EXPECT_FALSE(run(0).Format.Color);
    EXPECT_TRUE(run(1).Format.Bold);
    EXPECT_EQ(run(1).Format.Color, (RtfColor{255, 0, 0}));
    EXPECT_EQ(run(2).Text, "C");
    EXPECT_TRUE(run(2).Format.Bold && run(2).Format.Italic);
    EXPECT_EQ(run(2).Format.FontName, "Courier New");
    EXPECT_EQ(run(3).Text, "D");
    EXPECT_TRUE(run(3).Format.Underline);
    EXPECT_FALSE(run(3).Format.Bold); // the group of B ended
    EXPECT_EQ(run(4).Text, "E");
    EXPECT_FALSE(run(4).Format.Underline);
    EXPECT_EQ(run(5).Text, "F");
    EXPECT_EQ(run(5).Format.FontName, "Times New Roman");
    EXPECT_EQ(run(5).Format.Color, (RtfColor{0, 128, 0}));
    EXPECT_EQ(run(6).Text, "G");
    EXPECT_EQ(run(6).Format, Format("Arial", 24)); // \plain
    // \pard resets the paragraph; an unknown font or colour falls back to the defaults.
    const RtfParagraph& second = document->Paragraphs[1];
    // Because \pard reset the paragraph, the \li1440 and \qc of the first paragraph do not carry
    // over.
    EXPECT_EQ(second.LeftIndent, 0);
    EXPECT_EQ(second.Alignment, RtfAlignment::Left);
    EXPECT_EQ(second.Text(), "HIJ");
    // "I" in unknown font 9 and "J" in unknown colour 7 look as "H" does.
    ASSERT_EQ(second.Runs.size(), 1u);
    EXPECT_EQ(second.Runs[0].Format, Format("Arial", 24));
}

TEST(RtfReader, MalformedInputNeverCrashes) {
    // Every cut of a real document, random bytes after the header, and deep or broken nesting.
    RtfDocument document = RoundTripCases()[1].document;
    for (const RoundTripCase& c : RoundTripCases()) {
        std::string rtf = WriteRtf(c.document);
        // Starting at length 5 means the shortest prefix is exactly "{\rtf", which must still read
        // even though "{\rt" is refused.
        for (size_t length = 5; length <= rtf.size(); ++length) {
            std::optional<RtfDocument> read = ReadRtf(std::string_view(rtf).substr(0, length));
            ASSERT_TRUE(read);
        }
    }
    // The fixed seed makes the random inputs the same on every run.
    std::mt19937 random(12345);
    const std::string alphabet = "{}\\'*;abu0123456789-  \r\n\x80\xff";
    for (int i = 0; i < 300; ++i) {
        std::string text = "{\\rtf1";
        for (int j = 0; j < 200; ++j)
            text += alphabet[random() % alphabet.size()];
        ASSERT_TRUE(ReadRtf(text));
        // Here the header lacks the version digit and the rest is arbitrary bytes, including zero.
        std::string bytes = "{\\rtf";
        for (int j = 0; j < 200; ++j)
            bytes += static_cast<char>(random() % 256);
        ASSERT_TRUE(ReadRtf(bytes));
    }
    // With 100000 groups opened and closed around "deep", the reader's expected text is "deep",
    // then " after" from the outer group.
    std::string deep = "{\\rtf1 " + std::string(100000, '{') + "deep" + std::string(100000, '}') + " after}";
    std::optional<RtfDocument> read = ReadRtf(deep);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->PlainText(), "deep after");
}

// Mutated help documents and token soups: the reader never crashes or hangs, and whatever it reads the
// writer writes so that reading it again gives the same document from then on.
TEST(RtfReader, FuzzedDocumentsReadAndSettleAfterOneRoundTrip) {
    std::vector<std::string> seeds;
    for (const char* name : {"dvbh01.hlp", "dvbh02.hlp", "dvbh05.hlp"}) {
        // VARKEL_SOURCE_DIR is the build's source folder; the help files are real documents to
        // mutate.
        std::optional<std::string> bytes = ReadWholeFile(std::string(VARKEL_SOURCE_DIR) + "/data/" + name);
        ASSERT_TRUE(bytes) << name;
        seeds.push_back(*bytes);
    }
    for (const RoundTripCase& c : RoundTripCases())
        seeds.push_back(WriteRtf(c.document));
    const char* tokens[] = {
        "{",          "}",        "\\",           "\\*",      "\\'",         "\\'e9",
        "\\'0",       "\\u",      "\\u-",         "\\u8364?", "\\u-10179?",  "\\u-8704 ",
        "\\uc0 ",     "\\uc5 ",   "\\bin",        "\\bin3 ",  "\\bin99999 ", "\\fonttbl",
        "\\colortbl", "\\red300", "\\green",      ";",        "\\f",         "\\f7 ",
        "\\fs0 ",     "\\fs-5 ",  "\\cf9 ",       "\\cf1 ",   "\\b",         "\\b0 ",
        "\\plain ",   "\\pard ",  "\\par ",       "\\line ",  "\\tab ",      "\\li-99999999999 ",
        "\\pict ",    "\\info ",  "\\deff3 ",     "\\~",      "\\\r\n",      "\x01\x1f",
        "\x80",       "\xff",     "\xef\xbb\xbf", " ",        "text ",       "12345"};
    std::mt19937 random(20261214);
    // Gives a value from 0 to count - 1.
    auto pick = [&](size_t count) { return static_cast<size_t>(random() % count); };
    // Input the reader refuses counts as a pass. Otherwise the check compares the second and third
    // reads, so a first write may change the document but later round trips must not.
    auto settles = [](std::string_view input) {
        std::optional<RtfDocument> first = ReadRtf(input);
        if (!first) return ::testing::AssertionSuccess();
        std::string written = WriteRtf(*first);
        std::optional<RtfDocument> second = ReadRtf(written);
        if (!second) return ::testing::AssertionFailure() << "the writer's output is not RTF";
        std::optional<RtfDocument> third = ReadRtf(WriteRtf(*second));
        if (!third || !(*third == *second))
            return ::testing::AssertionFailure() << "not settled after a round trip: " << written;
        return ::testing::AssertionSuccess();
    };
    for (int round = 0; round < 2000; ++round) {
        std::string text = seeds[pick(seeds.size())];
        // Between 1 and 8 edits per round, stopping early once the text is empty.
        int edits = 1 + static_cast<int>(pick(8));
        for (int edit = 0; edit < edits && !text.empty(); ++edit) {
            // at can equal text.size(), which lets an insert go at the very end. A byte flip needs
            // at < size.
            size_t at = pick(text.size() + 1);
            switch (pick(4)) {
            case 0: // insert a token
                text.insert(std::min(at, text.size()), tokens[pick(std::size(tokens))]);
                break;
            case 1: // flip a byte
                if (at < text.size()) text[at] = static_cast<char>(random() % 256);
                break;
            case 2: // delete a stretch
                text.erase(std::min(at, text.size()), pick(40));
                break;
            default: // cut off the end
                // Keeps at least one byte: with at = 0 the text becomes its first byte only.
                text.resize(std::max<size_t>(at, 1));
                break;
            }
        }
        ASSERT_TRUE(settles(text)) << "round " << round;
    }
    for (int round = 0; round < 500; ++round) {
        // Each soup has the header followed by 120 tokens picked at random, so it is never empty.
        std::string soup = "{\\rtf1";
        for (int piece = 0; piece < 120; ++piece)
            soup += tokens[pick(std::size(tokens))];
        ASSERT_TRUE(settles(soup)) << "soup " << round;
    }
}

TEST(RtfWriter, EditorSaveFormat) {
    // The output editor's text: fixed-pitch 9.75 pt (whole half points), indented 200 twips both sides.
    RtfParagraph line = Paragraph({{"Temperature 25 \u00BAC caf\u00E9 \u20AC", Format("Courier New", 20)}});
    line.LeftIndent = line.RightIndent = 200;
    const std::string rtf = WriteRtf(RtfDocument{{line}});
    // The expected text shows that the writer numbers the font in its table from f1, not f0.
    EXPECT_NE(rtf.find("{\\f1\\fnil Courier New;}"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\pard\\li200\\ri200{\\f1\\fs20 Temperature 25 \\'baC caf\\u233? \\u8364?}"),
              std::string::npos)
        << rtf;
    std::optional<RtfDocument> read = ReadRtf(rtf);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->PlainText(), "Temperature 25 \u00BAC caf\u00E9 \u20AC");
}

TEST(RtfReader, HostileFilesReadWithinBounds) {
    // In BinThenText, the space after \bin3 ends the word, then the three bytes "{}}" are skipped
    // as data, leaving "b". HugeBinSkipsOnlyWhatIsThere swallows the rest, "xyz}", and stops at
    // the end of the input.
    const ReadCase cases[] = {
        {"HugeBinSkipsOnlyWhatIsThere", "{\\rtf1 a\\bin99999999999999999999 xyz}", "a"},
        {"BinThenText", "{\\rtf1 a\\bin3 {}}b}", "ab"},
        {"HugeNumbersClamped", "{\\rtf1\\li-99999999999999\\fs99999999999 \\u99999999999?x}", "\uFFFDx"},
        {"TruncatedHexEscape", "{\\rtf1 ab\\'", "ab"},
        {"HalfHexEscape", "{\\rtf1 ab\\'e", "ab"},
        {"UnbalancedClosers", "{\\rtf1 ab}}}}cd", "ab"},
        {"UnclosedGroups", "{\\rtf1 ab{\\b cd{\\i ef", "abcdef"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<RtfDocument> read = ReadRtf(c.rtf);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->PlainText(), c.text);
    }
    // A million nested groups: no recursion, bounded state.
    std::string deep = "{\\rtf1 " + std::string(1000000, '{') + "x";
    std::optional<RtfDocument> read = ReadRtf(deep);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->PlainText(), "x");
}

} // namespace

TEST(RtfReaderBounds, HostileFilesKeepTheirTextWithinBoundedFormatting) {
    // A font name far longer than any font's: cut, and shared by every run that uses it.
    const std::string longName(100000, 'N');
    // Both fonts have the same 100000-character name. Each loop step adds runs x and y, with bold
    // changing between them, giving 2000 runs.
    std::string rtf = "{\\rtf1{\\fonttbl{\\f0 " + longName + ";}{\\f1 " + longName + ";}}";
    for (int i = 0; i < 1000; ++i)
        rtf += "\\f" + std::to_string(i % 2) + " x\\b y\\b0 ";
    rtf += "}";
    std::optional<RtfDocument> document = ReadRtf(rtf);
    ASSERT_TRUE(document);
    ASSERT_EQ(document->Paragraphs.size(), 1u);
    const std::vector<RtfRun>& runs = document->Paragraphs[0].Runs;
    ASSERT_EQ(runs.size(), 2000u); // the two fonts of one name are one font
    // The name is cut to its first 255 characters.
    EXPECT_EQ(runs[0].Format.FontName.str(), std::string(255, 'N'));
    // The same address shows that one stored name serves both font numbers and every run.
    EXPECT_EQ(&runs[0].Format.FontName.str(), &runs[1999].Format.FontName.str());

    // Runs and paragraphs beyond their bounds: the text stays whole, line breaks included.
    std::string many = "{\\rtf1 ";
    std::string expected;
    // 60000 bold toggles make 120000 runs in the first paragraph, followed by 120000 one-letter
    // paragraphs, both past the bounds checked below.
    for (int i = 0; i < 60000; ++i) {
        many += "\\b a\\b0 b";
        expected += "ab";
    }
    many += "\\par ";
    expected += "\n";
    for (int i = 0; i < 120000; ++i) {
        many += "L\\par ";
        expected += i + 1 < 120000 ? "L\n" : "L";
    }
    many += "}";
    document = ReadRtf(many);
    ASSERT_TRUE(document);
    std::string text = document->PlainText();
    if (text.ends_with('\n')) text.pop_back(); // the last paragraph mark, kept as a line break
    // On failure this reports the sizes and the offset of the first difference, not the strings of
    // several hundred kilobytes.
    EXPECT_TRUE(text == expected)
        << text.size() << " bytes of " << expected.size() << ", first difference at "
        << std::mismatch(text.begin(), text.end(), expected.begin(), expected.end()).first - text.begin();
    EXPECT_LE(document->Paragraphs.size(), 100000u);
    size_t runCount = 0;
    for (const RtfParagraph& paragraph : document->Paragraphs)
        runCount += paragraph.Runs.size();
    // At most 100000 paragraphs and 200000 runs in all, even though the text itself stays whole.
    EXPECT_LE(runCount, 100000u + 100000u);

    // One paragraph of many short runs (it is laid out as a whole, at a cost that grows with the square of
    // its runs): the runs past the paragraph's bound keep the last run's format, the text stays whole.
    std::string oneParagraph = "{\\rtf1 ";
    std::string letters;
    // 10000 steps give 20000 alternating runs in one paragraph, which is far past the 2000 that
    // one paragraph keeps.
    for (int i = 0; i < 10000; ++i) {
        oneParagraph += "\\b a\\b0 b";
        letters += "ab";
    }
    document = ReadRtf(oneParagraph + "}");
    ASSERT_TRUE(document);
    ASSERT_EQ(document->Paragraphs.size(), 1u);
    EXPECT_EQ(document->Paragraphs[0].Text(), letters);
    EXPECT_LE(document->Paragraphs[0].Runs.size(), 2000u);
    // The first runs still alternate, because the cap only merges the runs past the bound.
    EXPECT_TRUE(document->Paragraphs[0].Runs[0].Format.Bold);
    EXPECT_FALSE(document->Paragraphs[0].Runs[1].Format.Bold);

    // A colour table longer than any document needs: the rest of its entries are ignored.
    std::string colours = "{\\rtf1{\\colortbl;";
    // 5000 entries follow the empty automatic entry before the first ";". \cf1 picks the first of
    // them, {1,2,3}. \cf4000 would exist if all 5000 were kept, so the reader caps the table below
    // 4000 entries and that run has no colour.
    for (int i = 0; i < 5000; ++i)
        colours += "\\red1\\green2\\blue3;";
    colours += "}\\cf4000 far\\cf1 near}";
    document = ReadRtf(colours);
    ASSERT_TRUE(document);
    ASSERT_EQ(document->Paragraphs.at(0).Runs.size(), 2u);
    EXPECT_FALSE(document->Paragraphs[0].Runs[0].Format.Color);
    EXPECT_EQ(document->Paragraphs[0].Runs[1].Format.Color, (RtfColor{1, 2, 3}));
}
