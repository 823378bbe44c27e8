// The landing distance: the base chart between two altitude bands, then the corrections in their fixed
// order on the distance each step leaves, then the runway-condition factor.
#include "landing/landing_distance.h"

#include "base/shared_state.h"
#include "charts/band_chart.h"
#include "landing/landing_procedures.h"

void LandingDistChart(const LandingProcedures& procedures) {
    double altitude = PerfInputs.PressureAlt;
    // Bands 1000 ft apart below 10000 ft, 2000 ft apart from there; at 14000 ft the band above
    // (16000) answers 0 with weight 0.
    InterpBetweenBands(procedures.LandingDistBase, altitude, BandStep::Step1000Below10000);
    double& d = ChartRegisters.ChartResult;

    double wind = PerfInputs.WindComponent;
    if (wind < 0)
        d = d + TailwindFactorLD(d) * wind;
    else if (wind > 0)
        d = d + HeadwindFactorLD(d) * wind;

    double slope = PerfInputs.RunwaySlope;
    if (slope < 0) {
        double s = slope < -2.2 ? -2.2 : slope;
        d = d + DownhillFactorLD(d) * s;
        d = d + 50; // every downhill runway, however slight
    } else if (slope > 0) {
        double s = slope > 2.2 ? 2.2 : slope;
        d = d + UphillFactorLD(d) * s;
    }

    if (PerfInputs.AntiSkid == 0) d = AntiSkidOffDistance(d);
    if (PerfInputs.SpoilerMode == 0) d = ManualSpoilerDistance(d);
    if (altitude > 9500) d = d + (altitude - 9500) * HighAltitudeFactorLD(d);

    LandingResults.LandingDistance = d;
}

void CalcLandingDistance(const LandingProcedures& procedures) {
    LandingDistChart(procedures);
    LandingResults.LandingDistanceDry = LandingResults.LandingDistance;
    LandingResults.LandingDistance = PerfInputs.RwyCondFactorLD * LandingResults.LandingDistance;
}
