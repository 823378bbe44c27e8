// Record files: writer and reader.
#include "base/record_file.h"

#include "base/file_io.h"
#include "base/numbers.h"

// Builds one line. Example: say "hi" becomes "say ""hi""". CR and LF each turn into one blank, so
// a CR LF pair becomes two blanks. This keeps the value on one line, since the reader splits the
// file into lines.
std::string QuoteRecordText(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') {
            out += "\"\"";
        } else if (c == '\r' || c == '\n') {
            out += ' ';
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

// A line that does not open with a quote comes back as it stands. Otherwise one opening quote is
// dropped, and one closing quote only if there is one. Example: "a""b" gives a"b. A lone quote
// that is not doubled stays in the value.
std::string UnquoteRecordLine(std::string_view line) {
    if (line.empty() || line.front() != '"') return std::string(line);
    std::string_view inner = line.substr(1);
    if (!inner.empty() && inner.back() == '"') inner.remove_suffix(1);
    std::string out;
    for (size_t i = 0; i < inner.size(); ++i) {
        out += inner[i];
        // Skips the second quote of a doubled pair, so that only one of the two is kept.
        if (inner[i] == '"' && i + 1 < inner.size() && inner[i + 1] == '"') ++i;
    }
    return out;
}

void RecordWriter::Text(std::string_view text) {
    Raw(QuoteRecordText(text));
}

void RecordWriter::Number(double value) {
    Raw(NumberText(value));
}

void RecordWriter::Bool(bool value) {
    Raw(value ? "#TRUE#" : "#FALSE#");
}

// Each value ends in CR LF, the last one too. LineCount counts these calls, so every value adds
// exactly one line.
void RecordWriter::Raw(std::string_view line) {
    contents_.append(line);
    contents_ += "\r\n";
    ++lines_;
}

bool RecordWriter::WriteTo(const std::string& path) const {
    return WriteFileAtomic(path, contents_, MaxRecordFileBytes);
}

std::optional<std::string> ReadRecordFileBytes(const std::string& path) {
    return ReadWholeFile(path, MaxRecordFileBytes);
}

RecordReader RecordReader::FromFile(const std::string& path) {
    std::optional<std::string> text = ReadRecordFileBytes(path);
    if (!text) return RecordReader();
    return FromText(*text);
}

// The reader is open even when the text holds no lines. IsOpen tells a missing file apart from a
// short one.
RecordReader RecordReader::FromText(std::string_view text) {
    RecordReader reader;
    reader.open_ = true;
    // A byte-order mark that an editor put before the first line is no part of its value.
    reader.values_ = SplitLines(WithoutByteOrderMark(text));
    return reader;
}

std::string RecordReader::Text(int line) const {
    if (!Has(line)) return "";
    // Lines are numbered from 1 but stored from 0. Has has already checked the bounds.
    return UnquoteRecordLine(values_[line - 1]);
}

std::optional<double> RecordReader::Number(int line) const {
    if (!Has(line)) return std::nullopt;
    return StrictNumber(values_[line - 1]);
}

std::optional<bool> RecordReader::Bool(int line) const {
    if (!Has(line)) return std::nullopt;
    const std::string& value = values_[line - 1];
    if (value == "#TRUE#") return true;
    if (value == "#FALSE#") return false;
    return std::nullopt;
}
