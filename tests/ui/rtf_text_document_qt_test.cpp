/*
 * Checks conversion between RtfDocument and QTextDocument in both directions. Paragraphs become
 * text blocks, runs become character formats, and twip indents become pixel margins; converting
 * back must give an equal RtfDocument. Text typed into a plain document must come back with the
 * document's default font. A seeded fuzz loop passes damaged help files through reading,
 * conversion and writing, and requires the output to parse again.
 */
#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <random>

#include "base/file_io.h"
#include "richtext/rtf_reader.h"
#include "richtext/rtf_writer.h"
#include "ui/rtf_text_document.h"

namespace {

std::string SecondBlockText(const QTextDocument& document) {
    // Needs at least two blocks; with only one, next() gives an invalid block whose text is empty.
    return document.begin().next().text().toStdString();
}

// Sizes are in half-points, so the default of 24 is 12 points.
RtfCharFormat Format(bool bold = false, std::string font = "Arial", int halfPoints = 24) {
    RtfCharFormat format;
    format.Bold = bold;
    format.FontName = std::move(font);
    format.HalfPoints = halfPoints;
    return format;
}

TEST(RtfTextDocument, ParagraphsRunsAndIndentsSurviveTheTextDocument) {
    RtfDocument rich;
    RtfParagraph heading;
    heading.Runs = {{"Heading", Format(true, "Arial", 32)}};
    heading.Alignment = RtfAlignment::Center;
    heading.SpaceAfter = 200;
    RtfParagraph body;
    RtfCharFormat red = Format();
    red.Color = RtfColor{192, 0, 0};
    red.Italic = true;
    red.Underline = true;
    body.Runs = {{"Zürich 5 °C\tnext", Format(false, "Courier New", 20)},
                 {" warning ", red},
                 {"two\nlines", Format()}};
    body.LeftIndent = 720;
    body.FirstLineIndent = -360;
    body.RightIndent = 150;
    RtfParagraph empty;
    // The empty paragraph still becomes its own block, which makes three.
    rich.Paragraphs = {heading, body, empty};

    QTextDocument document;
    ui::RtfToTextDocument(rich, document);
    ASSERT_EQ(document.blockCount(), 3);
    EXPECT_EQ(document.begin().text(), "Heading");
    EXPECT_EQ(SecondBlockText(document), "Zürich 5 °C\tnext warning two\u2028lines");
    QTextBlock second = document.begin().next();
    // At 96 pixels per inch, 720 twips is half an inch, or 48 pixels, and -360 twips is -24
    // pixels.
    EXPECT_DOUBLE_EQ(second.blockFormat().leftMargin(), 48.0);
    EXPECT_DOUBLE_EQ(second.blockFormat().textIndent(), -24.0);

    // Equality needs every field back, including colour, italic, underline, font name, size,
    // alignment and spacing.
    EXPECT_EQ(ui::RtfFromTextDocument(document), rich);
}

TEST(RtfTextDocument, HelpStyleRtfShowsBoldHeadingsAndPlainRunsTakeTheDefaultFont) {
    std::optional<RtfDocument> rich = ReadRtf(
        R"({\rtf1{\fonttbl{\f0 Arial;}}\pard{\b\fs32 Title}\par\pard\li360{\fs20 Body {\b bold} text}\par})");
    ASSERT_TRUE(rich);
    QTextDocument document;
    ui::RtfToTextDocument(*rich, document);
    QTextCursor cursor(document.begin());
    // A cursor reports the format of the character before it, so it moves past the first character
    // to read the heading's format.
    cursor.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(cursor.charFormat().fontPointSize(), 16.0);

    // Text typed into a plain document carries no explicit font: it takes the document's.
    QTextDocument plain;
    plain.setDefaultFont(QFont("Courier New", 10));
    plain.setPlainText("typed");
    RtfDocument back = ui::RtfFromTextDocument(plain);
    ASSERT_EQ(back.Paragraphs.size(), 1u);
    // A 10-point default font comes back as 20 half-points, with a font name filled in.
    EXPECT_EQ(back.Paragraphs[0].Runs.at(0).Format.HalfPoints, 20);
    EXPECT_FALSE(back.Paragraphs[0].Runs[0].Format.FontName.empty());
    // Writing and rereading shows that the filled-in run still produces RTF that parses.
    std::optional<RtfDocument> reread = ReadRtf(WriteRtf(back));
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->PlainText(), "typed");
}

// Damaged rich text (a help document with bytes flipped, cut or repeated) goes into the text document
// and comes back out as RTF that reads again: nothing in between crashes.
TEST(RtfTextDocument, DamagedDocumentsPassThroughTheTextDocument) {
    std::optional<std::string> help = ReadWholeFile(std::string(VARKEL_SOURCE_DIR) + "/data/dvbh02.hlp");
    ASSERT_TRUE(help);
    // Control words with extreme or undefined values: a huge font size, a negative indent, odd
    // unicode escapes, control bytes, unbalanced groups, unknown colour and font indices, and a
    // binary count.
    const char* inserts[] = {"\\fs3276 ", "\\li-31680 ", "\\u8233?", "\\u-4?", "\\'00",
                             "\\'0d",     "\\line ",     "\\par ",   "{\\b ",  "}",
                             "\\cf200 ",  "\\f99 ",      "\\bin5 "};
    // A fixed seed makes every round repeatable, and a failure reports its round number.
    std::mt19937 random(1214);
    for (int round = 0; round < 150; ++round) {
        std::string text = *help;
        for (int edit = 0; edit < 6; ++edit) {
            // The modulo needs non-empty text; six erases of at most 29 bytes each do not empty
            // the help file.
            size_t at = random() % text.size();
            switch (random() % 3) {
            case 0:
                text.insert(at, inserts[random() % std::size(inserts)]);
                break;
            case 1:
                text[at] = static_cast<char>(random() % 256);
                break;
            default:
                // An erase count that runs past the end stops at the end of the text.
                text.erase(at, random() % 30);
                break;
            }
        }
        std::optional<RtfDocument> rich = ReadRtf(text);
        // Input the reader rejects is skipped; only accepted documents must survive the round
        // trip.
        if (!rich) continue;
        QTextDocument document;
        ui::RtfToTextDocument(*rich, document);
        ASSERT_TRUE(ReadRtf(WriteRtf(ui::RtfFromTextDocument(document)))) << "round " << round;
    }
}

} // namespace
