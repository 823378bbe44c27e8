// The airport search at scale, against the floor of reading the files. Databases built from the shared
// public airport data (about 4,500 airports) and from 5-fold and 20-fold copies of it (about 23,000 and
// 91,000 airports), keyed by identifier (second argument 0) or by serial keys K000001, ... (1): searches
// for the first, the last and a missing airport, each reading the files afresh as the program does, and in
// the same run the floor: a plain read of both files (and of each file alone) in blocks of 256 KiB into
// one buffer kept from one iteration to the next, each block unshifted. The searches run with the widest
// sweep kernel the processor has, and again with AVX2 and SSE2 where it has wider ones; BM_Kernel times
// each kernel alone over one block in memory, and BM_KernelFloor the least a sweep of that block costs.
// The search also reports the most heap it held above what was in use before it (its one read buffer is
// static: DbBlockReader::BlockSize bytes). Every database is recorded as an install records it; the
// searches above run with the check of the files against their record remembered, and BM_FirstSearch
// times the first search after a change, which checks them again: at 1 and 100 times the data, beside the
// floor of both files.
#include <array>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <malloc.h>
#include <map>
#include <new>
#include <optional>
#include <unistd.h>
#include <vector>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "../tools/airportdb/public_airport_csv.h"
#include "airportdb/airport_db.h"
#include "airportdb/db_integrity.h"
#include "airportdb/db_line_sweep.h"
#include "base/file_io.h"
#include "base/shared_state.h"

// Every heap block of the program is counted, so that a search's peak can be read off.
namespace {
size_t HeapInUse = 0;
size_t HeapPeak = 0;
} // namespace

void* operator new(size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block) throw std::bad_alloc();
    HeapInUse += malloc_usable_size(block);
    if (HeapInUse > HeapPeak) HeapPeak = HeapInUse;
    return block;
}
// The block came from malloc above, whatever the compiler's bookkeeping of new and delete assumes.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* block) noexcept {
    if (!block) return;
    HeapInUse -= malloc_usable_size(block);
    std::free(block);
}
void operator delete(void* block, size_t) noexcept {
    operator delete(block);
}
#pragma GCC diagnostic pop

