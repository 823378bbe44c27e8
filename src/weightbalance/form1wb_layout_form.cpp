// The weight-and-balance page's layout: rows for the stations in use, frames, fonts and the scroll bar.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/shared_state.h"
#include "weightbalance/form1wb_form.h"
#include "weightbalance/wb_envelope.h"
#include "weightbalance/wb_layout.h"

namespace {

constexpr const char* LayoutFont = "Verdana";
// The size of the line that names what is out, and the least it takes to fit above the chart's lines.
constexpr double WarningNamesPoints = 8, WarningNamesLeastPoints = 6;

} // namespace

void Form1WBForm::MakeWBFormsMedium() {
    const WBLayout layout =
        MakeWBLayout(WBData.NumSeats, WBData.NumBaggs, GetWindowState() == ui::WindowState::Maximized);
    if (!layout.Applied) return;
    AppState.MinFormWidth = layout.MinFormWidth;
    AppState.MinFormHeight = layout.MinFormHeight;
    SetWidth(layout.PageWidth);
    SetHeight(layout.PageHeight);
    pageHeight_ = layout.PageHeight;
    auto place = [](ui::Control& control, const WBRect& r) {
        control.Move(r.Left, r.Top, r.Width, r.Height);
    };
    Frame1.SetWidth(layout.Frame1.Width);
    place(FrameCGenv1, layout.FrameCGenv1);

    using namespace WBLayoutSizes;
    for (int i = 1; i <= WBSeatRows; ++i) {
        const int top = WBStationRowTop(i);
        LabelSeat1(i).Move(StationLabelLeft, top, StationLabelWidth, WBLayoutSizes::RowHeight);
        TextSeat1(i).Move(StationBoxLeft, top, StationBoxWidth, WBLayoutSizes::RowHeight);
        LabelSeat1(i).SetVisible(layout.SeatRowVisible[i]);
        TextSeat1(i).SetVisible(layout.SeatRowVisible[i]);
    }
    for (int j = 1; j <= WBBaggRows; ++j) {
        const int top = WBStationRowTop(j);
        LabelBagg1(j).Move(StationLabelLeft, top, StationLabelWidth, WBLayoutSizes::RowHeight);
        TextBagg1(j).Move(StationBoxLeft, top, StationBoxWidth, WBLayoutSizes::RowHeight);
        LabelBagg1(j).SetVisible(layout.BaggRowVisible[j]);
        TextBagg1(j).SetVisible(layout.BaggRowVisible[j]);
    }
    place(FrameLoad1, layout.FrameLoad1);
    place(FrameBags1, layout.FrameBags1);

    place(CommandClear1, layout.CommandClear1);
    place(CommandGo1, layout.CommandGo1);
    place(FrameWeights1, layout.FrameWeights1);
    place(FrameFuel1, layout.FrameFuel1);
    LabelFuel1.SetCaption("Wing (2898 lb)");
    LabelFuel2.SetCaption("Fuselage (5012 lb)");
    LabelFuel3.SetCaption("Taxi Fuel");
    LabelFuel4.SetCaption("Wing");
    LabelFuel5.SetCaption("Fuselage");
    LabelWarning.SetWidth(layout.LabelWarningWidth);
    LabelWarning.SetHeight(layout.LabelWarningHeight);
    ApplyLayoutFonts();

    DrawEnvelop1();
    DrawWeightLines1();
    // Beside the markers just placed.
    FitWarningNames();
    place(Command170All, layout.Command170All);

    contentHeight_ = layout.Frame1.Height;
    Frame1.SetHeight(layout.Frame1.Height);
    if (layout.ScrollBarVisible) {
        // The bar stands beside the content frame, inside the window's client area. The client area spans
        // the window's width; its own width is not known yet while the page loads hidden.
        const int left = std::min(layout.VScroll1.Left, Width() - layout.VScroll1.Width);
        VScroll1.Move(left, layout.VScroll1.Top, layout.VScroll1.Width, layout.VScroll1.Height);
        VScroll1.SetSmallChange(layout.ScrollSmallChange);
        VScroll1.SetLargeChange(layout.ScrollLargeChange);
        VScroll1.SetMin(layout.ScrollMin);
        VScroll1.SetMax(layout.ScrollMax);
        VScroll1.SetVisible(true);
        VScroll1.Widget()->raise();
    } else {
        Frame1.SetTop(0);
        VScroll1.SetVisible(false);
    }
}

