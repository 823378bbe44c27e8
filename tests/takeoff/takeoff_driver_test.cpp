/*
 * Checks the takeoff driver CalcTakeoff against fake steps. fake::Reset is called before each case
 * and returns a world whose limits, speeds and required gradient the test sets, and in which the
 * fake steps record their names in Calls, plus the weights, altitudes and temperatures they were
 * given. Each case sets the world and PerfInputs, runs CalcTakeoff(fake::Procedures()), then reads
 * back Calls, TakeoffResults, TakeoffWork and ChartRegisters. The driver reads and writes this
 * shared state, so every case must start from Reset.
 */
#include "takeoff/takeoff_driver.h"

#include <gtest/gtest.h>

#include "fake_procedures.h"

// Without an obstacle or SID each step runs once, with Climb first and Vref last. The order is
// compared exactly, so adding or moving a driver step means updating both lists.
TEST(TakeoffDriver, FixedOrderOfProcedures) {
    auto& world = fake::Reset();
    CalcTakeoff(fake::Procedures());
    const std::vector<std::string> noObstacle = {
        "Climb",         "BrakeEnergy",   "FieldLengthDry", "Distance", "V1",           "VR",  "V2",
        "SecondSegment", "TakeoffThrust", "AprThrust",      "McThrust", "FinalSegment", "Vref"};
    EXPECT_EQ(world.Calls, noObstacle);

    // A wet runway takes the other field-length search; a SID adds the search and the requirement.
    world = fake::Reset();
    // Wet replaces FieldLengthDry with FieldLengthCond. A SID with a height adds Requirement and
    // SecondSegment at a trial weight, then again at the chosen weight after V1, VR and V2.
    PerfInputs.RwyCondition = RunwayConditionKind::Wet;
    PerfInputs.ObstacleMode = ObstacleSidChoice::SidGradient;
    PerfInputs.ObstacleHeight = 1000;
    CalcTakeoff(fake::Procedures());
    const std::vector<std::string> withSid = {"Climb",
                                              "BrakeEnergy",
                                              "FieldLengthCond",
                                              "Distance",
                                              "Requirement",
                                              "SecondSegment", // one trial
                                              "Distance",
                                              "V1",
                                              "VR",
                                              "V2",
                                              "Requirement",
                                              "SecondSegment",
                                              "TakeoffThrust",
                                              "AprThrust",
                                              "McThrust",
                                              "FinalSegment",
                                              "Vref"};
    EXPECT_EQ(world.Calls, withSid);
}

// A climb limit below 15000 marks the request off the chart, and the driver returns right after
// Climb. 15000 itself is on the chart, and 24000 comes back as the 23500 cap.
TEST(TakeoffDriver, ClimbLimitBelowTheChartStopsAtOnce) {
    struct Case {
        double climbLimit, mtowClimb;
        bool offChart;
    };
    const Case cases[] = {{14999, 0, true}, {15000, 15000, false}, {24000, 23500, false}};
    for (const Case& c : cases) {
        auto& world = fake::Reset();
        world.ClimbLimit = c.climbLimit;
        // Set after Reset so the case can show that an early stop leaves an earlier run's results
        // in place.
        TakeoffResults.MtowBrakeEnergy = 1234; // a previous request's value
        CalcTakeoff(fake::Procedures());
        EXPECT_EQ(TakeoffResults.MtowClimb, c.mtowClimb) << c.climbLimit;
        EXPECT_EQ(PerfInputs.OffChart, c.offChart) << c.climbLimit;
        if (c.offChart) {
            EXPECT_EQ(world.Calls, std::vector<std::string>{"Climb"});
            EXPECT_EQ(TakeoffResults.MtowBrakeEnergy, 1234);
            EXPECT_EQ(PerfInputs.ChartTemp, 59); // still in degrees F
        } else {
            EXPECT_EQ(world.Calls.back(), "Vref");
        }
    }
}

