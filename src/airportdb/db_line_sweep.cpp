// The vectorised line sweep of the airport search: two kernels (plain vectors of 32 bytes, cloned for
// AVX2, and AVX-512) and the choice between them at run time.
#include "airportdb/db_line_sweep.h"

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

// Whether the whole key, between its bounds, stands at data[at] (the opener).
inline bool KeyStandsAt(const char* data, size_t at, const SweepPattern& pattern) {
    return data[at] == pattern.Opener && data[at + pattern.Length + 1] == StoredComma &&
           std::memcmp(data + at + 1, pattern.Key, pattern.Length) == 0;
}

// The sweep's last bytes, one at a time.
void SweepTail(const char* data, size_t i, size_t end, const SweepPattern& pattern, LineSweep& out) {
    const size_t span = pattern.Length + 1;
    for (; i < end; ++i) {
        if (out.StopWhenFull && out.Full()) return;
        const auto byte = static_cast<unsigned char>(data[i]);
        const bool keeps = byte > 0x9F && !(pattern.Runway && byte == '\'' + DbCharShift);
        out.Sound += keeps || byte == '\n' || (byte == '\r' && i + 1 < end && data[i + 1] == '\n');
        out.LineEnds += byte == '\n';
        out.AnyComma = out.AnyComma || data[i] == StoredComma;
        if (i + span < end && KeyStandsAt(data, i, pattern)) TakeCandidate(out, i);
    }
}

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define VARKEL_SWEEP_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define VARKEL_SWEEP_CLONES
#endif

