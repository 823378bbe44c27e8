// What the configuration editor shows of a configuration just read.
#include "weightbalance/wb_editor_texts.h"

#include "base/numbers.h"
#include "base/record_file.h"

void ShowWBconfigInEditorTexts(const WBDataRecord& data, const WBconfigUnreadable& unreadable,
                               WBEditorTexts& editor) {
    auto shown = [&unreadable](int line, double value) {
        auto kept = unreadable.Lines.find(line);
        return kept != unreadable.Lines.end() ? UnquoteRecordLine(kept->second) : NumberText(value);
    };
    editor.BOWBox = shown(WBconfigLine::BOW, data.BOW);
    editor.BOWarmBox = shown(WBconfigLine::BOWarm, data.BOWarm);
    editor.SeatCountBox = NumberText(data.NumSeats);
    editor.BaggCountBox = NumberText(data.NumBaggs);
    for (int i = 1; i <= WBSeatRows; ++i) {
        editor.SeatName[i] = data.SeatName[i];
        editor.SeatArm[i] = shown(WBconfigLine::SeatArm(i), data.SeatArm[i]);
    }
    for (int j = 1; j <= WBBaggRows; ++j) {
        editor.BaggName[j] = data.BaggName[j];
        editor.BaggArm[j] = shown(WBconfigLine::BaggArm(j), data.BaggArm[j]);
    }
}
