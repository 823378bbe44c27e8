// The landing computation: every landing procedure in its fixed order on the shared state.
#include "landing/landing_driver.h"

#include "base/numbers.h"
#include "base/shared_state.h"
#include "landing/abnormal_speeds.h"
#include "landing/go_around_thrust.h"
#include "landing/landing_brake_limits.h"
#include "landing/landing_climb_gradients.h"
#include "landing/landing_climb_limit.h"
#include "landing/landing_procedures.h"
#include "landing/landing_searches.h"
#include "landing/vref.h"

void CalcLanding(const LandingProcedures& procedures) {
    // Every landing chart reads degrees Fahrenheit.
    PerfInputs.ChartTemp = PerfInputs.ChartTemp * 9 / 5 + 32;

    if (PerfInputs.EnteredWeight < AircraftLimits.MinChartWeightLD)
        PerfInputs.EnteredWeight = AircraftLimits.MaxLandingWeight;
    ChartRegisters.ChartWeight = PerfInputs.EnteredWeight;

    // The climb limit and gradients while ChartWeight still holds the landing weight.
    ClimbLimitWeightCalc();
    if (LandingResults.MlwClimb > AircraftLimits.MaxTakeoffWeight)
        LandingResults.MlwClimb = AircraftLimits.MaxTakeoffWeight;
    LandClimbGradientCalc();
    ApprClimbGradientCalc();

    // The searches move ChartWeight over their trial weights.
    LandingDistLimit(procedures);
    FactoredDistLimit(procedures);
    LandingResults.MlwLandingDist = RoundHalfUp(LandingResults.MlwLandingDist);
    LandingResults.MlwFactoredDist = RoundHalfUp(LandingResults.MlwFactoredDist);

    ChartRegisters.ChartWeight = PerfInputs.EnteredWeight;
    procedures.CalcLandingDistance();
    LandingResults.FactoredLandingDist = LandingResults.LandingDistance / 0.6;

    VrefCalc();
    ApproachClimbSpeedCalc();
    TurnAroundLimitLD();
    BrakeEnergyLimitLD();
    VappFlapsUpCalc();
    VappFlaps8Calc();
    VappFlaps20Calc();
    GoAroundThrustCalc();
}
