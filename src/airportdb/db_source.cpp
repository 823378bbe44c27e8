// Plain database sources: checks and the stored form.
#include "airportdb/db_source.h"

#include "base/file_io.h"

namespace {

bool IsIdentifierChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Field n (1-based) of a plain line, the text before its n-th comma.
std::string PlainField(const std::string& line, int n) {
    // Steps past n - 1 commas, then takes the text up to the next one. Fewer than n commas gives
    // an empty text. So does a field with no comma after it: for "A,B,C" and n = 3 the start lands
    // on C, no comma follows, and the result is empty.
    size_t start = 0;
    for (int i = 1; i < n; ++i) {
        start = line.find(',', start);
        if (start == std::string::npos) return {};
        ++start;
    }
    const size_t end = line.find(',', start);
    return end == std::string::npos ? std::string() : line.substr(start, end - start);
}

} // namespace

// Every line is checked for every problem, so one line can add several texts. Lines are numbered
// from 1.
std::vector<std::string> CheckDbSource(std::string_view plain, DbRecordKind kind) {
    std::vector<std::string> problems;
    const bool airport = kind == DbRecordKind::Airport;
    const long commas = airport ? AirportFieldCount : RunwayFieldCount;
    const std::vector<std::string> lines = SplitLines(plain);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string where = "line " + std::to_string(i + 1) + ": ";
        long count = 0;
        bool badByte = false;
        for (const char c : line) {
            const auto byte = static_cast<unsigned char>(c);
            // A byte that is not printable ASCII counts once per line, however many the line
            // holds.
            if (byte < 32 || byte > 126) badByte = true;
            if (c == ',') ++count;
        }
        if (count != commas)
            problems.push_back(where + std::to_string(count) + " commas, not " + std::to_string(commas));
        if (badByte) problems.push_back(where + "a byte outside 32 to 126");
        if (airport) {
            const std::string identifier = PlainField(line, 3);
            // An empty identifier, or a missing one, counts as not sound.
            bool sound = !identifier.empty();
            for (const char c : identifier)
                sound = sound && IsIdentifierChar(c);
            if (!sound) problems.push_back(where + "identifier \"" + identifier + "\" is not of A-Z and 0-9");
        } else if (line.find('\'') != std::string::npos) {
            problems.push_back(where + "an apostrophe in a runway line");
        }
    }
    return problems;
}

std::string DbSourceWithCrLf(std::string_view plain) {
    std::string text;
    for (const std::string& line : SplitLines(plain))
        text += line + "\r\n";
    return text;
}

std::optional<std::string> BuildDbFile(std::string_view plain, DbRecordKind kind,
                                       std::vector<std::string>& problems) {
    // Replaces whatever `problems` held. Only a source with no problems is scrambled.
    problems = CheckDbSource(plain, kind);
    if (!problems.empty()) return std::nullopt;
    return ScrambleDbText(DbSourceWithCrLf(plain));
}
