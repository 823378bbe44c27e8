// Field-length weight search: step the weight down three times over with finer steps, then
// interpolate inside the last bracket for the weight whose distance equals the runway.
#include "takeoff/field_length_search.h"

#include <cmath>

#include "base/numbers.h"
#include "base/shared_state.h"
#include "takeoff/takeoff_procedures.h"

namespace {

// The distance one search compares with the runway, read right after TakeoffDistanceCalc.
using ComparedDistance = double (*)();

double DryDistance() {
    TakeoffWork.TakeoffDistanceDry = TakeoffResults.TakeoffDistance;
    return TakeoffWork.TakeoffDistanceDry;
}
double CondDistance() {
    return TakeoffWork.TakeoffDistanceCond;
}

double Trial(const TakeoffProcedures& procedures, ComparedDistance compared) {
    procedures.TakeoffDistanceCalc();
    return compared();
}

// The failure test after a trial: too long, and the next weight would be at or below the chart floor.
bool SearchFails(double d) {
    return d > PerfInputs.RunwayLength &&
           std::floor(TakeoffWork.FlNextWeight) <= std::floor(AircraftLimits.MinChartWeightTO);
}

void Fail() {
    PerfInputs.OffChart = true;
    TakeoffResults.MtowFieldLength = 0;
}

void StepDown(double step) {
    TakeoffWork.FlPrevWeight = ChartRegisters.ChartWeight;
    TakeoffWork.FlNextWeight = TakeoffWork.FlPrevWeight - step;
    ChartRegisters.ChartWeight = TakeoffWork.FlNextWeight;
}

void FieldLengthSearch(const TakeoffProcedures& procedures, ComparedDistance compared, double& firstRounded) {
    const double runway = PerfInputs.RunwayLength;
    ChartRegisters.ChartWeight = AircraftLimits.MaxTakeoffWeight;
    procedures.TakeoffDistanceCalc();
    // Only the test at the maximum weight compares the rounded distance.
    double first = compared();
    firstRounded = RoundHalfUp(first);
    if (firstRounded <= runway) {
        TakeoffResults.MtowFieldLength = ChartRegisters.ChartWeight;
        return;
    }

    double step = (ChartRegisters.ChartWeight - AircraftLimits.MinChartWeightTO) / 50;
    StepDown(step);
    for (bool done = false; !done;) {
        double d = Trial(procedures, compared);
        if (runway >= d)
            done = true;
        else
            StepDown(step);
        if (SearchFails(d)) return Fail();
    }

    double dPrev = 0, dNext = 0;
    for (int level = 0; level < 2; ++level) {
        step = step / 30;
        ChartRegisters.ChartWeight = TakeoffWork.FlPrevWeight;
        dPrev = Trial(procedures, compared);
        TakeoffWork.FlNextWeight = ChartRegisters.ChartWeight - step;
        ChartRegisters.ChartWeight = TakeoffWork.FlNextWeight;
        for (bool done = false; !done;) {
            double d = Trial(procedures, compared);
            dNext = d;
            if (runway >= d) {
                done = true;
            } else {
                StepDown(step);
                dPrev = d;
            }
            if (SearchFails(d)) return Fail();
        }
    }

    double weight = TakeoffWork.FlPrevWeight - (TakeoffWork.FlPrevWeight - TakeoffWork.FlNextWeight) *
                                                   (dPrev - runway) / (dPrev - dNext);
    if (weight > AircraftLimits.MaxTakeoffWeight) weight = AircraftLimits.MaxTakeoffWeight;
    // Some correction curves step where their pieces meet; a step inside the last bracket puts the
    // interpolated weight's distance feet past the runway, and then the lighter end of the bracket, which
    // fits, is the answer. On a smooth stretch the straight line is off by far less than the tolerance.
    constexpr double InterpolationTolerance = 0.01; // ft
    ChartRegisters.ChartWeight = weight;
    if (Trial(procedures, compared) > runway + InterpolationTolerance) weight = TakeoffWork.FlNextWeight;
    TakeoffResults.MtowFieldLength = weight;
    ChartRegisters.ChartWeight = weight;
}

} // namespace

void FieldLengthLimitDry(const TakeoffProcedures& procedures) {
    FieldLengthSearch(procedures, DryDistance, TakeoffWork.TakeoffDistanceDry);
}
void FieldLengthLimitCond(const TakeoffProcedures& procedures) {
    FieldLengthSearch(procedures, CondDistance, TakeoffWork.TakeoffDistanceCond);
}
