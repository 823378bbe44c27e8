// The shared evaluator of the takeoff limit-weight charts.
#include "takeoff/limits/limit_chart_tables.h"

#include "base/shared_state.h"
#include "charts/band_chart.h"
#include "charts/band_helpers.h"

const LimitWeightCase* SelectLimitWeightCase(const LimitWeightChartTable& chart) {
    int16_t antiIce = PerfInputs.AntiIceMode;
    // With AntiIceOnOff any code above 0 becomes 1, so modes 1 and 2 both select the on case; 0
    // and negative codes are compared unchanged.
    if (chart.AntiIceOnOff) antiIce = antiIce > 0 ? 1 : antiIce;
    for (int i = 0; i < chart.CaseCount; ++i) {
        const LimitWeightCase& c = chart.Cases[i];
        // The first matching case in table order wins.
        if (c.AprArmed == PerfInputs.AprArmed && c.AntiIce == antiIce) return &c;
    }
    return nullptr;
}

bool InterpolateLimitWeightCase(const LimitWeightChartTable& chart, const LimitWeightCase& chosen) {
    // NoCutOff, negative infinity, never trips this test.
    if (PerfInputs.PressureAlt < chosen.CutOff) return false;
    FillBandValueFromLines(chosen.Lines, chosen.LineCount, PerfInputs.ChartTemp);
    // The helper reads BandValue, so the lines must be filled first.
    chart.Helper();
    return true;
}
