// The four V1 band charts: for one altitude band, V1 (kt) of the eleven weight lines at ChartTemp into
// BandValue slots 0..10 and V1 at ChartWeight into ChartResult; a band not held gives ChartResult 0.
#pragma once

void V1ChartFlaps8RbOn(double band);
void V1ChartFlaps8RbOff(double band);
void V1ChartFlaps20RbOn(double band);
void V1ChartFlaps20RbOff(double band);
