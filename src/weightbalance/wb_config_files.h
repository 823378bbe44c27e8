// The weight-and-balance configuration files: the active configuration's number, the two 111-line
// configuration files with their last loading, and the 109-line file of the editor's first values. The
// readers and writers work over the texts of the page's and the editor's boxes and over WBData.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// The file's one line, and its writer. False when the file could not be written (the old one stays).
std::string WBconfigNumFileText(int16_t configNum);
bool WriteWBconfigNumFile(const std::string& path, int16_t configNum);

// A count field: the leading number rounded half to even, when it lies in 1..max; else nothing.
std::optional<int16_t> StationCountField(std::string_view text, int max);
// A count as the editor saves it: a whole strict number within 1..max; else nothing.
std::optional<int16_t> WholeStationCount(std::string_view text, int max);

// A configuration file as read: its lines as they stand, numbered from 1, and what kept it from being read
// at all. Lines end at CR LF or LF; a quoted value is unquoted as in every record file.
class WBconfigFile {
  public:
    static WBconfigFile FromFile(const std::string& path);
    static WBconfigFile FromText(std::string_view text);

    // "" when the file was read (even when it is empty); else why not, for the user.
    const std::string& Trouble() const { return trouble_; }
    bool IsOpen() const { return trouble_.empty(); }
    // Nothing stood at the path: not read, but nothing in it is lost either.
    bool Missing() const { return missing_; }
    int Count() const { return static_cast<int>(lines_.size()); }
    bool Has(int line) const { return line >= 1 && line <= Count(); }
    // The value of a line, unquoted; "" when absent.
    std::string Text(int line) const;
    // The line as it stands in the file; "" when absent.
    std::string Line(int line) const;

  private:
    std::string trouble_;
    bool missing_ = false;
    std::vector<std::string> lines_;
};

// Whether two configuration files mean the same: the same number of lines, each line's value the same,
// numbers compared as numbers ("13650" and "\"13650\"" alike) and names as their texts. A save whose file
// means what the file on disk means writes nothing, whatever form the file was written in.
bool SameWBconfigValues(std::string_view first, std::string_view second);

// What a configuration file could not give: why the whole file could not be read, and each line that
// cannot be used with the file's own text of it ("" for a line past the end). NotRead: something stands
// at the path (too large, a folder, not readable) that could not be read at all, so nothing of it is known
// and the page must not write over it; Missing: nothing stood there. Extra: the lines after line 111 as
// they stand, which no reader takes and every writer puts back after line 111 (they are no fault).
struct WBconfigUnreadable {
    std::string Trouble;
    std::map<int, std::string> Lines;
    std::vector<std::string> Extra;
    bool NotRead = false;
    bool Missing = false;

    bool Any() const { return !Trouble.empty() || !Lines.empty(); }
    bool Has(int line) const { return Lines.count(line) != 0; }
    bool operator==(const WBconfigUnreadable&) const = default;
};

// What a box shows of a number read from a line: the file's own text of the line when it could not be
// read (empty past the end), else the number as a plain decimal text.
std::string ShownWBconfigValue(const WBconfigUnreadable& unreadable, int line, double value);

// The lines of a 111-line configuration file that cannot be used: every line past the end; a BOW or BOW
// arm that is not a whole strict number above 0; a station arm that is not a whole strict number; a count
// that is not a whole strict number of stations within 1..24 (1..10); a station load or fuel entry that
// is neither empty nor a whole strict number. Names are texts and are never unreadable when present.
WBconfigUnreadable FindUnreadableWBconfigLines(const WBconfigFile& file);

// The page's message at load: "The weight and balance configuration WBconfig01.txt could not be read:
// lines 67, 68." (three or more lines in a row as "61-111"; a file not read at all says why).
std::string WBconfigUnreadableMessage(const std::string& fileName, const WBconfigUnreadable& unreadable);

// Whether the page's own save may write the file at the path: not over a file it could not read, nor
// over one that was missing when it was read and stands there now. The configuration editor's Save,
// which gives every value, writes a fresh file whatever stood there.
bool PageMayWriteWBconfig(const WBconfigUnreadable& unreadable, const std::string& path);
// The question before a save replaces a file that another program changed since the page read it.
std::string WBconfigChangedQuestion(const std::string& fileName);
// The page's message when it leaves such a file as it is.
std::string WBconfigLeftAsItIsMessage(const std::string& fileName, const WBconfigUnreadable& unreadable);

// The reader of a configuration file into WBData: every value it can use; what it cannot use keeps its
// value, but for a count: an unreadable count is 0, no station in use, never a count that stood in for
// the file's. Returns what it could not use.
WBconfigUnreadable ReadWBconfigData(const WBconfigFile& file, WBDataRecord& data);
// The loading of WBData shown on the page: fuel boxes, station names and loads as plain decimal texts; a
// load or fuel line that could not be read shows the file's own text of it.
void ShowWBconfigLoading(const WBDataRecord& data, const WBconfigUnreadable& unreadable, WBPageTexts& page);

// The page's reader of the active file: texts into the boxes and labels as they stand, the arms into
// WBData, the counts into WBData (0 for one that could not be read). Sets neither BOW nor the names, loads
// or fuel of WBData. Returns what it could not use.
WBconfigUnreadable LoadCurrentSettingsData(const WBconfigFile& file, WBPageTexts& page, WBDataRecord& data);
// The page's writer of the active file: the page's texts, the arms and counts of WBData; while
// configuration 2 is active, the fixed loads of seats 1 and 10 to 18. A BOW, arm, count or name whose line
// could not be read is written back as the file had it, never as the value that stood in for it.
RecordWriter SaveCurrentSettingsRecord(const WBPageTexts& page, const WBDataRecord& data,
                                       const WBconfigUnreadable& unreadable = {});

// The editor's writer of the active file. Takes BOW and its arm (both configurations) and, in
// configuration 1, the names, the arms and the counts from the editor into WBData; an empty arm box
// becomes "0" first. In configuration 2 a stored arm whose line could not be read is written back as the
// file had it, and a count whose line could not be read is taken from its box (whole and in range; else
// written back as the file had it).
RecordWriter SaveWBsettingsRecord(WBEditorTexts& editor, const WBPageTexts& page, WBDataRecord& data,
                                  const WBconfigUnreadable& unreadable = {});
// The editor's reader of "WBconfig.txt": its values into the editor's boxes, the page's station and
// first three fuel boxes, and the counts.
void LoadWBsettingsData(const WBconfigFile& file, WBPageTexts& page, WBEditorTexts& editor,
                        WBDataRecord& data);
