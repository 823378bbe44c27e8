// A database in the program's stored format built from the public airport and runway tables (CSV with a
// header line, as in the shared airport data), for the tests and benchmarks at scale. Not part of the
// program.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "airportdb/airport_db.h"
#include "base/file_io.h"

struct CsvDatabase {
    std::string Airports;                   // stored "Dvbhp1.hlp"
    std::string Runways;                    // stored "Dvbhp2.hlp"
    std::vector<std::string> Identifiers;   // in file order
    std::map<std::string, int> RunwayLines; // runway lines per identifier
};

namespace csv_detail {

// The fields of one CSV line; quoted fields may hold commas and doubled quotes.
inline std::vector<std::string> CsvFields(std::string_view line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back().push_back('"');
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back().push_back(c);
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c != '\r') {
            fields.back().push_back(c);
        }
    }
    return fields;
}

// A field as the database holds it: bytes 32 to 126, no comma.
inline std::string DbField(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) == 0x80) continue; // the rest of a UTF-8 character
        out.push_back(c == ',' || byte < 32 || byte > 126 ? '?' : c);
    }
    return out;
}

inline std::string Record(const std::vector<std::string>& fields) {
    std::string line;
    for (const std::string& field : fields)
        line += DbField(field) + ",";
    return line + "\r\n";
}

} // namespace csv_detail

// The shared airport data beside the source tree: next to it, or next to the folder that holds it (a
// work tree kept one level down).
inline std::string SharedAirportDataFolder(const std::string& sourceDir) {
    for (const char* up : {"/..", "/../.."}) {
        const std::string folder = sourceDir + up + "/shared/airport-data";
        if (ReadWholeFile(JoinPath(folder, "airports.csv"))) return folder;
    }
    return sourceDir + "/../shared/airport-data";
}

// How the airport key (airport field 2, runway field 1) is written.
enum class CsvKeys {
    Identifier, // the identifier itself
    Serial      // K000001, K000002, ... in file order
};

// Reads airports.csv and runways.csv of the folder; `copies` repeats the whole database with the
// identifiers of copy c (from 2 on) followed by "C" and c, so that every identifier stays unique.
inline std::optional<CsvDatabase> DatabaseFromCsv(const std::string& folder, int copies = 1,
                                                  CsvKeys keys = CsvKeys::Identifier) {
    using namespace csv_detail;
    const std::optional<std::string> airports = ReadWholeFile(JoinPath(folder, "airports.csv"));
    const std::optional<std::string> runways = ReadWholeFile(JoinPath(folder, "runways.csv"));
    if (!airports || !runways) return std::nullopt;
    std::vector<std::vector<std::string>> airportRows, runwayRows;
    for (const std::string& line : SplitLines(*airports))
        airportRows.push_back(CsvFields(line));
    for (const std::string& line : SplitLines(*runways))
        runwayRows.push_back(CsvFields(line));
    CsvDatabase db;
    std::string airportText, runwayText;
    std::map<std::string, std::string> serials; // identifier -> its serial key
    const auto keyOf = [&](const std::string& id) {
        if (keys == CsvKeys::Identifier) return id;
        auto found = serials.find(id);
        if (found == serials.end()) {
            const std::string number = std::to_string(serials.size() + 1);
            found =
                serials
                    .emplace(id, "K" + std::string(number.size() < 6 ? 6 - number.size() : 0, '0') + number)
                    .first;
        }
        return found->second;
    };
    for (int copy = 1; copy <= copies; ++copy) {
        const std::string suffix = copy == 1 ? "" : "C" + std::to_string(copy);
        // ident, name, municipality, country, region, latitude, longitude, elevation, type
        for (size_t i = 1; i < airportRows.size(); ++i) {
            const std::vector<std::string>& a = airportRows[i];
            if (a.size() < 9) continue;
            const std::string id = a[0] + suffix;
            db.Identifiers.push_back(id);
            airportText += Record({"APT", keyOf(id), id, "", a[4], "", a[2], a[1], a[5], "", a[6], "",
                                   a[7],  "",        "", "", "",   "", "",   "",   "",   "", ""});
        }
        // airport, length, width, surface, lighted, low end: id, elevation, heading, displaced; high end:
        // same
        for (size_t i = 1; i < runwayRows.size(); ++i) {
            const std::vector<std::string>& r = runwayRows[i];
            if (r.size() < 13) continue;
            const std::string id = r[0] + suffix;
            ++db.RunwayLines[id];
            std::vector<std::string> fields(26);
            fields[0] = keyOf(id);
            fields[1] = r[1];
            fields[2] = r[2];
            fields[3] = r[3];
            fields[4] = r[5];
            fields[5] = r[7];
            fields[6] = r[6];
            fields[11] = r[9];
            fields[12] = r[11];
            fields[13] = r[10];
            runwayText += Record(fields);
        }
    }
    db.Airports = ScrambleDbText(airportText);
    db.Runways = ScrambleDbText(runwayText);
    return db;
}
