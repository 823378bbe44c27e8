// The body of the bitmask sweeps: db_line_sweep.cpp includes it once for each instruction set, inside a
// namespace that holds that set's `Bytes` (a splatted byte), `Splat(c)`, `Equal(p, bytes)` (the mask of
// the 64 bytes at p that equal it, bit k for p[k]) and `BelowKept(p)` (the mask of the bytes below 0xA0),
// with the compiler's target set to that instruction set. No include guard: it is meant to be read again.

// Whether every byte of the 64 at p is one the sweep may pass: kept, an LF, or a CR right before an LF;
// the LFs' mask. Unless CRs are checked, any byte below the kept ones right before an LF passes and is
// counted in `unchecked`: such a byte ends a line's last field, which no comma closes, so it never stands
// in a field the sweep compares; it only tells, if it is no CR, a line end the tally would weigh apart.
template <bool DropsApostrophe, bool CheckCarriageReturns>
inline bool Sound(const char* p, uint64_t& lineEnds, uint64_t& unchecked) {
    lineEnds = Equal(p, Splat('\n'));
    // The byte after the chunk lies within the sweep.
    const uint64_t beforeLineEnd = (lineEnds >> 1) | (static_cast<uint64_t>(p[64] == '\n') << 63);
    const uint64_t odd = BelowKept(p) & ~lineEnds;
    uint64_t unsound;
    if constexpr (CheckCarriageReturns) {
        unsound = odd & ~(Equal(p, Splat('\r')) & beforeLineEnd);
    } else {
        unsound = odd & ~beforeLineEnd;
        unchecked += static_cast<uint64_t>(__builtin_popcountll(odd));
    }
    if constexpr (DropsApostrophe) unsound |= Equal(p, Splat(static_cast<char>('\'' + DbCharShift)));
    return unsound == 0;
}

// Sweeps [begin, end) 64 bytes at a time; each chunk is first tested as above. The pattern is found by
// where it ends: a comma whose byte before is the key's last and which stands the key's length past an
// opener. The masks of the chunk before carry the places that lie behind the chunk's start, so each
// chunk takes two compares for the pattern (the LF opener's mask is the line count's), and the rest of
// the key is compared only where all three stand. Keys of 63 bytes or more are swept a byte at a time.
template <bool DropsApostrophe, bool OpensAtLineEnd, bool CheckCarriageReturns>
void SweepChunks(const char* data, size_t begin, size_t end, const SweepPattern& pattern, LineSweep& out) {
    const size_t length = pattern.Length, span = length + 1;
    if (span >= 64) return SweepTail(data, begin, end, pattern, out, begin);
    const Bytes comma = Splat(StoredComma), last = Splat(pattern.Key[length - 1]);
    // The counts stay in registers: `out` could alias the bytes as far as the compiler knows.
    uint64_t lines = 0, unchecked = 0;
    uint64_t openersBefore = 0, lastsBefore = 0; // the chunk before's masks; none before the sweep
    bool stopped = false;
    size_t i = begin;
    for (; i + 65 <= end; i += 64) {
        const char* p = data + i;
        uint64_t lineEnds;
        uint64_t uncheckedHere = 0;
        if (!Sound<DropsApostrophe, CheckCarriageReturns>(p, lineEnds, uncheckedHere)) {
            stopped = true;
            break;
        }
        lines += static_cast<uint64_t>(__builtin_popcountll(lineEnds));
        unchecked += uncheckedHere;
        const uint64_t commas = Equal(p, comma), lasts = Equal(p, last);
        const uint64_t openers = OpensAtLineEnd ? lineEnds : commas;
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
    out.Sound += i - begin;
    out.LineEnds += lines;
    out.UncheckedBeforeLineEnd += unchecked;
    // Whether the bytes swept hold a comma: glibc's search finds the first one within a line or two.
    out.AnyComma = out.AnyComma || std::memchr(data + begin, StoredComma, i - begin) != nullptr;
    // Openers in the last span bytes swept whose key ends past them are looked for again.
    if (!stopped) SweepTail(data, i, end, pattern, out, i - std::min(i - begin, span));
}

// The forms of the loop, chosen by the pattern: the runway file drops the apostrophe too, a key at a
// line's start opens at the LF, and CRs are checked or not.
template <bool DropsApostrophe, bool OpensAtLineEnd>
void SweepForm(const char* data, size_t begin, size_t end, const SweepPattern& pattern, LineSweep& out) {
    pattern.CheckCarriageReturns
        ? SweepChunks<DropsApostrophe, OpensAtLineEnd, true>(data, begin, end, pattern, out)
        : SweepChunks<DropsApostrophe, OpensAtLineEnd, false>(data, begin, end, pattern, out);
}

void Sweep(const char* data, size_t begin, size_t end, const SweepPattern& pattern, LineSweep& out) {
    const bool atLineEnd = pattern.Opener == '\n';
    if (pattern.Runway)
        atLineEnd ? SweepForm<true, true>(data, begin, end, pattern, out)
                  : SweepForm<true, false>(data, begin, end, pattern, out);
    else
        atLineEnd ? SweepForm<false, true>(data, begin, end, pattern, out)
                  : SweepForm<false, false>(data, begin, end, pattern, out);
}
