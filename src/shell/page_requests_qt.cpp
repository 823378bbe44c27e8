// The pages' requests for the shell's own windows.
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "shell/help_viewer_form.h"
#include "shell/licence_forms_form.h"
#include "shell/page_requests.h"
#include "shell/splash_forms_form.h"

// The takeoff weight goes into box 13 of the takeoff page and the landing weight into box 9 of the
// landing page, unchanged.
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
