// The vectorised line sweep of the airport search: one loop over bitmasks of 64 bytes, built three times
// (from the byte compares of AVX-512, of AVX2 and of SSE2, which every x86-64 processor has), and the
// choice between them at run time; other processors sweep a byte at a time.
#include "airportdb/db_line_sweep.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// Keeps a candidate position while there is room; the count goes on past it.
inline void TakeCandidate(LineSweep& out, size_t at) {
    if (out.Candidates < LineSweep::MaxCandidates) out.Positions[out.Candidates] = at;
    ++out.Candidates;
}

// Whether n bytes at a and b are the same: inline, since a key is a few bytes and a call to the library's
// compare, once for every place the sweep sifts, costs more than the compare.
inline bool SameBytes(const char* a, const char* b, size_t n) {
    const auto word = [](const char* at) {
        uint64_t value;
        std::memcpy(&value, at, sizeof value);
        return value;
    };
    const auto half = [](const char* at) {
        uint32_t value;
        std::memcpy(&value, at, sizeof value);
        return value;
    };
    if (n < 4) {
        unsigned differ = 0;
        for (size_t k = 0; k < n; ++k)
            differ |= static_cast<unsigned>(a[k] ^ b[k]);
        return differ == 0;
    }
    if (n <= 8) return ((half(a) ^ half(b)) | (half(a + n - 4) ^ half(b + n - 4))) == 0;
    for (; n > 8; a += 8, b += 8, n -= 8)
        if (word(a) != word(b)) return false;
    // The last eight bytes, overlapping those compared.
    return word(a + n - 8) == word(b + n - 8);
}

// Whether the whole key, between its bounds, stands at data[at] (the opener).
inline bool KeyStandsAt(const char* data, size_t at, const SweepPattern& pattern) {
    return data[at] == pattern.Opener && data[at + pattern.Length + 1] == StoredComma &&
           SameBytes(data + at + 1, pattern.Key, pattern.Length);
}

// The sweep's last bytes, one at a time; the pattern is also looked for at the openers from patternFrom
// (at most i) that a vector sweep before left open, since it found a key only once its closing comma came.
void SweepTail(const char* data, size_t i, size_t end, const SweepPattern& pattern, LineSweep& out,
               size_t patternFrom) {
    const size_t span = pattern.Length + 1;
    for (size_t at = patternFrom; at < i && at + span < end; ++at) {
        if (out.StopWhenFull && out.Full()) return;
        if (KeyStandsAt(data, at, pattern)) TakeCandidate(out, at);
    }
    for (; i < end; ++i) {
        if (out.StopWhenFull && out.Full()) return;
        const auto byte = static_cast<unsigned char>(data[i]);
        const bool keeps = byte > 0x9F && !(pattern.Runway && byte == '\'' + DbCharShift);
        // A CR is a line end only right before an LF, as in the vector sweeps.
        const bool lineEndCr = byte == '\r' && i + 1 < end && data[i + 1] == '\n';
        out.Sound += keeps || byte == '\n' || lineEndCr;
        if (i + span < end && KeyStandsAt(data, i, pattern)) TakeCandidate(out, i);
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
#define VARKEL_SWEEP_MASKS 1

// Each wider kernel is compiled for its instructions alone, whatever the rest of the file is compiled for:
// GCC by its target pragma, clang by applying the same target attribute to every function of the kernel.
// The choice at run time keeps a processor without them out of those functions.

// 64 bytes at a time with the byte compares of AVX-512, straight into masks.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx512bw,popcnt,bmi"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512bw,popcnt,bmi")
#endif
namespace avx512 {
using Bytes = __m512i;
inline Bytes Splat(char c) {
    return _mm512_set1_epi8(c);
}
inline uint64_t Equal(const char* p, const Bytes& bytes) {
    return _mm512_cmpeq_epi8_mask(_mm512_loadu_si512(p), bytes);
}
// The soundness test in AVX2's lanes, which measured cheaper here than the same test in compares of 64
// bytes into masks (8.1 against 12.2 µs a block of 256 KiB).
#include "airportdb/db_sweep_lanes_avx2.h"
#include "airportdb/db_sweep_loop.h"
} // namespace avx512
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

// The same with AVX2: two compares of 32 bytes give a mask of 64.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,popcnt,bmi"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,popcnt,bmi")
#endif
namespace avx2 {
using Bytes = __m256i;
inline Bytes Splat(char c) {
    return _mm256_set1_epi8(c);
}
#include "airportdb/db_sweep_lanes_avx2.h"
inline uint64_t Mask(const Bytes& low, const Bytes& high) {
    return static_cast<uint32_t>(_mm256_movemask_epi8(low)) |
           static_cast<uint64_t>(static_cast<uint32_t>(_mm256_movemask_epi8(high))) << 32;
}
inline uint64_t Equal(const char* p, const Bytes& bytes) {
    return Mask(_mm256_cmpeq_epi8(Load(p), bytes), _mm256_cmpeq_epi8(Load(p + 32), bytes));
}
#include "airportdb/db_sweep_loop.h"
} // namespace avx2
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

// The same with SSE2, which every x86-64 processor has: four compares of 16 bytes.
namespace baseline {
using Bytes = __m128i;
inline Bytes Splat(char c) {
    return _mm_set1_epi8(c);
}
inline Bytes Load(const char* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
inline uint64_t Mask(const Bytes& a, const Bytes& b, const Bytes& c, const Bytes& d) {
    const auto bits = [](const Bytes& v) {
        return static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(v)));
    };
    return bits(a) | bits(b) << 16 | bits(c) << 32 | bits(d) << 48;
}
inline uint64_t Equal(const char* p, const Bytes& bytes) {
    return Mask(_mm_cmpeq_epi8(Load(p), bytes), _mm_cmpeq_epi8(Load(p + 16), bytes),
                _mm_cmpeq_epi8(Load(p + 32), bytes), _mm_cmpeq_epi8(Load(p + 48), bytes));
}
// The soundness test's lanes: 16 bytes at a time, a lane set being a vector, tested once for the 64.
constexpr size_t Width = 16;
using Lanes = __m128i;
inline Lanes Equal(const Bytes& v, char c) {
    return _mm_cmpeq_epi8(v, Splat(c));
}
// Below 0xA0: what is left of 0xA0 less the byte, not below zero, is not zero.
inline Lanes BelowKept(const Bytes& v) {
    return _mm_subs_epu8(Splat(static_cast<char>(0xA0)), v);
}
inline Lanes Or(const Lanes& a, const Lanes& b) {
    return _mm_or_si128(a, b);
}
inline Lanes And(const Lanes& a, const Lanes& b) {
    return _mm_and_si128(a, b);
}
inline Lanes AndNot(const Lanes& a, const Lanes& b) {
    return _mm_andnot_si128(a, b);
}
inline bool None(const Lanes& lanes) {
    return _mm_movemask_epi8(_mm_cmpeq_epi8(lanes, _mm_setzero_si128())) == 0xFFFF;
}
// No wide registers to leave.
inline void ZeroUpper() {}
#include "airportdb/db_sweep_loop.h"
} // namespace baseline
#endif

DbSweepKernel WidestAllowed = DbSweepKernel::Avx512;

} // namespace

