// The performance pages as the output editor and the printing dialog see them.
#include "pages/page_output.h"

#include "base/shared_state.h"
#include "output/form_file_save_form.h"
#include "output/form_print_form.h"
#include "output/output_pages.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"

namespace {

TakeoffPageView TakeoffView() {
    Form1TForm& page = Form1T();
    TakeoffPageView view;
    view.OptionFlaps1 = page.OptionFlaps1.Value();
    view.OptionFlaps2 = page.OptionFlaps2.Value();
    view.OptionEAI1 = page.OptionEAI1.Value();
    view.OptionEAI2 = page.OptionEAI2.Value();
    view.OptionEAI3 = page.OptionEAI3.Value();
    view.OptionRB1 = page.OptionRB1.Value();
    view.OptionRB2 = page.OptionRB2.Value();
    view.OptionAPR1 = page.OptionAPR1.Value();
    view.OptionAPR2 = page.OptionAPR2.Value();
    view.OptionASK1 = page.OptionASK1.Value();
    view.OptionASK2 = page.OptionASK2.Value();
    view.LabelWarning = page.LabelWarning.Caption();
    return view;
}

LandingPageView LandingView() {
    Form1LForm& page = Form1L();
    LandingPageView view;
    view.OptionEAI1 = page.OptionEAI1.Value();
    view.OptionEAI2 = page.OptionEAI2.Value();
    view.OptionEAI3 = page.OptionEAI3.Value();
    view.OptionSPL1 = page.OptionSPL1.Value();
    view.OptionSPL2 = page.OptionSPL2.Value();
    view.OptionASK1 = page.OptionASK1.Value();
    view.OptionASK2 = page.OptionASK2.Value();
    view.LabelWarning = page.LabelWarning.Caption();
    return view;
}

} // namespace

void RegisterPerformancePagesForOutput() {
    static const bool registered = [] {
        OutputPage takeoff;
        takeoff.Form = []() -> ui::Form& { return Form1T(); };
        takeoff.TakeoffView = TakeoffView;
        RegisterOutputPage(PageName::Takeoff, std::move(takeoff));
        OutputPage landing;
        landing.Form = []() -> ui::Form& { return Form1L(); };
        landing.LandingView = LandingView;
        return RegisterOutputPage(PageName::Landing, std::move(landing));
    }();
    (void)registered;
}

void ShowOutputEditorFor(const char* pageName) {
    RegisterPerformancePagesForOutput();
    AppState.CurrentPage = pageName;
    FormFileSave().Show();
}

void ShowPrintDialogFor(const char* pageName) {
    RegisterPerformancePagesForOutput();
    AppState.CurrentPage = pageName;
    if (const OutputPage* page = FindOutputPage(pageName)) {
        FormPrint().ShowOver(page->Form());
        page->Form().SetEnabled(false);
    } else {
        FormPrint().Show();
    }
}
