// The SID and obstacle weight searches.
#include "takeoff/obstacle_search.h"

#include <cmath>
#include <limits>

#include "base/numbers.h"
#include "base/shared_state.h"
#include "takeoff/takeoff_procedures.h"

// Example: runway 6000 ft and distance 5234.5 ft give 765.5, rounded half to even to 766. A NaN
// difference or one below -32768 gives -32768, and one above 32767 gives 32767.
int16_t RunwayRemainingFeet(double runwayLength, double takeoffDistance) {
    constexpr double Lowest = std::numeric_limits<int16_t>::min();
    constexpr double Highest = std::numeric_limits<int16_t>::max();
    double feet = RoundHalfEven(runwayLength - takeoffDistance);
    // NaN fails every comparison, so it is tested on its own before the range checks.
    if (std::isnan(feet) || feet < Lowest) return static_cast<int16_t>(Lowest); // no runway to spare
    if (feet > Highest) return static_cast<int16_t>(Highest);
    return static_cast<int16_t>(feet);
}

void SetObstacleDistanceFromTakeoff() {
    TakeoffWork.RunwayRemaining =
        RunwayRemainingFeet(PerfInputs.RunwayLength, TakeoffResults.TakeoffDistance);
    // The sum uses the clamped remaining runway, so it needs TakeoffDistance already computed at
    // the current ChartWeight.
    TakeoffWork.ObstacleDistFromTO = TakeoffWork.RunwayRemaining + PerfInputs.ObstacleDistDER;
}

namespace {

// Takeoff distance at ChartWeight, the obstacle's distance from its end and the gradient it requires.
void DistanceAndRequirement(const TakeoffProcedures& procedures) {
    // The obstacle distance is derived from the takeoff distance, so that comes first; the
    // gradient requirement is computed last.
    procedures.TakeoffDistanceCalc();
    SetObstacleDistanceFromTakeoff();
    procedures.ObstacleGradientCalc();
}

bool SecondSegmentMeetsRequirement(const TakeoffProcedures& procedures) {
    procedures.NetSecondSegGradientCalc();
    return TakeoffResults.NetSecondSegGradient >= TakeoffWork.ObstacleGradReq;
}

} // namespace

// Example: start 20000 lb and floor 14000 lb give steps of 150, 7.5 and 0.375 lb. A start weight
// that already passes is kept without stepping.
void SearchObstacleWeight(const std::function<bool()>& trial) {
    double& weight = ChartRegisters.ChartWeight;
    const double floorWeight = AircraftLimits.MinChartWeightTO;
    if (trial()) {
        TakeoffResults.MtowObstacle = weight;
        return;
    }
    double step = (weight - floorWeight) / 40;
    double previous = weight;
    for (int level = 0; level < 3; ++level) {
        if (level > 0) {
            // Each finer level scans only below the last weight that failed.
            weight = previous;
            step /= 20;
        }
        bool passed = false;
        while (!passed) {
            previous = weight;
            weight -= step;
            passed = trial();
            // Only a failing trial at or below the floor ends the search early. ChartWeight is
            // left at that weight and MtowObstacle is 0.
            if (!passed && std::floor(weight) <= std::floor(floorWeight)) {
                TakeoffResults.MtowObstacle = 0;
                PerfInputs.OffChart = true;
                return;
            }
        }
    }
    TakeoffResults.MtowObstacle = weight;
}

void ObstacleLimitLow(const TakeoffProcedures& procedures) {
    // The near-obstacle case compares the gradient left in ChartResult with the requirement,
    // instead of the second-segment gradient.
    SearchObstacleWeight([&procedures] {
        DistanceAndRequirement(procedures);
        if (TakeoffWork.ObstacleCase == ObstacleCheckKind::NearObstacle) {
            procedures.NearObstacleGradientCalc();
            return ChartRegisters.ChartResult >= TakeoffWork.ObstacleGradReq;
        }
        return SecondSegmentMeetsRequirement(procedures);
    });
}

void ObstacleLimitHigh(const TakeoffProcedures& procedures) {
    const double fieldAltitude = PerfInputs.PressureAlt;
    SearchObstacleWeight([&procedures, fieldAltitude] {
        // The distance and the requirement belong to the field; the climb to the obstacle's height.
        PerfInputs.PressureAlt = fieldAltitude;
        DistanceAndRequirement(procedures);
        // Example: field 1000 ft and obstacle 2500 ft give 1000 + 0.75 * 1000 = 1750 ft for the
        // climb.
        PerfInputs.PressureAlt = fieldAltitude + 0.75 * (PerfInputs.ObstacleHeight - 1500);
        bool passed = SecondSegmentMeetsRequirement(procedures);
        PerfInputs.PressureAlt = fieldAltitude;
        return passed;
    });
    // PressureAlt is restored again after the search, whichever way it ended.
    PerfInputs.PressureAlt = fieldAltitude;
}
