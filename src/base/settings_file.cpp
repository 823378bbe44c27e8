// The settings file: its text, its reading by position and its writing.
#include "base/settings_file.h"

#include <cmath>
#include <optional>
#include <utility>

#include "base/file_io.h"
#include "base/record_file.h"
#include "base/shared_state.h"

namespace {

// The design text of both airport boxes in DefaultSettings.
constexpr const char* DesignAirportText = "Airport Name, Location";

// Lines whose value never changes. A file that has one of them with another value, or whose first line
// is not a true/false value, is not a settings file (or is garbled), and none of its values is taken.
constexpr std::pair<int, const char*> FixedTextLines[] = {
    {9, "item 9"},       {10, "Takeoff Text"},      {26, "Takeoff Config"}, {33, "-Contam TO:-"},
    {35, "-ABCDEFG1-"},  {36, "Landing Data"},      {37, "-ABCDEFG2-"},     {38, "------------"},
    {39, "-ABCDEFG3-"},  {40, "-Land Contam-"},     {42, "-Land AIS-"},     {44, "-Land SPL-"},
    {46, "-Land ASKL-"}, {48, "Landing Textboxes"},
};
constexpr int FixedFalseLine = 5;

bool LooksLikeSettingsFile(const RecordReader& reader) {
    if (!reader.Bool(SettingsLine::SettingsFlag)) return false;
    for (const auto& [line, text] : FixedTextLines) {
        if (reader.Has(line) && reader.Text(line) != text) return false;
    }
    if (reader.Has(FixedFalseLine) && reader.Bool(FixedFalseLine) != false) return false;
    return true;
}

// A whole number that fits a 16-bit member, or nothing.
std::optional<int16_t> WholeInt16(const RecordReader& reader, int line) {
    // Takes only a finite whole number within the 16-bit range. Examples: 3 gives 3, while 2.5,
    // 40000 and a non-number give nothing.
    std::optional<double> value = reader.Number(line);
    if (!value || !std::isfinite(*value) || std::floor(*value) != *value) return std::nullopt;
    if (*value < INT16_MIN || *value > INT16_MAX) return std::nullopt;
    return static_cast<int16_t>(*value);
}

// Nothing stays nothing. Example: an obstacle mode of 3 with the range 0 to 2 gives nothing, so
// that line is not applied.
std::optional<int16_t> InRange(std::optional<int16_t> value, int low, int high) {
    if (value && *value >= low && *value <= high) return value;
    return std::nullopt;
}

// The defaults with every line applying. FromFile stays false.
SettingsRead Defaults() {
    return WholeSettings(DefaultSettings());
}

} // namespace

// Sets every bit, then clears bit 0, since lines are numbered from 1 and bit 0 stands for no line.
SettingsRead WholeSettings(const SettingsImage& image) {
    SettingsRead read;
    read.Values = image;
    read.Applies.set();
    read.Applies.reset(0);
    return read;
}

// Fills boxes 1 to the count with "0" and leaves element 0 empty. The last airport ID stays empty.
SettingsImage DefaultSettings() {
    SettingsImage image;
    for (int i = 1; i <= SettingsTakeoffBoxCount; ++i)
        image.TakeoffBoxes[i] = "0";
    for (int i = 1; i <= SettingsLandingBoxCount; ++i)
        image.LandingBoxes[i] = "0";
    image.TakeoffAirportText = DesignAirportText;
    image.LandingAirportText = DesignAirportText;
    return image;
}

// The order of these calls is the file's layout. It must match the SettingsLine numbers,
// FixedTextLines and FixedFalseLine. One line added or removed shifts every number after it, and
// ParseSettings would then reject or misread the file.
std::string SettingsText(const SettingsImage& image) {
    RecordWriter out;
    out.Bool(image.SettingsFlag);
    out.Bool(image.ShowAgreement);
    out.Number(image.SheetNumber);
    out.Text(image.CurrentPage);
    out.Bool(false);
    out.Number(0);
    out.Number(0);
    out.Number(0);
    out.Text("item 9");
    out.Text("Takeoff Text");
    for (int i = 1; i <= SettingsTakeoffBoxCount; ++i)
        out.Text(image.TakeoffBoxes[i]);
    out.Number(image.ObstacleMode);
    out.Number(image.UseProposedWeight);
    out.Text("Takeoff Config");
    // Any flaps code other than 1 or 2 is written as an empty line. ParseSettings accepts only 1
    // or 2, so it leaves that line unapplied.
    if (image.Flaps == TakeoffFlapsSetting::Flaps8 || image.Flaps == TakeoffFlapsSetting::Flaps20) {
        out.Number(image.Flaps);
    } else {
        out.Raw("");
    }
    out.Number(image.TOAntiIceSaved);
    out.Number(image.RudderBoost);
    out.Number(image.TOAprSaved);
    out.Number(image.TOAntiSkidSaved);
    out.Raw("");
    out.Text("-Contam TO:-");
    out.Number(image.TORwyCondSaved);
    out.Text("-ABCDEFG1-");
    out.Text("Landing Data");
    out.Text("-ABCDEFG2-");
    out.Text("------------");
    out.Text("-ABCDEFG3-");
    out.Text("-Land Contam-");
    out.Number(image.LDRwyCondSaved);
    out.Text("-Land AIS-");
    out.Number(image.LDAntiIceSaved);
    out.Text("-Land SPL-");
    out.Number(image.LDSpoilerSaved);
    out.Text("-Land ASKL-");
    out.Number(image.LDAntiSkidSaved);
    out.Text("Landing Textboxes");
    for (int i = 1; i <= SettingsLandingBoxCount; ++i)
        out.Text(image.LandingBoxes[i]);
    out.Text(image.TakeoffAirportText);
    out.Text(image.LandingAirportText);
    out.Text(image.LastAirportID);
    return out.Contents();
}

