// Geometry of the CG-envelope chart: the mapping's edges for two frame sizes, the outline's end points,
// marker positions on rounded CGs, parked markers, and the legend texts.
#include "weightbalance/wb_envelope.h"

#include <algorithm>
#include <gtest/gtest.h>

#include "base/numbers.h"

namespace {

// Each test starts from reset shared results and constants with '.' as decimal separator. TearDown
// restores '.' because LegendTexts switches it to ','.
class WBEnvelopeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
        SetDecimalSeparator('.');
    }
    void TearDown() override { SetDecimalSeparator('.'); }
};

// Width and height of the chart frame in twips.
constexpr double LayoutW = 5740, LayoutH = 6475;

TEST_F(WBEnvelopeTest, MappingSpansTheFrame) {
    // The same edges must hold for two frame sizes, so the mapping scales with the frame.
    for (auto [w, h] : {std::pair{LayoutW, LayoutH}, std::pair{9000.0, 4000.0}}) {
        // 23750 is the maximum ramp weight that sets the vertical scale.
        const EnvelopeMapping map = MakeEnvelopeMapping(w, h, 23750);
        // X spans -22.5 to 39 1/6 %MAC across the width. With d = 0.6w/37 twips per %MAC, 33 %MAC
        // sits at 0.9w: 55.5 d = 0.9w gives 0 at the left, and 6 1/6 d = 0.1w gives w at the
        // right.
        EXPECT_NEAR(map.X(-22.5), 0, 1e-9) << w;
        EXPECT_NEAR(map.X(39.0 + 1.0 / 6), w, 1e-9) << w;
        // Y puts 300 lb above the ramp weight at 0.1h with m = 0.75h/(ramp - 14000) twips per lb.
        // At 23750, 25350 is 1300 lb higher at 0, and 12350 is 11700 lb lower at h.
        EXPECT_NEAR(map.Y(25350), 0, 1e-9) << w;
        EXPECT_NEAR(map.Y(12350), h, 1e-9) << w;
        EXPECT_NEAR(map.X(17), 0.9 * w - 16 * map.d, 1e-9);
        // Positions are not clamped: 41 %MAC lies past the right edge.
        EXPECT_GT(map.X(41), w);
    }
    // Another maximum ramp weight moves the scale and the top margin.
    const EnvelopeMapping heavier = MakeEnvelopeMapping(LayoutW, LayoutH, 24750);
    // With 24750 the top margin moves to 25050 lb, and m spreads 10750 lb over 0.75h.
    EXPECT_NEAR(heavier.Y(24750 + 300), 0.1 * LayoutH, 1e-9);
    EXPECT_NEAR(heavier.m, 0.75 * LayoutH / 10750, 1e-12);
}

TEST_F(WBEnvelopeTest, OutlineEndPoints) {
    const EnvelopeMapping map = MakeEnvelopeMapping(LayoutW, LayoutH, 23750);
    // Thirteen lines: the first seven close the envelope in one colour, and the other six are
    // drawn in a second colour.
    const auto lines = EnvelopeOutline(map);
    const double corners[13][4] = {
        {17, 23500, 25, 23500},     {25, 23500, 25, 18500},    {25, 18500, 17.5, 16000},
        {17.5, 16000, 17.5, 14000}, {17.5, 14000, -4, 14000},  {-4, 14000, -4, 16500},
        {-4, 16500, 17, 23500},     {17, 23500, 17.75, 23750}, {17.75, 23750, 21.3, 23750},
        {21.3, 23750, 25, 23500},   {25, 23500, 33.5, 23000},  {33.5, 23000, 33.5, 14000},
        {33.5, 14000, 17.5, 14000},
    };
    for (int i = 0; i < 13; ++i) {
        EXPECT_DOUBLE_EQ(lines[i].X1, map.X(corners[i][0])) << "Line" << i + 1;
        EXPECT_DOUBLE_EQ(lines[i].Y1, map.Y(corners[i][1])) << "Line" << i + 1;
        EXPECT_DOUBLE_EQ(lines[i].X2, map.X(corners[i][2])) << "Line" << i + 1;
        EXPECT_DOUBLE_EQ(lines[i].Y2, map.Y(corners[i][3])) << "Line" << i + 1;
        EXPECT_EQ(lines[i].Color, i < 7 ? 0x0074013Eu : 0x00D6D9DAu);
    }
    // The envelope closes: each line starts where the one before ends.
    for (int i = 1; i < 7; ++i)
        EXPECT_DOUBLE_EQ(lines[i].X1, lines[i - 1].X2);
    EXPECT_DOUBLE_EQ(lines[6].X2, lines[0].X1);
    // At the layout's size, 17 %MAC and 23500 lb in twips.
    EXPECT_NEAR(lines[0].X1, 0.9 * 5740 - 16 * 0.6 * 5740 / 37, 1e-9);
    // 23500 lb is 550 lb below 24050, at about 0.498 twips per lb: roughly 273.9 + 647.5 = 921.4.
    EXPECT_NEAR(lines[0].Y1, 24050 * 0.75 * 6475 / 9750 + 647.5 - 0.75 * 6475 / 9750 * 23500, 1e-9);
}

