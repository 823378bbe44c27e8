// Keys of the weight-and-balance page's entry boxes and of the configuration editor's boxes: which
// characters a box takes, and where Enter and the Up and Down arrows move the focus.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A box of the page in the order of Enter and the arrows: seat boxes, baggage boxes, fuel boxes, Go.
struct WBBox {
    enum Kind { None, Seat, Bagg, Fuel, Go };
    Kind kind = None;
    int index = 0;
    bool operator==(const WBBox&) const = default;
};

// The character a page box takes: the code itself, or 0 when refused. Enter (13) is refused here too:
// it moves the focus instead. The page's boxes take whole numbers: "." and a comma are refused alike.
int WBPageKeyFilter(WBBox box, int keyAscii);
// Where the focus goes; None: it stays. Enter wraps nowhere and ends on the Go button.
WBBox WBPageEnterTarget(WBBox box, int numSeats, int numBaggs);
WBBox WBPageUpTarget(WBBox box, int numSeats, int numBaggs);
WBBox WBPageDownTarget(WBBox box, int numSeats, int numBaggs);

// A box of the configuration editor.
struct WBEditorBox {
    enum Kind { None, BOW, BOWarm, SeatCount, BaggCount, SeatName, SeatArm, BaggName, BaggArm };
    Kind kind = None;
    int index = 0; // station rows 1..24 and 1..10
    bool operator==(const WBEditorBox&) const = default;
};

// Name boxes take every character; number boxes take digits, Backspace and "." (a comma typed as "."),
// the arm boxes "-" too.
int WBEditorKeyFilter(WBEditorBox box, int keyAscii);
// Enter wraps within the name and arm columns; the arrows stop at the ends.
WBEditorBox WBEditorEnterTarget(WBEditorBox box);
WBEditorBox WBEditorUpTarget(WBEditorBox box);
WBEditorBox WBEditorDownTarget(WBEditorBox box);

// Enter in a count box: the box's number rounded half to even and held within 1..max; nothing when the
// box holds no number.
std::optional<int16_t> WBCountOnEnter(const std::string& text, int max);
