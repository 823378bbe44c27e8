// Placeholder of the landing-distance base chart until its generated table is in: every band answers 0.
#include "base/shared_state.h"
#include "landing/landing_distance.h"

void LandingDistBase(double band) {
    ChartRegisters.ChartResult = 0;
}
