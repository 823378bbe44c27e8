// Steps that the corrections of both rudder-boost settings share: the uphill frame and the altitude step.
#pragma once

struct PolyPiece;

// The uphill step on the working distance in ChartResult, when RunwaySlope > 0: slope limited to 2.2 %
// in RunwaySlope while it runs, slot 0 = 2000, the 14 guide lines (one polynomial of the slope each) at s'
// into slots 1..14, interpolation in distance, and 1.02 times the result for an entered slope above 2.2 %.
// With orderGuideLines the guide values are made non-decreasing across the slots first and the step never
// shortens the distance it received.
void UphillSlopeStep(double enteredSlope, const PolyPiece (&guideLines)[14], bool orderGuideLines);

// The altitude step, when PressureAlt > 9500: D + (PressureAlt − 9500) × k(D).
void AltitudeStep();
