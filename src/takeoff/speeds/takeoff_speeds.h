// Folder src/takeoff/speeds/: V1, VR and V2 with their charts, curves and corrections; it includes src/base/
// and src/charts/.
//
// Takeoff speeds: V1 (chart by flaps and rudder boost, interpolated between altitude bands and corrected),
// VR and V2 (altitude curves of weight). Each works on the shared records and writes TakeoffResults.
#pragma once

// The entry points of the takeoff computation.
void V1Calc(); // V1 for FlapsTO and RudderBoost at PressureAlt, ChartTemp (deg F) and ChartWeight
void VRCalc(); // VR for FlapsTO and RudderBoost at PressureAlt and ChartWeight
void V2Calc(); // V2 for FlapsTO and RudderBoost at PressureAlt and ChartWeight

// The V1 procedures that V1Calc chooses between.
void V1Flaps8RbOn();
void V1Flaps8RbOff();
void V1Flaps20RbOn();
void V1Flaps20RbOff();

// The VR and V2 chart procedures that VRCalc and V2Calc choose between.
void VRFlaps8();
void VRFlaps20();
void V2Flaps8();
void V2Flaps20();
