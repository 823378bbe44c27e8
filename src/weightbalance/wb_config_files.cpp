// The weight-and-balance configuration files.
#include "weightbalance/wb_config_files.h"

#include "base/numbers.h"
#include "base/record_file.h"

#include <cmath>
#include <filesystem>

#include "base/file_io.h"

namespace {

// What a line of the 111-line layout holds, for telling whether it can be used.
enum class FieldKind { Weight, Arm, StationArm, Count, Loading, Name };

struct Field {
    FieldKind Kind;
    int Max = 0; // the largest count
};

Field FieldOfLine(int line) {
    using namespace WBconfigLine;
    if (line == BOW) return {FieldKind::Weight};
    if (line == BOWarm) return {FieldKind::Arm};
    if (line >= SeatWeight(1) && line <= SeatWeight(WBSeatRows)) return {FieldKind::Loading};
    if (line >= SeatName(1) && line <= SeatName(WBSeatRows)) return {FieldKind::Name};
    if (line >= SeatArm(1) && line <= SeatArm(WBSeatRows)) return {FieldKind::StationArm};
    if (line >= BaggWeight(1) && line <= BaggWeight(WBBaggRows)) return {FieldKind::Loading};
    if (line >= BaggName(1) && line <= BaggName(WBBaggRows)) return {FieldKind::Name};
    if (line >= BaggArm(1) && line <= BaggArm(WBBaggRows)) return {FieldKind::StationArm};
    if (line >= Fuel(1) && line <= Fuel(WBFuelBoxes)) return {FieldKind::Loading};
    if (line == NumSeats) return {FieldKind::Count, WBSeatRows};
    return {FieldKind::Count, WBBaggRows};
}

// A count of stations: the number rounded half to even, when it lies in 1..max.
std::optional<int16_t> CountWithin(std::optional<double> value, int max) {
    if (!value) return std::nullopt;
    const double count = RoundHalfEven(*value);
    if (count < 1 || count > max) return std::nullopt;
    return static_cast<int16_t>(count);
}

// A count field of the configuration files: a whole strict number, rounded half to even, within 1..max.
std::optional<int16_t> StrictCountField(std::string_view text, int max) {
    return CountWithin(StrictNumber(text), max);
}

bool Usable(const std::string& text, const Field& field) {
    switch (field.Kind) {
    case FieldKind::Weight:
    case FieldKind::Arm: {
        std::optional<double> value = StrictNumber(text);
        return value && *value > 0;
    }
    case FieldKind::StationArm:
        return StrictNumber(text).has_value();
    case FieldKind::Count:
        return StrictCountField(text, field.Max).has_value();
    case FieldKind::Loading:
        return text.empty() || StrictNumber(text).has_value();
    case FieldKind::Name:
        return true;
    }
    return true;
}

// A number field: its value when the line can be used, else the target keeps its value.
void ReadNumber(const WBconfigFile& file, const WBconfigUnreadable& unreadable, int line, double& target) {
    if (!file.Has(line) || unreadable.Has(line)) return;
    if (std::optional<double> value = StrictNumber(file.Text(line))) target = *value;
}

void ReadText(const WBconfigFile& file, int line, std::string& target) {
    if (file.Has(line)) target = file.Text(line);
}

// A count that could not be read leaves no station in use: a count from elsewhere would show rows, and
// compute loads, of stations the configuration may not have.
void ReadCount(const WBconfigFile& file, const WBconfigUnreadable& unreadable, int line, int max,
               int16_t& target) {
    std::optional<int16_t> count;
    if (file.Has(line) && !unreadable.Has(line)) count = StrictCountField(file.Text(line), max);
    target = count.value_or(0);
}

// The line numbers as the message lists them: "67, 68", three or more in a row as "61-111".
std::string LineList(const std::map<int, std::string>& lines) {
    std::vector<int> numbers;
    for (const auto& entry : lines)
        numbers.push_back(entry.first);
    std::string out;
    for (size_t i = 0; i < numbers.size();) {
        size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
            ++j;
        if (!out.empty()) out += ", ";
        if (j - i >= 2) {
            out += std::to_string(numbers[i]) + "-" + std::to_string(numbers[j]);
            i = j + 1;
        } else {
            out += std::to_string(numbers[i]);
            ++i;
        }
    }
    return out;
}

// A line kept as the file had it, or the writer's own value.
template <class Write>
void KeepOr(RecordWriter& out, const WBconfigUnreadable& unreadable, int line, Write write) {
    auto kept = unreadable.Lines.find(line);
    if (kept != unreadable.Lines.end())
        out.Raw(kept->second);
    else
        write();
}

// The lines after line 111 that the file had, as they stood.
void KeepExtraLines(RecordWriter& out, const WBconfigUnreadable& unreadable) {
    for (const std::string& line : unreadable.Extra)
        out.Raw(line);
}

// The fixed loads that configuration 2 writes for seats 1 and 10 to 18: bare or quoted as installed.
struct FixedSeat {
    int Seat;
    const char* Line;
};
constexpr FixedSeat OriginalFixedSeats[] = {
    {1, "400"},    {10, "15"},     {11, "15"},    {12, "\"5\""}, {13, "\"50\""},
    {14, "\"5\""}, {15, "\"10\""}, {16, "\"5\""}, {17, "\"9\""}, {18, "\"10\""},
};

const char* FixedSeatLine(const WBDataRecord& data, int seat) {
    if (data.WBconfigNum != WBconfigKind::Original) return nullptr;
    for (const FixedSeat& fixed : OriginalFixedSeats)
        if (fixed.Seat == seat) return fixed.Line;
    return nullptr;
}

} // namespace

