// Page switching between the takeoff and landing pages, the page the splash screen opens, and what closing a
// page's window does.
#pragma once

#include <string>

// Shows the page named exactly "Takeoff" or "Landing". Any other name stands for the weight-and-balance
// page; until that page exists the takeoff page opens instead and becomes the page in front.
void OpenStartPage(const std::string& pageName);

// The menu switches: store the position of the page left, write the settings file, show the other page,
// hide this one, read the settings file back into both pages, and name the page now in front.
void SwitchTakeoffToLanding();
void SwitchLandingToTakeoff();

// Whether the weight-and-balance page is shown; it counts as not visible until it exists.
bool WeightBalancePageIsVisible();

// Run when a page's window closes: with no other page visible the program ends through
// SaveSettingsAndQuit (the closing page's controls still hold their entries); otherwise the page just closes.
void TakeoffPageCloseCheck();
void LandingPageCloseCheck();
