// The weight-and-balance page as the output editor and the printing dialog see it.
#include "weightbalance/wb_output.h"

#include "base/shared_state.h"
#include "output/form_file_save_form.h"
#include "output/form_print_form.h"
#include "output/output_pages.h"
#include "weightbalance/form1wb_form.h"

namespace {

WBPageView PageView() {
    Form1WBForm& page = Form1WB();
    WBPageView view;
    for (int i = 1; i <= static_cast<int>(view.Seats.size()) && i <= page.LabelSeat1.Count(); ++i)
        view.Seats[static_cast<size_t>(i - 1)] = {page.LabelSeat1(i).Caption(), page.TextSeat1(i).Text()};
    for (int j = 1; j <= static_cast<int>(view.Baggs.size()) && j <= page.LabelBagg1.Count(); ++j)
        view.Baggs[static_cast<size_t>(j - 1)] = {page.LabelBagg1(j).Caption(), page.TextBagg1(j).Text()};
    view.Fuel[0] = {page.LabelFuel1.Caption(), page.TextFuel1.Text()};
    view.Fuel[1] = {page.LabelFuel2.Caption(), page.TextFuel2.Text()};
    view.Fuel[2] = {page.LabelFuel3.Caption(), page.TextFuel3.Text()};
    // Shown on the page, whether or not the page's window is on the screen now.
    view.WarningVisible = page.LabelWarning.Visible();
    // Results only while the page shows them: the chart shows none after the load and after Clear, the
    // result boxes none after a configuration is chosen (the loading shown is then another).
    view.HasResults = !page.WBfresh && !page.TextTOW.Text().empty();
    return view;
}

} // namespace

void RegisterWBPageForOutput() {
    static const bool registered = [] {
        OutputPage page;
        page.Form = []() -> ui::Form& { return Form1WB(); };
        page.WBView = PageView;
        return RegisterOutputPage(PageName::WB, std::move(page));
    }();
    (void)registered;
}

void ShowWBOutputEditor() {
    RegisterWBPageForOutput();
    AppState.CurrentPage = PageName::WB;
    FormFileSave().Show();
}

void ShowWBPrintDialog() {
    RegisterWBPageForOutput();
    AppState.CurrentPage = PageName::WB;
    FormPrint().ShowOver(Form1WB());
    Form1WB().SetEnabled(false);
}
