// Landing procedures whose charts are not in yet: each leaves its result at its start-up value 0.
#include "landing/go_around_thrust.h"
#include "landing/landing_brake_limits.h"
#include "landing/landing_climb_gradients.h"

void LandClimbGradientCalc() {}
void ApprClimbGradientCalc() {}
void TurnAroundLimitLD() {}
void BrakeEnergyLimitLD() {}
void GoAroundThrustCalc() {}