// ChartWeight is the least of the field-length, climb and brake-energy limits, the 23500 cap and a
// nonzero entered weight. For example, limits 22000, 21000 and 21000 with 20500 entered give
// 20500, and with 22500 entered give 21000. The last Distance call and Vref must both run at that
// final weight.
TEST(TakeoffDriver, LeastLimitCappedAtMaximumAndProposedWeight) {
    struct Case {
        double fieldLength, climb, brakeEnergy, entered, expected;
    };
    const Case cases[] = {
        {22000, 21000, 21000, 0, 21000},     {22000, 21000, 21000, 20500, 20500},
        {22000, 21000, 21000, 22500, 21000}, {20000, 21000, 22000, 0, 20000},
        {22000, 23500, 19000, 0, 19000},     {24000, 24000, 24000, 0, 23500},
    };
    for (const Case& c : cases) {
        auto& world = fake::Reset();
        world.FieldLengthLimit = c.fieldLength;
        world.ClimbLimit = c.climb;
        world.BrakeEnergyLimit = c.brakeEnergy;
        PerfInputs.EnteredWeight = c.entered;
        CalcTakeoff(fake::Procedures());
        EXPECT_EQ(ChartRegisters.ChartWeight, c.expected)
            << c.fieldLength << " " << c.climb << " " << c.brakeEnergy;
        // The field-length limit is capped as well, as the 24000 case shows.
        EXPECT_LE(TakeoffResults.MtowFieldLength, 23500);
        EXPECT_EQ(world.DistanceWeights.back(), c.expected);
        EXPECT_EQ(world.VrefWeight, c.expected);
    }
}

// With no obstacle, the obstacle limit is 23500, the required gradient -10 and the case
// SecondSegment. The final segment is flown 400 ft above the field, 5000 + 400 = 5400.
// RunwayRemaining and ObstacleDistFromTO keep the values set before the run.
TEST(TakeoffDriver, NoObstacleSetsItsRequirementAndFinalSegment) {
    auto& world = fake::Reset();
    PerfInputs.PressureAlt = 5000;
    PerfInputs.ChartTemp = 20;
    PerfInputs.OatC = 20;
    TakeoffWork.RunwayRemaining = 77;
    TakeoffWork.ObstacleDistFromTO = 88;
    CalcTakeoff(fake::Procedures());
    EXPECT_EQ(TakeoffResults.MtowObstacle, 23500);
    EXPECT_EQ(TakeoffWork.ObstacleGradReq, -10);
    EXPECT_EQ(TakeoffWork.ObstacleCase, ObstacleCheckKind::SecondSegment);
    EXPECT_EQ(TakeoffWork.ObstacleClearHeight, 400);
    EXPECT_EQ(TakeoffWork.FinalSegHeight, 400);
    EXPECT_EQ(TakeoffWork.FinalSegAltitude, 5400);
    // 19.2 fits 20 °C less 2 °C per 1000 ft over the 400 ft climb: 20 - 0.8.
    EXPECT_DOUBLE_EQ(TakeoffWork.TempClimbC, 19.2);
    EXPECT_EQ(TakeoffWork.RunwayRemaining, 77);
    EXPECT_EQ(TakeoffWork.ObstacleDistFromTO, 88);
    // 20 °C becomes 68 °F here. Vref gets the field altitude and ChartTemp in Fahrenheit, and
    // ChartTemp stays in Fahrenheit after the run.
    EXPECT_EQ(TakeoffWork.OatFSaved, 68);
    // Maximum continuous thrust at the field altitude, final segment at its own, Vref at the field.
    EXPECT_DOUBLE_EQ(world.McThrustTempClimbC, 19.2);
    EXPECT_EQ(world.McThrustAltitude, 5000);
    EXPECT_DOUBLE_EQ(world.FinalSegChartTemp, 19.2 * 9 / 5 + 32);
    EXPECT_EQ(world.FinalSegAltitude, 5400);
    EXPECT_EQ(world.VrefAltitude, 5000);
    EXPECT_EQ(world.VrefChartTemp, 68);
    EXPECT_EQ(PerfInputs.ChartTemp, 68);
    EXPECT_EQ(PerfInputs.PressureAlt, 5000);
    EXPECT_FALSE(PerfInputs.OffChart);
}

