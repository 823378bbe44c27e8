/*
 * Checks the pressure altitude worked out from field elevation and altimeter setting, and the wind
 * component along the runway. The cases read settings up to 100 as inches of mercury and larger
 * ones as hectopascals, and floor the result to whole feet. The headwind is the speed times the
 * cosine of the wind's angle off the heading.
 */
#include "pages/pressure_wind.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(PressureAltFromAltimeter, InchesHectopascalsAndFloor) {
    struct Case {
        double elevation, altimeter, expected;
    } cases[] = {
        {0, 29.92, 0},         {0, 30.92, -1000},   {1000, 28.92, 2000}, {0, 100, -70080},
        {0, 1013.25, -8},      {5000, 29.92, 5000}, {0, 1013.2, -6},     {0, 100.0001, 29920 - 2954},
        {1234.9, 29.92, 1234}, {-0.2, 29.92, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PressureAltFromAltimeter(c.elevation, c.altimeter), c.expected)
            << c.elevation << " ft, " << c.altimeter;
}

TEST(HeadwindComponent, AlongAndAcrossTheRunway) {
    EXPECT_NEAR(HeadwindComponent(90, 10, 90), 10, 1e-12);
    EXPECT_NEAR(HeadwindComponent(270, 10, 90), -10, 1e-12);
    EXPECT_NEAR(HeadwindComponent(0, 10, 90), 0, 1e-9);
    EXPECT_NEAR(HeadwindComponent(180, 10, 90), 0, 1e-9);
    EXPECT_NEAR(HeadwindComponent(150, 20, 90), 10, 1e-9); // 60 degrees off the nose
    EXPECT_NEAR(HeadwindComponent(720, 10, 0), 10, 1e-9);  // angles are not reduced first
    EXPECT_EQ(std::fabs(HeadwindComponent(123, 0, 45)), 0);
}
