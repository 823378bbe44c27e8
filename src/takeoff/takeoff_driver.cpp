// The takeoff computation driver, in its fixed order of limits, least weight, results at that weight,
// final segment and return Vref.
#include "takeoff/takeoff_driver.h"

#include "base/shared_state.h"
#include "takeoff/obstacle_search.h"
#include "takeoff/takeoff_procedures.h"

namespace {

double Fahrenheit(double celsius) {
    return celsius * 9 / 5 + 32;
}

void CapAtMaxTakeoffWeight(double& weight) {
    if (weight > AircraftLimits.MaxTakeoffWeight) weight = AircraftLimits.MaxTakeoffWeight;
}

// SID or obstacle limit. The search starts from the field-length-limited weight; the climb and brake
// energy limits enter only in the least weight.
void ObstacleLimit(const TakeoffProcedures& procedures) {
    auto& results = TakeoffResults;
    if (PerfInputs.ObstacleMode == ObstacleSidChoice::Neither) {
        TakeoffWork.ObstacleGradReq = -10;
        results.MtowObstacle = AircraftLimits.MaxTakeoffWeight;
        TakeoffWork.ObstacleCase = ObstacleCheckKind::SecondSegment;
    } else {
        ChartRegisters.ChartWeight = AircraftLimits.MaxTakeoffWeight;
        if (results.MtowFieldLength < ChartRegisters.ChartWeight)
            ChartRegisters.ChartWeight = results.MtowFieldLength;
        if (PerfInputs.ObstacleHeight > 1500)
            ObstacleLimitHigh(procedures);
        else
            ObstacleLimitLow(procedures);
    }
    CapAtMaxTakeoffWeight(results.MtowObstacle);
    if (PerfInputs.ObstacleMode > 0 && results.MtowObstacle < AircraftLimits.MinChartWeightTO)
        PerfInputs.OffChart = true;
}

// The least limit, capped at the maximum takeoff weight and at a proposed weight. Equal weights keep the
// one taken first.
double LeastWeight() {
    const auto& results = TakeoffResults;
    double weight = results.MtowFieldLength;
    if (results.MtowClimb < weight) weight = results.MtowClimb;
    if (results.MtowBrakeEnergy < weight) weight = results.MtowBrakeEnergy;
    if (results.MtowObstacle < weight) weight = results.MtowObstacle;
    CapAtMaxTakeoffWeight(weight);
    if (PerfInputs.EnteredWeight != 0 && weight > PerfInputs.EnteredWeight) weight = PerfInputs.EnteredWeight;
    return weight;
}

// Height and altitude of the final segment and the outside air temperature there, 2 degrees C colder
// per 1000 ft above the field.
void FinalSegment() {
    auto& work = TakeoffWork;
    const auto& inputs = PerfInputs;
    work.FinalSegAltitude = inputs.PressureAlt + 400;
    work.OatFSaved = inputs.ChartTemp;
    work.ObstacleClearHeight = 400;
    work.FinalSegHeight = 400;
    if (inputs.ObstacleMode > 0) {
        work.ObstacleClearHeight = inputs.ObstacleHeight + 0.008 * work.ObstacleDistFromTO;
        work.FinalSegHeight = work.ObstacleClearHeight < 1500 ? 1500 : work.ObstacleClearHeight;
        work.FinalSegAltitude = work.FinalSegHeight + inputs.PressureAlt;
    }
    work.TempClimbC = inputs.OatC - (work.FinalSegAltitude - inputs.PressureAlt) * 2 / 1000;
}

} // namespace

void CalcTakeoff(const TakeoffProcedures& procedures) {
    auto& inputs = PerfInputs;
    auto& results = TakeoffResults;
    auto& weight = ChartRegisters.ChartWeight;
    const auto& limits = AircraftLimits;

    const double fieldAltitude = inputs.PressureAlt;
    inputs.ChartTemp = Fahrenheit(inputs.ChartTemp);
    inputs.OffChart = false;

    procedures.ClimbLimitTO();
    CapAtMaxTakeoffWeight(results.MtowClimb);
    if (results.MtowClimb < limits.MinChartWeightTO) {
        results.MtowClimb = 0;
        inputs.OffChart = true;
        return;
    }

    procedures.BrakeEnergyLimitTO();
    CapAtMaxTakeoffWeight(results.MtowBrakeEnergy);

    if (inputs.RwyCondition == RunwayConditionKind::Dry)
        procedures.FieldLengthLimitDry();
    else
        procedures.FieldLengthLimitCond();
    CapAtMaxTakeoffWeight(results.MtowFieldLength);

    ObstacleLimit(procedures);

    weight = LeastWeight();

    procedures.TakeoffDistanceCalc();
    // (the obstacle clearance height of a request without obstacle is set with the final segment)
    if (inputs.ObstacleMode != 0) SetObstacleDistanceFromTakeoff();

    procedures.V1Calc();
    procedures.VRCalc();
    // The charts can put V1 above VR at some corners; V1 may never exceed VR.
    if (results.V1 > results.VR) results.V1 = results.VR;
    procedures.V2Calc();
    if (inputs.ObstacleMode != 0) procedures.ObstacleGradientCalc();
    procedures.NetSecondSegGradientCalc();
    procedures.TakeoffThrustCalc();
    procedures.AprThrustCalc();

    inputs.PressureAlt = fieldAltitude;
    FinalSegment();

    // Maximum continuous thrust takes the climb-out temperature at the field altitude; the final
    // segment gradient takes it at the final-segment altitude.
    procedures.McThrustCalc();
    inputs.ChartTemp = Fahrenheit(TakeoffWork.TempClimbC);
    procedures.NetFinalSegGradientCalc();

    inputs.PressureAlt = fieldAltitude;
    inputs.ChartTemp = TakeoffWork.OatFSaved;
    procedures.VrefCalc();
}