// Sweeps bytes [begin, end) of data, end - 1 being an LF; the pattern is looked for where it lies whole
// within them. Written over plain vectors of 32 bytes, which the compiler maps to the machine's own.
VARKEL_SWEEP_CLONES void SweepLines(const char* data, size_t begin, size_t end, const SweepPattern& pattern,
                                    LineSweep& out) {
    using Bytes = signed char __attribute__((vector_size(32)));
    // Counters are unsigned, so that a count that passes 127 wraps as arithmetic, not as overflow.
    using Counts = unsigned char __attribute__((vector_size(32)));
    using Words = uint64_t __attribute__((vector_size(32)));
    constexpr size_t Width = sizeof(Bytes);
    constexpr size_t Steps = 4; // vectors between two looks for the pattern
    // Vectors pass by reference only: their size is beyond what the default target passes in registers.
    const auto load = [data](Bytes& v, size_t at) { std::memcpy(&v, data + at, Width); };
    const auto sum = [](const Counts& v) {
        uint64_t total = 0;
        for (size_t k = 0; k < Width; ++k)
            total += v[k];
        return total;
    };
    const auto any = [](const Bytes& v) {
        Words w;
        std::memcpy(&w, &v, Width);
        return ((w[0] | w[1]) | (w[2] | w[3])) != 0;
    };
    const auto splat = [](Bytes& v, char c) {
        for (size_t k = 0; k < Width; ++k)
            v[k] = static_cast<signed char>(c);
    };
    Bytes opener, first, last, comma, lineEnd, carriage, lowest;
    splat(opener, pattern.Opener);
    splat(first, pattern.Key[0]);
    splat(last, pattern.Key[pattern.Length - 1]);
    splat(comma, StoredComma);
    splat(lineEnd, '\n');
    splat(carriage, '\r');
    splat(lowest, static_cast<char>(0x9F));
    // The runway file drops the apostrophe too; in the airport file the LF, which no kept byte equals,
    // stands in for it so that the loop has no branch.
    Bytes alsoDropped;
    splat(alsoDropped, pattern.Runway ? static_cast<char>('\'' + DbCharShift) : '\n');
    const size_t span = pattern.Length + 1; // from the opener to the closing comma
    const auto hitAt = [&](size_t at, Bytes& hit) {
        Bytes v, atFirst, atLast, afterKey;
        load(v, at);
        load(atFirst, at + 1);
        load(atLast, at + pattern.Length);
        load(afterKey, at + span);
        hit = (v == opener) & (atFirst == first) & (atLast == last) & (afterKey == comma);
    };
    // The rest of the key, byte by byte across the vector, while any position is still in question.
    const auto wholeKeyAt = [&](size_t at, Bytes& hit) {
        hitAt(at, hit);
        for (size_t k = 1; k + 1 < pattern.Length && any(hit); ++k) {
            Bytes v, keyByte;
            load(v, at + 1 + k);
            splat(keyByte, pattern.Key[k]);
            hit &= v == keyByte;
        }
    };
    size_t i = begin;
    Bytes anyComma{};
    bool stop = false;
    while (!stop && i + Steps * Width + span <= end) {
        // Byte counters take 255 rounds; then they are summed.
        Counts sound{}, lineEnds{};
        for (int round = 0; round + Steps <= 255 && i + Steps * Width + span <= end; round += Steps) {
            Bytes hits{};
            for (size_t step = 0; step < Steps; ++step) {
                const size_t at = i + step * Width;
                Bytes v, next, hit;
                load(v, at);
                load(next, at + 1);
                const Bytes keeps = (v > lowest) & (v < 0) & (v != alsoDropped);
                const Bytes isLineEnd = v == lineEnd;
                // A true compare is all ones: subtracting it counts one.
                sound -= (Counts)(keeps | isLineEnd | ((v == carriage) & (next == lineEnd)));
                lineEnds -= (Counts)isLineEnd;
                anyComma |= v == comma;
                hitAt(at, hit);
                hits |= hit;
            }
            if (any(hits)) {
                for (size_t step = 0; step < Steps; ++step) {
                    Bytes hit;
                    wholeKeyAt(i + step * Width, hit);
                    Words words;
                    std::memcpy(&words, &hit, Width);
                    // A true lane is a whole byte of ones: each word gives its lanes in order.
                    for (size_t w = 0; w < Width / 8; ++w)
                        for (uint64_t bits = words[w]; bits;
                             bits &= ~(uint64_t{0xFF} << (__builtin_ctzll(bits) & ~7)))
                            TakeCandidate(out, i + step * Width + w * 8 +
                                                   static_cast<size_t>(__builtin_ctzll(bits) / 8));
                }
            }
            i += Steps * Width;
            if (out.StopWhenFull && out.Full()) {
                stop = true;
                break;
            }
        }
        out.Sound += sum(sound);
        out.LineEnds += sum(lineEnds);
    }
    out.AnyComma = out.AnyComma || any(anyComma);
    if (!stop) SweepTail(data, i, end, pattern, out);
}

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define VARKEL_SWEEP_WIDE 1
// The same sweep 64 bytes at a time with the byte compares of AVX-512, for processors that have them. It
// stops at the first chunk holding a byte that is neither kept nor a line end (the sweep is then unsound).
__attribute__((target("avx512bw,popcnt"))) void SweepLinesWide(const char* data, size_t begin, size_t end,
                                                               const SweepPattern& pattern, LineSweep& out) {
    const __m512i opener = _mm512_set1_epi8(pattern.Opener), first = _mm512_set1_epi8(pattern.Key[0]),
                  last = _mm512_set1_epi8(pattern.Key[pattern.Length - 1]),
                  comma = _mm512_set1_epi8(StoredComma), lineEnd = _mm512_set1_epi8('\n'),
                  carriage = _mm512_set1_epi8('\r'), flip = _mm512_set1_epi8(static_cast<char>(0x80)),
                  control = _mm512_set1_epi8(31),
                  alsoDropped =
                      _mm512_set1_epi8(pattern.Runway ? static_cast<char>('\'' + DbCharShift) : '\n');
    const size_t span = pattern.Length + 1;
    size_t i = begin;
    for (; i + 64 + span <= end; i += 64) {
        const char* p = data + i;
        const __m512i v = _mm512_loadu_si512(p);
        const __m512i next = _mm512_loadu_si512(p + 1);
        const __mmask64 lineEnds = _mm512_cmpeq_epi8_mask(v, lineEnd);
        // Kept bytes are 0xA0 and above: with the top bit flipped, above 31 as signed bytes.
        const __mmask64 keeps = _mm512_cmpgt_epi8_mask(_mm512_xor_si512(v, flip), control) &
                                ~_mm512_cmpeq_epi8_mask(v, alsoDropped);
        const __mmask64 crBeforeLf =
            _mm512_cmpeq_epi8_mask(v, carriage) & _mm512_cmpeq_epi8_mask(next, lineEnd);
        if ((keeps | lineEnds | crBeforeLf) != ~__mmask64{0}) return;
        out.Sound += 64;
        out.LineEnds += static_cast<uint64_t>(_mm_popcnt_u64(lineEnds));
        if (!out.AnyComma && _mm512_cmpeq_epi8_mask(v, comma)) out.AnyComma = true;
        __mmask64 hits = _mm512_cmpeq_epi8_mask(v, opener) & _mm512_cmpeq_epi8_mask(next, first);
        if (!hits) continue;
        hits &= _mm512_cmpeq_epi8_mask(_mm512_loadu_si512(p + pattern.Length), last) &
                _mm512_cmpeq_epi8_mask(_mm512_loadu_si512(p + span), comma);
        // The rest of the key, while any position is still in question.
        for (size_t k = 1; hits && k + 1 < pattern.Length; ++k)
            hits &= _mm512_cmpeq_epi8_mask(_mm512_loadu_si512(p + 1 + k), _mm512_set1_epi8(pattern.Key[k]));
        for (; hits; hits &= hits - 1)
            TakeCandidate(out, i + static_cast<size_t>(__builtin_ctzll(hits)));
        if (out.StopWhenFull && out.Full()) return;
    }
    SweepTail(data, i, end, pattern, out);
}
#endif

bool WidestSweepAllowed = true;

} // namespace

uint64_t CountBelowShift(const char* bytes, size_t count) {
    uint64_t below = 0;
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i allSet = _mm_set1_epi8(-1);
    while (i + 16 <= count) {
        // A byte below the shift is non-negative as a signed byte: the compare gives -1, and subtracting
        // it counts one; 255 rounds fit the byte counters.
        __m128i counters = _mm_setzero_si128();
        for (size_t round = 0; round < 255 && i + 16 <= count; ++round, i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
            counters = _mm_sub_epi8(counters, _mm_cmpgt_epi8(v, allSet));
        }
        const __m128i sums = _mm_sad_epu8(counters, _mm_setzero_si128());
        below += static_cast<uint64_t>(_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4));
    }
#endif
    for (; i < count; ++i)
        below += static_cast<unsigned char>(bytes[i]) < DbCharShift;
    return below;
}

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

// The sweep on the widest vectors the processor has.
void SweepWidest(const char* data, size_t begin, size_t end, const SweepPattern& pattern, LineSweep& out) {
#if VARKEL_SWEEP_WIDE
    static const bool wide = __builtin_cpu_supports("avx512bw");
    if (wide && WidestSweepAllowed) return SweepLinesWide(data, begin, end, pattern, out);
#endif
    SweepLines(data, begin, end, pattern, out);
}

void AllowWidestDbSweep(bool allowed) {
    WidestSweepAllowed = allowed;
}
