// Field-length-limited takeoff weight: the heaviest weight whose takeoff distance fits the runway.
#pragma once

struct TakeoffProcedures;

// Dry runway: compares TakeoffDistance (kept in TakeoffDistanceDry) with RunwayLength.
void FieldLengthLimitDry();
// Any other runway condition: compares TakeoffDistanceCond with RunwayLength.
void FieldLengthLimitCond();

// The same with each trial's distance from the given procedures.
void FieldLengthLimitDry(const TakeoffProcedures& procedures);
void FieldLengthLimitCond(const TakeoffProcedures& procedures);