size_t KeptRunLength(const char* bytes, size_t count, bool runway) {
    const char alsoDropped = runway ? static_cast<char>('\'' + DbCharShift) : '\n';
    size_t i = 0;
#if defined(__SSE2__)
    // Kept bytes are 0xA0 and above: with the top bit flipped, above 31 as signed bytes.
    const __m128i flip = _mm_set1_epi8(static_cast<char>(0x80)), control = _mm_set1_epi8(31),
                  comma = _mm_set1_epi8(StoredComma), other = _mm_set1_epi8(alsoDropped);
    for (; i + 16 <= count; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        const __m128i stops = _mm_or_si128(_mm_cmpeq_epi8(v, comma), _mm_cmpeq_epi8(v, other));
        const __m128i kept = _mm_andnot_si128(stops, _mm_cmpgt_epi8(_mm_xor_si128(v, flip), control));
        const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(kept));
        if (mask != 0xFFFF) return i + static_cast<size_t>(__builtin_ctz(~mask));
    }
#endif
    for (; i < count; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0xA0 || bytes[i] == StoredComma || bytes[i] == alsoDropped) break;
    }
    return i;
}

size_t BytesFromShiftUp(const char* bytes, size_t count) {
    size_t i = 0;
#if defined(__SSE2__)
    // The shift is 128: the bytes from it up are those whose top bit is set.
    static_assert(DbCharShift == 128);
    for (; i + 16 <= count; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(v));
        if (mask != 0xFFFF) return i + static_cast<size_t>(__builtin_ctz(~mask));
    }
#endif
    while (i < count && static_cast<unsigned char>(bytes[i]) >= DbCharShift)
        ++i;
    return i;
}

bool DbSweepKernelRuns(DbSweepKernel kernel) {
#if VARKEL_SWEEP_MASKS
    static const bool avx2 =
        __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi");
    static const bool avx512 = avx2 && __builtin_cpu_supports("avx512bw");
    if (kernel == DbSweepKernel::Avx512) return avx512;
    if (kernel == DbSweepKernel::Avx2) return avx2;
#endif
    return kernel == DbSweepKernel::Baseline;
}

DbSweepKernel DbSweepKernelInUse() {
#if VARKEL_SWEEP_MASKS
    static const bool avx512 = DbSweepKernelRuns(DbSweepKernel::Avx512);
    static const bool avx2 = DbSweepKernelRuns(DbSweepKernel::Avx2);
    if (avx512 && WidestAllowed == DbSweepKernel::Avx512) return DbSweepKernel::Avx512;
    if (avx2 && WidestAllowed != DbSweepKernel::Baseline) return DbSweepKernel::Avx2;
#endif
    return DbSweepKernel::Baseline;
}

// The sweep with the widest kernel the processor runs and the search allows.
void SweepWidest(const char* data, size_t begin, size_t end, const SweepPattern& pattern, LineSweep& out) {
#if VARKEL_SWEEP_MASKS
    switch (DbSweepKernelInUse()) {
    case DbSweepKernel::Avx512:
        return avx512::Sweep(data, begin, end, pattern, out);
    case DbSweepKernel::Avx2:
        return avx2::Sweep(data, begin, end, pattern, out);
    case DbSweepKernel::Baseline:
        return baseline::Sweep(data, begin, end, pattern, out);
    }
#else
    SweepTail(data, begin, end, pattern, out, begin);
#endif
}

void LimitDbSweep(DbSweepKernel widest) {
    WidestAllowed = widest;
}
