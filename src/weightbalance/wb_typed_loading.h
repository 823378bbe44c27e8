// The loading the user typed on a visit of the weight-and-balance page: what a save that failed keeps for
// the next visit. Only boxes whose text differs from what the configuration file gave them are the user's;
// the others, blank ones of a file that could not be read among them, never replace a file's loading.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "weightbalance/wb_config_files.h"

struct WBTypedLoading {
    std::array<std::optional<std::string>, WBSeatRows + 1> SeatBox;
    std::array<std::optional<std::string>, WBBaggRows + 1> BaggBox;
    std::array<std::optional<std::string>, WBFuelBoxes + 1> FuelBox;

    bool operator==(const WBTypedLoading&) const = default;
};

// The station and fuel boxes of the page that differ from those the file gave.
WBTypedLoading TypedWBLoading(const WBPageTexts& shown, const WBPageTexts& fromFile);
// The typed boxes over the page's texts; the others keep theirs.
void ApplyTypedWBLoading(const WBTypedLoading& typed, WBPageTexts& page);
