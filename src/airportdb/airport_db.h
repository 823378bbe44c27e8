// Folder src/airportdb/: the airport and runway database files, search, report and update, and their windows
// (*_form) with the swap of the database files through the file-system service (db_file_swap); the core
// includes only src/base/, the windows also src/ui/ (floors as src/floors.txt draws them).
//
// The airport and runway database files: their scrambling, the line decoder and the search, which leaves
// what it found in AirportDbState. No windows here: the lookup form calls these.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Every stored character is its code raised by this shift; CR and LF stay plain bytes. With 128 every
// stored character of a text of bytes 32 to 126 lies between 0xA0 and 0xFE.
constexpr int DbCharShift = 128;
constexpr int AirportFieldCount = 23;
constexpr int RunwayFieldCount = 26;
constexpr int MaxRunwayRows = 10;
constexpr const char* AirportDbFileName = "Dvbhp1.hlp";
constexpr const char* RunwayDbFileName = "Dvbhp2.hlp";

enum class DbRecordKind { Airport, Runway };

// The longest field the report and the picker take from a record; no real record comes near it. A
// longer field (a damaged or hostile file) is cut to this length and marked by CutFieldMark after it.
constexpr size_t MaxShownFieldLength = 255;
constexpr const char* CutFieldMark = "...";

// Raises every byte but CR and LF by DbCharShift (modulo 256). Use CheckDbSourceText first: only bytes
// 32 to 126 and line ends give a file that the reader takes back unchanged.
std::string ScrambleDbText(std::string_view plain);
// Lowers every byte from DbCharShift up by DbCharShift; other bytes (CR, LF, damage) pass unchanged.
// Undoes ScrambleDbText.
std::string UnscrambleDbText(std::string_view stored);

// Decodes one stored line (scrambled bytes, no LF) into fields 1 to the record's field count of
// `fields` (index 0 unused; the span holds at least count + 1 texts). Bytes below DbCharShift (a CR at
// the line's end among them) cannot be unshifted and are dropped; so are control characters and, in a runway
// line, the apostrophe. A comma ends a field; past the last field each further field replaces it; text after
// the last comma is dropped; fields the line does not reach are empty. A field longer than
// MaxShownFieldLength is kept cut to that length and marked by CutFieldMark, as the report shows it,
// except the fields that link or find records (airport fields 2 and 3, runway field 1), which are kept
// whole. False, with every field empty, when the line holds no comma at all: it is no record.
bool DecodeDbLine(std::string_view stored, DbRecordKind kind, std::span<std::string> fields);

// The state after a search that found nothing: every airport field empty, no runways, both flags set.
void SetAirportNotFoundState();

// DatabaseUnreadable and IntegrityRecordMissing leave the not-found state.
enum class DbSearchStatus { Done, DatabaseUnreadable, IntegrityRecordMissing };

// The search over the two files' bytes: the first airport line whose field 3 equals the identifier
// exactly (field 18 "Y"/"N" become "Yes"/"No"), then every runway line whose field 1 equals the airport's
// field 2, the first ten in file order. Sets AirportFields, RunwayFields, RunwayTable, RunwayCount,
// AirportNotFound and NoRunwayInfo. The airport file is read only up to the airport's line, and the runway
// file only for an airport that was found; only the compared field of each line is decoded.
// DatabaseUnreadable when a line it reads (the airport file's up to the airport's, all of them when it is
// not there; every runway line for an airport found) holds a byte that the update refuses in a received
// file (below the shift, but for an LF and a CR right before an LF), or a file cannot be read.
DbSearchStatus SearchAirportDb(std::string_view airportFile, std::string_view runwayFile,
                               const std::string& identifier);

// The same search over the files "Dvbhp1.hlp" and "Dvbhp2.hlp" of the folder, read afresh in blocks into
// one buffer that every search reuses, once they are found to match the folder's integrity record
// (db_integrity.h; checked once while the files stay the same): IntegrityRecordMissing without a record,
// DatabaseUnreadable when either file is missing, no regular file or cannot be read, or the files do not
// match their record, or the record cannot be read.
DbSearchStatus SearchAirportDbFolder(const std::string& folder, const std::string& identifier);

// Records the folder's airport and runway files as they are now in the integrity record beside them
// (written whole); true when written. Every install writes it; this is for tests and tools.
bool RecordDatabaseIntegrity(const std::string& folder);

// The kernels that sweep the files' whole lines, widest first: 64 bytes at a time with AVX-512, the same
// with AVX2, and the baseline (SSE2 on x86-64, byte by byte elsewhere). All read alike; tests run each.
enum class DbSweepKernel { Avx512, Avx2, Baseline };
// Whether this processor runs the kernel.
bool DbSweepKernelRuns(DbSweepKernel kernel);
// The kernel the search sweeps with: the widest that this processor runs and the search allows; Baseline
// where the build has no wider kernel.
DbSweepKernel DbSweepKernelInUse();
// The widest kernel the search may use (the default: Avx512); it takes the widest that the processor runs
// up to that one.
void LimitDbSweep(DbSweepKernel widest);

// The message shown when the database could not be read, with how to put it right: Check and the CD import
// offer the version they find again over a database that cannot be read.
constexpr const char* DbUnreadableMessage =
    "The airport database could not be read.\r\nInstall the database again with Update, from the server or "
    "from a CD.";
// The same for a database without its integrity record.
constexpr const char* DbRecordMissingMessage =
    "The airport database could not be read.\r\nIts integrity record is missing: install the database "
    "again with Update, from the server or from a CD.";
