// The database update's rules without windows: version items, the update-server setting, the check of
// received database files, the CD drive letters and the plan of a whole-database replacement.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "airportdb/airport_db.h"

// The files of the installed database in the program folder, and their sources.
namespace DbFiles {
constexpr const char* Version = "DBdatumc.txt";
constexpr const char* Airports = AirportDbFileName;
constexpr const char* Runways = RunwayDbFileName;
constexpr const char* Setting = "DbUpdate.txt";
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

// The first item of a text: its first line up to the first comma or the line end, blanks around it
// removed, and its double quotes removed when it is quoted.
std::string FirstItem(std::string_view text);

// A version read as a number with the lenient conversion (the leading number, else 0).
double VersionNumber(std::string_view versionItem);

// True when the offered version is greater than the installed one, both compared as numbers.
bool IsNewerVersion(std::string_view installedItem, std::string_view offeredItem);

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
// not empty, every byte CR, LF or at least the shift, and at least one line decoding to a full record.
bool LooksLikeDatabaseFile(std::string_view body, int fieldCount);
