// The altitude curves of the VR and V2 charts and the one routine that evaluates them.
#pragma once

#include "charts/piecewise.h"

// Thirteen curves of weight per rudder-boost setting, for the altitudes 0..10000 by 1000, 12000, 14000.
struct SpeedCurveSet {
    const PiecewiseLine* On[13];
    const PiecewiseLine* Off[13];
};

// Fills BandValue slots 0..12 with the curves of the current rudder boost at ChartWeight and interpolates
// them at PressureAlt into ChartResult.
void EvaluateSpeedCurves(const SpeedCurveSet& curves);
