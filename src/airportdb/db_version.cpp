// The airport database's version: its readings, comparison and written form.
#include "airportdb/db_version.h"

#include <algorithm>

#include "base/file_io.h"
#include "base/numbers.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view LineEnd = "\r\n";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text without blanks, tabs, line ends and byte-order marks at its start.
std::string_view WithoutSpaceBefore(std::string_view text) {
    for (;;) {
        if (!text.empty() && std::string_view(" \t\r\n").find(text.front()) != std::string_view::npos) {
            text.remove_prefix(1);
        } else if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
            text.remove_prefix(ByteOrderMark.size());
        } else {
            return text;
        }
    }
}

// The same at its end.
std::string_view WithoutSpaceAfter(std::string_view text) {
    for (;;) {
        if (!text.empty() && std::string_view(" \t\r\n").find(text.back()) != std::string_view::npos) {
            text.remove_suffix(1);
        } else if (text.size() >= ByteOrderMark.size() &&
                   text.substr(text.size() - ByteOrderMark.size()) == ByteOrderMark) {
            text.remove_suffix(ByteOrderMark.size());
        } else {
            return text;
        }
    }
}

// A version's whole part without leading zeros and its fraction without trailing zeros: the same number
// has the same parts.
std::pair<std::string_view, std::string_view> NumberParts(std::string_view text) {
    const size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    while (!whole.empty() && whole.front() == '0')
        whole.remove_prefix(1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);
    return {whole, fraction};
}

} // namespace

std::string FirstItem(std::string_view text) {
    text = WithoutByteOrderMark(text);
    const size_t lineEnd = text.find_first_of("\r\n");
    const std::string_view line = TrimBlanks(text.substr(0, lineEnd));
    if (!line.empty() && line.front() == '"') {
        // A quoted item ends at its closing quote; commas inside it belong to it.
        const size_t close = line.find('"', 1);
        return std::string(
            line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    }
    std::string_view item = TrimBlanks(line.substr(0, line.find(',')));
    if (item.size() >= 2 && item.front() == '"' && item.back() == '"') item = item.substr(1, item.size() - 2);
    return std::string(item);
}

std::optional<DbVersion> VersionFromText(std::string_view text) {
    if (text.empty() || text.size() > MaxVersionLength) return std::nullopt;
    if (std::count(text.begin(), text.end(), '.') > 1) return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c) || c == '.'; }))
        return std::nullopt;
    if (!std::any_of(text.begin(), text.end(), IsDigit)) return std::nullopt;
    return DbVersion{std::string(text)};
}

int CompareDbVersions(const DbVersion& a, const DbVersion& b) {
    const auto [wholeA, fractionA] = NumberParts(a.Text);
    const auto [wholeB, fractionB] = NumberParts(b.Text);
    // More digits before the point is the greater number; the same count compares digit by digit, and so
    // do the fractions, a shorter one being a prefix with zeros after it.
    if (wholeA.size() != wholeB.size()) return wholeA.size() < wholeB.size() ? -1 : 1;
    if (const int whole = wholeA.compare(wholeB); whole != 0) return whole < 0 ? -1 : 1;
    const int fraction = fractionA.compare(fractionB);
    return fraction < 0 ? -1 : fraction > 0 ? 1 : 0;
}

std::optional<DbVersion> ReadServerVersionAnswer(std::string_view body) {
    if (body.size() > MaxVersionAnswerBytes) return std::nullopt;
    const std::string_view line = WithoutSpaceAfter(WithoutSpaceBefore(body));
    if (line.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
    return VersionFromText(FirstItem(line));
}

CdVersionFile ReadCdVersionFile(std::string_view bytes) {
    CdVersionFile file;
    const std::string item = FirstItem(WithoutSpaceBefore(bytes));
    file.Empty = item.empty();
    file.Version = VersionFromText(item);
    return file;
}

std::optional<DbVersion> ReadInstalledVersionFile(std::string_view bytes) {
    if (bytes.size() < LineEnd.size() || bytes.substr(bytes.size() - LineEnd.size()) != LineEnd)
        return std::nullopt;
    // A version holds no line end, so the text before the last one is all of it.
    return VersionFromText(bytes.substr(0, bytes.size() - LineEnd.size()));
}

std::string InstalledVersionFileText(const DbVersion& version) {
    return version.Text + std::string(LineEnd);
}
