// The V1 chart tests' shared cases: the band and weight grid, the four charts with their procedures and
// tables, the temperature sweep, and the fixture that resets the shared state.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/shared_state.h"
#include "takeoff/speeds/v1_charts.h"

class V1Charts : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
    }
};

namespace {

using Chart = void (*)(double);

constexpr double Bands[13] = {0, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 12000, 14000};
constexpr double Weights[11] = {15000, 16000, 17000, 18000, 19000, 20000, 21000, 22000, 22750, 23000, 23500};

inline int BandIndex(double band) {
    return static_cast<int>(std::find(Bands, Bands + 13, band) - Bands);
}
inline int Slot(double weight) {
    return static_cast<int>(std::find(Weights, Weights + 11, weight) - Weights);
}

// A line's value straight from the table.
inline double Line(const BandChartTable& table, double band, double weight, double t) {
    return Evaluate(table.Lines[BandIndex(band) * 11 + Slot(weight)], t);
}

// The chart's value through its procedure.
inline double ChartAt(Chart chart, double band, double weight, double t) {
    PerfInputs.ChartTemp = t;
    ChartRegisters.ChartWeight = weight;
    chart(band);
    return ChartRegisters.ChartResult;
}

struct ChartCase {
    const char* Name;
    Chart Procedure;
    const BandChartTable* Table;
};
const ChartCase Flaps8On{"8 on", V1ChartFlaps8RbOn, &V1ChartFlaps8RbOnTable};
const ChartCase Flaps8Off{"8 off", V1ChartFlaps8RbOff, &V1ChartFlaps8RbOffTable};
const ChartCase Flaps20On{"20 on", V1ChartFlaps20RbOn, &V1ChartFlaps20RbOnTable};
const ChartCase Flaps20Off{"20 off", V1ChartFlaps20RbOff, &V1ChartFlaps20RbOffTable};

// The temperatures of the sweeps: -20 to 110 F by 0.5 F.
inline std::vector<double> Sweep() {
    std::vector<double> t;
    for (int i = -40; i <= 220; ++i)
        t.push_back(i / 2.0);
    return t;
}

inline void ExpectFingerprint(const ChartCase& chart, double band, const std::vector<double>& values) {
    for (int slot = 0; slot < 11; ++slot) {
        double v = ChartAt(chart.Procedure, band, Weights[slot], 59);
        EXPECT_EQ(ChartRegisters.BandValue[slot], v);
        // 125.755 is exact; the others are shown to two decimals.
        double tolerance = values[slot] == 125.755 ? 1e-6 : 0.005;
        EXPECT_NEAR(v, values[slot], tolerance) << chart.Name << " " << band << " " << Weights[slot];
    }
}

// The degree of a piece: its highest coefficient that is not zero.
inline int Degree(const PolyPiece& p) {
    if (p.c4 != 0) return 4;
    if (p.c3 != 0) return 3;
    if (p.c2 != 0) return 2;
    if (p.c1 != 0) return 1;
    return 0;
}

} // namespace
