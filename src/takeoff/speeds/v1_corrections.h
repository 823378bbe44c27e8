// The V1 corrections. Each works on the V1 in ChartResult as the step before left it and writes it back;
// each reads its option from PerfInputs and leaves the value alone when the option does not apply.
#pragma once

void V1SlopeCorrectionRbOn();    // RunwaySlope, limited to -2.2..2.2 in a local copy
void V1SlopeCorrectionRbOff();   // the same with the coefficient piecewise in V1
void V1AntiIceCorrectionRbOn();  // AntiIceMode 2 (full) only
void V1AntiIceCorrectionRbOff(); // AntiIceMode 2 (full) only
void V1AntiSkidCorrection();     // AntiSkid 0 (off) only; rudder boost on only