const char* WBconfigFileName(int16_t configNum) {
    return configNum == WBconfigKind::Original ? WBconfigOriginalFileName : WBconfigUserFileName;
}

int16_t ReadWBconfigNumFile(const std::string& path) {
    RecordReader file = RecordReader::FromFile(path);
    if (std::optional<double> number = file.Number(1)) {
        if (*number == WBconfigKind::UserDefined) return WBconfigKind::UserDefined;
        if (*number == WBconfigKind::Original) return WBconfigKind::Original;
    }
    return WBconfigKind::UserDefined;
}

std::string WBconfigNumFileText(int16_t configNum) {
    RecordWriter writer;
    writer.Number(configNum);
    return writer.Contents();
}

bool WriteWBconfigNumFile(const std::string& path, int16_t configNum) {
    return WriteFileAtomic(path, WBconfigNumFileText(configNum), MaxRecordFileBytes);
}

std::optional<int16_t> StationCountField(std::string_view text, int max) {
    return CountWithin(LeadingNumber(text), max);
}

std::optional<int16_t> WholeStationCount(std::string_view text, int max) {
    const std::optional<double> value = StrictNumber(text);
    if (!value || *value != std::floor(*value)) return std::nullopt;
    return CountWithin(value, max);
}

WBconfigFile WBconfigFile::FromFile(const std::string& path) {
    const std::optional<std::string> bytes = ReadRecordFileBytes(path);
    if (bytes) return FromText(*bytes);
    // Why not: the record reader refuses a file over its size bound as it refuses one it cannot open.
    std::error_code error;
    const bool tooLarge = std::filesystem::is_regular_file(path, error) &&
                          std::filesystem::file_size(path, error) > MaxRecordFileBytes && !error;
    WBconfigFile file;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    file.missing_ = status.type() == std::filesystem::file_type::not_found;
    if (tooLarge)
        file.trouble_ = "the file is too large";
    else if (file.missing_)
        file.trouble_ = "the file is missing";
    else if (std::filesystem::is_directory(path, error))
        file.trouble_ = "it is a folder";
    else
        file.trouble_ = "the file cannot be opened";
    return file;
}

WBconfigFile WBconfigFile::FromText(std::string_view text) {
    WBconfigFile file;
    // A byte-order mark that an editor put before the first line is no part of the BOW.
    file.lines_ = SplitLines(WithoutByteOrderMark(text));
    return file;
}

std::string WBconfigFile::Text(int line) const {
    return Has(line) ? UnquoteRecordLine(lines_[static_cast<size_t>(line - 1)]) : "";
}

std::string WBconfigFile::Line(int line) const {
    return Has(line) ? lines_[static_cast<size_t>(line - 1)] : "";
}

bool SameWBconfigValues(std::string_view first, std::string_view second) {
    const WBconfigFile a = WBconfigFile::FromText(first), b = WBconfigFile::FromText(second);
    if (a.Count() != b.Count()) return false;
    auto isName = [](int line) {
        return (line >= WBconfigLine::SeatName(1) && line <= WBconfigLine::SeatName(WBSeatRows)) ||
               (line >= WBconfigLine::BaggName(1) && line <= WBconfigLine::BaggName(WBBaggRows));
    };
    for (int line = 1; line <= a.Count(); ++line) {
        const std::string x = a.Text(line), y = b.Text(line);
        if (x == y) continue;
        // Lines past the layout are kept as they stand: their texts decide.
        if (isName(line) || line > WBconfigLineCount) return false;
        const std::optional<double> u = StrictNumber(x), v = StrictNumber(y);
        if (!u || !v || *u != *v) return false;
    }
    return true;
}

