// The key filters of the takeoff and landing pages' input boxes and the moves of Enter and the arrows.
#pragma once

// The key a box takes: the typed character code, or 0 when the box refuses it. Enter (13) is never
// put into a box (it moves the focus), so it is refused here too. A comma is the decimal point: "." where
// the box takes ".", else refused.
int TakeoffKeyFilter(int index, int keyAscii);
int LandingKeyFilter(int index, int keyAscii);

// Where the focus goes from a box: a box index, or GoButton.
constexpr int GoButton = 0;
int TakeoffEnterTarget(int index);
int TakeoffUpTarget(int index);
int TakeoffDownTarget(int index);
int LandingEnterTarget(int index);
int LandingUpTarget(int index);
int LandingDownTarget(int index);
