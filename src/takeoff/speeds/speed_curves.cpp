// VR and V2: the shared evaluation of their altitude curves, and the flap selection.
#include "takeoff/speeds/speed_curves.h"

#include "base/shared_state.h"
#include "charts/band_helpers.h"
#include "takeoff/speeds/takeoff_speeds.h"

void EvaluateSpeedCurves(const SpeedCurveSet& curves) {
    const auto& set = PerfInputs.RudderBoost == RudderBoostSetting::On ? curves.On : curves.Off;
    for (int k = 0; k < 13; ++k)
        ChartRegisters.BandValue[k] = Evaluate(*set[k], ChartRegisters.ChartWeight);
    InterpAlt0to14000Fine();
}

void VRCalc() {
    if (PerfInputs.FlapsTO == TakeoffFlapsSetting::Flaps8)
        VRFlaps8();
    else
        VRFlaps20();
}

void V2Calc() {
    if (PerfInputs.FlapsTO == TakeoffFlapsSetting::Flaps8)
        V2Flaps8();
    else
        V2Flaps20();
}