// The obstacle's distance from takeoff is its distance from the runway end plus the rounded 2000
// ft remaining. The numbers fit a clearance height of obstacle height plus 0.8 % of that distance,
// 1000 + 0.008 × 50000 = 1400, and a final-segment height of at least 1500. They also fit a climb
// temperature falling 2 °C per 1000 ft from 15 °C, so 1500 ft gives 12.
TEST(TakeoffDriver, ObstacleFinalSegment) {
    // Maximum takeoff weight 20000 lb: distance 5000 ft, runway remaining 2000 ft.
    struct Case {
        double height, distanceFromRunwayEnd;
        double clearHeight, finalSegHeight, tempClimbC;
    };
    const Case cases[] = {{1000, 48000, 1400, 1500, 12}, {1200, 98000, 2000, 2000, 11}};
    for (const Case& c : cases) {
        auto& world = fake::Reset();
        world.FieldLengthLimit = 20000;
        PerfInputs.ObstacleMode = ObstacleSidChoice::Obstacle;
        PerfInputs.ObstacleHeight = c.height;
        PerfInputs.ObstacleDistDER = c.distanceFromRunwayEnd;
        PerfInputs.PressureAlt = 3000;
        CalcTakeoff(fake::Procedures());
        EXPECT_EQ(TakeoffWork.RunwayRemaining, 2000);
        EXPECT_EQ(TakeoffWork.ObstacleDistFromTO, c.distanceFromRunwayEnd + 2000);
        EXPECT_DOUBLE_EQ(TakeoffWork.ObstacleClearHeight, c.clearHeight);
        EXPECT_DOUBLE_EQ(TakeoffWork.FinalSegHeight, c.finalSegHeight);
        EXPECT_DOUBLE_EQ(TakeoffWork.FinalSegAltitude, 3000 + c.finalSegHeight);
        EXPECT_DOUBLE_EQ(TakeoffWork.TempClimbC, c.tempClimbC);
        EXPECT_DOUBLE_EQ(world.McThrustTempClimbC, c.tempClimbC);
        EXPECT_EQ(world.McThrustAltitude, 3000);
    }
}

// The obstacle search starts at the field-length weight, so the first Distance call is at 22000.
// MtowObstacle keeps that weight, while the lower climb limit of 20000 still decides ChartWeight.
TEST(TakeoffDriver, ObstacleSearchStartsFromFieldLengthWeight) {
    auto& world = fake::Reset();
    world.FieldLengthLimit = 22000;
    world.ClimbLimit = 20000;
    PerfInputs.ObstacleMode = ObstacleSidChoice::SidGradient;
    PerfInputs.ObstacleHeight = 800;
    CalcTakeoff(fake::Procedures());
    EXPECT_EQ(world.DistanceWeights.front(), 22000);
    EXPECT_EQ(TakeoffResults.MtowObstacle, 22000);
    EXPECT_EQ(ChartRegisters.ChartWeight, 20000);

    // A field length beyond the maximum starts at the maximum.
    world = fake::Reset();
    world.FieldLengthLimit = 24000;
    PerfInputs.ObstacleMode = ObstacleSidChoice::Obstacle;
    PerfInputs.ObstacleHeight = 800;
    CalcTakeoff(fake::Procedures());
    EXPECT_EQ(world.DistanceWeights.front(), 23500);
}

// Above 1500 ft, the altitude for the first gradient trial rises 0.75 ft per foot of height over
// 1500, from the field's 2000 ft. So 2500 gives 2000 + 0.75 × 1000 = 2750, and 1500.5 gives
// 2000.375. The final check is at field altitude, and PressureAlt must be back to 2000 after the
// search.
TEST(TakeoffDriver, ObstacleAbove1500FeetKeepsPressureAltitude) {
    struct Case {
        double height, gradientAltitude;
    };
    const Case cases[] = {{1500, 2000}, {1500.5, 2000.375}, {2500, 2750}};
    for (const Case& c : cases) {
        auto& world = fake::Reset();
        world.RequiredGradient = 0; // met at every weight
        PerfInputs.ObstacleMode = ObstacleSidChoice::Obstacle;
        PerfInputs.ObstacleHeight = c.height;
        PerfInputs.ObstacleDistDER = 30000;
        PerfInputs.PressureAlt = 2000;
        CalcTakeoff(fake::Procedures());
        EXPECT_EQ(world.SecondSegmentAltitudes.front(), c.gradientAltitude) << c.height;
        EXPECT_EQ(world.SecondSegmentAltitudes.back(), 2000) << c.height; // at the maximum takeoff weight
        EXPECT_EQ(PerfInputs.PressureAlt, 2000) << c.height;
        EXPECT_EQ(PerfInputs.ChartTemp, 59) << c.height;
    }
}

