// The weight-and-balance configuration files.
#include "weightbalance/wb_config_files.h"

#include "base/numbers.h"

namespace {

// A number field: its leading number, else the target keeps its value.
void ReadNumber(const RecordReader& file, int line, double& target) {
    if (!file.Has(line)) return;
    if (std::optional<double> value = LeadingNumber(file.Text(line))) target = *value;
}

void ReadText(const RecordReader& file, int line, std::string& target) {
    if (file.Has(line)) target = file.Text(line);
}

void ReadCount(const RecordReader& file, int line, int max, int16_t& target) {
    if (!file.Has(line)) return;
    if (std::optional<int16_t> count = StationCountField(file.Text(line), max)) target = *count;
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

bool WriteWBconfigNumFile(const std::string& path, int16_t configNum) {
    RecordWriter writer;
    writer.Number(configNum);
    return writer.WriteTo(path);
}

std::optional<int16_t> StationCountField(std::string_view text, int max) {
    std::optional<double> value = LeadingNumber(text);
    if (!value) return std::nullopt;
    const double count = RoundHalfEven(*value);
    if (count < 1 || count > max) return std::nullopt;
    return static_cast<int16_t>(count);
}

void ReadWBconfigData(const RecordReader& file, WBDataRecord& data) {
    ReadNumber(file, WBconfigLine::BOW, data.BOW);
    ReadNumber(file, WBconfigLine::BOWarm, data.BOWarm);
    for (int i = 1; i <= WBSeatRows; ++i) {
        ReadNumber(file, WBconfigLine::SeatWeight(i), data.SeatWeight[i]);
        ReadText(file, WBconfigLine::SeatName(i), data.SeatName[i]);
        ReadNumber(file, WBconfigLine::SeatArm(i), data.SeatArm[i]);
    }
    for (int j = 1; j <= WBBaggRows; ++j) {
        ReadNumber(file, WBconfigLine::BaggWeight(j), data.BaggWeight[j]);
        ReadText(file, WBconfigLine::BaggName(j), data.BaggName[j]);
        ReadNumber(file, WBconfigLine::BaggArm(j), data.BaggArm[j]);
    }
    for (int k = 1; k <= WBFuelBoxes; ++k)
        ReadNumber(file, WBconfigLine::Fuel(k), data.FuelLoad[k]);
    ReadCount(file, WBconfigLine::NumSeats, WBSeatRows, data.NumSeats);
    ReadCount(file, WBconfigLine::NumBaggs, WBBaggRows, data.NumBaggs);
}

void ShowWBconfigLoading(const WBDataRecord& data, WBPageTexts& page) {
    for (int k = 1; k <= WBFuelBoxes; ++k)
        page.FuelBox[k] = NumberText(data.FuelLoad[k]);
    for (int i = 1; i <= WBSeatRows; ++i) {
        page.SeatLabel[i] = data.SeatName[i];
        page.SeatBox[i] = NumberText(data.SeatWeight[i]);
    }
    for (int j = 1; j <= WBBaggRows; ++j) {
        page.BaggLabel[j] = data.BaggName[j];
        page.BaggBox[j] = NumberText(data.BaggWeight[j]);
    }
}

void LoadCurrentSettingsData(const RecordReader& file, WBPageTexts& page, WBDataRecord& data) {
    ReadText(file, WBconfigLine::BOW, page.BOWBox);
    ReadText(file, WBconfigLine::BOWarm, page.BOWarmBox);
    for (int i = 1; i <= WBSeatRows; ++i) {
        ReadText(file, WBconfigLine::SeatWeight(i), page.SeatBox[i]);
        ReadText(file, WBconfigLine::SeatName(i), page.SeatLabel[i]);
        ReadNumber(file, WBconfigLine::SeatArm(i), data.SeatArm[i]);
    }
    for (int j = 1; j <= WBBaggRows; ++j) {
        ReadText(file, WBconfigLine::BaggWeight(j), page.BaggBox[j]);
        ReadText(file, WBconfigLine::BaggName(j), page.BaggLabel[j]);
        ReadNumber(file, WBconfigLine::BaggArm(j), data.BaggArm[j]);
    }
    for (int k = 1; k <= WBFuelBoxes; ++k)
        ReadText(file, WBconfigLine::Fuel(k), page.FuelBox[k]);
    ReadCount(file, WBconfigLine::NumSeats, WBSeatRows, data.NumSeats);
    ReadCount(file, WBconfigLine::NumBaggs, WBBaggRows, data.NumBaggs);
}

RecordWriter SaveCurrentSettingsRecord(const WBPageTexts& page, const WBDataRecord& data) {
    RecordWriter out;
    out.Number(data.BOW);
    out.Number(data.BOWarm);
    for (int i = 1; i <= WBSeatRows; ++i) {
        if (const char* fixed = FixedSeatLine(data, i))
            out.Raw(fixed);
        else
            out.Text(page.SeatBox[i]);
    }
    for (int i = 1; i <= WBSeatRows; ++i)
        out.Text(page.SeatLabel[i]);
    for (int i = 1; i <= WBSeatRows; ++i)
        out.Number(data.SeatArm[i]);
    for (int j = 1; j <= WBBaggRows; ++j)
        out.Text(page.BaggBox[j]);
    for (int j = 1; j <= WBBaggRows; ++j)
        out.Text(page.BaggLabel[j]);
    for (int j = 1; j <= WBBaggRows; ++j)
        out.Number(data.BaggArm[j]);
    for (int k = 1; k <= WBFuelBoxes; ++k)
        out.Text(page.FuelBox[k]);
    out.Number(data.NumSeats);
    out.Number(data.NumBaggs);
    return out;
}

RecordWriter SaveWBsettingsRecord(WBEditorTexts& editor, const WBPageTexts& page, WBDataRecord& data) {
    const bool user = data.WBconfigNum != WBconfigKind::Original;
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
            out.Number(data.SeatArm[i]);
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
            out.Number(data.BaggArm[j]);
        }
    }
    for (int k = 1; k <= WBFuelBoxes; ++k)
        out.Text(page.FuelBox[k]);
    if (user) {
        // The editor's Save has put the count boxes into range; a count the boxes cannot give is kept.
        if (std::optional<int16_t> seats = StationCountField(editor.SeatCountBox, WBSeatRows))
            data.NumSeats = *seats;
        if (std::optional<int16_t> baggs = StationCountField(editor.BaggCountBox, WBBaggRows))
            data.NumBaggs = *baggs;
    }
    out.Number(data.NumSeats);
    out.Number(data.NumBaggs);
    return out;
}

void LoadWBsettingsData(const RecordReader& file, WBPageTexts& page, WBEditorTexts& editor,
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
