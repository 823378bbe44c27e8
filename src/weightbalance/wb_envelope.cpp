// Geometry of the CG-envelope chart.
#include "weightbalance/wb_envelope.h"

#include <algorithm>

#include "base/numbers.h"

namespace {

// A point of the chart: p is the %MAC placed through X, w is the weight placed through Y.
struct Corner {
    double p, w;
};
// One drawn stretch of the envelope between two corners, with the color it is drawn in.
struct OutlineSegment {
    Corner from, to;
    uint32_t color;
};
// The envelope's corners are numbers of the chart, not of the limits or the configuration.
constexpr OutlineSegment Outline[EnvelopeOutlineLines] = {
    {{17, 23500}, {25, 23500}, EnvelopeColors::Outline},
    {{25, 23500}, {25, 18500}, EnvelopeColors::Outline},
    {{25, 18500}, {17.5, 16000}, EnvelopeColors::Outline},
    {{17.5, 16000}, {17.5, 14000}, EnvelopeColors::Outline},
    {{17.5, 14000}, {-4, 14000}, EnvelopeColors::Outline},
    {{-4, 14000}, {-4, 16500}, EnvelopeColors::Outline},
    {{-4, 16500}, {17, 23500}, EnvelopeColors::Outline},
    {{17, 23500}, {17.75, 23750}, EnvelopeColors::SecondOutline},
    {{17.75, 23750}, {21.3, 23750}, EnvelopeColors::SecondOutline},
    {{21.3, 23750}, {25, 23500}, EnvelopeColors::SecondOutline},
    {{25, 23500}, {33.5, 23000}, EnvelopeColors::SecondOutline},
    {{33.5, 23000}, {33.5, 14000}, EnvelopeColors::SecondOutline},
    {{33.5, 14000}, {17.5, 14000}, EnvelopeColors::SecondOutline},
};

// Gives the name, the CG as passed (its caller rounds it), then the forward and aft limits each
// rounded to a tenth, for example 30.06 to 30.1, in parentheses.
std::string LegendValues(const char* name, double cg, double fwd, double aft) {
    return name + NumberTextShown(cg) + " %MAC" + "        (" + NumberTextShown(RoundTenth(fwd)) + " , " +
           NumberTextShown(RoundTenth(aft)) + ")";
}

} // namespace

// The scale is derived so that x0 + 33·d = 0.9·width. With width 3700: d = 60 and x0 = 3330 − 1980
// = 1350. With height 4000 and maxRampWeight 24000: m = 3000 / 10000 = 0.3 and y0 = 24300·0.3 +
// 400 = 7690. maxRampWeight must lie above 14000, the outline's lowest weight, for m to be
// positive.
EnvelopeMapping MakeEnvelopeMapping(double width, double height, double maxRampWeight) {
    EnvelopeMapping mapping;
    mapping.d = 0.6 * width / 37;
    mapping.x0 = 0.9 * width - 33 * mapping.d;
    mapping.m = 0.75 * height / (maxRampWeight - 14000);
    mapping.y0 = (maxRampWeight + 300) * mapping.m + 0.1 * height;
    return mapping;
}

// Maps each table corner through the mapping and keeps each segment's color, so the outline
// follows the current size and ramp weight.
std::array<EnvelopeLine, EnvelopeOutlineLines> EnvelopeOutline(const EnvelopeMapping& mapping) {
    std::array<EnvelopeLine, EnvelopeOutlineLines> lines;
    for (int i = 0; i < EnvelopeOutlineLines; ++i) {
        const OutlineSegment& segment = Outline[i];
        lines[i] = {mapping.X(segment.from.p), mapping.Y(segment.from.w), mapping.X(segment.to.p),
                    mapping.Y(segment.to.w), segment.color};
    }
    return lines;
}

// The largest weight of any corner; with the table as it stands this is 23750.
double EnvelopeHighestWeight() {
    double highest = 0;
    for (const OutlineSegment& segment : Outline)
        highest = std::max({highest, segment.from.w, segment.to.w});
    return highest;
}

// Rounds through RoundHalfUp to one decimal place; the CGs and limits on the chart and legend all
// go through it.
double RoundTenth(double value) {
    return RoundHalfUp(value, 1);
}

// A fresh chart shows dashes in place of numbers. Otherwise each line reads entry 1 of the
// results.
EnvelopeLegend EnvelopeLegendTexts(bool fresh, const WBResultsRecord& r) {
    if (fresh)
        return {"Takoff Weight          "
                " - "
                " %MAC",
                "Landing Weight       "
                " - "
                " %MAC",
                "Zero Fuel Weight    "
                " - "
                " %MAC"};
    return {
        LegendValues("Takoff Weight        ", RoundTenth(r.TakeoffCG[1]), r.TOFwdLimit[1], r.TOAftLimit[1]),
        LegendValues("Landing Weight      ", RoundTenth(r.LandingCG[1]), r.LDFwdLimit[1], r.LDAftLimit[1]),
        LegendValues("Zero Fuel Weight    ", RoundTenth(r.ZeroFuelCG[1]), r.ZFWFwdLimit[1],
                     r.ZFWAftLimit[1])};
}

