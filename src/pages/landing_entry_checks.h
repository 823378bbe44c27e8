// The landing page's Go up to the computation: reads, checks and stores the entries, over the box texts
// and the states of the option buttons, so that it runs without windows.
#pragma once

#include <array>
#include <string>

// The landing page's box texts, Text1(1) to Text1(9); element 0 is unused.
using LandingBoxTexts = std::array<std::string, 10>;

// Which option buttons are chosen.
struct LandingOptionStates {
    bool EAI1 = true, EAI2 = false, EAI3 = false;
    bool SPL1 = true, SPL2 = false;
    bool ASK1 = true, ASK2 = false;
};

// Checks the entries in their fixed order and stores each in PageEntries, PerfInputs and the page's
// saved choices as it goes. Empty boxes become "0" and the altimeter shorthand is applied to a box it
// lets pass; a refused box keeps its text. Returns the message list, empty when every check passed; then
// the computation's inputs are ready, ChartWeight included. On failure the list is also kept as the
// landing output.
std::string LandingEntryChecks(LandingBoxTexts& boxes, const LandingOptionStates& options);

// The left result box's text after loading the page, and after Clear Form.
std::string LandingLoadedOutputA();
std::string LandingClearedOutputA();