namespace {

namespace fs = std::filesystem;

struct BenchDatabase {
    std::string Folder;
    std::string FirstId, LastId;
};

// The benchmark's folders, removed when the program ends.
struct Folders {
    std::vector<fs::path> made;
    ~Folders() {
        for (const fs::path& folder : made)
            fs::remove_all(folder);
    }
};

// Writes the database of `copies` copies into a folder of its own, once per size and form of key.
const BenchDatabase* Database(int copies, bool serialKeys) {
    static Folders folders;
    static std::map<std::pair<int, bool>, std::optional<BenchDatabase>> made;
    auto found = made.find({copies, serialKeys});
    if (found == made.end()) {
        std::optional<BenchDatabase> bench;
        const std::optional<CsvDatabase> db =
            DatabaseFromCsv(SharedAirportDataFolder(VARKEL_SOURCE_DIR), copies,
                            serialKeys ? CsvKeys::Serial : CsvKeys::Identifier);
        if (db && !db->Identifiers.empty()) {
            const fs::path folder =
                fs::temp_directory_path() / ("varkel_airportdb_bench_" + std::to_string(::getpid()) + "_" +
                                             std::to_string(copies) + (serialKeys ? "_serial" : ""));
            fs::create_directories(folder);
            folders.made.push_back(folder);
            if (WriteFileAtomic((folder / AirportDbFileName).string(), db->Airports) &&
                WriteFileAtomic((folder / RunwayDbFileName).string(), db->Runways) &&
                RecordDatabaseIntegrity(folder.string()))
                bench = BenchDatabase{folder.string(), db->Identifiers.front(), db->Identifiers.back()};
        }
        found = made.emplace(std::make_pair(copies, serialKeys), bench).first;
    }
    return found->second ? &*found->second : nullptr;
}

const BenchDatabase* DatabaseOrSkip(benchmark::State& state) {
    const BenchDatabase* db = Database(static_cast<int>(state.range(0)), state.range(1) != 0);
    if (!db) state.SkipWithError("no airport data in ../shared/airport-data");
    return db;
}

enum Sought { First, Last, Missing };

void BM_Search(benchmark::State& state, Sought sought, DbSweepKernel kernel = DbSweepKernel::Avx512) {
    const BenchDatabase* db = DatabaseOrSkip(state);
    if (!db) return;
    LimitDbSweep(kernel);
    const std::string id = sought == First ? db->FirstId : sought == Last ? db->LastId : "QQQQ9";
    ResetSharedState();
    SearchAirportDbFolder(db->Folder, id); // the state's strings reach their sizes
    const size_t before = HeapInUse;
    HeapPeak = before;
    DbSearchStatus status = SearchAirportDbFolder(db->Folder, id);
    state.counters["peak_heap_bytes"] = static_cast<double>(HeapPeak - before);
    for (auto _ : state) {
        DbSearchStatus result = SearchAirportDbFolder(db->Folder, id);
        benchmark::DoNotOptimize(result);
        status = result;
    }
    const bool found = status == DbSearchStatus::Done && !AirportDbState.AirportNotFound &&
                       AirportDbState.AirportFields[3] == id;
    LimitDbSweep(DbSweepKernel::Avx512);
    // A sound database is never told as damaged, whether or not the airport is there.
    if (status != DbSearchStatus::Done || found != (sought != Missing))
        state.SkipWithError("the search gave the wrong answer");
}

// The first search after the files changed (or after start): the check reads both files through and
// takes their digests, then the search runs; every iteration forgets the check.
void BM_FirstSearch(benchmark::State& state) {
    const BenchDatabase* db = DatabaseOrSkip(state);
    if (!db) return;
    ResetSharedState();
    DbSearchStatus status = DbSearchStatus::Done;
    for (auto _ : state) {
        ForgetDbIntegrityCheck();
        status = SearchAirportDbFolder(db->Folder, db->LastId);
        benchmark::DoNotOptimize(status);
    }
    if (status != DbSearchStatus::Done || AirportDbState.AirportFields[3] != db->LastId)
        state.SkipWithError("the search gave the wrong answer");
}

// The floor: a file read in blocks of 256 KiB into one buffer kept between iterations, each block unshifted
// (the low seven bits of every byte, eight bytes at a time). Kept out of line so that a profiler counts its
// calls. Returns the bytes read; the first byte read stays in `first`.
__attribute__((noinline)) size_t ReadAndUnshift(const std::string& path, char& first) {
    static std::array<char, 256 * 1024> buffer;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return 0;
    size_t total = 0;
    for (ssize_t count; (count = ::read(descriptor, buffer.data(), buffer.size())) > 0;) {
        const auto size = static_cast<size_t>(count);
        char* bytes = buffer.data();
        size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            uint64_t word;
            std::memcpy(&word, bytes + i, 8);
            word &= 0x7F7F7F7F7F7F7F7Full;
            std::memcpy(bytes + i, &word, 8);
        }
        for (; i < size; ++i)
            bytes[i] = static_cast<char>(bytes[i] & 0x7F);
        if (total == 0) first = bytes[0];
        total += size;
        benchmark::DoNotOptimize(bytes);
    }
    ::close(descriptor);
    return total;
}

enum Files { BothFiles, AirportFile, RunwayFile };

void BM_Floor(benchmark::State& state, Files files) {
    const BenchDatabase* db = DatabaseOrSkip(state);
    if (!db) return;
    std::vector<std::string> paths;
    if (files != RunwayFile) paths.push_back(JoinPath(db->Folder, AirportDbFileName));
    if (files != AirportFile) paths.push_back(JoinPath(db->Folder, RunwayDbFileName));
    size_t bytes = 0;
    char first = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const std::string& path : paths)
            bytes += ReadAndUnshift(path, first);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
    if (bytes == 0 || (static_cast<unsigned char>(first) & 0x80) != 0)
        state.SkipWithError("the floor read nothing");
}