std::string ShownWBconfigValue(const WBconfigUnreadable& unreadable, int line, double value) {
    auto kept = unreadable.Lines.find(line);
    return kept != unreadable.Lines.end() ? UnquoteRecordLine(kept->second) : NumberText(value);
}

WBconfigUnreadable FindUnreadableWBconfigLines(const WBconfigFile& file) {
    WBconfigUnreadable unreadable;
    unreadable.Trouble = file.Trouble();
    unreadable.NotRead = !file.IsOpen() && !file.Missing();
    unreadable.Missing = file.Missing();
    if (file.IsOpen() && file.Count() == 0) unreadable.Trouble = "the file is empty";
    for (int line = 1; line <= WBconfigLineCount; ++line) {
        if (!file.Has(line) || !Usable(file.Text(line), FieldOfLine(line)))
            unreadable.Lines[line] = file.Line(line);
    }
    for (int line = WBconfigLineCount + 1; line <= file.Count(); ++line)
        unreadable.Extra.push_back(file.Line(line));
    return unreadable;
}

std::string WBconfigUnreadableMessage(const std::string& fileName, const WBconfigUnreadable& unreadable) {
    std::string message = "The weight and balance configuration " + fileName + " could not be read: ";
    if (!unreadable.Trouble.empty()) return message + unreadable.Trouble + ".";
    const bool one = unreadable.Lines.size() == 1;
    return message + (one ? "line " : "lines ") + LineList(unreadable.Lines) + ".";
}

bool PageMayWriteWBconfig(const WBconfigUnreadable& unreadable, const std::string& path) {
    if (unreadable.NotRead) return false;
    if (!unreadable.Missing) return true;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    return status.type() == std::filesystem::file_type::not_found;
}

std::string WBconfigChangedQuestion(const std::string& fileName) {
    return "The weight and balance configuration " + fileName +
           " was changed by another program after this page read it.\r\n\r\nReplace it with the loading on "
           "this page? No keeps the file as it is now, without the page's loading.";
}

std::string WBconfigLeftAsItIsMessage(const std::string& fileName, const WBconfigUnreadable& unreadable) {
    std::string why = unreadable.Trouble.empty() ? "" : " (" + unreadable.Trouble + ")";
    return "The weight and balance configuration could not be saved: " + fileName +
           " could not be read when the page opened" + why +
           ", so it is left as it is. Enter the configuration under W&B Configuration to write it anew.";
}

WBconfigUnreadable ReadWBconfigData(const WBconfigFile& file, WBDataRecord& data) {
    const WBconfigUnreadable unreadable = FindUnreadableWBconfigLines(file);
    ReadNumber(file, unreadable, WBconfigLine::BOW, data.BOW);
    ReadNumber(file, unreadable, WBconfigLine::BOWarm, data.BOWarm);
    for (int i = 1; i <= WBSeatRows; ++i) {
        ReadNumber(file, unreadable, WBconfigLine::SeatWeight(i), data.SeatWeight[i]);
        ReadText(file, WBconfigLine::SeatName(i), data.SeatName[i]);
        ReadNumber(file, unreadable, WBconfigLine::SeatArm(i), data.SeatArm[i]);
    }
    for (int j = 1; j <= WBBaggRows; ++j) {
        ReadNumber(file, unreadable, WBconfigLine::BaggWeight(j), data.BaggWeight[j]);
        ReadText(file, WBconfigLine::BaggName(j), data.BaggName[j]);
        ReadNumber(file, unreadable, WBconfigLine::BaggArm(j), data.BaggArm[j]);
    }
    for (int k = 1; k <= WBFuelBoxes; ++k)
        ReadNumber(file, unreadable, WBconfigLine::Fuel(k), data.FuelLoad[k]);
    ReadCount(file, unreadable, WBconfigLine::NumSeats, WBSeatRows, data.NumSeats);
    ReadCount(file, unreadable, WBconfigLine::NumBaggs, WBBaggRows, data.NumBaggs);
    return unreadable;
}

void ShowWBconfigLoading(const WBDataRecord& data, const WBconfigUnreadable& unreadable, WBPageTexts& page) {
    // A load that could not be read is shown as the file has it, for Go to refuse, never as a number
    // that stood in for it.
    for (int k = 1; k <= WBFuelBoxes; ++k)
        page.FuelBox[k] = ShownWBconfigValue(unreadable, WBconfigLine::Fuel(k), data.FuelLoad[k]);
    for (int i = 1; i <= WBSeatRows; ++i) {
        page.SeatLabel[i] = data.SeatName[i];
        page.SeatBox[i] = ShownWBconfigValue(unreadable, WBconfigLine::SeatWeight(i), data.SeatWeight[i]);
    }
    for (int j = 1; j <= WBBaggRows; ++j) {
        page.BaggLabel[j] = data.BaggName[j];
        page.BaggBox[j] = ShownWBconfigValue(unreadable, WBconfigLine::BaggWeight(j), data.BaggWeight[j]);
    }
}

