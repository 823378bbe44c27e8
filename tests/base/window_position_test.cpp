/*
 * Checks that TwipsToFormPosition rounds half to even, saturates at the int16_t limits for large
 * or infinite input, and maps NaN to 0.
 */
#include "base/window_position.h"

#include <gtest/gtest.h>
#include <limits>

TEST(WindowPositionTest, RoundsHalfToEvenAndHoldsAtTheSixteenBitLimits) {
    const std::pair<double, int16_t> cases[] = {
        {0, 0},
        {1500, 1500},
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {32767, 32767},
        {32767.4, 32767},
        {40000, 32767},
        {1e12, 32767},
        {-32768, -32768},
        {-40000, -32768},
        {std::numeric_limits<double>::infinity(), 32767},
        {-std::numeric_limits<double>::infinity(), -32768},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    // Streaming the twips value names the failing row.
    for (auto [twips, expected] : cases)
        EXPECT_EQ(TwipsToFormPosition(twips), expected) << twips;
}
