// Landing procedures whose charts are not in yet: each leaves its result at its start-up value 0.
#include "landing/abnormal_speeds.h"
#include "landing/go_around_thrust.h"
#include "landing/landing_brake_limits.h"
#include "landing/landing_climb_gradients.h"
#include "landing/landing_climb_limit.h"

void ClimbLimitWeightCalc() {}
void LandClimbGradientCalc() {}
void ApprClimbGradientCalc() {}
void TurnAroundLimitLD() {}
void BrakeEnergyLimitLD() {}
void VappFlapsUpCalc() {}
void VappFlaps8Calc() {}
void VappFlaps20Calc() {}
void GoAroundThrustCalc() {}
