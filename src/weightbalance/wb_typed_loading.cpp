// The loading typed on a visit of the weight-and-balance page.
#include "weightbalance/wb_typed_loading.h"

namespace {

// Index 0 is skipped because the boxes are numbered from 1. Only a box whose shown text differs
// from the file's gets a value; equal boxes stay empty optionals.
template <std::size_t N>
void Typed(const std::array<std::string, N>& shown, const std::array<std::string, N>& fromFile,
           std::array<std::optional<std::string>, N>& typed) {
    for (std::size_t n = 1; n < N; ++n)
        if (shown[n] != fromFile[n]) typed[n] = shown[n];
}

// Only boxes that hold a typed text are overwritten, so an empty optional never blanks the page's
// own text.
template <std::size_t N>
void Apply(const std::array<std::optional<std::string>, N>& typed, std::array<std::string, N>& page) {
    for (std::size_t n = 1; n < N; ++n)
        if (typed[n]) page[n] = *typed[n];
}

} // namespace

WBTypedLoading TypedWBLoading(const WBPageTexts& shown, const WBPageTexts& fromFile) {
    WBTypedLoading typed;
    Typed(shown.SeatBox, fromFile.SeatBox, typed.SeatBox);
    Typed(shown.BaggBox, fromFile.BaggBox, typed.BaggBox);
    Typed(shown.FuelBox, fromFile.FuelBox, typed.FuelBox);
    return typed;
}

void ApplyTypedWBLoading(const WBTypedLoading& typed, WBPageTexts& page) {
    Apply(typed.SeatBox, page.SeatBox);
    Apply(typed.BaggBox, page.BaggBox);
    Apply(typed.FuelBox, page.FuelBox);
}
