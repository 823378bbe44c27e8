// The takeoff-distance chart tests' shared cases: the weight grid, the four charts with their tables and
// procedures, the takeoff page's temperature envelope, and the fixture that resets the shared state.
#pragma once

#include <gtest/gtest.h>

#include "base/shared_state.h"
#include "charts/band_chart.h"
#include "takeoff/distance/takeoff_distance.h"
#include "takeoff/distance/takeoff_distance_tables.h"

class TakeoffDistCharts : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
    }
};

namespace {

constexpr double Weights[11] = {15000, 16000, 17000, 18000, 19000, 20000, 21000, 22000, 22750, 23000, 23500};

inline int BandIndex(double band) {
    for (int b = 0; b < 13; ++b)
        if (ThirteenBands[b] == band) return b;
    return -1;
}
inline int SlotOf(double weight) {
    for (int s = 0; s < 11; ++s)
        if (Weights[s] == weight) return s;
    return -1;
}
inline const PiecewiseLine& LineOf(const BandChartTable& chart, double band, double weight) {
    return chart.Lines[BandIndex(band) * 11 + SlotOf(weight)];
}
inline double LineValue(const BandChartTable& chart, double band, double weight, double t) {
    return Evaluate(LineOf(chart, band, weight), t);
}

struct Chart {
    const char* Name;
    const BandChartTable& Table;
    void (*Procedure)(double band);
};
const Chart Charts[] = {
    {"flaps 8 rudder boost on", TakeoffDistChartFlaps8RbOnTable, TakeoffDistChartFlaps8RbOn},
    {"flaps 8 rudder boost off", TakeoffDistChartFlaps8RbOffTable, TakeoffDistChartFlaps8RbOff},
    {"flaps 20 rudder boost on", TakeoffDistChartFlaps20RbOnTable, TakeoffDistChartFlaps20RbOn},
    {"flaps 20 rudder boost off", TakeoffDistChartFlaps20RbOffTable, TakeoffDistChartFlaps20RbOff},
};

inline double ChartAt(void (*chart)(double), double band, double weight, double t) {
    PerfInputs.ChartTemp = t;
    ChartRegisters.ChartWeight = weight;
    chart(band);
    return ChartRegisters.ChartResult;
}

// The takeoff page's temperature envelope at a pressure altitude, in deg F, widened by 10 deg F.
inline double EnvelopeLowF(double h) {
    return (-0.00198 * h) * 9 / 5 + 32 - 10;
}
inline double EnvelopeHighF(double h) {
    return (54 - 0.0023571 * h) * 9 / 5 + 32 + 10;
}

} // namespace
