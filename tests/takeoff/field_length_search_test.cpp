// Field-length weight search: the heaviest weight whose distance fits, for a table of runways.
#include "takeoff/field_length_search.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/shared_state.h"
#include "takeoff/distance/takeoff_distance.h"

namespace {

// Each test starts from cleared shared state with a dry runway and factor 1. ChartTemp holds °F
// here, as the runway table's TempF column shows, so 59 is the standard day.
class FieldLengthSearch : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
        PerfInputs.FlapsTO = TakeoffFlapsSetting::Flaps8;
        PerfInputs.RudderBoost = RudderBoostSetting::On;
        PerfInputs.AntiSkid = AntiSkidSetting::On;
        PerfInputs.AprArmed = AprSetting::Armed;
        PerfInputs.RwyCondition = RunwayConditionKind::Dry;
        PerfInputs.RwyCondFactorTO = 1.0;
        PerfInputs.ChartTemp = 59;
    }
    // The compared distance at a weight, as the search sees it.
    static double DistanceAt(double weight, bool cond) {
        // DistanceAt runs the real distance procedure and returns the dry or factored distance the
        // search compares. It overwrites ChartWeight and the distance results, so read the
        // search's outputs before calling it.
        ChartRegisters.ChartWeight = weight;
        TakeoffDistanceCalc();
        return cond ? TakeoffWork.TakeoffDistanceCond : TakeoffResults.TakeoffDistance;
    }
};

} // namespace

// For each runway the search's final bracket must straddle the runway: the heavier weight overruns
// it, the lighter fits, and the answer lies between the two.
TEST_F(FieldLengthSearch, FindsTheHeaviestWeightThatFits) {
    struct Runway {
        double PressureAlt, TempF, Wind, Length;
        int16_t Flaps, Boost, Condition;
        int16_t AntiSkid = AntiSkidSetting::On, AntiIce = AntiIceSetting::Off;
    };
    // Columns follow Runway's field order. Condition 0 is dry and runs the dry procedure; any
    // other value runs the condition procedure with that condition's factor.
    const Runway runways[] = {
        {0, 59, 0, 5000, 1, 1, 0},
        {0, 59, 0, 3500, 1, 1, 0},
        {5000, 80, -5, 7000, 1, 0, 0},
        {8000, 40, 10, 6500, 2, 1, 0},
        {12500, 30, 0, 9000, 2, 0, 0},
        {2000, 95, 0, 6000, 1, 1, 1},
        {4000, 70, 5, 9000, 2, 1, 3},
        {0, 59, 0, 12000, 2, 0, 7},
        // Runways that end inside a step of the anti-skid-off and anti-ice corrections (7335 to 7340 ft
        // at 15482.6 lb, 12107 to 12114 ft at 22787.8 lb).
        {9000, 0, 30, 7338, 2, 1, 0, AntiSkidSetting::Off, AntiIceSetting::NacHt},
        {9000, 0, 30, 12111, 2, 1, 0, AntiSkidSetting::Off, AntiIceSetting::NacHt},
    };
    for (const Runway& r : runways) {
        PerfInputs.PressureAlt = r.PressureAlt;
        PerfInputs.ChartTemp = r.TempF;
        PerfInputs.WindComponent = r.Wind;
        PerfInputs.RunwayLength = r.Length;
        PerfInputs.FlapsTO = r.Flaps;
        PerfInputs.RudderBoost = r.Boost;
        PerfInputs.RwyCondition = r.Condition;
        // Condition is used as an index into DistanceFactor, so it must be a valid index.
        PerfInputs.RwyCondFactorTO = RunwayConditionKind::DistanceFactor[r.Condition];
        PerfInputs.AntiSkid = r.AntiSkid;
        PerfInputs.AntiIceMode = r.AntiIce;
        // Cleared before each row so that a flag left by an earlier row cannot trip the ASSERT
        // below.
        PerfInputs.OffChart = false;
        bool cond = r.Condition != 0;
        if (cond)
            FieldLengthLimitCond();
        else
            FieldLengthLimitDry();
        double found = TakeoffResults.MtowFieldLength;
        SCOPED_TRACE(::testing::Message() << r.PressureAlt << " ft " << r.TempF << " F runway " << r.Length
                                          << " condition " << r.Condition);
        ASSERT_FALSE(PerfInputs.OffChart);
        EXPECT_EQ(ChartRegisters.ChartWeight, found);
        double prev = TakeoffWork.FlPrevWeight, next = TakeoffWork.FlNextWeight;
        // The bracket left by the last step is 170/900 lb wide, about 0.189 lb.
        EXPECT_NEAR(prev - next, 170.0 / 900, 1e-9);
        EXPECT_LE(next, found);
        EXPECT_LE(found, prev);
        double dPrev = DistanceAt(prev, cond), dNext = DistanceAt(next, cond);
        EXPECT_GT(dPrev, r.Length);
        EXPECT_LE(dNext, r.Length);
        // The found weight's distance must lie within the bracket's distance spread of the runway
        // length, and may exceed the length by at most 0.01 ft.
        EXPECT_NEAR(DistanceAt(found, cond), r.Length, dPrev - dNext);
        EXPECT_LE(DistanceAt(found, cond), r.Length + 0.01);
    }
}

