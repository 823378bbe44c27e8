// Airport data files: writing and all-or-nothing reading.
#include "pages/airport_data_file.h"

#include <algorithm>

#include "base/file_io.h"
#include "base/record_file.h"

// The file holds 14 records: AirportInfo, then Box[1] to Box[13]; Box[0] is not written.
std::string AirportDataFileText(const AirportDataValues& values) {
    RecordWriter writer;
    writer.Text(values.AirportInfo);
    for (int box = 1; box <= 13; ++box)
        writer.Text(values.Box[box]);
    return writer.Contents();
}

bool WriteAirportDataFile(const std::string& path, const AirportDataValues& values) {
    // An empty path fails before any file access.
    if (path.empty()) return false;
    return WriteFileAtomic(path, AirportDataFileText(values), MaxRecordFileBytes);
}

std::optional<AirportDataValues> ParseAirportDataFile(std::string_view text, int lines) {
    // The count is clamped: 0 or less reads only the info line, and a count too large reads
    // AirportDataLineCount lines.
    lines = std::clamp(lines, 1, AirportDataLineCount);
    RecordReader reader = RecordReader::FromText(text);
    // Reading is all-or-nothing: a file with fewer records than asked gives no values at all,
    // never a partial set.
    if (reader.Count() < lines) return std::nullopt;
    AirportDataValues values;
    for (int line = 1; line <= lines; ++line) {
        std::string value = reader.Text(line);
        // A text box never holds control characters; a line with them is not ours (a binary file).
        bool control = std::any_of(value.begin(), value.end(), [](char c) {
            auto byte = static_cast<unsigned char>(c);
            // A tab is allowed; any other byte below 0x20, or DEL, rejects the whole file.
            return (byte < 0x20 && c != '\t') || byte == 0x7F;
        });
        if (control) return std::nullopt;
        if (line == 1) {
            values.AirportInfo = std::move(value);
        } else {
            values.Box[line - 1] = std::move(value);
        }
    }
    return values;
}

std::optional<AirportDataValues> ReadAirportDataFile(const std::string& path, int lines) {
    if (path.empty()) return std::nullopt;
    // An unreadable file and an empty path both give nothing, the same as a file that does not
    // parse.
    std::optional<std::string> text = ReadRecordFileBytes(path);
    if (!text) return std::nullopt;
    return ParseAirportDataFile(*text, lines);
}
