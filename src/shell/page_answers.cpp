// The shell's answers to the pages' requests: its own windows, the hand-over, and the installation of every
// answer.
#include "shell/page_answers.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "shell/help_viewer_form.h"
#include "shell/licence_forms_form.h"
#include "shell/splash_forms_form.h"
#include "ui/page_request_table.h"

// Puts the texts as they are into box 13 of the takeoff page and box 9 of the landing page, with
// no check or conversion.
void HandOverWeights(const std::string& takeoffWeight, const std::string& landingWeight) {
    Form1T().Text1(13).SetText(takeoffWeight);
    Form1L().Text1(9).SetText(landingWeight);
}

void ShowMainHelp() {
    FormHelp1().Show();
}

void ShowAgreementView() {
    FormLicence2().Show();
}

void ShowAboutBox() {
    FormSplash2().Show();
}

void InstallPageRequests() {
    // Replaces the whole request table in one assignment; "::" picks the free functions of these
    // names, and any member not named takes its default.
    ui::InstalledPageRequests() = {
        .SwitchToPage = &::SwitchToPage,
        .PageClosing = &::PageClosing,
        .SaveSettingsAndQuit = &::SaveSettingsAndQuit,
        .PageClosingWithoutSaving = &::PageClosingWithoutSaving,
        .HandOverWeights = &::HandOverWeights,
        .ShowMainHelp = &::ShowMainHelp,
        .ShowAgreementView = &::ShowAgreementView,
        .ShowAboutBox = &::ShowAboutBox,
    };
}
