// Folder src/takeoff/thrust/: takeoff, APR and maximum continuous thrust with their charts and their table
// forms; it includes src/base/ and src/charts/.
//
// Takeoff and APR thrust settings, each from one of three charts chosen by the anti-ice selection.
#pragma once

void TakeoffThrustCalc(); // writes TakeoffThrustPct
void AprThrustCalc();     // writes AprThrustPct

// The charts; only the two procedures above call them.
void TakeoffThrustNoAntiIce();
void TakeoffThrustNacHeat();
void TakeoffThrustFullAntiIce();
void AprThrustNoAntiIce();
void AprThrustNacHeat();
void AprThrustFullAntiIce();