WBconfigUnreadable LoadCurrentSettingsData(const WBconfigFile& file, WBPageTexts& page, WBDataRecord& data) {
    const WBconfigUnreadable unreadable = FindUnreadableWBconfigLines(file);
    ReadText(file, WBconfigLine::BOW, page.BOWBox);
    ReadText(file, WBconfigLine::BOWarm, page.BOWarmBox);
    for (int i = 1; i <= WBSeatRows; ++i) {
        ReadText(file, WBconfigLine::SeatWeight(i), page.SeatBox[i]);
        ReadText(file, WBconfigLine::SeatName(i), page.SeatLabel[i]);
        ReadNumber(file, unreadable, WBconfigLine::SeatArm(i), data.SeatArm[i]);
    }
    for (int j = 1; j <= WBBaggRows; ++j) {
        ReadText(file, WBconfigLine::BaggWeight(j), page.BaggBox[j]);
        ReadText(file, WBconfigLine::BaggName(j), page.BaggLabel[j]);
        ReadNumber(file, unreadable, WBconfigLine::BaggArm(j), data.BaggArm[j]);
    }
    for (int k = 1; k <= WBFuelBoxes; ++k)
        ReadText(file, WBconfigLine::Fuel(k), page.FuelBox[k]);
    ReadCount(file, unreadable, WBconfigLine::NumSeats, WBSeatRows, data.NumSeats);
    ReadCount(file, unreadable, WBconfigLine::NumBaggs, WBBaggRows, data.NumBaggs);
    return unreadable;
}

RecordWriter SaveCurrentSettingsRecord(const WBPageTexts& page, const WBDataRecord& data,
                                       const WBconfigUnreadable& unreadable) {
    // The loading is the page's, as the user sees it; what stood in for an unreadable BOW, arm, count or
    // name is not, and goes back as the file had it.
    RecordWriter out;
    KeepOr(out, unreadable, WBconfigLine::BOW, [&] { out.Number(data.BOW); });
    KeepOr(out, unreadable, WBconfigLine::BOWarm, [&] { out.Number(data.BOWarm); });
    for (int i = 1; i <= WBSeatRows; ++i) {
        if (const char* fixed = FixedSeatLine(data, i))
            out.Raw(fixed);
        else
            out.Text(page.SeatBox[i]);
    }
    for (int i = 1; i <= WBSeatRows; ++i)
        KeepOr(out, unreadable, WBconfigLine::SeatName(i), [&] { out.Text(page.SeatLabel[i]); });
    for (int i = 1; i <= WBSeatRows; ++i)
        KeepOr(out, unreadable, WBconfigLine::SeatArm(i), [&] { out.Number(data.SeatArm[i]); });
    for (int j = 1; j <= WBBaggRows; ++j)
        out.Text(page.BaggBox[j]);
    for (int j = 1; j <= WBBaggRows; ++j)
        KeepOr(out, unreadable, WBconfigLine::BaggName(j), [&] { out.Text(page.BaggLabel[j]); });
    for (int j = 1; j <= WBBaggRows; ++j)
        KeepOr(out, unreadable, WBconfigLine::BaggArm(j), [&] { out.Number(data.BaggArm[j]); });
    for (int k = 1; k <= WBFuelBoxes; ++k)
        out.Text(page.FuelBox[k]);
    KeepOr(out, unreadable, WBconfigLine::NumSeats, [&] { out.Number(data.NumSeats); });
    KeepOr(out, unreadable, WBconfigLine::NumBaggs, [&] { out.Number(data.NumBaggs); });
    KeepExtraLines(out, unreadable);
    return out;
}

