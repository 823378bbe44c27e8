#include "takeoff/gradients/obstacle_gradient.h"

#include <gtest/gtest.h>

#include "base/shared_state.h"

namespace {

struct ObstacleCaseRow {
    double height, distance;
    double expectedCase, expectedGradient, tolerance;
};

void RunRequirement(double height, double distance) {
    ResetSharedState();
    SetStartupConstants();
    PerfInputs.ObstacleHeight = height;
    TakeoffWork.ObstacleDistFromTO = distance;
    ObstacleGradientCalc();
}

} // namespace

TEST(ObstacleGradient, WorkedPoints) {
    const ObstacleCaseRow rows[] = {
        {100, 2000, 1, 3.2176, 5e-5},   // near case, r = 0.0325
        {100, 5000, 2, 2.3830, 5e-5},   // near method beyond Z10, between W2 and W3
        {1000, 9000, 2, 11.4481, 5e-5}, // far method, between X3 and X4
        {500, 20000, 2, 2.5864, 5e-5},  // far method beyond Lim, below Y3
        {35, 1000, 1, 0, 0},            // obstacle at screen height
        {35, 3000, 1, 0, 0},
    };
    for (const auto& row : rows) {
        RunRequirement(row.height, row.distance);
        EXPECT_EQ(TakeoffWork.ObstacleCase, row.expectedCase) << row.height << " " << row.distance;
        EXPECT_NEAR(TakeoffWork.ObstacleGradReq, row.expectedGradient, row.tolerance)
            << row.height << " " << row.distance;
    }
    RunRequirement(0, 1000);
    EXPECT_LT(TakeoffWork.ObstacleGradReq, 0);
}

TEST(ObstacleGradient, MethodLimitsAreInclusive) {
    struct Row {
        double height, distance;
        bool near;
    };
    for (const Row& row : {Row{700, 10000, true}, Row{700.5, 10000, false}, Row{700, 10000.5, false}}) {
        RunRequirement(row.height, row.distance);
        double chosen = TakeoffWork.ObstacleGradReq;
        ObstacleGradientNear();
        double nearValue = TakeoffWork.ObstacleGradReq;
        ObstacleGradientFar();
        double farValue = TakeoffWork.ObstacleGradReq;
        ASSERT_NE(nearValue, farValue);
        EXPECT_EQ(chosen, row.near ? nearValue : farValue) << row.height << " " << row.distance;
    }
}

TEST(ObstacleGradient, PointOnALineTakesThatLinesGradient) {
    // Distance lines: D on X1 lies in the segment beyond X1 with r = 1.
    const double h = 1000;
    RunRequirement(h, 6.375 * h + 137.5);
    EXPECT_EQ(TakeoffWork.ObstacleGradReq, 16);
    // Near second-segment lines: on Z3 (12.3 %), on Z10 the first height segment at W0 = 4.9 % (about,
    // since W0 is Z10 in rounded height form).
    RunRequirement(600, 8.102703 * 600 + 226.108);
    EXPECT_EQ(TakeoffWork.ObstacleCase, 2);
    EXPECT_DOUBLE_EQ(TakeoffWork.ObstacleGradReq, 12.3);
    RunRequirement(600, 20.274914 * 600 + 558.763);
    ObstacleGradientNear(); // D is past the near method's reach here
    EXPECT_NEAR(TakeoffWork.ObstacleGradReq, 4.9, 0.01);
    // The far chart runs on across its limit: just either side of Lim at H = 1000 the requirement is 6 %.
    for (double d : {17040.322, 17040.324}) {
        RunRequirement(1000, d);
        EXPECT_NEAR(TakeoffWork.ObstacleGradReq, 6, 0.001) << d;
    }
}

TEST(ObstacleGradient, NearCurveMeetsItsBreaks) {
    // The near requirement is continuous and gives 1, 3, 5, 7, 9, 12 and 14 % at its breaks.
    const double bounds[] = {0.01131974,  0.030154904, 0.050108511, 0.070994832,
                             0.090046831, 0.119907613, 0.139473684};
    const double atBreak[] = {1, 3, 5, 7, 9, 12, 14};
    const double h = 60; // r = 25 / D
    for (int i = 0; i < 7; ++i) {
        RunRequirement(h, 25 / bounds[i]);
        ASSERT_EQ(TakeoffWork.ObstacleCase, 1) << i;
        double above = TakeoffWork.ObstacleGradReq;
        RunRequirement(h, 25 / (bounds[i] * (1 - 1e-12)));
        double below = TakeoffWork.ObstacleGradReq;
        EXPECT_NEAR(above, atBreak[i], 2e-4) << i;
        EXPECT_NEAR(below, above, 2e-4) << i;
    }
}

TEST(ObstacleGradient, NoDistanceToClimbIn) {
    // D = 0 in the near case: nothing to clear at or below screen height, otherwise unreachable.
    RunRequirement(35, 0);
    EXPECT_EQ(TakeoffWork.ObstacleCase, 1);
    EXPECT_EQ(TakeoffWork.ObstacleGradReq, 0);
    RunRequirement(0, 0);
    EXPECT_EQ(TakeoffWork.ObstacleGradReq, 0);
    RunRequirement(36, 0);
    EXPECT_EQ(TakeoffWork.ObstacleCase, 1);
    EXPECT_GE(TakeoffWork.ObstacleGradReq, 1000);
    // A negative distance still works by the slope.
    RunRequirement(100, -2000);
    EXPECT_EQ(TakeoffWork.ObstacleCase, 1);
    EXPECT_DOUBLE_EQ(TakeoffWork.ObstacleGradReq, 88.3412516541899 * (65.0 / -2000));
}
