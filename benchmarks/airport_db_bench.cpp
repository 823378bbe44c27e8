// The airport search at scale: a search for the last airport of a database built from the shared public
// airport data (about 4,500 airports) and of a five-fold copy (about 23,000, a national database), against
// a plain read and unshift of the same two files, measured in the same run.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <map>
#include <optional>
#include <unistd.h>

#include "../tools/airportdb/public_airport_csv.h"
#include "airportdb/airport_db.h"
#include "base/file_io.h"
#include "base/shared_state.h"

namespace {

namespace fs = std::filesystem;

struct BenchDatabase {
    std::string Folder;
    std::string LastId;
};

// The benchmark's folders, removed when the program ends.
struct Folders {
    std::vector<fs::path> made;
    ~Folders() {
        for (const fs::path& folder : made)
            fs::remove_all(folder);
    }
};

// Writes the database of `copies` copies into a folder of its own, once per size.
const BenchDatabase* Database(int copies) {
    static Folders folders;
    static std::map<int, std::optional<BenchDatabase>> made;
    auto found = made.find(copies);
    if (found == made.end()) {
        std::optional<BenchDatabase> bench;
        const std::optional<CsvDatabase> db =
            DatabaseFromCsv(std::string(VARKEL_SOURCE_DIR) + "/../shared/airport-data", copies);
        if (db && !db->Identifiers.empty()) {
            const fs::path folder =
                fs::temp_directory_path() /
                ("varkel_airportdb_bench_" + std::to_string(::getpid()) + "_" + std::to_string(copies));
            fs::create_directories(folder);
            folders.made.push_back(folder);
            if (WriteFileAtomic((folder / AirportDbFileName).string(), db->Airports) &&
                WriteFileAtomic((folder / RunwayDbFileName).string(), db->Runways))
                bench = BenchDatabase{folder.string(), db->Identifiers.back()};
        }
        found = made.emplace(copies, bench).first;
    }
    return found->second ? &*found->second : nullptr;
}

void BM_SearchLastAirport(benchmark::State& state) {
    const BenchDatabase* db = Database(static_cast<int>(state.range(0)));
    if (!db) {
        state.SkipWithError("no airport data in ../shared/airport-data");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(SearchAirportDbFolder(db->Folder, db->LastId));
        if (AirportDbState.AirportNotFound) state.SkipWithError("last airport not found");
    }
}

void BM_ReadAndUnshift(benchmark::State& state) {
    const BenchDatabase* db = Database(static_cast<int>(state.range(0)));
    if (!db) {
        state.SkipWithError("no airport data in ../shared/airport-data");
        return;
    }
    for (auto _ : state) {
        for (const char* name : {AirportDbFileName, RunwayDbFileName}) {
            std::string plain = UnscrambleDbText(*ReadWholeFile(JoinPath(db->Folder, name)));
            benchmark::DoNotOptimize(plain.data());
        }
    }
}

BENCHMARK(BM_SearchLastAirport)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadAndUnshift)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

} // namespace
