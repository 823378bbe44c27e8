// What the configuration editor shows of a configuration just read.
#include "weightbalance/wb_editor_texts.h"

#include "base/numbers.h"

void ShowWBconfigInEditorTexts(const WBDataRecord& data, WBEditorTexts& editor) {
    editor.BOWBox = NumberText(data.BOW);
    editor.BOWarmBox = NumberText(data.BOWarm);
    editor.SeatCountBox = NumberText(data.NumSeats);
    editor.BaggCountBox = NumberText(data.NumBaggs);
    for (int i = 1; i <= WBSeatRows; ++i) {
        editor.SeatName[i] = data.SeatName[i];
        editor.SeatArm[i] = NumberText(data.SeatArm[i]);
    }
    for (int j = 1; j <= WBBaggRows; ++j) {
        editor.BaggName[j] = data.BaggName[j];
        editor.BaggArm[j] = NumberText(data.BaggArm[j]);
    }
}
