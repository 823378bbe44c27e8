// The window position handed from page to page: twips held in 16-bit members, and the exact place they
// stand for.
#pragma once

#include <cstdint>

// A window edge in twips as `FormTop` and `FormLeft` keep it: rounded half to even, and held at the
// 16-bit limits when a window lies further out (a large or second screen).
int16_t TwipsToFormPosition(double twips);

// A window's place in twips: where its outer frame's top left corner stands.
struct FormPlace {
    int Left = 0;
    int Top = 0;
};

// Hands a window's place over to the next page: `FormLeft` and `FormTop` take it as they can hold it,
// and the exact place is kept beside them, since on a screen far right, left or low they hold only their
// limits.
void StoreFormPlace(FormPlace place);
// The place handed over: the exact one while `FormLeft` and `FormTop` still hold what was stored with
// it, else theirs (set by another hand, or never stored).
FormPlace StoredFormPlace();
// Forgets the exact place (a fresh start of the shared state).
void ForgetFormPlace();