// A closed reader or a file that fails the check gives the defaults, applied whole. Otherwise the
// values start from SettingsImage's member defaults, and each line is marked as applying only when
// its value is accepted.
SettingsRead ParseSettings(const RecordReader& reader) {
    if (!reader.IsOpen() || !LooksLikeSettingsFile(reader)) return Defaults();

    SettingsRead read;
    read.FromFile = true;
    SettingsImage& v = read.Values;
    // Works for any optional value. A value that is nothing leaves both the member and its bit
    // untouched.
    auto take = [&](int line, auto value, auto& member) {
        if (!value) return;
        member = *value;
        read.Applies.set(line);
    };
    // Any line that is present applies, an empty one included.
    auto takeText = [&](int line, std::string& member) {
        if (!reader.Has(line)) return;
        member = reader.Text(line);
        read.Applies.set(line);
    };
    auto whole = [&](int line) { return WholeInt16(reader, line); };

    // The check above has already shown that this value is present.
    take(SettingsLine::SettingsFlag, reader.Bool(SettingsLine::SettingsFlag), v.SettingsFlag);
    take(SettingsLine::ShowAgreement, reader.Bool(SettingsLine::ShowAgreement), v.ShowAgreement);
    take(SettingsLine::SheetNumber, whole(SettingsLine::SheetNumber), v.SheetNumber);
    takeText(SettingsLine::CurrentPage, v.CurrentPage);
    for (int i = 1; i <= SettingsTakeoffBoxCount; ++i) {
        takeText(SettingsLine::FirstTakeoffBox + i - 1, v.TakeoffBoxes[i]);
    }
    // Only 0 to 2 are accepted, the ObstacleSidChoice codes. The whole number is then stored in
    // the double member.
    std::optional<int16_t> obstacle = InRange(whole(SettingsLine::ObstacleMode), 0, 2);
    if (obstacle) {
        v.ObstacleMode = *obstacle;
        read.Applies.set(SettingsLine::ObstacleMode);
    }
    // Any whole 16-bit number is accepted here. ApplySettingsToSharedState turns it into 1 or 0.
    take(SettingsLine::UseProposedWeight, whole(SettingsLine::UseProposedWeight), v.UseProposedWeight);
    // An empty line or any other value leaves the flaps buttons as they are.
    take(SettingsLine::Flaps, InRange(whole(SettingsLine::Flaps), 1, 2), v.Flaps);
    take(SettingsLine::TOAntiIceSaved, whole(SettingsLine::TOAntiIceSaved), v.TOAntiIceSaved);
    take(SettingsLine::RudderBoost, whole(SettingsLine::RudderBoost), v.RudderBoost);
    take(SettingsLine::TOAprSaved, whole(SettingsLine::TOAprSaved), v.TOAprSaved);
    take(SettingsLine::TOAntiSkidSaved, whole(SettingsLine::TOAntiSkidSaved), v.TOAntiSkidSaved);
    // A runway condition outside the list would leave the distance factor at 0.
    take(SettingsLine::TORwyCondSaved,
         InRange(whole(SettingsLine::TORwyCondSaved), 0, RunwayConditionKind::Count - 1), v.TORwyCondSaved);
    take(SettingsLine::LDRwyCondSaved,
         InRange(whole(SettingsLine::LDRwyCondSaved), 0, RunwayConditionKind::Count - 1), v.LDRwyCondSaved);
    take(SettingsLine::LDAntiIceSaved, whole(SettingsLine::LDAntiIceSaved), v.LDAntiIceSaved);
    take(SettingsLine::LDSpoilerSaved, whole(SettingsLine::LDSpoilerSaved), v.LDSpoilerSaved);
    take(SettingsLine::LDAntiSkidSaved, whole(SettingsLine::LDAntiSkidSaved), v.LDAntiSkidSaved);
    for (int i = 1; i <= SettingsLandingBoxCount; ++i) {
        takeText(SettingsLine::FirstLandingBox + i - 1, v.LandingBoxes[i]);
    }
    takeText(SettingsLine::TakeoffAirportText, v.TakeoffAirportText);
    takeText(SettingsLine::LandingAirportText, v.LandingAirportText);
    takeText(SettingsLine::LastAirportID, v.LastAirportID);
    return read;
}

