// The weight-and-balance configuration files: the active configuration's number, the two 111-line
// configuration files with their last loading, and the 109-line file of the editor's first values. The
// readers and writers work over the texts of the page's and the editor's boxes and over WBData.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/record_file.h"
#include "base/shared_state.h"

inline constexpr const char* WBconfigNumFileName = "WBconfigNum.txt";
inline constexpr const char* WBconfigUserFileName = "WBconfig01.txt";
inline constexpr const char* WBconfigOriginalFileName = "WBconfig02.txt";
inline constexpr const char* WBconfigDefaultsFileName = "WBconfig.txt";
inline constexpr int WBconfigLineCount = 111;
inline constexpr int WBconfigDefaultsLineCount = 109;
inline constexpr int WBSeatRows = 24;
inline constexpr int WBBaggRows = 10;
inline constexpr int WBFuelBoxes = 5;

// Line numbers of the configuration files, seat station i = 1..24, baggage station j = 1..10.
namespace WBconfigLine {
constexpr int BOW = 1, BOWarm = 2;
constexpr int SeatWeight(int i) {
    return 2 + i;
}
constexpr int SeatName(int i) {
    return 26 + i;
}
constexpr int SeatArm(int i) {
    return 50 + i;
}
constexpr int BaggWeight(int j) {
    return 74 + j;
}
constexpr int BaggName(int j) {
    return 84 + j;
}
constexpr int BaggArm(int j) {
    return 94 + j;
}
constexpr int Fuel(int k) {
    return 104 + k;
}
constexpr int NumSeats = 110, NumBaggs = 111;
// The editor's file: three fuel lines, then the counts.
constexpr int DefaultsNumSeats = 108, DefaultsNumBaggs = 109;
} // namespace WBconfigLine

// The page's texts that the files carry, indexed from 1 as the page's controls.
struct WBPageTexts {
    std::array<std::string, WBSeatRows + 1> SeatBox;   // TextSeat1: station loads
    std::array<std::string, WBSeatRows + 1> SeatLabel; // LabelSeat1: station names
    std::array<std::string, WBBaggRows + 1> BaggBox;
    std::array<std::string, WBBaggRows + 1> BaggLabel;
    std::array<std::string, WBFuelBoxes + 1> FuelBox; // TextFuel1 .. TextFuel5
    std::string BOWBox, BOWarmBox;                    // the hidden TextBOW, TextBOWarm

    bool operator==(const WBPageTexts&) const = default;
};

// The configuration editor's texts, indexed from 1 as its controls.
struct WBEditorTexts {
    std::string BOWBox, BOWarmBox;                    // TextBOW, TextBOWarm
    std::string SeatCountBox, BaggCountBox;           // Text2, Text1
    std::array<std::string, WBSeatRows + 1> SeatName; // NameSeat1
    std::array<std::string, WBSeatRows + 1> SeatArm;  // the editor's TextSeat1: station arms
    std::array<std::string, WBBaggRows + 1> BaggName;
    std::array<std::string, WBBaggRows + 1> BaggArm;

    bool operator==(const WBEditorTexts&) const = default;
};

// The file of a configuration: "WBconfig02.txt" for 2, "WBconfig01.txt" for any other number.
const char* WBconfigFileName(int16_t configNum);

// The active configuration's number from its file: 1 or 2 when the file's line says exactly that;
// 1 (the shipped value) when the file is missing, unreadable or holds anything else.
int16_t ReadWBconfigNumFile(const std::string& path);
// Writes the one line. False when the file could not be written (the old one stays).
bool WriteWBconfigNumFile(const std::string& path, int16_t configNum);

// A count field: the leading number rounded half to even, when it lies in 1..max; else nothing.
std::optional<int16_t> StationCountField(std::string_view text, int max);

// The reader of a configuration file into WBData (every value; what cannot be read keeps its value).
void ReadWBconfigData(const RecordReader& file, WBDataRecord& data);
// The loading of WBData shown on the page: fuel boxes, station names and loads as plain decimal texts.
void ShowWBconfigLoading(const WBDataRecord& data, WBPageTexts& page);

// The page's reader of the active file: texts into the boxes and labels as they stand, the arms into
// WBData, the counts into WBData. Sets neither BOW nor the names, loads or fuel of WBData.
void LoadCurrentSettingsData(const RecordReader& file, WBPageTexts& page, WBDataRecord& data);
// The page's writer of the active file: the page's texts, the arms and counts of WBData; while
// configuration 2 is active, the fixed loads of seats 1 and 10 to 18.
RecordWriter SaveCurrentSettingsRecord(const WBPageTexts& page, const WBDataRecord& data);

// The editor's writer of the active file. Takes BOW and its arm (both configurations) and, in
// configuration 1, the names, the arms and the counts from the editor into WBData; an empty arm box
// becomes "0" first.
RecordWriter SaveWBsettingsRecord(WBEditorTexts& editor, const WBPageTexts& page, WBDataRecord& data);
// The editor's reader of "WBconfig.txt": its values into the editor's boxes, the page's station and
// first three fuel boxes, and the counts.
void LoadWBsettingsData(const RecordReader& file, WBPageTexts& page, WBEditorTexts& editor,
                        WBDataRecord& data);
