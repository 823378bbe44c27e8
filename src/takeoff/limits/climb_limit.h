// Climb-limited takeoff weight: the flaps 20 and flaps 8 climb-limit charts and the uphill-slope penalty.
#pragma once

void ClimbLimitTO();       // writes MtowClimb
void ClimbWeightFlaps20(); // the charts; only ClimbLimitTO calls them
void ClimbWeightFlaps8();
