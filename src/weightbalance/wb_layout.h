// The weight-and-balance page's layout in twips: the page and its frames, the station rows in use, the
// content height and whether the page needs its scroll bar. The page applies what comes out.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/shared_state.h"
#include "weightbalance/wb_config_files.h"

struct WBRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const WBRect&) const = default;
};

namespace WBLayoutSizes {
constexpr int PageWidth = 11800, PageHeight = 10000;
constexpr int MinFormSize = 10000;
constexpr int RowHeight = 325, RowStep = 335;
constexpr int RowFirstTop = 200;
constexpr int StationLabelLeft = 50, StationLabelWidth = 2500;
constexpr int StationBoxLeft = 2560, StationBoxWidth = 1200;
constexpr int ClearButtonWidth = 1500;
constexpr int ScrollSmallChange = 100, ScrollLargeChange = 1000;
// The least content height, and how much more the scroll bar's change handler allows than the layout.
constexpr int MinContentHeight = 8100, ScrollChangeExtra = 800;
// The top of "Warning!" in the chart, and the room the line beside it keeps from the warning's text and
// from the chart's right edge.
constexpr int WarningTop = 200, WarningLeft = 100;
// The chart's caption's usual left edge.
constexpr int CaptionLeft = 90;
constexpr int WarningNamesGap = 60, WarningNamesRightMargin = 60;
} // namespace WBLayoutSizes

struct WBLayout {
    // False for a maximized page: the layout then changes nothing at all.
    bool Applied = false;
    int16_t MinFormWidth = 0, MinFormHeight = 0;
    int PageWidth = 0, PageHeight = 0;
    // The content frame: its width and final height (the frame's top is kept with a scroll bar, else 0).
    WBRect Frame1;
    WBRect FrameCGenv1, FrameLoad1, FrameBags1, FrameWeights1, FrameFuel1;
    WBRect Command170All, CommandClear1, CommandGo1;
    int LabelWarningWidth = 0, LabelWarningHeight = 0;
    // Rows 1 to 24 and 1 to 10; element 0 unused. Hidden rows keep their place and texts.
    std::array<bool, WBSeatRows + 1> SeatRowVisible{};
    std::array<bool, WBBaggRows + 1> BaggRowVisible{};
    // The scroll bar: shown or hidden; with it, its place and range, and the content frame keeps its top.
    bool ScrollBarVisible = false;
    WBRect VScroll1;
    int ScrollMin = 0, ScrollMax = 0, ScrollSmallChange = 0, ScrollLargeChange = 0;
};

// The top of station row n (seat or baggage) in its frame.
constexpr int WBStationRowTop(int n) {
    return WBLayoutSizes::RowFirstTop + WBLayoutSizes::RowStep * (n - 1);
}

// The page laid out for these station counts (held within 0..24 and 0..10).
WBLayout MakeWBLayout(int numSeats, int numBaggs, bool maximized);

// The scroll bar's maximum as its change and scroll handlers set it: content height - page height + 800,
// held in 16 bits.
int16_t WBScrollMaxOnChange(int contentHeight, int pageHeight);

// The room of the line beside "Warning!" that names what is out, in a chart of chartWidth by chartHeight
// twips whose caption takes captionHeight and whose warning text ends at warningTextRight: right of the
// warning up to the chart's right edge, and from below the caption down to the highest line the chart draws
// (the envelope's top corner or a limit line), so that it covers neither.
WBRect WarningNamesRoom(int warningTextRight, int chartWidth, int chartHeight, int captionHeight,
                        const AircraftLimitsRecord& limits);

// The places in that room that no marker covers (markers as their rectangles in the chart, in twips): the
// room itself when no marker reaches into it, else its strips of full height between the markers and its
// bands of full width above and below them, each held to whole steps of grid twips inside, largest first.
std::vector<WBRect> WarningNamesPlaces(const WBRect& room, const std::vector<WBRect>& markers, int grid);

// The place of a text of preferred's size inside area that meets none of the obstacles (markers, other
// texts), nearest to preferred, in whole steps of grid twips from it; nothing when there is none.
std::optional<WBRect> ClearPlace(const WBRect& preferred, const WBRect& area,
                                 const std::vector<WBRect>& obstacles, int grid);
// Whether two rectangles share any point.
bool RectsMeet(const WBRect& a, const WBRect& b);