// When 23500 lb fits, no search runs. FlPrevWeight keeps the -1 set before the call, and the
// stored dry distance is 5818.7375 rounded to 5819.
TEST_F(FieldLengthSearch, MaximumWeightFitsAtOnceOnTheRoundedDistance) {
    double atMax = DistanceAt(23500, false); // 5818.7375 ft
    // floor(x + 0.5) rounds half up: 5818.7375 gives 5819, the shortest runway on which 23500 lb
    // passes. The 20000 ft runway shows that extra length changes nothing.
    for (double runway : {std::floor(atMax + 0.5), 20000.0}) {
        PerfInputs.RunwayLength = runway;
        TakeoffWork.FlPrevWeight = -1;
        FieldLengthLimitDry();
        EXPECT_EQ(TakeoffResults.MtowFieldLength, 23500);
        EXPECT_EQ(ChartRegisters.ChartWeight, 23500);
        EXPECT_EQ(TakeoffWork.TakeoffDistanceDry, 5819);
        EXPECT_EQ(TakeoffWork.FlPrevWeight, -1) << "no search";
    }
    // One foot less: the rounded distance no longer fits and the search runs.
    PerfInputs.RunwayLength = std::floor(atMax + 0.5) - 1;
    // At 5818 ft the search runs, and the answer must fall below 23500 lb but within 170 lb of it,
    // above 23330.
    FieldLengthLimitDry();
    EXPECT_LT(TakeoffResults.MtowFieldLength, 23500);
    EXPECT_GT(TakeoffResults.MtowFieldLength, 23330);
}

