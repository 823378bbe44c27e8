// Plain sources of the database files and their conversion into the stored form, for the build's
// database tool and for tests: checks, CR LF line ends, scrambling.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "airportdb/airport_db.h"

// The problems of a plain source, one text each naming its line; none when the source is sound. Every
// line (LF or CR LF) must hold exactly the record's comma count (23 per airport, 26 per runway) and only
// bytes 32 to 126; an airport's identifier (field 3) only A-Z and 0-9; a runway line no apostrophe,
// which the reader would drop.
std::vector<std::string> CheckDbSource(std::string_view plain, DbRecordKind kind);

// The source's lines, each ended by CR LF, as the stored files hold them.
std::string DbSourceWithCrLf(std::string_view plain);

// The stored file of a sound source (CR LF line ends, scrambled); nothing, and the problems in
// `problems`, when the source is not sound.
std::optional<std::string> BuildDbFile(std::string_view plain, DbRecordKind kind,
                                       std::vector<std::string>& problems);
