// Folder src/landing/: the landing driver, its searches and corrections, the procedure table and every
// landing chart; it includes src/base/ and src/charts/.
//
// The landing computation, run by the landing page's Go after the entries are stored.
#pragma once

struct LandingProcedures;

// Runs every landing procedure in its fixed order on the shared state; the answers are left in
// LandingResults, the landing weight in ChartWeight and ChartTemp in degrees Fahrenheit.
void CalcLanding();

// The same with the searches' and the landing weight's distance from the given procedures.
void CalcLanding(const LandingProcedures& procedures);