// Only the first test rounds, half up: 5000.4 ft fits a 5000-ft runway, 5000.5 ft does not.
TEST_F(FieldLengthSearch, FirstTestRoundsHalfUp) {
    // A wet runway sends the run through the condition procedure, while the factor set per case
    // controls the compared distance exactly.
    PerfInputs.RwyCondition = RunwayConditionKind::Wet;
    PerfInputs.RunwayLength = 5000;
    const double atMax = DistanceAt(23500, false);
    struct Rounding {
        double Distance;
        bool Fits;
    };
    for (const Rounding& r : {Rounding{5000.4, true}, Rounding{5000.5, false}}) {
        // A factor that makes the compared distance at the maximum weight exactly the case's distance.
        PerfInputs.RwyCondFactorTO = r.Distance / atMax;
        // The division can land a hair below the target, so the factor is raised one representable
        // double at a time until the computed distance reaches it.
        while (DistanceAt(23500, true) < r.Distance)
            PerfInputs.RwyCondFactorTO = std::nextafter(PerfInputs.RwyCondFactorTO, 2.0);
        ASSERT_NEAR(DistanceAt(23500, true), r.Distance, 1e-9);
        TakeoffWork.FlPrevWeight = -1;
        FieldLengthLimitCond();
        SCOPED_TRACE(r.Distance);
        if (r.Fits) {
            EXPECT_EQ(TakeoffResults.MtowFieldLength, 23500);
            // 5000.4 rounds to 5000, which equals the runway length and so fits.
            EXPECT_EQ(TakeoffWork.TakeoffDistanceCond, 5000);
            EXPECT_EQ(TakeoffWork.FlPrevWeight, -1) << "no search";
        } else {
            EXPECT_GT(TakeoffResults.MtowFieldLength, 23330);
            EXPECT_LT(TakeoffResults.MtowFieldLength, 23500);
            EXPECT_FALSE(PerfInputs.OffChart);
        }
    }
}

// With a runway 0.01 ft shorter than the distance at 15170 lb, no weight fits. The result is 0,
// OffChart is set and FlPrevWeight stays at 15170.
TEST_F(FieldLengthSearch, NothingFitsGivesZeroAndOffChart) {
    PerfInputs.RunwayLength = DistanceAt(15170, false) - 0.01;
    FieldLengthLimitDry();
    EXPECT_EQ(TakeoffResults.MtowFieldLength, 0);
    EXPECT_TRUE(PerfInputs.OffChart);
    EXPECT_DOUBLE_EQ(TakeoffWork.FlPrevWeight, 15170);

    // A fit at 15170 lb, the last coarse trial, still gives a weight.
    PerfInputs.OffChart = false;
    // At exactly the distance for 15200 lb, 15170 lb fits, and the search refines the weight to
    // within 0.2 lb of 15200.
    PerfInputs.RunwayLength = DistanceAt(15200, false);
    FieldLengthLimitDry();
    EXPECT_FALSE(PerfInputs.OffChart);
    EXPECT_NEAR(TakeoffResults.MtowFieldLength, 15200, 0.2);
}

// The condition procedure compares the factor times the dry distance. So a wet runway with factor
// 1.15 on 5500 ft gives the same weight as a dry runway of 5500 / 1.15, about 4782.6 ft.
TEST_F(FieldLengthSearch, WetRunwayComparesTheFactoredDistance) {
    PerfInputs.RwyCondition = RunwayConditionKind::Wet;
    PerfInputs.RwyCondFactorTO = 1.15;
    PerfInputs.RunwayLength = 5500;
    FieldLengthLimitCond();
    double wet = TakeoffResults.MtowFieldLength;
    EXPECT_NEAR(DistanceAt(wet, true), 5500, 0.2);
    EXPECT_NEAR(1.15 * TakeoffWork.TakeoffDistanceDry, 5500, 0.2);
    // The same weight as a dry runway 1.15 times shorter.
    PerfInputs.RwyCondition = RunwayConditionKind::Dry;
    PerfInputs.RwyCondFactorTO = 1.0;
    PerfInputs.RunwayLength = 5500 / 1.15;
    FieldLengthLimitDry();
    EXPECT_NEAR(TakeoffResults.MtowFieldLength, wet, 0.01);
    // At the first trial the rounded factored distance is stored.
    PerfInputs.RwyCondition = RunwayConditionKind::Wet;
    PerfInputs.RwyCondFactorTO = 1.15;
    PerfInputs.RunwayLength = 9000;
    FieldLengthLimitCond();
    EXPECT_EQ(TakeoffResults.MtowFieldLength, 23500);
    // 1.15 × 5818.7375 = 6691.548125, which rounds half up to 6692.
    EXPECT_EQ(TakeoffWork.TakeoffDistanceCond, std::floor(1.15 * 5818.7375 + 0.5));
}
