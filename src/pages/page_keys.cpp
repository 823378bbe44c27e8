// Key filters and box navigation of the performance pages.
#include "pages/page_keys.h"

namespace {
constexpr int Enter = 13, Backspace = 8;
bool IsDigit(int key) {
    return key >= '0' && key <= '9';
}
// The decimal key of a comma-decimal keyboard (and its keypad) types ","; it means the decimal point, so a
// box that takes "." takes it as ".", and one that refuses "." refuses it.
int CommaAsPoint(int key) {
    return key == ',' ? '.' : key;
}
} // namespace

int TakeoffKeyFilter(int index, int keyAscii) {
    if (keyAscii == Enter) return 0;
    if (index == 3 || index == 11 || index == 12 || index == 13)
        return IsDigit(keyAscii) || keyAscii == Backspace ? keyAscii : 0;
    keyAscii = CommaAsPoint(keyAscii);
    if (keyAscii < 0 || keyAscii > 59) return 0;
    if (keyAscii == '+' || keyAscii == '/') return 0;
    if (keyAscii == '-' && index != 4 && index != 6) return 0;
    if (keyAscii == '.' && index != 4 && index != 5 && index != 6) return 0;
    return keyAscii;
}

int LandingKeyFilter(int index, int keyAscii) {
    if (keyAscii == Enter) return 0;
    keyAscii = CommaAsPoint(keyAscii);
    if (keyAscii < 8 || keyAscii > 59) return 0;
    if (keyAscii == '+' || keyAscii == '/') return 0;
    if (keyAscii == '-' && index != 4 && index != 6) return 0;
    if (keyAscii == '.' && index != 4 && index != 5 && index != 6 && index != 7) return 0;
    return keyAscii;
}

// Enter and the arrows pass over the Obstacle/SID boxes 9 and 10 between boxes 8 and 13.
int TakeoffEnterTarget(int index) {
    if (index == 8) return 13;
    if (index == 10) return 10;
    if (index == 13) return GoButton;
    return index + 1;
}

int TakeoffUpTarget(int index) {
    if (index == 1) return 13;
    if (index == 13) return 8;
    return index - 1;
}

int TakeoffDownTarget(int index) {
    if (index == 13) return 1;
    if (index == 8) return 13;
    if (index == 10) return 10;
    return index + 1;
}

int LandingEnterTarget(int index) {
    return index >= 9 ? GoButton : index + 1;
}
int LandingUpTarget(int index) {
    return index <= 1 ? 9 : index - 1;
}
int LandingDownTarget(int index) {
    return index >= 9 ? 1 : index + 1;
}
