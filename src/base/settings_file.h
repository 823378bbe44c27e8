// The settings file "Zel19p.ini": its 60 lines as a plain record, the file's text, and its reading and
// writing.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

class RecordReader;

inline constexpr const char* SettingsFileName = "Zel19p.ini";
inline constexpr int SettingsLineCount = 60;
// The page boxes the file carries; the line numbers below hold for these counts.
inline constexpr int SettingsTakeoffBoxCount = 13;
inline constexpr int SettingsLandingBoxCount = 9;

// Line numbers of the values that a read can apply.
namespace SettingsLine {
constexpr int SettingsFlag = 1, ShowAgreement = 2, SheetNumber = 3, CurrentPage = 4;
constexpr int FirstTakeoffBox = 11; // boxes 1 to 13 on lines 11 to 23
constexpr int ObstacleMode = 24, UseProposedWeight = 25, Flaps = 27, TOAntiIceSaved = 28, RudderBoost = 29,
              TOAprSaved = 30, TOAntiSkidSaved = 31, TORwyCondSaved = 34, LDRwyCondSaved = 41,
              LDAntiIceSaved = 43, LDSpoilerSaved = 45, LDAntiSkidSaved = 47;
constexpr int FirstLandingBox = 49; // boxes 1 to 9 on lines 49 to 57
constexpr int TakeoffAirportText = 58, LandingAirportText = 59, LastAirportID = 60;
} // namespace SettingsLine

// What the file carries, value by value. Box arrays are indexed from 1 like the pages' boxes
// (element 0 unused).
struct SettingsImage {
    bool SettingsFlag = true;
    bool ShowAgreement = true;
    int16_t SheetNumber = 1;
    std::string CurrentPage = "Takeoff";
    std::array<std::string, SettingsTakeoffBoxCount + 1> TakeoffBoxes;
    double ObstacleMode = 0;
    // Unchecked, so that the first Go after a start without a settings file finds the maximum weight.
    int16_t UseProposedWeight = 0;
    // 1 flaps 8, 2 flaps 20, 0 neither button selected (an empty line in the file).
    int16_t Flaps = 1;
    int16_t TOAntiIceSaved = 0;
    int16_t RudderBoost = 1;
    int16_t TOAprSaved = 1;
    int16_t TOAntiSkidSaved = 1;
    int16_t TORwyCondSaved = 0;
    int16_t LDRwyCondSaved = 0;
    int16_t LDAntiIceSaved = 0;
    int16_t LDSpoilerSaved = 1;
    int16_t LDAntiSkidSaved = 1;
    std::array<std::string, SettingsLandingBoxCount + 1> LandingBoxes;
    std::string TakeoffAirportText;
    std::string LandingAirportText;
    std::string LastAirportID;

    bool operator==(const SettingsImage&) const = default;
};

// The file that the pages in their design state would give: both pages' boxes "0", their airport texts
// "Airport Name, Location", the designed option buttons, "Use Proposed Weight" unchecked, the agreement to
// be shown, the takeoff page in front.
SettingsImage DefaultSettings();

// The 60 lines, CR LF after each.
std::string SettingsText(const SettingsImage& image);

// What a read found: the values and, by line number, which of them are to be applied. A line that is
// absent (short file) or whose value lies outside its set is not applied, so what it stands for keeps
// its value.
struct SettingsRead {
    SettingsImage Values;
    std::bitset<SettingsLineCount + 1> Applies;
    // False when the file was missing, unreadable, empty or not a settings file: Values then holds the
    // defaults and every line applies.
    bool FromFile = false;

    bool Has(int line) const { return line >= 1 && line <= SettingsLineCount && Applies.test(line); }
};

// Every value of the image, to be applied whole (as a file just written would read back).
SettingsRead WholeSettings(const SettingsImage& image);

SettingsRead ParseSettings(const RecordReader& reader);
SettingsRead ReadSettingsFile(const std::string& path);
// Replaces the file whole; on failure the old file stays as it was. True when it was written.
bool WriteSettingsFile(const std::string& path, const SettingsImage& image);

// "Zel19p.ini" in the program folder.
std::string SettingsFilePath();

// The shared-state side of a settings file.
// The members the writer takes from the shared state (the pages' controls fill the rest); sets
// `SheetNumber` to 1 first, as every written file carries sheet 1.
void TakeSharedStateForWrite(SettingsImage& image);
// Stores the applied lines' values in the members the file keeps (`SettingsFlag`, `ShowAgreement`,
// `SheetNumber`, `CurrentPage`, `ObstacleMode`, `UseProposedWeight`, `RudderBoost`, the eight saved
// choices, `LastAirportID`). The controls and the shared option codes are the pages' part.
void ApplySettingsToSharedState(const SettingsRead& read);
