// The rich-text reader on hostile files: a font name far longer than any font's, with the text set in it
// character by character or in many short runs. Reports the time and the peak of the heap the reader
// uses (counted through the program's own allocation functions).
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <string>

#include "richtext/rtf_reader.h"

namespace {

std::atomic<size_t> liveBytes{0};
std::atomic<size_t> peakBytes{0};

void Count(size_t bytes) {
    const size_t now = liveBytes.fetch_add(bytes) + bytes;
    size_t peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
}

} // namespace

// The allocation functions count what they hand out; malloc_usable_size tells what a block held.
void* operator new(size_t bytes) {
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    if (block == nullptr) throw std::bad_alloc();
    Count(malloc_usable_size(block));
    return block;
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* block) noexcept {
    if (block == nullptr) return;
    liveBytes.fetch_sub(malloc_usable_size(block));
    std::free(block);
}
void operator delete(void* block, size_t) noexcept {
    operator delete(block);
}
#pragma GCC diagnostic pop

namespace {

// A font table of one font with a name of nameBytes, then text up to about totalBytes: single characters
// in that font, or alternating bold runs ("\b a\b0 b").
std::string HostileRtf(size_t nameBytes, size_t totalBytes, bool runs) {
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 " + std::string(nameBytes, 'F') + ";}}\\f0 ";
    while (rtf.size() < totalBytes)
        rtf += runs ? "\\b a\\b0 b" : "text ";
    rtf += "}";
    return rtf;
}

void Read(benchmark::State& state, const std::string& rtf) {
    size_t paragraphs = 0;
    size_t peak = 0;
    for (auto _ : state) {
        const size_t before = liveBytes.load();
        peakBytes = before;
        std::optional<RtfDocument> document = ReadRtf(rtf);
        benchmark::DoNotOptimize(document);
        paragraphs = document ? document->Paragraphs.size() : 0;
        peak = std::max(peak, peakBytes.load() - before);
    }
    state.counters["file_MB"] = static_cast<double>(rtf.size()) / 1e6;
    state.counters["peak_heap_MB"] = static_cast<double>(peak) / 1e6;
    state.counters["paragraphs"] = static_cast<double>(paragraphs);
}

void BM_LongFontNameText_1MB(benchmark::State& state) {
    static const std::string rtf = HostileRtf(500000, 1000000, false);
    Read(state, rtf);
}
void BM_LongFontNameRuns_2_7MB(benchmark::State& state) {
    static const std::string rtf = HostileRtf(10000, 2700000, true);
    Read(state, rtf);
}
void BM_AlternatingBold_1MB(benchmark::State& state) {
    static const std::string rtf = HostileRtf(5, 1000000, true);
    Read(state, rtf);
}
void BM_LongFontNameRuns_20MB(benchmark::State& state) {
    static const std::string rtf = HostileRtf(1000000, 20000000, true);
    Read(state, rtf);
}

} // namespace

BENCHMARK(BM_LongFontNameText_1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongFontNameRuns_2_7MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlternatingBold_1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongFontNameRuns_20MB)->Unit(benchmark::kMillisecond);
