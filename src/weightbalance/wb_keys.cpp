// Keys of the weight-and-balance page and of the configuration editor.
#include "weightbalance/wb_keys.h"

#include <algorithm>

#include "base/numbers.h"
#include "weightbalance/wb_config_files.h"

namespace {

// Key codes in ASCII.
constexpr int Enter = 13, Backspace = 8;

// The value is held within 1..max before the conversion, so a very large or negative number never
// reaches the cast. For example, 0 gives 1, 30 with max 24 gives 24, and 3 stays 3.
int Clamp16(double value, int max) {
    return static_cast<int>(std::clamp(value, 1.0, static_cast<double>(max)));
}

} // namespace

// The checks run in order. Codes above 59, from 9 to 42 and below 8 are refused, and so are 43,
// 44, 46 and 47. What passes is Backspace (8), codes 48 to 59 (which take in the digits) and, in
// one case, 45.
int WBPageKeyFilter(WBBox box, int c) {
    if (c == Enter) return 0;
    if (c > 59) return 0;
    if (c > 8 && c < 43) return 0;
    if (c < 8) return 0;
    if (c == 43 || c == 44) return 0;
    if (c == 45) {
        // Only the sixth seat or baggage box takes "-"; every other box, fuel included, refuses
        // it.
        const bool takesMinus = (box.kind == WBBox::Seat || box.kind == WBBox::Bagg) && box.index == 6;
        return takesMinus ? c : 0;
    }
    if (c == 46 || c == 47) return 0;
    return c;
}

// The last seat row leads to baggage 1, the last baggage row to fuel 1, and fuel 5 to Go. For
// example, with 4 seats Enter in seat 4 goes to baggage 1. Go and None give None, so the focus
// stays.
WBBox WBPageEnterTarget(WBBox box, int numSeats, int numBaggs) {
    switch (box.kind) {
    case WBBox::Seat:
        return box.index >= numSeats ? WBBox{WBBox::Bagg, 1} : WBBox{WBBox::Seat, box.index + 1};
    case WBBox::Bagg:
        return box.index >= numBaggs ? WBBox{WBBox::Fuel, 1} : WBBox{WBBox::Bagg, box.index + 1};
    case WBBox::Fuel:
        return box.index >= 5 ? WBBox{WBBox::Go, 0} : WBBox{WBBox::Fuel, box.index + 1};
    default:
        return {};
    }
}

// Up from seat 1 stays. From baggage 1 it goes to the last seat row in use, and from fuel 1 to the
// last baggage row in use.
WBBox WBPageUpTarget(WBBox box, int numSeats, int numBaggs) {
    switch (box.kind) {
    case WBBox::Seat:
        return box.index <= 1 ? WBBox{} : WBBox{WBBox::Seat, box.index - 1};
    case WBBox::Bagg:
        return box.index <= 1 ? WBBox{WBBox::Seat, numSeats} : WBBox{WBBox::Bagg, box.index - 1};
    case WBBox::Fuel:
        return box.index <= 1 ? WBBox{WBBox::Bagg, numBaggs} : WBBox{WBBox::Fuel, box.index - 1};
    default:
        return {};
    }
}

WBBox WBPageDownTarget(WBBox box, int numSeats, int numBaggs) {
    // Down follows Enter except at fuel 5 and beyond, where it stays instead of reaching Go.
    if (box.kind == WBBox::Fuel && box.index >= 5) return {};
    return WBPageEnterTarget(box, numSeats, numBaggs);
}

// Enter is refused before the name test, so the name boxes also pass every key except Enter.
int WBEditorKeyFilter(WBEditorBox box, int c) {
    if (c == Enter) return 0;
    if (box.kind == WBEditorBox::SeatName || box.kind == WBEditorBox::BaggName) return c;
    const bool takesMinus = box.kind == WBEditorBox::SeatArm || box.kind == WBEditorBox::BaggArm;
    // The decimal key of a comma-decimal keyboard types ",": every number box here takes "." for it.
    if (c == ',') c = '.';
    if (c == Backspace || c == '.' || (c >= '0' && c <= '9')) return c;
    if (c == '-' && takesMinus) return c;
    return 0;
}

namespace {

// Seat columns have WBSeatRows rows; any other kind is counted with WBBaggRows.
int RowsOf(WBEditorBox::Kind kind) {
    return kind == WBEditorBox::SeatName || kind == WBEditorBox::SeatArm ? WBSeatRows : WBBaggRows;
}

bool IsStationColumn(WBEditorBox::Kind kind) {
    return kind == WBEditorBox::SeatName || kind == WBEditorBox::SeatArm || kind == WBEditorBox::BaggName ||
           kind == WBEditorBox::BaggArm;
}

} // namespace

// The chain runs BOW, BOWarm, SeatCount, BaggCount, and BaggCount keeps the focus. In a name or
// arm column the last row wraps to row 1; for example, the seat arm box in the last row goes to
// the seat arm box in row 1.
WBEditorBox WBEditorEnterTarget(WBEditorBox box) {
    switch (box.kind) {
    case WBEditorBox::BOW:
        return {WBEditorBox::BOWarm, 0};
    case WBEditorBox::BOWarm:
        return {WBEditorBox::SeatCount, 0};
    case WBEditorBox::SeatCount:
        return {WBEditorBox::BaggCount, 0};
    case WBEditorBox::BaggCount:
        return box;
    default:
        if (!IsStationColumn(box.kind)) return {};
        return {box.kind, box.index >= RowsOf(box.kind) ? 1 : box.index + 1};
    }
}

// BOW, SeatCount and row 1 of a column fall to the default case and give None, so the focus stays.
WBEditorBox WBEditorUpTarget(WBEditorBox box) {
    switch (box.kind) {
    case WBEditorBox::BOWarm:
        return {WBEditorBox::BOW, 0};
    case WBEditorBox::BaggCount:
        return {WBEditorBox::SeatCount, 0};
    default:
        if (!IsStationColumn(box.kind) || box.index <= 1) return {};
        return {box.kind, box.index - 1};
    }
}

WBEditorBox WBEditorDownTarget(WBEditorBox box) {
    switch (box.kind) {
    case WBEditorBox::BOW:
        return {WBEditorBox::BOWarm, 0};
    case WBEditorBox::SeatCount:
        return {WBEditorBox::BaggCount, 0};
    default:
        // The last row of a column gives None, unlike Enter, which wraps.
        if (!IsStationColumn(box.kind) || box.index >= RowsOf(box.kind)) return {};
        return {box.kind, box.index + 1};
    }
}

// The text is read by LeadingNumber, rounded half to even and held within 1..max. For example, a
// number of 2.5 gives 2, and 0 gives 1.
std::optional<int16_t> WBCountOnEnter(const std::string& text, int max) {
    const std::optional<double> number = LeadingNumber(text);
    if (!number) return std::nullopt;
    return static_cast<int16_t>(Clamp16(RoundHalfEven(*number), max));
}
