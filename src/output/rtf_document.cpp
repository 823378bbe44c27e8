// Rich text model: plain-text views and building helpers.
#include "output/rtf_document.h"

#include "base/file_io.h"

std::string RtfParagraph::Text() const {
    std::string text;
    for (const RtfRun& run : Runs)
        text += run.Text;
    return text;
}

void RtfParagraph::Append(std::string_view text, const RtfCharFormat& format) {
    // Empty text adds no run, so a paragraph built from an empty line has no runs at all.
    if (text.empty()) return;
    // operator== compares every format field, colour included; only an exact match joins the last
    // run, so a paragraph keeps one run per change of format.
    if (!Runs.empty() && Runs.back().Format == format) {
        Runs.back().Text.append(text);
    } else {
        Runs.push_back(RtfRun{std::string(text), format});
    }
}

std::string RtfDocument::PlainText() const {
    std::string text;
    for (size_t i = 0; i < Paragraphs.size(); ++i) {
        // The separator goes before every paragraph but the first: n paragraphs give n-1 "\n", and
        // an empty document gives "".
        if (i > 0) text += '\n';
        text += Paragraphs[i].Text();
    }
    return text;
}

RtfDocument RtfFromPlainText(std::string_view text, const RtfCharFormat& format) {
    RtfDocument document;
    for (const std::string& line : SplitLines(text)) {
        RtfParagraph paragraph;
        // Each line becomes its own paragraph; an empty line gives a paragraph without runs, which
        // still counts toward PlainText's separators.
        paragraph.Append(line, format);
        document.Paragraphs.push_back(std::move(paragraph));
    }
    return document;
}
