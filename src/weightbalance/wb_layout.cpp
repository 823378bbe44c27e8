// The weight-and-balance page's layout in twips.
#include "weightbalance/wb_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "weightbalance/wb_envelope.h"

namespace {

// nearbyint rounds in the current rounding mode, and the result is held within -32768..32767, so
// 40000 gives 32767.
int16_t Saturate16(double value) {
    const double rounded = std::nearbyint(value);
    return static_cast<int16_t>(std::clamp<double>(rounded, std::numeric_limits<int16_t>::min(),
                                                   std::numeric_limits<int16_t>::max()));
}

} // namespace

WBLayout MakeWBLayout(int numSeats, int numBaggs, bool maximized) {
    using namespace WBLayoutSizes;
    WBLayout layout;
    // A maximized page gets the default layout, whose Applied is false.
    if (maximized) return layout;
    layout.Applied = true;
    // No count (no configuration file could be read) shows no rows.
    const int seats = std::clamp(numSeats, 0, WBSeatRows);
    const int baggs = std::clamp(numBaggs, 0, WBBaggRows);

    layout.MinFormWidth = MinFormSize;
    layout.MinFormHeight = MinFormSize;
    layout.PageWidth = PageWidth;
    layout.PageHeight = PageHeight;
    // Worked values: content width 11800 - 160 = 11640, design height 10000 - 750 = 9250, envelope
    // height lround(6475.0) = 6475, and chart width 11640 - 5900 = 5740.
    const int contentWidth = PageWidth - 160;
    const int designHeight = PageHeight - 750;

    const int envelopeHeight = static_cast<int>(std::lround(0.7 * designHeight));
    layout.FrameCGenv1 = {4100, 0, contentWidth - 5900, envelopeHeight};

    for (int i = 1; i <= WBSeatRows; ++i)
        layout.SeatRowVisible[i] = i <= seats;
    for (int j = 1; j <= WBBaggRows; ++j)
        layout.BaggRowVisible[j] = j <= baggs;

    // The load frame grows 333 twips per seat: with 24 seats its height is 8292. The gap before
    // the baggage frame shrinks from 270 to 70 when seats and baggage together reach 16, so that
    // the baggage frame starts sooner.
    layout.FrameLoad1 = {50, 0, 3830, 333 * seats + 300};
    const int gap = seats + baggs >= 16 ? 70 : 270;
    layout.FrameBags1 = {50, layout.FrameLoad1.Top + layout.FrameLoad1.Height + gap, 3830, 330 * baggs + 300};

    layout.CommandClear1 = {7900, 8700, ClearButtonWidth, 450};
    // The Go button follows the Clear button 800 twips to the right: 7900 + 1500 + 800 = 10200.
    layout.CommandGo1 = {layout.CommandClear1.Left + layout.CommandClear1.Width + 800, 8700, 900, 450};
    layout.FrameWeights1 = {contentWidth - 4150, envelopeHeight + 150, 3150, 1550};
    layout.FrameFuel1 = {layout.FrameCGenv1.Left, layout.FrameWeights1.Top, 3300, 2500};
    layout.LabelWarningWidth = 3300;
    layout.LabelWarningHeight = 400;
    layout.Command170All = {layout.FrameWeights1.Left,
                            layout.FrameWeights1.Top + layout.FrameWeights1.Height + 30, 1800, 400};

    // The content height is the largest of the design height, the baggage frame's bottom plus 300,
    // and 8100. With 24 seats and 10 baggage rows the baggage frame's bottom is 8362 + 3600 =
    // 11962, which gives 12262.
    int contentHeight = designHeight;
    const int baggsBottom = layout.FrameBags1.Top + layout.FrameBags1.Height + 300;
    if (baggsBottom > contentHeight) contentHeight = baggsBottom;
    if (contentHeight < MinContentHeight) contentHeight = MinContentHeight;
    layout.Frame1 = {0, 0, contentWidth, contentHeight};

    layout.VScroll1 = {contentWidth + 20, 0, 255, PageHeight - 800};
    // The bar appears only when the content exceeds 9600. With 12262 its maximum is 2262. Content
    // from 9601 to 10000 would give 0 or less, so it takes WBScrollMaxOnChange instead; for
    // example, 9700 gives 500.
    if (contentHeight > PageHeight - 400) {
        layout.ScrollBarVisible = true;
        layout.ScrollMin = 0;
        layout.ScrollSmallChange = ScrollSmallChange;
        layout.ScrollLargeChange = ScrollLargeChange;
        layout.ScrollMax = contentHeight - PageHeight;
        // A bar that cannot move gives no change event, so the larger range of the first change would
        // never come and the last rows would stay out of reach: start with that range.
        if (layout.ScrollMax <= 0) layout.ScrollMax = WBScrollMaxOnChange(contentHeight, PageHeight);
    }
    return layout;
}

int16_t WBScrollMaxOnChange(int contentHeight, int pageHeight) {
    // Example: content 12262 and page 10000 give 3062.
    return Saturate16(static_cast<double>(contentHeight) - pageHeight + WBLayoutSizes::ScrollChangeExtra);
}

WBRect WarningNamesRoom(int warningTextRight, int chartWidth, int chartHeight, int captionHeight,
                        const AircraftLimitsRecord& limits) {
    using namespace WBLayoutSizes;
    const EnvelopeMapping map = MakeEnvelopeMapping(chartWidth, chartHeight, limits.MaxRampWeight);
    // The maximum ramp weight's line is never shown.
    const double highest = std::max({EnvelopeHighestWeight(), limits.MaxTakeoffWeight,
                                     limits.MaxLandingWeight, limits.MaxZeroFuelWeight});
    const int left = warningTextRight + WarningNamesGap;
    const int top = std::max(WarningTop, captionHeight);
    const int bottom = static_cast<int>(std::floor(map.Y(highest)));
    // A warning that ends too far right, or a caption lower than that line, leaves a width or
    // height of 0 rather than a negative one.
    return {left, top, std::max(0, chartWidth - WarningNamesRightMargin - left), std::max(0, bottom - top)};
}

