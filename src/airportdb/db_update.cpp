// The database update's rules without windows.
#include "airportdb/db_update.h"

#include <algorithm>
#include <filesystem>

#include "airportdb/airport_db.h"
#include "airportdb/db_block_reader.h"
#include "base/ascii_text.h"
#include "base/file_io.h"
#include "base/numbers.h"
#include "base/record_file.h"

namespace {

// Calls holds(commas) for each line of a stored database file that is not blank (a CR alone is blank),
// commas being its stored commas (a full record has one per field), until holds answers false. True when
// it held for every such line.
template <class Holds> bool EveryLineThatIsNotBlank(std::string_view body, Holds holds) {
    // A stored comma is the comma's code raised by the shift.
    const char storedComma = static_cast<char>(',' + DbCharShift);
    size_t start = 0;
    while (start < body.size()) {
        size_t end = body.find('\n', start);
        if (end == std::string_view::npos) end = body.size();
        std::string_view line = body.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        start = end + 1;
        if (!line.empty() && !holds(static_cast<long>(std::count(line.begin(), line.end(), storedComma))))
            return false;
    }
    return true;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

UpdateSetting ReadUpdateSetting(const std::string& path) {
    UpdateSetting setting;
    const RecordReader reader = RecordReader::FromFile(path);
    if (!reader.IsOpen()) return setting;
    const std::string server(TrimBlanks(reader.Text(1)));
    if (!server.empty()) setting.Server = server;
    std::map<char, std::string> folders;
    bool anyFolder = false;
    for (size_t i = 0; i < CdDriveOrder.size(); ++i) {
        const std::string folder(TrimBlanks(reader.Text(static_cast<int>(i) + 2)));
        if (folder.empty()) continue;
        folders[CdDriveOrder[i]] = folder;
        anyFolder = true;
    }
    if (anyFolder) setting.DriveFolders = folders;
    return setting;
}

std::optional<std::string> ServerFileUrl(std::string_view server, std::string_view path) {
    std::string_view base = TrimBlanks(server);
    const std::string lower = AsciiLowered(base.substr(0, 8));
    if (!StartsWith(lower, "http://") && !StartsWith(lower, "https://")) return std::nullopt;
    const size_t schemeEnd = base.find("//") + 2;
    if (base.size() <= schemeEnd) return std::nullopt; // no host
    if (base.back() == '/') base.remove_suffix(1);
    if (base.find_first_of(" \t\r\n") != std::string_view::npos) return std::nullopt;
    return std::string(base) + std::string(path);
}

bool ContainsPageNotFound(std::string_view body) {
    return body.find("Page Not Found") != std::string_view::npos;
}

bool LooksLikeDatabaseFile(std::string_view body, int fieldCount) {
    if (body.empty()) return false;
    for (size_t i = 0; i < body.size(); ++i) {
        const auto byte = static_cast<unsigned char>(body[i]);
        if (byte >= DbCharShift || byte == '\n') continue;
        // A CR is a line end only right before an LF; anywhere else it is damage, as any other byte below
        // the shift (the search would drop it, and a field would lose a character).
        if (byte == '\r' && i + 1 < body.size() && body[i + 1] == '\n') continue;
        return false;
    }
    return !EveryLineThatIsNotBlank(body, [&](long commas) { return commas < fieldCount; });
}

bool HoldsWholeRecords(std::string_view body, int fieldCount) {
    bool anyRecord = false;
    return EveryLineThatIsNotBlank(body,
                                   [&](long commas) {
                                       anyRecord = true;
                                       return commas == fieldCount;
                                   }) &&
           anyRecord;
}

bool InstalledDatabaseReadable(const std::string& folder) {
    const std::string airportPath = JoinPath(folder, DbFiles::Airports);
    const std::string runwayPath = JoinPath(folder, DbFiles::Runways);
    {
        DbBlockReader airports, runways;
        if (!airports.Open(airportPath) || !runways.Open(runwayPath, DbBlockReader::BlockSize)) return false;
        if (CheckDbIntegrity(folder, airports, runways) != DbIntegrity::Whole) return false;
    }
    // A matching record vouches for the bytes, not for what they are: a record written over files that the
    // update would have refused still leaves them unreadable to the search.
    const std::optional<std::string> airports = ReadWholeFile(airportPath, MaxDatabaseFileBytes);
    const std::optional<std::string> runways = ReadWholeFile(runwayPath, MaxDatabaseFileBytes);
    return airports && runways && LooksLikeDatabaseFile(*airports, AirportFieldCount) &&
           LooksLikeDatabaseFile(*runways, RunwayFieldCount);
}

bool IsPlaceForAFile(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    return !std::filesystem::exists(status) || std::filesystem::is_regular_file(status) ||
           std::filesystem::is_symlink(status);
}

std::string DatabasePlaceNotForAFile(const std::string& folder) {
    for (const std::string& name : DatabaseFileNames)
        if (!IsPlaceForAFile(JoinPath(folder, name))) return JoinPath(folder, name);
    return {};
}
