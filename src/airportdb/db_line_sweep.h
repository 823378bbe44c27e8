// The vectorised line sweep of the airport search: the pattern it looks for and what one sweep finds; its
// kernels, chosen at run time, lie behind it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "airportdb/airport_db.h"

inline constexpr char StoredComma = static_cast<char>(',' + DbCharShift);

// How many bytes from the start are ones the reader keeps as they are: neither a comma, nor a byte it
// drops (below the shift, a control character, in the runway file an apostrophe).
size_t KeptRunLength(const char* bytes, size_t count, bool runway);
// How many bytes from the start are at or above the shift: neither a line end nor a CR nor damage.
size_t BytesFromShiftUp(const char* bytes, size_t count);

// What one sweep over whole lines found: whether every byte of them is one the reader keeps or a line end
// (then a field equal to the key lies between its two bounds with nothing dropped), and where the whole
// key so bounded stands.
struct LineSweep {
    static constexpr size_t MaxCandidates = 128;
    // Set before the sweep: stop once MaxCandidates positions are taken (the counts are then partial);
    // otherwise the sweep goes on counting and only the first MaxCandidates positions are kept.
    bool StopWhenFull = false;
    uint64_t Sound = 0;    // bytes the reader keeps, LFs, CRs right before an LF
    size_t Candidates = 0; // positions of the bound before the key; more than MaxCandidates: not all kept
    std::array<size_t, MaxCandidates> Positions{};
    bool Full() const { return Candidates >= MaxCandidates; }
};

// The pattern a sweep looks for: the opening bound (the comma before the field, or the LF before a line),
// the key's stored bytes, and the comma after it.
struct SweepPattern {
    char Opener;     // an LF (the key is a line's first field) or the stored comma
    const char* Key; // the key's stored bytes
    size_t Length;   // the key's length, at least 1
    bool Runway;     // the runway file drops the apostrophe as well
};

// Sweeps bytes [begin, end) of data, end - 1 being an LF, with the widest kernel the processor runs (up to
// the one LimitDbSweep allows); the pattern is looked for where it lies whole within them.
void SweepWidest(const char* data, size_t begin, size_t end, const SweepPattern& pattern, LineSweep& out);
