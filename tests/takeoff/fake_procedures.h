// Stand-in chart procedures with simple, known answers, and a log of what the driver called.
#pragma once

#include <string>
#include <vector>

#include "base/shared_state.h"
#include "takeoff/takeoff_procedures.h"

namespace fake {

// World holds the answers each procedure gives and records what the code under test passed in. One
// instance is shared by every procedure, and Reset replaces it wholesale, so each test starts from
// these defaults.
struct World {
    // What the limit procedures leave.
    double ClimbLimit = 23500;
    double BrakeEnergyLimit = 23500;
    // FieldLength writes this value both as the result and as ChartWeight; a zero also sets
    // PerfInputs.OffChart.
    double FieldLengthLimit = 23500; // 0: the search ran off the chart
    // Takeoff distance = weight x DistancePerLb.
    double DistancePerLb = 0.25;
    // The requirement: this gradient, the near case while the obstacle is closer than NearWithin.
    double RequiredGradient = -10;
    // With NearWithin at 0, no obstacle distance of zero or more counts as closer, so by default
    // the requirement picks the second-segment case.
    double NearWithin = 0;
    // Second-segment gradient = (25000 - weight) / 1000 - pressure altitude / 1000; the near-obstacle
    // gradient one point less.
    double V1 = 110, VR = 115, V2 = 120;

