// The airport database's version: one reading of each answer and file that names it (the update server's
// answer, the CD's version file, the installed version file), compared, shown and written as read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A version: digits with at most one decimal point, as its source wrote it ("8", "2024.1", "007").
struct DbVersion {
    std::string Text;
};

// The longest version, and the longest version answer accepted from the server with what may stand
// around it (blanks, line ends, byte-order marks).
constexpr size_t MaxVersionLength = 64;
constexpr size_t MaxVersionAnswerBytes = 1024;

// The first item of a text: its first line up to the first comma or the line end, blanks around it
// removed, and its double quotes removed when it is quoted.
std::string FirstItem(std::string_view text);

// The version a text is, or nothing: at least one digit, nothing but digits and at most one ".", at most
// MaxVersionLength bytes. "abc", "", "-3", "1.2.3" and "8 9" are no version.
std::optional<DbVersion> VersionFromText(std::string_view text);

// Compares two versions as the numbers they write, exactly (however many digits): below zero when a is
// the lower, zero when they are the same number ("7" and "007.0"), above zero otherwise.
int CompareDbVersions(const DbVersion& a, const DbVersion& b);
inline bool IsNewerVersion(const DbVersion& installed, const DbVersion& offered) {
    return CompareDbVersions(installed, offered) < 0;
}

// The server's version answer: one line whose first item is a version, with blanks, tabs, CR, LF and
// UTF-8 byte-order marks before and after it; nothing for anything else (an error page, two lines, a text
// over MaxVersionAnswerBytes, "2024 <html>").
std::optional<DbVersion> ReadServerVersionAnswer(std::string_view body);

// The CD's version file: the first item of its first line that is not blank (a byte-order mark, blanks
// and line ends before it skipped). Empty when there is no such item; a Version only when it is one.
struct CdVersionFile {
    bool Empty = false;
    std::optional<DbVersion> Version;
};
CdVersionFile ReadCdVersionFile(std::string_view bytes);

// The installed version file holds exactly what InstalledVersionFileText writes, "N" CR LF; any other
// text (empty, "abc", a version with anything around it) is no version.
std::optional<DbVersion> ReadInstalledVersionFile(std::string_view bytes);
std::string InstalledVersionFileText(const DbVersion& version);
