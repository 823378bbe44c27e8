// Record files: one value per line, read back by position (settings, airport data, weight-and-balance files).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Builds a record file line by line; lines end with CR LF.
class RecordWriter {
  public:
    // A text in double quotes; an inner quote is doubled, CR and LF become blanks.
    void Text(std::string_view text);
    // A number, bare, "." as decimal separator.
    void Number(double value);
    // #TRUE# or #FALSE#.
    void Bool(bool value);
    // A line as it stands (an empty value is an empty line).
    void Raw(std::string_view line);

    const std::string& Contents() const { return contents_; }
    int LineCount() const { return lines_; }
    // Writes the file whole (temporary file, then rename). False when it could not be written.
    bool WriteTo(const std::string& path) const;

  private:
    std::string contents_;
    int lines_ = 0;
};

// No record file the program reads (settings, airport data, weight-and-balance files, the update
// settings) comes near this size; a larger file is not one of them and counts as unreadable.
inline constexpr std::size_t MaxRecordFileBytes = 1024 * 1024;

// The bytes of a record file, or nothing when it is missing, unreadable or larger than MaxRecordFileBytes.
std::optional<std::string> ReadRecordFileBytes(const std::string& path);

// The values of a record file, unquoted, in file order. Values are numbered from 1 as the lines are.
class RecordReader {
  public:
    // Reads the file; a missing, unreadable or too large file gives a reader that is not open and holds no
    // values.
    static RecordReader FromFile(const std::string& path);
    static RecordReader FromText(std::string_view text);

    bool IsOpen() const { return open_; }
    // How many values were read.
    int Count() const { return static_cast<int>(values_.size()); }
    bool Has(int line) const { return line >= 1 && line <= Count(); }

    // The value of a line: a quoted line unquoted ("" back to "), otherwise as it stands; "" when absent.
    std::string Text(int line) const;
    // A strict number, or nothing when the line is absent or not a number.
    std::optional<double> Number(int line) const;
    // #TRUE# or #FALSE#, or nothing when the line is absent or holds anything else.
    std::optional<bool> Bool(int line) const;

  private:
    bool open_ = false;
    std::vector<std::string> values_;
};

// Quoting rules of record files, also used by other writers.
std::string QuoteRecordText(std::string_view text);
// A line that opens a quote without closing it (a text cut short) loses its opening quote.
std::string UnquoteRecordLine(std::string_view line);
