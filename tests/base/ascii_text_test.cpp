// Case mapping of protocol and data text in ASCII, the same under every desktop language.
#include "base/ascii_text.h"

#include <gtest/gtest.h>

TEST(AsciiText, MapsOnlyTheAsciiLetters) {
    EXPECT_EQ(AsciiLowered("TRANSFER-ENCODING: Chunked"), "transfer-encoding: chunked");
    EXPECT_EQ(AsciiUppered("kJfk1.a3c"), "KJFK1.A3C");
    // A Turkish dotted capital I and a dotless i in UTF-8 are bytes beyond ASCII: they stay as they are.
    EXPECT_EQ(AsciiLowered("\xC4\xB0I\xC4\xB1"), "\xC4\xB0i\xC4\xB1");
    EXPECT_EQ(AsciiUppered("\xC4\xB1i"), "\xC4\xB1I");
    EXPECT_TRUE(IsAsciiLetter('q') && IsAsciiLetter('Q') && !IsAsciiLetter('\xE4') && !IsAsciiLetter('1'));
    EXPECT_TRUE(IsAsciiDigit('0') && IsAsciiDigit('9') && !IsAsciiDigit('\xB2') && !IsAsciiDigit('a'));
}
