#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "output/rtf_reader.h"
#include "output/rtf_writer.h"
#include "ui/rtf_text_document.h"

namespace {

std::string SecondBlockText(const QTextDocument& document) {
    return document.begin().next().text().toStdString();
}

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
    rich.Paragraphs = {heading, body, empty};

    QTextDocument document;
    ui::RtfToTextDocument(rich, document);
    ASSERT_EQ(document.blockCount(), 3);
    EXPECT_EQ(document.begin().text(), "Heading");
    EXPECT_EQ(SecondBlockText(document), "Zürich 5 °C\tnext warning two\u2028lines");
    QTextBlock second = document.begin().next();
    EXPECT_DOUBLE_EQ(second.blockFormat().leftMargin(), 48.0);
    EXPECT_DOUBLE_EQ(second.blockFormat().textIndent(), -24.0);

    EXPECT_EQ(ui::RtfFromTextDocument(document), rich);
}

TEST(RtfTextDocument, HelpStyleRtfShowsBoldHeadingsAndPlainRunsTakeTheDefaultFont) {
    std::optional<RtfDocument> rich = ReadRtf(
        R"({\rtf1{\fonttbl{\f0 Arial;}}\pard{\b\fs32 Title}\par\pard\li360{\fs20 Body {\b bold} text}\par})");
    ASSERT_TRUE(rich);
    QTextDocument document;
    ui::RtfToTextDocument(*rich, document);
    QTextCursor cursor(document.begin());
    cursor.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(cursor.charFormat().fontPointSize(), 16.0);

    // Text typed into a plain document carries no explicit font: it takes the document's.
    QTextDocument plain;
    plain.setDefaultFont(QFont("Courier New", 10));
    plain.setPlainText("typed");
    RtfDocument back = ui::RtfFromTextDocument(plain);
    ASSERT_EQ(back.Paragraphs.size(), 1u);
    EXPECT_EQ(back.Paragraphs[0].Runs.at(0).Format.HalfPoints, 20);
    EXPECT_FALSE(back.Paragraphs[0].Runs[0].Format.FontName.empty());
    std::optional<RtfDocument> reread = ReadRtf(WriteRtf(back));
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->PlainText(), "typed");
}

} // namespace
