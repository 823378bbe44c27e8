// The weight hand-over from the weight-and-balance page to the performance pages.
#include "weightbalance/wb_handover.h"

#include "base/numbers.h"

// The loading starts with the configuration number and then adds, in a fixed order, the seat boxes
// and labels, the baggage boxes and labels, the fuel boxes, the BOW box and the BOW arm box.
std::string HandOverLoading(int16_t configNum, const WBPageTexts& texts) {
    // Unit separators between the texts: no box or label holds one, so two loadings give one text only
    // when every text is the same.
    std::string loading = std::to_string(configNum);
    // The separator goes before each text, even an empty one, so an empty box still takes its own
    // field and the text after it cannot slide into its place.
    auto add = [&loading](const std::string& text) {
        loading += '\x1f';
        loading += text;
    };
    // Element 0 of each group is left out; rows are taken from 1 upwards.
    for (const auto* group : {&texts.SeatBox, &texts.SeatLabel})
        for (size_t row = 1; row < group->size(); ++row)
            add((*group)[row]);
    for (const auto* group : {&texts.BaggBox, &texts.BaggLabel})
        for (size_t row = 1; row < group->size(); ++row)
            add((*group)[row]);
    for (size_t box = 1; box < texts.FuelBox.size(); ++box)
        add(texts.FuelBox[box]);
    add(texts.BOWBox);
    add(texts.BOWarmBox);
    return loading;
}

void TakeTransferWeight(bool resultShown, bool toTakeoff, const std::string& loading,
                        WBResultsRecord& results) {
    if (resultShown) {
        // Element 1 of the weight arrays is the weight handed over; the loading is stored with it
        // so that the next call can compare against it.
        results.TransferWeight = toTakeoff ? results.TakeoffWeight[1] : results.LandingWeight[1];
        results.TransferLoading = loading;
    } else if (results.TransferLoading != loading) {
        results.TransferWeight = 0;
        results.TransferLoading.clear();
    }
}

WBHandOverTexts HandOverTexts(bool toTakeoff, WBResultsRecord& results, int16_t sheetNumber) {
    WBHandOverTexts texts;
    // A weight of 0 means the weight was withdrawn: the texts stay empty and nothing is rounded.
    if (results.TransferWeight == 0) return texts;
    results.TransferWeight = RoundHalfUp(results.TransferWeight);
    // The rounded weight is written back before the sheet check, so a sheet other than 1 still
    // keeps the rounded value for later calls.
    if (sheetNumber != 1) return texts;
    texts.Write = true;
    const std::string handed = NumberText(results.TransferWeight);
    if (toTakeoff) {
        texts.TakeoffBox = handed;
        texts.LandingBox = NumberText(RoundHalfUp(results.LandingWeight[1]));
    } else {
        texts.LandingBox = handed;
        texts.TakeoffBox = NumberText(RoundHalfUp(results.TakeoffWeight[1]));
    }
    return texts;
}
