// The takeoff page's Go up to the computation: reads, checks and stores the entries, over the box
// texts and the states of the option buttons, so that it runs without windows.
#pragma once

#include <array>
#include <string>

// The takeoff page's box texts, Text1(1) to Text1(13); element 0 is unused.
using TakeoffBoxTexts = std::array<std::string, 14>;

// Which option buttons are chosen, and the "Use Proposed Weight" check box.
struct TakeoffOptionStates {
    bool Flaps1 = true, Flaps2 = false;
    bool EAI1 = true, EAI2 = false, EAI3 = false;
    bool RB1 = true, RB2 = false;
    bool APR1 = true, APR2 = false;
    bool ASK1 = true, ASK2 = false;
    bool UseProposedWeight = true;
};

// Checks the entries in their fixed order and stores each in PageEntries and PerfInputs as it goes.
// The box texts are rewritten as the page shows them afterwards (empty boxes 1 to 11 become "0", the
// altimeter shorthand on a box it lets pass, "txt11" and "txt12"); a refused box keeps its text. Returns
// the message list, empty when every check passed; then the computation's inputs are ready. On failure
// the list is also kept as the takeoff output.
std::string TakeoffEntryChecks(TakeoffBoxTexts& boxes, const TakeoffOptionStates& options);

// The left result box's text after loading the page, and after Clear Form.
std::string TakeoffLoadedOutputA();
std::string TakeoffClearedOutputA();
