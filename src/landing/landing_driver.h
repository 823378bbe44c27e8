// Folder src/landing/: the landing driver, its searches and corrections and every landing chart; it includes
// src/base/ and src/charts/.
//
// The landing computation, run by the landing page's Go after the entries are stored.
#pragma once

// Runs every landing procedure in its fixed order on the shared state; the answers are left in
// LandingResults, the landing weight in ChartWeight and ChartTemp in degrees Fahrenheit.
void CalcLanding();
