// The vectorised line sweep of the airport search: the pattern it looks for, what one sweep finds, and the
// count of bytes below the shift; its kernels, of two vector widths chosen at run time, lie behind it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "airportdb/airport_db.h"

inline constexpr char StoredComma = static_cast<char>(',' + DbCharShift);

// How many bytes lie below the shift.
uint64_t CountBelowShift(const char* bytes, size_t count);

// What one sweep over whole lines found: whether every byte of them is one the reader keeps or a line end
// (then a field equal to the key lies between its two bounds with nothing dropped), and where the key so
// bounded stands.
struct LineSweep {
    static constexpr size_t MaxCandidates = 64;
    uint64_t Sound = 0;    // bytes the reader keeps, LFs, and CRs right before an LF
    uint64_t LineEnds = 0; // LFs
    bool AnyComma = false;
    size_t Candidates = 0; // positions of the bound before the key; more than MaxCandidates: overflow
    std::array<size_t, MaxCandidates> Positions{};
};

// The pattern a sweep looks for: the opening bound (the comma before the field, or the LF before a line),
// the key's stored bytes, and the comma after it.
struct SweepPattern {
    char Opener;
    char First, Last; // the key's first and last stored bytes
    size_t Length;    // the key's length, at least 1
    bool Runway;      // the runway file drops the apostrophe as well
};

// Sweeps bytes [begin, end) of data, end - 1 being an LF, on the widest vectors the processor has (unless
// AllowWidestDbSweep refused them); the pattern is looked for where it lies whole within them.
void SweepWidest(const char* data, size_t begin, size_t end, const SweepPattern& pattern, LineSweep& out);