// Sets only entry 1. Every CG goes to 41.0 %MAC, beyond the outline's largest %MAC of 33.5, and
// each weight goes to its maximum limit.
void ParkWBResults(WBResultsRecord& results, const AircraftLimitsRecord& limits) {
    results.TakeoffCG[1] = 41.0;
    results.LandingCG[1] = 41.0;
    results.ZeroFuelCG[1] = 41.0;
    results.TakeoffWeight[1] = limits.MaxTakeoffWeight;
    results.LandingWeight[1] = limits.MaxLandingWeight;
    results.ZeroFuelWeight[1] = limits.MaxZeroFuelWeight;
}

WeightLinesLayout LayOutWeightLines(double width, double height, const AircraftLimitsRecord& limits,
                                    const std::string& bowText, const WBResultsRecord& results, bool fresh) {
    // Parking works on a copy, so the caller's results stay as computed.
    WBResultsRecord parked;
    if (fresh) {
        parked = results;
        ParkWBResults(parked, limits);
    }
    const WBResultsRecord& r = fresh ? parked : results;
    WeightLinesLayout out;
    out.TOWpercMAC = RoundTenth(r.TakeoffCG[1]);
    out.LDWpercMAC = RoundTenth(r.LandingCG[1]);
    out.ZFWpercMAC = RoundTenth(r.ZeroFuelCG[1]);
    // The scale follows limits.MaxRampWeight, so every weight line and marker shares the outline's
    // mapping.
    const EnvelopeMapping map = MakeEnvelopeMapping(width, height, limits.MaxRampWeight);

    out.YMaxRampWeight = map.Y(limits.MaxRampWeight);
    out.YMaxTakeoffWeight = map.Y(limits.MaxTakeoffWeight);
    out.YMaxLandingWeight = map.Y(limits.MaxLandingWeight);
    out.YMaxZeroFuelWeight = map.Y(limits.MaxZeroFuelWeight);
    out.BOW = LenientNumber(bowText);
    out.YBOW = map.Y(out.BOW);

    out.TopLabelMRW = out.YMaxRampWeight - 270;
    out.TopLabelMTW = out.YMaxTakeoffWeight + 50;
    out.TopLabelMLW = out.YMaxLandingWeight + 50;
    out.TopLabelMZW = out.YMaxZeroFuelWeight + 50;
    out.TopLabelBOWline = out.YBOW + 50;

    // Each marker's left and top are its point less a fixed offset: 220 for the takeoff marker and
    // 55 for the other two.
    out.TakeoffMarkerLeft = map.X(out.TOWpercMAC) - 220;
    out.TakeoffMarkerTop = map.Y(r.TakeoffWeight[1]) - 220;
    out.LandingMarkerLeft = map.X(out.LDWpercMAC) - 55;
    out.LandingMarkerTop = map.Y(r.LandingWeight[1]) - 55;
    out.ZeroFuelMarkerLeft = map.X(out.ZFWpercMAC) - 55;
    out.ZeroFuelMarkerTop = map.Y(r.ZeroFuelWeight[1]) - 55;
    if (!fresh) {
        // A point of a result beyond the frame stands at its edge, one pixel in: the chart shows every point
        // it computed, and the warning says which limit it passes.
        using namespace EnvelopeSizes;
        // Keeps a place between MarkerMargin − inset and extent − MarkerMargin − inset − size.
        // With inset 0, a landing marker at −500 moves to MarkerMargin. On width 3000, one at 5000
        // moves to 3000 − MarkerMargin − MarkerShape.
        auto within = [](double place, double inset, double size, double extent) {
            return std::clamp(place, MarkerMargin - inset, extent - MarkerMargin - inset - size);
        };
        out.TakeoffMarkerLeft = within(out.TakeoffMarkerLeft, MarkerDiamondInset, MarkerDiamond, width);
        out.TakeoffMarkerTop = within(out.TakeoffMarkerTop, MarkerDiamondInset, MarkerDiamond, height);
        out.LandingMarkerLeft = within(out.LandingMarkerLeft, 0, MarkerShape, width);
        out.LandingMarkerTop = within(out.LandingMarkerTop, 0, MarkerShape, height);
        out.ZeroFuelMarkerLeft = within(out.ZeroFuelMarkerLeft, 0, MarkerShape, width);
        out.ZeroFuelMarkerTop = within(out.ZeroFuelMarkerTop, 0, MarkerShape, height);
    }

    // The legend symbols sit at fixed offsets from the chart's bottom whatever the results are,
    // and each legend's top is set relative to its symbol.
    out.TakeoffSymbolLeft = -90;
    out.TakeoffSymbolTop = height - 750;
    out.LandingSymbolLeft = 90;
    out.LandingSymbolTop = height - 370;
    out.ZeroFuelSymbolLeft = 90;
    out.ZeroFuelSymbolTop = height - 180;
    out.Legend1Top = out.TakeoffSymbolTop + 120;
    out.Legend2Top = out.LandingSymbolTop - 60;
    out.Legend3Top = out.ZeroFuelSymbolTop - 50;

    // The legend uses the same r as the markers, so a fresh chart shows dashes beside the parked
    // markers.
    out.Legend = EnvelopeLegendTexts(fresh, r);
    return out;
}