TEST_F(WBEnvelopeTest, MarkersSitOnTheRoundedCGs) {
    WBResults.TakeoffWeight[1] = 21000;
    WBResults.LandingWeight[1] = 17000.4;
    WBResults.ZeroFuelWeight[1] = 15000;
    WBResults.LandingCG[1] = 6.04;
    WBResults.ZeroFuelCG[1] = -3.96;
    // CGs are rounded to one decimal before the marker is placed: 20.04 shows as 20.0, 20.05 as
    // 20.1. Landing 6.04 and zero fuel -3.96 land at 6.0 and -4.0.
    for (auto [cg, shown] : {std::pair{20.04, 20.0}, std::pair{20.05, 20.1}}) {
        WBResults.TakeoffCG[1] = cg;
        const WeightLinesLayout layout =
            LayOutWeightLines(LayoutW, LayoutH, AircraftLimits, "13650", WBResults, false);
        const EnvelopeMapping map = MakeEnvelopeMapping(LayoutW, LayoutH, 23750);
        EXPECT_EQ(layout.TOWpercMAC, shown);
        // The takeoff picture is offset by 220 twips and the smaller markers by 55.
        EXPECT_DOUBLE_EQ(layout.TakeoffMarkerLeft, map.X(shown) - 220);
        EXPECT_DOUBLE_EQ(layout.TakeoffMarkerTop, map.Y(21000) - 220);
        EXPECT_DOUBLE_EQ(layout.LandingMarkerLeft, map.X(6.0) - 55);
        EXPECT_DOUBLE_EQ(layout.LandingMarkerTop, map.Y(17000.4) - 55); // weights unrounded
        EXPECT_DOUBLE_EQ(layout.ZeroFuelMarkerLeft, map.X(-4.0) - 55);
        EXPECT_EQ(layout.Legend.Takeoff.substr(0, 26),
                  std::string("Takoff Weight        ") + (shown == 20.0 ? "20 %M" : "20.1 "));
    }
}

// A result's point beyond the frame (above its top, past either side, below its bottom) stands at the
// edge, one pixel in; one inside stays where its CG and weight put it, and parked markers stay beyond.
TEST_F(WBEnvelopeTest, AResultsMarkerBeyondTheFrameStandsAtItsEdge) {
    struct Case {
        double cg, weight;
    } cases[] = {{-30, 26000}, {50, 26000}, {-30, 10000}, {50, 10000}, {20, 26000}, {20, 21000}};
    const double w = LayoutW, h = LayoutH;
    const EnvelopeMapping map = MakeEnvelopeMapping(w, h, 23750);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cg) + " %MAC, " + std::to_string(c.weight) + " lb");
        WBResults.TakeoffCG[1] = WBResults.LandingCG[1] = WBResults.ZeroFuelCG[1] = c.cg;
        WBResults.TakeoffWeight[1] = WBResults.LandingWeight[1] = WBResults.ZeroFuelWeight[1] = c.weight;
        const WeightLinesLayout layout = LayOutWeightLines(w, h, AircraftLimits, "13650", WBResults, false);
        // The takeoff diamond starts 180 twips into its picture and stays between 15 twips (one
        // pixel) and w - 15 - 135. At -30 %MAC its left edge is held at 15, so the picture's left
        // is -165.
        const double diamondLeft = std::clamp(map.X(c.cg) - 220 + 180, 15.0, w - 15 - 135);
        const double diamondTop = std::clamp(map.Y(c.weight) - 220 + 180, 15.0, h - 15 - 135);
        EXPECT_DOUBLE_EQ(layout.TakeoffMarkerLeft + 180, diamondLeft);
        EXPECT_DOUBLE_EQ(layout.TakeoffMarkerTop + 180, diamondTop);
        // The landing and zero fuel markers are 110 twips wide and held the same way.
        EXPECT_DOUBLE_EQ(layout.LandingMarkerLeft, std::clamp(map.X(c.cg) - 55, 15.0, w - 15 - 110));
        EXPECT_DOUBLE_EQ(layout.ZeroFuelMarkerTop, std::clamp(map.Y(c.weight) - 55, 15.0, h - 15 - 110));
    }
}

