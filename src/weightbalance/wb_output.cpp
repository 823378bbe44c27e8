// The weight-and-balance page as the output editor and the printing dialog see it.
#include "weightbalance/wb_output.h"

#include "base/shared_state.h"
#include "output/form_file_save_form.h"
#include "output/form_print_form.h"
#include "output/output_pages.h"
#include "weightbalance/form1wb_form.h"

namespace {

// The page's rows, warning and station counts as they stand, without results.
WBSheetRecord SheetOfPage(Form1WBForm& page) {
    WBSheetRecord sheet;
    for (int i = 1; i <= static_cast<int>(sheet.Seats.size()) && i <= page.LabelSeat1.Count(); ++i)
        sheet.Seats[static_cast<size_t>(i - 1)] = {page.LabelSeat1(i).Caption(), page.TextSeat1(i).Text()};
    for (int j = 1; j <= static_cast<int>(sheet.Baggs.size()) && j <= page.LabelBagg1.Count(); ++j)
        sheet.Baggs[static_cast<size_t>(j - 1)] = {page.LabelBagg1(j).Caption(), page.TextBagg1(j).Text()};
    sheet.Fuel[0] = {page.LabelFuel1.Caption(), page.TextFuel1.Text()};
    sheet.Fuel[1] = {page.LabelFuel2.Caption(), page.TextFuel2.Text()};
    sheet.Fuel[2] = {page.LabelFuel3.Caption(), page.TextFuel3.Text()};
    sheet.NumSeats = WBData.NumSeats;
    sheet.NumBaggs = WBData.NumBaggs;
    // Shown on the page, whether or not the page's window is on the screen now.
    sheet.WarningVisible = page.LabelWarning.Visible();
    if (page.LabelWarningNames.Visible()) sheet.WarningNames = page.LabelWarningNames.Caption();
    sheet.HasResults = false;
    return sheet;
}

WBSheetRecord PageSheet() {
    Form1WBForm& page = Form1WB();
    // The last Go's record while the page shows its results: the chart shows none after the load and
    // after Clear, the result boxes none after a configuration is chosen (the loading shown is then
    // another), and a Go that stopped at a check leaves no record.
    if (page.LastGoSheet && !page.WBfresh && !page.TextTOW.Text().empty()) return *page.LastGoSheet;
    return SheetOfPage(page);
}

} // namespace

WBSheetRecord WBSheetAtGo(Form1WBForm& page) {
    WBSheetRecord sheet = SheetOfPage(page);
    sheet.HasResults = true;
    sheet.Results = WBResults;
    return sheet;
}

void RegisterWBPageForOutput() {
    static const bool registered = [] {
        OutputPage page;
        page.Form = []() -> ui::Form& { return Form1WB(); };
        page.WBSheet = PageSheet;
        return RegisterOutputPage(PageName::WB, std::move(page));
    }();
    (void)registered;
}

void ShowWBOutputEditor() {
    RegisterWBPageForOutput();
    OpenOutputEditor(PageName::WB);
}

void ShowWBPrintDialog() {
    RegisterWBPageForOutput();
    AppState.CurrentPage = PageName::WB;
    FormPrint().ShowOver(Form1WB());
    Form1WB().SetEnabled(false);
}
