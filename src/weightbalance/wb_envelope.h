// Geometry of the CG-envelope chart: the mapping of %MAC and pounds to twips in the chart's frame, the
// envelope outline, the limit and BOW lines, the markers and the legend texts. The frame's width and
// height in twips go in; positions and texts come out.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/shared_state.h"

// Colours as 0x00BBGGRR.
namespace EnvelopeColors {
constexpr uint32_t Outline = 0x0074013E;        // dark violet
constexpr uint32_t SecondOutline = 0x00D6D9DA;  // light grey
constexpr uint32_t LimitLine = 0x000000FF;      // red
constexpr uint32_t BOWLine = 0x00C0C0C0;        // light grey
constexpr uint32_t LandingMarker = 0x00FF0000;  // blue
constexpr uint32_t ZeroFuelMarker = 0x0080FFFF; // light yellow
} // namespace EnvelopeColors

// CG (%MAC, to the right) and weight (lb, upwards) to twips in a frame of W by H twips.
struct EnvelopeMapping {
    double d = 0;  // twips per %MAC
    double x0 = 0; // where 0 %MAC lies
    double m = 0;  // twips per lb
    double y0 = 0; // where 0 lb lies
    double X(double percentMAC) const { return x0 + percentMAC * d; }
    double Y(double weight) const { return y0 - m * weight; }
};
EnvelopeMapping MakeEnvelopeMapping(double width, double height, double maxRampWeight);

struct EnvelopeLine {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    uint32_t Color = 0;
};
inline constexpr int EnvelopeOutlineLines = 13;
// Line1 to Line13: the envelope and its second outline.
std::array<EnvelopeLine, EnvelopeOutlineLines> EnvelopeOutline(const EnvelopeMapping& mapping);

// The weight of the envelope's highest corner, in pounds.
double EnvelopeHighestWeight();

// A value rounded to 0.1, half up, as the chart shows it.
double RoundTenth(double value);

// The legend's three lines: with fresh, dashes; otherwise the CG and its rounded limits.
struct EnvelopeLegend {
    std::string Takeoff, Landing, ZeroFuel;
};
EnvelopeLegend EnvelopeLegendTexts(bool fresh, const WBResultsRecord& results);

// The values of no result: the takeoff, landing and zero-fuel CGs at 41 %MAC, beyond the chart's right edge,
// and their weights at the maximum weights.
void ParkWBResults(WBResultsRecord& results, const AircraftLimitsRecord& limits);

// Everything the weight lines, the markers and the legend need, for one frame size.
struct WeightLinesLayout {
    double TOWpercMAC = 0, LDWpercMAC = 0, ZFWpercMAC = 0;
    double BOW = 0; // the lenient reading of the BOW text
    // Horizontal lines across the frame, X from 0 to the frame's width.
    double YMaxRampWeight = 0, YMaxTakeoffWeight = 0, YMaxLandingWeight = 0, YMaxZeroFuelWeight = 0, YBOW = 0;
    // Tops of the line names.
    double TopLabelMRW = 0, TopLabelMTW = 0, TopLabelMLW = 0, TopLabelMZW = 0, TopLabelBOWline = 0;
    // Markers by their top-left corner.
    double TakeoffMarkerLeft = 0, TakeoffMarkerTop = 0;
    double LandingMarkerLeft = 0, LandingMarkerTop = 0;
    double ZeroFuelMarkerLeft = 0, ZeroFuelMarkerTop = 0;
    // The legend's symbols and lines, fixed distances from the frame's bottom and left edges.
    double TakeoffSymbolLeft = 0, TakeoffSymbolTop = 0, LandingSymbolLeft = 0, LandingSymbolTop = 0,
           ZeroFuelSymbolLeft = 0, ZeroFuelSymbolTop = 0;
    double Legend1Top = 0, Legend2Top = 0, Legend3Top = 0;
    EnvelopeLegend Legend;
};
// With fresh (no result to show) the markers stand parked whatever the results hold from an earlier Go;
// otherwise a marker whose point lies beyond the frame stands at the frame's edge.
WeightLinesLayout LayOutWeightLines(double width, double height, const AircraftLimitsRecord& limits,
                                    const std::string& bowText, const WBResultsRecord& results, bool fresh);

// Fixed sizes and places of the chart's controls, in twips.
namespace EnvelopeSizes {
constexpr double MarkerImage = 480; // the takeoff marker's picture; its diamond is 9 pixels across
// The diamond within that picture: 9 pixels of 15 twips from pixel 12 of its 32 on either axis.
constexpr double MarkerDiamondInset = 180, MarkerDiamond = 135;
constexpr double MarkerShape = 110; // landing and zero-fuel markers
constexpr double MarkerMargin = 15; // a result's marker keeps this far inside the frame's edges
constexpr double LegendShape = 105; // the legend's landing and zero-fuel symbols
constexpr double LegendLeft = 250, LegendWidth = 7000, LegendHeight = 250;
constexpr double NameLeft = 50, NameWidth = 3000, ZeroFuelNameWidth = 1500, ZeroFuelNameHeight = 400;
} // namespace EnvelopeSizes
