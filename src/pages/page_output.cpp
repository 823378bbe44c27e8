// The performance pages as the output editor and the printing dialog see them.
#include "pages/page_output.h"

#include <tuple>

#include "base/shared_state.h"
#include "output/form_file_save_form.h"
#include "output/form_print_form.h"
#include "output/output_pages.h"
#include "pages/entry_messages.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"

namespace {

// Entry boxes 1 to 8 as the sheet shows them before the page's first Go.
template <class Page> SheetEntries EntriesOfBoxes(Page& page) {
    auto box = [&page](int index) { return SheetEntryOfBox(page.Text1(index).Text()); };
    return {box(1), box(2), box(3), box(4), box(5), box(6), box(7), box(8)};
}

// A box that Go could not read wholly as a number (a failed Go lists it) is on the sheet as its own text,
// as before the first Go, never as the leading part the checks stored; the boxes Go read stay as read.
template <class Page> void KeepBoxesNotRead(Page& page, SheetEntries& entries) {
    SheetEntry* const lines[] = {&entries.FieldElevation, &entries.RunwayHeading,    &entries.RunwayLength,
                                 &entries.RunwaySlope,    &entries.AltimeterSetting, &entries.Temperature,
                                 &entries.WindDirection,  &entries.WindSpeed};
    for (int index = 1; index <= 8; ++index) {
        const std::string& text = page.Text1(index).Text();
        if (!IsEntryNumber(text)) *lines[index - 1] = SheetEntryOfBox(text);
    }
}

// The option buttons selected on the page now, as the page reads them for its entry checks; the sheet's
// record keeps them under the buttons' names (the output floor knows nothing of the pages' types).
TakeoffSheetRecord TakeoffOptions(const Form1TForm& page) {
    const TakeoffOptionStates options = page.Options();
    TakeoffSheetRecord sheet;
    sheet.OptionFlaps1 = options.Flaps1;
    sheet.OptionFlaps2 = options.Flaps2;
    sheet.OptionEAI1 = options.EAI1;
    sheet.OptionEAI2 = options.EAI2;
    sheet.OptionEAI3 = options.EAI3;
    sheet.OptionRB1 = options.RB1;
    sheet.OptionRB2 = options.RB2;
    sheet.OptionAPR1 = options.APR1;
    sheet.OptionAPR2 = options.APR2;
    sheet.OptionASK1 = options.ASK1;
    sheet.OptionASK2 = options.ASK2;
    return sheet;
}

LandingSheetRecord LandingOptions(const Form1LForm& page) {
    const LandingOptionStates options = page.Options();
    LandingSheetRecord sheet;
    sheet.OptionEAI1 = options.EAI1;
    sheet.OptionEAI2 = options.EAI2;
    sheet.OptionEAI3 = options.EAI3;
    sheet.OptionSPL1 = options.SPL1;
    sheet.OptionSPL2 = options.SPL2;
    sheet.OptionASK1 = options.ASK1;
    sheet.OptionASK2 = options.ASK2;
    return sheet;
}

// Before the page's first Go, and after Clear: the page as it stands, without results.
TakeoffSheetRecord TakeoffSheetOfPage(Form1TForm& page) {
    TakeoffSheetRecord sheet = TakeoffOptions(page);
    sheet.Entries = EntriesOfBoxes(page);
    sheet.ObstacleMode = PerfInputs.ObstacleMode;
    const SheetEntry box9 = SheetEntryOfBox(page.Text1(9).Text());
    const SheetEntry box10 = SheetEntryOfBox(page.Text1(10).Text());
    sheet.SidGradientRequired = sheet.ObstacleHeight = box9;
    sheet.SidAltitude = sheet.ObstacleDistDER = box10;
    sheet.RunwayCondition = AppState.TORwyCondSaved;
    return sheet;
}

LandingSheetRecord LandingSheetOfPage(Form1LForm& page) {
    LandingSheetRecord sheet = LandingOptions(page);
    sheet.Entries = EntriesOfBoxes(page);
    sheet.RunwayCondition = AppState.LDRwyCondSaved;
    return sheet;
}

TakeoffSheetRecord TakeoffSheet() {
    Form1TForm& page = Form1T();
    return page.LastGoSheet ? *page.LastGoSheet : TakeoffSheetOfPage(page);
}

LandingSheetRecord LandingSheet() {
    Form1LForm& page = Form1L();
    return page.LastGoSheet ? *page.LastGoSheet : LandingSheetOfPage(page);
}

} // namespace

TakeoffSheetRecord TakeoffSheetAtGo(Form1TForm& page) {
    TakeoffSheetRecord sheet = TakeoffOptions(page);
    sheet.LabelWarning = page.LabelWarning.Caption();
    TakeTakeoffGo(sheet);
    KeepBoxesNotRead(page, sheet.Entries);
    for (const auto& [index, first, second] :
         {std::tuple{9, &sheet.SidGradientRequired, &sheet.ObstacleHeight},
          std::tuple{10, &sheet.SidAltitude, &sheet.ObstacleDistDER}}) {
        const std::string& text = page.Text1(index).Text();
        if (!IsEntryNumber(text)) *first = *second = SheetEntryOfBox(text);
    }
    return sheet;
}

LandingSheetRecord LandingSheetAtGo(Form1LForm& page) {
    LandingSheetRecord sheet = LandingOptions(page);
    sheet.LabelWarning = page.LabelWarning.Caption();
    TakeLandingGo(sheet);
    KeepBoxesNotRead(page, sheet.Entries);
    return sheet;
}

void RegisterPerformancePagesForOutput() {
    static const bool registered = [] {
        OutputPage takeoff;
        takeoff.Form = []() -> ui::Form& { return Form1T(); };
        takeoff.TakeoffSheet = TakeoffSheet;
        RegisterOutputPage(PageName::Takeoff, std::move(takeoff));
        OutputPage landing;
        landing.Form = []() -> ui::Form& { return Form1L(); };
        landing.LandingSheet = LandingSheet;
        return RegisterOutputPage(PageName::Landing, std::move(landing));
    }();
    (void)registered;
}

void ShowOutputEditorFor(const char* pageName) {
    RegisterPerformancePagesForOutput();
    OpenOutputEditor(pageName);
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
