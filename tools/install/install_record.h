// The install record ("InstallRecord.txt" in the program folder): the SHA-256 digests of what the last
// install put there, by file name. Its one writer and the reader that takes exactly what the writer writes.
//
// The record is a record file: the line "Varkel install record", then for each name in byte order and each
// of its digests in byte order the name and the digest (64 lower-case hex digits), then "end"; every line
// quoted, every line ending in CR LF. A digest is always one that a version of the program shipped for that
// name, or this build's own: an install records nothing else.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

constexpr const char* InstallRecordFileName = "InstallRecord.txt";

// Digests (64 lower-case hex digits) by file name.
using FileDigests = std::map<std::string, std::set<std::string>>;

// The record's text for these digests.
std::string InstallRecordText(const FileDigests& digests);

// What a record's text holds: the digests, or nothing and why the text is none that an install writes
// ("cut short", "not an install record", ...).
struct InstallRecordReading {
    std::optional<FileDigests> Digests;
    std::string Why;
};

// Reads a record's text. It is whole only when every digest is one that known holds for its name (every
// version the program shipped, and this build) and the text is byte for byte InstallRecordText of what it
// holds: order, quotes and line ends included. Anything else is damaged, and Why says how.
InstallRecordReading ReadInstallRecordText(std::string_view text, const FileDigests& known);