// The first 256 KiB of whole lines of the database's runway file, read once.
const std::string& KernelBlock(const std::string& folder) {
    static std::map<std::string, std::string> blocks;
    std::string& block = blocks[folder];
    if (block.empty()) {
        const std::string all = ReadWholeFile(JoinPath(folder, RunwayDbFileName)).value_or("");
        block = all.substr(0, all.rfind('\n', 256 * 1024) + 1);
    }
    return block;
}

// One kernel alone over the first 256 KiB of whole lines of the runway file, held in memory: the sweep's
// own cost per byte, without reading. Sought: a serial or identifier key that is not there (so every
// line is swept), at a line's start as the runway search looks.
void BM_Kernel(benchmark::State& state, DbSweepKernel kernel) {
    const BenchDatabase* db = DatabaseOrSkip(state);
    if (!db) return;
    if (!DbSweepKernelRuns(kernel)) {
        state.SkipWithError("the processor does not run this kernel");
        return;
    }
    const std::string& block = KernelBlock(db->Folder);
    LimitDbSweep(kernel);
    std::string key;
    for (const char c : std::string(state.range(1) ? "K099999" : "QQQ9"))
        key.push_back(static_cast<char>(static_cast<unsigned char>(c) + DbCharShift));
    const SweepPattern pattern{'\n', key.data(), key.size(), true};
    uint64_t sound = 0;
    for (auto _ : state) {
        LineSweep sweep;
        SweepWidest(block.data(), 0, block.size(), pattern, sweep);
        sound = sweep.Sound;
        benchmark::DoNotOptimize(sweep);
    }
    LimitDbSweep(DbSweepKernel::Avx512);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * block.size()));
    if (sound != block.size()) state.SkipWithError("the block did not sweep clean");
}

// The kernels' floor over the same block: its LFs found and nothing else, the least any sweep that finds
// the line ends does. With each kernel's byte compares, 64 bytes into one mask (kept by exclusive or, so
// that none is skipped), and with the C library's memchr from one LF to the next.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((noinline, target("avx512bw"))) uint64_t LineEndsAvx512(const char* p, size_t n) {
    const __m512i lineEnd = _mm512_set1_epi8('\n');
    uint64_t masks = 0;
    for (size_t i = 0; i + 64 <= n; i += 64)
        masks ^= _mm512_cmpeq_epi8_mask(_mm512_loadu_si512(p + i), lineEnd);
    return masks;
}
__attribute__((noinline, target("avx2"))) uint64_t LineEndsAvx2(const char* p, size_t n) {
    const __m256i lineEnd = _mm256_set1_epi8('\n');
    uint64_t masks = 0;
    for (size_t i = 0; i + 64 <= n; i += 64) {
        const auto* at = reinterpret_cast<const __m256i*>(p + i);
        const auto low =
            static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_loadu_si256(at), lineEnd)));
        const auto high = static_cast<uint32_t>(
            _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_loadu_si256(at + 1), lineEnd)));
        masks ^= low | static_cast<uint64_t>(high) << 32;
    }
    return masks;
}
__attribute__((noinline)) uint64_t LineEndsSse2(const char* p, size_t n) {
    const __m128i lineEnd = _mm_set1_epi8('\n');
    uint64_t masks = 0;
    for (size_t i = 0; i + 64 <= n; i += 64) {
        uint64_t mask = 0;
        for (int quarter = 0; quarter < 4; ++quarter) {
            const auto* at = reinterpret_cast<const __m128i*>(p + i) + quarter;
            mask |= static_cast<uint64_t>(static_cast<uint16_t>(
                        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(at), lineEnd))))
                    << (16 * quarter);
        }
        masks ^= mask;
    }
    return masks;
}
#endif

