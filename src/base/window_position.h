// The window position handed from page to page: twips held in 16-bit members.
#pragma once

#include <cstdint>

// A window edge in twips as `FormTop` and `FormLeft` keep it: rounded half to even, and held at the
// 16-bit limits when a window lies further out (a large or second screen).
int16_t TwipsToFormPosition(double twips);
