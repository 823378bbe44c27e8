// The pages' requests for the shell's own windows.
#include "shell/help_viewer_form.h"
#include "shell/licence_forms_form.h"
#include "shell/page_requests.h"
#include "shell/splash_forms_form.h"

void ShowMainHelp() {
    FormHelp1().Show();
}

void ShowAgreementView() {
    FormLicence2().Show();
}

void ShowAboutBox() {
    FormSplash2().Show();
}
