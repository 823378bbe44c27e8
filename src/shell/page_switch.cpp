// The page table, page switching and the pages' close checks.
#include "shell/page_switch.h"

#include <optional>

#include "base/file_io.h"
#include "base/shared_state.h"
#include "base/window_position.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "shell/page_settings.h"
#include "shell/startup.h"
#include "ui/services.h"
#include "weightbalance/form1wb_form.h"

namespace {

// A name that is no page's opens the weight-and-balance page.
constexpr PageRow Pages[] = {
    {PageName::Takeoff, []() -> ui::Form& { return Form1T(); }, &ui::FormSlot<Form1TForm>::IsVisible,
     &ui::FormSlot<Form1TForm>::IsLoaded, false},
    {PageName::Landing, []() -> ui::Form& { return Form1L(); }, &ui::FormSlot<Form1LForm>::IsVisible,
     &ui::FormSlot<Form1LForm>::IsLoaded, false},
    {PageName::WB, []() -> ui::Form& { return Form1WB(); }, &ui::FormSlot<Form1WBForm>::IsVisible,
     &ui::FormSlot<Form1WBForm>::IsLoaded, true},
};

// What the last settings write of a switch collected when it could not write the file. Reading the old
// file back would lose what was typed since, so a switch's settings read puts this back instead.
std::optional<SettingsImage>& UnwrittenSettings() {
    static std::optional<SettingsImage> image;
    return image;
}

void WriteSettingsForSwitch() {
    SettingsImage written;
    if (WriteSettings(written) == FileOutcome::Ok)
        UnwrittenSettings().reset();
    else
        UnwrittenSettings() = written;
}

void ReadSettingsAfterSwitch() {
    if (UnwrittenSettings())
        ApplySettings(WholeSettings(*UnwrittenSettings()));
    else
        ReadSettings();
}

void StorePosition(const ui::Form& source) {
    StoreFormPlace({source.Left(), source.Top()});
}

// Places a page at the position handed over, in one move, exactly where the page stored stood.
void PlaceAtStoredPosition(ui::Form& page) {
    const FormPlace place = StoredFormPlace();
    page.Move(place.Left, place.Top);
}

// The page of row, loaded when needed: a page loaded here stands where the page stored stood.
ui::Form& PageAtStoredPosition(const PageRow& row) {
    const bool loaded = row.IsLoaded();
    ui::Form& page = row.Form();
    if (!loaded) PlaceAtStoredPosition(page);
    return page;
}

void SwitchBetweenPages(const PageRow& source, const PageRow& target) {
    StorePosition(source.Form());
    WriteSettingsForSwitch();
    PageAtStoredPosition(target).Show();
    source.Form().Hide();
    ReadSettingsAfterSwitch();
    AppState.CurrentPage = target.Name;
}

// From a performance page to the weight-and-balance page. The settings are written first, so that the
// read after the source's unload brings back what was typed there.
void SwitchToWBPage(const PageRow& source) {
    StorePosition(source.Form());
    WriteSettingsForSwitch();
    Form1WBForm& page = Form1WB();
    page.Show();
    PlaceAtStoredPosition(page);
    // The weight-and-balance page is visible: the source's close check lets the program go on.
    source.Form().Unload();
    ReadSettingsAfterSwitch();
    // The settings read has loaded the source anew: it gets its caption and identification bar back,
    // and stands where it stood, for the switch back.
    ShowPageIdentity();
    if (source.IsLoaded()) PlaceAtStoredPosition(source.Form());
    AppState.CurrentPage = PageName::WB;
}

// Back from the weight-and-balance page, which has stored its position and saved its configuration. A
// page shown again stands where it was; a page loaded now, where the weight-and-balance page stood.
void SwitchFromWBPage(const PageRow& target) {
    StorePosition(Form1WB());
    PageAtStoredPosition(target).Show();
    Form1WB().Unload();
    ReadSettingsAfterSwitch();
    AppState.CurrentPage = target.Name;
}

} // namespace

void ForgetUnwrittenSettings() {
    UnwrittenSettings().reset();
}

std::span<const PageRow> PageTable() {
    return Pages;
}

const PageRow* FindPage(const std::string& pageName) {
    for (const PageRow& row : Pages)
        if (pageName == row.Name) return &row;
    return nullptr;
}

void OpenStartPage(const std::string& pageName) {
    const PageRow* row = FindPage(pageName);
    if (!row) {
        for (const PageRow& candidate : Pages)
            if (candidate.ForOtherNames) row = &candidate;
        AppState.CurrentPage = row->Name;
    }
    row->Form().Show();
}

void SwitchToPage(const std::string& fromPage, const std::string& toPage) {
    const PageRow* source = FindPage(fromPage);
    const PageRow* target = FindPage(toPage);
    if (!source || !target || source == target) return;
    if (toPage == PageName::WB)
        SwitchToWBPage(*source);
    else if (fromPage == PageName::WB)
        SwitchFromWBPage(*target);
    else
        SwitchBetweenPages(*source, *target);
}

void PageClosing(const std::string& pageName) {
    for (const PageRow& row : Pages)
        if (pageName != row.Name && row.IsVisible()) return;
    SaveSettingsAndQuit();
}

void PageClosingWithoutSaving(const std::string& pageName) {
    for (const PageRow& row : Pages)
        if (pageName != row.Name && row.IsVisible()) return;
    ui::EndProgram();
}
