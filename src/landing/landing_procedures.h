// The chart procedures the landing computation replaces in tests and measurements, gathered in one table
// so that the driver, its searches and the distance can also run over stand-in procedures.
#pragma once

struct LandingProcedures {
    // The base chart for one altitude band, into ChartResult (see LandingDistBase).
    void (*LandingDistBase)(double band);
    // The distance each search trial and the driver compute (see CalcLandingDistance).
    void (*CalcLandingDistance)();
};

// The aircraft's own chart procedures.
const LandingProcedures& LandingChartProcedures();
