// The window position handed from page to page.
#include "base/window_position.h"

#include <cmath>
#include <optional>

#include "base/numbers.h"
#include "base/shared_state.h"

namespace {
// The exact place with the 16-bit position it was stored as.
struct KeptPlace {
    // Place is the exact place as given; FormLeft and FormTop record the 16-bit values written
    // into AppState with it, so a later read can tell whether AppState still holds them.
    FormPlace Place;
    int16_t FormLeft = 0;
    int16_t FormTop = 0;
};
std::optional<KeptPlace>& Kept() {
    static std::optional<KeptPlace> kept;
    return kept;
}
} // namespace

int16_t TwipsToFormPosition(double twips) {
    // A NaN edge reads 0, since it cannot be rounded or compared against the limits.
    if (std::isnan(twips)) return 0;
    double rounded = RoundHalfEven(twips);
    // The limits are tested before the cast, so a value out of range never reaches the narrowing
    // conversion; a rounded 40000 reads 32767 and a rounded -40000 reads -32768.
    if (rounded <= INT16_MIN) return INT16_MIN;
    if (rounded >= INT16_MAX) return INT16_MAX;
    return static_cast<int16_t>(rounded);
}

void StoreFormPlace(FormPlace place) {
    AppState.FormLeft = TwipsToFormPosition(place.Left);
    AppState.FormTop = TwipsToFormPosition(place.Top);
    // The kept copy pairs the exact place with the values just written to AppState in the two
    // lines above.
    Kept() = KeptPlace{place, AppState.FormLeft, AppState.FormTop};
}

FormPlace StoredFormPlace() {
    const std::optional<KeptPlace>& kept = Kept();
    // The exact place is returned only while AppState still holds the values stored with it. For
    // example, Left 40000 is stored as 32767 and still reads back as 40000; once anything else
    // writes FormLeft, the 16-bit value is returned instead.
    if (kept && kept->FormLeft == AppState.FormLeft && kept->FormTop == AppState.FormTop) return kept->Place;
    return FormPlace{AppState.FormLeft, AppState.FormTop};
}

void ForgetFormPlace() {
    // After this, StoredFormPlace returns AppState's values until the next StoreFormPlace.
    Kept().reset();
}
