/*
 * Exercises ui::RichTextBox as a text box that reports plain text with CR LF between paragraphs,
 * moves a selection by character offsets, loads and saves rich or plain text files, and exposes
 * its content as an RtfDocument. A fixture gives each test a fresh box inside a parent QWidget and
 * a temporary folder. Files are written there as raw bytes so the loads see exactly the given
 * encoding.
 */
#include <QTextEdit>
#include <QWidget>
#include <fstream>
#include <gtest/gtest.h>

#include "base/file_io.h"
#include "richtext/rtf_reader.h"
#include "support/test_folder.h"
#include "ui/rich_text_box.h"

namespace {

class RichTextBoxTest : public ::testing::Test {
  protected:
    // Create runs before every test body, so each test starts with a box that already has its
    // editor.
    void SetUp() override { box_.Create(&parent_, 0, 0, 6000, 3000); }
    std::string Path(const std::string& name) const { return folder_.File(name); }
    void Write(const std::string& name, const std::string& bytes) const {
        // Binary mode keeps CR LF pairs and single high bytes such as 0xFC unchanged on disk.
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }

    // Members are destroyed in reverse order, so box_ goes before parent_, and folder_ outlives
    // both.
    TestFolder folder_;
    QWidget parent_;
    ui::RichTextBox box_;
};

TEST_F(RichTextBoxTest, PlainTextUsesCrLfBetweenParagraphs) {
    // Both the CR LF and the lone LF become paragraph breaks, and Text reports each break as CR
    // LF.
    box_.SetText("first\r\nsecond\nthird");
    EXPECT_EQ(box_.Text(), "first\r\nsecond\r\nthird");
    // Offsets count a paragraph break as one character even though Text shows two: "first" is 0 to
    // 4, the break is 5, so "second" starts at 6.
    box_.SetSelStart(6);
    box_.SetSelLength(6);
    EXPECT_EQ(box_.SelText(), "second");
    box_.SetSelText("2nd");
    EXPECT_EQ(box_.Text(), "first\r\n2nd\r\nthird");
}

TEST_F(RichTextBoxTest, LoadsFilesByKindAndKeepsTheContentOnFailure) {
    Write("help.rtf", R"({\rtf1{\fonttbl{\f0 Arial;}}\pard{\b Heading}\par Body\par})");
    Write("plain.txt", "line one\r\nline two\r\n");
    // The literal is split so that the C is not read as another hex digit of the 0xB0 escape. The
    // 0xFC and 0xB0 bytes are not valid UTF-8, and the plain-text load must decode them as ü and
    // °.
    Write("latin.txt", "Z\xfcrich 5 \xb0"
                       "C");
    Write("binary.bin", std::string("\0\x01\x02", 3));
    box_.SetText("kept");
    struct Case {
        const char* file;
        ui::RichTextFileKind kind;
        bool loads;
        const char* text;
    };
    // Cases run in order on the same box, so each failed load must leave the text from the last
    // success, starting with "kept". RichText refuses a plain file and a binary file.
    const Case cases[] = {
        {"missing.rtf", ui::RichTextFileKind::Auto, false, "kept"},
        {"plain.txt", ui::RichTextFileKind::RichText, false, "kept"},
        {"binary.bin", ui::RichTextFileKind::RichText, false, "kept"},
        {"help.rtf", ui::RichTextFileKind::RichText, true, "Heading\r\nBody"},
        {"plain.txt", ui::RichTextFileKind::Auto, true, "line one\r\nline two\r\n"},
        {"help.rtf", ui::RichTextFileKind::Auto, true, "Heading\r\nBody"},
        {"latin.txt", ui::RichTextFileKind::PlainText, true, "Zürich 5 °C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(box_.LoadFile(Path(c.file), c.kind), c.loads);
        EXPECT_EQ(box_.Text(), c.text);
    }
    // The last rich load kept its bold heading.
    ASSERT_TRUE(box_.LoadFile(Path("help.rtf")));
    // The first run of the first paragraph is "Heading", from the {\b Heading} group.
    EXPECT_TRUE(box_.Document().Paragraphs.at(0).Runs.at(0).Format.Bold);
}

TEST_F(RichTextBoxTest, SavesRichAndPlainTextThatReadsBack) {
    // The colour table's leading semicolon leaves entry 0 empty, so \cf1 is red. \li720 indents by
    // 720 twips, and \'e9 is é.
    ASSERT_TRUE(box_.SetTextRTF(
        R"({\rtf1{\colortbl;\red255\green0\blue0;}\pard\li720{\b Bold} {\cf1 red} \'e9\par})"));
    // Text without an RTF header is refused, and the earlier content stays for the saves below.
    EXPECT_FALSE(box_.SetTextRTF("not rich text"));
    ASSERT_TRUE(box_.SaveFile(Path("out.rtf")));
    ASSERT_TRUE(box_.SaveFile(Path("out.txt"), ui::RichTextFileKind::PlainText));
    // A plain save keeps only the characters: no formatting and no line break after the single
    // paragraph.
    EXPECT_EQ(ReadWholeFile(Path("out.txt")), "Bold red é");
    // Saving into a folder that does not exist returns false.
    EXPECT_FALSE(box_.SaveFile(Path("no/folder/out.rtf")));

    // A second box reads the saved file, so the checks depend only on what reached the disk.
    ui::RichTextBox other;
    QWidget parent;
    other.Create(&parent, 0, 0, 3000, 3000);
    ASSERT_TRUE(other.LoadFile(Path("out.rtf")));
    RtfDocument document = other.Document();
    ASSERT_EQ(document.Paragraphs.size(), 1u);
    EXPECT_EQ(document.Paragraphs[0].LeftIndent, 720);
    EXPECT_TRUE(document.Paragraphs[0].Runs.at(0).Format.Bold);
    // Runs are split at format changes: "Bold", the plain space, then "red" in colour 1.
    EXPECT_EQ(document.Paragraphs[0].Runs.at(2).Format.Color, (RtfColor{255, 0, 0}));
    EXPECT_EQ(other.Text(), "Bold red é");
}

TEST_F(RichTextBoxTest, LockedBoxRefusesTypingAndRightMarginFixesTheWrap) {
    box_.SetText("fixed");
    box_.SetLocked(true);
    EXPECT_TRUE(box_.Locked());
    EXPECT_TRUE(box_.Editor()->isReadOnly());
    // A right margin in twips turns on wrapping at a fixed pixel width converted by TwipsToPixels;
    // 0 returns to wrapping at the widget's width.
    box_.SetRightMargin(7660);
    EXPECT_EQ(box_.Editor()->lineWrapMode(), QTextEdit::FixedPixelWidth);
    EXPECT_EQ(box_.Editor()->lineWrapColumnOrWidth(), ui::TwipsToPixels(7660));
    box_.SetRightMargin(0);
    EXPECT_EQ(box_.Editor()->lineWrapMode(), QTextEdit::WidgetWidth);
}

} // namespace
