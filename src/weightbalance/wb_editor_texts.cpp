// What the configuration editor shows of a configuration just read.
#include "weightbalance/wb_editor_texts.h"

#include "base/numbers.h"

// Each box takes, line by line, either the file's own text (when that line is listed in
// unreadable) or data's number as decimal text. Names are copied as they stand, because
// ShownWBconfigValue takes a number. A count that ReadWBconfigData set to 0 therefore shows the
// file's text rather than "0".
void ShowWBconfigInEditorTexts(const WBDataRecord& data, const WBconfigUnreadable& unreadable,
                               WBEditorTexts& editor) {
    editor.BOWBox = ShownWBconfigValue(unreadable, WBconfigLine::BOW, data.BOW);
    editor.BOWarmBox = ShownWBconfigValue(unreadable, WBconfigLine::BOWarm, data.BOWarm);
    editor.SeatCountBox = ShownWBconfigValue(unreadable, WBconfigLine::NumSeats, data.NumSeats);
    editor.BaggCountBox = ShownWBconfigValue(unreadable, WBconfigLine::NumBaggs, data.NumBaggs);
    for (int i = 1; i <= WBSeatRows; ++i) {
        editor.SeatName[i] = data.SeatName[i];
        editor.SeatArm[i] = ShownWBconfigValue(unreadable, WBconfigLine::SeatArm(i), data.SeatArm[i]);
    }
    for (int j = 1; j <= WBBaggRows; ++j) {
        editor.BaggName[j] = data.BaggName[j];
        editor.BaggArm[j] = ShownWBconfigValue(unreadable, WBconfigLine::BaggArm(j), data.BaggArm[j]);
    }
}