void Form1WBForm::ApplyLayoutFonts() {
    for (int i = 1; i <= WBSeatRows; ++i) {
        LabelSeat1(i).SetFont(LayoutFont, 10, true);
        TextSeat1(i).SetFont(LayoutFont, 10, true);
    }
    for (int j = 1; j <= WBBaggRows; ++j) {
        LabelBagg1(j).SetFont(LayoutFont, 9, true);
        TextBagg1(j).SetFont(LayoutFont, 10, true);
    }
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &Label0, &Label1, &Label2, &Label3, &TextRmpW, &TextTOW, &TextLndW, &TextZFW, &TextFuel1,
             &TextFuel2, &TextFuel3, &TextFuel4, &TextFuel5, &LabelFtitle1, &LabelFtitle2})
        control->SetFont(LayoutFont, 10, true);
    for (ui::Label* label : {&LabelFuel1, &LabelFuel2, &LabelFuel3, &LabelFuel4, &LabelFuel5})
        label->SetFont(LayoutFont, 8, true);
    LabelWarning.SetFont(LayoutFont, 14, true);
}

namespace {

// A rectangle of twips around a place given in fractions, to whole twips outwards.
WBRect Outer(double left, double top, double width, double height) {
    const int l = static_cast<int>(std::floor(left)), t = static_cast<int>(std::floor(top));
    return WBRect{l, t, static_cast<int>(std::ceil(left + width)) - l,
                  static_cast<int>(std::ceil(top + height)) - t};
}

// One pixel more on every side: a text's letters keep off a marker's softened edge.
WBRect Widened(const WBRect& r) {
    return {r.Left - ui::TwipsPerPixel, r.Top - ui::TwipsPerPixel, r.Width + 2 * ui::TwipsPerPixel,
            r.Height + 2 * ui::TwipsPerPixel};
}

// The label's letters: its text's width and its height, from its left edge.
WBRect LetterRect(const ui::Label& label) {
    return {label.Left(), label.Top(), label.TextWidth(), label.Height()};
}

} // namespace

std::vector<WBRect> Form1WBForm::MarkerRects() const {
    using EnvelopeSizes::MarkerDiamond, EnvelopeSizes::MarkerDiamondInset;
    return {Outer(Image2.Left() + MarkerDiamondInset, Image2.Top() + MarkerDiamondInset, MarkerDiamond,
                  MarkerDiamond),
            Outer(Shape1.Left(), Shape1.Top(), Shape1.Width(), Shape1.Height()),
            Outer(Shape2.Left(), Shape2.Top(), Shape2.Width(), Shape2.Height())};
}

void Form1WBForm::PlaceTextsClearOfMarkers() {
    // The markers stand where their points are; the caption and "Warning!" give way to them, each as
    // near its usual place as a free one lies.
    std::vector<WBRect> markers;
    for (const WBRect& marker : MarkerRects())
        markers.push_back(Widened(marker));
    const int width = FrameCGenv1.Width(), captionHeight = FrameCGenv1.CaptionHeight();
    // The caption keeps its line at the frame's top: where its own size finds no free place there, it
    // takes a smaller one, down to the least the chart's texts take.
    FrameCGenv1.SetCaptionPoints(0);
    FrameCGenv1.SetCaptionLeft(WBLayoutSizes::CaptionLeft);
    for (double points = FrameCGenv1.CaptionPoints(); points >= WarningNamesLeastPoints; points -= 0.5) {
        FrameCGenv1.SetCaptionPoints(points);
        const WBRect caption{WBLayoutSizes::CaptionLeft, 0, FrameCGenv1.CaptionWidth(), captionHeight};
        if (std::optional<WBRect> place =
                ClearPlace(caption, {0, 0, width, captionHeight}, markers, ui::TwipsPerPixel)) {
            FrameCGenv1.SetCaptionLeft(place->Left);
            break;
        }
        if (points - 0.5 < WarningNamesLeastPoints) FrameCGenv1.SetCaptionPoints(0);
    }

    using WBLayoutSizes::WarningLeft, WBLayoutSizes::WarningTop;
    const WBRect room = WarningNamesRoom(0, width, FrameCGenv1.Height(), captionHeight, AircraftLimits);
    const WBRect warning{WarningLeft, WarningTop, LabelWarning.TextWidth(), LabelWarning.Height()};
    const int bottom = std::max(room.Top + room.Height, warning.Top + warning.Height);
    const std::optional<WBRect> warningPlace =
        ClearPlace(warning, {0, captionHeight, width, bottom - captionHeight}, markers, ui::TwipsPerPixel);
    LabelWarning.Move(warningPlace ? warningPlace->Left : WarningLeft,
                      warningPlace ? warningPlace->Top : WarningTop, LabelWarning.Width(),
                      LabelWarning.Height());
}

