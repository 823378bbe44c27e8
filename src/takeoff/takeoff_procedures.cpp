// The table of the aircraft's chart procedures, and the computations that run over it.
#include "takeoff/takeoff_procedures.h"

#include "landing/vref.h"
#include "takeoff/distance/takeoff_distance.h"
#include "takeoff/field_length_search.h"
#include "takeoff/gradients/climb_gradients.h"
#include "takeoff/gradients/obstacle_gradient.h"
#include "takeoff/limits/brake_energy_limit.h"
#include "takeoff/limits/climb_limit.h"
#include "takeoff/obstacle_search.h"
#include "takeoff/speeds/takeoff_speeds.h"
#include "takeoff/takeoff_driver.h"
#include "takeoff/thrust/mc_thrust.h"
#include "takeoff/thrust/thrust.h"

// Builds the table once, on the first call, as a function-local static, so every later call
// returns the same object. The wrappers below reach the charts through it.
const TakeoffProcedures& ChartProcedures() {
    // Each field has type void(*)(), so for FieldLengthLimitDry and FieldLengthLimitCond, which
    // also have overloads taking a table, the field's type picks the parameterless overload
    // defined below, and that overload passes this same table back in.
    static const TakeoffProcedures procedures{
        .ClimbLimitTO = ClimbLimitTO,
        .BrakeEnergyLimitTO = BrakeEnergyLimitTO,
        .FieldLengthLimitDry = FieldLengthLimitDry,
        .FieldLengthLimitCond = FieldLengthLimitCond,
        .TakeoffDistanceCalc = TakeoffDistanceCalc,
        .V1Calc = V1Calc,
        .VRCalc = VRCalc,
        .V2Calc = V2Calc,
        .ObstacleGradientCalc = ObstacleGradientCalc,
        .NearObstacleGradientCalc = NearObstacleGradientCalc,
        .NetSecondSegGradientCalc = NetSecondSegGradientCalc,
        .NetFinalSegGradientCalc = NetFinalSegGradientCalc,
        .TakeoffThrustCalc = TakeoffThrustCalc,
        .AprThrustCalc = AprThrustCalc,
        .McThrustCalc = McThrustCalc,
        .VrefCalc = VrefCalc,
    };
    return procedures;
}

// Runs the driver over the aircraft's own charts. A test or measurement passes its own table to
// the overload instead.
void CalcTakeoff() {
    CalcTakeoff(ChartProcedures());
}

// The two obstacle-limit searches and the two field-length searches get parameterless forms here,
// so callers and the table's function-pointer fields can use them without a table argument.
void ObstacleLimitLow() {
    ObstacleLimitLow(ChartProcedures());
}

void ObstacleLimitHigh() {
    ObstacleLimitHigh(ChartProcedures());
}

void FieldLengthLimitDry() {
    FieldLengthLimitDry(ChartProcedures());
}

void FieldLengthLimitCond() {
    FieldLengthLimitCond(ChartProcedures());
}
