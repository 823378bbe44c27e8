// Keys of the weight-and-balance page and of the configuration editor.
#include "weightbalance/wb_config_files.h"
#include "weightbalance/wb_keys.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

// All codes 0 to 31 except 8, which is backspace; both filters let backspace through, so it is
// listed among the accepted keys instead.
std::string Controls() {
    std::string codes;
    for (int c = 0; c < 32; ++c)
        if (c != 8) codes += char(c);
    return codes;
}

// WBPageKeyFilter returns the key when the box accepts it and 0 when it refuses it. Digits, ':'
// and ';' pass in every box. In these cases '-' passes only in seat 6 and baggage 6, and 0xE9 is
// always refused.
TEST(WBKeys, PageFilterByBox) {
    // Ctrl+C, Ctrl+V and Ctrl+X arrive as 3, 22 and 24 and are control characters like the others.
    const std::string always = std::string("0123456789:;") + char(8);
    const std::string never = Controls() + " !\"#$%&'()*+,./<=>?@AZaz~" + char(127);
    struct Case {
        WBBox box;
        bool minus;
    } cases[] = {
        {{WBBox::Seat, 1}, false},  {{WBBox::Seat, 6}, true},  {{WBBox::Seat, 7}, false},
        {{WBBox::Seat, 24}, false}, {{WBBox::Bagg, 6}, true},  {{WBBox::Bagg, 1}, false},
        {{WBBox::Bagg, 10}, false}, {{WBBox::Fuel, 1}, false}, {{WBBox::Fuel, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box.kind << " " << c.box.index);
        for (char key : always)
            EXPECT_EQ(WBPageKeyFilter(c.box, key), key) << int(key);
        for (char key : never)
            EXPECT_EQ(WBPageKeyFilter(c.box, key), 0) << int(key);
        EXPECT_EQ(WBPageKeyFilter(c.box, '-'), c.minus ? '-' : 0);
        EXPECT_EQ(WBPageKeyFilter(c.box, 0xE9), 0);
    }
}

// Walks Enter (or an arrow) from the first box (or the last) and lists the boxes visited.
template <class Step> std::vector<WBBox> Walk(WBBox from, Step step) {
    // The starting box is listed first, so a walk covers the whole order.
    std::vector<WBBox> visited{from};
    // The walk ends when the step gives the empty box (an end of the order) or reaches Go. The
    // limit of 60 stops a step that would cycle forever.
    for (WBBox at = step(from); at.kind != WBBox::None && visited.size() < 60; at = step(at)) {
        visited.push_back(at);
        if (at.kind == WBBox::Go) break;
    }
    return visited;
}

// The expected order: seats, then baggage, then the five fuel boxes, and Go only for Enter.
std::vector<WBBox> Order(int seats, int baggs, bool withGo) {
    std::vector<WBBox> boxes;
    for (int i = 1; i <= seats; ++i)
        boxes.push_back({WBBox::Seat, i});
    for (int j = 1; j <= baggs; ++j)
        boxes.push_back({WBBox::Bagg, j});
    for (int k = 1; k <= 5; ++k)
        boxes.push_back({WBBox::Fuel, k});
    if (withGo) boxes.push_back({WBBox::Go, 0});
    return boxes;
}

TEST(WBKeys, PageEnterAndArrowOrders) {
    // A small page, the sample's 18 + 3 and the largest 24 + 10, so the jumps between groups are
    // checked at several counts.
    for (auto [seats, baggs] : {std::pair{18, 3}, std::pair{2, 1}, std::pair{24, 10}}) {
        SCOPED_TRACE(testing::Message() << seats << " + " << baggs);
        EXPECT_EQ(Walk({WBBox::Seat, 1}, [&](WBBox b) { return WBPageEnterTarget(b, seats, baggs); }),
                  Order(seats, baggs, true));
        EXPECT_EQ(Walk({WBBox::Seat, 1}, [&](WBBox b) { return WBPageDownTarget(b, seats, baggs); }),
                  Order(seats, baggs, false));
        std::vector<WBBox> up = Order(seats, baggs, false);
        std::reverse(up.begin(), up.end());
        // Up walks the same order backwards, from the last fuel box to seat 1.
        EXPECT_EQ(Walk({WBBox::Fuel, 5}, [&](WBBox b) { return WBPageUpTarget(b, seats, baggs); }), up);
    }
    // The ends: Up in seat 1 and Down in the last fuel box stay; Enter in the last fuel box goes to Go.
    EXPECT_EQ(WBPageUpTarget({WBBox::Seat, 1}, 18, 3), WBBox{});
    EXPECT_EQ(WBPageDownTarget({WBBox::Fuel, 5}, 18, 3), WBBox{});
    EXPECT_EQ(WBPageEnterTarget({WBBox::Fuel, 5}, 18, 3), (WBBox{WBBox::Go, 0}));
}

// Numeric editor boxes take digits, '.' and backspace, and refuse Enter (13). '-' passes only in
// the arm boxes, and ',' is turned into '.'. The name boxes let every tested key through
// unchanged, including 0xE9.
TEST(WBKeys, EditorFilterByBox) {
    const std::string digits = std::string("0123456789.") + char(8);
    const std::string refused = Controls() + " !*+/:;aZ";
    struct Case {
        WBEditorBox::Kind kind;
        bool minus;
    } numeric[] = {{WBEditorBox::BOW, false},       {WBEditorBox::BOWarm, false},
                   {WBEditorBox::SeatCount, false}, {WBEditorBox::BaggCount, false},
                   {WBEditorBox::SeatArm, true},    {WBEditorBox::BaggArm, true}};
    for (const Case& c : numeric) {
        for (char key : digits)
            EXPECT_EQ(WBEditorKeyFilter({c.kind, 1}, key), key) << c.kind << " " << int(key);
        for (char key : refused)
            EXPECT_EQ(WBEditorKeyFilter({c.kind, 1}, key), 0) << c.kind << " " << int(key);
        EXPECT_EQ(WBEditorKeyFilter({c.kind, 1}, '-'), c.minus ? '-' : 0) << c.kind;
        EXPECT_EQ(WBEditorKeyFilter({c.kind, 1}, 13), 0);
        // The decimal key of a comma-decimal keyboard.
        EXPECT_EQ(WBEditorKeyFilter({c.kind, 1}, ','), '.') << c.kind;
    }
    for (WBEditorBox::Kind kind : {WBEditorBox::SeatName, WBEditorBox::BaggName})
        for (int key : {int('a'), int(' '), int('"'), int('<'), int('-'), int(','), 0xE9})
            EXPECT_EQ(WBEditorKeyFilter({kind, 3}, key), key);
}

// Enter moves down a column and wraps from the last station to the first (24 to 1 for seats, 10 to
// 1 for baggage). In BaggCount, Enter stays put. Up and Down give the empty box at the ends, so
// BOW and BOWarm, and the two count boxes, form separate pairs for the arrows.
TEST(WBKeys, EditorEnterWrapsInTheStationColumnsAndTheArrowsStop) {
    using B = WBEditorBox;
    struct Case {
        B from, enter, up, down;
    } cases[] = {
        {{B::BOW, 0}, {B::BOWarm, 0}, {}, {B::BOWarm, 0}},
        {{B::BOWarm, 0}, {B::SeatCount, 0}, {B::BOW, 0}, {}},
        {{B::SeatCount, 0}, {B::BaggCount, 0}, {}, {B::BaggCount, 0}},
        {{B::BaggCount, 0}, {B::BaggCount, 0}, {B::SeatCount, 0}, {}},
        {{B::SeatName, 1}, {B::SeatName, 2}, {}, {B::SeatName, 2}},
        {{B::SeatName, 24}, {B::SeatName, 1}, {B::SeatName, 23}, {}},
        {{B::SeatArm, 24}, {B::SeatArm, 1}, {B::SeatArm, 23}, {}},
        {{B::BaggName, 10}, {B::BaggName, 1}, {B::BaggName, 9}, {}},
        {{B::BaggArm, 10}, {B::BaggArm, 1}, {B::BaggArm, 9}, {}},
        {{B::BaggArm, 1}, {B::BaggArm, 2}, {}, {B::BaggArm, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.kind << " " << c.from.index);
        EXPECT_EQ(WBEditorEnterTarget(c.from), c.enter);
        EXPECT_EQ(WBEditorUpTarget(c.from), c.up);
        EXPECT_EQ(WBEditorDownTarget(c.from), c.down);
    }
}

// From the cases, WBCountOnEnter rounds the leading number half to even ("2.5" gives 2, "3.5"
// gives 4) and clamps it to 1..max ("0.4" gives 1, "-3" gives 1, "30" gives 24). "2O" gives 2 from
// its leading digit, and text with no number gives none. WholeStationCount accepts only a whole
// value already in 1..max, so "18.0" counts as 18.
TEST(WBKeys, CountBoxesOnEnterAndOnSave) {
    // Enter takes the leading number into range; Save takes only a whole number already in range.
    struct Case {
        const char* text;
        int max;
        std::optional<int16_t> enter;
        std::optional<int16_t> saved;
    } cases[] = {
        {"30", 24, 24, std::nullopt},
        {"0", 24, 1, std::nullopt},
        {"", 24, std::nullopt, std::nullopt},
        {"12", 10, 10, std::nullopt},
        {"7", 24, 7, 7},
        {"2.5", 24, 2, std::nullopt},
        {"3.5", 24, 4, std::nullopt},
        {"24.4", 24, 24, std::nullopt},
        {"x", 24, std::nullopt, std::nullopt},
        {"0.4", 10, 1, std::nullopt},
        {"2O", 24, 2, std::nullopt},
        {"24", 24, 24, 24},
        {"10", 10, 10, 10},
        {"1", 10, 1, 1},
        {"18.0", 24, 18, 18},
        {"-3", 24, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WBCountOnEnter(c.text, c.max), c.enter);
        EXPECT_EQ(WholeStationCount(c.text, c.max), c.saved);
    }
}

} // namespace
