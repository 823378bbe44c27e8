// Field-length-limited takeoff weight: the heaviest weight whose takeoff distance fits the runway.
#pragma once

// Dry runway: compares TakeoffDistance (kept in TakeoffDistanceDry) with RunwayLength.
void FieldLengthLimitDry();
// Any other runway condition: compares TakeoffDistanceCond with RunwayLength.
void FieldLengthLimitCond();
