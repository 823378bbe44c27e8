// The bridge between the rich-text model and QTextDocument.
#include "ui/rtf_text_document.h"

#include <QBrush>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <cmath>

#include "ui/controls.h"

namespace ui {

namespace {

constexpr double ExactTwipsPerPixel = TwipsPerPixel; // margins keep fractions of a pixel

double ToPixels(int twips) {
    return twips / ExactTwipsPerPixel;
}
// Rounds to the nearest twip: 1.333 pixels times 15 is 19.995, which comes back as 20, so a twips
// value survives the trip through pixels.
int ToTwips(double pixels) {
    return static_cast<int>(std::lround(pixels * ExactTwipsPerPixel));
}

// Left, and any alignment not listed, falls to the default and becomes AlignLeft.
Qt::Alignment ToQt(RtfAlignment alignment) {
    switch (alignment) {
    case RtfAlignment::Center:
        return Qt::AlignHCenter;
    case RtfAlignment::Right:
        return Qt::AlignRight;
    case RtfAlignment::Justify:
        return Qt::AlignJustify;
    default:
        return Qt::AlignLeft;
    }
}

// Centre is tested first, then justify; a trailing flag counts as Right. Any other flag set,
// including AlignLeft or none at all, reads as Left.
RtfAlignment FromQt(Qt::Alignment alignment) {
    if (alignment & Qt::AlignHCenter) return RtfAlignment::Center;
    if (alignment & Qt::AlignJustify) return RtfAlignment::Justify;
    if (alignment & (Qt::AlignRight | Qt::AlignTrailing)) return RtfAlignment::Right;
    return RtfAlignment::Left;
}

// Every distance goes from twips to pixels: a LeftIndent of 720 twips becomes a 48-pixel left
// margin.
QTextBlockFormat BlockFormat(const RtfParagraph& paragraph) {
    QTextBlockFormat format;
    format.setLeftMargin(ToPixels(paragraph.LeftIndent));
    format.setRightMargin(ToPixels(paragraph.RightIndent));
    format.setTextIndent(ToPixels(paragraph.FirstLineIndent));
    format.setTopMargin(ToPixels(paragraph.SpaceBefore));
    format.setBottomMargin(ToPixels(paragraph.SpaceAfter));
    format.setAlignment(ToQt(paragraph.Alignment));
    return format;
}

// Weight is set both ways, so a plain run is explicitly normal. Family and monospace hint are set
// only for a named font; an unnamed run keeps the document's default font. HalfPoints 24 becomes
// 12 points. A colour is set only when the run carries one.
QTextCharFormat CharFormat(const RtfCharFormat& rich) {
    QTextCharFormat format;
    format.setFontWeight(rich.Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(rich.Italic);
    format.setFontUnderline(rich.Underline);
    if (!rich.FontName.empty()) {
        format.setFontFamilies(QStringList{QString::fromStdString(rich.FontName)});
        if (rich.FontName == "Courier New") format.setFontStyleHint(QFont::Monospace);
    }
    format.setFontPointSize(rich.HalfPoints / 2.0);
    if (rich.Color) format.setForeground(QColor(rich.Color->Red, rich.Color->Green, rich.Color->Blue));
    return format;
}

// Drops CR and turns LF into Qt's line separator, so a break stays inside the paragraph and does
// not start a new block: "a\r\nb" becomes "a", U+2028, "b".
QString RunText(const std::string& text) {
    QString converted = QString::fromStdString(text);
    converted.remove(QChar('\r'));
    converted.replace(QChar('\n'), QChar(QChar::LineSeparator));
    return converted;
}

// Falls back on the document's default font for a missing family or size, and on 24 half-points
// (12 pt) when that size is not positive either. Any weight above Normal counts as bold. A colour
// comes out only for a foreground brush set on the fragment, so text in the default colour gets no
// Color.
RtfCharFormat FromQt(const QTextCharFormat& format, const QFont& base) {
    RtfCharFormat rich;
    rich.Bold = format.fontWeight() > QFont::Normal;
    rich.Italic = format.fontItalic();
    rich.Underline = format.fontUnderline();
    QStringList families = format.fontFamilies().toStringList();
    rich.FontName = (families.isEmpty() ? base.family() : families.first()).toStdString();
    double points = format.fontPointSize();
    if (points <= 0) points = base.pointSizeF();
    rich.HalfPoints = points > 0 ? static_cast<int>(std::lround(points * 2)) : 24;
    if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush) {
        QColor color = format.foreground().color();
        rich.Color = RtfColor{color.red(), color.green(), color.blue()};
    }
    return rich;
}

} // namespace

// clear() leaves one empty block. The first paragraph's format goes on that block and each later
// paragraph inserts a new one, so N paragraphs make N blocks and no paragraphs leave one empty
// block. The edit block makes the whole insertion one undoable step.
void RtfToTextDocument(const RtfDocument& rich, QTextDocument& document) {
    document.clear();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    bool first = true;
    for (const RtfParagraph& paragraph : rich.Paragraphs) {
        if (first) {
            cursor.setBlockFormat(BlockFormat(paragraph));
            first = false;
        } else {
            cursor.insertBlock(BlockFormat(paragraph));
        }
        for (const RtfRun& run : paragraph.Runs)
            cursor.insertText(RunText(run.Text), CharFormat(run.Format));
    }
    cursor.endEditBlock();
}

// Reverses RtfToTextDocument: each block becomes one paragraph, with its margins rounded back to
// twips. Each fragment, a stretch of one character format, becomes a run.
RtfDocument RtfFromTextDocument(const QTextDocument& document) {
    RtfDocument rich;
    const QFont base = document.defaultFont();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        RtfParagraph paragraph;
        QTextBlockFormat format = block.blockFormat();
        paragraph.LeftIndent = ToTwips(format.leftMargin());
        paragraph.RightIndent = ToTwips(format.rightMargin());
        paragraph.FirstLineIndent = ToTwips(format.textIndent());
        paragraph.SpaceBefore = ToTwips(format.topMargin());
        paragraph.SpaceAfter = ToTwips(format.bottomMargin());
        paragraph.Alignment = FromQt(format.alignment());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            QString text = fragment.text();
            // Both separators become LF, the form RunText turns back into a line separator.
            text.replace(QChar(QChar::LineSeparator), QChar('\n'));
            text.replace(QChar(QChar::ParagraphSeparator), QChar('\n'));
            paragraph.Append(text.toStdString(), FromQt(fragment.charFormat(), base));
        }
        rich.Paragraphs.push_back(std::move(paragraph));
    }
    return rich;
}

} // namespace ui
