// The table of what a page window asks of the program around it (switching pages, ending the program, the
// hand-over of weights and the shell's own windows), and the requests the pages make through it. The takeoff,
// landing and weight-and-balance pages call these; the shell, which knows every page, installs the answers at
// start-up (InstallPageRequests), so no window below it includes the shell. A request with no answer
// installed does nothing.
#pragma once

#include <functional>
#include <string>

namespace ui {

struct PageRequests {
    std::function<void(const std::string& fromPage, const std::string& toPage)> SwitchToPage;
    std::function<void(const std::string& pageName)> PageClosing;
    std::function<void()> SaveSettingsAndQuit;
    std::function<void(const std::string& pageName)> PageClosingWithoutSaving;
    std::function<void(const std::string& takeoffWeight, const std::string& landingWeight)> HandOverWeights;
    std::function<void()> ShowMainHelp;
    std::function<void()> ShowAgreementView;
    std::function<void()> ShowAboutBox;
};

// The answers installed, one set for the program.
inline PageRequests& InstalledPageRequests() {
    static PageRequests requests;
    return requests;
}

// The page menus' switch from the page in front to another page.
inline void RequestSwitchToPage(const std::string& fromPage, const std::string& toPage) {
    if (InstalledPageRequests().SwitchToPage) InstalledPageRequests().SwitchToPage(fromPage, toPage);
}

// A takeoff or landing page's window is closing, by the user or by a switch.
inline void RequestPageClosing(const std::string& pageName) {
    if (InstalledPageRequests().PageClosing) InstalledPageRequests().PageClosing(pageName);
}

// File > Exit: writes the settings file and ends the program.
inline void RequestSaveSettingsAndQuit() {
    if (InstalledPageRequests().SaveSettingsAndQuit) InstalledPageRequests().SaveSettingsAndQuit();
}

// The weight-and-balance page's window is closing, by the user or by a switch.
inline void RequestPageClosingWithoutSaving(const std::string& pageName) {
    if (InstalledPageRequests().PageClosingWithoutSaving)
        InstalledPageRequests().PageClosingWithoutSaving(pageName);
}

// The weight-and-balance page's hand-over: the takeoff page's proposed weight and the landing page's
// weight, as texts.
inline void RequestHandOverWeights(const std::string& takeoffWeight, const std::string& landingWeight) {
    if (InstalledPageRequests().HandOverWeights)
        InstalledPageRequests().HandOverWeights(takeoffWeight, landingWeight);
}

// Help > Main Help, Help > View License, Help > About This Software.
inline void RequestShowMainHelp() {
    if (InstalledPageRequests().ShowMainHelp) InstalledPageRequests().ShowMainHelp();
}
inline void RequestShowAgreementView() {
    if (InstalledPageRequests().ShowAgreementView) InstalledPageRequests().ShowAgreementView();
}
inline void RequestShowAboutBox() {
    if (InstalledPageRequests().ShowAboutBox) InstalledPageRequests().ShowAboutBox();
}

} // namespace ui