// A missing or too large file gives a reader that is not open, and so the defaults.
SettingsRead ReadSettingsFile(const std::string& path) {
    return ParseSettings(RecordReader::FromFile(path));
}

// The size limit is the one the reader uses, so a file written here can be read back.
bool WriteSettingsFile(const std::string& path, const SettingsImage& image) {
    return WriteFileAtomic(path, SettingsText(image), MaxRecordFileBytes);
}

// AppState.AppFolder must be set before this call.
std::string SettingsFilePath() {
    return JoinPath(AppState.AppFolder, SettingsFileName);
}

// This also writes sheet 1 into the shared state, not only into the image. Flaps, the boxes and
// the airport texts are left for the pages to fill.
void TakeSharedStateForWrite(SettingsImage& image) {
    AppState.SheetNumber = 1;
    image.SettingsFlag = AppState.SettingsFlag;
    image.ShowAgreement = AppState.ShowAgreement;
    image.SheetNumber = AppState.SheetNumber;
    image.CurrentPage = AppState.CurrentPage;
    image.ObstacleMode = PerfInputs.ObstacleMode;
    image.UseProposedWeight = PageEntries.UseProposedWeight;
    image.TOAntiIceSaved = AppState.TOAntiIceSaved;
    image.RudderBoost = PerfInputs.RudderBoost;
    image.TOAprSaved = AppState.TOAprSaved;
    image.TOAntiSkidSaved = AppState.TOAntiSkidSaved;
    image.TORwyCondSaved = AppState.TORwyCondSaved;
    image.LDRwyCondSaved = AppState.LDRwyCondSaved;
    image.LDAntiIceSaved = AppState.LDAntiIceSaved;
    image.LDSpoilerSaved = AppState.LDSpoilerSaved;
    image.LDAntiSkidSaved = AppState.LDAntiSkidSaved;
    image.LastAirportID = AirportDbState.LastAirportID;
}

// Only lines whose bit is set change the shared state. Flaps, the boxes and the airport texts are
// not stored here.
void ApplySettingsToSharedState(const SettingsRead& read) {
    const SettingsImage& v = read.Values;
    if (read.Has(SettingsLine::SettingsFlag)) AppState.SettingsFlag = v.SettingsFlag;
    if (read.Has(SettingsLine::ShowAgreement)) AppState.ShowAgreement = v.ShowAgreement;
    if (read.Has(SettingsLine::SheetNumber)) AppState.SheetNumber = v.SheetNumber;
    if (read.Has(SettingsLine::CurrentPage)) AppState.CurrentPage = v.CurrentPage;
    if (read.Has(SettingsLine::ObstacleMode)) PerfInputs.ObstacleMode = v.ObstacleMode;
    // The check box is checked only by a 1, and its handler leaves 1 or 0.
    if (read.Has(SettingsLine::UseProposedWeight))
        PageEntries.UseProposedWeight = v.UseProposedWeight == 1 ? 1 : 0;
    if (read.Has(SettingsLine::TOAntiIceSaved)) AppState.TOAntiIceSaved = v.TOAntiIceSaved;
    if (read.Has(SettingsLine::RudderBoost)) PerfInputs.RudderBoost = v.RudderBoost;
    if (read.Has(SettingsLine::TOAprSaved)) AppState.TOAprSaved = v.TOAprSaved;
    if (read.Has(SettingsLine::TOAntiSkidSaved)) AppState.TOAntiSkidSaved = v.TOAntiSkidSaved;
    if (read.Has(SettingsLine::TORwyCondSaved)) AppState.TORwyCondSaved = v.TORwyCondSaved;
    if (read.Has(SettingsLine::LDRwyCondSaved)) AppState.LDRwyCondSaved = v.LDRwyCondSaved;
    if (read.Has(SettingsLine::LDAntiIceSaved)) AppState.LDAntiIceSaved = v.LDAntiIceSaved;
    if (read.Has(SettingsLine::LDSpoilerSaved)) AppState.LDSpoilerSaved = v.LDSpoilerSaved;
    if (read.Has(SettingsLine::LDAntiSkidSaved)) AppState.LDAntiSkidSaved = v.LDAntiSkidSaved;
    if (read.Has(SettingsLine::LastAirportID)) AirportDbState.LastAirportID = v.LastAirportID;
}
