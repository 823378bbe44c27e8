// The table of the aircraft's landing chart procedures, and the computations that run over it.
#include "landing/landing_procedures.h"

#include "landing/landing_distance.h"
#include "landing/landing_driver.h"
#include "landing/landing_searches.h"

const LandingProcedures& LandingChartProcedures() {
    // Built once, on the first call, as a function-local static; every caller gets the same table.
    static const LandingProcedures procedures{
        .LandingDistBase = LandingDistBase,
        .CalcLandingDistance = CalcLandingDistance,
    };
    return procedures;
}

// Each parameterless overload below runs its counterpart over the aircraft's own table.
void CalcLanding() {
    CalcLanding(LandingChartProcedures());
}

void LandingDistLimit() {
    LandingDistLimit(LandingChartProcedures());
}

void FactoredDistLimit() {
    FactoredDistLimit(LandingChartProcedures());
}

void LandingDistChart() {
    LandingDistChart(LandingChartProcedures());
}

// The table's CalcLandingDistance entry is this overload, reached by the searches and the driver.
void CalcLandingDistance() {
    CalcLandingDistance(LandingChartProcedures());
}
