// The chart procedures the takeoff computation calls, gathered in one table so that the driver and its
// searches can also run over stand-in procedures (tests, measurements).
#pragma once

struct TakeoffProcedures {
    void (*ClimbLimitTO)();
    void (*BrakeEnergyLimitTO)();
    void (*FieldLengthLimitDry)();
    void (*FieldLengthLimitCond)();
    void (*TakeoffDistanceCalc)();
    void (*V1Calc)();
    void (*VRCalc)();
    void (*V2Calc)();
    void (*ObstacleGradientCalc)();
    void (*NearObstacleGradientCalc)();
    void (*NetSecondSegGradientCalc)();
    void (*NetFinalSegGradientCalc)();
    void (*TakeoffThrustCalc)();
    void (*AprThrustCalc)();
    void (*McThrustCalc)();
    void (*VrefCalc)();
};

// The aircraft's own chart procedures.
const TakeoffProcedures& ChartProcedures();