    // Procedure names in the order they were called, so a test can check which procedures ran and
    // in what sequence.
    std::vector<std::string> Calls;
    std::vector<double> DistanceWeights;        // ChartWeight at each distance computation
    std::vector<double> DistanceAltitudes;      // PressureAlt at each distance computation
    std::vector<double> SecondSegmentAltitudes; // PressureAlt at each second-segment gradient
    // These hold the inputs seen at the latest call of the matching procedure; each call
    // overwrites them instead of appending.
    double McThrustTempClimbC = 0, McThrustAltitude = 0;
    double FinalSegChartTemp = 0, FinalSegAltitude = 0;
    double VrefWeight = 0, VrefAltitude = 0, VrefChartTemp = 0;
};

// A function-local static gives one World for the whole test binary, created on first use. State
// carries over between tests unless Reset is called.
inline World& TheWorld() {
    static World world;
    return world;
}

// Worked example: at 20000 lb and pressure altitude 2000, (25000 - 20000) / 1000 - 2000 / 1000 = 5
// - 2 = 3.
inline double SecondSegment() {
    return (25000 - ChartRegisters.ChartWeight) / 1000 - PerfInputs.PressureAlt / 1000;
}

inline void Log(const char* name) {
    TheWorld().Calls.emplace_back(name);
}

// Both field-length procedures share this, so dry and condition-corrected runways give the same
// weight; only the logged name tells them apart.
inline void FieldLength() {
    auto& w = TheWorld();
    TakeoffResults.MtowFieldLength = w.FieldLengthLimit;
    // TakeoffDistanceCalc, the gradient procedures and Vref here all read ChartWeight, so this
    // sets the weight they see next unless the caller changes it.
    ChartRegisters.ChartWeight = w.FieldLengthLimit;
    // Only a zero sets the flag, and nothing here clears it; Reset or the caller must clear it.
    if (w.FieldLengthLimit == 0) PerfInputs.OffChart = true;
}

// Built once, on the first call. The lambdas capture nothing and read TheWorld when called, so
// changes made to World after the table exists still take effect.
inline const TakeoffProcedures& Procedures() {
    static const TakeoffProcedures procedures{
        .ClimbLimitTO =
            [] {
                Log("Climb");
                TakeoffResults.MtowClimb = TheWorld().ClimbLimit;
            },
        .BrakeEnergyLimitTO =
            [] {
                Log("BrakeEnergy");
                TakeoffResults.MtowBrakeEnergy = TheWorld().BrakeEnergyLimit;
            },
        .FieldLengthLimitDry =
            [] {
                Log("FieldLengthDry");
                FieldLength();
            },
        .FieldLengthLimitCond =
            [] {
                Log("FieldLengthCond");
                FieldLength();
            },
        .TakeoffDistanceCalc =
            [] {
                auto& w = TheWorld();
                Log("Distance");
                w.DistanceWeights.push_back(ChartRegisters.ChartWeight);
                w.DistanceAltitudes.push_back(PerfInputs.PressureAlt);
                // Distance grows in step with weight: 20000 lb at the default 0.25 ft per lb gives
                // 5000 ft.
                TakeoffResults.TakeoffDistance = ChartRegisters.ChartWeight * w.DistancePerLb;
            },
        .V1Calc =
            [] {
                Log("V1");
                TakeoffResults.V1 = TheWorld().V1;
            },
        .VRCalc =
            [] {
                Log("VR");
                TakeoffResults.VR = TheWorld().VR;
            },
        .V2Calc =
            [] {
                Log("V2");
                TakeoffResults.V2 = TheWorld().V2;
            },
        .ObstacleGradientCalc =
            [] {
                auto& w = TheWorld();
                Log("Requirement");
                TakeoffWork.ObstacleGradReq = w.RequiredGradient;
                // The comparison is strict, so an obstacle exactly at NearWithin takes the
                // second-segment case.
                TakeoffWork.ObstacleCase = TakeoffWork.ObstacleDistFromTO < w.NearWithin
                                               ? ObstacleCheckKind::NearObstacle
                                               : ObstacleCheckKind::SecondSegment;
            },
        .NearObstacleGradientCalc =
            [] {
                Log("NearGradient");
                // The result goes only to ChartResult, not to a TakeoffResults member. It is one
                // point below the second-segment gradient at the same weight and altitude.
                ChartRegisters.ChartResult = SecondSegment() - 1;
            },
        .NetSecondSegGradientCalc =
            [] {
                Log("SecondSegment");
                TheWorld().SecondSegmentAltitudes.push_back(PerfInputs.PressureAlt);
                TakeoffResults.NetSecondSegGradient = SecondSegment();
            },
        .NetFinalSegGradientCalc =
            [] {
                Log("FinalSegment");
                TheWorld().FinalSegChartTemp = PerfInputs.ChartTemp;
                TheWorld().FinalSegAltitude = TakeoffWork.FinalSegAltitude;
                TakeoffResults.NetFinalSegGradient = 3;
            },
        .TakeoffThrustCalc =
            [] {
                Log("TakeoffThrust");
                TakeoffResults.TakeoffThrustPct = 95;
            },
        .AprThrustCalc =
            [] {
                Log("AprThrust");
                TakeoffResults.AprThrustPct = 98;
            },
        .McThrustCalc =
            [] {
                Log("McThrust");
                TheWorld().McThrustTempClimbC = TakeoffWork.TempClimbC;
                TheWorld().McThrustAltitude = PerfInputs.PressureAlt;
                TakeoffResults.McThrustPct = 92;
            },
        .VrefCalc =
            [] {
                Log("Vref");
                TheWorld().VrefWeight = ChartRegisters.ChartWeight;
                TheWorld().VrefAltitude = PerfInputs.PressureAlt;
                TheWorld().VrefChartTemp = PerfInputs.ChartTemp;
                // Vref is written to LandingResults, not TakeoffResults.
                LandingResults.Vref = 130;
            },
    };
    return procedures;
}

// A fresh shared state and world: sea level, 15 degrees C, a dry 7000-ft runway, no obstacle.
inline World& Reset() {
    // The shared state is cleared and the startup constants are set first, so the inputs below are
    // written last and override any value those two calls leave.
    ResetSharedState();
    SetStartupConstants();
    // Assigning a fresh World empties the call log and the recordings and restores the default
    // limits and speeds.
    TheWorld() = World{};
    PerfInputs.PressureAlt = 0;
    PerfInputs.ChartTemp = 15;
    PerfInputs.OatC = 15;
    PerfInputs.RunwayLength = 7000;
    PerfInputs.RwyCondition = RunwayConditionKind::Dry;
    PerfInputs.RwyCondFactorTO = 1;
    PerfInputs.ObstacleMode = ObstacleSidChoice::Neither;
    return TheWorld();
}

} // namespace fake
