/*
 * Checks the number helpers against fixed cases. Three readers differ in how much of a text they
 * demand and in what they give on overflow. Two rounding rules and a floor are checked, along with
 * the formatter that writes numbers for files and, with a regional separator, for display. Only
 * the separator test touches global state, and it puts that state back.
 */
#include "base/numbers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(LenientNumber, ReadsTheLeadingNumber) {
    // LenientNumber reads from the start as far as a number goes and ignores the rest. Blanks
    // after the sign and between digits are skipped, so "1 200" is 1200 and "3 .1 4" is 3.14. A
    // second point, a comma or an "e" ends the number, so "1e5" is 1. A text with no digit gives
    // 0.
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"", 0},     {"1 200", 1200}, {"29.92abc", 29.92}, {"  -12.5", -12.5}, {"\t+7", 7},      {"- 5", -5},
        {".5", 0.5}, {"-.25", -0.25}, {"1.2.3", 1.2},      {"abc", 0},         {".", 0},         {"-", 0},
        {"1e5", 1},  {"12,5", 12},    {"2992", 2992},      {"00042", 42},      {"3 .1 4", 3.14}, {"-0", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(LenientNumber(c.text), c.expected) << '"' << c.text << '"';
    // EXPECT_DOUBLE_EQ counts -0 and 0 as equal, so the sign bit is checked apart: "-0" must read
    // as positive zero.
    EXPECT_FALSE(std::signbit(LenientNumber("-0")));
}

TEST(LenientNumber, HugeDigitRunGivesZeroNotInfinity) {
    std::string digits(400, '9');
    EXPECT_EQ(LenientNumber(digits), 0);
    // For an entry box the same text is refused rather than taken as 0; an ordinary text reads as before.
    EXPECT_EQ(LenientEntryNumber(digits), std::nullopt);
    EXPECT_EQ(LenientEntryNumber("1" + std::string(400, '0')), std::nullopt);
    // 1e309 is past the largest double whatever its sign, and the text after it does not rescue
    // it; the 1e307 in the next check still fits.
    EXPECT_EQ(LenientEntryNumber("-1" + std::string(309, '0') + "abc"), std::nullopt);
    EXPECT_EQ(LenientEntryNumber("1" + std::string(307, '0')), 1e307);
    EXPECT_EQ(LenientEntryNumber("12:34"), 12);
    EXPECT_EQ(LenientEntryNumber(""), 0);
    EXPECT_EQ(LenientEntryNumber("1 200"), 1200);
    EXPECT_EQ(LeadingNumber(digits), std::nullopt);
    EXPECT_EQ(LeadingNumber("4 50x"), 450);
    // Too small to hold is 0, not a number too large: it is taken, and below that the smallest values.
    const std::string tiny = "0." + std::string(400, '0') + "1";
    EXPECT_EQ(LenientEntryNumber(tiny), 0);
    EXPECT_EQ(StrictNumber("-" + tiny), 0);
    EXPECT_EQ(StrictNumber("0." + std::string(310, '0') + "1"), 1e-311);
}

TEST(StrictNumber, WholeTextMustBeANumber) {
    EXPECT_EQ(StrictNumber(" 12.5 "), 12.5);
    EXPECT_EQ(StrictNumber("\t-3\t"), -3);
    EXPECT_EQ(StrictNumber("+7"), 7);
    EXPECT_EQ(StrictNumber(".5"), 0.5);
    EXPECT_EQ(StrictNumber("1" + std::string(307, '0')), 1e307);
    // A blank inside, or a value too large to hold, is no number.
    for (const std::string& text : {std::string("1 200"), std::string("1 70"), std::string("4 50"),
                                    std::string("- 5"), std::string("1\t2"), std::string(400, '9'),
                                    "1" + std::string(400, '0'), "-1" + std::string(400, '0')})
        EXPECT_FALSE(StrictNumber(text)) << text.substr(0, 12);
    EXPECT_FALSE(StrictNumber(""));
    EXPECT_FALSE(StrictNumber("  "));
    // Trailing letters, a second point, the flag text and a bare sign all fail here, where
    // LenientNumber would read a prefix.
    EXPECT_FALSE(StrictNumber("12a"));
    EXPECT_FALSE(StrictNumber("1.2.3"));
    EXPECT_FALSE(StrictNumber("#TRUE#"));
    EXPECT_FALSE(StrictNumber("-"));
}

TEST(Rounding, HalfUpHalfEvenFloor) {
    // Ties go toward plus infinity, so -2.5 gives -2, not -3. The second argument counts decimals,
    // and 1.25, held exactly in binary, is a true tie that goes to 1.3.
    EXPECT_EQ(RoundHalfUp(2.5), 3);
    EXPECT_EQ(RoundHalfUp(-2.5), -2);
    EXPECT_EQ(RoundHalfUp(2.4999), 2);
    EXPECT_DOUBLE_EQ(RoundHalfUp(1.25, 1), 1.3);
    EXPECT_DOUBLE_EQ(RoundHalfUp(-3.46, 1), -3.5);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(FloorWhole(-0.2), -1);
    EXPECT_EQ(FloorWhole(1234.9), 1234);
}

TEST(NumberText, ShortestFormUpToFifteenDigits) {
    // NumberText keeps at most 15 significant digits, drops trailing zeros and uses no exponent.
    // 0.1 + 0.2 shows as 0.3, 2/3 rounds its last digit up to 7, 99999.99999999999 has 16 digits
    // and rounds to 100000, and 1e20 is written out in full.
    struct Case {
        double value;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-1000, "-1000"},
        {23500, "23500"},
        {0.1 + 0.2, "0.3"},
        {29.92, "29.92"},
        {-7.5, "-7.5"},
        {0.05, "0.05"},
        {0.000123, "0.000123"},
        {1234567.125, "1234567.125"},
        {3133.7625, "3133.7625"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789012345.0, "123456789012345"},
        {1e20, "100000000000000000000"},
        {99999.99999999999, "100000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberText(c.value), c.expected) << c.value;
    EXPECT_EQ(NumberText(std::numeric_limits<double>::quiet_NaN()), "0");
}

TEST(NumberText, ShownTextUsesTheRegionalSeparator) {
    // The separator is global, so the test sets ',' and restores '.' for the tests that follow.
    SetDecimalSeparator(',');
    EXPECT_EQ(NumberTextShown(12.5), "12,5");
    EXPECT_EQ(NumberText(12.5), "12.5"); // files keep "."
    SetDecimalSeparator('.');
    EXPECT_EQ(NumberTextShown(12.5), "12.5");
}
