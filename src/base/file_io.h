// Whole-file reading and writing; a write goes to a temporary file first and then replaces the old one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Writes the contents to a temporary file in the same folder and renames it over the target, so that a
// failed write leaves the old file as it was. Returns false when anything failed.
bool WriteFileAtomic(const std::string& path, std::string_view contents);

// Forces what was written to a file, or the entries of a folder, onto the disk (fsync). Returns false when
// the path cannot be opened or the flush failed.
bool FlushToDisk(const std::string& path);

// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Splits a text into lines at CR LF or LF; a last line without a line end counts as a line.
std::vector<std::string> SplitLines(std::string_view text);

// Joins the program folder (or any folder) and a file name.
std::string JoinPath(const std::string& folder, const std::string& name);
