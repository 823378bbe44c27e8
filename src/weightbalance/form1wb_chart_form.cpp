// The weight-and-balance page's CG-envelope chart: its controls, the envelope outline, and the limit
// lines, markers and legend of the last result.
#include <QImage>
#include <cstdlib>

#include "base/shared_state.h"
#include "weightbalance/form1wb_form.h"
#include "weightbalance/form1wb_shared.h"
#include "weightbalance/wb_envelope.h"

using namespace form1wb;

namespace {

// The takeoff marker: a red diamond 9 pixels across at the centre of a 32 by 32 picture.
QImage TakeoffMarkerPicture() {
    // It is filled with transparent first because a new QImage's pixels are uninitialised, and
    // only the diamond may show over the chart.
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    const QRgb red = qRgb(255, 0, 0);
    const int centre = 16;
    // Each row dy spans dx from -(4-|dy|) to 4-|dy|: row 0 has 9 pixels and rows ±4 have one each,
    // 41 pixels in all around pixel (16,16).
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -(4 - std::abs(dy)); dx <= 4 - std::abs(dy); ++dx)
            picture.setPixel(centre + dx, centre + dy, red);
    return picture;
}

} // namespace

void Form1WBForm::BuildChart() {
    FrameCGenv1.Create(Frame1.Widget(), UserCaption, 4100, 0, 5740, 6475);
    // All 31 numbered lines are created here; DrawEnvelop1 later places the outline ones and hides
    // those from 14 up.
    for (int n = 1; n <= 31; ++n)
        Line(n).Create(FrameCGenv1);
    // The four weight-limit lines share one dotted style and colour; only their points change
    // later, in DrawWeightLines1.
    for (ui::LineControl* line : {&LineMaxRampW, &LineMaxTOW, &LineMLW, &LineMZW}) {
        line->Create(FrameCGenv1);
        line->SetBorderColor(EnvelopeColors::LimitLine);
        line->SetBorderStyle(ui::BorderStyle::Dot);
    }
    LineBOW.Create(FrameCGenv1);
    LineBOW.SetBorderColor(EnvelopeColors::BOWLine);
    LineBOW.SetBorderStyle(ui::BorderStyle::Dot);
    QWidget* chart = FrameCGenv1.Widget();
    // Name labels start empty; DrawWeightLines1 sets their captions, fonts and positions.
    for (ui::Label* name : {&LabelMRW, &LabelMTW, &LabelMLW, &LabelMZW, &LabelBOWline})
        name->Create(chart, "", 50, 0, 3000, 250);

    // One diamond picture serves three images: the takeoff marker Image2, the hidden Image1 and
    // the legend symbol ImageTOWcopy.
    const QImage diamond = TakeoffMarkerPicture();
    using namespace EnvelopeSizes;
    Image2.Create(FrameCGenv1, 0, 0, MarkerImage, MarkerImage);
    Image2.SetPicture(diamond);
    Image1.Create(FrameCGenv1, 0, 0, MarkerImage, MarkerImage);
    Image1.SetPicture(diamond);
    Image1.SetVisible(false);
    ImageTOWcopy.Create(FrameCGenv1, 0, 0, MarkerImage, MarkerImage);
    ImageTOWcopy.SetPicture(diamond);
    // The chart markers and their legend copies differ only in size, so each legend symbol shares
    // the fill of the marker it stands for.
    struct Marker {
        ui::ShapeControl* shape;
        double size;
        ui::Color fill;
    } markers[] = {{&Shape1, MarkerShape, EnvelopeColors::LandingMarker},
                   {&Shape2, MarkerShape, EnvelopeColors::ZeroFuelMarker},
                   {&ShapeLDWcopy, LegendShape, EnvelopeColors::LandingMarker},
                   {&ShapeZFWcopy, LegendShape, EnvelopeColors::ZeroFuelMarker}};
    for (const Marker& m : markers) {
        m.shape->Create(FrameCGenv1, ui::ShapeKind::Circle, 0, 0, m.size, m.size);
        m.shape->SetFillStyle(ui::FillStyle::Solid);
        m.shape->SetFillColor(m.fill);
    }
    // The points of a result are drawn over every text of the chart: no label's background hides one.
    for (ui::Graphic* marker : std::initializer_list<ui::Graphic*>{&Image2, &Shape1, &Shape2})
        marker->SetAbove(true);
    // Each legend's top starts at 0; Move in DrawWeightLines1 gives it its final top.
    for (ui::Label* legend : {&LabelLegend1, &LabelLegend2, &LabelLegend3})
        legend->Create(chart, "", Twips(LegendLeft), 0, Twips(LegendWidth), Twips(LegendHeight));

    LabelWarning.Create(chart, "Warning!", 100, 200, 3300, 400);
    LabelWarning.SetForeColor(Red);
    LabelWarning.SetFont("Verdana", 14, true);
    LabelWarning.SetVisible(false);
    // Placed by the layout and after each Go, when its text is known.
    LabelWarningNames.Create(chart, "", 0, 0, 0, 0);
    LabelWarningNames.SetForeColor(Red);
    // On the chart's own white, opaque: a marker it must stand over lies beneath its text.
    LabelWarningNames.SetBackColor(ui::Colors::White);
    LabelWarningNames.SetWordWrap(true);
    LabelWarningNames.SetVisible(false);
}

