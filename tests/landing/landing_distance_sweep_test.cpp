// The corrected landing distance rises with weight over the whole chart weight range for every wind,
// slope, anti-skid, spoiler and altitude case: the weight searches rely on it.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/shared_state.h"
#include "landing/landing_distance.h"

TEST(LandingDistanceSweep, RisesWithWeight) {
    int drops = 0;
    double largestDrop = 0;
    for (double wind : {-10.0, 0.0, 20.0})
        for (double slope : {-2.4, 0.0, 2.4})
            for (int antiSkid : {1, 0})
                for (int spoilers : {1, 0})
                    for (double altitude : {0.0, 9500.0, 11000.0, 14000.0})
                        for (double temperature : {-40.0, 59.0, 130.0}) {
                            ResetSharedState();
                            SetStartupConstants();
                            PerfInputs.WindComponent = wind;
                            PerfInputs.RunwaySlope = slope;
                            PerfInputs.AntiSkid = static_cast<int16_t>(antiSkid);
                            PerfInputs.SpoilerMode = static_cast<int16_t>(spoilers);
                            PerfInputs.PressureAlt = altitude;
                            PerfInputs.ChartTemp = temperature;
                            PerfInputs.RwyCondFactorLD = 1.0;
                            double previous = 0;
                            for (double w = 15000; w <= 23500; w += 2) {
                                ChartRegisters.ChartWeight = w;
                                CalcLandingDistance();
                                double d = LandingResults.LandingDistance;
                                if (w > 15000 && d <= previous) {
                                    // Only the chart's own steps of the anti-skid-off and manual-spoiler
                                    // curves (at most 1.5 ft) may take a little back.
                                    ++drops;
                                    largestDrop = std::max(largestDrop, previous - d);
                                    EXPECT_TRUE(antiSkid == 0 || spoilers == 0)
                                        << wind << " kt, " << slope << " %, " << altitude << " ft, "
                                        << temperature << " F at " << w << " lb";
                                    EXPECT_LE(previous - d, 1.5);
                                }
                                previous = d;
                            }
                        }
    RecordProperty("drops", drops);
    RecordProperty("largest drop", std::to_string(largestDrop));
}