namespace {

// The stretches of [from, to) that none of the spans covers.
std::vector<std::pair<int, int>> FreeStretches(int from, int to, std::vector<std::pair<int, int>> spans) {
    // Sorting by start lets one pass merge overlapping spans, because start only moves forward.
    // For example, on [0, 100) the spans (30, 50) and (40, 70) leave (0, 30) and (70, 100).
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<int, int>> free;
    int start = from;
    for (const auto& [begin, end] : spans) {
        if (begin > start) free.emplace_back(start, std::min(begin, to));
        start = std::max(start, end);
    }
    if (start < to) free.emplace_back(start, to);
    return free;
}

// This rounds down to a multiple of grid for negative values too: FloorTo(-7, 15) = -7 - 8 = -15.
// A grid of 0 or less leaves the value unchanged.
int FloorTo(int value, int grid) {
    return grid > 0 ? value - ((value % grid) + grid) % grid : value;
}

int CeilTo(int value, int grid) {
    // CeilTo works by negation: CeilTo(7, 15) = -FloorTo(-7, 15) = 15.
    return -FloorTo(-value, grid);
}

} // namespace

std::vector<WBRect> WarningNamesPlaces(const WBRect& room, const std::vector<WBRect>& markers, int grid) {
    const int right = room.Left + room.Width, bottom = room.Top + room.Height;
    std::vector<std::pair<int, int>> across, down;
    // Only markers that overlap the room with a positive size count; the others cannot cover any
    // part of it.
    for (const WBRect& marker : markers) {
        const bool inRoom = marker.Left < right && marker.Left + marker.Width > room.Left &&
                            marker.Top < bottom && marker.Top + marker.Height > room.Top &&
                            marker.Width > 0 && marker.Height > 0;
        if (!inRoom) continue;
        across.emplace_back(marker.Left, marker.Left + marker.Width);
        down.emplace_back(marker.Top, marker.Top + marker.Height);
    }
    // Without a marker in the room, the room is returned as it stands, not held to the grid.
    if (across.empty()) return {room};
    // Held inside to whole pixels, so that the label's own rounding cannot bring it onto a marker.
    auto inside = [grid](int from, int to) { return std::pair{CeilTo(from, grid), FloorTo(to, grid)}; };
    std::vector<WBRect> places;
    for (const auto& [from, to] : FreeStretches(room.Left, right, across)) {
        // With grid 15 the stretch (1000, 1507) becomes (1005, 1500). A stretch narrower than one
        // step vanishes.
        const auto [first, last] = inside(from, to);
        if (last > first) places.push_back({first, room.Top, last - first, room.Height});
    }
    for (const auto& [from, to] : FreeStretches(room.Top, bottom, down)) {
        const auto [first, last] = inside(from, to);
        if (last > first) places.push_back({room.Left, first, room.Width, last - first});
    }
    // The sort is stable, so among places of equal area the strips keep their place before the
    // bands, in left-to-right and top-to-bottom order.
    std::stable_sort(places.begin(), places.end(), [](const WBRect& a, const WBRect& b) {
        return static_cast<long long>(a.Width) * a.Height > static_cast<long long>(b.Width) * b.Height;
    });
    return places;
}

bool RectsMeet(const WBRect& a, const WBRect& b) {
    // Strict comparisons mean that rectangles which only touch at an edge do not meet, and an
    // empty rectangle never meets anything.
    return a.Width > 0 && a.Height > 0 && b.Width > 0 && b.Height > 0 && a.Left < b.Left + b.Width &&
           b.Left < a.Left + a.Width && a.Top < b.Top + b.Height && b.Top < a.Top + a.Height;
}

std::optional<WBRect> ClearPlace(const WBRect& preferred, const WBRect& area,
                                 const std::vector<WBRect>& obstacles, int grid) {
    // A grid of 0 or less is refused before the divisions below.
    if (grid <= 0 || preferred.Width > area.Width || preferred.Height > area.Height) return std::nullopt;
    // The steps from the preferred place that keep the text inside the area, on either axis.
    auto steps = [grid](int at, int from, int to) {
        // For example, with Left 130, area Left 100 and grid 15, (130 - 100) / 15 = 2, so the
        // place can move two steps left.
        const int first = -((at - from) / grid), last = (to - at) / grid;
        return std::pair{first, last};
    };
    const auto [firstX, lastX] = steps(preferred.Left, area.Left, area.Left + area.Width - preferred.Width);
    const auto [firstY, lastY] = steps(preferred.Top, area.Top, area.Top + area.Height - preferred.Height);
    std::optional<WBRect> best;
    long long bestDistance = 0;
    for (int j = firstY; j <= lastY; ++j) {
        for (int i = firstX; i <= lastX; ++i) {
            const long long distance = static_cast<long long>(i) * i + static_cast<long long>(j) * j;
            // The search keeps the least squared step distance i*i + j*j. On a tie the first place
            // found wins: rows from top to bottom, each from left to right.
            if (best && distance >= bestDistance) continue;
            const WBRect place{preferred.Left + i * grid, preferred.Top + j * grid, preferred.Width,
                               preferred.Height};
            if (std::any_of(obstacles.begin(), obstacles.end(),
                            [&place](const WBRect& o) { return RectsMeet(place, o); }))
                continue;
            best = place;
            bestDistance = distance;
        }
    }
    return best;
}
