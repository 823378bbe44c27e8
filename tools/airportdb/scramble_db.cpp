// Builds one stored airport-database file from its plain source:
//   airportdb_scramble airports|runways SOURCE OUTPUT
// The source is one record per line, each field followed by a comma. A source the reader could not take
// back unchanged (wrong comma count, a byte outside 32 to 126, an identifier outside A-Z and 0-9, an
// apostrophe in a runway line) is refused with its problems, and nothing is written.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "airportdb/db_source.h"
#include "base/file_io.h"

int main(int argc, char** argv) {
    if (argc != 4 || (std::string(argv[1]) != "airports" && std::string(argv[1]) != "runways")) {
        std::cerr << "usage: airportdb_scramble airports|runways SOURCE OUTPUT\n";
        return 2;
    }
    const DbRecordKind kind =
        std::string(argv[1]) == "airports" ? DbRecordKind::Airport : DbRecordKind::Runway;
    const std::optional<std::string> source = ReadWholeFile(argv[2]);
    if (!source) {
        std::cerr << argv[2] << ": cannot be read\n";
        return 1;
    }
    std::vector<std::string> problems;
    const std::optional<std::string> stored = BuildDbFile(*source, kind, problems);
    if (!stored) {
        for (const std::string& problem : problems)
            std::cerr << argv[2] << ": " << problem << "\n";
        return 1;
    }
    if (!WriteFileAtomic(argv[3], *stored)) {
        std::cerr << argv[3] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
