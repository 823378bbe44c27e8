// The database update's rules without windows: the update-server setting, the check of received database
// files, the CD drive letters and the places of the installed files.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "airportdb/airport_db.h"
#include "airportdb/db_integrity.h"
#include "airportdb/db_version.h"

// The files of the installed database in the program folder, and their sources.
namespace DbFiles {
constexpr const char* Version = "DBdatumc.txt";
constexpr const char* Airports = AirportDbFileName;
constexpr const char* Runways = RunwayDbFileName;
// The size and digest of the two files, written by every install (db_integrity.h).
constexpr const char* Integrity = DbIntegrityFileName;
constexpr const char* Setting = "DbUpdate.txt";
// Present only while an update replaces the files; see db_file_swap.h.
constexpr const char* SwapMarker = "DbSwap.txt";
// On the update server, appended to its address.
constexpr const char* ServerVersion = "/podatci/DBdatumi.txt";
constexpr const char* ServerAirports = "/podatci/Osam87.ini";
constexpr const char* ServerRunways = "/podatci/Sesta87.ini";
// In the root of a CD.
constexpr const char* CdVersion = "DBdatumCD.txt";
constexpr const char* CdAirports = "Osam87.ini";
constexpr const char* CdRunways = "Sesta87.ini";
} // namespace DbFiles

// The order in which the CD import tries drive letters; C is never tried.
constexpr std::string_view CdDriveOrder = "DEFGHIJKLMBA";

// The server address used when the setting file is missing, unreadable or its first line empty.
constexpr const char* DefaultUpdateServer = "http://127.0.0.1:8765";

// "DbUpdate.txt": line 1 the server's address; lines 2 to 13 folders standing for the drives
// D, E, ..., M, B, A (an empty line: no such drive).
struct UpdateSetting {
    std::string Server = DefaultUpdateServer;
    // Filled only when at least one of lines 2 to 13 names a folder.
    std::optional<std::map<char, std::string>> DriveFolders;
};
UpdateSetting ReadUpdateSetting(const std::string& path);

// The address of a file on the server, or nothing when the server's address is not http or https.
// A trailing "/" of the address is dropped before the path is appended.
std::optional<std::string> ServerFileUrl(std::string_view server, std::string_view path);

// True when the bytes hold "Page Not Found" (case-sensitive, a byte search).
bool ContainsPageNotFound(std::string_view body);

// Whether received bytes can be a scrambled database file with records of the given number of fields:
// not empty, every byte LF, a CR right before an LF, or at least the shift, and at least one line decoding
// to a full record.
bool LooksLikeDatabaseFile(std::string_view body, int fieldCount);

// Whether a database file arrived whole: every line that is not blank holds exactly one record of the
// given number of fields (that many stored commas), so a file cut inside a record, one with CR-only line
// ends or one of the other kind is refused. A cut just after a record's last comma cannot be seen here;
// the transfer's own length check covers it.
bool HoldsWholeRecords(std::string_view body, int fieldCount);

// The largest file the CD import reads, the same cap as a download.
constexpr long long MaxDatabaseFileBytes = 32LL * 1024 * 1024;

// Whether the folder's installed database can be read: both files there, matching their integrity record
// as the lookup checks it, and holding no byte that the update refuses in a received file. Check and the
// CD import offer a version that is not newer only when this is false, so that an unreadable database can
// be installed again.
bool InstalledDatabaseReadable(const std::string& folder);

// The installed database's files, in the order an install puts them in place (the version file last).
inline const std::vector<std::string> DatabaseFileNames = {DbFiles::Airports, DbFiles::Runways,
                                                           DbFiles::Integrity, DbFiles::Version};

// Whether a file can take the path's place by a rename: nothing is there, or a file, or a link (a name,
// replaced as one). A folder, a device or a FIFO cannot be replaced and is not the install's to move.
bool IsPlaceForAFile(const std::string& path);

// The first of the installed database's files in the folder whose place holds something no install can
// replace (IsPlaceForAFile), or "" when every one can be installed.
std::string DatabasePlaceNotForAFile(const std::string& folder);