__attribute__((noinline)) uint64_t LineEndsMemchr(const char* p, size_t n) {
    uint64_t found = 0;
    for (const char *at = p, *end = p + n;
         (at = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)))); ++at)
        ++found;
    return found;
}

enum class FloorScan { Avx512, Avx2, Sse2, Memchr };

void BM_KernelFloor(benchmark::State& state, FloorScan scan) {
    const BenchDatabase* db = DatabaseOrSkip(state);
    if (!db) return;
    const std::string& block = KernelBlock(db->Folder);
    if ((scan == FloorScan::Avx512 && !DbSweepKernelRuns(DbSweepKernel::Avx512)) ||
        (scan == FloorScan::Avx2 && !DbSweepKernelRuns(DbSweepKernel::Avx2))) {
        state.SkipWithError("the processor does not run this kernel");
        return;
    }
#if !(defined(__x86_64__) && defined(__GNUC__))
    if (scan != FloorScan::Memchr) {
        state.SkipWithError("built without the wide kernels");
        return;
    }
#endif
    for (auto _ : state) {
        uint64_t found = 0;
        switch (scan) {
#if defined(__x86_64__) && defined(__GNUC__)
        case FloorScan::Avx512:
            found = LineEndsAvx512(block.data(), block.size());
            break;
        case FloorScan::Avx2:
            found = LineEndsAvx2(block.data(), block.size());
            break;
        case FloorScan::Sse2:
            found = LineEndsSse2(block.data(), block.size());
            break;
#endif
        case FloorScan::Memchr:
            found = LineEndsMemchr(block.data(), block.size());
            break;
        default:
            break;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * block.size()));
}

// Sizes 1, 5 and 20 times the data, keyed by identifier (0) and by serial keys (1).
void Sizes(benchmark::internal::Benchmark* bench) {
    for (const int serial : {0, 1})
        for (const int copies : {1, 5, 20})
            bench->Args({copies, serial});
    bench->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(BM_Search, first, First)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Search, last, Last)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Search, missing, Missing)->Apply(Sizes);
// The narrower kernels, where the processor has wider ones: AVX2, and the SSE2 that every x86-64 has.
BENCHMARK_CAPTURE(BM_Search, first_avx2, First, DbSweepKernel::Avx2)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Search, last_avx2, Last, DbSweepKernel::Avx2)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Search, missing_avx2, Missing, DbSweepKernel::Avx2)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Search, last_baseline, Last, DbSweepKernel::Baseline)
    ->Args({20, 0})
    ->Args({20, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Kernel, avx512, DbSweepKernel::Avx512)->Args({1, 0})->Args({1, 1});
BENCHMARK_CAPTURE(BM_Kernel, avx2, DbSweepKernel::Avx2)->Args({1, 0})->Args({1, 1});
BENCHMARK_CAPTURE(BM_Kernel, baseline, DbSweepKernel::Baseline)->Args({1, 0})->Args({1, 1});
BENCHMARK_CAPTURE(BM_KernelFloor, avx512, FloorScan::Avx512)->Args({1, 0});
BENCHMARK_CAPTURE(BM_KernelFloor, avx2, FloorScan::Avx2)->Args({1, 0});
BENCHMARK_CAPTURE(BM_KernelFloor, baseline, FloorScan::Sse2)->Args({1, 0});
BENCHMARK_CAPTURE(BM_KernelFloor, memchr, FloorScan::Memchr)->Args({1, 0});
// The floors do not depend on the form of the key beyond a few bytes a line.
BENCHMARK_CAPTURE(BM_Floor, both_files, BothFiles)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Floor, airport_file, AirportFile)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Floor, runway_file, RunwayFile)->Apply(Sizes);
// The first search after a change, beside the floor of both files, at 1 and 100 times the data.
BENCHMARK(BM_FirstSearch)->Args({1, 0})->Args({100, 0})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Floor, both_files_100, BothFiles)->Args({100, 0})->Unit(benchmark::kMillisecond);

} // namespace
