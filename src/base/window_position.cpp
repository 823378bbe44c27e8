// The window position handed from page to page.
#include "base/window_position.h"

#include <cmath>

#include "base/numbers.h"

int16_t TwipsToFormPosition(double twips) {
    if (std::isnan(twips)) return 0;
    double rounded = RoundHalfEven(twips);
    if (rounded <= INT16_MIN) return INT16_MIN;
    if (rounded >= INT16_MAX) return INT16_MAX;
    return static_cast<int16_t>(rounded);
}
