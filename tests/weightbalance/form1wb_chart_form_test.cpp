// The CG-envelope chart on the page: the outline and the weight lines for the layout's frame and another
// size, the markers on rounded CGs, parked markers after the load and Clear, and the legend.
#include "wb_form_support.h"
#include "weightbalance/wb_config_files.h"
#include "weightbalance/wb_envelope.h"
#include "weightbalance/wb_layout.h"
#include "weightbalance/wb_warning_names_check.h"

namespace {

using Form1WBChart = WBPageTest;

// Positions of windowed labels are whole pixels.
constexpr int Pixel = ui::TwipsPerPixel;

TEST_F(Form1WBChart, OutlineAndWeightLinesFollowTheFrameSize) {
    Form1WBForm& page = Form1WB();
    struct Size {
        int width, height;
    } sizes[] = {{5740, 6475}, {9000, 4000}};
    for (const Size& size : sizes) {
        page.FrameCGenv1.Move(4100, 0, size.width, size.height);
        page.DrawEnvelop1();
        page.DrawWeightLines1();
        const EnvelopeMapping map = MakeEnvelopeMapping(size.width, size.height, 23750);
        const auto outline = EnvelopeOutline(map);
        for (int n = 1; n <= 13; ++n) {
            const ui::LineControl& line = page.Line(n);
            EXPECT_EQ(line.X1(), outline[n - 1].X1) << n;
            EXPECT_EQ(line.Y1(), outline[n - 1].Y1) << n;
            EXPECT_EQ(line.X2(), outline[n - 1].X2) << n;
            EXPECT_EQ(line.Y2(), outline[n - 1].Y2) << n;
            EXPECT_EQ(line.BorderColor(), n <= 7 ? 0x0074013Eu : 0x00D6D9DAu) << n;
            EXPECT_EQ(line.GetBorderStyle(), ui::BorderStyle::Solid);
            EXPECT_TRUE(line.Visible()) << n;
        }
        // Line1 from (17 %MAC, 23500 lb); Line5 along 14000 lb to -4 %MAC.
        EXPECT_DOUBLE_EQ(page.Line1.X1(), 0.9 * size.width - 16 * 0.6 * size.width / 37);
        EXPECT_DOUBLE_EQ(page.Line5.X2(), map.X(-4));
        EXPECT_DOUBLE_EQ(page.Line5.Y2(), map.Y(14000));
        for (int n = 14; n <= 31; ++n) {
            EXPECT_FALSE(page.Line(n).Visible()) << n;
            if (n <= 24 || n == 31) {
                EXPECT_EQ(page.Line(n).BorderColor(), 0x0074013Eu) << n;
            }
        }

        struct Limit {
            ui::LineControl* line;
            ui::Label* name;
            double weight;
            const char* caption;
        } limits[] = {{&page.LineMaxTOW, &page.LabelMTW, 23500, "Max. T.O. Weight"},
                      {&page.LineMLW, &page.LabelMLW, 19500, "Max. Land. Weight"},
                      {&page.LineMZW, &page.LabelMZW, 17000, "Max. Zero Fuel Weight"},
                      {&page.LineBOW, &page.LabelBOWline, 13650, "BOW"}};
        for (const Limit& limit : limits) {
            EXPECT_EQ(limit.line->X1(), 0);
            EXPECT_EQ(limit.line->X2(), size.width);
            EXPECT_DOUBLE_EQ(limit.line->Y1(), map.Y(limit.weight)) << limit.caption;
            EXPECT_EQ(limit.line->Y2(), limit.line->Y1());
            EXPECT_EQ(limit.line->GetBorderStyle(), ui::BorderStyle::Dot);
            EXPECT_TRUE(limit.line->Visible());
            EXPECT_EQ(limit.name->Caption(), limit.caption);
            EXPECT_NEAR(limit.name->Top(), map.Y(limit.weight) + 50, Pixel) << limit.caption;
            EXPECT_NEAR(limit.name->Left(), 50, Pixel);
            EXPECT_TRUE(limit.name->Visible());
        }
        EXPECT_EQ(page.LineMaxTOW.BorderColor(), 0x000000FFu);
        EXPECT_EQ(page.LineBOW.BorderColor(), 0x00C0C0C0u);
        EXPECT_FALSE(page.LineMaxRampW.Visible());
        EXPECT_FALSE(page.LabelMRW.Visible());
        EXPECT_DOUBLE_EQ(page.LineMaxRampW.Y1(), map.Y(23750));

        // Legend symbols and lines stand at fixed distances from the bottom and left edges.
        EXPECT_EQ(page.ImageTOWcopy.Left(), -90);
        EXPECT_EQ(page.ImageTOWcopy.Top(), size.height - 750);
        EXPECT_EQ(page.ShapeLDWcopy.Left(), 90);
        EXPECT_EQ(page.ShapeLDWcopy.Top(), size.height - 370);
        EXPECT_EQ(page.ShapeZFWcopy.Top(), size.height - 180);
        EXPECT_NEAR(page.LabelLegend1.Top(), size.height - 630, Pixel);
        EXPECT_NEAR(page.LabelLegend2.Top(), size.height - 430, Pixel);
        EXPECT_NEAR(page.LabelLegend3.Top(), size.height - 230, Pixel);
        EXPECT_NEAR(page.LabelLegend1.Left(), 250, Pixel);
    }
}

TEST_F(Form1WBChart, MarkersStandOnTheRoundedCGs) {
    Form1WBForm& page = Form1WB();
    const EnvelopeMapping map = MakeEnvelopeMapping(5740, 6475, 23750);
    WBResults.TakeoffWeight[1] = 21632.4;
    WBResults.LandingWeight[1] = 17334;
    WBResults.ZeroFuelWeight[1] = 15834;
    WBResults.LandingCG[1] = 6.04;
    WBResults.ZeroFuelCG[1] = 2.05;
    for (auto [cg, shown, text] : {std::tuple{20.04, 20.0, "20 "}, std::tuple{20.05, 20.1, "20.1 "}}) {
        WBResults.TakeoffCG[1] = cg;
        page.WBfresh = false;
        page.DrawWeightLines1();
        EXPECT_EQ(page.TOWpercMAC, shown);
        EXPECT_DOUBLE_EQ(page.Image2.Left(), map.X(shown) - 220);
        EXPECT_DOUBLE_EQ(page.Image2.Top(), map.Y(21632.4) - 220);
        EXPECT_TRUE(page.Image2.Visible());
        EXPECT_EQ(page.LabelLegend1.Caption().rfind(std::string("Takoff Weight        ") + text, 0), 0u);
        EXPECT_DOUBLE_EQ(page.Shape1.Left(), map.X(6.0) - 55);
        EXPECT_DOUBLE_EQ(page.Shape1.Top(), map.Y(17334) - 55);
        EXPECT_DOUBLE_EQ(page.Shape2.Left(), map.X(2.1) - 55);
        EXPECT_EQ(page.LDWpercMAC, 6.0);
        EXPECT_EQ(page.ZFWpercMAC, 2.1);
        EXPECT_FALSE(page.WBfresh); // only Go clears it
    }
    EXPECT_EQ(page.Shape1.Width(), 110);
    EXPECT_EQ(page.Shape1.FillColor(), 0x00FF0000u);
    EXPECT_EQ(page.Shape2.FillColor(), 0x0080FFFFu);
    EXPECT_EQ(page.Image2.Width(), 480);
    EXPECT_FALSE(page.Image1.Visible());
}

TEST_F(Form1WBChart, LoadAndClearParkTheMarkersBeyondTheFrame) {
    Form1WBForm& page = Form1WB();
    auto expectParked = [&page](const char* when) {
        const double w = page.FrameCGenv1.Width();
        // The diamond is 9 pixels across at the centre of the 480-twip picture.
        EXPECT_GT(page.Image2.Left() + 240 - 4.5 * Pixel, w) << when;
        EXPECT_GT(page.Shape1.Left(), w) << when;
        EXPECT_GT(page.Shape2.Left(), w) << when;
        EXPECT_EQ(page.LabelLegend1.Caption(), "Takoff Weight           -  %MAC") << when;
        EXPECT_EQ(page.LabelLegend2.Caption(), "Landing Weight        -  %MAC") << when;
        EXPECT_EQ(page.LabelLegend3.Caption(), "Zero Fuel Weight     -  %MAC") << when;
    };
    EXPECT_EQ(page.FrameCGenv1.Width(), 5740);
    EXPECT_EQ(page.FrameCGenv1.Height(), 6475);
    expectParked("load");

    EnterInsideCase(page);
    page.CommandGo1_Click();
    EXPECT_LT(page.Image2.Left(), page.FrameCGenv1.Width());
    EXPECT_EQ(page.LabelLegend3.Caption(), "Zero Fuel Weight    2.1 %MAC        (-4 , 17.5)");

    // A later drawing without a Go (as after the editor's save) keeps the values shown.
    page.DrawWeightLines1();
    EXPECT_EQ(page.LabelLegend3.Caption(), "Zero Fuel Weight    2.1 %MAC        (-4 , 17.5)");

    page.CommandClear1_Click();
    expectParked("Clear");
    page.DrawWeightLines1();
    expectParked("drawing after Clear");
}

TEST_F(Form1WBChart, FramePaintsTheMarkersOnWhite) {
    Form1WBForm& page = Form1WB();
    page.Show();
    EnterInsideCase(page);
    page.CommandGo1_Click();
    const QImage inside = page.FrameCGenv1.Grab();
    ASSERT_FALSE(inside.isNull());
    EXPECT_EQ(inside.width(), 5740 / Pixel);
    // The takeoff marker's centre is red, the landing marker's blue, a corner of the frame white.
    auto at = [&inside](double x, double y) { return inside.pixelColor(int(x / Pixel), int(y / Pixel)); };
    EXPECT_EQ(at(page.Image2.Left() + 240, page.Image2.Top() + 240), QColor(255, 0, 0));
    EXPECT_EQ(at(page.Shape1.Left() + 55, page.Shape1.Top() + 55), QColor(0, 0, 255));
    EXPECT_EQ(at(page.Shape2.Left() + 55, page.Shape2.Top() + 55), QColor(255, 255, 128));
    EXPECT_EQ(at(5740 - 10 * Pixel, 3000), QColor(255, 255, 255));
}

// However many limits the line beside "Warning!" names, and with a BOW outside its range named before them,
// its whole text stands on the page above the chart's lines, the way the loading sheet carries it.
TEST_F(Form1WBChart, TheLineNamingWhatIsOutIsReadWhole) {
    struct Case {
        const char* name;
        const char* bow; // the configuration's BOW (the sample's is 13650 lb)
        bool everyLimit; // else the takeoff weight alone
    } cases[] = {{"every limit", "13650", true},
                 {"a BOW outside its range and every limit", "99999.5", true},
                 {"the takeoff weight alone", "13650", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = SplitLines(ReadWholeFile(Path("WBconfig01.txt")).value_or(""));
        lines[WBconfigLine::BOW - 1] = c.bow;
        std::string config;
        for (const std::string& line : lines)
            config += line + "\r\n";
        Write("WBconfig01.txt", config);
        Form1WBForm& page = Form1WB();
        ShowActive(page);
        if (c.everyLimit) {
            EnterEveryLimitExceeded(page);
        } else {
            page.Command170All_Click();
            Enter(page, {}, {{1, "100"}, {2, "200"}, {3, "0"}}, {"2898", "5012", "100", "800", "600"});
        }
        page.CommandGo1_Click();
        const std::vector<std::string> messages = Messages();
        ASSERT_TRUE(page.LabelWarning.Visible()) << (messages.empty() ? "" : messages[0]);
        const std::string names = page.LabelWarningNames.Caption();
        for (const char* limit : EveryLimitName) {
            const bool named =
                names.find(std::string(limit) + ",") != std::string::npos || names.ends_with(limit);
            EXPECT_EQ(named, c.everyLimit || std::string(limit) == "takeoff weight")
                << limit << ": " << names;
        }
        EXPECT_EQ(names.starts_with("B.O.W. "), std::string(c.bow) != "13650") << names;
        ExpectWarningNamesWhole(page);
        // The page's usual size while the text fits: the names of every limit in it.
        if (std::string(c.bow) == "13650") {
            EXPECT_EQ(page.LabelWarningNames.Widget()->font().pointSizeF(), 8) << names;
        }
        // Laid out again (as after the editor's save), the line keeps its whole text.
        page.MakeWBFormsMedium();
        ExpectWarningNamesWhole(page);
        page.Unload();
        ui::DestroyUnloadedForms();
    }
}

// A takeoff weight above the chart's top line puts the red diamond where the line naming what is out
// stands ("ramp weight" was drawn under it): the line gives way beside the marker, or above or below it, and
// keeps its whole text. The pilots' seat moves the marker up and forward through the line's room, the
// tailcone moves it aft.
TEST_F(Form1WBChart, TheLineNamingWhatIsOutStandsClearOfTheMarkers) {
    struct Case {
        const char* pilots;   // seat 1
        const char* tailcone; // baggage 3
    } cases[] = {{"900", "0"}, {"1100", "0"}, {"1300", "0"}, {"1500", "0"}, {"700", "400"}, {"1100", "300"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pilots) + " lb in seat 1, " + c.tailcone + " lb in the tailcone");
        Form1WBForm& page = Form1WB();
        ShowActive(page);
        page.Command170All_Click();
        Enter(page, {{1, c.pilots}}, {{1, "100"}, {2, "200"}, {3, c.tailcone}},
              {"2898", "5012", "100", "800", "600"});
        page.CommandGo1_Click();
        Messages();
        ASSERT_TRUE(page.LabelWarningNames.Visible());
        EXPECT_NE(page.LabelWarningNames.Caption().find("ramp weight, takeoff weight"), std::string::npos);
        // The diamond stands in the room the line has above the chart's lines.
        const WBRect room = WarningNamesRoom(page.LabelWarning.Left() + page.LabelWarning.TextWidth(),
                                             page.FrameCGenv1.Width(), page.FrameCGenv1.Height(),
                                             page.FrameCGenv1.CaptionHeight(), AircraftLimits);
        const double left = page.Image2.Left() + 12 * Pixel, top = page.Image2.Top() + 12 * Pixel;
        EXPECT_GT(WBResults.TakeoffWeight[1], AircraftLimits.MaxRampWeight);
        EXPECT_TRUE(left < room.Left + room.Width && left + 9 * Pixel > room.Left &&
                    top < room.Top + room.Height && top + 9 * Pixel > room.Top)
            << left << "," << top;
        ExpectWarningNamesWhole(page);
        // Laid out again, the line stands clear of the markers as they are placed anew.
        page.MakeWBFormsMedium();
        ExpectWarningNamesWhole(page);
        page.Unload();
        ui::DestroyUnloadedForms();
    }
}

} // namespace
