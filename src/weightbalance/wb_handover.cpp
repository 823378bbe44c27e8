// The weight hand-over from the weight-and-balance page to the performance pages.
#include "weightbalance/wb_handover.h"

#include "base/numbers.h"

void TakeTransferWeight(bool resultShown, bool toTakeoff, WBResultsRecord& results) {
    if (resultShown) results.TransferWeight = toTakeoff ? results.TakeoffWeight[1] : results.LandingWeight[1];
}

WBHandOverTexts HandOverTexts(bool toTakeoff, WBResultsRecord& results, int16_t sheetNumber) {
    WBHandOverTexts texts;
    if (results.TransferWeight == 0) return texts;
    results.TransferWeight = RoundHalfUp(results.TransferWeight);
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