RecordWriter SaveWBsettingsRecord(WBEditorTexts& editor, const WBPageTexts& page, WBDataRecord& data,
                                  const WBconfigUnreadable& unreadable) {
    const bool user = data.WBconfigNum != WBconfigKind::Original;
    // The editor's Save has refused a BOW or arm that is not a number; the leading number is the number.
    data.BOW = LenientNumber(editor.BOWBox);
    data.BOWarm = LenientNumber(editor.BOWarmBox);
    if (user) {
        for (int i = 1; i <= WBSeatRows; ++i)
            data.SeatName[i] = editor.SeatName[i];
        for (int j = 1; j <= WBBaggRows; ++j)
            data.BaggName[j] = editor.BaggName[j];
    }
    // An arm is written as typed; an empty one as "0", so that the file and WBData agree.
    auto userArm = [](std::string& box, double& arm) {
        if (box.empty()) box = "0";
        arm = LenientNumber(box);
    };
    // In configuration 2 the stored values are written; one that could not be read stays as the file had it.
    const WBconfigUnreadable none;
    const WBconfigUnreadable& kept = user ? none : unreadable;

    RecordWriter out;
    out.Text(editor.BOWBox);
    out.Text(editor.BOWarmBox);
    for (int i = 1; i <= WBSeatRows; ++i)
        out.Text(page.SeatBox[i]);
    for (int i = 1; i <= WBSeatRows; ++i)
        out.Text(user ? editor.SeatName[i] : page.SeatLabel[i]);
    for (int i = 1; i <= WBSeatRows; ++i) {
        if (user) {
            userArm(editor.SeatArm[i], data.SeatArm[i]);
            out.Text(editor.SeatArm[i]);
        } else {
            KeepOr(out, kept, WBconfigLine::SeatArm(i), [&] { out.Number(data.SeatArm[i]); });
        }
    }
    for (int j = 1; j <= WBBaggRows; ++j)
        out.Text(page.BaggBox[j]);
    for (int j = 1; j <= WBBaggRows; ++j)
        out.Text(user ? editor.BaggName[j] : page.BaggLabel[j]);
    for (int j = 1; j <= WBBaggRows; ++j) {
        if (user) {
            userArm(editor.BaggArm[j], data.BaggArm[j]);
            out.Text(editor.BaggArm[j]);
        } else {
            KeepOr(out, kept, WBconfigLine::BaggArm(j), [&] { out.Number(data.BaggArm[j]); });
        }
    }
    for (int k = 1; k <= WBFuelBoxes; ++k)
        out.Text(page.FuelBox[k]);
    // The editor's Save has refused a count box that is not a whole number in range. Configuration 2 keeps
    // its stored counts, but one whose line could not be read is mended from its box; a count neither box
    // nor file can give goes back as the file had it.
    auto count = [&](int line, const std::string& box, int max, int16_t& target) {
        if (user || unreadable.Has(line)) {
            if (std::optional<int16_t> typed = WholeStationCount(box, max)) {
                target = *typed;
                out.Number(target);
                return;
            }
        }
        KeepOr(out, unreadable, line, [&] { out.Number(target); });
    };
    count(WBconfigLine::NumSeats, editor.SeatCountBox, WBSeatRows, data.NumSeats);
    count(WBconfigLine::NumBaggs, editor.BaggCountBox, WBBaggRows, data.NumBaggs);
    KeepExtraLines(out, unreadable);
    return out;
}

void LoadWBsettingsData(const WBconfigFile& file, WBPageTexts& page, WBEditorTexts& editor,
                        WBDataRecord& data) {
    ReadText(file, WBconfigLine::BOW, editor.BOWBox);
    ReadText(file, WBconfigLine::BOWarm, editor.BOWarmBox);
    for (int i = 1; i <= WBSeatRows; ++i) {
        ReadText(file, WBconfigLine::SeatWeight(i), page.SeatBox[i]);
        ReadText(file, WBconfigLine::SeatName(i), editor.SeatName[i]);
        ReadText(file, WBconfigLine::SeatArm(i), editor.SeatArm[i]);
    }
    for (int j = 1; j <= WBBaggRows; ++j) {
        ReadText(file, WBconfigLine::BaggWeight(j), page.BaggBox[j]);
        ReadText(file, WBconfigLine::BaggName(j), editor.BaggName[j]);
        ReadText(file, WBconfigLine::BaggArm(j), editor.BaggArm[j]);
    }
    for (int k = 1; k <= 3; ++k)
        ReadText(file, WBconfigLine::Fuel(k), page.FuelBox[k]);
    if (file.Has(WBconfigLine::DefaultsNumSeats)) {
        if (std::optional<int16_t> seats =
                StationCountField(file.Text(WBconfigLine::DefaultsNumSeats), WBSeatRows)) {
            data.NumSeats = *seats;
            editor.SeatCountBox = NumberText(*seats);
        }
    }
    if (file.Has(WBconfigLine::DefaultsNumBaggs)) {
        if (std::optional<int16_t> baggs =
                StationCountField(file.Text(WBconfigLine::DefaultsNumBaggs), WBBaggRows)) {
            data.NumBaggs = *baggs;
            editor.BaggCountBox = NumberText(*baggs);
        }
    }
}
