// The body of the bitmask sweeps: db_line_sweep.cpp includes it once for each instruction set, inside a
// namespace that holds that set's `Bytes` (a splatted byte), `Splat(c)`, `Equal(p, bytes)` (the mask of
// the 64 bytes at p that equal it, bit k for p[k]); for the soundness test, `Width` bytes at a time, its
// lane sets `Lanes` (a vector whose bytes not zero are in the set), `Load(p)`, `Equal(v, c)` (all ones
// where equal), `BelowKept(v)` (the bytes below 0xA0), `Or`, `And`, `AndNot(a, b)` (b without a) and
// `None`; and `ZeroUpper()`, which ends a wide kernel's use of its registers. The compiler's target is set
// to that instruction set. No include guard: it is meant to be read again.

// Whether every byte of the 64 at p is one the sweep may pass: kept, an LF, or a CR right before an LF
// (a CR anywhere else is damage, as any other byte below the shift). The line ends are found in the same
// compares as the damage: the bytes at p + 1 (the byte after the chunk lies within the sweep) are loaded
// again rather than the mask shifted, and the lanes are tested once for the 64 bytes.
template <bool DropsApostrophe> inline bool Sound(const char* p) {
    Lanes unsound{};
#pragma GCC unroll 4
    for (size_t k = 0; k < 64; k += Width) {
        const Lanes bytes = Load(p + k);
        const Lanes lineEndCrs = And(Equal(bytes, '\r'), Equal(Load(p + k + 1), '\n'));
        Lanes lanes = AndNot(Or(Equal(bytes, '\n'), lineEndCrs), BelowKept(bytes));
        if constexpr (DropsApostrophe) lanes = Or(lanes, Equal(bytes, static_cast<char>('\'' + DbCharShift)));
        unsound = Or(unsound, lanes);
    }
    return None(unsound);
}

// Sweeps [begin, end) 64 bytes at a time; each chunk is first tested as above. The pattern is found by
// where it ends: a comma whose byte before is the key's last and which stands the key's length past an
// opener. The masks of the chunk before carry the places that lie behind the chunk's start, so each
// chunk takes two compares for the pattern (with an LF opener, one more), and the rest of the key is
// compared only where all three stand. Keys of 63 bytes or more are swept a byte at a time.
// The wide registers' use ends before the bytes left are swept one at a time, so that no code after the
// kernel (the baseline sweep's SSE2 among it) runs with their upper halves in use.
template <bool DropsApostrophe, bool OpensAtLineEnd>
void SweepChunks(const char* data, size_t begin, size_t end, const SweepPattern& pattern, LineSweep& out) {
    const size_t length = pattern.Length, span = length + 1;
    if (span >= 64) return SweepTail(data, begin, end, pattern, out, begin);
    const Bytes comma = Splat(StoredComma), last = Splat(pattern.Key[length - 1]);
    uint64_t openersBefore = 0, lastsBefore = 0; // the chunk before's masks; none before the sweep
    bool stopped = false;
    size_t i = begin;
    for (; i + 65 <= end; i += 64) {
        const char* p = data + i;
        if (!Sound<DropsApostrophe>(p)) {
            stopped = true;
            break;
        }
        const uint64_t commas = Equal(p, comma), lasts = Equal(p, last);
        const uint64_t openers = OpensAtLineEnd ? Equal(p, Splat('\n')) : commas;
        // Bit k: the comma at p[k], the key's last byte at p[k - 1], an opener at p[k - span].
        uint64_t ends =
            commas & (lasts << 1 | lastsBefore >> 63) & (openers << span | openersBefore >> (64 - span));
        openersBefore = openers;
        lastsBefore = lasts;
        if (!ends) continue;
        // The rest of the key, in place, where the sifted places are.
        for (; ends; ends &= ends - 1) {
            const size_t at = i + static_cast<size_t>(__builtin_ctzll(ends)) - span;
            if (SameBytes(data + at + 1, pattern.Key, length - 1)) TakeCandidate(out, at);
        }
        if (out.StopWhenFull && out.Full()) {
            // Counted as sound: the caller takes only the places from a sweep that stops when full.
            i += 64;
            stopped = true;
            break;
        }
    }
    ZeroUpper();
    out.Sound += i - begin;
    // Openers in the last span bytes swept whose key ends past them are looked for again.
    if (!stopped) SweepTail(data, i, end, pattern, out, i - std::min(i - begin, span));
}

// The forms of the loop, chosen by the pattern: the runway file drops the apostrophe too, and a key at a
// line's start opens at the LF.
void Sweep(const char* data, size_t begin, size_t end, const SweepPattern& pattern, LineSweep& out) {
    const bool atLineEnd = pattern.Opener == '\n';
    if (pattern.Runway)
        atLineEnd ? SweepChunks<true, true>(data, begin, end, pattern, out)
                  : SweepChunks<true, false>(data, begin, end, pattern, out);
    else
        atLineEnd ? SweepChunks<false, true>(data, begin, end, pattern, out)
                  : SweepChunks<false, false>(data, begin, end, pattern, out);
}