void Form1WBForm::DrawEnvelop1() {
    // The mapping takes the frame's current size and the aircraft's maximum ramp weight, so the
    // outline follows both.
    const EnvelopeMapping map =
        MakeEnvelopeMapping(FrameCGenv1.Width(), FrameCGenv1.Height(), AircraftLimits.MaxRampWeight);
    const auto outline = EnvelopeOutline(map);
    // Outline entries count from 0 while line controls count from 1, so line n takes entry n-1.
    for (int n = 1; n <= EnvelopeOutlineLines; ++n) {
        const EnvelopeLine& line = outline[n - 1];
        Line(n).SetPoints(line.X1, line.Y1, line.X2, line.Y2);
        Line(n).SetBorderColor(line.Color);
    }
    for (int n = 1; n <= 31; ++n) {
        if (n <= 24 || n == 31) Line(n).SetBorderWidth(1);
        if (n >= 14 && (n <= 24 || n == 31)) Line(n).SetBorderColor(EnvelopeColors::Outline);
        if (n >= 14) Line(n).SetVisible(false);
    }
}

void Form1WBForm::DrawWeightLines1() {
    const double w = FrameCGenv1.Width(), h = FrameCGenv1.Height();
    // The layout derives every position and percent-MAC value from the frame's size, the limits,
    // the BOW box text and the last results.
    const WeightLinesLayout layout =
        LayOutWeightLines(w, h, AircraftLimits, TextBOW.Text(), WBResults, WBfresh);
    TOWpercMAC = layout.TOWpercMAC;
    LDWpercMAC = layout.LDWpercMAC;
    ZFWpercMAC = layout.ZFWpercMAC;

    // The ramp-weight label and line are hidden on each draw, though the steps below still caption
    // and place them.
    LabelMRW.SetVisible(false);
    LineMaxRampW.SetVisible(false);
    using namespace EnvelopeSizes;
    struct Name {
        ui::Label* label;
        const char* caption;
        double top;
    } names[] = {{&LabelMRW, "Max. Ramp Weight", layout.TopLabelMRW},
                 {&LabelMTW, "Max. T.O. Weight", layout.TopLabelMTW},
                 {&LabelMLW, "Max. Land. Weight", layout.TopLabelMLW},
                 {&LabelMZW, "Max. Zero Fuel Weight", layout.TopLabelMZW},
                 {&LabelBOWline, "BOW", layout.TopLabelBOWline}};
    for (const Name& name : names) {
        name.label->SetCaption(name.caption);
        name.label->SetFont("", 8, true);
        name.label->SetLeft(Twips(NameLeft));
        name.label->SetTop(Twips(name.top));
        // The BOW label keeps its own colour; the other names are set to black.
        if (name.label != &LabelBOWline) name.label->SetForeColor(ui::Colors::Black);
    }
    for (ui::Label* label : {&LabelMRW, &LabelMTW, &LabelMLW})
        label->SetWidth(Twips(NameWidth));
    // The zero-fuel name gets its own width and height and wraps, so its longer caption can break
    // over lines.
    LabelMZW.SetWidth(Twips(ZeroFuelNameWidth));
    LabelMZW.SetHeight(Twips(ZeroFuelNameHeight));
    LabelMZW.SetWordWrap(true);

    LineMaxRampW.SetPoints(0, layout.YMaxRampWeight, w, layout.YMaxRampWeight);
    LineMaxTOW.SetPoints(0, layout.YMaxTakeoffWeight, w, layout.YMaxTakeoffWeight);
    LineMLW.SetPoints(0, layout.YMaxLandingWeight, w, layout.YMaxLandingWeight);
    LineMZW.SetPoints(0, layout.YMaxZeroFuelWeight, w, layout.YMaxZeroFuelWeight);
    // The BOW that the layout derived from the box text is kept in WBData for later use.
    WBData.BOW = layout.BOW;
    LineBOW.SetPoints(0, layout.YBOW, w, layout.YBOW);

    // The markers are moved first, so PlaceTextsClearOfMarkers runs with them already at this
    // result's positions.
    Image2.Move(layout.TakeoffMarkerLeft, layout.TakeoffMarkerTop);
    Shape1.Move(layout.LandingMarkerLeft, layout.LandingMarkerTop);
    Shape2.Move(layout.ZeroFuelMarkerLeft, layout.ZeroFuelMarkerTop);
    PlaceTextsClearOfMarkers();

    ImageTOWcopy.Move(layout.TakeoffSymbolLeft, layout.TakeoffSymbolTop);
    ShapeLDWcopy.Move(layout.LandingSymbolLeft, layout.LandingSymbolTop);
    ShapeZFWcopy.Move(layout.ZeroFuelSymbolLeft, layout.ZeroFuelSymbolTop);
    struct Legend {
        ui::Label* label;
        double top;
        // A reference is enough here: the strings live in layout, which outlasts the loop.
        const std::string& text;
    } legends[] = {{&LabelLegend1, layout.Legend1Top, layout.Legend.Takeoff},
                   {&LabelLegend2, layout.Legend2Top, layout.Legend.Landing},
                   {&LabelLegend3, layout.Legend3Top, layout.Legend.ZeroFuel}};
    for (const Legend& legend : legends) {
        legend.label->Move(Twips(LegendLeft), Twips(legend.top), Twips(LegendWidth), Twips(LegendHeight));
        legend.label->SetFont("", 8, false);
        legend.label->SetCaption(legend.text);
    }
}
