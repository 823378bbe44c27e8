#include "takeoff/obstacle_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fake_procedures.h"

TEST(ObstacleSearch, StepsDownInThreeLevels) {
    // Trials pass at or below a threshold weight.
    struct Case {
        double startWeight, threshold;
        double result;
        int trials;
        double lastTrial; // where ChartWeight is left
    };
    const Case cases[] = {
        {23500, 23500, 23500, 1, 23500},              // the start weight passes: no step
        {23500, 20000, 19999.59375, 37, 19999.59375}, // steps 212.5, 10.625, 0.53125
        {21000, 20000, 19999.875, 29, 19999.875},     // steps 150, 7.5, 0.375
        {23500, 15005, 15004.78125, 72, 15004.78125}, // the coarse level tries 15000 itself
        {23500, 14999, 0, 41, 15000},                 // nothing passes down to 15000
        {23500, 15000, 0, 80, 15000.53125},           // a failure within the chart's last pound ends it
    };
    for (const Case& c : cases) {
        fake::Reset();
        ChartRegisters.ChartWeight = c.startWeight;
        int trials = 0;
        double lastFailed = c.startWeight;
        SearchObstacleWeight([&] {
            ++trials;
            bool passed = ChartRegisters.ChartWeight <= c.threshold;
            if (!passed) lastFailed = ChartRegisters.ChartWeight;
            return passed;
        });
        std::string name = std::to_string(c.startWeight) + " to " + std::to_string(c.threshold);
        EXPECT_EQ(TakeoffResults.MtowObstacle, c.result) << name;
        EXPECT_EQ(trials, c.trials) << name;
        EXPECT_EQ(PerfInputs.OffChart, c.result == 0) << name;
        EXPECT_EQ(ChartRegisters.ChartWeight, c.lastTrial) << name;
        if (c.result != 0) {
            if (trials > 1) {
                // One finest step below the last weight that failed.
                double finest = (c.startWeight - 15000) / 40 / 20 / 20;
                EXPECT_NEAR(lastFailed - c.result, finest, 1e-9) << name;
            }
        }
    }
}

TEST(ObstacleSearch, RunwayRemainingRoundsHalfToEvenAndSaturates) {
    struct Case {
        double runway, distance;
        int16_t remaining;
    };
    const Case cases[] = {
        {6000, 3499.5, 2500},
        {6000, 3498.5, 2502},
        {6000, 6000.5, 0},
        {6000, 2000.4, 4000},
        {0, 50000, -32768},
        {40000, 0, 32767},
        {6000, std::numeric_limits<double>::quiet_NaN(), -32768},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunwayRemainingFeet(c.runway, c.distance), c.remaining) << c.runway << " - " << c.distance;
}

TEST(ObstacleSearch, LowObstacleComparesTheGradientOfEachTrialsCase) {
    // Runway 6000 ft, distance W/4: heavier than 22002 lb the runway remaining rounds below 500 ft and
    // the obstacle is near, where the near-obstacle gradient (one point below the second segment)
    // must reach 2 %; lighter, the second segment, which reaches 2 % up to 23000 lb.
    auto& world = fake::Reset();
    world.RequiredGradient = 2;
    world.NearWithin = 500;
    PerfInputs.RunwayLength = 6000;
    PerfInputs.ObstacleDistDER = 0;
    ChartRegisters.ChartWeight = 23500;
    ObstacleLimitLow(fake::Procedures());
    EXPECT_EQ(TakeoffResults.MtowObstacle, 22001.875);
    EXPECT_EQ(ChartRegisters.ChartWeight, 22001.875);
    EXPECT_FALSE(PerfInputs.OffChart);
    // The last trial's values stay.
    EXPECT_EQ(TakeoffWork.ObstacleCase, ObstacleCheckKind::SecondSegment);
    EXPECT_EQ(TakeoffResults.TakeoffDistance, 22001.875 / 4);
    EXPECT_EQ(TakeoffWork.RunwayRemaining, 500); // 499.53125 rounded
    EXPECT_EQ(TakeoffWork.ObstacleDistFromTO, 500);
    EXPECT_EQ(TakeoffResults.NetSecondSegGradient, (25000 - 22001.875) / 1000);
    // The first trial was in the near case.
    EXPECT_EQ(world.Calls[0], "Distance");
    EXPECT_EQ(world.Calls[1], "Requirement");
    EXPECT_EQ(world.Calls[2], "NearGradient");
}

TEST(ObstacleSearch, HighObstacleClimbsAtRaisedAltitudeAndRestoresIt) {
    struct Case {
        double height;
        double required; // -10 passes at once, 10 never
        double result;
    };
    // Second segment at 1750 ft: (25000 - W) / 1000 - 1.75 >= 2 up to 21250 lb.
    const Case cases[] = {{2500, 2, 21249.625}, {2500, 10, 0}, {1500.5, -10, 23500}};
    for (const Case& c : cases) {
        auto& world = fake::Reset();
        world.RequiredGradient = c.required;
        world.NearWithin = 1e9; // the near case is not consulted above 1500 ft
        PerfInputs.PressureAlt = 1000;
        PerfInputs.ObstacleHeight = c.height;
        PerfInputs.ObstacleDistDER = 20000;
        ChartRegisters.ChartWeight = 23500;
        ObstacleLimitHigh(fake::Procedures());
        EXPECT_EQ(TakeoffResults.MtowObstacle, c.result) << c.height << " " << c.required;
        EXPECT_EQ(PerfInputs.OffChart, c.result == 0);
        EXPECT_EQ(PerfInputs.PressureAlt, 1000);
        for (double altitude : world.DistanceAltitudes)
            EXPECT_EQ(altitude, 1000);
        ASSERT_FALSE(world.SecondSegmentAltitudes.empty());
        for (double altitude : world.SecondSegmentAltitudes)
            EXPECT_EQ(altitude, 1000 + 0.75 * (c.height - 1500));
        for (const auto& call : world.Calls)
            EXPECT_NE(call, "NearGradient");
    }
}