// An off-chart field-length or obstacle limit sets OffChart and weight 0, but the driver still
// runs every step through Vref, unlike the climb limit, which stops at once.
TEST(TakeoffDriver, OffChartLimitsGoOnToTheEnd) {
    // Field-length search off the chart: the driver goes on at weight 0.
    auto& world = fake::Reset();
    world.FieldLengthLimit = 0;
    PerfInputs.ObstacleMode = ObstacleSidChoice::SidGradient;
    PerfInputs.ObstacleHeight = 500;
    CalcTakeoff(fake::Procedures());
    EXPECT_TRUE(PerfInputs.OffChart);
    EXPECT_EQ(ChartRegisters.ChartWeight, 0);
    EXPECT_EQ(world.Calls.back(), "Vref");

    // Obstacle search off the chart.
    world = fake::Reset();
    // A gradient no weight meets drives MtowObstacle and ChartWeight to 0. The altitude used
    // during the search for the 2000 ft obstacle must not be left in PressureAlt.
    world.RequiredGradient = 50;
    PerfInputs.ObstacleMode = ObstacleSidChoice::Obstacle;
    PerfInputs.ObstacleHeight = 2000;
    PerfInputs.PressureAlt = 1000;
    CalcTakeoff(fake::Procedures());
    EXPECT_TRUE(PerfInputs.OffChart);
    EXPECT_EQ(TakeoffResults.MtowObstacle, 0);
    EXPECT_EQ(ChartRegisters.ChartWeight, 0);
    EXPECT_EQ(PerfInputs.PressureAlt, 1000);
}

// TakeoffResults.V1 becomes the lower of V1 and VR, so 130 against 125 gives 125. VR itself is
// never changed.
TEST(TakeoffDriver, V1NeverAboveVR) {
    struct Case {
        double v1, vr, expected;
    };
    const Case cases[] = {{130, 125, 125}, {120, 125, 120}, {125, 125, 125}};
    for (const Case& c : cases) {
        auto& world = fake::Reset();
        world.V1 = c.v1;
        world.VR = c.vr;
        CalcTakeoff(fake::Procedures());
        EXPECT_EQ(TakeoffResults.V1, c.expected);
        EXPECT_EQ(TakeoffResults.VR, c.vr);
    }
}

// Remaining runway is length minus the 5000 ft distance, rounded half to even: 2500.5 gives 2500,
// 2501.5 gives 2502, and -0.5 gives 0. The obstacle's distance from takeoff adds this rounded
// value to its 10000 ft from the runway end.
TEST(TakeoffDriver, RunwayRemainingAtTheMaximumWeightRoundsHalfToEven) {
    // Maximum takeoff weight 20000 lb: takeoff distance 5000 ft.
    struct Case {
        double runwayLength;
        int16_t remaining;
    };
    const Case cases[] = {{7500.5, 2500}, {7501.5, 2502}, {4999.5, 0}};
    for (const Case& c : cases) {
        auto& world = fake::Reset();
        world.FieldLengthLimit = 20000;
        PerfInputs.RunwayLength = c.runwayLength;
        PerfInputs.ObstacleMode = ObstacleSidChoice::Obstacle;
        PerfInputs.ObstacleHeight = 800;
        PerfInputs.ObstacleDistDER = 10000;
        CalcTakeoff(fake::Procedures());
        EXPECT_EQ(TakeoffWork.RunwayRemaining, c.remaining) << c.runwayLength;
        EXPECT_EQ(TakeoffWork.ObstacleDistFromTO, c.remaining + 10000.0) << c.runwayLength;
    }
}
