// The airport and runway database files: scrambling, line decoder, search.
#include "airportdb/airport_db.h"

#include <optional>

#include "base/file_io.h"
#include "base/shared_state.h"

namespace {

// The readable character of a stored byte, or -1 when the reader drops it: a byte below the shift
// cannot be unshifted, a control character is no text, and the runway file drops apostrophes.
inline int ReadableChar(unsigned char stored, DbRecordKind kind) {
    if (stored < DbCharShift) return -1;
    const int c = stored - DbCharShift;
    if (c < 32) return -1;
    if (kind == DbRecordKind::Runway && c == '\'') return -1;
    return c;
}

int FieldCount(DbRecordKind kind) {
    return kind == DbRecordKind::Airport ? AirportFieldCount : RunwayFieldCount;
}

// Field `wanted` of a stored line, for a field below the record's last (so no later field can replace
// it); the line is scanned only up to that field's comma. False when the line holds no comma.
bool FieldOfLine(std::string_view stored, DbRecordKind kind, int wanted, std::string& text) {
    text.clear();
    int field = 1;
    bool record = false;
    for (const char byte : stored) {
        const int c = ReadableChar(static_cast<unsigned char>(byte), kind);
        if (c < 0) continue;
        if (c == ',') {
            if (field == wanted) return true;
            record = true;
            ++field;
        } else if (field == wanted) {
            text.push_back(static_cast<char>(c));
        }
    }
    // The wanted field was never closed by a comma: it is empty, and the line a record when it had one.
    text.clear();
    return record;
}

// Calls line(view) for each line of the file, split at LF, the last line without a line end included.
// Stops when line answers true.
template <class Fn> void ForEachLine(std::string_view file, Fn&& line) {
    size_t start = 0;
    while (start < file.size()) {
        size_t end = file.find('\n', start);
        if (end == std::string_view::npos) end = file.size();
        if (line(file.substr(start, end - start))) return;
        start = end + 1;
    }
}

} // namespace

std::string ScrambleDbText(std::string_view plain) {
    std::string stored(plain);
    for (char& byte : stored)
        if (byte != '\r' && byte != '\n')
            byte = static_cast<char>(static_cast<unsigned char>(byte) + DbCharShift);
    return stored;
}

std::string UnscrambleDbText(std::string_view stored) {
    std::string plain(stored);
    for (char& byte : plain)
        if (static_cast<unsigned char>(byte) >= DbCharShift)
            byte = static_cast<char>(static_cast<unsigned char>(byte) - DbCharShift);
    return plain;
}

bool DecodeDbLine(std::string_view stored, DbRecordKind kind, std::span<std::string> fields) {
    const int count = FieldCount(kind);
    for (int i = 1; i <= count; ++i)
        fields[static_cast<size_t>(i)].clear();
    std::string current;
    int next = 1;
    bool record = false;
    for (const char byte : stored) {
        const int c = ReadableChar(static_cast<unsigned char>(byte), kind);
        if (c < 0) continue;
        if (c == ',') {
            const int index = next <= count ? next++ : count;
            fields[static_cast<size_t>(index)].swap(current);
            current.clear();
            record = true;
        } else {
            current.push_back(static_cast<char>(c));
        }
    }
    return record;
}

void SetAirportNotFoundState() {
    for (std::string& field : AirportDbState.AirportFields)
        field.clear();
    AirportDbState.RunwayCount = 0;
    AirportDbState.AirportNotFound = true;
    AirportDbState.NoRunwayInfo = true;
}

void SearchAirportDb(std::string_view airportFile, std::string_view runwayFile,
                     const std::string& identifier) {
    AirportDbStateRecord& db = AirportDbState;
    db.AirportNotFound = false;
    db.NoRunwayInfo = false;

    bool found = false;
    std::string field;
    ForEachLine(airportFile, [&](std::string_view line) {
        if (!FieldOfLine(line, DbRecordKind::Airport, 3, field) || field != identifier) return false;
        DecodeDbLine(line, DbRecordKind::Airport, db.AirportFields);
        found = true;
        return true;
    });
    if (!found) {
        SetAirportNotFoundState();
        return;
    }
    std::string& notam = db.AirportFields[18];
    if (notam == "Y")
        notam = "Yes";
    else if (notam == "N")
        notam = "No";

    const std::string key = db.AirportFields[2];
    int16_t count = 0;
    ForEachLine(runwayFile, [&](std::string_view line) {
        if (!FieldOfLine(line, DbRecordKind::Runway, 1, field) || field != key) return false;
        DecodeDbLine(line, DbRecordKind::Runway, db.RunwayFields);
        // Ten rows are all the table, the report and the picker hold; later lines are left out.
        if (count < MaxRunwayRows) db.RunwayTable[static_cast<size_t>(++count)] = db.RunwayFields;
        return false;
    });
    db.RunwayCount = count;
    if (count == 0) db.NoRunwayInfo = true;
}

DbSearchStatus SearchAirportDbFolder(const std::string& folder, const std::string& identifier) {
    const std::optional<std::string> airports = ReadWholeFile(JoinPath(folder, AirportDbFileName));
    const std::optional<std::string> runways = ReadWholeFile(JoinPath(folder, RunwayDbFileName));
    if (!airports || !runways) {
        AirportDbState.AirportNotFound = false;
        AirportDbState.NoRunwayInfo = false;
        SetAirportNotFoundState();
        return DbSearchStatus::DatabaseUnreadable;
    }
    SearchAirportDb(*airports, *runways, identifier);
    return DbSearchStatus::Done;
}
