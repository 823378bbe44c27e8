// The shell's answers to what a page asks (ui/page_request_table.h): the pages call them through the requests
// that InstallPageRequests sets at start-up. Pages are named as `CurrentPage` names them.
#pragma once

#include <string>

// The page menus' switch from the page in front to another page.
void SwitchToPage(const std::string& fromPage, const std::string& toPage);

// A page's window is closing, by the user or by a switch: with no other page visible the program ends
// through SaveSettingsAndQuit (the closing page's controls still hold their entries).
void PageClosing(const std::string& pageName);

// File > Exit: writes the settings file and ends the program at once; no page's close runs after it. A
// failed write is told in one message box, with the file's path, before the end.
void SaveSettingsAndQuit();

// The weight-and-balance page's window is closing, by the user or by a switch: with no other page
// visible the program ends at once, writing no file.
void PageClosingWithoutSaving(const std::string& pageName);

// The weight-and-balance page's hand-over: the takeoff page's proposed weight and the landing page's
// weight, as texts.
void HandOverWeights(const std::string& takeoffWeight, const std::string& landingWeight);

// Help > Main Help: the help viewer.
void ShowMainHelp();
// Help > View License: the agreement's read-only view.
void ShowAgreementView();
// Help > About This Software: the about box.
void ShowAboutBox();

// Installs the answers above as the pages' requests (ui::InstalledPageRequests); start-up does it first.
void InstallPageRequests();
