// Rich text model: plain-text views and building helpers.
#include "richtext/rtf_document.h"

#include <functional>
#include <ostream>

#include "base/file_io.h"

// An empty name leaves shared_ null. The hash is computed once, so later comparisons can reject
// most mismatches without comparing strings.
RtfFontName::RtfFontName(std::string name) {
    if (name.empty()) return;
    const size_t hash = std::hash<std::string>{}(name);
    shared_ = std::make_shared<const Shared>(Shared{std::move(name), hash});
}

const std::string& RtfFontName::str() const {
    static const std::string empty;
    // A null name reads as a static empty string, so the returned reference stays valid.
    return shared_ ? shared_->Name : empty;
}

bool RtfFontName::operator==(const RtfFontName& other) const {
    // The same block, or both names null, means equal. One null side, or differing hashes, means
    // unequal.
    if (shared_ == other.shared_) return true;
    if (!shared_ || !other.shared_ || shared_->Hash != other.shared_->Hash) return false;
    return shared_->Name == other.shared_->Name;
}

std::ostream& operator<<(std::ostream& out, const RtfFontName& name) {
    return out << name.str();
}

std::string RtfParagraph::Text() const {
    std::string text;
    for (const RtfRun& run : Runs)
        text += run.Text;
    return text;
}

void RtfParagraph::Append(std::string_view text, const RtfCharFormat& format) {
    // Empty text adds no run, so a paragraph may have no runs at all.
    if (text.empty()) return;
    // A piece with the same format as the last run is merged into it, which keeps neighbouring
    // runs differently formatted.
    if (!Runs.empty() && Runs.back().Format == format) {
        Runs.back().Text.append(text);
    } else {
        Runs.push_back(RtfRun{std::string(text), format});
    }
}

std::string RtfDocument::PlainText() const {
    std::string text;
    for (size_t i = 0; i < Paragraphs.size(); ++i) {
        // Paragraphs are joined by '\n' with no trailing line end; a document with no paragraphs
        // gives an empty text.
        if (i > 0) text += '\n';
        text += Paragraphs[i].Text();
    }
    return text;
}

RtfDocument RtfFromPlainText(std::string_view text, const RtfCharFormat& format) {
    RtfDocument document;
    for (const std::string& line : SplitLines(text)) {
        RtfParagraph paragraph;
        // An empty line gives a paragraph with no runs, since Append skips empty text, but the
        // paragraph is still kept, so the line count is preserved.
        paragraph.Append(line, format);
        document.Paragraphs.push_back(std::move(paragraph));
    }
    return document;
}
