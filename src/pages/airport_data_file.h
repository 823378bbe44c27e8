// Airport data files (*.a3c): the takeoff page's airport, runway, weather and obstacle texts, 14 lines.
#pragma once

#include <array>
#include <optional>
#include <string>

// The texts of the takeoff page's boxes, as shown (not converted to numbers).
struct AirportDataValues {
    std::string AirportInfo;           // line 1: TextInfo(1), airport name and location
    std::array<std::string, 14> Box{}; // lines 2 to 14: Box[1] to Box[13] are Text1(1) to Text1(13)
};

inline constexpr int AirportDataLineCount = 14;

// The file dialog's filter for these files, and the extension a saved name without one gets.
inline constexpr const char* AirportDataFilter = "Airport (*.a3c)|*.a3c";
inline constexpr const char* AirportDataExtension = "a3c";
inline constexpr const char* AirportDataSaveFailed = "The airport data file could not be saved.";
inline constexpr const char* AirportDataNotValid = "The file is not a valid airport data file.";

// The 14 lines, each a quoted text ended by CR LF.
std::string AirportDataFileText(const AirportDataValues& values);

// Writes the file whole (temporary file, then rename); false when it could not be written, and then
// an existing file of that name is unchanged.
bool WriteAirportDataFile(const std::string& path, const AirportDataValues& values);

// Reads the first `lines` values (1 to 14) of a file; values beyond them stay empty and further lines
// are ignored. Nothing when the file cannot be read, holds fewer lines, or a line read holds control
// characters (a binary file), so that a caller applies all values or none.
std::optional<AirportDataValues> ReadAirportDataFile(const std::string& path,
                                                     int lines = AirportDataLineCount);
std::optional<AirportDataValues> ParseAirportDataFile(std::string_view text,
                                                      int lines = AirportDataLineCount);