void Form1WBForm::FitWarningNames() {
    const WBRect room = WarningNamesRoom(LabelWarning.Left() + LabelWarning.TextWidth(), FrameCGenv1.Width(),
                                         FrameCGenv1.Height(), FrameCGenv1.CaptionHeight(), AircraftLimits);
    // A weight above the chart's lines puts its marker into that room: the line stands beside it, never on
    // it.
    std::vector<WBRect> markers;
    for (const WBRect& marker : MarkerRects())
        markers.push_back(Widened(marker));
    const std::vector<WBRect> places = WarningNamesPlaces(room, markers, ui::TwipsPerPixel);
    // Every name is read whole: a text longer than its place takes a smaller size rather than lose a line.
    // The first place that holds it at a size the page allows, else the largest at the least size.
    auto fit = [this](const WBRect& place) {
        double points = WarningNamesPoints;
        LabelWarningNames.Move(place.Left, place.Top, place.Width, place.Height);
        LabelWarningNames.SetFont(LayoutFont, points, true);
        while (LabelWarningNames.TextHeight() > place.Height && points > WarningNamesLeastPoints) {
            points -= 0.5;
            LabelWarningNames.SetFont(LayoutFont, points, true);
        }
        return LabelWarningNames.TextHeight() <= place.Height;
    };
    for (const WBRect& place : places) {
        if (!fit(place)) continue;
        // Exactly its lines, beside the warning's middle as far as the place allows.
        const int height = LabelWarningNames.TextHeight();
        const int middle = LabelWarning.Top() + LabelWarning.Height() / 2;
        const int lowest = std::max(place.Top, place.Top + place.Height - height);
        LabelWarningNames.Move(place.Left, std::clamp(middle - height / 2, place.Top, lowest), place.Width,
                               height);
        return;
    }
    // No place beside the markers holds it: it goes below them, onto the chart, at the nearest place that
    // covers neither a marker nor another text; in the room's width at the page's size if it can, else the
    // whole chart's. The markers are drawn over every text, so none is ever hidden.
    std::vector<WBRect> obstacles = markers;
    obstacles.push_back(LetterRect(LabelWarning));
    for (const ui::Label* name : {&LabelMTW, &LabelMLW, &LabelMZW, &LabelBOWline})
        obstacles.push_back({name->Left(), name->Top(), name->TextWidth(), name->Height()});
    const int chartWidth = FrameCGenv1.Width() - WBLayoutSizes::WarningNamesRightMargin;
    const WBRect area{0, room.Top, chartWidth, LabelLegend1.Top() - room.Top};
    for (const int width : {room.Width, chartWidth}) {
        for (double points = WarningNamesPoints; points >= WarningNamesLeastPoints; points -= 0.5) {
            LabelWarningNames.Move(room.Left, room.Top, width, room.Height);
            LabelWarningNames.SetFont(LayoutFont, points, true);
            const WBRect text{std::min(room.Left, chartWidth - width), room.Top, width,
                              LabelWarningNames.TextHeight()};
            if (std::optional<WBRect> place = ClearPlace(text, area, obstacles, ui::TwipsPerPixel)) {
                LabelWarningNames.Move(place->Left, place->Top, place->Width, place->Height);
                return;
            }
        }
    }
    // Nowhere free at all: the room, under the markers drawn above it.
    fit(room);
    LabelWarningNames.Move(room.Left, room.Top, room.Width,
                           std::max(room.Height, LabelWarningNames.TextHeight()));
}

void Form1WBForm::VScroll1_Change() {
    VScroll1.SetSmallChange(WBLayoutSizes::ScrollSmallChange);
    VScroll1.SetLargeChange(WBLayoutSizes::ScrollLargeChange);
    VScroll1.SetMin(0);
    VScroll1.SetMax(WBScrollMaxOnChange(contentHeight_, pageHeight_));
    Frame1.SetTop(-VScroll1.Value());
}
