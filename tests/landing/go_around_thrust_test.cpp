#include "landing/go_around_thrust.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/shared_state.h"
#include "landing/go_around_tables.h"

namespace {

double GoAround(int16_t antiIce, double altitude, double tempF) {
    ResetSharedState();
    PerfInputs.AntiIceMode = antiIce;
    PerfInputs.PressureAlt = altitude;
    PerfInputs.ChartTemp = tempF;
    GoAroundThrustCalc();
    return LandingResults.GoAroundThrustPct;
}

// A chart of constant lines, to see which limit applies and how the caps treat equal values.
struct ConstantChart {
    PolyPiece limitPieces[4];
    PiecewiseLine limits[4];
    PolyPiece altitudePieces[14];
    PiecewiseLine altitude[14];
    GoAroundChartTable chart;

    ConstantChart(std::initializer_list<double> limitValues, const double* bounds, double altitudeValue) {
        int count = 0;
        for (double v : limitValues) {
            limitPieces[count] = PolyPiece{v};
            limits[count] = PiecewiseLine{nullptr, 0, &limitPieces[count]};
            ++count;
        }
        for (int i = 0; i < 14; ++i) {
            altitudePieces[i] = PolyPiece{altitudeValue};
            altitude[i] = PiecewiseLine{nullptr, 0, &altitudePieces[i]};
        }
        chart = GoAroundChartTable{limits, count, bounds, altitude};
    }
};

} // namespace

TEST(GoAroundThrust, StatedSettings) {
    using namespace AntiIceSetting;
    struct Case {
        int16_t antiIce;
        double altitude;
        double tempF;
        double expected;
    };
    const Case cases[] = {
        {Off, 0, 59, 92.91396},        // the 0-ft line, below the limit
        {Off, 0, 86, 93.036496},       // the limit line up to 4000 ft
        {Off, 0, 104, 91.396032},      // the limit line
        {Off, 0, -40, 83.4878},        // the 0-ft line's first piece
        {Off, 13000, 59, 95.12832214}, // the limit above 4000 ft
        {Off, 14000, 59, 95.12832214}, // the 13000-ft line from 13000 ft up
        {Off, 13000, -40, 102},        // the 13000-ft line, under its limit but above 102
        {NacHt, 0, 59, 92.86582},      {NacHt, 0, 104, 89.229512},
        {Full, 0, 59, 92.9633},        {Full, 0, 104, 88.88472},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(GoAround(c.antiIce, c.altitude, c.tempF), c.expected, 1e-6)
            << "anti-ice " << c.antiIce << ", " << c.altitude << " ft, " << c.tempF << " °F";
        EXPECT_EQ(ChartRegisters.ChartResult, LandingResults.GoAroundThrustPct);
    }
}

TEST(GoAroundThrust, AnUnknownCodeKeepsThePreviousSetting) {
    ResetSharedState();
    PerfInputs.AntiIceMode = 3;
    PerfInputs.ChartTemp = 59;
    LandingResults.GoAroundThrustPct = 77;
    ChartRegisters.ChartResult = 12;
    GoAroundThrustCalc();
    EXPECT_EQ(LandingResults.GoAroundThrustPct, 77);
    EXPECT_EQ(ChartRegisters.ChartResult, 12);
}

TEST(GoAroundThrust, LimitBandsAndCaps) {
    // Four bands split at 4000, 8000 and 10000 ft; a bound belongs to the band below it.
    const double bounds[] = {4000, 8000, 10000};
    ConstantChart chart({90, 91, 92, 93}, bounds, 100);
    const double altitudes[][2] = {{0, 90},    {4000, 90},  {4000.5, 91}, {8000, 91},
                                   {8001, 92}, {10000, 92}, {10001, 93},  {14000, 93}};
    for (const auto& a : altitudes) {
        ResetSharedState();
        PerfInputs.PressureAlt = a[0];
        RunGoAroundChart(chart.chart);
        EXPECT_EQ(LandingResults.GoAroundThrustPct, a[1]) << a[0];
    }
    // Values equal to the limit or to 102 pass unchanged; just above 102 becomes 102.
    struct Case {
        double limit;
        double line;
        double expected;
    };
    const Case cases[] = {{95, 95, 95}, {110, 102, 102}, {110, 102.0000001, 102}, {101.5, 103, 101.5}};
    for (const auto& c : cases) {
        ConstantChart one({c.limit}, bounds, c.line);
        ResetSharedState();
        PerfInputs.PressureAlt = 2500;
        RunGoAroundChart(one.chart);
        EXPECT_EQ(LandingResults.GoAroundThrustPct, c.expected) << c.limit << " " << c.line;
    }
}

TEST(GoAroundThrust, SweepAltitudeLinesRiseAndLimitLinesFall) {
    struct Named {
        const char* name;
        const GoAroundChartTable& chart;
    };
    const Named charts[] = {{"off", GoAroundThrustOffTable},
                            {"NAC HT", GoAroundThrustNacHtTable},
                            {"full", GoAroundThrustFullTable}};
    const GoAroundChartTable& off = GoAroundThrustOffTable;
    for (const auto& c : charts) {
        for (double t = -60; t <= 130; t += 0.25) {
            for (int i = 0; i < 14; ++i) {
                double v = Evaluate(c.chart.AltitudeLines[i], t);
                std::string where =
                    std::string(c.name) + " " + std::to_string(1000 * i) + " ft at " + std::to_string(t);
                // Rising with altitude: slowly near sea level, as the takeoff settings do, faster higher up.
                if (i > 0) {
                    EXPECT_GT(v, Evaluate(c.chart.AltitudeLines[i - 1], t) + (i < 6 ? 0.1 : 1.0)) << where;
                }
                EXPECT_GT(v, Evaluate(c.chart.AltitudeLines[i], t - 0.25)) << where;
            }
            for (int k = 0; k < c.chart.LimitCount; ++k) {
                double v = Evaluate(c.chart.LimitLines[k], t);
                EXPECT_LT(v, Evaluate(c.chart.LimitLines[k], t - 0.25))
                    << c.name << " limit " << k << " at " << t;
                // Above 4000 ft the supplied limits follow the anti-ice-off limit with this chart's bleed
                // penalty.
                if (k > 0 && &c.chart != &off) {
                    double model = Evaluate(off.LimitLines[1], t) +
                                   (Evaluate(c.chart.LimitLines[0], t) - Evaluate(off.LimitLines[0], t));
                    EXPECT_NEAR(v, model, (t <= 70 ? 0.002 : 0.003) * model)
                        << c.name << " limit " << k << " at " << t;
                }
            }
        }
        // Supplied pieces meet (the 0-ft and 13000-ft lines and the first limit line are given).
        for (int i = 1; i < 13; ++i) {
            const PiecewiseLine& line = c.chart.AltitudeLines[i];
            for (int j = 0; j < line.BreakCount; ++j)
                EXPECT_NEAR(EvaluatePiece(line.Pieces[j], line.Breaks[j]),
                            EvaluatePiece(line.Pieces[j + 1], line.Breaks[j]), 1e-7)
                    << c.name << " " << 1000 * i << " ft at " << line.Breaks[j];
        }
    }
}