TEST_F(WBEnvelopeTest, ParkedMarkersLieBeyondTheFrame) {
    // 41 %MAC with markers parked: all three must stay beyond the right edge and not be clamped.
    WBResults.TakeoffCG[1] = WBResults.LandingCG[1] = WBResults.ZeroFuelCG[1] = 41.0;
    WBResults.TakeoffWeight[1] = 23500;
    WBResults.LandingWeight[1] = 19500;
    WBResults.ZeroFuelWeight[1] = 17000;
    for (auto [w, h] : {std::pair{LayoutW, LayoutH}, std::pair{9000.0, 4000.0}}) {
        const WeightLinesLayout layout = LayOutWeightLines(w, h, AircraftLimits, "13650", WBResults, true);
        // The takeoff picture is 480 twips wide with its 9-pixel diamond at the centre.
        EXPECT_GT(layout.TakeoffMarkerLeft + 240 - 4.5 * 15, w);
        EXPECT_GT(layout.LandingMarkerLeft, w);
        EXPECT_GT(layout.ZeroFuelMarkerLeft, w);
        // Lines and their names; legend offsets from the bottom and left edges stay fixed.
        const EnvelopeMapping map = MakeEnvelopeMapping(w, h, 23750);
        EXPECT_DOUBLE_EQ(layout.YMaxTakeoffWeight, map.Y(23500));
        EXPECT_DOUBLE_EQ(layout.YMaxLandingWeight, map.Y(19500));
        EXPECT_DOUBLE_EQ(layout.YMaxZeroFuelWeight, map.Y(17000));
        EXPECT_DOUBLE_EQ(layout.YMaxRampWeight, map.Y(23750));
        EXPECT_DOUBLE_EQ(layout.YBOW, map.Y(13650));
        EXPECT_DOUBLE_EQ(layout.TopLabelMRW, map.Y(23750) - 270);
        EXPECT_DOUBLE_EQ(layout.TopLabelMZW, map.Y(17000) + 50);
        EXPECT_DOUBLE_EQ(layout.TopLabelBOWline, map.Y(13650) + 50);
        // Symbols and legend rows keep fixed offsets from the bottom edge whatever the frame's
        // height.
        EXPECT_EQ(layout.TakeoffSymbolTop, h - 750);
        EXPECT_EQ(layout.TakeoffSymbolLeft, -90);
        EXPECT_EQ(layout.LandingSymbolTop, h - 370);
        EXPECT_EQ(layout.ZeroFuelSymbolTop, h - 180);
        EXPECT_EQ(layout.Legend1Top, h - 630);
        EXPECT_EQ(layout.Legend2Top, h - 430);
        EXPECT_EQ(layout.Legend3Top, h - 230);
    }
    // A BOW text that does not start with a number puts the line at 0 lb.
    const WeightLinesLayout noBow =
        LayOutWeightLines(LayoutW, LayoutH, AircraftLimits, "x1", WBResults, true);
    EXPECT_EQ(noBow.BOW, 0);
    // 0 lb lies far below 12350 lb, the bottom of the frame, so the BOW line falls below it.
    EXPECT_GT(noBow.YBOW, LayoutH);
}

TEST_F(WBEnvelopeTest, LegendTexts) {
    const EnvelopeLegend fresh = EnvelopeLegendTexts(true, WBResults);
    // A fresh page shows dashes where the CG values go.
    EXPECT_EQ(fresh.Takeoff, "Takoff Weight           -  %MAC");
    EXPECT_EQ(fresh.Landing, "Landing Weight        -  %MAC");
    EXPECT_EQ(fresh.ZeroFuel, "Zero Fuel Weight     -  %MAC");

    WBResults.TakeoffCG[1] = 17.149;
    WBResults.TOFwdLimit[1] = 11.36;
    WBResults.TOAftLimit[1] = 25.0031;
    WBResults.LandingCG[1] = 6.0;
    WBResults.LDFwdLimit[1] = -1.54;
    WBResults.LDAftLimit[1] = 21.5;
    WBResults.ZeroFuelCG[1] = 41.0;
    WBResults.ZFWFwdLimit[1] = -4.0;
    WBResults.ZFWAftLimit[1] = 17.5;
    const EnvelopeLegend values = EnvelopeLegendTexts(false, WBResults);
    // Values are rounded to one decimal and whole ones lose it: 17.149 gives 17.1, 11.36 gives
    // 11.4, 25.0031 gives 25, and -1.54 gives -1.5.
    EXPECT_EQ(values.Takeoff, "Takoff Weight        17.1 %MAC        (11.4 , 25)");
    EXPECT_EQ(values.Landing, "Landing Weight      6 %MAC        (-1.5 , 21.5)");
    EXPECT_EQ(values.ZeroFuel, "Zero Fuel Weight    41 %MAC        (-4 , 17.5)");
    // The decimal separator in use replaces every point in the legend.
    SetDecimalSeparator(',');
    EXPECT_EQ(EnvelopeLegendTexts(false, WBResults).Takeoff,
              "Takoff Weight        17,1 %MAC        (11,4 , 25)");
}

} // namespace
