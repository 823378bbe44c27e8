// The integrity record of the installed airport database: the size and SHA-256 digest of the airport and
// runway files, written by every install beside them, and the check against it before a search shows
// anything, remembered while the files stay the same.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class DbBlockReader;

// The record file in the program folder, beside "Dvbhp1.hlp" and "Dvbhp2.hlp".
constexpr const char* DbIntegrityFileName = "DbIntegrity.txt";

// The text of the record of these two files' bytes (a record file: its header, the digest's name, then
// for the airport file and the runway file in turn their name, size and digest in lower-case hex).
std::string DbIntegrityRecordText(std::string_view airportFile, std::string_view runwayFile);

// What the record says of one file.
struct DbFileRecord {
    uint64_t Size = 0;
    std::string Digest; // 64 lower-case hex digits
};
struct DbIntegrityRecord {
    DbFileRecord Airports, Runways;
};
// The text of a record of these values, as every install writes it.
std::string DbIntegrityRecordText(const DbIntegrityRecord& record);
// The record a text holds, or nothing when it is not byte for byte a record as DbIntegrityRecordText writes
// it.
std::optional<DbIntegrityRecord> ParseDbIntegrityRecord(std::string_view text);

// The SHA-256 digest of bytes, in lower-case hex.
std::string Sha256Hex(std::string_view bytes);

enum class DbIntegrity { Whole, RecordMissing, Mismatch };

// Whether the opened files match the folder's record: the record is read and both files read through
// (and left to be read again from their start) only when the files or the record differ from those of
// the last check of this folder in identity (device and inode), size, modification or change time;
// otherwise the last answer stands. A file that cannot be read, or whose digest the library failed to make,
// is a mismatch, and is not remembered: the next check reads the files again.
DbIntegrity CheckDbIntegrity(const std::string& folder, DbBlockReader& airports, DbBlockReader& runways);

// Forgets the remembered check, so that the next one reads the files again (for benchmarks of the first
// search after a change).
void ForgetDbIntegrityCheck();

// While set, every digest fails as the library's may (no memory, no provider of the digest): for tests of
// what a failed digest leaves behind.
void FailDbDigests(bool fail);
// The same for one digest alone: the call-th digest made from now on fails (1: the next one); 0 fails none.
void FailDbDigestNumber(int call);
