// What both pages' entry checks share: the message list, the altimeter shorthand, the distance factor.
#include "pages/entry_messages.h"

#include <gtest/gtest.h>

#include "base/shared_state.h"

namespace {

// An empty list gives an empty text. The heading comes in with the first Add, and the heading and
// each item end in CR LF, so two items give three lines.
TEST(EntryMessages, ListHasItsHeadingOnlyOnceSomethingFailed) {
    EntryMessageList list;
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(list.Text(), "");
    list.Add("Runway Length");
    list.Add("Weight");
    EXPECT_FALSE(list.Empty());
    EXPECT_EQ(list.Text(), "Please check the following:\r\nRunway Length\r\nWeight\r\n");
}

// Plain digits gain a point before their last two digits, or after the first two when there are
// five: 2992 gives 29.92 and 30125 gives 30.12. Yet 1700, 1013 and 0 stay as typed. Text with a
// point, an inner space or tab, a stray sign or an exponent also stays. Outer blanks are trimmed
// first, so " 2992 " still gives 29.92.
TEST(EntryMessages, AltimeterShorthand) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"2992", "29.92"},  {"30125", "30.12"},  {"1701", "17.01"},    {"1700", "1700"},
        {"1013", "1013"},   {"29.92", "29.92"},  {"2992.0", "2992.0"}, {"0", "0"},
        {"2992;", "2992;"}, {"29 92", "29 92"},  {"29\t92", "29\t92"}, {"30 1", "30 1"},
        {"1e3", "1e3"},     {" 2992 ", "29.92"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AltimeterShorthand(c.typed), c.shown) << c.typed;
}

TEST(EntryMessages, RunwayConditionFactorLeavesUnknownCodesAlone) {
    // The factor starts at 9, so a code that wrote nothing fails the first loop, and codes -1, 8
    // and 99 must leave that 9 in place.
    const double expected[] = {1.0, 1.15, 1.4, 1.4, 1.4, 1.4, 1.1, 2.4};
    for (int16_t code = 0; code < 8; ++code) {
        double factor = 9;
        ApplyRunwayConditionFactor(code, factor);
        EXPECT_EQ(factor, expected[code]) << code;
    }
    for (int16_t code : {-1, 8, 99}) {
        double factor = 9;
        ApplyRunwayConditionFactor(code, factor);
        EXPECT_EQ(factor, 9) << code;
    }
}

} // namespace
