// Key filters of the performance pages' boxes, and where Enter and the arrows move the focus.
#include "pages/page_keys.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// For each box, the keys (as a string of characters) it must take and those it must refuse.
struct FilterCase {
    int box;
    std::string accepted;
    std::string refused;
};

TEST(PageKeys, TakeoffFilterByBox) {
    const std::string controls = {char(1), char(7), char(8), char(27)};
    const FilterCase cases[] = {
        {1, "0123456789 :;!\"#$%&'()*" + controls, "-.+,/aZ<=>?@\r"},
        {2, "09 ", "-.+,/a"},
        {3, std::string("0123456789") + char(8), " -.+,/a:" + std::string{char(1), char(27), '\r'}},
        {4, "09-. ", "+/a"},
        {5, "09. ", "-+/a"},
        {6, "09-. ", "+/a"},
        {7, "09 ", "-.+,/a"},
        {8, "09 ", "-.+,/a"},
        {9, "09 ", "-.+,/a"},
        {10, "09 ", "-.+,/a"},
        {11, "09", " -.a"},
        {12, "09", " -.a"},
        {13, std::string("09") + char(8), " -.a:" + std::string{char(1)}},
    };
    for (const FilterCase& c : cases) {
        for (char key : c.accepted)
            EXPECT_EQ(TakeoffKeyFilter(c.box, key), key) << c.box << " " << int(key);
        for (char key : c.refused)
            EXPECT_EQ(TakeoffKeyFilter(c.box, key), 0) << c.box << " " << int(key);
    }
    EXPECT_EQ(TakeoffKeyFilter(1, 0xE9), 0); // a letter beyond plain ASCII
}

// A comma, typed or from the keypad of a comma-decimal keyboard, is the decimal point: "." in every box
// that takes ".", refused like "." in the others.
TEST(PageKeys, CommaIsTheDecimalPoint) {
    for (int box = 1; box <= 13; ++box)
        EXPECT_EQ(TakeoffKeyFilter(box, ','), TakeoffKeyFilter(box, '.')) << box;
    for (int box = 1; box <= 9; ++box)
        EXPECT_EQ(LandingKeyFilter(box, ','), LandingKeyFilter(box, '.')) << box;
    EXPECT_EQ(TakeoffKeyFilter(5, ','), '.');
    EXPECT_EQ(LandingKeyFilter(7, ','), '.');
}

TEST(PageKeys, LandingFilterByBox) {
    const FilterCase cases[] = {
        {1, "0123456789 :;!\"#$%&'()*" + std::string{char(8), char(27)},
         "-.+,/aZ<?\r" + std::string{char(1), char(7)}},
        {3, "09 ", "-.+,/a"},
        {4, "09-. ", "+/a"},
        {5, "09. ", "-+/a"},
        {6, "09-. ", "+/a"},
        {7, "09. ", "-+/a"},
        {8, "09 ", "-.+,/a"},
        {9, "09 ", "-.+,/a"},
    };
    for (const FilterCase& c : cases) {
        for (char key : c.accepted)
            EXPECT_EQ(LandingKeyFilter(c.box, key), key) << c.box << " " << int(key);
        for (char key : c.refused)
            EXPECT_EQ(LandingKeyFilter(c.box, key), 0) << c.box << " " << int(key);
    }
}

TEST(PageKeys, TakeoffNavigationWrapsAndPassesOverTheObstacleBoxes) {
    // box: Enter, Up, Down
    const int table[][4] = {
        {1, 2, 13, 2}, {2, 3, 1, 3},   {3, 4, 2, 4},   {4, 5, 3, 5},    {5, 6, 4, 6},         {6, 7, 5, 7},
        {7, 8, 6, 8},  {8, 13, 7, 13}, {9, 10, 8, 10}, {10, 10, 9, 10}, {13, GoButton, 8, 1},
    };
    for (const auto& row : table) {
        EXPECT_EQ(TakeoffEnterTarget(row[0]), row[1]) << row[0];
        EXPECT_EQ(TakeoffUpTarget(row[0]), row[2]) << row[0];
        EXPECT_EQ(TakeoffDownTarget(row[0]), row[3]) << row[0];
    }
}

TEST(PageKeys, LandingNavigationWraps) {
    for (int box = 1; box <= 8; ++box) {
        EXPECT_EQ(LandingEnterTarget(box), box + 1);
        EXPECT_EQ(LandingDownTarget(box), box + 1);
    }
    for (int box = 2; box <= 9; ++box)
        EXPECT_EQ(LandingUpTarget(box), box - 1);
    EXPECT_EQ(LandingEnterTarget(9), GoButton);
    EXPECT_EQ(LandingUpTarget(1), 9);
    EXPECT_EQ(LandingDownTarget(9), 1);
}

} // namespace
