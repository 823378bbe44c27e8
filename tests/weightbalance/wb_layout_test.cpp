// The weight-and-balance page's layout: frames, rows in use, content height and the scroll bar.
#include "weightbalance/wb_layout.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "weightbalance/wb_envelope.h"

namespace {

TEST(WBLayout, StationFramesContentHeightAndScrollBarByCounts) {
    struct Case {
        int seats, baggs;
        int seatHeight, baggTop, baggHeight, content;
        bool scroll;
        int scrollMax;
    } cases[] = {
        {8, 4, 2964, 3234, 1620, 9250, false, 0},
        {12, 4, 4296, 4366, 1620, 9250, false, 0}, // 16 together: a gap of 70
        {11, 4, 3963, 4233, 1620, 9250, false, 0}, // 15 together: still 270
        {24, 10, 8292, 8362, 3600, 12262, true, 2262},
        // Content between page height - 400 and the page height: the bar starts with the larger range.
        {24, 2, 8292, 8362, 960, 9622, true, 422},
        {17, 9, 5961, 6031, 3270, 9601, true, 401},
        {23, 2, 7959, 8029, 960, 9289, false, 0},
        {17, 8, 5961, 6031, 2940, 9271, false, 0},
        {1, 1, 633, 903, 630, 9250, false, 0},
    };
    for (const Case& c : cases) {
        const WBLayout layout = MakeWBLayout(c.seats, c.baggs, false);
        SCOPED_TRACE(testing::Message() << c.seats << " + " << c.baggs);
        EXPECT_TRUE(layout.Applied);
        EXPECT_EQ(layout.FrameLoad1, (WBRect{50, 0, 3830, c.seatHeight}));
        EXPECT_EQ(layout.FrameBags1, (WBRect{50, c.baggTop, 3830, c.baggHeight}));
        EXPECT_EQ(layout.Frame1, (WBRect{0, 0, 11640, c.content}));
        EXPECT_EQ(layout.ScrollBarVisible, c.scroll);
        if (c.scroll) {
            EXPECT_EQ(layout.ScrollMax, c.scrollMax);
            EXPECT_EQ(layout.ScrollMin, 0);
            EXPECT_EQ(layout.ScrollSmallChange, 100);
            EXPECT_EQ(layout.ScrollLargeChange, 1000);
            EXPECT_EQ(layout.VScroll1.Left, 11660);
            EXPECT_EQ(layout.VScroll1.Height, 9200);
        }
        for (int i = 1; i <= 24; ++i)
            EXPECT_EQ(layout.SeatRowVisible[i], i <= c.seats) << "seat " << i;
        for (int j = 1; j <= 10; ++j)
            EXPECT_EQ(layout.BaggRowVisible[j], j <= c.baggs) << "baggage " << j;
    }
}

TEST(WBLayout, FixedPlacesOfThePageFramesAndButtons) {
    const WBLayout layout = MakeWBLayout(18, 3, false);
    EXPECT_EQ(layout.PageWidth, 11800);
    EXPECT_EQ(layout.PageHeight, 10000);
    EXPECT_EQ(layout.MinFormWidth, 10000);
    EXPECT_EQ(layout.MinFormHeight, 10000);
    EXPECT_EQ(layout.FrameCGenv1, (WBRect{4100, 0, 5740, 6475}));
    EXPECT_EQ(layout.FrameWeights1, (WBRect{7490, 6625, 3150, 1550}));
    EXPECT_EQ(layout.FrameFuel1, (WBRect{4100, 6625, 3300, 2500}));
    EXPECT_EQ(layout.Command170All.Left, 7490);
    EXPECT_EQ(layout.Command170All.Top, 8205);
    EXPECT_EQ(layout.CommandClear1.Left, 7900);
    EXPECT_EQ(layout.CommandClear1.Top, 8700);
    EXPECT_EQ(layout.CommandGo1.Left, 7900 + 1500 + 800);
    EXPECT_EQ(layout.CommandGo1.Top, 8700);
    EXPECT_EQ(layout.LabelWarningWidth, 3300);
    EXPECT_EQ(layout.LabelWarningHeight, 400);
    EXPECT_EQ(WBStationRowTop(1), 200);
    EXPECT_EQ(WBStationRowTop(24), 200 + 335 * 23);
}

TEST(WBLayout, MaximizedPageAndCountsOutOfRange) {
    const WBLayout maximized = MakeWBLayout(24, 10, true);
    EXPECT_FALSE(maximized.Applied);
    EXPECT_EQ(maximized.MinFormWidth, 0);
    EXPECT_FALSE(maximized.ScrollBarVisible);
    // Counts the readers never give are held to the rows the page has.
    EXPECT_EQ(MakeWBLayout(99, 99, false).Frame1.Height, MakeWBLayout(24, 10, false).Frame1.Height);
    EXPECT_EQ(MakeWBLayout(0, -3, false).FrameLoad1.Height, 300);
    EXPECT_FALSE(MakeWBLayout(0, -3, false).SeatRowVisible[1]);
}

// The line beside "Warning!" has the room right of the warning's text, below the chart's caption and above
// the highest line the chart draws: the envelope's top corner at 23750 lb, or a limit line drawn higher.
TEST(WBLayout, RoomOfTheLineNamingWhatIsOut) {
    AircraftLimitsRecord limits;
    limits.MaxRampWeight = 23750;
    limits.MaxTakeoffWeight = 23500;
    limits.MaxLandingWeight = 19500;
    limits.MaxZeroFuelWeight = 17000;
    AircraftLimitsRecord higherTakeoff = limits;
    higherTakeoff.MaxTakeoffWeight = 24500;
    struct Case {
        int warningRight, captionHeight;
        const AircraftLimitsRecord* limits;
        double bottomWeight;
    } cases[] = {
        {1560, 210, &limits, 23750}, {1800, 150, &limits, 23750}, {1560, 210, &higherTakeoff, 24500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.captionHeight);
        const WBRect room = WarningNamesRoom(c.warningRight, 5740, 6475, c.captionHeight, *c.limits);
        const int top = std::max(200, c.captionHeight);
        const int bottom =
            static_cast<int>(std::floor(MakeEnvelopeMapping(5740, 6475, 23750).Y(c.bottomWeight)));
        EXPECT_EQ(room, (WBRect{c.warningRight + 60, top, 5740 - 60 - (c.warningRight + 60), bottom - top}));
    }
}

// The places of that line that no marker covers: the room itself while no marker reaches into it; else the
// strips of full height beside the markers and the bands of full width above and below them, held inside to
// whole pixels (15 twips), largest first.
TEST(WBLayout, PlacesOfTheLineNamingWhatIsOutBesideTheMarkers) {
    const WBRect room{1500, 255, 4180, 540}; // right edge 5680, bottom 795
    struct Case {
        const char* name;
        std::vector<WBRect> markers;
        std::vector<WBRect> places;
    } cases[] = {
        {"no marker", {}, {room}},
        {"markers below the room and beyond its right edge",
         {{3000, 795, 480, 480}, {5680, 300, 110, 110}, {6000, 500, 110, 110}},
         {room}},
        {"the takeoff marker in the middle",
         {{3713, 240, 480, 480}},
         // Left of it to 3705, right of it from 4200, and the band below it from 720.
         {{1500, 255, 2205, 540}, {4200, 255, 1470, 540}, {1500, 720, 4180, 75}}},
        {"two markers overlapping at the left edge",
         {{1400, 600, 480, 480}, {1800, 700, 110, 110}},
         {{1920, 255, 3750, 540}, {1500, 255, 4180, 345}}},
        {"a marker across the whole room", {{1000, 0, 6000, 1000}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WarningNamesPlaces(room, c.markers, 15), c.places);
    }
}

TEST(WBLayout, ScrollMaximumOnChange) {
    EXPECT_EQ(WBScrollMaxOnChange(12262, 10000), 3062);
    EXPECT_EQ(WBScrollMaxOnChange(9622, 10000), 422);
    EXPECT_EQ(WBScrollMaxOnChange(100000, 0), 32767);
}

// A text's place clear of the markers: its own place when free, else the free place nearest to it in
// whole steps, inside the area; none when the area cannot hold it anywhere.
TEST(WBLayout, ClearPlaceIsTheNearestFreeOne) {
    const WBRect area{0, 0, 3000, 600};
    const WBRect text{100, 200, 1200, 300};
    EXPECT_EQ(ClearPlace(text, area, {}, 15), text);
    EXPECT_EQ(ClearPlace(text, area, {{2000, 0, 100, 100}}, 15), text);
    // A marker on the text's left end, too tall to pass above or below within the area: the text moves
    // right past it, by whole steps, to the nearest free place.
    EXPECT_EQ(ClearPlace(text, area, {{150, 250, 120, 100}}, 15), (WBRect{280, 200, 1200, 300}));
    // A marker low on the text in a taller area: up over it is nearer.
    EXPECT_EQ(ClearPlace(text, {0, 0, 3000, 900}, {{150, 450, 120, 100}}, 15), (WBRect{100, 140, 1200, 300}));
    // Markers across the whole area's height at both sides of every place: none.
    std::vector<WBRect> fence;
    for (int x = 0; x < 3000; x += 600)
        fence.push_back({x + 500, 0, 30, 600});
    EXPECT_EQ(ClearPlace(text, area, fence, 15), std::nullopt);
    EXPECT_EQ(ClearPlace({0, 0, 4000, 100}, area, {}, 15), std::nullopt);
}

} // namespace
