// The weight hand-over from the weight-and-balance page to the performance pages when the user leaves it.
#pragma once

#include <cstdint>
#include <string>

#include "base/shared_state.h"
#include "weightbalance/wb_config_files.h"

// The loading a weight is handed over with: the configuration in use and the page's boxes, as one text.
std::string HandOverLoading(int16_t configNum, const WBPageTexts& texts);

// Before the switch: a result shown on this visit becomes the weight handed over (the takeoff weight
// when leaving for the takeoff page, the landing weight for the landing page), with the loading it was
// computed for. Without one the weight of the last hand-over stays while the page shows the loading it
// was handed over with; on any other loading it is withdrawn (0), so that no weight of a Go whose loading
// is gone reaches a performance page.
void TakeTransferWeight(bool resultShown, bool toTakeoff, const std::string& loading,
                        WBResultsRecord& results);

struct WBHandOverTexts {
    bool Write = false;
    std::string TakeoffBox; // the takeoff page's proposed weight
    std::string LandingBox; // the landing page's weight
    bool operator==(const WBHandOverTexts&) const = default;
};

// After the switch: with a weight to hand over it is rounded to whole pounds and kept so; with sheet 1
// the target page's box gets it and the other page's box the page's other weight, rounded the same way.
// The weights are not checked: the performance pages check them at their next Go.
WBHandOverTexts HandOverTexts(bool toTakeoff, WBResultsRecord& results, int16_t sheetNumber);
